#!/bin/sh
# The GTFS tools together: the hand-written feed imported loads without a message and checks clean; a
# depot stop added to it without stop times is left out and named by the summary; with seconds in it, the reference reads it on the planner's minutes and goes on after a query naming an
# unknown stop; with numbers for stop ids, qdtool names its stops by number or id without ambiguity; the
# sample exported, imported and exported again gives the same trips on the day; the reference router
# answers a query file on the export and agrees with the planner on the sample's cases; the feed made like
# a real one imports with its one warning, loads and checks clean, and planner and reference give the same
# earliest arrivals on queries over it; a damaged feed gives a German message and no system.
# Arguments: qd_beispiel, qdtool, qd_gtfs_import, qd_raptor, the hand-written feed, the real-like feed, and
# optionally the Python interpreter (python3 from the PATH without it).
set -u
beispiel="$1"
qdtool="$2"
import="$3"
raptor="$4"
handfeed="$5"
echtfeed="$6"
python="${7:-python3}"
hier=$(dirname "$0")
# A scratch folder of its own under TMPDIR (in memory when test.sh runs the tests: the timetable store
# syncs every file it writes); removed when every check passed, kept for a look when one failed.
ordner=$(mktemp -d "${TMPDIR:-/tmp}/gtfs_test.XXXXXX")
fehler=0

pruefe() {  # description, output file, expected fixed text
    if ! grep -F -q -- "$3" "$2"; then
        echo "FEHLT ($1): $3"
        echo "--- Ausgabe:"
        head -40 "$2"
        fehler=1
    fi
}

# qdtool's commands on one system run in one start of qdtool (qdtool batch).
. "$hier/../qdtool/qdtool_stapel.sh"

# The check of a system, queued as <description>-check; sauber_geladen looks at its output after the batch.
check_einreihen() {  # description, system folder
    befehl_gemeinsam "$1-check" check "$2"
}
sauber_geladen() {  # description
    ok "$1-check" || { echo "FEHLER: check $1"; cat "$ordner/$1-check.txt"; fehler=1; }
    if grep -q -E '^(Warnung|Fehler): |FEHLER' "$ordner/$1-check.txt"; then
        echo "FEHLER: Meldung beim Laden von $1"; cat "$ordner/$1-check.txt"; fehler=1
    fi
    if ! grep -q -E '^Höchste Stufe der Prüfungen: [01] ' "$ordner/$1-check.txt"; then
        echo "FEHLER: Prüfung von $1 findet mehr als Hinweise"; cat "$ordner/$1-check.txt"; fehler=1
    fi
}

# The hand-written feed.
"$import" "$handfeed" "$ordner/hand" > "$ordner/hand.txt" 2>&1 || { echo "FEHLER: Import"; cat "$ordner/hand.txt"; exit 1; }
pruefe import "$ordner/hand.txt" "5 Haltestellen, 2 Linien, 3 Linienpläne, 7 Fahrten, 1 Fußnoten, 1 Fußwege, 0 Fahrten ausgelassen, 0 über 31:59 hinaus."
stapel_beginnen hand
check_einreihen hand "$ordner/hand"
befehl_gemeinsam hand-stops stops "$ordner/hand"
# Exported again on a Wednesday: the trips of that day, as the feed has them.
befehl_gemeinsam hand-export gtfs-export "$ordner/hand" 14.10.2026 "$ordner/hand-export"
stapel_ausfuehren
sauber_geladen hand
pruefe stops "$ordner/hand-stops.txt" "Brunnenstraße"
ok hand-export || { echo "FEHLER: Export hand"; cat "$ordner/hand-export.txt"; fehler=1; }
pruefe export "$ordner/hand-export.txt" "5 Haltestellen, 2 Linien, 6 Fahrten"
"$python" "$hier/gtfs_fahrten.py" "$ordner/hand-export" > "$ordner/hand-fahrten.txt"
pruefe export "$ordner/hand-fahrten.txt" "1 0 A@08:30:00/08:30:00/00 B@08:40:00/08:40:00/01 C@08:50:00/08:50:00/00"
pruefe export "$ordner/hand-fahrten.txt" "1 0 A@24:10:00/24:10:00/00 B@24:20:00/24:20:00/00 C@24:30:00/24:30:00/00"
pruefe export "$ordner/hand-export/transfers.txt" "B,B,2,300"
# The footpath C -> E of the feed, as the footpath plan walks it; no way back (the feed has none).
pruefe export "$ordner/hand-export/transfers.txt" "C,E,2,120"
if grep -q '^E,C,' "$ordner/hand-export/transfers.txt"; then
    echo "FEHLER: Fußweg E -> C exportiert, den der Planer nicht geht"; fehler=1
fi

# The hand-written feed with a depot stop that no trip serves: left out, and the summary says so with its
# id; qdtool does not know it. The feed without it names no such stop.
if grep -q "ohne Abfahrten" "$ordner/hand.txt"; then echo "FEHLER: Haltestelle ohne Abfahrten erfunden"; cat "$ordner/hand.txt"; fehler=1; fi
mkdir -p "$ordner/depot"
cp "$handfeed"/*.txt "$ordner/depot/"
printf 'Z9,Betriebshof,52.5250000,13.4300000\n' >> "$ordner/depot/stops.txt"
"$import" "$ordner/depot" "$ordner/depot-system" > "$ordner/depot.txt" 2>&1 || { echo "FEHLER: Import mit Betriebshof"; cat "$ordner/depot.txt"; fehler=1; }
pruefe depot "$ordner/depot.txt" "5 Haltestellen, 2 Linien,"
pruefe depot "$ordner/depot.txt" "1 Haltestelle ohne Abfahrten nicht übernommen: Z9"
"$qdtool" lines-at "$ordner/depot-system" id:Z9 1 0800 > "$ordner/depot-lines.txt" 2>&1 && { echo "FEHLER: lines-at kennt den Betriebshof"; fehler=1; }
pruefe depot "$ordner/depot-lines.txt" "Haltestelle id:Z9 gibt es nicht."

# The hand-written feed with seconds (U2 reaches D at 08:35:30): the reference reads it on the minutes the
# import gives the planner (08:36), so both answer alike; a query naming a stop the feed lacks is reported
# and answered "-", and the queries after it are answered. Its trip T3 (from 24:10) runs on from C to E
# past 31:59: the import says so once and keeps the whole trip, in the next day's plan.
mkdir -p "$ordner/sekunden"
cp "$handfeed"/*.txt "$ordner/sekunden/"
sed 's/^U2,08:35:00,08:35:00,D,/U2,08:35:30,08:35:30,D,/' "$handfeed/stop_times.txt" > "$ordner/sekunden/stop_times.txt"
printf 'T3,32:10:00,32:10:00,E,4,0,0\n' >> "$ordner/sekunden/stop_times.txt"
"$import" "$ordner/sekunden" "$ordner/sekunden-system" > "$ordner/sekunden-import.txt" 2>&1 || { echo "FEHLER: Import mit Sekunden"; cat "$ordner/sekunden-import.txt"; fehler=1; }
pruefe sekunden-import "$ordner/sekunden-import.txt" "Warnung: 1 Fahrt fährt über 31:59 hinaus, so späte Zeiten fasst kein Linienplan: ihr 1 Halt ab 32:00 an 1 Haltestelle steht 24 Stunden früher in den Plänen des folgenden Tages, 1 Fahrt ganz, 0 ab ihrem letzten Halt bis 31:59 (dort steigt man um)."
pruefe sekunden-import "$ordner/sekunden-import.txt" "0 Fahrten ausgelassen, 1 über 31:59 hinaus."
[ "$(grep -c '^Warnung' "$ordner/sekunden-import.txt")" -eq 1 ] || { echo "FEHLER: mehr als eine Warnung"; cat "$ordner/sekunden-import.txt"; fehler=1; }
printf 'A,D,07:55:00\nA,Q,07:55:00\nB,D,08:12:00\n' > "$ordner/sekunden-anfragen.txt"
"$raptor" "$ordner/sekunden" 14.10.2026 "$ordner/sekunden-anfragen.txt" > "$ordner/sekunden-raptor.txt" 2> "$ordner/sekunden-raptor.err" || { echo "FEHLER: Router mit Sekunden"; cat "$ordner/sekunden-raptor.txt" "$ordner/sekunden-raptor.err"; fehler=1; }
pruefe sekunden "$ordner/sekunden-raptor.txt" "A,D,07:55:00,08:36:00,1,"
pruefe sekunden "$ordner/sekunden-raptor.txt" "A,Q,07:55:00,-,-,0"
pruefe sekunden "$ordner/sekunden-raptor.txt" "B,D,08:12:00,08:30:00,0,"
pruefe sekunden "$ordner/sekunden-raptor.txt" "Zusammenfassung: 2 Anfragen"
pruefe sekunden "$ordner/sekunden-raptor.err" "Warnung: Anfrage 2: Unbekannte Haltestelle 'Q'; sie wird mit - beantwortet."
"$qdtool" search "$ordner/sekunden-system" --queries "$ordner/sekunden-anfragen.txt" 14.10.2026 --methods A > "$ordner/sekunden-planer.txt" 2>&1 || { echo "FEHLER: qdtool search mit Sekunden"; cat "$ordner/sekunden-planer.txt"; fehler=1; }
cut -d, -f1-4 "$ordner/sekunden-raptor.txt" | grep -v '^Zusammenfassung' > "$ordner/sekunden-raptor-ankunft.txt"
grep -v '^Zusammenfassung\|^Warnung' "$ordner/sekunden-planer.txt" | cut -d, -f1-4 > "$ordner/sekunden-planer-ankunft.txt"
if ! cmp -s "$ordner/sekunden-planer-ankunft.txt" "$ordner/sekunden-raptor-ankunft.txt"; then
    echo "FEHLER: Planer und Referenz verschieden (Sekunden)"; diff "$ordner/sekunden-planer-ankunft.txt" "$ordner/sekunden-raptor-ankunft.txt"; fehler=1
fi

# The hand-written feed with numbers for stop ids, as a rail feed has them (A is 2, B 3, C 4, D 5, E 1,
# while the import numbers the stops 1 to 5 in the feed's order): a short form that means a number and
# an id of two stops is refused with the unambiguous forms named; "id:" takes the feed's id, "nr:" the
# stop number; a name and a unique short form still work.
mkdir -p "$ordner/nummern"
cp "$handfeed"/*.txt "$ordner/nummern/"
sed -e 's/^A,/2,/' -e 's/^B,/3,/' -e 's/^C,/4,/' -e 's/^D,/5,/' -e 's/^E,/1,/' "$handfeed/stops.txt" > "$ordner/nummern/stops.txt"
sed -e 's/,A,\([0-9]*\),/,2,\1,/' -e 's/,B,\([0-9]*\),/,3,\1,/' -e 's/,C,\([0-9]*\),/,4,\1,/' \
    -e 's/,D,\([0-9]*\),/,5,\1,/' "$handfeed/stop_times.txt" > "$ordner/nummern/stop_times.txt"
sed -e 's/^B,B,/3,3,/' -e 's/^C,E,/4,1,/' "$handfeed/transfers.txt" > "$ordner/nummern/transfers.txt"
"$import" "$ordner/nummern" "$ordner/nummern-system" > "$ordner/nummern-import.txt" 2>&1 || { echo "FEHLER: Import mit Nummern"; cat "$ordner/nummern-import.txt"; fehler=1; }
stapel_beginnen nummern
befehl_gemeinsam nummern-id search "$ordner/nummern-system" id:2 id:5 14.10.2026 0755 --methods A
befehl_gemeinsam nummern-nr search "$ordner/nummern-system" nr:1 nr:4 14.10.2026 0755 --methods A
befehl_gemeinsam nummern-kurz search "$ordner/nummern-system" 2 5 14.10.2026 0755 --methods A
befehl_gemeinsam nummern-name lines-at "$ordner/nummern-system" Brunnenstraße 1 0800
befehl_gemeinsam nummern-gleich transfer "$ordner/nummern-system" id:3 1 2 0810
befehl_gemeinsam nummern-unbekannt search "$ordner/nummern-system" id:9 nr:4 14.10.2026 0755
stapel_ausfuehren
for name in nummern-id nummern-nr; do
    ok "$name" || { echo "FEHLER: $name"; cat "$ordner/$name.txt"; fehler=1; }
    pruefe "$name" "$ordner/$name.txt" "Suche: Angerplatz -> Dorfkrug, 14.10.2026, Abfahrt ab 07:55"
    pruefe "$name" "$ordner/$name.txt" "Fahrt 1: ab 08:00 an 08:35, Umstiege 1"
done
gescheitert nummern-kurz || { echo "FEHLER: mehrdeutige Haltestelle angenommen"; cat "$ordner/nummern-kurz.txt"; fehler=1; }
pruefe nummern-kurz "$ordner/nummern-kurz.txt" "Haltestelle 2 ist mehrdeutig: Nummer 2 oder die Haltestelle 1 mit dieser Kennung; eindeutig sind nr:2 und id:2."
ok nummern-name || { echo "FEHLER: Haltestelle nach Namen"; cat "$ordner/nummern-name.txt"; fehler=1; }
ok nummern-gleich || { echo "FEHLER: Haltestelle nach id:"; cat "$ordner/nummern-gleich.txt"; fehler=1; }
pruefe nummern-gleich "$ordner/nummern-gleich.txt" "Brunnenstraße"
gescheitert nummern-unbekannt || { echo "FEHLER: unbekannte Kennung angenommen"; fehler=1; }
pruefe nummern-unbekannt "$ordner/nummern-unbekannt.txt" "Haltestelle id:9 gibt es nicht."
# qdtool's help names the forms.
"$qdtool" > "$ordner/hilfe.txt" 2>&1
pruefe hilfe "$ordner/hilfe.txt" "HALTESTELLE, VON, NACH: Nummer, Kennung (HStID, die stop_id eines GTFS-Feeds) oder Name; wo eine Nummer zugleich Kennung einer anderen Haltestelle ist, eindeutig mit nr:NUMMER oder id:KENNUNG"

# The sample: exported, imported, exported again.
"$beispiel" "$ordner/beispiel" --jahr 2026 > "$ordner/beispiel.txt" 2>&1 || { cat "$ordner/beispiel.txt"; exit 1; }
# Its commands in one batch: the exports of two days, the planner's answers to the query files of its
# cases, of an unknown stop and without the date (checked further below).
stapel_beginnen beispiel
befehl_gemeinsam export1 gtfs-export "$ordner/beispiel" 14.10.2026 "$ordner/feed1"
befehl_gemeinsam export-maerz gtfs-export "$ordner/beispiel" 11.3.2026 "$ordner/feed-maerz"
printf '# Beispielfälle\n10001,10027,07:00:00\n10001,10030,07:00:00\n10002,10029,08:00:00\n' > "$ordner/faelle.txt"
befehl faelle-planer search "$ordner/beispiel" --queries "$ordner/faelle.txt" 11.3.2026
printf '10001,99999,07:00:00\n10001,10027,07:00:00\n' > "$ordner/unbekannt.txt"
befehl_gemeinsam unbekannt-planer search "$ordner/beispiel" --queries "$ordner/unbekannt.txt" 11.3.2026
befehl_gemeinsam aufruf search "$ordner/beispiel" --queries "$ordner/faelle.txt"
stapel_ausfuehren
ok export1 || { echo "FEHLER: Export"; cat "$ordner/export1.txt"; exit 1; }
pruefe export1 "$ordner/export1.txt" "GTFS-Feed für den 14.10.2026"
for datei in agency stops routes trips stop_times calendar_dates transfers; do
    [ -s "$ordner/feed1/$datei.txt" ] || { echo "FEHLER: $datei.txt fehlt"; fehler=1; }
done
pruefe stops "$ordner/feed1/stops.txt" "10001,Rabenwald Hbf,"
pruefe kalender "$ordner/feed1/calendar_dates.txt" "T20261014,20261014,1"
"$import" "$ordner/feed1" "$ordner/zurueck" > "$ordner/import1.txt" 2>&1 || { echo "FEHLER: Import"; cat "$ordner/import1.txt"; exit 1; }
stapel_beginnen zurueck
check_einreihen zurueck "$ordner/zurueck"
befehl_gemeinsam export2 gtfs-export "$ordner/zurueck" 14.10.2026 "$ordner/feed2"
stapel_ausfuehren
sauber_geladen zurueck
ok export2 || { echo "FEHLER: Export 2"; cat "$ordner/export2.txt"; exit 1; }
"$python" "$hier/gtfs_fahrten.py" "$ordner/feed1" > "$ordner/fahrten1.txt"
"$python" "$hier/gtfs_fahrten.py" "$ordner/feed2" > "$ordner/fahrten2.txt"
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
# earliest arrivals, with the same number of changes (the walks within the sample's transfer nodes, which
# the planner does not take, are no longer exported).
ok export-maerz || { echo "FEHLER: Export März"; cat "$ordner/export-maerz.txt"; fehler=1; }
ok faelle-planer || { echo "FEHLER: qdtool search --queries"; cat "$ordner/faelle-planer.err"; fehler=1; }
"$raptor" "$ordner/feed-maerz" 11.3.2026 "$ordner/faelle.txt" > "$ordner/faelle-raptor.txt" 2>&1 || { echo "FEHLER: Router März"; cat "$ordner/faelle-raptor.txt"; fehler=1; }
pruefe planer "$ordner/faelle-planer.txt" "10001,10027,07:00:00,07:31:00,0,"
pruefe planer "$ordner/faelle-planer.txt" "10001,10030,07:00:00,08:01:00,1,"
pruefe planer "$ordner/faelle-planer.txt" "10002,10029,08:00:00,09:55:00,2,"
pruefe planer "$ordner/faelle-planer.txt" "Zusammenfassung: 3 Anfragen, Median "
pruefe raptor "$ordner/faelle-raptor.txt" "10002,10029,08:00:00,09:55:00,2,"
cut -d, -f1-4 "$ordner/faelle-planer.txt" | grep -v '^Zusammenfassung' > "$ordner/faelle-planer-ohne-zeit.txt"
cut -d, -f1-4 "$ordner/faelle-raptor.txt" | grep -v '^Zusammenfassung' > "$ordner/faelle-raptor-ohne-zeit.txt"
if ! cmp -s "$ordner/faelle-planer-ohne-zeit.txt" "$ordner/faelle-raptor-ohne-zeit.txt"; then
    echo "FEHLER: Planer und Referenz verschieden"; diff "$ordner/faelle-planer-ohne-zeit.txt" "$ordner/faelle-raptor-ohne-zeit.txt"; fehler=1
fi
# The feed made like a real one: its transfer to an unknown stop is left out with a warning; the system
# loads and checks clean; planner and reference give the same earliest arrivals on the export of a
# Wednesday: starts and destinations over the whole town, walks at the start, between trips and at the
# end, waits, changes with and without a rule, service past midnight.
"$import" "$echtfeed" "$ordner/echt" > "$ordner/echt.txt" 2> "$ordner/echt.err" || { echo "FEHLER: Import echtfeed"; cat "$ordner/echt.txt" "$ordner/echt.err"; fehler=1; }
pruefe import-echt "$ordner/echt.err" "Warnung: transfers.txt, Zeile 11: Unbekannte stop_id 'S_OST'; die Zeile wird übergangen."
pruefe import-echt "$ordner/echt.txt" "11 Haltestellen, 5 Linien,"
pruefe import-echt "$ordner/echt.txt" " 4 Fußwege, 0 Fahrten ausgelassen, 0 über 31:59 hinaus."
cat > "$ordner/echt-anfragen.txt" <<'ANFRAGEN'
# Zug, Fußweg am Bahnhof, Bus
DORF,KLIN,06:50:00
# Straßenbahn mit Aufenthalt, Umstieg am Markt in den Bus
SIED,PARK,07:00:00
# Fußweg am Anfang, dann Straßenbahn
KLIN,BAD,08:00:00
BAD,HBF2,12:00:00
RATH,SCHU,07:30:00
HAFEN,SIED,22:50:00
# nach Mitternacht
MARKT,HBF2,24:05:00
DORF,HAFEN,24:00:00
HBF1,MARKT,09:01:00
SCHU,DORF,17:20:00
ANFRAGEN
stapel_beginnen echt
check_einreihen echt "$ordner/echt"
befehl_gemeinsam echt-export gtfs-export "$ordner/echt" 14.10.2026 "$ordner/echt-feed"
# Method A (the exact search of the two); method B alone runs for minutes on the night query
# MARKT,HBF2,24:05:00, as a single-time search has no time limit yet.
befehl echt-planer search "$ordner/echt" --queries "$ordner/echt-anfragen.txt" 14.10.2026 --methods A
# One journey named by the stop ids of the query file.
befehl_gemeinsam echt-eine search "$ordner/echt" DORF KLIN 14.10.2026 0650 --methods A
stapel_ausfuehren
sauber_geladen echt
ok echt-export || { echo "FEHLER: Export echt"; cat "$ordner/echt-export.txt"; fehler=1; }
ok echt-planer || { echo "FEHLER: qdtool search echt"; cat "$ordner/echt-planer.err"; fehler=1; }
ok echt-eine || { echo "FEHLER: qdtool search mit Kennungen"; cat "$ordner/echt-eine.txt"; fehler=1; }
"$raptor" "$ordner/echt-feed" 14.10.2026 "$ordner/echt-anfragen.txt" > "$ordner/echt-raptor.txt" 2>&1 || { echo "FEHLER: Router echt"; cat "$ordner/echt-raptor.txt"; fehler=1; }
cut -d, -f1-4 "$ordner/echt-planer.txt" | grep -v '^Zusammenfassung' > "$ordner/echt-planer-ankunft.txt"
cut -d, -f1-4 "$ordner/echt-raptor.txt" | grep -v '^Zusammenfassung' > "$ordner/echt-raptor-ankunft.txt"
[ "$(wc -l < "$ordner/echt-raptor-ankunft.txt")" -eq 10 ] || { echo "FEHLER: Antworten der Referenz"; cat "$ordner/echt-raptor.txt"; fehler=1; }
if grep -q ',-$' "$ordner/echt-raptor-ankunft.txt"; then
    echo "FEHLER: die Referenz findet nicht jede Verbindung"; cat "$ordner/echt-raptor.txt"; fehler=1
fi
if ! cmp -s "$ordner/echt-planer-ankunft.txt" "$ordner/echt-raptor-ankunft.txt"; then
    echo "FEHLER: Planer und Referenz verschieden (echtfeed)"; diff "$ordner/echt-planer-ankunft.txt" "$ordner/echt-raptor-ankunft.txt"; fehler=1
fi

# A stop the system does not have: a warning naming it, the answer "-" for its query, the other query
# answered.
ok unbekannt-planer || { echo "FEHLER: eine unbekannte Haltestelle bricht die Anfragen ab"; cat "$ordner/unbekannt-planer.txt"; fehler=1; }
pruefe unbekannt "$ordner/unbekannt-planer.txt" "Warnung: Anfrage 1: Unbekannte Haltestelle '99999'; sie wird mit - beantwortet."
pruefe unbekannt "$ordner/unbekannt-planer.txt" "10001,99999,07:00:00,-,-,0"
grep -q -E '^10001,10027,07:00:00,[0-9]{2}:[0-9]{2}:00,' "$ordner/unbekannt-planer.txt" || { echo "FEHLER: zweite Anfrage unbeantwortet"; cat "$ordner/unbekannt-planer.txt"; fehler=1; }
pruefe unbekannt "$ordner/unbekannt-planer.txt" "Zusammenfassung: 1 Anfragen"
# A query file without the date: the usage of the query-file form.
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

if [ "$fehler" = 0 ]; then rm -rf "$ordner"; else echo "Ausgaben in $ordner"; fi
exit $fehler
