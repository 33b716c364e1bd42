// The calendar editor as a planner meets it: the command "Kalender" reads the program calendar, the grid
// shows it, column commands change it, days are entered as text and added; "Ja" rewrites the calendar file
// (read at once by the program), "Nein" saves elsewhere, and a failing write names the file and leaves the
// old one as it was.
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <algorithm>
#include <cerrno>

#include "foundation/druck/Canvas.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable_window/ui/kalender/KalenderDialog.h"
#include "timetable_window/ui/kalender/KalenderTageDialoge.h"

namespace {

// The first row of the test calendar (1 March 2026); tests reach other rows by adding days, so
// KalErster + 2 is 3 March, grid row 2.
const TDateTime KalErster = DatumKodieren(2026, 3, 1);

// Before each test, writes a fresh one-month calendar into the test folder and keeps its bytes in
// alt, so a test can prove that the file on disk did not change.
class KalenderDialogTest : public ::testing::Test {
protected:
    // March 2026, three special days: 1 green, 2 red, 3 undefined.
    void SetUp() override {
        TKalenderTagesListe liste;
        // One row per day of March, 31 rows in all, which is the row count the dialog tests
        // expect.
        for (int i = 0; i < 31; ++i) {
            auto z = std::make_unique<TKalenderzeilendaten>();
            z->Datum = KalErster + i;
            const int w = Wochentag(z->Datum);
            // A weekday of 0 gives day kind 3, 6 gives 2, every other day 1; VTag and VTagV are
            // set alike.
            z->VTag = z->VTagV = w == 0 ? 3 : w == 6 ? 2 : 1;
            z->Geltung = "2026";
            // The grid shows special days 1 to 3 in columns 5 to 7: value 1 is shown as "A" on
            // green, 2 as "-", and 0 as "/".
            z->Sondertage.SetWert(1, 1);
            z->Sondertage.SetWert(2, 2);
            z->Sondertage.SetWert(3, 0);
            liste.Add(std::move(z));
        }
        // The shared QuoradaKalender is what Wert reads and what KalenderBefehl edits and
        // overwrites, so it must point at the test file before anything is written.
        QuoradaKalender->DateinameSetzen(system.ordner.Text() + "DATA\\KALENDER.TXT");
        // The file exists, empty, before AlleZeilenSchreiben writes the rows into it.
        system.ordner.Schreiben("DATA/KALENDER.TXT", "");
        QuoradaKalender->AlleZeilenSchreiben(&liste);
        // The snapshot is taken after the write, so alt holds the calendar exactly as the program
        // would read it.
        alt = system.ordner.Lesen("DATA/KALENDER.TXT");
    }

    // Reads from the program calendar, not from a dialog copy, and takes the value from the first
    // entry of the record (GetTag(1)). A missing day fails the test and yields -1, so the caller's
    // check fails too instead of following a null pointer.
    int Wert(TDateTime datum, int sondertag) {
        auto satz = QuoradaKalender->TagLesen(datum);
        EXPECT_TRUE(satz);
        return satz ? satz->GetTag(1).Sondertage.SondertagWert(sondertag) : -1;
    }

    FahrplanTestSystem system;
    std::string alt;
};

// A missing item gives "<keine Zelle>", so a wrong grid shape shows up as a readable mismatch
// rather than a null dereference.
std::string KalenderZellText(TKalenderDialog* d, int zeile, int spalte) {
    const QTableWidgetItem* item = d->DrawGridKalender->item(zeile, spalte);
    return item ? QStringZuAnsi(item->text()) : std::string("<keine Zelle>");
}

TEST_F(KalenderDialogTest, JaSchreibtDenKalenderUndDasProgrammLiestIhnSofort) {
    // Precondition: 3 March starts green for special day 1, so the later value 2 can only come
    // from the dialog.
    ASSERT_EQ(Wert(KalErster + 2, 1), 1);
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = GezeigterDialog<TKalenderDialog>(a)) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Kalender bearbeiten"));
            EXPECT_EQ(d->DrawGridKalender->rowCount(), 31);
            // Five fixed columns plus the three special-day columns 5 to 7 give 8.
            EXPECT_EQ(d->DrawGridKalender->columnCount(), 8);
            EXPECT_EQ(KalenderZellText(d, 0, 2), "01.03.2026");
            EXPECT_EQ(KalenderZellText(d, 0, 1), "So");
            EXPECT_EQ(KalenderZellText(d, 0, 5), "A");
            EXPECT_EQ(KalenderZellText(d, 0, 6), "-");
            EXPECT_EQ(KalenderZellText(d, 0, 7), "/");
            EXPECT_EQ(d->DrawGridKalender->item(0, 5)->background().color(),
                      FarbeAlsQColor(KalenderFarben::Gruen));
            EXPECT_EQ(d->LabelSondertagName->text(), QStringLiteral("Sondertag 1:"));
            EXPECT_EQ(QStringZuAnsi(d->LabelDatum->text()), "So., 1. März 2026");
            EXPECT_EQ(QStringZuAnsi(d->LabelSondertag->text()),
                      "<Sondertag 1 ist nicht in Sondertageliste vorhanden>");
            Fotografieren(d, "KalenderDialog");
            // Row 2, column 5 is 3 March, special day 1; "ActionBisHierRot" turns it red ("-")
            // while row 3 keeps "A", so the change stops at the current row.
            d->DrawGridKalender->setCurrentCell(2, 5);
            d->Aktion("ActionBisHierRot")->trigger();
            EXPECT_EQ(KalenderZellText(d, 2, 5), "-");
            EXPECT_EQ(KalenderZellText(d, 3, 5), "A");
            // OK closes the modal dialog; its result is passed back as the answer to this request.
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        // The overwrite question comes only after the dialog has closed with OK.
        if (a.Art == TModalArt::Meldung) {
            EXPECT_EQ(a.Text,
                      "Soll die bestehende Kalenderdatei #BBB" +
                          PfadFuerAnzeige(QuoradaKalender->Dateiname()) +
                          "#bbb mit den geänderten Daten überschrieben werden?\r\rKlicken Sie auf Nein, "
                          "wenn der Kalender in einer anderen Datei gespeichert werden soll. Eine andere "
                          "Datei wird jedoch nicht vom Programm genutzt.");
            EXPECT_EQ(a.Knoepfe, Knopf(mbJa) | Knopf(mbNein));
            // Yes chooses to overwrite the calendar file that the program uses.
            return static_cast<int>(mrYes);
        }
        // Any other request is unexpected and fails the test.
        ADD_FAILURE() << a.Text;
        return static_cast<int>(mrCancel);
    });
    // Runs the whole command with no parent window: reading, the dialog, the question and the
    // write.
    KalenderBefehl(nullptr);
    // Exactly two requests: the dialog and the overwrite question.
    EXPECT_EQ(antworter.Anfragen.size(), 2u);
    // The program calendar already returns the new value with no reload, and the day after the
    // current row keeps its old value.
    EXPECT_EQ(Wert(KalErster + 2, 1), 2);
    EXPECT_EQ(Wert(KalErster + 3, 1), 1);
    EXPECT_NE(system.ordner.Lesen("DATA/KALENDER.TXT"), alt);
}

TEST_F(KalenderDialogTest, NeinSpeichertInEineAndereDatei) {
    const std::string andere = system.ordner.Text() + "anders.txt";
    const std::string datei = QuoradaKalender->Dateiname();
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = GezeigterDialog<TKalenderDialog>(a)) {
            // Row 0, column 7 is special day 3 (value 0 in every row); "ActionSpalteGruen" applies
            // to the whole column, so row 5 changes as well.
            d->DrawGridKalender->setCurrentCell(0, 7);
            d->Aktion("ActionSpalteGruen")->trigger();
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        // No leads to the save-as dialog instead of overwriting.
        if (a.Art == TModalArt::Meldung) return static_cast<int>(mrNo);
        if (a.Art == TModalArt::DateiSpeichern) {
            EXPECT_EQ(a.Titel, "Kalender speichern unter");
            EXPECT_EQ(a.StandardEndung, "txt");
            EXPECT_EQ(a.Filter, "Kalender-Dateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
            // The chosen path goes back to the caller through a.DateiName.
            a.DateiName = andere;
            return static_cast<int>(mrOk);
        }
        return static_cast<int>(mrCancel);
    });
    KalenderBefehl(nullptr);
    // Saving elsewhere leaves the program file, its name and the value it returns as they were.
    EXPECT_EQ(system.ordner.Lesen("DATA/KALENDER.TXT"), alt);
    EXPECT_EQ(QuoradaKalender->Dateiname(), datei);
    EXPECT_EQ(Wert(KalErster + 5, 3), 0);
    // A separate calendar object reads the other file, so this check does not depend on the shared
    // one.
    TQuoradaKalender anders;
    anders.DateinameSetzen(andere);
    const auto zeilen = anders.AlleZeilenLesen();
    ASSERT_EQ(zeilen->Count(), 31);
    // Row 5 is 6 March; value 1 shows that the column command reached it.
    EXPECT_EQ(zeilen->Items(5)->Sondertage.SondertagWert(3), 1);
}

TEST_F(KalenderDialogTest, SchreibfehlerNenntDieDateiUndLaesstDieAlteStehen) {
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = GezeigterDialog<TKalenderDialog>(a)) {
            // Inverting changes the rows; OK then goes on to the overwrite question.
            d->Aktion("ActionInvertieren")->trigger();
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        // Only the Ja/Nein question is answered with Yes; the error message that follows gets Ok.
        if (a.Art == TModalArt::Meldung && a.Knoepfe == (Knopf(mbJa) | Knopf(mbNein)))
            return static_cast<int>(mrYes);
        return static_cast<int>(mrOk);
    });
    {
        // While this object is in scope, every write step fails with ENOSPC; the block ends it
        // before the file is read back.
        DateiSchrittStoerung voll([](TDateiSchritt s, const std::filesystem::path&) {
            return s == TDateiSchritt::Schreiben ? ENOSPC : 0;
        });
        KalenderBefehl(nullptr);
    }
    // Three requests: the dialog, the question, and the error message as the last.
    ASSERT_EQ(antworter.Anfragen.size(), 3u);
    const TModalAnfrage& fehler = antworter.Anfragen[2];
    EXPECT_EQ(fehler.MeldungsArt, mdFehler);
    // rfind(prefix, 0) == 0 tests that the text starts with the prefix, which names the calendar
    // file; the reason after the blank line may vary.
    EXPECT_EQ(fehler.Text.rfind("Fehler beim Speichern des Kalenders " +
                                    PfadFuerAnzeige(QuoradaKalender->Dateiname()) + ":\r\r",
                                0),
              0u)
        << fehler.Text;
    EXPECT_EQ(system.ordner.Lesen("DATA/KALENDER.TXT"), alt);
    // The program calendar keeps the old value: the failed write changed neither the file nor the
    // data in memory.
    EXPECT_EQ(Wert(KalErster + 5, 1), 1);
}

TEST_F(KalenderDialogTest, SpeichernUnterZeigtFehlerUndFragtWieder) {
    TKalenderTagesListe zeilen;
    // A copy of the rows is saved; the shared calendar only supplies the file name.
    zeilen.Assign(*QuoradaKalender->AlleZeilenLesen());
    int dialoge = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::DateiSpeichern) {
            ++dialoge;
            // The first pick names a folder that does not exist, so the write fails; the second
            // dialog is cancelled.
            if (dialoge == 1) a.DateiName = system.ordner.Text() + "fehlt\\ordner\\k.txt";
            return static_cast<int>(dialoge == 1 ? mrOk : mrCancel);
        }
        return static_cast<int>(mrOk);
    });
    // The cancel after the error makes the result false.
    EXPECT_FALSE(KalenderSpeichernUnter(*QuoradaKalender, zeilen));
    EXPECT_EQ(dialoge, 2);
    // The requests are file dialog, error message, file dialog; the error is the second.
    ASSERT_EQ(antworter.Anfragen.size(), 3u);
    // Unlike the failed overwrite, this message has no file name before the reason.
    EXPECT_EQ(antworter.Anfragen[1].Text.rfind("Fehler beim Speichern des Kalenders:\r\r", 0), 0u);
    // A failed save-as leaves the program's calendar file name as it was.
    EXPECT_EQ(QuoradaKalender->Dateiname(), system.ordner.Text() + "DATA\\KALENDER.TXT");
}

TEST_F(KalenderDialogTest, TageAlsTextRotMachtDieAnderenGruen) {
    TKalenderTagesListe zeilen;
    zeilen.Assign(*QuoradaKalender->AlleZeilenLesen());
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = GezeigterDialog<TKalenderDialog>(a)) {
            // Row 4, column 6 selects special day 2 for the text dialog.
            d->DrawGridKalender->setCurrentCell(4, 6);
            d->Aktion("ActionTageManuell")->trigger();
            EXPECT_EQ(KalenderZellText(d, 0, 6), "-");
            EXPECT_EQ(KalenderZellText(d, 1, 6), "B");
            EXPECT_EQ(KalenderZellText(d, 2, 6), "-");
            EXPECT_EQ(KalenderZellText(d, 3, 6), "B");
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        if (auto* d = GezeigterDialog<TKalenderTageManuellDialog>(a)) {
            EXPECT_EQ(d->LabelST->text(), QStringLiteral("&Sondertag 2:"));
            EXPECT_EQ(d->EditTage->text(), QString());  // special day 2 applies on no day
            EXPECT_TRUE(d->RadioButtonAlsIst->isChecked());
            // Names 1 and 3 March; with "is not" chosen and existing days not kept, the named days
            // become red and every other day green.
            Tippen(d->EditTage, "1.,3.3.2026");
            QTest::mouseClick(d->RadioButtonAlsIstNicht, Qt::LeftButton);
            EXPECT_FALSE(d->CheckBoxVorhandeneBehalten->isChecked());
            Fotografieren(d, "KalenderTageManuellDialog");
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        ADD_FAILURE() << a.Text;
        return static_cast<int>(mrCancel);
    });
    // KalenderBearbeiten edits the given list in place and returns true after OK.
    ASSERT_TRUE(KalenderBearbeiten(nullptr, zeilen, nullptr));
    // 1 March now has value 2 (red) and 2 March has 1 (green) in the list itself.
    EXPECT_EQ(zeilen.Items(0)->Sondertage.SondertagWert(2), 2);
    EXPECT_EQ(zeilen.Items(1)->Sondertage.SondertagWert(2), 1);
}

TEST_F(KalenderDialogTest, TageAlsTextBleibtOffenOhneTage) {
    TKalenderTageManuellDaten daten;
    daten.Sondertag = 1;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = GezeigterDialog<TKalenderTageManuellDialog>(a)) {
            // "5.6" has no year, so OK shows the message and the dialog stays open with result
            // Rejected.
            Tippen(d->EditTage, "5.6");
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->result(), QDialog::Rejected);
            d->EditSTBezeichnung->setText(QStringLiteral("vom 24.12. bis 26.12.2025"));
            // The arrow button copies the designation text into the field of days.
            QTest::mouseClick(d->BitBtnSTBezNachUnten, Qt::LeftButton);
            EXPECT_EQ(d->EditTage->text(), QStringLiteral("vom 24.12. bis 26.12.2025"));
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        EXPECT_EQ(a.Text, "Der letzte Ausdruck muss einen Monat und ein Jahr enthalten.");
        return static_cast<int>(mrOk);
    });
    ASSERT_TRUE(KalenderTageManuellAusfuehren(nullptr, daten));
    // 24, 25 and 26 December 2025 give three days.
    EXPECT_EQ(daten.Tage.Count(), 3);
}

// A special day set on a day after 2100 that the text cannot name: "Tage als Text eingeben" says so and
// does not open, so an OK cannot drop that day; the data stay as they were.
TEST_F(KalenderDialogTest, TageAlsTextMitTagNach2100OeffnetNichtUndVerliertNichts) {
    TKalenderTageManuellDaten daten;
    daten.Sondertag = 1;
    // The span of days runs past 2100.
    daten.ErsterTag = DatumKodieren(2099, 12, 1);
    daten.LetzterTag = DatumKodieren(2115, 6, 11);
    daten.Tage.Add(DatumKodieren(2099, 12, 24));
    // 5 March 2105 cannot be written as text, so the dialog refuses to open.
    daten.Tage.Add(DatumKodieren(2105, 3, 5));
    std::vector<TModalAnfrage> meldungen;
    bool gezeigt = false;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (GezeigterDialog<TKalenderTageManuellDialog>(a)) {
            gezeigt = true;
            return static_cast<int>(mrOk);
        }
        meldungen.push_back(a);
        return static_cast<int>(mrOk);
    });
    // Returns false without showing the dialog; the error message is the only request.
    EXPECT_FALSE(KalenderTageManuellAusfuehren(nullptr, daten));
    EXPECT_FALSE(gezeigt);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].MeldungsArt, mdFehler);
    EXPECT_NE(meldungen[0].Text.find("Der 5.3.2105 liegt außerhalb der Jahre 1900 bis 2100"), std::string::npos)
        << meldungen[0].Text;
    // Both days are still there, in their order.
    EXPECT_EQ(daten.Tage.Werte(), (std::vector<TDateTime>{DatumKodieren(2099, 12, 24), DatumKodieren(2105, 3, 5)}));
}

TEST_F(KalenderDialogTest, KalendertageHinzufuegenMitUndOhneGeltungszeit) {
    TKalenderTagesListe zeilen;
    zeilen.Assign(*QuoradaKalender->AlleZeilenLesen());
    // With no holiday scheme file set, adding days reports the scheme as not found, with an empty
    // name between the two spaces.
    ErweiterteEinstellungen->KalFTSFilename.clear();
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = GezeigterDialog<TKalenderDialog>(a)) {
            d->Aktion("ActionTageHinzufugen")->trigger();
            // 31 rows plus the 7 new days give 38.
            EXPECT_EQ(d->DrawGridKalender->rowCount(), 38);
            // "Unten" appends the new days after the last row, so they begin on 1 April.
            EXPECT_EQ(KalenderZellText(d, 31, 2), "01.04.2026");
            EXPECT_EQ(KalenderZellText(d, 31, 4), "Mo-Fr");
            // The new days have ten special days: the grid shows ten columns.
            EXPECT_EQ(d->DrawGridKalender->columnCount(), 15);
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        if (auto* d = GezeigterDialog<TKalendertageHinzufugenDialog>(a)) {
            // The defaults are the period "2026" of the existing rows and 365 days.
            EXPECT_EQ(d->EditGZeit->text(), QStringLiteral("2026"));
            EXPECT_EQ(d->UpDownAnzahl->value(), 365);
            EXPECT_TRUE(d->RadioButtonUnten->isChecked());
            Fotografieren(d, "KalendertageHinzufugenDialog");
            // An empty period makes OK show a message and keep the dialog open.
            Tippen(d->EditGZeit, "");
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
            Tippen(d->EditGZeit, "2026");
            // Seven days keep the grid small: 1 to 7 April.
            d->UpDownAnzahl->setValue(7);
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        return static_cast<int>(mrOk);
    });
    ASSERT_TRUE(KalenderBearbeiten(nullptr, zeilen, nullptr));
    EXPECT_EQ(zeilen.Count(), 38);
    std::vector<std::string> meldungen;
    for (const TModalAnfrage& a : antworter.Anfragen)
        if (a.Art == TModalArt::Meldung) meldungen.push_back(a.Text);
    // The messages come in this order: first the missing period, then the missing scheme.
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Keine Geltungszeit (Fahrplanperiode) angegeben.",
                                                   "Feiertagsschema  nicht gefunden."}));
}

TEST_F(KalenderDialogTest, MusterbitfeldOhneTageDerGeltungszeit) {
    TKalenderTagesListe zeilen;
    zeilen.Assign(*QuoradaKalender->AlleZeilenLesen());
    // Known clipboard text, so the check below shows that the action did not copy anything.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = GezeigterDialog<TKalenderDialog>(a)) {
            d->Aktion("ActionMusterbitfeld")->trigger();
            // Cancel makes KalenderBearbeiten return false.
            return static_cast<int>(mrCancel);
        }
        return static_cast<int>(mrOk);
    });
    EXPECT_FALSE(KalenderBearbeiten(nullptr, zeilen, nullptr));
    // The message comes while the dialog is shown, so it is recorded first.
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[0].Text.rfind("Keine Verkehrstage für Geltungszeit ", 0), 0u);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
}

TEST_F(KalenderDialogTest, PlatzDesDialogsBleibtErhaltenUndKommtAufDenBildschirm) {
    TKalenderTagesListe zeilen;
    zeilen.Assign(*QuoradaKalender->AlleZeilenLesen());
    TWindowData& platz = DesktopEinstellungen->KalenderBearbeitenFormData;
    // The saved place lies far off every screen and is 800 by 600 in size.
    platz.SetBounds({100000, 100000, 100800, 100600});
    QRect gezeigt, verschoben;
    int rahmenBreite = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TKalenderDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        gezeigt = d->frameGeometry();
        // The difference between frame and client width is what the window frame adds.
        rahmenBreite = gezeigt.width() - d->width();
        // The dialog is moved, then cancelled; its place is saved even though it was cancelled.
        d->move(40, 50);
        verschoben = d->geometry();
        return static_cast<int>(mrCancel);
    });
    EXPECT_FALSE(KalenderBearbeiten(nullptr, zeilen, nullptr));
    // Whole on the screen with its frame, at its bottom edge, as wide as the screen lets it be.
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(bereich.contains(gezeigt))
        << gezeigt.x() << "," << gezeigt.y() << " " << gezeigt.width() << "x" << gezeigt.height();
    EXPECT_EQ(gezeigt.bottom(), bereich.bottom());
    // 800 plus the frame, but never wider than the screen.
    EXPECT_EQ(gezeigt.width(), std::min(800 + rahmenBreite, bereich.width()));
    // The saved bounds are the moved geometry, with Right as left plus width.
    EXPECT_EQ(platz.GetBounds().Left, verschoben.left());
    EXPECT_EQ(platz.GetBounds().Top, verschoben.top());
    EXPECT_EQ(platz.GetBounds().Right, verschoben.left() + verschoben.width());
}

}  // namespace
