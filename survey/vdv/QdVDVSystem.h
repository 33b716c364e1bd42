#pragma once
// TQdVDVSystem: the 36 tables of one VDV 452 export folder, created and loaded in a fixed order. Each table
// is read from the file named after it in lower case with the extension ".x10" (found whatever its case).
#include <array>
#include <string>

#include "survey/vdv/QdVDVAnschlussTabellen.h"
#include "survey/vdv/QdVDVAnzeigeTabellen.h"
#include "survey/vdv/QdVDVBetriebTabellen.h"
#include "survey/vdv/QdVDVFahrtenTabellen.h"
#include "survey/vdv/QdVDVLinienTabellen.h"
#include "survey/vdv/QdVDVMengenTabellen.h"
#include "survey/vdv/QdVDVOrtTabellen.h"
#include "survey/vdv/QdVDVStreckenTabellen.h"

constexpr int QdVDVTabellenAnzahl = 36;

class TQdVDVSystem {
public:
    TQdVDVSystem();
    TQdVDVSystem(const TQdVDVSystem&) = delete;
    TQdVDVSystem& operator=(const TQdVDVSystem&) = delete;

    // Empties every table.
    void Leeren();
    // Empties every table, then reads each from the folder (a "\" is appended unless the folder is empty
    // or ends in "\" or ":"), in the order of the tables, each with the retry box of its faults. A missing
    // file leaves its table empty; loading goes on with the next one. Records of more than one base
    // version outside the two version tables give one warning naming the versions.
    void Laden(const std::string& ordner);

    // The tables in their order.
    const std::array<TQdVDVTabelle*, QdVDVTabellenAnzahl>& Tabellen() const { return FTabellen; }

    TQdVDVBasisVerGultigkeitTabelle BasisVerGultigkeit;
    TQdVDVMengeBasisVersionenTabelle MengeBasisVersionen;
    TQdVDVFirmenkalenderTabelle Firmenkalender;
    TQdVDVMengeTagesartenTabelle MengeTagesarten;
    TQdVDVMengeOrtsTypenTabelle MengeOrtsTypen;
    TQdVDVMengeOrtsGruppeTabelle MengeOrtsGruppe;
    TQdVDVHaltepunktTabelle Haltepunkte;
    TQdVDVOrtsmarkeTabelle Ortsmarken;
    TQdVDVOrtTabelle Orte;
    TQdVDVFahrzeugTabelle Fahrzeuge;
    TQdVDVZulVerkehrsbetriebeTabelle ZulVerkehrsbetriebe;
    TQdVDVMengeBereichTabelle MengeBereich;
    TQdVDVMengeFahrzeugTypTabelle MengeFahrzeugTyp;
    TQdVDVAnsagetexteTabelle Ansagetexte;
    TQdVDVFahrtzieleTabelle Fahrtziele;
    TQdVDVRichtungsstreckenlangeTabelle Richtungsstreckenlangen;
    TQdVDVRichtungsstreckenlangeZwPktTabelle RichtungsstreckenlangenZwPkt;
    TQdVDVFahrzeitgruppenTabelle Fahrzeitgruppen;
    TQdVDVHaltezeitenTabelle Haltezeiten;
    TQdVDVStreckenFahrzeitenTabelle StreckenFahrzeiten;
    TQdVDVUberlauferStreckenlangenTabelle UberlauferStreckenlangen;
    TQdVDVUberlauferFahrzeitenTabelle UberlauferFahrzeiten;
    TQdVDVMengeFahrtartTabelle MengeFahrtart;
    TQdVDVLinienverlaufTabelle Linienverlauf;
    TQdVDVLinienTabelle Linien;
    TQdVDVFahrtenTabelle Fahrten;
    TQdVDVFahrtHaltezeitenTabelle FahrtHaltezeiten;
    TQdVDVUmlaufTabelle Umlaeufe;
    TQdVDVMatrixZielAnzeigeTabelle MatrixZielAnzeige;
    TQdVDVMatrixZielZeileTabelle MatrixZielZeile;
    TQdVDVZielTexteTabelle ZielTexte;
    TQdVDVSonderzieleTabelle Sonderziele;
    TQdVDVAnschlussBereicheTabelle AnschlussBereiche;
    TQdVDVAnschlussFahrtenTabelle AnschlussFahrten;
    TQdVDVAnschlussBereichOrteTabelle AnschlussBereichOrte;
    TQdVDVPersonalTabelle Personal;

private:
    void BasisVersionenPruefen() const;

    std::array<TQdVDVTabelle*, QdVDVTabellenAnzahl> FTabellen;
};

// The file a table is read from: the folder (with BackslashAnhaengen), the table's name in lower case and
// ".x10".
std::string QdVDVDateiname(const std::string& ordner, const TQdVDVTabelle& tabelle);
