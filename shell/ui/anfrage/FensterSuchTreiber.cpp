#include "shell/ui/anfrage/FensterSuchTreiber.h"

#include "shell/anfrage/ErgebnisAusgabe.h"
#include "shell/ui/anfrage/VerbindungSuchenForm.h"

TFensterSuchTreiber::TFensterSuchTreiber(const TPlanerUmgebung& umgebung, QWidget* owner)
    : FForm(std::make_unique<TVerbindungSuchenForm>(umgebung, owner)) {}

TFensterSuchTreiber::~TFensterSuchTreiber() = default;

int TFensterSuchTreiber::Suchen(TFahrtwunsch& wunsch, TAlteKombinationenListe& alte, TFertigeKombinationen& fertige,
                                TFahrten& fahrten, TErgebnisAusgabe& ausgabe, int zeitLimit) {
    FForm->Zurucksetzen();
    FForm->Fahrtwunsch = &wunsch;
    FForm->AlteKombinationen = &alte;
    FForm->FertigeKombinationen = &fertige;
    FForm->Fahrten = &fahrten;
    FForm->show();
    FForm->Ausgabe = [&ausgabe] { return ausgabe.ErgebnisZeigen(); };
    return FForm->Suchen(zeitLimit, false);
}

bool TFensterSuchTreiber::Abbruch() const { return FForm->Abbruch(); }
