// "Eigenschaften des Tages" on the sample's special days and calendar: the controls named by the special
// days they stand for, the values of a calendar day, remapping through "&Anpassen...", the weekday group,
// a day without calendar line, and the blinking warning.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "foundation/system/ModalSeam.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/Datum.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "tests/common/Anklicken.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable_window/ui/kalender/HeutigeSTDialog.h"
#include "timetable_window/ui/kalender/SondertagedlgEinstellungenDialog.h"

namespace {

// A Wednesday in March of the current year (the sample's calendar covers it).
TDateTime MittwochImMaerz() {
    // HeuteZerlegen fills all four values; only the year is used.
    int jahr = 0, monat = 0, tag = 0, wochentag = 0;
    HeuteZerlegen(jahr, monat, tag, wochentag);
    // Starts at 9 March and steps forward one day at a time until Wochentag gives 3, the weekday
    // the tests treat as Wednesday; at most six steps.
    TDateTime d = DatumKodieren(jahr, 3, 9);
    while (Wochentag(d) != 3) d += 1;
    return d;
}

class HeutigeSTDialogTest : public EditorDialogBeispiel {
protected:
    void SetUp() override {
        // School-day slots 1 and 2 stand for "Schultag" and "Ferientag", special-day slot 2 for a special
        // day the sample's table lacks.
        auto& z = ErweiterteEinstellungen->Sondertagenummern;
        // Indices 8 to 14 are the seven school-day boxes and 15 to 19 the five special-day boxes,
        // as the checks after Anpassen show; a zero slot hides its box, so only school boxes 0 and
        // 1 and special boxes 0 and 1 stay visible.
        z = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 0, 0, 0, 0, 0, 8, 11, 0, 0, 0};
    }

    // The values of a Wednesday in March of the sample's calendar.
    TSondertagesatz Mittwoch() {
        // A missing calendar line fails the EXPECT, and the test goes on with an empty set.
        auto tag = QuoradaKalender->TagLesen(MittwochImMaerz());
        EXPECT_TRUE(tag);
        return tag ? tag->GetTag(1).Sondertage : TSondertagesatz();
    }
};

TEST_F(HeutigeSTDialogTest, SchalterTragenDieNamenIhrerSondertage) {
    THeutigeSTDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Eigenschaften des Tages"));
    const char* const wochentage[] = {"Montag",  "Dienstag",  "Mittwoch", "Donnerstag",
                                      "Freitag", "Sonnabend", "Sonntag"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(dialog.RadioButtonWTag[static_cast<std::size_t>(i)]->text(),
                  QString::fromLatin1(wochentage[i]));
        // All seven weekday radios stay visible whatever the slots hold.
        EXPECT_TRUE(dialog.RadioButtonWTag[static_cast<std::size_t>(i)]->isVisibleTo(&dialog));
    }
    EXPECT_EQ(dialog.CheckBoxSchTag[0]->text(), QStringLiteral("Schultag"));
    EXPECT_EQ(dialog.CheckBoxSchTag[1]->text(), QStringLiteral("Ferientag"));
    // Slots 10 to 14 are zero, so school boxes 2 to 6 are hidden.
    for (std::size_t i = 2; i < 7; ++i) EXPECT_FALSE(dialog.CheckBoxSchTag[i]->isVisibleTo(&dialog)) << i;
    EXPECT_EQ(dialog.CheckBoxBesTag[0]->text(), QStringLiteral("Tag vor einem Feiertag"));
    // Special day 11 has no entry in the sample's table, so its box shows the generated
    // "<Sondertag 11>" and is still visible.
    EXPECT_EQ(dialog.CheckBoxBesTag[1]->text(), QStringLiteral("<Sondertag 11>"));
    EXPECT_TRUE(dialog.CheckBoxBesTag[1]->isVisibleTo(&dialog));
    for (std::size_t i = 2; i < 5; ++i) EXPECT_FALSE(dialog.CheckBoxBesTag[i]->isVisibleTo(&dialog)) << i;
    EXPECT_EQ(dialog.ComboBoxVTag->count(), 3);
    EXPECT_EQ(dialog.ComboBoxVTag->itemText(2), QStringLiteral("Sonn- und Feiertag"));
    // The type starts at 1; setting 3 selects the third item, "Sonn- und Feiertag", and reads back
    // as 3.
    EXPECT_EQ(dialog.VTagHolen(), 1);
    dialog.VTagSetzen(3);
    EXPECT_EQ(dialog.ComboBoxVTag->currentText(), QStringLiteral("Sonn- und Feiertag"));
    EXPECT_EQ(dialog.VTagHolen(), 3);
    // Centred on the screen.
    EXPECT_NEAR(dialog.frameGeometry().center().x(), BildschirmGroesse().width() / 2, 2);
}

TEST_F(HeutigeSTDialogTest, WerteEinesKalendertagesUndZurueckGelesen) {
    const TSondertagesatz mittwoch = Mittwoch();
    // Weekday n is special day n and radio n-1: special day 3 holding checks RadioButtonWTag[2].
    ASSERT_EQ(mittwoch.SondertagWert(3), TSondertagesatz::kGilt);
    THeutigeSTDialog dialog;
    dialog.SondertageSetzen(mittwoch);
    EXPECT_TRUE(dialog.RadioButtonWTag[2]->isChecked());
    // School box 0 shows special day 9 and box 1 special day 10, the values of slots 8 and 9.
    EXPECT_EQ(dialog.CheckBoxSchTag[0]->isChecked(), mittwoch.SondertagWert(9) == TSondertagesatz::kGilt);
    EXPECT_EQ(dialog.CheckBoxSchTag[1]->isChecked(), mittwoch.SondertagWert(10) == TSondertagesatz::kGilt);
    EXPECT_FALSE(dialog.CheckBoxBesTag[0]->isChecked());
    dialog.show();
    QApplication::processEvents();
    Fotografieren(&dialog, "HeutigeSTDialog");
    // Friday, a holiday, no school.
    Anklicken(dialog.RadioButtonWTag[4]);
    // Boxes are toggled only when needed, so each ends in a known state whatever the calendar
    // holds.
    if (dialog.CheckBoxSchTag[0]->isChecked()) Anklicken(dialog.CheckBoxSchTag[0]);
    if (!dialog.CheckBoxSchTag[1]->isChecked()) Anklicken(dialog.CheckBoxSchTag[1]);
    Anklicken(dialog.CheckBoxBesTag[1]);  // the unknown special day 11 lies beyond the day's values
    const TSondertagesatz satz = dialog.SondertageHolen();
    // Of special days 1 to 7 only 5, Friday, holds: the radio group writes one weekday and clears
    // the rest.
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(satz.SondertagWert(n), n == 5 ? TSondertagesatz::kGilt : TSondertagesatz::kGiltNicht) << n;
    // Special day 8 stays off because its box was not ticked.
    EXPECT_EQ(satz.SondertagWert(8), TSondertagesatz::kGiltNicht);
    EXPECT_EQ(satz.SondertagWert(9), TSondertagesatz::kGiltNicht);
    EXPECT_EQ(satz.SondertagWert(10), TSondertagesatz::kGilt);
    // Ticking day 11 adds no value, so the set keeps the calendar day's length.
    EXPECT_EQ(satz.Count(), mittwoch.Count());
}

TEST_F(HeutigeSTDialogTest, HoechstensEinWochentag) {
    TSondertagesatz satz = Mittwoch();
    // Two weekdays at once, which the dialog must reduce to a single checked radio.
    satz.SetWert(1, TSondertagesatz::kGilt);  // Monday and Wednesday at once
    THeutigeSTDialog dialog;
    dialog.SondertageSetzen(satz);
    int an = 0;
    for (QRadioButton* r : dialog.RadioButtonWTag) an += r->isChecked() ? 1 : 0;
    EXPECT_EQ(an, 1);
    dialog.show();
    // Clicking Dienstag and then Sonntag leaves exactly the clicked radio checked each time.
    for (QRadioButton* r : {dialog.RadioButtonWTag[1], dialog.RadioButtonWTag[6]}) {
        Anklicken(r);
        an = 0;
        for (QRadioButton* w : dialog.RadioButtonWTag) an += w->isChecked() ? 1 : 0;
        EXPECT_EQ(an, 1);
        EXPECT_TRUE(r->isChecked());
    }
}

TEST_F(HeutigeSTDialogTest, AnpassenBehaeltDieWerteUnterDenNeuenSchaltern) {
    THeutigeSTDialog dialog;
    dialog.SondertageSetzen(Mittwoch());
    dialog.show();
    // Ferientag ticked, Schultag not.
    if (dialog.CheckBoxSchTag[0]->isChecked()) Anklicken(dialog.CheckBoxSchTag[0]);
    if (!dialog.CheckBoxSchTag[1]->isChecked()) Anklicken(dialog.CheckBoxSchTag[1]);
    // Filled inside the answer, so the special-day slots as the settings dialog read them can be
    // checked after it closed.
    std::vector<std::int32_t> besondereVorher;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* e = GezeigterDialog<TSondertagedlgEinstellungenDialog>(a);
        if (!e) return static_cast<int>(mrCancel);
        EXPECT_EQ(e->windowTitle(), AnsiZuQString("Einstellungen für Tageseigenschaftendialog"));
        EXPECT_EQ(e->ComboBoxWTag[0]->currentText(), QStringLiteral("Montag"));
        EXPECT_EQ(e->ComboBoxSchTag[0]->currentText(), QStringLiteral("Schultag"));
        EXPECT_EQ(e->ComboBoxSchTag[2]->currentText(), QStringLiteral("<keiner>"));
        EXPECT_EQ(e->ComboBoxWTag[0]->count(), 11);
        // The special day 11 is missing from the table: no selection, read back as 0.
        EXPECT_EQ(e->ComboBoxBesTag[1]->currentIndex(), -1);
        besondereVorher = e->BesondereTageHolen();
        Fotografieren(e, "SondertagedlgEinstellungenDialog");
        // School slots exchanged; special-day slot 3 for "Schultag" too.
        e->ComboBoxSchTag[0]->setCurrentIndex(e->ComboBoxSchTag[0]->findText(QStringLiteral("Ferientag")));
        e->ComboBoxSchTag[1]->setCurrentIndex(e->ComboBoxSchTag[1]->findText(QStringLiteral("Schultag")));
        e->ComboBoxBesTag[2]->setCurrentIndex(e->ComboBoxBesTag[2]->findText(QStringLiteral("Schultag")));
        QTest::mouseClick(e->ButtonOK, Qt::LeftButton);
        return e->result();
    });
    QTest::mouseClick(dialog.ButtonEinstellungen, Qt::LeftButton);
    // Special day 11, missing from the table, reads back as 0 after 8.
    EXPECT_EQ(besondereVorher, (std::vector<std::int32_t>{8, 0, 0, 0, 0}));
    const auto& z = ErweiterteEinstellungen->Sondertagenummern;
    // Slots 8 and 9 now hold 10 and 9; slot 16 lost 11 because its combo had no selection, and
    // slot 17 holds 9.
    EXPECT_EQ(z[8], 10);
    EXPECT_EQ(z[9], 9);
    EXPECT_EQ(z[16], 0);
    EXPECT_EQ(z[17], 9);
    EXPECT_EQ(dialog.CheckBoxSchTag[0]->text(), QStringLiteral("Ferientag"));
    // The values move with their special days: Ferientag was ticked and is ticked in its new
    // place, box 0.
    EXPECT_TRUE(dialog.CheckBoxSchTag[0]->isChecked());
    EXPECT_EQ(dialog.CheckBoxSchTag[1]->text(), QStringLiteral("Schultag"));
    EXPECT_FALSE(dialog.CheckBoxSchTag[1]->isChecked());
    // Box 1 is hidden now that slot 16 is 0; box 2 appears for Schultag, unticked like Schultag.
    EXPECT_FALSE(dialog.CheckBoxBesTag[1]->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.CheckBoxBesTag[2]->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.CheckBoxBesTag[2]->isChecked());
    EXPECT_TRUE(dialog.RadioButtonWTag[2]->isChecked());
    const TSondertagesatz satz = dialog.SondertageHolen();
    // The set read back still has Ferientag (10) on and Schultag (9) off, so the remapping moved
    // labels, not values.
    EXPECT_EQ(satz.SondertagWert(10), TSondertagesatz::kGilt);
    EXPECT_EQ(satz.SondertagWert(9), TSondertagesatz::kGiltNicht);

    // "Abbrechen" changes nothing.
    const auto vorher = ErweiterteEinstellungen->Sondertagenummern;
    // A combo is changed before cancelling, so the checks below show that the change was dropped.
    ModalAntworter abbrechen([&](TModalAnfrage& a) {
        auto* e = GezeigterDialog<TSondertagedlgEinstellungenDialog>(a);
        e->ComboBoxWTag[0]->setCurrentIndex(0);
        QTest::mouseClick(e->ButtonAbbrechen, Qt::LeftButton);
        return e->result();
    });
    QTest::mouseClick(dialog.ButtonEinstellungen, Qt::LeftButton);
    EXPECT_EQ(ErweiterteEinstellungen->Sondertagenummern, vorher);
    EXPECT_TRUE(dialog.RadioButtonWTag[0]->isVisibleTo(&dialog));
}

TEST_F(HeutigeSTDialogTest, TagOhneKalenderzeileNimmtDieHaken) {
    THeutigeSTDialog dialog;
    // An empty set stands for a day without calendar line.
    dialog.SondertageSetzen(TSondertagesatz());
    dialog.show();
    Anklicken(dialog.RadioButtonWTag[5]);
    Anklicken(dialog.CheckBoxBesTag[0]);
    const TSondertagesatz satz = dialog.SondertageHolen();
    // Eleven values come back even so, with Sonnabend (6) and special day 8 on and the others off.
    ASSERT_EQ(satz.Count(), 11);
    EXPECT_EQ(satz.SondertagWert(6), TSondertagesatz::kGilt);
    EXPECT_EQ(satz.SondertagWert(1), TSondertagesatz::kGiltNicht);
    EXPECT_EQ(satz.SondertagWert(8), TSondertagesatz::kGilt);
    EXPECT_EQ(satz.SondertagWert(9), TSondertagesatz::kGiltNicht);
}

TEST_F(HeutigeSTDialogTest, WarnungBlinktImTakt) {
    THeutigeSTDialog dialog;
    dialog.show();
    QApplication::processEvents();
    // A 500 ms tick; the timer is off and the arrow hidden until the window starts it.
    EXPECT_EQ(dialog.TimerWarnung->interval(), 500);
    EXPECT_FALSE(dialog.TimerWarnung->isActive());
    EXPECT_FALSE(dialog.LabelWarnung->isVisible());
    EXPECT_EQ(dialog.LabelWarnung->text(), QStringLiteral("<==="));
    // The window proposes another type than the plan's: it starts the timer, each tick toggles the arrow.
    dialog.TimerWarnung->start();
    // Ticks are run by calling the handler directly, so the test does not wait on the timer; each
    // call flips the arrow's visibility.
    dialog.TimerWarnungTimer();
    EXPECT_TRUE(dialog.LabelWarnung->isVisible());
    Fotografieren(&dialog, "HeutigeSTDialog_Warnung");
    dialog.TimerWarnungTimer();
    EXPECT_FALSE(dialog.LabelWarnung->isVisible());
    dialog.TimerWarnungTimer();
    EXPECT_TRUE(dialog.LabelWarnung->isVisible());
    // Stopped so that no tick runs after the test.
    dialog.TimerWarnung->stop();
}

}  // namespace
