// The result window on the sample system as a clerk works it at the counter: the keys that move the
// current row of the journey list show that row's journey in the details and the status bar, as a click
// does; Ctrl+C in the list copies the journey as "&Kopieren" does; the list keeps showing its journeys
// while a dialog of the window is open in front of it; and the journey's printout (a PDF read back with
// poppler) heads with start and destination apart and prints the fare row the details show.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <algorithm>

#include "foundation/system/Text1252.h"
#include "foundation/ui/ModalSeamUi.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/fahrt/FahrtDetailListe.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/common/XSitzung.h"
#include "tests/shell/FahrtenFixture.h"
#include "tests/shell/ui/BeispielSystem.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Ort.h"

namespace {

// The printed line that holds the text, or empty.
std::string AlltagZeileMit(const std::string& text, const std::string& teil) {
    const std::size_t p = text.find(teil);
    if (p == std::string::npos) return {};
    const std::size_t anfang = text.rfind('\n', p);
    const std::size_t ende = text.find('\n', p);
    const std::size_t a = anfang == std::string::npos ? 0 : anfang + 1;
    return text.substr(a, (ende == std::string::npos ? text.size() : ende) - a);
}

// The dark pixels of an image: the ink of the texts and marks painted on a light ground.
int AlltagTinte(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 100) ++n;
    return n;
}

// What the screen shows of a widget: on a real X display the screen's pixels (a window the window system
// left unpainted shows so), offscreen the widget painted.
QImage AlltagBildschirmInhalt(QWidget* w) {
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        const QPoint p = w->mapToGlobal(QPoint(0, 0));
        if (QScreen* schirm = w->screen())
            return schirm->grabWindow(0, p.x(), p.y(), w->width(), w->height()).toImage();
    }
    return w->grab().toImage();
}

class FahrtenlisteTastatur : public ::testing::Test {
protected:
    void SetUp() override {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        ::Haltestellen->LoadFromFile(beispiel.Ordner + "LISTEN\\HALT_?.LST");
        PlanerUmgebungBinden(umgebung);
        wunsch = std::make_unique<TFahrtwunsch>(&umgebung);
        const std::int32_t hbf = beispiel.Nummer("Rabenwald Hbf");
        const std::int32_t bahnhof = beispiel.Nummer("Ostermünde Bahnhof");
        const std::int32_t markt = beispiel.Nummer("Ostermünde Markt");
        ASSERT_GT(hbf, 0);
        ASSERT_GT(bahnhof, 0);
        ASSERT_GT(markt, 0);
        // The fixture's lines have no plans: showing a journey reports each missing plan, which OK answers.
        antworter = std::make_unique<ModalAntworter>([this](TModalAnfrage& a) {
            if (a.Text.rfind("Fahrplan der Linie ", 0) == 0) return static_cast<int>(mrOk);
            meldungen.push_back(a.Text);
            return antwort ? antwort(a) : static_cast<int>(mrOk);
        });
        // Three journeys of the morning: 7.05 over Ostermünde Bahnhof, 8.05 and 9.05 direct.
        form = std::make_unique<TFahrtenAusgabeForm>(umgebung);
        form->Ausgabe().EwigeListeSchreiben = [](const TFahrten&, const std::string&) { return std::string(); };
        form->Ausgabe().Fahrtwunsch = wunsch.get();
        form->ListeWaehlen(false);
        TFahrten& fahrten = form->Ausgabe().FahrtenSuchergebnis;
        fahrten.Add(FixtureFahrt({{"510H", hbf, bahnhof, 705, 725}, {"512R", bahnhof, markt, 730, 740}}));
        fahrten.Add(FixtureFahrt({{"510H", hbf, markt, 805, 840}}));
        fahrten.Add(FixtureFahrt({{"510H", hbf, markt, 905, 940}}));
        for (int i = 0; i < fahrten.Count(); ++i) {
            TFahrt& f = *fahrten.GetItem(i);
            f.Start = std::make_unique<TOrt>(::Haltestellen);
            f.Start->Kategorie = 1;
            f.Start->Nummer = hbf;
            f.Ziel = std::make_unique<TOrt>(::Haltestellen);
            f.Ziel->Kategorie = 1;
            f.Ziel->Nummer = markt;
        }
        fahrten.MaxTeilFahrtenBerechnen();
        form->resize(760, 460);
        form->show();
        form->NachSucheZeigen();
        QApplication::processEvents();
    }
    void TearDown() override {
        form.reset();
        antworter.reset();
        wunsch.reset();
        GlobaleObjekteFreigeben();
    }

    BeispielSystem beispiel;
    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    std::unique_ptr<ModalAntworter> antworter;
    std::function<int(TModalAnfrage&)> antwort;
    std::vector<std::string> meldungen;
    std::unique_ptr<TFahrtenAusgabeForm> form;
};

struct TTastenFall {
    const char* Name;
    std::vector<Qt::Key> Tasten;
    int Zeile;
};

class FahrtenlisteTasten : public FahrtenlisteTastatur, public ::testing::WithParamInterface<TTastenFall> {};

}  // namespace

// Each key that moves the highlight of the list shows the journey of the new row: the shown journey, its
// details and the journey's number in the status bar follow the row, as they follow a click.
TEST_P(FahrtenlisteTasten, DieDetailsFolgenDerZeile) {
    const TTastenFall& fall = GetParam();
    ASSERT_EQ(form->ListBoxFahrten->count(), 3);
    form->activateWindow();
    form->ListBoxFahrten->setFocus();
    QApplication::processEvents();
    for (Qt::Key taste : fall.Tasten) QTest::keyClick(form->ListBoxFahrten, taste);
    QApplication::processEvents();
    EXPECT_EQ(form->ListBoxFahrten->currentRow(), fall.Zeile);
    EXPECT_EQ(form->Ausgabe().AktFahrt, fall.Zeile);
    EXPECT_EQ(QStringZuAnsi(form->StatusPanel[0]->text()), std::to_string(fall.Zeile + 1));
    // The details: the first point of the shown journey departs at its time; only the first journey
    // changes (two legs, a transfer row between them).
    const std::int32_t abfahrt[] = {705, 805, 905};
    ASSERT_GT(form->AnzeigeFahrt->Anzahl(), 0);
    EXPECT_EQ(form->AnzeigeFahrt->Punkt(1)->Zeit, abfahrt[fall.Zeile]);
    const std::vector<std::string> codes = form->ListBoxFahrt->Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "U2"), fall.Zeile == 0 ? 1 : 0);
    if (std::string(fall.Name) == "EndeDannHoch") {
        const QImage bild = Bildschirmfoto(*form, "FahrtenAusgabeForm_Tastatur");
        EXPECT_GT(BildFarben(bild), 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Tasten, FahrtenlisteTasten,
                         ::testing::Values(TTastenFall{"Ende", {Qt::Key_End}, 2},
                                           TTastenFall{"EndeDannPos1", {Qt::Key_End, Qt::Key_Home}, 0},
                                           TTastenFall{"Runter", {Qt::Key_Down}, 1},
                                           TTastenFall{"EndeDannHoch", {Qt::Key_End, Qt::Key_Up}, 1},
                                           TTastenFall{"BildRunter", {Qt::Key_PageDown}, 2}),
                         [](const ::testing::TestParamInfo<TTastenFall>& info) { return info.param.Name; });

// Ctrl+C in the journey list: the shown journey's text on the clipboard with the message of "&Kopieren".
TEST_F(FahrtenlisteTastatur, StrgCKopiertDieFahrtWieKopieren) {
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    form->ListBoxFahrten->setFocus();
    QTest::keyClick(form->ListBoxFahrten, Qt::Key_Down);
    const WartenAufgezeichnet warten;
    QTest::keyClick(form->ListBoxFahrten, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].rfind("Die angezeigte Verbindung wurde als Text in die ", 0), 0u) << meldungen[0];
    const std::string text = QStringZuAnsi(QGuiApplication::clipboard()->text());
    EXPECT_NE(text.find("Rabenwald Hbf   8.05 Uhr"), std::string::npos) << text;
    EXPECT_NE(text.find("Fahrzeit: 35 min"), std::string::npos) << text;
}

// A dialog of the window in front of it, shown as the program shows it (modal, its own event loop): the
// journey list behind it still shows its rows. The time of a return journey, the stop chooser of an onward
// journey and the message after copying.
class FahrtenlisteHinterDialog : public FahrtenlisteTastatur, public ::testing::WithParamInterface<const char*> {};

TEST_P(FahrtenlisteHinterDialog, DieListeBleibtHinterEinemDialogDesFensters) {
    const QImage vorher = form->ListBoxFahrten->grab().toImage();
    const int tinteVorher = AlltagTinte(vorher);
    ASSERT_GT(tinteVorher, 50);
    int tinteDahinter = -1;
    bool dialogGesehen = false;
    antwort = [&](TModalAnfrage& a) {
        // The window's real dialog, closed from its own event loop once the list behind has been painted.
        QTimer::singleShot(300, [&] {
            QApplication::processEvents();
            const QImage dahinter = AlltagBildschirmInhalt(form->ListBoxFahrten);
            tinteDahinter = AlltagTinte(dahinter);
            dahinter.save(BildDatei(std::string("FahrtenAusgabeForm_hinter_") + GetParam() + ".png"));
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogGesehen = true;
                modal->close();
            }
        });
        return ModalMitFenster(a);
    };
    form->Aktion(GetParam())->trigger();
    EXPECT_TRUE(dialogGesehen);
    EXPECT_GT(tinteDahinter, tinteVorher / 2) << "before " << tinteVorher;
}

INSTANTIATE_TEST_SUITE_P(Dialoge, FahrtenlisteHinterDialog,
                         ::testing::Values("MenuItemRueckfahrt", "MenuItemWeiterfahrt", "MenuItemKopieren"));

// The journey printed with its fare: the heading names start and destination with a separator between
// them, and the fare row is the row the details show (price with its currency, the fare level), not the
// ticket-machine keys and the number once more.
TEST_F(FahrtenlisteTastatur, DerAusdruckZeigtDieTarifzeileDesBildschirms) {
    QTemporaryDir ordner;
    const QString pdf = DruckerAufPdf(ordner);
    const auto tray = TestDruckablage();
    TFahrt& f = *form->Ausgabe().FahrtenSuchergebnis.GetItem(1);
    f.Tarifdaten.EinzelTarifDaten.PreisEUR = 4.9;
    f.Tarifdaten.EinzelTarifDaten.Tasten = "[ 13 ]";
    f.Tarifdaten.EinzelTarifDaten.QDPreisstufen = "13";
    form->Ausgabe().AktFahrt = 1;
    form->FahrtZeigen(1);
    if (!form->MenuItemTarif->isChecked()) form->MenuItemTarif->trigger();
    ASSERT_TRUE(form->MenuItemTarif->isChecked());
    form->Aktion("MenuItemFahrtDrucken")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(QFile::exists(pdf));
    const std::string text =
        AusfuehrenAnsi(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const std::string kopf = AlltagZeileMit(text, "Rabenwald Hbf");
    const std::size_t start = kopf.find("Rabenwald Hbf");
    const std::size_t ziel = kopf.find("Ostermünde Markt");
    ASSERT_NE(start, std::string::npos) << text;
    ASSERT_NE(ziel, std::string::npos) << text;
    const std::string zwischen = kopf.substr(start + 13, ziel - start - 13);
    EXPECT_NE(zwischen.find_first_not_of(' '), std::string::npos) << "heading: " << kopf;
    const std::string tarif = AlltagZeileMit(text, "Einzelkarte");
    // The currency sign is the symbol font's; without the program's fonts its stand-in text.
    const std::string waehrung = SymbolSchriftenBereit() ? std::string() : SonderzeichenErsatz(244);
    EXPECT_NE(tarif.find("Einzelkarte: 4,90 " + waehrung), std::string::npos) << tarif;
    EXPECT_NE(tarif.find(", 13"), std::string::npos) << tarif;
    EXPECT_EQ(tarif.find("[ 13 ]"), std::string::npos) << tarif;
    EXPECT_EQ(tarif.find("Kürzel"), std::string::npos) << tarif;
}

// The list behind the window's dialog once more on a real X display under a window manager, where the
// window loses its activation to the dialog: the test program runs it as a child process there.
TEST(FahrtenlisteMitFensterverwaltung, DieListeBleibtHinterEinemDialogUnterOpenbox) {
    XSitzung x;
    if (!x.Verfuegbar) GTEST_SKIP() << x.Grund;
    x.TestsAlsKind(QStringLiteral("Dialoge/FahrtenlisteHinterDialog.*"));
}
