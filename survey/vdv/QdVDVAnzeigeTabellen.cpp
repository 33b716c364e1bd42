/*
 * Defines the column lists of the six announcement and destination record types, each entry
 * pairing a column name with the member that holds it. Every list starts with the inherited
 * BASIS_VERSION. Each array size is repeated in the header declaration, and the two have to agree.
 */
#include "survey/vdv/QdVDVAnzeigeTabellen.h"

// Three entries: BASIS_VERSION, the number and the text.
const std::array<TQdVDVFeld<TQdVDVAnsagetexteRec>, 3> TQdVDVAnsagetexteRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVAnsagetexteRec::BASIS_VERSION},
    {"ANR_NR", &TQdVDVAnsagetexteRec::ANR_NR},
    {"ANR_TEXT", &TQdVDVAnsagetexteRec::ANR_TEXT},
}};

// Six entries; ZNR_CODE is read into a string even though the other ZNR_ column here is numeric.
const std::array<TQdVDVFeld<TQdVDVFahrtzieleRec>, 6> TQdVDVFahrtzieleRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVFahrtzieleRec::BASIS_VERSION},
    {"ZNR_NR", &TQdVDVFahrtzieleRec::ZNR_NR},
    {"FAHRERKURZTEXT", &TQdVDVFahrtzieleRec::FAHRERKURZTEXT},
    {"SEITENTEXT", &TQdVDVFahrtzieleRec::SEITENTEXT},
    {"ZNR_TEXT", &TQdVDVFahrtzieleRec::ZNR_TEXT},
    {"ZNR_CODE", &TQdVDVFahrtzieleRec::ZNR_CODE},
}};

// ANZEIGE_TYP, ANZEIGEORT and ZNR_NR open both matrix lists in the same order; only the columns
// after them differ.
const std::array<TQdVDVFeld<TQdVDVMatrixZielAnzeigeRec>, 8> TQdVDVMatrixZielAnzeigeRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVMatrixZielAnzeigeRec::BASIS_VERSION},
    {"ANZEIGE_TYP", &TQdVDVMatrixZielAnzeigeRec::ANZEIGE_TYP},
    {"ANZEIGEORT", &TQdVDVMatrixZielAnzeigeRec::ANZEIGEORT},
    {"ZNR_NR", &TQdVDVMatrixZielAnzeigeRec::ZNR_NR},
    {"WECHSELTEXT", &TQdVDVMatrixZielAnzeigeRec::WECHSELTEXT},
    {"ANZEIGEFLAECHE", &TQdVDVMatrixZielAnzeigeRec::ANZEIGEFLAECHE},
    {"DARSTELLUNGSART", &TQdVDVMatrixZielAnzeigeRec::DARSTELLUNGSART},
    {"ANZAHL_ZEILEN", &TQdVDVMatrixZielAnzeigeRec::ANZAHL_ZEILEN},
}};

// Nine entries, the longest list in this file.
const std::array<TQdVDVFeld<TQdVDVMatrixZielZeileRec>, 9> TQdVDVMatrixZielZeileRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVMatrixZielZeileRec::BASIS_VERSION},
    {"ANZEIGE_TYP", &TQdVDVMatrixZielZeileRec::ANZEIGE_TYP},
    {"ANZEIGEORT", &TQdVDVMatrixZielZeileRec::ANZEIGEORT},
    {"ZNR_NR", &TQdVDVMatrixZielZeileRec::ZNR_NR},
    {"ZIELZEILE", &TQdVDVMatrixZielZeileRec::ZIELZEILE},
    {"SCHRIFTART", &TQdVDVMatrixZielZeileRec::SCHRIFTART},
    {"ZWISCHENRAUM", &TQdVDVMatrixZielZeileRec::ZWISCHENRAUM},
    {"AUSRICHTUNG", &TQdVDVMatrixZielZeileRec::AUSRICHTUNG},
    {"ZEILENTEXT", &TQdVDVMatrixZielZeileRec::ZEILENTEXT},
}};

// ZIEL_NEUTRAL shares ZNR_NR with REC_ZNR and adds one text column.
const std::array<TQdVDVFeld<TQdVDVZielTexteRec>, 3> TQdVDVZielTexteRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVZielTexteRec::BASIS_VERSION},
    {"ZNR_NR", &TQdVDVZielTexteRec::ZNR_NR},
    {"ZIELNEUTRAL", &TQdVDVZielTexteRec::ZIELNEUTRAL},
}};

// ZNR_NR comes third here, after the two AUSWAHL columns, not first as in REC_ZNR.
const std::array<TQdVDVFeld<TQdVDVSonderzieleRec>, 5> TQdVDVSonderzieleRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVSonderzieleRec::BASIS_VERSION},
    {"AUSWAHLKENNUNG", &TQdVDVSonderzieleRec::AUSWAHLKENNUNG},
    {"AUSWAHLART", &TQdVDVSonderzieleRec::AUSWAHLART},
    {"ZNR_NR", &TQdVDVSonderzieleRec::ZNR_NR},
    {"KURZTEXT", &TQdVDVSonderzieleRec::KURZTEXT},
}};
