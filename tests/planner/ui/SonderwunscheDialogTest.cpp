// The special-wishes dialogs as a user meets them, offscreen: filled from the wishes, the transfer-speed
// track bar, special lines, the mode question on OK, "Standard", "Speichern" and the further switches.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include "foundation/system/Text1252.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/ui/SonderwunscheDialog.h"
#include "planner/ui/SpezSWunschDialog.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/tarif/TarifInfoSonderlinien.h"
#include "timetable/umsteigen/DeaktivierbareUmsteigeHaltestellen.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"

namespace {

// Turns a widget's QString into the narrow string form that the expected texts in these tests are
// written in, so labels with umlauts compare against plain literals.
std::string Text(const QString& s) { return QStringZuAnsi(s); }

// Two special lines (6001 "Hafenfähre", F1 without text), one switchable transfer stop (2, "Markt").
class SonderwunscheDialogTest : public ::testing::Test {
protected:
    // The environment only keeps pointers to the fixture's lists, stops, desktop settings and
    // increases, so these members must live as long as any dialog opened through Bearbeiten.
    void SetUp() override {
        // F1 has an empty text, and the dialog then shows only "F1" with no brackets; 6001 shows
        // as "6001 (Hafenfähre)".
        for (auto [linie, text] : {std::pair{"6001", "Hafenfähre"}, std::pair{"F1", ""}}) {
            auto e = std::make_unique<TSonderlinie>();
            e->Linie = linie;
            e->Text = text;
            sonderlinien.Add(std::move(e));
        }
        auto d = std::make_unique<TDeaktivierbareUmsteigeHaltestelle>();
        // Stop 2 is "Markt" among the test stops, so the dialog lists this entry as "Markt  (nur
        // Bus)".
        d->HSt = 2;
        d->Text = "nur Bus";
        deak.Add(std::move(d));
        umgebung.Sonderlinien = &sonderlinien;
        umgebung.DeakUmsteigeHSt = &deak;
        umgebung.Haltestellen = haltestellen.get();
        umgebung.Desktop = &desktop;
        umgebung.UmstZeitErhohungen = &erhoehungen;
        // The wishes are built after both special lines are added and are tied to that list; they
        // are the object each dialog reads and writes.
        wunsche = std::make_unique<TSonderwunsche>(&sonderlinien);
    }

    // Opens the dialog; `bedienen` acts on it as the user, then the answer is the dialog's result.
    bool Bearbeiten(const std::function<void(TSonderwunscheDialog&)>& bedienen,
                    const std::function<int(TModalAnfrage&)>& meldung = [](TModalAnfrage&) { return mrYes; }) {
        // The answerer is set up anew on each call and answers every modal request. Messages are
        // recorded in meldungen and answered by `meldung`. The dialog itself is driven by
        // `bedienen`, and its result is mapped to mrOk or mrCancel.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (a.Art != TModalArt::Dialog) {
                meldungen.push_back(a.Text);
                return meldung(a);
            }
            // A dialog of any other type is refused with mrCancel, so `bedienen` only ever
            // receives a special-wishes dialog.
            auto* dialog = qobject_cast<TSonderwunscheDialog*>(a.Dialog);
            if (!dialog) return static_cast<int>(mrCancel);
            // The dialog is shown and its events are run before `bedienen`, because isVisible
            // stays false on widgets of a hidden dialog.
            dialog->show();
            QApplication::processEvents();
            bedienen(*dialog);
            return dialog->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
        });
        // In these tests it returns true after OK and false after Abbrechen or reject.
        return SonderwunscheBearbeiten(nullptr, *wunsche, umgebung);
    }

    TSonderlinien sonderlinien;
    TDeaktivierbareUmsteigeHaltestellen deak;
    std::unique_ptr<THaltestellen> haltestellen = TestHaltestellen({"Bahnhof", "Markt"});
    TDesktopEinstellungen desktop;
    TUmstZeitErhohungen erhoehungen;
    TPlanerUmgebung umgebung;
    std::unique_ptr<TSonderwunsche> wunsche;
    std::vector<std::string> meldungen;
};

}  // namespace

TEST_F(SonderwunscheDialogTest, BildUndSchiebereglerAmRechtenEnde) {
    wunsche->SperrLinien.Add("7");
    // Set only inside the lambda, so the test fails if the dialog was never opened and none of the
    // checks inside ran.
    bool geprueft = false;
    EXPECT_TRUE(Bearbeiten([&](TSonderwunscheDialog& d) {
        EXPECT_EQ(Text(d.windowTitle()), "Sonderwünsche");
        EXPECT_EQ(Text(d.EditGesperrteLinien->text()), "7");
        EXPECT_TRUE(d.CheckBoxSonderLinien[0]->isVisible());
        EXPECT_EQ(Text(d.CheckBoxSonderLinien[0]->text()), "6001 (Hafenfähre)");
        EXPECT_EQ(Text(d.CheckBoxSonderLinien[1]->text()), "F1");
        EXPECT_FALSE(d.CheckBoxSonderLinien[0]->isChecked());
        // Only two special lines exist, so the third box stays hidden.
        EXPECT_FALSE(d.CheckBoxSonderLinien[2]->isVisible());
        EXPECT_FALSE(d.CheckBoxQKBBus->isVisible());
        EXPECT_EQ(Text(d.CheckBoxQKBBus->text()), "Q&KB-Bus");
        EXPECT_FALSE(d.ButtonWeitere->isVisible());
        EXPECT_EQ(Text(d.LabelUmstZeitProzent->text()), "100% der vorgegebenen Umsteigezeiten");
        // Disabled while no transfer-time increases are stored; ExtraMinutenLoeschen adds one to
        // enable it.
        EXPECT_FALSE(d.ButtonExtraMinuten->isEnabled());
        ASSERT_EQ(d.CheckListBoxDeakHSt->count(), 1);
        EXPECT_EQ(Text(d.CheckListBoxDeakHSt->item(0)->text()), "Markt  (nur Bus)");

        d.TrackBarUmstZeit->setFocus();
        // The track bar runs the other way from the percentage: End gives 200 and 0%, Home gives
        // 200%. Likewise, SpeichernSchreibtDieEinstellungen sets 50 and stores 150%.
        QTest::keyClick(d.TrackBarUmstZeit, Qt::Key_End);
        EXPECT_EQ(d.TrackBarUmstZeit->value(), 200);
        EXPECT_EQ(Text(d.LabelUmstZeitProzent->text()), "0% der vorgegebenen Umsteigezeiten");
        QApplication::processEvents();
        EXPECT_FALSE(Bildschirmfoto(d, "SonderwunscheDialog").isNull());
        QTest::keyClick(d.TrackBarUmstZeit, Qt::Key_Home);
        EXPECT_EQ(Text(d.LabelUmstZeitProzent->text()), "200% der vorgegebenen Umsteigezeiten");
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
        geprueft = true;
    }));
    EXPECT_TRUE(geprueft);
    EXPECT_EQ(wunsche->GetUmstZeitProzent(), 200);
    // Unticked special lines are added after the typed blocked lines on OK, so "7" becomes
    // "7,6001,F1".
    EXPECT_EQ(wunsche->SperrLinien.CommaText(), "7,6001,F1");
}

TEST_F(SonderwunscheDialogTest, SonderlinienHakenUndEditNachOK) {
    EXPECT_TRUE(Bearbeiten([&](TSonderwunscheDialog& d) {
        // 6001 ticked (allowed) although the edit names it; F1 stays unticked.
        d.CheckBoxSonderLinien[0]->click();
        d.EditGesperrteLinien->setText(QStringLiteral("6001 9"));
        // Unticking the stop's entry is what makes UmsteigenAus(2) true after OK.
        d.CheckListBoxDeakHSt->item(0)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    }));
    EXPECT_EQ(wunsche->SperrLinien.CommaText(), "9,F1");
    EXPECT_TRUE(wunsche->LinieErlaubt("6001", 11));
    EXPECT_FALSE(wunsche->LinieErlaubt("F1", 11)) << "unticked special line blocked after OK";
    EXPECT_TRUE(wunsche->UmsteigenAus(2));
}

TEST_F(SonderwunscheDialogTest, VerkehrsmittelfrageBeiErlaubterSonderlinie) {
    // 6001 is an unknown line, so a city bus: switch city buses off and allow the line.
    int antwort = mrNo;
    // With the answer No, the mode question is followed by a notice, and 6001 ends up neither
    // blocked nor allowed.
    EXPECT_TRUE(Bearbeiten(
        [&](TSonderwunscheDialog& d) {
            d.CheckBoxBus->setChecked(false);
            d.CheckBoxSonderLinien[0]->setChecked(true);
            QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
        },
        [&](TModalAnfrage&) { return antwort; }));
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], "Sie haben die Linie #BBB6001#bbb aktiviert, aber nicht das Verkehrsmittel #BBBStadtBus#bbb.\r"
                            "Soll das Verkehrsmittel aktiviert werden?");
    EXPECT_EQ(meldungen[1], "Die Linie #BBB6001#bbb wird bei der Verbindungssuche nicht berücksichtigt, weil das "
                            "zugehörige Verkehrsmittel nicht aktiviert ist!");
    EXPECT_FALSE(wunsche->IstGesperrt("6001"));
    EXPECT_FALSE(wunsche->LinieErlaubt("6001", 11));
    meldungen.clear();
    antwort = mrYes;
    // The second dialog starts from the wishes the first left behind. Answering Yes gives a single
    // message, and the line is then allowed.
    Bearbeiten(
        [&](TSonderwunscheDialog& d) { QTest::mouseClick(d.ButtonOK, Qt::LeftButton); },
        [&](TModalAnfrage&) { return antwort; });
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(wunsche->LinieErlaubt("6001", 11));
}

TEST_F(SonderwunscheDialogTest, StandardDannAbbrechen) {
    wunsche->MitVMittel[1] = false;
    wunsche->NurUSARAmAnfang = true;
    EXPECT_FALSE(Bearbeiten([&](TSonderwunscheDialog& d) {
        EXPECT_FALSE(d.CheckBoxU->isChecked());
        // Standard ticks the mode boxes again. By the check below, it also clears the four further
        // switches in the wishes at once, which the later Abbrechen does not undo.
        QTest::mouseClick(d.ButtonStandard, Qt::LeftButton);
        EXPECT_TRUE(d.CheckBoxU->isChecked());
        QTest::mouseClick(d.ButtonAbbrechen, Qt::LeftButton);
    }));
    EXPECT_FALSE(wunsche->MitVMittel[1]) << "unchanged";
    EXPECT_FALSE(wunsche->NurUSARAmAnfang) << "the four switches are cleared at once";
}

TEST_F(SonderwunscheDialogTest, SpeichernSchreibtDieEinstellungen) {
    // Every mode starts at 1, so the 0 checked at index 4 can only come from Speichern.
    desktop.MitVMittel.fill(1);
    EXPECT_FALSE(Bearbeiten([&](TSonderwunscheDialog& d) {
        d.CheckBoxR->setChecked(false);
        d.TrackBarUmstZeit->setValue(50);
        d.EditGesperrteLinien->setText(QStringLiteral("12"));
        // Speichern writes the dialog's current state into the desktop settings. The following
        // Abbrechen leaves the wishes as they were, so the call returns false.
        QTest::mouseClick(d.ButtonSpeichern, Qt::LeftButton);
        QTest::mouseClick(d.ButtonAbbrechen, Qt::LeftButton);
    }));
    EXPECT_EQ(desktop.MitVMittel[4], 0);
    EXPECT_EQ(desktop.UmstZeitProzent, 150);
    EXPECT_EQ(desktop.SperrLinien.CommaText(), "12,6001,F1");
    EXPECT_TRUE(wunsche->MitVMittel[4]) << "the edited wishes stay";
}

TEST_F(SonderwunscheDialogTest, ExtraMinutenLoeschen) {
    erhoehungen.ErhohungHinzufugen(2, "Markt", 5);
    Bearbeiten([&](TSonderwunscheDialog& d) {
        EXPECT_TRUE(d.ButtonExtraMinuten->isEnabled());
        // The click asks one question, answered mrOk here, then empties the increases and disables
        // the button.
        QTest::mouseClick(d.ButtonExtraMinuten, Qt::LeftButton);
        EXPECT_FALSE(d.ButtonExtraMinuten->isEnabled());
        // reject closes the dialog without OK; the emptied increases stay empty all the same.
        d.reject();
    }, [](TModalAnfrage&) { return mrOk; });
    EXPECT_TRUE(erhoehungen.IsEmpty());
    ASSERT_EQ(meldungen.size(), 1u);
}

// No fixture here: default wishes, apart from a precision of 70 that OK must leave untouched.
TEST(SpezSWunschDialog, OKUebernimmtDieVierSchalter) {
    TSonderwunsche wunsche;
    wunsche.SicherheitProzent = 70;
    ModalAntworter antworter([](TModalAnfrage& a) {
        auto* d = qobject_cast<TSpezSWunschDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        QApplication::processEvents();
        EXPECT_FALSE(Bildschirmfoto(*d, "SpezSWunschDialog").isNull());
        // Each click flips one switch. KeinUmstiegInnerhalbBusSchiff is not clicked, so it must
        // stay false.
        d->CheckBoxNurUSAR->click();
        d->CheckBoxKeineRueckwaertssuche->click();
        // The answer mrOk alone is taken as acceptance; no OK button is clicked, unlike in
        // Bearbeiten.
        return static_cast<int>(mrOk);
    });
    EXPECT_TRUE(SpezSonderwunscheBearbeiten(nullptr, wunsche));
    EXPECT_TRUE(wunsche.NurUSARAmAnfang);
    EXPECT_TRUE(wunsche.KeineASternRuckwartssuche);
    EXPECT_FALSE(wunsche.KeinUmstiegInnerhalbBusSchiff);
    EXPECT_EQ(wunsche.SicherheitProzent, 70);
}
