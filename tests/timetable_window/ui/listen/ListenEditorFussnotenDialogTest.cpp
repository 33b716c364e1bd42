// The footnote record dialog as the footnote list editor opens it: adding and editing through the editor,
// the replacement choices of the table, entries refused by name, view-only stepping, the previews, and a
// screenshot on the sample's footnote with two sections.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "foundation/system/Text1252.h"
#include "foundation/ui/MyDrawGrid.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "tests/timetable_window/ui/DatensatzDialogHilfe.h"
#include "tests/timetable_window/ui/ListenEditorFensterHilfe.h"
#include "timetable_window/ui/listen/ListenEditorFenster.h"
#include "timetable_window/ui/listen/ListenEditorFussnotenDialog.h"

namespace {

std::vector<std::string> Eintraege(const QComboBox* box) {
    std::vector<std::string> e;
    for (int i = 0; i < box->count(); ++i) e.push_back(QStringZuAnsi(box->itemText(i)));
    return e;
}

TFussnote& FN(TListenEditor* editor, int index) {
    return *static_cast<TFussnote*>(editor->Modell().Tabelle->Items(index));
}

// Answers the footnote dialog with the function; other questions with OK.
ModalAntworter DialogAntwort(std::function<int(TListenEditorFussnotenDialog&)> antwort) {
    return ModalAntworter([antwort = std::move(antwort)](TModalAnfrage& a) {
        if (auto* d = qobject_cast<TListenEditorFussnotenDialog*>(a.Dialog)) return antwort(*d);
        return static_cast<int>(mrOk);
    });
}

class FussnotenDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        TFussnoten tabelle;
        tabelle.Add(Fussnote(1, 'S', "Schultage"));
        tabelle.Add(Fussnote(2, 0, ""));
        tabelle.Add(Fussnote(7, 'A', "Anruf"));
        system.Schreiben(tabelle, TListenEditorArt::Fussnoten);
        FussnotenEditorOeffnen(nullptr);
        editor = OffenerEditor<TFussnotenEditor>();
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override { AlleEditorenFreigeben(); }
    ListenEditorTestSystem system;
    TFussnotenEditor* editor = nullptr;
};

}  // namespace

// Adding: the new record belongs to the table, so its replacement choices list the table's footnotes with
// a text; a lower-case letter is stored in upper case; the expression typed without blanks is read.
TEST_F(FussnotenDialogTest, HinzufuegenMitErsatzlisteDerTabelle) {
    ZelleKlicken(editor, 1, 1);
    auto antworten = DialogAntwort([](TListenEditorFussnotenDialog& d) {
        EXPECT_EQ(d.windowTitle(), AnsiZuQString("Fußnote bearbeiten"));
        EXPECT_FALSE(d.ButtonVoriger->isVisibleTo(&d));
        EXPECT_FALSE(d.LabelNurAnsicht->isVisibleTo(&d));
        for (QComboBox* box : d.ComboBoxErsatz)
            EXPECT_EQ(Eintraege(box),
                      (std::vector<std::string>{"-2 <Fußnote unverändert>", "-1 <Fahrt nicht zeigen>",
                                                "0 <Fahrt ohne Fußnote>", "1 (Schultage)", "7 (Anruf)"}));
        EXPECT_EQ(QStringZuAnsi(d.EditNummer->text()), "0");
        FeldTippen(d.EditNummer, "12");
        FeldTippen(d.ComboBoxBuchstabe, "k");
        FeldTippen(d.EditBetriebstage1, "~1&-5");
        FeldTippen(d.EditVonHSt1, "4");
        FeldTippen(d.EditBisHSt1, "9");
        d.ComboBoxErsatz[0]->setCurrentIndex(4);
        FeldTippen(d.ComboBoxErsatz[2], "3");
        EXPECT_TRUE(d.VorschauBuchstabe->isVisibleTo(&d));
        EXPECT_EQ(d.VorschauBuchstabe->Text(), QStringLiteral("K"));
        EXPECT_EQ(d.VorschauNummer->Text(), QStringLiteral("12"));
        d.ButtonOK->click();
        return d.result();
    });
    editor->Modell().NurAnsehen = false;  // the record dialog as a list that can be saved opens it
    Tasten(editor, QKeySequence(Qt::CTRL | Qt::Key_N));
    ASSERT_EQ(editor->Modell().Tabelle->Count(), 4);
    const TFussnote& neu = FN(editor, 1);
    EXPECT_EQ(neu.FN, 12);
    EXPECT_EQ(neu.BU, 'K');
    EXPECT_TRUE(neu.Negation1);
    std::vector<int> tokens;
    for (const std::int32_t t : neu.ST1) tokens.push_back(t);
    EXPECT_EQ(tokens, (std::vector<int>{1, 0, -5}));
    EXPECT_EQ(neu.VH1, 4);
    EXPECT_EQ(neu.BH1, 9);
    EXPECT_EQ(neu.FMF, 7);
    EXPECT_EQ(neu.FSA, -2);
    EXPECT_EQ(neu.FSO, 3);
    EXPECT_EQ(editor->DrawGridDokument->Row(), 2);
    EXPECT_EQ(editor->Modell().ZellText(8, 2),
              "\x96[1 & \x96"
              "5]");
}

// A stop field that is no whole number is refused by its name; the dialog stays open with the entries as
// typed, and the record is unchanged.
TEST_F(FussnotenDialogTest, VonHaltestelleWirdMitNamenAbgewiesen) {
    std::vector<std::string> meldungen;
    auto antworten = ModalAntworter([&](TModalAnfrage& a) {
        auto* d = qobject_cast<TListenEditorFussnotenDialog*>(a.Dialog);
        if (!d) {
            meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        }
        EXPECT_EQ(d->windowTitle(), AnsiZuQString("Fußnote bearbeiten"));
        EXPECT_TRUE(d->ButtonVoriger->isVisibleTo(d));
        EXPECT_EQ(d->ButtonNaechster->toolTip(),
                  AnsiZuQString("Übernehmen und nächsten Datensatz bearbeiten"));
        EXPECT_EQ(QStringZuAnsi(d->EditText->text()), "Anruf");
        FeldTippen(d->EditText, "neu");
        FeldTippen(d->EditVonHSt1, "Hbf");
        d->ButtonOK->click();
        EXPECT_EQ(d->result(), 0);
        EXPECT_EQ(QStringZuAnsi(d->EditText->text()), "neu");
        EXPECT_EQ(QStringZuAnsi(d->EditVonHSt1->text()), "Hbf");
        d->ButtonNaechster->click();
        EXPECT_EQ(d->result(), 0);
        d->ButtonAbbrechen->click();
        return d->result();
    });
    editor->Modell().NurAnsehen = false;  // the record dialog as a list that can be saved opens it
    ZelleKlicken(editor, 15, 3, true);
    EXPECT_EQ(meldungen, (std::vector<std::string>{
                             "Ungültige Eingabe für Von-Haltestelle 1:\r\r'Hbf' ist keine ganze Zahl.",
                             "Ungültige Eingabe für Von-Haltestelle 1:\r\r'Hbf' ist keine ganze Zahl."}));
    EXPECT_EQ(FN(editor, 2).TEXT, "Anruf");
    EXPECT_EQ(FN(editor, 2).VH1, 0);
    EXPECT_FALSE(editor->Modell().Geaendert);
}

// View-only: OK disabled, the red notice, the neighbour buttons step without taking anything over.
TEST_F(FussnotenDialogTest, NurAnsichtBlaettertOhneAenderung) {
    TFussnote& erste = FN(editor, 0);
    const std::unique_ptr<TQDSRec> vorher = std::make_unique<TFussnote>();
    vorher->Assign(erste);
    auto antworten = DialogAntwort([](TListenEditorFussnotenDialog& d) {
        EXPECT_EQ(d.windowTitle(), AnsiZuQString("Fußnote ansehen"));
        EXPECT_FALSE(d.ButtonOK->isEnabled());
        EXPECT_TRUE(d.LabelNurAnsicht->isVisibleTo(&d));
        EXPECT_EQ(d.ButtonVoriger->toolTip(), AnsiZuQString("Vorangehenden Datensatz anzeigen"));
        EXPECT_EQ(d.ButtonNaechster->toolTip(), AnsiZuQString("Nächsten Datensatz anzeigen"));
        FeldTippen(d.EditNummer, "55");
        d.ButtonOK->click();
        EXPECT_EQ(d.result(), 0);
        d.ButtonNaechster->click();
        EXPECT_EQ(d.Navigation, 2);
        return d.result();
    });
    int navigation = -1;
    EXPECT_FALSE(FussnoteDatensatzBearbeiten(editor, &erste, true, navigation, true));
    EXPECT_EQ(navigation, 2);
    EXPECT_TRUE(erste.Equals(*vorher));
}

// Editable, the neighbour buttons take the entries over and report their step.
TEST_F(FussnotenDialogTest, BearbeitenMitNavigation) {
    TFussnote& erste = FN(editor, 0);
    auto antworten = DialogAntwort([](TListenEditorFussnotenDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxBuchstabe->currentText()), "S");
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxFarbe->currentText()), "");
        d.ComboBoxFarbe->setCurrentIndex(2);
        FeldTippen(d.EditSondertext, "anders");
        d.ButtonVoriger->click();
        return d.result();
    });
    int navigation = -1;
    EXPECT_TRUE(FussnoteDatensatzBearbeiten(editor, &erste, false, navigation, true));
    EXPECT_EQ(navigation, 1);
    EXPECT_EQ(erste.FARBEFG, 221);
    EXPECT_EQ(erste.SPECTEXT, "anders");
    EXPECT_FALSE(FussnoteDatensatzBearbeiten(editor, nullptr, false, navigation, true));
    EXPECT_EQ(navigation, 0);
}

// The number preview in the chosen colour: white for an id without a colour and for a typed text that is
// no number.
TEST_F(FussnotenDialogTest, VorschauDerNummer) {
    auto antworten = DialogAntwort([](TListenEditorFussnotenDialog& d) {
        FeldTippen(d.ComboBoxFarbe, "rot");
        EXPECT_EQ(d.VorschauNummer->Farbe(), QColor(Qt::white));
        d.ComboBoxBuchstabe->setCurrentIndex(0);
        EXPECT_FALSE(d.VorschauBuchstabe->isVisibleTo(&d));
        d.ComboBoxBuchstabe->setCurrentIndex(3);
        EXPECT_TRUE(d.VorschauBuchstabe->isVisibleTo(&d));
        EXPECT_EQ(d.VorschauBuchstabe->Text(), QStringLiteral("F"));
        d.ButtonAbbrechen->click();
        return d.result();
    });
    int navigation = -1;
    EXPECT_FALSE(
        FussnoteDatensatzBearbeiten(editor, editor->Modell().Tabelle->Items(0), false, navigation, false));
    EXPECT_EQ(navigation, 0);
}

// The dialog on the sample's footnote with letter, colour, two sections and replacements, drawn.
TEST(FussnotenDialogBeispiel, Bildschirmfoto) {
    ListenEditorBeispiel beispiel;
    FussnotenEditorOeffnen(nullptr);
    auto* editor = OffenerEditor<TFussnotenEditor>();
    ASSERT_NE(editor, nullptr);
    const TFussnoten& tabelle = static_cast<const TFussnoten&>(*editor->Modell().Tabelle);
    const int index = tabelle.IndexOf(3);
    ASSERT_GE(index, 0);
    auto antworten = DialogAntwort([](TListenEditorFussnotenDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxFarbe->currentText()), "Rot (221)");
        EXPECT_EQ(QStringZuAnsi(d.EditBetriebstage2->text()), "~ 9");
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxErsatz[0]->currentText()), "1 (verkehrt nur an Schultagen)");
        // The preview takes the sample's colour for id 221, which is no white.
        EXPECT_NE(d.VorschauNummer->Farbe(), QColor(Qt::white));
        d.show();
        NichtsAbgeschnitten(&d, "Fußnote");
        const QImage bild = Bildschirmfoto(d, "ListenEditorFussnotenDialog");
        EXPECT_GT(BildFarben(bild), 8);
        d.ButtonAbbrechen->click();
        return d.result();
    });
    int navigation = 0;
    EXPECT_FALSE(FussnoteDatensatzBearbeiten(editor, tabelle.Items(index), false, navigation, true));
    AlleEditorenFreigeben();
}
