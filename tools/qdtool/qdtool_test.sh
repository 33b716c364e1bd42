#!/bin/sh
# Runs the sample generator into a fresh folder and checks qdtool's view of it.
# Arguments: the generator, qdtool, a scratch folder.
set -u
beispiel="$1"
qdtool="$2"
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

pruefe_muster() {  # description, output file, expected extended regular expression
    if ! grep -E -q -- "$3" "$2"; then
        echo "FEHLT ($1): $3"
        echo "--- Ausgabe:"
        head -40 "$2"
        fehler=1
    fi
}

"$beispiel" "$ordner" --jahr 2026 > "$ordner/erzeugen.txt" 2>&1 || { cat "$ordner/erzeugen.txt"; exit 1; }

"$qdtool" stops "$ordner" > "$ordner/stops.txt" 2> "$ordner/stops.err" || { cat "$ordner/stops.err"; exit 1; }
pruefe stops "$ordner/stops.txt" "    1  Rabenwald Hbf"
pruefe stops "$ordner/stops.txt" "Kühlenbrück Bahnhof"
pruefe stops "$ordner/stops.txt" "32002  @Zielpunkt"

"$qdtool" day "$ordner" 3.10.2026 > "$ordner/day.txt" 2> "$ordner/day.err" || { cat "$ordner/day.err"; exit 1; }
pruefe day "$ordner/day.txt" "Datum: 3.10.2026 (Sonnabend)"
pruefe day "$ordner/day.txt" "Verkehrstag: 3 (Sonn- und Feiertag)"
pruefe day "$ordner/day.txt" "Tagesname: Tag der Deutschen Einheit"
pruefe day "$ordner/day.txt" "Geltung: 2026 (1.1.2026 bis 31.12.2026)"
"$qdtool" day "$ordner" 14.10.2026 > "$ordner/day2.txt" 2>&1 || { cat "$ordner/day2.txt"; exit 1; }
pruefe day "$ordner/day2.txt" "Verkehrstag: 1 (Montag bis Freitag)"
pruefe day "$ordner/day2.txt" "Schultag: gilt nicht"
pruefe day "$ordner/day2.txt" "Ferientag: gilt"

"$qdtool" day "$ordner" 3.4.2026 > "$ordner/day4.txt" 2>&1 || { cat "$ordner/day4.txt"; exit 1; }
pruefe day "$ordner/day4.txt" "Tagesname: Karfreitag"
pruefe day "$ordner/day4.txt" "Verkehrstag: 3 (Sonn- und Feiertag)"
"$qdtool" day "$ordner" 24.12.2027 > "$ordner/day5.txt" 2>&1 || { cat "$ordner/day5.txt"; exit 1; }
pruefe day "$ordner/day5.txt" "Verkehrstag: 2 (Sonnabend)"
pruefe day "$ordner/day5.txt" "Geltung: 2027 (1.1.2027 bis 31.12.2027)"

if "$qdtool" day "$ordner" 3.10.2031 > /dev/null 2> "$ordner/day3.err"; then
    echo "FEHLER: Tag außerhalb des Kalenders ohne Fehler"; fehler=1
fi
pruefe day-fehler "$ordner/day3.err" "keinen gültigen Eintrag"

"$qdtool" plan "$ordner" 510H 1 > "$ordner/plan.txt" 2> "$ordner/plan.err" || { cat "$ordner/plan.err"; exit 1; }
pruefe plan "$ordner/plan.txt" "Linie 510H (510), Verkehrstag 1 (Montag bis Freitag), Geltung 2026"
pruefe_muster plan "$ordner/plan.txt" "^Rabenwald Hbf +5\.35 +6\.05 +6\.35 "
pruefe_muster plan "$ordner/plan.txt" "^Rabenwald Marktplatz +>5\.38 +>6\.08 "
pruefe_muster plan "$ordner/plan.txt" "^Mühlweiler Sägewerk +6\.09 .* 24\.09\$"
pruefe_muster plan "$ordner/plan.txt" "^\\^Mühlweiler Sägewerk +Ziel +Ziel "
"$qdtool" plan "$ordner" 510R 1 > "$ordner/plan2.txt" 2>&1 || { cat "$ordner/plan2.txt"; exit 1; }
pruefe_muster plan "$ordner/plan2.txt" "^Rabenwald Brückenstraße +<[0-9]+\.[0-9]{2} "
"$qdtool" plan "$ordner" 520H 1 > "$ordner/plan3.txt" 2>&1 || { cat "$ordner/plan3.txt"; exit 1; }
pruefe_muster plan "$ordner/plan3.txt" "^Fußnote +S +S "
pruefe plan "$ordner/plan3.txt" "S: verkehrt nur an Schultagen"
if "$qdtool" plan "$ordner" 999H 1 > /dev/null 2> "$ordner/plan4.err"; then
    echo "FEHLER: unbekannter Linienplan ohne Fehler"; fehler=1
fi
pruefe plan-fehler "$ordner/plan4.err" "Linienplan 999H-1 nicht im Gesamtfahrplan gefunden."

if "$qdtool" help-me > /dev/null 2> "$ordner/unbekannt.err"; then
    echo "FEHLER: unbekannter Befehl ohne Fehler"; fehler=1
fi
pruefe unbekannt "$ordner/unbekannt.err" "Unbekannter Befehl: help-me"

# The same call gives the same files.
"$beispiel" "$ordner/zweimal" --jahr 2026 > /dev/null 2>&1 || { echo "FEHLER: zweiter Lauf"; exit 1; }
for datei in Version.txt LISTEN/HALT_1.LST LISTEN/LINIEN.LST DATA/KALENDER.TXT DATA/HStKoor.dat PLAENE/ALLE-LFP.GFP PLAENE/ALLE-LFP.IND; do
    cmp -s "$ordner/$datei" "$ordner/zweimal/$datei" || { echo "FEHLER: $datei weicht ab"; fehler=1; }
done

# A small large network: every plan of a line can be fetched.
"$beispiel" "$ordner/gross" --gross 12 --jahr 2026 > "$ordner/gross.txt" 2>&1 || { cat "$ordner/gross.txt"; exit 1; }
pruefe gross "$ordner/gross.txt" "12 Linien, 72 Linienpläne"
for plan in "12H 1" "12R 2" "12H 3"; do
    # shellcheck disable=SC2086
    "$qdtool" plan "$ordner/gross" $plan > "$ordner/gross-plan.txt" 2>&1 || { echo "FEHLER: plan $plan"; cat "$ordner/gross-plan.txt"; fehler=1; }
done

exit $fehler
