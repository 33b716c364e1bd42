/*
 * Fills the request panel's hooks with lambdas that open the concrete dialogs. Afterwards it can
 * connect the result window's further searches to the search command. FahrtwunschHakenAnbinden has
 * to run first. WeitereSuchenAnbinden reaches the window only through the Ergebnisfenster hook,
 * and it returns without effect while that hook is empty or yields another kind of
 * TErgebnisAusgabe.
 */
#include "shell/ui/anfrage/FahrtwunschHakenAnbinden.h"

#include <exception>
#include <memory>
#include <utility>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "shell/anfrage/LinienvorgabeBearbeitung.h"
#include "shell/anfrage/SuchBefehl.h"
#include "shell/fahrt/WeitereSuche.h"
#include "shell/ui/anfrage/ErgebnisFenster.h"
#include "shell/ui/anfrage/FWFertigForm.h"
#include "shell/ui/anfrage/FahrtwunschHaken.h"
#include "shell/ui/anfrage/LinienvorgabeForm.h"
#include "shell/ui/anfrage/TagEingabeDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/haltestellen/Ort.h"

void FahrtwunschHakenAnbinden(TFahrtwunschHaken& haken, const TPlanerUmgebung& umgebung, QWidget* owner) {
    haken.TagEingeben = [](QWidget* o, TFahrtwunsch& wunsch, bool assistent) {
        return TagWaehlen(o, wunsch.Fahrttag, assistent);
    };
    // One result window object serves all calls. The hook holds it by shared pointer, so it lives
    // as long as any copy of the hook, and the Qt window inside it is only made on first use.
    auto ergebnis = std::make_shared<TErgebnisFenster>(umgebung, owner);
    haken.Ergebnisfenster = [ergebnis]() -> TErgebnisAusgabe& { return *ergebnis; };
    haken.LinienvorgabeBearbeiten = [](QWidget* o, TFahrtwunsch& wunsch) {
        TLinienvorgabeForm form(o);
        form.Oeffnen(wunsch.Start->Nummer, wunsch.Ziel->Nummer, wunsch.Linienvorgabe, wunsch.UberHSt);
        const int ergebnis = DialogModalZeigen(&form);
        LinienvorgabeAntwortUebernehmen(wunsch, form.Vorgabe(), ergebnis);
        return ergebnis;
    };
    // The environment is captured by reference, so it has to outlive the hook.
    haken.WeitereEingaben = [&umgebung](QWidget* o, TFahrtwunsch& wunsch, bool& suchverfahrenA,
                                        bool& suchverfahrenB, const std::function<void()>& uberHStEingeben) {
        TFWFertigForm form(wunsch, umgebung, o);
        // The line preset is offered only when both start and destination have a non-zero stop
        // number.
        form.LinienvorgabeFreigeben(wunsch.Start->Nummer != 0 && wunsch.Ziel->Nummer != 0);
        form.SetSuchverfahrenA(suchverfahrenA);
        form.SetSuchverfahrenB(suchverfahrenB);
        form.UberHaltestelleWahl = uberHStEingeben;
        const int ergebnis = DialogModalZeigen(&form);
        // The search-method flags are written back only on OK; Zurück or Abbrechen leaves the
        // caller's values unchanged.
        if (ergebnis == mrOk) {
            suchverfahrenA = form.GetSuchverfahrenA();
            suchverfahrenB = form.GetSuchverfahrenB();
        }
        return ergebnis;
    };
}

void WeitereSuchenAnbinden(TFahrtwunschHaken& haken, TSuchBefehl& befehl, std::function<void()> neueVerbindung) {
    if (!haken.Ergebnisfenster) return;
    // dynamic_cast yields null for any other TErgebnisAusgabe, and then nothing is connected.
    auto* fenster = dynamic_cast<TErgebnisFenster*>(&haken.Ergebnisfenster());
    if (!fenster) return;
    fenster->WeitereSucheSetzen([&befehl](const TWeitereSuche& suche) {
        // A standard exception from a further search is caught here and shown as an error message,
        // so it does not leave the window's handler; the command is held by reference and has to
        // outlive the window.
        try {
            befehl.WeitereSucheAusfuehren(suche);
        } catch (const std::exception& e) {
            MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        }
    });
    fenster->NeueVerbindungSetzen(std::move(neueVerbindung));
}
