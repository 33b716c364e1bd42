// The stops-of-a-line chooser on the sample timetable system, reached from the place chooser's
// "&Linien..." button as a user reaches it: the line typed into the line chooser, a stop clicked in the
// grid, the other direction keeping the stop, and the stop selected in the place chooser afterwards. The
// place chooser's network-plan button takes its caption from the info graphic of function 1.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include "foundation/system/Text1252.h"
#include "shell/auswahl/HStWahlListe.h"
#include "shell/ui/auswahl/HStAusLinieDialog.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/darstellung/InfoGrafiken.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Returns an empty string for a cell that has no item, so the checks can compare any cell without
// a null check.
QString ZellText(const QTableWidget* grid, int zeile, int spalte) {
    const QTableWidgetItem* item = grid->item(zeile, spalte);
    return item ? item->text() : QString();
}

// Scans column 3, where the stop names stand, from the top and returns the first row whose text
// matches exactly, or -1 when no row does.
int ZeileMitHaltestelle(const QTableWidget* grid, const QString& name) {
    for (int r = 0; r < grid->rowCount(); ++r)
        if (ZellText(grid, r, 3) == name) return r;
    return -1;
}

class HStAusLinieDialogTest : public ::testing::Test {
protected:
    // Loads the sample system into the global objects; the tests then read the globals
    // Haltestellen and InfoGrafiken directly, not through this member.
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
};

// One answering lambda serves every modal dialog in this flow. The click on "&Linien..." inside
// the chooser's branch opens the line opener and then the stops dialog, and both are answered here
// before that click returns.
TEST_F(HStAusLinieDialogTest, AusDemOrtsdialogUeberLinieUndRichtung) {
    const QString lindenallee = AnsiZuQString("Rabenwald Lindenallee");
    const std::int32_t erwartet = Haltestellen->NummerVonName("Rabenwald Lindenallee");
    ASSERT_GT(erwartet, 0);
    // Must end at 1: the stop picked through the line is put into the chooser that is already
    // open, and no second chooser is opened.
    int chooserAufrufe = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* wahl = qobject_cast<THaltestellenDialog*>(a.Dialog)) {
            ++chooserAufrufe;
            wahl->show();
            QApplication::processEvents();
            EXPECT_TRUE(wahl->ButtonLinien->isEnabled());
            // The network plan's caption comes from the info graphic; its window is not built yet, so
            // the button is disabled instead of silent.
            EXPECT_FALSE(wahl->ButtonUSAPlan->isEnabled());
            EXPECT_EQ(wahl->ButtonUSAPlan->text(), AnsiZuQString("Liniennetz&plan..."));
            // Returns only after the nested line opener and stops dialog have been answered, so
            // AktEintrag already shows the stop taken from the line.
            QTest::mouseClick(wahl->ButtonLinien, Qt::LeftButton);
            const THStWahlEintrag* e = wahl->Liste().AktEintrag();
            // Kategorie 1 is the category the stop entries carry in the chooser's list.
            EXPECT_TRUE(e && e->Kategorie == 1 && e->Nummer == erwartet);
            Bildschirmfoto(wahl, "HaltestellenDialog_NachLinie");
            QTest::mouseClick(wahl->ButtonOK, Qt::LeftButton);
            return wahl->result();
        }
        if (auto* linie = qobject_cast<TLinieOffnenDialog*>(a.Dialog)) {
            linie->show();
            EXPECT_EQ(linie->windowTitle(), AnsiZuQString("Öffnen"));
            EXPECT_TRUE(linie->ButtonHaltestellen->isHidden());
            QTest::keyClicks(linie->EditLinie, QStringLiteral("5"));
            QTest::keyClick(linie->EditLinie, Qt::Key_Return);
            return linie->result();
        }
        auto* d = qobject_cast<THStAusLinieDialog*>(a.Dialog);
        // Any other modal request, such as a message, is answered with Cancel.
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        QApplication::processEvents();
        EXPECT_EQ(d->windowTitle(), AnsiZuQString("Haltestellen der Linie 5"));
        EXPECT_TRUE(d->ButtonRichtung->isEnabled());
        // Columns 0 to 2 hold the day-type marks (header "MF" first) and column 3 holds the stop
        // name.
        EXPECT_EQ(d->StringGrid->horizontalHeaderItem(0)->text(), QStringLiteral("MF"));
        EXPECT_EQ(d->StringGrid->rowCount(), 8);
        EXPECT_EQ(ZellText(d->StringGrid, 0, 3), AnsiZuQString("Rabenwald Hbf"));
        // The sample's line 5 runs on all three day types.
        EXPECT_EQ(ZellText(d->StringGrid, 0, 0), QStringLiteral(" o"));
        EXPECT_EQ(ZellText(d->StringGrid, 0, 2), QStringLiteral(" o"));
        const int zeile = ZeileMitHaltestelle(d->StringGrid, lindenallee);
        if (zeile < 0) return static_cast<int>(mrCancel);
        // visualItemRect gives viewport coordinates, so the click goes to the viewport at the
        // centre of the name cell.
        QTest::mouseClick(d->StringGrid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          d->StringGrid->visualItemRect(d->StringGrid->item(zeile, 3)).center());
        EXPECT_EQ(d->StringGrid->currentRow(), zeile);
        Bildschirmfoto(d, "HStAusLinieDialog");
        QTest::mouseClick(d->ButtonRichtung, Qt::LeftButton);
        // The direction button switches the key from "5" to "5R" and refills the grid in the other
        // order, starting at Bärenfeld Wendeplatz.
        EXPECT_EQ(d->Linie().Schluessel, "5R");
        EXPECT_EQ(ZellText(d->StringGrid, 0, 3), AnsiZuQString("Bärenfeld Wendeplatz"));
        // The selection follows the stop by its name, not by its row number, because the reversed
        // list puts the rows in another order.
        EXPECT_EQ(ZellText(d->StringGrid, d->StringGrid->currentRow(), 3), lindenallee);
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    EXPECT_EQ(HaltestelleWahlen(nullptr, 0, false), erwartet);
    EXPECT_EQ(chooserAufrufe, 1);
}

// Cancelling the line opener ends the flow before any stops grid is built: the counter stays 0 and
// the data handed in stays as it was.
TEST_F(HStAusLinieDialogTest, OhneLinieKeinRaster) {
    int raster = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* linie = qobject_cast<TLinieOffnenDialog*>(a.Dialog)) {
            linie->show();
            QTest::mouseClick(linie->ButtonAbbrechen, Qt::LeftButton);
            return linie->result();
        }
        if (qobject_cast<THStAusLinieDialog*>(a.Dialog)) ++raster;
        return static_cast<int>(mrCancel);
    });
    THStAusLinieDaten daten;
    // A non-zero stop number is set beforehand so that any write on cancel, including a reset to
    // 0, would show.
    daten.HaltestelleNr = 1;
    EXPECT_FALSE(HaltestelleAusLinieWahlen(nullptr, daten));
    EXPECT_EQ(raster, 0);
    EXPECT_EQ(daten.HaltestelleNr, 1);
}

TEST_F(HStAusLinieDialogTest, LinieOhneFahrplaeneHatKeineHaltestelle) {
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* linie = qobject_cast<TLinieOffnenDialog*>(a.Dialog)) {
            linie->show();
            QTest::keyClicks(linie->EditLinie, QStringLiteral("zzz"));
            QTest::keyClick(linie->EditLinie, Qt::Key_Return);
            return linie->result();
        }
        auto* d = qobject_cast<THStAusLinieDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        // The unknown line "zzz" appears in upper case in the title; without timetables the grid
        // gets one placeholder row and no direction to switch.
        EXPECT_EQ(d->windowTitle(), AnsiZuQString("Haltestellen der Linie ZZZ"));
        EXPECT_EQ(d->StringGrid->rowCount(), 1);
        EXPECT_EQ(ZellText(d->StringGrid, 0, 3), AnsiZuQString("Keine Haltestellen vorhanden"));
        EXPECT_FALSE(d->ButtonRichtung->isEnabled());
        Bildschirmfoto(d, "HStAusLinieDialog_Leer");
        // The placeholder row is selected on purpose, so the refused OK is tested on a selected
        // row that holds no stop.
        d->StringGrid->selectRow(0);
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        EXPECT_EQ(d->result(), 0);  // the row holds no stop: OK is refused
        QTest::mouseClick(d->ButtonAbbrechen, Qt::LeftButton);
        return d->result();
    });
    THStAusLinieDaten daten;
    EXPECT_FALSE(HaltestelleAusLinieWahlen(nullptr, daten));
    EXPECT_EQ(daten.HaltestelleNr, 0);
}

TEST_F(HStAusLinieDialogTest, NetzplanKnopfOhneInfografikGesperrt) {
    // With the info graphics cleared, a chooser built afterwards gets the caption "N&etzplan..."
    // instead of "Liniennetz&plan...", and the button stays disabled.
    InfoGrafiken->Clear();
    THaltestellenDialog dialog;
    EXPECT_FALSE(dialog.ButtonUSAPlan->isEnabled());
    EXPECT_EQ(dialog.ButtonUSAPlan->text(), AnsiZuQString("N&etzplan..."));
}

}  // namespace
