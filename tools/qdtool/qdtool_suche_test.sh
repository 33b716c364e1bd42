#!/bin/sh
# Connection searches on the sample timetable system, headless through qdtool: for each case the journey
# a passenger reading the sample's timetables would take comes first. Arguments: the generator
# and qdtool.
set -u
beispiel="$1"
qdtool="$2"
# A scratch folder of its own under TMPDIR (in memory when test.sh runs the tests: the timetable store
# syncs every file it writes); removed when every check passed, kept for a look when one failed.
ordner=$(mktemp -d "${TMPDIR:-/tmp}/qdtool_suche.XXXXXX")
fehler=0

"$beispiel" "$ordner/system" --jahr 2026 > "$ordner/erzeugen.txt" 2>&1 || { cat "$ordner/erzeugen.txt"; exit 1; }

# case name | expected fixed text (stdout or stderr) | search arguments after the folder
# Cases that check several lines of one search share its run: the output is kept per argument list.
suche() {
    name="$1"
    erwartet="$2"
    shift 2
    lauf="$ordner/suche_$(printf '%s\n' "$@" | cksum | cut -d ' ' -f 1)"
    if [ ! -e "$lauf.status" ]; then
        "$qdtool" search "$ordner/system" "$@" > "$lauf.txt" 2> "$lauf.err"
        echo $? > "$lauf.status"
    fi
    read -r status < "$lauf.status"
    [ "$status" = 0 ] || {
        echo "FEHLER ($name): qdtool search $*"; cat "$lauf.err"; fehler=1; return; }
    if ! grep -F -q -- "$erwartet" "$lauf.txt" "$lauf.err"; then
        echo "FEHLT ($name): $erwartet"
        echo "--- Ausgabe:"; head -20 "$lauf.txt"; cat "$lauf.err"
        fehler=1
    fi
}

# 11.3.2026 is a Wednesday, 15.3.2026 a Sunday.
suche direkt "Fahrt 1: ab 07:04 an 07:31, Umstiege 0" 1 27 11.3.2026 0700
suche direkt_linie "  R7 (H): 07:04 Rabenwald Hbf -> 07:31 Ostermünde Bahnhof" 1 27 11.3.2026 0700
suche ein_umstieg "Fahrt 1: ab 07:04 an 08:01, Umstiege 1" 1 30 11.3.2026 0700
suche ein_umstieg_ort "  520 (H): 07:50 Ostermünde Bahnhof -> 08:01 Forsthaus Eichengrund" 1 30 11.3.2026 0700
suche zwei_umstiege "Fahrt 1: ab 08:53 an 09:55, Umstiege 2" 2 29 11.3.2026 0800
# Over Kühlenbrück the latest departure stays on the R7 train through the via stop.
suche ueber "Fahrt 1: ab 08:53 an 09:55, Umstiege 3" 2 29 11.3.2026 0800 --via 21
suche ueber_linie "  R7 (H): 09:04 Rabenwald Hbf -> 09:13 Kühlenbrück Bahnhof" 2 29 11.3.2026 0800 --via 21
suche ueber_weiter "  R7 (H): 09:13 Kühlenbrück Bahnhof -> 09:31 Ostermünde Bahnhof" 2 29 11.3.2026 0800 --via 21
suche ankunft "Fahrt 1: ab 08:53 an 09:55, Umstiege 2" 2 29 11.3.2026 1000 --arrival
# Method B ends when a pass finds enough line combinations; the fast bus X50 at Südstadt adds some.
suche nur_b "Durchläufe: 6, Methoden B" 1 27 11.3.2026 0700 --methods B
suche nur_a "Durchläufe: 1, Methoden A" 1 27 11.3.2026 0700 --methods A
# Method A alone finds the change at Ostermünde (arrival 8:01), not the hour's wait at Fährstedt (8:34).
suche nur_a_umstieg "Fahrt 1: ab 07:04 an 08:01, Umstiege 1" 1 30 11.3.2026 0700 --methods A
suche nur_a_umstieg_ort "  520 (H): 07:50 Ostermünde Bahnhof -> 08:01 Forsthaus Eichengrund" 1 30 11.3.2026 0700 --methods A
# The night bus N1 leaves Rabenwald Hbf at 23:45 on the night after a Wednesday and reaches Bärenfeld
# Ortsmitte after midnight; it is no line the settings block.
suche nachtbus "Fahrt 1: ab 23:45 an 24:06, Umstiege 0" 1 35 11.3.2026 2340
suche nachtbus_linie "  N1 (H): 23:45 Rabenwald Hbf -> 24:06 Bärenfeld Ortsmitte" 1 35 11.3.2026 2340
# In the small hours the night bus of the night before runs: on a Sunday at three the N1 of Saturday night
# leaves Rabenwald Hbf at 27:15 of Saturday, 3:15 on Sunday.
suche nachtbus_morgens "Fahrt 1: ab 03:15 an 03:36, Umstiege 0" 1 35 15.3.2026 0300 --methods A
suche nachtbus_morgens_linie "  N1 (H): 03:15 Rabenwald Hbf -> 03:36 Bärenfeld Ortsmitte" 1 35 15.3.2026 0300 --methods A
# The regional bus 510 sets down in town only (<21:56 at Rabenwald Marktplatz): the direct ride comes first.
suche nur_aussteigen "  510 (R): 21:42 Kühlenbrück Ziegelei -> 21:56 Rabenwald Marktplatz" 18 2 11.3.2026 2130
# At three on a Sunday morning no line leaves Ostermünde Bahnhof within the search window: the hint says so.
suche ausserhalb "Hinweis 23" 27 1 15.3.2026 0300
if "$qdtool" search "$ordner/system" 1 "Nirgendwo am See" 11.3.2026 0700 > /dev/null 2> "$ordner/unbekannt.err" ||
    ! grep -F -q "Haltestelle Nirgendwo am See gibt es nicht." "$ordner/unbekannt.err"; then
    echo "FEHLER: eine unbekannte Haltestelle wird nicht gemeldet"; fehler=1
fi

# Two runs of the same search print the same.
"$qdtool" search "$ordner/system" 2 29 11.3.2026 0800 > "$ordner/lauf1.txt" 2>&1
"$qdtool" search "$ordner/system" 2 29 11.3.2026 0800 > "$ordner/lauf2.txt" 2>&1
cmp -s "$ordner/lauf1.txt" "$ordner/lauf2.txt" || { echo "FEHLER: zwei Läufe verschieden"; fehler=1; }

# A journey box saved by the search reads back with the same journeys.
if "$qdtool" search "$ordner/system" 2 29 11.3.2026 0800 --fbx "$ordner/box.fbx" > "$ordner/box_suche.txt" 2>&1 &&
    "$qdtool" fbx "$ordner/system" "$ordner/box.fbx" > "$ordner/box_gelesen.txt" 2>&1; then
    grep -E '^(Fahrt [0-9]+:|  )' "$ordner/box_suche.txt" > "$ordner/box_suche_fahrten.txt"
    grep -E '^(Fahrt [0-9]+:|  )' "$ordner/box_gelesen.txt" > "$ordner/box_gelesen_fahrten.txt"
    [ "$(head -c 5 "$ordner/box.fbx")" = "FBX10" ] || { echo "FEHLER: die Fahrtenbox beginnt nicht mit FBX10"; fehler=1; }
    grep -q "^Fahrt 1:" "$ordner/box_suche_fahrten.txt" || { echo "FEHLER: die Suche fand keine Fahrt"; fehler=1; }
    grep -q "^Fahrtenbox: " "$ordner/box_gelesen.txt" || { echo "FEHLER: keine Zeile Fahrtenbox"; fehler=1; }
    cmp -s "$ordner/box_suche_fahrten.txt" "$ordner/box_gelesen_fahrten.txt" || {
        echo "FEHLER: die Fahrtenbox hält andere Fahrten"; diff "$ordner/box_suche_fahrten.txt" "$ordner/box_gelesen_fahrten.txt"; fehler=1; }
else
    echo "FEHLER: Fahrtenbox schreiben oder lesen"; cat "$ordner/box_suche.txt" "$ordner/box_gelesen.txt"; fehler=1
fi
# A file of another kind is refused with the five bytes it begins with.
printf 'XYZ12 und mehr' > "$ordner/fremd.fbx"
if "$qdtool" fbx "$ordner/system" "$ordner/fremd.fbx" > /dev/null 2> "$ordner/fremd.err" ||
    ! grep -F -q "Ungültiges Dateiformat (XYZ12), erwartet wird FBX10." "$ordner/fremd.err"; then
    echo "FEHLER: eine fremde Datei wird nicht als Fahrtenbox abgelehnt"; cat "$ordner/fremd.err"; fehler=1
fi

if [ "$fehler" = 0 ]; then rm -rf "$ordner"; else echo "Ausgaben in $ordner"; fi
exit $fehler
