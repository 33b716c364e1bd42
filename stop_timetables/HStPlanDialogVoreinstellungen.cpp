/*
 * Builds the fixed list of presets for the stop-timetable settings dialog and applies one of them
 * after the user confirms. Each entry bundles a menu group, the menu item's object name, its
 * caption, the preset value to apply (none for the program defaults), the kind of message box, and
 * the question the box asks. The list is built once on first use and handed out by reference.
 * HStPlanVoreinstellungAnwenden takes one of its entries and changes the settings only when the
 * user answers OK.
 */
#include "stop_timetables/HStPlanDialogVoreinstellungen.h"

#include "foundation/MyMessageDlg.h"

namespace {

using V = THStPlanVorgabe;

// Eintrag appends this to every question, so each confirmation ends with the reminder that only OK
// or Übernehmen keeps the new values.
const std::string kSchluss =
    "\r\rDie neuen Einstellungen werden nur dann endgültig übernommen, wenn Sie den Dialog anschließend mit "
    "OK "
    "beenden oder auf Übernehmen klicken.";

// The text builders share the opening sentence and differ only in the purpose they name. Each ends
// with a space before the appended kSchluss.
std::string Hausgebrauch(const std::string& titel) {
    return "Alle Einstellungen werden auf die Werte für #BBB" + titel +
           "#bbb für den \"Hausgebrauch\" gesetzt. ";
}

std::string RURVordruck(const std::string& titel) {
    return "Alle Einstellungen werden auf die Werte für den Druck von #BBB" + titel +
           "#bbb auf speziellem Vordruckpapier gesetzt. ";
}

std::string Vordruck(const std::string& titel, bool zweiLeerzeichen = false) {
    return "Alle Einstellungen werden auf die Werte für den Druck von #BBB" + titel +
           "#bbb auf speziellem #BBBVordruck#bbbpapier " + (zweiLeerzeichen ? " " : "") + "gesetzt. ";
}

std::string Komplett(const std::string& titel) {
    return "Alle Einstellungen werden auf die Werte für den Druck von #BBB" + titel + "#bbb gesetzt. ";
}

// The braced list fills THStPlanVoreinstellung's fields in declaration order, so the parameters
// must keep that order. Only the question is changed, by appending kSchluss.
THStPlanVoreinstellung Eintrag(const char* menue, const char* name, const char* text,
                               std::optional<V> vorgabe, TMeldungsArt art, const std::string& frage) {
    return {menue, name, text, vorgabe, art, frage + kSchluss};
}

std::vector<THStPlanVoreinstellung> Aufbauen() {
    // b selects a confirmation box and w a warning box. The reset to defaults and the WKJ and QLZ
    // home presets use the warning.
    const TMeldungsArt b = mdBestaetigung;
    const TMeldungsArt w = mdWarnung;
    // The first entry has no group and no preset, so applying it resets every setting to the
    // program defaults instead of to a preset.
    return {
        Eintrag(
            "", "MenuItemStandard", "Zurücksetzen auf Standard", std::nullopt, w,
            "Alle Einstellungen für Haltestellenfahrpläne werden auf die programmseitigen Voreinstellungen "
            "zurückgesetzt."),
        Eintrag("RUR", "MenuItemRURStadtHeim", "RUR-&Stadtfahrplan (für Hausgebrauch)", V::StadtHeim, b,
                Hausgebrauch("RUR-Stadtfahrpläne")),
        Eintrag("RUR", "MenuItemRURStadtVordruck", "RUR-Stadtfahrplan (A&ushang auf Vordruck)",
                V::StadtVordruck, b, RURVordruck("HVV-Stadtfahrplänen")),
        Eintrag("RUR", "MenuItemRURRegionalHeim", "RUR-&Regionalfahrplan (für Hausgebrauch)", V::RegionalHeim,
                b, Hausgebrauch("RUR-Regionalfahrpläne")),
        Eintrag("RUR", "MenuItemRURRegionalVordruck", "RUR-Regionalfahrplan (Aus&hang auf Vordruck)",
                V::RegionalVordruck, b, RURVordruck("RUR-Regionalfahrplänen")),
        Eintrag("Telvira", "MenuItemTelviraStadt", "Telvira-Stadtfahrplan (auf Vordruck)", V::TelviraStadt, b,
                Vordruck("Telvira-Stadtfahrplänen")),
        Eintrag("Telvira", "MenuItemTelviraRegional", "Telvira-Regionalfahrplan (auf Vordruck)",
                V::TelviraRegional, b, Vordruck("Telvira-Regionalfahrplänen", true)),
        Eintrag("VB Korvenau", "MenuItemKorvenauStadtKomplett", "Korvenau-Stadtfahrplan (komplett)",
                V::KorvenauStadtKomplett, b, Komplett("Korvenau-Stadtfahrplänen")),
        Eintrag("VB Korvenau", "MenuItemKorvenauStadtVordruck", "Korvenau-Stadtfahrplan (auf Vordruck)",
                V::KorvenauStadtVordruck, b, Vordruck("Korvenau-Stadtfahrplänen")),
        Eintrag("VB Korvenau", "MenuItemKorvenauRegionalKomplett", "Korvenau-Regionalfahrplan (komplett)",
                V::KorvenauRegionalKomplett, b, Komplett("Korvenau-Regionalfahrplänen")),
        Eintrag("VB Korvenau", "MenuItemKorvenauRegionalVordruck", "Korvenau-Regionalfahrplan (auf Vordruck)",
                V::KorvenauRegionalVordruck, b, Vordruck("Korvenau-Regionalfahrplänen")),
        Eintrag("Drommlinie", "MenuItemDrommlinieStadt", "Drommlinie-Stadtfahrplan", V::DrommlinieStadt, b,
                Komplett("Drommlinie-Stadtfahrplänen")),
        Eintrag("Drommlinie", "MenuItemDrommlinieRegional", "Drommlinie-Regionalfahrplan",
                V::DrommlinieRegional, b, Komplett("Drommlinie-Regionalfahrplänen")),
        Eintrag("Fennmark", "MenuItemFennmarkStadt", "Fennmark-Stadtfahrplan (auf Vordruck)",
                V::FennmarkStadt, b, Vordruck("Fennmark-Stadtfahrplänen")),
        Eintrag("Fennmark", "MenuItemFennmarkRegional", "Fennmark-Regionalfahrplan (auf Vordruck)",
                V::FennmarkRegional, b, Vordruck("Fennmark-Regionalfahrplänen")),
        Eintrag("WKJ", "MenuItemWKJHeim", "WKJ-Fahrplan (für Hausgebrauch)", V::WKJHeim, w,
                Hausgebrauch("WKJ-Fahrpläne")),
        Eintrag("WKJ", "MenuItemWKJVordruck", "WKJ-Fahrplan (Aushang auf Vordruck)", V::WKJVordruck, b,
                Vordruck("WKJ-Fahrplänen", true)),
        Eintrag("Weitere", "MenuItemQLZStadtHeim", "&QLZ-Stadtfahrplan (für Hausgebrauch)", V::QLZStadtHeim,
                w, Hausgebrauch("QLZ-Stadtfahrpläne")),
        Eintrag(
            "Weitere", "MenuItemJQVAushang", "&JQV-Aushangfahrplan (alt)", V::JQVAushang, b,
            "Alle Einstellungen für Haltestellenfahrpläne werden auf die Werte für die Erstellung von "
            "#BBBAushangfahrplänen bei der JQV#bbb gesetzt.\r\rVerwenden Sie diese Einstellungen nur mit der "
            "speziellen Quorada-Version, in die die PlanB-Fahrplandaten direkt importiert werden!"),
        Eintrag("Weitere", "MenuItemQPFAushang", "&QPF-Aushangfahrplan (alt)", V::QPFAushang, b,
                "Alle Einstellungen für Haltestellenfahrpläne werden auf die Werte für die Erstellung von "
                "#BBBAushangfahrplänen bei der QPF#bbb gesetzt.\r\rBei einer vorhandenen Datei HSTPVULIN.TXT "
                "werden evtl. die Einstellungen für linkes und rechtes Logo sowie die beiden Textzeilen "
                "dazwischen linienbezogen durch Angaben aus dieser Datei ersetzt."),
    };
}

}  // namespace

const std::vector<THStPlanVoreinstellung>& HStPlanVoreinstellungen() {
    // A function-local static is built once, on the first call, and its initialisation is
    // thread-safe since C++11. Callers may therefore keep the returned reference for the whole
    // run.
    static const std::vector<THStPlanVoreinstellung> liste = Aufbauen();
    return liste;
}

bool HStPlanVoreinstellungAnwenden(const THStPlanVoreinstellung& v, THStPlanEinstellungen& daten) {
    // Any answer other than OK, including closing the box, returns false and leaves daten
    // unchanged.
    if (MyMessageDlg(v.Frage, v.Art, Knopf(mbOK) | Knopf(mbAbbrechen), 0) != mrOk) return false;
    // An entry with a preset applies it, and the entry without one falls back to SetDefaults.
    if (v.Vorgabe)
        daten.VorgabeAnwenden(*v.Vorgabe);
    else
        daten.SetDefaults();
    // true tells the caller that the settings were replaced.
    return true;
}
