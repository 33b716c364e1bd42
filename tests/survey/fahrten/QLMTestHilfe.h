#pragma once
// Helpers of the survey trip-list tests: the survey region of the run's edition, set for one test, and
// trips made in one line.
#include <memory>
#include <string>

#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "survey/fahrten/QLMFahrt.h"
#include "survey/fahrten/QLMFahrtenliste.h"

// While it lives, the run's version data are those of the edition of the survey region (1 Velmtal,
// 2 Oberkarst, 3 Drevenstadt; 0 an edition of none of them).
class QLMGebietSetzen {
public:
    explicit QLMGebietSetzen(int gebiet) : vorher_(std::move(Versionsdaten)) {
        Versionsdaten = std::make_unique<TVersionsdaten>();
        Versionsdaten->VelmtalAusgabe = gebiet == 1;
        Versionsdaten->OberkarstAusgabe = gebiet == 2;
        Versionsdaten->DrevenstadtAusgabe = gebiet == 3;
    }
    ~QLMGebietSetzen() { Versionsdaten = std::move(vorher_); }
    QLMGebietSetzen(const QLMGebietSetzen&) = delete;
    QLMGebietSetzen& operator=(const QLMGebietSetzen&) = delete;

private:
    std::unique_ptr<TVersionsdaten> vorher_;
};

// Appends a trip of the line, day kind (VTAG too), departure and arrival to the list; the trip.
inline TQLMFahrt& QLMFahrtAnhaengen(TQLMFahrtenliste& liste, const std::string& linie, int vtagExt, int ab,
                                    int an) {
    auto f = std::make_unique<TQLMFahrt>(0, &liste);
    f->Linie = linie;
    f->VTag = vtagExt;
    f->VTagExt = vtagExt;
    f->AbZeit = ab;
    f->AnZeit = an;
    TQLMFahrt& ref = *f;
    liste.Add(std::move(f));
    return ref;
}
