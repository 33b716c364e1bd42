/*
 * Builds the font panel of the plan printout settings: three combo boxes filled with the offered
 * fonts, two check boxes that tie the narrow and the large font to the standard font, and a white
 * sample panel showing the chosen fonts. EinstellungenAnzeigen selects the stored fonts while the
 * boxes' signals are blocked, and EinstellungenUebernehmen reads the boxes back. Every user change
 * of a box or check box ends in BeispielAktualisieren, which greys out tied boxes and applies the
 * sample fonts. A ticked check box copies the standard box's index into its own box whenever the
 * standard font changes or the box is ticked.
 */
#include "settings/ui/SchriftartenFrame.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/module/PlanAusdruckEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"

namespace {

// Every caption, item and object name on this panel goes through this one conversion.
QString QSchriftText(const std::string& text) {
    return AnsiZuQString(text);
}

// The position of the font in the box's list, -1 when it is missing.
int Position(const QComboBox* box, const std::string& name) {
    // Qt::MatchFixedString compares the whole text without regard to case, so a stored "arial"
    // finds the item "Arial".
    return box->findText(QSchriftText(name), Qt::MatchFixedString);
}

// Only the family changes; the label keeps its size and weight, so the large sample stays bold at
// 20 points after a font change.
void SchriftSetzen(QLabel* label, const std::string& name) {
    QFont f = label->font();
    f.setFamily(QtSchriftName(name));
    label->setFont(f);
}

}  // namespace

TSchriftartenFrame::TSchriftartenFrame(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("SchriftartenFrame"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    GroupBoxSchriftarten = Benannt(new QGroupBox(QSchriftText("Schriftarten"), this), "GroupBoxSchriftarten");
    aussen->addWidget(GroupBoxSchriftarten);
    auto* raster = new QGridLayout(GroupBoxSchriftarten);

    // The list is fetched once and added to all three boxes, so the same index means the same font
    // in each box. The check boxes depend on this when they copy the standard box's index.
    const std::vector<std::string> schriften = AngeboteneSchriften();
    struct TZeile {
        QComboBox** Box;
        const char* Name;
        const char* Text;
        const char* Notiz;
        int Hilfe;
    };
    const TZeile zeilen[] = {
        {&ComboBoxStandardSchriftart, "ComboBoxStandardSchriftart",
         "St&andard-Schriftart:", "(normaler Text)", 771},
        {&ComboBoxSchmaleSchriftart, "ComboBoxSchmaleSchriftart",
         "Sch&male Schriftart:", "(Haltestellen und Zeiten in Tabellen)", 772},
        {&ComboBoxGrosseSchriftart, "ComboBoxGrosseSchriftart",
         "&Große Schriftart:", "(große Liniennummern u. a.)", 773},
    };
    // Each font takes two grid rows: label and box in row 2z, and the note under the box in row
    // 2z+1. This puts the standard, narrow and large boxes in rows 0, 2 and 4.
    int z = 0;
    for (const TZeile& zeile : zeilen) {
        auto* label = new QLabel(QSchriftText(zeile.Text), GroupBoxSchriftarten);
        *zeile.Box = Benannt(new QComboBox(GroupBoxSchriftarten), zeile.Name, zeile.Hilfe);
        for (const std::string& s : schriften) (*zeile.Box)->addItem(QSchriftText(s));
        // The buddy makes the & shortcut in the label move focus to its box.
        label->setBuddy(*zeile.Box);
        raster->addWidget(label, 2 * z, 0);
        raster->addWidget(*zeile.Box, 2 * z, 1);
        raster->addWidget(new QLabel(QSchriftText(zeile.Notiz), GroupBoxSchriftarten), 2 * z + 1, 1);
        ++z;
    }
    CheckBoxSchmalWieStandard =
        Benannt(new QCheckBox(QSchriftText("Stan&dard"), GroupBoxSchriftarten), "CheckBoxSchmalWieStandard");
    CheckBoxGrossWieStandard =
        Benannt(new QCheckBox(QSchriftText("Standa&rd"), GroupBoxSchriftarten), "CheckBoxGrossWieStandard");
    // Rows 2 and 4 hold the narrow and large boxes, so each check box sits in column 2 beside the
    // box it ties.
    raster->addWidget(CheckBoxSchmalWieStandard, 2, 2);
    raster->addWidget(CheckBoxGrossWieStandard, 4, 2);
    // Column 1, which holds the boxes and notes, takes all spare width.
    raster->setColumnStretch(1, 1);

    // The sample on an opaque panel.
    PanelBeispiel = Benannt(new QWidget(GroupBoxSchriftarten), "PanelBeispiel");
    // Without autoFillBackground, the white Window colour set below would not be painted.
    PanelBeispiel->setAutoFillBackground(true);
    QPalette weiss = PanelBeispiel->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    weiss.setColor(QPalette::WindowText, Qt::black);
    PanelBeispiel->setPalette(weiss);
    auto* beispiel = new QGridLayout(PanelBeispiel);
    LabelStandard1 =
        Benannt(new QLabel(QSchriftText("Marktplatz – Bahnhof"), PanelBeispiel), "LabelStandard1");
    LabelStandard2 = Benannt(new QLabel(PanelBeispiel), "LabelStandard2");
    // The second standard sample line shows a day name from the extended settings and stays empty
    // when those settings are absent.
    if (ErweiterteEinstellungen)
        LabelStandard2->setText(QSchriftText(ErweiterteEinstellungen->VTageNamen[1]));
    beispiel->addWidget(LabelStandard1, 0, 0, 1, 2);
    beispiel->addWidget(LabelStandard2, 1, 0, 1, 2);
    const char* halte[] = {"Marktplatz", "Hauptstraße", "Bahnhof"};
    const char* zeiten[] = {"12.00  12.15  12.30", "12.02  12.17  12.32", "12.05  12.20  12.35"};
    // These are the narrow-font sample lines: three stops of a small timetable, with the name in
    // column 0 and the times in column 1, in grid rows 2 to 4.
    for (int i = 0; i < 3; ++i) {
        const std::string nr = std::to_string(i + 1);
        LabelSchmal[i][0] = new QLabel(QSchriftText(halte[i]), PanelBeispiel);
        LabelSchmal[i][0]->setObjectName(QSchriftText("LabelSchmal" + nr + "1"));
        LabelSchmal[i][1] = new QLabel(QSchriftText(zeiten[i]), PanelBeispiel);
        LabelSchmal[i][1]->setObjectName(QSchriftText("LabelSchmal" + nr + "2"));
        beispiel->addWidget(LabelSchmal[i][0], 2 + i, 0);
        beispiel->addWidget(LabelSchmal[i][1], 2 + i, 1);
    }
    LabelGross = Benannt(new QLabel(QSchriftText("000"), PanelBeispiel), "LabelGross");
    QFont gross = LabelGross->font();
    gross.setPointSize(20);
    gross.setBold(true);
    LabelGross->setFont(gross);
    // The large sample spans rows 0 to 4 in column 2, to the right of all other sample lines.
    beispiel->addWidget(LabelGross, 0, 2, 5, 1, Qt::AlignCenter);
    // The sample goes to grid row 6, below the large font's note in row 5, and spans all three
    // columns.
    raster->addWidget(PanelBeispiel, 6, 0, 1, 3);

    // currentIndexChanged fires for programmatic changes as well, which is why
    // EinstellungenAnzeigen blocks these signals while it selects the stored fonts.
    connect(ComboBoxStandardSchriftart, &QComboBox::currentIndexChanged, this,
            &TSchriftartenFrame::ComboBoxStandardSchriftartChange);
    connect(ComboBoxSchmaleSchriftart, &QComboBox::currentIndexChanged, this,
            &TSchriftartenFrame::ComboBoxSchmaleSchriftartChange);
    connect(ComboBoxGrosseSchriftart, &QComboBox::currentIndexChanged, this,
            &TSchriftartenFrame::ComboBoxGrosseSchriftartChange);
    // clicked fires only on user interaction and not on setChecked, so showing stored settings
    // never copies the standard index.
    connect(CheckBoxSchmalWieStandard, &QCheckBox::clicked, this,
            &TSchriftartenFrame::CheckBoxSchmalWieStandardClick);
    connect(CheckBoxGrossWieStandard, &QCheckBox::clicked, this,
            &TSchriftartenFrame::CheckBoxGrossWieStandardClick);
    // Sets the initial enabled state and the sample fonts before any settings are shown.
    BeispielAktualisieren();
}

void TSchriftartenFrame::EinstellungenAnzeigen(const TPlanAusdruckSchriftenEinstellungen& e) {
    // Loading copies nothing between the boxes: a ticked check box shows the stored font of its own.
    const QSignalBlocker s1(ComboBoxStandardSchriftart);
    const QSignalBlocker s2(ComboBoxSchmaleSchriftart);
    const QSignalBlocker s3(ComboBoxGrosseSchriftart);
    // The narrow box falls back to the narrow default font, while both the standard and the large
    // box fall back to the standard default font.
    SchriftartWaehlen(ComboBoxStandardSchriftart, e.StandardSchriftart,
                      TPlanAusdruckSchriftenEinstellungen::StandardSchrift);
    SchriftartWaehlen(ComboBoxSchmaleSchriftart, e.SchmaleSchriftart,
                      TPlanAusdruckSchriftenEinstellungen::SchmaleSchrift);
    SchriftartWaehlen(ComboBoxGrosseSchriftart, e.GrosseSchriftart,
                      TPlanAusdruckSchriftenEinstellungen::StandardSchrift);
    CheckBoxSchmalWieStandard->setChecked(e.SchmalWieStandard);
    CheckBoxGrossWieStandard->setChecked(e.GrossWieStandard);
    // The blocked boxes sent no signals, so the sample and the enabled state are refreshed here
    // explicitly.
    BeispielAktualisieren();
}

bool TSchriftartenFrame::EinstellungenUebernehmen(TPlanAusdruckSchriftenEinstellungen& e) const {
    // The boxes' current texts are stored, so a substitute chosen at load time replaces the stored
    // font name once the settings are taken over.
    e.StandardSchriftart = GewaehlteSchriftart(ComboBoxStandardSchriftart);
    e.SchmaleSchriftart = GewaehlteSchriftart(ComboBoxSchmaleSchriftart);
    e.GrosseSchriftart = GewaehlteSchriftart(ComboBoxGrosseSchriftart);
    e.SchmalWieStandard = CheckBoxSchmalWieStandard->isChecked();
    e.GrossWieStandard = CheckBoxGrossWieStandard->isChecked();
    // Always true, since no choice on this panel is rejected.
    return true;
}

void TSchriftartenFrame::SchriftartWaehlen(QComboBox* box, const std::string& name,
                                           const std::string& ersatz) {
    std::string n = name;
    int i = Position(box, n);
    // Example: if the stored font is missing but the substitute is present, one notice appears and
    // the substitute is selected. If both are missing, two notices appear and "Arial" is looked
    // up.
    if (i < 0) {
        MyMessageDlg("Die Schriftart #BBB" + n + "#bbb ist nicht auf Ihrem System vorhanden. " +
                         "Stattdessen wird die Schriftart #BBB" + ersatz + "#bbb genommen.",
                     mdWarnung, Knopf(mbOK), 0);
        n = ersatz;
        i = Position(box, n);
        if (i < 0) {
            MyMessageDlg("Die Schriftart #BBB" + ersatz + "#bbb ist auch nicht auf Ihrem System vorhanden. " +
                             "Stattdessen wird die Schriftart #BBB" + "Arial" + "#bbb genommen.",
                         mdWarnung, Knopf(mbOK), 0);
            // If "Arial" is not in the list either, i stays -1 and setCurrentIndex(-1) leaves the
            // box with no selection; GewaehlteSchriftart then reports "Arial".
            i = Position(box, "Arial");
        }
    }
    box->setCurrentIndex(i);
}

std::string TSchriftartenFrame::GewaehlteSchriftart(const QComboBox* box) {
    // The text is empty when the box has no current item, for example when its list is empty.
    const std::string text = QStringZuAnsi(box->currentText());
    return text.empty() ? std::string("Arial") : text;
}

void TSchriftartenFrame::BeispielAktualisieren() {
    // A tied box is disabled because its font follows the standard box.
    ComboBoxSchmaleSchriftart->setEnabled(!CheckBoxSchmalWieStandard->isChecked());
    ComboBoxGrosseSchriftart->setEnabled(!CheckBoxGrossWieStandard->isChecked());
    const std::string standard = GewaehlteSchriftart(ComboBoxStandardSchriftart);
    SchriftSetzen(LabelStandard1, standard);
    SchriftSetzen(LabelStandard2, standard);
    const std::string schmal = GewaehlteSchriftart(ComboBoxSchmaleSchriftart);
    for (auto& zeile : LabelSchmal)
        for (QLabel* l : zeile) SchriftSetzen(l, schmal);
    SchriftSetzen(LabelGross, GewaehlteSchriftart(ComboBoxGrosseSchriftart));
}

// Setting the tied boxes' index fires their own change handlers when the index differs. The final
// refresh also covers the case where neither box is tied.
void TSchriftartenFrame::ComboBoxStandardSchriftartChange() {
    if (CheckBoxSchmalWieStandard->isChecked())
        ComboBoxSchmaleSchriftart->setCurrentIndex(ComboBoxStandardSchriftart->currentIndex());
    if (CheckBoxGrossWieStandard->isChecked())
        ComboBoxGrosseSchriftart->setCurrentIndex(ComboBoxStandardSchriftart->currentIndex());
    BeispielAktualisieren();
}

// This only refreshes the sample; nothing flows back to the standard box.
void TSchriftartenFrame::ComboBoxSchmaleSchriftartChange() {
    BeispielAktualisieren();
}

void TSchriftartenFrame::ComboBoxGrosseSchriftartChange() {
    BeispielAktualisieren();
}

// Ticking copies the standard index at once. Unticking keeps the copied font and only enables the
// box again.
void TSchriftartenFrame::CheckBoxSchmalWieStandardClick() {
    if (CheckBoxSchmalWieStandard->isChecked())
        ComboBoxSchmaleSchriftart->setCurrentIndex(ComboBoxStandardSchriftart->currentIndex());
    BeispielAktualisieren();
}

void TSchriftartenFrame::CheckBoxGrossWieStandardClick() {
    if (CheckBoxGrossWieStandard->isChecked())
        ComboBoxGrosseSchriftart->setCurrentIndex(ComboBoxStandardSchriftart->currentIndex());
    BeispielAktualisieren();
}
