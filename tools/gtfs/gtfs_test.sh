#!/bin/sh
# The GTFS tools together: the hand-written feed imported loads without a message and checks clean; the
# sample exported, imported and exported again gives the same trips on the day; the reference router
# answers a query file on the export and agrees with the planner on the sample's cases; a damaged feed gives a German message and no system.
# Arguments: qd_beispiel, qdtool, qd_gtfs_import, qd_raptor, the hand-written feed, a scratch folder.
set -u
beispiel="$1"
qdtool="$2"
import="$3"
raptor="$4"
handfeed="$5"
ordner="$6"
hier=$(dirname "$0")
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

sauber_geladen() {  # description, system folder
    "$qdtool" check "$2" > "$ordner/$1-check.txt" 2>&1 || { echo "FEHLER: check $1"; cat "$ordner/$1-check.txt"; fehler=1; }
    if grep -q -E '^(Warnung|Fehler): |FEHLER' "$ordner/$1-check.txt"; then
        echo "FEHLER: Meldung beim Laden von $1"; cat "$ordner/$1-check.txt"; fehler=1
    fi
    if ! grep -q -E '^Höchste Stufe der Prüfungen: [01] ' "$ordner/$1-check.txt"; then
        echo "FEHLER: Prüfung von $1 findet mehr als Hinweise"; cat "$ordner/$1-check.txt"; fehler=1
    fi
}

# The hand-written feed.
"$import" "$handfeed" "$ordner/hand" > "$ordner/hand.txt" 2>&1 || { echo "FEHLER: Import"; cat "$ordner/hand.txt"; exit 1; }
pruefe import "$ordner/hand.txt" "5 Haltestellen, 2 Linien, 3 Linienpläne, 7 Fahrten, 1 Fußnoten, 0 Fahrten ausgelassen."
sauber_geladen hand "$ordner/hand"
"$qdtool" stops "$ordner/hand" > "$ordner/hand-stops.txt" 2>&1
pruefe stops "$ordner/hand-stops.txt" "Brunnenstraße"
# Exported again on a Wednesday: the trips of that day, as the feed has them.
"$qdtool" gtfs-export "$ordner/hand" 14.10.2026 "$ordner/hand-export" > "$ordner/hand-export.txt" 2>&1 || { echo "FEHLER: Export hand"; cat "$ordner/hand-export.txt"; fehler=1; }
pruefe export "$ordner/hand-export.txt" "5 Haltestellen, 2 Linien, 6 Fahrten"
python3 "$hier/gtfs_fahrten.py" "$ordner/hand-export" > "$ordner/hand-fahrten.txt"
pruefe export "$ordner/hand-fahrten.txt" "1 0 A@08:30:00/08:30:00/00 B@08:40:00/08:40:00/01 C@08:50:00/08:50:00/00"
pruefe export "$ordner/hand-fahrten.txt" "1 0 A@24:10:00/24:10:00/00 B@24:20:00/24:20:00/00 C@24:30:00/24:30:00/00"
pruefe export "$ordner/hand-export/transfers.txt" "B,B,2,300"
pruefe export "$ordner/hand-export/transfers.txt" "E,C,2,"

# The sample: exported, imported, exported again.
"$beispiel" "$ordner/beispiel" --jahr 2026 > "$ordner/beispiel.txt" 2>&1 || { cat "$ordner/beispiel.txt"; exit 1; }
"$qdtool" gtfs-export "$ordner/beispiel" 14.10.2026 "$ordner/feed1" > "$ordner/export1.txt" 2>&1 || { echo "FEHLER: Export"; cat "$ordner/export1.txt"; exit 1; }
pruefe export1 "$ordner/export1.txt" "GTFS-Feed für den 14.10.2026"
for datei in agency stops routes trips stop_times calendar_dates transfers; do
    [ -s "$ordner/feed1/$datei.txt" ] || { echo "FEHLER: $datei.txt fehlt"; fehler=1; }
done
pruefe stops "$ordner/feed1/stops.txt" "10001,Rabenwald Hbf,"
pruefe kalender "$ordner/feed1/calendar_dates.txt" "T20261014,20261014,1"
"$import" "$ordner/feed1" "$ordner/zurueck" > "$ordner/import1.txt" 2>&1 || { echo "FEHLER: Import"; cat "$ordner/import1.txt"; exit 1; }
sauber_geladen zurueck "$ordner/zurueck"
"$qdtool" gtfs-export "$ordner/zurueck" 14.10.2026 "$ordner/feed2" > "$ordner/export2.txt" 2>&1 || { echo "FEHLER: Export 2"; cat "$ordner/export2.txt"; exit 1; }
python3 "$hier/gtfs_fahrten.py" "$ordner/feed1" > "$ordner/fahrten1.txt"
python3 "$hier/gtfs_fahrten.py" "$ordner/feed2" > "$ordner/fahrten2.txt"
[ -s "$ordner/fahrten1.txt" ] || { echo "FEHLER: keine Fahrten exportiert"; fehler=1; }
if ! cmp -s "$ordner/fahrten1.txt" "$ordner/fahrten2.txt"; then
    echo "FEHLER: Fahrten nach Export und Import verschieden"; diff "$ordner/fahrten1.txt" "$ordner/fahrten2.txt" | head -20; fehler=1
fi

# The reference router on the export.
printf '10001,10002,07:55:00\n10002,10001,25:30:00\n' > "$ordner/anfragen.txt"
"$raptor" "$ordner/feed1" 14.10.2026 "$ordner/anfragen.txt" > "$ordner/raptor.txt" 2>&1 || { echo "FEHLER: Router"; cat "$ordner/raptor.txt"; fehler=1; }
if ! grep -q -E '^10001,10002,07:55:00,[0-9]{2}:[0-9]{2}:00,[0-9]+,[0-9]+$' "$ordner/raptor.txt"; then
    echo "FEHLER: Antwortzeile des Routers"; cat "$ordner/raptor.txt"; fehler=1
fi
pruefe raptor "$ordner/raptor.txt" "Zusammenfassung: 2 Anfragen, Median "

# The sample's searches where the planner finds the best journey (the cases of qdtool_suche), asked of the
# planner through a query file and of the reference router on the export of the same day: the same
# earliest arrivals. (The transfers may differ: for 2 -> 29 the planner's journey leaves later with two
# changes, the reference's earliest arrival with the fewest trips has one.)
"$qdtool" gtfs-export "$ordner/beispiel" 11.3.2026 "$ordner/feed-maerz" > "$ordner/export-maerz.txt" 2>&1 || { echo "FEHLER: Export März"; cat "$ordner/export-maerz.txt"; fehler=1; }
printf '# Beispielfälle\n10001,10027,07:00:00\n10001,10030,07:00:00\n10002,10029,08:00:00\n' > "$ordner/faelle.txt"
"$qdtool" search "$ordner/beispiel" --queries "$ordner/faelle.txt" 11.3.2026 > "$ordner/faelle-planer.txt" 2> "$ordner/faelle-planer.err" || { echo "FEHLER: qdtool search --queries"; cat "$ordner/faelle-planer.err"; fehler=1; }
"$raptor" "$ordner/feed-maerz" 11.3.2026 "$ordner/faelle.txt" > "$ordner/faelle-raptor.txt" 2>&1 || { echo "FEHLER: Router März"; cat "$ordner/faelle-raptor.txt"; fehler=1; }
pruefe planer "$ordner/faelle-planer.txt" "10001,10027,07:00:00,07:31:00,0,"
pruefe planer "$ordner/faelle-planer.txt" "10001,10030,07:00:00,08:01:00,1,"
pruefe planer "$ordner/faelle-planer.txt" "10002,10029,08:00:00,09:55:00,2,"
pruefe planer "$ordner/faelle-planer.txt" "Zusammenfassung: 3 Anfragen, Median "
pruefe raptor "$ordner/faelle-raptor.txt" "10002,10029,08:00:00,09:55:00,1,"
cut -d, -f1-4 "$ordner/faelle-planer.txt" | grep -v '^Zusammenfassung' > "$ordner/faelle-planer-ohne-zeit.txt"
cut -d, -f1-4 "$ordner/faelle-raptor.txt" | grep -v '^Zusammenfassung' > "$ordner/faelle-raptor-ohne-zeit.txt"
if ! cmp -s "$ordner/faelle-planer-ohne-zeit.txt" "$ordner/faelle-raptor-ohne-zeit.txt"; then
    echo "FEHLER: Planer und Referenz verschieden"; diff "$ordner/faelle-planer-ohne-zeit.txt" "$ordner/faelle-raptor-ohne-zeit.txt"; fehler=1
fi
# A stop the system does not have: a German message naming it, no answer line.
printf '10001,99999,07:00:00\n' > "$ordner/unbekannt.txt"
if "$qdtool" search "$ordner/beispiel" --queries "$ordner/unbekannt.txt" 11.3.2026 > "$ordner/unbekannt-planer.txt" 2>&1; then
    echo "FEHLER: unbekannte Haltestelle ohne Fehler"; fehler=1
fi
pruefe unbekannt "$ordner/unbekannt-planer.txt" "Unbekannte Haltestelle '99999'."
# A query file without the date: the usage of the query-file form.
"$qdtool" search "$ordner/beispiel" --queries "$ordner/faelle.txt" > "$ordner/aufruf.txt" 2>&1
pruefe aufruf "$ordner/aufruf.txt" "Aufruf: qdtool search VERZEICHNIS --queries DATEI T.M.JJJJ"
# The sample's node files come from the shared writer.
pruefe knoten "$ordner/beispiel.txt" "Beispielsystem"
[ -s "$ordner/beispiel/TABELLEN/KNOTEN.AJM" ] || { echo "FEHLER: Knotendateien des Beispiels fehlen"; fehler=1; }
[ -s "$ordner/zurueck/TABELLEN/KNOTEN.AJM" ] || { echo "FEHLER: Knotendateien des Imports fehlen"; fehler=1; }

# A damaged feed: a German message naming file, line and value; nothing is written.
mkdir -p "$ordner/kaputt"
cp "$handfeed"/*.txt "$ordner/kaputt/"
sed 's/^T1,08:10:00,08:10:00/T1,8:1O:00,08:10:00/' "$handfeed/stop_times.txt" > "$ordner/kaputt/stop_times.txt"
if "$import" "$ordner/kaputt" "$ordner/kaputt-system" > "$ordner/kaputt.txt" 2>&1; then
    echo "FEHLER: Import eines defekten Feeds ohne Fehler"; fehler=1
fi
pruefe kaputt "$ordner/kaputt.txt" "stop_times.txt, Zeile 3: Ungültige Uhrzeit '8:1O:00' in der Spalte 'arrival_time' (erwartet HH:MM:SS)."
[ -e "$ordner/kaputt-system" ] && { echo "FEHLER: System trotz defektem Feed angelegt"; fehler=1; }

exit $fehler
