/*
 * Builds and runs the options dialog for arrival and departure plans. AbAnPlanDialogAusfuhren
 * copies the caller's data into Daten, and DatenAnzeigen spreads it over the widgets and the
 * working fields FHSt, FWHSt, FUber1, FUber2, FFahrttag and FGespeicherteLinien. The buttons then
 * change those fields. On OK, DatenUbernehmen writes everything back into Daten and checks it, and
 * only an accepted dialog copies Daten back to the caller. SteuerelementeAktualisieren keeps the
 * enabled state of dependent widgets in line with the radio buttons, check boxes and Modus after
 * every click. The destructor stores which tab was open.
 */
#include "line_outputs/ui/abanplan/AbAnPlanDialog.h"

#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "foundation/druck/LogoRessourcen.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "settings/ui/SchriftartenFrame.h"
#include "shell/start/Hilfe.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/anfrage/TagEingabeDialog.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/ui/FarbSchemaFrame.h"
#include "timetable/umsteigen/Umsteigeknoten.h"
#include "timetable_window/fenster/DatumsTexte.h"

namespace {

// Always the first entry in the logo combo. Index 0 therefore means no logo, and DatenUbernehmen
// stores an empty logo name for it.
constexpr const char* KeinLogo = "<kein Logo>";
constexpr int HilfeKontext = 1001;
// Height in pixels of the logo preview. ImageLogo gets this height, and ComboBoxLogoChange scales
// every logo to it.
constexpr int LogoHoehe = 48;


// Empty for 0 or negative numbers and when no stop list is loaded, so the fields show nothing
// rather than calling into a missing list.
std::string HStName(std::int32_t nr) {
    return nr > 0 && Haltestellen ? Haltestellen->GetName(nr) : std::string();
}

// Called here only with 1, 2 and 3, for the labels of the three day-kind check boxes. Without
// extended settings the labels stay empty.
std::string VTagLang(int vtag) {
    return ErweiterteEinstellungen ? ErweiterteEinstellungen->VTageNamen[static_cast<std::size_t>(vtag)]
                                   : std::string();
}

// Picks the time format for the from and to fields; it is false when the basic settings are
// absent.
bool DIN5008() {
    return GrundEinstellungen && GrundEinstellungen->UhrzeitNachDIN5008;
}

QRadioButton* Radio(QWidget* p, QButtonGroup* g, const char* name, const char* text) {
    // Adding the button to a QButtonGroup makes it exclusive with the other buttons of that group,
    // so each group below is one choice.
    auto* r = Benannt(new QRadioButton(AnsiZuQString(text), p), name);
    g->addButton(r);
    return r;
}
QCheckBox* Check(QWidget* p, const char* name, const std::string& text) {
    return Benannt(new QCheckBox(AnsiZuQString(text), p), name);
}
QLineEdit* Feld(QWidget* p, const char* name, bool nurLesen = false) {
    // The read-only fields show choices made with the "..." buttons. DatenUbernehmen never reads
    // their text back and uses the working fields instead.
    auto* e = Benannt(new QLineEdit(p), name);
    e->setReadOnly(nurLesen);
    return e;
}
QToolButton* Schalter(QWidget* p, const char* name, const char* text, const char* hinweis) {
    auto* b = Benannt(new QToolButton(p), name);
    b->setText(AnsiZuQString(text));
    b->setToolTip(AnsiZuQString(hinweis));
    return b;
}
QLabel* Beschriftung(QWidget* p, const char* text, QWidget* partner = nullptr) {
    auto* l = new QLabel(AnsiZuQString(text), p);
    if (partner) l->setBuddy(partner);
    return l;
}

// Window colour when enabled, button face when disabled.
void Freigeben(QWidget* w, bool an) {
    w->setEnabled(an);
    // Only line edits get the colour change; other widgets are just enabled or disabled. Setting
    // Base to the application's button colour makes a disabled field look grey in any style.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, QApplication::palette().color(an ? QPalette::Base : QPalette::Button));
        e->setPalette(pal);
    }
}

}  // namespace

std::string AbAnPlanSpezTagText(const TFahrttag& tag) {
    const int vtag = tag.VTag;
    // A VTag outside the table or missing settings give an empty abbreviation, so the text ends in
    // "()" after the long date.
    const std::string abk = ErweiterteEinstellungen && vtag >= 0 && vtag < TErweiterteEinstellungen::VTageAnzahl
                                ? ErweiterteEinstellungen->VTageAbk[static_cast<std::size_t>(vtag)]
                                : std::string();
    return LangesDatum(tag.Datum) + " (" + abk + ")";
}

// FFahrttag exists from construction onwards, because SteuerelementeAktualisieren and
// DatenUbernehmen dereference it without a check.
TAbAnPlanDialog::TAbAnPlanDialog(QWidget* owner) : QDialog(owner), FFahrttag(std::make_unique<TFahrttag>()) {
    setObjectName(QStringLiteral("AbAnPlanDialog"));
    setWindowTitle(AnsiZuQString("Ankunft-/Abfahrtpläne"));
    Aufbauen();
}

TAbAnPlanDialog::~TAbAnPlanDialog() {
    // Stores the object name of the open tab; the end of Aufbauen selects the tab with that name
    // next time.
    if (EditorEinstellungen && PageControl && PageControl->currentWidget())
        EditorEinstellungen->AbAnPlanDlgTabSheet = QStringZuAnsi(PageControl->currentWidget()->objectName());
}

// Creates every widget with its object name, adds the tabs in the order Fahrten, Tage und Zeiten,
// Layout, Farben, Schriftarten and Erweitert, connects the signals and restores the last tab. It
// sets no values; DatenAnzeigen does that afterwards.
void TAbAnPlanDialog::Aufbauen() {
    auto* haupt = new QVBoxLayout(this);
    PageControl = Benannt(new QTabWidget(this), "PageControl");
    haupt->addWidget(PageControl);

    // ---- Fahrten ----
    TabSheetFahrten = Benannt(new QWidget, "TabSheetFahrten");
    {
        QWidget* t = TabSheetFahrten;
        auto* g = new QGridLayout(t);
        EditHSt = Feld(t, "EditHSt", true);
        BitBtnHSt = Schalter(t, "BitBtnHSt", "...", "Haltestelle ändern");
        // The mnemonic in the label gives focus to its buddy BitBtnHSt, since the stop field
        // itself is read-only.
        g->addWidget(Beschriftung(t, "Abfah&rten ab/Ankünfte an:", BitBtnHSt), 0, 0, 1, 3);
        g->addWidget(EditHSt, 1, 0, 1, 2);
        g->addWidget(BitBtnHSt, 1, 2);
        auto* whst = new QButtonGroup(t);
        RadioButtonAlleWHSt = Radio(t, whst, "RadioButtonAlleWHSt", "Alle &zugeordneten Haltestellen");
        RadioButtonNurWHSt = Radio(t, whst, "RadioButtonNurWHSt", "Nur folgen&der Haltepunkt:");
        EditWHSt = Feld(t, "EditWHSt", true);
        BitBtnWHSt = Schalter(t, "BitBtnWHSt", "...", "Haltepunkt ändern");
        g->addWidget(RadioButtonAlleWHSt, 2, 0, 1, 3);
        g->addWidget(RadioButtonNurWHSt, 3, 0);
        g->addWidget(EditWHSt, 3, 1);
        g->addWidget(BitBtnWHSt, 3, 2);
        auto* ber = new QButtonGroup(t);
        RadioButtonAlleAbBereiche = Radio(t, ber, "RadioButtonAlleAbBereiche", "Alle Masten/A&bfahrtsbereiche");
        RadioButtonNurAbBereiche =
            Radio(t, ber, "RadioButtonNurAbBereiche", "Nur folgende Masten/Abfahrtsberei&che:");
        EditAbBereiche = Feld(t, "EditAbBereiche");
        // Kept as a member so that the area hint can be greyed together with the area choice.
        LabelAbBereiche = Benannt(Beschriftung(t, "(abc/ABC...)"), "LabelAbBereiche");
        g->addWidget(RadioButtonAlleAbBereiche, 4, 0, 1, 3);
        g->addWidget(RadioButtonNurAbBereiche, 5, 0);
        g->addWidget(EditAbBereiche, 5, 1);
        g->addWidget(LabelAbBereiche, 5, 2);
        auto* uber = new QButtonGroup(t);
        RadioButtonAlle = Radio(t, uber, "RadioButtonAlle", "&Alle Abfahrten");
        RadioButtonNurUber = Radio(t, uber, "RadioButtonNurUber", "&Nur Fahrten über:");
        EditUber1 = Feld(t, "EditUber1", true);
        BitBtnHStUber1 = Schalter(t, "BitBtnHStUber1", "...", "Haltestelle ändern");
        EditUber2 = Feld(t, "EditUber2", true);
        BitBtnHStUber2 = Schalter(t, "BitBtnHStUber2", "...", "Haltestelle ändern");
        auto* undOder = new QButtonGroup(t);
        RadioButtonUnd = Radio(t, undOder, "RadioButtonUnd", "&und");
        RadioButtonOder = Radio(t, undOder, "RadioButtonOder", "&oder");
        g->addWidget(RadioButtonAlle, 6, 0, 1, 3);
        g->addWidget(RadioButtonNurUber, 7, 0);
        g->addWidget(EditUber1, 7, 1);
        g->addWidget(BitBtnHStUber1, 7, 2);
        // Places the and/or pair, indented, in the first column beside the second via-stop field.
        auto* undOderZeile = new QHBoxLayout;
        undOderZeile->addSpacing(20);
        undOderZeile->addWidget(RadioButtonUnd);
        undOderZeile->addWidget(RadioButtonOder);
        undOderZeile->addStretch();
        g->addLayout(undOderZeile, 8, 0);
        g->addWidget(EditUber2, 8, 1);
        g->addWidget(BitBtnHStUber2, 8, 2);
        auto* lin = new QButtonGroup(t);
        RadioButtonAlleLinien = Radio(t, lin, "RadioButtonAlleLinien", "Alle L&inien");
        RadioButtonNurLinien = Radio(t, lin, "RadioButtonNurLinien", "Nur folgende &Linien:");
        EditLinien = Feld(t, "EditLinien");
        ButtonLinienHinzufugen = Schalter(t, "ButtonLinienHinzufugen", "+", "Linien hinzufügen");
        ButtonLinienSpeichern = Schalter(t, "ButtonLinienSpeichern", "S",
                                      "Linien speichern (und beim nächsten Mal automatisch eintragen)");
        g->addWidget(RadioButtonAlleLinien, 9, 0, 1, 3);
        g->addWidget(RadioButtonNurLinien, 10, 0);
        auto* linZeile = new QHBoxLayout;
        linZeile->addWidget(EditLinien);
        linZeile->addWidget(ButtonLinienHinzufugen);
        g->addLayout(linZeile, 10, 1);
        g->addWidget(ButtonLinienSpeichern, 10, 2);
        CheckBoxMitAST = Check(t, "CheckBoxMitAST", "Auch A&ST-Fahrten");
        g->addWidget(CheckBoxMitAST, 11, 0, 1, 3);
        // Row 12 takes the spare height so the rows stay packed at the top, and column 1 takes the
        // spare width for the fields.
        g->setRowStretch(12, 1);
        g->setColumnStretch(1, 1);
    }
    PageControl->addTab(TabSheetFahrten, QStringLiteral("Fahrten"));

    // ---- Tage und Zeiten ----
    TabSheetTageZeiten = Benannt(new QWidget, "TabSheetTageZeiten");
    {
        QWidget* t = TabSheetTageZeiten;
        auto* g = new QGridLayout(t);
        auto* art = new QButtonGroup(t);
        RadioButtonSpezTag = Radio(t, art, "RadioButtonSpezTag", "Kalendertag:");
        RadioButtonAllgTag = Radio(t, art, "RadioButtonAllgTag", "Verkehrstage:");
        EditSpezTag = Feld(t, "EditSpezTag", true);
        BitBtnSpezTag = Schalter(t, "BitBtnSpezTag", "...", "Tag aus Kalender wählen");
        g->addWidget(RadioButtonSpezTag, 0, 0);
        g->addWidget(EditSpezTag, 0, 1);
        g->addWidget(BitBtnSpezTag, 0, 2);
        g->addWidget(RadioButtonAllgTag, 1, 0);
        // Labelled with the long names of day kinds 1, 2 and 3; DatenUbernehmen adds exactly these
        // numbers to VTage.
        CheckBoxMF = Check(t, "CheckBoxMF", VTagLang(1));
        CheckBoxSA = Check(t, "CheckBoxSA", VTagLang(2));
        CheckBoxSO = Check(t, "CheckBoxSO", VTagLang(3));
        CheckBoxAlleTageAlsStandard = Check(t, "CheckBoxAlleTageAlsStandard", "\"All&e Tage\" als Voreinstellung");
        g->addWidget(CheckBoxMF, 1, 1, 1, 2);
        g->addWidget(CheckBoxSA, 2, 1, 1, 2);
        g->addWidget(CheckBoxSO, 3, 1, 1, 2);
        g->addWidget(CheckBoxAlleTageAlsStandard, 4, 1, 1, 2);
        auto* vert = new QButtonGroup(t);
        RadioButtonVTagVerteilungZusammen =
            Radio(t, vert, "RadioButtonVTagVerteilungZusammen", "&Alle Verkehrstage auf einem Ausdruck");
        RadioButtonVTagVerteilungGetrennt =
            Radio(t, vert, "RadioButtonVTagVerteilungGetrennt", "Ver&kehrstage auf getrennten Ausdrucken");
        g->addWidget(RadioButtonVTagVerteilungZusammen, 5, 1, 1, 2);
        g->addWidget(RadioButtonVTagVerteilungGetrennt, 6, 1, 1, 2);
        auto* trenn = new QButtonGroup(t);
        RadioButtonStundentrennzeilenAusserVTageZusammen =
            Radio(t, trenn, "RadioButtonStundentrennzeilenAusserVTageZusammen",
                  "A&ußer bei mehreren Verkehrstagen in einem Ausdruck");
        RadioButtonStundentrennzeilenImmer = Radio(t, trenn, "RadioButtonStundentrennzeilenImmer", "&Immer");
        RadioButtonStundentrennzeilenNie = Radio(t, trenn, "RadioButtonStundentrennzeilenNie", "&Nie");
        g->addWidget(Beschriftung(t, "Stundentrennzeilen:"), 7, 0);
        g->addWidget(RadioButtonStundentrennzeilenAusserVTageZusammen, 7, 1, 1, 2);
        g->addWidget(RadioButtonStundentrennzeilenImmer, 8, 1, 1, 2);
        g->addWidget(RadioButtonStundentrennzeilenNie, 9, 1, 1, 2);
        EditVonZeit = Feld(t, "EditVonZeit");
        EditBisZeit = Feld(t, "EditBisZeit");
        EditVonZeit->setMaximumWidth(60);
        EditBisZeit->setMaximumWidth(60);
        auto* zeiten = new QHBoxLayout;
        zeiten->addWidget(Beschriftung(t, "Nur Abfahrten/Ankünfte &von", EditVonZeit));
        zeiten->addWidget(EditVonZeit);
        zeiten->addWidget(Beschriftung(t, "&bis", EditBisZeit));
        zeiten->addWidget(EditBisZeit);
        zeiten->addWidget(Beschriftung(t, "Uhr"));
        zeiten->addStretch();
        g->addLayout(zeiten, 10, 0, 1, 3);
        g->setRowStretch(11, 1);
        g->setColumnStretch(1, 1);
    }
    PageControl->addTab(TabSheetTageZeiten, QStringLiteral("Tage und Zeiten"));

    // ---- Layout ----
    TabSheetLayout = Benannt(new QWidget, "TabSheetLayout");
    {
        auto* v = new QVBoxLayout(TabSheetLayout);
        CheckBoxVTagImKopf = Check(TabSheetLayout, "CheckBoxVTagImKopf", "Verkehrstag in &Kopfzeile");
        CheckBoxRahmenGanzseitig = Check(TabSheetLayout, "CheckBoxRahmenGanzseitig", "Rah&men ganzseitig");
        CheckBoxGrosseSchrift = Check(TabSheetLayout, "CheckBoxGrosseSchrift", "&Große Schrift");
        v->addWidget(CheckBoxVTagImKopf);
        v->addWidget(CheckBoxRahmenGanzseitig);
        v->addWidget(CheckBoxGrosseSchrift);
        v->addStretch();
    }
    PageControl->addTab(TabSheetLayout, QStringLiteral("Layout"));

    // ---- Farben, Schriftarten ----
    TabSheetFarben = Benannt(new QWidget, "TabSheetFarben");
    // The two frames at 4, 4, 386 by 340 pixels, or larger where their captions need it.
    auto rahmen = [](QWidget* frame, QWidget* seite) {
        // Example: a frame whose size hint is 420 by 300 becomes 420 by 340, and its page gets a
        // minimum size of 428 by 348.
        const QSize groesse(std::max(386, frame->sizeHint().width()), std::max(340, frame->sizeHint().height()));
        frame->setGeometry(QRect(QPoint(4, 4), groesse));
        seite->setMinimumSize(groesse + QSize(8, 8));
    };
    FarbSchemaFrame = new TFarbSchemaFrame(TabSheetFarben);
    // Hides the colour frame's context-help hint when the frame has one.
    if (FarbSchemaFrame->LabelKontextHilfeHinweis) FarbSchemaFrame->LabelKontextHilfeHinweis->hide();
    rahmen(FarbSchemaFrame, TabSheetFarben);
    PageControl->addTab(TabSheetFarben, QStringLiteral("Farben"));
    TabSheetSchriften = Benannt(new QWidget, "TabSheetSchriften");
    SchriftartenFrame = new TSchriftartenFrame(TabSheetSchriften);
    rahmen(SchriftartenFrame, TabSheetSchriften);
    PageControl->addTab(TabSheetSchriften, QStringLiteral("Schriftarten"));

    // ---- Erweitert ----
    TabSheetErweitert = Benannt(new QWidget, "TabSheetErweitert");
    {
        QWidget* t = TabSheetErweitert;
        auto* g = new QGridLayout(t);
        CheckBoxRichtungH = Check(t, "CheckBoxRichtungH", "Ri&chtung H");
        CheckBoxRichtungR = Check(t, "CheckBoxRichtungR", "&Richtung R");
        g->addWidget(Beschriftung(t, "Fahrplanrichtungen:"), 0, 0);
        g->addWidget(CheckBoxRichtungH, 0, 1);
        g->addWidget(CheckBoxRichtungR, 0, 2);
        g->addWidget(Beschriftung(t, "Ringlinien:"), 1, 0);
        EditErstellerhinweis = Feld(t, "EditErstellerhinweis");
        g->addWidget(Beschriftung(t, "&Erstellerhinweis:", EditErstellerhinweis), 2, 0);
        g->addWidget(EditErstellerhinweis, 2, 1, 1, 2);
        EditHinweisText = Feld(t, "EditHinweisText");
        g->addWidget(Beschriftung(t, "Hin&weis:", EditHinweisText), 3, 0);
        g->addWidget(EditHinweisText, 3, 1, 1, 2);
        ComboBoxLogo = Benannt(new QComboBox(t), "ComboBoxLogo");
        g->addWidget(Beschriftung(t, "&Logo:", ComboBoxLogo), 4, 0);
        g->addWidget(ComboBoxLogo, 4, 1, 1, 2);
        PanelLogo = Benannt(new QFrame(t), "PanelLogo");
        PanelLogo->setFrameShape(QFrame::Panel);
        PanelLogo->setAutoFillBackground(true);
        QPalette weiss = PanelLogo->palette();
        weiss.setColor(QPalette::Window, Qt::white);
        PanelLogo->setPalette(weiss);
        // The panel is 8 pixels taller than the logo, which matches ImageLogo's y of 4 and leaves
        // 4 pixels above and below.
        PanelLogo->setFixedHeight(LogoHoehe + 8);
        ImageLogo = Benannt(new QLabel(PanelLogo), "ImageLogo");
        // Height LogoHoehe at y 4. ComboBoxLogoChange reads this height and replaces the x
        // position and the width.
        ImageLogo->setGeometry(0, 4, 10, LogoHoehe);
        g->addWidget(PanelLogo, 5, 1, 1, 2);
        g->addWidget(Beschriftung(t, "Einstellungen für Verkehrsunternehmen:"), 6, 0, 1, 3);
        CheckBoxHStBetrieblich = Check(t, "CheckBoxHStBetrieblich", "Keine Hst. von &doppelten Abschnitten");
        CheckBoxZieleBetrieblich = Check(t, "CheckBoxZieleBetrieblich", "&Betriebliche Fahrtziele");
        CheckBoxZwischenziele = Check(t, "CheckBoxZwischenziele", "Zwischenziele");
        g->addWidget(CheckBoxHStBetrieblich, 7, 0, 1, 3);
        g->addWidget(CheckBoxZieleBetrieblich, 8, 0, 1, 3);
        g->addWidget(CheckBoxZwischenziele, 9, 0, 1, 3);
        g->setRowStretch(10, 1);
        g->setColumnStretch(1, 1);
    }
    PageControl->addTab(TabSheetErweitert, QStringLiteral("Erweitert"));

    // ---- buttons ----
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    ButtonOK = Benannt(new QPushButton(QStringLiteral("OK"), this), "ButtonOK");
    ButtonOK->setDefault(true);
    ButtonCancel = Benannt(new QPushButton(QStringLiteral("Abbrechen"), this), "ButtonCancel");
    ButtonHilfe = Benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "ButtonHilfe");
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonCancel);
    knoepfe->addWidget(ButtonHilfe);
    haupt->addLayout(knoepfe);

    // Logos: "<kein Logo>", then every logo the program carries.
    ComboBoxLogo->addItem(AnsiZuQString(KeinLogo));
    // The no-logo entry stays first, so both DatenAnzeigen and DatenUbernehmen can treat index 0
    // as no logo.
    for (const std::string& name : LogoNamen()) ComboBoxLogo->addItem(AnsiZuQString(name));

    // OK goes through DatenUbernehmen, which can refuse and keep the dialog open. Cancel rejects
    // without writing anything to Daten.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(ButtonHilfe, &QPushButton::clicked, this, [this] { ButtonHilfeClick(); });
    connect(BitBtnHSt, &QToolButton::clicked, this, [this] { BitBtnHStClick(); });
    connect(BitBtnWHSt, &QToolButton::clicked, this, [this] { BitBtnWHStClick(); });
    connect(BitBtnHStUber1, &QToolButton::clicked, this, [this] { BitBtnHStUberClick(1); });
    connect(BitBtnHStUber2, &QToolButton::clicked, this, [this] { BitBtnHStUberClick(2); });
    connect(BitBtnSpezTag, &QToolButton::clicked, this, [this] { BitBtnSpezTagClick(); });
    connect(ButtonLinienHinzufugen, &QToolButton::clicked, this, [this] { ButtonLinienHinzufugenClick(); });
    connect(ButtonLinienSpeichern, &QToolButton::clicked, this, [this] { ButtonLinienSpeichernClick(); });
    // QCheckBox::clicked fires only on user clicks, not on setChecked, so the two handlers
    // changing each other's box never call each other in a loop.
    connect(CheckBoxHStBetrieblich, &QCheckBox::clicked, this, [this] { CheckBoxHStBetrieblichClick(); });
    connect(CheckBoxZieleBetrieblich, &QCheckBox::clicked, this, [this] { CheckBoxZieleBetrieblichClick(); });
    // activated fires only when the user makes a choice, so DatenAnzeigen calls ComboBoxLogoChange
    // itself after setting the index.
    connect(ComboBoxLogo, &QComboBox::activated, this, [this] { ComboBoxLogoChange(); });
    // findChildren searches the whole widget tree, so radio buttons inside the colour and font
    // frames also refresh the enabled states.
    for (QRadioButton* r : findChildren<QRadioButton*>())
        connect(r, &QRadioButton::clicked, this, [this] { SteuerelementeAktualisieren(); });
    // The number of ticked day kinds among MF, SA and SO decides whether the day-distribution
    // choice is enabled.
    for (QCheckBox* c : {CheckBoxMF, CheckBoxSA, CheckBoxSO, CheckBoxZwischenziele, CheckBoxMitAST})
        connect(c, &QCheckBox::clicked, this, [this] { SteuerelementeAktualisieren(); });
    // Moves the focus to the field that an "only" radio button unlocks; for the lines field this
    // happens only while the dialog is visible. These connections come after the refresh ones, and
    // Qt calls slots in the order they were connected, so the field is already enabled when
    // isEnabled is checked.
    auto fokus = [this](QRadioButton* r, QLineEdit* feld, bool nurSichtbar) {
        connect(r, &QRadioButton::clicked, this, [this, feld, nurSichtbar] {
            if ((!nurSichtbar || isVisible()) && feld->isEnabled()) feld->setFocus();
        });
    };
    fokus(RadioButtonNurLinien, EditLinien, true);
    fokus(RadioButtonNurWHSt, EditWHSt, false);
    fokus(RadioButtonNurAbBereiche, EditAbBereiche, false);

    // The tab the user left open last time.
    PageControl->setCurrentWidget(TabSheetFahrten);
    if (EditorEinstellungen)
        for (QWidget* seite : {TabSheetFahrten, TabSheetTageZeiten, TabSheetLayout, TabSheetFarben, TabSheetSchriften,
                               TabSheetErweitert})
            if (QStringZuAnsi(seite->objectName()) == EditorEinstellungen->AbAnPlanDlgTabSheet) PageControl->setCurrentWidget(seite);
}

void TAbAnPlanDialog::HStZeigen() {
    EditHSt->setText(AnsiZuQString(HStName(FHSt)));
    // The stop shows its plain name, and the stopping point its name cleaned with
    // HaltestellenNameBereinigen at 1; a 0 shows an empty field.
    EditWHSt->setText(AnsiZuQString(FWHSt > 0 ? HaltestellenNameBereinigen(HStName(FWHSt), 1) : std::string()));
}

void TAbAnPlanDialog::UberZeigen() {
    EditUber1->setText(AnsiZuQString(HStName(FUber1)));
    EditUber2->setText(AnsiZuQString(HStName(FUber2)));
}

// Must run after Modus and Daten are set, as AbAnPlanDialogAusfuhren does. It loads Daten into the
// working fields and widgets and ends with the enabled-state refresh.
void TAbAnPlanDialog::DatenAnzeigen() {
    const TAbAnPlanDaten& d = Daten;
    FHSt = d.HSt;
    FWHSt = d.WHSt;
    HStZeigen();
    (d.WHSt > 0 ? RadioButtonNurWHSt : RadioButtonAlleWHSt)->setChecked(true);

    // Saved default lines take priority over the lines of the last run: when present, they fill
    // the field and select the "only" choice.
    FGespeicherteLinien = d.DefaultLinien;
    if (!FGespeicherteLinien.empty()) {
        RadioButtonNurLinien->setChecked(true);
        EditLinien->setText(AnsiZuQString(FGespeicherteLinien));
    } else {
        (d.Linien.IsEmpty() ? RadioButtonAlleLinien : RadioButtonNurLinien)->setChecked(true);
        std::string text;
        for (const std::string& l : d.Linien) text += (text.empty() ? "" : ",") + l;
        EditLinien->setText(AnsiZuQString(text));
    }

    if (!d.AbBereiche.empty()) {
        RadioButtonNurAbBereiche->setChecked(true);
        EditAbBereiche->setText(AnsiZuQString(d.AbBereiche));
    } else {
        RadioButtonAlleAbBereiche->setChecked(true);
        EditAbBereiche->clear();
    }

    // Working copies of the via stops. Both at zero selects "all departures", any other value
    // selects "only via".
    FUber1 = d.Uber1;
    FUber2 = d.Uber2;
    UberZeigen();
    (d.Uber1 == 0 && d.Uber2 == 0 ? RadioButtonAlle : RadioButtonNurUber)->setChecked(true);
    (d.UberUnd ? RadioButtonUnd : RadioButtonOder)->setChecked(true);

    CheckBoxMitAST->setChecked(d.MitAST);
    CheckBoxZwischenziele->setChecked(d.Zwischenziele);
    CheckBoxRichtungH->setChecked(d.RichtungH);
    CheckBoxRichtungR->setChecked(d.RichtungR);
    CheckBoxHStBetrieblich->setChecked(d.HStBetrieblich);
    // The click handler is called directly because setChecked does not emit clicked. With the stop
    // option off it also clears the destination option, so a loaded pair that breaks the rule is
    // shown corrected.
    if (!d.HStBetrieblich) CheckBoxHStBetrieblichClick();
    CheckBoxZieleBetrieblich->setChecked(d.ZieleBetrieblich);
    // In the other direction, operational destinations force the stop option on.
    if (d.ZieleBetrieblich) CheckBoxZieleBetrieblichClick();

    (d.AllgTag ? RadioButtonAllgTag : RadioButtonSpezTag)->setChecked(true);
    FFahrttag->Assign(*d.Fahrttag);
    // A day without a date takes d.Datum, with the date after it as the following day.
    if (FFahrttag->Datum == 0) {
        FFahrttag->Datum = d.Datum;
        FFahrttag->FolgeDatum = d.Datum + 1;
    }
    {
        // Loads the day's calendar data through a newly bound planner environment, which lives
        // only for this block.
        TPlanerUmgebung umgebung;
        PlanerUmgebungBinden(umgebung);
        FFahrttag->AusKalenderLaden(umgebung);
    }
    CheckBoxMF->setChecked(d.VTage.Contains(1));
    CheckBoxSA->setChecked(d.VTage.Contains(2));
    CheckBoxSO->setChecked(d.VTage.Contains(3));
    CheckBoxAlleTageAlsStandard->setChecked(d.AlleTageStandard);
    (d.VTageZusammen ? RadioButtonVTagVerteilungZusammen : RadioButtonVTagVerteilungGetrennt)->setChecked(true);
    if (d.Stundenzeilen == TAbAnPlanEinstellungen::StundenzeilenNie)
        RadioButtonStundentrennzeilenNie->setChecked(true);
    else if (d.Stundenzeilen == TAbAnPlanEinstellungen::StundenzeilenImmer)
        RadioButtonStundentrennzeilenImmer->setChecked(true);
    else
        RadioButtonStundentrennzeilenAusserVTageZusammen->setChecked(true);

    // A value of 0 or below shows an empty from field, and DatenUbernehmen reads an empty field
    // back as 0.
    EditVonZeit->setText(d.VonZeit <= 0 ? QString() : AnsiZuQString(UhrzeitZuText(d.VonZeit, true, DIN5008())));
    // Values above 3158 show an empty to field, and DatenUbernehmen reads an empty field back as
    // TAbAnPlanDaten::OhneBisZeit.
    EditBisZeit->setText(d.BisZeit > 3158 ? QString() : AnsiZuQString(UhrzeitZuText(d.BisZeit, true, DIN5008())));

    CheckBoxVTagImKopf->setChecked(d.VTagImKopf);
    CheckBoxRahmenGanzseitig->setChecked(d.RahmenGanzseitig);
    CheckBoxGrosseSchrift->setChecked(d.GrosseSchrift);
    EditErstellerhinweis->setText(AnsiZuQString(d.ErstellerHinweis));
    // Only the first note text is shown and edited. DatenUbernehmen replaces the whole list with
    // at most this one text.
    EditHinweisText->setText(d.HinweisTexte.IsEmpty() ? QString() : AnsiZuQString(d.HinweisTexte[0]));
    FarbSchemaFrame->EinstellungenAnzeigen(d.Farben);
    SchriftartenFrame->EinstellungenAnzeigen(d.Schriften);

    const int logo = ComboBoxLogo->findText(AnsiZuQString(d.Logo), Qt::MatchExactly);
    // An empty or unknown logo name selects entry 0, no logo.
    ComboBoxLogo->setCurrentIndex(logo >= 0 && !d.Logo.empty() ? logo : 0);
    // Called directly, since setCurrentIndex does not emit activated.
    ComboBoxLogoChange();

    SteuerelementeAktualisieren();
}

// Works out every enabled state from the current checks and Modus. It holds no state of its own
// and may run any number of times. It also rewrites the calendar-day text and refreshes both
// frames' samples.
void TAbAnPlanDialog::SteuerelementeAktualisieren() {
    const bool uber = RadioButtonNurUber->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtnHStUber1, BitBtnHStUber2, EditUber1, EditUber2,
                                                      RadioButtonUnd, RadioButtonOder})
        Freigeben(w, uber);
    const bool linien = RadioButtonNurLinien->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{EditLinien, ButtonLinienHinzufugen, ButtonLinienSpeichern})
        Freigeben(w, linien);
    Freigeben(EditWHSt, RadioButtonNurWHSt->isChecked());
    Freigeben(BitBtnWHSt, RadioButtonNurWHSt->isChecked());
    // In Modus 1 the whole departure-area choice is greyed, whatever is checked, but
    // DatenUbernehmen still reads its radio button and field.
    if (Modus == 1) {
        for (QWidget* w : std::initializer_list<QWidget*>{RadioButtonAlleAbBereiche, RadioButtonNurAbBereiche,
                                                          EditAbBereiche, LabelAbBereiche})
            Freigeben(w, false);
    } else {
        Freigeben(RadioButtonAlleAbBereiche, true);
        Freigeben(RadioButtonNurAbBereiche, true);
        Freigeben(LabelAbBereiche, true);
        Freigeben(EditAbBereiche, RadioButtonNurAbBereiche->isChecked());
    }
    EditSpezTag->setText(AnsiZuQString(AbAnPlanSpezTagText(*FFahrttag)));
    const bool spez = RadioButtonSpezTag->isChecked();
    const bool allg = RadioButtonAllgTag->isChecked();
    Freigeben(EditSpezTag, spez);
    Freigeben(BitBtnSpezTag, spez);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxMF, CheckBoxSA, CheckBoxSO, CheckBoxAlleTageAlsStandard})
        Freigeben(w, allg);
    const int typen = int(CheckBoxMF->isChecked()) + int(CheckBoxSA->isChecked()) + int(CheckBoxSO->isChecked());
    // The distribution choice is enabled only in day-kind mode with two or three kinds ticked; a
    // single kind greys it.
    Freigeben(RadioButtonVTagVerteilungZusammen, allg && typen > 1);
    Freigeben(RadioButtonVTagVerteilungGetrennt, allg && typen > 1);
    // Intermediate destinations can be chosen only in Modus 0.
    Freigeben(CheckBoxZwischenziele, Modus == 0);
    FarbSchemaFrame->BeispielAktualisieren();
    SchriftartenFrame->BeispielAktualisieren();
}

void TAbAnPlanDialog::CheckBoxHStBetrieblichClick() {
    // Turning the stop option off clears the destination option, so the rule that DatenUbernehmen
    // checks holds after every user click.
    if (!CheckBoxHStBetrieblich->isChecked()) CheckBoxZieleBetrieblich->setChecked(false);
}

void TAbAnPlanDialog::CheckBoxZieleBetrieblichClick() {
    // Turning operational destinations on also turns the stop option on, for the same rule.
    if (CheckBoxZieleBetrieblich->isChecked()) CheckBoxHStBetrieblich->setChecked(true);
}

void TAbAnPlanDialog::ComboBoxLogoChange() {
    const std::string ressource = LogoRessourcenName(QStringZuAnsi(ComboBoxLogo->currentText()), false);
    // An empty resource name hides the preview and leaves the combo as it is.
    if (ressource.empty()) {
        ImageLogo->hide();
        return;
    }
    const QImage bild = LogoRessourceLaden(ressource);
    // A name with no loadable image is reported, and the combo is left with no selection at index
    // -1, which DatenUbernehmen treats like no logo.
    if (bild.isNull() || bild.height() <= 0) {
        MyMessageDlg("Kein Logo mit dem Namen " + ressource + " als Ressource gefunden.", mdFehler,
                     Knopf(mbOK), 0);
        ComboBoxLogo->setCurrentIndex(-1);
        ImageLogo->hide();
        return;
    }
    const int hoehe = ImageLogo->height();
    // Keeps the aspect ratio at the label's height: a logo of 200 by 100 shown at height 48
    // becomes 96 pixels wide.
    const int breite = static_cast<int>(std::lround(static_cast<double>(bild.width()) * hoehe / bild.height()));
    ImageLogo->setPixmap(QPixmap::fromImage(bild.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    // Centres the logo in the panel, or places it at x 0 when it is wider than the panel.
    ImageLogo->setGeometry(std::max(0, (PanelLogo->width() - breite) / 2), ImageLogo->y(), breite, hoehe);
    ImageLogo->show();
}

void TAbAnPlanDialog::BitBtnHStClick() {
    const std::int32_t nr = HaltestelleWahlen(this, FHSt, true);
    // A result of 0 or below means nothing was chosen, and the previous stop stays.
    if (nr > 0) {
        FHSt = nr;
        HStZeigen();
    }
    SteuerelementeAktualisieren();
}

void TAbAnPlanDialog::BitBtnWHStClick() {
    const std::int32_t nr = HaltestelleWahlen(this, FWHSt, false);
    if (nr > 0) {
        FWHSt = nr;
        HStZeigen();
    }
    SteuerelementeAktualisieren();
}

void TAbAnPlanDialog::BitBtnHStUberClick(int nummer) {
    // A reference to via stop 1 or 2, so one handler serves both buttons; any nummer other than 1
    // selects the second.
    std::int32_t& uber = nummer == 1 ? FUber1 : FUber2;
    const std::int32_t nr = HaltestelleWahlen(this, uber, true);
    if (nr > 0) {
        uber = nr;
        UberZeigen();
    }
    SteuerelementeAktualisieren();
}

void TAbAnPlanDialog::BitBtnSpezTagClick() {
    // Works on a copy, so cancelling the calendar leaves FFahrttag as it was. NurTagesart is taken
    // from the current day-mode radio button.
    TFahrttag tag;
    tag.Assign(*FFahrttag);
    tag.NurTagesart = RadioButtonAllgTag->isChecked();
    if (TagWaehlen(this, tag, false) != mrCancel) FFahrttag->Assign(tag);
    SteuerelementeAktualisieren();
}

void TAbAnPlanDialog::ButtonLinienHinzufugenClick() {
    // Appends the chosen lines after a blank and trims the result, so an empty field or an empty
    // choice leaves no stray blank.
    EditLinien->setText(AnsiZuQString(Getrimmt(QStringZuAnsi(EditLinien->text()) + " " + LinienWahlen(this))));
}

void TAbAnPlanDialog::ButtonLinienSpeichernClick() {
    // Only remembers the text. It reaches Daten.DefaultLinien when OK succeeds, and the next time
    // the dialog opens it is shown in place of the last run's lines.
    FGespeicherteLinien = QStringZuAnsi(EditLinien->text());
}

void TAbAnPlanDialog::ButtonHilfeClick() {
    HilfeZeigen(HilfeKontext);
}

// Writes every widget and working field into Daten and then validates; false keeps the dialog
// open. Daten is already changed when a check fails, but AbAnPlanDialogAusfuhren copies it back
// only after an accepted OK.
bool TAbAnPlanDialog::DatenUbernehmen() {
    TAbAnPlanDaten& d = Daten;
    d.HSt = FHSt;
    // With "all" chosen the stopping point is dropped even if one was picked; the areas and via
    // stops below follow the same rule.
    d.WHSt = RadioButtonAlleWHSt->isChecked() ? 0 : FWHSt;
    d.DefaultLinien = FGespeicherteLinien;
    d.AbBereiche = RadioButtonAlleAbBereiche->isChecked() ? std::string() : QStringZuAnsi(EditAbBereiche->text());
    d.Linien.Clear();
    if (!RadioButtonAlleLinien->isChecked()) {
        std::string text = QStringZuAnsi(EditLinien->text());
        for (char& c : text)
            if (c == ' ') c = ',';
        std::size_t start = 0;
        while (true) {
            const std::size_t komma = text.find(',', start);
            const std::string teil = text.substr(start, komma == std::string::npos ? std::string::npos : komma - start);
            // Empty pieces (two separators in a row) name no line.
            if (!teil.empty()) d.Linien.Add(teil);
            if (komma == std::string::npos) break;
            start = komma + 1;
        }
    }
    const bool alle = RadioButtonAlle->isChecked();
    d.Uber1 = alle ? 0 : FUber1;
    d.Uber2 = alle ? 0 : FUber2;
    d.UberUnd = RadioButtonUnd->isChecked();
    d.MitAST = CheckBoxMitAST->isChecked();
    d.Zwischenziele = CheckBoxZwischenziele->isChecked();
    d.RichtungH = CheckBoxRichtungH->isChecked();
    d.RichtungR = CheckBoxRichtungR->isChecked();
    d.HStBetrieblich = CheckBoxHStBetrieblich->isChecked();
    d.ZieleBetrieblich = CheckBoxZieleBetrieblich->isChecked();
    d.AllgTag = !RadioButtonSpezTag->isChecked();
    // Records the day-mode choice inside the day that is copied into Daten.
    FFahrttag->NurTagesart = d.AllgTag;
    d.Fahrttag->Assign(*FFahrttag);
    d.Datum = FFahrttag->Datum;
    d.VTage.Clear();
    // In day-kind mode the day kinds come from the check boxes; with a calendar day, only that
    // day's own VTag is added.
    if (RadioButtonAllgTag->isChecked()) {
        if (CheckBoxMF->isChecked()) d.VTage.Add(1);
        if (CheckBoxSA->isChecked()) d.VTage.Add(2);
        if (CheckBoxSO->isChecked()) d.VTage.Add(3);
    } else {
        d.VTage.Add(FFahrttag->VTag);
    }
    d.AlleTageStandard = CheckBoxAlleTageAlsStandard->isChecked();
    d.VTageZusammen = RadioButtonVTagVerteilungZusammen->isChecked();
    d.Stundenzeilen = RadioButtonStundentrennzeilenNie->isChecked()     ? TAbAnPlanEinstellungen::StundenzeilenNie
                      : RadioButtonStundentrennzeilenImmer->isChecked() ? TAbAnPlanEinstellungen::StundenzeilenImmer
                                          : TAbAnPlanEinstellungen::StundenzeilenNichtBeiMehrerenVTagen;
    // A time that cannot be read is told, not taken as no limit.
    const std::string von = Getrimmt(QStringZuAnsi(EditVonZeit->text()));
    const std::string bis = Getrimmt(QStringZuAnsi(EditBisZeit->text()));
    // A failed check ends the method with false before any time is stored, so the dialog stays
    // open.
    if (!von.empty() && !UhrzeitPruefen(von, "Anfangszeit")) return false;
    if (!bis.empty() && !UhrzeitPruefen(bis, "Endzeit")) return false;
    d.VonZeit = von.empty() ? 0 : UhrzeitLesenDef(von, 0);
    d.BisZeit = bis.empty() ? TAbAnPlanDaten::OhneBisZeit : UhrzeitLesenDef(bis, TAbAnPlanDaten::OhneBisZeit);
    if (d.BisZeit < d.VonZeit) d.BisZeit = HHMMSumme(d.VonZeit, 1);
    d.VTagImKopf = CheckBoxVTagImKopf->isChecked();
    d.RahmenGanzseitig = CheckBoxRahmenGanzseitig->isChecked();
    d.GrosseSchrift = CheckBoxGrosseSchrift->isChecked();
    d.ErstellerHinweis = QStringZuAnsi(EditErstellerhinweis->text());
    // Index 0 (no logo) and -1 (after a failed load) both store an empty logo name.
    d.Logo = ComboBoxLogo->currentIndex() <= 0 ? std::string() : QStringZuAnsi(ComboBoxLogo->currentText());
    d.HinweisTexte.Clear();
    // An empty note field leaves the list empty rather than holding one empty text.
    if (!EditHinweisText->text().isEmpty()) d.HinweisTexte.Add(QStringZuAnsi(EditHinweisText->text()));

    SteuerelementeAktualisieren();
    // Shows the message and returns false, so each check below can end the method in a single
    // statement.
    auto fehler = [](const std::string& text) {
        MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
        return false;
    };
    if (d.HSt == 0) return fehler("Sie haben keine Haltestelle gewählt.");
    // Checked only when a transfer-node table exists: the stopping point must belong to the node
    // of the chosen stop.
    if (d.WHSt != 0 && Umsteigeknoten && Umsteigeknoten->KnotenHSt(d.WHSt) != d.HSt)
        return fehler("\"" + HaltestellenNameBereinigen(HStName(d.WHSt), 1) + "\" ist keine dem Umsteigeknoten \"" +
                      HStName(d.HSt) + "\" zugeordnete Haltestelle.");
    // Without a stop list every choice is refused at this point.
    if (!Haltestellen || !Haltestellen->IstEchteHaltestelle(d.HSt))
        return fehler("\"" + HStName(d.HSt) + "\" ist keine Haltestelle.");
    // Reached in day-kind mode with no kind ticked; a calendar day always adds its VTag.
    if (d.VTage.IsEmpty()) return fehler("Es muss mindestens ein Verkehrstag gewählt werden.");
    if (d.ZieleBetrieblich && !d.HStBetrieblich)
        return fehler("Die Option \"" + QStringZuAnsi(CheckBoxZieleBetrieblich->text()) +
                      "\" darf nicht aktiviert sein, wenn die Option \"" + QStringZuAnsi(CheckBoxHStBetrieblich->text()) +
                      "\" deaktiviert ist, weil es sonst vorkommen kann, dass eine Haltestelle als Fahrtziel "
                      "ausgegeben wird, die bereits bedient wurde.");
    // Both frames are called, the second even when the first returns false, because the results
    // are stored separately before they are combined.
    const bool farben = FarbSchemaFrame->EinstellungenUebernehmen(d.Farben);
    const bool schriften = SchriftartenFrame->EinstellungenUebernehmen(d.Schriften);
    return farben && schriften;
}

void TAbAnPlanDialog::ButtonOKClick() {
    if (DatenUbernehmen()) accept();
}

// Runs the dialog modally on a copy of daten, which changes only when the user confirms with an OK
// that passes the checks. Modus is set before DatenAnzeigen because the enabled-state refresh
// reads it.
bool AbAnPlanDialogAusfuhren(QWidget* owner, int modus, TAbAnPlanDaten& daten) {
    TAbAnPlanDialog dialog(owner);
    // Positions the dialog relative to the owner only when there is one.
    if (owner) FormPositionieren(&dialog, owner, 1);
    dialog.Modus = modus;
    dialog.Daten.Assign(daten);
    dialog.DatenAnzeigen();
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    daten.Assign(dialog.Daten);
    return true;
}
