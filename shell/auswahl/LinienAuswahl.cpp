/*
 * Works out which line a typed text means among the active lines, reads and writes footnote lists,
 * and finds lines whose timetables use given footnotes. EigeneLinienliste gives the candidates
 * that LinienMitNamen, LinienAusNamen and LinienTextAufloesen search. LinienMitFussnoten reads
 * plans from the timetable store inside a read bracket.
 */
#include "shell/auswahl/LinienAuswahl.h"

#include <algorithm>

#include "foundation/listen/IntegerList.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/text/Zeichenklassen.h"
#include "timetable/grund/LinienName.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

std::vector<TLinienlisteRec*> EigeneLinienliste(const TLinienliste& liste) {
    std::vector<TLinienlisteRec*> eigene;
    for (int i = 0; i < liste.Count(); ++i) {
        TLinienlisteRec* rec = liste.GetLinie(i);
        // Null and inactive records are left out.
        if (rec && rec->Aktiv) eigene.push_back(rec);
    }
    // The stable sort by internal name keeps the list's order among equal internal names.
    std::stable_sort(eigene.begin(), eigene.end(),
                     [](const TLinienlisteRec* a, const TLinienlisteRec* b) { return a->LINIE < b->LINIE; });
    return eigene;
}

bool LinieHeisst(const TLinienlisteRec& linie, const std::string& name) {
    // Exact comparison with the external name or any alias; LinienTextAufloesen upper-cases the
    // text before calling it.
    return linie.EXTLIN == name || linie.ALIASLIN.Contains(name);
}

std::vector<TLinienlisteRec*> LinienMitNamen(const std::vector<TLinienlisteRec*>& eigene, const std::string& name) {
    std::vector<TLinienlisteRec*> treffer;
    for (TLinienlisteRec* rec : eigene)
        if (LinieHeisst(*rec, name)) treffer.push_back(rec);
    return treffer;
}

std::vector<TLinienlisteRec*> LinienAusNamen(const std::vector<TLinienlisteRec*>& eigene,
                                             const std::vector<std::string>& interneNamen) {
    std::vector<TLinienlisteRec*> treffer;
    for (TLinienlisteRec* rec : eigene)
        if (std::find(interneNamen.begin(), interneNamen.end(), rec->LINIE) != interneNamen.end())
            treffer.push_back(rec);
    return treffer;
}

int LinienVergleichen(int sortierung, int vorzeichen, const TLinienlisteRec* a, const TLinienlisteRec* b) {
    int ergebnis = 0;
    switch (sortierung) {
        case TLinienliste::SortierungNumerisch:
            ergebnis = TLinienliste::NumerischVergleich(a, b);
            break;
        case TLinienliste::SortierungAlphabetisch:
            ergebnis = TLinienliste::AlphabetischVergleich(a, b);
            break;
        default:
            ergebnis = TLinienliste::StandardVergleich(a, b);
            break;
    }
    // A sign of -1 reverses the chosen order.
    return ergebnis * vorzeichen;
}

std::string AuswahlText(const std::vector<std::string>& interneNamen) {
    // A single name gets a leading "+"; several are joined by commas without one, for example
    // {"A","B"} gives "A,B".
    if (interneNamen.size() == 1) return "+" + interneNamen.front();
    std::string text;
    for (const std::string& name : interneNamen) text += (text.empty() ? "" : ",") + name;
    return text;
}

TLinienTextErgebnis LinienTextAufloesen(const std::string& eingabe, bool einzeln,
                                        const std::vector<TLinienlisteRec*>& eigene) {
    TLinienTextErgebnis ergebnis;
    std::string text = Getrimmt(eingabe);
    if (text.empty()) return ergebnis;
    std::int32_t vtag = 0;
    if (einzeln) {
        // A blank behind the first character separates the line from its traffic-day type.
        const std::size_t blank = text.find(' ');
        if (blank != std::string::npos && blank >= 1) {
            int zahl = 0;
            // "12 2" gives line "12" and day type 2. With "12 x" the line is still cut to "12",
            // but the day type stays 0.
            if (GanzeZahlLesen(Getrimmt(text.substr(blank + 1)), zahl)) vtag = zahl;
            text = text.substr(0, blank);
        }
    }
    text = AsciiGrossText(text);
    std::vector<TLinienlisteRec*> treffer = LinienMitNamen(eigene, text);
    // Two or more lines with that name are ambiguous; the candidates keep the sorted order.
    if (treffer.size() >= 2) {
        ergebnis.Art = TLinienTextErgebnis::Mehrdeutig;
        ergebnis.Kandidaten = std::move(treffer);
        return ergebnis;
    }
    // One hit is replaced by its internal name. Without a hit the upper-cased text is taken as
    // typed, minus a leading "+", so "+12" gives "12".
    if (treffer.size() == 1) text = treffer.front()->LINIE;
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    ergebnis.Art = TLinienTextErgebnis::Angenommen;
    ergebnis.Linie = text;
    ergebnis.VTag = vtag;
    return ergebnis;
}

bool FussnotenTextLesen(const std::string& text, TIntegerList& fussnoten) {
    fussnoten.Clear();
    std::string teil;
    auto abschliessen = [&]() {
        if (teil.empty()) return true;
        int zahl = 0;
        // A part with '+' is rejected even when it parses. "1, 2 3" gives 1, 2, 3, because empty
        // parts between separators are skipped. "1,x" or "+3" empties the list and returns false.
        const bool gut = GanzeZahlLesen(teil, zahl) && teil.find('+') == std::string::npos;
        if (gut) fussnoten.Add(zahl);
        teil.clear();
        return gut;
    };
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\t') {
            if (!abschliessen()) {
                fussnoten.Clear();
                return false;
            }
        } else {
            teil.push_back(c);
        }
    }
    if (!abschliessen()) {
        fussnoten.Clear();
        return false;
    }
    return true;
}

std::string FussnotenText(const TIntegerList& fussnoten) {
    std::string text;
    // Joined by blanks, so FussnotenTextLesen reads the text back.
    for (int i = 0; i < fussnoten.Count(); ++i) text += (i ? " " : "") + std::to_string(fussnoten[i]);
    return text;
}

namespace {

bool PlanNutztFussnote(const TLinienPlan& plan, const TIntegerList& fussnoten) {
    // Looks at the line's footnote, each trip's two footnote fields and the low 16 bits of each
    // stop row's attribute.
    if (fussnoten.Contains(plan.LinFussnote)) return true;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f)
        if (fussnoten.Contains(plan.GetFussnote(f)) || fussnoten.Contains(plan.GetFussnoteFA(f))) return true;
    for (int r = 1; r <= plan.GetHStAnz(); ++r)
        if (fussnoten.Contains(plan.HStAttribute.GetAttribut(r) & 0xFFFF)) return true;
    return false;
}

}  // namespace

std::vector<std::string> LinienMitFussnoten(TGesamtfahrplan& gesamtfahrplan, const TIntegerList& gesucht) {
    std::vector<std::string> linien;
    // 0 stands for "no footnote" in every footnote field: it never matches.
    TIntegerList fussnoten;
    for (int i = 0; i < gesucht.Count(); ++i)
        if (gesucht[i] != 0) fussnoten.Add(gesucht[i]);
    // Without a non-zero footnote the store is not opened at all.
    if (fussnoten.Count() == 0) return linien;
    TGesamtfahrplanLeseKlammer klammer(gesamtfahrplan);
    for (int i = 0; i < gesamtfahrplan.Index.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag eintrag = gesamtfahrplan.Index.GetEintrag(i);
        // Temporary entries and day types outside 1..3 are skipped.
        if (eintrag.Temporar || eintrag.VTag < 1 || eintrag.VTag > 3) continue;
        const TLinienPlan* plan = klammer.Holen(eintrag.Linie, eintrag.VTag);
        if (!plan || plan->ExtLinie == "XXX") continue;
        // Both directions reduce to one name, so each line is listed once. The duplicate check
        // skips the footnote scan of further plans of a line already found.
        const std::string linie = LinieOhneRichtung(plan->Linie.empty() ? eintrag.Linie : plan->Linie);
        if (std::find(linien.begin(), linien.end(), linie) != linien.end()) continue;
        if (PlanNutztFussnote(*plan, fussnoten)) linien.push_back(linie);
    }
    return linien;
}
