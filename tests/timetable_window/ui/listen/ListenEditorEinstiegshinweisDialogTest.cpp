// The boarding-hint record dialogs as their list editors open them: a blank place shows none and stores a
// blank, an empty stop is refused by its name, comma lists come back blank-separated, the "?" help names
// the exit pattern; the sample's reversal rule with its marked stop shows and stores unchanged; both in
// view-only mode; a screenshot of each.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

#include "tests/common/Bildschirmfoto.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "tests/timetable_window/ui/DatensatzDialogHilfe.h"
#include "tests/timetable_window/ui/ListenEditorFensterHilfe.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable_window/ui/listen/ListenEditorEinstiegshinweisDialog.h"
#include "timetable_window/ui/listen/ListenEditorFenster.h"

namespace {

class EinstiegshinweisDialogTest : public ::testing::Test {
protected:
    // The table has to be written through the test system before the opener runs, because the
    // opener reads the list from disk; the ASSERT ends the test when no editor came up.
    void SetUp() override {
        TEinstiegshinweise tabelle(nullptr);
        auto hinweis = std::make_unique<TEinstiegshinweis>();
        hinweis->HST = 12;
        // A blank ORT is the no-place case: the dialog shows it as no selection (index -1) and
        // stores it back as a blank.
        hinweis->ORT = ' ';
        hinweis->AUSLIN.SetSpaceText("1H");
        hinweis->INFO = "ohne Ort";
        tabelle.Add(std::move(hinweis));
        system.Schreiben(tabelle, TListenEditorArt::Einstiegshinweise);
        EinstiegshinweiseEditorOeffnen(nullptr);
        editor = OffenerEditor<TEinstiegshinweiseEditor>();
        ASSERT_NE(editor, nullptr);
    }
    // Frees every editor left open, so the next test's opener reads its freshly written list.
    void TearDown() override { AlleEditorenFreigeben(); }
    // Returns a reference into the editor's own table, so what the dialog takes over shows through
    // it at once.
    TEinstiegshinweis& Hinweis(int index) {
        return *static_cast<TEinstiegshinweis*>(editor->Modell().Tabelle->Items(index));
    }
    ListenEditorTestSystem system;
    TEinstiegshinweiseEditor* editor = nullptr;
};

}  // namespace

TEST_F(EinstiegshinweisDialogTest, LeererOrtLeereHaltestelleUndListen) {
    // The callback runs inside the modal dialog and presses OK twice: once with an empty stop,
    // which is refused, and once with stop 27 and both lists typed with commas.
    DatensatzDialogAntwort<TListenEditorEinstiegshinweisDialog> antwort(
        [](TListenEditorEinstiegshinweisDialog& d) {
            ModusPruefen(d, "Einstiegshinweis", false);
            EXPECT_EQ(d.ComboBoxOrt->currentIndex(), -1);
            EXPECT_EQ(d.ComboBoxOrt->count(), 3);
            EXPECT_EQ(QStringZuAnsi(d.ComboBoxOrt->itemText(1)), "in der Mitte aussteigen (M)");
            EXPECT_EQ(FeldText(d.EditHaltestelle), "12");
            // The help button raises the first message and the refused OK the second, which is why
            // exactly two messages are expected afterwards.
            d.ButtonHilfeEinLinien->click();
            FeldTippen(d.EditHaltestelle, "");
            d.EditHaltestelle->clear();
            d.ButtonOK->click();
            // Result 0 means the dialog did not accept; it stays open, so the same callback goes
            // on typing.
            EXPECT_EQ(d.result(), 0);
            FeldTippen(d.EditHaltestelle, "27");
            FeldTippen(d.EditEinLinien, "-*,S*");
            FeldTippen(d.EditAusLinien, "1H,2R B*");
            d.ButtonOK->click();
            return d.result();
        });
    editor->Modell().NurAnsehen = false;  // the record dialog as a list that can be saved opens it
    // Double-clicking column 2 of row 1 opens the record dialog for the first record.
    ZelleKlicken(editor, 2, 1, true);
    ASSERT_EQ(antwort.Meldungen.size(), 2u);
    EXPECT_NE(
        antwort.Meldungen[0].find("B* = alle Busse und sonstigen Verkehrsmittel\r-* = Ausgang (einziger)"),
        std::string::npos);
    EXPECT_EQ(antwort.Meldungen[1], "Ungültige Eingabe für Haltestelle:\r\r'' ist keine ganze Zahl.");
    const TEinstiegshinweis& h = Hinweis(0);
    EXPECT_EQ(h.ORT, ' ');
    EXPECT_EQ(h.HST, 27);
    // The comma lists come back with blanks between their items: "1H,2R B*" becomes "1H 2R B*" in
    // column 4 and "-*,S*" becomes "-* S*" in column 5; the blank place shows as two blanks in
    // column 3.
    EXPECT_EQ(editor->Modell().ZellText(4, 1), "1H 2R B*");
    EXPECT_EQ(editor->Modell().ZellText(5, 1), "-* S*");
    EXPECT_EQ(editor->Modell().ZellText(3, 1), "  ");

    // The comma lists come back separated by blanks; a place is stored by its letter.
    DatensatzDialogAntwort<TListenEditorEinstiegshinweisDialog> wieder(
        [](TListenEditorEinstiegshinweisDialog& d) {
            EXPECT_EQ(FeldText(d.EditAusLinien), "1H 2R B*");
            // The first entry of the place list is stored as the letter 'V'.
            d.ComboBoxOrt->setCurrentIndex(0);
            d.ButtonOK->click();
            return d.result();
        });
    // Navigation starts at -1 so that any step the dialog asks for shows; true means the record
    // was taken over.
    int navigation = -1;
    EXPECT_TRUE(EinstiegshinweisDatensatzBearbeiten(editor, &Hinweis(0), false, navigation, false));
    EXPECT_EQ(Hinweis(0).ORT, 'V');
}

TEST_F(EinstiegshinweisDialogTest, NurAnsicht) {
    DatensatzDialogAntwort<TListenEditorEinstiegshinweisDialog> antwort(
        [](TListenEditorEinstiegshinweisDialog& d) {
            ModusPruefen(d, "Einstiegshinweis", true);
            EXPECT_EQ(d.ButtonNaechster->toolTip(), AnsiZuQString("Nächsten Datensatz anzeigen"));
            FeldTippen(d.EditHaltestelle, "99");
            // In view-only mode the typed 99 is dropped; the neighbour step sets navigation to 2,
            // the call returns false, and HST stays 12.
            return NurAnsichtWeiter(d);
        });
    int navigation = -1;
    EXPECT_FALSE(EinstiegshinweisDatensatzBearbeiten(editor, &Hinweis(0), true, navigation, true));
    EXPECT_EQ(navigation, 2);
    EXPECT_EQ(Hinweis(0).HST, 12);
}

// On the sample: the reversal rule with its marked (negative) stop shows and stores unchanged, and its
// view-only mode; screenshots of both dialogs.
TEST(EinstiegshinweisDialogBeispiel, UmdrehenUndBildschirmfotos) {
    ListenEditorBeispiel beispiel;
    EinstiegshinweisUmdrehenEditorOeffnen(nullptr);
    auto* umdrehen = OffenerEditor<TEinstiegshinweisUmdrehenEditor>();
    ASSERT_NE(umdrehen, nullptr);
    ASSERT_GE(umdrehen->Modell().Tabelle->Count(), 1);
    auto* regel = static_cast<TEinstiegshinweisUmdrehenRec*>(umdrehen->Modell().Tabelle->Items(0));
    // The rule is copied with Assign before the dialog opens, so Equals can show that OK with
    // untouched fields left the rule unchanged.
    const std::unique_ptr<TQDSRec> vorher = std::make_unique<TEinstiegshinweisUmdrehenRec>();
    vorher->Assign(*regel);
    // The stop text must contain '-' for the marked stop, or the round trip would not cover that
    // case.
    ASSERT_NE(regel->HST.GetSpaceText().find('-'), std::string::npos);
    DatensatzDialogAntwort<TListenEditorEinstiegshinweisUmdrehenDialog> antwort(
        [&](TListenEditorEinstiegshinweisUmdrehenDialog& d) {
            ModusPruefen(d, "Umdrehen von Einstiegshinweisen", false);
            EXPECT_EQ(FeldText(d.EditStrecke), regel->HST.GetSpaceText());
            EXPECT_EQ(FeldText(d.EditLinie), regel->LINIE);
            EXPECT_TRUE(d.CheckBoxAktiv->isChecked());
            // The dialog is shown first so its layout exists for the clipping check and the
            // screenshot; more than 5 colours rules out a nearly blank image.
            d.show();
            NichtsAbgeschnitten(&d, "Umdrehen von Einstiegshinweisen");
            EXPECT_GT(BildFarben(Bildschirmfoto(d, "ListenEditorEinstiegshinweisUmdrehenDialog")), 5);
            d.ButtonOK->click();
            return d.result();
        });
    umdrehen->Modell().NurAnsehen = false;  // the record dialog as a list that can be saved opens it
    // Double-clicking column 3 of row 1 opens the reversal dialog exactly once; Geaendert stays
    // false because nothing was edited.
    ZelleKlicken(umdrehen, 3, 1, true);
    EXPECT_EQ(antwort.Aufrufe, 1);
    EXPECT_TRUE(regel->Equals(*vorher));
    EXPECT_FALSE(umdrehen->Modell().Geaendert);

    DatensatzDialogAntwort<TListenEditorEinstiegshinweisUmdrehenDialog> ansicht(
        [](TListenEditorEinstiegshinweisUmdrehenDialog& d) {
            ModusPruefen(d, "Umdrehen von Einstiegshinweisen", true);
            FeldTippen(d.EditStrecke, "1 2");
            return NurAnsichtWeiter(d);
        });
    int navigation = -1;
    // In view-only mode the typed "1 2" is ignored: the call returns false, navigation is 2, and
    // the rule still equals the copy.
    EXPECT_FALSE(EinstiegshinweisUmdrehenDatensatzBearbeiten(umdrehen, regel, true, navigation, true));
    EXPECT_EQ(navigation, 2);
    EXPECT_TRUE(regel->Equals(*vorher));

    EinstiegshinweiseEditorOeffnen(nullptr);
    auto* hinweise = OffenerEditor<TEinstiegshinweiseEditor>();
    ASSERT_NE(hinweise, nullptr);
    DatensatzDialogAntwort<TListenEditorEinstiegshinweisDialog> bild(
        [](TListenEditorEinstiegshinweisDialog& d) {
            EXPECT_EQ(QStringZuAnsi(d.ComboBoxOrt->currentText()), "vorne aussteigen (V)");
            d.show();
            NichtsAbgeschnitten(&d, "Einstiegshinweis");
            EXPECT_GT(BildFarben(Bildschirmfoto(d, "ListenEditorEinstiegshinweisDialog")), 5);
            d.ButtonAbbrechen->click();
            return d.result();
        });
    // The sample's first boarding hint shows the place 'V'; Abbrechen makes the call return false.
    EXPECT_FALSE(EinstiegshinweisDatensatzBearbeiten(hinweise, hinweise->Modell().Tabelle->Items(0), false,
                                                     navigation, true));
    // This test has no fixture, so it frees its editors itself.
    AlleEditorenFreigeben();
}
