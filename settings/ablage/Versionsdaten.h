#pragma once
// The version data of the installed edition, read from Version.txt in the program folder (an options
// file of KEY=value lines). It names the data revision, the validity period of the timetable data, the
// edition texts, the default fare period and the key part of the settings' registry path.
#include <cstdint>
#include <string>

class TVersionsdaten {
public:
    // All fields at their defaults.
    TVersionsdaten() { Clear(); }

    std::string Revision;           // "0000.000"
    std::string Geltungszeit;       // short label of the validity period, "???"
    std::string GeltungszeitLang;   // "Fahrplanperiode ????"
    std::string AusgabeZeitlich;    // the edition's period text; GeltungszeitLang
    std::string AusgabeInhaltlich;  // the edition's content text, "VU"
    std::string Schlussel;        // key part of the registry path; AusgabeInhaltlich + " " + AusgabeZeitlich
    std::uint8_t ZMKAusgabe = 1;  // the fare association's own edition
    std::int32_t DefTarifPeriode = -1;  // default fare period of the basic settings, -1 = none
    std::string HauptfensterHinweis;    // highlighted notice line of the main window when not empty
    std::string StdTarifSystem;         // key of the standard tariff system, "ZMK"
    // The edition's home town (the place chooser's "Straßen in ..."; empty: the fare area's city) and its
    // district codes (the chooser's "Orte (...)"; empty: none).
    std::string Heimatort;
    std::string Kreiskuerzel;

    // Edition flags: one per regional edition made for a transport firm or district (key in
    // Version.txt = field name).
    std::uint8_t RURAusgabe = 1;          // RUR edition (route tariffing)
    std::uint8_t QKBAusgabe = 0;          // QKB edition (route tariffing)
    std::uint8_t ZOLAAusgabe = 0;         // ZOLA edition (route tariffing)
    std::uint8_t TelviraAusgabe = 0;      // edition made for the firm Telvira
    std::uint8_t VelmtalAusgabe = 0;      // edition of the Velmtal district
    std::uint8_t OberkarstAusgabe = 0;    // edition of the Oberkarst region
    std::uint8_t DrevenstadtAusgabe = 0;  // edition of the Drevenstadt region

    // Sets every field to its default; the derived texts are formed from the defaults.
    void Clear();
    // Clear, then reads the keys of the file (read-only options file); a missing file is reported by
    // the options file and leaves the defaults.
    void LoadFromFile(const std::string& fileName);
    // Fills empty derived texts: AusgabeZeitlich from GeltungszeitLang, then Schlussel.
    void Ergaenzen();
};
