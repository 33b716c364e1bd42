/*
 * Fills the shell's service slots with lambdas that forward to the timetable-window code when
 * called: the window count, a new window, the open windows paired with their line names, showing a
 * trip, and the operator editor.
 */
#include "timetable_window/ui/FahrplanFensterAnmelden.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "shell/ui/dienste/FahrplanFensterDienste.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/ui/FahrplanForm.h"
#include "timetable_window/ui/listen/VerkehrsunternehmenEditor.h"

void FahrplanFensterAnmelden() {
    TFahrplanFensterDienste& dienste = FahrplanFensterDienste();
    dienste.FahrplanFensterAnzahl = [] { return FahrplanfensterAnzahl(); };
    dienste.FahrplanfensterNeu = [](QWidget* owner) { FahrplanfensterNeu(owner); };
    dienste.FahrplanFensterListe = [] {
        std::vector<std::pair<QWidget*, std::string>> liste;
        for (TFahrplanForm* form : FahrplanfensterListe())
            liste.emplace_back(form, form->Modell().Plan().Linie);
        return liste;
    };
    dienste.FahrtZeigen = [](QWidget*, const std::string& linie, int verkehrstag,
                             const std::vector<std::vector<std::int32_t>>& teilfahrten, int zeile,
                             int fahrt) {
        // The window opens the plan of the last window first, then the plan asked for.
        auto* form = new TFahrplanForm();
        form->Modell().FahrtZeigen(linie, verkehrstag, teilfahrten, zeile, fahrt);
        form->show();
    };
    dienste.VerkehrsunternehmenEditorZeigen = [](QWidget* owner) {
        return VerkehrsunternehmenEditorZeigen(owner);
    };
}
