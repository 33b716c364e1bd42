// The window list: stepping over hidden windows, the window dialog, the close query of every window.
#include <gtest/gtest.h>

#include <QtGui/QCloseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/ui/start/FensterListe.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"

namespace {

// A window that counts each close request and refuses it while Darf is false; the tests use it to
// see which windows were asked and in what order the asking stops.
class Verweigerer : public QWidget {
public:
    using QWidget::QWidget;
    bool Darf = true;
    int Gefragt = 0;

protected:
    // Every call counts, refused or not; ignoring the event keeps the window open, and otherwise
    // Qt's default acceptance lets it close.
    void closeEvent(QCloseEvent* e) override {
        ++Gefragt;
        if (!Darf) e->ignore();
    }
};

// A main window with three child windows, of which the middle one stays hidden, so that the list
// holds hidden as well as visible windows.
class FensterListeTest : public ::testing::Test {
protected:
    void SetUp() override {
        haupt.setWindowTitle(QStringLiteral("Hauptfenster"));
        // Registers the main window with the window list; TearDown clears it so that no later test
        // sees a destroyed window.
        FensterListeHauptfensterSetzen(&haupt);
        for (Verweigerer*& f : fenster) {
            // Parented to the main window, so they are deleted along with it, while the Qt::Window
            // flag makes each one a top-level window of its own.
            f = new Verweigerer(&haupt);
            f->setWindowFlag(Qt::Window);
        }
        fenster[0]->setWindowTitle(AnsiZuQString("Linie 510 - Quorada"));
        fenster[1]->setWindowTitle(AnsiZuQString(" - Quorada"));
        fenster[2]->setWindowTitle(AnsiZuQString("Haltestelle"));
        haupt.show();
        fenster[0]->show();
        fenster[2]->show();  // the middle one stays hidden
    }
    void TearDown() override { FensterListeHauptfensterSetzen(nullptr); }
    QMainWindow haupt;
    Verweigerer* fenster[3] = {};
};

TEST_F(FensterListeTest, WeiterUeberVersteckteUndRundum) {
    TFensterListe liste;
    liste.Fill();
    // Four entries, with the main window first: the hidden window is listed too.
    ASSERT_EQ(liste.Count(), 4);
    EXPECT_EQ(liste.Items(0), &haupt);
    // With true as the third argument, stepping forward from window 0 skips hidden window 1 and
    // lands on window 2; forward from window 2 wraps around to the main window, and backward from
    // the main window wraps to window 2.
    EXPECT_EQ(liste.Weiterschalten(fenster[0], +1, true), fenster[2]);
    EXPECT_EQ(liste.Weiterschalten(fenster[2], +1, true), &haupt);
    EXPECT_EQ(liste.Weiterschalten(&haupt, -1, true), fenster[2]);
    // Lookup by meta-object: the main window is a QMainWindow at index 0, and since no QListWidget
    // is listed, FindByClass gives nullptr.
    EXPECT_EQ(liste.IndexOfClass(QMainWindow::staticMetaObject), 0);
    EXPECT_EQ(liste.FindByClass(QListWidget::staticMetaObject), nullptr);
    // Bringing up the next window after window 0 shows window 2 and leaves the hidden window
    // hidden.
    NachstesFensterZeigen(fenster[0]);
    EXPECT_TRUE(fenster[2]->isVisible());
    EXPECT_FALSE(fenster[1]->isVisible());
}

// The close query asks the windows in list order and stops at the first one that refuses.
TEST_F(FensterListeTest, SchliessAbfrageBeiDerErstenWeigerungSchluss) {
    fenster[1]->Darf = false;
    TFensterListe liste;
    liste.Fill();
    // Window 0 is asked once, window 1 refuses, and window 2 is never reached, so the result is
    // false.
    EXPECT_FALSE(liste.AlleSchliessbar(&haupt));
    EXPECT_EQ(fenster[0]->Gefragt, 1);
    EXPECT_EQ(fenster[2]->Gefragt, 0);  // asked no more after the refusal
    EXPECT_TRUE(fenster[0]->isVisible());  // asking closes nothing
    fenster[1]->Darf = true;
    // Once window 1 agrees, every window consents and the query returns true.
    EXPECT_TRUE(liste.AlleSchliessbar(&haupt));
}

TEST_F(FensterListeTest, FensterAnzeigenDialog) {
    // The dialog runs through the modal seam; this callback gets it in a.Dialog, inspects and
    // drives it, and returns its result as the modal result.
    ModalAntworter antworter([](TModalAnfrage& a) {
        auto* d = qobject_cast<TFensterDialog*>(a.Dialog);
        EXPECT_NE(d, nullptr);
        // Returns Cancel when the cast fails, so the code below never dereferences a null dialog.
        if (!d) return static_cast<int>(mrCancel);
        EXPECT_EQ(QStringZuAnsi(d->windowTitle()), "Fenster anzeigen");
        std::vector<std::string> titel;
        for (int i = 0; i < d->ListBoxFenster->count(); ++i)
            titel.push_back(QStringZuAnsi(d->ListBoxFenster->item(i)->text()));
        // The titles in list order, hidden windows included: "Linie 510 - Quorada" is listed as
        // "Linie 510", while " - Quorada", with nothing before the suffix, is listed whole.
        EXPECT_EQ(titel, (std::vector<std::string>{"Hauptfenster", "Linie 510", " - Quorada", "Haltestelle"}));
        // The first row, the main window, starts out selected.
        EXPECT_EQ(d->ListBoxFenster->currentRow(), 0);
        d->show();
        // More than three colours in the screenshot show that the dialog was actually painted.
        EXPECT_GT(BildFarben(Bildschirmfoto(*d, "FensterDialog")), 3);
        // Row 2 is the hidden window 1; clicking "Anzeigen" must bring it up, which the check
        // after the dialog confirms.
        d->ListBoxFenster->setCurrentRow(2);
        QTest::mouseClick(d->ButtonAnzeigen, Qt::LeftButton);
        return d->result();
    });
    FensterlisteZeigen(&haupt);
    EXPECT_TRUE(fenster[1]->isVisible());
}

// A long caption (the result window with its connection) is listed whole, not cut at the list's edge.
TEST_F(FensterListeTest, LangeTitelWerdenGanzGezeigt) {
    const std::string lang =
        "Suchergebnis - Fahrtenausgabe: Rabenwald Hauptbahnhof - Ostermünde Fährhafen, "
        "Mittwoch, 16.12.2026";
    fenster[2]->setWindowTitle(AnsiZuQString(lang));
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = qobject_cast<TFensterDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        QApplication::processEvents();
        Bildschirmfoto(*d, "FensterDialog_LangerTitel");
        // Row 3 belongs to window 2, which now carries the long title.
        QListWidgetItem* eintrag = d->ListBoxFenster->item(3);
        EXPECT_EQ(QStringZuAnsi(eintrag->text()), lang);
        // The text is whole only if the viewport is at least as wide as the item's left offset
        // plus the width of the rendered title.
        const QRect zeile = d->ListBoxFenster->visualItemRect(eintrag);
        const int textBreite = d->ListBoxFenster->fontMetrics().horizontalAdvance(eintrag->text());
        EXPECT_GE(d->ListBoxFenster->viewport()->width(), textBreite + zeile.left()) << "cut";
        // Widening for the title must not push the dialog past the screen's width.
        EXPECT_LE(d->frameGeometry().width(), BildschirmGroesse().width());
        QTest::mouseClick(d->ButtonAbbrechen, Qt::LeftButton);
        return d->result();
    });
    FensterlisteZeigen(&haupt);
    // Exactly one modal request: the dialog itself, which is closed with Cancel.
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
}

}  // namespace
