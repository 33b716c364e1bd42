// A journey through a via stop on the sample, in the result window as the program shows it after the search:
// Rabenwald Hbf to Mühlweiler Sägewerk over Kühlenbrück Rathaus on 11.3.2026 from 8:00, which line 510 rides
// on one trip. The passenger stays seated, and the window says so: the line once in the journey list, the via
// stop a row of the ride without a transfer row, and the marks after the direction (WLAN) inside the window.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/FahrtZeile.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/anfrage/SuchBefehl.h"
#include "shell/anfrage/SuchTreiber.h"
#include "shell/fahrt/FahrtDetailzeilen.h"
#include "shell/fahrt/FahrtenAusgabe.h"
#include "shell/ui/anfrage/ErgebnisFenster.h"
#include "shell/ui/anfrage/FensterSuchTreiber.h"
#include "shell/ui/fahrt/FahrtDetailListe.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/ui/fahrt/SuchBefehlImTest.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

constexpr int kRabenwaldHbf = 1;
constexpr int kKuehlenbrueckRathaus = 19;
constexpr int kMuehlweilerSaegewerk = 24;

// The version data of the sample folder, read as the program's start reads them from its folder (they give
// the journeys their timetable period and the printed pages their revision); the old ones come back after.
class BeispielVersionsdaten {
public:
    BeispielVersionsdaten() : alt(std::move(Versionsdaten)) {
        Versionsdaten = std::make_unique<TVersionsdaten>();
        Versionsdaten->LoadFromFile(ProgrammVerzeichnis + "Version.txt");
    }
    ~BeispielVersionsdaten() { Versionsdaten = std::move(alt); }
    BeispielVersionsdaten(const BeispielVersionsdaten&) = delete;
    BeispielVersionsdaten& operator=(const BeispielVersionsdaten&) = delete;

private:
    std::unique_ptr<TVersionsdaten> alt;
};

class FahrtenAusgabeUeberHaltTest : public ::testing::Test {
protected:
    // Loaded first, freed last: every other member may use the global objects.
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    BeispielVersionsdaten version;

    void SetUp() override {
        wunsch = BeispielWunsch(umgebung);
        wunsch->Start->Nummer = kRabenwaldHbf;
        wunsch->Ziel->Nummer = kMuehlweilerSaegewerk;
        wunsch->UberHSt = kKuehlenbrueckRathaus;
        altePumpe = EreignisPumpeSetzen([] { QCoreApplication::processEvents(); });
        ergebnis = std::make_unique<TErgebnisFenster>(umgebung, &hauptfenster);
        befehl = std::make_unique<TSuchBefehl>(
            *wunsch, umgebung,
            SuchBefehlFenster([this]() -> TErgebnisAusgabe& { return *ergebnis; }, umgebung, &hauptfenster));
        // The search as the program runs it: a via stop asks for method A, method B beside it.
        DesktopEinstellungen->ASternVerwenden = true;
        DesktopEinstellungen->QdAlgorithmusVerwenden = true;
        befehl->SucheAusfuehren();
        QApplication::processEvents();
    }
    void TearDown() override {
        ergebnis.reset();
        EreignisPumpeSetzen(altePumpe);
    }

    // The bluish pixels (WLAN is written in navy) of a row of the detail list as the window paints it, and
    // the rightmost of them.
    static std::pair<int, int> BlauImZeile(TFahrtDetailListe& liste, int zeile) {
        const QImage bild = liste.viewport()->grab().toImage();
        const QRect r = liste.visualItemRect(liste.item(zeile));
        int anzahl = 0, rechts = -1;
        for (int y = std::max(0, r.top()); y <= std::min(bild.height() - 1, r.bottom()); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (c.blue() > c.red() + 40 && c.blue() > c.green() + 40) {
                    ++anzahl;
                    rechts = std::max(rechts, x);
                }
            }
        return {anzahl, rechts};
    }

    // The rightmost pixel of a row of the journey list that is not its background.
    static int RechtsImZeile(QListWidget& liste, int zeile) {
        const QImage bild = liste.viewport()->grab().toImage();
        const QRect r = liste.visualItemRect(liste.item(zeile));
        const int y0 = std::max(0, r.top()), y1 = std::min(bild.height() - 1, r.bottom());
        const QColor grund = bild.pixelColor(bild.width() - 3, (y0 + y1) / 2);
        int rechts = -1;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (std::abs(c.red() - grund.red()) + std::abs(c.green() - grund.green()) +
                        std::abs(c.blue() - grund.blue()) >
                    150)
                    rechts = std::max(rechts, x);
            }
        return rechts;
    }

    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    std::unique_ptr<TSuchBefehl> befehl;
    QWidget hauptfenster;
    std::unique_ptr<TErgebnisFenster> ergebnis;
    // The print dialog is confirmed; no message is expected.
    ModalAntworter antworter{[](TModalAnfrage& a) {
        if (a.Art != TModalArt::Drucken) ADD_FAILURE() << a.Text;
        return static_cast<int>(mrOk);
    }};

private:
    TPumpFunktion altePumpe;
};

}  // namespace

TEST_F(FahrtenAusgabeUeberHaltTest, DerFahrgastBleibtImBusSitzen) {
    TFahrtenAusgabeForm& f = ergebnis->Fenster();
    ASSERT_TRUE(f.isVisible());
    ASSERT_GT(f.Ausgabe().Anzahl(), 0);
    // The journey shown rides 510 from 8:05 through the via stop to 8:39, split there into two legs of one
    // trip.
    const TFahrt& fahrt = *f.Ausgabe().FahrtenSuchergebnis.GetItem(f.Ausgabe().AktFahrt);
    ASSERT_EQ(fahrt.TeilFahrten.Count(), 2);
    EXPECT_EQ(fahrt.TeilFahrten.GetItem(0)->TFZielHSt, kKuehlenbrueckRathaus);
    ASSERT_TRUE(BleibtImFahrzeug(*fahrt.TeilFahrten.GetItem(0), *fahrt.TeilFahrten.GetItem(1)));

    // The journey list names line 510 once.
    const TFahrtenZeile zeile = f.Ausgabe().Zeile(f.Ausgabe().AktFahrt, false);
    ASSERT_EQ(zeile.Linien.size(), 1u);
    EXPECT_EQ(zeile.Linien[0].Text, "510");
    EXPECT_EQ(zeile.Abfahrt, "8.05");
    EXPECT_EQ(zeile.Ankunft, "8.39");

    // The details: departure, the via stop as a row of the ride, arrival; no transfer row.
    TFahrtDetailListe* liste = f.ListBoxFahrt;
    const std::vector<std::string> codes = liste->Codes();
    ASSERT_GE(codes.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.begin() + 4),
              (std::vector<std::string>{"E", "P1", "P2", "P4"}));
    EXPECT_EQ(std::count_if(codes.begin(), codes.end(), [](const std::string& c) { return c[0] == 'U'; }), 0);
    EXPECT_EQ(PunktVorsatz(liste->Daten(), 2), " | ");
    EXPECT_EQ(liste->Daten().Punkte[1].HSt, kKuehlenbrueckRathaus);
    EXPECT_NE(std::find(codes.begin(), codes.end(), "I"), codes.end()) << "510 has WLAN";

    // The window as the user meets it, at its first size: the departure row keeps its WLAN mark whole and
    // inside the window, as in a window wide enough for the whole direction.
    liste->setCurrentRow(-1);
    Bildschirmfoto(f, "FahrtenAusgabeForm_UeberHaltestelle");
    const auto [blau, rechts] = BlauImZeile(*liste, 1);
    EXPECT_GT(blau, 20) << "WLAN in navy";
    EXPECT_LT(rechts, liste->viewport()->width() - 2);
    f.resize(1400, f.height());
    QApplication::processEvents();
    Bildschirmfoto(f, "FahrtenAusgabeForm_UeberHaltestelle_breit");
    const auto [blauBreit, rechtsBreit] = BlauImZeile(*liste, 1);
    EXPECT_GT(rechtsBreit, rechts) << "the wide window shows the whole direction";
    EXPECT_NEAR(blau, blauBreit, blauBreit / 10) << "the whole WLAN mark";
}

// The journey list gives the ride one line column: no empty column stands between the line and the arrival
// when no journey of the list has more rides, although each is split into two legs at the via stop.
TEST_F(FahrtenAusgabeUeberHaltTest, DieFahrtenlisteHatKeineLeereSpalte) {
    TFahrtenAusgabeForm& f = ergebnis->Fenster();
    const TFahrten& fahrten = f.Ausgabe().FahrtenSuchergebnis;
    ASSERT_GT(fahrten.Count(), 0);
    for (int i = 0; i < fahrten.Count(); ++i)
        ASSERT_EQ(AnzahlGezeigterTeilFahrten(fahrten.GetItem(i)->TeilFahrten), 1) << "journey " << i + 1;
    EXPECT_EQ(fahrten.MaxTeilFahrten, 2) << "the legs as the planner splits them";
    EXPECT_EQ(f.Ausgabe().LinienSpalten(), 1);
    Bildschirmfoto(f, "FahrtenAusgabeForm_UeberHaltestelle_Liste");
    // The travel time "(0:34)" ends 16 widths of "x" after the line columns, which begin at 26 + 17 widths
    // and take 7 widths each.
    const int w = QFontMetrics(f.ListBoxFahrten->font()).horizontalAdvance(QLatin1Char('x'));
    const int rechts = RechtsImZeile(*f.ListBoxFahrten, 0);
    EXPECT_NEAR(rechts, 26 + (17 + 7 + 16) * w, w)
        << "one line column; with two it would end at " << 26 + (17 + 2 * 7 + 16) * w;
}

// The printout and the print tray's entry of the shown journey say what the window says: one ride of 510.
TEST_F(FahrtenAusgabeUeberHaltTest, DruckUndDruckablageNennenEineFahrt) {
    TFahrtenAusgabeForm& f = ergebnis->Fenster();
    QTemporaryDir ordner;
    const QString pdf = DruckerAufPdf(ordner);
    const auto tray = TestDruckablage();
    QAction* drucken = f.Aktion("MenuItemFahrtDrucken");
    ASSERT_TRUE(drucken && drucken->isEnabled());
    drucken->trigger();
    QApplication::processEvents();
    const std::string text =
        AusfuehrenAnsi(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    auto anzahl = [&text](const std::string& teil) {
        int n = 0;
        for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + teil.size()))
            ++n;
        return n;
    };
    EXPECT_EQ(anzahl("510"), 1) << text;
    EXPECT_EQ(anzahl("Kühlenbrück Rathaus"), 2) << "the heading's via stop and the row of the ride\n" << text;
    EXPECT_EQ(anzahl("8.25 Uhr"), 1) << text;
    EXPECT_EQ(anzahl("Umsteigezeit"), 0) << text;
    // The day with the timetable period of the version data, the pupil ticket with its kind, the footer with
    // the revision.
    EXPECT_EQ(anzahl("11.3.2026 (Mo-Fr), 2026"), 1) << text;
    EXPECT_EQ(anzahl("Schülerkarte: 5 Tarifringe"), 1) << text;
    EXPECT_EQ(anzahl("Quorada (Rev. 2026.001)"), 1) << text;

    QAction* ablage = f.Aktion("MenuItemFahrtInDruckablage");
    ASSERT_TRUE(ablage && ablage->isEnabled());
    ablage->trigger();
    QApplication::processEvents();
    ASSERT_EQ(tray->Liste->count(), 1);
    EXPECT_EQ(QStringZuAnsi(tray->Liste->item(0)->text()),
              "Verbindung: 8.05 - 8.39  Rabenwald Hbf  -->  Mühlweiler Sägewerk, 510  ");
}
