#!/bin/sh
# The layer check on a copy of the source tree: it passes on the tree as it is, and refuses includes planted
# into the copy (a timetable file using the fare library, QtWidgets in logic, the foundation reaching up,
# the settings reaching up to the timetable floor of the same library, a new subsystem added through
# qd_subsystem reached from below, the rooms of a folder (shell/fahrt/, shell/ui/fahrt/, a room of the settings
# floor) held to their folder's library and floor, a lower room reaching up into a higher room of its folder,
# also of a window folder ordered on its own, and of the further subsystems' rooms; the project's own headers
# in angle brackets held like quoted ones), each reported with file and line.
# Usage: schichtenpruefung_test.sh SOURCE_ROOT WORK_FOLDER [PYTHON] (python3 from the PATH without it)
set -u
quelle="$1"
ordner="$2"
python="${3:-python3}"
pruefung="$quelle/tools/schichtenpruefung.py"
rm -rf "$ordner"
mkdir -p "$ordner"
# Everything but build folders and the repository data.
(cd "$quelle" && tar cf - --exclude='./build*' --exclude=./.git .) | (cd "$ordner" && tar xf -)
fehler=0

"$python" "$pruefung" "$ordner" > "$ordner/sauber.txt" 2>&1 || {
    echo "FEHLER: die unveränderte Kopie wird abgelehnt"; cat "$ordner/sauber.txt"; fehler=1
}

# Plants a line at the end of a file; prints file:line of the planted line.
pflanzen() {  # file, line
    printf '%s\n' "$2" >> "$ordner/$1"
    echo "$1:$(wc -l < "$ordner/$1")"
}

# A new subsystem above the fare library, with a window folder, registered as the other helpers do.
mkdir -p "$ordner/planner/ui" "$ordner/tests/planner/ui"
printf '#pragma once\n#include "fares/TarifPunkte.h"\n' > "$ordner/planner/Planer.h"
printf '#include "planner/Planer.h"\n' > "$ordner/planner/Planer.cpp"
printf '#pragma once\n#include <QWidget>\n#include "planner/Planer.h"\n#include "foundation/ui/FormHelfer.h"\n' \
    > "$ordner/planner/ui/PlanerForm.h"
printf '#include "planner/ui/PlanerForm.h"\n#include <QtWidgets/QDialog>\n' > "$ordner/planner/ui/PlanerForm.cpp"
printf '#include "planner/ui/PlanerForm.h"\n#include "tests/common/TempOrdner.h"\n' > "$ordner/tests/planner/ui/PlanerFormTest.cpp"
printf '#include "planner/Planer.h"\n' > "$ordner/tests/planner/PlanerTest.cpp"
printf 'qd_subsystem(planner qd_fares)\n' >> "$ordner/CMakeLists.txt"

erwartet=""
erwarte() {  # file:line, part of the reason
    erwartet="$erwartet
$1|$2"
}
erwarte "$(pflanzen timetable/plaene/AbgeleitetePlaene.cpp '#include "fares/TarifPunkte.h"')" '"fares/TarifPunkte.h" gehört zu qd_fares, das qd_base nicht linkt'
erwarte "$(pflanzen fares/TarifPunkte.cpp '#include <QtWidgets/QWidget>')" 'QtWidgets-Include <QtWidgets/QWidget>'
erwarte "$(pflanzen fares/TarifPunkte.h '#include <QDialog>')" 'QtWidgets-Include <QDialog>'
erwarte "$(pflanzen fares/TarifPunkte.cpp '#include "planner/Planer.h"')" '"planner/Planer.h" gehört zu qd_planner, das qd_fares nicht linkt'
erwarte "$(pflanzen planner/Planer.cpp '#include "planner/ui/PlanerForm.h"')" '"planner/ui/PlanerForm.h" gehört zu qd_planner_ui, das qd_planner nicht linkt'
erwarte "$(pflanzen settings/ablage/Versionsdaten.cpp '#include "foundation/ui/ModalSeamUi.h"')" '"foundation/ui/ModalSeamUi.h" gehört zu qd_base_ui, das qd_base nicht linkt'
erwarte "$(pflanzen foundation/druck/Farben.cpp '#include "timetable/linien/Linien.h"')" 'foundation/ darf nur foundation/ einbinden'
pflanzen timetable/darstellung/LinienFarben.cpp '#include "settings/programm/GrundEinstellungen.h"' > /dev/null  # downwards: allowed
erwarte "$(pflanzen settings/programm/Fahrplanstand.cpp '#include "timetable/GlobaleObjekte.h"')" '"timetable/GlobaleObjekte.h" liegt in timetable/ über settings/ (foundation/ < settings/ < timetable/)'
erwarte "$(pflanzen settings/ui/SchriftartenFrame.cpp '#include "timetable/ui/FeiertagDefDialog.h"')" '"timetable/ui/FeiertagDefDialog.h" liegt in timetable/ui/ über settings/ui/'
# Rooms: a subfolder by role belongs to the library and the floor of the folder above it.
erwarte "$(pflanzen shell/fahrt/AnzeigeFahrt.cpp '#include "timetable_window/fenster/DatumsTexte.h"')" '"timetable_window/fenster/DatumsTexte.h" gehört zu qd_timetable_window, das qd_shell nicht linkt'
erwarte "$(pflanzen shell/start/QdMain.cpp '#include "shell/ui/start/StartUpForm.h"')" '"shell/ui/start/StartUpForm.h" gehört zu qd_shell_ui, das qd_shell nicht linkt'
erwarte "$(pflanzen shell/auswahl/HStWahlListe.h '#include <QDialog>')" 'QtWidgets-Include <QDialog>'
pflanzen shell/ui/fahrt/FahrtDetailListe.cpp '#include "shell/auswahl/HStWahlListe.h"' > /dev/null  # window room using a logic room: allowed
erwarte "$(pflanzen tests/shell/fahrt/FahrtAlsTextTest.cpp '#include "shell/ui/fahrt/FahrtDetailListe.h"')" '"shell/ui/fahrt/FahrtDetailListe.h" gehört zu qd_shell_ui, das qd_shell nicht linkt'
mkdir -p "$ordner/settings/ablage"
printf '#pragma once\n' > "$ordner/settings/ablage/Ablage.h"
erwarte "$(pflanzen settings/ablage/Ablage.h '#include "timetable/GlobaleObjekte.h"')" '"timetable/GlobaleObjekte.h" liegt in timetable/ über settings/'
erwarte "$(pflanzen tests/fares/TarifPunkteTest.cpp '#include "planner/Planer.h"')" '"planner/Planer.h" gehört zu qd_planner, das qd_fares nicht linkt'
erwarte "$(pflanzen tests/planner/PlanerTest.cpp '#include "planner/ui/PlanerForm.h"')" '"planner/ui/PlanerForm.h" gehört zu qd_planner_ui, das qd_planner nicht linkt'
# Rooms in order (qd_raeume): a lower room of a folder does not include from a higher one, nor from the files
# directly in the folder; a window room does not include from a higher window room; downwards is allowed, and
# so is a logic room from any window room (another library); a subfolder the order does not name is refused.
erwarte "$(pflanzen timetable/grund/LinienName.cpp '#include "timetable/plaene/LinienPlan.h"')" '"timetable/plaene/LinienPlan.h" liegt in timetable/plaene/ über dem Raum timetable/grund/'
erwarte "$(pflanzen timetable/linien/Linien.h '#include "timetable/GlobaleObjekte.h"')" '"timetable/GlobaleObjekte.h" liegt in timetable/ über dem Raum timetable/linien/'
erwarte "$(pflanzen foundation/system/Pfade.cpp '#include "foundation/druck/Canvas.h"')" '"foundation/druck/Canvas.h" liegt in foundation/druck/ über dem Raum foundation/system/'
erwarte "$(pflanzen timetable_window/ui/fenster/Bildknopf.cpp '#include "timetable_window/ui/editor/FussnoteEingebenDialog.h"')" '"timetable_window/ui/editor/FussnoteEingebenDialog.h" liegt in timetable_window/ui/editor/ über dem Raum timetable_window/ui/fenster/'
pflanzen timetable/plaene/LinienPlan.cpp '#include "timetable/grund/LinienName.h"' > /dev/null  # downwards: allowed
pflanzen timetable_window/ui/fenster/Bildknopf.cpp '#include "timetable_window/editor/FahrplanEditor.h"' > /dev/null  # logic library: allowed
mkdir -p "$ordner/stop_timetables/abstellraum"
printf '#pragma once\n' > "$ordner/stop_timetables/abstellraum/Kiste.h"
erwarte "$(pflanzen stop_timetables/abstellraum/Kiste.h '#include "stop_timetables/modell/Kolonne.h"')" 'aus stop_timetables/abstellraum/, das kein Raum von stop_timetables/ ist'
# The planner's rooms: the request room does not reach the chaining, the bottom room nothing above it.
erwarte "$(pflanzen planner/anfrage/Fahrttag.cpp '#include "planner/verkettung/Betriebstage.h"')" '"planner/verkettung/Betriebstage.h" liegt in planner/verkettung/ über dem Raum planner/anfrage/'
erwarte "$(pflanzen planner/grund/EreignisTakt.cpp '#include "planner/suche/VerbindungSuche.h"')" '"planner/suche/VerbindungSuche.h" liegt in planner/suche/ über dem Raum planner/grund/'
pflanzen planner/suche/VerbindungSuche.cpp '#include "planner/grund/EreignisTakt.h"' > /dev/null  # downwards: allowed
# A window folder ordered on its own (qd_raeume(shell/ui ...)): its rooms run one way, the files directly in
# it stand above them, a subfolder the order does not name is refused; the logic rooms of shell/ keep no order.
erwarte "$(pflanzen shell/ui/bausteine/DialogHelfer.cpp '#include "shell/ui/anfrage/MainForm.h"')" '"shell/ui/anfrage/MainForm.h" liegt in shell/ui/anfrage/ über dem Raum shell/ui/bausteine/'
erwarte "$(pflanzen shell/ui/start/StartUpForm.cpp '#include "shell/ui/Programmlauf.h"')" '"shell/ui/Programmlauf.h" liegt in shell/ui/ über dem Raum shell/ui/start/'
pflanzen shell/ui/anfrage/MainForm.cpp '#include "shell/ui/bausteine/DialogHelfer.h"' > /dev/null  # downwards: allowed
pflanzen shell/fahrt/AnzeigeFahrt.cpp '#include "shell/start/Hilfe.h"' > /dev/null  # logic rooms of shell/: no order
mkdir -p "$ordner/shell/ui/abstellraum"
printf '#pragma once\n' > "$ordner/shell/ui/abstellraum/Kiste.h"
erwarte "$(pflanzen shell/ui/abstellraum/Kiste.h '#include "shell/ui/bausteine/DialogHelfer.h"')" 'aus shell/ui/abstellraum/, das kein Raum von shell/ui/ ist'
# The rooms of the further subsystems: a lower room does not reach a higher one, in the logic and in ui/;
# a room with windows only (school_statistics/ui/menue/) stands where the order names it.
erwarte "$(pflanzen line_outputs/buchfahrplan/Buchfahrplan.cpp '#include "line_outputs/buchexport/BuchplanExport.h"')" '"line_outputs/buchexport/BuchplanExport.h" liegt in line_outputs/buchexport/ über dem Raum line_outputs/buchfahrplan/'
erwarte "$(pflanzen line_outputs/ui/buchfahrplan/BuchplanDialog.cpp '#include "line_outputs/ui/buchexport/BuchplanFormatDialog.h"')" '"line_outputs/ui/buchexport/BuchplanFormatDialog.h" liegt in line_outputs/ui/buchexport/ über dem Raum line_outputs/ui/buchfahrplan/'
erwarte "$(pflanzen line_outputs/ui/netzplan/NetzplanForm.cpp '#include "line_outputs/ui/LinienausgabenAnmelden.h"')" '"line_outputs/ui/LinienausgabenAnmelden.h" liegt in line_outputs/ui/ über dem Raum line_outputs/ui/netzplan/'
pflanzen line_outputs/bedienung/HStBedienungshaufigkeiten.cpp '#include "line_outputs/abanplan/AbAnPlan.h"' > /dev/null  # downwards: allowed
erwarte "$(pflanzen school_statistics/listen/BPVSchulen.cpp '#include "school_statistics/auftraege/BPVJobListe.h"')" '"school_statistics/auftraege/BPVJobListe.h" liegt in school_statistics/auftraege/ über dem Raum school_statistics/listen/'
erwarte "$(pflanzen school_statistics/ui/abarbeitung/BPVJoblisteAbarbeitenDialog.cpp '#include "school_statistics/ui/menue/BPVEinstellungenDialog.h"')" '"school_statistics/ui/menue/BPVEinstellungenDialog.h" liegt in school_statistics/ui/menue/ über dem Raum school_statistics/ui/abarbeitung/'
pflanzen school_statistics/ui/menue/SchulstatistikAnmelden.cpp '#include "school_statistics/ui/statistik/BPVStatistikDialog.h"' > /dev/null  # downwards: allowed
erwarte "$(pflanzen survey/fahrten/QLMFahrt.cpp '#include "survey/vdv/QdVDVSystem.h"')" '"survey/vdv/QdVDVSystem.h" liegt in survey/vdv/ über dem Raum survey/fahrten/'
erwarte "$(pflanzen updater/aufruf/Zielordner.cpp '#include "updater/archiv/SevenZip.h"')" '"updater/archiv/SevenZip.h" liegt in updater/archiv/ über dem Raum updater/aufruf/'
pflanzen updater/info/InfoData.cpp '#include "updater/aufruf/Zielordner.h"' > /dev/null  # downwards: allowed
# The project's own headers in angle brackets are checked like quoted ones (the tree root is an include
# folder, so both compile); system and Qt headers in angle brackets are not.
erwarte "$(pflanzen planner/fahrt/Fahrt.cpp '#include <planner/suche/VerbindungSuche.h>')" '<planner/suche/VerbindungSuche.h> liegt in planner/suche/ über dem Raum planner/fahrt/'
erwarte "$(pflanzen timetable/plaene/LinienPlan.cpp '#include <fares/TarifPunkte.h>')" '<fares/TarifPunkte.h> gehört zu qd_fares, das qd_base nicht linkt'
erwarte "$(pflanzen foundation/system/Pfade.cpp '#include <settings/QuoradaEinstellungen.h>')" 'foundation/ bindet <settings/QuoradaEinstellungen.h> ein'
pflanzen planner/fahrt/Fahrt.cpp '#include <planner/grund/EreignisTakt.h>' > /dev/null  # downwards: allowed
pflanzen planner/fahrt/Fahrt.cpp '#include <vector>' > /dev/null  # a system header
pflanzen planner/fahrt/Fahrt.cpp '#include <QtCore/QString>' > /dev/null  # a Qt header
# The benchmarks: QtWidgets only in the benchmark of the program's windows.
erwarte "$(pflanzen bench/KombinationsSucheBench.cpp '#include <QtWidgets/QWidget>')" 'QtWidgets-Include <QtWidgets/QWidget>'
pflanzen bench/programm/ProgrammSucheBench.cpp '#include <QtWidgets/QWidget>' > /dev/null  # allowed

if "$python" "$pruefung" "$ordner" > "$ordner/gepflanzt.txt" 2> "$ordner/gepflanzt.err"; then
    echo "FEHLER: gepflanzte Includes ohne Fehlerstatus durchgelassen"; fehler=1
fi
cat "$ordner/gepflanzt.txt"
echo "$erwartet" | while IFS='|' read -r ort grund; do
    [ -n "$ort" ] || continue
    grep -F -q -- "$ort: " "$ordner/gepflanzt.txt" && grep -F -- "$ort: " "$ordner/gepflanzt.txt" | grep -F -q -- "$grund" || {
        echo "FEHLT: $ort: ... $grund"; echo x >> "$ordner/fehlt"
    }
done
[ -f "$ordner/fehlt" ] && fehler=1
# Exactly the planted includes: the allowed ones of the new subsystem (its window folder using QtWidgets
# and the foundation's windows, its tests), the timetable floor reading the settings, a window room using a
# logic room, the downward includes in angle brackets, the system and Qt headers and the window benchmark
# using QtWidgets pass.
anzahl=$(wc -l < "$ordner/gepflanzt.txt")
[ "$anzahl" -eq 37 ] || { echo "FEHLER: $anzahl Meldungen statt 37"; fehler=1; }
exit $fehler
