/*
 * Holds the table of named setting presets that the stop-timetable dialog offers, and applies one
 * of them once the user confirms. Each entry carries a menu group, a component name, a menu
 * caption, an optional preset value, the kind of message box and the question to show; every
 * question ends with the same closing sentence. The table is built once on first use and handed
 * out by reference. Applying an entry either loads its preset into the settings or, when it has
 * none, resets them to the defaults.
 */
#include "stop_timetables/dialog/HStPlanDialogVoreinstellungen.h"

#include "foundation/druck/MyMessageDlg.h"

namespace {

using VG = THStPlanVorgabe;

// Tells the user that the change becomes final only with OK or Übernehmen; the code here only
// changes the settings object it is given.
const std::string kVoreinstellungSchluss =
    "\r\rDie neuen Einstellungen werden nur dann endgültig übernommen, wenn Sie den Dialog anschließend mit "
    "OK "
    "beenden oder auf Übernehmen klicken.";

// The four question builders differ only in wording; titel goes between the #BBB and #bbb marks
// and each stem ends with a blank.
std::string HausgebrauchFrage(const std::string& titel) {
    return "Alle Einstellungen werden auf die Werte für #BBB" + titel +
           "#bbb für den \"Hausgebrauch\" gesetzt. ";
}

std::string RURVordruckFrage(const std::string& titel) {
    return "Alle Einstellungen werden auf die Werte für den Druck von #BBB" + titel +
           "#bbb auf speziellem Vordruckpapier gesetzt. ";
}

// zweiLeerzeichen puts one extra blank before "gesetzt".
std::string VordruckFrage(const std::string& titel, bool zweiLeerzeichen = false) {
    return "Alle Einstellungen werden auf die Werte für den Druck von #BBB" + titel +
           "#bbb auf speziellem #BBBVordruck#bbbpapier " + (zweiLeerzeichen ? " " : "") + "gesetzt. ";
}

std::string KomplettFrage(const std::string& titel) {
    return "Alle Einstellungen werden auf die Werte für den Druck von #BBB" + titel + "#bbb gesetzt. ";
}

// The brace list follows the member order of THStPlanVoreinstellung: menu group, component name,
// caption, preset, message kind, question.
THStPlanVoreinstellung VoreinstellungEintrag(const char* menue, const char* name, const char* text,
                                             std::optional<VG> vorgabe, TMeldungsArt art,
                                             const std::string& frage) {
    return {menue, name, text, vorgabe, art, frage + kVoreinstellungSchluss};
}

std::vector<THStPlanVoreinstellung> VoreinstellungenAufbauen() {
    // b shows the question as a confirmation and w as a warning; all entries use b except three:
    // the reset to defaults and two presets for home use.
    const TMeldungsArt b = mdBestaetigung;
    const TMeldungsArt w = mdWarnung;
    // The first entry has no preset (std::nullopt), so applying it calls SetDefaults instead of
    // VorgabeAnwenden.
    return {
        VoreinstellungEintrag(
            "", "MenuItemStandard", "Zurücksetzen auf Standard", std::nullopt, w,
            "Alle Einstellungen für Haltestellenfahrpläne werden auf die programmseitigen Voreinstellungen "
            "zurückgesetzt."),
        VoreinstellungEintrag("RUR", "MenuItemRURStadtHeim", "RUR-&Stadtfahrplan (für Hausgebrauch)",
                              VG::StadtHeim, b, HausgebrauchFrage("RUR-Stadtfahrpläne")),
        VoreinstellungEintrag("RUR", "MenuItemRURStadtVordruck", "RUR-Stadtfahrplan (A&ushang auf Vordruck)",
                              VG::StadtVordruck, b, RURVordruckFrage("HVV-Stadtfahrplänen")),
        VoreinstellungEintrag("RUR", "MenuItemRURRegionalHeim", "RUR-&Regionalfahrplan (für Hausgebrauch)",
                              VG::RegionalHeim, b, HausgebrauchFrage("RUR-Regionalfahrpläne")),
        VoreinstellungEintrag("RUR", "MenuItemRURRegionalVordruck",
                              "RUR-Regionalfahrplan (Aus&hang auf Vordruck)", VG::RegionalVordruck, b,
                              RURVordruckFrage("RUR-Regionalfahrplänen")),
        VoreinstellungEintrag("Telvira", "MenuItemTelviraStadt", "Telvira-Stadtfahrplan (auf Vordruck)",
                              VG::TelviraStadt, b, VordruckFrage("Telvira-Stadtfahrplänen")),
        VoreinstellungEintrag("Telvira", "MenuItemTelviraRegional", "Telvira-Regionalfahrplan (auf Vordruck)",
                              VG::TelviraRegional, b, VordruckFrage("Telvira-Regionalfahrplänen", true)),
        VoreinstellungEintrag("VB Korvenau", "MenuItemKorvenauStadtKomplett",
                              "Korvenau-Stadtfahrplan (komplett)", VG::KorvenauStadtKomplett, b,
                              KomplettFrage("Korvenau-Stadtfahrplänen")),
        VoreinstellungEintrag("VB Korvenau", "MenuItemKorvenauStadtVordruck",
                              "Korvenau-Stadtfahrplan (auf Vordruck)", VG::KorvenauStadtVordruck, b,
                              VordruckFrage("Korvenau-Stadtfahrplänen")),
        VoreinstellungEintrag("VB Korvenau", "MenuItemKorvenauRegionalKomplett",
                              "Korvenau-Regionalfahrplan (komplett)", VG::KorvenauRegionalKomplett, b,
                              KomplettFrage("Korvenau-Regionalfahrplänen")),
        VoreinstellungEintrag("VB Korvenau", "MenuItemKorvenauRegionalVordruck",
                              "Korvenau-Regionalfahrplan (auf Vordruck)", VG::KorvenauRegionalVordruck, b,
                              VordruckFrage("Korvenau-Regionalfahrplänen")),
        VoreinstellungEintrag("Drommlinie", "MenuItemDrommlinieStadt", "Drommlinie-Stadtfahrplan",
                              VG::DrommlinieStadt, b, KomplettFrage("Drommlinie-Stadtfahrplänen")),
        VoreinstellungEintrag("Drommlinie", "MenuItemDrommlinieRegional", "Drommlinie-Regionalfahrplan",
                              VG::DrommlinieRegional, b, KomplettFrage("Drommlinie-Regionalfahrplänen")),
        VoreinstellungEintrag("Fennmark", "MenuItemFennmarkStadt", "Fennmark-Stadtfahrplan (auf Vordruck)",
                              VG::FennmarkStadt, b, VordruckFrage("Fennmark-Stadtfahrplänen")),
        VoreinstellungEintrag("Fennmark", "MenuItemFennmarkRegional",
                              "Fennmark-Regionalfahrplan (auf Vordruck)", VG::FennmarkRegional, b,
                              VordruckFrage("Fennmark-Regionalfahrplänen")),
        VoreinstellungEintrag("WKJ", "MenuItemWKJHeim", "WKJ-Fahrplan (für Hausgebrauch)", VG::WKJHeim, w,
                              HausgebrauchFrage("WKJ-Fahrpläne")),
        VoreinstellungEintrag("WKJ", "MenuItemWKJVordruck", "WKJ-Fahrplan (Aushang auf Vordruck)",
                              VG::WKJVordruck, b, VordruckFrage("WKJ-Fahrplänen", true)),
        VoreinstellungEintrag("Weitere", "MenuItemQLZStadtHeim", "&QLZ-Stadtfahrplan (für Hausgebrauch)",
                              VG::QLZStadtHeim, w, HausgebrauchFrage("QLZ-Stadtfahrpläne")),
        VoreinstellungEintrag(
            "Weitere", "MenuItemJQVAushang", "&JQV-Aushangfahrplan (alt)", VG::JQVAushang, b,
            "Alle Einstellungen für Haltestellenfahrpläne werden auf die Werte für die Erstellung von "
            "#BBBAushangfahrplänen bei der JQV#bbb gesetzt.\r\rVerwenden Sie diese Einstellungen nur mit der "
            "speziellen Quorada-Version, in die die PlanB-Fahrplandaten direkt importiert werden!"),
        VoreinstellungEintrag(
            "Weitere", "MenuItemQPFAushang", "&QPF-Aushangfahrplan (alt)", VG::QPFAushang, b,
            "Alle Einstellungen für Haltestellenfahrpläne werden auf die Werte für die Erstellung von "
            "#BBBAushangfahrplänen bei der QPF#bbb gesetzt.\r\rBei einer vorhandenen Datei HSTPVULIN.TXT "
            "werden evtl. die Einstellungen für linkes und rechtes Logo sowie die beiden Textzeilen "
            "dazwischen linienbezogen durch Angaben aus dieser Datei ersetzt."),
    };
}

}  // namespace

const std::vector<THStPlanVoreinstellung>& HStPlanVoreinstellungen() {
    // A function-local static is built on the first call, initialised once even when first calls
    // run concurrently, and every later call returns the same vector.
    static const std::vector<THStPlanVoreinstellung> liste = VoreinstellungenAufbauen();
    return liste;
}

bool HStPlanVoreinstellungAnwenden(const THStPlanVoreinstellung& v, THStPlanEinstellungen& daten) {
    // Any answer other than OK returns false and leaves daten unchanged.
    if (MyMessageDlg(v.Frage, v.Art, Knopf(mbOK) | Knopf(mbAbbrechen), 0) != mrOk) return false;
    if (v.Vorgabe)
        daten.VorgabeAnwenden(*v.Vorgabe);
    else
        daten.SetDefaults();
    return true;
}
