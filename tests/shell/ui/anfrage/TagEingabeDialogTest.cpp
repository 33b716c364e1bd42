// The day dialog as a user meets it: keys in the month calendar, the day buttons, the general day, the
// wizard buttons and the calendar with school holidays, opened through the entry function the request
// road uses; messages and nested dialogs answered through the modal seam.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <functional>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Datum.h"
#include "planner/anfrage/Fahrttag.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/WindowData.h"
#include "shell/ui/anfrage/SchultageDialog.h"
#include "shell/ui/anfrage/TagEingabeDialog.h"
#include "shell/ui/anfrage/UhrzeitEingabeDialog.h"  // TUpDown
#include "tests/common/Anklicken.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/shell/TagEingabeKalender.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Every date in these tests goes through DatumKodieren here, so comparisons with the fahrttag's
// fields use the same encoding as the dialog.
TDateTime D(int jahr, int monat, int tag) { return DatumKodieren(jahr, monat, tag); }

// Covers labels and every QAbstractButton (push, radio and tool buttons alike) and gives their
// text as an ANSI string; any other widget gives an empty string, so a wrong widget fails the
// comparison instead of crashing.
std::string Text(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return QStringZuAnsi(l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return QStringZuAnsi(b->text());
    return {};
}

class TagEingabeDialogTest : public ::testing::Test {
protected:
    // The calendar and school-day globals are saved before they are pointed at k's members, and
    // the version data is moved aside, so TearDown can put back what other tests see. Geltungszeit
    // "2026" is the value the tests later expect in fahrttag.Geltungszeit.
    void SetUp() override {
        altKalender = QuoradaKalender;
        altSchultage = AnzeigeSchultage;
        QuoradaKalender = &k.kalender;
        AnzeigeSchultage = &k.schultage;
        altVersion = std::move(Versionsdaten);
        Versionsdaten = std::make_unique<TVersionsdaten>();
        Versionsdaten->Geltungszeit = "2026";
        HeuteSetzen(D(2026, 3, 10));  // a Tuesday with a calendar line
    }
    // Restores the clock that was in place before the first HeuteSetzen, then the saved globals.
    void TearDown() override {
        UhrSetzen(altUhr);
        QuoradaKalender = altKalender;
        AnzeigeSchultage = altSchultage;
        Versionsdaten = std::move(altVersion);
    }
    // The installed clock always answers the given day at 10:15. UhrSetzen returns the clock it
    // replaces, and that clock is kept only on the first call: a second call, as in the test whose
    // today is 12 June, would otherwise record the test's own clock as the one to restore.
    void HeuteSetzen(TDateTime heute) {
        TUhrFunktion alt = UhrSetzen([heute] { return heute + ZeitKodieren(10, 15); });
        if (!uhrGesetzt) altUhr = std::move(alt);
        uhrGesetzt = true;
    }

    // Runs the entry function; the dialog is handed to bedienen, which works it like a user; messages are
    // answered with OK and recorded.
    int Waehlen(std::function<void(TTagEingabeDialog&)> bedienen, bool assistent = false) {
        // The seam handles each modal request as follows. Any non-dialog request counts as a
        // message, is recorded and is answered OK. The day dialog is shown and laid out before
        // bedienen works it, and its own result() becomes the answer, so the outcome is whatever
        // bedienen's clicks made of it. The school-holiday dialog goes to schulferien, and any
        // other dialog is cancelled.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (a.Art != TModalArt::Dialog) {
                meldungen.push_back(a);
                return static_cast<int>(mrOk);
            }
            if (auto* tag = qobject_cast<TTagEingabeDialog*>(a.Dialog)) {
                tag->show();
                QApplication::processEvents();
                bedienen(*tag);
                return tag->result();
            }
            if (auto* schule = qobject_cast<TSchultageDialog*>(a.Dialog)) return schulferien(*schule);
            return static_cast<int>(mrCancel);
        });
        // The answerer lives until this call returns, so it catches every modal request the entry
        // function makes. The tests read what was chosen from fahrttag afterwards.
        return TagWaehlen(nullptr, fahrttag, assistent);
    }

    // The month calendar's inner table view, found by findChild. Keys go to it and mouse clicks to
    // its viewport, as a user's would; it may be null, so the tests assert on it first.
    static QTableView* Ansicht(TTagEingabeDialog& d) { return d.MyCalendar1->findChild<QTableView*>(); }

    TagEingabeKalender k;
    TFahrttag fahrttag;
    std::vector<TModalAnfrage> meldungen;
    // By default the school-holiday dialog is cancelled; the test that opens it replaces this
    // before calling Waehlen.
    std::function<int(TSchultageDialog&)> schulferien = [](TSchultageDialog&) { return int(mrCancel); };

private:
    TQuoradaKalender* altKalender = nullptr;
    TAnzeigeSchultage* altSchultage = nullptr;
    std::unique_ptr<TVersionsdaten> altVersion;
    TUhrFunktion altUhr;
    // Keeps HeuteSetzen from overwriting altUhr once the fixture has set its first clock.
    bool uhrGesetzt = false;
};

// Tuesday 10 March lies inside the calendar's only section, so OK hands over a concrete day. 25
// March is a Wednesday, so the night before, the day and the night after all come out as kind 1,
// and FolgeDatum is the next day.
TEST_F(TagEingabeDialogTest, PfeiltastenImKalenderWaehlenDenTag) {
    fahrttag.Datum = D(2026, 3, 10);
    const int ergebnis = Waehlen([&](TTagEingabeDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Tag eingeben");
        EXPECT_TRUE(d.RadioButtonSpezTag->isChecked());
        EXPECT_EQ(Text(d.LabelMonatJahr), "März 2026");
        EXPECT_FALSE(d.ComboBoxVTag->isEnabled());
        EXPECT_TRUE(d.ButtonSchulferien->isEnabled());
        EXPECT_FALSE(d.ComboBoxVTagV->isVisible());
        QTableView* ansicht = Ansicht(d);
        ASSERT_NE(ansicht, nullptr);
        // Two weeks on, one day further: Wednesday 25 March.
        QTest::keyClick(ansicht, Qt::Key_Down);
        QTest::keyClick(ansicht, Qt::Key_Down);
        QTest::keyClick(ansicht, Qt::Key_Right);
        EXPECT_EQ(d.MyCalendar1->CalendarDate(), D(2026, 3, 25));
        const QImage bild = Bildschirmfoto(d, "TagEingabeDialog");
        EXPECT_GT(BildFarben(bild), 5);
        NichtsAbgeschnitten(&d, "TagEingabeDialog");
        QTest::keyClick(ansicht, Qt::Key_Return);  // as a double click: OK
    });
    EXPECT_EQ(ergebnis, mrOk);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(fahrttag.NurTagesart);
    EXPECT_EQ(fahrttag.Datum, D(2026, 3, 25));
    EXPECT_EQ(fahrttag.FolgeDatum, D(2026, 3, 26));
    EXPECT_EQ(fahrttag.VTagVornacht, 1);
    EXPECT_EQ(fahrttag.VTag, 1);
    EXPECT_EQ(fahrttag.VTagFolgenacht, 1);
    EXPECT_EQ(fahrttag.Geltungszeit, "2026");
    EXPECT_EQ(fahrttag.Sondertage[0].SondertagWert(1), TSondertagesatz::kGilt);
    EXPECT_EQ(fahrttag.Sondertage[0].SondertagWert(2), TSondertagesatz::kGilt);
}

// The day kinds shown follow the day picked in the calendar at once: from Good Friday (a Sunday-kind
// holiday) to the Wednesday after it, then by keys to Easter Monday; without waiting for OK or a day
// button, and without a message.
TEST_F(TagEingabeDialogTest, VerkehrstagFolgtDemGeklicktenTag) {
    // Good Friday 2026 is 3 April. The combo indices run one below the day-kind values that
    // fahrttag holds: index 2 here matches VTag 3 for the same day in the day-button test.
    fahrttag.Datum = D(2026, 4, 3);
    const int ergebnis = Waehlen([&](TTagEingabeDialog& d) {
        EXPECT_EQ(d.ComboBoxVTag->currentIndex(), 2);  // "Sonn- und Feiertag"
        QTableView* ansicht = Ansicht(d);
        ASSERT_NE(ansicht, nullptr);
        // A click on Wednesday 8 April.
        const QDate mittwoch(2026, 4, 8);
        // The 8th lies in the first two weeks of the month view (row 0 holds the day names).
        QModelIndex zelle;
        // Only rows 1 and 2 are searched. Days of the previous month shown in row 1 are numbered
        // far above 8, so the only cell whose value is 8 is 8 April.
        for (int r = 1; r <= 2 && !zelle.isValid(); ++r)
            for (int c = 0; c < ansicht->model()->columnCount() && !zelle.isValid(); ++c)
                if (ansicht->model()->index(r, c).data().toInt() == 8) zelle = ansicht->model()->index(r, c);
        ASSERT_TRUE(zelle.isValid());
        // Mouse events go to the viewport, at the centre of the cell's visual rectangle, which is
        // where a user's click lands.
        QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, Qt::NoModifier,
                          ansicht->visualRect(zelle).center());
        ASSERT_EQ(d.MyCalendar1->selectedDate(), mittwoch);
        EXPECT_EQ(d.ComboBoxVTag->currentIndex(), 0);  // "Montag bis Freitag"
        EXPECT_EQ(d.ComboBoxFTag->currentIndex(), 0);
        Bildschirmfoto(d, "TagEingabeDialog_Mittwoch");
        // Keys too: two days back is Easter Monday, a Sunday-kind holiday.
        QTest::keyClick(ansicht, Qt::Key_Left);
        QTest::keyClick(ansicht, Qt::Key_Left);
        // Two days back from 8 April is Monday 6 April.
        ASSERT_EQ(d.MyCalendar1->CalendarDate(), D(2026, 4, 6));
        EXPECT_EQ(d.ComboBoxVTag->currentIndex(), 2);
        QTest::mouseClick(d.ButtonAbbrechen, Qt::LeftButton);
    });
    EXPECT_EQ(ergebnis, mrCancel);
    EXPECT_TRUE(meldungen.empty());
}

// Tuesday 3 March minus one week is 24 February, and the month label follows. Two month steps keep
// the day and give 24 April. A week on crosses into May, and one month back from 1 May is 1 April.
TEST_F(TagEingabeDialogTest, WochenschrittUndMonatspfeileWechselnDenMonat) {
    fahrttag.Datum = D(2026, 3, 3);
    const int ergebnis = Waehlen([&](TTagEingabeDialog& d) {
        QTest::keyClick(Ansicht(d), Qt::Key_Up);
        EXPECT_EQ(d.MyCalendar1->CalendarDate(), D(2026, 2, 24));
        EXPECT_EQ(Text(d.LabelMonatJahr), "Februar 2026");
        QTest::mouseClick(d.UpDown1->Runter, Qt::LeftButton);  // the next month
        QTest::mouseClick(d.UpDown1->Runter, Qt::LeftButton);
        EXPECT_EQ(d.MyCalendar1->CalendarDate(), D(2026, 4, 24));
        EXPECT_EQ(Text(d.LabelMonatJahr), "April 2026");
        QTest::keyClick(Ansicht(d), Qt::Key_Down);
        EXPECT_EQ(d.MyCalendar1->CalendarDate(), D(2026, 5, 1));
        QTest::mouseClick(d.UpDown1->Hoch, Qt::LeftButton);  // the previous month
        EXPECT_EQ(d.MyCalendar1->CalendarDate(), D(2026, 4, 1));
        Bildschirmfoto(d, "TagEingabeDialog_April");
        QTest::mouseClick(d.ButtonAbbrechen, Qt::LeftButton);
    });
    EXPECT_EQ(ergebnis, mrCancel);
    EXPECT_EQ(fahrttag.Datum, D(2026, 3, 3));  // Cancel hands nothing over
    // Cancel leaves the day kinds untouched, so VTag keeps the fahrttag's own value.
    EXPECT_EQ(fahrttag.VTag, 0);
}

// Constructing the dialog directly, without the entry function, still loads holidays and sections
// from the globals that SetUp pointed at k.
TEST_F(TagEingabeDialogTest, KalenderdatenDerVersion) {
    TTagEingabeDialog d;
    EXPECT_EQ(d.MyCalendar1->Feiertage.Count(), 3);  // 3.4., 6.4. (kind 3) and 30.4. (kind 2)
    EXPECT_EQ(d.MyCalendar1->Feiertage.VTagVonDatum(D(2026, 4, 30)), 2);
    ASSERT_EQ(d.MyCalendar1->Abschnitte.Count(), 1);
    EXPECT_EQ(d.MyCalendar1->Abschnitte.Items(0)->Von, D(2026, 3, 1));
    EXPECT_EQ(d.MyCalendar1->Abschnitte.Items(0)->Bis, D(2026, 4, 15));
}

// 12 June lies past the section's end on 15 April. The Today button warns once, and the dialog
// then closes with OK and a general day; the night after a Friday is the Saturday kind 2.
TEST_F(TagEingabeDialogTest, HeuteOhneKalenderzeileWarntEinmalUndGibtAllgemeinenTag) {
    HeuteSetzen(D(2026, 6, 12));  // a Friday beyond the calendar
    fahrttag.Datum = D(2026, 3, 10);
    const int ergebnis = Waehlen([&](TTagEingabeDialog& d) { QTest::mouseClick(d.ButtonHeute, Qt::LeftButton); });
    EXPECT_EQ(ergebnis, mrOk);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].MeldungsArt, mdWarnung);
    // rfind with start position 0 is a starts-with check.
    EXPECT_EQ(meldungen[0].Text.rfind("Für den #BBB12.6.2026#bbb wurde kein Eintrag im Kalender", 0), 0u);
    EXPECT_NE(meldungen[0].Text.find("(Mo-Fr, Sa oder So) wählen."), std::string::npos);
    EXPECT_TRUE(fahrttag.NurTagesart);
    EXPECT_EQ(fahrttag.Datum, D(2026, 6, 12));
    EXPECT_EQ(fahrttag.VTagVornacht, 1);
    EXPECT_EQ(fahrttag.VTag, 1);
    EXPECT_EQ(fahrttag.VTagFolgenacht, 2);
    EXPECT_EQ(fahrttag.Geltungszeit, "2026");
    EXPECT_EQ(fahrttag.Sondertage[0].SondertagWert(1), TSondertagesatz::kUndefiniert);
}

// Each case names a button by pointer to member, together with the date and day kind it must give
// from Saturday 4 April: Good Friday 3, Saturday 2, Easter Sunday 3, Easter Monday 3.
TEST_F(TagEingabeDialogTest, TagKnoepfeMitKalenderzeile) {
    struct Fall {
        QPushButton* TTagEingabeDialog::*knopf;
        TDateTime erwartet;
        int vtag;
    };
    HeuteSetzen(D(2026, 4, 4));  // Saturday before Easter
    for (const Fall& f : {Fall{&TTagEingabeDialog::ButtonGestern, D(2026, 4, 3), 3},
                          Fall{&TTagEingabeDialog::ButtonHeute, D(2026, 4, 4), 2},
                          Fall{&TTagEingabeDialog::ButtonMorgen, D(2026, 4, 5), 3},
                          Fall{&TTagEingabeDialog::ButtonUbermorgen, D(2026, 4, 6), 3}}) {
        // Each round starts from the same date, so no round begins on the previous round's result.
        fahrttag.Datum = D(2026, 3, 10);
        const int ergebnis = Waehlen([&](TTagEingabeDialog& d) { QTest::mouseClick(d.*f.knopf, Qt::LeftButton); });
        EXPECT_EQ(ergebnis, mrOk);
        EXPECT_EQ(fahrttag.Datum, f.erwartet);
        EXPECT_EQ(fahrttag.VTag, f.vtag);
        EXPECT_FALSE(fahrttag.NurTagesart);
    }
    EXPECT_TRUE(meldungen.empty());
}

// The first OK gives a message and leaves the dialog open with no result. The dialog switches to
// the general day, with the calendar and the day buttons disabled; only the second OK accepts it.
TEST_F(TagEingabeDialogTest, OkOhneKalenderzeileBleibtOffenImAllgemeinenTag) {
    fahrttag.Datum = D(2026, 3, 31);
    const int ergebnis = Waehlen([&](TTagEingabeDialog& d) {
        // The next month from 31 March is 30 April, the last line: without a following day no entry.
        QTest::mouseClick(d.UpDown1->Runter, Qt::LeftButton);
        EXPECT_EQ(d.MyCalendar1->CalendarDate(), D(2026, 4, 30));
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
        // The seam records the message synchronously, so the count is already 1 inside bedienen.
        EXPECT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.result(), mrNone);
        EXPECT_TRUE(d.RadioButtonAllgTag->isChecked());
        EXPECT_TRUE(d.ComboBoxVTag->isEnabled());
        EXPECT_FALSE(d.MyCalendar1->isEnabled());
        EXPECT_FALSE(d.ButtonHeute->isEnabled());
        EXPECT_FALSE(d.ButtonSchulferien->isEnabled());
        EXPECT_EQ(d.ComboBoxVTag->currentIndex(), 0);  // Thursday by weekday
        Bildschirmfoto(d, "TagEingabeDialog_AllgemeinerTag");
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    });
    EXPECT_EQ(ergebnis, mrOk);
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(fahrttag.NurTagesart);
    EXPECT_EQ(fahrttag.Datum, D(2026, 4, 30));
    // 30 April 2026 is a Thursday, so the weekday kind is 1.
    EXPECT_EQ(fahrttag.VTag, 1);
}

// A fahrttag that already holds a general day opens with the general-day radio checked and focus
// on the day-kind combo. Stepping it changes the following-night and previous-night combos at
// once: Saturday gives Sunday kind for the following night. The final Up returns to Saturday,
// giving VTag 2, following night 3 and previous night 2, while the date stays put.
TEST_F(TagEingabeDialogTest, AllgemeinerSonnabendBringtSonntagsnacht) {
    fahrttag.NurTagesart = true;
    fahrttag.Datum = D(2026, 3, 10);
    fahrttag.VTagVornacht = 1;
    fahrttag.VTag = 1;
    fahrttag.VTagFolgenacht = 1;
    const int ergebnis = Waehlen([&](TTagEingabeDialog& d) {
        EXPECT_TRUE(d.RadioButtonAllgTag->isChecked());
        EXPECT_EQ(d.focusWidget(), d.ComboBoxVTag);
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxVTag->currentText()), "Montag bis Freitag");
        QTest::keyClick(d.ComboBoxVTag, Qt::Key_Down);
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxVTag->currentText()), "Sonnabend");
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxFTag->currentText()), "Sonn- und Feiertag");
        EXPECT_EQ(d.ComboBoxVTagV->currentIndex(), 1);
        QTest::keyClick(d.ComboBoxVTag, Qt::Key_Down);  // Sunday: a working night follows
        EXPECT_EQ(d.ComboBoxFTag->currentIndex(), 0);
        QTest::keyClick(d.ComboBoxVTag, Qt::Key_Up);
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    });
    EXPECT_EQ(ergebnis, mrOk);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(fahrttag.NurTagesart);
    EXPECT_EQ(fahrttag.VTag, 2);
    EXPECT_EQ(fahrttag.VTagFolgenacht, 3);
    EXPECT_EQ(fahrttag.VTagVornacht, 2);
    EXPECT_EQ(fahrttag.Datum, D(2026, 3, 10));
}

// In wizard mode the OK button reads "Weiter  >" and Back is visible. Back answers mrRetry, yet
// unlike Cancel it still leaves Easter Monday's kinds (all 3) in fahrttag.
TEST_F(TagEingabeDialogTest, AssistentGehtZurueck) {
    fahrttag.Datum = D(2026, 4, 6);
    const int ergebnis = Waehlen(
        [&](TTagEingabeDialog& d) {
            EXPECT_EQ(Text(d.ButtonOK), "Weiter  >");
            EXPECT_TRUE(d.ButtonZuruck->isVisible());
            NichtsAbgeschnitten(&d, "TagEingabeDialog_Assistent");
            QTest::mouseClick(d.ButtonZuruck, Qt::LeftButton);
        },
        true);
    EXPECT_EQ(ergebnis, mrRetry);
    EXPECT_EQ(fahrttag.Datum, D(2026, 4, 6));
    EXPECT_EQ(fahrttag.VTag, 3);
    EXPECT_EQ(fahrttag.VTagVornacht, 3);
    EXPECT_EQ(fahrttag.VTagFolgenacht, 3);
}

// A double click on the current cell accepts as OK does. 14 March is a Saturday, so VTag is 2.
TEST_F(TagEingabeDialogTest, DoppelklickAufDenKalender) {
    fahrttag.Datum = D(2026, 3, 14);
    const int ergebnis = Waehlen([&](TTagEingabeDialog& d) {
        QTableView* ansicht = Ansicht(d);
        const QRect zelle = ansicht->visualRect(ansicht->currentIndex());
        QTest::mouseDClick(ansicht->viewport(), Qt::LeftButton, Qt::NoModifier, zelle.center());
    });
    EXPECT_EQ(ergebnis, mrOk);
    EXPECT_EQ(fahrttag.Datum, D(2026, 3, 14));
    EXPECT_EQ(fahrttag.VTag, 2);
    EXPECT_FALSE(fahrttag.NurTagesart);
}

// The grid has 61 rows starting at 1 March, so row 9 is 10 March, and 61 rows reach 30 April.
// Twenty-four steps down reach row 33: row 31 is 1 April, so row 33 is 3 April. Column 3 holds the
// date and column 4 the NI mark. OK in this dialog moves the day dialog's calendar to that day.
TEST_F(TagEingabeDialogTest, SchulferienKalenderSetztDenTag) {
    fahrttag.Datum = D(2026, 3, 10);
    schulferien = [](TSchultageDialog& s) {
        s.show();
        QApplication::processEvents();
        EXPECT_EQ(QStringZuAnsi(s.windowTitle()), "Kalender mit Schulferien");
        EXPECT_EQ(Text(s.LabelLander), "NI = Niedersachsen, HB = Bremen");
        EXPECT_TRUE(s.DrawGrid1->isVisible());
        EXPECT_EQ(s.DrawGrid1->rowCount(), 61);
        EXPECT_EQ(s.DrawGrid1->currentRow(), 9);  // 10 March
        EXPECT_EQ(QStringZuAnsi(s.DrawGrid1->horizontalHeaderItem(4)->text()), "NI");
        // Down the grid to Good Friday.
        for (int i = 0; i < 24; ++i) QTest::keyClick(s.DrawGrid1, Qt::Key_Down);
        EXPECT_EQ(QStringZuAnsi(s.DrawGrid1->item(s.DrawGrid1->currentRow(), 3)->text()), "03.04.2026");
        EXPECT_EQ(QStringZuAnsi(s.DrawGrid1->item(s.DrawGrid1->currentRow(), 4)->text()), "F");
        Bildschirmfoto(s, "SchultageDialog");
        NichtsAbgeschnitten(&s, "SchultageDialog");
        QTest::mouseClick(s.ButtonOK, Qt::LeftButton);
        return s.result();
    };
    const int ergebnis = Waehlen([&](TTagEingabeDialog& d) {
        QTest::mouseClick(d.ButtonSchulferien, Qt::LeftButton);
        EXPECT_EQ(d.MyCalendar1->CalendarDate(), D(2026, 4, 3));
        EXPECT_EQ(Text(d.LabelMonatJahr), "April 2026");
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    });
    EXPECT_EQ(ergebnis, mrOk);
    EXPECT_EQ(fahrttag.Datum, D(2026, 4, 3));
    EXPECT_EQ(fahrttag.VTag, 3);
    EXPECT_EQ(fahrttag.Sondertage[0].SondertagWert(1), TSondertagesatz::kGiltNicht);
}

// With an empty school-day set, the dialog's button starts disabled. Called directly, the
// school-holiday calendar still opens once, shows the note and reports true after OK.
TEST_F(TagEingabeDialogTest, OhneSchultageBleibtDerKnopfAus) {
    TAnzeigeSchultage leer;
    AnzeigeSchultage = &leer;
    {
        TTagEingabeDialog d;
        EXPECT_FALSE(d.ButtonSchulferien->isEnabled());
    }
    ModalAntworter antworter([](TModalAnfrage& a) {
        auto* s = qobject_cast<TSchultageDialog*>(a.Dialog);
        if (!s) return static_cast<int>(mrCancel);
        EXPECT_EQ(Text(s->LabelLander), "Es sind keine Schultage für diese Anzeige definiert.");
        QTest::mouseClick(s->ButtonOK, Qt::LeftButton);
        return s->result();
    });
    EXPECT_TRUE(SchulferienKalenderZeigen(nullptr, &k.kalender));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    // Without a calendar the grid stays hidden and OK keeps the dialog open.
    TSchultageDialog ohne;
    // With no calendar set the grid is hidden, and ButtonOKClick does not reach mrOk.
    ohne.KalenderSetzen(nullptr);
    EXPECT_TRUE(ohne.DrawGrid1->isHidden());
    ohne.ButtonOKClick();
    EXPECT_NE(ohne.result(), mrOk);
}

// The dialog opens with its frame's top-left at the stored bounds. The move to 60,70 is written
// back to the record even though the dialog is cancelled.
TEST_F(TagEingabeDialogTest, FensterdatenWerdenGemerkt) {
    TWindowData fenster;
    fenster.SetBounds({40, 50, 440, 450});
    fahrttag.Datum = D(2026, 3, 10);
    ModalAntworter antworter([](TModalAnfrage& a) {
        auto* d = qobject_cast<TTagEingabeDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrOk);
        // The record holds the frame's position: the shown window's frame stands there.
        d->show();
        QApplication::processEvents();
        EXPECT_EQ(d->frameGeometry().topLeft(), QPoint(40, 50));
        d->move(60, 70);
        QApplication::processEvents();
        return static_cast<int>(mrCancel);
    });
    EXPECT_EQ(TagWaehlen(nullptr, fahrttag, false, &fenster), mrCancel);
    EXPECT_EQ(fenster.GetBounds().Left, 60);
    EXPECT_EQ(fenster.GetBounds().Top, 70);
}

}  // namespace
