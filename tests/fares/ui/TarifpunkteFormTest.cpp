// The tariff-point window as a user meets it: the table with the part routes kept in their columns, the
// pseudo fare-stage point in italics, the ends of a line's stretch in bold and the rings in their colours;
// printing from the button (a printer asked for only with the substitute symbol font) and from the menu
// (always asked), and the print tray asking before a second copy of the same route.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

#include "fares/ui/TarifpunkteForm.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/start/Programmwerte.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/fares/TarifPunkteTestHilfe.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

std::string ZellText(const QString& q) {
    return QStringZuAnsi(q);
}

class TarifpunkteFormTest : public TarifGlobaleObjekte {
protected:
    void SetUp() override {
        QuoradaEinstellungen->SetDefaults();
        GrundEinstellungen->TarifPeriode = 21;
        GrundEinstellungen->LinienfarbenVerwenden = true;
        // Stops 1 to 4 and the fare-stage pseudo stop 5 (a stop's number is its place in the list).
        ::Haltestellen->Add(std::unique_ptr<TCustomHaltestelle>(std::make_unique<THaltestelle>()));
        int nummer = 1;
        for (const char* name : {"Rabenwald Hbf", "Rabenwald Markt", "Ostermünde Bahnhof", "Ostermünde Markt",
                                 "!Tarifgrenzpunkt"}) {
            auto h = std::make_unique<THaltestelle>();
            h->Nummer = nummer++;
            h->Name = name;
            ::Haltestellen->Add(std::unique_ptr<TCustomHaltestelle>(std::move(h)));
        }
        altErste = ErsteZahlgrenzeHSt;
        ErsteZahlgrenzeHSt = 5;
        antworter = std::make_unique<ModalAntworter>([this](TModalAnfrage& a) {
            anfragen.push_back(a.Art);
            if (a.Art == TModalArt::Meldung) meldungen.push_back(a.Text);
            return a.Art == TModalArt::Meldung ? static_cast<int>(mrNo) : static_cast<int>(mrOk);
        });
        pdf = DruckerAufPdf(druckOrdner);
        tray = TestDruckablage();

        route = Route({{1, {301}, 0, {}, {1}, {}, 7, -1},
                       {5, {301}, 3, {}, {1}, {}, 8, 7},
                       {2, {302}, 3, {}, {2}, {}, 8, 9},
                       {3, {302}, 0, {}, {2}, {}, 10, -1},
                       {4, {303}, 0, {}, {3}, {}, 10, -1}});
        Segment(*route, "510H", 0);
        Segment(*route, "512R", 3, 2);
    }
    void TearDown() override {
        delete fenster;
        tray.reset();
        antworter.reset();
        ErsteZahlgrenzeHSt = altErste;
        ::SymbolschriftErsatzname = false;
    }

    std::unique_ptr<TTarifPunkte> route;
    TTarifpunkteForm* fenster = nullptr;
    std::unique_ptr<ModalAntworter> antworter;
    std::vector<TModalArt> anfragen;
    std::vector<std::string> meldungen;
    QTemporaryDir druckOrdner;
    QString pdf;
    std::unique_ptr<TDruckboxForm> tray;
    std::int32_t altErste = 0;
};

}  // namespace

TEST_F(TarifpunkteFormTest, TabelleMitSchriftenUndFarben) {
    fenster = TarifpunkteFormZeigen(nullptr, *route);
    QApplication::processEvents();
    QTableWidget* g = fenster->StringGrid1;
    EXPECT_EQ(ZellText(fenster->windowTitle()), "Streckentarifierung (Tarifpunkte) - Quorada");
    EXPECT_EQ(g->columnCount(), 21);
    ASSERT_EQ(g->rowCount(), 5);
    EXPECT_EQ(ZellText(g->horizontalHeaderItem(2)->text()), "Tarifpunkt");
    EXPECT_EQ(ZellText(g->item(0, 1)->text()), "510");
    EXPECT_EQ(ZellText(g->item(3, 1)->text()), "512");
    EXPECT_EQ(ZellText(g->item(0, 2)->text()), "Rabenwald Hbf");
    // Part routes: 7 stays in column 4, 8 goes to column 5 and stays there, 9 comes into column 4.
    const std::pair<const char*, const char*> teil[] = {
        {"7", ""}, {"7", "8"}, {"9", "8"}, {"10", ""}, {"10", ""}};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(ZellText(g->item(r, 4)->text()), teil[r].first) << r;
        EXPECT_EQ(ZellText(g->item(r, 5)->text()), teil[r].second) << r;
    }
    // The pseudo point in italics, the stretch's first and last points in bold.
    EXPECT_TRUE(g->item(1, 2)->font().italic());
    EXPECT_FALSE(g->item(2, 2)->font().italic());
    EXPECT_TRUE(g->item(0, 2)->font().bold());
    EXPECT_TRUE(g->item(2, 2)->font().bold()) << "the last point before the change";
    EXPECT_TRUE(g->item(3, 2)->font().bold()) << "the first point of the second line";
    EXPECT_FALSE(g->item(1, 2)->font().bold());
    // Ring colours as backgrounds of the ring columns.
    EXPECT_EQ(ZellText(g->item(0, 13)->text()), " A");
    EXPECT_EQ(g->item(0, 13)->background().color(), FarbeAlsQColor(TarifFarbe(1, 0, 0)));
    EXPECT_EQ(g->item(4, 13)->background().color(), FarbeAlsQColor(TarifFarbe(3, 0, 0)));
    EXPECT_EQ(ZellText(fenster->Label1->text()).rfind("Zg: Zahlgrenzen, AB: Varnholm AB", 0), 0u);
    const QImage bild = Bildschirmfoto(*fenster, "TarifpunkteForm");
    EXPECT_GT(BildFarben(bild), 4);
}

// The button prints without asking for a printer unless only the substitute symbol font is there; the menu
// always asks.
TEST_F(TarifpunkteFormTest, DruckenFragtNachDemDrucker) {
    fenster = TarifpunkteFormZeigen(nullptr, *route);
    QApplication::processEvents();
    auto druckDialoge = [this] { return std::count(anfragen.begin(), anfragen.end(), TModalArt::Drucken); };
    QTest::mouseClick(fenster->BitBtnDrucken, Qt::LeftButton);
    EXPECT_EQ(druckDialoge(), 0);
    ::SymbolschriftErsatzname = true;
    QTest::mouseClick(fenster->BitBtnDrucken, Qt::LeftButton);
    EXPECT_EQ(druckDialoge(), 1);
    ::SymbolschriftErsatzname = false;
    fenster->PopupItemDrucken->trigger();
    EXPECT_EQ(druckDialoge(), 2);
}

// The same route twice into the tray: the second time the tray asks (answered no).
TEST_F(TarifpunkteFormTest, ZweimalInDieDruckablage) {
    fenster = TarifpunkteFormZeigen(nullptr, *route);
    QTest::mouseClick(fenster->BitBtnInDruckablageKopieren, Qt::LeftButton);
    ASSERT_EQ(tray->Liste->count(), 1);
    EXPECT_EQ(ZellText(tray->Liste->item(0)->text()), "Streckentarifierung");
    EXPECT_TRUE(meldungen.empty());
    fenster->PopupItemInDruckablageKopieren->trigger();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("bereits in der Druckablage"), std::string::npos);
    EXPECT_EQ(tray->Liste->count(), 1);
    // Escape closes the window (it frees itself).
    QPointer<TTarifpunkteForm> zu = fenster;
    fenster->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(zu.isNull());
    fenster = nullptr;
}
