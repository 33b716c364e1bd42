/*
 * Builds a three-page tariff dialog for season tickets and fills it from one journey's fare data.
 * The constructor lays out the pages and wires each button to its handler. ZeitkartenDialogZeigen
 * then sets the two data pointers and calls Ausfuellen, which passes them to Auskunft together
 * with the loaded fare table and the tariff period, and copies the results into the labels, memos
 * and ticket grid. The copy and print-tray handlers read from Auskunft or from the journey data,
 * so they only have content once Ausfuellen has run. The journey data are only pointed to, so they
 * must outlive the dialog.
 */
#include "fares/ui/ZeitkartenDialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <memory>

#include "fares/Fahrkartenuebersicht.h"
#include "fares/ui/FahrkartenlistenDialog.h"
#include "foundation/SystemHelfer.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/FormHelfer.h"
#include "planner/fahrt/TarifDaten.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/tarif/Fahrpreise.h"

namespace {

// Creates a named label under eltern, with its text converted through AnsiZuQString; the empty
// default leaves the text to be set later.
QLabel* ZeitkartenLabel(QWidget* eltern, const char* name, const std::string& text = {}) {
    return Benannt(new QLabel(AnsiZuQString(text), eltern), name);
}

// Read-only and without line wrap, so each line of a list stays on one row and long lines scroll
// sideways.
QPlainTextEdit* Memo(QWidget* eltern, const char* name) {
    auto* m = Benannt(new QPlainTextEdit(eltern), name);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

// Joins the lines with '\n' and replaces the memo's whole content; an empty vector clears it.
void MemoFuellen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen) {
    QStringList text;
    for (const std::string& z : zeilen) text << AnsiZuQString(z);
    memo->setPlainText(text.join(QLatin1Char('\n')));
}

// Looks up the print tray by its object name on every call; the result is null when no such form
// exists, and the tray handlers check for that.
TDruckboxForm* ZeitkartenDruckablage() {
    return qobject_cast<TDruckboxForm*>(KomponenteSuchen("DruckboxForm"));
}

}  // namespace

TZeitkartenDialog::TZeitkartenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("ZeitkartenDialog"));
    setWindowTitle(AnsiZuQString("Tarifauskunft für Zeitkarten"));
    // The tariff period comes from the global settings, or 0 when none are loaded; Ausfuellen
    // passes it to the fare calculation.
    Tarifperiode = ::GrundEinstellungen ? ::GrundEinstellungen->TarifPeriode : 0;

    auto* haupt = new QVBoxLayout(this);
    PageControl = Benannt(new QTabWidget(this), "PageControl");
    haupt->addWidget(PageControl);

    // "Geltungsbereich"
    auto* seite1 = Benannt(new QWidget, "TabSheetGeltungsbereich");
    auto* l1 = new QVBoxLayout(seite1);
    LabelGeltungsbereich1 = ZeitkartenLabel(seite1, "LabelGeltungsbereich1");
    LabelGeltungsbereich2 = ZeitkartenLabel(seite1, "LabelGeltungsbereich2");
    MemoZeitkartenzonen = Memo(seite1, "MemoZeitkartenzonen");
    ButtonGeltungsbereichKopieren = Schaltflaeche(seite1, QStringLiteral("ButtonGeltungsbereichKopieren"),
                                                  "Geltungsbereich in die Zwischenablage kopieren");
    ButtonGeltungsbereichDruckablage =
        Schaltflaeche(seite1, QStringLiteral("ButtonGeltungsbereichDruckablage"),
                      "Geltungsbereich in die Druckablage kopieren");
    l1->addWidget(LabelGeltungsbereich1);
    l1->addWidget(LabelGeltungsbereich2);
    l1->addWidget(MemoZeitkartenzonen, 1);
    auto* k1 = new QHBoxLayout;
    k1->addWidget(ButtonGeltungsbereichKopieren);
    k1->addWidget(ButtonGeltungsbereichDruckablage);
    k1->addStretch();
    l1->addLayout(k1);
    PageControl->addTab(seite1, AnsiZuQString("Geltungsbereich"));

    // "Fahrkarten"
    auto* seite2 = Benannt(new QWidget, "TabSheetFahrkarten");
    auto* l2 = new QVBoxLayout(seite2);
    // Starts with six blank rows so the grid has a visible body before it is filled; Ausfuellen
    // then sets the row count to the number of tickets.
    StringGridFahrkarten = Benannt(new QTableWidget(6, 2, seite2), "StringGridFahrkarten");
    StringGridFahrkarten->setHorizontalHeaderLabels({AnsiZuQString(" Fahrkarte"), AnsiZuQString(" EUR")});
    StringGridFahrkarten->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGridFahrkarten->horizontalHeader()->setStretchLastSection(true);
    StringGridFahrkarten->verticalHeader()->hide();
    // The name column gets a fixed 514 px; with the minimum width of 514 + 110 set below, the
    // stretched price column keeps about 110 px.
    StringGridFahrkarten->setColumnWidth(0, 514);
    StringGridFahrkarten->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridFahrkarten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridFahrkarten->setMinimumWidth(514 + 110);
    LabelTeilzeitSperrzeit = ZeitkartenLabel(seite2, "LabelTeilzeitSperrzeit");
    auto* legende = new QHBoxLayout;
    legende->addWidget(LabelTeilzeitSperrzeit);
    legende->addStretch();
    // The legend texts are static members of TZeitkartenauskunft, fixed at construction; only
    // LabelTeilzeitSperrzeit changes with the journey.
    legende->addWidget(ZeitkartenLabel(seite2, "LabelTz", TZeitkartenauskunft::TarifzonenLegende));
    legende->addSpacing(12);
    legende->addWidget(ZeitkartenLabel(seite2, "LabelAB", TZeitkartenauskunft::VarnholmABLegende));
    ButtonFahrkartenKopieren = Schaltflaeche(seite2, QStringLiteral("ButtonFahrkartenKopieren"),
                                             "Fahrkarten in die Zwischenablage kopieren");
    ButtonFahrkartenDruckablage = Schaltflaeche(seite2, QStringLiteral("ButtonFahrkartenDruckablage"),
                                                "Fahrkarten in die Druckablage kopieren");
    ButtonWeitere = Schaltflaeche(seite2, QStringLiteral("ButtonWeitere"), "&Weitere...");
    l2->addWidget(StringGridFahrkarten, 1);
    l2->addLayout(legende);
    auto* k2 = new QHBoxLayout;
    k2->addWidget(ButtonFahrkartenKopieren);
    k2->addWidget(ButtonFahrkartenDruckablage);
    k2->addStretch();
    k2->addWidget(ButtonWeitere);
    l2->addLayout(k2);
    PageControl->addTab(seite2, AnsiZuQString("Fahrkarten"));

    // "Tarifzonen"
    auto* seite3 = Benannt(new QWidget, "TabSheetTarifzonen");
    auto* l3 = new QVBoxLayout(seite3);
    LabelTarifzonen1 = ZeitkartenLabel(seite3, "LabelTarifzonen1");
    LabelTarifzonen2 = ZeitkartenLabel(seite3, "LabelTarifzonen2");
    MemoTarifzonen = Memo(seite3, "MemoTarifzonen");
    LabelKreise = ZeitkartenLabel(seite3, "LabelKreise", TZeitkartenauskunft::KreisBeschriftung);
    EditKreise = Benannt(new QLineEdit(seite3), "EditKreise");
    EditKreise->setReadOnly(true);
    // The buddy lets the label's mnemonic move focus to the read-only field.
    LabelKreise->setBuddy(EditKreise);
    ButtonTarifzonenKopieren = Schaltflaeche(seite3, QStringLiteral("ButtonTarifzonenKopieren"),
                                             "Tarifzonen in die Zwischenablage kopieren");
    l3->addWidget(LabelTarifzonen1);
    l3->addWidget(LabelTarifzonen2);
    l3->addWidget(MemoTarifzonen, 1);
    auto* kreis = new QHBoxLayout;
    kreis->addWidget(LabelKreise);
    kreis->addWidget(EditKreise, 1);
    l3->addLayout(kreis);
    auto* k3 = new QHBoxLayout;
    k3->addWidget(ButtonTarifzonenKopieren);
    k3->addStretch();
    l3->addLayout(k3);
    PageControl->addTab(seite3, AnsiZuQString("Tarifzonen"));

    auto* unten = new QHBoxLayout;
    unten->addWidget(ZeitkartenLabel(this, "LabelOhneGewaehr", "Angaben ohne Gewähr"));
    unten->addStretch();
    ButtonSchliessen = Schaltflaeche(this, QStringLiteral("ButtonSchliessen"), "S&chließen");
    unten->addWidget(ButtonSchliessen);
    haupt->addLayout(unten);
    // Opens on the validity page, even though the last tab added was a different one.
    PageControl->setCurrentIndex(0);

    connect(ButtonGeltungsbereichKopieren, &QPushButton::clicked, this,
            &TZeitkartenDialog::ButtonGeltungsbereichKopierenClick);
    connect(ButtonFahrkartenKopieren, &QPushButton::clicked, this,
            &TZeitkartenDialog::ButtonFahrkartenKopierenClick);
    connect(ButtonTarifzonenKopieren, &QPushButton::clicked, this,
            &TZeitkartenDialog::ButtonTarifzonenKopierenClick);
    connect(ButtonGeltungsbereichDruckablage, &QPushButton::clicked, this,
            &TZeitkartenDialog::ButtonGeltungsbereichDruckablageClick);
    connect(ButtonFahrkartenDruckablage, &QPushButton::clicked, this,
            &TZeitkartenDialog::ButtonFahrkartenDruckablageClick);
    connect(ButtonWeitere, &QPushButton::clicked, this, &TZeitkartenDialog::ButtonWeitereClick);
    // The close button rejects; nothing here ever accepts, and ZeitkartenDialogZeigen does not use
    // the dialog's result.
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QDialog::reject);
}

void TZeitkartenDialog::Ausfuellen() {
    // Without journey data the pages stay as the constructor built them: empty memos and labels,
    // and the six blank grid rows.
    if (!ZeitTarifDaten) return;
    TZeitkartenEingabe zeit;
    // The zone combinations are passed as a pointer into the journey's data rather than copied, so
    // those data must exist while Auskunft computes.
    zeit.Kombinationen = &ZeitTarifDaten->TarifzonenKombinationen;
    zeit.Zuschlagpflichtig = ZeitTarifDaten->Zuschlagpflichtig;
    zeit.InTeilzeitSperrzeit = ZeitTarifDaten->InCCSperrzeit;
    // Without pupil data this input stays default-constructed and Vorhanden is never set to true.
    TSchuelerkartenEingabe schuler;
    if (SchulerTarifDaten) {
        schuler.Vorhanden = true;
        schuler.SchuelerkartenCode = SchulerTarifDaten->SchulerkartenArt;
        schuler.Kreise = SchulerTarifDaten->Kreise;
        schuler.Zuschlagpflichtig = SchulerTarifDaten->Zuschlagpflichtig;
    }
    // From here on Auskunft holds all results; every widget below and every copy handler reads
    // from it.
    Auskunft.Ausfuellen(zeit, schuler, GeladeneFahrpreise(), Tarifperiode);

    MemoFuellen(MemoTarifzonen, Auskunft.Tarifzonen);
    MemoFuellen(MemoZeitkartenzonen, Auskunft.Geltungsbereiche);
    LabelTeilzeitSperrzeit->setText(AnsiZuQString(Auskunft.TeilzeitSperrzeit));
    // One row per ticket found.
    StringGridFahrkarten->setRowCount(static_cast<int>(Auskunft.Fahrkarten.size()));
    for (int i = 0; i < static_cast<int>(Auskunft.Fahrkarten.size()); ++i) {
        const TZeitkartenZeile& f = Auskunft.Fahrkarten[static_cast<std::size_t>(i)];
        // setItem passes ownership of each new item to the grid.
        StringGridFahrkarten->setItem(i, 0, new QTableWidgetItem(AnsiZuQString(f.Name)));
        auto* preis = new QTableWidgetItem(AnsiZuQString(f.PreisText()));
        // Prices are right-aligned so the amounts line up in the column.
        preis->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StringGridFahrkarten->setItem(i, 1, preis);
    }
    EditKreise->setText(AnsiZuQString(Auskunft.KreisText));
    // The label and the field are enabled together, both from KreisFreigegeben.
    LabelKreise->setEnabled(Auskunft.KreisFreigegeben);
    EditKreise->setEnabled(Auskunft.KreisFreigegeben);
    QPalette p = EditKreise->palette();
    // When the rings do not apply, the field's base colour is set to the dialog's button colour;
    // otherwise the field's current palette is set back unchanged.
    if (!Auskunft.KreisFreigegeben) p.setColor(QPalette::Base, palette().color(QPalette::Button));
    EditKreise->setPalette(p);
    LabelGeltungsbereich1->setText(AnsiZuQString(Auskunft.GeltungsbereichKopf1));
    LabelGeltungsbereich2->setText(AnsiZuQString(Auskunft.GeltungsbereichKopf2));
    LabelTarifzonen1->setText(AnsiZuQString(Auskunft.TarifzonenKopf1));
    LabelTarifzonen2->setText(AnsiZuQString(Auskunft.TarifzonenKopf2));
}

// Each copy handler puts on the clipboard the text that Auskunft builds from its last results for
// that page.
void TZeitkartenDialog::ButtonGeltungsbereichKopierenClick() {
    CopyTextToClipboard(Auskunft.GeltungsbereichText());
}

void TZeitkartenDialog::ButtonFahrkartenKopierenClick() {
    CopyTextToClipboard(Auskunft.FahrkartenText());
}

void TZeitkartenDialog::ButtonTarifzonenKopierenClick() {
    CopyTextToClipboard(Auskunft.TarifzonenText());
}

void TZeitkartenDialog::ButtonGeltungsbereichDruckablageClick() {
    TDruckboxForm* tray = ZeitkartenDruckablage();
    // Adds nothing unless there are journey data, a print-tray form exists and
    // GedruckteObjekteAbfragen returns true.
    if (!ZeitTarifDaten || !tray || !tray->GedruckteObjekteAbfragen()) return;
    // The tray receives its own copy, moved in as a unique_ptr, so its entry does not depend on
    // this dialog or on the journey data. KennungBerechnen runs on the copy only after Assign has
    // filled it.
    auto kopie = std::make_unique<TZeitTarifDaten>();
    kopie->Assign(ZeitTarifDaten);
    kopie->KennungBerechnen();
    // TarifzonenAnzahl is used as an index into GeltungsbereichNamen to build the caption. A count
    // inside the table gives that entry's name. A count past the end gives an empty name, so the
    // caption is just "Zeitkartenauskunft: ".
    const std::size_t code = ZeitTarifDaten->TarifzonenAnzahl;
    const std::string name =
        code < GeltungsbereichNamen.size() ? std::string(GeltungsbereichNamen[code]) : "";
    tray->ObjektHinzufuegen("Zeitkartenauskunft", 1, std::move(kopie), "Zeitkartenauskunft: " + name);
}

void TZeitkartenDialog::ButtonFahrkartenDruckablageClick() {
    TDruckboxForm* tray = ZeitkartenDruckablage();
    // Unlike the validity handler, this one needs no journey data, only the tray and a true answer
    // from GedruckteObjekteAbfragen; an empty ticket list still adds an entry.
    if (!tray || !tray->GedruckteObjekteAbfragen()) return;
    auto liste = std::make_unique<TZeitkartenDruckListe>();
    // Only the rows that hold a ticket.
    for (const TZeitkartenZeile& f : Auskunft.Fahrkarten) {
        liste->Fahrkarten.push_back(f.Name);
        // Each price text gets a space and the symbol from SonderzeichenText(244) appended, and
        // both lists receive one entry per ticket, so they stay the same length.
        liste->Preise.push_back(f.PreisText() + " " + SonderzeichenText(244));
    }
    // KennungBerechnen runs only after both lists are complete.
    liste->KennungBerechnen();
    tray->ObjektHinzufuegen("Fahrkartenliste", 1, std::move(liste), "Fahrkartenliste");
}

void TZeitkartenDialog::ButtonWeitereClick() {
    // Opens the ticket list for the whole loaded fare table, with this dialog as its owner.
    FahrkartenlisteZeigen(this, GeladeneFahrpreise());
}

void ZeitkartenDialogZeigen(QWidget* owner, const TZeitTarifDaten& zeit, const TSchulerTarifDaten& schuler) {
    // The dialog lives on the stack for the whole modal run, so the pointers to zeit and schuler
    // set below stay valid for its entire life.
    TZeitkartenDialog dialog(owner);
    // adjustSize fixes the size from the layouts before the dialog is positioned over owner.
    dialog.adjustSize();
    FormPositionieren(&dialog, owner, 1);
    // Both pointers must be set before Ausfuellen. Here SchulerTarifDaten is never null, so the
    // pupil input is always marked as present.
    dialog.ZeitTarifDaten = &zeit;
    dialog.SchulerTarifDaten = &schuler;
    dialog.Ausfuellen();
    DialogModalZeigen(&dialog);
}
