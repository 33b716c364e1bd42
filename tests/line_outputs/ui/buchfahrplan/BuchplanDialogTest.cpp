// The options dialog "Linienfahrpläne" offscreen: its modes, loading and applying the editor settings, the
// colour-system frame, the sample, the help contexts, the invalid period date that keeps it open, and the
// registration that enables the timetable window's print commands.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "foundation/system/Text1252.h"
#include "foundation/zeit/Datum.h"
#include "line_outputs/ui/LinienausgabenAnmelden.h"
#include "line_outputs/ui/buchfahrplan/BuchplanDialog.h"
#include "line_outputs/ui/buchfahrplan/FarbSystemFrame.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/line_outputs/buchfahrplan/BuchplanTestSystem.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

namespace {

// Fixture that resets the dialog's settings before each test. The colour system is set to 0 both
// through QuoradaEinstellungen->Grund() and through GrundEinstellungen.
class BuchplanDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuoradaEinstellungen->Grund().GerateFarbSystem = 0;
        TEditorEinstellungen& e = *EditorEinstellungen;
        // Clearing the remembered tab lets each dialog open on the tab its own code picks, not on
        // one left by an earlier test.
        e.BuchplanDlgTabSheet.clear();
        e.BuchplanNurFussnoten.Clear();
        e.BuchplanNichtFussnoten.Clear();
        e.BuchplanVon = e.BuchplanBis = 0;
        e.BuchplanNurLinie.clear();
        GrundEinstellungen->GerateFarbSystem = 0;
    }
    // Converts ANSI text to QString, so labels with accelerators and umlauts compare equal.
    static QString Q(const char* text) { return AnsiZuQString(text); }
    BuchplanTestSystem system;
};

// Mode 0 shows the general tab and disables the columns-per-block spinner and its label. Mode 1
// hides the tab and enables both.
TEST_F(BuchplanDialogTest, ModusDruckUndExport) {
    TBuchplanDialog dialog;
    dialog.ModusSetzen(0);
    const int allgemein = dialog.PageControl->indexOf(dialog.TabSheetAllgemein);
    EXPECT_TRUE(dialog.PageControl->isTabVisible(allgemein));
    EXPECT_FALSE(dialog.UpDownSpaltenProBlock->isEnabled());
    EXPECT_FALSE(dialog.LabelSpaltenProBlock->isEnabled());
    EXPECT_EQ(dialog.LabelSpaltenProBlock->text(), Q("&Spalten pro Block:"));
    dialog.ModusSetzen(1);
    EXPECT_FALSE(dialog.PageControl->isTabVisible(allgemein));
    EXPECT_TRUE(dialog.UpDownSpaltenProBlock->isEnabled());
    EXPECT_TRUE(dialog.LabelSpaltenProBlock->isEnabled());
}

// "Übernehmen" writes the settings and leaves the dialog open.
TEST_F(BuchplanDialogTest, AnwendenSchreibtEinstellungen) {
    TBuchplanDialog dialog;
    dialog.show();
    // "110-115 120" expands to 110 through 115 plus 120, which gives seven numbers.
    dialog.EditNurFussnoten->setText(QStringLiteral("110-115 120"));
    dialog.EditNichtFussnoten->setText(QStringLiteral("7"));
    // Stored upper-case, as "12E".
    dialog.EditNurLinie->setText(QStringLiteral("12e"));
    dialog.EditVon->setText(QStringLiteral("1.6.2026"));
    // Index -1 leaves no font chosen, and "Arial" is what ends up stored.
    dialog.ComboBoxTabSchriftart->setCurrentIndex(-1);
    // The CMYK button stores colour system 2.
    dialog.FarbSystemFrame->RadioButtonCMYK->setChecked(true);
    QTest::mouseClick(dialog.ButtonUbernehmen, Qt::LeftButton);
    const TEditorEinstellungen& e = *EditorEinstellungen;
    std::vector<int> nur;
    for (int i = 0; i < e.BuchplanNurFussnoten.Count(); ++i) nur.push_back(e.BuchplanNurFussnoten[i]);
    EXPECT_EQ(nur, (std::vector<int>{110, 111, 112, 113, 114, 115, 120}));
    EXPECT_EQ(e.BuchplanNichtFussnoten.Count(), 1);
    EXPECT_EQ(e.BuchplanNurLinie, "12E");
    EXPECT_EQ(e.BuchplanTabSchriftart, "Arial");
    EXPECT_EQ(e.BuchplanVon, DatumKodieren(2026, 6, 1));
    EXPECT_EQ(e.BuchplanBis, 0);
    EXPECT_EQ(GrundEinstellungen->GerateFarbSystem, 2);
    EXPECT_TRUE(dialog.isVisible());  // "Übernehmen" leaves it open
    // Read back by a second dialog.
    TBuchplanDialog zweiter;
    // The second dialog reads the settings back and writes the range out as single numbers.
    EXPECT_EQ(zweiter.EditNurFussnoten->text(), QStringLiteral("110 111 112 113 114 115 120"));
    EXPECT_TRUE(zweiter.FarbSystemFrame->RadioButtonCMYK->isChecked());
}

TEST_F(BuchplanDialogTest, FarbSystemZuRadioknoepfen) {
    // Values 0, 1 and 2 select their own button. 7, which has no button, falls back to 0.
    for (int wert : {0, 1, 2, 7}) {
        GrundEinstellungen->GerateFarbSystem = wert;
        TBuchplanDialog dialog;
        EXPECT_EQ(dialog.FarbSystemFrame->FarbSystem(), wert == 7 ? 0 : wert) << wert;
    }
}

TEST_F(BuchplanDialogTest, UnbekannterReiterOeffnetIndividuell) {
    // An unknown tab name opens TabSheetIndividuell, while a known name opens that tab.
    EditorEinstellungen->BuchplanDlgTabSheet = "TabSheetGibtEsNicht";
    TBuchplanDialog a;
    EXPECT_EQ(a.PageControl->currentWidget(), a.TabSheetIndividuell);
    EditorEinstellungen->BuchplanDlgTabSheet = "TabSheetFahrten";
    TBuchplanDialog b;
    EXPECT_EQ(b.PageControl->currentWidget(), b.TabSheetFahrten);
}

// Month 13 makes the start date invalid. OK shows one message and keeps the dialog open with
// result 0, and none of the fields is written, not even the valid ones.
TEST_F(BuchplanDialogTest, UngueltigesDatumBleibtOffenUndAendertNichts) {
    EditorEinstellungen->BuchplanNurLinie = "ALT";
    TBuchplanDialog dialog;
    dialog.show();
    dialog.EditVon->setText(QStringLiteral("1.13.2026"));
    dialog.EditBis->setText(QStringLiteral("30.6.2026"));
    dialog.EditNurLinie->setText(QStringLiteral("neu"));
    ModalAntworter antworter(mrOk);
    QTest::mouseClick(dialog.ButtonOK, Qt::LeftButton);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Ungültige Eingabe für Zeitraum Anfang:\r\r'1.13.2026' ist keine gültige Datumsangabe.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(EditorEinstellungen->BuchplanNurLinie, "ALT");
    EXPECT_EQ(EditorEinstellungen->BuchplanBis, 0);
}

TEST_F(BuchplanDialogTest, MusterFolgtDenSymbolKnoepfen) {
    TBuchplanDialog dialog;
    dialog.show();
    dialog.PageControl->setCurrentWidget(dialog.TabSheetAllgemein);
    // setChecked does not emit clicked, so SymbolClick is called directly to update the sample
    // with both symbols on. click() below does emit it.
    dialog.CheckBoxLiniensymbole->setChecked(true);
    dialog.CheckBoxVMSymbole->setChecked(true);
    dialog.SymbolClick();
    const std::string mit = dialog.Muster->MusterText();
    dialog.CheckBoxLiniensymbole->click();
    dialog.CheckBoxVMSymbole->click();
    // With both symbols off, the sample is the plain "U2".
    EXPECT_EQ(dialog.Muster->MusterText(), "U2");
    EXPECT_NE(mit, "U2");
}

TEST_F(BuchplanDialogTest, Hilfekontexte) {
    TBuchplanDialog dialog;
    // Each widget carries its help context as the integer property "HilfeKontext".
    const std::vector<std::pair<QWidget*, int>> faelle = {
        {dialog.ButtonOK, 1100},
        {dialog.ButtonAbbrechen, 1101},
        {dialog.ButtonUbernehmen, 1102},
        {dialog.CheckBoxTakte, 1110},
        {dialog.CheckBoxKeineLeerzeilen, 1111},
        {dialog.CheckBoxMobHinweise, 1112},
        {dialog.CheckBoxLinienInfoTexte, 1113},
        {dialog.UpDownSpaltenProBlock, 1114},
        {dialog.CheckBox24Uhr, 1115},
        {dialog.CheckBoxAbfahrtsbereiche, 1116},
        {dialog.ComboBoxTabSchriftart, 1124},
        {dialog.FarbSystemFrame->RadioButtonAutomatisch, 767},
        {dialog.FarbSystemFrame->RadioButtonRGB, 768},
        {dialog.FarbSystemFrame->RadioButtonCMYK, 769}};
    for (const auto& [w, kontext] : faelle)
        EXPECT_EQ(w->property("HilfeKontext").toInt(), kontext) << w->objectName().toStdString();
}

TEST_F(BuchplanDialogTest, BildschirmfotosDerVierReiter) {
    TBuchplanDialog dialog;
    dialog.show();
    const std::vector<std::pair<QWidget*, std::string>> reiter = {
        {dialog.TabSheetIndividuell, "BuchplanDialog_Individuell"},
        {dialog.TabSheetFahrten, "BuchplanDialog_Fahrten"},
        {dialog.TabSheetAllgemein, "BuchplanDialog_Allgemein"},
        {dialog.TabSheetFarbsystem, "BuchplanDialog_Farbsystem"}};
    // For each tab, NichtsAbgeschnitten runs on it, then a picture is taken. More than two colours
    // rules out a blank image.
    for (const auto& [seite, name] : reiter) {
        dialog.PageControl->setCurrentWidget(seite);
        NichtsAbgeschnitten(&dialog, name);
        const QImage bild = Bildschirmfoto(dialog, name);
        EXPECT_GT(BildFarben(bild), 2) << name;
    }
}

TEST_F(BuchplanDialogTest, AnmeldenFuelltDieDienste) {
    TFahrplanAusgabeDienste& d = FahrplanAusgabeDienste();
    // The services are copied so that they can be restored at the end, and other tests keep
    // theirs.
    const TFahrplanAusgabeDienste alt = d;
    d.BuchplanDialogAusfuehren = nullptr;
    d.BuchfahrplanLaden = nullptr;
    LinienausgabenAnmelden();
    EXPECT_TRUE(static_cast<bool>(d.BuchplanDialogAusfuehren));
    EXPECT_TRUE(static_cast<bool>(d.BuchfahrplanLaden));
    // Mode -1 counts as the print mode; the dialog answered through the seam.
    int modus = -2;
    {
        // The callback reads the mode of the dialog in the request and answers mrOk.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (auto* dlg = qobject_cast<TBuchplanDialog*>(a.Dialog)) modus = dlg->Modus();
            return mrOk;
        });
        // Mode -1 arrives in the dialog as 0, which is checked below.
        EXPECT_TRUE(d.BuchplanDialogAusfuehren(-1));
    }
    EXPECT_EQ(modus, 0);
    d = alt;
}

}  // namespace
