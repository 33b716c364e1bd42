/*
 * Turns a line plan's rows into text and data for other tools. Rows are mapped to stops through
 * ZugeordneteHStNummer. VerlaufDateiZeilen cleans the destination names and shortens them at the
 * comma when they are not ambiguous. BedienendeLinien merges the line lists of the stops. The
 * clipboard struct carries four symbol values from one plan to another and remembers the line they
 * belong to. The last two helpers save a plan file without changing the current folder and accept
 * only http or https texts.
 */
#include "timetable_window/werkzeuge/FahrplanEditorWerkzeuge.h"

#include <algorithm>
#include <set>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/OrdnerWahren.h"
#include "foundation/text/Zeichenklassen.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/LinienPlanDatei.h"

namespace {

std::string Zielname(const TLinienPlan& plan, int zeile) {
    // Gives an empty name when the plan has no stop list or the list has no stop for that number.
    const THaltestelle* stop =
        plan.Haltestellen
            ? plan.Haltestellen->GetHaltestelle(plan.ZugeordneteHStNummer[static_cast<std::size_t>(zeile)])
            : nullptr;
    return stop ? HaltestellenNameBereinigen(stop->GetZielname(), 1) : std::string();
}

std::string VorKomma(const std::string& name) {
    // With no comma, find returns npos and the whole name is kept.
    return name.substr(0, name.find(','));
}

// The prefix of the first alias line.
std::string AliasPraefix(const std::string& alias) {
    // The first token ends at a comma or a space. For example, " AST, 12" gives "AST" and thus
    // "Anruf-Sammel-Taxi ", while an unknown token or an empty alias gives no prefix.
    const std::size_t anfang = alias.find_first_not_of(", ");
    if (anfang == std::string::npos) return {};
    const std::string erste = alias.substr(anfang, alias.find_first_of(", ", anfang) - anfang);
    if (erste == "AST") return "Anruf-Sammel-Taxi ";
    if (erste == "ALT") return "Anruf-Linien-Taxi ";
    if (erste == "ASM") return "Anruf-Sammel-Mobil ";
    return {};
}

}  // namespace

std::string VerlaufDateiZeilen(const TLinienPlan& plan, const std::vector<int>& zeilen) {
    std::vector<std::string> namen;
    for (int r : zeilen) namen.push_back(Zielname(plan, r));
    // Names whose part before the comma equals an earlier name keep their comma part.
    std::set<std::string> behalten;
    for (std::size_t i = 0; i < namen.size(); ++i)
        for (std::size_t j = i + 1; j < namen.size(); ++j) {
            const std::string frueher = HaltestellenNameBereinigen(namen[i], 2);
            if (VorKomma(frueher) == VorKomma(HaltestellenNameBereinigen(namen[j], 2)))
                behalten.insert(frueher);
        }
    const std::string praefix = AliasPraefix(plan.AliasLinien);
    auto zeile = [&](const std::string& linie, const std::vector<std::string>& folge) {
        std::string text = "L:" + linie + ":";
        for (std::size_t i = 0; i < folge.size(); ++i) {
            std::string name = folge[i];
            if (name.find(',') != std::string::npos && !behalten.count(VorKomma(name))) name = VorKomma(name);
            // The prefix goes on the first name only and before the "@". For example, "Bahnhof"
            // with an AST alias becomes "@Anruf-Sammel-Taxi Bahnhof".
            if (i == 0) name = praefix + name;
            if (i == 0 || i + 1 == folge.size()) name = "@" + name;
            if (i > 0) text += '\\';
            text += name;
        }
        return text;
    };
    const std::string& linie = plan.Linie;
    // The last letter of the key gives the direction; an empty key gives 0, so no second line is
    // written.
    const char richtung = linie.empty() ? 0 : linie.back();
    std::string text = zeile(linie, namen);
    if (richtung == 'H') {
        std::vector<std::string> rueckwaerts(namen.rbegin(), namen.rend());
        // For a key such as "12H" the second line has the key "12R" and the names in reverse row
        // order.
        text += "\r\n" + zeile(linie.substr(0, linie.size() - 1) + "R", rueckwaerts);
    }
    return text;
}

std::vector<std::string> BedienendeLinien(const TLinienPlan& plan, const THaltestellenTabelle& tabelle,
                                          const std::vector<int>& zeilen) {
    std::set<std::string> linien;
    for (int r : zeilen) {
        TMyStringList liste;
        tabelle.GetLinien(plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)], liste);
        for (int i = 0; i < liste.Count(); ++i) linien.insert(liste.Get(i));
    }
    return {linien.begin(), linien.end()};
}

bool ErsteLetzteVerlauf(const TLinienPlan& plan, std::string& erste, std::string& letzte,
                        std::string& verlauf) {
    // Rows are counted from 1, so the first stop is row 1 and the last is row GetHStAnz().
    if (plan.GetHStAnz() < 1 || !plan.Haltestellen) return false;
    auto name = [&plan](int zeile) {
        return plan.Haltestellen->GetZielname(plan.VMittel,
                                              plan.ZugeordneteHStNummer[static_cast<std::size_t>(zeile)]);
    };
    erste = name(1);
    letzte = name(plan.GetHStAnz());
    verlauf = "@" + erste + "\\@" + letzte;
    return true;
}

void TSymbolEigenschaftenClipboard::Kopieren(const TLinienPlan& plan) {
    Linie = LinieOhneRichtung(plan.Linie);
    Farbe = plan.Farbe1;
    Farbe2 = plan.Farbe2;
    Form = plan.Form;
    SpecSymbol = plan.Symbol;
}

void TSymbolEigenschaftenClipboard::Setzen(TLinienPlan& plan) {
    plan.Farbe1 = Farbe;
    plan.Farbe2 = Farbe2;
    plan.Form = Form;
    plan.Symbol = SpecSymbol;
    // After Setzen the stored line is the target plan's, so AndereLinie is false for that plan
    // until the next Kopieren.
    Linie = LinieOhneRichtung(plan.Linie);
}

bool TSymbolEigenschaftenClipboard::AndereLinie(const TLinienPlan& plan) const {
    return Linie != LinieOhneRichtung(plan.Linie);
}

std::string AlsEinzeldateiSpeichern(TLinienPlan& plan, const std::string& ordner) {
    // The guard is declared before the save, so the current folder is restored when the function
    // ends, even if SaveToLFPFile throws.
    const TOrdnerWahren ordnerWahren;
    SaveToLFPFile(plan, ordner);
    return LFPDateiName(plan, ordner);
}

bool IstWebAdresse(const std::string& text) {
    auto beginntMit = [&text](std::string_view anfang) {
        return text.size() > anfang.size() &&
               AsciiGrossText(std::string_view(text).substr(0, anfang.size())) == anfang;
    };
    return beginntMit("HTTP://") || beginntMit("HTTPS://");
}
