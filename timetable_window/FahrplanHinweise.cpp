/*
 * Builds the short and long hint texts (TGitterHinweis Kurz and Lang) for the rows and cells of a
 * line plan. The builders cover stop names, the footnote row, a trip's line, train numbers,
 * capacity and time cells. Each builder first checks the stop row or trip number against the plan
 * and returns an empty hint when it is out of range or there is nothing to say. The stop hint
 * gathers numbered parts, keeping short and long forms in step. Where present, the global stop
 * list and footnotes supply names and footnote texts.
 */
#include "timetable_window/FahrplanHinweise.h"

#include <vector>

#include "foundation/Namenstabellen.h"
#include "foundation/Nummerntexte.h"
#include "timetable/FahrplanAnmerkungen.h"
#include "timetable/Fussnoten.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/HaltepunktBuchstabe.h"
#include "timetable/Haltestelle.h"
#include "timetable/Haltestellen.h"
#include "timetable/LinienPlan.h"
#include "timetable/Typografie.h"

namespace {

// The separator goes only between items, so an empty list gives an empty text; empty items are
// still joined.
std::string HinweisVerbunden(const std::vector<std::string>& teile, const std::string& trenner) {
    std::string text;
    for (const std::string& t : teile) {
        if (!text.empty()) text += trenner;
        text += t;
    }
    return text;
}

// Trims spaces, tabs, CR and LF at both ends; a text of only these becomes empty.
std::string HinweisGetrimmt(const std::string& text) {
    const std::size_t a = text.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const std::size_t e = text.find_last_not_of(" \t\r\n");
    return text.substr(a, e - a + 1);
}

// Trips are numbered from 1 up to the plan's trip count.
bool HinweisFahrtGueltig(const TLinienPlan& plan, int fahrt) {
    return fahrt >= 1 && fahrt <= plan.GetFahrtenAnzahl();
}

}  // namespace

TGitterHinweis HStNamenHinweis(const TLinienPlan& plan, int hst, bool ausstattungInTooltip) {
    TGitterHinweis h;
    // Stop rows are numbered from 1 up to GetHStAnz; other rows get an empty hint.
    if (hst < 1 || hst > plan.GetHStAnz()) return h;
    std::vector<std::string> kurz;
    std::vector<std::string> lang;
    // A part with an empty short text is dropped together with its long text, so kurz and lang
    // stay the same length and order.
    auto teil = [&](const std::string& k, const std::string& l) {
        if (k.empty()) return;
        kurz.push_back(k);
        lang.push_back(l);
    };
    const auto zeile = static_cast<std::size_t>(hst);
    // The shown stop supplies the name and stop-point text; the search stop in the next line
    // supplies the equipment.
    const std::int32_t gezeigt = plan.ZugeordneteHStNummer[zeile];
    const std::int32_t such = plan.HStNummer[zeile];
    // An upper-case letter is shown as a departure area and a lower-case letter as a mast number;
    // other values add neither.
    const char buchstabe = HaltepunktBuchstabe(plan.GetHStFlags(hst));
    const THaltestelle* gezeigteHSt = Haltestellen ? Haltestellen->GetHaltestelle(gezeigt) : nullptr;
    const bool gross = buchstabe >= 'A' && buchstabe <= 'Z';
    const bool klein = buchstabe >= 'a' && buchstabe <= 'z';
    // 1. Long name and stopping point.
    const bool langAnders = gezeigteHSt && gezeigteHSt->GetLangname() != gezeigteHSt->Name;
    // Part 1 appears only when the long name differs from the name or the row has a stop-point
    // letter.
    if (langAnders || gross || klein) {
        // Without the stop list the name part is empty, and only the area or mast text remains.
        std::string k = Haltestellen
                            ? KommaLeerzeichenEinfuegen(Haltestellen->GetLangname(plan.VMittel, gezeigt))
                            : std::string();
        std::string l = "Langer Haltestellenname: " + k;
        if (gross) {
            k += ", Abfahrtsbereich " + std::string(1, buchstabe);
            l += ", Abfahrtsbereich " + std::string(1, buchstabe);
        } else if (klein) {
            // The letter counts from 'a' as 1, so 'c' gives "Haltepunkt/Mast 3".
            const std::string mast = "Haltepunkt/Mast " + std::to_string(buchstabe - 'a' + 1);
            k += ", " + mast;
            l += ", " + mast;
        }
        teil(k, l);
    }
    // 2. Boarding and alighting.
    std::string halt;
    // Both flags together mean the vehicle allows neither boarding nor alighting.
    if (plan.IstNurEinsteigen(hst) && plan.IstNurAussteigen(hst))
        halt = "kein Ein- oder Ausstieg möglich";
    else if (plan.IstNurEinsteigen(hst))
        halt = "hält nur zum Einsteigen";
    else if (plan.IstNurAussteigen(hst))
        halt = "hält nur zum Aussteigen";
    // The on-request note joins any boarding text with a comma, or stands alone.
    if (plan.IstBedarfshaltestelle(hst))
        halt += (halt.empty() ? "" : ", ") + std::string("Bedarfshaltestelle (hält nur auf Verlangen)");
    teil(halt, halt);
    // 3. Equipment.
    if (ausstattungInTooltip) {
        const THaltestelle* suchHSt = Haltestellen ? Haltestellen->GetHaltestelle(such) : nullptr;
        std::vector<std::string> ausstattung;
        if (plan.IstBarrierefrei(hst)) ausstattung.push_back("barrierefrei");
        if (suchHSt && suchHSt->HatTaxistand()) ausstattung.push_back("Taxistand");
        if (suchHSt && suchHSt->HatStadtRadStation()) ausstattung.push_back("StadtRAD-Station");
        const std::string a = HinweisVerbunden(ausstattung, ", ");
        teil(a, a);
    }
    // 4. Intermediate destinations.
    std::string ziel;
    if (plan.IstZwischenzielFahrt(hst) && plan.IstZwischenzielLinie(hst))
        ziel = "fahrten- und linienbezogenes Zwischenziel";
    else if (plan.IstZwischenzielFahrt(hst))
        ziel = "fahrtbezogenes Zwischenziel";
    else if (plan.IstZwischenzielLinie(hst))
        ziel = "linienbezogenes Zwischenziel";
    teil(ziel, ziel);
    // 5. The stop-attribute footnote.
    const int fn = plan.HStAttribute.GetAttribut(hst) & 0xFFFF;
    if (fn > 0) {
        const std::string f = std::to_string(fn) + ": " +
                              (Fussnoten ? Fussnoten->FussnoteOderStandard(fn)->GetText() : std::string());
        teil(f, f);
    }
    // The short form puts one part per line, while the long form runs them together.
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
    // The "not today" line is shown only on request and only for traffic-day types 1 to 3.
    const bool rot = heuteRot && plan.VTag >= 1 && plan.VTag <= 3;
    // There is no hint when there are no footnotes, none of the trip bits under mask 0xCF is set
    // and the trip is not marked red.
    if (f1 <= 0 && fa <= 0 && (bits & 0xCF) == 0 && !rot) return h;
    std::vector<std::string> zeilen;
    // Footnote texts are trimmed, and zeile drops any that end up empty.
    auto text = [](int n) {
        return Fussnoten ? HinweisGetrimmt(Fussnoten->FussnoteOderStandard(n)->GetText()) : std::string();
    };
    auto zeile = [&zeilen](const std::string& z) {
        if (!z.empty()) zeilen.push_back(z);
    };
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
    // The short form gives one line per note, and the long form separates them with a spaced dash.
    h.Kurz = HinweisVerbunden(zeilen, "\r");
    h.Lang = HinweisVerbunden(zeilen, "  -  ");
    return h;
}

TGitterHinweis FahrtlinienHinweis(const TLinienPlan& plan, int fahrt) {
    TGitterHinweis h;
    if (!HinweisFahrtGueltig(plan, fahrt)) return h;
    const TFahrtattribut a = plan.GetAttribute(fahrt);
    // A trip without its own mode or line gets no hint.
    if (a.VMittel == 0 && a.Linie.empty()) return h;
    std::string text;
    // Only mode codes 1 to 14 have a name here; other codes are left out of the text.
    if (a.VMittel >= 1 && a.VMittel <= 14) text += ", " + std::string(VerkehrsmittelNamen[a.VMittel]);
    if (!a.Linie.empty()) text += ", Linie " + a.Linie;
    // Strips the leading separator of the first part. For example, line "5" alone builds ", Linie
    // 5" and shows "Linie 5".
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
    // "Zug" is used for a trip with mode 1 to 4, and for a trip without its own mode in a plan
    // with mode 1 to 4. Everything else says "Fahrt".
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
    // A capacity of zero or less means none is recorded, so there is no hint.
    if (a.Kapazitat <= 0) return h;
    h.Kurz = "Kapazität: " + std::to_string(a.Kapazitat);
    h.Lang = h.Kurz;
    return h;
}

TGitterHinweis ZeitzellenHinweis(const TLinienPlan& plan, int fahrt, int hst) {
    TGitterHinweis h;
    // Needs a valid trip and stop row and a remarks source on the plan.
    if (!HinweisFahrtGueltig(plan, fahrt) || hst < 1 || hst > plan.GetHStAnz() || !plan.Anmerkungen) return h;
    const std::string text = plan.Anmerkungen->AnmerkungsText(
        plan.Linie, plan.VTag, plan.GetFussnote(fahrt), hst, fahrt, plan.GetZeit(fahrt, hst),
        plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)]);
    // Only the short text is filled; Lang stays empty.
    h.Kurz = text;
    return h;
}
