#!/bin/sh
# The locale check on a copy of the source tree: it passes on the tree as it is, and refuses what is planted
# into the copy (a float format of the printf family, Qt's system locale and a locale variable read in
# sources the list does not name, a listed source that is gone, a listed suite no test defines), each
# reported with file and line; reading the locale in a listed source and in a test passes.
# Usage: gebietsschemapruefung_test.sh SOURCE_ROOT WORK_FOLDER [PYTHON] (python3 from the PATH without it)
set -u
quelle="$1"
ordner="$2"
python="${3:-python3}"
pruefung="$quelle/tools/gebietsschemapruefung.py"
rm -rf "$ordner"
mkdir -p "$ordner"
(cd "$quelle" && tar cf - --exclude='./build*' --exclude=./.git .) | (cd "$ordner" && tar xf -)
fehler=0

"$python" "$pruefung" "$ordner" > "$ordner/sauber.txt" 2>&1 || {
    echo "FEHLER: die unveränderte Kopie wird abgelehnt"; cat "$ordner/sauber.txt"; fehler=1
}

pflanzen() {  # file, line; prints file:line of the planted line
    printf '%s\n' "$2" >> "$ordner/$1"
    echo "$1:$(wc -l < "$ordner/$1")"
}
liste=tests/gebietsschema.txt
erwartet="$(pflanzen fares/TarifPunkte.cpp '    std::snprintf(p, sizeof p, "%.2f", preis);')
$(pflanzen planner/fahrt/FahrtZeile.cpp '    const QLocale ort = QLocale::system();')
$(pflanzen tools/qdtool/BefehlSuche.cpp '    const char* sprache = std::getenv("LANG");')
$(pflanzen $liste 'timetable/GibtEsNicht.cpp: Zahltexte')
$(pflanzen $liste 'foundation/text/TextHelfer.cpp: KeineSolcheSuite')"
pflanzen shell/update/UpdateDownload.cpp '    std::printf("%.3f", 1.0);' > /dev/null  # listed source: allowed
pflanzen tests/fares/TarifPunkteTest.cpp '    std::setlocale(LC_ALL, "C");' > /dev/null  # a test: allowed

if "$python" "$pruefung" "$ordner" > "$ordner/gepflanzt.txt" 2>&1; then
    echo "FEHLER: gepflanzte Stellen ohne Fehlerstatus durchgelassen"; fehler=1
fi
cat "$ordner/gepflanzt.txt"
for ort in $erwartet; do
    grep -F -q -- "$ort: " "$ordner/gepflanzt.txt" || { echo "FEHLT: $ort"; fehler=1; }
done
anzahl=$(wc -l < "$ordner/gepflanzt.txt")
[ "$anzahl" -eq 5 ] || { echo "FEHLER: $anzahl Meldungen statt 5"; fehler=1; }
exit $fehler
