// The settings dialog's choice of the 'Hier' stop reaches the real place chooser once the program has
// connected it: the chooser opens with its caption and the preset stop, answers with the chosen place,
// and leaves its bounds in the window record whether the user confirms or cancels.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "foundation/system/Text1252.h"
#include "settings/ablage/WindowData.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/auswahl/HierHaltestelleWahlAnbinden.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/ui/BeispielSystem.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/ui/HierHaltestelleWahl.h"

namespace {

// Each test starts with the chooser connected and a window record at left 40, top 50. Bounds that
// the chooser writes back can then be told apart from the starting ones.
class HierHaltestelleWahlAnbindenTest : public ::testing::Test {
protected:
    HierHaltestelleWahlAnbindenTest() {
        // Connecting here is what makes HierOrtWaehlen open a THaltestellenDialog; the answering
        // lambdas below cancel any other modal request.
        HierHaltestelleWahlAnbinden();
        fenster.SetBounds({40, 50, 640, 500});
    }
    // Setting empty services after each test undoes the connection, so a later test does not reach
    // the chooser through it.
    ~HierHaltestelleWahlAnbindenTest() override { HierHaltestelleDiensteSetzen({}); }

    BeispielSystem beispiel;
    TWindowData fenster;
};

}  // namespace

TEST_F(HierHaltestelleWahlAnbindenTest, ChooserMitTitelUndVorgabe) {
    const std::int32_t markt = beispiel.Nummer("Ostermünde Markt");
    ASSERT_GT(markt, 0);
    std::string titel;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* dialog = qobject_cast<THaltestellenDialog*>(a.Dialog);
        if (!dialog) return static_cast<int>(mrCancel);
        dialog->show();
        // Events are processed once after show, so the title is read from the dialog as it is
        // displayed.
        QApplication::processEvents();
        titel = QStringZuAnsi(dialog->windowTitle());
        // Moving to (100, 120), away from the preset (40, 50), shows that the checked bounds came
        // from the dialog and not from the record.
        dialog->move(100, 120);
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
        // The dialog's own result after the OK click is returned, so HierOrtWaehlen sees the code
        // a real confirmation gives.
        return dialog->result();
    });
    TOrt ort(&beispiel.haltestellen);
    ort.Kategorie = 1;
    ort.Nummer = markt;
    // With OK pressed and the preset left as it is, the place keeps category 1 and the number of
    // "Ostermünde Markt".
    EXPECT_TRUE(HierOrtWaehlen(nullptr, "Haltestelle \"Hier\" eingeben", fenster, ort));
    EXPECT_EQ(titel, "Haltestelle \"Hier\" eingeben");
    EXPECT_EQ(ort.Kategorie, 1);
    EXPECT_EQ(ort.Nummer, markt);
    EXPECT_EQ(fenster.GetBounds().Left, 100);
    EXPECT_EQ(fenster.GetBounds().Top, 120);
}

TEST_F(HierHaltestelleWahlAnbindenTest, AbbrechenSpeichertDieGrenzenTrotzdem) {
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* dialog = qobject_cast<THaltestellenDialog*>(a.Dialog);
        if (!dialog) return static_cast<int>(mrCancel);
        dialog->show();
        // The dialog is moved before cancelling; the expectations below show that the record still
        // takes (210, 220).
        dialog->move(210, 220);
        QTest::mouseClick(dialog->ButtonAbbrechen, Qt::LeftButton);
        return static_cast<int>(mrCancel);
    });
    TOrt ort(&beispiel.haltestellen);
    ort.Kategorie = 1;
    ort.Nummer = beispiel.Nummer("Ostermünde Markt");
    // Cancelling gives false, yet the window record is written all the same.
    EXPECT_FALSE(HierOrtWaehlen(nullptr, "Haltestelle \"Hier\" eingeben", fenster, ort));
    EXPECT_EQ(fenster.GetBounds().Left, 210);
    EXPECT_EQ(fenster.GetBounds().Top, 220);
}
