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

# The searches run in one start of qdtool (qdtool batch, tools/qdtool/Stapel.h): the cases are gone
# through twice, first to queue each distinct search once (cases that check several lines of one search
# share its run: the output is kept per argument list), then, after the batch, to check them.
stapel="$ordner/suchen.stapel"
: > "$stapel"
anzahl=0
modus=sammeln
stapel_zeile() {  # output file without its ending, its stderr (.err or &1), qdtool arguments
    zeile=">\"$1.txt\" 2>$2"
    shift 2
    for argument in "$@"; do zeile="$zeile \"$argument\""; done
    printf '%s\n' "$zeile" >> "$stapel"
    anzahl=$((anzahl + 1))
}
status() {  # output file without its ending: the exit code of its command ("fehlt" when not run)
    wert=fehlt
    [ ! -e "$1.status" ] || read -r wert < "$1.status"
    echo "$wert"
}
befehl() {  # output file without its ending, qdtool arguments: stdout to .txt, stderr to .err
    ausgabe="$1"; shift
    stapel_zeile "$ausgabe" "\"$ausgabe.err\"" "$@"
    printf '%s\n' "$ausgabe" >> "$ordner/suchen.namen"
}
befehl_gemeinsam() {  # output file without its ending, qdtool arguments: stdout and stderr to .txt
    ausgabe="$1"; shift
    stapel_zeile "$ausgabe" "&1" "$@"
    printf '%s\n' "$ausgabe" >> "$ordner/suchen.namen"
}

# case name | expected fixed text (stdout or stderr) | search arguments after the folder
suche() {
    name="$1"
    erwartet="$2"
    shift 2
    lauf="$ordner/suche_$(printf '%s\n' "$@" | cksum | cut -d ' ' -f 1)"
    if [ "$modus" = sammeln ]; then
        grep -q -x -F -- "$lauf" "$ordner/suchen.namen" 2> /dev/null || befehl "$lauf" search "$ordner/system" "$@"
        return
    fi
    status=fehlt
    [ ! -e "$lauf.status" ] || read -r status < "$lauf.status"
    [ "$status" = 0 ] || {
        echo "FEHLER ($name): qdtool search $*"; cat "$lauf.err"; fehler=1; return; }
    if ! grep -F -q -- "$erwartet" "$lauf.txt" "$lauf.err"; then
        echo "FEHLT ($name): $erwartet"
        echo "--- Ausgabe:"; head -20 "$lauf.txt"; cat "$lauf.err"
        fehler=1
    fi
}

faelle() {
# 11.3.2026 is a Wednesday, 15.3.2026 a Sunday.
suche direkt "Fahrt 1: ab 07:04 an 07:31, Umstiege 0" 1 27 11.3.2026 0700
suche direkt_linie "  R7 (H): 07:04 Rabenwald Hbf -> 07:31 Ostermünde Bahnhof" 1 27 11.3.2026 0700
suche ein_umstieg "Fahrt 1: ab 07:04 an 08:01, Umstiege 1" 1 30 11.3.2026 0700
suche ein_umstieg_ort "  520 (H): 07:50 Ostermünde Bahnhof -> 08:01 Forsthaus Eichengrund" 1 30 11.3.2026 0700
suche zwei_umstiege "Fahrt 1: ab 08:53 an 09:55, Umstiege 2" 2 29 11.3.2026 0800
# Over Kühlenbrück the latest departure stays on the R7 train through the via stop: one ride, as the result
# window shows it, the via stop a stop it passes, and no change there.
suche ueber "Fahrt 1: ab 08:53 an 09:55, Umstiege 2" 2 29 11.3.2026 0800 --via 21
suche ueber_linie "  R7 (H): 09:04 Rabenwald Hbf -> 09:13 Kühlenbrück Bahnhof -> 09:31 Ostermünde Bahnhof" 2 29 11.3.2026 0800 --via 21
suche ueber_umstieg "  R7 (H): 09:13 Kühlenbrück Bahnhof -> 09:31 Ostermünde Bahnhof" 2 29 11.3.2026 0800 --via 21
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
# A via stop that the 510 passes on its way is passed on the bus ridden (the explicit transfers between the
# 510 and the R7 at Kühlenbrück Bahnhof do not bar riding on elsewhere).
suche ueber_bus_heidekrug "Fahrt 1: ab 07:05 an 07:37, Umstiege 0" 1 23 11.3.2026 0700 --via 17
suche ueber_bus_heidekrug_linie "  510 (H): 07:05 Rabenwald Hbf -> 07:17 Heidekrug -> 07:37 Mühlweiler Schule" 1 23 11.3.2026 0700 --via 17
suche ueber_bus_ziegelei "Fahrt 1: ab 07:05 an 07:37, Umstiege 0" 1 23 11.3.2026 0700 --via 18
suche ueber_bus_schule "Fahrt 1: ab 07:05 an 07:37, Umstiege 0" 1 23 11.3.2026 0700 --via 20
suche ueber_bus_post "  510 (H): 07:05 Rabenwald Hbf -> 07:35 Mühlweiler Post -> 07:37 Mühlweiler Schule" 1 23 11.3.2026 0700 --via 22
}
faelle
befehl "$ordner/unbekannt" search "$ordner/system" 1 "Nirgendwo am See" 11.3.2026 0700
# A list with many journeys of five and six legs: no two of them ride the same legs.
befehl "$ordner/zwillinge" search "$ordner/system" 23 29 11.3.2026 0730
# A run in the batch and a start of its own (below) print the same.
befehl_gemeinsam "$ordner/lauf2" search "$ordner/system" 2 29 11.3.2026 0800
# The journey box is written by the search before the next line reads it.
befehl_gemeinsam "$ordner/box_suche" search "$ordner/system" 2 29 11.3.2026 0800 --fbx "$ordner/box.fbx"
befehl_gemeinsam "$ordner/box_gelesen" fbx "$ordner/system" "$ordner/box.fbx"
printf 'XYZ12 und mehr' > "$ordner/fremd.fbx"
befehl "$ordner/fremd" fbx "$ordner/system" "$ordner/fremd.fbx"
"$qdtool" batch "$stapel" > "$ordner/suchen.ausgabe" 2> "$ordner/suchen.fehler"
# The n-th status line belongs to the n-th command: its exit code goes next to its output.
awk 'NR == FNR { name[FNR] = $0; next }
    /^STATUS / { n++; print $2 > (name[n] ".status"); close(name[n] ".status") }' \
    "$ordner/suchen.namen" "$ordner/suchen.ausgabe"
[ "$(grep -c '^STATUS ' "$ordner/suchen.ausgabe")" = "$anzahl" ] || {
    echo "FEHLER: qdtool batch hat nicht jede Suche ausgeführt"; cat "$ordner/suchen.ausgabe" "$ordner/suchen.fehler"; fehler=1; }
modus=pruefen
faelle
if [ "$(status "$ordner/unbekannt")" = 0 ] ||
    ! grep -F -q "Haltestelle Nirgendwo am See gibt es nicht." "$ordner/unbekannt.err"; then
    echo "FEHLER: eine unbekannte Haltestelle wird nicht gemeldet"; fehler=1
fi

# No journey of a list is there twice: each journey's legs on one line, none repeated.
if [ "$(status "$ordner/zwillinge")" = 0 ] && grep -q '^Fahrt 2:' "$ordner/zwillinge.txt"; then
    awk '/^Fahrt [0-9]+:/ { if (z != "") print z; z = substr($0, index($0, ":")); next }
        /^  / { z = z " |" $0 } END { if (z != "") print z }' "$ordner/zwillinge.txt" | sort | uniq -d \
        > "$ordner/zwillinge_doppelt.txt"
    [ ! -s "$ordner/zwillinge_doppelt.txt" ] || {
        echo "FEHLER: eine Fahrt steht zweimal in der Liste"; cat "$ordner/zwillinge_doppelt.txt"; fehler=1; }
else
    echo "FEHLER: Mühlweiler Schule -> Ostermünde Hafen um 7:30"; cat "$ordner/zwillinge.txt" "$ordner/zwillinge.err"; fehler=1
fi

# Two runs of the same search print the same.
"$qdtool" search "$ordner/system" 2 29 11.3.2026 0800 > "$ordner/lauf1.txt" 2>&1
cmp -s "$ordner/lauf1.txt" "$ordner/lauf2.txt" || { echo "FEHLER: zwei Läufe verschieden"; fehler=1; }

# A journey box saved by the search reads back with the same journeys.
if [ "$(status "$ordner/box_suche")" = 0 ] && [ "$(status "$ordner/box_gelesen")" = 0 ]; then
    grep -E '^(Fahrt [0-9]+:|  )' "$ordner/box_suche.txt" > "$ordner/box_suche_fahrten.txt"
    grep -E '^(Fahrt [0-9]+:|  )' "$ordner/box_gelesen.txt" > "$ordner/box_gelesen_fahrten.txt"
    [ "$(head -c 5 "$ordner/box.fbx")" = "FBX10" ] || { echo "FEHLER: die Fahrtenbox beginnt nicht mit FBX10"; fehler=1; }
    grep -q "^Fahrt 1:" "$ordner/box_suche_fahrten.txt" || { echo "FEHLER: die Suche fand keine Fahrt"; fehler=1; }
    grep -q "^Fahrtenbox: " "$ordner/box_gelesen.txt" || { echo "FEHLER: keine Zeile Fahrtenbox"; fehler=1; }
    # The box named as it was given, with "/".
    grep -q -F "Fahrten in $ordner/box.fbx" "$ordner/box_suche.txt" || { echo "FEHLER: search nennt die Fahrtenbox anders"; grep "^Fahrtenbox" "$ordner/box_suche.txt"; fehler=1; }
    grep -q -F "Fahrten in $ordner/box.fbx" "$ordner/box_gelesen.txt" || { echo "FEHLER: fbx nennt die Fahrtenbox anders"; grep "^Fahrtenbox" "$ordner/box_gelesen.txt"; fehler=1; }
    cmp -s "$ordner/box_suche_fahrten.txt" "$ordner/box_gelesen_fahrten.txt" || {
        echo "FEHLER: die Fahrtenbox hält andere Fahrten"; diff "$ordner/box_suche_fahrten.txt" "$ordner/box_gelesen_fahrten.txt"; fehler=1; }
else
    echo "FEHLER: Fahrtenbox schreiben oder lesen"; cat "$ordner/box_suche.txt" "$ordner/box_gelesen.txt"; fehler=1
fi
# A file of another kind is refused with the five bytes it begins with.
if [ "$(status "$ordner/fremd")" = 0 ] ||
    ! grep -F -q "Ungültiges Dateiformat (XYZ12), erwartet wird FBX10." "$ordner/fremd.err"; then
    echo "FEHLER: eine fremde Datei wird nicht als Fahrtenbox abgelehnt"; cat "$ordner/fremd.err"; fehler=1
fi

if [ "$fehler" = 0 ]; then rm -rf "$ordner"; else echo "Ausgaben in $ordner"; fi
exit $fehler
