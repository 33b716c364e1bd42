/*
 * Defines the column lists of the vehicle, operator and staff record types, each entry pairing a
 * column name with its member, with the inherited BASIS_VERSION first. The array sizes must match
 * the header declarations.
 */
#include "survey/vdv/QdVDVBetriebTabellen.h"

// Eight entries; TECH_FZG_NR is the only 64-bit column here.
const std::array<TQdVDVFeld<TQdVDVFahrzeugRec>, 8> TQdVDVFahrzeugRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVFahrzeugRec::BASIS_VERSION},
    {"FZG_NR", &TQdVDVFahrzeugRec::FZG_NR},
    {"FZG_TYP_NR", &TQdVDVFahrzeugRec::FZG_TYP_NR},
    {"POLKENN", &TQdVDVFahrzeugRec::POLKENN},
    {"UNTERNEHMEN", &TQdVDVFahrzeugRec::UNTERNEHMEN},
    {"TECH_FZG_NR", &TQdVDVFahrzeugRec::TECH_FZG_NR},
    {"FUNKGERAET_2", &TQdVDVFahrzeugRec::FUNKGERAET_2},
    {"GRUPPEN_RUF_ADRESSE", &TQdVDVFahrzeugRec::GRUPPEN_RUF_ADRESSE},
}};

// UNTERNEHMEN appears in all three lists of this file, always as a 32-bit number.
const std::array<TQdVDVFeld<TQdVDVZulVerkehrsbetriebeRec>, 4> TQdVDVZulVerkehrsbetriebeRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVZulVerkehrsbetriebeRec::BASIS_VERSION},
    {"UNTERNEHMEN", &TQdVDVZulVerkehrsbetriebeRec::UNTERNEHMEN},
    {"ABK_UNTERNEHMEN", &TQdVDVZulVerkehrsbetriebeRec::ABK_UNTERNEHMEN},
    {"BETRIEBSGEBIET_BEZ", &TQdVDVZulVerkehrsbetriebeRec::BETRIEBSGEBIET_BEZ},
}};

// Ten entries, the longest list in this file; the PLZ column comes before STRASSEUNDNR, as in the
// declaration order.
const std::array<TQdVDVFeld<TQdVDVPersonalRec>, 10> TQdVDVPersonalRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVPersonalRec::BASIS_VERSION},
    {"FAHRER_NR", &TQdVDVPersonalRec::FAHRER_NR},
    {"UNTERNEHMEN", &TQdVDVPersonalRec::UNTERNEHMEN},
    {"NAME", &TQdVDVPersonalRec::NAME},
    {"PERSONAL_NR", &TQdVDVPersonalRec::PERSONAL_NR},
    {"WOHNORT", &TQdVDVPersonalRec::WOHNORT},
    {"PLZ", &TQdVDVPersonalRec::PLZ},
    {"STRASSEUNDNR", &TQdVDVPersonalRec::STRASSEUNDNR},
    {"TELEFONNR", &TQdVDVPersonalRec::TELEFONNR},
    {"MOBILTELNR", &TQdVDVPersonalRec::MOBILTELNR},
}};
