// The count of simultaneous trips as a planner runs it: the dialog with its checks and its up-down, the
// whole command on the sample (CSV file in the chosen folder, the chart in the page view), and the chart
// printed to a PDF file of one landscape page.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "foundation/druck/Canvas.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/SeitenansichtForm.h"
#include "foundation/zeit/Datum.h"
#include "planner/grund/PlanerUmgebung.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TempOrdner.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable_window/fenster/DatumsTexte.h"
#include "timetable_window/ui/werkzeuge/GleichzeitigeFahrtenDialog.h"
#include "timetable_window/werkzeuge/GleichzeitigeFahrten.h"
#include "timetable_window/werkzeuge/GleichzeitigeFahrtenAusdruck.h"

namespace {

TGleichzeitigeFahrtenEinstellungen GlzDialogEinstellungen() {
    TGleichzeitigeFahrtenEinstellungen e;
    e.VDatum = DatumKodieren(2026, 3, 9);
    return e;
}

// Stepping shows the up-down's grid as the test fixes it: single steps below 10 and steps of five
// from 10 on, so from 8 the presses go 8, 9, 10, 15, 20 and back 15, 10, 5, 4.
TEST(GleichzeitigeFahrtenDialog, FelderUndIntervallschritte) {
    TGleichzeitigeFahrtenEinstellungen e = GlzDialogEinstellungen();
    // Each modal request reaches this answer; GezeigterDialog yields the dialog only when the
    // request is this dialog, anything else is cancelled.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TGleichzeitigeFahrtenDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        EXPECT_EQ(QStringZuAnsi(d->windowTitle()), "Gleichzeitige Fahrten zählen");
        EXPECT_EQ(d->EditVDatum->text(), QStringLiteral("9.3.2026"));
        EXPECT_EQ(d->UpDownIntervall->value(), 10);
        EXPECT_EQ(d->UpDownIntervall->minimum(), 1);
        EXPECT_EQ(d->UpDownIntervall->maximum(), 1920);
        EXPECT_EQ(d->EditVonZeit->text(), QStringLiteral("3.00"));
        // The end time may lie past 24.00; 27.00 is the shown default.
        EXPECT_EQ(d->EditBisZeit->text(), QStringLiteral("27.00"));
        EXPECT_FALSE(d->CheckBoxAlsCSVSpeichern->isChecked());
        Fotografieren(d, "GleichzeitigeFahrtenDialog");
        d->UpDownIntervall->setValue(8);
        std::vector<int> hoch, runter;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(d->UpDownIntervall, Qt::Key_Up);
            hoch.push_back(d->UpDownIntervall->value());
        }
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(d->UpDownIntervall, Qt::Key_Down);
            runter.push_back(d->UpDownIntervall->value());
        }
        EXPECT_EQ(hoch, (std::vector<int>{9, 10, 15, 20}));
        EXPECT_EQ(runter, (std::vector<int>{15, 10, 5, 4}));
        Tippen(d->EditVonZeit, "6");
        Tippen(d->EditBisZeit, "8:30");
        // A click toggles the box from its unticked default, so the stored flag ends up true.
        d->CheckBoxAlsCSVSpeichern->click();
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(GleichzeitigeFahrtenDialogAusfuhren(nullptr, e));
    // Only the settings after OK are checked: the last down press left 4, and the typed times come
    // back as hours times 100 plus minutes, "6" as 600 and "8:30" as 830.
    EXPECT_EQ(e.Intervall, 4);
    EXPECT_EQ(e.VonZeit, 600);
    EXPECT_EQ(e.BisZeit, 830);
    EXPECT_TRUE(e.AlsCSVSpeichern);
}

// Three refusals in a row, each raising one message while the dialog stays visible; requests that
// are not the dialog are those messages, collected and answered with OK, and the final cancel
// makes the run return false.
TEST(GleichzeitigeFahrtenDialog, FehlerHaltenDenDialogOffen) {
    TGleichzeitigeFahrtenEinstellungen e = GlzDialogEinstellungen();
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TGleichzeitigeFahrtenDialog>(a);
        if (!d) {
            meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        }
        Tippen(d->EditVDatum, "32.1.2026");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        Tippen(d->EditVDatum, "10.3.2026");
        // Date is made valid again so that only the time order, 9 after 8, is refused next.
        Tippen(d->EditVonZeit, "9");
        Tippen(d->EditBisZeit, "8");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        // The up-down never goes below 1; an interval of 0 is refused all the same.
        d->UpDownIntervall->setMinimum(0);
        d->UpDownIntervall->setValue(0);
        // A valid end time again, so the third message comes from the interval alone.
        Tippen(d->EditBisZeit, "10");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        QTest::mouseClick(d->ButtonAbbrechen, Qt::LeftButton);
        return d->result();
    });
    EXPECT_FALSE(GleichzeitigeFahrtenDialogAusfuhren(nullptr, e));
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[0], "Ungültige Eingabe für Datum:\r\r'32.1.2026' ist keine gültige Datumsangabe.");
    EXPECT_EQ(meldungen[1], "Die Endzeit liegt vor der Anfangszeit.");
    EXPECT_EQ(meldungen[2], "Das Intervall muss größer als Null sein.");
    EXPECT_EQ(e.VonZeit, 300);  // the settings keep their values
}

class GleichzeitigeFahrtenBeispiel : public EditorDialogBeispiel {
protected:
    // A Tuesday of the sample's calendar with type 1.
    TDateTime Werktag() {
        // Looks only from the second third of the calendar rows onward (from row 100 of 300) and
        // takes the first row with day type 1 on weekday 2; without one the test fails and the
        // date 0 is used.
        const auto zeilen = QuoradaKalender->AlleZeilenLesen();
        for (int i = zeilen->Count() / 3; i < zeilen->Count(); ++i)
            if (zeilen->Items(i)->VTag == 1 && Wochentag(zeilen->Items(i)->Datum) == 2)
                return zeilen->Items(i)->Datum;
        ADD_FAILURE() << "kein Werktag";
        return 0;
    }
};

// Runs the whole command: the dialog is accepted unchanged, the save request is redirected into a
// subfolder, and the page view is measured by counting pixels of the bar colour before it is
// cancelled.
TEST_F(GleichzeitigeFahrtenBeispiel, BefehlSchreibtCSVUndZeigtDasDiagramm) {
    TempOrdner ordner;
    TGleichzeitigeFahrtenEinstellungen e = GlzDialogEinstellungen();
    e.VDatum = Werktag();
    e.AlsCSVSpeichern = true;
    e.ZielOrdner = ordner.Text();
    int balkenPixel = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = GezeigterDialog<TGleichzeitigeFahrtenDialog>(a)) {
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        if (a.Art == TModalArt::DateiSpeichern) {
            EXPECT_EQ(a.DateiName, "GlZeitFrt.csv");
            EXPECT_EQ(a.Verzeichnis, ordner.Text());
            // The answer changes the chosen path, which is how the stored target folder becomes
            // the subfolder checked below.
            a.DateiName = ordner.Text() + "ausgabe\\GlZeitFrt.csv";
            return static_cast<int>(mrOk);
        }
        if (auto* v = GezeigterDialog<TSeitenansichtForm>(a)) {
            EXPECT_EQ(v->Dokument->Seitenzahl, 1);
            EXPECT_EQ(v->Dokument->Orientierung, 1);
            EXPECT_GT(v->SeitenBreite, v->SeitenHoehe);
            const QImage seite = v->Bild;
            // Only pixels exactly equal to this bar colour on the rendered page image are counted.
            const QColor balken = FarbeAlsQColor(PaletteRGB(30, 144, 255));
            for (int y = 0; y < seite.height(); ++y)
                for (int x = 0; x < seite.width(); ++x)
                    if (seite.pixelColor(x, y) == balken) ++balkenPixel;
            v->resize(1100, 800);
            Bildschirmfoto(v, "GleichzeitigeFahrten_Seitenansicht");
            seite.save(BildDatei("GleichzeitigeFahrten_Seite.png"));
            return static_cast<int>(mrCancel);
        }
        ADD_FAILURE() << a.Text;
        return static_cast<int>(mrCancel);
    });
    // The redirected file goes into this subfolder, so it has to exist before the command writes
    // there.
    std::filesystem::create_directories(ordner.Pfad() / "ausgabe");
    GleichzeitigeFahrtenZaehlen(nullptr, e);
    EXPECT_GT(balkenPixel, 200);  // a weekday gives bars
    EXPECT_EQ(e.ZielOrdner, ordner.Text() + "ausgabe\\");
    const std::string csv = ordner.Lesen("ausgabe/GlZeitFrt.csv");
    // rfind with start 0 tests the prefix: the header, then the first 10-minute interval from the
    // 3.00 start, 03:00:00 to 03:09:00.
    EXPECT_EQ(csv.rfind("VON;BIS;ANZ\r\n03:00:00;03:09:00;", 0), 0u);
    // With 3.00 to 27.00 the last interval is 26.50 to 26.59, which appears as 02:50:00 to
    // 02:59:00, the hours taken past 24.
    EXPECT_NE(csv.find("\r\n02:50:00;02:59:00;"), std::string::npos);
}

// Counts and prints straight to a PDF without the page view, then reads the file back with the
// poppler tools pdfinfo and pdftotext.
TEST_F(GleichzeitigeFahrtenBeispiel, DiagrammAlsPDFEineQuerseite) {
    TGleichzeitigeFahrtenEinstellungen e = GlzDialogEinstellungen();
    e.VDatum = Werktag();
    TPlanerUmgebung u;
    PlanerUmgebungBinden(u);
    TGleichzeitigeFahrten f;
    f.Zaehlen(u, e);
    // A peak of at least one trip makes sure the chart has bars to print.
    ASSERT_GT(f.HoechsteAnzahl(), 0);
    TGleichzeitigeFahrtenAusdruck ausdruck(f, e);
    ausdruck.Titel = "GlZeitFrt";
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("GlZeitFrt.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    TEnhPrinter enh(&drucker);
    ausdruck.Drucken(enh, "GlZeitFrt", 1, 1, 0);
    const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    const std::size_t seiten = info.find("Pages:");
    ASSERT_NE(seiten, std::string::npos) << info;
    // Skips the six characters of "Pages:"; atoi passes over the blanks before the number.
    EXPECT_EQ(std::atoi(info.c_str() + seiten + 6), 1) << info;
    const std::size_t groesse = info.find("Page size:");
    ASSERT_NE(groesse, std::string::npos);
    double breite = 0, hoehe = 0;
    // pdfinfo gives the size as width then height in points, so landscape means the first number
    // is the larger.
    ASSERT_EQ(std::sscanf(info.c_str() + groesse, "Page size: %lf x %lf", &breite, &hoehe), 2);
    EXPECT_GT(breite, hoehe);
    const std::string text =
        Ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* teil :
         {"Anzahl gleichzeitiger Fahrten", "10-Minuten-Intervalle", "Uhrzeit", "Erstellt am", "Mo-Fr"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    // The date is turned into UTF-8 as pdftotext writes it, and only its first three characters
    // are looked for.
    EXPECT_NE(text.find(AnsiZuUtf8(LangesDatum(e.VDatum)).substr(0, 3)), std::string::npos) << text;
}

}  // namespace
