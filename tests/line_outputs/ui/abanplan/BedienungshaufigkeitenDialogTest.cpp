// The service-frequency dialog as the user meets it: the settings shown, the spin steps, the smoothing
// window enabled with its check box, the checks on OK in their order (each keeps the dialog open), the
// values taken back, cancel leaving the settings alone, and a picture.
#include "line_outputs/ui/abanplan/BedienungshaufigkeitenDialog.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <functional>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "tests/common/Anklicken.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"

namespace {

// Replaces the field's whole content: the text is selected and deleted before the new text is
// typed, so it is never appended to the old value. The text is converted with AnsiZuQString before
// typing.
void BedHaufTippen(QLineEdit* edit, const char* text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, AnsiZuQString(text));
}

// The fixture's settings object e goes into the dialog and receives the values back; Meldungen
// collects every message shown while the dialog runs.
class BedienungshaufigkeitenDialogTest : public ::testing::Test {
protected:
    // Runs the dialog; handeln acts in it as the user, then OK is clicked; messages are recorded.
    bool Ausfuehren(const std::function<void(TBedienungshaufigkeitenDialog&)>& handeln, bool abbrechen = false) {
        // Any modal request that is not a dialog is a message: its text is recorded and it is
        // answered with OK, so a failed check never blocks the test.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (a.Art != TModalArt::Dialog) {
                Meldungen.push_back(a.Text);
                return static_cast<int>(mrOk);
            }
            // A dialog of another type fails the test and is answered with cancel.
            auto* dialog = qobject_cast<TBedienungshaufigkeitenDialog*>(a.Dialog);
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return static_cast<int>(mrCancel);
            // Shown and given one event pass, so its widgets are laid out before keys, clicks and
            // the screenshot reach them.
            dialog->show();
            QApplication::processEvents();
            if (handeln) handeln(*dialog);
            QTest::mouseClick(abbrechen ? dialog->ButtonAbbrechen : dialog->ButtonOK, Qt::LeftButton);
            // Maps the Qt result to mrOk or mrCancel; only an accepted dialog counts as OK.
            return dialog->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
        });
        return BedienungshaufigkeitenDialogAusfuhren(nullptr, e);
    }

    THStBedienungshaufigkeitenEinstellungen e;
    std::vector<std::string> Meldungen;
};

// Before the dialog runs, only BisZeit and Glatten are changed; the other settings keep their
// starting values (VonZeit 300 shows as "3.00").
TEST_F(BedienungshaufigkeitenDialogTest, ZeigtWerteUndSchrittweitenUndFenster) {
    e.BisZeit = 2700;
    e.Glatten = false;
    EXPECT_TRUE(Ausfuehren([](TBedienungshaufigkeitenDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Bedienungshäufigkeit");
        EXPECT_EQ(QStringZuAnsi(d.EditVonZeit->text()), "3.00");
        EXPECT_EQ(QStringZuAnsi(d.EditBisZeit->text()), "27.00");
        EXPECT_EQ(d.SpinEditGlattenIntervallMin->value(), 60);  // the setting, not the design default
        EXPECT_FALSE(d.SpinEditGlattenIntervallMin->isEnabled());
        EXPECT_FALSE(d.LabelFenster->isEnabled());
        Anklicken(d.CheckBoxGlatten);
        EXPECT_TRUE(d.SpinEditGlattenIntervallMin->isEnabled());
        EXPECT_TRUE(d.LabelFensterMinuten->isEnabled());
        // Steps of 1 up to 10, of 5 above.
        d.SpinEditIntervall->setFocus();
        // Starts from the default of 10: Up gives 11, a step of 1, because the step of 5 only
        // applies above 10.
        QTest::keyClick(d.SpinEditIntervall, Qt::Key_Up);
        EXPECT_EQ(d.SpinEditIntervall->value(), 11);
        QTest::keyClick(d.SpinEditIntervall, Qt::Key_Up);
        EXPECT_EQ(d.SpinEditIntervall->value(), 16);
        // Traced: 16 goes down to 11, then 11 goes down to 6, each a step of 5. A further Down
        // from 6 gives 5.
        QTest::keyClick(d.SpinEditIntervall, Qt::Key_Down);
        QTest::keyClick(d.SpinEditIntervall, Qt::Key_Down);
        EXPECT_EQ(d.SpinEditIntervall->value(), 6);
        QTest::keyClick(d.SpinEditIntervall, Qt::Key_Down);
        EXPECT_EQ(d.SpinEditIntervall->value(), 5);
        // Typing "5" hours is stored as 500, which matches 2700 for "27.00".
        BedHaufTippen(d.EditVonZeit, "5");
        // MitAn starts checked, so this click clears it, as the check after the dialog shows.
        Anklicken(d.CheckBoxMitAn);
        Bildschirmfoto(d, "Bedienungshaeufigkeit_Dialog");
    }));
    EXPECT_TRUE(Meldungen.empty());
    EXPECT_EQ(e.Intervall, 5);
    EXPECT_EQ(e.VonZeit, 500);
    EXPECT_EQ(e.BisZeit, 2700);
    EXPECT_FALSE(e.MitAn);
    EXPECT_TRUE(e.Glatten);
}

// One check on OK: the user action that breaks it and the first message expected.
struct BedHaufPruefFall {
    const char* Name;
    std::function<void(TBedienungshaufigkeitenDialog&)> Handeln;
    std::string Meldung;
};

TEST_F(BedienungshaufigkeitenDialogTest, PruefungenLassenDenDialogOffen) {
    const std::vector<BedHaufPruefFall> faelle = {
        {"Anfangszeit", [](TBedienungshaufigkeitenDialog& d) { BedHaufTippen(d.EditVonZeit, "abc"); },
         "Ungültige Eingabe für Anfangszeit."},
        {"Endzeit", [](TBedienungshaufigkeitenDialog& d) { BedHaufTippen(d.EditBisZeit, "x"); },
         "Ungültige Eingabe für Endzeit."},
        {"EndeVorAnfang", [](TBedienungshaufigkeitenDialog& d) { BedHaufTippen(d.EditBisZeit, "2:00"); },
         "Die Endzeit liegt vor der Anfangszeit."},
        {"NichtsGezaehlt",
         [](TBedienungshaufigkeitenDialog& d) {
             // All three counting boxes are cleared, so nothing is left to count.
             d.CheckBoxMitAb->setChecked(false);
             d.CheckBoxMitAn->setChecked(false);
             d.CheckBoxMitDurch->setChecked(false);
         },
         "Es sind keine Abfahrten oder Ankünfte zum Zählen ausgewählt."},
    };
    for (const BedHaufPruefFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Reset on each pass, so every case starts from the same settings and VonZeit is back at
        // 300.
        e.SetDefaults();
        Meldungen.clear();
        bool offen = false;
        // reject() closes the dialog after the failed OK, so Ausfuehren returns false.
        EXPECT_FALSE(Ausfuehren([&](TBedienungshaufigkeitenDialog& d) {
            fall.Handeln(d);
            QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
            // Read right after the OK click: still visible and not accepted means the check kept
            // the dialog open.
            offen = d.isVisible() && d.result() != QDialog::Accepted;
            d.reject();
        }));
        EXPECT_TRUE(offen);
        ASSERT_FALSE(Meldungen.empty());
        // Only the first message is compared. For "EndeVorAnfang", "2:00" lies before the starting
        // value of 3.00.
        EXPECT_EQ(Meldungen[0], fall.Meldung);
        EXPECT_EQ(e.VonZeit, 300);  // the settings stay as they were
    }
}

TEST_F(BedienungshaufigkeitenDialogTest, AbbrechenLaesstDieEinstellungen) {
    // The spin box is changed to 30, then cancelled; Intervall keeps its starting value of 10.
    EXPECT_FALSE(Ausfuehren([](TBedienungshaufigkeitenDialog& d) { d.SpinEditIntervall->setValue(30); }, true));
    EXPECT_EQ(e.Intervall, 10);
}

}  // namespace
