// The line-information record dialog as its list editor opens it: the position switches the sticker fields,
// the ticked kinds of output are stored in list order, an unmatched position stores "F", a text typed on
// three lines is stored as one, sticker values show with a decimal comma whatever the locale, a refused
// entry keeps the dialog open; view-only stepping; a screenshot on the sample's record.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>

#include "tests/common/Bildschirmfoto.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "tests/timetable_window/ui/DatensatzDialogHilfe.h"
#include "tests/timetable_window/ui/ListenEditorFensterHilfe.h"
#include "timetable/linien/LinienInfos.h"
#include "timetable_window/ui/listen/ListenEditorFenster.h"
#include "timetable_window/ui/listen/ListenEditorLinienInfoDialog.h"

namespace {

class LinienInfoDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        TLinienInfos tabelle;
        auto kopf = std::make_unique<TLinienInfo>();
        kopf->POS = 'K';
        kopf->AL = 0.25;
        kopf->AT = 2;
        kopf->AW = 3.5;
        kopf->AH = 1;
        kopf->LIN.SetSpaceText("1 2");
        kopf->TEXT = "Kopf";
        tabelle.Add(std::move(kopf));
        auto fremd = std::make_unique<TLinienInfo>();
        fremd->TEXT = "Fremd";
        tabelle.Add(std::move(fremd));
        system.Schreiben(tabelle, TListenEditorArt::LinienInfo);
        LinienInfoEditorOeffnen(nullptr);
        editor = OffenerEditor<TLinienInfoEditor>();
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override { AlleEditorenFreigeben(); }
    TLinienInfo& Info(int index) {
        return *static_cast<TLinienInfo*>(editor->Modell().Tabelle->Items(index));
    }
    ListenEditorTestSystem system;
    TLinienInfoEditor* editor = nullptr;
};

std::vector<std::string> Angehakt(const QListWidget* liste) {
    std::vector<std::string> texte;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked)
            texte.push_back(QStringZuAnsi(liste->item(i)->text()));
    return texte;
}

}  // namespace

// Editing from the grid: the head note shows disabled sticker fields; "Aufkleber (A)" enables them with the
// stored values; the two ticked kinds are stored as L and i; three typed lines become one.
TEST_F(LinienInfoDialogTest, PositionSchaltetAufkleberfelder) {
    DatensatzDialogAntwort<TListenEditorLinienInfoDialog> antwort([](TListenEditorLinienInfoDialog& d) {
        ModusPruefen(d, "Linieninfo", false);
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxPosition->currentText()), "Kopfnote (K)");
        EXPECT_EQ(d.CheckListBoxVerwendung->count(), 14);
        EXPECT_TRUE(Angehakt(d.CheckListBoxVerwendung).empty());
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(d.EditAufkleber[i]->isEnabled());
            EXPECT_FALSE(d.LabelAufkleber[i]->isEnabled());
            EXPECT_FALSE(d.LabelAufkleberCm[i]->isEnabled());
        }
        // The German rule whatever the machine's locale.
        EXPECT_EQ(FeldText(d.EditAufkleber[0]), "0,25");
        EXPECT_EQ(FeldText(d.EditAufkleber[2]), "3,5");
        EXPECT_EQ(FeldText(d.EditAufkleber[3]), "1");
        d.ComboBoxPosition->setCurrentIndex(2);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(d.EditAufkleber[i]->isEnabled());
        EXPECT_EQ(FeldText(d.EditAufkleber[1]), "2");
        d.CheckListBoxVerwendung->item(10)->setCheckState(Qt::Checked);
        d.CheckListBoxVerwendung->item(2)->setCheckState(Qt::Checked);
        EXPECT_EQ(Angehakt(d.CheckListBoxVerwendung),
                  (std::vector<std::string>{"Linienfahrplan (L)", "Alle außer ISA-Export (i)"}));
        FeldTippen(d.EditAufkleber[1], "0,75");
        d.MemoText->clear();
        QTest::keyClicks(d.MemoText, QStringLiteral("eins"));
        QTest::keyClick(d.MemoText, Qt::Key_Return);
        QTest::keyClicks(d.MemoText, QStringLiteral("zwei"));
        QTest::keyClick(d.MemoText, Qt::Key_Return);
        QTest::keyClicks(d.MemoText, QStringLiteral("drei"));
        d.ButtonAbbrechen->setFocus();
        d.ButtonOK->click();
        return d.result();
    });
    editor->Modell().NurAnsehen = false;  // the record dialog as a list that can be saved opens it
    ZelleKlicken(editor, 7, 1, true);
    EXPECT_EQ(antwort.Aufrufe, 1);
    EXPECT_TRUE(antwort.Meldungen.empty());
    const TLinienInfo& info = Info(0);
    EXPECT_EQ(info.POS, 'A');
    EXPECT_EQ(info.FPL.GetSpaceText(), "L i");
    EXPECT_DOUBLE_EQ(info.AT, 0.75);
    EXPECT_DOUBLE_EQ(info.AL, 0.25);
    EXPECT_EQ(info.TEXT, "eins zwei drei");
    EXPECT_EQ(editor->Modell().ZellText(2, 1), " L i");
    EXPECT_EQ(editor->Modell().ZellText(9, 1), "0,75");
    EXPECT_TRUE(editor->Modell().Geaendert);
}

// A position letter that matches no item shows none and stores "F"; a non-number in a disabled sticker
// field is refused, and so is a stop list item that is no whole number: the dialog stays open.
TEST_F(LinienInfoDialogTest, UnbekanntePositionUndAbweisungen) {
    Info(1).POS = 'Q';
    DatensatzDialogAntwort<TListenEditorLinienInfoDialog> antwort([](TListenEditorLinienInfoDialog& d) {
        EXPECT_EQ(d.ComboBoxPosition->currentIndex(), -1);
        EXPECT_FALSE(d.EditAufkleber[0]->isEnabled());
        d.EditAufkleber[0]->setText(QStringLiteral("links"));
        d.ButtonOK->click();
        EXPECT_EQ(d.result(), 0);
        d.EditAufkleber[0]->setText(QStringLiteral("0"));
        FeldTippen(d.EditHaltestellen, "3 vier");
        d.ButtonOK->click();
        EXPECT_EQ(d.result(), 0);
        FeldTippen(d.EditHaltestellen, "3,4");
        d.ButtonOK->click();
        return d.result();
    });
    int navigation = -1;
    EXPECT_TRUE(LinienInfoDatensatzBearbeiten(editor, &Info(1), false, navigation, false));
    EXPECT_EQ(navigation, 0);
    EXPECT_EQ(antwort.Meldungen,
              (std::vector<std::string>{"Ungültige Eingabe für Links:\r\r'links' ist keine Gleitkommazahl.",
                                        "'vier' ist kein gültiger Integerwert"}));
    EXPECT_EQ(Info(1).POS, 'F');
    EXPECT_EQ(Info(1).HST.GetSpaceText(), "3 4");
}

// View-only: OK disabled, the neighbour button steps without taking anything over.
TEST_F(LinienInfoDialogTest, NurAnsicht) {
    const std::unique_ptr<TQDSRec> vorher = std::make_unique<TLinienInfo>();
    vorher->Assign(Info(0));
    DatensatzDialogAntwort<TListenEditorLinienInfoDialog> antwort([](TListenEditorLinienInfoDialog& d) {
        ModusPruefen(d, "Linieninfo", true);
        d.ComboBoxPosition->setCurrentIndex(2);
        return NurAnsichtWeiter(d);
    });
    int navigation = -1;
    EXPECT_FALSE(LinienInfoDatensatzBearbeiten(editor, &Info(0), true, navigation, true));
    EXPECT_EQ(navigation, 2);
    EXPECT_TRUE(Info(0).Equals(*vorher));
}

// The dialog on the sample's line information, drawn.
TEST(LinienInfoDialogBeispiel, Bildschirmfoto) {
    ListenEditorBeispiel beispiel;
    LinienInfoEditorOeffnen(nullptr);
    auto* editor = OffenerEditor<TLinienInfoEditor>();
    ASSERT_NE(editor, nullptr);
    ASSERT_GE(editor->Modell().Tabelle->Count(), 1);
    DatensatzDialogAntwort<TListenEditorLinienInfoDialog> antwort([](TListenEditorLinienInfoDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxPosition->currentText()), "Kopfnote (K)");
        EXPECT_EQ(Angehakt(d.CheckListBoxVerwendung),
                  (std::vector<std::string>{"Alter RUR-Haltestellenfahrplan (H)"}));
        EXPECT_EQ(FeldText(d.EditAufkleber[3]), "0,25");
        d.show();
        NichtsAbgeschnitten(&d, "Linieninfo");
        const QImage bild = Bildschirmfoto(d, "ListenEditorLinienInfoDialog");
        EXPECT_GT(BildFarben(bild), 8);
        d.ButtonAbbrechen->click();
        return d.result();
    });
    int navigation = 0;
    EXPECT_FALSE(
        LinienInfoDatensatzBearbeiten(editor, editor->Modell().Tabelle->Items(0), false, navigation, true));
    EXPECT_EQ(antwort.Aufrufe, 1);
    AlleEditorenFreigeben();
}
