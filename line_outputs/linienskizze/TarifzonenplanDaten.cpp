/*
 * Holds the fixed tariff-zone table and works out which rings a plan's zone list covers
 * completely. RingVollstaendig scans the whole table for one ring's zones and looks up each zone's
 * text in Zonen. ZonenText calls it once for each ring from 1 to 8, writes the letters of the
 * complete rings first, and then lists only those zones whose ring is not complete.
 * TarifzonenDerRinge walks the same table in its own order to build the zone text for a range of
 * rings.
 */
#include "line_outputs/linienskizze/TarifzonenplanDaten.h"

#include "timetable/haltestellen/TarifgebietCodes.h"

namespace {

constexpr std::array<std::int32_t, 166> SkZonenTabelle = {
    // A
    0, 101, 103, 105, 106, 108, 201, 203, 204, 205, 206, 208, 209,
    // B
    301, 302, 303, 304, 305, 306, 307, 308, 318, 309, 401, 402, 403, 404, 405, 406, 407, 408, 418, 409, 501, 502,
    503, 504, 505, 515, 506, 507, 508, 509,
    // C
    601, 602, 603, 613, 604, 614, 605, 615, 625, 635, 645, 655, 606, 616, 607, 617, 608, 618, 628, 609,
    // D
    701, 702, 703, 704, 714, 724, 705, 715, 725, 735, 745, 755, 765, 706, 716, 726, 736, 746, 707, 717, 727, 737,
    747, 708, 718, 709, 719, 729, 739, 749, 759, 769,
    // E
    801, 802, 803, 813, 823, 804, 805, 815, 825, 806, 816, 826, 836, 807, 817, 827, 837, 847, 857, 808, 838, 809,
    819, 903, 913, 904, 914, 905, 915, 906, 916, 926, 907, 917, 927, 937, 957, 967, 918, 909, 919, 929, 939,
    // F
    1001, 1002, 1007, 1017, 1027, 1037, 1047, 1008, 1018, 1028, 1038, 1009, 1059,
    // G
    1107, 1117, 1127, 1108, 1118, 1109, 1159,
    // H
    1207, 1217, 1227, 1237, 1247, 1208, 1209, 1259,
};

}  // namespace

std::span<const std::int32_t> TarifzonenTabelle() {
    return SkZonenTabelle;
}

void TTarifzonenplanDaten::Clear() {
    Zonen.Clear();
    VMittel.Clear();
}

void TTarifzonenplanDaten::Assign(const TTarifzonenplanDaten& andere) {
    Zonen.Assign(andere.Zonen);
    VMittel.Assign(andere.VMittel);
}

// Runs over all 166 table entries and does one string lookup in Zonen for each zone of the ring. A
// ring that has no zone in the table counts as complete, because no zone of it can be missing.
bool TTarifzonenplanDaten::RingVollstaendig(int ring) const {
    for (std::int32_t zone : SkZonenTabelle)
        if (TarifringVonZone(zone, 8) == ring && !Zonen.Contains(TarifzoneText(zone))) return false;
    return true;
}

std::string TTarifzonenplanDaten::ZonenText() const {
    std::string ringe;
    // Indexed directly by ring number 1 to 8; slot 0 stays false and is never read.
    bool vollstaendig[9] = {};
    for (int ring = 1; ring <= 8; ++ring) {
        vollstaendig[ring] = RingVollstaendig(ring);
        if (vollstaendig[ring]) ringe += TarifringText(ring);
    }
    std::string text;
    // The singular "Ring " is used only when exactly one character was added to ringe; any longer
    // text uses the plural.
    if (ringe.size() == 1)
        text = "Ring " + ringe + ", ";
    else if (ringe.size() > 1)
        text = "Ringe " + ringe + ", ";
    for (const std::string& z : Zonen) {
        const int ring = TarifringVonZone(TarifzoneNummer(z), 8);
        // A zone of a complete ring is already covered by that ring's letter, so it is left out. A
        // zone whose ring falls outside 1 to 8 is always listed.
        if (ring >= 1 && ring <= 8 && vollstaendig[ring]) continue;
        text += z + ", ";
    }
    // Removes the trailing ", " left by the last piece. With no complete ring and an empty zone
    // list, the text stays empty.
    if (text.size() > 1 && text.compare(text.size() - 2, 2, ", ") == 0) text.erase(text.size() - 2);
    return text;
}

std::string TarifzonenDerRinge(int von, int bis) {
    std::string text;
    for (std::int32_t zone : SkZonenTabelle) {
        const int ring = TarifringVonZone(zone, 8);
        // Every match adds its text and then a blank, so a result that is not empty ends in a
        // blank. A von greater than bis gives an empty text.
        if (ring >= von && ring <= bis) text += TarifzoneText(zone) + " ";
    }
    return text;
}
