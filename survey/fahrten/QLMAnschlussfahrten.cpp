// Connecting trips and driver-count marks of a survey trip list.
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "foundation/zeit/Uhrzeit.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "timetable/grund/Geodaesie.h"

namespace {

// Walking speed: 50 metres a minute.
constexpr double kMeterProMinute = 50.0;
constexpr int kMaxWartezeit = 60;
constexpr double kMaxFussweg = 1000.0;

// Whether a trip that reaches stop `ende` connects to one leaving from stop `anfang` after w minutes,
// the stops d metres apart (NaN: unknown). d is set to 0 for a missing distance at stops of one name.
bool Anschluss(const std::string& anfang, const std::string& ende, int w, double& d) {
    if (anfang == ende) {
        if (std::isnan(d)) d = 0.0;
        return w >= 0 && w <= kMaxWartezeit;
    }
    return !std::isnan(d) && d < kMaxFussweg && w > 0 && w <= kMaxWartezeit && w >= d / kMeterProMinute;
}

}  // namespace

std::string QLMAnschlussText(int minuten, double meter) {
    return "(" + std::to_string(static_cast<long long>(std::llround(meter))) + "m/" +
           std::to_string(minuten) + "min)";
}

void TQLMFahrtenliste::AnschlussfahrtenSuchen() {
    for (int i = 0; i < Count(); ++i) {
        TQLMFahrt* a = GetFahrt(i);
        for (int j = 0; j < Count(); ++j) {
            if (i == j) continue;
            const TQLMFahrt* b = GetFahrt(j);
            if (a->VTag != b->VTag) continue;
            // b brings passengers to a's first stop.
            if (a->AbZeit >= 0 && b->AnZeit >= 0) {
                double d = GrosskreisEntfernung(a->VonLat, a->VonLon, b->NachLat, b->NachLon);
                const int w = HHMMZuMinuten(a->AbZeit) - HHMMZuMinuten(b->AnZeit);
                if (Anschluss(a->Von, b->Nach, w, d))
                    a->VorAnFrt.Add(b->FrtID + " " + QLMAnschlussText(w, d));
            }
            // b takes passengers on from a's last stop.
            if (a->AnZeit >= 0 && b->AbZeit >= 0) {
                double d = GrosskreisEntfernung(a->NachLat, a->NachLon, b->VonLat, b->VonLon);
                const int w = HHMMZuMinuten(b->AbZeit) - HHMMZuMinuten(a->AnZeit);
                if (Anschluss(b->Von, a->Nach, w, d))
                    a->FolgeFrt.Add(b->FrtID + " " + QLMAnschlussText(w, d));
            }
        }
    }
}

void TQLMFahrtenliste::FahrerzaehlungSuchen() {
    std::set<std::tuple<std::string, std::int32_t, std::int32_t>> erledigt;
    for (int p = 0; p < Count(); ++p) {
        const TQLMFahrt* fp = GetFahrt(p);
        const std::int32_t schicht = fp->ZeitschichtExtern();
        if (!erledigt.insert({fp->Linie, fp->VTagExt, schicht}).second) continue;
        bool bekannt = false, zuGross = false;
        for (int q = p; q < Count() && !zuGross; ++q) {
            const TQLMFahrt* f = GetFahrt(q);
            if (f->Linie != fp->Linie || f->VTagExt != fp->VTagExt || f->ZeitschichtExtern() != schicht)
                continue;
            if (f->FGAnz >= 0) bekannt = true;
            if (f->FGAnz > 12) zuGross = true;
        }
        const bool fahrerZaehlt = bekannt && !zuGross;
        for (int q = p; q < Count(); ++q) {
            TQLMFahrt* f = GetFahrt(q);
            if (f->Linie == fp->Linie && f->VTagExt == fp->VTagExt && f->ZeitschichtExtern() == schicht)
                f->FahrerZ = fahrerZaehlt;
        }
    }
}
