/*
 * Owns the 36 tables of one export and drives them as a group. Each table gets the system pointer
 * at construction, so its records can reach sibling tables, and FTabellen lists them once in a
 * fixed order that Leeren, Laden and the version check all walk. Laden empties everything, reads
 * each table from its lower-case file name, then warns once if the tables outside the two version
 * tables mix base versions.
 */
#include "survey/vdv/QdVDVSystem.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/text/TextHelfer.h"

// Members are built in declaration order and FTabellen holds their addresses; a new table needs a
// member, an entry in both lists and a higher QdVDVTabellenAnzahl, because a missing array entry
// stays nullptr and every loop dereferences each entry.
TQdVDVSystem::TQdVDVSystem()
    : BasisVerGultigkeit(this),
      MengeBasisVersionen(this),
      Firmenkalender(this),
      MengeTagesarten(this),
      MengeOrtsTypen(this),
      MengeOrtsGruppe(this),
      Haltepunkte(this),
      Ortsmarken(this),
      Orte(this),
      Fahrzeuge(this),
      ZulVerkehrsbetriebe(this),
      MengeBereich(this),
      MengeFahrzeugTyp(this),
      Ansagetexte(this),
      Fahrtziele(this),
      Richtungsstreckenlangen(this),
      RichtungsstreckenlangenZwPkt(this),
      Fahrzeitgruppen(this),
      Haltezeiten(this),
      StreckenFahrzeiten(this),
      UberlauferStreckenlangen(this),
      UberlauferFahrzeiten(this),
      MengeFahrtart(this),
      Linienverlauf(this),
      Linien(this),
      Fahrten(this),
      FahrtHaltezeiten(this),
      Umlaeufe(this),
      MatrixZielAnzeige(this),
      MatrixZielZeile(this),
      ZielTexte(this),
      Sonderziele(this),
      AnschlussBereiche(this),
      AnschlussFahrten(this),
      AnschlussBereichOrte(this),
      Personal(this),
      FTabellen{&BasisVerGultigkeit,
                &MengeBasisVersionen,
                &Firmenkalender,
                &MengeTagesarten,
                &MengeOrtsTypen,
                &MengeOrtsGruppe,
                &Haltepunkte,
                &Ortsmarken,
                &Orte,
                &Fahrzeuge,
                &ZulVerkehrsbetriebe,
                &MengeBereich,
                &MengeFahrzeugTyp,
                &Ansagetexte,
                &Fahrtziele,
                &Richtungsstreckenlangen,
                &RichtungsstreckenlangenZwPkt,
                &Fahrzeitgruppen,
                &Haltezeiten,
                &StreckenFahrzeiten,
                &UberlauferStreckenlangen,
                &UberlauferFahrzeiten,
                &MengeFahrtart,
                &Linienverlauf,
                &Linien,
                &Fahrten,
                &FahrtHaltezeiten,
                &Umlaeufe,
                &MatrixZielAnzeige,
                &MatrixZielZeile,
                &ZielTexte,
                &Sonderziele,
                &AnschlussBereiche,
                &AnschlussFahrten,
                &AnschlussBereichOrte,
                &Personal} {}

void TQdVDVSystem::Leeren() {
    for (TQdVDVTabelle* tabelle : FTabellen) tabelle->Leeren();
}

std::string QdVDVDateiname(const std::string& ordner, const TQdVDVTabelle& tabelle) {
    std::string name = tabelle.SollName();
    // Passing each byte as unsigned char keeps std::tolower defined for bytes above 127.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Folder "C:\VDV" and table REC_ORT give "C:\VDV\rec_ort.x10".
    return BackslashAnhaengen(ordner) + name + ".x10";
}

void TQdVDVSystem::Laden(const std::string& ordner) {
    Leeren();
    // A table whose retry box is answered with ignore stays empty, and the next table is read.
    for (TQdVDVTabelle* tabelle : FTabellen)
        tabelle->DateiLesenMitWiederholung(QdVDVDateiname(ordner, *tabelle));
    BasisVersionenPruefen();
}

void TQdVDVSystem::BasisVersionenPruefen() const {
    // The two version tables list the base versions of the export; every other record belongs to one.
    std::set<std::int32_t> versionen;
    for (const TQdVDVTabelle* tabelle : FTabellen) {
        // The version tables list versions rather than belong to one, so their records are
        // skipped.
        if (tabelle == &BasisVerGultigkeit || tabelle == &MengeBasisVersionen) continue;
        for (const TQdVDVRec* rec : *tabelle) versionen.insert(rec->BASIS_VERSION);
    }
    // No records or a single version gives no warning; versions 3 and 1 found across the tables
    // yield the list "1, 3", in ascending set order.
    if (versionen.size() < 2) return;
    std::string liste;
    for (const std::int32_t v : versionen) liste += (liste.empty() ? "" : ", ") + std::to_string(v);
    MyMessageDlg("Die VDV-Daten enthalten Datensätze mehrerer Basisversionen (#BBB" + liste +
                     "#bbb). Sie werden ohne Rücksicht auf die Basisversion miteinander verknüpft.",
                 mdWarnung, Knopf(mbOK), 0);
}
