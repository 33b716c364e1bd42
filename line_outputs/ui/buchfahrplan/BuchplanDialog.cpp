/*
 * Builds a four-tab options dialog and moves the book-timetable options between its controls and
 * the global editor settings. It moves the colour system the same way through TFarbSystemFrame and
 * the Quorada settings. Laden fills the controls from the settings, and the constructor defaults
 * remain when there are no editor settings. Anwenden validates the dates and footnote lists first
 * and only then writes everything back. The mode hides the "Allgemein" tab and enables the
 * columns-per-block box only for export, and done remembers the open tab by its object name for
 * the next Laden.
 */
#include "line_outputs/ui/buchfahrplan/BuchplanDialog.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/Zahlenliste.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "line_outputs/ui/buchfahrplan/FarbSystemFrame.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/module/EditorEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"

namespace {

// For example, the list 110, 111, 115 becomes "110 111 115", and an empty list gives an empty
// string.
std::string ListenText(const TIntegerList& liste) {
    std::string text;
    // The separator is added only before the second and later numbers.
    for (int i = 0; i < liste.Count(); ++i) text += (i ? " " : "") + std::to_string(liste[i]);
    return text;
}

QLabel* Text(QWidget* owner, const char* text) {
    return new QLabel(AnsiZuQString(text), owner);
}

}  // namespace

// ---- sample ----

std::string TBuchplanMuster::MusterText() const {
    std::string text;
    // The means-of-transport symbol comes first and is separated from the line part by a space.
    if (VMSymbole) text = VerkehrsmittelSymbolText(1, Invers, Farbig, 0, 0) + " ";
    // The sample line is always "U2". With line symbols off it is plain text, so with every option
    // off the result is just "U2".
    text += Liniensymbole ? LinienSymbolText("U2", Invers, Farbig, 0, 0) : std::string("U2");
    return text;
}

void TBuchplanMuster::paintEvent(QPaintEvent*) {
    // The canvas paints on this widget and must be finished with End once drawing is done.
    TCanvas canvas(this);
    TEnhCanvas c(&canvas, ::SpecialCharacters);
    c.Brush().Color = clWhite;
    c.Brush().Style = bsSolid;
    // Each paint fills the whole widget white first, so a changed sample leaves no trace of the
    // old one.
    c.FillRect(TRect{0, 0, width(), height()});
    c.SetFont("Arial", 0, 14);
    // The text is centred horizontally and its bottom sits 4 pixels above the lower edge. At the
    // minimum size of 140 by 60 it is drawn at x 70, y 56.
    c.SetTextAlign(TA_CENTER | TA_BOTTOM);
    c.EnhTextOut(width() / 2, height() - 4, MusterText());
    canvas.End();
}

// ---- dialog ----

TBuchplanDialog::TBuchplanDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("BuchplanDialog"));
    setWindowTitle(AnsiZuQString("Linienfahrpläne"));
    auto* haupt = new QVBoxLayout(this);
    PageControl = Benannt(new QTabWidget(this), "PageControl");
    haupt->addWidget(PageControl);

    // Individuell
    TabSheetIndividuell = Benannt(new QWidget, "TabSheetIndividuell");
    {
        auto* l = new QVBoxLayout(TabSheetIndividuell);
        l->addWidget(
            Text(TabSheetIndividuell,
                 "Diese Einstellungen gelten individuell für den Linienfahrplan, der jetzt erstellt\n"
                 "werden soll."));
        GroupBoxOptionen =
            Benannt(new QGroupBox(QStringLiteral("Optionen"), TabSheetIndividuell), "GroupBoxOptionen");
        auto* g = new QGridLayout(GroupBoxOptionen);
        CheckBoxTakte = Benannt(new QCheckBox(AnsiZuQString("&Takte verwenden")), "CheckBoxTakte", 1110);
        CheckBoxLinienInfoTexte =
            Benannt(new QCheckBox(AnsiZuQString("&Linieninfotexte")), "CheckBoxLinienInfoTexte", 1113);
        CheckBoxKeineLeerzeilen =
            Benannt(new QCheckBox(AnsiZuQString("Leer&zeilen vermeiden")), "CheckBoxKeineLeerzeilen", 1111);
        CheckBox24Uhr = Benannt(new QCheckBox(AnsiZuQString("24.00 &Uhr --> 0.00 Uhr")), "CheckBox24Uhr", 1115);
        CheckBoxMobHinweise = Benannt(new QCheckBox(AnsiZuQString("&Mobilitätshinweise")), "CheckBoxMobHinweise", 1112);
        CheckBoxAbfahrtsbereiche =
            Benannt(new QCheckBox(AnsiZuQString("Abfahrtsberei&che")), "CheckBoxAbfahrtsbereiche", 1116);
        g->addWidget(CheckBoxTakte, 0, 0);
        g->addWidget(CheckBoxLinienInfoTexte, 0, 1);
        g->addWidget(CheckBoxKeineLeerzeilen, 1, 0);
        g->addWidget(CheckBox24Uhr, 1, 1);
        g->addWidget(CheckBoxMobHinweise, 2, 0);
        g->addWidget(CheckBoxAbfahrtsbereiche, 2, 1);
        LabelSpaltenProBlock = Benannt(new QLabel(AnsiZuQString("&Spalten pro Block:")), "LabelSpaltenProBlock");
        UpDownSpaltenProBlock = Benannt(new QSpinBox, "UpDownSpaltenProBlock", 1114);
        // Values from the settings outside 10 to 1000 are clamped by the spin box when Laden sets
        // them.
        UpDownSpaltenProBlock->setRange(10, 1000);
        // The buddy lets the "&S" mnemonic of the label move focus to the spin box.
        LabelSpaltenProBlock->setBuddy(UpDownSpaltenProBlock);
        g->addWidget(LabelSpaltenProBlock, 3, 0);
        g->addWidget(UpDownSpaltenProBlock, 3, 1);
        l->addWidget(GroupBoxOptionen);
        l->addStretch();
    }
    PageControl->addTab(TabSheetIndividuell, QStringLiteral("Individuell"));

    // Fahrten
    TabSheetFahrten = Benannt(new QWidget, "TabSheetFahrten");
    {
        auto* l = new QVBoxLayout(TabSheetFahrten);
        auto* zeitraum = Benannt(new QGroupBox(QStringLiteral("Zeitraum")), "GroupBoxZeitraum");
        auto* zl = new QGridLayout(zeitraum);
        zl->addWidget(Text(zeitraum, "Nur Fahrten drucken, die im Zeitraum"), 0, 0, 1, 4);
        auto* von = new QLabel(AnsiZuQString("&vom"));
        EditVon = Benannt(new QLineEdit, "EditVon");
        von->setBuddy(EditVon);
        auto* bis = new QLabel(AnsiZuQString("&bis"));
        EditBis = Benannt(new QLineEdit, "EditBis");
        bis->setBuddy(EditBis);
        zl->addWidget(von, 1, 0);
        zl->addWidget(EditVon, 1, 1);
        zl->addWidget(bis, 1, 2);
        zl->addWidget(EditBis, 1, 3);
        zl->addWidget(Text(zeitraum, "stattfinden (Felder leer lassen für alle Fahrten)."), 2, 0, 1, 4);
        l->addWidget(zeitraum);

        auto* attr = Benannt(new QGroupBox(QStringLiteral("Fahrtattribute")), "GroupBoxFahrtattribute");
        auto* al = new QGridLayout(attr);
        auto* nurLinie = new QLabel(AnsiZuQString("Nur Fahrten der &Linie"));
        EditNurLinie = Benannt(new QLineEdit, "EditNurLinie");
        nurLinie->setBuddy(EditNurLinie);
        al->addWidget(nurLinie, 0, 0);
        al->addWidget(EditNurLinie, 0, 1);
        al->addWidget(Text(attr, "drucken (hier gemeint: Linie im Fahrtattribut)"), 0, 2);
        CheckBoxDeaktivierte =
            Benannt(new QCheckBox(AnsiZuQString("Auch &deaktivierte Fahrten drucken")), "CheckBoxDeaktivierte");
        al->addWidget(CheckBoxDeaktivierte, 1, 0, 1, 3);
        l->addWidget(attr);

        auto* fn = Benannt(new QGroupBox(AnsiZuQString("Fußnoten")), "GroupBoxFussnoten");
        auto* fl = new QGridLayout(fn);
        auto* nur = new QLabel(AnsiZuQString("&Nur Fahrten mit folgenden Fußnoten drucken:"));
        EditNurFussnoten = Benannt(new QLineEdit, "EditNurFussnoten");
        nur->setBuddy(EditNurFussnoten);
        auto* nicht = new QLabel(AnsiZuQString("Fahrten mit folgenden Fußnoten nicht druc&ken:"));
        EditNichtFussnoten = Benannt(new QLineEdit, "EditNichtFussnoten");
        nicht->setBuddy(EditNichtFussnoten);
        fl->addWidget(nur, 0, 0);
        fl->addWidget(EditNurFussnoten, 0, 1);
        fl->addWidget(nicht, 1, 0);
        fl->addWidget(EditNichtFussnoten, 1, 1);
        fl->addWidget(Text(fn, "(Bis-Strich möglich, z. B. 110-115)"), 2, 0, 1, 2);
        l->addWidget(fn);
        l->addStretch();
    }
    PageControl->addTab(TabSheetFahrten, QStringLiteral("Fahrten"));

    // Allgemein
    TabSheetAllgemein = Benannt(new QWidget, "TabSheetAllgemein");
    {
        auto* l = new QVBoxLayout(TabSheetAllgemein);
        l->addWidget(Text(TabSheetAllgemein,
                          "Bei mehreren Linienfahrplänen in der Druckablage gelten die zum Zeitpunkt\n"
                          "des Druckens aktiven Einstellungen für alle Linienfahrpläne!"));
        auto* sym = Benannt(new QGroupBox(QStringLiteral("Symbole")), "GroupBoxSymbole");
        auto* sl = new QGridLayout(sym);
        CheckBoxLiniensymbole = Benannt(new QCheckBox(AnsiZuQString("&Liniensymbole")), "CheckBoxLiniensymbole");
        CheckBoxVMSymbole = Benannt(new QCheckBox(AnsiZuQString("&Verkehrsmittelsymbole")), "CheckBoxVMSymbole");
        CheckBoxFarbig = Benannt(new QCheckBox(AnsiZuQString("Symbole &farbig")), "CheckBoxFarbig");
        CheckBoxInvers = Benannt(new QCheckBox(AnsiZuQString("Symbole &invers")), "CheckBoxInvers");
        sl->addWidget(CheckBoxLiniensymbole, 0, 0);
        sl->addWidget(CheckBoxVMSymbole, 1, 0);
        sl->addWidget(CheckBoxFarbig, 2, 0);
        sl->addWidget(CheckBoxInvers, 3, 0);
        sl->addWidget(Text(sym, "Muster:"), 0, 1);
        // The preview sits beside the four symbol boxes and covers rows 1 to 3.
        Muster = Benannt(new TBuchplanMuster(sym), "PaintBoxMuster");
        Muster->setMinimumSize(140, 60);
        sl->addWidget(Muster, 1, 1, 3, 1);
        l->addWidget(sym);
        auto* schrift = Benannt(new QGroupBox(QStringLiteral("Schriftarten")), "GroupBoxSchriftarten");
        auto* schl = new QGridLayout(schrift);
        auto* tab = new QLabel(AnsiZuQString("&Tabellen-Schriftart:"));
        ComboBoxTabSchriftart = Benannt(new QComboBox, "ComboBoxTabSchriftart", 1124);
        tab->setBuddy(ComboBoxTabSchriftart);
        schl->addWidget(tab, 0, 0);
        schl->addWidget(ComboBoxTabSchriftart, 0, 1);
        schl->addWidget(
            Text(schrift, "(Haltestellen und Abfahrtszeiten, es empfiehlt sich eine schmale Schriftart)"), 1,
            0, 1, 2);
        l->addWidget(schrift);
        l->addStretch();
    }
    PageControl->addTab(TabSheetAllgemein, QStringLiteral("Allgemein"));

    // Farbsystem
    TabSheetFarbsystem = Benannt(new QWidget, "TabSheetFarbsystem");
    {
        auto* l = new QVBoxLayout(TabSheetFarbsystem);
        l->setContentsMargins(4, 4, 4, 4);
        FarbSystemFrame = new TFarbSystemFrame(TabSheetFarbsystem);
        l->addWidget(FarbSystemFrame);
    }
    PageControl->addTab(TabSheetFarbsystem, QStringLiteral("Farbsystem"));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    ButtonOK = Benannt(new QPushButton(QStringLiteral("OK")), "ButtonOK", 1100);
    // As the default button, OK is triggered by Enter, and it still goes through Anwenden's
    // checks.
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Benannt(new QPushButton(QStringLiteral("Abbrechen")), "ButtonAbbrechen", 1101);
    ButtonUbernehmen = Benannt(new QPushButton(AnsiZuQString("Ü&bernehmen")), "ButtonUbernehmen", 1102);
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonAbbrechen);
    knoepfe->addWidget(ButtonUbernehmen);
    haupt->addLayout(knoepfe);
    // OK goes through ButtonOKClick so that invalid input keeps the dialog open.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
    connect(ButtonUbernehmen, &QPushButton::clicked, this, [this] { ButtonUbernehmenClick(); });
    // The clicked signal fires only on user action, not on setChecked, which is why Laden calls
    // SymbolClick itself.
    for (QCheckBox* b : {CheckBoxLiniensymbole, CheckBoxVMSymbole, CheckBoxFarbig, CheckBoxInvers})
        connect(b, &QCheckBox::clicked, this, [this] { SymbolClick(); });

    // Defaults of the form before the settings arrive.
    for (QCheckBox* b : {CheckBoxTakte, CheckBoxKeineLeerzeilen, CheckBoxMobHinweise,
                         CheckBoxAbfahrtsbereiche, CheckBoxVMSymbole, CheckBoxLiniensymbole})
        b->setChecked(true);
    // These defaults remain visible only when there are no editor settings, because Laden
    // overwrites them otherwise.
    UpDownSpaltenProBlock->setValue(16);
    // The constructor loads in print mode. BuchplanDialogAusfuehren sets the real mode and loads
    // again.
    ModusSetzen(0);
    Laden();
}

TBuchplanDialog::~TBuchplanDialog() = default;

void TBuchplanDialog::ModusSetzen(int modus) {
    FModus = modus;
    // Only mode 1 counts as export, and every other value behaves like print.
    const bool export_ = modus == 1;
    const int allgemein = PageControl->indexOf(TabSheetAllgemein);
    // The tab is only hidden, not removed, so tab indexes and the object-name lookup in Laden stay
    // valid.
    PageControl->setTabVisible(allgemein, !export_);
    LabelSpaltenProBlock->setEnabled(export_);
    UpDownSpaltenProBlock->setEnabled(export_);
}

void TBuchplanDialog::Laden() {
    const TEditorEinstellungen* e = ::EditorEinstellungen;
    if (e) {
        CheckBoxTakte->setChecked(e->BuchplanTakteVerwenden);
        CheckBoxLinienInfoTexte->setChecked(e->BuchplanLinienInfoTexte);
        CheckBoxKeineLeerzeilen->setChecked(e->BuchplanKeineLeerzeilen);
        CheckBox24Uhr->setChecked(e->Buchplan24UhrZu0UhrWandeln);
        CheckBoxMobHinweise->setChecked(e->BuchplanMobHinweise);
        CheckBoxAbfahrtsbereiche->setChecked(e->BuchplanAbfahrtsbereiche);
        UpDownSpaltenProBlock->setValue(e->BuchplanSpaltenProBlock);
        CheckBoxLiniensymbole->setChecked(e->BuchplanLiniensymbole);
        CheckBoxVMSymbole->setChecked(e->BuchplanVMSymbole);
        CheckBoxFarbig->setChecked(e->BuchplanFarbigeSymbole);
        CheckBoxInvers->setChecked(e->BuchplanInverseSymbole);
    }
    // The list is cleared first so that repeated Laden calls do not add the fonts twice.
    ComboBoxTabSchriftart->clear();
    const std::vector<std::string> schriften = AngeboteneSchriften();
    for (const std::string& s : schriften) ComboBoxTabSchriftart->addItem(AnsiZuQString(s));
    // If the saved font is not offered, the box stays without a selection, and Anwenden then
    // stores "Arial".
    ComboBoxTabSchriftart->setCurrentIndex(-1);
    if (e) {
        for (int i = 0; i < ComboBoxTabSchriftart->count(); ++i)
            if (QStringZuAnsi(ComboBoxTabSchriftart->itemText(i)) == e->BuchplanTabSchriftart) {
                ComboBoxTabSchriftart->setCurrentIndex(i);
                break;
            }
        CheckBoxDeaktivierte->setChecked(e->BuchplanDeaktivierteFahrten);
        EditNurLinie->setText(AnsiZuQString(e->BuchplanNurLinie));
        EditNurFussnoten->setText(AnsiZuQString(ListenText(e->BuchplanNurFussnoten)));
        EditNichtFussnoten->setText(AnsiZuQString(ListenText(e->BuchplanNichtFussnoten)));
        // A date of 0 means no limit and is shown as an empty field.
        EditVon->setText(e->BuchplanVon != 0 ? AnsiZuQString(KurzDatumText(e->BuchplanVon)) : QString());
        EditBis->setText(e->BuchplanBis != 0 ? AnsiZuQString(KurzDatumText(e->BuchplanBis)) : QString());
    }
    // The colour system is loaded only when the Quorada settings exist, and Anwenden saves it
    // under the same condition.
    if (::QuoradaEinstellungen) FarbSystemFrame->Laden(*::QuoradaEinstellungen);
    int tab = 0;
    // This picks the visible tab whose object name matches the saved one. If the saved tab is
    // hidden (for example "Allgemein" in export mode) or unknown, tab 0 is used.
    if (e)
        for (int i = 0; i < PageControl->count(); ++i)
            if (PageControl->widget(i)->objectName() == AnsiZuQString(e->BuchplanDlgTabSheet) &&
                PageControl->isTabVisible(i))
                tab = i;
    PageControl->setCurrentIndex(tab);
    // This brings the preview in line with the loaded checkboxes, since setChecked did not trigger
    // SymbolClick.
    SymbolClick();
}

bool TBuchplanDialog::Anwenden() {
    // Everything is checked before anything is applied: a wrong entry leaves the settings as they were.
    const std::string von = QStringZuAnsi(EditVon->text()).c_str();
    const std::string bis = QStringZuAnsi(EditBis->text()).c_str();
    // An empty field means no limit and skips the check. A failed check moves to the "Fahrten" tab
    // and puts the cursor in the field.
    if (!von.empty() && !DatumPruefen(von, "Zeitraum Anfang")) {
        PageControl->setCurrentWidget(TabSheetFahrten);
        EditVon->setFocus();
        return false;
    }
    if (!bis.empty() && !DatumPruefen(bis, "Zeitraum Ende")) {
        PageControl->setCurrentWidget(TabSheetFahrten);
        EditBis->setFocus();
        return false;
    }
    TIntegerList nur;
    TIntegerList nicht;
    // Both lists are parsed into locals first, so a bad entry in the second list still leaves both
    // settings unchanged. For example, "110-115" is accepted as a range, as the label suggests.
    for (auto [edit, liste] : {std::pair{EditNurFussnoten, &nur}, std::pair{EditNichtFussnoten, &nicht}}) {
        try {
            ZahlenlisteMitBereichenLesen(QStringZuAnsi(edit->text()), *liste);
        } catch (const EQdException&) {
            MyMessageDlg("Ungültige Eingabe für die Fußnoten:\r\r'" + QStringZuAnsi(edit->text()) +
                             "' ist keine Liste von Fußnotennummern.",
                         mdFehler, Knopf(mbOK), 0);
            PageControl->setCurrentWidget(TabSheetFahrten);
            edit->setFocus();
            return false;
        }
    }
    // Without editor settings the inputs are still validated and the colour system is still saved.
    TEditorEinstellungen* e = ::EditorEinstellungen;
    if (e) {
        e->BuchplanTakteVerwenden = CheckBoxTakte->isChecked();
        e->BuchplanLinienInfoTexte = CheckBoxLinienInfoTexte->isChecked();
        e->BuchplanKeineLeerzeilen = CheckBoxKeineLeerzeilen->isChecked();
        e->Buchplan24UhrZu0UhrWandeln = CheckBox24Uhr->isChecked();
        e->BuchplanMobHinweise = CheckBoxMobHinweise->isChecked();
        e->BuchplanAbfahrtsbereiche = CheckBoxAbfahrtsbereiche->isChecked();
        e->BuchplanLiniensymbole = CheckBoxLiniensymbole->isChecked();
        e->BuchplanVMSymbole = CheckBoxVMSymbole->isChecked();
        e->BuchplanFarbigeSymbole = CheckBoxFarbig->isChecked();
        e->BuchplanInverseSymbole = CheckBoxInvers->isChecked();
        e->BuchplanTabSchriftart =
            ComboBoxTabSchriftart->currentIndex() >= 0 ? QStringZuAnsi(ComboBoxTabSchriftart->currentText()) : "Arial";
        e->BuchplanSpaltenProBlock = UpDownSpaltenProBlock->value();
        e->BuchplanDeaktivierteFahrten = CheckBoxDeaktivierte->isChecked();
        // The line filter is stored in upper case, so "s1" becomes "S1".
        e->BuchplanNurLinie = QStringZuAnsi(EditNurLinie->text().toUpper());
        e->BuchplanNurFussnoten.Assign(nur);
        e->BuchplanNichtFussnoten.Assign(nicht);
        // An empty field is stored as 0, which Laden shows as empty again and which means all
        // trips.
        e->BuchplanVon = von.empty() ? 0 : DatumAusText(von);
        e->BuchplanBis = bis.empty() ? 0 : DatumAusText(bis);
    }
    if (::QuoradaEinstellungen) FarbSystemFrame->Speichern(*::QuoradaEinstellungen);
    return true;
}

void TBuchplanDialog::ButtonOKClick() {
    // If Anwenden fails, the dialog stays open with focus on the faulty field.
    if (Anwenden()) accept();
}

void TBuchplanDialog::ButtonUbernehmenClick() {
    // Applies the options without closing. A failure only shows its message.
    Anwenden();
}

void TBuchplanDialog::SymbolClick() {
    Muster->VMSymbole = CheckBoxVMSymbole->isChecked();
    Muster->Liniensymbole = CheckBoxLiniensymbole->isChecked();
    Muster->Farbig = CheckBoxFarbig->isChecked();
    Muster->Invers = CheckBoxInvers->isChecked();
    // Schedules a repaint, so the preview redraws from the new flags in paintEvent.
    Muster->update();
}

// Every way of closing passes through here, including OK, Abbrechen and the window's close button,
// so the open tab is remembered even on cancel.
void TBuchplanDialog::done(int ergebnis) {
    if (::EditorEinstellungen && PageControl->currentWidget())
        ::EditorEinstellungen->BuchplanDlgTabSheet = QStringZuAnsi(PageControl->currentWidget()->objectName());
    QDialog::done(ergebnis);
}

bool BuchplanDialogAusfuehren(QWidget* fenster, int modus) {
    TBuchplanDialog dialog(fenster);
    // Any mode other than 1, such as -1 or 2, becomes print mode.
    dialog.ModusSetzen(modus == 1 ? 1 : 0);
    // Loads again after the mode is set, so the saved-tab choice takes account of whether
    // "Allgemein" is hidden.
    dialog.Laden();
    return DialogModalZeigen(&dialog) == mrOk;
}
