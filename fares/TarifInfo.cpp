/*
 * Builds the texts shared by the ticket window and the printout, and prints the answer as one
 * block of a printout. The free functions turn a TTarifEingabeDaten question and the lines of a
 * TTarifErgebnis into German phrases, and their druck flag selects the print wording. TTarifInfo
 * holds a question, its answer and the fare period. It derives a number Kennung from them and
 * writes the title, the question, the ticket table and the sum line at the print position, moving
 * down line by line.
 */
#include "fares/TarifInfo.h"

#include <algorithm>
#include <cmath>

#include "fares/PreisbereichNamen.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/text/Zahltexte.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/grund/QDSRecordTypen.h"

std::string TarifWaehrung() {
    return SonderzeichenText(244);
}

std::string TarifBetragText(double betrag) {
    return GleitkommaZuText(betrag, 2, true);
}

// Any value outside 1..5 falls to the "more than 5" text, including 6, which stands for that, and
// also 0 or negative values.
std::string TarifFahrtenText(int fahrten, bool druck) {
    switch (fahrten) {
        case 1:
            return "1 Fahrt (Hinfahrt)";
        case 2:
            return druck ? "2 Fahrten (Hin- und Rückfahrt)" : "2 Fahrten (z. B. Hin/Rück)";
        case 3:
        case 4:
        case 5:
            return std::to_string(fahrten) + " Fahrten";
        default:
            return druck ? "mehr als 5 Fahrten" : "Mehr als 5 Fahrten";
    }
}

std::string TarifKlassenText(const TTarifEingabeDaten& daten, int tarifperiode, bool druck) {
    std::string text;
    if (daten.ErsteKlasse)
        text = tarifperiode < 20 ? "Mit SchnellBus / 1. Klasse" : "1. Klasse";
    else
        text = tarifperiode < 20 ? "Ohne SchnellBus / 1. Klasse" : (druck ? "2.  Klasse" : "2. Klasse");
    // Both conditions must hold, so a question with RBahn set but no bicycles reads as if there
    // were no R-Bahn.
    if (daten.RBahn && daten.Fahrrader > 0) text += ", mit R-Bahn";
    return text;
}

// " und " is added only after a non-empty part. For example, 0 adults, 2 children and 1 bicycle
// give "2 Kinder und 1 Fahrrad".
std::string TarifPersonenText(const TTarifEingabeDaten& daten, bool druck) {
    std::string text;
    if (daten.Erwachsene > 0)
        text = std::to_string(daten.Erwachsene) + " Erwachsene" + (daten.Erwachsene == 1 ? "r" : "");
    if (daten.Kinder > 0) {
        if (!text.empty()) text += " und ";
        text += std::to_string(daten.Kinder) + " Kind" + (daten.Kinder > 1 ? "er" : "");
        if (druck) text += " unter 15 Jahren";
    }
    if (daten.Fahrrader > 0) {
        if (!text.empty()) text += " und ";
        text += std::to_string(daten.Fahrrader) + " Fahr" + (daten.Fahrrader == 1 ? "rad" : "räder");
    }
    return text;
}

std::string TarifArtText(const TTarifErgebnisZeile& zeile) {
    // Kinds 1 and 2 show a text only with a factor above 1, so a factor of 1 leaves the column
    // empty.
    switch (zeile.Art) {
        case 0:
            return "Einmalig";
        case 1:
            return zeile.Faktor > 1 ? "Pro Fahrt (" + std::to_string(zeile.Faktor) + " x)" : std::string();
        case 2:
            return zeile.Faktor > 1 ? "Pro Ticket (" + std::to_string(zeile.Faktor) + " x)" : std::string();
        default:
            return {};
    }
}

std::string TarifAnzahlText(const TTarifErgebnisZeile& zeile) {
    // A kind-2 line whose factor is anything but 1, including 0, gets no count. Every other line
    // shows its count, even "0 x".
    if (zeile.Art == 2 && zeile.Faktor != 1) return {};
    return std::to_string(zeile.Anzahl) + " x";
}

std::string TarifTaste(const TTarifErgebnisZeile& zeile) {
    if (!zeile.Fahrpreis) return {};
    return zeile.Fahrpreis->SPECTASTE.empty() ? zeile.Fahrpreis->TASTE : zeile.Fahrpreis->SPECTASTE;
}

bool TarifZeileSichtbar(const TTarifErgebnisZeile& zeile) {
    return zeile.Fahrpreis && !zeile.Fahrpreis->NAME.empty();
}

std::string TarifAblageText(const TTarifEingabeDaten& d) {
    // Any UhrzeitTag other than 0 reads "nach", and Fahrten is written as its number, so 6 gives
    // "6 Fahrten".
    return "Tarifauskunft: " + std::to_string(d.Fahrten) + " Fahrten in " +
           PreisbereichKurzname(d.Preisbereich) + " " + (d.UhrzeitTag == 0 ? "vor" : "nach") + " 9.00 Uhr, " +
           std::to_string(d.Erwachsene) + " Erw. + " + std::to_string(d.Kinder) + " K., " +
           std::to_string(d.Fahrrader) + " F., " + (d.ErsteKlasse ? "mit" : "ohne") + " SchnellBus/1.Kl., " +
           (d.RBahn ? "mit" : "ohne") + " R-Bahn";
}

TTarifInfo::TTarifInfo() {
    // Without basic settings the period is 0, which is below 20, so TarifKlassenText uses the
    // SchnellBus wording.
    Tarifperiode = ::GrundEinstellungen ? ::GrundEinstellungen->TarifPeriode : 0;
}

// Combines the counts, squared and weighted, the weighted question fields, the sum in hundredths
// and the per-person amount in thousandths, each amount rounded. One adult, range 2, one trip,
// UhrzeitTag 0, second class, no R-Bahn, no children or bicycles and both amounts 0 give
// 6+4+4+24+16+32 = 86. The total is computed in 64 bits before the cast.
void TTarifInfo::KennungBerechnen() {
    const long long a = Daten.Erwachsene, c = Daten.Kinder, b = Daten.Fahrrader;
    const long long k = 6 * a * a + 2LL * Daten.Preisbereich + 4LL * Daten.Fahrten +
                        8LL * (Daten.UhrzeitTag + 3) + 16LL * ((Daten.ErsteKlasse ? 1 : 0) + 1) +
                        32LL * ((Daten.RBahn ? 1 : 0) + 1) + 13 * c * c + 14 * b * b +
                        std::llround(Ergebnis.Summe * 100) + std::llround(Ergebnis.ProPerson * 1000);
    Kennung = static_cast<std::int32_t>(k);
}

void TTarifInfo::Drucken(TPrintData& d, bool istLetztes) {
    TEnhCanvas& c0 = *d.CurCanvas;
    c0.SetTextAlign(TA_BASELINE);
    // A new page is started unless room for nine lines remains. The canvas is then read again from
    // d, since the page may have changed.
    if (d.FrameBottom - d.Y < 9 * d.LineHeight) d.NewPage();
    TEnhCanvas& c = *d.CurCanvas;
    const std::string schrift = d.Druckschrift();
    const int u = d.HUnit;
    const int links = d.X;
    const std::string waehrung = TarifWaehrung();

    // Title.
    c.SetFont(schrift, fsBold, 10);
    const std::string titel = "Tarifauskunft ";
    c.EnhTextOut(links, d.Y, titel);
    // The rest of the title follows in normal weight, right after the measured width of the bold
    // word.
    const int x = links + c.EnhTextWidth(titel);
    c.SetFont(schrift, 0, 10);
    c.EnhTextOut(x, d.Y,
                 "für " + TarifFahrtenText(Daten.Fahrten, true) + " im Bereich \"" +
                     PreisbereichName(Daten.Preisbereich) + "\"");
    d.NewLine();
    d.Y += d.LineHeight / 2;

    // The question.
    c.SetFont(schrift, 0, 9);
    c.EnhTextOut(links, d.Y,
                 Daten.UhrzeitTag == 0
                     ? "Fahrt an Montagen bis Freitagen auch zwischen 6 und 9 Uhr"
                     : "Fahrt an Mo–Fr nur vor 6 oder nach 9 Uhr, an Sa, So und Feiertagen auch "
                       "zwischen 6 und 9 Uhr.");
    d.NewLine();
    c.EnhTextOut(links, d.Y, TarifKlassenText(Daten, Tarifperiode, true));
    d.NewLine();
    c.EnhTextOut(links, d.Y, TarifPersonenText(Daten, true));
    d.NewLine();
    d.Y += d.LineHeight / 2;

    // The tickets.
    c.SetFont(schrift, 0, 10);
    if (Ergebnis.Count() > 0) {
        c.SetFont(schrift, fsUnderline, 10);
        c.EnhTextOut(links, d.Y, "Benötigte Tickets:");
        c.SetFont(schrift, 0, 10);
        d.NewLine();
        d.Y += d.LineHeight / 2;
        const int xArt = links;
        // The columns follow the same scheme as the window, but each gap is widened by one unit u.
        const int xAnzahl = xArt + c.TextWidth("Xxx Xxxxx (xxxx) ") + u;
        const int xName = xAnzahl + c.TextWidth("xxxx ") + u;
        const int xBetrag = xName + c.TextWidth("Einzelticket Nahbereich/Erganzungskartexxxxx") + u;
        const int xPreis = xBetrag + c.TextWidth("= 0000,00 " + waehrung + " (à ") + u;
        const int xTaste = xPreis + c.TextWidth("00,00 E) xxxxx") + u;
        for (int i = 0; i < Ergebnis.Count(); ++i) {
            const TTarifErgebnisZeile& z = *Ergebnis.Items(i);
            if (!TarifZeileSichtbar(z)) continue;
            c.SetFont(schrift, 0, 10);
            c.EnhTextOut(xArt, d.Y, TarifArtText(z));
            c.EnhTextOut(xAnzahl, d.Y, TarifAnzahlText(z));
            c.EnhTextOut(xName, d.Y, z.Fahrpreis->NAME);
            c.EnhTextOut(xBetrag, d.Y, " = ");
            const int betragEnde = xBetrag + c.TextWidth(" = ") + c.TextWidth("0000,00 " + waehrung);
            const std::string betrag = TarifBetragText(z.Betrag) + " " + waehrung;
            c.EnhTextOut(betragEnde - c.EnhTextWidth(betrag), d.Y, betrag);
            c.SetFont(schrift, fsItalic, 10);
            // "(à" starts three units left of xPreis, and the italic unit price is right-aligned
            // to preisEnde.
            c.EnhTextOut(xPreis - 3 * u, d.Y, "   (à");
            const int preisEnde = xPreis + c.TextWidth("000,00 " + waehrung + ")");
            const std::string preis = TarifBetragText(z.Fahrpreis->PREIS) + " " + waehrung + ")";
            c.EnhTextOut(preisEnde - c.EnhTextWidth(preis), d.Y, preis);
            const std::string taste = TarifTaste(z);
            // Unlike the window, the box here depends on the key text being non-empty, not on
            // QDSTUFE, and it is drawn unfilled.
            if (!taste.empty()) {
                c.SetFont(schrift, fsBold, 10);
                // The box is at least as wide as " TK2Ri " and grows with a longer key. It is
                // centred on xTaste, and its top and bottom are set off from the baseline by fixed
                // centimetre amounts converted to canvas units.
                const int breite = std::max(c.TextWidth(" TK2Ri "), c.EnhTextWidth(" " + taste + " "));
                const int oben = d.Y - (c.TextHeight("X") - c.CmToUnitsY(0.129));
                const int unten = d.Y + c.CmToUnitsY(0.065);
                c.Brush().Style = bsClear;
                c.Rectangle(xTaste - breite / 2, oben, xTaste - breite / 2 + breite, unten);
                c.EnhTextOut(xTaste - c.EnhTextWidth(taste) / 2, d.Y, taste);
            }
            d.NewLine();
        }
    }

    // Sum and disclaimer.
    d.Y += d.LineHeight / 2;
    c.SetFont(schrift, 0, 10);
    c.EnhTextOut(links, d.Y, "Summe: " + TarifBetragText(Ergebnis.Summe) + " " + waehrung);
    // The per-person amount sits a fixed 20 units from the left edge, not after the measured sum
    // as in the window.
    c.EnhTextOut(links + 20 * u, d.Y, "Pro Person: " + TarifBetragText(Ergebnis.ProPerson) + " " + waehrung);
    c.SetFont(schrift, 0, 7);
    const std::string hinweis = "RUR-Tarif, " + Ergebnis.Stand + ", Angaben ohne Gewähr";
    // The small disclaimer is right-aligned one unit inside the frame's right edge, on the same
    // baseline as the sum.
    c.EnhTextOut(d.FrameRight - u - c.EnhTextWidth(hinweis), d.Y, hinweis);
    d.NewLine();

    // The closing rule.
    d.AbschlussLinie(istLetztes);
}
