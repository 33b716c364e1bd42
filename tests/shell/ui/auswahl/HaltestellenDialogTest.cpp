// The place chooser on the sample timetable system, driven as a user drives it: keystrokes into the search
// grid, the OK button, the nearby-stop confirmation and the favourites menu. Each window is kept as a
// screenshot in the build folder.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "foundation/system/Text1252.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/auswahl/QdHStDrawGrid.h"
#include "shell/ui/auswahl/StrHStDialog.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/KlangRecorder.h"
#include "tests/shell/ui/BeispielSystem.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Types the text key by key as a user does; characters beyond ASCII arrive as key events with their text.
void Tippen(QWidget* w, const QString& text) {
    // Each character becomes one key event. ASCII characters go through keyClick, which maps the
    // char to its key. Other characters are sent as a press and a release of Key_unknown that
    // carry the character as text, so the receiving widget reads it from the event text.
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Every child widget that is shown lies inside its parent (nothing clipped at the window's edge).
void KeinesAbgeschnitten(QWidget* fenster) {
    // findChildren searches the whole widget tree, so the check on the next line keeps only shown,
    // direct children of the window.
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->isHidden() || !w->parentWidget() || w->parentWidget() != fenster) continue;
        const QRect r = w->geometry();
        // geometry() is in the parent's coordinates, and the parent is the window itself, so the
        // child must lie within fenster->rect().
        EXPECT_TRUE(fenster->rect().contains(r)) << w->objectName().toStdString();
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            // text() returns a copy, so remove() takes out the '&' mnemonic markers only for
            // measuring. Each button must be at least as wide as its visible caption.
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))))
                << b->objectName().toStdString();
        }
    }
}

class HaltestellenDialogTest : public ::testing::Test {
protected:
    BeispielSystem beispiel;
};

TEST_F(HaltestellenDialogTest, TastenDruckeWaehlenDieErwarteteHaltestelle) {
    const std::int32_t erwartet = beispiel.Nummer("Ostermünde Markt");
    ASSERT_GT(erwartet, 0);
    bool gesehen = false;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* dialog = qobject_cast<THaltestellenDialog*>(a.Dialog);
        // Any modal request other than the chooser is cancelled, so an unexpected message cannot
        // block the test.
        if (!dialog) return static_cast<int>(mrCancel);
        gesehen = true;
        dialog->show();
        QApplication::processEvents();
        EXPECT_EQ(dialog->windowTitle(), AnsiZuQString("Haltestelle wählen"));
        // Letters go into the search, not to the accelerators of the other controls ("&Hilfe", "H&ier").
        Tippen(dialog->QdHStDrawGridEingabe, AnsiZuQString("ostermünde ma"));
        QApplication::processEvents();
        EXPECT_EQ(dialog->Liste().Suchtext(), "ostermünde ma");
        EXPECT_TRUE(dialog->BitBtnReset->isEnabled());
        EXPECT_TRUE(dialog->isVisible());
        Bildschirmfoto(dialog, "HaltestellenDialog_Suche");
        KeinesAbgeschnitten(dialog);
        // Return takes the current entry, which the typed prefix has moved to Ostermünde Markt.
        QTest::keyClick(dialog->QdHStDrawGridEingabe, Qt::Key_Return);
        return dialog->result();
    });
    EXPECT_EQ(HaltestelleWahlen(nullptr, 0, false), erwartet);
    EXPECT_TRUE(gesehen);
}

// "rabenw" still finds entries, and the following "q" finds none. The text keeps the q, the list
// empties, nothing stays selected, and exactly one default beep is recorded.
TEST_F(HaltestellenDialogTest, TasteOhneTrefferBehaeltDieEingabe) {
    KlangRecorder klang;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* dialog = qobject_cast<THaltestellenDialog*>(a.Dialog);
        if (!dialog) return static_cast<int>(mrCancel);
        Tippen(dialog->QdHStDrawGridEingabe, QStringLiteral("rabenw"));
        QTest::keyClick(dialog->QdHStDrawGridEingabe, Qt::Key_Q);
        EXPECT_EQ(dialog->Liste().Suchtext(), "rabenwq");
        EXPECT_EQ(dialog->Liste().ZeilenAnzahl(), 0);
        EXPECT_EQ(dialog->Liste().AktEintrag(), nullptr);
        QTest::keyClick(dialog->QdHStDrawGridEingabe, Qt::Key_Escape);
        EXPECT_EQ(dialog->result(), mrCancel);  // Escape is "Abbrechen"
        return dialog->result();
    });
    // Escape cancels the chooser, and HaltestelleWahlen then returns 0.
    EXPECT_EQ(HaltestelleWahlen(nullptr, 0, false), 0);
    EXPECT_EQ(klang.Klaenge, std::vector<std::string>{".Default"});
}

// The start and destination points of a street search ("@Startpunkt", "@Zielpunkt") are internal: no
// list offers them, not even the editor's list of every stop, and typing their names finds nothing.
TEST_F(HaltestellenDialogTest, PseudoHaltestellenWerdenNichtAngeboten) {
    // The sample really contains the start pseudo stop, so its absence from the lists below comes
    // from the chooser's filtering and not from the data.
    ASSERT_NE(beispiel.haltestellen.GetHaltestelle(THaltestellen::StartpunktNummer), nullptr);
    KlangRecorder klang;
    for (int modus : {0, 4}) {
        THaltestellenDialog dialog;
        dialog.Vorbereiten(modus, "Haltestelle wählen", false);
        dialog.show();
        QApplication::processEvents();
        // More than 10 rows shows that the list was really filled before the rows are checked for
        // pseudo stops.
        ASSERT_GT(dialog.Liste().ZeilenAnzahl(), 10);
        for (int r = 0; r < dialog.Liste().ZeilenAnzahl(); ++r) {
            const THStWahlEintrag& e = dialog.Liste().Zeile(r);
            EXPECT_NE(e.Nummer, THaltestellen::StartpunktNummer) << "mode " << modus;
            EXPECT_NE(e.Nummer, THaltestellen::ZielpunktNummer) << "mode " << modus;
            // rfind('@', 0) looks only at position 0, so it returns 0 only for a name that begins
            // with '@'.
            EXPECT_NE(e.Name.rfind('@', 0), 0u) << e.Name;
        }
        // Beeps recorded while the dialog was built are dropped, so only the beep for the '@' key
        // is checked.
        klang.Klaenge.clear();
        Tippen(dialog.QdHStDrawGridEingabe, QStringLiteral("@"));
        EXPECT_EQ(dialog.Liste().ZeilenAnzahl(), 0) << "mode " << modus;
        EXPECT_EQ(dialog.Liste().AktEintrag(), nullptr) << "mode " << modus;
        EXPECT_FALSE(klang.Klaenge.empty()) << "mode " << modus;  // the key without a hit beeps
        Bildschirmfoto(dialog, "HaltestellenDialog_OhnePseudohaltestellen_" + std::to_string(modus));
    }
}

TEST_F(HaltestellenDialogTest, StrasseMitNahenHaltestellenBestaetigen) {
    // The categories are indexed 0 to 9. Only 1, 2 and 8 are offered, so checkbox 4 must be
    // disabled, while 2 and 8 start checked.
    std::array<bool, 10> kategorien{};
    kategorien[1] = kategorien[2] = kategorien[8] = true;
    int bestaetigt = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        // The nearby-stop confirmation opens after OK on the non-stop entry found by "sportplatz".
        // Its first stop is checked beforehand, and OK confirms it.
        if (auto* strHSt = qobject_cast<TStrHStDialog*>(a.Dialog)) {
            strHSt->show();
            QApplication::processEvents();
            EXPECT_EQ(strHSt->windowTitle(), AnsiZuQString("Haltestellen auswählen"));
            EXPECT_FALSE(strHSt->LabelName->text().isEmpty());
            EXPECT_TRUE(strHSt->CheckBoxHSt[0]->isChecked());
            Bildschirmfoto(strHSt, "StrHStDialog");
            KeinesAbgeschnitten(strHSt);
            ++bestaetigt;
            QTest::mouseClick(strHSt->ButtonOK, Qt::LeftButton);
            return strHSt->result();
        }
        auto* dialog = qobject_cast<THaltestellenDialog*>(a.Dialog);
        if (!dialog) return static_cast<int>(mrCancel);
        dialog->show();
        QApplication::processEvents();
        EXPECT_TRUE(dialog->CheckBoxen[2]->isChecked());
        EXPECT_TRUE(dialog->CheckBoxen[8]->isChecked());
        EXPECT_FALSE(dialog->CheckBoxen[4]->isEnabled());
        Tippen(dialog->QdHStDrawGridEingabe, QStringLiteral("sportplatz"));
        // The prefix "sportplatz" lands on an entry of category 8, not on a stop.
        EXPECT_EQ(dialog->Liste().AktEintrag()->Kategorie, 8);
        Bildschirmfoto(dialog, "HaltestellenDialog_EigeneZiele");
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
        return dialog->result();
    });
    TOrt ort(&beispiel.haltestellen);
    ASSERT_TRUE(OrtWahlen(nullptr, &ort, "Ziel eingeben", false, true, kategorien));
    EXPECT_EQ(bestaetigt, 1);
    EXPECT_EQ(ort.Kategorie, 8);
    EXPECT_EQ(ort.GetName().rfind("Sportplatz ", 0), 0u);
    // The place keeps the nearby stops confirmed in the stop dialog, at least one of them.
    EXPECT_GE(ort.Haltestellen.Count(), 1);
}

TEST_F(HaltestellenDialogTest, FavoritenMenuMitBeschleunigern) {
    const std::int32_t markt = beispiel.Nummer("Ostermünde Markt");
    // 36 favourites get the accelerators &1 to &9 and then &A to &Z, which covers the first 35.
    // The 36th (index 35) gets no accelerator.
    for (int i = 0; i < 36; ++i) beispiel.favoriten.AddHaltestelle(markt);
    // Index 9 is the 10th favourite, the one with accelerator &A. Its description is appended in
    // quotes after two spaces.
    beispiel.favoriten.GetItem(9)->Beschreibung = "Arbeit";
    THaltestellenDialog dialog;
    dialog.Vorbereiten(0, "Haltestelle wählen", false);
    std::vector<QString> texte;
    for (QAction* a : dialog.PopupMenuFavoriten->actions())
        if (a->objectName().startsWith(QStringLiteral("PopupItemMeineHStNr"))) texte.push_back(a->text());
    ASSERT_EQ(texte.size(), 36u);
    EXPECT_EQ(texte[0], AnsiZuQString("&1  Ostermünde Markt"));
    EXPECT_EQ(texte[9], AnsiZuQString("&A  Ostermünde Markt  ('Arbeit')"));
    EXPECT_EQ(texte[35], AnsiZuQString("Ostermünde Markt"));

    // Picking the 10th favourite selects its stop and acts as OK.
    dialog.FavoritClick("PopupItemMeineHStNr10");
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(dialog.Ort.Nummer, markt);
}

TEST_F(HaltestellenDialogTest, NurAnsichtZeigtStrassenUndSchliessen) {
    THaltestellenDialog dialog;
    // Mode 3 shows the list for viewing only. OK is hidden, Abbrechen becomes "S&chließen", the
    // first entry has category 2, and the stop checkbox is left unchecked.
    dialog.Vorbereiten(3, "Straßen-/Einrichtungsverzeichnis", false);
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.ButtonOK->isHidden());
    EXPECT_EQ(dialog.ButtonAbbrechen->text(), AnsiZuQString("S&chließen"));
    ASSERT_NE(dialog.Liste().AktEintrag(), nullptr);
    EXPECT_EQ(dialog.Liste().AktEintrag()->Kategorie, 2);
    EXPECT_FALSE(dialog.CheckBoxen[1]->isChecked());
    Bildschirmfoto(&dialog, "HaltestellenDialog_Verzeichnis");
    KeinesAbgeschnitten(&dialog);
}

}  // namespace
