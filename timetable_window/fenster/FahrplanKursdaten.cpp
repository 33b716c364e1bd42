/*
 * Reads and writes a trip's course data in the two fixed-layout byte records of
 * TLinienPlan::SpezDaten, at the offsets given in the header. Texts are short strings made of a
 * length byte followed by a fixed number of character bytes.
 */
#include "timetable_window/fenster/FahrplanKursdaten.h"

#include <algorithm>
#include <vector>

#include "foundation/system/BinaerWerte.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// A short string: a length byte and up to kapazitaet characters; a length beyond it counts as the capacity.
std::string KurzText(const std::uint8_t* p, int kapazitaet) {
    // The length byte is capped at the capacity, so a length of 9 with capacity 4 reads 4
    // characters.
    const int laenge = std::min<int>(p[0], kapazitaet);
    return std::string(reinterpret_cast<const char*>(p + 1), static_cast<std::size_t>(laenge));
}

void KurzTextSetzen(std::uint8_t* p, int kapazitaet, const std::string& text) {
    const int laenge = std::min<int>(static_cast<int>(text.size()), kapazitaet);
    p[0] = static_cast<std::uint8_t>(laenge);
    // The whole text area is zeroed first so no characters of a longer earlier text remain.
    // "ABCDEF" written with capacity 4 stores length 4 and "ABCD".
    std::fill(p + 1, p + 1 + kapazitaet, 0);
    std::copy_n(text.begin(), laenge, p + 1);
}

void Wachsen(TKNSpezDatenListe& liste, int fahrt) {
    // Only grows, to at least fahrt records, padding with nullptr items, and never shrinks the
    // list.
    if (liste.Count() < fahrt) liste.GrowTo(fahrt, nullptr);
}

}  // namespace

TFahrtKursdaten FahrtKursdaten(const TLinienPlan& plan, int fahrt) {
    TFahrtKursdaten d;
    const std::uint8_t* k12 = plan.SpezDaten.KN12.GetDaten(fahrt);
    const std::uint8_t* k2 = plan.SpezDaten.KN2.GetDaten(fahrt);
    d.Wendezeit = LeInt16(k12);
    d.Folgefahrt = LeInt16(k12 + 2);
    d.Aussetzer = LeInt32(k12 + 4);
    d.AbHaltestelle = KurzText(k12 + 8, 4);
    d.AufLinie = KurzText(k12 + 13, 4);
    d.Kurs = KurzText(k12 + 18, 18);
    d.AussetzerText = KurzText(k2 + 13, 12);
    // The run-out time counts only with at least one run-out entry; otherwise it reads as 0.
    d.AussetzerZeit = d.Aussetzer >= 1 ? LeInt16(k2 + 26) : 0;
    return d;
}

void FahrtKursdatenSetzen(TLinienPlan& plan, int fahrt, const TFahrtKursdaten& daten) {
    // Trips count from 1, while Items is indexed from 0, hence fahrt - 1 below.
    if (fahrt < 1) return;
    Wachsen(plan.SpezDaten.KN12, fahrt);
    Wachsen(plan.SpezDaten.KN2, fahrt);
    std::uint8_t* k12 = plan.SpezDaten.KN12.Items(fahrt - 1);
    std::uint8_t* k2 = plan.SpezDaten.KN2.Items(fahrt - 1);
    LeInt16Setzen(k12, daten.Wendezeit);
    LeInt16Setzen(k12 + 2, daten.Folgefahrt);
    LeInt32Setzen(k12 + 4, daten.Aussetzer);
    KurzTextSetzen(k12 + 8, 4, daten.AbHaltestelle);
    KurzTextSetzen(k12 + 13, 4, daten.AufLinie);
    KurzTextSetzen(k12 + 18, 18, daten.Kurs);
    KurzTextSetzen(k2 + 13, 12, daten.AussetzerText);
    LeInt16Setzen(k2 + 26, daten.AussetzerZeit);
}
