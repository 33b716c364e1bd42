/*
 * Defines the column lists of the three connection record types: each Felder entry pairs a column
 * name with the member that holds that column, in the order listed. BASIS_VERSION comes first in
 * every list and is inherited, not declared in these record classes. Each array size has to match
 * the count declared in the header, so adding or dropping a column means changing the entry here
 * and the count in both places.
 */
#include "survey/vdv/QdVDVAnschlussTabellen.h"

// The feeder pair (LSTID_ZUBRINGER, ORT_NR_ZUBRINGER) comes before the departing pair here, the
// opposite of the REC_ASS_FRT list below.
const std::array<TQdVDVFeld<TQdVDVAnschlussBereicheRec>, 6> TQdVDVAnschlussBereicheRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVAnschlussBereicheRec::BASIS_VERSION},
    {"ASBID", &TQdVDVAnschlussBereicheRec::ASBID},
    {"LSTID_ZUBRINGER", &TQdVDVAnschlussBereicheRec::LSTID_ZUBRINGER},
    {"ORT_NR_ZUBRINGER", &TQdVDVAnschlussBereicheRec::ORT_NR_ZUBRINGER},
    {"LSTID_ABBRINGER", &TQdVDVAnschlussBereicheRec::LSTID_ABBRINGER},
    {"ORT_NR_ABBRINGER", &TQdVDVAnschlussBereicheRec::ORT_NR_ABBRINGER},
}};

// Sixteen entries: BASIS_VERSION plus the fifteen members declared in TQdVDVAnschlussFahrtenRec,
// in their declaration order.
const std::array<TQdVDVFeld<TQdVDVAnschlussFahrtenRec>, 16> TQdVDVAnschlussFahrtenRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVAnschlussFahrtenRec::BASIS_VERSION},
    {"ASBID", &TQdVDVAnschlussFahrtenRec::ASBID},
    {"LSTID_ABBRINGER", &TQdVDVAnschlussFahrtenRec::LSTID_ABBRINGER},
    {"ORT_NR_ABBRINGER", &TQdVDVAnschlussFahrtenRec::ORT_NR_ABBRINGER},
    {"LSTID_ZUBRINGER", &TQdVDVAnschlussFahrtenRec::LSTID_ZUBRINGER},
    {"ORT_NR_ZUBRINGER", &TQdVDVAnschlussFahrtenRec::ORT_NR_ZUBRINGER},
    {"FRT_FID_ABBRINGER", &TQdVDVAnschlussFahrtenRec::FRT_FID_ABBRINGER},
    {"START_ABBRINGER", &TQdVDVAnschlussFahrtenRec::START_ABBRINGER},
    {"FRT_FID_ZUBRINGER", &TQdVDVAnschlussFahrtenRec::FRT_FID_ZUBRINGER},
    {"ANKUNFT_ZUBRINGER", &TQdVDVAnschlussFahrtenRec::ANKUNFT_ZUBRINGER},
    {"LI_KUERZEL_ZUBRINGER", &TQdVDVAnschlussFahrtenRec::LI_KUERZEL_ZUBRINGER},
    {"LI_RI_NR_ZUBRINGER", &TQdVDVAnschlussFahrtenRec::LI_RI_NR_ZUBRINGER},
    {"LI_RIT_ID_ZUBRINGER", &TQdVDVAnschlussFahrtenRec::LI_RIT_ID_ZUBRINGER},
    {"LI_KUERZEL_ABBRINGER", &TQdVDVAnschlussFahrtenRec::LI_KUERZEL_ABBRINGER},
    {"LI_RI_NR_ABBRINGER", &TQdVDVAnschlussFahrtenRec::LI_RI_NR_ABBRINGER},
    {"UEBERGANGSZEIT", &TQdVDVAnschlussFahrtenRec::UEBERGANGSZEIT},
}};

// Three entries: the inherited BASIS_VERSION and the record's two own members.
const std::array<TQdVDVFeld<TQdVDVAnschlussBereichOrteRec>, 3> TQdVDVAnschlussBereichOrteRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVAnschlussBereichOrteRec::BASIS_VERSION},
    {"ASBID", &TQdVDVAnschlussBereichOrteRec::ASBID},
    {"ORT_NR", &TQdVDVAnschlussBereichOrteRec::ORT_NR},
}};
