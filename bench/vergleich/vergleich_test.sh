#!/bin/sh
# qd_planer_vergleich as a program: the comparison on the real-like feed (every answer of method A the
# reference's, every class empty, the report file of differences written), the import's warning about a
# feed it had to change, and the golden file of the planner (written, checked unchanged, a changed block
# found). The golden runs share one network, built by the first of them (--golden-netz): building it took
# most of each run.
# Arguments: qd_planer_vergleich, the real-like feed, a scratch folder.
set -u
vergleich="$1"
echtfeed="$2"
ordner="$3"
rm -rf "$ordner"
mkdir -p "$ordner"
fehler=0

pruefe() {  # description, output file, expected fixed text
    if ! grep -F -q -- "$3" "$2"; then
        echo "FEHLT ($1): $3"
        echo "--- Ausgabe:"
        head -40 "$2"
        fehler=1
    fi
}

"$vergleich" --groessen 0 --feed "$echtfeed" 14.10.2026 --anfragen 60 --methoden A \
    --unterschiede "$ordner/unterschiede.txt" > "$ordner/echt.txt" 2> "$ordner/echt.err" \
    || { echo "FEHLER: Vergleich"; cat "$ordner/echt.err"; fehler=1; }
pruefe vergleich "$ordner/echt.txt" "60 Anfragen (Saat 19)"
if ! grep -q -E '^\| A +\|.*\| +100\.0 % \| +- \| +0\.0 % \|' "$ordner/echt.txt"; then
    echo "FEHLER: Methode A nicht immer mit der Ankunft der Referenz"; cat "$ordner/echt.txt"; fehler=1
fi
pruefe klassen "$ordner/echt.txt" "| nicht klassifiziert | 0 | - | - |"
pruefe klassen "$ordner/echt.txt" "| Planer früher als die Referenz | 0 | - | - |"
pruefe bericht "$ordner/unterschiede.txt" "# Unterschiede zwischen Planer und Referenz"

# A feed the import must change (the last night bus runs on to HBF1 until 32:10): the comparison says so
# once, as the import does.
mkdir -p "$ordner/spaet"
cp "$echtfeed"/*.txt "$ordner/spaet/"
printf 'N4R-3,32:10:00,32:10:00,HBF1,4,,\n' >> "$ordner/spaet/stop_times.txt"
"$vergleich" --groessen 0 --feed "$ordner/spaet" 14.10.2026 --anfragen 5 --methoden A > "$ordner/spaet.txt" \
    2> "$ordner/spaet.err" || { echo "FEHLER: Vergleich mit Fahrt über 31:59"; cat "$ordner/spaet.err"; fehler=1; }
pruefe spaet "$ordner/spaet.err" "Warnung: 1 Fahrt fährt über 31:59 hinaus, so späte Zeiten fasst kein Linienplan: ihr 1 Halt ab 32:00 an 1 Haltestelle steht 24 Stunden früher in den Plänen des folgenden Tages, 1 Fahrt ganz, 0 ab ihrem letzten Halt bis 31:59 (dort steigt man um)."

# The generator's rail-feed shape (many stop patterns, few trips): every difference of methods A and A+B
# from the reference is one of the planner's rules (most lines there run once a day, often outside
# method A's 5-hour window), none a fault, and the searches over the time limit are counted.
"$vergleich" --groessen 0 --bahn 150 --anfragen 40 --methoden A,A+B > "$ordner/bahn.txt" 2> "$ordner/bahn.err" \
    || { echo "FEHLER: Vergleich Bahnform"; cat "$ordner/bahn.err"; fehler=1; }
pruefe bahn "$ordner/bahn.txt" "### erzeugt (Bahnform), 150 Linien, 11.3.2026"
pruefe bahn "$ordner/bahn.txt" "40 Anfragen (Saat 19)"
pruefe bahn "$ordner/bahn.txt" "| nicht klassifiziert | 0 | - | 0 |"
pruefe bahn "$ordner/bahn.txt" "| Planer-Verbindung nicht fahrbar | 0 | - | 0 |"
pruefe bahn "$ordner/bahn.txt" "| Planer früher als die Referenz | 0 | - | 0 |"
pruefe bahn "$ordner/bahn.txt" "Über der Zeitgrenze von 10 s: A "

"$vergleich" --golden-schreiben "$ordner/golden.txt" --anfragen 5 --golden-netz "$ordner/netz" \
    > "$ordner/golden-schreiben.txt" 2>&1 \
    || { echo "FEHLER: goldene Datei schreiben"; cat "$ordner/golden-schreiben.txt"; fehler=1; }
pruefe golden "$ordner/golden.txt" "# Goldene Antworten des Planers: erzeugtes Netz mit 34 Linien, 11.3.2026, Anfragen 5, Saat 19"
pruefe golden "$ordner/golden.txt" "Anfrage 5: "
pruefe golden-netz "$ordner/golden-schreiben.txt" "GTFS-Feed für den 11.3.2026"
"$vergleich" --golden-pruefen "$ordner/golden.txt" --golden-netz "$ordner/netz" > "$ordner/golden-pruefen.txt" 2>&1 \
    || { echo "FEHLER: goldene Prüfung ohne Änderung"; cat "$ordner/golden-pruefen.txt"; fehler=1; }
pruefe golden "$ordner/golden-pruefen.txt" "Goldene Prüfung: 5 Anfragen, 0 verschieden."
# The kept network is used as it is: no second export.
if grep -q "GTFS-Feed für den" "$ordner/golden-pruefen.txt"; then
    echo "FEHLER: das Netz von --golden-netz wurde neu gebaut"; fehler=1
fi
# A journey changed in the file: the query is listed, the exit code says so.
sed '/^Anfrage 2: /,/^Anfrage 3: / s/^\(A: [0-9]*\) Verbindungen/\1 Verbindungen (geändert)/' "$ordner/golden.txt" > "$ordner/golden-geaendert.txt"
if "$vergleich" --golden-pruefen "$ordner/golden-geaendert.txt" --golden-netz "$ordner/netz" \
    > "$ordner/golden-geaendert-pruefen.txt" 2>&1; then
    echo "FEHLER: geänderte goldene Datei ohne Befund"; fehler=1
fi
pruefe golden "$ordner/golden-geaendert-pruefen.txt" "Anfrage 2 verschieden."
pruefe golden "$ordner/golden-geaendert-pruefen.txt" "Goldene Prüfung: 5 Anfragen, 1 verschieden."

# The golden file on the rail-feed shape: its head names the shape, the check answers on the same network.
"$vergleich" --golden-schreiben "$ordner/golden-bahn.txt" --golden-bahn --golden-linien 150 --anfragen 5 \
    --golden-netz "$ordner/bahnnetz" > "$ordner/golden-bahn-schreiben.txt" 2>&1 \
    || { echo "FEHLER: goldene Datei der Bahnform schreiben"; cat "$ordner/golden-bahn-schreiben.txt"; fehler=1; }
pruefe golden-bahn "$ordner/golden-bahn.txt" "# Goldene Antworten des Planers: erzeugtes Bahnnetz mit 150 Linien, 11.3.2026, Anfragen 5, Saat 19"
"$vergleich" --golden-pruefen "$ordner/golden-bahn.txt" --golden-netz "$ordner/bahnnetz" \
    > "$ordner/golden-bahn-pruefen.txt" 2>&1 \
    || { echo "FEHLER: goldene Prüfung der Bahnform"; cat "$ordner/golden-bahn-pruefen.txt"; fehler=1; }
pruefe golden-bahn "$ordner/golden-bahn-pruefen.txt" "Goldene Prüfung: 5 Anfragen, 0 verschieden."
# The bus network's file checked in the rail network's folder: the folder holds another network, which is
# made afresh for the file's head (a journey of the rail network would differ).
"$vergleich" --golden-pruefen "$ordner/golden.txt" --golden-netz "$ordner/bahnnetz" \
    > "$ordner/golden-getauscht.txt" 2>&1 \
    || { echo "FEHLER: goldene Prüfung im Ordner eines anderen Netzes"; cat "$ordner/golden-getauscht.txt"; fehler=1; }
pruefe golden-getauscht "$ordner/golden-getauscht.txt" "Goldene Prüfung: 5 Anfragen, 0 verschieden."

exit $fehler
