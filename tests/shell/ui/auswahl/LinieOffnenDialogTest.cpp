// The line chooser on the sample timetable system, driven as a user drives it: a line typed with its day
// type, several lines picked in the list, the list narrowed by a stop (a stop with one line closes the
// dialog at once) and by footnotes. Each window is kept as a screenshot in the build folder.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <algorithm>
#include <cstdlib>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/umsteigen/Umsteigeknoten.h"

namespace {

// Matches a row by position: entry i of AngezeigteLinien is taken as the text of top-level row i,
// so both must list the lines in the same order. Gives nullptr when the line is not shown, and the
// caller then cancels.
QTreeWidgetItem* ItemDerLinie(TLinieOffnenDialog* d, const std::string& linie) {
    for (int i = 0; i < d->ListViewLinien->topLevelItemCount(); ++i)
        if (d->AngezeigteLinien()[static_cast<std::size_t>(i)] == linie)
            return d->ListViewLinien->topLevelItem(i);
    return nullptr;
}

// The sample global objects are loaded from BeispielOrdner for each test. The helpers and tests
// read them through the globals HaltestellenTabelle, Haltestellen, Umsteigeknoten and
// Gesamtfahrplan.
class LinieOffnenDialogTest : public ::testing::Test {
protected:
    // The first stop of the stop table that is served by n lines (a real stop and its own transfer node).
    std::int32_t HaltestelleMitLinien(int n) const {
        // Walks the table in order and stops at the first match; 0 means no such stop, which the
        // tests reject with ASSERT_GT.
        for (int i = 0; i < HaltestellenTabelle->Count(); ++i) {
            const THStTabEintrag* e = HaltestellenTabelle->Items(i);
            if (e->Linien.Count() != n || !Haltestellen->IstEchteHaltestelle(e->HStNummer)) continue;
            // The transfer-node check is made only when Umsteigeknoten exists; without it every
            // real stop with n lines qualifies.
            if (Umsteigeknoten && Umsteigeknoten->KnotenHSt(e->HStNummer) != e->HStNummer) continue;
            return e->HStNummer;
        }
        return 0;
    }
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
};

// The chooser opens in its "Öffnen" form. Typing "5 2" and pressing Return gives line "5" with 2
// in VTag, so the part after the space is read as the day type.
TEST_F(LinieOffnenDialogTest, LinieMitTagesartGetippt) {
    TLinieOffnenDialog dialog;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        QApplication::processEvents();
        EXPECT_EQ(d->windowTitle(), AnsiZuQString("Öffnen"));
        EXPECT_EQ(d->ButtonOK->text(), AnsiZuQString("Ö&ffnen"));
        // The sample system shows at least eight lines before anything is typed.
        EXPECT_GE(d->ListViewLinien->topLevelItemCount(), 8);
        EXPECT_TRUE(d->EditLinie->text().isEmpty());
        // The reset button appears only once a stop narrows the list, as the stop test further
        // down shows.
        EXPECT_FALSE(d->ButtonReset->isVisible());
        EXPECT_FALSE(d->ButtonFussnoten->isVisible());  // only with the system functions
        QTest::keyClicks(d->EditLinie, QStringLiteral("5 2"));
        Bildschirmfoto(d, "LinieOffnenDialog");
        QTest::keyClick(d->EditLinie, Qt::Key_Return);
        return d->result();
    });
    // Ausfuhren returns the dialog's acceptance; Daten then holds what was typed.
    ASSERT_TRUE(dialog.Ausfuhren());
    EXPECT_EQ(dialog.Daten.Linie, "5");
    EXPECT_EQ(dialog.Daten.VTag, 2);
}

TEST_F(LinieOffnenDialogTest, MehrereLinienHinzufuegen) {
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        QApplication::processEvents();
        EXPECT_EQ(d->windowTitle(), AnsiZuQString("Linien hinzufügen"));
        EXPECT_EQ(d->LabelLinie->text(), AnsiZuQString("&Linien:"));
        QTreeWidgetItem* eins = ItemDerLinie(d, "1");
        QTreeWidgetItem* drei = ItemDerLinie(d, "3");
        if (!eins || !drei) return static_cast<int>(mrCancel);
        // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to
        // the tree widget itself.
        QWidget* flaeche = d->ListViewLinien->viewport();
        QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier,
                          d->ListViewLinien->visualItemRect(eins).center());
        EXPECT_EQ(d->EditLinie->text(), QStringLiteral("+1"));
        QTest::mouseClick(flaeche, Qt::LeftButton, Qt::ControlModifier,
                          d->ListViewLinien->visualItemRect(drei).center());
        EXPECT_EQ(d->EditLinie->text(), QStringLiteral("1,3"));
        Bildschirmfoto(d, "LinienWahlen");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    EXPECT_EQ(LinienWahlen(nullptr), "1 3");
}

// "Linien hinzufügen" opens centred over the dialog that asks for the lines (here a window in the lower
// right of the screen), not at the screen's top left corner.
TEST_F(LinieOffnenDialogTest, LinienHinzufuegenErscheintUeberDemAufrufer) {
    QWidget besitzer;
    besitzer.setWindowTitle(QStringLiteral("Sonderw\u00fcnsche"));
    const QSize schirm = BildschirmGroesse();
    // The owner is 540 by 460 and sits 560 px from the right and 500 px from the bottom. That
    // leaves 20 px to the right edge and 40 px to the bottom edge of the screen.
    besitzer.setGeometry(schirm.width() - 560, schirm.height() - 500, 540, 460);
    besitzer.show();
    QApplication::processEvents();
    QRect platz;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        QApplication::processEvents();
        // The frame geometry, title bar included, is taken while the dialog is shown. It is then
        // compared with the owner's frame geometry.
        platz = d->frameGeometry();
        QTest::mouseClick(d->ButtonAbbrechen, Qt::LeftButton);
        return d->result();
    });
    // A cancelled choice gives the empty string.
    EXPECT_EQ(LinienWahlen(&besitzer), "");
    // An invalid rectangle would mean the lambda never saw the chooser.
    ASSERT_TRUE(platz.isValid());
    const QRect ueber = besitzer.frameGeometry();
    // Centred over the caller as far as the screen allows.
    const QPoint mitte(
        std::clamp(ueber.center().x(), platz.width() / 2, schirm.width() - platz.width() / 2),
        std::clamp(ueber.center().y(), platz.height() / 2, schirm.height() - platz.height() / 2));
    // A tolerance of 2 px allows for rounding in centring and in the frame sizes.
    EXPECT_LE(std::abs(platz.center().x() - mitte.x()), 2) << platz.x() << "," << platz.y();
    EXPECT_LE(std::abs(platz.center().y() - mitte.y()), 2) << platz.x() << "," << platz.y();
    EXPECT_NE(platz.topLeft(), QPoint(0, 0));
}

TEST_F(LinieOffnenDialogTest, AbbrechenGibtNichts) {
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        // Typing first shows that a typed line is dropped on cancel, not returned.
        QTest::keyClicks(d->EditLinie, QStringLiteral("5"));
        QTest::mouseClick(d->ButtonAbbrechen, Qt::LeftButton);
        return d->result();
    });
    EXPECT_EQ(LinienWahlen(nullptr), "");
}

TEST_F(LinieOffnenDialogTest, HaltestelleMitEinerLinieSchliesstSofort) {
    // The first real stop with exactly one line, taken from the sample data; its line list is read
    // below for the expected result.
    const std::int32_t hst = HaltestelleMitLinien(1);
    ASSERT_GT(hst, 0);
    TMyStringList linien;
    HaltestellenTabelle->GetLinien(hst, linien);
    TLinieOffnenDialog dialog;
    dialog.Daten.HSt = hst;
    bool chooserGesehen = false;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        // Both dialogs are answered by the same lambda: the stop chooser is a nested modal request
        // raised from inside the line chooser's run. So it is tested for first.
        if (auto* wahl = qobject_cast<THaltestellenDialog*>(a.Dialog)) {
            chooserGesehen = true;
            wahl->show();
            EXPECT_EQ(wahl->windowTitle(), AnsiZuQString("Linie über Haltestelle wählen"));
            // The stop chooser opens in this mode without its lines button.
            EXPECT_TRUE(wahl->ButtonLinien->isHidden());
            QTest::mouseClick(wahl->ButtonOK, Qt::LeftButton);
            return wahl->result();
        }
        auto* d = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        // The click opens the nested stop chooser. With only one line at the stop, the line
        // chooser closes itself, so its result is already set when the click returns.
        QTest::mouseClick(d->ButtonHaltestellen, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(dialog.Ausfuhren());
    EXPECT_TRUE(chooserGesehen);
    // The single line of the stop is taken with no day type (0), and the chosen stop stays in
    // Daten.HSt.
    EXPECT_EQ(dialog.Daten.Linie, linien[0]);
    EXPECT_EQ(dialog.Daten.VTag, 0);
    EXPECT_EQ(dialog.Daten.HSt, hst);
}

TEST_F(LinieOffnenDialogTest, HaltestelleMitMehrerenLinienGrenztDieListeEin) {
    // A stop with two lines, so the list is narrowed but the dialog cannot close by itself.
    const std::int32_t hst = HaltestelleMitLinien(2);
    ASSERT_GT(hst, 0);
    TMyStringList linien;
    HaltestellenTabelle->GetLinien(hst, linien);
    // Both sides are sorted, so only the set of lines is compared, not the order of the list.
    std::vector<std::string> erwartet(linien.begin(), linien.end());
    std::sort(erwartet.begin(), erwartet.end());
    TLinieOffnenDialog dialog;
    dialog.Daten.HSt = hst;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* wahl = qobject_cast<THaltestellenDialog*>(a.Dialog)) {
            wahl->show();
            QTest::mouseClick(wahl->ButtonOK, Qt::LeftButton);
            return wahl->result();
        }
        auto* d = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        QTest::mouseClick(d->ButtonHaltestellen, Qt::LeftButton);
        std::vector<std::string> gezeigt = d->AngezeigteLinien();
        std::sort(gezeigt.begin(), gezeigt.end());
        EXPECT_EQ(gezeigt, erwartet);
        // The label shows the stop's short name, read with 0 as the first argument just as the
        // code passes it.
        EXPECT_EQ(d->LabelHaltestelle->text(), AnsiZuQString(Haltestellen->GetKurzname(0, hst)));
        EXPECT_TRUE(d->ButtonReset->isVisible());
        Bildschirmfoto(d, "LinieOffnenDialog_Haltestelle");
        // Reset hides itself again, restores a longer list and sets Daten.HSt back to 0.
        QTest::mouseClick(d->ButtonReset, Qt::LeftButton);
        EXPECT_FALSE(d->ButtonReset->isVisible());
        EXPECT_GT(d->AngezeigteLinien().size(), erwartet.size());
        EXPECT_EQ(d->Daten.HSt, 0);
        QTest::mouseClick(d->ButtonAbbrechen, Qt::LeftButton);
        return d->result();
    });
    // The test ends by cancelling, so Ausfuhren reports false.
    EXPECT_FALSE(dialog.Ausfuhren());
}

TEST_F(LinieOffnenDialogTest, FussnotenFilterMitFalscherEingabe) {
    // With the system functions on, the footnote button is shown; the expectation below checks
    // this.
    ErweiterteEinstellungen->SystemFunktionen = true;
    TIntegerList fussnoten{2};
    const std::vector<std::string> erwartet = LinienMitFussnoten(*Gesamtfahrplan, fussnoten);
    ASSERT_EQ(erwartet, std::vector<std::string>{"520"});
    TLinieOffnenDialog dialog;
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        // Message requests are recorded and confirmed with OK before any dialog casts are tried.
        if (a.Art == TModalArt::Meldung) {
            meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        }
        if (auto* f = qobject_cast<TLinienFussnotenDialog*>(a.Dialog)) {
            f->show();
            EXPECT_EQ(f->windowTitle(), AnsiZuQString("Fußnoten für Linienauswahl"));
            // "2;x" contains a part that is not a whole number. It brings exactly one message,
            // whose text mentions "ganze Zahlen".
            QTest::keyClicks(f->EditFussnoten, QStringLiteral("2;x"));
            QTest::mouseClick(f->ButtonOK, Qt::LeftButton);
            EXPECT_EQ(f->result(), 0);  // refused: the dialog stays open
            f->EditFussnoten->clear();
            QTest::keyClicks(f->EditFussnoten, QStringLiteral("2"));
            Bildschirmfoto(f, "LinienFussnotenDialog");
            QTest::mouseClick(f->ButtonOK, Qt::LeftButton);
            return f->result();
        }
        auto* d = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        EXPECT_TRUE(d->ButtonFussnoten->isVisible());
        // The click opens the footnote dialog as a nested request. One matching line closes the
        // chooser with that line, so Daten.Linie becomes "520".
        QTest::mouseClick(d->ButtonFussnoten, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(dialog.Ausfuhren());
    EXPECT_EQ(dialog.Daten.Linie, "520");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("ganze Zahlen"), std::string::npos);
}

// Footnotes that no line carries: the user is told so, and the chooser stays open with its list as it was
// (a line can still be typed and opened).
TEST_F(LinieOffnenDialogTest, FussnotenOhneLinieWerdenGemeldet) {
    ErweiterteEinstellungen->SystemFunktionen = true;
    // 987 is a footnote that the sample timetable's lines do not carry, as the assertion below
    // confirms.
    TIntegerList fussnoten{987};
    ASSERT_TRUE(LinienMitFussnoten(*Gesamtfahrplan, fussnoten).empty());
    TLinieOffnenDialog dialog;
    std::vector<TModalAnfrage> meldungen;
    // Counts the times the line chooser was still visible and undecided after the footnote filter
    // had run. Exactly one such time is expected.
    int offenNachDemFilter = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Meldung) {
            meldungen.push_back(a);
            return static_cast<int>(mrOk);
        }
        if (auto* f = qobject_cast<TLinienFussnotenDialog*>(a.Dialog)) {
            f->show();
            f->EditFussnoten->clear();
            QTest::keyClicks(f->EditFussnoten, QStringLiteral("987"));
            QTest::mouseClick(f->ButtonOK, Qt::LeftButton);
            return f->result();
        }
        auto* d = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        QApplication::processEvents();
        // The row count before filtering is kept, so the list can be shown to be unchanged
        // afterwards.
        const int zeilen = d->ListViewLinien->topLevelItemCount();
        QTest::mouseClick(d->ButtonFussnoten, Qt::LeftButton);
        QApplication::processEvents();
        if (d->isVisible() && d->result() == 0) ++offenNachDemFilter;
        EXPECT_EQ(d->ListViewLinien->topLevelItemCount(), zeilen);
        Bildschirmfoto(d, "LinieOffnenDialog_FussnotenOhneLinie");
        // Typing a line after the failed filter still opens it, so the dialog stayed usable.
        QTest::keyClicks(d->EditLinie, QStringLiteral("520"));
        QTest::keyClick(d->EditLinie, Qt::Key_Return);
        return d->result();
    });
    ASSERT_TRUE(dialog.Ausfuhren());
    EXPECT_EQ(offenNachDemFilter, 1);
    EXPECT_EQ(dialog.Daten.Linie, "520");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].Text, "Keine Linien mit diesen Fußnoten gefunden.");
    // The single message is of the information kind, not a warning.
    EXPECT_EQ(meldungen[0].MeldungsArt, mdInformation);
}

}  // namespace
