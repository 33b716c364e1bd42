// The favourites dialogs as the user meets them: removing, moving, Cancel, and the checks of one favourite.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "foundation/system/Text1252.h"
#include "shell/ui/auswahl/HaltestellenFavoritenDialog.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/ui/BeispielSystem.h"

namespace {

class FavoritenDialogTest : public ::testing::Test {
protected:
    // The favourites are Hbf, Markt and Hafen in this order, and index 1 (Markt) gets the
    // description "Arbeit".
    FavoritenDialogTest() {
        for (const char* name : {"Rabenwald Hbf", "Ostermünde Markt", "Ostermünde Hafen"})
            beispiel.favoriten.AddHaltestelle(beispiel.Nummer(name));
        beispiel.favoriten.GetItem(1)->Beschreibung = "Arbeit";
    }
    BeispielSystem beispiel;
};

TEST_F(FavoritenDialogTest, EntfernenUndVerschiebenUebernimmtOK) {
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* dialog = qobject_cast<THaltestellenFavoritenDialog*>(a.Dialog)) {
            dialog->show();
            QApplication::processEvents();
            EXPECT_EQ(dialog->windowTitle(), AnsiZuQString("Haltestellen-Favoriten"));
            // A list entry is the stop name, two spaces and the description in quotes and
            // brackets.
            EXPECT_EQ(dialog->ListBox->item(1)->text(), AnsiZuQString("Ostermünde Markt  ('Arbeit')"));
            Bildschirmfoto(dialog, "HaltestellenFavoritenDialog");
            dialog->ListBox->setCurrentRow(2);
            // The last row cannot move further down, so the down button is disabled.
            EXPECT_FALSE(dialog->BitBtnNachUnten->isEnabled());
            // The removal asks for confirmation through a modal message. The fallback branch below
            // answers it with mrYes, and the message names the stop by its long printed name.
            QTest::mouseClick(dialog->ButtonEntfernen, Qt::LeftButton);
            EXPECT_EQ(dialog->ListBox->count(), 2);
            // After the last entry is removed, the selection moves to the new last entry, Markt.
            EXPECT_EQ(dialog->ListBox->currentRow(), 1);  // the new last entry
            // Moving Markt up gives the order Markt, Hbf, which the checks after OK expect in the
            // favourites.
            QTest::mouseClick(dialog->BitBtnNachOben, Qt::LeftButton);
            EXPECT_EQ(dialog->ListBox->currentRow(), 0);
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
            return dialog->result();
        }
        EXPECT_EQ(a.Text,
                  "Soll der Eintrag #BBBOstermünde, Hafen (Fähre)#bbb aus der Liste entfernt werden?");
        return static_cast<int>(mrYes);
    });
    ASSERT_TRUE(FavoritenBearbeiten(nullptr, beispiel.favoriten));
    ASSERT_EQ(beispiel.favoriten.Count(), 2);
    EXPECT_EQ(beispiel.favoriten.GetItem(0)->Beschreibung, "Arbeit");
    EXPECT_EQ(beispiel.favoriten.GetItem(1)->Nummer, beispiel.Nummer("Rabenwald Hbf"));
}

// Abbrechen discards the move made in the dialog: Hbf stays first, and all three favourites
// remain.
TEST_F(FavoritenDialogTest, AbbrechenLaesstDieFavoritenUnveraendert) {
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* dialog = qobject_cast<THaltestellenFavoritenDialog*>(a.Dialog)) {
            dialog->ListBox->setCurrentRow(0);
            QTest::mouseClick(dialog->BitBtnNachUnten, Qt::LeftButton);
            QTest::mouseClick(dialog->ButtonAbbrechen, Qt::LeftButton);
            return dialog->result();
        }
        return static_cast<int>(mrYes);
    });
    EXPECT_FALSE(FavoritenBearbeiten(nullptr, beispiel.favoriten));
    EXPECT_EQ(beispiel.favoriten.GetItem(0)->Nummer, beispiel.Nummer("Rabenwald Hbf"));
    EXPECT_EQ(beispiel.favoriten.Count(), 3);
}

// A double click edits the entry; ">" and "<" take the fields over and step to the neighbouring favourite,
// Abbrechen ends the stepping and keeps what was taken over before.
TEST_F(FavoritenDialogTest, DoppelklickBearbeitetUndBlaettert) {
    // Records the stop of each single-favourite dialog in the order the dialogs appear.
    std::vector<std::int32_t> gezeigt;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* dialog = qobject_cast<THaltestellenFavoritenDialog*>(a.Dialog)) {
            dialog->show();
            QApplication::processEvents();
            const QRect zeile = dialog->ListBox->visualItemRect(dialog->ListBox->item(0));
            // The single click selects row 0 first; the double click then opens the editor for
            // that row.
            QTest::mouseClick(dialog->ListBox->viewport(), Qt::LeftButton, {}, zeile.center());
            QTest::mouseDClick(dialog->ListBox->viewport(), Qt::LeftButton, {}, zeile.center());
            EXPECT_EQ(dialog->ListBox->currentRow(), 0);
            EXPECT_TRUE(dialog->ListBox->item(0)->text().endsWith(QStringLiteral("  ('Start')")))
                << QStringZuAnsi(dialog->ListBox->item(0)->text());
            EXPECT_EQ(dialog->ListBox->count(), 3);
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
            return dialog->result();
        }
        auto* einzeln = qobject_cast<THaltestellenFavoritDialog*>(a.Dialog);
        if (!einzeln) return static_cast<int>(mrCancel);
        EXPECT_TRUE(einzeln->ButtonVorige->isVisibleTo(einzeln));
        EXPECT_TRUE(einzeln->ButtonNaechste->isVisibleTo(einzeln));
        gezeigt.push_back(einzeln->Favorit.Nummer);
        // The first visit edits Hbf and steps with ">" to Markt. The second visit steps back with
        // "<" to Hbf. The third ends with Abbrechen, and "Start" from the first visit is kept.
        if (gezeigt.size() == 1) {
            einzeln->EditBeschreibung->setText(QStringLiteral("Start"));
            einzeln->RadioDarstellung[2]->setChecked(true);
            QTest::mouseClick(einzeln->ButtonNaechste, Qt::LeftButton);
        } else if (gezeigt.size() == 2) {
            QTest::mouseClick(einzeln->ButtonVorige, Qt::LeftButton);
        } else {
            QTest::mouseClick(einzeln->ButtonAbbrechen, Qt::LeftButton);
        }
        return einzeln->result();
    });
    ASSERT_TRUE(FavoritenBearbeiten(nullptr, beispiel.favoriten));
    const std::int32_t hbf = beispiel.Nummer("Rabenwald Hbf");
    EXPECT_EQ(gezeigt, (std::vector<std::int32_t>{hbf, beispiel.Nummer("Ostermünde Markt"), hbf}));
    ASSERT_EQ(beispiel.favoriten.Count(), 3);
    EXPECT_EQ(beispiel.favoriten.GetItem(0)->Beschreibung, "Start");
    // Markt keeps "Arbeit" because its visit only stepped on and changed no field.
    EXPECT_EQ(beispiel.favoriten.GetItem(1)->Beschreibung, "Arbeit");
}

TEST_F(FavoritenDialogTest, EinzelnerFavoritPrueftDieHaltestelle) {
    // Every modal request is answered with mrOk and recorded in Anfragen.
    ModalAntworter antworter(mrOk);
    THaltestellenFavoritDialog dialog(true);
    TMeineHaltestelle leer;
    // With the empty favourite, OK is refused: a single message says that no stop was chosen, and
    // the result stays 0.
    dialog.Anzeigen(leer);
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.RadioDarstellung[2]->isChecked());
    Bildschirmfoto(&dialog, "HaltestellenFavoritDialog");
    QTest::mouseClick(dialog.ButtonOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 0);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Sie haben keine Haltestelle gewählt.");

    TMeineHaltestelle f;
    f.Nummer = beispiel.Nummer("Ostermünde Markt");
    dialog.Anzeigen(f);
    EXPECT_EQ(dialog.EditHSt->text(), AnsiZuQString("Ostermünde Markt"));
    dialog.EditBeschreibung->setText(QStringLiteral("Einkauf"));
    dialog.RadioDarstellung[3]->setChecked(true);
    // With a valid stop, ">" accepts with mrOk, records step 2 in Schritt and takes the
    // description and the display choice 3 into Favorit.
    QTest::mouseClick(dialog.ButtonNaechste, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(dialog.Schritt, 2);
    EXPECT_EQ(dialog.Favorit.Darstellung, 3);
    EXPECT_EQ(dialog.Favorit.Beschreibung, "Einkauf");
}

}  // namespace
