/*
 * Builds the stop-timetable print settings dialog: eight tab pages whose radio groups use the
 * stored setting values as button ids, plus two popup menus. HStPlanDialogAusfuhren shows it in a
 * fixed order. FuerAufrufVorbereiten fills the stop and line names into the choice texts and
 * enables the mass-print choices. DatenAnzeigen copies Daten into the widgets, and
 * DatenUebernehmen checks the text fields and writes the widgets back. Every toggle recomputes
 * which widgets are enabled through HStPlanDialogFreigaben, matched by object name. The open page
 * is remembered between runs through EditorEinstellungen.
 */
#include "stop_timetables/ui/HStPlanDialog.h"

#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <vector>

#include "foundation/druck/LogoRessourcen.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Webadressen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/ui/SchriftartenFrame.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "stop_timetables/dialog/HStPlanDialogEingaben.h"
#include "stop_timetables/dialog/HStPlanDialogFreigaben.h"
#include "stop_timetables/dialog/HStPlanDialogReferenzliste.h"
#include "stop_timetables/dialog/HStPlanDialogVoreinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Linien.h"
#include "timetable/ui/FarbSchemaFrame.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

namespace {

// This text is the first entry of both logo boxes, at index 0. LogoWaehlen and LogoLesen treat
// that index as an empty logo name.
constexpr const char* kKeinLogo = "<kein Logo>";
// The filter alternates description and pattern, separated by '|', and is handed to
// ModalAusfuehren for both file choosers.
constexpr const char* kTextdateienFilter = "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*";
// The information line of the fare association, whose first digit carries the accelerator.
constexpr const char* kInfoLogoText = "RUR-Info-Logo (&0180 5 504030)";

// These patterns show on the buttons unfilled until FuerAufrufVorbereiten replaces each "%s"
// through HStDlgFormat; "&" marks the accelerator letter.
constexpr const char* kEinzeldruckText = "Ein&zeldruck (%s, Linie %s)";
constexpr const char* kEineHStText = "&Nur %s (Linie %s)";
constexpr const char* kAlleHStLFPText = "%s H&altestellen dieser Richtungslinie (%s)";
constexpr const char* kEineHStAlleLinienText = "Nur %s (alle &Linien)";
constexpr const char* kLinienHStText = "%s Haltestellen dieser Linie (%s) mit je&weils allen Linien";

// The "%s" of the pattern replaced by the values in turn.
std::string HStDlgFormat(std::string muster, std::initializer_list<std::string> werte) {
    // The search resumes after the inserted value, so a "%s" inside a value is never replaced.
    // Surplus values are ignored, and unmatched "%s" stay as they are. Example: "&Nur %s (Linie
    // %s)" with {"Markt", "12 H"} gives "&Nur Markt (Linie 12 H)".
    std::size_t pos = 0;
    for (const std::string& w : werte) {
        pos = muster.find("%s", pos);
        if (pos == std::string::npos) break;
        muster.replace(pos, 2, w);
        pos += w.size();
    }
    return muster;
}

// All dialog texts pass between the model's ANSI strings and Qt through Q and A.
QString Q(const std::string& text) {
    return AnsiZuQString(text);
}

std::string A(const QString& text) {
    return QStringZuAnsi(text);
}

// The widget helpers parent the new widget to p and hand name and help number to Benannt. A help
// number of 0 is the default.
QCheckBox* HStDlgCheck(QWidget* p, const char* name, const char* text, int hilfe = 0) {
    return Benannt(new QCheckBox(AnsiZuQString(text), p), name, hilfe);
}

QRadioButton* HStDlgRadio(QWidget* p, QButtonGroup* g, int id, const char* name, const std::string& text,
                          int hilfe = 0) {
    // The id given to the group is the value the settings store, so checkedId and button(id)
    // translate directly between widgets and data.
    auto* r = Benannt(new QRadioButton(Q(text), p), name, hilfe);
    g->addButton(r, id);
    return r;
}

QLineEdit* HStDlgEdit(QWidget* p, const char* name, int hilfe = 0) {
    return Benannt(new QLineEdit(p), name, hilfe);
}

QLabel* HStDlgLabel(QWidget* p, const char* text, QWidget* buddy = nullptr, const char* name = nullptr) {
    auto* l = new QLabel(AnsiZuQString(text), p);
    // With a buddy, the label's accelerator moves focus to that field.
    if (buddy) l->setBuddy(buddy);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Used to indent options that depend on the control above them, 20 pixels by default.
QHBoxLayout* Eingerueckt(QWidget* w, int einzug = 20) {
    auto* z = new QHBoxLayout;
    z->addSpacing(einzug);
    z->addWidget(w);
    return z;
}

// Checks the button of the id in the group, or none.
void GruppeWaehlen(QButtonGroup* g, int id) {
    // An id without a button, such as -1 or a value no page offers, clears the group. Exclusivity
    // has to be switched off for that, because an exclusive group keeps its checked button
    // checked.
    QAbstractButton* b = g->button(id);
    if (b) {
        b->setChecked(true);
        return;
    }
    g->setExclusive(false);
    for (QAbstractButton* k : g->buttons()) k->setChecked(false);
    g->setExclusive(true);
}

void LogoWaehlen(QComboBox* box, const std::string& name) {
    // findText gives -1 for an unknown name and 0 for the no-logo entry; both select index 0. A
    // stored logo no longer in the list therefore shows as no logo and is saved as an empty name.
    const int i = box->findText(Q(name));
    box->setCurrentIndex(i > 0 ? i : 0);
}

std::string LogoLesen(const QComboBox* box) {
    // Index 0, the no-logo entry, and -1, nothing chosen, both give an empty name.
    return box->currentIndex() <= 0 ? std::string() : A(box->currentText());
}

QToolButton* DatumsKnopf(QWidget* p, const char* name, Qt::ArrowType pfeil) {
    auto* k = Benannt(new QToolButton(p), name);
    k->setArrowType(pfeil);
    // Two of these buttons at 18 × 12 stack beside a date field as an up/down pair.
    k->setFixedSize(18, 12);
    return k;
}

}  // namespace

// The button groups must exist before the page builders run, since these add their radio buttons
// to them.
THStPlanDialog::THStPlanDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("HStPlanDialog"));
    setWindowTitle(QStringLiteral("Haltestellenfahrpläne"));
    FEinzelMassen = new QButtonGroup(this);
    FFormat = new QButtonGroup(this);
    FPreisangabe = new QButtonGroup(this);
    FMenge = new QButtonGroup(this);
    FSpatFahrt = new QButtonGroup(this);
    FFahrzeit = new QButtonGroup(this);
    FGZeit = new QButtonGroup(this);
    FPapier = new QButtonGroup(this);

    PageControl1 = Benannt(new QTabWidget(this), "PageControl1");
    // Every page's tab stays in sight: the dialog is as wide as its tabs.
    PageControl1->setUsesScrollButtons(false);
    // Pages are built before the connections below, which reach widgets created inside them.
    TabSheetAllgemein = SeiteAllgemein();
    TabSheetMassendruck = SeiteMassendruck();
    TabSheetOptionen = SeiteOptionen();
    TabSheetFahrten = SeiteFahrten();
    TabSheetFarben = Benannt(new QWidget, "TabSheetFarben");
    FarbSchemaFrame = new TFarbSchemaFrame(TabSheetFarben);
    auto* farbenLayout = new QVBoxLayout(TabSheetFarben);
    farbenLayout->setContentsMargins(4, 4, 4, 4);
    farbenLayout->addWidget(FarbSchemaFrame);
    farbenLayout->addStretch();
    TabSheetSchriftarten = Benannt(new QWidget, "TabSheetSchriftarten");
    SchriftartenFrame = new TSchriftartenFrame(TabSheetSchriftarten);
    auto* schriftLayout = new QVBoxLayout(TabSheetSchriftarten);
    schriftLayout->setContentsMargins(4, 4, 4, 4);
    schriftLayout->addWidget(SchriftartenFrame);
    schriftLayout->addStretch();
    TabSheetPapier = SeitePapier();
    TabSheetErweitert = SeiteErweitert();
    // Tab order matters to EinzelMassendruckClick, which moves from the mass-print page to the
    // next index, Optionen.
    PageControl1->addTab(TabSheetAllgemein, QStringLiteral("Allgemein"));
    PageControl1->addTab(TabSheetMassendruck, QStringLiteral("Massendruck"));
    PageControl1->addTab(TabSheetOptionen, QStringLiteral("Optionen"));
    PageControl1->addTab(TabSheetFahrten, QStringLiteral("Fahrten"));
    PageControl1->addTab(TabSheetFarben, QStringLiteral("Farben"));
    PageControl1->addTab(TabSheetSchriftarten, QStringLiteral("Schriftarten"));
    PageControl1->addTab(TabSheetPapier, QStringLiteral("Papier"));
    PageControl1->addTab(TabSheetErweitert, QStringLiteral("Erweitert"));

    ButtonOK = Benannt(new QPushButton(QStringLiteral("OK"), this), "ButtonOK", 800);
    ButtonOK->setDefault(true);
    ButtonCancel = Benannt(new QPushButton(QStringLiteral("Abbrechen"), this), "ButtonCancel", 801);
    ButtonUbernehmen = Benannt(new QPushButton(AnsiZuQString("&Übernehmen"), this), "ButtonUbernehmen", 802);
    BitBtnVoreinstellungen =
        Benannt(new QPushButton(QStringLiteral("V&oreinstellungen"), this), "BitBtnVoreinstellungen", 803);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BitBtnVoreinstellungen);
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonCancel);
    knoepfe->addWidget(ButtonUbernehmen);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(PageControl1);
    haupt->addLayout(knoepfe);
    MenuesAnlegen();

    // Cancel only rejects. Daten keeps whatever an earlier Übernehmen or preset put into it.
    connect(ButtonOK, &QPushButton::clicked, this, &THStPlanDialog::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonUbernehmen, &QPushButton::clicked, this, &THStPlanDialog::ButtonUbernehmenClick);
    // Each menu opens at the centre of its button.
    connect(BitBtnVoreinstellungen, &QPushButton::clicked, this, [this] {
        PopupMenuVoreinstellungen->popup(
            BitBtnVoreinstellungen->mapToGlobal(BitBtnVoreinstellungen->rect().center()));
    });
    connect(BitBtnPlatzhalterHinzufugen, &QPushButton::clicked, this, [this] {
        PopupMenuPlatzhalter->popup(
            BitBtnPlatzhalterHinzufugen->mapToGlobal(BitBtnPlatzhalterHinzufugen->rect().center()));
    });
    // Only user clicks reach this. DatenAnzeigen calls EinzelMassendruckClick itself, because
    // setChecked does not emit idClicked.
    connect(FEinzelMassen, &QButtonGroup::idClicked, this, [this] { EinzelMassendruckClick(); });
    // Every box and choice of the pages may change what the others allow (the frames keep their own).
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) continue;
        if (FarbSchemaFrame->isAncestorOf(b) || SchriftartenFrame->isAncestorOf(b)) continue;
        connect(b, &QAbstractButton::toggled, this, [this] { SteuerelementeAktualisieren(); });
    }
    // An empty reference list name is one of the inputs to the enable rules.
    connect(EditDiffDruckListe, &QLineEdit::textChanged, this, [this] { SteuerelementeAktualisieren(); });
    // Runs last so the remembered page can be found among the finished tabs.
    SeiteOeffnen();
}

THStPlanDialog::~THStPlanDialog() {
    // Saves the object name of the open page; SeiteOeffnen looks for it the next time the dialog
    // is built.
    if (EditorEinstellungen && PageControl1->currentWidget())
        EditorEinstellungen->HStPlanDlgTabSheet = A(PageControl1->currentWidget()->objectName());
}

QWidget* THStPlanDialog::SeiteAllgemein() {
    auto* s = Benannt(new QWidget, "TabSheetAllgemein");
    // FEinzelMassen holds only single print (id 0) and mass print (id 1); MengeLesen and
    // DatenAnzeigen decide between them.
    GroupBoxMenge = Benannt(new QGroupBox(QStringLiteral("Menge"), s), "GroupBoxMenge", 823);
    RadioButtonEinzeldruck =
        HStDlgRadio(GroupBoxMenge, FEinzelMassen, 0, "RadioButtonEinzeldruck", kEinzeldruckText, 823);
    RadioButtonMassendruck = HStDlgRadio(GroupBoxMenge, FEinzelMassen, 1, "RadioButtonMassendruck",
                                         "M&assendruck (mehrere Haltestellen und Linien)", 823);
    auto* menge = new QVBoxLayout(GroupBoxMenge);
    menge->addWidget(RadioButtonEinzeldruck);
    menge->addWidget(RadioButtonMassendruck);

    GroupBoxFormat = Benannt(new QGroupBox(QStringLiteral("Format"), s), "GroupBoxFormat", 811);
    // FFormat ids are the stored layout numbers 6, 5, 7, 0, 1, 3 and 4. No button has id 2, and a
    // missing layout falls back to 3 in LayoutLesen and DatenAnzeigen.
    RadioButtonFormatStadt =
        HStDlgRadio(GroupBoxFormat, FFormat, 6, "RadioButtonFormatStadt", "RUR-&Stadtfahrplan", 811);
    RadioButtonFormatRegional =
        HStDlgRadio(GroupBoxFormat, FFormat, 5, "RadioButtonFormatRegional", "RUR-&Regionalfahrplan", 811);
    RadioButtonFormatWKJ = HStDlgRadio(GroupBoxFormat, FFormat, 7, "RadioButtonFormatWKJ", "WKJ", 811);
    CheckBoxAufVordruck =
        HStDlgCheck(GroupBoxFormat, "CheckBoxAufVordruck", "Auf speziellen &Vordruck drucken");
    CheckBoxFehldruck2022 = HStDlgCheck(GroupBoxFormat, "CheckBoxFehldruck2022", "für Fehldruck 2022");
    RadioButtonFormatRUR = HStDlgRadio(GroupBoxFormat, FFormat, 0, "RadioButtonFormatRUR", "&RUR/PZM", 811);
    RadioButtonFormatQKB = HStDlgRadio(GroupBoxFormat, FFormat, 1, "RadioButtonFormatQKB", "QK&B", 811);
    RadioButtonFormatQuorada =
        HStDlgRadio(GroupBoxFormat, FFormat, 3, "RadioButtonFormatQuorada", "Quo&rada", 811);
    RadioButtonFormatTKRW = HStDlgRadio(GroupBoxFormat, FFormat, 4, "RadioButtonFormatTKRW", "TKRW", 811);
    auto* format = new QGridLayout(GroupBoxFormat);
    format->addWidget(RadioButtonFormatStadt, 0, 0);
    format->addWidget(RadioButtonFormatRegional, 1, 0);
    format->addWidget(RadioButtonFormatWKJ, 2, 0);
    format->addWidget(CheckBoxAufVordruck, 3, 0);
    // The second check box is indented under the pre-print box.
    format->addLayout(Eingerueckt(CheckBoxFehldruck2022), 4, 0);
    // The right column lists layouts under this heading; they stay in FFormat with their own ids.
    format->addWidget(HStDlgLabel(GroupBoxFormat, "Veraltete Formate:"), 0, 1);
    format->addWidget(RadioButtonFormatRUR, 1, 1);
    format->addWidget(RadioButtonFormatQKB, 2, 1);
    format->addWidget(RadioButtonFormatQuorada, 3, 1);
    format->addWidget(RadioButtonFormatTKRW, 4, 1);

    auto* tarif = Benannt(new QGroupBox(QStringLiteral("RUR-Tarifangaben"), s), "GroupBoxTarif");
    CheckBoxPreisstufen = HStDlgCheck(tarif, "CheckBoxPreisstufen", "Angaben für E&inzelkarten");
    // FPreisangabe uses ids 0, 1 and 3; a stored value without a button leaves all three unchecked
    // through GruppeWaehlen.
    RadioButtonTasten = HStDlgRadio(tarif, FPreisangabe, 0, "RadioButtonTasten", "&Preisbereiche");
    RadioButtonFahrpreise = HStDlgRadio(tarif, FPreisangabe, 1, "RadioButtonFahrpreise", "&Fahrpreise");
    RadioButtonTarifgebiet =
        HStDlgRadio(tarif, FPreisangabe, 3, "RadioButtonTarifgebiet", "&Tarifgebiet (\"RUR\")");
    CheckBoxTarifzonen = HStDlgCheck(tarif, "CheckBoxTarifzonen", "&Tarifzonen und Ringe");
    auto* tarifLayout = new QVBoxLayout(tarif);
    tarifLayout->addWidget(CheckBoxPreisstufen);
    auto* preise = new QHBoxLayout;
    preise->addSpacing(20);
    preise->addWidget(RadioButtonTasten);
    preise->addWidget(RadioButtonFahrpreise);
    preise->addWidget(RadioButtonTarifgebiet);
    preise->addStretch();
    tarifLayout->addLayout(preise);
    tarifLayout->addWidget(CheckBoxTarifzonen);

    GroupBoxOptionen = Benannt(new QGroupBox(QStringLiteral("Haltepunkte (Masten/Markierungspunkte)"), s),
                               "GroupBoxOptionen", 810);
    // Both options go to the enable rules through z.AlleMasten; they keep help number 810 like
    // their box.
    CheckBoxAlleMasten =
        HStDlgCheck(GroupBoxOptionen, "CheckBoxAlleMasten",
                    "A&lle Haltepunkte einer Haltestelle auf einem Fahrplan (nicht empfohlen)", 810);
    CheckBoxAlleGleichenMasten =
        HStDlgCheck(GroupBoxOptionen, "CheckBoxAlleGleichenMasten",
                    "Abfahrten am selben Haltepunkt z&usammen auf einem Fahrplan (empfohlen)", 810);
    auto* masten = new QVBoxLayout(GroupBoxOptionen);
    masten->addWidget(CheckBoxAlleMasten);
    masten->addWidget(CheckBoxAlleGleichenMasten);

    auto* l = new QVBoxLayout(s);
    l->addWidget(GroupBoxMenge);
    l->addWidget(GroupBoxFormat);
    l->addWidget(tarif);
    l->addWidget(GroupBoxOptionen);
    l->addStretch();
    return s;
}

QWidget* THStPlanDialog::SeiteMassendruck() {
    auto* s = Benannt(new QWidget, "TabSheetMassendruck");
    auto* auswahl =
        Benannt(new QGroupBox(QStringLiteral("Haltestellen und Linien"), s), "GroupBoxMassendruck");
    // FMenge ids 0 to 6 are the stored HStAuswahl values; id 0, one stop, is the one DatenAnzeigen
    // falls back to.
    RadioButtonEineHSt = HStDlgRadio(auswahl, FMenge, 0, "RadioButtonEineHSt", kEineHStText, 860);
    RadioButtonAlleHStLFP = HStDlgRadio(auswahl, FMenge, 1, "RadioButtonAlleHStLFP", kAlleHStLFPText, 861);
    RadioButtonHStListe =
        HStDlgRadio(auswahl, FMenge, 2, "RadioButtonHStListe", "Haltestellen &und Linien aus Liste", 862);
    EditHStListe = HStDlgEdit(auswahl, "EditHStListe", 862);
    // KleinerKnopf takes no help number, so the context is set as a property directly on this
    // button.
    ButtonHStListe = KleinerKnopf(auswahl, "ButtonHStListe", QStringLiteral("..."));
    ButtonHStListe->setProperty("HilfeKontext", 862);
    RadioButtonEineHStAlleLinien =
        HStDlgRadio(auswahl, FMenge, 3, "RadioButtonEineHStAlleLinien", kEineHStAlleLinienText, 863);
    RadioButtonAlleHStLinien =
        HStDlgRadio(auswahl, FMenge, 4, "RadioButtonAlleHStLinien", "Alle Haltestellen &der Linien ", 864);
    EditAlleHStLinien = HStDlgEdit(auswahl, "EditAlleHStLinien", 864);
    ButtonAlleLinien = KleinerKnopf(auswahl, "ButtonAlleLinien", QStringLiteral("Alle"));
    ButtonAlleHStLinienHinzufugen =
        KleinerKnopf(auswahl, "ButtonAlleHStLinienHinzufugen", QStringLiteral("+"));
    RadioButtonAlleHSt = HStDlgRadio(auswahl, FMenge, 5, "RadioButtonAlleHSt", "Alle Halte&stellen", 865);
    RadioButtonLinienHSt = HStDlgRadio(auswahl, FMenge, 6, "RadioButtonLinienHSt", kLinienHStText, 866);
    CheckBoxHStListeFurPHPSpeichern = HStDlgCheck(auswahl, "CheckBoxHStListeFurPHPSpeichern",
                                                  "Da&tei mit Haltestellenliste erstellen", 824);
    auto* a = new QGridLayout(auswahl);
    a->addWidget(RadioButtonEineHSt, 0, 0, 1, 3);
    a->addWidget(RadioButtonAlleHStLFP, 1, 0, 1, 3);
    a->addWidget(RadioButtonHStListe, 2, 0);
    a->addWidget(EditHStListe, 2, 1);
    a->addWidget(ButtonHStListe, 2, 2);
    a->addWidget(RadioButtonEineHStAlleLinien, 3, 0, 1, 3);
    a->addWidget(RadioButtonAlleHStLinien, 4, 0);
    auto* linien = new QHBoxLayout;
    linien->addWidget(EditAlleHStLinien);
    linien->addWidget(ButtonAlleLinien);
    a->addLayout(linien, 4, 1);
    a->addWidget(ButtonAlleHStLinienHinzufugen, 4, 2);
    a->addWidget(RadioButtonAlleHSt, 5, 0, 1, 3);
    // The file check box sits indented under the all-stops choice; its enabling comes from
    // HStPlanDialogFreigaben.
    a->addLayout(Eingerueckt(CheckBoxHStListeFurPHPSpeichern), 6, 0, 1, 3);
    a->addWidget(RadioButtonLinienHSt, 7, 0, 1, 3);
    // Column 1 holds the text fields and takes the spare width.
    a->setColumnStretch(1, 1);

    auto* diff = Benannt(new QGroupBox(QStringLiteral("Differenzdruck"), s), "GroupBoxDifferenzdruck");
    EditDiffDruckListe = HStDlgEdit(diff, "EditDiffDruckListe");
    ButtonDiffDruckListe = KleinerKnopf(diff, "ButtonDiffDruckListe", QStringLiteral("..."));
    CheckBoxDifferenzdruck = HStDlgCheck(diff, "CheckBoxDifferenzdruck", "D&ifferenzdruck", 815);
    CheckBoxDiffDruckReferenzSchreiben =
        HStDlgCheck(diff, "CheckBoxDiffDruckReferenzSchreiben",
                    "Ausgedru&ckte Fahrpläne in Referenzliste eintragen", 816);
    // Resetting acts on the file named in the field at click time; see
    // ButtonDiffDruckListeLoschenClick.
    ButtonDiffDruckListeLoschen = Benannt(new QPushButton(AnsiZuQString("Re&ferenzliste zurücksetzen"), diff),
                                          "ButtonDiffDruckListeLoschen");
    auto* d = new QGridLayout(diff);
    d->addWidget(HStDlgLabel(diff, "&Referenzliste:", EditDiffDruckListe), 0, 0);
    d->addWidget(EditDiffDruckListe, 0, 1);
    d->addWidget(ButtonDiffDruckListe, 0, 2);
    d->addWidget(CheckBoxDifferenzdruck, 1, 0, 1, 3);
    d->addWidget(CheckBoxDiffDruckReferenzSchreiben, 2, 0, 1, 3);
    auto* loeschen = new QHBoxLayout;
    loeschen->addWidget(ButtonDiffDruckListeLoschen);
    loeschen->addStretch();
    d->addLayout(loeschen, 3, 0, 1, 3);
    d->setColumnStretch(1, 1);

    auto* intern = Benannt(new QGroupBox(QStringLiteral("Intern"), s), "GroupBoxIntern");
    CheckBoxStatistik = HStDlgCheck(intern, "CheckBoxStatistik", "Eignungsstatistik erstellen");
    (new QVBoxLayout(intern))->addWidget(CheckBoxStatistik);

    auto* l = new QVBoxLayout(s);
    l->addWidget(auswahl);
    l->addWidget(diff);
    l->addWidget(intern);
    l->addStretch();

    // These click handlers are connected here because the buttons exist only inside this page.
    connect(ButtonHStListe, &QToolButton::clicked, this, &THStPlanDialog::ButtonHStListeClick);
    connect(ButtonDiffDruckListe, &QToolButton::clicked, this, &THStPlanDialog::ButtonDiffDruckListeClick);
    connect(ButtonAlleLinien, &QToolButton::clicked, this, &THStPlanDialog::ButtonAlleLinienClick);
    connect(ButtonAlleHStLinienHinzufugen, &QToolButton::clicked, this,
            &THStPlanDialog::ButtonAlleHStLinienHinzufugenClick);
    connect(ButtonDiffDruckListeLoschen, &QPushButton::clicked, this,
            &THStPlanDialog::ButtonDiffDruckListeLoschenClick);
    return s;
}

QWidget* THStPlanDialog::SeiteOptionen() {
    auto* s = Benannt(new QWidget, "TabSheetOptionen");
    auto* qr = Benannt(new QGroupBox(QStringLiteral("QR-Code"), s), "GroupBoxQRCode");
    CheckBoxQRCodeDrucken = HStDlgCheck(qr, "CheckBoxQRCodeDrucken", "&QR-Code drucken");
    EditQRCodeText = HStDlgEdit(qr, "EditQRCodeText");
    LabelQRCodeText = HStDlgLabel(qr, "Zu kodierender &Text, bei Bedarf mit Platzhaltern:", EditQRCodeText,
                                  "LabelQRCodeText");
    BitBtnPlatzhalterHinzufugen =
        Benannt(new QPushButton(QStringLiteral("Platz&halter"), qr), "BitBtnPlatzhalterHinzufugen");
    EditQRCodeUberschrift = HStDlgEdit(qr, "EditQRCodeUberschrift");
    EditQRCodeUnterschrift = HStDlgEdit(qr, "EditQRCodeUnterschrift");
    // The captions of the QR code are kept, but not offered.
    EditQRCodeUberschrift->hide();
    EditQRCodeUnterschrift->hide();
    auto* q = new QGridLayout(qr);
    q->addWidget(CheckBoxQRCodeDrucken, 0, 0, 1, 2);
    q->addWidget(LabelQRCodeText, 1, 0, 1, 2);
    q->addWidget(EditQRCodeText, 2, 0);
    q->addWidget(BitBtnPlatzhalterHinzufugen, 2, 1);
    q->setColumnStretch(0, 1);

    // This box shows the inverse of VerlaufImKopf; both data transfers negate it.
    CheckBoxStandortImKopf =
        HStDlgCheck(s, "CheckBoxStandortImKopf", "Standort in &Kopfzeile (\"Abfahrten ab ...\")", 813);
    CheckBoxStandortGross = HStDlgCheck(s, "CheckBoxStandortGross", "Standort extra groß");
    CheckBoxLangeNamen = HStDlgCheck(s, "CheckBoxLangeNamen", "Lange Haltestellenna&men im Linienband", 821);
    CheckBoxGekurztGestrichelt =
        HStDlgCheck(s, "CheckBoxGekurztGestrichelt", "Gekürzter Linienweg gestri&chelt", 814);
    CheckBoxMit0UhrBeginnen = HStDlgCheck(s, "CheckBoxMit0UhrBeginnen", "Mit &0 Uhr beginnen", 848);
    ButtonMit0UhrBeginnenHinweis = KleinerKnopf(s, "ButtonMit0UhrBeginnenHinweis", QStringLiteral("i"));
    // FSpatFahrt uses ids 0 and 1. FFahrzeit uses 1 and 2 with no 0, so a stored 0 shows neither
    // as checked and is kept on saving because checkedId is then -1.
    RadioButtonStandardwoche =
        HStDlgRadio(s, FSpatFahrt, 0, "RadioButtonStandardwoche", "Stan&dardwoche ohne Wochenfeiertage", 849);
    RadioButtonWochenfeiertage = HStDlgRadio(s, FSpatFahrt, 1, "RadioButtonWochenfeiertage",
                                             "&Wochenfeiertage berücksichtigen (empfohlen)", 849);
    LabelFzDarstellung = HStDlgLabel(s, "Darstellung der Fahrtdauer:", nullptr, "LabelFzDarstellung");
    RadioButtonFzLinienwege = HStDlgRadio(s, FFahrzeit, 1, "RadioButtonFzLinienwege", "Als Linienwege");
    RadioButtonFzMinMax = HStDlgRadio(s, FFahrzeit, 2, "RadioButtonFzMinMax", "Als Minimum/Ma&ximum");
    CheckBoxKurzanleitung = HStDlgCheck(s, "CheckBoxKurzanleitung",
                                        "Kurzanl&eitung für Regionalfahrplan (falls Platz vorhanden)");
    CheckBoxNurOrteImKopf = HStDlgCheck(s, "CheckBoxNurOrteImKopf", "&Nur Ortsnamen in Kopfzeile", 812);
    CheckBoxWeitereHStAlsFussnote =
        HStDlgCheck(s, "CheckBoxWeitereHStAlsFussnote",
                    "Nicht gezeigte Haltestellen als &Fußnote (Platz selbst prüfen!)", 817);
    CheckBoxLinieMitFALinien =
        HStDlgCheck(s, "CheckBoxLinieMitFALinien", "Abweichende &Liniennummern kennzeichnen");

    auto* l = new QVBoxLayout(s);
    l->addWidget(qr);
    l->addWidget(CheckBoxStandortImKopf);
    l->addLayout(Eingerueckt(CheckBoxStandortGross));
    l->addWidget(CheckBoxLangeNamen);
    l->addWidget(CheckBoxGekurztGestrichelt);
    auto* null = new QHBoxLayout;
    null->addWidget(CheckBoxMit0UhrBeginnen);
    null->addWidget(ButtonMit0UhrBeginnenHinweis);
    null->addStretch();
    l->addLayout(null);
    l->addLayout(Eingerueckt(RadioButtonStandardwoche));
    l->addLayout(Eingerueckt(RadioButtonWochenfeiertage));
    auto* fz = new QHBoxLayout;
    fz->addWidget(LabelFzDarstellung);
    fz->addWidget(RadioButtonFzLinienwege);
    fz->addWidget(RadioButtonFzMinMax);
    fz->addStretch();
    l->addLayout(fz);
    l->addWidget(CheckBoxKurzanleitung);
    l->addWidget(CheckBoxNurOrteImKopf);
    l->addWidget(CheckBoxWeitereHStAlsFussnote);
    l->addWidget(CheckBoxLinieMitFALinien);
    l->addStretch();

    // The hint needs nothing from the dialog, so the lambda captures nothing.
    connect(ButtonMit0UhrBeginnenHinweis, &QToolButton::clicked, this, [] { HStPlanMit0UhrHinweisZeigen(); });
    // clicked, unlike toggled, is not emitted by setChecked, so the hint appears only on a user
    // click and not while DatenAnzeigen loads the value.
    connect(CheckBoxWeitereHStAlsFussnote, &QCheckBox::clicked, this,
            &THStPlanDialog::CheckBoxWeitereHStAlsFussnoteClick);
    return s;
}

QWidget* THStPlanDialog::SeiteFahrten() {
    auto* s = Benannt(new QWidget, "TabSheetFahrten");
    EditZeitraumVon = HStDlgEdit(s, "EditZeitraumVon");
    EditZeitraumBis = HStDlgEdit(s, "EditZeitraumBis");
    auto* zeitraum = new QHBoxLayout;
    zeitraum->addWidget(HStDlgLabel(s, "Nur Fahrten drucken, die im Zeitraum"));
    // Each date field gets its label, a width limit and an up/down pair.
    const std::pair<QLineEdit*, const char*> felder[] = {{EditZeitraumVon, "&vom"},
                                                         {EditZeitraumBis, "&bis"}};
    for (const auto& [feld, text] : felder) {
        zeitraum->addWidget(HStDlgLabel(s, text, feld));
        feld->setMaximumWidth(90);
        zeitraum->addWidget(feld);
        // The field names begin with "Edit"; dropping those four letters gives names such as
        // "UpDownZeitraumVonAuf" for the arrow buttons. The name must already be set by
        // HStDlgEdit.
        const std::string name = A(feld->objectName()).substr(4);
        auto* auf = DatumsKnopf(s, ("UpDown" + name + "Auf").c_str(), Qt::UpArrow);
        auto* ab = DatumsKnopf(s, ("UpDown" + name + "Ab").c_str(), Qt::DownArrow);
        auto* pfeile = new QVBoxLayout;
        pfeile->setSpacing(0);
        pfeile->addWidget(auf);
        pfeile->addWidget(ab);
        zeitraum->addLayout(pfeile);
        // Structured bindings cannot be captured by a lambda in C++17, so the field pointer is
        // copied first.
        QLineEdit* f = feld;
        connect(auf, &QToolButton::clicked, this, [this, f] { DatumsfeldSchritt(f, 1); });
        connect(ab, &QToolButton::clicked, this, [this, f] { DatumsfeldSchritt(f, -1); });
    }
    zeitraum->addStretch();

    EditNurFussnoten = HStDlgEdit(s, "EditNurFussnoten");
    EditNichtFussnoten = HStDlgEdit(s, "EditNichtFussnoten");
    EditOhneFussnoten = HStDlgEdit(s, "EditOhneFussnoten");
    EditNurLinie = HStDlgEdit(s, "EditNurLinie");
    EditNurLinie->setMaximumWidth(80);
    CheckBoxDeaktiviertIgnorieren =
        HStDlgCheck(s, "CheckBoxDeaktiviertIgnorieren", "Auch &deaktivierte Fahrten drucken");
    CheckBoxFurAushangDeaktiviertIgnorieren = HStDlgCheck(s, "CheckBoxFurAushangDeaktiviertIgnorieren",
                                                          "Auch für &Aushang deaktivierte Fahrten drucken");
    auto* fussnoten = new QGridLayout;
    // Only the footnote fields go through HStPlanTextfelderPruefen in DatenUebernehmen; the line
    // field is stored as typed.
    fussnoten->addWidget(HStDlgLabel(s, "&Nur Fahrten mit folgenden Fußnoten drucken:", EditNurFussnoten), 0,
                         0);
    fussnoten->addWidget(EditNurFussnoten, 0, 1);
    fussnoten->addWidget(HStDlgLabel(s, "Fahrten mit folgenden Fußnoten nicht druc&ken:", EditNichtFussnoten),
                         1, 0);
    fussnoten->addWidget(EditNichtFussnoten, 1, 1);
    fussnoten->addWidget(HStDlgLabel(s, "(0 für Fahrten ohne Fußnote, Bis-Strich möglich, z. B. 110-115)"), 2,
                         0, 1, 2);
    fussnoten->addWidget(
        HStDlgLabel(s, "Bei Fahrten mit folgenden Fußnoten die Fußnote nicht drucken:", EditOhneFussnoten), 3,
        0);
    fussnoten->addWidget(EditOhneFussnoten, 3, 1);
    auto* linie = new QHBoxLayout;
    linie->addWidget(HStDlgLabel(s, "Nur Fahrten der &Linie", EditNurLinie));
    linie->addWidget(EditNurLinie);
    linie->addWidget(HStDlgLabel(s, "drucken (hier gemeint: Linie im Fahrtattribut)"));
    linie->addStretch();

    auto* perioden = Benannt(new QGroupBox(QStringLiteral("Perioden"), s), "GroupBoxPerioden");
    CheckListBoxPerioden = Benannt(new QListWidget(perioden), "CheckListBoxPerioden");
    CheckListBoxPerioden->setMinimumHeight(80);
    auto* p = new QVBoxLayout(perioden);
    p->addWidget(CheckListBoxPerioden);
    p->addWidget(HStDlgLabel(perioden, "Fahrten ohne Periode werden immer gedruckt."));
    // The period list is filled once at construction from the global FussnotenPerioden and stays
    // empty when that is null. Each entry keeps its PER number under Qt::UserRole, and both data
    // transfers use that number.
    if (FussnotenPerioden) {
        // This value is passed as the default to FarbeOderStandard and compared afterwards, so a
        // background is set only when a colour is returned.
        const TFarbe ohne = 0x7FFFFFFF;
        for (int i = 0; i < FussnotenPerioden->Count(); ++i) {
            const TFussnotenPeriode* per = FussnotenPerioden->GetPeriode(i);
            auto* eintrag = new QListWidgetItem(Q(per->DisplayText()), CheckListBoxPerioden);
            eintrag->setData(Qt::UserRole, per->PER);
            eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
            const TFarbe farbe = FarbTabellen ? FarbTabellen->FarbeOderStandard(per->FARBEBG, 0, ohne) : ohne;
            if (farbe != ohne) eintrag->setBackground(FarbeAlsQColor(farbe));
            eintrag->setForeground(palette().color(QPalette::WindowText));
        }
    }

    auto* l = new QVBoxLayout(s);
    l->addLayout(zeitraum);
    l->addWidget(HStDlgLabel(s, "stattfinden (Felder leer lassen für alle Fahrten)."));
    l->addLayout(fussnoten);
    l->addLayout(linie);
    l->addWidget(CheckBoxDeaktiviertIgnorieren);
    l->addWidget(CheckBoxFurAushangDeaktiviertIgnorieren);
    // Stretch factor 1 gives the period list all spare height of the page.
    l->addWidget(perioden, 1);
    return s;
}

QWidget* THStPlanDialog::SeitePapier() {
    auto* s = Benannt(new QWidget, "TabSheetPapier");
    auto* raender = Benannt(new QGroupBox(QStringLiteral("Ränder und Skalierung"), s), "GroupBoxRaender");
    raender->setTitle(AnsiZuQString("Ränder und Skalierung"));
    EditObererRand = HStDlgEdit(raender, "EditObererRand", 843);
    EditLinkerRand = HStDlgEdit(raender, "EditLinkerRand", 844);
    EditHohenskalierung = HStDlgEdit(raender, "EditHohenskalierung", 850);
    auto* r = new QGridLayout(raender);
    // Each row holds a field, its label with accelerator, and the unit shown after it.
    const std::tuple<QLineEdit*, const char*, const char*> zeilen[] = {
        {EditObererRand, "&Oberer Rand:", "cm"},
        {EditLinkerRand, "&Linker Rand:", "cm"},
        {EditHohenskalierung, "&Höhenskalierung:", "%"}};
    int zeile = 0;
    for (const auto& [edit, text, einheit] : zeilen) {
        edit->setMaximumWidth(80);
        r->addWidget(HStDlgLabel(raender, text, edit), zeile, 0);
        r->addWidget(edit, zeile, 1);
        r->addWidget(HStDlgLabel(raender, einheit), zeile, 2);
        ++zeile;
    }
    r->setColumnStretch(3, 1);

    auto* papier = Benannt(new QGroupBox(QStringLiteral("Papierformat"), s), "GroupBoxPapierformat", 822);
    const char* namen[] = {"RadioButtonPapierA4Hoch", "RadioButtonPapierA5Quer", "RadioButtonPapierA5Hoch",
                           "RadioButtonPapierA6Hoch"};
    const char* texte[] = {"A&4 Hoch", "A&5 Quer", "A5 Ho&ch", "A&6 Hoch"};
    auto* knoepfe = new QVBoxLayout;
    // FPapier ids 0 to 3 index RadioButtonPapier and are the stored paper format values that
    // PapierBeispielAktualisieren reads.
    for (int i = 0; i < 4; ++i) {
        RadioButtonPapier[static_cast<std::size_t>(i)] =
            HStDlgRadio(papier, FPapier, i, namen[i], texte[i], 822);
        knoepfe->addWidget(RadioButtonPapier[static_cast<std::size_t>(i)]);
    }
    knoepfe->addStretch();
    PanelA4Hoch = Benannt(new QLabel(papier), "PanelA4Hoch");
    // The sample scales paper at half a millimetre per pixel. A4 at 210 × 297 mm gives 105 × 148,
    // A5 landscape 105 × 74, A5 portrait 74 × 105, and A6 52 × 74.
    PanelA4Hoch->setFixedSize(105, 148);
    PanelA4Hoch->setAlignment(Qt::AlignCenter);
    PanelA4Hoch->setAutoFillBackground(true);
    PanelA4Hoch->setFrameShape(QFrame::Box);
    // Each sample is a grey label inside the A4 panel at its top-left corner;
    // PapierBeispielAktualisieren shows at most one of them.
    auto muster = [this](const char* name, const char* text, int b, int h) {
        auto* p = Benannt(new QLabel(QString::fromLatin1(text), PanelA4Hoch), name);
        p->setGeometry(0, 0, b, h);
        p->setAlignment(Qt::AlignCenter);
        p->setAutoFillBackground(true);
        p->setFrameShape(QFrame::Box);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, QColor(192, 192, 192));
        p->setPalette(pal);
        return p;
    };
    PanelA5Quer = muster("PanelA5Quer", "A5", 105, 74);
    PanelA5Hoch = muster("PanelA5Hoch", "A5", 74, 105);
    PanelA6Hoch = muster("PanelA6Hoch", "A6", 52, 74);
    auto* pl = new QHBoxLayout(papier);
    pl->addLayout(knoepfe);
    pl->addSpacing(20);
    pl->addWidget(PanelA4Hoch);
    pl->addStretch();

    auto* l = new QVBoxLayout(s);
    l->addWidget(raender);
    l->addWidget(papier);
    l->addStretch();
    // idToggled fires for the button turned off and for the one turned on, so the sample is
    // redrawn twice per change.
    connect(FPapier, &QButtonGroup::idToggled, this, [this] { PapierBeispielAktualisieren(); });
    return s;
}

QWidget* THStPlanDialog::SeiteErweitert() {
    auto* s = Benannt(new QWidget, "TabSheetErweitert");
    auto* frei =
        Benannt(new QGroupBox(QStringLiteral("Freigegebene Einstellungen"), s), "GroupBoxFreigegeben");
    CheckBoxInfoText = HStDlgCheck(frei, "CheckBoxInfoText", "Festen Hinweistext dr&ucken", 830);
    EditInfoText = HStDlgEdit(frei, "EditInfoText", 831);
    LabelText = HStDlgLabel(frei, "Te&xt:", EditInfoText, "LabelText");
    const char* tNamen[] = {"ButtonInfoText1", "ButtonInfoText2", "ButtonInfoText3"};
    const char* tTexte[] = {"T&1", "T&2", "T&3"};
    auto* hinweis = new QHBoxLayout;
    hinweis->addSpacing(20);
    hinweis->addWidget(LabelText);
    hinweis->addWidget(EditInfoText, 1);
    // Each template button shows its template as tooltip and replaces the whole hint text on
    // click. i is captured by value, so each button keeps its own number.
    for (int i = 0; i < 3; ++i) {
        auto* k = KleinerKnopf(frei, tNamen[i], QString::fromLatin1(tTexte[i]));
        k->setProperty("HilfeKontext", 845);
        k->setToolTip(AnsiZuQString(HStPlanHinweisVorlage(i + 1)));
        connect(k, &QToolButton::clicked, this,
                [this, i] { EditInfoText->setText(Q(HStPlanHinweisVorlage(i + 1))); });
        ButtonInfoText[static_cast<std::size_t>(i)] = k;
        hinweis->addWidget(k);
    }
    // HStDlgFormat only fills the file name into the caption.
    CheckBoxLinienInfoTexte =
        Benannt(new QCheckBox(
                    Q(HStDlgFormat("Linienbezogene Infor&mationstexte (Datei %s)", {"TEXLINFO.TXT"})), frei),
                "CheckBoxLinienInfoTexte");
    // FGZeit ids 0 to 4 are the stored GZeitArt values and also go to the enable rules as
    // z.GZeitArt, -1 when none is checked.
    RadioButtonGZeitAutoVonBis =
        HStDlgRadio(frei, FGZeit, 0, "RadioButtonGZeitAutoVonBis", "&Automatisch \"Gültig vom ... bis ...\"");
    RadioButtonGZeitAutoAb =
        HStDlgRadio(frei, FGZeit, 1, "RadioButtonGZeitAutoAb", "Au&tomatisch \"Gültig ab ...\"");
    RadioButtonGZeitVonBis = HStDlgRadio(frei, FGZeit, 2, "RadioButtonGZeitVonBis", "Gültig &vom");
    EditGZeitVonBisVon = HStDlgEdit(frei, "EditGZeitVonBisVon");
    EditGZeitVonBisBis = HStDlgEdit(frei, "EditGZeitVonBisBis");
    RadioButtonGZeitAb = HStDlgRadio(frei, FGZeit, 3, "RadioButtonGZeitAb", "&Gültig ab");
    EditGZeitAb = HStDlgEdit(frei, "EditGZeitAb");
    RadioButtonGZeitFrei = HStDlgRadio(frei, FGZeit, 4, "RadioButtonGZeitFrei", "&Freier Text:");
    // The free-text box is editable, so the presets are only suggestions; DatenUebernehmen stores
    // whatever text it holds.
    ComboBoxGZeitFrei = Benannt(new QComboBox(frei), "ComboBoxGZeitFrei", 835);
    ComboBoxGZeitFrei->setEditable(true);
    for (const char* t : HStPlanGZeitFreiVorlagen) ComboBoxGZeitFrei->addItem(AnsiZuQString(t));
    ComboBoxRiAngabeFrei = Benannt(new QComboBox(frei), "ComboBoxRiAngabeFrei", 838);
    ComboBoxRiAngabeFrei->setEditable(true);
    LabelRiAngabeFrei =
        HStDlgLabel(frei, "Feste Ri&chtungsangabe:", ComboBoxRiAngabeFrei, "LabelRiAngabeFrei");
    // Only stops with name type 3 give a suggestion, as their target name with the symbols
    // inserted. The list is sorted by QString comparison, which works on UTF-16 code units and not
    // by locale, and duplicates are kept.
    if (Haltestellen) {
        std::vector<QString> ziele;
        for (int i = 0; i < Haltestellen->Count(); ++i) {
            const THaltestelle* h = (*Haltestellen)[i];
            if (!h || h->GetNamensTyp() != 3) continue;
            ziele.push_back(
                Q(BahnSymboleEinfuegenStandard(Haltestellen->GetZielname(11, h->Nummer), false, false)));
        }
        std::sort(ziele.begin(), ziele.end());
        for (const QString& z : ziele) ComboBoxRiAngabeFrei->addItem(z);
    }
    for (QLineEdit* e : {EditGZeitVonBisVon, EditGZeitVonBisBis, EditGZeitAb}) e->setMaximumWidth(90);
    auto* f = new QGridLayout(frei);
    f->addWidget(CheckBoxInfoText, 0, 0, 1, 4);
    f->addLayout(hinweis, 1, 0, 1, 4);
    f->addWidget(CheckBoxLinienInfoTexte, 2, 0, 1, 4);
    f->addWidget(HStDlgLabel(frei, "Geltungszeit:"), 3, 0);
    f->addWidget(RadioButtonGZeitAutoVonBis, 3, 1, 1, 3);
    f->addWidget(RadioButtonGZeitAutoAb, 4, 1, 1, 3);
    auto* vonBis = new QHBoxLayout;
    vonBis->addWidget(RadioButtonGZeitVonBis);
    vonBis->addWidget(EditGZeitVonBisVon);
    vonBis->addWidget(HStDlgLabel(frei, "bi&s", EditGZeitVonBisBis));
    vonBis->addWidget(EditGZeitVonBisBis);
    vonBis->addStretch();
    f->addLayout(vonBis, 5, 1, 1, 3);
    auto* ab = new QHBoxLayout;
    ab->addWidget(RadioButtonGZeitAb);
    ab->addWidget(EditGZeitAb);
    ab->addStretch();
    f->addLayout(ab, 6, 1, 1, 3);
    auto* freiText = new QHBoxLayout;
    freiText->addWidget(RadioButtonGZeitFrei);
    freiText->addWidget(ComboBoxGZeitFrei, 1);
    f->addLayout(freiText, 7, 1, 1, 3);
    f->addWidget(LabelRiAngabeFrei, 8, 0);
    f->addWidget(ComboBoxRiAngabeFrei, 8, 1, 1, 3);
    f->setColumnStretch(3, 1);

    auto* vu =
        Benannt(new QGroupBox(QStringLiteral("Einstellungen für Verkehrsunternehmen"), s), "GroupBoxVU");
    vu->setTitle(AnsiZuQString("Einstellungen für Verkehrsunternehmen"));
    const char* zNamen[] = {"EditZeile1", "EditZeile2", "EditZeile3", "EditZeile4"};
    const int zHilfe[] = {833, 834, 0, 0};
    for (int i = 0; i < 4; ++i) EditZeile[static_cast<std::size_t>(i)] = HStDlgEdit(vu, zNamen[i], zHilfe[i]);
    LabelZeile3 = HStDlgLabel(vu, "Fußzeile 3:", EditZeile[2], "LabelZeile3");
    LabelZeile4 = HStDlgLabel(vu, "4:", EditZeile[3], "LabelZeile4");
    ComboBoxLogoLinks = Benannt(new QComboBox(vu), "ComboBoxLogoLinks", 836);
    ComboBoxLogoRechts = Benannt(new QComboBox(vu), "ComboBoxLogoRechts", 837);
    // Both logo boxes get the same entries, with the no-logo text first at index 0.
    for (QComboBox* box : {ComboBoxLogoLinks, ComboBoxLogoRechts}) {
        box->addItem(QString::fromLatin1(kKeinLogo));
        for (const std::string& n : LogoNamen()) box->addItem(Q(n));
    }
    // The check box maps to LogoInfo: checked stores InfoLogoName, unchecked an empty string.
    CheckBoxLogoInfo = HStDlgCheck(vu, "CheckBoxLogoInfo", kInfoLogoText);
    CheckBoxNachtBusNetzplan = HStDlgCheck(vu, "CheckBoxNachtBusNetzplan", "&NachtBus-Netzpläne", 846);
    CheckBoxVULinVerwenden =
        HStDlgCheck(vu, "CheckBoxVULinVerwenden", "Linien&bezogene Logo- und Textangaben verwenden", 847);
    auto* v = new QGridLayout(vu);
    v->addWidget(HStDlgLabel(vu, "Fußz&eile 1:", EditZeile[0]), 0, 0);
    v->addWidget(EditZeile[0], 0, 1, 1, 3);
    v->addWidget(HStDlgLabel(vu, "Fußze&ile 2:", EditZeile[1]), 1, 0);
    v->addWidget(EditZeile[1], 1, 1, 1, 3);
    v->addWidget(LabelZeile3, 2, 0);
    v->addWidget(EditZeile[2], 2, 1);
    v->addWidget(LabelZeile4, 2, 2);
    v->addWidget(EditZeile[3], 2, 3);
    v->addWidget(HStDlgLabel(vu, "&Linkes Logo:", ComboBoxLogoLinks), 3, 0);
    v->addWidget(ComboBoxLogoLinks, 3, 1);
    v->addWidget(HStDlgLabel(vu, "&Rechtes Logo:", ComboBoxLogoRechts), 3, 2);
    v->addWidget(ComboBoxLogoRechts, 3, 3);
    v->addWidget(CheckBoxLogoInfo, 4, 0, 1, 2);
    v->addWidget(CheckBoxNachtBusNetzplan, 4, 2, 1, 2);
    v->addWidget(CheckBoxVULinVerwenden, 5, 0, 1, 4);
    v->setColumnStretch(1, 1);
    v->setColumnStretch(3, 1);

    auto* l = new QVBoxLayout(s);
    l->addWidget(frei);
    l->addWidget(vu);
    l->addStretch();
    return s;
}

void THStPlanDialog::MenuesAnlegen() {
    PopupMenuVoreinstellungen = Benannt(new QMenu(this), "PopupMenuVoreinstellungen");
    std::vector<std::pair<std::string, QMenu*>> untermenues;
    // Submenus are created the first time a preset names them, in the order presets appear. Later
    // presets with the same name go into the same submenu, found by linear search.
    for (const THStPlanVoreinstellung& v : HStPlanVoreinstellungen()) {
        QMenu* menue = PopupMenuVoreinstellungen;
        if (!v.Untermenue.empty()) {
            auto it = std::find_if(untermenues.begin(), untermenues.end(),
                                   [&](const auto& u) { return u.first == v.Untermenue; });
            if (it == untermenues.end()) {
                untermenues.emplace_back(v.Untermenue, PopupMenuVoreinstellungen->addMenu(Q(v.Untermenue)));
                it = std::prev(untermenues.end());
            }
            menue = it->second;
        }
        QAction* a = menue->addAction(Q(v.Beschriftung));
        a->setObjectName(QString::fromLatin1(v.Name.c_str()));
        const THStPlanVoreinstellung* eintrag = &v;
        connect(a, &QAction::triggered, this, [this, eintrag] {
            // DatenAnzeigen rewrites every widget from Daten, so entries not yet taken over with
            // OK or Übernehmen are replaced by Daten's values.
            if (HStPlanVoreinstellungAnwenden(*eintrag, Daten)) DatenAnzeigen();
        });
    }

    PopupMenuPlatzhalter = Benannt(new QMenu(this), "PopupMenuPlatzhalter");
    const std::pair<const char*, const char*> platzhalter[] = {{"MID", "$MID - Haltestellen-Master-&ID"},
                                                               {"HST", "$HST - Haltestellen&nummer"},
                                                               {"MAST", "$MAST - &Mastbuchstabe"},
                                                               {"LIN", "$LIN - Interne &Linie"},
                                                               {"RI", "$RI - &Richtung"},
                                                               {"XLIN", "$XLIN - V&eröffentlichte Linie"},
                                                               {"VM", "$VM - &Verkehrsmittel"},
                                                               {"VU", "$VU - Verkehrs&unternehmen (Abk.)"},
                                                               {nullptr, nullptr},
                                                               {"CR", "$CR - &Wagenrücklauf"},
                                                               {"LF", "$LF - &Zeilenvorschub"},
                                                               {"FF", "$FF - &Seitenvorschub"},
                                                               {"TAB", "$TAB - Tabulator"},
                                                               {nullptr, nullptr}};
    // A pair of null pointers adds a separator. Every other entry appends "$" and its name to the
    // QR text through PlatzhalterClick.
    for (const auto& [name, text] : platzhalter) {
        if (!name) {
            PopupMenuPlatzhalter->addSeparator();
            continue;
        }
        QAction* a = PopupMenuPlatzhalter->addAction(AnsiZuQString(text));
        const std::string n = name;
        a->setObjectName(QString::fromLatin1(("PopupItemPlatzhalter" + n).c_str()));
        connect(a, &QAction::triggered, this, [this, n] { PlatzhalterClick(n); });
    }
    QAction* rur = PopupMenuPlatzhalter->addAction(AnsiZuQString("St&andard für RUR-Aushang"));
    rur->setObjectName(QStringLiteral("PopupItemStandardRUR"));
    // This entry asks first and sets the QR text only when the answer is yes; the two entries
    // below replace the text without asking.
    connect(rur, &QAction::triggered, this, [this] {
        if (MyMessageDlg("Ab dem Fahrplan 2019 sollen auf den Aushängen im RUR #BBBkeine QR-Codes mehr#bbb "
                         "erscheinen. "
                         "Der damit ursprünglich verlinkte Abfahrtsmonitor ist nicht mehr verfügbar. Soll "
                         "trotzdem ein "
                         "QR-Code zur Webseite gedruckt werden?",
                         mdInformation, Knopf(mbJa) | Knopf(mbNein), 0) == mrYes)
            EditQRCodeText->setText(QString::fromLatin1(VerbundWebAdresse));
    });
    QAction* fenn = PopupMenuPlatzhalter->addAction(AnsiZuQString("Standard für Fennmark-Aushang"));
    fenn->setObjectName(QStringLiteral("PopupItemStandardFennmark"));
    connect(fenn, &QAction::triggered, this,
            [this] { EditQRCodeText->setText(QString::fromLatin1(FennmarkWebAdresse)); });
    QAction* test = PopupMenuPlatzhalter->addAction(QStringLiteral("Quo&rada-Testseite"));
    test->setObjectName(QStringLiteral("PopupItemTestseite"));
    connect(test, &QAction::triggered, this,
            [this] { EditQRCodeText->setText(QString::fromLatin1(QRTestseiteAdresse)); });
}

void THStPlanDialog::SeiteOeffnen() {
    // The general page is the default, kept when nothing was saved or no page has the saved name.
    PageControl1->setCurrentWidget(TabSheetAllgemein);
    if (!EditorEinstellungen || EditorEinstellungen->HStPlanDlgTabSheet.empty()) return;
    const QString name = Q(EditorEinstellungen->HStPlanDlgTabSheet);
    // Page object names are unique, so at most one index matches. If the saved page is the
    // mass-print page, EinzelMassendruckClick may move away from it again when single print is
    // chosen.
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->widget(i)->objectName() == name) PageControl1->setCurrentIndex(i);
}

void THStPlanDialog::FuerAufrufVorbereiten(bool massendruck, std::int32_t hst, const std::string& linie,
                                           bool markiert) {
    // The line's transport mode comes from its entry in Linienliste and is 0 when the line is not
    // listed. It selects which long name of the stop is used.
    const std::string ohne = LinieOhneRichtung(linie);
    const TLinienlisteRec* rec = Linienliste ? Linienliste->FindLinie(ohne) : nullptr;
    const int modus = rec ? rec->VMITTEL : 0;
    const std::string name = Haltestellen ? Haltestellen->GetLangname(modus, hst) : std::string();
    const std::string mitRichtung = ohne + " " + LinienRichtung(linie);
    // "Markierte" or "Alle" fills the first "%s" of the two many-stop patterns.
    const std::string menge = markiert ? "Markierte" : "Alle";
    RadioButtonEinzeldruck->setText(Q(HStDlgFormat(kEinzeldruckText, {name, mitRichtung})));
    RadioButtonEineHSt->setText(Q(HStDlgFormat(kEineHStText, {name, mitRichtung})));
    RadioButtonEineHStAlleLinien->setText(Q(HStDlgFormat(kEineHStAlleLinienText, {name})));
    RadioButtonAlleHStLFP->setText(Q(HStDlgFormat(kAlleHStLFPText, {menge, mitRichtung})));
    RadioButtonLinienHSt->setText(Q(HStDlgFormat(kLinienHStText, {menge, ohne})));
    // Without mass print, only single print and the one-stop choice stay enabled. This must
    // precede DatenAnzeigen, which checks isEnabled before restoring the stored choice.
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButtonMassendruck, RadioButtonEineHStAlleLinien,
                                                      RadioButtonAlleHStLFP, RadioButtonAlleHStLinien,
                                                      RadioButtonAlleHSt, RadioButtonHStListe})
        w->setEnabled(massendruck);
}

void THStPlanDialog::DatenAnzeigen() {
    const THStPlanDaten& d = Daten;
    // The one-stop choice is the fallback. The stored choice replaces it only if its button exists
    // and is enabled: HStAuswahl 4 with mass print enabled checks the line-stops choice, but with
    // mass print disabled it stays at id 0.
    RadioButtonEineHSt->setChecked(true);
    if (QAbstractButton* b = FMenge->button(d.HStAuswahl); b && b->isEnabled()) b->setChecked(true);
    // On a new dialog neither mode is checked, so a stored mass choice other than 0 selects mass
    // print and id 0 selects single print. An already checked single print is left as it is.
    if (!RadioButtonEinzeldruck->isChecked()) {
        if (FMenge->checkedId() != 0)
            RadioButtonMassendruck->setChecked(true);
        else
            RadioButtonEinzeldruck->setChecked(true);
    }
    // setChecked emits no idClicked, so the mass-print tab has to be shown or hidden here
    // directly.
    EinzelMassendruckClick();
    EditHStListe->setText(Q(d.HStListeDateiname));
    EditAlleHStLinien->setText(Q(d.AlleHStLinien.GetSpaceText()));
    CheckBoxHStListeFurPHPSpeichern->setChecked(d.HStListeFurPHPSpeichern);
    EditDiffDruckListe->setText(Q(d.DiffDruckListeName));
    CheckBoxDifferenzdruck->setChecked(d.Differenzdruck);
    CheckBoxDiffDruckReferenzSchreiben->setChecked(d.DiffDruckReferenzSchreiben);
    CheckBoxStatistik->setChecked(d.Statistik);

    // A layout without a button (such as 2) is shown as layout 3, matching LayoutLesen's fallback.
    GruppeWaehlen(FFormat, FFormat->button(d.Layout) ? d.Layout : 3);
    CheckBoxAufVordruck->setChecked(d.AufVordruck);
    CheckBoxFehldruck2022->setChecked(d.Fehldruck2022);
    CheckBoxPreisstufen->setChecked(d.Preisstufen);
    GruppeWaehlen(FPreisangabe, d.Preisangabe);
    CheckBoxTarifzonen->setChecked(d.Tarifzonen);
    CheckBoxAlleMasten->setChecked(d.AlleMasten);
    CheckBoxAlleGleichenMasten->setChecked(d.AlleGleichenMasten);

    CheckBoxQRCodeDrucken->setChecked(d.QRCodeDrucken);
    EditQRCodeText->setText(Q(d.QRCodeText));
    EditQRCodeUberschrift->setText(Q(d.QRCodeUberschrift));
    EditQRCodeUnterschrift->setText(Q(d.QRCodeUnterschrift));
    CheckBoxStandortImKopf->setChecked(!d.VerlaufImKopf);
    CheckBoxStandortGross->setChecked(d.StandortGross);
    CheckBoxLangeNamen->setChecked(d.LangeNamenInKolonne);
    CheckBoxGekurztGestrichelt->setChecked(d.GekurztGestrichelt);
    CheckBoxMit0UhrBeginnen->setChecked(d.Mit0UhrBeginnen);
    GruppeWaehlen(FSpatFahrt, d.SpatFahrtUbertragungsart);
    GruppeWaehlen(FFahrzeit, d.FahrzeitDarstellung);
    CheckBoxKurzanleitung->setChecked(d.KurzAnleitung);
    CheckBoxNurOrteImKopf->setChecked(d.NurOrteImKopf);
    CheckBoxWeitereHStAlsFussnote->setChecked(d.WeitereHStAlsFussnote);
    CheckBoxLinieMitFALinien->setChecked(d.LinieMitFALinien);

    // The date, footnote, margin and validity texts come formatted from HStPlanTextfelderAnzeigen
    // rather than straight from the data fields.
    const THStPlanTextfelder felder = HStPlanTextfelderAnzeigen(d);
    EditZeitraumVon->setText(Q(felder.ZeitraumVon));
    EditZeitraumBis->setText(Q(felder.ZeitraumBis));
    EditNurFussnoten->setText(Q(felder.NurFussnoten));
    EditNichtFussnoten->setText(Q(felder.NichtFussnoten));
    EditOhneFussnoten->setText(Q(felder.OhneFussnoten));
    EditNurLinie->setText(Q(d.NurLinie));
    CheckBoxDeaktiviertIgnorieren->setChecked(d.DeaktiviertIgnorieren);
    CheckBoxFurAushangDeaktiviertIgnorieren->setChecked(d.FurAushangDeaktiviertIgnorieren);
    for (int i = 0; i < CheckListBoxPerioden->count(); ++i) {
        QListWidgetItem* e = CheckListBoxPerioden->item(i);
        // A checked entry means the period is printed. NichtPerioden holds only the excluded PER
        // numbers, so a new period not in it starts checked.
        e->setCheckState(d.NichtPerioden.Contains(e->data(Qt::UserRole).toInt()) ? Qt::Unchecked
                                                                                 : Qt::Checked);
    }

    EditObererRand->setText(Q(felder.ObererRand));
    EditLinkerRand->setText(Q(felder.LinkerRand));
    EditHohenskalierung->setText(Q(felder.Hohenskalierung));
    GruppeWaehlen(FPapier, d.PapierFormat);

    CheckBoxInfoText->setChecked(d.HinweisTextDrucken);
    EditInfoText->setText(Q(d.HinweisText));
    CheckBoxLinienInfoTexte->setChecked(d.LinienInfoTexte);
    GruppeWaehlen(FGZeit, d.GZeitArt);
    EditGZeitVonBisVon->setText(Q(felder.GZeitVonBisVon));
    EditGZeitVonBisBis->setText(Q(felder.GZeitVonBisBis));
    EditGZeitAb->setText(Q(felder.GZeitAb));
    ComboBoxGZeitFrei->setCurrentText(Q(d.GZeitFrei));
    ComboBoxRiAngabeFrei->setCurrentText(Q(d.RiAngabeFrei));
    const std::string* zeilen[] = {&d.Fusszeile1, &d.Fusszeile2, &d.Fusszeile3, &d.Fusszeile4};
    // EditZeile[0..3] match Fusszeile1..4 in order; DatenUebernehmen uses the same order.
    for (std::size_t i = 0; i < 4; ++i) EditZeile[i]->setText(Q(*zeilen[i]));
    LogoWaehlen(ComboBoxLogoLinks, d.LogoLinks);
    LogoWaehlen(ComboBoxLogoRechts, d.LogoRechts);
    // Any non-empty stored LogoInfo checks the box; saving then writes InfoLogoName, whatever the
    // stored text was.
    CheckBoxLogoInfo->setChecked(!d.LogoInfo.empty());
    CheckBoxNachtBusNetzplan->setChecked(d.NachtBusNetzplan);
    CheckBoxVULinVerwenden->setChecked(d.VULinVerwenden);

    FarbSchemaFrame->EinstellungenAnzeigen(d.Farben);
    SchriftartenFrame->EinstellungenAnzeigen(d.Schriften);
    // Loading already fired many toggles, but this final call also covers values that did not
    // change and the text-field and frame inputs.
    SteuerelementeAktualisieren();
}

bool THStPlanDialog::DatenUebernehmen(THStPlanEinstellungen& d, bool nurUebernehmen) {
    THStPlanTextfelder felder;
    felder.ObererRand = A(EditObererRand->text());
    felder.LinkerRand = A(EditLinkerRand->text());
    felder.Hohenskalierung = A(EditHohenskalierung->text());
    felder.GZeitVonBisVon = A(EditGZeitVonBisVon->text());
    felder.GZeitVonBisBis = A(EditGZeitVonBisBis->text());
    felder.GZeitAb = A(EditGZeitAb->text());
    felder.ZeitraumVon = A(EditZeitraumVon->text());
    felder.ZeitraumBis = A(EditZeitraumBis->text());
    felder.NurFussnoten = A(EditNurFussnoten->text());
    felder.NichtFussnoten = A(EditNichtFussnoten->text());
    felder.OhneFussnoten = A(EditOhneFussnoten->text());
    // Validation runs before any field of d is written, so a rejected text leaves d as it was.
    if (!HStPlanTextfelderPruefen(felder)) return false;

    // Single print gives 0 here regardless of which mass choice is checked.
    d.HStAuswahl = MengeLesen();
    d.HStListeDateiname = A(EditHStListe->text());
    d.AlleHStLinien.SetSpaceText(A(EditAlleHStLinien->text()));
    d.HStListeFurPHPSpeichern = CheckBoxHStListeFurPHPSpeichern->isChecked();
    d.DiffDruckListeName = A(EditDiffDruckListe->text());
    d.Differenzdruck = CheckBoxDifferenzdruck->isChecked();
    d.DiffDruckReferenzSchreiben = CheckBoxDiffDruckReferenzSchreiben->isChecked();
    d.Statistik = CheckBoxStatistik->isChecked();
    d.Layout = LayoutLesen();
    d.AufVordruck = CheckBoxAufVordruck->isChecked();
    d.Fehldruck2022 = CheckBoxFehldruck2022->isChecked();
    d.Preisstufen = CheckBoxPreisstufen->isChecked();
    // Each radio group is written only when one of its buttons is checked; otherwise the stored
    // value stays. FFormat is the exception: LayoutLesen then gives 3.
    if (FPreisangabe->checkedId() >= 0) d.Preisangabe = FPreisangabe->checkedId();
    d.Tarifzonen = CheckBoxTarifzonen->isChecked();
    d.AlleMasten = CheckBoxAlleMasten->isChecked();
    d.AlleGleichenMasten = CheckBoxAlleGleichenMasten->isChecked();

    d.QRCodeDrucken = CheckBoxQRCodeDrucken->isChecked();
    d.QRCodeText = A(EditQRCodeText->text());
    d.QRCodeUberschrift = A(EditQRCodeUberschrift->text());
    d.QRCodeUnterschrift = A(EditQRCodeUnterschrift->text());
    d.VerlaufImKopf = !CheckBoxStandortImKopf->isChecked();
    d.StandortGross = CheckBoxStandortGross->isChecked();
    d.LangeNamenInKolonne = CheckBoxLangeNamen->isChecked();
    d.GekurztGestrichelt = CheckBoxGekurztGestrichelt->isChecked();
    d.Mit0UhrBeginnen = CheckBoxMit0UhrBeginnen->isChecked();
    if (FSpatFahrt->checkedId() >= 0) d.SpatFahrtUbertragungsart = FSpatFahrt->checkedId();
    if (FFahrzeit->checkedId() >= 0) d.FahrzeitDarstellung = FFahrzeit->checkedId();
    d.KurzAnleitung = CheckBoxKurzanleitung->isChecked();
    d.NurOrteImKopf = CheckBoxNurOrteImKopf->isChecked();
    d.WeitereHStAlsFussnote = CheckBoxWeitereHStAlsFussnote->isChecked();
    d.LinieMitFALinien = CheckBoxLinieMitFALinien->isChecked();

    d.NurLinie = A(EditNurLinie->text());
    d.DeaktiviertIgnorieren = CheckBoxDeaktiviertIgnorieren->isChecked();
    d.FurAushangDeaktiviertIgnorieren = CheckBoxFurAushangDeaktiviertIgnorieren->isChecked();
    // The excluded periods are rebuilt from the list; periods not in the list are not kept.
    d.NichtPerioden.Clear();
    for (int i = 0; i < CheckListBoxPerioden->count(); ++i) {
        const QListWidgetItem* e = CheckListBoxPerioden->item(i);
        if (e->checkState() != Qt::Checked) d.NichtPerioden.Add(e->data(Qt::UserRole).toInt());
    }
    if (FPapier->checkedId() >= 0) d.PapierFormat = FPapier->checkedId();

    d.HinweisTextDrucken = CheckBoxInfoText->isChecked();
    d.HinweisText = A(EditInfoText->text());
    d.LinienInfoTexte = CheckBoxLinienInfoTexte->isChecked();
    if (FGZeit->checkedId() >= 0) d.GZeitArt = FGZeit->checkedId();
    d.GZeitFrei = A(ComboBoxGZeitFrei->currentText());
    d.RiAngabeFrei = A(ComboBoxRiAngabeFrei->currentText());
    std::string* zeilen[] = {&d.Fusszeile1, &d.Fusszeile2, &d.Fusszeile3, &d.Fusszeile4};
    for (std::size_t i = 0; i < 4; ++i) *zeilen[i] = A(EditZeile[i]->text());
    d.LogoLinks = LogoLesen(ComboBoxLogoLinks);
    d.LogoRechts = LogoLesen(ComboBoxLogoRechts);
    d.LogoInfo = CheckBoxLogoInfo->isChecked() ? InfoLogoName : "";
    d.NachtBusNetzplan = CheckBoxNachtBusNetzplan->isChecked();
    d.VULinVerwenden = CheckBoxVULinVerwenden->isChecked();
    FarbSchemaFrame->EinstellungenUebernehmen(d.Farben);
    SchriftartenFrame->EinstellungenUebernehmen(d.Schriften);
    // The checked texts are converted into d only after the other fields are set.
    HStPlanTextfelderSpeichern(felder, d);

    // When this confirmation fails, d already holds the dialog's values; the caller decides
    // whether to close.
    return HStPlanEingabenBestaetigen(d, nurUebernehmen);
}

std::int32_t THStPlanDialog::MengeLesen() const {
    if (RadioButtonEinzeldruck->isChecked()) return 0;
    // A mass-print choice with nothing checked (-1) is read as 0.
    return std::max(0, FMenge->checkedId());
}

std::int32_t THStPlanDialog::LayoutLesen() const {
    return FFormat->checkedId() >= 0 ? FFormat->checkedId() : 3;
}

// Collects the current state into z for HStPlanDialogFreigaben and applies its pairs of object
// name and enabled flag through findChild. Names without a matching widget are skipped, so the
// names given to Benannt are what connects the rules to the widgets. z.Menge reads FMenge even in
// single-print mode.
void THStPlanDialog::SteuerelementeAktualisieren() {
    THStPlanDialogZustand z;
    z.Layout = LayoutLesen();
    z.Menge = std::max(0, FMenge->checkedId());
    z.GZeitArt = FGZeit->checkedId();
    z.AlleMasten = CheckBoxAlleMasten->isChecked();
    z.StandortImKopf = CheckBoxStandortImKopf->isChecked();
    z.Preisstufen = CheckBoxPreisstufen->isChecked();
    z.AufVordruck = CheckBoxAufVordruck->isChecked();
    z.InfoText = CheckBoxInfoText->isChecked();
    z.DiffDruckListeLeer = EditDiffDruckListe->text().isEmpty();
    z.Mit0UhrBeginnen = CheckBoxMit0UhrBeginnen->isChecked();
    z.QRCodeDrucken = CheckBoxQRCodeDrucken->isChecked();
    for (const auto& [name, an] : HStPlanDialogFreigaben(z))
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name.c_str()))) w->setEnabled(an);
    CheckBoxNachtBusNetzplan->setVisible(HStPlanNachtBusNetzplanSichtbar(z.Layout));
    // The short-guide box follows whether the regional-format button has been hidden, not whether
    // it is checked or enabled.
    CheckBoxKurzanleitung->setVisible(!RadioButtonFormatRegional->isHidden());
    PapierBeispielAktualisieren();
    FarbSchemaFrame->BeispielAktualisieren();
    SchriftartenFrame->BeispielAktualisieren();
}

void THStPlanDialog::PapierBeispielAktualisieren() {
    const int format = FPapier->checkedId();
    QPalette pal = PanelA4Hoch->palette();
    // With A4 or no choice (-1 or 0), the panel is grey and labelled "A4". Otherwise it turns
    // white and blank, and only the chosen sample shows: format 2 shows the portrait A5 label.
    pal.setColor(QPalette::Window, format <= 0 ? QColor(192, 192, 192) : QColor(Qt::white));
    PanelA4Hoch->setPalette(pal);
    PanelA4Hoch->setText(format <= 0 ? QStringLiteral("A4") : QString());
    PanelA5Quer->setVisible(format == 1);
    PanelA5Hoch->setVisible(format == 2);
    PanelA6Hoch->setVisible(format == 3);
}

void THStPlanDialog::EinzelMassendruckClick() {
    const int index = PageControl1->indexOf(TabSheetMassendruck);
    const bool sichtbar = RadioButtonMassendruck->isChecked();
    // The page is left before it is hidden, so the tab widget moves to the Optionen page that
    // follows it.
    if (!sichtbar && PageControl1->currentIndex() == index) PageControl1->setCurrentIndex(index + 1);
    PageControl1->setTabVisible(index, sichtbar);
}

void THStPlanDialog::ButtonOKClick() {
    // The dialog stays open when the checks fail, so the user can correct the input.
    if (DatenUebernehmen(Daten, false)) accept();
}

void THStPlanDialog::ButtonUbernehmenClick() {
    // Übernehmen also copies the accepted settings into the global HStPlan settings, if they
    // exist, and leaves the dialog open.
    if (DatenUebernehmen(Daten, true) && QuoradaEinstellungen) QuoradaEinstellungen->HStPlan().Assign(Daten);
}

void THStPlanDialog::ButtonHStListeClick() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiOeffnen;
    anfrage.Filter = kTextdateienFilter;
    // A cancelled chooser or an empty name leaves the field unchanged. This chooser starts without
    // a file name, the reference list chooser below starts with the current one.
    if (ModalAusfuehren(anfrage) == mrOk && !anfrage.DateiName.empty())
        EditHStListe->setText(Q(anfrage.DateiName));
}

void THStPlanDialog::ButtonDiffDruckListeClick() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiOeffnen;
    anfrage.Filter = kTextdateienFilter;
    anfrage.DateiName = A(EditDiffDruckListe->text());
    if (ModalAusfuehren(anfrage) == mrOk && !anfrage.DateiName.empty())
        EditDiffDruckListe->setText(Q(anfrage.DateiName));
}

void THStPlanDialog::ButtonAlleLinienClick() {
    EditAlleHStLinien->setText(Q(HStPlanAlleLinienText()));
}

void THStPlanDialog::ButtonAlleHStLinienHinzufugenClick() {
    const std::string gewaehlt = LinienWahlen(this);
    // The chosen lines are appended after a space and trimmed, so an empty field or an empty
    // choice leaves no stray blank. Example: "" + " " + "12 14" gives "12 14".
    const QString text = (EditAlleHStLinien->text() + QLatin1Char(' ') + Q(gewaehlt)).trimmed();
    EditAlleHStLinien->setText(text);
}

void THStPlanDialog::ButtonDiffDruckListeLoschenClick() {
    // The current field text is used, even if it has not been taken over into Daten yet.
    HStPlanReferenzlisteZuruecksetzen(A(EditDiffDruckListe->text()));
}

void THStPlanDialog::CheckBoxWeitereHStAlsFussnoteClick() {
    if (CheckBoxWeitereHStAlsFussnote->isChecked()) HStPlanHStAlsFussnoteHinweis();
}

void THStPlanDialog::PlatzhalterClick(const std::string& name) {
    // The placeholder is always appended at the end of the text, not at the cursor, prefixed with
    // "$", for example "$HST".
    EditQRCodeText->setText(EditQRCodeText->text() + QLatin1Char('$') + Q(name));
}

void THStPlanDialog::DatumsfeldSchritt(QLineEdit* feld, int tage) {
    const std::string text = A(feld->text());
    // A valid date moves by the given days. An empty or unreadable field becomes today's date
    // without the step, so both arrows then give the same date.
    const TDateTime datum = IstDatum(text) ? DatumAusText(text) + tage : HeuteDatum();
    feld->setText(Q(KurzDatumText(datum)));
}

bool HStPlanDialogAusfuhren(QWidget* fenster, THStPlanEinstellungen& daten, bool massendruck,
                            std::int32_t hst, const std::string& linie, bool markiert) {
    THStPlanDialog dialog(fenster);
    // Order matters: the texts and enabled choices must be set before DatenAnzeigen restores the
    // stored choice, and Daten must hold the settings before it is displayed.
    dialog.FuerAufrufVorbereiten(massendruck, hst, linie, markiert);
    dialog.Daten.Assign(daten);
    dialog.DatenAnzeigen();
    EditorDialogPlatzieren(&dialog, fenster, 1);
    const int ergebnis = DialogModalZeigen(&dialog);
    // The caller's settings get Daten back even after Cancel, so they keep what an Übernehmen or a
    // preset left in it. Only OK returns true.
    daten.Assign(dialog.Daten);
    return ergebnis == mrOk;
}
