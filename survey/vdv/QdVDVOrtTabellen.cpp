/*
 * Column lists and lookups for the place, stop point and place mark tables. Each Felder array
 * pairs a column name with a member pointer, and the base record walks it to empty or copy a
 * record. A place record finds its stop point through the system's REC_HP table on the first call
 * and keeps that pointer until the record is emptied or assigned.
 */
#include "survey/vdv/QdVDVOrtTabellen.h"

#include "survey/vdv/QdVDVSystem.h"

// Adding a column takes the member, an entry here and the array size raised in both the
// declaration and this definition.
const std::array<TQdVDVFeld<TQdVDVHaltepunktRec>, 5> TQdVDVHaltepunktRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVHaltepunktRec::BASIS_VERSION},
    {"ONR_TYP_NR", &TQdVDVHaltepunktRec::ONR_TYP_NR},
    {"ORT_NR", &TQdVDVHaltepunktRec::ORT_NR},
    {"HALTEPUNKT_NR", &TQdVDVHaltepunktRec::HALTEPUNKT_NR},
    {"ZUSATZ_INFO", &TQdVDVHaltepunktRec::ZUSATZ_INFO},
}};

const std::array<TQdVDVFeld<TQdVDVOrtsmarkeRec>, 6> TQdVDVOrtsmarkeRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVOrtsmarkeRec::BASIS_VERSION},
    {"ONR_TYP_NR", &TQdVDVOrtsmarkeRec::ONR_TYP_NR},
    {"ORT_NR", &TQdVDVOrtsmarkeRec::ORT_NR},
    {"ORM_KUERZEL", &TQdVDVOrtsmarkeRec::ORM_KUERZEL},
    {"ORMACODE", &TQdVDVOrtsmarkeRec::ORMACODE},
    {"ORM_TEXT", &TQdVDVOrtsmarkeRec::ORM_TEXT},
}};

const std::array<TQdVDVFeld<TQdVDVOrtRec>, 12> TQdVDVOrtRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVOrtRec::BASIS_VERSION},
    {"ONR_TYP_NR", &TQdVDVOrtRec::ONR_TYP_NR},
    {"ORT_NR", &TQdVDVOrtRec::ORT_NR},
    {"ORT_NAME", &TQdVDVOrtRec::ORT_NAME},
    {"ORT_REF_ORT", &TQdVDVOrtRec::ORT_REF_ORT},
    {"ORT_REF_ORT_TYP", &TQdVDVOrtRec::ORT_REF_ORT_TYP},
    {"ORT_REF_ORT_LANGNR", &TQdVDVOrtRec::ORT_REF_ORT_LANGNR},
    {"ORT_REF_ORT_KUERZEL", &TQdVDVOrtRec::ORT_REF_ORT_KUERZEL},
    {"ORT_REF_ORT_NAME", &TQdVDVOrtRec::ORT_REF_ORT_NAME},
    {"ZONE_WABE_NR", &TQdVDVOrtRec::ZONE_WABE_NR},
    {"TARIF_BEREICH", &TQdVDVOrtRec::TARIF_BEREICH},
    {"TARIF_REGBEREICHE", &TQdVDVOrtRec::TARIF_REGBEREICHE},
}};

// Linear scan in stored order, so when a place has several stop points the lowest index wins;
// matches at 4 and 9 give 4.
int TQdVDVHaltepunktTabelle::HaltepunktIndex(std::int32_t onrTypNr, std::int32_t ortNr) const {
    for (int i = 0; i < Count(); ++i)
        if (Rec(i)->ONR_TYP_NR == onrTypNr && Rec(i)->ORT_NR == ortNr) return i;
    return -1;
}

TQdVDVHaltepunktRec* TQdVDVHaltepunktTabelle::HaltepunktSuchen(std::int32_t onrTypNr,
                                                               std::int32_t ortNr) const {
    const int i = HaltepunktIndex(onrTypNr, ortNr);
    return i >= 0 ? Rec(i) : nullptr;
}

void TQdVDVOrtRec::Leeren() {
    TQdVDVFelderRec::Leeren();
    FHaltepunkt = nullptr;
}

// The cached stop point belonged to the old key, so it is dropped and looked up again on the next
// Haltepunkt call.
void TQdVDVOrtRec::Zuweisen(const TQdVDVRec& quelle) {
    TQdVDVFelderRec::Zuweisen(quelle);
    FHaltepunkt = nullptr;
}

TQdVDVHaltepunktRec* TQdVDVOrtRec::Haltepunkt() const {
    // A miss leaves nullptr, so the search runs again on every later call; without a system no
    // search runs at all.
    if (!FHaltepunkt && System) FHaltepunkt = System->Haltepunkte.HaltepunktSuchen(ONR_TYP_NR, ORT_NR);
    return FHaltepunkt;
}

int TQdVDVOrtTabelle::OrtIndex(std::int32_t onrTypNr, std::int32_t ortNr) const {
    for (int i = 0; i < Count(); ++i)
        if (Rec(i)->ONR_TYP_NR == onrTypNr && Rec(i)->ORT_NR == ortNr) return i;
    return -1;
}

TQdVDVOrtRec* TQdVDVOrtTabelle::OrtSuchen(std::int32_t onrTypNr, std::int32_t ortNr) const {
    const int i = OrtIndex(onrTypNr, ortNr);
    return i >= 0 ? Rec(i) : nullptr;
}
