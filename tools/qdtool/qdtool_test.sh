#!/bin/sh
# Runs the sample generator into a fresh folder and checks qdtool's view of it.
# Arguments: the generator, qdtool.
set -u
beispiel="$1"
qdtool="$2"
# A scratch folder of its own under TMPDIR (in memory when test.sh runs the tests: the timetable store
# syncs every file it writes); removed when every check passed, kept for a look when one failed.
ordner=$(mktemp -d "${TMPDIR:-/tmp}/qdtool_test.XXXXXX")
fehler=0

pruefe() {  # description, output file, expected fixed text
    if ! grep -F -q -- "$3" "$2"; then
        echo "FEHLT ($1): $3"
        echo "--- Ausgabe:"
        head -40 "$2"
        fehler=1
    fi
}

pruefe_muster() {  # description, output file, expected extended regular expression
    if ! grep -E -q -- "$3" "$2"; then
        echo "FEHLT ($1): $3"
        echo "--- Ausgabe:"
        head -40 "$2"
        fehler=1
    fi
}

"$beispiel" "$ordner" --jahr 2026 > "$ordner/erzeugen.txt" 2>&1 || { cat "$ordner/erzeugen.txt"; exit 1; }

# The commands on the sample run in one start of qdtool (qdtool batch): the helpers of qdtool_stapel.sh.
. "$(dirname "$0")/qdtool_stapel.sh"

# The further systems: a second run of the generator (compared with the first below), damaged copies of
# it and a small large network. They lie beside the sample, not in its folder, and are made before the
# batch so that its one start of qdtool checks them too; each damaged state is a copy of its own.
neben=$(mktemp -d "${TMPDIR:-/tmp}/qdtool_test_neben.XXXXXX")
"$beispiel" "$neben/zweimal" --jahr 2026 > /dev/null 2>&1 || { echo "FEHLER: zweiter Lauf"; exit 1; }
"$beispiel" "$neben/gross" --gross 12 --jahr 2026 > "$ordner/gross.txt" 2>&1 || { cat "$ordner/gross.txt"; exit 1; }
for kopie in kaputt-dateien kaputt-gekuerzt kaputt-laenge kaputt-offset heil; do
    cp -R "$neben/zweimal" "$neben/$kopie" || { echo "FEHLER: Kopie $kopie"; exit 1; }
done
# A damaged side file each: the line table and a line of the stops' facilities.
printf 'LT02' > "$neben/kaputt-dateien/TABELLEN/LINIEN.TAB"
printf '\\x9\\\r\nAufzug:nein\r\n' >> "$neben/kaputt-dateien/DATA/HSTEIGEN.TXT"
# The whole-timetable index cut by one entry; cut and one byte longer; its first entry pointing at the
# record of the second; "heil" stays as written.
index=PLAENE/ALLE-LFP.IND
truncate -s -11 "$neben/kaputt-gekuerzt/$index"
truncate -s -11 "$neben/kaputt-laenge/$index"
printf 'x' >> "$neben/kaputt-laenge/$index"
dd if="$neben/zweimal/$index" of="$neben/kaputt-offset/$index" bs=1 skip=29 seek=18 count=4 conv=notrunc 2> /dev/null

stapel_beginnen beispiel
befehl day day "$ordner" 3.10.2026
befehl_gemeinsam day2 day "$ordner" 14.10.2026
befehl_gemeinsam day4 day "$ordner" 3.4.2026
befehl_gemeinsam day5 day "$ordner" 24.12.2027
befehl day3 day "$ordner" 3.10.2031
befehl plan plan "$ordner" 510H 1
befehl_gemeinsam plan2 plan "$ordner" 510R 1
befehl_gemeinsam plan3 plan "$ordner" 520H 1
befehl plan4 plan "$ordner" 999H 1
befehl plan-nummer plan "$ordner" 510 1
befehl plan-typ plan "$ordner" 510R 4
befehl_gemeinsam open open "$ordner" 510 1
befehl_gemeinsam open2 open "$ordner" X50 2
befehl_gemeinsam open3 open "$ordner" X50R 2 --types-first
befehl_gemeinsam open4 open "$ordner" 5H 8
befehl_gemeinsam open5 open "$ordner" 510 0 --now "12.10.2026 02:30"
befehl_gemeinsam open6 open "$ordner" N1 0 --now "12.10.2026 02:30"
befehl_gemeinsam open7 open "$ordner" 999 1
befehl_gemeinsam dyn5 plan "$ordner" 5H 8
befehl_gemeinsam dyn1 plan "$ordner" 1H 8
befehl_gemeinsam tarif7 plan "$ordner" R7H 8
befehl_gemeinsam tarif search "$ordner" 1 27 11.3.2026 0700 --tarif
befehl_gemeinsam tarif2 search "$ordner" 27 29 11.3.2026 0800 --tarif
befehl_gemeinsam tarif3 search "$ordner" 11 36 11.3.2026 0800 --tarif
befehl_gemeinsam tarif3h plan "$ordner" 3H 8
befehl dyn3 plan "$ordner" 999H 8
befehl_gemeinsam check check "$ordner"
befehl_gemeinsam transfer-nacht transfer "$ordner" 1 R7H N1H 0030
befehl_gemeinsam transfer-nacht-2459 transfer "$ordner" 1 R7H N1H 2459
befehl_gemeinsam transfer-nacht-tags transfer "$ordner" 1 R7H N1H 2330
befehl_gemeinsam transfer-zug transfer "$ordner" 1 R7H 5H 1200
befehl_gemeinsam transfer-zug-umgekehrt transfer "$ordner" 1 5R R7R 1200
befehl_gemeinsam transfer-bus transfer "$ordner" "Rabenwald Hbf" T2H 1R 1200
befehl_gemeinsam transfer-explizit transfer "$ordner" 1 R7H 510H 1200
befehl_gemeinsam transfer-explizit-erlaubt transfer "$ordner" 21 R7R 510H 1200
befehl_gemeinsam transfer-standard transfer "$ordner" "Rabenwald Friedhof" 1H 1R 1200
befehl transfer-fehler transfer "$ordner" 1 R7H N1H 2575
befehl_gemeinsam lines lines-at "$ordner" 1 1 0730
befehl_gemeinsam lines2 lines-at "$ordner" 1 1 2400
befehl_gemeinsam lines3 lines-at "$ordner" 21 2 1200
befehl_gemeinsam lines4 lines-at "$ordner" "Rabenwald Friedhof" 3 0300
befehl_gemeinsam liste liste "$ordner" fussnote
befehl_gemeinsam liste2 liste "$ordner" FUSSNOTE --verweise
befehl_gemeinsam liste3 liste "$ordner" "Komplementäre Fußnoten"
befehl liste-fehler liste "$ordner" PERIODEN
befehl_gemeinsam gleichz simultaneous "$ordner" 10.3.2026
befehl_gemeinsam gleichz2 simultaneous "$ordner" 10.3.2026 --interval 60 --from 0600 --to 0900
befehl_gemeinsam nodes nodes "$ordner" 1 1
befehl_gemeinsam hstplan hstplan "$ordner" R7H 1 1
befehl_gemeinsam hstplan5 hstplan "$ordner" R7H 1 1 --layout 5
befehl_gemeinsam hstplan-fehler hstplan "$ordner" R7H 1 99
# Options read by the shared option reader (tools/qdtool/BefehlsOptionen.h): a value missing or empty, a
# file name missing or empty, a number out of its range, an option left over, an option before the fixed
# arguments. Each is refused before the folder is loaded.
befehl_gemeinsam opt-wert abanplan "$ordner" 1 --vtage
befehl_gemeinsam opt-wert-leer abanplan "$ordner" 1 --datum ""
befehl_gemeinsam opt-wert-bild bildfahrplan "$ordner" 510 1 --von
befehl_gemeinsam opt-datei hstplan "$ordner" R7H 1 1 --pdf ""
befehl_gemeinsam opt-datei-fehlt kurzplan "$ordner" 510H 1 1 --pdf
befehl_gemeinsam opt-datei-skizze linienskizze "$ordner" 510 --leaflet ""
befehl_gemeinsam opt-zahl hstplan "$ordner" R7H 1 1 --layout 8
befehl_gemeinsam opt-unbekannt fahrzeitheft "$ordner" 510 --pdf "$ordner/opt.pdf" --ohne
befehl_gemeinsam opt-zuviel bildfahrplan "$ordner" 510 1 --ohne
befehl_gemeinsam opt-vorn hstplan "$ordner" --layout 5 R7H 1 1
befehl_gemeinsam buchplan buchplan "$ordner" T2H 1
befehl_gemeinsam buchplan1 buchplan "$ordner" 1H 1
befehl_gemeinsam buchplan-ohne buchplan "$ordner" T2H 1 --ohne-takte --fahrten 1,2 --zeilen 1-3
befehl_gemeinsam buchplan-fehler buchplan "$ordner" 999H 1
befehl_gemeinsam buchplan-text buchplan "$ordner" 510H 1 --format 1
befehl_gemeinsam buchplan-csv buchplan "$ordner" 510H 1 --format 8 --out "$ordner/510H.csv"
befehl_gemeinsam buchplan-dos buchplan "$ordner" 510H 1 --format 2 --out "$ordner/510H-dos.txt"
befehl_gemeinsam buchplan-format buchplan "$ordner" 510H 1 --format 6
befehl_gemeinsam buchplan-html buchplan "$ordner" 510H 1 --format 4 --out "$ordner/510H.htm"
befehl_gemeinsam abanplan abanplan "$ordner" 1 --vtage 1
befehl_gemeinsam abanplan-fehler abanplan "$ordner" 1
befehl_gemeinsam bildfahrplan bildfahrplan "$ordner" 510 1
befehl_gemeinsam bildfahrplan-fehler bildfahrplan "$ordner" 510 1 --von 2500 --bis 0100
befehl loops loops "$ordner"
befehl vdv vdv "$ordner/VDV452" --fahrten
befehl fahrtenliste fahrtenliste "$ordner"
befehl_gemeinsam check2 check "$neben/kaputt-dateien"
befehl_gemeinsam check3 check "$neben/kaputt-gekuerzt"
befehl_gemeinsam check4 check "$neben/kaputt-laenge"
befehl_gemeinsam check5 check "$neben/kaputt-offset"
befehl_gemeinsam check6 check "$neben/heil"
for plan in "12H 1" "12R 2" "12H 3"; do
    # shellcheck disable=SC2086
    befehl_gemeinsam "gross-plan-$(echo $plan | tr ' ' -)" plan "$neben/gross" $plan
done
befehl_gemeinsam gross-check check "$neben/gross"
# A VDV export whose staff table lacks the telephone column: the reader's warning reaches the console as
# plain text. A folder that is not there, and an option the command does not know, are one error each;
# asked for its help, the command gives its usage.
cp -R "$ordner/VDV452" "$neben/vdv-attribut"
sed 's/; TELEFONNR;/; TELNR;/' "$ordner/VDV452/personal.x10" > "$neben/vdv-attribut/personal.x10"
befehl vdv-attribut vdv "$neben/vdv-attribut"
befehl vdv-fehlt vdv "$neben/gibt-es-nicht"
befehl vdv-option vdv -x
befehl vdv-hilfe vdv --help
befehl search-hilfe search -h
# A job list of the school-transport statistics: to the sample's first school and back, and an unknown stop.
printf 'STARTKAT;STARTNR;STARTNAME;ZIELKAT;ZIELNR;ZIELNAME;DATUM;ZEITART;SZZEIT1;SZZEIT2;VIEL\r\n1;6;Friedhof;7;1;Gymnasium;11.03.2026;1;750;750;2\r\n7;1;Gymnasium;1;6;Friedhof;11.03.2026;0;1310;1310;2\r\n1;999;Fehlt;7;1;Gymnasium;11.03.2026;1;750;750;3\r\n' > "$ordner/Jobs_test.txt"
befehl jobs jobs "$ordner" "$ordner/Jobs_test.txt" --ergebnisse "$ordner/Ergebnisse_test.txt"
# A job of more pupils than a school can have: the list is refused, naming the file and the line.
printf 'SCHIDX;VIEL;STARTKAT;STARTNR;ZIELKAT;ZIELNR\r\n-1;1;1;6;7;1\r\n-1;100001;1;6;7;1\r\n' > "$ordner/Jobs_kaputt.txt"
befehl_gemeinsam jobs-kaputt jobs "$ordner" "$ordner/Jobs_kaputt.txt"
# The job-list build on the sample's school and pupil lists.
befehl jobliste jobliste "$ordner" --datum 11.3.2026 --ziel "$ordner/Jobs_liste.txt"
stapel_ausfuehren

# The job processor: each job's connection with its walks to and from the school, the statistics text, the
# result file.
ok jobs || { echo "FEHLER: jobs"; cat "$ordner/jobs.err"; fehler=1; }
pruefe jobs "$ordner/jobs.txt" "1: Friedhof (1/6) -> Gymnasium (7/1): ab 7:21 an 7:43, 22 min, 2 Schüler"
pruefe jobs "$ordner/jobs.txt" "2: Gymnasium (7/1) -> Friedhof (1/6): ab 13:19 an 13:41, 22 min, 2 Schüler"
pruefe jobs "$ordner/jobs.txt" "3: Fehlt (1/999) -> Gymnasium (7/1): keine Verbindung, 3 Schüler"
pruefe jobs "$ordner/jobs.txt" "Anteil nicht gefundener Schülerfahrten: 43 %"
pruefe jobs "$ordner/jobs.txt" "Standardabweichung: 0,0 min"
pruefe jobs "$ordner/Ergebnisse_test.txt" "2;Gymnasium;1;7;Friedhof;6;1;1319;1341;22;2"
# Both files named as they were given.
pruefe jobs "$ordner/jobs.txt" "Jobliste $ordner/Jobs_test.txt: 3 Jobs"
pruefe jobs "$ordner/jobs.txt" "Ergebnisse: $ordner/Ergebnisse_test.txt"
gescheitert jobs-kaputt || { echo "FEHLER: jobs mit unmöglicher Schülerzahl gelang"; fehler=1; }
pruefe jobs-kaputt "$ordner/jobs-kaputt.txt" "Jobs_kaputt.txt\": Zeile 3: Die Anzahl der Schüler (VIEL) 100001 ist unmöglich groß; ein Job steht für höchstens 100000 Schüler einer Schule."

# The job-list build: the lists read, the travel day, the jobs saved and listed.
ok jobliste || { echo "FEHLER: jobliste"; cat "$ordner/jobliste.err"; fehler=1; }
pruefe jobliste "$ordner/jobliste.txt" "[Erfolg] 4 Schulen aus Schulen.csv eingelesen, davon 3 aktiv und 1 deaktiviert."
pruefe jobliste "$ordner/jobliste.txt" "[Erfolg] 4 Schulen aus WISSEN.STR geladen."
pruefe jobliste "$ordner/jobliste.txt" "11.3.2026"
pruefe jobliste "$ordner/jobliste.txt" "[Hinweis] Hinweis: Schule Mühlweiler, Grundschule ist in der Schulliste deaktiviert."
pruefe jobliste "$ordner/jobliste.txt" "[Erfolg] Jobliste in Jobs_liste.txt gespeichert."
pruefe jobliste "$ordner/jobliste.txt" "Job 1: "
# Two pupils with the same trips make one job (SCHIDX 0); a pupil of the list alone keeps -1.
pruefe jobliste "$ordner/jobliste.txt" "Job 1: Rabenwald Friedhof (1/6) -> Rabenwald, Gymnasium am Schulzentrum (7/1) an 750, 2 Schüler, SCHIDX 0"
pruefe jobliste "$ordner/jobliste.txt" "Job 4: Kühlenbrück Bahnhof (1/21) -> Rabenwald, Gymnasium am Schulzentrum (7/1) an 850, 1 Schüler, SCHIDX -1"

"$qdtool" stops "$ordner" > "$ordner/stops.txt" 2> "$ordner/stops.err" || { cat "$ordner/stops.err"; exit 1; }
pruefe stops "$ordner/stops.txt" "    1  Rabenwald Hbf"
pruefe stops "$ordner/stops.txt" "Kühlenbrück Bahnhof"
pruefe stops "$ordner/stops.txt" "32002  @Zielpunkt"

ok day || { cat "$ordner/day.err"; exit 1; }
pruefe day "$ordner/day.txt" "Datum: 3.10.2026 (Sonnabend)"
pruefe day "$ordner/day.txt" "Verkehrstag: 3 (Sonn- und Feiertag)"
pruefe day "$ordner/day.txt" "Tagesname: Tag der Deutschen Einheit"
pruefe day "$ordner/day.txt" "Geltung: 2026 (1.1.2026 bis 31.12.2026)"
ok day2 || { cat "$ordner/day2.txt"; exit 1; }
pruefe day "$ordner/day2.txt" "Verkehrstag: 1 (Montag bis Freitag)"
pruefe day "$ordner/day2.txt" "Schultag: gilt nicht"
pruefe day "$ordner/day2.txt" "Ferientag: gilt"

ok day4 || { cat "$ordner/day4.txt"; exit 1; }
pruefe day "$ordner/day4.txt" "Tagesname: Karfreitag"
pruefe day "$ordner/day4.txt" "Verkehrstag: 3 (Sonn- und Feiertag)"
ok day5 || { cat "$ordner/day5.txt"; exit 1; }
pruefe day "$ordner/day5.txt" "Verkehrstag: 2 (Sonnabend)"
pruefe day "$ordner/day5.txt" "Geltung: 2027 (1.1.2027 bis 31.12.2027)"

if ! gescheitert day3; then
    echo "FEHLER: Tag außerhalb des Kalenders ohne Fehler"; fehler=1
fi
pruefe day-fehler "$ordner/day3.err" "keinen gültigen Eintrag"

ok plan || { cat "$ordner/plan.err"; exit 1; }
pruefe plan "$ordner/plan.txt" "Linie 510H (510), Verkehrstag 1 (Montag bis Freitag), Geltung 2026"
pruefe_muster plan "$ordner/plan.txt" "^Rabenwald Hbf +5\.35 +6\.05 +6\.35 "
pruefe_muster plan "$ordner/plan.txt" "^Rabenwald Marktplatz +>5\.38 +>6\.08 "
pruefe_muster plan "$ordner/plan.txt" "^Mühlweiler Sägewerk +6\.09 .* 24\.09\$"
pruefe_muster plan "$ordner/plan.txt" "^\\^Mühlweiler Sägewerk +Ziel +Ziel "
ok plan2 || { cat "$ordner/plan2.txt"; exit 1; }
pruefe_muster plan "$ordner/plan2.txt" "^Rabenwald Brückenstraße +<[0-9]+\.[0-9]{2} "
ok plan3 || { cat "$ordner/plan3.txt"; exit 1; }
pruefe_muster plan "$ordner/plan3.txt" "^Fußnote +S +S "
pruefe plan "$ordner/plan3.txt" "S: verkehrt nur an Schultagen"
if ! gescheitert plan4; then
    echo "FEHLER: unbekannter Linienplan ohne Fehler"; fehler=1
fi
pruefe plan-fehler "$ordner/plan4.err" "Linienplan 999H-1 nicht im Gesamtfahrplan gefunden."
# A line as the timetable window takes it (qdtool open): 510 opens 510H, printed exactly as "plan 510H 1";
# a type the line lacks opens the next one of the window's order, with the window's note.
ok plan-nummer || { echo "FEHLER: plan 510 1"; cat "$ordner/plan-nummer.err"; fehler=1; }
if ! cmp -s "$ordner/plan.txt" "$ordner/plan-nummer.txt"; then
    echo "FEHLER: plan 510 1 zeigt nicht 510H-1"; head -3 "$ordner/plan-nummer.txt"; fehler=1
fi
ok plan-typ || { echo "FEHLER: plan 510R 4"; cat "$ordner/plan-typ.err"; fehler=1; }
pruefe plan-typ "$ordner/plan-typ.txt" "Anderen als den gewählten Verkehrstag geöffnet."
pruefe plan-typ "$ordner/plan-typ.txt" "Linie 510R (510), Verkehrstag 1 (Montag bis Freitag), Geltung 2026"

# How the timetable window opens a plan: the keys and types it tries, the plan that opens and its notes.
ok open || { echo "FEHLER: open 510 1"; cat "$ordner/open.txt"; fehler=1; }
for zeile in "Versuch 1: 510 1" "Versuch 2: 510 2" "Versuch 3: 510 3" "Versuch 4: 510H 1" "Geöffnet: 510H 1"; do
    pruefe open "$ordner/open.txt" "$zeile"
done
if grep -q "Versuch 5" "$ordner/open.txt"; then echo "FEHLER: open sucht weiter"; fehler=1; fi
if grep -q "geöffnet\." "$ordner/open.txt"; then echo "FEHLER: open mit Hinweis"; cat "$ordner/open.txt"; fehler=1; fi
# X50 runs Monday to Friday only: Saturday opens type 1 with the note; types first tries the directions.
ok open2 || { echo "FEHLER: open X50 2"; cat "$ordner/open2.txt"; fehler=1; }
pruefe open "$ordner/open2.txt" "Geöffnet: X50H 1"
pruefe open "$ordner/open2.txt" "Anderen als den gewählten Verkehrstag geöffnet."
ok open3 || { echo "FEHLER: open X50R 2"; cat "$ordner/open3.txt"; fehler=1; }
for zeile in "Versuch 1: X50R 2" "Versuch 2: X50 2" "Versuch 3: X50H 2" "Versuch 4: X50R 1" "Geöffnet: X50R 1"; do
    pruefe open-typen "$ordner/open3.txt" "$zeile"
done
# Type 8 of a dynamic-tariff line is built on demand.
ok open4 || { echo "FEHLER: open 5H 8"; cat "$ordner/open4.txt"; fehler=1; }
pruefe open-tarif "$ordner/open4.txt" "Geöffnet: 5H 8 (dynamischer Tarifplan)"
# The plan of today at 2:30 on a Monday: Sunday's type for a day line, Monday's for the night line.
ok open5 || { echo "FEHLER: open 510 0"; cat "$ordner/open5.txt"; fehler=1; }
pruefe open-heute "$ordner/open5.txt" "Heute: Verkehrstag 3"
pruefe open-heute "$ordner/open5.txt" "Geöffnet: 510H 3"
ok open6 || { echo "FEHLER: open N1 0"; cat "$ordner/open6.txt"; fehler=1; }
pruefe open-heute "$ordner/open6.txt" "Heute: Verkehrstag 1"
if ! gescheitert open7; then echo "FEHLER: open 999 ohne Fehler"; fehler=1; fi
pruefe open-fehlt "$ordner/open7.txt" "Keinen Fahrplan der Linie 999 im Gesamtfahrplan gefunden."

# Dynamic tariff plans (TARIFINF.LST: "T:1,5,N1;"), built by the store from the stops' tariff data. Line 5
# runs Rabenwald Hbf, Rathaus (zone 101 of Rabenwald, area 1 and the inner-city area 100), Lindenallee,
# Stadion (zone 101, area 1), Grünhöfen Siedlung, Kirche (zone 103, ring A, area 3), Bärenfeld Ortsmitte,
# Wendeplatz (zone 302, ring B, area 3); a stop next to a stop of another town also lies in that town's
# zone: Stadion 101,103; Siedlung 103,101; Kirche 103,302,101; Ortsmitte 302,103. Every trip serves the
# whole route: one run, one block of 16 columns (running number, -, areas 1-2, zones 1-4, rings 1-4,
# districts 1-4; district 14 everywhere). Wherever the tariff data of neighbouring stops differ, a
# connecting point numbered with the fare-stage pseudo stop comes between them with the values of both:
# 8 stops + 5 connecting points = 13 rows. A connecting point is printed as "(Tarifgrenzpunkt)".
# The zone columns are aligned to the point before: a zone keeps its column from point to point.
ok dyn5 || { echo "FEHLER: plan 5H 8"; cat "$ordner/dyn5.txt"; fehler=1; }
pruefe dyn-tarif "$ordner/dyn5.txt" "Linie 5H (5), Verkehrstag 8, Geltung 2026, 16 Fahrten, 13 Zeilen"
pruefe dyn-tarif "$ordner/dyn5.txt" 'Ortsmitte\@Bärenfeld Wendeplatz\\(dyn.)'
dyn_zeile() {  # stop name, the 16 cells of its row
    name="$1"; shift
    pruefe_muster dyn-tarif "$ordner/dyn5.txt" "^$name +$(echo "$*" | sed 's/ / +/g')\$"
}
dyn_zeile "Rabenwald Hbf" 1 - 1 100 101 - - - 1 - - - 14 - - -
dyn_zeile "Rabenwald Rathaus" 2 - 1 100 101 - - - 1 - - - 14 - - -
dyn_zeile "\\(Tarifgrenzpunkt\\)" 3 - 1 100 101 - - - 1 - - - 14 - - -
dyn_zeile "Rabenwald Lindenallee" 4 - 1 - 101 - - - 1 - - - 14 - - -
dyn_zeile "\\(Tarifgrenzpunkt\\)" 5 - 1 - 101 103 - - 1 - - - 14 - - -
dyn_zeile "Rabenwald Stadion" 6 - 1 - 101 103 - - 1 - - - 14 - - -
dyn_zeile "\\(Tarifgrenzpunkt\\)" 7 - 1 3 101 103 - - 1 - - - 14 - - -
dyn_zeile "Grünhöfen Siedlung" 8 - 3 - 101 103 - - 1 - - - 14 - - -
dyn_zeile "Grünhöfen Kirche" 10 - 3 - 101 103 302 - 1 2 - - 14 - - -
dyn_zeile "Bärenfeld Ortsmitte" 12 - 3 - - 103 302 - 1 2 - - 14 - - -
dyn_zeile "\\(Tarifgrenzpunkt\\)" 11 - 3 - 101 103 302 - 1 2 - - 14 - - -
dyn_zeile "Bärenfeld Wendeplatz" 13 - 3 - - 103 302 - 1 2 - - 14 - - -
# The rows follow the running numbers; one of them is the stop Rabenwald Hbf, five are connecting points.
laufende=$(sed -n '/^Fahrt /,$p' "$ordner/dyn5.txt" | sed 1d | awk '{printf "%s ", $(NF-15)}')
[ "$laufende" = "1 2 3 4 5 6 7 8 9 10 11 12 13 " ] || { echo "FEHLER: laufende Nummern 5H-8: $laufende"; fehler=1; }
[ "$(grep -c '^Rabenwald Hbf ' "$ordner/dyn5.txt")" = 1 ] || { echo "FEHLER: Haltestelle Rabenwald Hbf 5H-8"; cat "$ordner/dyn5.txt"; fehler=1; }
[ "$(grep -c '^(Tarifgrenzpunkt) ' "$ordner/dyn5.txt")" = 5 ] || { echo "FEHLER: Verbindungspunkte 5H-8"; cat "$ordner/dyn5.txt"; fehler=1; }
# Line 1 stays in zone 101; one connecting point where the inner-city area ends after Marktplatz. Its late
# short workings end at Krankenhaus; their run lies within the run of the whole route and is dropped, so
# there is one block with the route's 6 stops and the connecting point.
ok dyn1 || { echo "FEHLER: plan 1H 8"; cat "$ordner/dyn1.txt"; fehler=1; }
pruefe dyn-tarif "$ordner/dyn1.txt" "Linie 1H (1), Verkehrstag 8, Geltung 2026, 16 Fahrten, 7 Zeilen"
pruefe_muster dyn-tarif "$ordner/dyn1.txt" "^Rabenwald Krankenhaus +5 +- +1 +- +101 +- +- +- +1 +- +- +- +14 +- +- +-\$"
pruefe_muster dyn-tarif "$ordner/dyn1.txt" "^Rabenwald Waldfrieden +7 +- +1 +- +101 +- +- +- +1 +- +- +- +14 +- +- +-\$"
# A stored tariff plan (line R7): one strict block over the stations with a tariff border between each
# two (the pseudo stop with the zones of both sides), fare stages at the borders.
ok tarif7 || { echo "FEHLER: plan R7H 8"; cat "$ordner/tarif7.txt"; fehler=1; }
pruefe tarifplan "$ordner/tarif7.txt" "Linie R7H (R7), Verkehrstag 8, Geltung 2026"
pruefe_muster tarifplan "$ordner/tarif7.txt" "^Rabenwald Hbf +1 +0 +1 +100 +101 "
pruefe_muster tarifplan "$ordner/tarif7.txt" "^\\(Tarifgrenzpunkt\\) +2 +2 +1 +100 +101 +301 +601 "
pruefe_muster tarifplan "$ordner/tarif7.txt" "^Ostermünde Bahnhof +7 +0 +2 +- +801 "
# The fares of a journey: R7 from Rabenwald to Ostermünde crosses three tariff rings.
ok tarif || { echo "FEHLER: search --tarif"; cat "$ordner/tarif.txt"; fehler=1; }
pruefe tarif "$ordner/tarif.txt" "  Einzelkarte: Preisstufe 13, Regel 10, 4,90 EUR, Tasten [ 13 ]"
pruefe tarif "$ordner/tarif.txt" "  Zeitkarte: Code 5, Zonen 101 301 602 801 / 101 601 602 801, Tarifzonen 101 301 602 801"
pruefe tarif "$ordner/tarif.txt" "  Schülerkarte: Code 5"
# Within one outer zone (Ostermünde): one zone; the fast bus X50 adds its supplement.
ok tarif2 || { cat "$ordner/tarif2.txt"; fehler=1; }
pruefe tarif "$ordner/tarif2.txt" "  Einzelkarte: Preisstufe 4, Regel 6, "
ok tarif3 || { cat "$ordner/tarif3.txt"; fehler=1; }
pruefe tarif "$ordner/tarif3.txt" "  X50 (H): 08:25 Rabenwald Südstadt -> 08:36 Bärenfeld Wendeplatz"
pruefe_muster tarif "$ordner/tarif3.txt" "^  Einzelkarte: Preisstufe [0-9]+\\+Z13, "
pruefe_muster tarif "$ordner/tarif3.txt" "^  Zeitkarte: .*, zuschlagpflichtig\$"
# Line 3 is no dynamic-tariff line: its tariff plan is the stored one, not one the builder makes.
ok tarif3h || { echo "FEHLER: plan 3H 8"; cat "$ordner/tarif3h.txt"; fehler=1; }
pruefe tarifplan "$ordner/tarif3h.txt" "Linie 3H (3), Verkehrstag 8, Geltung 2026"
if grep -q '(dyn\.)' "$ordner/tarif3h.txt"; then echo "FEHLER: Tarifplan 3H-8 neu gebaut"; fehler=1; fi
# A line with neither kind of tariff data has no tariff plan.
if ! gescheitert dyn3; then
    echo "FEHLER: Tarifplan für eine Linie ohne Tarifdaten"; fehler=1
fi
pruefe dyn-tarif "$ordner/dyn3.err" "Linienplan 999H-8 nicht im Gesamtfahrplan gefunden."

# The side files: every one loads with its reader.
ok check || { echo "FEHLER: check"; cat "$ordner/check.txt"; fehler=1; }
for datei in 'LISTEN\UMSTZEIT.LST (23 Regeln)' 'LISTEN\UMSTKNOT.LST (3 Knoten)' 'LISTEN\EXPLUMST.LST (1 Linienpaare)' \
        'LISTEN\SPITZUM.LST' 'LISTEN\TARIFINF.LST [Besondere Linien] (1 schnelle, 1 zentrale, 1 Außenlinien, 1 Zubringer)' \
        'LISTEN\TARIFINF.LST [Linienmerkmale] (3 Linien)' 'LISTEN\TARIFINF.LST [Sonderlinien] (1 Sonderlinien)' \
        'LISTEN\TARIFINF.LST [Deaktivierbare Umsteigehaltestellen] (3 Haltestellen)' \
        'LISTEN\TARIFINF.LST [Nahbereichssonderregelungsstrecken] (1 Strecken)' \
        'LISTEN\TARIFINF.LST [Teilstreckensonderregelungsstrecken] (1 Strecken)' \
        'LISTEN\FPREISE.LST (652 Zeilen, Preisstand 1.1.2026)' 'DATA\HStTarif.dat (36 Haltestellen mit Tarifdaten)' \
        'TABELLEN\HALTSTEL.TAB (36 Haltestellen)' 'TABELLEN\LINIEN.TAB (10 Linien)' 'STRASSEN\STTEILE.TXT (12 Stadtteile)' \
        'STRASSEN\STRASSEN.STR (35 Einträge' 'STRASSEN\KRANKENH.STR (1 Einträge, 1: Rabenwald, Kreiskrankenhaus St. Ägidius, 99901  Rabenwald  Rabenwald-Nord  , 4 Haltestellen)' \
        'STRASSEN\EIGENE.STR (6 Einträge' 'STRASSEN\ORTE.STR (10 Einträge' 'LISTEN\EINSTEIG.LST (3 Hinweise)' 'LISTEN\ABBER.LST (' \
        'LISTEN\EINHUMDR.LST (1 Linien)' 'LISTEN\SHORTCUT.LST (1 Abkürzungen)' 'LISTEN\SONDERTG.LST (' \
        'DATA\GLDAT.TXT (1 Gleisdateien, 16 Gleisangaben)' \
        'DATA\FARBSYS.TXT (56 Systemfarben, 1 Benutzerfarben)' 'DATA\HSTPNBUSNETZ.TXT (2 Netzpläne)' \
        'DATA\GRAFINFO.TXT (2 Informationsgrafiken)' 'DATA\SCHULTG.TXT (1 Schultage)' \
        'DATA\FahrtTs.dat (1 Teilstrecken)' 'DATA\AUSSPRACHE.TXT (2 Aussprachen)' \
        'DATA\HSTEIGEN.TXT (2 Haltestellen, 5 Eigenschaften)' 'DATA\FEIERTAG.fts (12 Regeln)'; do
    pruefe check "$ordner/check.txt" "ok $datei"
done
if grep -q FEHLER "$ordner/check.txt"; then echo "FEHLER: check meldet Fehler"; cat "$ordner/check.txt"; fehler=1; fi
# Loaded through the global objects and the loader: no message, and every table's check finds nothing
# above hints.
if grep -q -E '^(Warnung|Fehler): ' "$ordner/check.txt"; then echo "FEHLER: Meldung beim Laden"; cat "$ordner/check.txt"; fehler=1; fi
pruefe_muster check "$ordner/check.txt" "^Höchste Stufe der Prüfungen: [01] "
for datei in 'LISTEN\LINIEN.LST' 'LISTEN\UMSTZEIT.LST' 'LISTEN\FUSSNOTE.LST' 'LISTEN\FPREISE.LST'; do
    pruefe_muster check "$ordner/check.txt" "^Prüfung $(printf '%s' "$datei" | sed 's/\\/\\\\/g'): (keine Befunde|Hinweise)\$"
done

# A damaged side file is named with the reader's message, and check fails.
if ! gescheitert check2; then
    echo "FEHLER: check ohne Fehler trotz beschädigter LINIEN.TAB"; fehler=1
fi
pruefe check-fehler "$ordner/check2.txt" "FEHLER Fehler beim Lesen der Linientabelle: "
pruefe check-fehler "$ordner/check2.txt" "Linientabelle hat ungültiges Format."
pruefe check-fehler "$ordner/check2.txt" "ok TABELLEN\HALTSTEL.TAB"
pruefe check-fehler "$ordner/check2.txt" "FEHLER Fehler beim Lesen der Haltestellenausstattungen: "
pruefe check-fehler "$ordner/check2.txt" "Zeile 9: Haltestellennummer 'x9' ist keine ganze Zahl"

# A damaged whole-timetable store: an index cut by one entry is named with the index file (as the system
# writes the path), a record read under another key's entry is refused with both keys, and check fails.
# German texts come out as UTF-8 ("Einträge", "Dateilänge").
if ! gescheitert check3; then
    echo "FEHLER: check ohne Fehler trotz gekürztem Gesamtfahrplanindex"; fehler=1
fi
pruefe check-index "$ordner/check3.txt" "$neben/kaputt-gekuerzt/PLAENE/ALLE-LFP.IND\": Gesamtfahrplanindex defekt ("
pruefe check-index "$ordner/check3.txt" " Einträge angegeben, "
pruefe check-index "$ordner/check4.txt" "Gesamtfahrplanindex defekt (Dateilänge "
# The first entry points at the record of the second.
if ! gescheitert check5; then
    echo "FEHLER: check ohne Fehler trotz vertauschtem Offset"; fehler=1
fi
pruefe_muster check-satz "$ordner/check5.txt" "^FEHLER PLAENE.ALLE-LFP.GFP: Fehler in Datei \"$neben/kaputt-offset/PLAENE/ALLE-LFP.GFP\": Linienplan [^ ]+ an Position [0-9]+ nicht gelesen: Fahrplansatz defekt \(gelesen: Linienplan [^ ]+\)\$"
ok check6 || { echo "FEHLER: check auf dem heilen Gesamtfahrplan"; cat "$ordner/check6.txt"; fehler=1; }
pruefe_muster check-satz "$ordner/check6.txt" "^ok PLAENE.ALLE-LFP.GFP \([0-9]+ Linienpläne\)\$"

# Transfer times at Rabenwald Hbf (stop 1): the night rule only at night, the train rule by the mode
# pattern, the rule between the other lines, the explicit transfer of 510 and R7, the default elsewhere.
umstieg() {  # description (its queued command: transfer-<description>), expected text
    beschreibung="$1"; erwartet="$2"
    ok "transfer-$beschreibung" || { echo "FEHLER: transfer ($beschreibung)"; cat "$ordner/transfer-$beschreibung.txt"; fehler=1; }
    pruefe "$beschreibung" "$ordner/transfer-$beschreibung.txt" "$erwartet"
}
umstieg nacht "Umsteigezeit: 4 Minuten"
umstieg nacht-2459 "Umsteigezeit: 4 Minuten"
umstieg nacht-tags "Umsteigezeit: 6 Minuten"
umstieg zug "Umsteigezeit: 6 Minuten"
umstieg zug-umgekehrt "Umsteigezeit: 6 Minuten"
umstieg bus "Umsteigezeit: 3 Minuten"
umstieg explizit "Umsteigezeit: kein Umstieg (zwischen R7 und 510 nur an: Kühlenbrück Bahnhof)"
umstieg explizit-erlaubt "Umsteigezeit: 6 Minuten"
umstieg standard "Umsteigezeit: 3 Minuten (Standardwert)"
pruefe standard "$ordner/transfer-standard.txt" "Regelkennung: **"
if ! gescheitert transfer-fehler; then
    echo "FEHLER: ungültige Uhrzeit ohne Fehler"; fehler=1
fi
pruefe transfer-fehler "$ordner/transfer-fehler.err" "Ungültige Uhrzeit (HHMM, 0000 bis 3159): 2575"

# Lines at a stop in an hour (the operating day counts on past midnight: 24 is the hour after 23).
ok lines || { echo "FEHLER: lines-at"; cat "$ordner/lines.txt"; fehler=1; }
pruefe_muster lines-at "$ordner/lines.txt" "^T2 +Verkehrsmittel 5, Takt 10/10/15/-, Umstieg zu: R7, 1, 3, 5, 510\$"
pruefe_muster lines-at "$ordner/lines.txt" "^R7 +Verkehrsmittel 4, Takt 60/60/60/-"
if grep -q '^N1 ' "$ordner/lines.txt"; then echo "FEHLER: N1 am Morgen"; fehler=1; fi
ok lines2 || { cat "$ordner/lines2.txt"; fehler=1; }
pruefe_muster lines-at "$ordner/lines2.txt" "^N1 +Verkehrsmittel 12, Takt -/-/60/60"
ok lines3 || { cat "$ordner/lines3.txt"; fehler=1; }
pruefe_muster lines-at "$ordner/lines3.txt" "^510 +Verkehrsmittel 11, .*Umstieg zu: R7\$"
ok lines4 || { cat "$ordner/lines4.txt"; fehler=1; }
pruefe lines-at "$ordner/lines4.txt" "keine Linie"

# The lists of the list editors as their grids show them (cells separated by tabs).
ok liste || { echo "FEHLER: liste"; cat "$ordner/liste.txt"; fehler=1; }
pruefe liste "$ordner/liste.txt" "Fußnoten - $ordner\LISTEN\FUSSNOTE.LST: 13 Datensätze"
pruefe liste "$ordner/liste.txt" "$(printf '\tNr.\tBuchst.\tFkt.\tFrüh MF\tFrüh SA\tFrüh SO\tFarbe\tST 1\tVon 1\tBis 1\tST 2\tVon 2\tBis 2\tPer.\tText\tSondertext')"
pruefe liste "$ordner/liste.txt" "$(printf '3\t 3\tZ\t\t1\t-1\t0\t221\t9\t1\t21\t–[9]\t21\t27\t\tZugteil nach Ostermünde')"
pruefe liste "$ordner/liste.txt" "$(printf '5\t 5\tN\t101\t\t\t\t\t\t\t\t\t\t\t2\tSommerfahrplan')"
pruefe liste "$ordner/liste.txt" "$(printf '6\t 6\tH\t\t\t\t\t\t\t\t\t\t\t\t\tHalt nur nach Anmeldung beim Fahrpersonal')"
ok liste2 || { echo "FEHLER: liste --verweise"; cat "$ordner/liste2.txt"; fehler=1; }
pruefe liste-verweise "$ordner/liste2.txt" "$(printf '\t9\tRWZOB\tKBBF\t–[9]\tKBBF\tOMBF\t')"
ok liste3 || { echo "FEHLER: liste KOMPLFN"; cat "$ordner/liste3.txt"; fehler=1; }
pruefe liste-kompl "$ordner/liste3.txt" "$(printf '1\t1 2\t4\tSchulfahrt als Anruf-Sammeltaxi')"
if ! gescheitert liste-fehler; then
    echo "FEHLER: unbekannte Liste ohne Fehler"; fehler=1
fi
pruefe liste-fehler "$ordner/liste-fehler.err" "Unbekannte Liste: PERIODEN"

ok gleichz || { echo "FEHLER: simultaneous"; cat "$ordner/gleichz.txt"; fehler=1; }
pruefe simultaneous "$ordner/gleichz.txt" "VON;BIS;ANZ"
pruefe simultaneous "$ordner/gleichz.txt" "03:00:00;03:09:00;"
pruefe simultaneous "$ordner/gleichz.txt" "02:50:00;02:59:00;"
pruefe_muster simultaneous "$ordner/gleichz.txt" "^0[6-8]:[0-5]0:00;0[6-8]:[0-5]9:00;[1-9]"
if [ "$(wc -l < "$ordner/gleichz.txt")" != 145 ]; then echo "FEHLER: simultaneous ohne 144 Intervalle"; fehler=1; fi
ok gleichz2 || { echo "FEHLER: simultaneous --interval"; cat "$ordner/gleichz2.txt"; fehler=1; }
pruefe simultaneous-stunden "$ordner/gleichz2.txt" "08:00:00;08:59:00;"
if [ "$(wc -l < "$ordner/gleichz2.txt")" != 4 ]; then echo "FEHLER: simultaneous --interval 60"; cat "$ordner/gleichz2.txt"; fehler=1; fi

if "$qdtool" help-me > /dev/null 2> "$ordner/unbekannt.err"; then
    echo "FEHLER: unbekannter Befehl ohne Fehler"; fehler=1
fi
pruefe unbekannt "$ordner/unbekannt.err" "Unbekannter Befehl: help-me"
# Asked for help, qdtool gives the usage of every command on stdout and ends with 0; so does batch.
for schalter in --help -h; do
    "$qdtool" "$schalter" > "$ordner/hilfe$schalter.txt" 2> "$ordner/hilfe$schalter.err" || { echo "FEHLER: qdtool $schalter endet mit $?"; fehler=1; }
    pruefe "hilfe $schalter" "$ordner/hilfe$schalter.txt" "Aufruf: qdtool BEFEHL ARGUMENTE"
    pruefe "hilfe $schalter" "$ordner/hilfe$schalter.txt" "  qdtool vdv VERZEICHNIS [--fahrten]    "
    [ -s "$ordner/hilfe$schalter.err" ] && { echo "FEHLER: qdtool $schalter schreibt auf stderr"; cat "$ordner/hilfe$schalter.err"; fehler=1; }
done
"$qdtool" batch --help > "$ordner/hilfe-batch.txt" 2>&1 || { echo "FEHLER: qdtool batch --help"; cat "$ordner/hilfe-batch.txt"; fehler=1; }
pruefe hilfe-batch "$ordner/hilfe-batch.txt" "Aufruf: qdtool batch DATEI"

# The reader's warning without the box's mark-up.
ok vdv-attribut || { echo "FEHLER: vdv ohne Telefonspalte"; cat "$ordner/vdv-attribut.err"; fehler=1; }
pruefe vdv-attribut "$ordner/vdv-attribut.err" "Warnung: Attribut TELEFONNR fehlt in Tabelle PERSONAL."
if grep -q -E '#(BBB|bbb)' "$ordner/vdv-attribut.err"; then echo "FEHLER: Auszeichnung auf der Konsole"; cat "$ordner/vdv-attribut.err"; fehler=1; fi
# A missing folder: one error naming it, no missing file per table.
gescheitert vdv-fehlt || { echo "FEHLER: vdv auf einem fehlenden Ordner gelang"; fehler=1; }
[ "$(wc -l < "$ordner/vdv-fehlt.err")" = 1 ] || { echo "FEHLER: vdv auf einem fehlenden Ordner meldet mehr als einen Fehler"; head -5 "$ordner/vdv-fehlt.err"; fehler=1; }
pruefe vdv-fehlt "$ordner/vdv-fehlt.err" "Fehler in Datei \"$neben/gibt-es-nicht\": Der Ordner existiert nicht."
gescheitert vdv-option || { echo "FEHLER: vdv -x gelang"; fehler=1; }
pruefe vdv-option "$ordner/vdv-option.err" "Unbekannte Option: -x"
if grep -q "nicht gefunden" "$ordner/vdv-option.err"; then echo "FEHLER: vdv -x sucht Dateien"; cat "$ordner/vdv-option.err"; fehler=1; fi
ok vdv-hilfe || { echo "FEHLER: vdv --help"; cat "$ordner/vdv-hilfe.err"; fehler=1; }
pruefe vdv-hilfe "$ordner/vdv-hilfe.txt" "Aufruf: qdtool vdv VERZEICHNIS [--fahrten]"
if grep -q "nicht gefunden" "$ordner/vdv-hilfe.err"; then echo "FEHLER: vdv --help sucht Dateien"; cat "$ordner/vdv-hilfe.err"; fehler=1; fi
# Both forms of search.
ok search-hilfe || { echo "FEHLER: search -h"; cat "$ordner/search-hilfe.err"; fehler=1; }
pruefe search-hilfe "$ordner/search-hilfe.txt" "Aufruf: qdtool search VERZEICHNIS VON NACH T.M.JJJJ HHMM"
pruefe search-hilfe "$ordner/search-hilfe.txt" "Aufruf: qdtool search VERZEICHNIS --queries DATEI T.M.JJJJ"

# The same call gives the same files.
for datei in Version.txt LISTEN/HALT_1.LST LISTEN/LINIEN.LST DATA/KALENDER.TXT DATA/HStKoor.dat PLAENE/ALLE-LFP.GFP PLAENE/ALLE-LFP.IND \
        LISTEN/UMSTZEIT.LST LISTEN/UMSTKNOT.LST LISTEN/EXPLUMST.LST LISTEN/SPITZUM.LST LISTEN/TARIFINF.LST LISTEN/FPREISE.LST \
        DATA/HStTarif.dat TABELLEN/HALTSTEL.TAB TABELLEN/LINIEN.TAB STRASSEN/STRASSEN.STR STRASSEN/KRANKENH.STR \
        STRASSEN/ORTE.STR STRASSEN/STTEILE.TXT; do
    cmp -s "$ordner/$datei" "$neben/zweimal/$datei" || { echo "FEHLER: $datei weicht ab"; fehler=1; }
done

# A small large network: every plan of a line can be fetched.
pruefe gross "$ordner/gross.txt" "12 Linien, 72 Linienpläne"
for plan in "12H 1" "12R 2" "12H 3"; do
    name="gross-plan-$(echo "$plan" | tr ' ' -)"
    ok "$name" || { echo "FEHLER: plan $plan"; cat "$ordner/$name.txt"; fehler=1; }
done
ok gross-check || { echo "FEHLER: check gross"; cat "$ordner/gross-check.txt"; fehler=1; }

# The node files of search method A, written by the generator into TABELLEN\.
ok nodes || { echo "FEHLER: nodes"; cat "$ordner/nodes.txt"; fehler=1; }
pruefe_muster nodes "$ordner/nodes.txt" "^Knoten: [1-9][0-9]*$"
pruefe nodes "$ordner/nodes.txt" "Rabenwald Hbf -> Rabenwald Hbf: 0 Minuten"

# The stop timetable of the R7 at Rabenwald Hbf: hour rows, route column, footnotes, fingerprint.
ok hstplan || { echo "FEHLER: hstplan"; cat "$ordner/hstplan.txt"; fehler=1; }
pruefe hstplan "$ordner/hstplan.txt" "Haltestellenfahrplan R7 (R7H) ab Rabenwald, Hauptbahnhof [1], Layout 6"
pruefe hstplan "$ordner/hstplan.txt" "Tabelle 2 Sonnabend:"
pruefe hstplan "$ordner/hstplan.txt" "   7 | 04A"
pruefe hstplan "$ordner/hstplan.txt" "   27  A  Ostermünde Bahnhof"
pruefe hstplan "$ordner/hstplan.txt" "  11: verkehrt in den Nächten nach Montag bis Freitag"
pruefe hstplan "$ordner/hstplan.txt" "Kennung: HSTP00R70400000000R7AZTAB1"
ok hstplan5 || { echo "FEHLER: hstplan --layout 5"; cat "$ordner/hstplan5.txt"; fehler=1; }
pruefe hstplan-regional "$ordner/hstplan5.txt" "  1  5.04 A"
pruefe hstplan-regional "$ordner/hstplan5.txt" "Kennung: HSTP00R70400000000R7TAB"
gescheitert hstplan-fehler || { echo "FEHLER: hstplan ohne Zeile gelang"; fehler=1; }
pruefe hstplan-fehler "$ordner/hstplan-fehler.txt" "Fahrplan verschwunden."
optionsfehler() {  # NAME of the queued command, expected message
    gescheitert "$1" || { echo "FEHLER: $1 gelang"; fehler=1; }
    pruefe "$1" "$ordner/$1.txt" "$2"
}
optionsfehler opt-wert "--vtage erwartet einen Wert."
optionsfehler opt-wert-leer "--datum erwartet einen Wert."
optionsfehler opt-wert-bild "--von erwartet einen Wert."
optionsfehler opt-datei "--pdf erwartet einen Dateinamen."
optionsfehler opt-datei-fehlt "--pdf erwartet einen Dateinamen."
optionsfehler opt-datei-skizze "--leaflet erwartet einen Dateinamen."
optionsfehler opt-zahl "--layout erwartet eine Zahl von 0 bis 7."
optionsfehler opt-unbekannt "Unbekannte Option: --ohne"
optionsfehler opt-zuviel "Falsche Zahl von Argumenten."
[ -e "$ordner/opt.pdf" ] && { echo "FEHLER: fahrzeitheft mit unbekannter Option druckte"; fehler=1; }
ok opt-vorn || { echo "FEHLER: hstplan mit --layout vor den Argumenten"; cat "$ordner/opt-vorn.txt"; fehler=1; }
pruefe opt-vorn "$ordner/opt-vorn.txt" "Kennung: HSTP00R70400000000R7TAB"
# The departure and arrival plan of Rabenwald Hbf, Monday to Friday: one line per entry.
ok abanplan || { echo "FEHLER: abanplan"; cat "$ordner/abanplan.txt"; fehler=1; }
pruefe abanplan "$ordner/abanplan.txt" "Ab-/Anplan Rabenwald Hbf [1], "
pruefe abanplan "$ordner/abanplan.txt" "05:04 0 T1 R7H von - nach Ostermünde Bahnhof"
gescheitert abanplan-fehler || { echo "FEHLER: abanplan ohne Tage gelang"; fehler=1; }
pruefe abanplan-fehler "$ordner/abanplan-fehler.txt" "Entweder --vtage oder --datum angeben."
# The graphical timetable of line 510 on Mondays to Fridays: its two break points (the bus station with its
# break-point text, the other end without one) and its axis; a range without trips fails; printed as PDF,
# one landscape page per 500 axis units.
ok bildfahrplan || { echo "FEHLER: bildfahrplan"; cat "$ordner/bildfahrplan.txt"; fehler=1; }
pruefe bildfahrplan "$ordner/bildfahrplan.txt" "Bildfahrplan 510, Verkehrstag 1, Periode 2026, Kurs -----"
pruefe bildfahrplan "$ordner/bildfahrplan.txt" "  1 RWZO Rabenwald Hbf [1] Position 0 4:45-25:15"
pruefe bildfahrplan "$ordner/bildfahrplan.txt" "  2 ??? Mühlweiler Sägewerk"
pruefe bildfahrplan "$ordner/bildfahrplan.txt" "  1: 1(5:35/5:35) 2(6:09/6:09)"
pruefe bildfahrplan "$ordner/bildfahrplan.txt" "Zeitachse: 2460 Einheiten von 4:45 bis 25:15, 5 Druckseite(n)"
gescheitert bildfahrplan-fehler || { echo "FEHLER: bildfahrplan ohne Fahrten gelang"; fehler=1; }
pruefe bildfahrplan-fehler "$ordner/bildfahrplan-fehler.txt" "Keine Brechpunkte im Fahrplan gefunden."
"$qdtool" bildfahrplan "$ordner" 510 1 --pdf "$ordner/bildfahrplan.pdf" > "$ordner/bildfahrplan-pdf.txt" 2>&1 || { echo "FEHLER: bildfahrplan --pdf"; cat "$ordner/bildfahrplan-pdf.txt"; fehler=1; }
pruefe bildfahrplan-pdf "$ordner/bildfahrplan-pdf.txt" "PDF: $ordner/bildfahrplan.pdf"
if command -v pdfinfo > /dev/null; then
    pdfinfo "$ordner/bildfahrplan.pdf" > "$ordner/bildfahrplan-info.txt" 2>&1
    pruefe_muster bildfahrplan-pdf "$ordner/bildfahrplan-info.txt" "^Pages: +5$"
    pruefe_muster bildfahrplan-pdf "$ordner/bildfahrplan-info.txt" "^Title: +Bildfahrplan$"
fi
# The line sketch of 510 and R7: support points of 510, Rabenwald Hbf at its track-side point on R7, the
# printer page read back with poppler, the map script and the stop list.
"$qdtool" linienskizze "$ordner" 510,R7 --vtag 1 --pdf "$ordner/linienskizze.pdf" --leaflet "$ordner/linienskizze.js" --hst "$ordner/linienskizze.csv" > "$ordner/linienskizze.txt" 2>&1 || { echo "FEHLER: linienskizze"; cat "$ordner/linienskizze.txt"; fehler=1; }
pruefe linienskizze "$ordner/linienskizze.txt" "  9000001 Ebene 4 fenster (3560300, 5930450)"
pruefe linienskizze "$ordner/linienskizze.txt" "  -1 Ebene 1 rot (3561760, 5930520)"
pruefe linienskizze "$ordner/linienskizze.txt" "Maßstab: 1 km"
pruefe_muster linienskizze "$ordner/linienskizze.txt" "^Beschriftungen: [0-9]+ von [0-9]+ platziert$"
pdftotext "$ordner/linienskizze.pdf" "$ordner/linienskizze-pdf-text.txt"
pruefe linienskizze-pdf "$ordner/linienskizze-pdf-text.txt" "Erstellt mit Quorada 5.4s, www.quorada.example"
pruefe linienskizze-pdf "$ordner/linienskizze-pdf-text.txt" "Gebietsgrenzen: Beispieldaten"
pruefe linienskizze-pdf "$ordner/linienskizze-pdf-text.txt" "Heidekrug"
# The program's fonts are installed for the page as the program installs them: the title's line box of 510
# is drawn in the symbol font, which the file embeds and which poppler reads back as "[510]".
pdffonts "$ordner/linienskizze.pdf" > "$ordner/linienskizze-pdf-schriften.txt" 2>&1
pruefe_muster linienskizze-pdf "$ordner/linienskizze-pdf-schriften.txt" "^([A-Z]{6}\+)?OPNVSymbole2 .* yes +(yes|no) +(yes|no) +[0-9]+ +[0-9]+ *$"
pruefe linienskizze-pdf "$ordner/linienskizze-pdf-text.txt" "Linien [510]"
pruefe linienskizze-leaflet "$ordner/linienskizze.js" "var markerUSAR1 = L.marker(["
pruefe linienskizze-leaflet "$ordner/linienskizze.js" "var latlngs = ["
pruefe linienskizze-hst "$ordner/linienskizze.csv" "NAME40;NAME30;NAMEZIEL;GKX;GKY;NR"
# The page as PDF starts a program with a window system of its own.
"$qdtool" hstplan "$ordner" R7H 1 1 --layout 3 --pdf "$ordner/hstplan.pdf" > "$ordner/hstplan-pdf.txt" 2>&1 || { echo "FEHLER: hstplan --pdf"; cat "$ordner/hstplan-pdf.txt"; fehler=1; }
pruefe hstplan-pdf "$ordner/hstplan-pdf.txt" "PDF: $ordner/hstplan.pdf"
head -c 5 "$ordner/hstplan.pdf" | grep -q "%PDF-" || { echo "FEHLER: hstplan --pdf schrieb keine PDF-Datei"; fehler=1; }
# The book-form timetable printed as the print tray prints it, read back with poppler.
"$qdtool" buchplan "$ordner" T2H 1 --pdf "$ordner/buchplan.pdf" > "$ordner/buchplan-pdf.txt" 2>&1 || { echo "FEHLER: buchplan --pdf"; cat "$ordner/buchplan-pdf.txt"; fehler=1; }
pruefe buchplan-pdf "$ordner/buchplan-pdf.txt" "PDF: $ordner/buchplan.pdf"
pdfinfo "$ordner/buchplan.pdf" > "$ordner/buchplan-pdfinfo.txt" 2>&1
pruefe_muster buchplan-pdf "$ordner/buchplan-pdfinfo.txt" "^Title: +Linienfahrplan$"
pdftotext "$ordner/buchplan.pdf" "$ordner/buchplan-pdf-text.txt"
pruefe buchplan-pdf "$ordner/buchplan-pdf-text.txt" "Haltestellen"
pruefe buchplan-pdf "$ordner/buchplan-pdf-text.txt" "Montag bis Freitag"
pruefe buchplan-pdf "$ordner/buchplan-pdf-text.txt" "alle"
# The program's fonts are installed as for the other pages: the line's box and the mode symbol are drawn
# in the symbol fonts, not as their plain stand-ins "[T2]" and "<S>".
pdffonts "$ordner/buchplan.pdf" > "$ordner/buchplan-pdf-schriften.txt" 2>&1
pruefe_muster buchplan-pdf "$ordner/buchplan-pdf-schriften.txt" "^([A-Z]{6}\+)?OPNVSymbole2 .* yes +(yes|no) +(yes|no) +[0-9]+ +[0-9]+ *$"
# The book-form timetable: the tram's runs every 10 and 15 minutes as interval columns, line 1's full and
# short workings every 30 minutes (60 where only the full ones run), marks and the missing plan.
ok buchplan || { echo "FEHLER: buchplan"; cat "$ordner/buchplan.txt"; fehler=1; }
pruefe buchplan "$ordner/buchplan.txt" "Buchfahrplan T2H (T2), Verkehrstag 1, 5 Spalten, 8 Zeilen"
pruefe_muster buchplan "$ordner/buchplan.txt" "Rabenwald Marktplatz +5\.37 +T:10 +19\.57 +T:15 +24\.42"
ok buchplan1 || { echo "FEHLER: buchplan 1H"; cat "$ordner/buchplan1.txt"; fehler=1; }
pruefe_muster buchplan1 "$ordner/buchplan1.txt" "Rabenwald Marktplatz +5\.13 +A:20 +20\.13 +T:30"
pruefe_muster buchplan1 "$ordner/buchplan1.txt" "Rabenwald Friedhof +5\.21 +:20 +20\.21 +T:60"
pruefe buchplan-ohne "$ordner/buchplan-ohne.txt" "Buchfahrplan T2H (T2), Verkehrstag 1, 2 Spalten, 3 Zeilen, ohne Takte"
gescheitert buchplan-fehler || { echo "FEHLER: buchplan ohne Plan gelang"; fehler=1; }
pruefe buchplan-fehler "$ordner/buchplan-fehler.txt" "Linienplan 999H-1 nicht im Gesamtfahrplan gefunden."
# The short timetable of 510 at Rabenwald Hbf (row 1) and the running-time booklet of 510: the departures
# to the main destination, and one table per direction with the hourly patterns as columns.
"$qdtool" kurzplan "$ordner" 510H 1 1 > "$ordner/kurzplan.txt" 2>&1 || { echo "FEHLER: kurzplan"; cat "$ordner/kurzplan.txt"; fehler=1; }
pruefe kurzplan "$ordner/kurzplan.txt" "Kurzfahrplan 510 (510) ab Rabenwald, Hauptbahnhof (1), Verkehrstag 1, 24 Abfahrten"
pruefe kurzplan "$ordner/kurzplan.txt" "Ziel Hauptziel: Mühlweiler Sägewerk (Endzeile 11)"
# At Rabenwald Marktplatz (row 2) every time of 510H is for boarding only: each is a departure.
"$qdtool" kurzplan "$ordner" 510H 1 2 > "$ordner/kurzplan2.txt" 2>&1 || { echo "FEHLER: kurzplan 2"; cat "$ordner/kurzplan2.txt"; fehler=1; }
pruefe kurzplan-einstieg "$ordner/kurzplan2.txt" "Kurzfahrplan 510 (510) ab Rabenwald Marktplatz (2), Verkehrstag 1, 24 Abfahrten"
pruefe_muster kurzplan-einstieg "$ordner/kurzplan2.txt" "^538  Hauptziel$"
pruefe_muster kurzplan-einstieg "$ordner/kurzplan2.txt" "^2338  Hauptziel$"
"$qdtool" fahrzeitheft "$ordner" 510 --pdf "$ordner/heft.pdf" > "$ordner/heft.txt" 2>&1 || { echo "FEHLER: fahrzeitheft"; cat "$ordner/heft.txt"; fehler=1; }
pruefe fahrzeitheft "$ordner/heft.txt" "Fahrzeitheft 510R (510), 11 Zeilen, 2 Spalten"
pruefe_muster fahrzeitheft "$ordner/heft.txt" "Kühlenbrück Ziegelei +22 +52"
# The town stops served for boarding only (510H) and alighting only (510R) with their minutes; the trips
# end in the destination's own " an" row (no row for the destination display below it).
pruefe_muster fahrzeitheft "$ordner/heft.txt" "^ +2 Rabenwald Marktplatz +08 +38$"
pruefe_muster fahrzeitheft "$ordner/heft.txt" "^ +15 Rabenwald Brückenstraße +54 +24$"
pruefe_muster fahrzeitheft "$ordner/heft.txt" "^an +24 Mühlweiler Sägewerk +39 +09$"
pruefe_muster fahrzeitheft "$ordner/heft.txt" "^an +1 Rabenwald Hbf +59 +29$"
if grep -q -- " |" "$ordner/heft.txt"; then echo "FEHLER: fahrzeitheft zeigt Durchfahrten"; fehler=1; fi
pdftotext -layout "$ordner/heft.pdf" "$ordner/heft-pdf.txt" 2>&1
pruefe_muster fahrzeitheft-pdf "$ordner/heft-pdf.txt" "Rabenwald Marktplatz +08 +38"
pruefe_muster fahrzeitheft-pdf "$ordner/heft-pdf.txt" "Mühlweiler Sägewerk +an +39 +09"
pdfinfo "$ordner/heft.pdf" > "$ordner/heft-pdfinfo.txt" 2>&1
pruefe_muster fahrzeitheft-pdf "$ordner/heft-pdfinfo.txt" "^Title: +Fahrtzeitheft$"
# The text and CSV exports of line 510: the heading with the period from column 63, the stop rows, the
# legends, CR LF line ends and the closing empty line; the DOS text in code page 850.
ok buchplan-text || { echo "FEHLER: buchplan --format 1"; cat "$ordner/buchplan-text.txt"; fehler=1; }
pruefe_muster buchplan-text "$ordner/buchplan-text.txt" "^<BUS> Linie 510"
pruefe_muster buchplan-text "$ordner/buchplan-text.txt" "^.{62}Fahrplan: "
pruefe buchplan-text "$ordner/buchplan-text.txt" "Montag bis Freitag"
pruefe_muster buchplan-text "$ordner/buchplan-text.txt" "^Rabenwald Hbf\.+ab "
pruefe buchplan-text "$ordner/buchplan-text.txt" "im Rahmen freier Pl"
ok buchplan-csv || { echo "FEHLER: buchplan --format 8"; cat "$ordner/buchplan-csv.txt"; fehler=1; }
pruefe buchplan-csv "$ordner/buchplan-csv.txt" "Export: $ordner/510H.csv"
pruefe_muster buchplan-csv "$ordner/510H.csv" "^<BUS>;Linie 510;"
pruefe_muster buchplan-csv "$ordner/510H.csv" "^Rabenwald Hbf;ab ;[0-9]+:[0-9][0-9];"
[ "$(tail -c 4 "$ordner/510H.csv" | od -An -tx1 | tr -d ' \n')" = "0d0a0d0a" ] || { echo "FEHLER: 510H.csv endet nicht mit einer leeren Zeile"; fehler=1; }
ok buchplan-dos || { echo "FEHLER: buchplan --format 2"; cat "$ordner/buchplan-dos.txt"; fehler=1; }
grep -q "$(printf 'Fahrr\204der')" "$ordner/510H-dos.txt" || { echo "FEHLER: DOS-Text ohne Codepage 850"; fehler=1; }
gescheitert buchplan-format || { echo "FEHLER: buchplan --format 6 gelang"; fehler=1; }
pruefe buchplan-format "$ordner/buchplan-format.txt" "--format erwartet 1, 2, 3, 4, 5, 8 oder 10."
ok buchplan-html || { echo "FEHLER: buchplan --format 4"; cat "$ordner/buchplan-html.txt"; fehler=1; }
pruefe buchplan-html "$ordner/510H.htm" "<title>Fahrplan Linie 510, Hin, Mo-Fr</title>"
pruefe buchplan-html "$ordner/510H.htm" "</pre>"
"$qdtool" abanplan "$ordner" 1 --vtage 1 --haeufigkeit "$neben/bedhauf.csv" > "$ordner/abanplan-hauf.txt" 2>&1 || { echo "FEHLER: abanplan --haeufigkeit"; cat "$ordner/abanplan-hauf.txt"; fehler=1; }
pruefe abanplan-hauf "$ordner/abanplan-hauf.txt" "(144 Intervalle, höchstens "
pruefe abanplan-hauf-csv "$neben/bedhauf.csv" "VON;BIS;ANZ"
pruefe abanplan-hauf-csv "$neben/bedhauf.csv" "03:00:00;03:10:00;"
pruefe abanplan-hauf-csv "$neben/bedhauf.csv" "02:50:00;03:00:00;"

# The batch form itself: output without a redirection goes to qdtool's stdout before its status line, a
# quoted ">" is an argument, a wrong line fails alone, and the batch ends with the highest exit code.
cat > "$ordner/form.stapel" << ENDE
# a comment, then an empty line

stops "$ordner"
day "$ordner" ">" 2>"$ordner/form-tag.err"
plan "$ordner" "510H 1
help-me
nodes "$ordner" 1 1 >"$ordner/form nodes.txt"
ENDE
"$qdtool" batch "$ordner/form.stapel" > "$ordner/form.txt" 2> "$ordner/form.err"
[ $? = 1 ] || { echo "FEHLER: batch endet nicht mit dem höchsten Status"; fehler=1; }
[ "$(grep '^STATUS ' "$ordner/form.txt" | tr '\n' ' ')" = "STATUS 0 STATUS 1 STATUS 1 STATUS 1 STATUS 0 " ] || {
    echo "FEHLER: Status der Befehle von batch"; cat "$ordner/form.txt" "$ordner/form.err"; fehler=1; }
[ "$(grep -n -F '    1  Rabenwald Hbf' "$ordner/form.txt" | cut -d : -f 1)" -lt "$(grep -n -m 1 '^STATUS ' "$ordner/form.txt" | cut -d : -f 1)" ] ||
    { echo "FEHLER: Ausgabe vor ihrem Status"; fehler=1; }
pruefe batch-argument "$ordner/form-tag.err" ">"
pruefe batch-zeile "$ordner/form.err" "Anführungszeichen nicht geschlossen."
pruefe batch-unbekannt "$ordner/form.err" "Unbekannter Befehl: help-me"
pruefe batch-datei "$ordner/form nodes.txt" "Rabenwald Hbf -> Rabenwald Hbf: 0 Minuten"
if grep -q "Knoten: " "$ordner/form.txt"; then echo "FEHLER: umgeleitete Ausgabe auf stdout"; fehler=1; fi

ok loops || { echo "FEHLER: loops"; cat "$ordner/loops.err"; fehler=1; }
pruefe loops "$ordner/loops.txt" "9: 2 ringförmig: Rabenwald Hbf Rabenwald Rathaus Rabenwald Schillerstraße Rabenwald Marktplatz Rabenwald Hbf"
pruefe loops "$ordner/loops.txt" "R7: 1 normale:"
pruefe_muster loops "$ordner/loops.txt" "^[0-9]+ ringförmig \\(9 \\.\\.\\.\\)$"

ok vdv || { echo "FEHLER: vdv"; cat "$ordner/vdv.err"; fehler=1; }
pruefe_muster vdv "$ordner/vdv.txt" "^REC_FRT .*/VDV452/rec_frt\\.x10 1162 gelesen$"
pruefe_muster vdv "$ordner/vdv.txt" "^PERSONAL .*/VDV452/personal\\.x10 [1-9][0-9]* gelesen$"
pruefe_muster vdv "$ordner/vdv.txt" "^FIRMENKALENDER .*/VDV452/firmenkalender\\.x10 36[56] gelesen$"
# The sample writes every table the reader loads: 36 tables read, none missing.
if [ "$(grep -c " gelesen$" "$ordner/vdv.txt")" != 36 ]; then echo "FEHLER: vdv liest nicht alle 36 Tabellen"; head -36 "$ordner/vdv.txt"; fehler=1; fi
pruefe vdv "$ordner/vdv.txt" "Fahrt 100001 Linie 1 Variante 1 Tagesart 1 ab 5:04:00 an 5:31:00: Rabenwald Hbf - Ostermünde Bahnhof [1 21 25 27]"
pruefe_muster vdv "$ordner/vdv.txt" "^Fahrt 42949[0-9]+ Linie "
if grep -q "nicht gefunden" "$ordner/vdv.err"; then echo "FEHLER: vdv vermisst Dateien"; cat "$ordner/vdv.err"; fehler=1; fi

# A damaged delivery: 100 records of the trips' file gone, its end line kept. The console answers the
# reader's box ("Wiederholen" / "Ignorieren") with "Ignorieren" and says so: qdtool ends (within the time
# limit, not re-reading the file forever), names the table as faulty and exits with 1.
cp -R "$ordner/VDV452" "$neben/vdv-kaputt"
awk '/^rec;/ && ++n <= 100 { next } { print }' "$ordner/VDV452/rec_frt.x10" > "$neben/vdv-kaputt/rec_frt.x10"
timeout 120 "$qdtool" vdv "$neben/vdv-kaputt" > "$ordner/vdv-kaputt.txt" 2> "$ordner/vdv-kaputt.err"
status=$?
[ "$status" = 1 ] || { echo "FEHLER: vdv auf dem beschädigten Export endet mit $status"; head -20 "$ordner/vdv-kaputt.err"; fehler=1; }
pruefe vdv-kaputt "$ordner/vdv-kaputt.err" "Die Datei ist unvollständig: 1062 statt 1162 Datensätze."
pruefe vdv-kaputt "$ordner/vdv-kaputt.err" "Antwort: Ignorieren"
[ "$(grep -c 'Datensätze\.' "$ordner/vdv-kaputt.err")" = 1 ] || { echo "FEHLER: die Datei wurde mehr als einmal gelesen"; head -20 "$ordner/vdv-kaputt.err"; fehler=1; }
pruefe_muster vdv-kaputt "$ordner/vdv-kaputt.txt" "^REC_FRT .*/vdv-kaputt/rec_frt\.x10 0 fehlerhaft$"

ok fahrtenliste || { echo "FEHLER: fahrtenliste"; cat "$ordner/fahrtenliste.err"; fehler=1; }
pruefe fahrtenliste "$ordner/fahrtenliste.txt" "PERIODE;JZEIT;FRTID;WTAG;LTYP;LINIE;LINIEINT;RICHTUNG;VTAG;VTAGEXT;FPOS;FUSSN1;FUSSN2;ANRUF;ACLCODE;NETZ;ZUGNR;VON;ABZEIT;ANZEIT;NACH;DAUER;LANGE;ZSCHICHTEXT;STUNDE;WEG;AQUIVGRP;VZEIT;FGANZ;FAHRERZ;SSL;KURS;BHF;FZGTYP;VONLAT;VONLON;NACHLAT;NACHLON;VORANFRT;FOLGEFRT;BEDHST"
pruefe_muster fahrtenliste "$ordner/fahrtenliste.txt" "^0;X;MF_1H_001;00;X;1;1;1;1;1;1;0;0;-;0;RVB;;Rabenwald Hbf;05:10;05:24;"
pruefe fahrtenliste "$ordner/fahrtenliste.err" "Linie R7H 1 (20 Fahrten)"
pruefe_muster fahrtenliste "$ordner/fahrtenliste.err" "^[0-9]+ Fahrten gefunden\\.$"
# The quotient of that trip list, which holds no counts: refused naming the file, no report written.
if "$qdtool" sbq --kmz "$ordner/fahrtenliste.txt" --koeffizienten "$ordner/DATA/SBQKoeffizienten.csv" \
    --tex "$ordner/SBQ.tex" > "$ordner/sbq-ohne.txt" 2>&1; then
    echo "FEHLER: sbq ohne Zählungen gelang"; cat "$ordner/sbq-ohne.txt"; fehler=1
fi
pruefe sbq-ohne "$ordner/sbq-ohne.txt" "Die Datei $ordner/fahrtenliste.txt enthält keine Zählungen (SBE und NORMAL), aus denen sich der Schwerbehindertenquotient berechnen lässt."
if grep -q "NAN" "$ordner/sbq-ohne.txt"; then echo "FEHLER: sbq ohne Zählungen zeigt NAN"; fehler=1; fi
if [ -e "$ordner/SBQ.tex" ]; then echo "FEHLER: sbq ohne Zählungen schrieb SBQ.tex"; fehler=1; fi

if [ "$fehler" = 0 ]; then rm -rf "$ordner" "$neben"; else echo "Ausgaben in $ordner und $neben"; fi
exit $fehler
