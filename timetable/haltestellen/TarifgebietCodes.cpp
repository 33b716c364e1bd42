/*
 * Converts the fare area's numeric codes into display texts and back, and answers whether a zone
 * or district belongs to the core area or to the special fare. The reverse lookups for areas and
 * districts scan the number range and compare each candidate with the forward function's text, so
 * both directions follow from the same table or switch. Zones are read back by parsing the text as
 * a number instead. All state is the constant tables and limits in the anonymous namespace.
 */
#include "timetable/haltestellen/TarifgebietCodes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"

namespace {

// Tariff areas 200 to 218 in order.
constexpr std::array<std::string_view, 19> SVTarifbereiche = {
    "SVU", "SVE", "SVW", "SVB", "SVS", "SVO", "SVF", "SVR", "SVM", "SVZ",
    "SVI", "SVG", "SVA", "SVT", "SVC", "SVL", "SVK", "SVH", "SVN",
};
constexpr int ErsterSVTarifbereich = 200;
// Gives 218 (200 plus 19 entries minus one). It is also the upper bound of the reverse scan in
// TarifbereichNummer, so an entry added to the table is found there without further change.
constexpr int LetzterTarifbereich = ErsterSVTarifbereich + static_cast<int>(SVTarifbereiche.size()) - 1;

// TarifzoneNummer rejects anything above this, so a text "10000" reads back as -1 just like
// unreadable text.
constexpr int LetzteTarifzone = 9999;

struct TKreis {
    std::string_view Kuerzel;
    std::string_view Name;
};

// The districts of the fare area, numbered from 1; the city of the area comes first.
constexpr std::array<TKreis, 20> Kreise = {{
    {"QS", "Quorstadt"},
    {"ALW", "Landkreis Altwald"},
    {"BRH", "Landkreis Brunnhausen"},
    {"DÜR", "Landkreis Dürrenfeld"},
    {"EST", "Landkreis Eschental"},
    {"FLB", "Landkreis Fleckenberg"},
    {"GRW", "Landkreis Grauwiesen"},
    {"HOL", "Landkreis Hollerbach"},
    {"KÄM", "Landkreis Kämmerau"},
    {"LIN", "Landkreis Lindenhain"},
    {"MÖS", "Landkreis Mösingen"},
    {"NOR", "Landkreis Nordmark"},
    {"OBT", "Landkreis Obertal"},
    {"RAB", "Landkreis Rabenstein"},
    {"SWF", "Landkreis Schwarzfurt"},
    {"TAN", "Landkreis Tannhöhe"},
    {"ÜBL", "Landkreis Überlingsau"},
    {"WEI", "Landkreis Weidenbrück"},
    {"ZIE", "Landkreis Ziegelfeld"},
    {"SDS", "Stadt Südstein"},
}};
constexpr std::string_view UnbekannterKreisKuerzel = "XX";
constexpr std::string_view UnbekannterKreisName = "Unbekannter Landkreis";

// Zones of the special fare (kind 8); the first two belong to it only up to fare period 13.
constexpr std::array<int, 17> SonderTarifzonen = {838,  918,  1107, 1117, 1127, 1108, 1118, 1109, 1159,
                                                  1207, 1217, 1227, 1237, 1247, 1208, 1209, 1259};
constexpr int LetzteTarifperiodeMitAltenSonderzonen = 13;

constexpr std::array<int, 9> SonderTarifkreise = {2, 4, 5, 6, 7, 8, 9, 15, 17};

bool Enthaelt(const auto& liste, int wert) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

}  // namespace

std::string TarifbereichText(int nummer) {
    if (nummer == -1) return {};
    if (nummer >= 1 && nummer <= 99) return "R" + ZweiStellig(nummer);
    switch (nummer) {
        case 100:
            return "IS";
        case 101:
            return "City";
        case 102:
            return "SV";
        case 103:
            return "CB";
        default:
            break;
    }
    // The index is the offset from the first SV area. For example, 205 - 200 = 5 picks the sixth
    // entry, "SVO".
    if (nummer >= ErsterSVTarifbereich && nummer <= LetzterTarifbereich)
        return std::string(SVTarifbereiche[static_cast<std::size_t>(nummer - ErsterSVTarifbereich)]);
    return "???";
}

int TarifbereichNummer(const std::string& text) {
    // Numbers without a code of their own ("???") are not found.
    for (int nummer = 1; nummer <= LetzterTarifbereich; ++nummer) {
        const std::string code = TarifbereichText(nummer);
        if (code != "???" && code == text) return nummer;
    }
    return -1;
}

std::string TarifzoneText(int zone) {
    if (zone == -1) return {};
    // Only 0 is padded to three characters. Other zones are plain decimal, so zone 5 gives "5",
    // not "005".
    if (zone == 0) return "000";
    return std::to_string(zone);
}

int TarifzoneNummer(const std::string& text) {
    int zone = 0;
    // A negative or too-large number gives -1, the same result as a text GanzeZahlLesen cannot
    // read.
    if (GanzeZahlLesen(text, zone) && zone >= 0 && zone <= LetzteTarifzone) return zone;
    return -1;
}

std::string TarifringText(int ring) {
    if (ring == -1) return {};
    // The letter is counted from 'A': ring 3 gives 'A' + 2 = 'C'.
    if (ring >= 1 && ring <= 8) return std::string(1, static_cast<char>('A' + ring - 1));
    return "X";
}

// The ring is picked by the first upper band the zone does not exceed. For example, zone 650 of
// kind 8 passes 299 and 599 and stops at 699, giving ring 3. Zones above 1299 give -1.
int TarifringVonZone(int zone, int art) {
    if (art != 8 || zone < 0) return -1;
    if (zone <= 299) return 1;
    if (zone <= 599) return 2;
    if (zone <= 699) return 3;
    if (zone <= 799) return 4;
    if (zone <= 999) return 5;
    if (zone <= 1099) return 6;
    if (zone <= 1199) return 7;
    if (zone <= 1299) return 8;
    return -1;
}

std::string KreisKuerzel(int kreis) {
    if (kreis == -1) return {};
    // Districts are numbered from 1, so the index is kreis - 1 and district 1 is the table's first
    // entry.
    if (kreis >= 1 && kreis <= static_cast<int>(Kreise.size()))
        return std::string(Kreise[static_cast<std::size_t>(kreis - 1)].Kuerzel);
    return std::string(UnbekannterKreisKuerzel);
}

std::string KreisName(int kreis) {
    if (kreis == -1) return {};
    if (kreis >= 1 && kreis <= static_cast<int>(Kreise.size()))
        return std::string(Kreise[static_cast<std::size_t>(kreis - 1)].Name);
    return std::string(UnbekannterKreisName);
}

int KreisNummer(const std::string& text) {
    // Matching works case-insensitively only because every short code in the table is stored
    // upper-case.
    const std::string gross = AnsiGrossbuchstaben(text);
    // One beyond the districts: the code of unknown numbers, so that "XX" reads back as 21.
    for (int kreis = 1; kreis <= static_cast<int>(Kreise.size()) + 1; ++kreis)
        if (KreisKuerzel(kreis) == gross) return kreis;
    return -1;
}

bool IstZoneImKernbereich(int zone, int art) {
    if (art == 8) return zone >= 0 && zone <= 599;
    // Kind 9 uses the same 0..599 block minus two zones, plus 607 from outside it. So zone 518 is
    // core for kind 8 but not for kind 9.
    if (art == 9) return (zone >= 0 && zone <= 599 && zone != 509 && zone != 518) || zone == 607;
    return false;
}

bool IstSonderTarifzone(int zone, int art, int tarifperiode) {
    if (art != 8) return false;
    // This check comes before the table search, because the table still lists 838 and 918. For
    // example, 838 in fare period 14 returns false here.
    if (tarifperiode > LetzteTarifperiodeMitAltenSonderzonen && (zone == 838 || zone == 918)) return false;
    return Enthaelt(SonderTarifzonen, zone);
}

bool IstSonderTarifkreis(int kreis, int art) {
    return art == 8 && Enthaelt(SonderTarifkreise, kreis);
}

std::string ZahlgrenzeText(int zahlgrenze) {
    if (zahlgrenze == -1) return {};
    // Fare stage 0 is shown as a space and a bar, and 99 as "Zg", so two-digit output covers only
    // 1..98.
    if (zahlgrenze == 0) return " |";
    if (zahlgrenze >= 1 && zahlgrenze <= 98) return ZweiStellig(zahlgrenze);
    if (zahlgrenze == 99) return "Zg";
    return "??";
}

std::string ZahlOderLeer(int zahl) {
    if (zahl == -1) return {};
    return std::to_string(zahl);
}
