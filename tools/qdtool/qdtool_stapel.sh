# Helpers of the script tests for queuing qdtool's commands and running them in one start of qdtool
# (qdtool batch, tools/qdtool/Stapel.h): a start costs more than most commands, above all under the
# sanitizers. Sourced by a test script that sets ordner (its scratch folder), qdtool and fehler.
#
# Each queued command writes NAME.txt (stdout) and NAME.err (stderr), or with befehl_gemeinsam both into
# NAME.txt, as a start of its own would with "> NAME.txt 2> NAME.err" or "> NAME.txt 2>&1"; after the run
# NAME.status holds its exit code.
stapel_beginnen() {  # NAME of the batch: its lines go to NAME.stapel, the names of its commands to
                     # NAME.namen, qdtool's own output to NAME.ausgabe and NAME.fehler
    stapel="$ordner/$1.stapel"
    : > "$stapel"
    : > "${stapel%.stapel}.namen"
}
stapel_ausfuehren() {
    basis="${stapel%.stapel}"
    "$qdtool" batch "$stapel" > "$basis.ausgabe" 2> "$basis.fehler"
    # The n-th status line belongs to the n-th command.
    awk -v ordner="$ordner" 'NR == FNR { name[FNR] = $0; next }
        /^STATUS / { n++; print $2 > (ordner "/" name[n] ".status"); close(ordner "/" name[n] ".status") }' \
        "$basis.namen" "$basis.ausgabe"
    if [ "$(grep -c '^STATUS ' "$basis.ausgabe")" != "$(wc -l < "$basis.namen")" ]; then
        echo "FEHLER: qdtool batch hat nicht jeden Befehl ausgeführt"; cat "$basis.ausgabe" "$basis.fehler"; fehler=1
    fi
}
stapel_zeile() {  # NAME, redirections, qdtool arguments
    name="$1"; zeile="$2"; shift 2
    for argument in "$@"; do zeile="$zeile \"$argument\""; done
    printf '%s\n' "$zeile" >> "$stapel"
    printf '%s\n' "$name" >> "${stapel%.stapel}.namen"
}
befehl() {  # NAME, qdtool arguments
    name="$1"; shift
    stapel_zeile "$name" ">\"$ordner/$name.txt\" 2>\"$ordner/$name.err\"" "$@"
}
befehl_gemeinsam() {  # NAME, qdtool arguments
    name="$1"; shift
    stapel_zeile "$name" ">\"$ordner/$name.txt\" 2>&1" "$@"
}
ok() {  # NAME: its command succeeded
    wert=fehlt
    [ ! -e "$ordner/$1.status" ] || read -r wert < "$ordner/$1.status"
    [ "$wert" = 0 ]
}
gescheitert() {  # NAME: its command ran and failed (not when its batch ended before it)
    wert=fehlt
    [ ! -e "$ordner/$1.status" ] || read -r wert < "$ordner/$1.status"
    [ "$wert" != 0 ] && [ "$wert" != fehlt ]
}
