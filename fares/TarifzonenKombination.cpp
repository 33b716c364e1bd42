/*
 * Derives, from the zone numbers of one combination, how many are core or outer zones and how many
 * distinct rings they touch. A fixed table maps those counts to a validity-area code, and large
 * combinations fall back on the ring count and the fare period. The code then selects the wording
 * of GeltungsbereichText and the list of covering codes in Zeitkartenarten. The combination list
 * rejects duplicates on insertion, copies through the same check and sorts by a key taken from the
 * zone texts.
 */
#include "fares/TarifzonenKombination.h"

#include <array>
#include <iterator>
#include <memory>

#include "foundation/listen/MyStringList.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/TextHelfer.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/TarifgebietCodes.h"

namespace {

// The zones and rings of the fare area are those of the tariff data of kind 8.
constexpr int kTarifart = 8;
// Up to this fare period the network ends at five rings.
constexpr int kLetztePeriodeMitFuenfRingen = 13;

// Indexes the name table directly by code; it is only reached for codes whose wording is Name or
// RingeOderName (4, 14 and 17).
std::string GeltungsbereichName(int code) {
    return std::string(GeltungsbereichNamen[static_cast<std::size_t>(code)]);
}

}  // namespace

// Without settings the result is -1, which counts as a period with five rings in Geltungsbereich
// and GeltungsbereichText.
int AktuelleTarifPeriode() {
    return GrundEinstellungen ? GrundEinstellungen->TarifPeriode : -1;
}

bool TTarifzonenKombination::IstGleich(const TTarifzonenKombination* andere) const {
    if (!andere || andere->Count() != Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != andere->Get(i)) return false;
    return true;
}

int TTarifzonenKombination::KernbereichAnzahl() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (IstZoneImKernbereich(Get(i), kTarifart)) ++n;
    return n;
}

// Every zone that is not a core zone is outer, so the two counts add up to Count.
int TTarifzonenKombination::AussenAnzahl() const {
    return Count() - KernbereichAnzahl();
}

// Marks each ring 1 to 8 once in a flag array, so repeated rings count once: zones of rings 2, 2
// and 3 give 2. One zone whose ring falls outside 1 to 8 makes the whole result 0, which
// Zeitkartenarten and Tarifringe treat as having no rings.
int TTarifzonenKombination::Ringanzahl() const {
    std::array<bool, 9> vorhanden{};
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        const int ring = TarifringVonZone(Get(i), kTarifart);
        if (ring < 1 || ring > 8) return 0;
        if (!vorhanden[static_cast<std::size_t>(ring)]) {
            vorhanden[static_cast<std::size_t>(ring)] = true;
            ++n;
        }
    }
    return n;
}

int TTarifzonenKombination::Geltungsbereich() const {
    const int n = Count();
    // An empty combination takes code 4.
    if (n == 0) return 4;
    const int o = AussenAnzahl();
    // Rows: outer zones 0, 1, 2, 3, 4 or more; columns: zones 1 to 7 (0: not possible).
    static constexpr int tabelle[5][7] = {
        {2, 2, 3, 4, 4, 4, 4},  {1, 2, 3, 5, 6, 6, 6},  {0, 2, 3, 5, 7, 8, 8},
        {0, 0, 3, 5, 7, 9, 10}, {0, 0, 0, 5, 7, 9, 11},
    };
    // Five or more outer zones share the last row. Example: 3 zones, 1 of them outer, gives
    // tabelle[1][2] = 3.
    const int zeile = o < 4 ? o : 4;
    if (n <= 7) return tabelle[zeile][n - 1];
    // More than 7 zones with fewer than 4 outer ones take the last column: 4, 6, 8 or 10.
    if (zeile < 4) return tabelle[zeile][6];
    // From here on there are more than 7 zones, at least 4 of them outer.
    if (AktuelleTarifPeriode() <= kLetztePeriodeMitFuenfRingen) return 14;
    // A ring count of 3 to 7 maps to codes 12 to 16; any other count, including 0 for a zone
    // without ring, gives 17.
    switch (Ringanzahl()) {
        case 3:
            return 12;
        case 4:
            return 13;
        case 5:
            return 14;
        case 6:
            return 15;
        case 7:
            return 16;
        default:
            return 17;
    }
}

namespace {

// How each validity-area code (0 to 17) is worded.
enum class TBereichsWortlaut {
    Keiner,
    Zone,           // "Tarifzone " and the zones
    ZoneOderZonen,  // one zone "+ 1 angrenzende Tarifzone", else "Tarifzonen "
    Zonen,          // "Tarifzonen " and the zones
    Name,           // the area's name
    ABZone,         // "Varnholm AB + Tarifzone " and the outer zone
    ABZonen,        // "Varnholm AB + Tarifzonen " and the outer zones
    Ringe,          // "Tarifringe " and the rings
    RingeOderName,  // the name up to the last fare period of five rings, then the rings
};

// The wording of each code, 0 to 17.
constexpr TBereichsWortlaut BereichsWortlaut(int code) {
    using enum TBereichsWortlaut;
    // Indexed by code, so the entries must stay in the order of the codes 0 to 17; any other code
    // falls back to Keiner.
    constexpr TBereichsWortlaut wortlaute[] = {
        Keiner,                                                       // 0
        Zone,   ZoneOderZonen, Zonen,         Name,  Zonen,           // 1 to 5
        ABZone, Zonen,         ABZonen,       Zonen, ABZonen, Zonen,  // 6 to 11
        Ringe,  Ringe,         RingeOderName, Ringe, Ringe,           // 12 to 16
        Name,                                                         // 17
    };
    return code >= 0 && code < static_cast<int>(std::size(wortlaute)) ? wortlaute[code] : Keiner;
}

}  // namespace

std::string TTarifzonenKombination::GeltungsbereichText() const {
    std::string kern, aussen, ringe;
    std::array<bool, 9> ringVorhanden{};
    // Puts each zone text into the core or the outer string, each followed by a blank, and notes
    // its ring; rings outside 1 to 8 stay out of the ring text.
    for (int i = 0; i < Count(); ++i) {
        const int zone = Get(i);
        (IstZoneImKernbereich(zone, kTarifart) ? kern : aussen) += TarifzoneText(zone) + " ";
        const int ring = TarifringVonZone(zone, kTarifart);
        if (ring >= 1 && ring <= 8) ringVorhanden[static_cast<std::size_t>(ring)] = true;
    }
    // Walks the ring flags upwards so the ring texts come out ascending, whatever order the zones
    // had.
    for (int ring = 1; ring <= 8; ++ring)
        if (ringVorhanden[static_cast<std::size_t>(ring)]) ringe += TarifringText(ring) + " ";

    using enum TBereichsWortlaut;
    const int code = Geltungsbereich();
    std::string text;
    // Code 0 (Keiner) leaves the text empty; the two AB wordings list only the outer zones.
    switch (BereichsWortlaut(code)) {
        case Keiner:
            break;
        case Zone:
            text = "Tarifzone " + kern + aussen;
            break;
        case ZoneOderZonen:
            text = Count() == 1 ? "Tarifzone " + kern + aussen + " + 1 angrenzende Tarifzone"
                                : "Tarifzonen " + kern + aussen;
            break;
        case Zonen:
            text = "Tarifzonen " + kern + aussen;
            break;
        case Name:
            text = GeltungsbereichName(code);
            break;
        case ABZone:
            text = "Varnholm AB + Tarifzone " + aussen;
            break;
        case ABZonen:
            text = "Varnholm AB + Tarifzonen " + aussen;
            break;
        case Ringe:
            text = "Tarifringe " + ringe;
            break;
        case RingeOderName:
            // Same period cut as in Geltungsbereich: -1 without settings also takes the name.
            text = AktuelleTarifPeriode() <= kLetztePeriodeMitFuenfRingen ? GeltungsbereichName(code)
                                                                          : "Tarifringe " + ringe;
            break;
    }
    return Getrimmt(text);
}

std::string TTarifzonenKombination::ZonenText() const {
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) text += ' ';
        text += TarifzoneText(Get(i));
    }
    return text;
}

// Each further code is added when its condition on the counts holds and it is not the own code, so
// no code appears twice. Example: 2 zones, 1 outer, rings 2 and 3: own code 2, then 3, 6, 8, 10,
// 5, 7, 9, 11, 12, 13, 14, 15, 16, 17.
void TTarifzonenKombination::Zeitkartenarten(TIntegerList& codes) const {
    codes.Clear();
    const int code = Geltungsbereich();
    if (code == 0) return;
    codes.Add(code);
    const int n = Count();
    const int o = AussenAnzahl();
    auto weitere = [&](bool gilt, int weiterer) {
        if (gilt && weiterer != code) codes.Add(weiterer);
    };
    weitere(n == 1 && o == 1, 1);
    weitere(n <= 2, 2);
    weitere(n <= 3, 3);
    weitere(o == 0, 4);
    weitere(o <= 1, 6);
    weitere(o <= 2, 8);
    weitere(o <= 3, 10);
    weitere(n <= 4, 5);
    weitere(n <= 5, 7);
    weitere(n <= 6, 9);
    weitere(n <= 7, 11);
    const int r = Ringanzahl();
    // Without rings (a zone outside 1 to 8, or no zones) the ring codes 12 to 17 are left out.
    if (r <= 0) return;
    weitere(r <= 3, 12);
    weitere(r <= 4, 13);
    weitere(r <= 5, 14);
    weitere(r <= 6, 15);
    weitere(r <= 7, 16);
    weitere(true, 17);
}

int TTarifzonenKombination::Tarifringe(TMyStringList* ringe) const {
    const int anzahl = Ringanzahl();
    if (!ringe) return anzahl;
    ringe->Clear();
    // This return is needed: a count of 0 means a zone may map to a ring outside 1 to 8, and the
    // loop below would index the nine-entry array with it unchecked.
    if (anzahl == 0) return anzahl;
    std::array<bool, 9> vorhanden{};
    for (int i = 0; i < Count(); ++i)
        vorhanden[static_cast<std::size_t>(TarifringVonZone(Get(i), kTarifart))] = true;
    for (int ring = 1; ring <= 8; ++ring)
        if (vorhanden[static_cast<std::size_t>(ring)]) ringe->Add(TarifringText(ring));
    return anzahl;
}

// Example: zone texts "605" and "712" give 0 + 1 = 1; a text of any other length adds nothing.
int TTarifzonenKombination::Sortierwert() const {
    int summe = 0;
    for (int i = 0; i < Count(); ++i) {
        const std::string text = TarifzoneText(Get(i));
        if (text.size() == 3 && text[1] >= '0' && text[1] <= '9') summe += text[1] - '0';
    }
    return summe;
}

// Checks the new combination against every stored one, so each insertion is linear in the list
// length; for a null argument or a duplicate it returns false and the unique_ptr frees the
// argument.
bool TTarifzonenKombinationen::HinzufugenEindeutig(std::unique_ptr<TTarifzonenKombination> kombination) {
    if (!kombination) return false;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->IstGleich(kombination.get())) return false;
    Add(std::move(kombination));
    return true;
}

// Copies each source combination; duplicates within the source are dropped by HinzufugenEindeutig,
// so the result may be shorter than the source.
void TTarifzonenKombinationen::Assign(const TTarifzonenKombinationen* quelle) {
    Clear();
    if (!quelle) return;
    for (int i = 0; i < quelle->Count(); ++i)
        HinzufugenEindeutig(std::make_unique<TTarifzonenKombination>(*quelle->Items(i)));
}

namespace {

// Both keys are recomputed from the zone texts on every comparison of the sort.
int NachSortierwert(const TTarifzonenKombination* a, const TTarifzonenKombination* b) {
    return CompareIntegers(a->Sortierwert(), b->Sortierwert());
}

}  // namespace

void TTarifzonenKombinationen::Sortieren() {
    Sort(&NachSortierwert);
}
