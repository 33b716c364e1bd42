/*
 * Adapts TErgebnisAusgabe to one TFahrtenAusgabeForm that Fenster() creates on demand. Every
 * override goes through Fenster(), so each of them can create the form. The exceptions are
 * MehrUmstZeitFahrtWaehlen and WeitereSucheSetzen, which only reach a form that already exists.
 * Vorbereiten disables the form; Zeigen and Freigeben enable it again.
 */
#include "shell/ui/ErgebnisFenster.h"

#include <utility>

#include "foundation/ModalSeam.h"
#include "shell/ui/FahrtenAusgabeForm.h"
#include "shell/ui/TagEingabeDialog.h"

TErgebnisFenster::TErgebnisFenster(const TPlanerUmgebung& umgebung, QWidget* owner)
    : FUmgebung(umgebung), FOwner(owner) {}

TFahrtenAusgabeForm& TErgebnisFenster::Fenster() {
    // A window closed by the user is gone with its Qt object; the next search creates it again.
    if (!FFenster) {
        // FFenster is a QPointer, so it reads null once the form is destroyed. A new form receives
        // the further-search handler stored so far, so a handler set before creation is not lost.
        FFenster = new TFahrtenAusgabeForm(FUmgebung, FOwner);
        FFenster->setAttribute(Qt::WA_DeleteOnClose, false);
        FFenster->SucheAnfordern = FWeitereSuche;
        TFahrtenAusgabeForm* fenster = FFenster;
        // The lambda holds the form by raw pointer, not by the QPointer. It reports true when the
        // day dialog ends with anything but OK.
        FFenster->TagFragen = [fenster](TFahrttag& tag) { return TagWahlen(fenster, tag) != mrOk; };
    }
    return *FFenster;
}

TFahrten& TErgebnisFenster::Suchergebnis() { return Fenster().Ausgabe().FahrtenSuchergebnis; }

void TErgebnisFenster::SucheBeginnen() {
    TFahrtenAusgabeForm& f = Fenster();
    f.Ausgabe().FahrtenSuchergebnis.NurGesperrteBehalten();
    f.Ausgabe().AngezeigteFahrtKennung = 0;
    if (f.isMinimized()) f.showNormal();
}

void TErgebnisFenster::Vorbereiten() {
    TFahrtenAusgabeForm& f = Fenster();
    f.setEnabled(false);
    f.ListeWaehlen(false);
}

void TErgebnisFenster::ChronologischSetzen(bool chronologisch) { Fenster().ChronologischSetzen(chronologisch); }

// Stores the address of wunsch, not a copy, so the wish must outlive its use by the form.
void TErgebnisFenster::FahrtwunschSetzen(const TFahrtwunsch& wunsch) { Fenster().Ausgabe().Fahrtwunsch = &wunsch; }

void TErgebnisFenster::GezeigteVergessen() { Fenster().Ausgabe().AngezeigteFahrtKennung = 0; }

int TErgebnisFenster::ErgebnisZeigen() {
    TFahrtenAusgabeForm& f = Fenster();
    f.ListeWaehlen(false);
    return TErgebnisAusgabe::ErgebnisZeigen();
}

void TErgebnisFenster::NachSucheZeigen() { Fenster().NachSucheZeigen(); }

void TErgebnisFenster::Zeigen() {
    TFahrtenAusgabeForm& f = Fenster();
    f.setEnabled(true);
    f.ListeWaehlen(false);
    f.show();
    f.raise();
}

void TErgebnisFenster::Freigeben() { Fenster().setEnabled(true); }

void TErgebnisFenster::AlleMarkieren() { Fenster().AlleMarkieren(); }

void TErgebnisFenster::MehrUmstZeitFahrtWaehlen() {
    if (FFenster) FFenster->MehrUmstZeitFahrtWaehlen();
}

void TErgebnisFenster::WeitereSucheSetzen(std::function<void(const TWeitereSuche&)> weitereSuche) {
    FWeitereSuche = std::move(weitereSuche);
    if (FFenster) FFenster->SucheAnfordern = FWeitereSuche;
}
