// The dialog "Ticketübersicht" on small fare tables, offscreen: the tree and the list of a period with the
// details of a selected ticket, the view toggle, a table of another tariff system, the empty table, and the
// price list printed to PDF (caption at 2 cm, rows from 4.88 cm every 0.48 cm, continued on a new page).
#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <cmath>
#include <functional>

#include "fares/ui/FahrkartenlistenDialog.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/EnhPrinter.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/fares/TicketFahrpreise.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Fixture for each test: it builds the global objects, resets QuoradaEinstellungen to defaults and
// sets the fare period to 13, which the dialog opens on; TearDown frees the globals again. The
// fare table each test writes goes into tabelle, and the texts of all other modal requests are
// collected in meldungen.
class FahrkartenlistenDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        GrundEinstellungen->TarifPeriode = 13;
    }
    void TearDown() override { GlobaleObjekteFreigeben(); }

    // Opens the dialog on the table; im answers the dialog while it is shown.
    void Zeigen(const TFahrpreise& preise, const std::function<void(TFahrkartenlistenDialog&)>& im) {
        // The answerer is installed only while Zeigen runs. It catches the dialog's own modal
        // request, shows the dialog and runs im on it while it is open. It then answers mrCancel
        // so that FahrkartenlisteZeigen returns.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (auto* d = qobject_cast<TFahrkartenlistenDialog*>(a.Dialog)) {
                d->show();
                QApplication::processEvents();
                im(*d);
                return static_cast<int>(mrCancel);
            }
            // Print requests are answered OK and are not recorded, so meldungen holds only message
            // texts. This lets a test compare meldungen with an exact list.
            if (a.Art == TModalArt::Drucken) return static_cast<int>(mrOk);
            meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        });
        FahrkartenlisteZeigen(nullptr, preise);
    }
    // MatchRecursive also searches children of collapsed nodes. The first match is returned, or
    // nullptr when there is none, so a test can check that a node is absent.
    static QTreeWidgetItem* Knoten(QTreeWidget* baum, const QString& text) {
        const QList<QTreeWidgetItem*> gefunden = baum->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return gefunden.isEmpty() ? nullptr : gefunden.front();
    }

    TicketFahrpreise tabelle;
    std::vector<std::string> meldungen;
};

}  // namespace

TEST_F(FahrkartenlistenDialogTest, BaumListeUndDetails) {
    // Period 13 has one Stand row (price 0) that gives the title text, plus four priced tickets.
    // Period 18 adds a second entry to the period combo, so the combo has 2 entries. Without the
    // Stand row the list has 5 - 1 = 4 entries.
    tabelle.Zeilen(13, {{"Stand", 0, "Preisstand 1.1.2019"},
                        {"10", 2.2, "Einzelticket 1-2 Ringe", "10"},
                        {"B10", 1.1, "Upgrade Schnellbus", "B"},
                        {"F", 3.5, "Fahrradticket", "F"},
                        {"101", 55.0, "Monatskarte Vollzeit", ""}});
    tabelle.Zeilen(18, {{"Stand", 0, "Preisstand 1.1.2024"}, {"10", 2.5, "Einzelticket neu"}});
    const TFahrpreise& preise = tabelle.Laden();
    bool gesehen = false;
    Zeigen(preise, [&](TFahrkartenlistenDialog& d) {
        gesehen = true;
        EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Ticketübersicht RUR - Preisstand 1.1.2019");
        EXPECT_EQ(d.ComboBoxTarifperiode->count(), 2);
        EXPECT_EQ(d.GewaehlteTarifperiode(), 13);
        EXPECT_EQ(d.Ansicht, 1);
        EXPECT_TRUE(d.TreeView->isVisible());
        EXPECT_FALSE(d.ListBox->isVisible());
        // The test expects the B10 row, whose short code is "B", to be the only child of this
        // category node.
        QTreeWidgetItem* upgrades = Knoten(d.TreeView, AnsiZuQString("Upgrades 1 . Klasse"));
        ASSERT_NE(upgrades, nullptr);
        ASSERT_EQ(upgrades->childCount(), 1);
        d.TreeView->expandAll();
        d.TreeView->setCurrentItem(upgrades->child(0));
        EXPECT_EQ(QStringZuAnsi(d.EditPreisstufe->text()), "B10");
        // The price 1.1 is shown with a decimal comma and two places: "1,10".
        EXPECT_EQ(QStringZuAnsi(d.EditPreis->text()), "1,10");
        EXPECT_EQ(QStringZuAnsi(d.EditName->text()), "Upgrade Schnellbus");
        EXPECT_EQ(QStringZuAnsi(d.LabelKurzel->text()), "B");
        // The dialog is set to a fixed size before the screenshot and the clipping check. More
        // than four colours means the image is not a blank surface.
        d.resize(640, 560);
        EXPECT_GT(BildFarben(Bildschirmfoto(d, "FahrkartenlistenDialog_Baum")), 4);
        NichtsAbgeschnitten(&d, "Baum");
        // A category node empties the details.
        d.TreeView->setCurrentItem(upgrades);
        EXPECT_TRUE(d.EditName->text().isEmpty());

        // The click switches Ansicht from 1 (tree) to 0 (list), and the button caption then offers
        // the tree.
        QTest::mouseClick(d.ButtonAnsicht, Qt::LeftButton);
        EXPECT_EQ(d.Ansicht, 0);
        EXPECT_EQ(QStringZuAnsi(d.ButtonAnsicht->text()), "Als &Baum");
        EXPECT_TRUE(d.ListBox->isVisible());
        EXPECT_FALSE(d.TreeView->isVisible());
        EXPECT_EQ(d.ListBox->count(), 4) << "every ticket with a price, no Stand row";
        EXPECT_GT(BildFarben(Bildschirmfoto(d, "FahrkartenlistenDialog_Liste")), 4);
        NichtsAbgeschnitten(&d, "Liste");

        // Index 1 is period 18. The title, the list and the tree are rebuilt from that period: one
        // ticket and no upgrade node.
        d.ComboBoxTarifperiode->setCurrentIndex(1);
        EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Ticketübersicht RUR - Preisstand 1.1.2024");
        EXPECT_EQ(d.ListBox->count(), 1);
        EXPECT_EQ(Knoten(d.TreeView, AnsiZuQString("Upgrades 1 . Klasse")), nullptr);
    });
    // gesehen shows that im ran at all. If the answerer had not matched the dialog, none of the
    // checks in the lambda would have run.
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(FahrkartenlistenDialogTest, AnderesTarifsystemNurListe) {
    tabelle.Zeilen(13, {{"10", 2.2, "Haustarif"}});
    // The first row's TARIFSYS is changed, then the table is saved and loaded again directly
    // instead of through Laden. With a tariff system other than the one the tree covers, only the
    // list shows the ticket.
    tabelle.schreiben.Items(0)->TARIFSYS = "RVB";
    tabelle.schreiben.SaveToFile(tabelle.ordner.Text() + TFahrpreise::DateiName);
    tabelle.preise.LoadFromFile(tabelle.ordner.Text() + TFahrpreise::DateiName, "");
    Zeigen(tabelle.preise, [&](TFahrkartenlistenDialog& d) {
        EXPECT_EQ(d.TreeView->topLevelItemCount(), 0);
        EXPECT_EQ(d.ListBox->count(), 1);
    });
}

TEST_F(FahrkartenlistenDialogTest, LeereTabelle) {
    // A default-constructed table is passed: the title is the generic one, both views are empty,
    // and exactly one message appears.
    const TFahrpreise leer;
    Zeigen(leer, [&](TFahrkartenlistenDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Fahrkartenübersicht");
        EXPECT_EQ(d.TreeView->topLevelItemCount(), 0);
        EXPECT_EQ(d.ListBox->count(), 0);
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{"Keine Fahrpreise geladen."});
}

namespace {

// The words of a PDF page with their top edge in cm (pdftotext -bbox).
struct TPdfWort {
    // Seite counts from 1 in the order the pages appear; X and Y are the word's left and top edges
    // in cm.
    int Seite;
    double X, Y;
    std::string Text;
};

// pdftotext -bbox is run and its matches are walked in document order. Each "<page" tag advances
// the page counter, so the words that follow get that page number. Coordinates in points become cm
// through ×2.54/72; for example 56.69 pt gives 2.0 cm.
std::vector<TPdfWort> PdfWoerter(const QString& pdf) {
    const QString html = QString::fromStdString(
        Ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    std::vector<TPdfWort> woerter;
    int seite = 0;
    // The alternation matches either a page start or a word element. captured(0) tells the two
    // apart, and the capture groups are filled only for words.
    const QRegularExpression re(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                       "yMax=\"[0-9.]+\">([^<]*)</word>"));
    auto it = re.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++seite;
            continue;
        }
        woerter.push_back({seite, m.captured(1).toDouble() * 2.54 / 72, m.captured(2).toDouble() * 2.54 / 72,
                           QStringZuAnsi(m.captured(3))});
    }
    return woerter;
}

}  // namespace

TEST_F(FahrkartenlistenDialogTest, PreislisteDrucken) {
    // Sixty tickets priced 2 to 61, plus the Stand row, are more than one page can hold, so the
    // page break can be checked.
    std::vector<TTicketPreis> zeilen{{"Stand", 0, "Preisstand 1.1.2019"}};
    for (int i = 1; i <= 60; ++i)
        zeilen.push_back({"A" + std::to_string(i), 1.0 + i, "Ticket" + std::to_string(i)});
    tabelle.Zeilen(13, zeilen);
    QTemporaryDir ordner;
    // DruckerAufPdf sends the dialog's printout to this file in the temporary folder. The print
    // request itself is answered OK by Zeigen's answerer.
    const QString pdf = DruckerAufPdf(ordner, QStringLiteral("preisliste.pdf"));
    Zeigen(tabelle.Laden(),
           [&](TFahrkartenlistenDialog& d) { QTest::mouseClick(d.ButtonDrucken, Qt::LeftButton); });
    const std::vector<TPdfWort> woerter = PdfWoerter(pdf);
    ASSERT_FALSE(woerter.empty());
    // The comparison is exact, so "Ticket1" does not match "Ticket10" and each ticket name is
    // found once.
    auto finde = [&](const std::string& text) -> const TPdfWort* {
        for (const TPdfWort& w : woerter)
            if (w.Text == text) return &w;
        return nullptr;
    };
    const TPdfWort* titel = finde("Ticketübersicht");
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->Seite, 1);
    // The caption stands 2 cm below the page's top and 2 cm right of the printer's left margin; the Stand
    // text and the disclaimer below it.
    const QMarginsF rand = EnhPrinter().Printer->pageLayout().margins(QPageLayout::Millimeter);
    // The expected X is 2 cm plus the left margin converted from mm to cm; for example, a 10 mm
    // margin gives 3.0 cm.
    EXPECT_NEAR(titel->X, 2.0 + rand.left() / 10, 0.1);
    EXPECT_NEAR(titel->Y, 2.0, 0.1);
    const TPdfWort* angaben = finde("Angaben");
    ASSERT_NE(angaben, nullptr);
    EXPECT_NEAR(angaben->Y, 3.44, 0.1);
    EXPECT_NEAR(angaben->X, titel->X, 0.05);
    const TPdfWort* erste = finde("Ticket1");
    const TPdfWort* zweite = finde("Ticket2");
    ASSERT_TRUE(erste && zweite);
    // Different font sizes put their tops at different distances above the line; the rows' distances
    // among themselves and from the caption tell the layout.
    EXPECT_NEAR(zweite->Y - erste->Y, 0.48, 0.02);
    EXPECT_NEAR(erste->Y, 4.88, 0.1);
    // A new page before the bottom; it starts again at 2 cm.
    const TPdfWort* letzte = finde("Ticket60");
    ASSERT_NE(letzte, nullptr);
    EXPECT_EQ(letzte->Seite, 2);
    int letzteAufSeite1 = 0;
    double tiefste = 0;
    for (int i = 1; i <= 60; ++i) {
        const TPdfWort* w = finde("Ticket" + std::to_string(i));
        ASSERT_NE(w, nullptr) << i;
        if (w->Seite == 1) {
            letzteAufSeite1 = i;
            tiefste = std::max(tiefste, w->Y);
        }
    }
    // Page 1 must hold more than 40 rows, and its lowest row must stay above 29.7 cm, the height
    // of an A4 sheet.
    ASSERT_GT(letzteAufSeite1, 40);
    EXPECT_LT(tiefste, 29.7);
    const TPdfWort* neu = finde("Ticket" + std::to_string(letzteAufSeite1 + 1));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Seite, 2);
    // The first row moved to page 2 starts at 2 cm, the same top as the caption on page 1.
    EXPECT_NEAR(neu->Y, 2.0, 0.1) << "the next page begins at 2 cm";
}
