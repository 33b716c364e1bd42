/*
 * Lays out the ticket window's answer as a list of positioned texts and key boxes, then paints
 * such a list. TarifAntwortBeschreiben measures every text on the canvas it is given and builds
 * the list row by row, advancing a shared baseline y by a step derived from the font height.
 * Column starts come from the widths of sample strings, so they scale with the font.
 * TarifAntwortMalen changes only style and colour per entry, so the font face and size are
 * whatever the canvas holds when it paints.
 */
#include "fares/TarifAntwortBild.h"

#include <algorithm>
#include <cstdlib>

#include "fares/PreisbereichNamen.h"
#include "fares/TarifEingabeDaten.h"
#include "fares/TarifInfo.h"
#include "fares/Ticketsuche.h"
#include "foundation/druck/EnhCanvas.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/grund/QDSRecordTypen.h"

namespace {

constexpr TFarbe kMaroon = 0x000080;
constexpr TFarbe kNavy = 0x800000;
constexpr TFarbe kGreen = 0x008000;
constexpr TFarbe kBeinaheWeiss = 0xF5F5F5;

}  // namespace

std::vector<TTarifAntwortText> TarifAntwortBeschreiben(TEnhCanvas& c, const TTarifEingabeDaten& daten,
                                                       const TTarifErgebnis& ergebnis,
                                                       const TTarifAntwortVorgaben& v) {
    std::vector<TTarifAntwortText> texte;
    // With no price range chosen the window gets an empty list, without even the sum line.
    if (daten.Preisbereich == 0) return texte;
    c.SetFont("MS Sans Serif", 0, 10);
    // Height can be negative, so its magnitude is used: a Height of -13 gives a step of 18.
    const int schritt = std::abs(c.Font().Height) + 5;
    const int x0 = 10;
    int y = 36;
    // Records a text at the current y, which is captured by reference, so each later y += moves
    // the following texts down. Empty texts are dropped, so callers can pass optional parts
    // without checking them.
    auto text = [&](int x, const std::string& t, TFontStyles stil = 0, TFarbe farbe = clWindowText) {
        if (t.empty()) return;
        TTarifAntwortText eintrag;
        eintrag.X = x;
        eintrag.Y = y;
        eintrag.Text = t;
        eintrag.Stil = stil;
        eintrag.Farbe = farbe;
        texte.push_back(eintrag);
    };

    text(x0, "Fahrten: " + TarifFahrtenText(daten.Fahrten, false));
    text(v.ZweiteSpalte, "Preisbereich: " + PreisbereichKurzname(daten.Preisbereich));
    y += schritt;
    text(x0, std::string("Zeit: ") + (daten.UhrzeitTag == 1 ? "Nur vor 6 oder nach 9 Uhr (oder Sa, So)"
                                                            : "Auch zwischen 6 und 9 Uhr an Mo-Fr"));
    text(v.ZweiteSpalte, TarifKlassenText(daten, v.Tarifperiode, false), 0,
         daten.ErsteKlasse && v.Farben ? kMaroon : clWindowText);
    y += schritt;
    const std::string personen = TarifPersonenText(daten, false);
    // This guard is needed because the prefix would make the text non-empty even when there are no
    // passengers.
    if (!personen.empty()) text(x0, "Fahrgäste: " + personen);

    if (ergebnis.Count() > 0) {
        y += 2 * schritt;
        text(x0, "Benötigte Tickets: ", fsUnderline);
        const std::string w = TarifWaehrung();
        const int xArt = x0;
        // Each column starts where a sample standing for the widest content of the previous column
        // would end.
        const int xAnzahl = xArt + c.TextWidth("Xxx Xxxxx (xxxx) ");
        const int xName = xAnzahl + c.TextWidth("xxxx ");
        const int xBetrag = xName + c.TextWidth("9-Uhr-Tagesticket Kind Grossbxxx/2 Tarifringexx");
        const int xPreis = xBetrag + c.TextWidth("= 0000,00 " + w + " (à ");
        // The key box never covers the closing bracket of the unit price, whatever the currency's width.
        const int xTaste =
            std::max(xPreis + c.TextWidth("00,00 E xxx"), xPreis + c.TextWidth("000,00 " + w + ") "));
        y += schritt;
        for (int i = 0; i < ergebnis.Count(); ++i) {
            const TTarifErgebnisZeile& z = *ergebnis.Items(i);
            if (!TarifZeileSichtbar(z)) continue;
            y += schritt;
            text(xArt, TarifArtText(z));
            const std::string anzahl = TarifAnzahlText(z);
            if (!anzahl.empty()) text(xAnzahl, anzahl);
            text(xName, z.Fahrpreis->NAME);
            text(xBetrag, " = ");
            // Amounts are right-aligned at the end of the widest amount after " = ". If that end
            // is 400 and an amount measures 60, it starts at 340.
            const int betragEnde = xBetrag + c.TextWidth(" = ") + c.TextWidth("0000,00 " + w);
            const std::string betrag = TarifBetragText(z.Betrag) + " " + w;
            text(betragEnde - c.EnhTextWidth(betrag), betrag);
            const TFarbe preisFarbe = v.Farben ? kNavy : clWindowText;
            // "(à" ends at xPreis, and the unit price is right-aligned to the end of "000,00
            // <currency>)".
            text(xPreis - c.TextWidth("   (à"), "   (à", 0, preisFarbe);
            const std::string preis = TarifBetragText(z.Fahrpreis->PREIS) + " " + w + ")";
            text(xPreis + c.TextWidth("000,00 " + w + ")") - c.EnhTextWidth(preis), preis, 0, preisFarbe);
            // The key box.
            const std::string taste = TarifTaste(z);
            // The box depends on QDSTUFE, not on the key text, so a box can be added with an empty
            // key.
            if (!z.Fahrpreis->QDSTUFE.empty()) {
                // The box has a fixed size taken from sample text, whatever the key's length. Its
                // bottom lies 3 below the baseline and its top one character height above that.
                const int breite = c.TextWidth("iTK2Rii");
                const int hoehe = c.TextHeight("X");
                TTarifAntwortText kasten;
                kasten.Kasten = true;
                kasten.Text = taste;
                kasten.Stil = fsBold;
                kasten.KastenRechteck = {xTaste, y - hoehe + 3, xTaste + breite, y + 3};
                // X stays 0 because the painter centres the key within KastenRechteck.
                kasten.Y = y;
                kasten.Hintergrund = clWhite;
                kasten.Farbe = clBlack;
                if (v.Farben) {
                    kasten.Hintergrund = v.FarbTabellen ? v.FarbTabellen->FarbeOderStandard(
                                                              z.Fahrpreis->FARBEBG, v.FarbSystem, clWhite)
                                                        : clWhite;
                    kasten.Farbe = v.FarbTabellen ? v.FarbTabellen->FarbeOderStandard(z.Fahrpreis->FARBEFG,
                                                                                      v.FarbSystem, clBlack)
                                                  : clBlack;
                    // When the colour tables yield plain white, the box is filled near-white
                    // instead.
                    if (kasten.Hintergrund == clWhite) kasten.Hintergrund = kBeinaheWeiss;
                }
                texte.push_back(kasten);
            }
        }
    }
    // The sum line's position always advances, but its texts are added only when the answer has
    // lines.
    y += 2 * schritt;
    const std::string summe = "Summe: " + TarifBetragText(ergebnis.Summe) + " " + TarifWaehrung();
    if (ergebnis.Count() > 0) {
        text(x0, summe, 0, v.Farben ? kMaroon : clWindowText);
        // The per-person amount follows the measured sum text after a gap of 40.
        text(x0 + c.EnhTextWidth(summe) + 40,
             "Pro Person: " + TarifBetragText(ergebnis.ProPerson) + " " + TarifWaehrung(), 0,
             v.Farben ? kGreen : clWindowText);
    }
    return texte;
}

// Entries are drawn in list order. A box is filled first, and its key is then drawn with a clear
// brush over the fill.
void TarifAntwortMalen(TEnhCanvas& c, const std::vector<TTarifAntwortText>& texte) {
    c.SetTextAlign(TA_BASELINE);
    for (const TTarifAntwortText& t : texte) {
        c.Font().Style = t.Stil;
        c.Font().Color = t.Farbe;
        if (t.Kasten) {
            c.Brush().Style = bsSolid;
            c.Brush().Color = t.Hintergrund;
            c.Pen().Color = clBlack;
            c.Rectangle(t.KastenRechteck.Left, t.KastenRechteck.Top, t.KastenRechteck.Right,
                        t.KastenRechteck.Bottom);
            c.Brush().Style = bsClear;
            const int mitte = (t.KastenRechteck.Left + t.KastenRechteck.Right) / 2;
            // The key starts half its width left of the box centre: a box from 300 to 340 and a
            // key 20 wide give x = 310.
            c.EnhTextOut(mitte - c.EnhTextWidth(t.Text) / 2, t.Y, t.Text);
            continue;
        }
        // A clear brush keeps the text from painting a background over what is already drawn.
        c.Brush().Style = bsClear;
        c.EnhTextOut(t.X, t.Y, t.Text);
    }
}
