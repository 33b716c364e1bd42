/*
 * Runs each search in a TVerbindungSuchenForm. The constructor takes the owner's existing form for
 * the same environment, or makes a new one, or makes one owned by the driver when there is no
 * owner. Suchen resets the form, points it at this run's data and output, shows it and starts the
 * search.
 */
#include "shell/ui/anfrage/FensterSuchTreiber.h"

#include "shell/anfrage/ErgebnisAusgabe.h"
#include "shell/ui/anfrage/VerbindungSuchenForm.h"

namespace {

// The owner's search window: the one made for an earlier run, or a new one (the owner frees it).
TVerbindungSuchenForm* Gehalten(const TPlanerUmgebung& umgebung, QWidget* owner) {
    // Only direct children count, and only a form made for this very environment object, compared
    // by address.
    for (auto* form : owner->findChildren<TVerbindungSuchenForm*>(QString(), Qt::FindDirectChildrenOnly))
        if (&form->Umgebung() == &umgebung) return form;
    return new TVerbindungSuchenForm(umgebung, owner);
}

}  // namespace

TFensterSuchTreiber::TFensterSuchTreiber(const TPlanerUmgebung& umgebung, QWidget* owner)
    : FEigene(owner ? nullptr : std::make_unique<TVerbindungSuchenForm>(umgebung, nullptr)),
      FForm(owner ? Gehalten(umgebung, owner) : FEigene.get()) {}

TFensterSuchTreiber::~TFensterSuchTreiber() {
    // A borrowed form is only hidden; the driver's own form is freed by its unique pointer.
    if (!FEigene) FForm->Verbergen();
}

int TFensterSuchTreiber::Suchen(TFahrtwunsch& wunsch, TAlteKombinationenListe& alte, TFertigeKombinationen& fertige,
                                TFahrten& fahrten, TErgebnisAusgabe& ausgabe, int zeitLimit) {
    FForm->Zurucksetzen();
    FForm->Fahrtwunsch = &wunsch;
    FForm->AlteKombinationen = &alte;
    FForm->FertigeKombinationen = &fertige;
    FForm->Fahrten = &fahrten;
    FForm->show();
    // The form shows its result through the given output's ErgebnisZeigen.
    FForm->Ausgabe = [&ausgabe] { return ausgabe.ErgebnisZeigen(); };
    return FForm->Suchen(zeitLimit, false);
}

bool TFensterSuchTreiber::Abbruch() const { return FForm->Abbruch(); }
