/*
 * Builds the tool-tip and status-bar hints of the timetable grid from a TLinienPlan. The helpers
 * in the anonymous namespace each give one fragment about a stop row: the long name and stopping
 * point, the boarding rules, the equipment, the intermediate destination and the stop footnote.
 * HStNamenHinweis collects the non-empty fragments into parallel short and long lists and joins
 * them. The trip hints first check the trip number against GetFahrtenAnzahl and otherwise return
 * an empty hint. The globals Haltestellen and Fussnoten are null-checked before each use.
 */
#include "timetable_window/fenster/FahrplanHinweise.h"

#include <string>
#include <utility>
#include <vector>

#include "foundation/text/Namenstabellen.h"
#include "foundation/text/Nummerntexte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/grund/Typografie.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Puts the separator only between neighbours once text is non-empty, so {"a","b"} with ", " gives
// "a, b" and an empty list gives "". Callers drop empty parts before joining.
std::string HinweisVerbunden(const std::vector<std::string>& teile, const std::string& trenner) {
    std::string text;
    for (const std::string& t : teile) {
        if (!text.empty()) text += trenner;
        text += t;
    }
    return text;
}

// Strips spaces, tabs, CR and LF from both ends, so "  x \r\n" becomes "x". An empty or
// all-whitespace string gives "".
std::string HinweisGetrimmt(const std::string& text) {
    const std::size_t a = text.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const std::size_t e = text.find_last_not_of(" \t\r\n");
    return text.substr(a, e - a + 1);
}

// Trips are numbered from 1 up to GetFahrtenAnzahl() inclusive.
bool HinweisFahrtGueltig(const TLinienPlan& plan, int fahrt) {
    return fahrt >= 1 && fahrt <= plan.GetFahrtenAnzahl();
}

// The short and the long text of the long name and the stopping point; empty when the long name is the
// name and the row has no stopping point.
std::pair<std::string, std::string> LangnameHinweis(const TLinienPlan& plan, int hst) {
    // The index is not checked here, so hst must already lie in 1..GetHStAnz(). HStNamenHinweis
    // ensures this before calling.
    const std::int32_t gezeigt = plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)];
    const char buchstabe = HaltepunktBuchstabe(plan.GetHStFlags(hst));
    const THaltestelle* gezeigteHSt = Haltestellen ? Haltestellen->GetHaltestelle(gezeigt) : nullptr;
    const bool gross = buchstabe >= 'A' && buchstabe <= 'Z';
    const bool klein = buchstabe >= 'a' && buchstabe <= 'z';
    const bool langAnders = gezeigteHSt && gezeigteHSt->GetLangname() != gezeigteHSt->Name;
    // No hint when the long name equals the name and the flags carry no letter. With a letter, the
    // long name is still shown before the suffix.
    if (!langAnders && !gross && !klein) return {};
    std::string k = Haltestellen ? KommaLeerzeichenEinfuegen(Haltestellen->GetLangname(plan.VMittel, gezeigt))
                                 : std::string();
    std::string l = "Langer Haltestellenname: " + k;
    std::string zusatz;
    if (gross)
        zusatz = ", Abfahrtsbereich " + std::string(1, buchstabe);
    else if (klein)
        zusatz = ", Haltepunkt/Mast " + std::to_string(buchstabe - 'a' + 1);
    // An uppercase letter names a departure area, and a lowercase one a pole counted from 'a', so
    // 'c' gives ", Haltepunkt/Mast 3" (99-97+1). Only the long part carries the "Langer
    // Haltestellenname: " prefix.
    return {k + zusatz, l + zusatz};
}

// Boarding and alighting, and the request stop.
std::string HaltHinweis(const TLinienPlan& plan, int hst) {
    std::string halt;
    // Both flags together mean no boarding and no alighting. This test must come first, because
    // either single-flag branch would otherwise catch the case.
    if (plan.IstNurEinsteigen(hst) && plan.IstNurAussteigen(hst))
        halt = "kein Ein- oder Ausstieg möglich";
    else if (plan.IstNurEinsteigen(hst))
        halt = "hält nur zum Einsteigen";
    else if (plan.IstNurAussteigen(hst))
        halt = "hält nur zum Aussteigen";
    // The request-stop note is appended and gets a ", " only when a boarding note already stands
    // before it.
    if (plan.IstBedarfshaltestelle(hst))
        halt += (halt.empty() ? "" : ", ") + std::string("Bedarfshaltestelle (hält nur auf Verlangen)");
    return halt;
}

// The equipment of the searched stop.
std::string AusstattungsHinweis(const TLinienPlan& plan, int hst) {
    // Equipment refers to the searched stop (HStNummer), not the shown one. Accessibility comes
    // from the plan row, while the taxi rank and bike station come from the stop record.
    const std::int32_t such = plan.HStNummer[static_cast<std::size_t>(hst)];
    const THaltestelle* suchHSt = Haltestellen ? Haltestellen->GetHaltestelle(such) : nullptr;
    std::vector<std::string> ausstattung;
    if (plan.IstBarrierefrei(hst)) ausstattung.push_back("barrierefrei");
    if (suchHSt && suchHSt->HatTaxistand()) ausstattung.push_back("Taxistand");
    if (suchHSt && suchHSt->HatStadtRadStation()) ausstattung.push_back("StadtRAD-Station");
    return HinweisVerbunden(ausstattung, ", ");
}

std::string ZwischenzielHinweis(const TLinienPlan& plan, int hst) {
    const bool fahrt = plan.IstZwischenzielFahrt(hst);
    const bool linie = plan.IstZwischenzielLinie(hst);
    if (fahrt && linie) return "fahrten- und linienbezogenes Zwischenziel";
    if (fahrt) return "fahrtbezogenes Zwischenziel";
    if (linie) return "linienbezogenes Zwischenziel";
    return {};
}

// The footnote of the stop attributes with its text.
std::string HStFussnotenHinweis(const TLinienPlan& plan, int hst) {
    // Only the low 16 bits of the attribute hold the footnote number, so 0x00010005 gives footnote
    // 5. Zero means no footnote.
    const int fn = plan.HStAttribute.GetAttribut(hst) & 0xFFFF;
    if (fn <= 0) return {};
    // Without the Fussnoten list, only "n: " remains.
    return std::to_string(fn) + ": " +
           (Fussnoten ? Fussnoten->FussnoteOderStandard(fn)->GetText() : std::string());
}

}  // namespace

// Rows outside 1..GetHStAnz() give an empty hint, which also guards the unchecked array reads in
// the helpers. Fragments appear in a fixed order: long name, stopping, equipment (only when
// ausstattungInTooltip), intermediate destination, footnote.
TGitterHinweis HStNamenHinweis(const TLinienPlan& plan, int hst, bool ausstattungInTooltip) {
    TGitterHinweis h;
    if (hst < 1 || hst > plan.GetHStAnz()) return h;
    std::vector<std::string> kurz;
    std::vector<std::string> lang;
    // Keeps kurz and lang in step. A fragment is dropped whenever its short form is empty, so a
    // long form never appears without its short one.
    auto teil = [&](const std::string& k, const std::string& l) {
        if (k.empty()) return;
        kurz.push_back(k);
        lang.push_back(l);
    };
    const auto [langKurz, langLang] = LangnameHinweis(plan, hst);
    teil(langKurz, langLang);
    const std::string halt = HaltHinweis(plan, hst);
    teil(halt, halt);
    if (ausstattungInTooltip) {
        const std::string ausstattung = AusstattungsHinweis(plan, hst);
        teil(ausstattung, ausstattung);
    }
    const std::string ziel = ZwischenzielHinweis(plan, hst);
    teil(ziel, ziel);
    const std::string fussnote = HStFussnotenHinweis(plan, hst);
    teil(fussnote, fussnote);
    // In the tool tip each fragment gets its own line; in the status bar they run on one line.
    h.Kurz = HinweisVerbunden(kurz, "\r");
    h.Lang = HinweisVerbunden(lang, ", ");
    return h;
}

TGitterHinweis FussnotenZeileHinweis(const TLinienPlan& plan, int fahrt, bool heuteRot) {
    TGitterHinweis h;
    if (!HinweisFahrtGueltig(plan, fahrt)) return h;
    const int f1 = plan.GetFussnote1(fahrt);
    const int fa = plan.GetFussnoteFA(fahrt);
    const std::uint8_t bits = plan.FahrtByte[static_cast<std::size_t>(fahrt)];
    // The "not today" line applies only to traffic-day types 1 to 3.
    const bool rot = heuteRot && plan.VTag >= 1 && plan.VTag <= 3;
    // Early exit when nothing would be written. Flag bits outside the mask 0xCF do not by
    // themselves produce a hint.
    if (f1 <= 0 && fa <= 0 && (bits & 0xCF) == 0 && !rot) return h;
    std::vector<std::string> zeilen;
    // Footnote texts are trimmed, and an empty result is skipped by zeile.
    auto text = [](int n) {
        return Fussnoten ? HinweisGetrimmt(Fussnoten->FussnoteOderStandard(n)->GetText()) : std::string();
    };
    auto zeile = [&zeilen](const std::string& z) {
        if (!z.empty()) zeilen.push_back(z);
    };
    // Line order: not today, on-call, footnote 1, footnote FA, then the trip flags in the order
    // tested.
    if (rot) zeile("Fährt heute nicht.");
    if (bits & TLinienPlan::FahrtAST) zeile("Diese Fahrt verkehrt nur nach telefonischer Anmeldung.");
    if (f1 > 0) zeile(text(f1));
    if (fa > 0) zeile(text(fa));
    if (bits & TLinienPlan::FahrtNiederflur)
        zeile("Auf dieser Fahrt wird in der Regel ein Niederflurfahrzeug eingesetzt.");
    if (bits & TLinienPlan::FahrtFurAushangGesperrt)
        zeile("Diese Fahrt erscheint nicht im Haltestellenfahrplan.");
    if (bits & TLinienPlan::FahrtFurISAGesperrt) zeile("Diese Fahrt ist für den ISA-Export gesperrt.");
    if (bits & TLinienPlan::FahrtISAPseudofahrt) zeile("Dies ist eine Pseudofahrt für den ISA-Export.");
    if (bits & TLinienPlan::FahrtDeaktiviert) zeile("Diese Fahrt ist deaktiviert.");
    h.Kurz = HinweisVerbunden(zeilen, "\r");
    h.Lang = HinweisVerbunden(zeilen, "  -  ");
    return h;
}

TGitterHinweis FahrtlinienHinweis(const TLinienPlan& plan, int fahrt) {
    TGitterHinweis h;
    if (!HinweisFahrtGueltig(plan, fahrt)) return h;
    const TFahrtattribut a = plan.GetAttribute(fahrt);
    if (a.VMittel == 0 && a.Linie.empty()) return h;
    std::string text;
    // Only mode numbers 1 to 14 are named. Any other mode leaves just the line.
    if (a.VMittel >= 1 && a.VMittel <= 14) text += ", " + std::string(VerkehrsmittelNamen[a.VMittel]);
    if (!a.Linie.empty()) text += ", Linie " + a.Linie;
    // Removes the leading ", " of the first part. Mode 3 with line "5" gives "<name of 3>, Linie
    // 5", and a line alone gives "Linie 5".
    if (text.rfind(", ", 0) == 0) text.erase(0, 2);
    h.Kurz = text;
    h.Lang = "Diese Fahrt fährt als " + text;
    return h;
}

TGitterHinweis ZugnummernHinweis(const TLinienPlan& plan, int fahrt) {
    TGitterHinweis h;
    if (!HinweisFahrtGueltig(plan, fahrt)) return h;
    const TFahrtattribut a = plan.GetAttribute(fahrt);
    if (a.Zug.empty()) return h;
    std::string wort;
    // "Zug " is used when the trip's own mode is 1 to 4, or when it has none (0) and the plan's
    // mode is 1 to 4. Plan mode 2 with trip mode 0 gives "Zug ", and plan mode 2 with trip mode 7
    // gives "Fahrt ".
    if (plan.VMittel >= 1 && plan.VMittel <= 4 && a.VMittel == 0)
        wort = "Zug ";
    else
        wort = a.VMittel >= 1 && a.VMittel <= 4 ? "Zug " : "Fahrt ";
    std::string praefix;
    std::string nummer;
    PraefixUndNummerTrennen(a.Zug, praefix, nummer);
    praefix = HinweisGetrimmt(praefix);
    const std::string text =
        wort + (!praefix.empty() && !nummer.empty() ? praefix + " " + nummer : praefix + nummer);
    h.Kurz = text;
    h.Lang = text;
    return h;
}

TGitterHinweis KapazitaetHinweis(const TLinienPlan& plan, int fahrt) {
    TGitterHinweis h;
    if (!HinweisFahrtGueltig(plan, fahrt)) return h;
    const TFahrtattribut a = plan.GetAttribute(fahrt);
    // Zero or negative capacity gives no hint.
    if (a.Kapazitat <= 0) return h;
    h.Kurz = "Kapazität: " + std::to_string(a.Kapazitat);
    h.Lang = h.Kurz;
    return h;
}

TGitterHinweis ZeitzellenHinweis(const TLinienPlan& plan, int fahrt, int hst) {
    TGitterHinweis h;
    // Needs a valid trip, a valid row and a remark source on the plan. Only Kurz is set, so Text()
    // yields the remark without "|".
    if (!HinweisFahrtGueltig(plan, fahrt) || hst < 1 || hst > plan.GetHStAnz() || !plan.Anmerkungen) return h;
    // The remark depends on the line, the traffic-day type, the trip's footnote, the row, the
    // trip, the cell's time and the shown stop number.
    const std::string text = plan.Anmerkungen->AnmerkungsText(
        plan.Linie, plan.VTag, plan.GetFussnote(fahrt), hst, fahrt, plan.GetZeit(fahrt, hst),
        plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)]);
    h.Kurz = text;
    return h;
}
