// The small record dialogs of the list editors as their editors open them: transfer times (minutes -5,
// typed minutes clamped, the "?" help), special days (calendar letters while typing, the stored letters
// unchanged until the number is edited), complementary footnotes (an empty list), line operators and
// explicit transfer stops (a bad stop item keeps the dialog open); each in view-only mode and drawn.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

#include "tests/common/Bildschirmfoto.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "tests/timetable_window/ui/DatensatzDialogHilfe.h"
#include "tests/timetable_window/ui/ListenEditorFensterHilfe.h"
#include "timetable/fussnoten/KomplFussnoten.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"
#include "timetable_window/ui/listen/ListenEditorExplizitUmsteigenDialog.h"
#include "timetable_window/ui/listen/ListenEditorFenster.h"
#include "timetable_window/ui/listen/ListenEditorKomplFussnotenDialog.h"
#include "timetable_window/ui/listen/ListenEditorLinienVerkehrsunternehmenDialog.h"
#include "timetable_window/ui/listen/ListenEditorSondertageDialog.h"
#include "timetable_window/ui/listen/ListenEditorUmsteigezeitDialog.h"

namespace {

// The fixture keeps the written tables in system; TearDown frees every editor a test opened, so
// the next test starts with none.
class KleineDialogeTest : public ::testing::Test {
protected:
    void TearDown() override { AlleEditorenFreigeben(); }
    // Shows the dialog, checks that nothing is clipped and keeps its screenshot.
    static void Zeichnen(TListenEditorDatensatzDialog& d, const std::string& name) {
        d.show();
        NichtsAbgeschnitten(&d, name);
        // More than 5 colours is the bar for these small dialogs, below the 8 the larger dialogs
        // must reach.
        EXPECT_GT(BildFarben(Bildschirmfoto(d, name)), 5) << name;
    }
    ListenEditorTestSystem system;
};

}  // namespace

TEST_F(KleineDialogeTest, Umsteigezeit) {
    // One record: stop 4, minimum time -5, first lines typed as "1,2" and shown as "1 2".
    TUmsteigezeiten tabelle(nullptr);
    auto zeit = std::make_unique<TUmsteigezeit>();
    zeit->HST = 4;
    zeit->MIN = -5;
    zeit->LIN1.SetSpaceText("1,2");
    tabelle.Add(std::move(zeit));
    system.Schreiben(tabelle, TListenEditorArt::Umsteigezeiten);
    UmsteigezeitenEditorOeffnen(nullptr);
    auto* editor = OffenerEditor<TUmsteigezeitenEditor>();
    ASSERT_NE(editor, nullptr);
    // rec refers into the editor's own table, so whatever the dialog takes over shows up here at
    // once.
    auto& rec = *static_cast<TUmsteigezeit*>(editor->Modell().Tabelle->Items(0));

    // Minutes -5 are shown and stored.
    DatensatzDialogAntwort<TListenEditorUmsteigezeitDialog> unveraendert(
        [](TListenEditorUmsteigezeitDialog& d) {
            ModusPruefen(d, "Umsteigezeiten", false);
            EXPECT_EQ(d.SpinEditMindestzeit->value(), -5);
            EXPECT_EQ(d.SpinEditMindestzeit->text(), QStringLiteral("-5"));
            EXPECT_EQ(FeldText(d.EditLinien1), "1 2");
            // The help button for the second line field raises a message; the answerer collects it
            // in Meldungen, checked after the dialog closes.
            d.ButtonHilfeLinien2->click();
            Zeichnen(d, "ListenEditorUmsteigezeitDialog");
            d.ButtonOK->click();
            return d.result();
        });
    editor->Modell().NurAnsehen = false;  // the record dialog as a list that can be saved opens it
    // Clicking cell (4,1) with true opens the record dialog modally; OK without changes must keep
    // -5.
    ZelleKlicken(editor, 4, 1, true);
    EXPECT_EQ(rec.MIN, -5);
    // Only the help text arrives: it names "M* = alle Fußwege" but holds no line "-* = Ausgang".
    ASSERT_EQ(unveraendert.Meldungen.size(), 1u);
    EXPECT_EQ(unveraendert.Meldungen[0].find("\r-* = Ausgang"), std::string::npos);
    EXPECT_NE(unveraendert.Meldungen[0].find("M* = alle Fußwege"), std::string::npos);

    // Typed minutes beyond the range are clamped on leaving the field; a text that is no number gives the
    // last valid value back, a letter is refused at the keys.
    DatensatzDialogAntwort<TListenEditorUmsteigezeitDialog> begrenzt([](TListenEditorUmsteigezeitDialog& d) {
        // The spin box's inner line edit is needed to type raw text; if it is missing the test
        // fails and returns 0, which counts as not taken over.
        QLineEdit* edit = d.SpinEditMindestzeit->findChild<QLineEdit*>();
        if (!edit) {
            ADD_FAILURE() << "kein Eingabefeld im Drehfeld";
            return 0;
        }
        FeldTippen(edit, "2000");
        EXPECT_EQ(edit->text(), QStringLiteral("2000"));
        // interpretText acts as leaving the field: 2000 lies above the range and both value and
        // text become 1440.
        d.SpinEditMindestzeit->interpretText();
        EXPECT_EQ(d.SpinEditMindestzeit->value(), 1440);
        EXPECT_EQ(edit->text(), QStringLiteral("1440"));
        // A lone "-" is no number, so value and text fall back to the last valid value, 1440.
        FeldTippen(edit, "-");
        d.SpinEditMindestzeit->interpretText();
        EXPECT_EQ(d.SpinEditMindestzeit->value(), 1440);
        EXPECT_EQ(edit->text(), QStringLiteral("1440"));
        // With the cursor at the end, the key "x" is refused outright, leaving the text at "1440".
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("x"));
        EXPECT_EQ(edit->text(), QStringLiteral("1440"));
        // Typed and taken over by OK without leaving the field.
        FeldTippen(edit, "-99999");
        EXPECT_EQ(edit->text(), QStringLiteral("-99999"));
        FeldTippen(d.EditHaltestelle, "12");
        d.CheckBoxNacht->setChecked(true);
        d.ButtonOK->click();
        return d.result();
    });
    // Same cell again; NurAnsehen is still false from the first opening.
    ZelleKlicken(editor, 4, 1, true);
    EXPECT_EQ(begrenzt.Aufrufe, 1);
    EXPECT_EQ(rec.MIN, -1440);
    EXPECT_EQ(rec.HST, 12);
    EXPECT_TRUE(rec.NACHT);

    // View-only: setValue(3) inside the dialog must not reach rec.MIN, which stays -1440.
    DatensatzDialogAntwort<TListenEditorUmsteigezeitDialog> ansicht([](TListenEditorUmsteigezeitDialog& d) {
        ModusPruefen(d, "Umsteigezeiten", true);
        d.SpinEditMindestzeit->setValue(3);
        return NurAnsichtWeiter(d);
    });
    int navigation = -1;
    // Arguments are editor, record, view-only true; the call returns false and reports the step as
    // navigation 2.
    EXPECT_FALSE(UmsteigezeitDatensatzBearbeiten(editor, &rec, true, navigation, true));
    EXPECT_EQ(navigation, 2);
    EXPECT_EQ(rec.MIN, -1440);
}

TEST_F(KleineDialogeTest, Sondertag) {
    TSondertage tabelle;
    auto tag = std::make_unique<TSondertag>();
    // The stored letters "X" do not match those number 27 yields ("2A"), which shows that opening
    // leaves them as stored.
    tag->STAG = 27;
    tag->KALB = "X";
    tag->NAME = "Ferien";
    tabelle.Add(std::move(tag));
    system.Schreiben(tabelle, TListenEditorArt::Sondertage);
    SondertageEditorOeffnen(nullptr);
    auto* editor = OffenerEditor<TSondertageEditor>();
    ASSERT_NE(editor, nullptr);
    auto& rec = *static_cast<TSondertag*>(editor->Modell().Tabelle->Items(0));

    DatensatzDialogAntwort<TListenEditorSondertageDialog> antwort([](TListenEditorSondertageDialog& d) {
        ModusPruefen(d, "Sondertag", false);
        // The stored letter shows unchanged until the number is edited.
        EXPECT_EQ(FeldText(d.EditKalenderbuchstabe), "X");
        // The letter field is read-only and takes no focus: its text only ever follows the number.
        EXPECT_TRUE(d.EditKalenderbuchstabe->isReadOnly());
        EXPECT_EQ(d.EditKalenderbuchstabe->focusPolicy(), Qt::NoFocus);
        Zeichnen(d, "ListenEditorSondertageDialog");
        d.EditNummer->setFocus();
        d.EditNummer->end(false);
        // Backspace turns "27" into "2", the first edit, and the letters are recomputed to "1B".
        QTest::keyClick(d.EditNummer, Qt::Key_Backspace);
        EXPECT_EQ(FeldText(d.EditKalenderbuchstabe), "1B");
        // An empty number gives empty letters rather than an error.
        d.EditNummer->clear();
        EXPECT_EQ(FeldText(d.EditKalenderbuchstabe), "");
        // Letters run in blocks of 26: group (n-1)/26+1 and letter A+(n-1)%26; for 53, 52/26 = 2
        // gives group 3 and 52%26 = 0 gives A, so "3A".
        const std::pair<const char*, const char*> faelle[] = {
            {"1", "1A"}, {"26", "1Z"}, {"27", "2A"}, {"53", "3A"}};
        for (const auto& [nummer, buchstaben] : faelle) {
            FeldTippen(d.EditNummer, nummer);
            EXPECT_EQ(FeldText(d.EditKalenderbuchstabe), buchstaben) << nummer;
        }
        // "5x" is refused with a message naming the field "Nummer"; the dialog stays open with
        // result 0 until "53" is accepted.
        FeldTippen(d.EditNummer, "5x");
        d.ButtonOK->click();
        EXPECT_EQ(d.result(), 0);
        FeldTippen(d.EditNummer, "53");
        d.ButtonOK->click();
        return d.result();
    });
    editor->Modell().NurAnsehen = false;  // the record dialog as a list that can be saved opens it
    ZelleKlicken(editor, 3, 1, true);
    EXPECT_EQ(antwort.Meldungen,
              (std::vector<std::string>{"Ungültige Eingabe für Nummer:\r\r'5x' ist keine ganze Zahl."}));
    // After OK the record holds the number and its derived letters; NAME was never edited and
    // stays "Ferien".
    EXPECT_EQ(rec.STAG, 53);
    EXPECT_EQ(rec.KALB, "3A");
    EXPECT_EQ(rec.NAME, "Ferien");

    DatensatzDialogAntwort<TListenEditorSondertageDialog> ansicht([](TListenEditorSondertageDialog& d) {
        ModusPruefen(d, "Sondertag", true);
        // Typing in view-only mode must not reach the record, so STAG stays 53.
        FeldTippen(d.EditNummer, "1");
        return NurAnsichtWeiter(d);
    });
    int navigation = -1;
    EXPECT_FALSE(SondertagDatensatzBearbeiten(editor, &rec, true, navigation, true));
    EXPECT_EQ(rec.STAG, 53);
}

TEST_F(KleineDialogeTest, KomplementaereFussnoten) {
    TKomplFussnoten tabelle;
    auto fn = std::make_unique<TKomplFussnote>();
    fn->FN = 5;
    // The complementary list is given blank-separated and shown the same way.
    fn->KOMPL.SetSpaceText("1 2");
    fn->TEXT = "Schule";
    tabelle.Add(std::move(fn));
    system.Schreiben(tabelle, TListenEditorArt::KomplFussnoten);
    KomplFussnotenEditorOeffnen(nullptr);
    auto* editor = OffenerEditor<TKomplFussnotenEditor>();
    ASSERT_NE(editor, nullptr);
    auto& rec = *static_cast<TKomplFussnote*>(editor->Modell().Tabelle->Items(0));

    DatensatzDialogAntwort<TListenEditorKomplFussnotenDialog> antwort(
        [](TListenEditorKomplFussnotenDialog& d) {
            ModusPruefen(d, "Komplementäre Fußnoten", false);
            EXPECT_EQ(FeldText(d.EditKompl), "1 2");
            EXPECT_EQ(FeldText(d.EditFussnote), "5");
            Zeichnen(d, "ListenEditorKomplFussnotenDialog");
            // "zwei" is refused with a message that names only the bad item, not the field; the
            // dialog stays open.
            FeldTippen(d.EditKompl, "1 zwei");
            d.ButtonOK->click();
            EXPECT_EQ(d.result(), 0);
            // An empty list is accepted: KOMPL is stored empty while FN keeps 5.
            d.EditKompl->clear();
            d.ButtonOK->click();
            return d.result();
        });
    editor->Modell().NurAnsehen = false;  // the record dialog as a list that can be saved opens it
    ZelleKlicken(editor, 1, 1, true);
    EXPECT_EQ(antwort.Meldungen, (std::vector<std::string>{"'zwei' ist kein gültiger Integerwert"}));
    EXPECT_TRUE(rec.KOMPL.IsEmpty());
    EXPECT_EQ(rec.FN, 5);

    DatensatzDialogAntwort<TListenEditorKomplFussnotenDialog> ansicht(
        [](TListenEditorKomplFussnotenDialog& d) {
            ModusPruefen(d, "Komplementäre Fußnoten", true);
            return NurAnsichtWeiter(d);
        });
    int navigation = -1;
    EXPECT_FALSE(KomplFussnoteDatensatzBearbeiten(editor, &rec, true, navigation, true));
    EXPECT_EQ(navigation, 2);
}

TEST_F(KleineDialogeTest, LinienverkehrsunternehmenUndExpliziteUmstiege) {
    TLinienVerkehrsunternehmenListe linienVU;
    auto zeile = std::make_unique<TLinienVerkehrsunternehmen>();
    zeile->LINIE = "12";
    // Operators given with a comma are shown blank-separated as "RVB KBG".
    zeile->VU.SetSpaceText("RVB,KBG");
    linienVU.Add(std::move(zeile));
    system.Schreiben(linienVU, TListenEditorArt::LinienVerkehrsunternehmen);
    TExplizitUmsteigen explizit;
    auto umstieg = std::make_unique<TExplizitUmsteigenRec>();
    umstieg->LINIEN.SetSpaceText("1 2");
    umstieg->HST.SetSpaceText("4,5");
    explizit.Add(std::move(umstieg));
    system.Schreiben(explizit, TListenEditorArt::ExplizitUmsteigen);

    LinienVerkehrsunternehmenEditorOeffnen(nullptr);
    auto* vuEditor = OffenerEditor<TLinienVerkehrsunternehmenEditor>();
    ASSERT_NE(vuEditor, nullptr);
    DatensatzDialogAntwort<TListenEditorLinienVerkehrsunternehmenDialog> vu(
        [](TListenEditorLinienVerkehrsunternehmenDialog& d) {
            ModusPruefen(d, "Linienverkehrsunternehmen", false);
            EXPECT_EQ(FeldText(d.EditUnternehmen), "RVB KBG");
            Zeichnen(d, "ListenEditorLinienVerkehrsunternehmenDialog");
            FeldTippen(d.EditLinie, "12a");
            FeldTippen(d.EditUnternehmen, "LRB, RVB");
            d.ButtonOK->click();
            return d.result();
        });
    vuEditor->Modell().NurAnsehen = false;  // the record dialog as a list that can be saved opens it
    ZelleKlicken(vuEditor, 1, 1, true);
    // The line cell shows " 12a" with a leading blank; the operator input "LRB, RVB" is stored and
    // shown as "LRB RVB".
    EXPECT_EQ(vuEditor->Modell().ZellText(1, 1), " 12a");
    EXPECT_EQ(vuEditor->Modell().ZellText(2, 1), "LRB RVB");

    ExplizitUmsteigenEditorOeffnen(nullptr);
    auto* explEditor = OffenerEditor<TExplizitUmsteigenEditor>();
    ASSERT_NE(explEditor, nullptr);
    DatensatzDialogAntwort<TListenEditorExplizitUmsteigenDialog> expl(
        [](TListenEditorExplizitUmsteigenDialog& d) {
            ModusPruefen(d, "Explizite Umsteigehaltestellen", false);
            EXPECT_EQ(FeldText(d.EditHaltestellen), "4 5");
            Zeichnen(d, "ListenEditorExplizitUmsteigenDialog");
            // A stop item that is no integer ("Bf") refuses OK with a message; the dialog stays
            // visible until "4,6" is typed.
            FeldTippen(d.EditHaltestellen, "4 Bf");
            FeldTippen(d.EditLinien, "3");
            d.ButtonOK->click();
            EXPECT_EQ(d.result(), 0);
            EXPECT_TRUE(d.isVisible());
            FeldTippen(d.EditHaltestellen, "4,6");
            d.ButtonOK->click();
            return d.result();
        });
    explEditor->Modell().NurAnsehen = false;  // the record dialog as a list that can be saved opens it
    ZelleKlicken(explEditor, 2, 1, true);
    EXPECT_EQ(expl.Meldungen, (std::vector<std::string>{"'Bf' ist kein gültiger Integerwert"}));
    // Both fields were taken over on the second OK: lines "3", stops shown as "4 6".
    EXPECT_EQ(explEditor->Modell().ZellText(1, 1), "3");
    EXPECT_EQ(explEditor->Modell().ZellText(2, 1), "4 6");

    // One navigation variable serves both view-only calls below.
    int navigation = -1;
    {
        // The inner scope ends this answerer before the operator dialog's answerer is set up.
        DatensatzDialogAntwort<TListenEditorExplizitUmsteigenDialog> ansicht(
            [](TListenEditorExplizitUmsteigenDialog& d) {
                ModusPruefen(d, "Explizite Umsteigehaltestellen", true);
                return NurAnsichtWeiter(d);
            });
        EXPECT_FALSE(ExplizitUmsteigenDatensatzBearbeiten(explEditor, explEditor->Modell().Tabelle->Items(0),
                                                          true, navigation, true));
        EXPECT_EQ(navigation, 2);
        EXPECT_EQ(ansicht.Aufrufe, 1);
    }
    DatensatzDialogAntwort<TListenEditorLinienVerkehrsunternehmenDialog> vuAnsicht(
        [](TListenEditorLinienVerkehrsunternehmenDialog& d) {
            ModusPruefen(d, "Linienverkehrsunternehmen", true);
            FeldTippen(d.EditLinie, "99");
            return NurAnsichtWeiter(d);
        });
    // View-only: "99" typed into the line field is not taken over, so the cell still shows " 12a".
    EXPECT_FALSE(LinienVerkehrsunternehmenDatensatzBearbeiten(vuEditor, vuEditor->Modell().Tabelle->Items(0),
                                                              true, navigation, true));
    EXPECT_EQ(navigation, 2);
    EXPECT_EQ(vuEditor->Modell().ZellText(1, 1), " 12a");
}
