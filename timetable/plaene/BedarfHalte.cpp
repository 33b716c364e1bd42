/*
 * Keeps the on-demand ranges of one plan as a flat vector of signed-trip row runs and answers
 * whether a trip stops on demand at a row. When trips or rows of the grid are deleted, inserted or
 * exchanged, it moves the ranges to match. The edit methods may leave inverted, duplicate or
 * adjacent ranges. Normalisieren removes and merges these and runs at the end of HStGetauscht; the
 * other grid methods clean up only what they themselves make invalid.
 */
#include "timetable/plaene/BedarfHalte.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "foundation/system/Fehler.h"

namespace {

// Highest trip number a range may keep after FahrtEingefugt shifts trips up.
constexpr int MaxFahrtNummer = 750;

// Builds a range record. The trip is narrowed to 16 bits as given, while rows are clamped to
// 0..255, so a row of -1 becomes 0 and 300 becomes 255.
TBedarfHalt Bereich(int fahrt, int erste, int letzte) {
    // Rows beyond the 8-bit field cannot occur in a plan (at most 150 rows); keep them in range.
    return {static_cast<std::int16_t>(fahrt), static_cast<std::uint8_t>(std::clamp(erste, 0, 255)),
            static_cast<std::uint8_t>(std::clamp(letzte, 0, 255))};
}

}  // namespace

const TBedarfHalt& TBedarfHalte::Items(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
    return FEintraege[static_cast<std::size_t>(index)];
}

void TBedarfHalte::EintragHinzufugen(int modus, int fahrt, int erste, int letzte) {
    int nummer = fahrt;
    // Mode 1 forces the positive number and -1 the negative one, so fahrt -7 in mode 1 is stored
    // as 7. Any other mode keeps the sign the caller passed.
    if (modus == 1) nummer = std::abs(fahrt);
    else if (modus == -1) nummer = -std::abs(fahrt);
    FEintraege.push_back(Bereich(nummer, erste, letzte));
}

void TBedarfHalte::EintrageLoschen(int modus, int fahrt) {
    const int betrag = std::abs(fahrt);
    // The test compares with |fahrt|, so the sign the caller passes never matters. Modes other
    // than ±1 remove both signs.
    std::erase_if(FEintraege, [&](const TBedarfHalt& e) {
        if (modus == 1) return e.Fahrt == betrag;
        if (modus == -1) return e.Fahrt == -betrag;
        return std::abs(e.Fahrt) == betrag;
    });
}

bool TBedarfHalte::IstBedarfHalt(int modus, int fahrt, int hst) const {
    for (const TBedarfHalt& e : FEintraege) {
        // Mode 0 accepts either sign. Any mode other than -1, 0 and 1 matches nothing, so the
        // result is then false.
        const bool trifft = (modus == 1 && e.Fahrt == fahrt) || (modus == -1 && e.Fahrt == -fahrt) ||
                            (modus == 0 && (e.Fahrt == fahrt || e.Fahrt == -fahrt));
        if (trifft && e.Erste <= hst && hst <= e.Letzte) return true;
    }
    return false;
}

void TBedarfHalte::Normalisieren() {
    // Inverted ranges go first, including the marker 1..0 that HStEntfernt and HStGetauscht set.
    std::erase_if(FEintraege, [](const TBedarfHalt& e) { return e.Letzte < e.Erste; });
    // Later exact duplicates.
    for (std::size_t i = 0; i < FEintraege.size(); ++i) {
        // The model is copied because remove shifts elements. Every later entry equal in all three
        // fields is erased, and the first occurrence stays.
        const TBedarfHalt vorbild = FEintraege[i];
        const auto ende = std::remove(FEintraege.begin() + static_cast<std::ptrdiff_t>(i) + 1, FEintraege.end(),
                                      vorbild);
        FEintraege.erase(ende, FEintraege.end());
    }
    // Merge overlapping or touching ranges of one signed trip until nothing changes.
    bool geaendert = true;
    while (geaendert) {
        geaendert = false;
        for (std::size_t i = 0; i < FEintraege.size() && !geaendert; ++i) {
            for (std::size_t j = i + 1; j < FEintraege.size(); ++j) {
                TBedarfHalt& a = FEintraege[i];
                const TBedarfHalt& b = FEintraege[j];
                if (a.Fahrt != b.Fahrt) continue;
                // Two ranges of the same signed trip merge when they overlap or touch: 2..4 and
                // 5..7 give 2..7 since 4+1 >= 5. Ranges of trips 3 and -3 never merge.
                if (a.Letzte + 1 >= b.Erste && b.Letzte + 1 >= a.Erste) {
                    a.Erste = std::min(a.Erste, b.Erste);
                    a.Letzte = std::max(a.Letzte, b.Letzte);
                    // The erase shifts later entries, and a grown range may now touch one already
                    // passed. So after each merge the scan starts over from the front, until a
                    // whole pass changes nothing.
                    FEintraege.erase(FEintraege.begin() + static_cast<std::ptrdiff_t>(j));
                    geaendert = true;
                    break;
                }
            }
        }
    }
}

void TBedarfHalte::FahrtEntfernt(int n) {
    // Ranges of the deleted trip go in both signs. Higher numbers then close the gap and keep
    // their sign: with n=3, trip 5 becomes 4 and -5 becomes -4, while 2 and -2 stay.
    std::erase_if(FEintraege, [n](const TBedarfHalt& e) { return std::abs(e.Fahrt) == n; });
    for (TBedarfHalt& e : FEintraege) {
        if (e.Fahrt > n) --e.Fahrt;
        else if (e.Fahrt < -n) ++e.Fahrt;
    }
}

void TBedarfHalte::FahrtEingefugt(int n) {
    for (TBedarfHalt& e : FEintraege) {
        // Trips at or above n move up one to make room for the new trip n: with n=2, trip 2
        // becomes 3 and -2 becomes -3, while 1 stays.
        if (e.Fahrt >= n && e.Fahrt > 0) ++e.Fahrt;
        else if (e.Fahrt <= -n && e.Fahrt < 0) --e.Fahrt;
    }
    // The shift can push the last trips past MaxFahrtNummer, and their ranges are dropped.
    std::erase_if(FEintraege, [](const TBedarfHalt& e) { return std::abs(e.Fahrt) > MaxFahrtNummer; });
}

void TBedarfHalte::FahrtenTauschen(int a, int b) {
    // Both signs of a and b are exchanged in one pass. The else chain changes each range at most
    // once, so a swapped value is not swapped back.
    for (TBedarfHalt& e : FEintraege) {
        if (e.Fahrt == a) e.Fahrt = static_cast<std::int16_t>(b);
        else if (e.Fahrt == b) e.Fahrt = static_cast<std::int16_t>(a);
        else if (e.Fahrt == -a) e.Fahrt = static_cast<std::int16_t>(-b);
        else if (e.Fahrt == -b) e.Fahrt = static_cast<std::int16_t>(-a);
    }
}

void TBedarfHalte::HStEntfernt(int n) {
    for (TBedarfHalt& e : FEintraege) {
        int erste = e.Erste;
        int letzte = e.Letzte;
        // Rows after n move down one place, and a range ending at or after n loses a row. With
        // n=4, 2..6 becomes 2..5, 5..7 becomes 4..6, and 4..4 becomes 4..3, which is empty.
        if (erste > n) --erste;
        if (letzte >= n) --letzte;
        e = Bereich(e.Fahrt, erste, letzte);
        // The test uses the unclamped values, because clamping could turn an inverted pair such as
        // 0..-1 into 0..0. An empty range is therefore forced to the marker 1..0.
        if (letzte < erste) {  // marked for removal below
            e.Erste = 1;
            e.Letzte = 0;
        }
    }
    std::erase_if(FEintraege, [](const TBedarfHalt& e) { return e.Letzte < e.Erste; });
}

void TBedarfHalte::HStEingefugt(int n) {
    for (TBedarfHalt& e : FEintraege) {
        int erste = e.Erste;
        int letzte = e.Letzte;
        // Rows from n on move to the next number, so inserting at 4 turns 3..5 into 3..6. The
        // limits 150 and 149 keep both ends within the rows a plan can have.
        if (erste >= n && erste <= 150) ++erste;
        if (letzte >= n && letzte <= 149) ++letzte;
        e = Bereich(e.Fahrt, erste, letzte);
    }
    std::erase_if(FEintraege, [](const TBedarfHalt& e) { return e.Letzte < e.Erste; });
}

void TBedarfHalte::HStGetauscht(int a, int b) {
    if (FEintraege.empty()) return;
    const std::size_t anzahl = FEintraege.size();  // only the ranges that existed before
    for (std::size_t i = 0; i < anzahl; ++i) {
        const TBedarfHalt e = FEintraege[i];
        const bool mitA = e.Erste <= a && a <= e.Letzte;
        const bool mitB = e.Erste <= b && b <= e.Letzte;
        // A range holding both rows or neither keeps its rows as they are. Only a range holding
        // exactly one of them has to be cut.
        if (mitA == mitB) continue;
        const int x = mitA ? a : b;
        const int y = mitA ? b : a;
        // The range is split around x. The original keeps Erste..x-1, a new range covers
        // x+1..Letzte, and a single-row range stands at y. For example, 3..8 with a=5 and b=10
        // gives 3..4, 6..8 and 10..10.
        FEintraege.push_back(Bereich(e.Fahrt, y, y));
        FEintraege.push_back(Bereich(e.Fahrt, x + 1, e.Letzte));
        if (x - 1 < e.Erste) {
            // The piece before X is empty: mark it so that Normalisieren drops it.
            FEintraege[i].Erste = 1;
            FEintraege[i].Letzte = 0;
        } else {
            FEintraege[i].Letzte = static_cast<std::uint8_t>(x - 1);
        }
    }
    // The pieces may be empty or adjacent to other ranges. Normalisieren drops the markers and
    // joins touching pieces, so 3..4 and 5..5 would become 3..5.
    Normalisieren();
}
