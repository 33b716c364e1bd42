// The line-preset editor and the last request page on the sample timetable system, driven as a user drives
// them: legs typed and confirmed, "&Aus" and "Abbrechen" (which hands nothing over), presets stored under a
// name, overwritten only after a Yes, and removed until the file is gone. Each window is kept as a
// screenshot in the build folder.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/Linienvorgabe.h"
#include "planner/grund/PlanerUmgebung.h"
#include "shell/anfrage/LinienvorgabeBearbeitung.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/anfrage/FWFertigForm.h"
#include "shell/ui/anfrage/LinienvorgabeForm.h"
#include "shell/ui/anfrage/LinienvorgabeNameDialog.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"

namespace {

// Returns leg n's text as the editor stored it. For example, typed "5, 6;x12 ABCDEFG" comes back
// as "5 6 X12 ABCDE".
std::string Abschnitt(const TLinienvorgabe& v, int n) {
    return AbschnittText(v, n);
}

// A request from Rabenwald Marktplatz (2) to Ostermünde Hafen (29) whose presets live in a folder of
// their own.
class LinienvorgabeFormTest : public ::testing::Test {
protected:
    // The request runs from stop 2 to stop 29, both category 1, on the bound sample environment.
    void SetUp() override {
        PlanerUmgebungBinden(umgebung);
        wunsch = std::make_unique<TFahrtwunsch>(&umgebung);
        wunsch->Start->Kategorie = 1;
        wunsch->Start->Nummer = 2;
        wunsch->Ziel->Kategorie = 1;
        wunsch->Ziel->Nummer = 29;
        // Presets are read from and stored in the temporary folder, so the files the tests create
        // vanish with it.
        wunsch->Linienvorgabe.LINPath = ordner.Text();
    }
    // Runs "&Linienvorgabe..." of the last page; the editor gets the leg texts and is closed by the button.
    void EditorAusfuehren(TFWFertigForm& seite, const std::array<const char*, 2>& texte,
                          QPushButton* TLinienvorgabeForm::*knopf, const std::string& foto = {}) {
        // Every modal request passes through here. Only the preset editor is driven; any other
        // dialog is answered with mrCancel.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* f = qobject_cast<TLinienvorgabeForm*>(a.Dialog);
            if (!f) return static_cast<int>(mrCancel);
            f->show();
            QApplication::processEvents();
            // Each edit is cleared first because keyClicks inserts at the cursor, so text the
            // editor opened with would otherwise remain in front of the typed text.
            for (std::size_t i = 0; i < texte.size(); ++i) {
                f->LinEdit[i]->clear();
                QTest::keyClicks(f->LinEdit[i], AnsiZuQString(texte[i]));
            }
            // Checks and the screenshot run only when a file name is given, so a second run in one
            // test keeps the first shot.
            if (!foto.empty()) {
                EXPECT_EQ(f->windowTitle(), AnsiZuQString("Linienvorgabe"));
                EXPECT_EQ(f->LabelStartHSt->text(), AnsiZuQString("Rabenwald Marktplatz"));
                EXPECT_EQ(f->LabelZielHSt->text(), AnsiZuQString("Ostermünde Hafen"));
                EXPECT_TRUE(f->LabelUberHSt->isHidden());
                EXPECT_FALSE(f->LabelHinweis[1]->isEnabled());
                Bildschirmfoto(f, foto);
            }
            // knopf is a pointer to a member, so the same helper closes the editor with OK,
            // Abbrechen or Aus; the result it leaves is what the page receives.
            QTest::mouseClick(f->*knopf, Qt::LeftButton);
            return f->result();
        });
        // The editor opens inside this click, and the answerer above runs before it returns, so
        // the request is already updated afterwards.
        QTest::mouseClick(seite.ButtonLinienvorgabe, Qt::LeftButton);
    }

    // Members are built in declaration order and destroyed in reverse, so the global objects exist
    // before the environment and outlive every other member.
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    TPlanerUmgebung umgebung;
    TempOrdner ordner;
    std::unique_ptr<TFahrtwunsch> wunsch;
};

TEST_F(LinienvorgabeFormTest, AbschnitteGetipptUndBestaetigt) {
    TFWFertigForm seite(*wunsch, umgebung);
    seite.show();
    Bildschirmfoto(seite, "FWFertigForm");
    EXPECT_EQ(seite.windowTitle(), AnsiZuQString("Weitere Eingaben"));
    EXPECT_FALSE(seite.ButtonHilfe->isEnabled());
    EditorAusfuehren(seite, {"5, 6;x12 ABCDEFG", "t2"}, &TLinienvorgabeForm::ButtonOK, "LinienvorgabeForm");
    EXPECT_FALSE(wunsch->OhneLinienvorgabe);
    // The first leg holds four lines: comma, semicolon and space all separate them, letters become
    // upper case, and the last line is cut to five characters.
    EXPECT_EQ(wunsch->Linienvorgabe.GetLinienAnzahl(1), 4);
    EXPECT_EQ(Abschnitt(wunsch->Linienvorgabe, 1), "5 6 X12 ABCDE");
    EXPECT_EQ(Abschnitt(wunsch->Linienvorgabe, 2), "T2");
    EXPECT_EQ(wunsch->Linienvorgabe.GetName(), "$Current$");
    // The unnamed preset comes back as it is the next time.
    EditorAusfuehren(seite, {"5, 6;x12 ABCDEFG", "3"}, &TLinienvorgabeForm::ButtonOK);
    EXPECT_EQ(Abschnitt(wunsch->Linienvorgabe, 2), "3");
}

TEST_F(LinienvorgabeFormTest, AbbrechenUebergibtNichtsAusSchaltetAb) {
    // The preset of leg 1 and its switched-on state are set before the page is built, so the
    // editor opens on them.
    TMyStringList eins;
    eins.Add("1");
    wunsch->Linienvorgabe.SetLinien(1, eins);
    wunsch->Linienvorgabe.SetName(TLinienvorgabe::AktuellName);
    wunsch->OhneLinienvorgabe = false;
    TFWFertigForm seite(*wunsch, umgebung);
    seite.show();
    // The typed "7" and "8" are thrown away; the request keeps its flags and legs.
    EditorAusfuehren(seite, {"7", "8"}, &TLinienvorgabeForm::ButtonAbbrechen);
    EXPECT_FALSE(wunsch->OhneLinienvorgabe);
    EXPECT_EQ(Abschnitt(wunsch->Linienvorgabe, 1), "1");
    EXPECT_EQ(Abschnitt(wunsch->Linienvorgabe, 2), "");
    // "&Aus" switches the preset off and hands over the preset shown, not the typed texts.
    EditorAusfuehren(seite, {"7", "8"}, &TLinienvorgabeForm::ButtonAus);
    EXPECT_TRUE(wunsch->OhneLinienvorgabe);
    EXPECT_EQ(Abschnitt(wunsch->Linienvorgabe, 1), "1");
    EXPECT_EQ(Abschnitt(wunsch->Linienvorgabe, 2), "");
}

TEST_F(LinienvorgabeFormTest, SpeichernUeberschreibenEntfernen) {
    TLinienvorgabeForm form;
    // The editor is opened directly, without the last page; nothing reaches the request.
    form.Oeffnen(2, 29, wunsch->Linienvorgabe, 0);
    form.show();
    // The file name is taken before anything is stored so that its removal can be checked at the
    // end.
    const std::string datei = form.Vorgabe().DateiName();
    std::vector<std::string> fragen;
    // An empty name means the dialog's offered "Standard" is taken; antwort answers every message
    // box.
    std::string name = "";
    int antwort = mrYes;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Meldung) {
            fragen.push_back(a.Text);
            return antwort;
        }
        auto* n = qobject_cast<TLinienvorgabeNameDialog*>(a.Dialog);
        if (!n) return static_cast<int>(mrCancel);
        n->show();
        EXPECT_EQ(n->windowTitle(), AnsiZuQString("Linienvorgabe hinzufügen"));
        EXPECT_EQ(n->ButtonStandard->text(), AnsiZuQString("<--  \"&Standard\""));
        // With a name set, an empty name is tried first: OK then leaves the dialog open with
        // result 0, and only afterwards is the name typed.
        if (!name.empty()) {
            n->EditName->clear();
            QTest::mouseClick(n->ButtonOK, Qt::LeftButton);
            EXPECT_EQ(n->result(), 0);  // an empty name is refused
            QTest::keyClicks(n->EditName, AnsiZuQString(name));
        } else {
            EXPECT_EQ(n->EditName->text(), QStringLiteral("Standard"));
            Bildschirmfoto(n, "LinienvorgabeNameDialog");
        }
        QTest::mouseClick(n->ButtonOK, Qt::LeftButton);
        return n->result();
    });
    QTest::keyClicks(form.LinEdit[0], QStringLiteral("5"));
    QTest::mouseClick(form.ButtonHinzufugen, Qt::LeftButton);
    ASSERT_EQ(form.ComboBoxVorgaben->count(), 1);
    EXPECT_EQ(form.ComboBoxVorgaben->currentText(), QStringLiteral("Standard"));
    EXPECT_TRUE(fragen.empty());
    name = "Abend";
    // A night line as the leg gives the first message, and the stored preset is marked as a night
    // preset.
    form.LinEdit[0]->setText(QStringLiteral("N1"));
    QTest::mouseClick(form.ButtonHinzufugen, Qt::LeftButton);
    ASSERT_EQ(form.ComboBoxVorgaben->count(), 2);
    EXPECT_EQ(fragen.size(), 1u);  // "Bitte geben Sie einen Namen ..."
    EXPECT_TRUE(form.Vorgabe().GetNachtlinie());

    // Overwriting asks; No leaves the file as it was.
    name = "Standard";
    fragen.clear();
    antwort = mrNo;
    form.LinEdit[0]->setText(QStringLiteral("6"));
    QTest::mouseClick(form.ButtonHinzufugen, Qt::LeftButton);
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[1],
              "Es gibt bereits eine Linienvorgabe mit diesem Namen. \rSoll diese überschrieben werden?");
    form.ComboBoxVorgaben->setCurrentIndex(0);
    form.ComboBoxVorgabenClick();
    EXPECT_EQ(form.LinEdit[0]->text(), QStringLiteral("5"));

    // Clearing empties the legs and the selection but removes no preset, which is why index 1 can
    // still be chosen below.
    QTest::mouseClick(form.ButtonLoeschen, Qt::LeftButton);
    EXPECT_TRUE(form.LinEdit[0]->text().isEmpty());
    EXPECT_EQ(form.ComboBoxVorgaben->currentIndex(), -1);

    // Removing both presets erases the file and leaves empty legs and an empty list.
    antwort = mrYes;
    fragen.clear();
    form.ComboBoxVorgaben->setCurrentIndex(1);
    // The removal question marks the name with #BBB…#bbb; after Yes the remaining preset is
    // selected and its leg is loaded.
    QTest::mouseClick(form.ButtonEntfernen, Qt::LeftButton);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], "Soll die Vorgabe #BBBAbend#bbb aus der Liste entfernt werden?");
    ASSERT_EQ(form.ComboBoxVorgaben->count(), 1);
    EXPECT_EQ(form.ComboBoxVorgaben->currentText(), QStringLiteral("Standard"));
    EXPECT_EQ(form.LinEdit[0]->text(), QStringLiteral("5"));
    // Removing the last preset deletes the file instead of leaving an empty one.
    QTest::mouseClick(form.ButtonEntfernen, Qt::LeftButton);
    EXPECT_EQ(form.ComboBoxVorgaben->count(), 0);
    EXPECT_TRUE(form.LinEdit[0]->text().isEmpty());
    EXPECT_FALSE(DateiExistiert(datei));
}

TEST_F(LinienvorgabeFormTest, PlusFuegtGewaehlteLinienAn) {
    TLinienvorgabeForm form;
    form.Oeffnen(2, 29, wunsch->Linienvorgabe, 0);
    form.show();
    // The chosen lines are appended to text that is already there, separated by spaces, so "T2"
    // plus "5,3" gives "T2 5 3".
    form.LinEdit[3]->setText(QStringLiteral("T2"));
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        EXPECT_EQ(d->windowTitle(), AnsiZuQString("Linien hinzufügen"));
        QTest::keyClicks(d->EditLinie, QStringLiteral("5,3"));
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    QTest::mouseClick(form.ButtonLinienHinzufugen[3], Qt::LeftButton);
    EXPECT_EQ(form.LinEdit[3]->text(), QStringLiteral("T2 5 3"));
}

TEST_F(LinienvorgabeFormTest, LetzteSeiteKnoepfe) {
    TFWFertigForm seite(*wunsch, umgebung);
    int uber = 0;
    // The via-stop button only calls this hook, so counting calls shows the button reached it.
    seite.UberHaltestelleWahl = [&] { ++uber; };
    seite.SetSuchverfahrenA(true);
    seite.SetSuchverfahrenB(false);
    seite.LinienvorgabeFreigeben(false);
    seite.show();
    EXPECT_FALSE(seite.ButtonLinienvorgabe->isEnabled());
    // Ticking method B leaves method A on, so both are selected.
    QTest::mouseClick(seite.CheckBoxSuchverfahrenBVerwenden, Qt::LeftButton);
    EXPECT_TRUE(seite.GetSuchverfahrenA());
    EXPECT_TRUE(seite.GetSuchverfahrenB());
    QTest::mouseClick(seite.ButtonUberHaltestelle, Qt::LeftButton);
    EXPECT_EQ(uber, 1);
    // A fixed answer of OK; the requests are recorded for the checks below.
    ModalAntworter antworter(mrOk);
    QTest::mouseClick(seite.ButtonInfo, Qt::LeftButton);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, SuchverfahrenText());
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdInformation);
    QTest::mouseClick(seite.ButtonZuruck, Qt::LeftButton);
    // Zurück closes the page with mrRetry, which is distinct from a search.
    EXPECT_EQ(seite.result(), mrRetry);
    // The page is shown again because Zurück closed it, and the search button must be clickable.
    seite.show();
    QTest::mouseClick(seite.ButtonSuchen, Qt::LeftButton);
    EXPECT_EQ(seite.result(), mrOk);
}

}  // namespace
