// The time dialog as a user meets it: typing, radio buttons, quick buttons, spin arrows.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/anfrage/UhrzeitEingabeDialog.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"

namespace {

// The fixture sets the clock to a fixed moment at 10.15 and builds a shown dialog over default
// basic settings. The dialog writes into those settings, and grund is declared before dialog, so
// the dialog is destroyed first.
class UhrzeitDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // UhrSetzen returns the previous clock function. TearDown puts it back so later tests see
        // the normal clock.
        altUhr = UhrSetzen([] { return DatumKodieren(2026, 3, 10) + ZeitKodieren(10, 15); });
        grund.SetDefaults();
        dialog = std::make_unique<TUhrzeitEingabeDialog>(grund);
        dialog->show();
    }
    void TearDown() override { UhrSetzen(altUhr); }
    // The field is cleared and then filled key by key, so the dialog sees real keystrokes rather
    // than a setText.
    void Tippen(QLineEdit* edit, const char* text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, AnsiZuQString(text));
    }
    TUhrFunktion altUhr;
    TGrundEinstellungen grund;
    std::unique_ptr<TUhrzeitEingabeDialog> dialog;
};

// Arrival is chosen, yet the leading + gives first value 0, which the other tests use for
// departure. The 7.30 becomes 730 as both the start and the end of the range.
TEST_F(UhrzeitDialogTest, PlusZeitMitAnkunftBisIstAbfahrt) {
    QTest::mouseClick(dialog->RadioButtonAn, Qt::LeftButton);
    Tippen(dialog->EditZeit, "+7.30");
    QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), mrOk);
    EXPECT_EQ(dialog->Werte(), (TUhrzeitWerte{0, 730, 730}));
}

// 29.00 is the highest accepted time. 29.01 raises one error message, answered with OK, and leaves
// the result at mrNone. After that, 29.00 is taken as 2900 and the message count stays at one.
TEST_F(UhrzeitDialogTest, NeunundzwanzigUhrGrenze) {
    ModalAntworter antworter(mrOk);
    Tippen(dialog->EditZeit, "29.01");
    QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Ungültige Uhrzeit. Gültige Werte: 0.00 bis 29.00");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(dialog->result(), mrNone);  // stays open
    EXPECT_TRUE(dialog->isVisible());
    Tippen(dialog->EditZeit, "29.00");
    QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), mrOk);
    EXPECT_EQ(dialog->Werte(), (TUhrzeitWerte{0, 2900, 2900}));
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
}

// "25:99" would carry into 26:39 without a word: minutes above 59 are refused with the time dialog's
// message, the dialog stays open with the entry in the field; 25:59 is taken.
TEST_F(UhrzeitDialogTest, MinutenUeber59WerdenAbgelehnt) {
    ModalAntworter antworter(mrOk);
    Tippen(dialog->EditZeit, "25:99");
    QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Ungültige Uhrzeit. Gültige Werte: 0.00 bis 29.00");
    EXPECT_EQ(dialog->result(), mrNone);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QStringZuAnsi(dialog->EditZeit->text()), "25:99");
    // The same in a range.
    QTest::mouseClick(dialog->RadioButtonZRAbfahrt, Qt::LeftButton);
    // In range mode the same rule holds: an end of 7.75 has 75 minutes, is refused, and the
    // message count rises to two.
    Tippen(dialog->EditZRVon, "7.00");
    Tippen(dialog->EditZRBis, "7.75");
    QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(dialog->result(), mrNone);
    // Back to a single departure time, where a colon also separates hours and minutes: 25:59
    // becomes 2559.
    QTest::mouseClick(dialog->RadioButtonAb, Qt::LeftButton);
    Tippen(dialog->EditZeit, "25:59");
    QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), mrOk);
    EXPECT_EQ(dialog->Werte(), (TUhrzeitWerte{0, 2559, 2559}));
}

// Both settings editors shown: their labels are whole ("Minutenangaben auf den Buttons:", "Schrittweite
// beim Uhrzeit-Scrollen:") and overlap none of the fields beside them.
TEST_F(UhrzeitDialogTest, EinstellungenOhneAbgeschnitteneTexte) {
    QTest::mouseClick(dialog->BitBtnEinstellungenEinblenden, Qt::LeftButton);
    ASSERT_TRUE(dialog->LabelBelegung->isVisible());
    ASSERT_TRUE(dialog->LabelDreh->isVisible());
    Bildschirmfoto(*dialog, "UhrzeitEingabeDialog_Einstellungen");
    for (QLabel* label : {dialog->LabelBelegung, dialog->LabelDreh}) {
        // The & is removed before measuring because it only marks the mnemonic and is not drawn as
        // a character.
        const int textBreite = label->fontMetrics().horizontalAdvance(label->text().remove(QLatin1Char('&')));
        EXPECT_GE(label->width(), textBreite) << label->objectName().toStdString();
        EXPECT_TRUE(dialog->rect().contains(label->geometry())) << label->objectName().toStdString();
        for (QWidget* feld : std::initializer_list<QWidget*>{
                 dialog->MaskEditX, dialog->MaskEditY, dialog->MaskEditDrehEinh, dialog->LabelDrehMin,
                 dialog->ButtonBtnUbernehmen, dialog->ButtonDrehEinhUbernehmen})
            EXPECT_FALSE(label->geometry().intersects(feld->geometry()))
                << label->objectName().toStdString() << " / " << feld->objectName().toStdString();
    }
    // The fields and buttons of both rows lie inside the dialog.
    for (QWidget* feld : std::initializer_list<QWidget*>{
             dialog->MaskEditX, dialog->MaskEditY, dialog->MaskEditDrehEinh, dialog->LabelDrehMin,
             dialog->ButtonBtnUbernehmen, dialog->ButtonDrehEinhUbernehmen})
        EXPECT_TRUE(dialog->rect().contains(feld->geometry())) << feld->objectName().toStdString();
}

TEST_F(UhrzeitDialogTest, AbbrechenLaesstDieWerte) {
    // Arrival 8.00 is loaded first. Cancelling after typing 9.00 must leave exactly these loaded
    // values in Werte.
    dialog->ZeitSetzen(1, 800, 800);
    Tippen(dialog->EditZeit, "9.00");
    QTest::mouseClick(dialog->ButtonAbbrechen, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), mrCancel);
    EXPECT_EQ(dialog->Werte(), (TUhrzeitWerte{1, 800, 800}));
}

TEST_F(UhrzeitDialogTest, SchnellknopfUndJetztZeile) {
    // With the clock at 10.15, the quick button adds 15 minutes. It gives departure 10.30 (1030)
    // and closes the dialog at once with OK.
    EXPECT_EQ(QStringZuAnsi(dialog->LabelAktZeit->text()), "Es ist jetzt 10.15 Uhr.");
    EXPECT_EQ(QStringZuAnsi(dialog->ButtonInYMinuten->text()), "in 15 Minu&ten");
    QTest::mouseClick(dialog->ButtonInYMinuten, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), mrOk);
    EXPECT_EQ(dialog->Werte(), (TUhrzeitWerte{0, 1030, 1030}));
}

TEST_F(UhrzeitDialogTest, PfeileUndSchrittweite) {
    dialog->EditZeit->setText(QStringLiteral("1.00"));
    // With the default step, one click down turns 1.00 into 0.45.
    QTest::mouseClick(dialog->UpDownZeit->Runter, Qt::LeftButton);
    EXPECT_EQ(QStringZuAnsi(dialog->EditZeit->text()), "0.45");
    // A new step through the hidden editor, stored in the basic settings at once.
    QTest::mouseClick(dialog->BitBtnEinstellungenEinblenden, Qt::LeftButton);
    EXPECT_TRUE(dialog->MaskEditDrehEinh->isVisible());
    Tippen(dialog->MaskEditDrehEinh, "120");
    // The step is written to grund.ZeitSpinInkr at once and the editor hides again. After that,
    // one click down moves 5.00 by 120 minutes to 3.00.
    QTest::mouseClick(dialog->ButtonDrehEinhUbernehmen, Qt::LeftButton);
    EXPECT_EQ(grund.ZeitSpinInkr, 120);
    EXPECT_FALSE(dialog->MaskEditDrehEinh->isVisible());
    dialog->EditZeit->setText(QStringLiteral("5.00"));
    QTest::mouseClick(dialog->UpDownZeit->Runter, Qt::LeftButton);
    EXPECT_EQ(QStringZuAnsi(dialog->EditZeit->text()), "3.00");
}

TEST_F(UhrzeitDialogTest, AssistentUndBild) {
    // In assistant mode OK reads "Weiter >" and a back button appears. The range radio disables
    // the single time field. Going back ends with mrRetry and still keeps the typed arrival range
    // 700 to 900.
    dialog->AssistentModusSetzen(true);
    EXPECT_EQ(QStringZuAnsi(dialog->ButtonOK->text()), "Weiter >");
    EXPECT_TRUE(dialog->ButtonZuruck->isVisible());
    QTest::mouseClick(dialog->RadioButtonZRAnkunft, Qt::LeftButton);
    EXPECT_FALSE(dialog->EditZeit->isEnabled());
    EXPECT_TRUE(dialog->EditZRVon->isEnabled());
    const QImage bild = Bildschirmfoto(*dialog, "UhrzeitEingabeDialog");
    EXPECT_GT(BildFarben(bild), 5);
    Tippen(dialog->EditZRVon, "7.00");
    Tippen(dialog->EditZRBis, "9.00");
    QTest::mouseClick(dialog->ButtonZuruck, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), mrRetry);
    EXPECT_EQ(dialog->Werte(), (TUhrzeitWerte{1, 700, 900}));
}

}  // namespace
