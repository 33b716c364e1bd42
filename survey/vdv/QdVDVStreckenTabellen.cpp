/*
 * Column lists for the six section tables, and sorted lookups for dwell times and section running
 * times. The two searchable tables register a static comparator at construction, sort all records
 * once reading has finished, and answer lookups by binary search with a key record built from the
 * arguments. Vergleich therefore fixes both the sort order and what counts as a match, and sorting
 * and searching pass the same function.
 */
#include "survey/vdv/QdVDVStreckenTabellen.h"

#include "foundation/text/TextHelfer.h"

// Entry order is only the order in which fields are copied or emptied; the sort keys of the
// searchable tables are chosen separately in their Vergleich.
const std::array<TQdVDVFeld<TQdVDVRichtungsstreckenlangeRec>, 7> TQdVDVRichtungsstreckenlangeRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVRichtungsstreckenlangeRec::BASIS_VERSION},
    {"BEREICH_NR", &TQdVDVRichtungsstreckenlangeRec::BEREICH_NR},
    {"ONR_TYP_NR", &TQdVDVRichtungsstreckenlangeRec::ONR_TYP_NR},
    {"ORT_NR", &TQdVDVRichtungsstreckenlangeRec::ORT_NR},
    {"SEL_ZIEL", &TQdVDVRichtungsstreckenlangeRec::SEL_ZIEL},
    {"SEL_ZIEL_TYP", &TQdVDVRichtungsstreckenlangeRec::SEL_ZIEL_TYP},
    {"SEL_LAENGE", &TQdVDVRichtungsstreckenlangeRec::SEL_LAENGE},
}};

const std::array<TQdVDVFeld<TQdVDVRichtungsstreckenlangeZwPktRec>, 9>
    TQdVDVRichtungsstreckenlangeZwPktRec::Felder = {{
        {"BASIS_VERSION", &TQdVDVRichtungsstreckenlangeZwPktRec::BASIS_VERSION},
        {"BEREICH_NR", &TQdVDVRichtungsstreckenlangeZwPktRec::BEREICH_NR},
        {"ONR_TYP_NR", &TQdVDVRichtungsstreckenlangeZwPktRec::ONR_TYP_NR},
        {"ORT_NR", &TQdVDVRichtungsstreckenlangeZwPktRec::ORT_NR},
        {"SEL_ZIEL", &TQdVDVRichtungsstreckenlangeZwPktRec::SEL_ZIEL},
        {"SEL_ZIEL_TYP", &TQdVDVRichtungsstreckenlangeZwPktRec::SEL_ZIEL_TYP},
        {"ZP_ONR", &TQdVDVRichtungsstreckenlangeZwPktRec::ZP_ONR},
        {"ZP_TYP", &TQdVDVRichtungsstreckenlangeZwPktRec::ZP_TYP},
        {"SEL_ZP_LAENGE", &TQdVDVRichtungsstreckenlangeZwPktRec::SEL_ZP_LAENGE},
    }};

const std::array<TQdVDVFeld<TQdVDVHaltezeitenRec>, 5> TQdVDVHaltezeitenRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVHaltezeitenRec::BASIS_VERSION},
    {"FGR_NR", &TQdVDVHaltezeitenRec::FGR_NR},
    {"ONR_TYP_NR", &TQdVDVHaltezeitenRec::ONR_TYP_NR},
    {"ORT_NR", &TQdVDVHaltezeitenRec::ORT_NR},
    {"HP_HZT", &TQdVDVHaltezeitenRec::HP_HZT},
}};

const std::array<TQdVDVFeld<TQdVDVStreckenFahrzeitenRec>, 8> TQdVDVStreckenFahrzeitenRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVStreckenFahrzeitenRec::BASIS_VERSION},
    {"BEREICH_NR", &TQdVDVStreckenFahrzeitenRec::BEREICH_NR},
    {"FGR_NR", &TQdVDVStreckenFahrzeitenRec::FGR_NR},
    {"ONR_TYP_NR", &TQdVDVStreckenFahrzeitenRec::ONR_TYP_NR},
    {"ORT_NR", &TQdVDVStreckenFahrzeitenRec::ORT_NR},
    {"SEL_ZIEL", &TQdVDVStreckenFahrzeitenRec::SEL_ZIEL},
    {"SEL_ZIEL_TYP", &TQdVDVStreckenFahrzeitenRec::SEL_ZIEL_TYP},
    {"SEL_FZT", &TQdVDVStreckenFahrzeitenRec::SEL_FZT},
}};

// Here UEB_ZIEL_TYP comes before UEB_ZIEL, the reverse of SEL_ZIEL and SEL_ZIEL_TYP in the section
// tables.
const std::array<TQdVDVFeld<TQdVDVUberlauferStreckenlangenRec>, 7> TQdVDVUberlauferStreckenlangenRec::Felder =
    {{
        {"BASIS_VERSION", &TQdVDVUberlauferStreckenlangenRec::BASIS_VERSION},
        {"BEREICH_NR", &TQdVDVUberlauferStreckenlangenRec::BEREICH_NR},
        {"ONR_TYP_NR", &TQdVDVUberlauferStreckenlangenRec::ONR_TYP_NR},
        {"ORT_NR", &TQdVDVUberlauferStreckenlangenRec::ORT_NR},
        {"UEB_ZIEL_TYP", &TQdVDVUberlauferStreckenlangenRec::UEB_ZIEL_TYP},
        {"UEB_ZIEL", &TQdVDVUberlauferStreckenlangenRec::UEB_ZIEL},
        {"UEB_LAENGE", &TQdVDVUberlauferStreckenlangenRec::UEB_LAENGE},
    }};

const std::array<TQdVDVFeld<TQdVDVUberlauferFahrzeitenRec>, 8> TQdVDVUberlauferFahrzeitenRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVUberlauferFahrzeitenRec::BASIS_VERSION},
    {"BEREICH_NR", &TQdVDVUberlauferFahrzeitenRec::BEREICH_NR},
    {"FGR_NR", &TQdVDVUberlauferFahrzeitenRec::FGR_NR},
    {"ONR_TYP_NR", &TQdVDVUberlauferFahrzeitenRec::ONR_TYP_NR},
    {"ORT_NR", &TQdVDVUberlauferFahrzeitenRec::ORT_NR},
    {"UEB_ZIEL_TYP", &TQdVDVUberlauferFahrzeitenRec::UEB_ZIEL_TYP},
    {"UEB_ZIEL", &TQdVDVUberlauferFahrzeitenRec::UEB_ZIEL},
    {"UEB_FAHRZEIT", &TQdVDVUberlauferFahrzeitenRec::UEB_FAHRZEIT},
}};

// The comparator is registered here, before any record is read, so NachDemLesen can sort with it.
TQdVDVHaltezeitenTabelle::TQdVDVHaltezeitenTabelle(TQdVDVSystem* system)
    : TQdVDVFelderTabelle(system, "ORT_HZTF") {
    IdxInit({&Vergleich});
}

// The first key field that differs decides: (1, 1, 5) against (1, 2, 3) is settled by ONR_TYP_NR 1
// against 2, and ORT_NR is never compared. HP_HZT is not part of the key.
int TQdVDVHaltezeitenTabelle::Vergleich(const TQdVDVHaltezeitenRec* a, const TQdVDVHaltezeitenRec* b) {
    if (const int c = GanzzahlVergleich(a->FGR_NR, b->FGR_NR)) return c;
    if (const int c = GanzzahlVergleich(a->ONR_TYP_NR, b->ONR_TYP_NR)) return c;
    return GanzzahlVergleich(a->ORT_NR, b->ORT_NR);
}

// The binary search in HaltezeitIndex needs this order; records added later without another sort
// can be missed.
void TQdVDVHaltezeitenTabelle::NachDemLesen() {
    IdxSortAll();
}

int TQdVDVHaltezeitenTabelle::HaltezeitIndex(std::int32_t fgrNr, std::int32_t onrTypNr,
                                             std::int32_t ortNr) const {
    // The key record has no system or table and only the three key fields set, which are all that
    // Vergleich reads.
    TQdVDVHaltezeitenRec schluessel(nullptr, nullptr);
    schluessel.FGR_NR = fgrNr;
    schluessel.ONR_TYP_NR = onrTypNr;
    schluessel.ORT_NR = ortNr;
    // The index of a record equal under Vergleich, negative when none; with duplicate keys, which
    // equal record is hit depends on the search path.
    return IdxBinIndexOf<TQdVDVHaltezeitenRec>(&schluessel, &Vergleich);
}

TQdVDVHaltezeitenRec* TQdVDVHaltezeitenTabelle::HaltezeitSuchen(std::int32_t fgrNr, std::int32_t onrTypNr,
                                                                std::int32_t ortNr) const {
    const int i = HaltezeitIndex(fgrNr, onrTypNr, ortNr);
    return i >= 0 ? Rec(i) : nullptr;
}

TQdVDVStreckenFahrzeitenTabelle::TQdVDVStreckenFahrzeitenTabelle(TQdVDVSystem* system)
    : TQdVDVFelderTabelle(system, "SEL_FZT_FELD") {
    IdxInit({&Vergleich});
}

// SEL_ZIEL_TYP is compared before SEL_ZIEL although Felder lists SEL_ZIEL first, so sections with
// one destination type sit together; SEL_FZT, the stored time, is never compared.
int TQdVDVStreckenFahrzeitenTabelle::Vergleich(const TQdVDVStreckenFahrzeitenRec* a,
                                               const TQdVDVStreckenFahrzeitenRec* b) {
    if (const int c = GanzzahlVergleich(a->BEREICH_NR, b->BEREICH_NR)) return c;
    if (const int c = GanzzahlVergleich(a->FGR_NR, b->FGR_NR)) return c;
    if (const int c = GanzzahlVergleich(a->ONR_TYP_NR, b->ONR_TYP_NR)) return c;
    if (const int c = GanzzahlVergleich(a->ORT_NR, b->ORT_NR)) return c;
    if (const int c = GanzzahlVergleich(a->SEL_ZIEL_TYP, b->SEL_ZIEL_TYP)) return c;
    return GanzzahlVergleich(a->SEL_ZIEL, b->SEL_ZIEL);
}

void TQdVDVStreckenFahrzeitenTabelle::NachDemLesen() {
    IdxSortAll();
}

// All six arguments must match; the same section under another BEREICH_NR or FGR_NR is not found
// and gives -1.
int TQdVDVStreckenFahrzeitenTabelle::FahrzeitIndex(std::int32_t bereichNr, std::int32_t fgrNr,
                                                   std::int32_t onrTypNr, std::int32_t ortNr,
                                                   std::int32_t zielTyp, std::int32_t ziel) const {
    TQdVDVStreckenFahrzeitenRec schluessel(nullptr, nullptr);
    schluessel.BEREICH_NR = bereichNr;
    schluessel.FGR_NR = fgrNr;
    schluessel.ONR_TYP_NR = onrTypNr;
    schluessel.ORT_NR = ortNr;
    schluessel.SEL_ZIEL_TYP = zielTyp;
    schluessel.SEL_ZIEL = ziel;
    return IdxBinIndexOf<TQdVDVStreckenFahrzeitenRec>(&schluessel, &Vergleich);
}

TQdVDVStreckenFahrzeitenRec* TQdVDVStreckenFahrzeitenTabelle::FahrzeitSuchen(
    std::int32_t bereichNr, std::int32_t fgrNr, std::int32_t onrTypNr, std::int32_t ortNr,
    std::int32_t zielTyp, std::int32_t ziel) const {
    // Not found is reported as nullptr rather than an exception, so callers must test the result.
    const int i = FahrzeitIndex(bereichNr, fgrNr, onrTypNr, ortNr, zielTyp, ziel);
    return i >= 0 ? Rec(i) : nullptr;
}
