// The font frame of the print dialogs: installed fonts are selected as stored, a missing one gives way to
// its substitute (and then to "Arial") with a notice per step, the boxes couple to the standard font, and
// the sample shows the chosen fonts.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include "foundation/druck/SchriftNamen.h"
#include "foundation/system/Text1252.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/module/PlanAusdruckEinstellungen.h"
#include "settings/ui/SchriftartenFrame.h"
#include "tests/common/Anklicken.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Fixture for the frame tests. Each test gets freshly created global objects with default settings
// and a frame that is already shown. The destructor resets the frame before it frees the globals,
// which undoes the constructor's steps in reverse order.
class SchriftartenFrameTest : public ::testing::Test {
protected:
    // The globals and their defaults exist before the frame is constructed, so the frame can read
    // settings while it is built; the last test relies on this for its day-name label.
    // processEvents lets the shown frame handle its pending events before any test queries it.
    SchriftartenFrameTest() {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        frame = std::make_unique<TSchriftartenFrame>(nullptr);
        frame->show();
        QApplication::processEvents();
    }
    ~SchriftartenFrameTest() override {
        frame.reset();
        GlobaleObjekteFreigeben();
    }
    // Shows the settings and keeps the notices.
    std::vector<std::string> Anzeigen(const TPlanAusdruckSchriftenEinstellungen& e) {
        // Each modal request is answered with OK and recorded. A request of any kind other than a
        // warning fails the current test, so the returned list holds only the fallback notices, in
        // the order they were raised.
        ModalAntworter antworter([](TModalAnfrage& a) {
            EXPECT_EQ(a.MeldungsArt, mdWarnung);
            return static_cast<int>(mrOk);
        });
        frame->EinstellungenAnzeigen(e);
        std::vector<std::string> texte;
        for (const TModalAnfrage& a : antworter.Anfragen) texte.push_back(a.Text);
        return texte;
    }
    static std::string Text(const QComboBox* box) { return box->currentText().toStdString(); }

    std::unique_ptr<TSchriftartenFrame> frame;
};

}  // namespace

// Stored names are matched to installed fonts regardless of case, so "arial" is shown and stored
// back as "Arial". This test also saves a screenshot and checks that no widget text is clipped.
TEST_F(SchriftartenFrameTest, InstallierteSchriftenOhneHinweis) {
    TPlanAusdruckSchriftenEinstellungen e;
    e.StandardSchriftart = "Courier New";
    e.SchmaleSchriftart = "arial";
    e.GrosseSchriftart = "Times New Roman";
    e.SchmalWieStandard = false;
    e.GrossWieStandard = false;
    EXPECT_TRUE(Anzeigen(e).empty());
    EXPECT_EQ(Text(frame->ComboBoxStandardSchriftart), "Courier New");
    EXPECT_EQ(Text(frame->ComboBoxSchmaleSchriftart), "Arial");
    // The sample is drawn in the chosen fonts (their installed stand-ins).
    EXPECT_EQ(frame->LabelStandard1->font().family(), QtSchriftName("Courier New"));
    // LabelSchmal is indexed in two dimensions; only cell [2][1] is checked here.
    EXPECT_EQ(frame->LabelSchmal[2][1]->font().family(), QtSchriftName("Arial"));
    EXPECT_EQ(frame->LabelGross->font().family(), QtSchriftName("Times New Roman"));
    TPlanAusdruckSchriftenEinstellungen z;
    // The settings are taken back from the boxes and check boxes, so the stored lower-case "arial"
    // returns as "Arial".
    frame->EinstellungenUebernehmen(z);
    EXPECT_EQ(z.StandardSchriftart, "Courier New");
    EXPECT_EQ(z.SchmaleSchriftart, "Arial");
    EXPECT_EQ(z.GrosseSchriftart, "Times New Roman");
    EXPECT_FALSE(z.SchmalWieStandard);
    EXPECT_FALSE(z.GrossWieStandard);
    Bildschirmfoto(*frame, "SchriftartenFrame");
    NichtsAbgeschnitten(frame.get(), "SchriftartenFrame");
}

// A missing standard font falls back to "Arial" with exactly one warning. The #BBB and #bbb
// markers in the text surround each font name.
TEST_F(SchriftartenFrameTest, FehlendeSchriftBekommtIhrenErsatz) {
    TPlanAusdruckSchriftenEinstellungen e;
    e.StandardSchriftart = "Gibt es nicht";
    e.SchmaleSchriftart = "Arial";
    e.GrosseSchriftart = "Arial";
    EXPECT_EQ(Anzeigen(e), std::vector<std::string>{
                               "Die Schriftart #BBBGibt es nicht#bbb ist nicht auf Ihrem System vorhanden. "
                               "Stattdessen wird die Schriftart #BBBArial#bbb genommen."});
    EXPECT_EQ(Text(frame->ComboBoxStandardSchriftart), "Arial");
}

TEST_F(SchriftartenFrameTest, FehlendeSchmaleSchriftWirdArialNarrow) {
    // "Arial Narrow" is offered through its stand-in, so a missing narrow font gets one hint.
    ASSERT_TRUE(SchriftAngeboten("Arial Narrow"));
    TPlanAusdruckSchriftenEinstellungen e;
    e.StandardSchriftart = "Arial";
    e.SchmaleSchriftart = "Gibt es nicht schmal";
    e.GrosseSchriftart = "Arial";
    EXPECT_EQ(Anzeigen(e), (std::vector<std::string>{
                               "Die Schriftart #BBBGibt es nicht schmal#bbb ist nicht auf Ihrem System vorhanden. "
                               "Stattdessen wird die Schriftart #BBBArial Narrow#bbb genommen."}));
    EXPECT_EQ(Text(frame->ComboBoxSchmaleSchriftart), "Arial Narrow");
    EXPECT_EQ(frame->LabelSchmal[0][0]->font().family(), QStringLiteral("DejaVu Sans Condensed"));
}

// An empty selection (index -1) reads as "Arial". Taking the settings back overwrites the font
// stored earlier instead of keeping it.
TEST_F(SchriftartenFrameTest, LeereAuswahlWirdArial) {
    frame->ComboBoxGrosseSchriftart->setCurrentIndex(-1);
    EXPECT_EQ(TSchriftartenFrame::GewaehlteSchriftart(frame->ComboBoxGrosseSchriftart), "Arial");
    TPlanAusdruckSchriftenEinstellungen z;
    z.GrosseSchriftart = "Times New Roman";
    frame->EinstellungenUebernehmen(z);
    EXPECT_EQ(z.GrosseSchriftart, "Arial");
}

// A ticked "same as standard" box disables its combo box, but loading does not copy the standard
// font into it. Only later changes of the standard font are copied into coupled boxes.
TEST_F(SchriftartenFrameTest, KopplungAnDieStandardschrift) {
    TPlanAusdruckSchriftenEinstellungen e;
    e.StandardSchriftart = "Arial";
    e.SchmaleSchriftart = "Courier New";
    e.SchmalWieStandard = true;  // loading copies nothing: the box shows its own stored font
    e.GrosseSchriftart = "Times New Roman";
    e.GrossWieStandard = false;
    EXPECT_TRUE(Anzeigen(e).empty());
    EXPECT_EQ(Text(frame->ComboBoxSchmaleSchriftart), "Courier New");
    EXPECT_FALSE(frame->ComboBoxSchmaleSchriftart->isEnabled());
    EXPECT_TRUE(frame->ComboBoxGrosseSchriftart->isEnabled());

    // A change of the standard font carries over into the coupled box only.
    frame->ComboBoxStandardSchriftart->setCurrentIndex(
        frame->ComboBoxStandardSchriftart->findText(QStringLiteral("Times New Roman")));
    EXPECT_EQ(Text(frame->ComboBoxSchmaleSchriftart), "Times New Roman");
    // The large box is not coupled, so this is its own stored font. The check after the next
    // change shows that it stays unchanged.
    EXPECT_EQ(Text(frame->ComboBoxGrosseSchriftart), "Times New Roman");
    frame->ComboBoxStandardSchriftart->setCurrentIndex(
        frame->ComboBoxStandardSchriftart->findText(QStringLiteral("Courier New")));
    EXPECT_EQ(Text(frame->ComboBoxSchmaleSchriftart), "Courier New");
    EXPECT_EQ(Text(frame->ComboBoxGrosseSchriftart), "Times New Roman");
    // Ticking the large box's check box copies the standard font at once.
    Anklicken(frame->CheckBoxGrossWieStandard);
    // Once the box is ticked, the large combo box takes the current standard font ("Courier New"),
    // is disabled, and its sample label is redrawn in that font.
    EXPECT_EQ(Text(frame->ComboBoxGrosseSchriftart), "Courier New");
    EXPECT_FALSE(frame->ComboBoxGrosseSchriftart->isEnabled());
    EXPECT_EQ(frame->LabelGross->font().family(), QtSchriftName("Courier New"));
}

// The help context numbers are stored as the dynamic property "HilfeKontext". A second frame,
// built while the same settings are loaded, labels its second standard sample with the extended
// settings' day name at index 1.
TEST_F(SchriftartenFrameTest, HilfekontexteUndTagesname) {
    EXPECT_EQ(frame->ComboBoxStandardSchriftart->property("HilfeKontext").toInt(), 771);
    EXPECT_EQ(frame->ComboBoxSchmaleSchriftart->property("HilfeKontext").toInt(), 772);
    EXPECT_EQ(frame->ComboBoxGrosseSchriftart->property("HilfeKontext").toInt(), 773);
    TSchriftartenFrame neu(nullptr);
    EXPECT_EQ(QStringZuAnsi(neu.LabelStandard2->text()), QuoradaEinstellungen->Erweitert().VTageNamen[1]);
}
