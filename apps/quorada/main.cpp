// quorada: the journey planner and timetable system of the fare association.

#include "fares/ui/TarifFensterAnmelden.h"
#include "fares/ui/TarifSuchenForm.h"
#include "foundation/ui/ModalSeamUi.h"
#include "foundation/ui/QuoradaAnwendung.h"
#include "line_outputs/ui/LinienausgabenAnmelden.h"
#include "line_outputs/ui/abanplan/AbAnPlanFensterAnmelden.h"
#include "line_outputs/ui/bildfahrplan/BildfahrplanFensterAnmelden.h"
#include "line_outputs/ui/linienskizze/LinienskizzenFensterAnmelden.h"
#include "line_outputs/ui/netzplan/NetzplanFensterAnmelden.h"
#include "school_statistics/ui/menue/SchulstatistikAnmelden.h"
#include "shell/ui/Programmlauf.h"
#include "stop_timetables/ui/HStPlanFensterAnmelden.h"
#include "survey/ui/QLMAktionenAnmelden.h"
#include "timetable_window/ui/FahrplanFensterAnmelden.h"

int main(int argc, char** argv) {
    TQuoradaAnwendung app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorada"));
    ModalSeamUiInstallieren();
    FahrplanFensterAnmelden();
    // The stop timetables fill the timetable window's slots of their commands.
    HStPlanFensterAnmelden();
    // The departure and arrival plans fill the timetable window's slots of their print commands.
    AbAnPlanFensterAnmelden();
    // The graphical timetable fills the timetable window's slots of its command.
    BildfahrplanFensterAnmelden();
    // The book-form line timetable: its options dialog, print and print-tray commands.
    LinienausgabenAnmelden();
    // Long fare searches show their wait window.
    TarifSuchenFormAnmelden();
    // The ticket assistant and the tariff-point window fill the result and main windows' slots.
    TarifFensterAnmelden();
    // The plan viewer fills the info-graphics slots of the main, ticket-machine and timetable windows.
    NetzplanFensterAnmelden();
    LinienskizzenFensterAnmelden();
    // The school-transport statistics fill the commands of the menu "&Schülerstatistik".
    SchulstatistikAnmelden();
    // The survey commands of the menu "&QLM".
    QLMAktionenAnmelden();
    return QuoradaAusfuehren({});
}
