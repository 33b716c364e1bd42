/*
 * Collects the inputs of the ticket assistant: number of trips, time of day, R-Bahn options, price
 * range and the numbers of adults, children and bicycles. DatenAnzeigen copies a
 * TTarifEingabeDaten into the controls and shows or hides some of them by the fare period of the
 * basic settings; DatenUbernehmen checks the entries and writes them back only when all checks
 * pass. OK closes the dialog only after a successful transfer, and TarifEingabeDialogAusfuhren
 * copies the result to the caller only when the modal run ends with mrOk.
 */
#include "fares/ui/TarifEingabeDialog.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Upper bound of each person counter and of adults plus children together.
constexpr int kMaxPersonen = 200;
// Used only in the error text; the trip button with id 5 stands for more than this many trips.
constexpr int kMaxFahrten = 5;

struct TBereichKnopf {
    // Index of the button in PreisbereichKnoepfe and the value stored as Preisbereich. 0 means no
    // range, and 13 has no button.
    int Code;
    const char* Name;
    const char* Text;
    int Spalte;  // 0 inside Varnholm AB, 1 in the rings
};

// In the order of the two columns of the group box.
constexpr TBereichKnopf kBereichKnoepfe[] = {
    {1, "RadioButtonStadtverkehr", "Stadt&verkehr", 0},
    {2, "RadioButtonCityGH", "&City Varnholm", 0},
    {14, "RadioButtonKurzstrecke", "Kurzstre&cke", 0},
    {3, "RadioButtonCityNichtGH", "Cit&y-Bereich", 0},
    {4, "RadioButtonNah2Rg", "&Nahbereich", 0},
    {5, "RadioButtonNah3Rg", "Nahbereich &über 3 Ringe", 0},
    {6, "RadioButton1ZoneNichtGH", "1 Tarif&zone", 0},
    {7, "RadioButton2ZonenNichtGH", "2 Tari&fzonen", 0},
    {8, "RadioButtonGross", "Varnhol&m AB", 0},
    {9, "RadioButton2Ringe", "2 &Tarifringe", 1},
    {10, "RadioButton3Ringe", "3 T&arifringe", 1},
    {11, "RadioButton4Ringe", "4 Tar&ifringe", 1},
    {12, "RadioButton5Ringe", "5 Tarifringe", 1},
    {15, "RadioButton6Ringe", "6 Tarifringe", 1},
};

// Shows the text as an error box with an OK button.
void Fehler(const std::string& text) {
    MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
}

}  // namespace

TTarifEingabeDialog::TTarifEingabeDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("TarifEingabeDialog"));
    setWindowTitle(AnsiZuQString("Assistent für Einzel-, Tages- und Gruppentickets"));
    auto* haupt = new QGridLayout(this);

    FahrtenAnzahlGruppe =
        Benannt(new QGroupBox(AnsiZuQString("An&zahl der Fahrten"), this), "FahrtenAnzahlGruppe", 1001);
    FahrtenAnzahlKnoepfe = new QButtonGroup(this);
    auto* fahrten = new QVBoxLayout(FahrtenAnzahlGruppe);
    const char* fahrtenTexte[] = {"&1 (nur Hinfahrt)", "&2 (Hin- und Rückfahrt)", "&3", "&4", "&5",
                                  "me&hr als 5"};
    // Button id is the number of trips minus one, so ids run 0 to 5, and id 5 is the last choice.
    for (int i = 0; i < 6; ++i) {
        auto* knopf = new QRadioButton(AnsiZuQString(fahrtenTexte[i]), FahrtenAnzahlGruppe);
        knopf->setObjectName(QStringLiteral("FahrtenAnzahl%1").arg(i));
        FahrtenAnzahlKnoepfe->addButton(knopf, i);
        fahrten->addWidget(knopf);
    }

    UhrzeitTagGruppe =
        Benannt(new QGroupBox(AnsiZuQString("&Uhrzeit / Tag"), this), "UhrzeitTagGruppe", 1002);
    UhrzeitTagKnoepfe = new QButtonGroup(this);
    auto* uhrzeit = new QVBoxLayout(UhrzeitTagGruppe);
    const char* uhrzeitTexte[] = {"auch Mo-Fr von &6 bis 9 Uhr", "nicht Mo-Fr von 6 bis &9 Uhr"};
    for (int i = 0; i < 2; ++i) {
        auto* knopf = new QRadioButton(AnsiZuQString(uhrzeitTexte[i]), UhrzeitTagGruppe);
        knopf->setObjectName(QStringLiteral("UhrzeitTag%1").arg(i));
        UhrzeitTagKnoepfe->addButton(knopf, i);
        uhrzeit->addWidget(knopf);
    }
    uhrzeit->addStretch();

    VerkehrsmittelGruppe =
        Benannt(new QGroupBox(AnsiZuQString("&Verkehrsmittel"), this), "VerkehrsmittelGruppe");
    auto* vm = new QVBoxLayout(VerkehrsmittelGruppe);
    CheckBoxSchnellbus = Benannt(new QCheckBox(AnsiZuQString("1. Kla&sse (R-Bahn)"), VerkehrsmittelGruppe),
                                 "CheckBoxSchnellbus", 1003);
    CheckBoxRBahn =
        Benannt(new QCheckBox(AnsiZuQString("R-Bahn (wegen Fahrradmitnahme)"), VerkehrsmittelGruppe),
                "CheckBoxRBahn", 1005);
    vm->addWidget(CheckBoxSchnellbus);
    vm->addWidget(CheckBoxRBahn);
    // clicked fires only on user action, so code that sets the box must call
    // FahrradfelderFreigeben itself.
    connect(CheckBoxRBahn, &QCheckBox::clicked, this, [this] { FahrradfelderFreigeben(); });

    GroupBoxPreisbereich =
        Benannt(new QGroupBox(AnsiZuQString("RUR-&Preisbereich"), this), "GroupBoxPreisbereich", 1000);
    auto* bereiche = new QGridLayout(GroupBoxPreisbereich);
    bereiche->addWidget(
        Benannt(new QLabel(AnsiZuQString("Innerhalb Varnholm AB:"), GroupBoxPreisbereich), "LabelInnerhalb"),
        0, 0);
    bereiche->addWidget(
        Benannt(new QLabel(AnsiZuQString("In den Ringen CDEF:"), GroupBoxPreisbereich), "LabelRinge"), 0, 1);
    // Next free row of each column; row 0 holds the column labels.
    int zeile[2] = {1, 1};
    for (const TBereichKnopf& k : kBereichKnoepfe) {
        auto* knopf = Benannt(new QRadioButton(AnsiZuQString(k.Text), GroupBoxPreisbereich), k.Name, 1000);
        PreisbereichKnoepfe[static_cast<std::size_t>(k.Code)] = knopf;
        // "City Varnholm" shares its place with "Kurzstrecke": the two never show together.
        if (k.Code == 14) {
            // Row 2 of column 0 is also where City Varnholm lands, the second button of that
            // column. Skipping the counter keeps the buttons after it from moving down.
            bereiche->addWidget(knopf, 2, 0);
            continue;
        }
        bereiche->addWidget(knopf, zeile[k.Spalte]++, k.Spalte);
    }
    // Stretching an empty row far below the buttons keeps them packed at the top.
    bereiche->setRowStretch(20, 1);

    auto* personen = new QGridLayout;
    auto zaehler = [&](const char* labelName, const char* text, const char* editName, int hilfe, int reihe,
                       QLabel*& label, QSpinBox*& edit) {
        label = Benannt(new QLabel(AnsiZuQString(text), this), labelName);
        edit = Benannt(new QSpinBox(this), editName, hilfe);
        edit->setRange(0, kMaxPersonen);
        label->setBuddy(edit);
        personen->addWidget(label, reihe, 0);
        personen->addWidget(edit, reihe, 1);
    };
    zaehler("LabelErwachsene", "&Erwachsene:", "EditErwachsene", 1006, 0, LabelErwachsene, EditErwachsene);
    zaehler("LabelKinder", "&Kinder (6 bis 14-jährig):", "EditKinder", 1007, 1, LabelKinder, EditKinder);
    zaehler("LabelFahrraeder", "Fahrr&äder:", "EditFahrrader", 1008, 2, LabelFahrraeder, EditFahrrader);

    LabelHinweis =
        Benannt(new QLabel(AnsiZuQString("Alle Auskünfte erfolgen ohne Gewähr!"), this), "LabelHinweis");
    auto* knoepfe = OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    haupt->addWidget(FahrtenAnzahlGruppe, 0, 0);
    haupt->addWidget(UhrzeitTagGruppe, 0, 1);
    haupt->addWidget(VerkehrsmittelGruppe, 1, 0, 1, 2);
    haupt->addWidget(GroupBoxPreisbereich, 0, 2, 2, 1);
    haupt->addLayout(personen, 2, 0, 1, 2);
    haupt->addWidget(LabelHinweis, 3, 0, 1, 3);
    haupt->addLayout(knoepfe, 2, 2, Qt::AlignBottom);
    // The dialog takes the layout's size, so it shrinks or grows when DatenAnzeigen hides or shows
    // controls.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    // Starts with the bicycle counter and label disabled, since the R-Bahn box starts unchecked.
    FahrradfelderFreigeben();
}

int TTarifEingabeDialog::Tarifperiode() const {
    // Period 0 when no basic settings exist.
    return ::GrundEinstellungen ? ::GrundEinstellungen->TarifPeriode : 0;
}

// Returns the lowest code whose button is checked, or 0 when none is.
int TTarifEingabeDialog::GewaehlterPreisbereich() const {
    for (std::size_t code = 0; code < PreisbereichKnoepfe.size(); ++code)
        if (PreisbereichKnoepfe[code] && PreisbereichKnoepfe[code]->isChecked())
            return static_cast<int>(code);
    return 0;
}

// Example for period 20: Kurzstrecke and 2 Tarifzonen show, City Varnholm and the time group are
// hidden.
void TTarifEingabeDialog::DatenAnzeigen(const TTarifEingabeDaten& daten) {
    const int p = Tarifperiode();
    PreisbereichKnoepfe[2]->setVisible(p < 2);
    PreisbereichKnoepfe[14]->setVisible(p > 1);
    UhrzeitTagGruppe->setVisible(p < 20);
    PreisbereichKnoepfe[7]->setVisible(p <= 20);
    // Radio buttons of one group box are exclusive: clearing the checked one needs exclusivity off.
    for (QRadioButton* knopf : PreisbereichKnoepfe) {
        if (!knopf) continue;
        knopf->setAutoExclusive(false);
        knopf->setChecked(false);
        knopf->setAutoExclusive(true);
    }
    // A code that is out of range or has no button, such as 0 or 13, leaves every range button
    // unchecked.
    if (daten.Preisbereich < PreisbereichKnoepfe.size() && PreisbereichKnoepfe[daten.Preisbereich])
        PreisbereichKnoepfe[daten.Preisbereich]->setChecked(true);
    // A trip count outside 1 to 6 or a time value outside 0 to 1 finds no button and leaves that
    // group's current check as it was.
    if (QAbstractButton* f = FahrtenAnzahlKnoepfe->button(daten.Fahrten - 1)) f->setChecked(true);
    if (QAbstractButton* u = UhrzeitTagKnoepfe->button(daten.UhrzeitTag)) u->setChecked(true);
    CheckBoxSchnellbus->setChecked(daten.ErsteKlasse);
    CheckBoxRBahn->setChecked(daten.RBahn);
    EditErwachsene->setValue(daten.Erwachsene);
    EditKinder->setValue(daten.Kinder);
    EditFahrrader->setValue(daten.Fahrrader);
    // Needed because setChecked above does not emit clicked.
    FahrradfelderFreigeben();
}

void TTarifEingabeDialog::FahrradfelderFreigeben() {
    const bool an = CheckBoxRBahn->isChecked();
    EditFahrrader->setEnabled(an);
    LabelFahrraeder->setEnabled(an);
}

// Checks run in order and the first failure shows its message and returns false with daten
// unchanged. Example: 3 adults, 1 child and 5 bicycles fail the third check.
bool TTarifEingabeDialog::DatenUbernehmen(TTarifEingabeDaten& daten) {
    const int p = Tarifperiode();
    const int erwachsene = EditErwachsene->value();
    const int kinder = EditKinder->value();
    // The counter counts even while it is disabled.
    const int fahrraeder = EditFahrrader->value();
    const int fahrtenItem = FahrtenAnzahlKnoepfe->checkedId();
    if (erwachsene + kinder > kMaxPersonen) {
        Fehler("Erwachsene und Kinder dürfen zusammen nicht mehr als " + std::to_string(kMaxPersonen) +
               " Personen sein.");
        return false;
    }
    if (erwachsene + kinder == 0) {
        Fehler("Sie müssen mindestens einen Erwachsenen oder ein Kind als Fahrgast wählen.");
        return false;
    }
    if (erwachsene + kinder < fahrraeder) {
        Fehler("Es dürfen nicht mehr Fahrräder mitgenommen werden, als Fahrgäste mitfahren.");
        return false;
    }
    // Only period 0 forbids bicycles together with the more-than-five choice (id 5).
    if (p == 0 && fahrraeder > 0 && fahrtenItem == 5) {
        Fehler("Die Option \"Mehr als " + std::to_string(kMaxFahrten) +
               " Fahrten\" ist mit Fahrrädern nicht möglich, weil es für Fahrräder keine Tageskarten gibt.");
        return false;
    }
    const int bereich = GewaehlterPreisbereich();
    if (bereich == 0) {
        Fehler(
            "Sie haben keinen Preisbereich gewählt. \rTipp: Der Preisbereich wird automatisch eingestellt, "
            "wenn Sie diesen Fahrkartenassistenten direkt aus dem Ausgabefenster einer Verbindung heraus "
            "aufrufen. Benutzen Sie den Zugriff aus dem Hauptfenster nur für allgemeine Anfragen, ohne "
            "vorher eine spezielle Verbindung zu suchen.");
        return false;
    }
    daten.Preisbereich = static_cast<std::uint8_t>(bereich);
    // No trip button checked counts as one trip.
    daten.Fahrten = fahrtenItem >= 0 ? fahrtenItem + 1 : 1;
    // Periods of 20 and above hide the time group and always store 0; below that, no checked
    // button also stores 0.
    daten.UhrzeitTag = p < 20 ? std::max(0, UhrzeitTagKnoepfe->checkedId()) : 0;
    daten.ErsteKlasse = CheckBoxSchnellbus->isChecked();
    daten.RBahn = CheckBoxRBahn->isChecked();
    daten.Erwachsene = erwachsene;
    daten.Kinder = kinder;
    // Bicycles count only with R-Bahn checked; otherwise 0 is stored whatever the counter shows.
    daten.Fahrrader = daten.RBahn ? fahrraeder : 0;
    return true;
}

void TTarifEingabeDialog::ButtonOKClick() {
    // On invalid entries the dialog stays open with its error already shown.
    if (DatenUbernehmen(Daten)) accept();
}

bool TTarifEingabeDialog::Ausfuhren() {
    // Fills the controls from Daten before the modal run, so visibility follows the current
    // period.
    DatenAnzeigen(Daten);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = this;
    return ModalAusfuehren(anfrage) == mrOk;
}

// Works on a copy inside the dialog; the caller's data changes only when the dialog ends with OK.
bool TarifEingabeDialogAusfuhren(QWidget* owner, TTarifEingabeDaten& daten) {
    TTarifEingabeDialog dialog(owner);
    dialog.adjustSize();
    FormPositionieren(&dialog, owner, 1);
    dialog.Daten.Assign(daten);
    if (!dialog.Ausfuhren()) return false;
    daten.Assign(dialog.Daten);
    return true;
}
