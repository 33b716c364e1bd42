/*
 * Fills the hooks of the journey-wish input with the shell's dialogs: day entry, result window,
 * line preset and further options. WeitereSuchenAnbinden later connects the result window's
 * further searches to the search command.
 */
#include "shell/ui/FahrtwunschHakenAnbinden.h"

#include <exception>
#include <memory>
#include <utility>

#include "foundation/ModalSeam.h"
#include "foundation/MyMessageDlg.h"
#include "planner/Fahrtwunsch.h"
#include "shell/LinienvorgabeBearbeitung.h"
#include "shell/SuchBefehl.h"
#include "shell/WeitereSuche.h"
#include "shell/ui/DialogHelfer.h"
#include "shell/ui/ErgebnisFenster.h"
#include "shell/ui/FWFertigForm.h"
#include "shell/ui/FahrtwunschHaken.h"
#include "shell/ui/LinienvorgabeForm.h"
#include "shell/ui/TagEingabeDialog.h"
#include "timetable/Ort.h"

void FahrtwunschHakenAnbinden(TFahrtwunschHaken& haken, const TPlanerUmgebung& umgebung, QWidget* owner) {
    haken.TagEingeben = [](QWidget* o, TFahrtwunsch& wunsch, bool assistent) {
        return TagWahlen(o, wunsch.Fahrttag, assistent);
    };
    // The result window lives in a shared_ptr held by the lambda. It stays alive as long as any
    // copy of that hook does, and every call returns the same object.
    auto ergebnis = std::make_shared<TErgebnisFenster>(umgebung, owner);
    haken.Ergebnisfenster = [ergebnis]() -> TErgebnisAusgabe& { return *ergebnis; };
    haken.LinienvorgabeBearbeiten = [](QWidget* o, TFahrtwunsch& wunsch) {
        TLinienvorgabeForm form(o);
        // wunsch.Start and wunsch.Ziel are dereferenced unchecked, so both must be set. The
        // dialog's result code is passed on whatever it is.
        form.Oeffnen(wunsch.Start->Nummer, wunsch.Ziel->Nummer, wunsch.Linienvorgabe, wunsch.UberHSt);
        const int ergebnis = DialogModalZeigen(&form);
        LinienvorgabeAntwortUebernehmen(wunsch, form.Vorgabe(), ergebnis);
        return ergebnis;
    };
    // umgebung is captured by reference and must outlive the hook.
    haken.WeitereEingaben = [&umgebung](QWidget* o, TFahrtwunsch& wunsch, bool& suchverfahrenA,
                                        bool& suchverfahrenB, const std::function<void()>& uberHStEingeben) {
        TFWFertigForm form(wunsch, umgebung, o);
        form.LinienvorgabeFreigeben(wunsch.Start->Nummer != 0 && wunsch.Ziel->Nummer != 0);
        form.SetSuchverfahrenA(suchverfahrenA);
        form.SetSuchverfahrenB(suchverfahrenB);
        form.UberHaltestelleWahl = uberHStEingeben;
        const int ergebnis = DialogModalZeigen(&form);
        // The search-method flags are written back only on OK; a cancel leaves the caller's values
        // as they were.
        if (ergebnis == mrOk) {
            suchverfahrenA = form.GetSuchverfahrenA();
            suchverfahrenB = form.GetSuchverfahrenB();
        }
        return ergebnis;
    };
}

void WeitereSuchenAnbinden(TFahrtwunschHaken& haken, TSuchBefehl& befehl, std::function<void()> neueVerbindung) {
    // Nothing is connected when no result hook is set or when the hook does not yield a
    // TErgebnisFenster.
    if (!haken.Ergebnisfenster) return;
    auto* fenster = dynamic_cast<TErgebnisFenster*>(&haken.Ergebnisfenster());
    if (!fenster) return;
    fenster->WeitereSucheSetzen([&befehl](const TWeitereSuche& suche) {
        // befehl is held by reference. A std::exception from the search is shown as an error
        // message instead of leaving the window's callback.
        try {
            befehl.WeitereSucheAusfuehren(suche);
        } catch (const std::exception& e) {
            MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        }
    });
    fenster->NeueVerbindungSetzen(std::move(neueVerbindung));
}
