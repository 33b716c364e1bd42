#include "tools/qdtool/KonsolenMeldungen.h"

#include <exception>

#include "foundation/system/Fehler.h"
#include "foundation/system/KonsolenText.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/TextHelfer.h"

namespace {

int fehlerAnzahl = 0;

const char* ArtText(TMeldungsArt art) {
    switch (art) {
        case mdWarnung:
            return "Warnung";
        case mdFehler:
            return "Fehler";
        case mdInformation:
            return "Information";
        case mdBestaetigung:
            return "Frage";
        default:
            return "Meldung";
    }
}

// The default button: the focused one when the box offers it, else the leftmost offered button.
int StandardAntwort(const TModalAnfrage& anfrage) {
    if (anfrage.Knoepfe & Knopf(anfrage.FokusKnopf)) return KnopfErgebnis(anfrage.FokusKnopf);
    for (int k = mbJa; k <= mbAuswaehlen; ++k)
        if (anfrage.Knoepfe & Knopf(static_cast<TMeldungsKnopf>(k)))
            return KnopfErgebnis(static_cast<TMeldungsKnopf>(k));
    return mrOk;
}

int Antworten(TModalAnfrage& anfrage) {
    if (anfrage.Art != TModalArt::Meldung && anfrage.Art != TModalArt::EinfacheMeldung) return mrCancel;
    if (anfrage.MeldungsArt == mdFehler) ++fehlerAnzahl;
    // Line breaks of the message box are carriage returns; the console wants newlines.
    FehlerZeile(std::string(ArtText(anfrage.MeldungsArt)) + ": " + TextErsetzen(anfrage.Text, "\r", "\n"));
    return StandardAntwort(anfrage);
}

}  // namespace

void KonsolenMeldungenInstallieren() {
    fehlerAnzahl = 0;
    ModalHandlerSetzen(&Antworten);
}

int KonsolenFehlerAnzahl() {
    return fehlerAnzahl;
}

void AusgabeZeile(const std::string& text) {
    KonsolenZeileAusgeben(text, false);
}

void FehlerZeile(const std::string& text) {
    KonsolenZeileAusgeben(text, true);
}

int KonsolenLauf(const std::function<int()>& lauf) {
    try {
        return lauf();
    } catch (const EQdException& e) {
        FehlerZeile(e.Message);
    } catch (const std::exception& e) {
        FehlerZeile(std::string("Fehler: ") + e.what());
    }
    return 1;
}
