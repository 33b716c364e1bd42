// The dialog "Feiertag definieren" as the user fills it in: the rule it stores for each kind of day, the
// dates that stored rule names through the scheme's own date tests, and the day-type changes it carries.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/system/Text1252.h"
#include "foundation/zeit/DatumZeit.h"
#include "tests/common/Anklicken.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/TempOrdner.h"
#include "timetable/kalender/FeiertagDefs.h"
#include "timetable/ui/FeiertagDefDialog.h"

namespace {

// Runs FeiertagDefBearbeiten; the function acts as the user on the shown dialog.
bool Bearbeiten(TFeiertagDef& regel, const std::function<void(TFeiertagDefDialog&)>& benutzer) {
    // The answerer receives each modal request; for the edit dialog it shows the dialog, lets the
    // test act as the user and then turns the dialog's own result into the modal result, so OK
    // counts only when the user step really accepted the dialog.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = qobject_cast<TFeiertagDefDialog*>(a.Dialog);
        // Any other modal dialog is cancelled.
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        // Pending show and layout events are handled before the user step runs.
        QApplication::processEvents();
        benutzer(*d);
        return d->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
    });
    // The answerer is a local of this function, so it stays alive until FeiertagDefBearbeiten
    // returns; the result is true when the dialog was accepted and false on cancel, as the tests
    // below check.
    return FeiertagDefBearbeiten(nullptr, regel);
}

// The field is focused and its text selected first, so the typed digits replace the current value
// rather than being added to it; a negative value is typed with its minus sign, e.g. -2 as "-2".
void Spin(QSpinBox* spin, int wert) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(wert));
}

// Every day of the year is tested in order, one day at a time, so the list is in date order and is
// empty if the rule matches no day.
std::vector<TDateTime> Treffer(const TFeiertagDef& r, int jahr) {
    std::vector<TDateTime> tage;
    for (TDateTime d = DatumKodieren(jahr, 1, 1); d <= DatumKodieren(jahr, 12, 31); d += 1)
        if (r.TrifftZu(d)) tage.push_back(d);
    return tage;
}

// One parameter set: Name becomes the suffix of the test name and Eingabe is the user input for
// one kind of rule; Art, Tage and Text are the kind, the days matched in Jahr and the rule text
// that the stored rule must yield.
struct RegelFall {
    const char* Name;
    std::function<void(TFeiertagDefDialog&)> Eingabe;
    TFeiertagDefArt Art;
    int Jahr;
    std::vector<TDateTime> Tage;
    const char* Text;
};

class FeiertagDefDialogArten : public ::testing::TestWithParam<RegelFall> {};

}  // namespace

TEST_P(FeiertagDefDialogArten, GespeicherteRegelNenntDieTage) {
    const RegelFall& f = GetParam();
    TFeiertagDefs schema;
    // The rule is handed to the scheme before editing and kept as a reference, so RegelText(0)
    // describes this same edited rule; the reference is taken before the move leaves neu empty.
    auto neu = std::make_unique<TFeiertagDef>();
    TFeiertagDef& regel = *neu;
    schema.Add(std::move(neu));
    EXPECT_TRUE(Bearbeiten(regel, [&](TFeiertagDefDialog& d) {
        QTest::keyClicks(d.EditName, QStringLiteral("Feiertag"));
        f.Eingabe(d);
        Anklicken(d.ButtonOK);
    }));
    EXPECT_EQ(regel.DefArt, f.Art);
    EXPECT_EQ(regel.Name, "Feiertag");
    EXPECT_EQ(Treffer(regel, f.Jahr), f.Tage);
    EXPECT_EQ(schema.RegelText(0), f.Text);
}

// The expected dates are for 2026, in which Easter Sunday falls on 5 April and the first Advent
// Sunday on 29 November.
INSTANTIATE_TEST_SUITE_P(Faelle, FeiertagDefDialogArten,
                         ::testing::Values(RegelFall{"Datum",
                                                     [](TFeiertagDefDialog& d) {
                                                         Anklicken(d.RadioButtonDatum);
                                                         Spin(d.SpinEditTag, 3);
                                                         Spin(d.SpinEditMonat, 10);
                                                     },
                                                     fdaDatum,
                                                     2026,
                                                     {DatumKodieren(2026, 10, 3)},
                                                     "am 3. Oktober"},
                                           RegelFall{"Karfreitag",
                                                     [](TFeiertagDefDialog& d) {
                                                         Anklicken(d.RadioButtonOstern);
                                                         // 5 April minus 2 days gives 3 April; the rule text
                                                         // names a negative offset as days before Easter
                                                         // Sunday.
                                                         Spin(d.SpinEditTageNachOstern, -2);
                                                     },
                                                     fdaOstern,
                                                     2026,
                                                     {DatumKodieren(2026, 4, 3)},
                                                     "2 Tage vor Ostersonntag"},
                                           RegelFall{"Pfingstsonntag",
                                                     [](TFeiertagDefDialog& d) {
                                                         Anklicken(d.RadioButtonOstern);
                                                         // 5 April plus 49 days gives 24 May.
                                                         Spin(d.SpinEditTageNachOstern, 49);
                                                     },
                                                     fdaOstern,
                                                     2026,
                                                     {DatumKodieren(2026, 5, 24)},
                                                     "49 Tage nach Ostersonntag"},
                                           RegelFall{"BussUndBettag",
                                                     [](TFeiertagDefDialog& d) {
                                                         Anklicken(d.RadioButtonAdvent);
                                                         // This field counts days before the first Advent
                                                         // Sunday: 29 November minus 11 days gives 18
                                                         // November.
                                                         Spin(d.SpinEditTageVorAdvent, 11);
                                                     },
                                                     fdaAdvent,
                                                     2026,
                                                     {DatumKodieren(2026, 11, 18)},
                                                     "11 Tage vor dem 1. Adventssonntag"},
                                           RegelFall{"ZweiterAdvent",
                                                     [](TFeiertagDefDialog& d) {
                                                         Anklicken(d.RadioButtonAdvent);
                                                         // A negative count means days after: 29 November
                                                         // plus 7 days gives 6 December, which the rule text
                                                         // shows as "7 Tage nach".
                                                         Spin(d.SpinEditTageVorAdvent, -7);
                                                     },
                                                     fdaAdvent,
                                                     2026,
                                                     {DatumKodieren(2026, 12, 6)},
                                                     "7 Tage nach dem 1. Adventssonntag"},
                                           RegelFall{"LetzterMontagImMai",
                                                     [](TFeiertagDefDialog& d) {
                                                         Anklicken(d.RadioButtonWochentagImMonat);
                                                         // Index 5 of ComboBoxTagX is the last occurrence,
                                                         // and index 0 of ComboBoxWochentag is Monday; index
                                                         // 4 of ComboBoxImMonat is May, whose last Monday in
                                                         // 2026 is the 25th.
                                                         d.ComboBoxTagX->setCurrentIndex(5);
                                                         d.ComboBoxWochentag->setCurrentIndex(0);
                                                         d.ComboBoxImMonat->setCurrentIndex(4);
                                                     },
                                                     fdaWochentagImMonat,
                                                     2026,
                                                     {DatumKodieren(2026, 5, 25)},
                                                     "am letzten Montag im Mai"},
                                           RegelFall{"FuenfterMontagNurWennEsIhnGibt",
                                                     [](TFeiertagDefDialog& d) {
                                                         Anklicken(d.RadioButtonWochentagImMonat);
                                                         // Index 4 of ComboBoxTagX is the fifth occurrence;
                                                         // in a month without a fifth such weekday the rule
                                                         // matches no day, so the expected list is empty.
                                                         d.ComboBoxTagX->setCurrentIndex(4);
                                                         d.ComboBoxWochentag->setCurrentIndex(0);
                                                         d.ComboBoxImMonat->setCurrentIndex(
                                                             1);  // February 2026 has four Mondays
                                                     },
                                                     fdaWochentagImMonat,
                                                     2026,
                                                     {},
                                                     "am fünften Montag im Februar"}),
                         [](const ::testing::TestParamInfo<RegelFall>& info) {
                             // Each case's Name becomes the name of its test instance, so names
                             // must stay unique and use only letters, digits and underscores.
                             return std::string(info.param.Name);
                         });

// A rule of kind fdaKeine opens with the date kind chosen and only the date fields enabled;
// accepting it unchanged stores 1 January.
TEST(FeiertagDefDialog, NeueRegelZeigtDatumUndSpeichertDenErstenJanuar) {
    TFeiertagDef regel;
    regel.DefArt = fdaKeine;
    bool datumGewaehlt = false;
    EXPECT_TRUE(Bearbeiten(regel, [&](TFeiertagDefDialog& d) {
        // The value is read while the dialog is open and checked after the dialog has closed.
        datumGewaehlt = d.RadioButtonDatum->isChecked();
        EXPECT_TRUE(d.SpinEditTag->isEnabled());
        EXPECT_FALSE(d.SpinEditTageNachOstern->isEnabled());
        EXPECT_FALSE(d.SpinEditTageVorAdvent->isEnabled());
        EXPECT_FALSE(d.ComboBoxWochentag->isEnabled());
        Anklicken(d.ButtonOK);
    }));
    EXPECT_TRUE(datumGewaehlt);
    EXPECT_EQ(regel.DefArt, fdaDatum);
    EXPECT_EQ(regel.DTag, 1);
    EXPECT_EQ(regel.DMon, 1);
    EXPECT_EQ(Treffer(regel, 2027), std::vector<TDateTime>{DatumKodieren(2027, 1, 1)});
}

TEST(FeiertagDefDialog, VerkehrstageAusDenListen) {
    TFeiertagDef regel;
    EXPECT_TRUE(Bearbeiten(regel, [](TFeiertagDefDialog& d) {
        // A failed ASSERT returns only from this lambda; OK is then never clicked, the dialog is
        // not accepted and Bearbeiten yields false.
        ASSERT_EQ(d.ComboBoxTagesArt->count(), 6);
        EXPECT_EQ(d.ComboBoxTagesArt->itemText(1), AnsiZuQString("Sonnabend (sonntags Sonn- und Feiertag)"));
        EXPECT_EQ(d.ComboBoxTagesArt->currentIndex(), 2);  // the rule's default
        // The chosen index is stored as it is: index 1 gives TgArt 1, and index 5 in the second
        // list gives TgArtV 5.
        d.ComboBoxTagesArt->setCurrentIndex(1);
        d.ComboBoxTagesartV->setCurrentIndex(5);
        Anklicken(d.ButtonOK);
    }));
    EXPECT_EQ(regel.TgArt, 1);
    EXPECT_EQ(regel.TgArtV, 5);
    EXPECT_EQ(regel.VTagAnwenden(3), 3);   // a Sunday stays a Sunday
    EXPECT_EQ(regel.VTagAnwenden(1), 2);   // a Wednesday becomes a Saturday
    EXPECT_EQ(regel.VTagVAnwenden(1), 0);  // no night services
}

TEST(FeiertagDefDialog, GespeicherteRegelUeberstehtDieDatei) {
    TempOrdner ordner;
    TFeiertagDefs schema;
    schema.Add(std::make_unique<TFeiertagDef>());
    // The reference is taken from the scheme, which holds the rule, so the edit lands in what
    // SaveToFile writes.
    TFeiertagDef& regel = *schema.GetItem(0);
    EXPECT_TRUE(Bearbeiten(regel, [](TFeiertagDefDialog& d) {
        QTest::keyClicks(d.EditName, QStringLiteral("Ostermontag"));
        Anklicken(d.RadioButtonOstern);
        Spin(d.SpinEditTageNachOstern, 1);
        Anklicken(d.ButtonOK);
    }));
    schema.SaveToFile(ordner.Text() + "F.fts");
    TFeiertagDefs gelesen;
    gelesen.LoadFromFile(ordner.Text() + "F.fts");
    ASSERT_EQ(gelesen.Count(), 1);
    int vtag = 0, vtagv = 0;
    std::string text;
    // 6 April 2026 is Easter Sunday plus 1, a day the reloaded rule matches; Anwenden fills in
    // both day types and the name for that date.
    gelesen.Anwenden(DatumKodieren(2026, 4, 6), vtag, vtagv, text);
    EXPECT_EQ(text, "Ostermontag");
    EXPECT_EQ(vtag, 3);
    EXPECT_EQ(vtagv, 3);
}

// Typing a name and switching the kind while the dialog is open must not reach the rule: after
// Cancel the rule keeps its name and kind, and Bearbeiten returns false.
TEST(FeiertagDefDialog, AbbrechenLaesstDieRegel) {
    TFeiertagDef regel;
    regel.Name = "Neujahr";
    regel.DefArt = fdaDatum;
    EXPECT_FALSE(Bearbeiten(regel, [](TFeiertagDefDialog& d) {
        EXPECT_EQ(d.EditName->text(), QStringLiteral("Neujahr"));
        QTest::keyClicks(d.EditName, QStringLiteral("xyz"));
        Anklicken(d.RadioButtonAdvent);
        Anklicken(d.ButtonAbbrechen);
    }));
    EXPECT_EQ(regel.Name, "Neujahr");
    EXPECT_EQ(regel.DefArt, fdaDatum);
}

TEST(FeiertagDefDialog, Bildschirmfoto) {
    // The stored values map onto the lists with different bases: WTag 7 shows Sonntag and ImMon 5
    // shows Mai, while TagX 1 shows "zweiten", so TagX counts from 0 and the other two count from
    // 1.
    TFeiertagDef regel;
    regel.DefArt = fdaWochentagImMonat;
    regel.Name = "Muttertag";
    regel.WTag = 7;
    regel.TagX = 1;
    regel.ImMon = 5;
    // The result is not checked; the dialog only has to be on screen for the screenshot and the
    // clipping check.
    Bearbeiten(regel, [](TFeiertagDefDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Feiertag definieren"));
        EXPECT_EQ(d.ComboBoxWochentag->currentText(), QStringLiteral("Sonntag"));
        EXPECT_EQ(d.ComboBoxTagX->currentText(), QStringLiteral("zweiten"));
        EXPECT_EQ(d.ComboBoxImMonat->currentText(), QStringLiteral("Mai"));
        EXPECT_FALSE(Bildschirmfoto(d, "FeiertagDefDialog").isNull());
        NichtsAbgeschnitten(&d, "FeiertagDefDialog");
        Anklicken(d.ButtonAbbrechen);
    });
}
