/*
 * Builds the quick-dial bar's buttons and menu items from the shared line list. Both go through
 * KurzwahlLinie, so a position past the list's end reads as an empty line and gives a hidden
 * button or a disabled menu item.
 */
#include "timetable_window/fenster/KurzwahlLeiste.h"

#include "foundation/listen/MyStringList.h"
#include "timetable/grund/LinienName.h"

std::string KurzwahlLinie(const TMyStringList& linien, int position) {
    return position >= 0 && position < linien.Count() ? linien.Get(position) : std::string();
}

std::vector<TKurzwahlKnopf> KurzwahlKnoepfe(const TMyStringList& linien) {
    std::vector<TKurzwahlKnopf> knoepfe(KurzwahlKnopfAnzahl);
    for (int i = 0; i < KurzwahlKnopfAnzahl; ++i) {
        const std::string linie = KurzwahlLinie(linien, i);
        if (linie.empty()) continue;
        TKurzwahlKnopf& k = knoepfe[static_cast<std::size_t>(i)];
        k.Text = LinieOhneRichtung(linie);
        k.Hinweis = std::to_string(i + 1) + ": " + linie + "|Öffnet den Fahrplan der Linie " + linie;
        k.Sichtbar = true;
    }
    // With 3 lines the button at index 3 becomes ". . ."; with 22 or more lines no button is left
    // for it, and the index stays in range.
    if (linien.Count() < KurzwahlKnopfAnzahl) {
        TKurzwahlKnopf& k = knoepfe[static_cast<std::size_t>(linien.Count())];
        k.Text = ". . .";
        k.Hinweis = "Erweitert die Liste der Kurzwahllinien";
        k.Sichtbar = true;
    }
    return knoepfe;
}

std::vector<TKurzwahlMenuEintrag> KurzwahlMenuEintraege(const TMyStringList& linien) {
    std::vector<TKurzwahlMenuEintrag> eintraege(KurzwahlMenuAnzahl);
    for (int i = 0; i < KurzwahlMenuAnzahl; ++i) {
        // Items 0 to 8 get "&1" to "&9", and item 9 gets "1&0", so its accelerator is the 0.
        const std::string taste = i < 9 ? "&" + std::to_string(i + 1) : std::string("1&0");
        const std::string linie = KurzwahlLinie(linien, i);
        TKurzwahlMenuEintrag& e = eintraege[static_cast<std::size_t>(i)];
        if (!linie.empty()) {
            e.Text = taste + ": " + linie;
            e.Hinweis = "Öffnet den Fahrplan der Linie " + linie;
            e.Aktiv = true;
        } else {
            e.Text = taste + ": ";
            e.Hinweis = "Öffnet den Fahrplan der Kurzwahllinie Nummer " + std::to_string(i + 1);
        }
    }
    return eintraege;
}
