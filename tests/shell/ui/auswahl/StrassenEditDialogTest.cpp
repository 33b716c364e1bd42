// The street editors as the user meets them: the list editor over a category file and the record editor.
#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "foundation/system/Text1252.h"
#include "shell/ui/auswahl/StrassenEditDialog.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/ShellTestSystem.h"
#include "tests/shell/ui/BeispielSystem.h"

namespace {

// Builds a record with a name, stop 2 and 4 minutes in the first walk slot. It is returned as a
// unique_ptr, which is how TStrassenEditDataList::Add receives it.
std::unique_ptr<TStrassenEditData> Satz(const std::string& name) {
    auto d = std::make_unique<TStrassenEditData>();
    d->Name = name;
    d->HSt[0] = 2;
    d->Minuten[0] = 4;
    return d;
}

// The row holds the whole text, the dots over "Ö" too: the text, centred in the row as the list draws
// it, reaches neither above nor below the row.
void ZeileZeigtDenGanzenText(const QListWidget& liste, int zeile) {
    const QListWidgetItem* eintrag = liste.item(zeile);
    const QRect rechteck = liste.visualItemRect(eintrag);
    const QFontMetrics m(liste.font());
    const QRect glyphen = m.tightBoundingRect(eintrag->text());
    // The baseline puts the text in the middle of the row: row top, plus half the spare height,
    // plus the ascent. For example, a row with top 40 and height 20, with a font 16 high and an
    // ascent of 13, gives 40 + 2 + 13 = 55. A glyph top of −14 then lands at 41, which is inside
    // the row.
    const int grundlinie = rechteck.top() + (rechteck.height() - m.height()) / 2 + m.ascent();
    EXPECT_GE(grundlinie + glyphen.top(), rechteck.top()) << QStringZuAnsi(eintrag->text());
    EXPECT_LE(grundlinie + glyphen.bottom(), rechteck.bottom()) << QStringZuAnsi(eintrag->text());
}

// Category file 8 holds three records. They are sorted, "Ölmühle" is removed after a confirmed
// warning, and OK saves the list. Reading the file back shows two records in sorted order.
TEST(StrassenEditDialog, EigeneZieleBearbeitenSortierenEntfernenSpeichern) {
    ShellTestSystem system;
    system.StrDatei(8, {ShellTestSystem::Satz("Zoo"), ShellTestSystem::Satz("Ölmühle"),
                        ShellTestSystem::Satz("Anleger")});
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* dialog = qobject_cast<TStrassenEditDialog*>(a.Dialog)) {
            dialog->show();
            QApplication::processEvents();
            EXPECT_EQ(dialog->windowTitle(),
                      AnsiZuQString("Straßen und Einrichtungen bearbeiten - Eigene Ziele"));
            EXPECT_EQ(dialog->ListBox->count(), 3);
            QTest::mouseClick(dialog->ButtonSortieren, Qt::LeftButton);
            // Character codes: "Ö" (0xD6) sorts behind "Z".
            EXPECT_EQ(dialog->ListBox->item(0)->text(), QStringLiteral("Anleger"));
            EXPECT_EQ(dialog->ListBox->item(2)->text(), AnsiZuQString("Ölmühle"));
            ZeileZeigtDenGanzenText(*dialog->ListBox, 2);
            Bildschirmfoto(dialog, "StrassenEditDialog");
            dialog->ListBox->setCurrentRow(2);
            QTest::mouseClick(dialog->ButtonEntfernen, Qt::LeftButton);
            EXPECT_EQ(dialog->ListBox->count(), 2);
            // Removing the last row selects the new last row, so "nach unten" has nowhere to go
            // and is disabled.
            EXPECT_EQ(dialog->ListBox->currentRow(), 1);
            EXPECT_FALSE(dialog->BitBtnNachUnten->isEnabled());
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
            return dialog->result();
        }
        // The removal is confirmed only through this warning; answering mrYes lets it go ahead.
        if (a.Art == TModalArt::Meldung && a.MeldungsArt == mdWarnung) {
            EXPECT_EQ(a.Text, "\"Ölmühle\" aus der Liste entfernen?");
            return static_cast<int>(mrYes);
        }
        // Any other request, such as the final information message, is answered with OK.
        return static_cast<int>(mrOk);
    });
    // OrtsartDateiBearbeiten hands the list of file 8 and its name to the callback. The file read
    // back below shows that an accepted edit is written out.
    ASSERT_TRUE(OrtsartDateiBearbeiten(8, [](TStrassenEditDataList& liste, const std::string& name) {
        return StrassenListeBearbeiten(nullptr, name, liste);
    }));
    TStrassenEditDataList gelesen;
    ASSERT_TRUE(gelesen.LoadFromFile(KategorieDateiName(8)));
    ASSERT_EQ(gelesen.Count(), 2);
    EXPECT_EQ(gelesen.GetItem(0)->Name, "Anleger");
    EXPECT_EQ(gelesen.GetItem(1)->Name, "Zoo");
    // The last request of the run is an information message, raised after the list was saved.
    EXPECT_EQ(antworter.Anfragen.back().MeldungsArt, mdInformation);
}

// "Hinzufügen..." appends the new entry and selects it; "Bearbeiten..." steps with ">" to the next entry,
// whose change OK keeps.
TEST(StrassenEditDialog, HinzufuegenUndBlaetterndBearbeiten) {
    BeispielSystem beispiel;
    TStrassenEditDataList liste;
    // Two records, to which the dialog adds a third.
    liste.Add(Satz("Anleger"));
    liste.Add(Satz("Zoo"));
    std::vector<std::string> gezeigt;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* dialog = qobject_cast<TStrassenEditDialog*>(a.Dialog)) {
            dialog->show();
            QApplication::processEvents();
            QTest::mouseClick(dialog->ButtonHinzufugen, Qt::LeftButton);
            EXPECT_EQ(dialog->ListBox->count(), 3);
            EXPECT_EQ(dialog->ListBox->currentRow(), 2);
            EXPECT_EQ(dialog->ListBox->item(2)->text(), AnsiZuQString("Ölmühle"));
            ZeileZeigtDenGanzenText(*dialog->ListBox, 2);
            EXPECT_FALSE(dialog->BitBtnNachUnten->isEnabled());
            EXPECT_TRUE(dialog->ButtonSortieren->isEnabled());
            dialog->ListBox->setCurrentRow(0);
            QTest::mouseClick(dialog->ButtonBearbeiten, Qt::LeftButton);
            EXPECT_EQ(dialog->ListBox->currentRow(), 1);
            EXPECT_EQ(dialog->ListBox->item(1)->text(), QStringLiteral("Zoologischer Garten"));
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
            return dialog->result();
        }
        // Each record editor opened from the list is answered here. The names it showed are logged
        // in order: first the new empty entry, then "Anleger" from "Bearbeiten..." on row 0, then
        // "Zoo" after ">".
        auto* satz = qobject_cast<TStrasseEditDialog*>(a.Dialog);
        if (!satz) return static_cast<int>(mrOk);
        gezeigt.push_back(QStringZuAnsi(satz->EditName->text()));
        if (gezeigt.size() == 1) {  // the new entry, without "<" and ">"
            EXPECT_FALSE(satz->ButtonVorige->isVisibleTo(satz));
            EXPECT_FALSE(satz->ButtonNaechste->isVisibleTo(satz));
            // Anzeigen fills the editor with a finished record, standing in for the user's input,
            // before OK.
            satz->Anzeigen(*Satz("Ölmühle"));  // name and a stop nearby, as chosen by the user
            QTest::mouseClick(satz->ButtonOK, Qt::LeftButton);
        } else if (gezeigt.size() == 2) {
            EXPECT_TRUE(satz->ButtonNaechste->isVisibleTo(satz));
            // ">" moves on to the next record, which shows up as a third editor call.
            QTest::mouseClick(satz->ButtonNaechste, Qt::LeftButton);
        } else {
            satz->EditName->setText(QStringLiteral("Zoologischer Garten"));
            QTest::mouseClick(satz->ButtonOK, Qt::LeftButton);
        }
        return satz->result();
    });
    ASSERT_TRUE(StrassenListeBearbeiten(nullptr, "Eigene Ziele", liste));
    // The empty name comes from "Hinzufügen..."; the other two come from editing row 0 and
    // stepping on.
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"", "Anleger", "Zoo"}));
    ASSERT_EQ(liste.Count(), 3);
    EXPECT_EQ(liste.GetItem(0)->Name, "Anleger");
    EXPECT_EQ(liste.GetItem(1)->Name, "Zoologischer Garten");
    EXPECT_EQ(liste.GetItem(2)->Name, "Ölmühle");
}

TEST(StrasseEditDialog, XOhneYWirdMinusEinsUndFehlerLassenDenDialogOffen) {
    BeispielSystem beispiel;
    // Every modal request is answered with mrOk and recorded, so the error message can be counted
    // below.
    ModalAntworter antworter(mrOk);
    TStrasseEditDialog dialog(true);
    dialog.Anzeigen(*Satz("Schützenplatz"));
    // Ticking the box shows the group of further fields.
    dialog.CheckBoxWeitere->setChecked(true);
    dialog.show();
    QApplication::processEvents();
    EXPECT_FALSE(dialog.GroupBoxWeitere->isHidden());
    // The first district entry is "<keiner>", and the sample system adds at least one real
    // district.
    EXPECT_EQ(dialog.ComboStadtteil[0]->itemText(0), AnsiZuQString("<keiner>"));
    EXPECT_GT(dialog.ComboStadtteil[0]->count(), 1);
    Bildschirmfoto(&dialog, "StrasseEditDialog");

    // 130 minutes is outside 0 to 120 for the second walk. OK is refused, the result stays 0 and
    // exactly one message names the field and the range.
    dialog.EditMinuten[1]->setText(QStringLiteral("130"));
    QTest::mouseClick(dialog.ButtonOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 0);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Ungültiger Wert für die Dauer des 2. Fußwegs. Gültige Werte sind 0 bis 120 Minuten.");

    dialog.EditMinuten[1]->setText(QStringLiteral("12"));
    // An X with an empty Y: both coordinates are stored as −1, as the expectations after the click
    // show.
    dialog.EditX->setText(QStringLiteral("1000"));
    dialog.EditY->clear();
    // With valid input, ">" accepts the dialog with mrOk and sets Schritt to 2; the name and the
    // corrected 12 minutes are taken into Daten.
    QTest::mouseClick(dialog.ButtonNaechste, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(dialog.Schritt, 2);
    EXPECT_EQ(dialog.Daten.X, -1);
    EXPECT_EQ(dialog.Daten.Y, -1);
    EXPECT_EQ(dialog.Daten.Minuten[1], 12);
    EXPECT_EQ(dialog.Daten.Name, "Schützenplatz");
}

}  // namespace
