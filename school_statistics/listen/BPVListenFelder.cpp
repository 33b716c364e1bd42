/*
 * Converts the time, duration and pupil-count columns of the school-transport list files between
 * text and integers, orders their texts, and refuses damaged lines with EConvertError.
 */
#include "school_statistics/listen/BPVListenFelder.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "foundation/system/Fehler.h"
#include "foundation/system/Runden.h"
#include "foundation/tabellen/QDSRec.h"

std::int32_t BPVUhrzeitLesen(const std::string& text) {
    // TextZuZeit gives a fraction of a day: "7:45:30" becomes 27930 seconds, which gives 7 * 100 +
    // 45 = 745.
    const double tage = TextZuZeit(text, 0.0);
    const std::int64_t sekunden = Runden(tage * 86400.0) % 86400;
    const auto hhmm = static_cast<std::int32_t>(sekunden / 3600 * 100 + sekunden / 60 % 60);
    return hhmm == 0 ? -1 : hhmm;
}

std::string BPVUhrzeitText(std::int32_t hhmm) {
    if (hhmm < 0) return {};
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%02d:%02d:00", hhmm / 100, hhmm % 100);
    return puffer;
}

std::int32_t BPVMinutenLesen(const std::string& text) {
    // A day is 1440 minutes, so "1:30" gives 0.0625 * 1440 = 90.
    return static_cast<std::int32_t>(Runden(TextZuZeit(text, 0.0) * 1440.0));
}

std::string BPVMinutenText(std::int32_t minuten) {
    return ZeitZuText(minuten / 1440.0);
}

namespace {

unsigned char GrossBuchstabe(char c) {
    const auto b = static_cast<unsigned char>(c);
    // Non-letters and bytes above 'z' pass unchanged.
    return b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - ('a' - 'A')) : b;
}

}  // namespace

int BPVTextVergleich(const std::string& a, const std::string& b) {
    // With an equal prefix the shorter text comes first, so "abc" sorts before "ABCD".
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = GrossBuchstabe(a[i]);
        const unsigned char y = GrossBuchstabe(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::int32_t BPVSummeBegrenzt(std::int32_t a, std::int32_t b) {
    // The sum is taken in 64 bits and then clamped, so 2147483647 + 1 gives 2147483647.
    const std::int64_t summe = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(summe, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t BPVVielLesen(const std::string& text, std::int32_t vorgabe, std::int32_t zeile) {
    const std::int32_t viel = TextZuGanzzahl(text, vorgabe);
    if (viel <= BPVSchuelerJeJobHoechstens) return viel;
    BPVZeileAblehnen(zeile, "Die Anzahl der Schüler (VIEL) " + std::to_string(viel) +
                                " ist unmöglich groß; ein Job steht für höchstens " +
                                std::to_string(BPVSchuelerJeJobHoechstens) + " Schüler einer Schule.");
}

void BPVZeileAblehnen(std::int32_t zeile, const std::string& grund) {
    // A line number of 0 or below gives the bare reason.
    throw EConvertError((zeile > 0 ? "Zeile " + std::to_string(zeile) + ": " : std::string()) + grund);
}
