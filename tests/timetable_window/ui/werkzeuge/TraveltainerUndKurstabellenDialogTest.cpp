// The Traveltainer query dialog on the sample's R7 trains and the course-table dialog.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include "foundation/system/ModalSeam.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/Datum.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/ui/anfrage/UhrzeitEingabeDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable_window/ui/ausgaben/TraveltainerDatumDialog.h"
#include "timetable_window/ui/werkzeuge/KurstabellenErstellenDialog.h"
#include "timetable_window/werkzeuge/Kurstabelle.h"

namespace {

// The clock is fixed at 1.3.2024 plus 0.4 of a day, which is 9:36. That makes "today" and
// "yesterday" predictable. TearDown puts the previous clock function back.
class TraveltainerDialogTest : public EditorDialogBeispiel {
protected:
    void SetUp() override {
        alteUhr = UhrSetzen([] { return DatumKodieren(2024, 3, 1) + 0.4; });
    }
    void TearDown() override { UhrSetzen(alteUhr); }

    // Builds the query input from the R7H plan of the given day type. The line is stripped of its
    // direction, and the train comes from attribute 1.
    TTraveltainerAbfrageDaten Daten(int vtag) {
        const auto plan = Plan("R7H", vtag);
        TTraveltainerAbfrageDaten d;
        d.Linie = LinieOhneRichtung(plan->ExtLinie);
        d.FahrtNr = plan->GetAttribute(1).Zug;
        d.VTag = vtag;
        return d;
    }

    TUhrFunktion alteUhr;
};

TEST_F(TraveltainerDialogTest, SonntagsplanRotTippenVerstecktDieAngabe) {
    TTraveltainerAbfrageDaten daten = Daten(3);
    // Runs when the dialog is shown modally. Its return value becomes the dialog's result, and any
    // other request is cancelled.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TTraveltainerDatumDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        EXPECT_EQ(d->windowTitle(), AnsiZuQString("Daten für Traveltainer-Abfrage"));
        EXPECT_EQ(d->EditLinie->text(), QStringLiteral("R7"));
        // No date is set in daten, so the dialog shows the fixed clock's today.
        EXPECT_EQ(d->EditDatum->text(), QStringLiteral("1.3.2024"));
        EXPECT_EQ(d->EditFahrtNr->text(), QStringLiteral("RB 24715"));  // 7:04 on Sundays
        EXPECT_EQ(d->LabelVTag->text(), QStringLiteral("So"));
        // Sunday (day type 3) is shown in red. The next test checks that Saturday is blue and that
        // Mo-Fr keeps the normal button text colour.
        EXPECT_EQ(d->LabelVTag->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_TRUE(d->LabelVTag->isVisible());
        EXPECT_TRUE(d->LabelVTag1->isVisible());
        Fotografieren(d, "TraveltainerDatumDialog");
        // Changing the line hides both day-type labels. R7 is typed again before OK, so the
        // returned line is unchanged.
        QTest::keyClicks(d->EditLinie, QStringLiteral("x"));
        EXPECT_FALSE(d->LabelVTag->isVisible());
        EXPECT_FALSE(d->LabelVTag1->isVisible());
        Tippen(d->EditLinie, "R7");
        // Down on 1.3.2024 gives the leap day.
        QTest::mouseClick(d->UpDownDatum->Runter, Qt::LeftButton);
        EXPECT_EQ(d->EditDatum->text(), QStringLiteral("29.2.2024"));
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    // Returns true on OK and writes the chosen date back into daten.
    ASSERT_TRUE(TraveltainerDatumAbfragen(nullptr, daten));
    EXPECT_EQ(daten.Datum, DatumKodieren(2024, 2, 29));
    EXPECT_EQ(daten.Linie, "R7");
    EXPECT_EQ(daten.FahrtNr, "RB 24715");
}

// Day types 1 and 2 with the date preset to 31.12.2024, so the up button crosses into the new
// year. The leap day here is the day before the fixed today, not a step down.
TEST_F(TraveltainerDialogTest, FarbenHeuteGesternUndLeeresDatum) {
    for (int vtag : {1, 2}) {
        TTraveltainerAbfrageDaten daten = Daten(vtag);
        daten.Datum = DatumKodieren(2024, 12, 31);
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* d = GezeigterDialog<TTraveltainerDatumDialog>(a);
            EXPECT_EQ(d->LabelVTag->text(), QString::fromLatin1(vtag == 1 ? "Mo-Fr" : "Sa"));
            const QColor farbe = d->LabelVTag->palette().color(QPalette::WindowText);
            if (vtag == 2)
                EXPECT_EQ(farbe, QColor(Qt::blue));
            else
                EXPECT_EQ(farbe, d->palette().color(QPalette::ButtonText));
            QTest::mouseClick(d->UpDownDatum->Hoch, Qt::LeftButton);
            EXPECT_EQ(d->EditDatum->text(), QStringLiteral("1.1.2025"));
            QTest::mouseClick(d->ButtonGestern, Qt::LeftButton);
            EXPECT_EQ(d->EditDatum->text(), QStringLiteral("29.2.2024"));
            QTest::mouseClick(d->ButtonHeute, Qt::LeftButton);
            EXPECT_EQ(d->EditDatum->text(), QStringLiteral("1.3.2024"));
            // With an empty date the down button leaves the field empty. reject() makes the call
            // return false.
            Tippen(d->EditDatum, "");
            QTest::mouseClick(d->UpDownDatum->Runter, Qt::LeftButton);
            EXPECT_EQ(d->EditDatum->text(), QString());
            d->reject();
            return d->result();
        });
        EXPECT_FALSE(TraveltainerDatumAbfragen(nullptr, daten));
    }
}

// The course-table dialog, from its preset checkboxes through OK and Cancel.
TEST_F(TraveltainerDialogTest, KurstabellenAlleAngehaktOhneMeldungUndLeer) {
    TKurstabellenErstellenDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kurstabellen erstellen"));
    // With no names set, the boxes are labelled yesterday, today and tomorrow. The last test shows
    // the first label comes from VTageNamen[4].
    EXPECT_EQ(dialog.CheckBoxMoFr->text(), QStringLiteral("Gestern"));
    EXPECT_EQ(dialog.CheckBoxSa->text(), QStringLiteral("Heute"));
    EXPECT_EQ(dialog.CheckBoxSo->text(), QStringLiteral("Morgen"));
    // Centred on the screen.
    const QSize schirm = BildschirmGroesse();
    // Allows two pixels for rounding when checking that the frame is centred.
    EXPECT_NEAR(dialog.frameGeometry().center().x(), schirm.width() / 2, 2);
    // The plan's own type 5 preset.
    dialog.KurstabellenSetzen({false, true, false});
    EXPECT_FALSE(dialog.CheckBoxMoFr->isChecked());
    EXPECT_TRUE(dialog.CheckBoxSa->isChecked());
    // Any modal request other than this dialog is a message box, which fails the test and is
    // answered with OK.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TKurstabellenErstellenDialog>(a);
        if (!d) {
            ADD_FAILURE() << "Meldung: " << a.Text;
            return static_cast<int>(mrOk);
        }
        Fotografieren(d, "KurstabellenErstellenDialog");
        d->CheckBoxMoFr->setChecked(true);
        d->CheckBoxSo->setChecked(true);
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_EQ(DialogModalZeigen(&dialog), mrOk);
    // The three flags come back in box order, the first box first.
    const std::array<bool, 3> haken = dialog.KurstabellenHolen();
    EXPECT_EQ(haken, (std::array<bool, 3>{true, true, true}));
    std::array<TKurstabelle, 3> tabellen;
    for (std::size_t i = 0; i < tabellen.size(); ++i)
        if (haken[i]) {
            // The sample gives no courses, so each checked table is created with 0 entries.
            EXPECT_EQ(KurstabelleErstellen(tabellen[i]), 0);
        }
    for (const TKurstabelle& t : tabellen) EXPECT_EQ(t.Anzahl, 0);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);  // the dialog, no message

    // "Abbrechen" keeps the flags of the last OK.
    ModalAntworter abbrechen([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TKurstabellenErstellenDialog>(a);
        d->CheckBoxSa->setChecked(false);
        QTest::mouseClick(d->ButtonAbbrechen, Qt::LeftButton);
        return d->result();
    });
    EXPECT_NE(DialogModalZeigen(&dialog), mrOk);
    EXPECT_EQ(dialog.KurstabellenHolen(), (std::array<bool, 3>{true, true, true}));
}

// The name is set before the dialog is built, because the label is read when the dialog is
// constructed.
TEST_F(TraveltainerDialogTest, KurstabellenMitNamenAusDenEinstellungen) {
    ErweiterteEinstellungen->VTageNamen[4] = "Vortag";
    TKurstabellenErstellenDialog dialog;
    EXPECT_EQ(dialog.CheckBoxMoFr->text(), QStringLiteral("Vortag"));
}

}  // namespace
