#include "shell/ui/anfrage/ErgebnisFenster.h"

#include <utility>

#include "foundation/system/ModalSeam.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/ui/anfrage/TagEingabeDialog.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "timetable/GlobaleObjekte.h"

TErgebnisFenster::TErgebnisFenster(const TPlanerUmgebung& umgebung, QWidget* owner)
    : FUmgebung(umgebung), FOwner(owner) {}

TFahrtenAusgabeForm& TErgebnisFenster::Fenster() {
    // A window closed by the user is gone with its Qt object; the next search creates it again.
    if (!FFenster) {
        FFenster = new TFahrtenAusgabeForm(FUmgebung, FOwner);
        FFenster->setAttribute(Qt::WA_DeleteOnClose, false);
        FFenster->SucheAnfordern = FWeitereSuche;
        FFenster->NeueVerbindung = FNeueVerbindung;
        TFahrtenAusgabeForm* fenster = FFenster;
        // The day of a return or onward journey: its dialog placed where the time dialog was.
        FFenster->TagFragen = [fenster](TFahrttag& tag) {
            TWindowData* platz =
                DesktopEinstellungen ? &DesktopEinstellungen->RuckWeiterEingabeDlgForm : nullptr;
            return TagWaehlen(fenster, tag, false, platz) != mrOk;
        };
    }
    return *FFenster;
}

TFahrten& TErgebnisFenster::Suchergebnis() {
    return Fenster().Ausgabe().FahrtenSuchergebnis;
}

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

void TErgebnisFenster::ChronologischSetzen(bool chronologisch) {
    Fenster().ChronologischSetzen(chronologisch);
}

void TErgebnisFenster::FahrtwunschSetzen(const TFahrtwunsch& wunsch) {
    Fenster().Ausgabe().Fahrtwunsch = &wunsch;
}

void TErgebnisFenster::GezeigteVergessen() {
    Fenster().Ausgabe().AngezeigteFahrtKennung = 0;
}

int TErgebnisFenster::ErgebnisZeigen() {
    // The search result is the list shown since Vorbereiten, the window's glyphs and caption stay: a pass
    // changes the journeys alone, so the first one not locked is shown and the window refreshed.
    Fenster().NachSucheZeigen();
    return TErgebnisAusgabe::ErgebnisZeigen();
}

void TErgebnisFenster::NachSucheZeigen() {
    Fenster().NachSucheZeigen();
}

void TErgebnisFenster::Zeigen() {
    TFahrtenAusgabeForm& f = Fenster();
    f.setEnabled(true);
    f.NachSucheZeigen();
    f.show();
    f.raise();
}

void TErgebnisFenster::EwigeListeZeigen() {
    TFahrtenAusgabeForm& f = Fenster();
    f.setEnabled(true);
    if (f.isMinimized()) f.showNormal();
    f.show();
    f.raise();
    f.ListeWaehlen(true);
}

void TErgebnisFenster::Freigeben() {
    Fenster().setEnabled(true);
}

void TErgebnisFenster::AlleMarkieren() {
    Fenster().AlleMarkieren();
}

void TErgebnisFenster::MehrUmstZeitFahrtWaehlen() {
    if (FFenster) FFenster->MehrUmstZeitFahrtWaehlen();
}

void TErgebnisFenster::WeitereSucheSetzen(std::function<void(const TWeitereSuche&)> weitereSuche) {
    FWeitereSuche = std::move(weitereSuche);
    if (FFenster) FFenster->SucheAnfordern = FWeitereSuche;
}

void TErgebnisFenster::NeueVerbindungSetzen(std::function<void()> neueVerbindung) {
    FNeueVerbindung = std::move(neueVerbindung);
    if (FFenster) FFenster->NeueVerbindung = FNeueVerbindung;
}
