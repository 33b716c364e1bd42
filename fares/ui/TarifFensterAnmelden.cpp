/*
 * Fills the shell's function slots for the fare windows and the main window's fare commands. Most
 * slots get lambdas that adapt the slot's signature to the window function. The ticket assistant
 * is always opened with starten set and the given question. The season-ticket dialog and the
 * ticket machine are assigned directly. Nothing opens until the shell calls a slot.
 */
#include "fares/ui/TarifFensterAnmelden.h"

#include "fares/Fahrkartenuebersicht.h"
#include "fares/ui/EntfernungsstatistikDialog.h"
#include "fares/ui/FahrkartenautomatForm.h"
#include "fares/ui/FahrkartenlistenDialog.h"
#include "fares/ui/TarifForm.h"
#include "fares/ui/TarifpunkteForm.h"
#include "fares/ui/VerkehrsunternehmenInfoDialog.h"
#include "fares/ui/ZeitkartenDialog.h"
#include "shell/ui/dienste/HauptfensterDienste.h"
#include "shell/ui/dienste/TarifFensterDienste.h"

void TarifFensterAnmelden() {
    TTarifFensterDienste& dienste = TarifFensterDienste();
    dienste.TarifFormOffnen = [](QWidget* owner, const TTarifEingabeDaten& eingabe) {
        TarifFormOffnen(owner, true, &eingabe);
    };
    dienste.TarifpunkteFormZeigen = [](QWidget* owner, const TTarifPunkte& punkte) {
        TarifpunkteFormZeigen(owner, punkte);
    };
    dienste.ZeitkartenDialogZeigen = ZeitkartenDialogZeigen;
    dienste.EntfernungsstatistikZeigen = [](QWidget* owner, const std::vector<std::string>& zeilen) {
        EntfernungsstatistikZeigen(owner, zeilen);
    };
    dienste.VerkehrsunternehmenInfoZeigen = [](QWidget* owner, const std::vector<std::string>& linien) {
        VerkehrsunternehmenInfoZeigen(owner, linien);
    };
    THauptfensterDienste& haupt = HauptfensterDienste();
    // GeladeneFahrpreise is read at each call of the command, not at registration, so the list
    // shows the fares loaded at that moment.
    haupt.FahrkartenlisteZeigen = [](QWidget* owner) { FahrkartenlisteZeigen(owner, GeladeneFahrpreise()); };
    haupt.FahrkartenautomatFormOffnen = FahrkartenautomatFormOffnen;
}
