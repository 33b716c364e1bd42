/*
 * Defines the column lists of the base-version, calendar and set records, and the day-type lookup.
 * Each list names BASIS_VERSION first and then the record's own fields, so its length is one more
 * than the fields the class declares. The member pointer in each entry fixes how the field is
 * parsed. The lookup scans in table order.
 */
#include "survey/vdv/QdVDVMengenTabellen.h"

// VER_GUELTIGKEIT is an int32 field, so a field that is not a decimal whole number within its
// range leaves 0 and the read gives false.
const std::array<TQdVDVFeld<TQdVDVBasisVerGultigkeitRec>, 2> TQdVDVBasisVerGultigkeitRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVBasisVerGultigkeitRec::BASIS_VERSION},
    {"VER_GUELTIGKEIT", &TQdVDVBasisVerGultigkeitRec::VER_GUELTIGKEIT},
}};

const std::array<TQdVDVFeld<TQdVDVMengeBasisVersionenRec>, 2> TQdVDVMengeBasisVersionenRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVMengeBasisVersionenRec::BASIS_VERSION},
    {"BASIS_VERSION_TEXT", &TQdVDVMengeBasisVersionenRec::BASIS_VERSION_TEXT},
}};

// BETRIEBSTAG and TAGESART_NR are read as whole numbers and BETRIEBSTAG_TEXT as text, in this
// list's order.
const std::array<TQdVDVFeld<TQdVDVFirmenkalenderRec>, 4> TQdVDVFirmenkalenderRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVFirmenkalenderRec::BASIS_VERSION},
    {"BETRIEBSTAG", &TQdVDVFirmenkalenderRec::BETRIEBSTAG},
    {"BETRIEBSTAG_TEXT", &TQdVDVFirmenkalenderRec::BETRIEBSTAG_TEXT},
    {"TAGESART_NR", &TQdVDVFirmenkalenderRec::TAGESART_NR},
}};

const std::array<TQdVDVFeld<TQdVDVMengeTagesartenRec>, 3> TQdVDVMengeTagesartenRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVMengeTagesartenRec::BASIS_VERSION},
    {"TAGESART_NR", &TQdVDVMengeTagesartenRec::TAGESART_NR},
    {"TAGESART_TEXT", &TQdVDVMengeTagesartenRec::TAGESART_TEXT},
}};

// Two text columns follow ONR_TYP_NR; they are copied as they stand, with no range check.
const std::array<TQdVDVFeld<TQdVDVMengeOrtsTypenRec>, 4> TQdVDVMengeOrtsTypenRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVMengeOrtsTypenRec::BASIS_VERSION},
    {"ONR_TYP_NR", &TQdVDVMengeOrtsTypenRec::ONR_TYP_NR},
    {"STR_ONR_TYP", &TQdVDVMengeOrtsTypenRec::STR_ONR_TYP},
    {"ONR_TYP_TEXT", &TQdVDVMengeOrtsTypenRec::ONR_TYP_TEXT},
}};

const std::array<TQdVDVFeld<TQdVDVMengeOrtsGruppeRec>, 3> TQdVDVMengeOrtsGruppeRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVMengeOrtsGruppeRec::BASIS_VERSION},
    {"ORT_TYP_NR", &TQdVDVMengeOrtsGruppeRec::ORT_TYP_NR},
    {"ORT_TYP_TEXT", &TQdVDVMengeOrtsGruppeRec::ORT_TYP_TEXT},
}};

const std::array<TQdVDVFeld<TQdVDVMengeBereichRec>, 4> TQdVDVMengeBereichRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVMengeBereichRec::BASIS_VERSION},
    {"BEREICH_NR", &TQdVDVMengeBereichRec::BEREICH_NR},
    {"STR_BEREICH", &TQdVDVMengeBereichRec::STR_BEREICH},
    {"BEREICH_TEXT", &TQdVDVMengeBereichRec::BEREICH_TEXT},
}};

// Eight entries: BASIS_VERSION and the seven fields of the class. FZG_LAENGE keeps its start value
// 1 when its field is empty.
const std::array<TQdVDVFeld<TQdVDVMengeFahrzeugTypRec>, 8> TQdVDVMengeFahrzeugTypRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVMengeFahrzeugTypRec::BASIS_VERSION},
    {"FZG_TYP_NR", &TQdVDVMengeFahrzeugTypRec::FZG_TYP_NR},
    {"FZG_LAENGE", &TQdVDVMengeFahrzeugTypRec::FZG_LAENGE},
    {"FZG_TYP_SITZ", &TQdVDVMengeFahrzeugTypRec::FZG_TYP_SITZ},
    {"FZG_TYP_STEH", &TQdVDVMengeFahrzeugTypRec::FZG_TYP_STEH},
    {"FZG_TYP_TEXT", &TQdVDVMengeFahrzeugTypRec::FZG_TYP_TEXT},
    {"SONDER_PLATZ", &TQdVDVMengeFahrzeugTypRec::SONDER_PLATZ},
    {"STR_FZG_TYP", &TQdVDVMengeFahrzeugTypRec::STR_FZG_TYP},
}};

const std::array<TQdVDVFeld<TQdVDVFahrzeitgruppenRec>, 3> TQdVDVFahrzeitgruppenRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVFahrzeitgruppenRec::BASIS_VERSION},
    {"FGR_NR", &TQdVDVFahrzeitgruppenRec::FGR_NR},
    {"FGR_TEXT", &TQdVDVFahrzeitgruppenRec::FGR_TEXT},
}};

const std::array<TQdVDVFeld<TQdVDVMengeFahrtartRec>, 3> TQdVDVMengeFahrtartRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVMengeFahrtartRec::BASIS_VERSION},
    {"FAHRTART_NR", &TQdVDVMengeFahrtartRec::FAHRTART_NR},
    {"STR_FAHRTART", &TQdVDVMengeFahrtartRec::STR_FAHRTART},
}};

// The scan starts at 0 and stops at the first match, so with duplicate TAGESART_NR values the
// earlier row in the table wins. An empty table gives -1.
int TQdVDVMengeTagesartenTabelle::TagesartIndex(std::int32_t tagesartNr) const {
    for (int i = 0; i < Count(); ++i)
        if (Rec(i)->TAGESART_NR == tagesartNr) return i;
    return -1;
}

// The pointer points into the table's own records and is nullptr when the index is -1.
TQdVDVMengeTagesartenRec* TQdVDVMengeTagesartenTabelle::TagesartSuchen(std::int32_t tagesartNr) const {
    const int i = TagesartIndex(tagesartNr);
    return i >= 0 ? Rec(i) : nullptr;
}
