/*
 * Builds the texts, colours and small lookups that the timetable window shows for a plan: the
 * window title, the day-type panel, the symbol and image codes of a line, and the footnote area.
 * The helpers read the global objects (the store, footnotes, periods, colour tables and settings),
 * and each one falls back to a default when the global object it needs is absent.
 * FussnotenBereichAufbauen collects a plan's footnotes and their periods. It then appends pieces
 * in a fixed order: the line's note lines, the period spans, and the footnote badges with their
 * texts. Finally it trims the trailing line breaks.
 */
#include "timetable_window/fenster/FahrplanFensterTexte.h"

#include <algorithm>

#include "foundation/druck/EnhString.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable/grund/LinienName.h"
#include "timetable/linien/LinienHinweise.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"

namespace {

constexpr int FensterNachtBusVMittel = 12;
constexpr char FensterNbsp = '\xA0';

// Returns the standard colour when there are no colour tables, and uses colour system 0 when the
// basic settings are missing.
TFarbe FensterFarbeAusTabelle(std::int32_t id, TFarbe standard) {
    if (!FarbTabellen) return standard;
    const int system = GrundEinstellungen ? GrundEinstellungen->GerateFarbSystem : 0;
    return FarbTabellen->FarbeOderStandard(id, system, standard);
}

}  // namespace

std::string FahrplanFensterTitel(const std::string& linie, int vtag, bool editModus) {
    const std::string wort = editModus ? "Fahrplaneditor" : "Fahrplanansicht";
    if (linie.empty()) return wort + " - Quorada";
    const std::string kopf = LinieOhneRichtung(linie) + " " + LinienRichtung(linie);
    // Only day types 1 to 6 get their short name; any other type, such as 8 or 9, gets " T".
    if (vtag >= 1 && vtag <= 6)
        return kopf + " " + VerkehrstagKurzname(vtag, ErweiterteEinstellungen) + " - " + wort + " - Quorada";
    return kopf + " T - " + wort + " - Quorada";
}

std::string LinienFussnoteImVerkehrstag(const std::string& text) {
    std::string ergebnis = text;
    for (const char* anfang : {"Bis ", "Ab ", "Nur ", "Nicht ", "Vom ", "Von "})
        if (ergebnis.rfind(anfang, 0) == 0) {
            ergebnis[0] = static_cast<char>(ergebnis[0] - 'A' + 'a');
            break;
        }
    return ergebnis;
}

std::string VerkehrstagPanelText(const TLinienPlan& plan, bool datenzeileAus) {
    const int vtag = plan.VTag;
    std::string text;
    // The night-bus case is checked first, so a night line of type 1 to 3 reads "Nacht zum …", and
    // only other plans reach the names for types 8 and 9.
    if (plan.VMittel == FensterNachtBusVMittel && vtag >= 1 && vtag <= 3)
        text = "Nacht zum " + VerkehrstagName(vtag, ErweiterteEinstellungen);
    else if (vtag == 8)
        text = "RUR-Tarif";
    else if (vtag == 9)
        text = "RUR-Tarif (bis S 2002)";
    else
        text = VerkehrstagName(vtag, ErweiterteEinstellungen);
    // The external line name comes first only when the data row is switched off.
    if (!plan.ExtLinie.empty() && datenzeileAus) text = plan.ExtLinie + ": " + text;
    // The line footnote is appended in parentheses, with its first word lowercased by
    // LinienFussnoteImVerkehrstag.
    if (plan.LinFussnote > 0 && Fussnoten)
        text += " (" +
                LinienFussnoteImVerkehrstag(Fussnoten->FussnoteOderStandard(plan.LinFussnote)->GetText()) +
                ")";
    return text;
}

void VerkehrstagPanelFarben(int vtag, TFarbe& grund, TFarbe& text) {
    const TFarbe weiss = PaletteRGB(255, 255, 255);
    // White text is the default. Only types 1 to 3 (from the colour table) and type 8 (black)
    // replace it.
    text = weiss;
    if (vtag >= 1 && vtag <= 3) {
        const int system = GrundEinstellungen ? GrundEinstellungen->GerateFarbSystem : 0;
        grund = VerkehrstagFarbe(vtag, vteZeilenHintergrund, true, true, fsZMKAb2022, system, 0);
        text = VerkehrstagFarbe(vtag, vteZeitText, true, true, fsZMKAb2022, system, 0);
    } else if (vtag == 4) {
        grund = PaletteRGB(128, 0, 192);
    } else if (vtag == 5) {
        grund = PaletteRGB(128, 192, 0);
    } else if (vtag == 6) {
        grund = PaletteRGB(0, 128, 192);
    } else if (vtag == 8) {
        grund = PaletteRGB(178, 223, 167);
        text = PaletteRGB(0, 0, 0);
    } else {
        grund = PaletteRGB(128, 128, 128);
    }
}

std::array<bool, 10> VerkehrstageVerfuegbar(const std::string& linie) {
    // Index 0 is never set. Types 1 to 9 are marked when the bare key or the key with "H" or "R"
    // appended is in the store's index.
    std::array<bool, 10> da{};
    const std::string ohne = LinieOhneRichtung(linie);
    for (int vtag = 1; vtag <= 9; ++vtag) {
        // Without the store, every type stays false.
        if (!Gesamtfahrplan) break;
        for (const std::string& k : {ohne, ohne + "H", ohne + "R"})
            if (Gesamtfahrplan->Index.IndexOf(k, vtag) >= 0) da[static_cast<std::size_t>(vtag)] = true;
    }
    // A dynamic-tariff line always offers type 8, even when the index holds no such plan.
    if (BesondereLinien && BesondereLinien->IstDynTarifLinie(ohne)) da[8] = true;
    return da;
}

char LiniensymbolZeichen(int form) {
    switch (form) {
        case 1:
            return 'q';
        case 2:
            return 'r';
        case 3:
            return 's';
        case 10:
            return static_cast<char>(240);
        case 11:
            return static_cast<char>(241);
        case 12:
            return static_cast<char>(242);
        case 13:
            return static_cast<char>(243);
        // Forms that are not listed, including 0, get 'p'.
        default:
            return 'p';
    }
}

int VerkehrsmittelBildNummer(int vmittel) {
    static constexpr std::array<int, 15> bilder{0, 1, 2, 3, 4, 10, 6, 9, 11, 8, 5, 6, 7, 6, 12};
    // Any vehicle type outside 1 to 14 maps to image 0.
    return vmittel >= 1 && vmittel <= 14 ? bilder[static_cast<std::size_t>(vmittel)] : 0;
}

int LinienLabelGroesse(const std::string& extLinie, int entwurfsGroesse) {
    // The label font shrinks with the external line name's length: 4 characters give the design
    // size less 2, 5 give 10, 6 give 8. Any other length, longer ones included, keeps the design
    // size.
    switch (extLinie.size()) {
        case 4:
            return entwurfsGroesse - 2;
        case 5:
            return 10;
        case 6:
            return 8;
        default:
            return entwurfsGroesse;
    }
}

std::string FussnotenBadge(int nr) {
    // One- and two-digit numbers are padded on both sides, 5 to "  5" plus two padding characters
    // and 12 to " 12" plus one. Three or more digits stay bare.
    const std::string zahl = std::to_string(nr);
    if (zahl.size() == 1) return "  " + zahl + std::string(2, FensterNbsp);
    if (zahl.size() == 2) return " " + zahl + std::string(1, FensterNbsp);
    return zahl;
}

std::string TFussnotenBereich::Text() const {
    std::string text;
    for (const TFussnotenBereichStueck& s : Stuecke) text += s.Text;
    return text;
}

namespace {

void SortiertOhneDoppelte(std::vector<int>& werte) {
    std::sort(werte.begin(), werte.end());
    werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
}

// The footnotes of the line, its trips and its stop rows, sorted, each once.
std::vector<int> FussnotenDesPlans(const TLinienPlan& plan) {
    std::vector<int> nummern;
    auto dazu = [&nummern](int n) {
        // Zero and negative numbers mean no footnote and are dropped.
        if (n > 0) nummern.push_back(n);
    };
    dazu(plan.LinFussnote);
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        dazu(plan.GetFussnote1(f));
        dazu(plan.GetFussnoteFA(f));
    }
    // The footnote number of a row is the low 16 bits of its attribute.
    for (int h = 1; h <= plan.GetHStAnz(); ++h) dazu(plan.HStAttribute.GetAttribut(h) & 0xFFFF);
    SortiertOhneDoppelte(nummern);
    return nummern;
}

// The periods of the footnotes, sorted, each once.
std::vector<int> PeriodenDerFussnoten(const std::vector<int>& nummern) {
    std::vector<int> perioden;
    for (int n : nummern) {
        // A footnote without a period, or a missing footnote list, gives 0, which is skipped.
        const int per = Fussnoten ? Fussnoten->FussnoteOderStandard(n)->PER : 0;
        if (per != 0) perioden.push_back(per);
    }
    SortiertOhneDoppelte(perioden);
    return perioden;
}

// The line's notes: the first short note apart, the further short notes and the long notes a line each.
void LinienHinweiseAnfuegen(TFussnotenBereich& bereich, const TLinienPlan& plan, const std::string& datPfad) {
    const std::string linie = LinieOhneRichtung(plan.Linie);
    if (linie.empty()) return;
    auto hinweis = [&](const char* art, int n) {
        return EnhStringToPlainText(LinienHinweisLesen(datPfad, art, linie, 0, 0, 0, n, nullptr),
                                    SpecialCharacters);
    };
    auto zeilen = [&](const char* art, int erste) {
        // Notes are read by number until the first empty one, so a gap ends the list.
        for (int n = erste;; ++n) {
            const std::string h = hinweis(art, n);
            if (h.empty()) break;
            bereich.Stuecke.push_back({h + "\r\n", false, 0, 0});
        }
    };
    // The first short note is kept apart rather than as a piece, which is why its list continues
    // from 2.
    bereich.ErsterHinweis = hinweis("KHINWEIS", 1);
    zeilen("KHINWEIS", 2);
    zeilen("FHINWEIS", 1);
}

// The periods as coloured spans, then the footnotes as badges with their texts.
void PeriodenUndFussnotenAnfuegen(TFussnotenBereich& bereich) {
    const TFarbe schwarz = PaletteRGB(0, 0, 0);
    const TFarbe weiss = PaletteRGB(255, 255, 255);
    auto text = [&bereich](const std::string& t) { bereich.Stuecke.push_back({t, false, 0, 0}); };
    for (int per : bereich.Perioden) {
        const TFussnotenPeriode* p =
            FussnotenPerioden ? FussnotenPerioden->PeriodeOderStandard(per) : nullptr;
        // A period becomes a span with black text on its table background colour. Colour id 15 is
        // used when the period is missing, and white when there are no colour tables.
        bereich.Stuecke.push_back(
            {std::string(1, FensterNbsp) + (p ? p->TEXT : std::string()) + std::string(1, FensterNbsp), true,
             schwarz, FensterFarbeAusTabelle(p ? p->FARBEBG : 15, weiss)});
        // Plain spaces separate the spans.
        text("    ");
    }
    for (int n : bereich.Fussnoten) {
        const TFussnote* f = Fussnoten ? Fussnoten->FussnoteOderStandard(n) : nullptr;
        // A badge shows the footnote's foreground colour on black. Its text follows as a plain
        // piece.
        bereich.Stuecke.push_back(
            {FussnotenBadge(n), true, FensterFarbeAusTabelle(f ? f->FARBEFG : 15, weiss), schwarz});
        text(std::string(1, FensterNbsp) + (f ? f->GetText() : std::string()) + "    ");
    }
}

// The line breaks at the end go, and plain pieces left empty with them.
void ZeilenendenAbschneiden(TFussnotenBereich& bereich) {
    while (!bereich.Stuecke.empty()) {
        std::string& letzter = bereich.Stuecke.back().Text;
        while (!letzter.empty() && (letzter.back() == '\r' || letzter.back() == '\n')) letzter.pop_back();
        // An emptied plain piece is dropped and the piece before it is checked the same way. A
        // span stops the loop even when its text is empty.
        if (!letzter.empty() || bereich.Stuecke.back().Spanne) break;
        bereich.Stuecke.pop_back();
    }
}

}  // namespace

TFussnotenBereich FussnotenBereichAufbauen(const TLinienPlan& plan, const std::string& datPfad) {
    TFussnotenBereich bereich;
    // The periods are derived from the footnote numbers, so the numbers must be collected first.
    bereich.Fussnoten = FussnotenDesPlans(plan);
    bereich.Perioden = PeriodenDerFussnoten(bereich.Fussnoten);
    LinienHinweiseAnfuegen(bereich, plan, datPfad);
    PeriodenUndFussnotenAnfuegen(bereich);
    // Trimming runs last, so it acts on the footnote texts or, when there are none, on the last
    // note line.
    ZeilenendenAbschneiden(bereich);
    return bereich;
}
