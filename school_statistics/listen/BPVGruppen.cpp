/*
 * Builds the groups of the selective statistics from the rows of the group list and answers
 * questions about them: a group by name, the text a group shows, and whether a stop or school lies
 * in one of several groups. AusMitgliedern is the one builder; it gathers rows per group name and
 * checks each against the stop list or the school file. The run's one list is owned by a
 * function-local pointer and reached through BPVGruppen.
 */
#include "school_statistics/listen/BPVGruppen.h"

#include <memory>

#include "foundation/druck/MyMessageDlg.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"

const char* const WeitereFehlerNichtAnzeigenText = "Weitere Fehler nicht anzeigen";

TBPVGruppen* BPVGruppen = nullptr;

namespace {

// Without a stop list, every stop member counts as invalid.
bool HaltestelleGueltig(const std::string& name, const THaltestellen* haltestellen) {
    return haltestellen && haltestellen->NummerVonNameOhneSteuerzeichen(name) != -1;
}

// The lookup must land in the school category and also give a record number of 1 or more; a hit in
// another category does not count.
bool SchuleGueltig(const std::string& name, const THaltestellen* haltestellen) {
    TStrInfo info(haltestellen);
    info.FindInSTR(name, TBPVGruppenMitglied::KategorieSchule);
    return info.Kategorie == TBPVGruppenMitglied::KategorieSchule && info.Satznummer > 0;
}

// There is one text for a stop, one for a school, and one naming the category for every other
// value, none of which the loop finds valid.
std::string FehlerText(const TBPVGruppenMitglied& m) {
    if (m.MitgliedKat == TBPVGruppenMitglied::KategorieHaltestelle)
        return "Die für die Gruppe #BBB" + m.Gruppe + "#bbb eingetragene Haltestelle #BBB" + m.Mitglied +
               "#bbb ist keine gültige Haltestelle.\r\r"
               "Hinweis: Die Schreibweise der Haltestellen in der Gruppenliste muss mit der Schreibweise der "
               "Haltestellen in Quorada übereinstimmen.";
    if (m.MitgliedKat == TBPVGruppenMitglied::KategorieSchule)
        return "Die für die Gruppe #BBB" + m.Gruppe + "#bbb eingetragene Schule #BBB" + m.Mitglied +
               "#bbb ist keine gültige Schule.\r\r"
               "Hinweis: Die Schreibweise der Schulen in der Gruppenliste muss mit der Schreibweise der "
               "Schulen in Quorada übereinstimmen.";
    return "Ungültige Kategorie #BBB" + std::to_string(m.MitgliedKat) +
           "#bbb in der Gruppenliste.\r\r"
           "Hinweis: Gültige Kategorien von Gruppenmitgliedern sind zurzeit\r\r"
           "#BBB1#bbb = #BBBHaltestelle#bbb\r"
           "#BBB7#bbb = #BBBSchule #bbb(ursprünglich Wissenschaftliche Einrichtung)";
}

}  // namespace

void TBPVGruppe::Clear() {
    Name.clear();
    Mitglieder.Clear();
}

bool TBPVGruppe::Enthaelt(const std::string& name, std::int32_t kategorie) const {
    for (int i = 0; i < Mitglieder.Count(); ++i) {
        const TBPVGruppenMitglied* m = Mitglieder.Items(i);
        if (m && m->MitgliedKat == kategorie && m->Mitglied == name) return true;
    }
    return false;
}

int TBPVGruppen::IndexVonName(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i) && Items(i)->Name == name) return i;
    return -1;
}

TBPVGruppe* TBPVGruppen::GruppeVonName(const std::string& name) const {
    const int i = IndexVonName(name);
    return i >= 0 ? Items(i) : nullptr;
}

void TBPVGruppen::LadenAusDatei(const std::string& dateiName, const THaltestellen* haltestellen) {
    Clear();
    TBPVGruppenMitglieder mitglieder;
    mitglieder.LoadFromFileRetry(dateiName);
    AusMitgliedern(mitglieder, haltestellen);
}

void TBPVGruppen::AusMitgliedern(const TBPVGruppenMitglieder& mitglieder, const THaltestellen* haltestellen) {
    Clear();
    TMyMessageDlgInfo info;
    info.CheckBoxCaption = WeitereFehlerNichtAnzeigenText;
    int fehler = 0;
    for (int i = 0; i < mitglieder.Count(); ++i) {
        const TBPVGruppenMitglied* m = mitglieder.Items(i);
        if (!m || m->Gruppe.empty()) continue;
        // Rows of one group need not be adjacent, because a later row finds its group again by
        // name. The groups therefore keep the order of their first rows, and each group's rows
        // keep file order.
        TBPVGruppe* gruppe = GruppeVonName(m->Gruppe);
        if (!gruppe) {
            auto neu = std::make_unique<TBPVGruppe>();
            neu->Name = m->Gruppe;
            gruppe = neu.get();
            Add(std::move(neu));
        }
        // The copy belongs to the group's own table, so the group stays whole after the caller's
        // row table is gone, as in LadenAusDatei where that table is a local.
        auto kopie = std::make_unique<TBPVGruppenMitglied>(0, &gruppe->Mitglieder);
        kopie->Assign(*m);
        gruppe->Mitglieder.Add(std::move(kopie));

        bool gueltig = false;
        if (m->MitgliedKat == TBPVGruppenMitglied::KategorieHaltestelle)
            gueltig = HaltestelleGueltig(m->Mitglied, haltestellen);
        else if (m->MitgliedKat == TBPVGruppenMitglied::KategorieSchule)
            gueltig = SchuleGueltig(m->Mitglied, haltestellen);
        if (gueltig) continue;
        // The count includes errors already shown before the box was ticked. With five invalid
        // rows and the tick given in the second box, two boxes appear and the summary reports 5.
        ++fehler;
        if (!info.CheckBoxChecked) MyMessageDlg(FehlerText(*m), mdFehler, Knopf(mbOK), 0, &info);
    }
    // Without a tick the user has already seen every error, and a single error needs no summary.
    if (info.CheckBoxChecked && fehler > 1)
        MyMessageDlg("Beim Einlesen der Gruppenliste wurden insgesamt #BBB" + std::to_string(fehler) +
                         " Fehler#bbb gefunden.",
                     mdInformation, Knopf(mbOK), 0);
}

std::string GruppenAnzeigeText(const TBPVGruppe& gruppe) {
    const TBPVGruppenMitglieder& m = gruppe.Mitglieder;
    if (m.Count() == 0) return gruppe.Name + " (leer)";
    // s counts rows of category 1 and c counts rows of category 7, whether or not the name was
    // found valid. A group holding only other categories gets "keine gültigen Mitglieder". Two
    // stops and one school give "Name (2 Hst., 1 Sch.)".
    int s = 0, c = 0;
    for (int i = 0; i < m.Count(); ++i) {
        if (!m.Items(i)) continue;
        if (m.Items(i)->MitgliedKat == TBPVGruppenMitglied::KategorieHaltestelle) ++s;
        if (m.Items(i)->MitgliedKat == TBPVGruppenMitglied::KategorieSchule) ++c;
    }
    if (s + c == 0) return gruppe.Name + " (keine gültigen Mitglieder)";
    if (s > 0 && c > 0)
        return gruppe.Name + " (" + std::to_string(s) + " Hst., " + std::to_string(c) + " Sch.)";
    if (s > 0) return gruppe.Name + " (" + std::to_string(s) + (s == 1 ? " Haltestelle)" : " Haltestellen)");
    return gruppe.Name + " (" + std::to_string(c) + (c == 1 ? " Schule)" : " Schulen)");
}

bool InGruppen(const TMyStringList& gruppen, const std::string& name, std::int32_t kategorie) {
    if (!BPVGruppen) return false;
    for (int i = 0; i < gruppen.Count(); ++i) {
        const TBPVGruppe* g = BPVGruppen->GruppeVonName(gruppen[i]);
        if (g && g->Enthaelt(name, kategorie)) return true;
    }
    return false;
}

namespace {

// A function-local static, empty until SchulstatistikStarten fills it, owns the list; BPVGruppen
// only points at it.
std::unique_ptr<TBPVGruppen>& GruppenBesitzer() {
    static std::unique_ptr<TBPVGruppen> besitzer;
    return besitzer;
}

}  // namespace

void SchulstatistikStarten() {
    // A second call keeps the existing groups instead of replacing them.
    if (GruppenBesitzer()) return;
    GruppenBesitzer() = std::make_unique<TBPVGruppen>();
    BPVGruppen = GruppenBesitzer().get();
}

void SchulstatistikBeenden() {
    // The pointer is cleared before the list is freed, so it never points at a destroyed list. A
    // later SchulstatistikStarten creates a new empty one.
    BPVGruppen = nullptr;
    GruppenBesitzer().reset();
}
