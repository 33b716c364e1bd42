/*
 * Shows the program settings in a dialog with six tabs and writes them back when the user
 * confirms. The constructor builds the tabs, and their creation order fixes the tab indices used
 * when a check fails; FormCreate then fills the lists that depend on loaded data. Ausfuehren loads
 * the stored settings into the widgets and runs the dialog modally. The OK button writes the
 * values back, but only after the numeric inputs pass their checks. Several values keep their
 * stored form unless the user changed them, found by comparing with what was shown or by an edit's
 * modified flag. EinstellungenBearbeiten wraps a whole run and reports whether a restart was
 * requested.
 */
#include "timetable/ui/EinstellungenDialog.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <functional>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/OeffnenMitMeldung.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/tarif/Fahrpreise.h"
#include "timetable/ui/HierHaltestelleWahl.h"

namespace {

// Every caption and stored string goes to the widgets through AnsiZuQString; QStringZuAnsi is the
// reverse, used when widget texts are read back.
QString Q(const std::string& text) {
    return AnsiZuQString(text);
}


// The two web sites of the map project behind the link labels.
constexpr const char* OSMOrgAdresse = "https://www.openstreetmap.org";
constexpr const char* OSMDeAdresse = "https://www.openstreetmap.de";

// The caption of the restart question.
constexpr const char* NeustartFrage =
    "Einige Änderungen werden erst bei einem Neustart von Quorada wirksam. Beenden Sie jetzt Quorada und "
    "starten Sie es dann neu.\rSoll Quorada jetzt beendet werden?";

// The edition that links to the outside passenger-information service offers its key and its notice.
bool MitTraveltainer() {
    // Also false when no version data is present, so the key edit, its label and the notice box
    // then stay disabled.
    return Versionsdaten && Versionsdaten->TelviraAusgabe;
}

// The Drevenstadt edition has no street files of Varnholm and of the surroundings: its stop input keeps
// the categories it has, so the three presets cannot be changed there.
bool HStWahlVorgabenFest() {
    // With the same null check, the three stop-input presets stay changeable when no version data
    // is present.
    return Versionsdaten && Versionsdaten->DrevenstadtAusgabe;
}

// Only styles the label as a link, with underline, blue text and a pointing-hand cursor; clicks
// are wired separately through TKlickLabel.
QLabel* Linklabel(const char* text, QWidget* parent, const char* name) {
    auto* label = Benannt(new QLabel(Q(text), parent), name);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(p);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// A label whose clicks call the function.
class TKlickLabel : public QObject {
public:
    // Parented to the label, so the filter object is deleted together with it and needs no other
    // owner; it installs itself as the label's event filter.
    TKlickLabel(QLabel* label, std::function<void()> klick) : QObject(label), FKlick(std::move(klick)) {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        // A release of any mouse button counts as a click, and returning true consumes the event;
        // all other events pass on unchanged.
        if (e->type() == QEvent::MouseButtonRelease) {
            FKlick();
            return true;
        }
        return false;
    }

private:
    std::function<void()> FKlick;
};

// Items are appended in list order, so an item's position equals its position in the font list,
// which FontWaehlen relies on.
void FontListeFuellen(QComboBox* box, const std::vector<std::string>& schriften) {
    for (const std::string& s : schriften) box->addItem(Q(s));
}

void FontWaehlen(QComboBox* box, const std::vector<std::string>& schriften, const std::string& name) {
    // The position comes from a freshly fetched font list, so it selects the right item only while
    // that list matches the one the boxes were filled from; a position of -1 leaves the box
    // without a selection.
    box->setCurrentIndex(SchriftPosition(schriften, name));
}

std::string GewaehlterFont(const QComboBox* box) {
    // A box with no selected item (index -1) yields "Arial" instead of an empty name.
    return box->currentIndex() < 0 ? std::string("Arial") : QStringZuAnsi(box->currentText());
}

// The text of an edit; the stored text when the user left the edit alone (its length limit may have cut
// the stored one).
std::string EditText(const QLineEdit* edit, const std::string& gespeichert) {
    // isModified is set only by user edits, not by setText. So a stored day name of 35 characters,
    // cut to 30 by the edit's limit, is still saved in full when the user leaves the edit alone.
    return edit->isModified() ? QStringZuAnsi(edit->text()) : gespeichert;
}

}  // namespace

TEinstellungenDialog::TEinstellungenDialog(QWidget* owner)
    : QDialog(owner), FEinstellungen(*QuoradaEinstellungen) {
    setObjectName(QStringLiteral("EinstellungenDialog"));
    setWindowTitle(Q("Einstellungen von Quorada"));
    auto* haupt = new QVBoxLayout(this);
    PageControl = Benannt(new QTabWidget(this), "PageControl");
    haupt->addWidget(PageControl);
    // The tabs get their indices from this order: 0 Allgemein, 1 Fahrpläne, 2 Meldungen, 3
    // Erweitert, 4 System, 5 Stadtplan. EinstellungenUebernehmen switches to index 1 when a number
    // on the Fahrpläne tab fails its check.
    TabAllgemeinAnlegen();
    TabFahrplaeneAnlegen();
    TabMeldungenAnlegen();
    TabErweitertAnlegen();
    TabSystemAnlegen();
    TabStadtplanAnlegen();

    // The connects below use ButtonOK and ButtonAbbrechen as set by this call, so this line must
    // stay before them.
    haupt->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    // OK goes through ButtonOKClick, which closes the dialog only after the values were checked
    // and written; Cancel rejects directly and writes nothing.
    connect(ButtonOK, &QPushButton::clicked, this, &TEinstellungenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Runs last because it configures and fills widgets that the tab builders create.
    FormCreate();
}

TEinstellungenDialog::~TEinstellungenDialog() = default;

void TEinstellungenDialog::TabAllgemeinAnlegen() {
    // The page is created without a parent; addTab makes the tab widget its parent and owner.
    auto* seite = Benannt(new QWidget, "TabSheetAllgemein");
    PageControl->addTab(seite, Q("Allgemein"));
    auto* raster = new QGridLayout(seite);

    raster->addWidget(Benannt(new QLabel(Q("Haltestelle 'Hier':"), seite), "LabelHStHier"), 0, 0);
    PanelHStHier = Benannt(new QFrame(seite), "PanelHStHier");
    auto* panelZeile = new QHBoxLayout(PanelHStHier);
    panelZeile->setContentsMargins(4, 2, 4, 2);
    LabelHStHierName = Benannt(new QLabel(PanelHStHier), "LabelHStHierName");
    QFont fett = LabelHStHierName->font();
    fett.setBold(true);
    LabelHStHierName->setFont(fett);
    panelZeile->addWidget(LabelHStHierName, 1);
    BitBtnHStHier = Benannt(new QToolButton(seite), "BitBtnHStHier", 703);
    BitBtnHStHier->setText(QStringLiteral("..."));
    BitBtnHStHier->setToolTip(Q("Ändern"));
    auto* hierZeile = new QHBoxLayout;
    hierZeile->addWidget(PanelHStHier, 1);
    hierZeile->addWidget(BitBtnHStHier);
    raster->addLayout(hierZeile, 0, 1);

    auto* labelTarif = Benannt(new QLabel(Q("&Tarifperiode:"), seite), "LabelTarifPeriode");
    raster->addWidget(labelTarif, 1, 0);
    ComboBoxTarifPeriode = Benannt(new QComboBox(seite), "ComboBoxTarifPeriode", 721);
    // The buddy link lets the mnemonic in the caption move the focus to the combo box; the other
    // captions with an & are linked the same way.
    labelTarif->setBuddy(ComboBoxTarifPeriode);
    raster->addWidget(ComboBoxTarifPeriode, 1, 1);

    raster->addWidget(Benannt(new QLabel(Q("Symbol:"), seite), "LabelSymbol"), 2, 0);
    auto* symbolZeile = new QHBoxLayout;
    ImageSymbol = Benannt(new QLabel(seite), "ImageSymbol");
    // SymbolZeigen reads ImageSymbol->size(), so this fixed 32×32 size is also the size of the
    // pixmap it paints.
    ImageSymbol->setFixedSize(32, 32);
    symbolZeile->addWidget(ImageSymbol);
    ButtonSymbolAndern = Benannt(new QPushButton(Q("&Anderes"), seite), "ButtonSymbolAndern", 719);
    symbolZeile->addWidget(ButtonSymbolAndern);
    symbolZeile->addStretch();
    raster->addLayout(symbolZeile, 2, 1);

    // Each row of the table gives where the box pointer is stored, its object name, its caption
    // and the Hilfe value handed to Benannt.
    struct TBox {
        QCheckBox** Box;
        const char* Name;
        const char* Text;
        int Hilfe;
    };
    const TBox boxen[] = {
        {&CheckBoxLinienfarben, "CheckBoxLinienfarben", "Linien&farben verwenden (Bildschirm)", 707},
        {&CheckBoxFlacheSpeedButtons, "CheckBoxFlacheSpeedButtons",
         "Flache &Schaltflächen in den Symbolleisten", 709},
        {&CheckBoxHStWahlMitVXStrassen, "CheckBoxHStWahlMitVXStrassen",
         "Haltestelleneingabe mit Straßen in &Varnholm starten", 704},
        {&CheckBoxHStWahlMitUmlStrassen, "CheckBoxHStWahlMitUmlStrassen",
         "Haltestelleneingabe mit Straßen im &Umland starten", 705},
        {&CheckBoxHStWahlMitEinrichtungen, "CheckBoxHStWahlMitEinrichtungen",
         "Haltestelleneingabe mit &Einrichtungen und eigenen Zielen starten", 706},
        {&CheckBoxAktZeitBeimLaden, "CheckBoxAktZeitBeimLaden",
         "Beim Öffnen eines Fahrplans zur a&ktuellen Uhrzeit springen", 720},
        {&CheckBoxSystemanimationen, "CheckBoxSystemanimationen", "S&ystemanimationen (nicht unter NT 3.5.1)",
         710},
        {&CheckBoxKatFarben, "CheckBoxKatFarben", "Haltestellen, St&raßen usw. farbig", 708},
        {&CheckBoxUhrzeitDIN5008, "CheckBoxUhrzeitDIN5008", "Uhr&zeit mit Doppelpunkt", 717},
        {&CheckBoxFensterInTaskLeiste, "CheckBoxFensterInTaskLeiste", "Fenster in Task&leiste", 718},
        {&CheckBoxZuletztBenutzteOrteMerken, "CheckBoxZuletztBenutzteOrteMerken",
         "Zuletzt benutzte Haltestellen, Straßen usw. merken", 0},
        {&CheckBoxUpdateQueryAtStartup, "CheckBoxUpdateQueryAtStartup",
         "Beim Quorada-Start nach Updates suchen (erfordert Internertverbindung)", 0},
    };
    // The boxes start at row 3, below the caption rows 0 to 2, and each spans both columns; the
    // stretch on the row after the last box keeps them packed at the top.
    int zeile = 3;
    for (const TBox& b : boxen) {
        *b.Box = Benannt(new QCheckBox(Q(b.Text), seite), b.Name, b.Hilfe);
        raster->addWidget(*b.Box, zeile++, 0, 1, 2);
    }
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(zeile, 1);

    connect(BitBtnHStHier, &QToolButton::clicked, this, &TEinstellungenDialog::BitBtnHStHierClick);
    connect(ButtonSymbolAndern, &QPushButton::clicked, this, &TEinstellungenDialog::ButtonSymbolAndernClick);
}

void TEinstellungenDialog::TabFahrplaeneAnlegen() {
    auto* seite = Benannt(new QWidget, "TabSheetFahrplaene");
    PageControl->addTab(seite, Q("Fahrpläne"));
    auto* raster = new QGridLayout(seite);

    auto* labelRand = Benannt(new QLabel(Q("Oberer &Rand:"), seite), "LabelObererRand");
    EditObererRand = Benannt(new QLineEdit(seite), "EditObererRand", 716);
    labelRand->setBuddy(EditObererRand);
    auto* randZeile = new QHBoxLayout;
    randZeile->addWidget(EditObererRand);
    randZeile->addWidget(Benannt(new QLabel(Q("cm"), seite), "LabelCm"));
    randZeile->addStretch();
    raster->addWidget(labelRand, 0, 0);
    raster->addLayout(randZeile, 0, 1);

    auto* labelSF = Benannt(new QLabel(Q("&Standard-Druckschriftart:"), seite), "LabelSFSchriftart");
    ComboBoxSFSchriftart = Benannt(new QComboBox(seite), "ComboBoxSFSchriftart", 752);
    labelSF->setBuddy(ComboBoxSFSchriftart);
    raster->addWidget(labelSF, 1, 0);
    raster->addWidget(ComboBoxSFSchriftart, 1, 1);
    auto* labelEd = Benannt(new QLabel(Q("&Fahrplanansicht-Schriftart:"), seite), "LabelEditorSchriftart");
    ComboBoxEditorSchriftart = Benannt(new QComboBox(seite), "ComboBoxEditorSchriftart", 753);
    labelEd->setBuddy(ComboBoxEditorSchriftart);
    auto* edZeile = new QHBoxLayout;
    edZeile->addWidget(ComboBoxEditorSchriftart, 1);
    CheckBoxSchriftGross = Benannt(new QCheckBox(Q("e&xtra groß"), seite), "CheckBoxSchriftGross");
    edZeile->addWidget(CheckBoxSchriftGross);
    raster->addWidget(labelEd, 2, 0);
    raster->addLayout(edZeile, 2, 1);

    auto* gruppe =
        Benannt(new QGroupBox(Q("Persönlicher Fahrplan und Druckablage:"), seite), "GroupBoxKopfart");
    auto* gruppeRaster = new QGridLayout(gruppe);
    RadioButtonKopfartNormal =
        Benannt(new QRadioButton(Q("Sta&ndardformat"), gruppe), "RadioButtonKopfartNormal", 711);
    RadioButtonKopfartNormalMitFixZusatz =
        Benannt(new QRadioButton(Q("St&andardformat mit festem Zusatztext"), gruppe),
                "RadioButtonKopfartNormalMitFixZusatz", 712);
    RadioButtonKopfartBrief = Benannt(new QRadioButton(Q("&Brief mit Anschrift für Fensterumschlag"), gruppe),
                                      "RadioButtonKopfartBrief", 713);
    RadioButtonKopfartNormalMitVarZusatz =
        Benannt(new QRadioButton(Q("S&tandardformat mit variablem Zusatztext"), gruppe),
                "RadioButtonKopfartNormalMitVarZusatz", 722);
    gruppeRaster->addWidget(RadioButtonKopfartNormal, 0, 0, 1, 2);
    gruppeRaster->addWidget(RadioButtonKopfartNormalMitFixZusatz, 1, 0, 1, 2);
    // LabelZusatz and EditZusatz are members because SteuerelementeAktualisieren enables and
    // disables them.
    LabelZusatz = Benannt(new QLabel(Q("Fester &Zusatztext:"), gruppe), "LabelZusatz");
    EditZusatz = Benannt(new QLineEdit(gruppe), "EditZusatz", 714);
    LabelZusatz->setBuddy(EditZusatz);
    gruppeRaster->addWidget(LabelZusatz, 2, 0);
    gruppeRaster->addWidget(EditZusatz, 2, 1);
    gruppeRaster->addWidget(RadioButtonKopfartBrief, 3, 0, 1, 2);
    gruppeRaster->addWidget(RadioButtonKopfartNormalMitVarZusatz, 4, 0, 1, 2);
    gruppeRaster->setColumnMinimumWidth(0, 140);
    raster->addWidget(gruppe, 3, 0, 1, 2);
    // All four format buttons share one slot, which re-runs SteuerelementeAktualisieren so that
    // the fixed-text edit is enabled only while its format is checked.
    for (QRadioButton* r : {RadioButtonKopfartNormal, RadioButtonKopfartNormalMitFixZusatz,
                            RadioButtonKopfartBrief, RadioButtonKopfartNormalMitVarZusatz})
        connect(r, &QRadioButton::clicked, this,
                &TEinstellungenDialog::RadioButtonKopfartNormalMitFixZusatzClick);

    CheckBoxPersFahrplanVMSymbole =
        Benannt(new QCheckBox(Q("Symbole für Ver&kehrsmittel im Ausdruck von Verbindungen"), seite),
                "CheckBoxPersFahrplanVMSymbole", 715);
    raster->addWidget(CheckBoxPersFahrplanVMSymbole, 4, 0, 1, 2);

    auto* labelGrau = Benannt(new QLabel(Q("&Grauwert Unterlegungen:"), seite), "LabelGrauwert");
    EditGrauwert = Benannt(new QLineEdit(seite), "EditGrauwert", 754);
    labelGrau->setBuddy(EditGrauwert);
    auto* grauZeile = new QHBoxLayout;
    grauZeile->addWidget(EditGrauwert);
    grauZeile->addWidget(Benannt(new QLabel(Q("% schwarz (normal: 10 %)"), seite), "LabelGrauwertEinheit"));
    grauZeile->addStretch();
    raster->addWidget(labelGrau, 5, 0);
    raster->addLayout(grauZeile, 5, 1);
    EditObererRand->setMaximumWidth(60);
    EditGrauwert->setMaximumWidth(60);
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(6, 1);
}

void TEinstellungenDialog::TabMeldungenAnlegen() {
    auto* seite = Benannt(new QWidget, "TabSheetMeldungen");
    PageControl->addTab(seite, Q("Meldungen"));
    auto* spalte = new QVBoxLayout(seite);
    spalte->addWidget(new QLabel(
        Q("Hier können Sie Meldungen, die Sie mit der Option \"Künftig nicht mehr zeigen\""), seite));
    spalte->addWidget(new QLabel(Q("deaktiviert haben, wieder aktivieren."), seite));
    spalte->addSpacing(6);
    spalte->addWidget(new QLabel(Q("Folgende Meldungen werden gezeigt:"), seite));
    struct TBox {
        QCheckBox** Box;
        const char* Name;
        const char* Text;
    };
    const TBox boxen[] = {
        {&CheckBoxHStPlanMit0UhrBeginnenHinweisZeigen, "CheckBoxHStPlanMit0UhrBeginnenHinweisZeigen",
         "&Warnung \"Haltestellenfahrpläne im 0 Uhr-Format\""},
        {&CheckBoxHStPlanHStAlsFussnoteHinweisZeigen, "CheckBoxHStPlanHStAlsFussnoteHinweisZeigen",
         "Hinweis \"Option 'Weitere Haltestellen als &Fußnote' wird nicht gespeichert\""},
        {&CheckBoxFAusgabeLangeKopierenMeldung, "CheckBoxFAusgabeLangeKopierenMeldung",
         "Hinweis \"Verbindung als Text in Zwischenablage &kopiert\""},
        {&CheckBoxFAusgabeLangeKopierenTelviraMeldung, "CheckBoxFAusgabeLangeKopierenTelviraMeldung",
         "Hinweis \"&Verbindung als Datensatz in Zwischenablage kopiert\""},
        {&CheckBoxStadtplanOnlineHinweis, "CheckBoxStadtplanOnlineHinweis",
         "Hinweis \"Online-&Stadtplan wird aufgerufen\""},
        {&CheckBoxQRCodeHinweis, "CheckBoxQRCodeHinweis", "Hinweis \"&QR-Code ausführen\""},
        {&CheckBoxMehrUmstZeitHinweis, "CheckBoxMehrUmstZeitHinweis", "Erklärung \"Mehr Umsteigezeit\""},
        {&CheckBoxTraveltainerMeldung, "CheckBoxTraveltainerMeldung", "Hinweis \"Travel&tainer aufrufen\""},
    };
    // Each box's toggled signal re-runs SteuerelementeAktualisieren, which enables "Alle
    // aktivieren" only while some message box is unchecked. toggled also fires on setChecked, so
    // changes made in code update the button as well.
    for (const TBox& b : boxen) {
        *b.Box = Benannt(new QCheckBox(Q(b.Text), seite), b.Name);
        spalte->addWidget(*b.Box);
        connect(*b.Box, &QCheckBox::toggled, this,
                &TEinstellungenDialog::CheckBoxHStPlanMit0UhrBeginnenHinweisZeigenClick);
    }
    auto* knopfZeile = new QHBoxLayout;
    ButtonAlleMeldungenAktivieren =
        Benannt(new QPushButton(Q("&Alle aktivieren"), seite), "ButtonAlleMeldungenAktivieren");
    knopfZeile->addWidget(ButtonAlleMeldungenAktivieren);
    knopfZeile->addStretch();
    spalte->addLayout(knopfZeile);
    spalte->addStretch();
    connect(ButtonAlleMeldungenAktivieren, &QPushButton::clicked, this,
            &TEinstellungenDialog::ButtonAlleMeldungenAktivierenClick);
}

void TEinstellungenDialog::TabErweitertAnlegen() {
    auto* seite = Benannt(new QWidget, "TabSheetErweitert");
    PageControl->addTab(seite, Q("Erweitert"));
    auto* raster = new QGridLayout(seite);

    auto* labelUmst = Benannt(new QLabel(Q("&Umsteigezeit:"), seite), "LabelUmsteigezeit");
    SpinEditUmsteigezeit = Benannt(new QSpinBox(seite), "SpinEditUmsteigezeit", 750);
    // The range limits what is shown to 0 to 30 minutes. EinstellungenAnzeigen clamps stored
    // values into it, and EinstellungenUebernehmen writes a value back only when the user changed
    // it.
    SpinEditUmsteigezeit->setRange(0, 30);
    SpinEditUmsteigezeit->setSingleStep(1);
    labelUmst->setBuddy(SpinEditUmsteigezeit);
    auto* umstZeile = new QHBoxLayout;
    umstZeile->addWidget(SpinEditUmsteigezeit);
    umstZeile->addWidget(new QLabel(Q("Minuten, wenn nicht besonders vorgegeben."), seite));
    umstZeile->addStretch();
    raster->addWidget(labelUmst, 0, 0);
    raster->addLayout(umstZeile, 0, 1, 1, 3);

    auto* labelEwig = Benannt(new QLabel(Q("&Ewige Liste:"), seite), "LabelEwigeListe");
    EditEwigeListe = Benannt(new QLineEdit(seite), "EditEwigeListe", 755);
    // Being read-only, the file name can change only through the search button's file dialog.
    EditEwigeListe->setReadOnly(true);
    labelEwig->setBuddy(EditEwigeListe);
    ButtonEwigeListeSuchen = Benannt(new QPushButton(Q("Su&chen..."), seite), "ButtonEwigeListeSuchen", 756);
    raster->addWidget(labelEwig, 1, 0);
    raster->addWidget(EditEwigeListe, 1, 1, 1, 2);
    raster->addWidget(ButtonEwigeListeSuchen, 1, 3);
    connect(ButtonEwigeListeSuchen, &QPushButton::clicked, this,
            &TEinstellungenDialog::ButtonEwigeListeSuchenClick);

    // The three abbreviation captions carry different mnemonic letters (A, b, k), so each
    // abbreviation edit on this tab can be reached by its own shortcut.
    const char* tagTexte[] = {"Verkehrstag &1:", "Verkehrstag &2:", "Verkehrstag &3:"};
    const char* abkTexte[] = {"&Abk.:", "A&bk.:", "Ab&k.:"};
    // Grid row 2+i holds Verkehrstag i+1, which EinstellungenAnzeigen fills from entry i+1 of the
    // stored names and abbreviations.
    for (int i = 0; i < 3; ++i) {
        const std::string nr = std::to_string(i + 1);
        auto* label = new QLabel(Q(tagTexte[i]), seite);
        label->setObjectName(Q("LabelVTag" + nr));
        EditVTag[i] = new QLineEdit(seite);
        EditVTag[i]->setObjectName(Q("EditVTag" + nr));
        EditVTag[i]->setProperty("HilfeKontext", 740 + i);
        // These limits (30 for names, 7 for abbreviations) can cut a longer stored text when it is
        // set; EditText then keeps the stored text unless the user edited the field.
        EditVTag[i]->setMaxLength(30);
        label->setBuddy(EditVTag[i]);
        auto* labelAbk = new QLabel(Q(abkTexte[i]), seite);
        labelAbk->setObjectName(Q("LabelVTagAbk" + nr));
        EditVTagAbk[i] = new QLineEdit(seite);
        EditVTagAbk[i]->setObjectName(Q("EditVTagAbk" + nr));
        EditVTagAbk[i]->setProperty("HilfeKontext", 743 + i);
        EditVTagAbk[i]->setMaxLength(7);
        EditVTagAbk[i]->setMaximumWidth(70);
        labelAbk->setBuddy(EditVTagAbk[i]);
        raster->addWidget(label, 2 + i, 0);
        raster->addWidget(EditVTag[i], 2 + i, 1);
        raster->addWidget(labelAbk, 2 + i, 2, Qt::AlignRight);
        raster->addWidget(EditVTagAbk[i], 2 + i, 3);
    }

    // The label and the edit are members so that FormCreate can disable them outside the edition
    // with the passenger-information service.
    LabelTraveltainerKey = Benannt(new QLabel(Q("&Traveltainer-Key:"), seite), "LabelTraveltainerKey");
    EditTraveltainerKey = Benannt(new QLineEdit(seite), "EditTraveltainerKey", 780);
    EditTraveltainerKey->setMaxLength(30);
    // Password echo only hides the key on screen; text() still returns it in plain form for
    // saving.
    EditTraveltainerKey->setEchoMode(QLineEdit::Password);
    LabelTraveltainerKey->setBuddy(EditTraveltainerKey);
    raster->addWidget(LabelTraveltainerKey, 5, 0);
    raster->addWidget(EditTraveltainerKey, 5, 1);
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(6, 1);
}

void TEinstellungenDialog::TabSystemAnlegen() {
    auto* seite = Benannt(new QWidget, "TabSheetSystem");
    PageControl->addTab(seite, Q("System"));
    auto* raster = new QGridLayout(seite);
    // The order LFP, LST, TAB, DAT, STR, LIN is the index order of EditPfad, and the path arrays
    // in EinstellungenAnzeigen and EinstellungenUebernehmen repeat it. Indices 0 to 2 are the
    // paths whose change asks for a restart.
    const char* texte[] = {"&Fahrpläne:", "&Listen:", "&Tabellen:", "&Data:", "&Straßen:", "Li&nien:"};
    const char* namen[] = {"LFP", "LST", "TAB", "DAT", "STR", "LIN"};
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(Q(texte[i]), seite);
        label->setObjectName(Q(std::string("Label") + namen[i] + "Path"));
        EditPfad[i] = new QLineEdit(seite);
        EditPfad[i]->setObjectName(Q(std::string("Edit") + namen[i] + "Path"));
        EditPfad[i]->setProperty("HilfeKontext", 760 + i);
        EditPfad[i]->setMaxLength(255);
        label->setBuddy(EditPfad[i]);
        raster->addWidget(label, i, 0);
        raster->addWidget(EditPfad[i], i, 1);
    }
    LabelSystemWarnung = Benannt(
        new QLabel(Q("Ändern Sie diese Einstellungen nur, wenn Sie sich über die Folgen bewusst sind!"),
                   seite),
        "LabelSystemWarnung");
    QPalette p = LabelSystemWarnung->palette();
    // The warning takes the palette's highlight colour as its text colour, so it stands out from
    // the plain captions.
    p.setColor(QPalette::WindowText, p.color(QPalette::Highlight));
    LabelSystemWarnung->setPalette(p);
    raster->addWidget(LabelSystemWarnung, 6, 0, 1, 2);
    CheckBoxSystemFunktionen = Benannt(new QCheckBox(Q("Syst&emfunktionen verfügbar machen"), seite),
                                       "CheckBoxSystemFunktionen", 766);
    raster->addWidget(CheckBoxSystemFunktionen, 7, 0, 1, 2);
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(8, 1);
}

void TEinstellungenDialog::TabStadtplanAnlegen() {
    auto* seite = Benannt(new QWidget, "TabSheetStadtplan");
    PageControl->addTab(seite, Q("Stadtplan"));
    auto* spalte = new QVBoxLayout(seite);
    auto* urlZeile = new QHBoxLayout;
    auto* labelUrl = Benannt(new QLabel(Q("&Adresse (URL):"), seite), "LabelStadtplanURL");
    EditStadtplanURL = Benannt(new QLineEdit(seite), "EditStadtplanURL");
    labelUrl->setBuddy(EditStadtplanURL);
    urlZeile->addWidget(labelUrl);
    urlZeile->addWidget(EditStadtplanURL, 1);
    spalte->addLayout(urlZeile);
    const char* zeilen[] = {
        "Quorada bietet die Möglichkeit, zu einer Haltestelle einen Umgebungsplan",
        "eines Stadtplananbieters im Internet aufzurufen. Tragen Sie hier die vollständige",
        "Internet-Adresse (URL) des Stadtplananbieters ein, wobei Sie die Variablen",
        "$LAT und $LON für die geografische Breite und Länge verwenden sollten, damit",
        "der richtige Ausschnitt angezeigt wird. Das URL-Format erfahren Sie beim",
        "jeweiligen Stadtplanbetreiber, der diesen Service bietet.",
        "Beachten Sie die Nutzungs- und Lizenzbestimmungen des Anbieters!",
        "Wir haften nicht für Schäden, die aus der Nutzung von Webseiten entstehen.",
        "Das Eintragen einer Adresse und der Aufruf derselben aus Quorada heraus ist",
        "äquivalent zum Eintragen der Adresse in Ihrem Internet-Browser.",
    };
    // Each text line is its own label, so the line breaks stay exactly as written.
    for (const char* z : zeilen) spalte->addWidget(new QLabel(Q(z), seite));
    auto* linie = new QFrame(seite);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    spalte->addWidget(linie);
    spalte->addWidget(
        new QLabel(Q("Wir empfehlen das freie und offene Stadtplanprojekt OpenStreetMap:"), seite));
    LabelOSMOrg = Linklabel("www.openstreetmap.org", seite, "LabelOSMOrg");
    LabelOSMDe = Linklabel("www.openstreetmap.de", seite, "LabelOSMDe");
    // The filter objects are children of their labels and are deleted with them. The captured this
    // outlives both, because the labels belong to the dialog's pages.
    new TKlickLabel(LabelOSMOrg, [this] { LabelOSMOrgClick(); });
    new TKlickLabel(LabelOSMDe, [this] { LabelOSMDeClick(); });
    auto* linkZeile = new QHBoxLayout;
    linkZeile->addWidget(LabelOSMOrg);
    linkZeile->addSpacing(16);
    linkZeile->addWidget(LabelOSMDe);
    linkZeile->addStretch();
    ButtonOSMURL = Benannt(new QPushButton(Q("URL &eintragen"), seite), "ButtonOSMURL");
    linkZeile->addWidget(ButtonOSMURL);
    spalte->addLayout(linkZeile);
    spalte->addStretch();
    connect(ButtonOSMURL, &QPushButton::clicked, this, &TEinstellungenDialog::ButtonOSMURLClick);
}

void TEinstellungenDialog::FormCreate() {
    // 2. The frame around the 'Hier' stop: a line in the edit-border colour under a visual style, else
    // sunken.
    if (ThemesAktiv()) {
        PanelHStHier->setFrameShape(QFrame::Box);
        QPalette p = PanelHStHier->palette();
        p.setColor(QPalette::WindowText, FarbeAlsQColor(ThemedEditBorder));
        PanelHStHier->setPalette(p);
    } else {
        PanelHStHier->setFrameShape(QFrame::Panel);
        PanelHStHier->setFrameShadow(QFrame::Sunken);
    }
    // 3.
    PageControl->setCurrentIndex(0);
    // 4. The installed fonts.
    const std::vector<std::string> schriften = AngeboteneSchriften();
    FontListeFuellen(ComboBoxSFSchriftart, schriften);
    FontListeFuellen(ComboBoxEditorSchriftart, schriften);
    // 5.
    FSymbolListe.assign(ProgrammSymbolNamen.begin(), ProgrammSymbolNamen.end());
    // 6. The fare periods with their date texts.
    if (Fahrpreise) {
        TIntegerList perioden;
        Fahrpreise->Perioden(&perioden);
        // Each item shows the period's date text and carries the period number as item data, which
        // TarifPeriodeSetzen finds and TarifPeriodeLesen returns. Without fare data the box stays
        // empty and reads as -1.
        for (int i = 0; i < perioden.Count(); ++i)
            ComboBoxTarifPeriode->addItem(Q(Fahrpreise->StandText(perioden[i])), perioden[i]);
    }
    // 8. The outside passenger-information service only in its edition.
    const bool traveltainer = MitTraveltainer();
    // Disabling keeps the widgets' contents, so outside the edition the stored key and notice flag
    // are still shown and are written back unchanged, since a disabled edit is never modified.
    EditTraveltainerKey->setEnabled(traveltainer);
    LabelTraveltainerKey->setEnabled(traveltainer);
    CheckBoxTraveltainerMeldung->setEnabled(traveltainer);
}

std::array<QCheckBox*, 8> TEinstellungenDialog::MeldungsBoxen() const {
    // Lists the eight message boxes of the Meldungen tab. SteuerelementeAktualisieren and
    // ButtonAlleMeldungenAktivierenClick work through this list, so a new message box must be
    // added here and to the array size.
    return {CheckBoxHStPlanMit0UhrBeginnenHinweisZeigen,
            CheckBoxHStPlanHStAlsFussnoteHinweisZeigen,
            CheckBoxFAusgabeLangeKopierenMeldung,
            CheckBoxFAusgabeLangeKopierenTelviraMeldung,
            CheckBoxStadtplanOnlineHinweis,
            CheckBoxQRCodeHinweis,
            CheckBoxMehrUmstZeitHinweis,
            CheckBoxTraveltainerMeldung};
}

bool TEinstellungenDialog::Ausfuehren() {
    // The widgets are reloaded from the settings on every run, so a dialog run a second time shows
    // the stored state and not the last unconfirmed edits.
    EinstellungenAnzeigen();
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = this;
    anfrage.Titel = QStringZuAnsi(windowTitle());
    // True only when the modal run reports mrOk; after a cancel nothing was written, because only
    // ButtonOKClick writes.
    return ModalAusfuehren(anfrage) == mrOk;
}

void TEinstellungenDialog::EinstellungenAnzeigen() {
    const TGrundEinstellungen& g = FEinstellungen.Grund();
    const TErweiterteEinstellungen& e = FEinstellungen.Erweitert();
    const TEditorEinstellungen& ed = FEinstellungen.Editor();
    const TDesktopEinstellungen& d = FEinstellungen.Desktop();

    // These two calls also set FHierHaltestelle and FSymbolName, and those members, not any widget
    // text, are what EinstellungenUebernehmen saves.
    HierHaltestelleSetzen(g.HaltestelleHier);
    TarifPeriodeSetzen(g.TarifPeriode);
    SymbolZeigen(g.SymbolName);
    CheckBoxLinienfarben->setChecked(g.LinienfarbenVerwenden);
    CheckBoxFlacheSpeedButtons->setChecked(g.FlacheSpeedButtons);
    CheckBoxHStWahlMitVXStrassen->setChecked(g.HStWahlMitVXStrassen);
    CheckBoxHStWahlMitUmlStrassen->setChecked(g.HStWahlMitUmlStrassen);
    CheckBoxHStWahlMitEinrichtungen->setChecked(g.HStWahlMitEinrichtungen);
    CheckBoxAktZeitBeimLaden->setChecked(ed.AktZeitBeimLaden);
    CheckBoxSystemanimationen->setChecked(g.Systemanimationen);
    CheckBoxKatFarben->setChecked(g.KatFarbenVerwenden);
    CheckBoxUhrzeitDIN5008->setChecked(g.UhrzeitNachDIN5008);
    CheckBoxFensterInTaskLeiste->setChecked(d.FensterInTaskLeiste);
    CheckBoxZuletztBenutzteOrteMerken->setChecked(g.ZuletztBenutzteOrteMerken);
    CheckBoxUpdateQueryAtStartup->setChecked(g.UpdateQueryAtStartup);

    // The shown text is kept because its formatting may round the stored margin;
    // EinstellungenUebernehmen compares against it to tell a real edit from an untouched field.
    FObererRandText = GleitkommaZuText(g.PersFahrplanObererRand, 1, true);
    EditObererRand->setText(Q(FObererRandText));
    const std::vector<std::string> schriften = AngeboteneSchriften();
    FontWaehlen(ComboBoxSFSchriftart, schriften, e.SFSchriftart);
    FontWaehlen(ComboBoxEditorSchriftart, schriften, e.EditorSchriftart);
    // Any non-zero stored size checks the box, and saving writes only 0 or 1, so a stored 2
    // becomes 1 after OK.
    CheckBoxSchriftGross->setChecked(ed.SchriftGroBe != 0);
    // Stored values 1 to 3 select their buttons and any other value selects the standard format;
    // saving maps back the same way, so an unknown value is saved as 0.
    switch (g.PersFahrplanKopfart) {
        case 1:
            RadioButtonKopfartNormalMitFixZusatz->setChecked(true);
            break;
        case 2:
            RadioButtonKopfartBrief->setChecked(true);
            break;
        case 3:
            RadioButtonKopfartNormalMitVarZusatz->setChecked(true);
            break;
        default:
            RadioButtonKopfartNormal->setChecked(true);
            break;
    }
    EditZusatz->setText(Q(g.PersFahrplanZusatz));
    CheckBoxPersFahrplanVMSymbole->setChecked(g.PersFahrplanVMSymbole);
    EditGrauwert->setText(Q(std::to_string(e.GrauwertHintergrund)));

    // setChecked fires toggled whenever it changes a message box, so the "Alle aktivieren" button
    // is already updated while these lines run.
    CheckBoxHStPlanMit0UhrBeginnenHinweisZeigen->setChecked(d.HStPlanMit0UhrBeginnenHinweisZeigen);
    CheckBoxHStPlanHStAlsFussnoteHinweisZeigen->setChecked(d.HStPlanHStAlsFussnoteHinweisZeigen);
    CheckBoxFAusgabeLangeKopierenMeldung->setChecked(g.FAusgabeLangeKopierenMeldung);
    CheckBoxFAusgabeLangeKopierenTelviraMeldung->setChecked(g.FAusgabeLangeKopierenTelviraMeldung);
    CheckBoxStadtplanOnlineHinweis->setChecked(FEinstellungen.Stadtplan().OnlineHinweisZeigen);
    CheckBoxQRCodeHinweis->setChecked(FEinstellungen.HStPlan().QRCodeURLAusfuhrenHinweisZeigen);
    CheckBoxMehrUmstZeitHinweis->setChecked(g.FAusgabeMehrUmstZeitHinweisZeigen);
    CheckBoxTraveltainerMeldung->setChecked(g.TraveltainerMeldung);

    // Values outside the spin box range are shown clamped, so a stored 45 appears as 30.
    // FUmsteigezeitAngezeigt records the shown 30, so a spin box the user leaves alone keeps the
    // stored 45.
    FUmsteigezeitAngezeigt = std::clamp(e.StdUmsteigezeit, 0, 30);
    SpinEditUmsteigezeit->setValue(FUmsteigezeitAngezeigt);
    EditEwigeListe->setText(Q(e.EwigeListeDateiname));
    for (int i = 0; i < 3; ++i) {
        // Only entries 1 to 3 of the day names and abbreviations are shown and edited; entry 0 is
        // never touched by the dialog.
        EditVTag[i]->setText(Q(e.VTageNamen[i + 1]));
        EditVTagAbk[i]->setText(Q(e.VTageAbk[i + 1]));
    }
    EditTraveltainerKey->setText(Q(e.TraveltainerKey));

    const std::string* pfade[] = {&e.LFPPath, &e.LSTPath, &e.TABPath, &e.DATPath, &e.STRPath, &e.LINPath};
    for (int i = 0; i < 6; ++i) EditPfad[i]->setText(Q(*pfade[i]));
    CheckBoxSystemFunktionen->setChecked(e.SystemFunktionen);

    EditStadtplanURL->setText(Q(FEinstellungen.Stadtplan().Adresse));
    // Needed at the end because setChecked on the format buttons does not emit clicked, so their
    // shared slot has not yet set the fixed-text edit's state.
    SteuerelementeAktualisieren();
}

bool TEinstellungenDialog::EinstellungenUebernehmen() {
    TGrundEinstellungen& g = FEinstellungen.Grund();
    TErweiterteEinstellungen& e = FEinstellungen.Erweitert();
    TEditorEinstellungen& ed = FEinstellungen.Editor();
    TDesktopEinstellungen& d = FEinstellungen.Desktop();

    // 1.
    FNeustart = false;
    // 2. and 3. The numbers.
    const std::string randText = QStringZuAnsi(EditObererRand->text());
    // Both checks come before any write, so a rejected number leaves every setting as it was, and
    // the dialog stays open on tab 1 with the focus on the faulty field.
    if (!GleitkommazahlPruefen(randText, "Oberer Rand")) {
        PageControl->setCurrentIndex(1);
        EditObererRand->setFocus();
        return false;
    }
    const std::string grauText = QStringZuAnsi(EditGrauwert->text());
    if (!GanzeZahlPruefen(grauText, "Grauwert")) {
        PageControl->setCurrentIndex(1);
        EditGrauwert->setFocus();
        return false;
    }
    // 4. Folders the loaded system depends on, and the task-bar option, need a new start.
    std::string pfadTexte[6];
    // The path texts are read once and used both for the restart test and, with a trailing
    // backslash added, for storing.
    for (int i = 0; i < 6; ++i) pfadTexte[i] = QStringZuAnsi(EditPfad[i]->text());
    // Only the first three paths and the task-bar option are compared, so a new DAT, STR or LIN
    // path is stored without the question.
    if (pfadTexte[0] != e.LFPPath || pfadTexte[1] != e.LSTPath || pfadTexte[2] != e.TABPath ||
        CheckBoxFensterInTaskLeiste->isChecked() != d.FensterInTaskLeiste) {
        // The question comes before anything is written. Answering No still saves the new values
        // and only leaves FNeustart false.
        FNeustart = MyMessageDlg(NeustartFrage, mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) == mrYes;
    }
    // 5. Everything back.
    g.HaltestelleHier = FHierHaltestelle;
    // Saves -1 when no period is selected, for example when there is no fare data.
    g.TarifPeriode = TarifPeriodeLesen();
    g.SymbolName = FSymbolName;
    g.LinienfarbenVerwenden = CheckBoxLinienfarben->isChecked();
    g.FlacheSpeedButtons = CheckBoxFlacheSpeedButtons->isChecked();
    g.HStWahlMitVXStrassen = CheckBoxHStWahlMitVXStrassen->isChecked();
    g.HStWahlMitUmlStrassen = CheckBoxHStWahlMitUmlStrassen->isChecked();
    g.HStWahlMitEinrichtungen = CheckBoxHStWahlMitEinrichtungen->isChecked();
    ed.AktZeitBeimLaden = CheckBoxAktZeitBeimLaden->isChecked();
    g.Systemanimationen = CheckBoxSystemanimationen->isChecked();
    g.KatFarbenVerwenden = CheckBoxKatFarben->isChecked();
    g.UhrzeitNachDIN5008 = CheckBoxUhrzeitDIN5008->isChecked();
    d.FensterInTaskLeiste = CheckBoxFensterInTaskLeiste->isChecked();
    g.ZuletztBenutzteOrteMerken = CheckBoxZuletztBenutzteOrteMerken->isChecked();
    g.UpdateQueryAtStartup = CheckBoxUpdateQueryAtStartup->isChecked();

    // A margin the user left as shown keeps its stored value, even with more than one decimal.
    if (randText != FObererRandText) GleitkommazahlLesen(randText, g.PersFahrplanObererRand);
    e.SFSchriftart = GewaehlterFont(ComboBoxSFSchriftart);
    e.EditorSchriftart = GewaehlterFont(ComboBoxEditorSchriftart);
    ed.SchriftGroBe = CheckBoxSchriftGross->isChecked() ? 1 : 0;
    // The buttons are tested in this order, and the standard format is saved when none of the
    // other three is checked.
    if (RadioButtonKopfartBrief->isChecked())
        g.PersFahrplanKopfart = 2;
    else if (RadioButtonKopfartNormalMitFixZusatz->isChecked())
        g.PersFahrplanKopfart = 1;
    else if (RadioButtonKopfartNormalMitVarZusatz->isChecked())
        g.PersFahrplanKopfart = 3;
    else
        g.PersFahrplanKopfart = 0;
    g.PersFahrplanZusatz = QStringZuAnsi(EditZusatz->text());
    g.PersFahrplanVMSymbole = CheckBoxPersFahrplanVMSymbole->isChecked();
    int grau = 0;
    // The text already passed GanzeZahlPruefen; the clamp then turns 75 into 50 and -5 into 0.
    GanzeZahlLesen(grauText, grau);
    e.GrauwertHintergrund = std::clamp(grau, 0, 50);

    d.HStPlanMit0UhrBeginnenHinweisZeigen = CheckBoxHStPlanMit0UhrBeginnenHinweisZeigen->isChecked();
    d.HStPlanHStAlsFussnoteHinweisZeigen = CheckBoxHStPlanHStAlsFussnoteHinweisZeigen->isChecked();
    g.FAusgabeLangeKopierenMeldung = CheckBoxFAusgabeLangeKopierenMeldung->isChecked();
    g.FAusgabeLangeKopierenTelviraMeldung = CheckBoxFAusgabeLangeKopierenTelviraMeldung->isChecked();
    FEinstellungen.Stadtplan().OnlineHinweisZeigen = CheckBoxStadtplanOnlineHinweis->isChecked();
    FEinstellungen.HStPlan().QRCodeURLAusfuhrenHinweisZeigen = CheckBoxQRCodeHinweis->isChecked();
    g.FAusgabeMehrUmstZeitHinweisZeigen = CheckBoxMehrUmstZeitHinweis->isChecked();
    g.TraveltainerMeldung = CheckBoxTraveltainerMeldung->isChecked();

    // A transfer time outside the up-down's range that the user left alone stays as stored.
    if (SpinEditUmsteigezeit->value() != FUmsteigezeitAngezeigt)
        e.StdUmsteigezeit = SpinEditUmsteigezeit->value();
    // The edit is read-only, so this is either the stored name or one picked with the search
    // button.
    e.EwigeListeDateiname = QStringZuAnsi(EditEwigeListe->text());
    for (int i = 0; i < 3; ++i) {
        e.VTageNamen[i + 1] = EditText(EditVTag[i], e.VTageNamen[i + 1]);
        e.VTageAbk[i + 1] = EditText(EditVTagAbk[i], e.VTageAbk[i + 1]);
    }
    // Outside its edition the key edit is disabled and never modified, so the stored key is kept
    // there.
    e.TraveltainerKey = EditText(EditTraveltainerKey, e.TraveltainerKey);

    std::string* pfade[] = {&e.LFPPath, &e.LSTPath, &e.TABPath, &e.DATPath, &e.STRPath, &e.LINPath};
    for (int i = 0; i < 6; ++i) *pfade[i] = BackslashAnhaengen(pfadTexte[i]);
    e.SystemFunktionen = CheckBoxSystemFunktionen->isChecked();

    FEinstellungen.Stadtplan().Adresse = QStringZuAnsi(EditStadtplanURL->text());
    return true;
}

void TEinstellungenDialog::HierHaltestelleSetzen(std::int32_t nummer) {
    // A number counts only when it is non-zero and known to the loaded stops. Otherwise, and also
    // when no stops are loaded, the dialog holds and later saves 0 and shows "<keine>".
    if (nummer != 0 && Haltestellen && Haltestellen->HatNummer(nummer)) {
        FHierHaltestelle = nummer;
        LabelHStHierName->setText(Q(Haltestellen->GetLangname(11, nummer)));
    } else {
        FHierHaltestelle = 0;
        LabelHStHierName->setText(Q("<keine>"));
    }
}

void TEinstellungenDialog::SymbolZeigen(const std::string& name) {
    FSymbolName = name;
    // The pixmap is filled with the button-face colour before the icon is drawn, so a name without
    // an icon shows an empty square. FSymbolName is set either way and saved as chosen.
    QPixmap bild(ImageSymbol->size());
    bild.fill(FarbeAlsQColor(SystemButtonFace()));
    const QIcon symbol = LoadIconByName(name);
    if (!symbol.isNull()) {
        QPainter p(&bild);
        p.drawPixmap(0, 0, symbol.pixmap(ImageSymbol->size()));
    }
    ImageSymbol->setPixmap(bild);
    ImageSymbol->setToolTip(Q(name));
}

int TEinstellungenDialog::TarifPeriodeLesen() const {
    const int i = ComboBoxTarifPeriode->currentIndex();
    // The item data is the period number stored by FormCreate; -1 stands for no selection, as
    // after TarifPeriodeSetzen with a period that is not in the list.
    return i < 0 ? -1 : ComboBoxTarifPeriode->itemData(i).toInt();
}

void TEinstellungenDialog::TarifPeriodeSetzen(int periode) {
    // findData gives -1 for a period that is not in the list, which clears the selection.
    ComboBoxTarifPeriode->setCurrentIndex(ComboBoxTarifPeriode->findData(periode));
}

void TEinstellungenDialog::SteuerelementeAktualisieren() {
    // The fixed additional text is editable only while its format button is checked; with the
    // other formats it is disabled, but its text is still saved.
    const bool fest = RadioButtonKopfartNormalMitFixZusatz->isChecked();
    EditZusatz->setEnabled(fest);
    LabelZusatz->setEnabled(fest);
    // In the edition with fixed stop-input presets the three boxes are disabled; their checked
    // states are still shown and saved.
    const bool vorgabenFrei = !HStWahlVorgabenFest();
    CheckBoxHStWahlMitVXStrassen->setEnabled(vorgabenFrei);
    CheckBoxHStWahlMitUmlStrassen->setEnabled(vorgabenFrei);
    CheckBoxHStWahlMitEinrichtungen->setEnabled(vorgabenFrei);
    const auto boxen = MeldungsBoxen();
    // With all eight message boxes checked the button is disabled; one unchecked box enables it
    // again.
    ButtonAlleMeldungenAktivieren->setEnabled(
        std::ranges::any_of(boxen, [](const QCheckBox* b) { return !b->isChecked(); }));
}

void TEinstellungenDialog::ButtonOKClick() {
    // If EinstellungenUebernehmen rejects a number, the dialog stays open so the user can correct
    // it.
    if (EinstellungenUebernehmen()) accept();
}

void TEinstellungenDialog::BitBtnHStHierClick() {
    ButtonOK->setFocus();
    TOrt ort(Haltestellen);
    // The current stop is passed as the preset place: category 1, with its number as both Nummer
    // and Satznummer.
    ort.Kategorie = 1;
    ort.Nummer = FHierHaltestelle;
    ort.Satznummer = FHierHaltestelle;
    std::int32_t nummer = FHierHaltestelle;
    if (HierOrtWaehlen(this, "Haltestelle \"Hier\" eingeben", FEinstellungen.Desktop().FWunschEingabeDlgForm,
                       ort)) {
        // A chosen place of category 1 gives its number directly. Any other place gives the first
        // of its stops, and a place without stops keeps the previous stop after the error message.
        if (ort.Kategorie == 1) {
            nummer = ort.Nummer;
        } else if (ort.Haltestellen.Count() == 0) {
            MyMessageDlg("Sie müssen eine Haltestelle wählen.", mdFehler, Knopf(mbOK), 0);
        } else {
            nummer = ort.Haltestellen.GetItem(0)->Nummer;
        }
    }
    // Also runs after a cancel, so the current stop goes through HierUmsteigeknotenErsetzen and
    // HierHaltestelleSetzen again in every case.
    HierHaltestelleSetzen(HierUmsteigeknotenErsetzen(nummer));
}

void TEinstellungenDialog::ButtonEwigeListeSuchenClick() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiOeffnen;
    anfrage.Titel = "Ewige Liste suchen";
    anfrage.StandardEndung = "fbx";
    // Each filter entry pairs a caption with its pattern, separated by "|": first the fbx files,
    // then all files.
    anfrage.Filter = "Quorada-Fahrtenbox (*.fbx)|*.fbx|Alle Dateien (*.*)|*.*";
    anfrage.DateiName = QStringZuAnsi(EditEwigeListe->text());
    // A cancel leaves the edit unchanged, and the chosen name is stored only when the dialog is
    // confirmed.
    if (ModalAusfuehren(anfrage) == mrOk) EditEwigeListe->setText(Q(anfrage.DateiName));
}

void TEinstellungenDialog::ButtonSymbolAndernClick() {
    // Steps to the next symbol and wraps round: with the list A, B, C the current C leads to A,
    // and a current name that is not in the list also leads to A.
    const auto pos = std::ranges::find(FSymbolListe, FSymbolName);
    const auto naechster =
        (pos == FSymbolListe.end() || pos + 1 == FSymbolListe.end()) ? FSymbolListe.begin() : pos + 1;
    SymbolZeigen(*naechster);
}

void TEinstellungenDialog::RadioButtonKopfartNormalMitFixZusatzClick() {
    SteuerelementeAktualisieren();
}

void TEinstellungenDialog::CheckBoxHStPlanMit0UhrBeginnenHinweisZeigenClick() {
    SteuerelementeAktualisieren();
}

void TEinstellungenDialog::ButtonAlleMeldungenAktivierenClick() {
    // Each setChecked emits toggled, whose slot updates the button; after the last box none is
    // unchecked, so the button disables itself.
    for (QCheckBox* b : MeldungsBoxen()) b->setChecked(true);
}

void TEinstellungenDialog::LabelOSMOrgClick() {
    OeffnenMitMeldung(OSMOrgAdresse, "Die Seite von OpenStreetMap");
}

void TEinstellungenDialog::LabelOSMDeClick() {
    OeffnenMitMeldung(OSMDeAdresse, "Die Seite von OpenStreetMap");
}

void TEinstellungenDialog::ButtonOSMURLClick() {
    // Only fills the edit; the standard address is stored when the dialog is confirmed.
    EditStadtplanURL->setText(Q(TStadtplanEinstellungen::StandardAdresse));
}

bool EinstellungenBearbeiten(QWidget* owner, bool& neustart) {
    // Reset first, so the flag is false whenever the function returns false.
    neustart = false;
    TEinstellungenDialog dialog(owner);
    // adjustSize gives the dialog its layout size before FormPositionieren places it relative to
    // the owner.
    dialog.adjustSize();
    FormPositionieren(&dialog, owner, 1);
    if (!dialog.Ausfuehren()) return false;
    // Read only after a confirmed run, since only EinstellungenUebernehmen asks the restart
    // question.
    neustart = dialog.NeustartGewuenscht();
    return true;
}
