#include "tools/qdtool/KonsolenMeldungen.h"

#include <algorithm>
#include <bit>
#include <exception>

#include "foundation/druck/EnhString.h"
#include "foundation/druck/MyMessageDlg.h"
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

bool Angeboten(const TModalAnfrage& anfrage, TMeldungsKnopf knopf) {
    return (anfrage.Knoepfe & Knopf(knopf)) != 0;
}

// The button the console presses: the box's default (the focused one when offered, else the leftmost),
// but never "Wiederholen", which would run the failed step again with nobody there to mend its cause (a
// damaged file read again and again): then the button that goes on ("Ignorieren") or, without one, the
// one that stops. -1 when the box offers nothing else.
int KonsolenKnopf(const TModalAnfrage& anfrage) {
    int knopf = -1;
    if (Angeboten(anfrage, anfrage.FokusKnopf))
        knopf = anfrage.FokusKnopf;
    else
        for (int k = mbJa; k <= mbAuswaehlen && knopf < 0; ++k)
            if (Angeboten(anfrage, static_cast<TMeldungsKnopf>(k))) knopf = k;
    if (knopf >= 0 && knopf != mbWiederholen) return knopf;
    for (const TMeldungsKnopf weiter : {mbIgnorieren, mbAbbruch, mbAbbrechen, mbNein, mbOK})
        if (Angeboten(anfrage, weiter)) return weiter;
    return knopf < 0 && anfrage.Knoepfe == 0 ? mbOK : -1;
}

// "Ignorieren" for "&Ignorieren": the button's caption without its accelerator mark.
std::string KnopfText(TMeldungsKnopf knopf) {
    std::string text = KnopfBeschriftung(knopf);
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

int Antworten(TModalAnfrage& anfrage) {
    if (anfrage.Art != TModalArt::Meldung && anfrage.Art != TModalArt::EinfacheMeldung) return mrCancel;
    if (anfrage.MeldungsArt == mdFehler) ++fehlerAnzahl;
    FehlerZeile(std::string(ArtText(anfrage.MeldungsArt)) + ": " +
                KonsolenMeldungsText(anfrage.Text, anfrage.Sonderzeichen));
    const int knopf = KonsolenKnopf(anfrage);
    // A box that offers a choice says which button the console took.
    if (std::popcount(static_cast<unsigned>(anfrage.Knoepfe)) > 1 || knopf < 0)
        FehlerZeile("Antwort: " + (knopf < 0 ? std::string("keine (geschlossen)")
                                             : KnopfText(static_cast<TMeldungsKnopf>(knopf))));
    return knopf < 0 ? mrCancel : KnopfErgebnis(static_cast<TMeldungsKnopf>(knopf));
}

}  // namespace

std::string KonsolenMeldungsText(const std::string& text, const TSpecialCharacters* tabelle) {
    // The line breaks as the box's text block takes them; the console wants newlines.
    const std::string klar = EnhStringToPlainText(TextErsetzen(text, "#LBR", "\r"), tabelle);
    return TextErsetzen(TextErsetzen(klar, "\r\n", "\n"), "\r", "\n");
}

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
        FehlerZeile(KonsolenMeldungsText(e.Message));
    } catch (const std::exception& e) {
        FehlerZeile(std::string("Fehler: ") + e.what());
    }
    return 1;
}
