// The operator editor on the sample's VUNTERN.LST as a user meets it: shown modally with its caption, sorted
// by VU, without text view, window menu and position; the record dialog refuses short codes with other
// characters than A-Z, 0-9 and '_', lets an empty one pass for the check to report; the three copy commands;
// "&Weiter suchen" from the beginning; each opening reads the file anew; the window record kept.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTabWidget>

#include "foundation/system/Pfade.h"
#include "foundation/ui/MyDrawGrid.h"
#include "settings/module/ListenEditorEinstellungen.h"
#include "settings/module/ListenEditorSuchenDaten.h"
#include "shell/ui/dienste/FahrplanFensterDienste.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "tests/timetable_window/ui/DatensatzDialogHilfe.h"
#include "tests/timetable_window/ui/ListenEditorFensterHilfe.h"
#include "timetable/linien/Betreiber.h"
#include "timetable_window/ui/FahrplanFensterAnmelden.h"
#include "timetable_window/ui/listen/VerkehrsunternehmenDialog.h"
#include "timetable_window/ui/listen/VerkehrsunternehmenEditor.h"

namespace {

// Shows the operator editor modally and runs the steps while it is shown; afterwards the editor is
// closed (its edits dropped when the steps left it open). The opener's answer.
bool VUEditorBedienen(const std::function<void(TVerkehrsunternehmenEditor&)>& schritte) {
    QTimer::singleShot(0, [schritte] {
        TVerkehrsunternehmenEditor* editor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<TVerkehrsunternehmenEditor*>(w); e && e->isVisible()) editor = e;
        if (!editor) {
            ADD_FAILURE() << "kein Verkehrsunternehmen-Editor gezeigt";
            return;
        }
        schritte(*editor);
        if (editor->isVisible()) {
            editor->Modell().Geaendert = false;
            editor->close();
        }
    });
    return VerkehrsunternehmenEditorZeigen(nullptr);
}

std::vector<std::string> VUSpalte(const TListenEditorModell& modell) {
    std::vector<std::string> vu;
    for (int i = 0; i < modell.Tabelle->Count(); ++i) vu.push_back(modell.ZellenText(1, i));
    return vu;
}

std::vector<std::string> SichtbareTexte(const QMenu* menu) {
    std::vector<std::string> texte;
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator()) texte.push_back(QStringZuAnsi(a->text()));
    return texte;
}

class VerkehrsunternehmenEditorTest : public ::testing::Test {
protected:
    ListenEditorBeispiel beispiel;
};

}  // namespace

TEST_F(VerkehrsunternehmenEditorTest, FensterUndBefehle) {
    bool gesehen = false;
    EXPECT_TRUE(VUEditorBedienen([&](TVerkehrsunternehmenEditor& e) {
        gesehen = true;
        EXPECT_TRUE(e.isModal());
        EXPECT_EQ(QStringZuAnsi(e.windowTitle()),
                  "Verkehrsunternehmen - " + PfadFuerAnzeige(ProgrammVerzeichnis) + "LISTEN/VUNTERN.LST");
        EXPECT_EQ(VUSpalte(e.Modell()), (std::vector<std::string>{"KBG", "LRB", "RVB"}));
        EXPECT_EQ(e.Modell().ZellText(1, 0), "Internes Kürzel");
        EXPECT_EQ(e.Modell().ZellText(9, 0), "Homepage");
        EXPECT_EQ(e.PageControl->count(), 1);
        EXPECT_FALSE(e.MenuFenster->menuAction()->isVisible());
        for (const char* name :
             {"MenuItemNaechstes", "MenuItemVoriges", "MenuItemFensterListe", "MenuItemHauptfenster"})
            EXPECT_FALSE(e.Aktion(name)->isEnabled()) << name;
        EXPECT_FALSE(e.Aktion("MenuItemVerweiseAufloesen")->isVisible());
        EXPECT_FALSE(e.StatusPanel[0]->isVisible());
        EXPECT_FALSE(e.Aktion("MenuItemSpeichern")->isEnabled());
        EXPECT_TRUE(e.Aktion("MenuItemSortieren")->isEnabled());
        EXPECT_EQ(SichtbareTexte(e.PopupMenuGrid),
                  (std::vector<std::string>{"&Datensatz bearbeiten...", "&E-Mail-Adresse kopieren",
                                            "&Homepage-Adresse kopieren", "Tele&fonnummer kopieren"}));
        const QMenu* extras = e.menuBar()->findChild<QMenu*>(QStringLiteral("MenuExtras"));
        ASSERT_NE(extras, nullptr);
        EXPECT_EQ(SichtbareTexte(extras).size(), 3u);
        EXPECT_TRUE(e.Aktion("MenuItemEMailKopieren")->isEnabled());
        NichtsAbgeschnitten(e.centralWidget(), "Verkehrsunternehmen");
        EXPECT_GT(BildFarben(Bildschirmfoto(e, "VerkehrsunternehmenEditor")), 5);

        // The sample's railway has no e-mail address: the box says so in bold; its homepage is copied.
        ZelleKlicken(&e, 3, 2);
        ModalAntworter antworter(mrOk);
        e.Aktion("MenuItemEMailKopieren")->trigger();
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text,
                  "Für dieses Verkehrsunternehmen ist #BBBkeine E-Mail-Adresse#bbb eingetragen.");
        e.Aktion("MenuItemHomepageKopieren")->trigger();
        EXPECT_EQ(QStringZuAnsi(QGuiApplication::clipboard()->text()), "www.landesbahn-ro.example");
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
    }));
    EXPECT_TRUE(gesehen);
    // The window record keeps the place.
    EXPECT_FALSE(QuoradaEinstellungen->ListenEditor().Verkehrsunternehmen.FormData.GetBounds().IstLeer());
}

// The record dialog: "ab-1" is upper-cased, then refused with both sentences; an umlaut is refused; an empty
// code passes and the check names the record; a telephone number typed with blanks, brackets and hyphens is
// copied as its plus sign and digits.
TEST_F(VerkehrsunternehmenEditorTest, KuerzelPruefungUndTelefon) {
    VUEditorBedienen([](TVerkehrsunternehmenEditor& e) {
        DatensatzDialogAntwort<TVerkehrsunternehmenDialog> antwort([](TVerkehrsunternehmenDialog& d) {
            ModusPruefen(d, "Verkehrsunternehmen", false);
            EXPECT_EQ(d.ButtonVoriger->objectName(), QStringLiteral("BitBtnPrior"));
            EXPECT_EQ(d.LabelNurAnsicht->objectName(), QStringLiteral("LabelReadOnly1"));
            EXPECT_EQ(FeldText(d.EditVU), "KBG");
            EXPECT_EQ(FeldText(d.EditName), "Kreisbus Grünhöfen GmbH");
            FeldTippen(d.EditVU, "ab-1");
            d.ButtonOK->click();
            EXPECT_EQ(d.result(), 0);
            FeldTippen(d.EditVU, "Zä");
            d.ButtonOK->click();
            EXPECT_EQ(d.result(), 0);
            d.EditVU->clear();
            FeldTippen(d.EditTelefon, "+49 (0511) 123-45");
            d.ButtonOK->click();
            return d.result();
        });
        e.Modell().NurAnsehen = false;  // the record dialog as a list that can be saved opens it
        ZelleKlicken(&e, 2, 1, true);
        const std::string meldung =
            "Das Kürzel enthält nicht erlaubte Zeichen.\r\rDas Kürzel darf nur die Buchstaben A bis Z, die "
            "Ziffern 0 "
            "bis 9 und Unterstriche enthalten.";
        EXPECT_EQ(antwort.Meldungen, (std::vector<std::string>{meldung, meldung}));
        EXPECT_EQ(e.Modell().ZellText(1, 1), "");
        EXPECT_EQ(e.StatusPanel[1]->text(), AnsiZuQString("Geändert"));

        e.Aktion("MenuItemTelefonKopieren")->trigger();
        EXPECT_EQ(QStringZuAnsi(QGuiApplication::clipboard()->text()), "+49051112345");

        Tasten(&e, QKeySequence(Qt::CTRL | Qt::Key_T));
        ASSERT_GE(e.ListBoxMeldungen->count(), 1);
        EXPECT_EQ(QStringZuAnsi(e.ListBoxMeldungen->item(0)->text()),
                  "Warnung: 1. Datensatz hat kein internes Kürzel.");
    });
}

// Editing without a change leaves the marker off; view-only steps without storing.
TEST_F(VerkehrsunternehmenEditorTest, UnveraendertUndNurAnsicht) {
    VUEditorBedienen([](TVerkehrsunternehmenEditor& e) {
        {
            DatensatzDialogAntwort<TVerkehrsunternehmenDialog> antwort([](TVerkehrsunternehmenDialog& d) {
                FeldTippen(d.EditVU, " lrb ");
                d.ButtonOK->click();
                return d.result();
            });
            e.Modell().NurAnsehen = false;  // the record dialog as a list that can be saved opens it
            ZelleKlicken(&e, 1, 2, true);
            EXPECT_EQ(antwort.Aufrufe, 1);
            EXPECT_FALSE(e.Modell().Geaendert);
            EXPECT_EQ(e.StatusPanel[1]->text(), QString());
        }
        DatensatzDialogAntwort<TVerkehrsunternehmenDialog> ansicht([](TVerkehrsunternehmenDialog& d) {
            ModusPruefen(d, "Verkehrsunternehmen", true);
            FeldTippen(d.EditName, "anders");
            d.show();
            NichtsAbgeschnitten(&d, "Verkehrsunternehmen ansehen");
            EXPECT_GT(BildFarben(Bildschirmfoto(d, "VerkehrsunternehmenDialog")), 5);
            return NurAnsichtWeiter(d);
        });
        int navigation = -1;
        EXPECT_FALSE(
            VerkehrsunternehmenDatensatzBearbeiten(&e, e.Modell().Tabelle->Items(0), true, navigation, true));
        EXPECT_EQ(navigation, 2);
        EXPECT_EQ(e.Modell().ZellText(3, 1), "Kreisbus Grünhöfen GmbH");
    });
}

// "&Weiter suchen" with the start set to the beginning finds the first hit again, where the list editors
// would go on from the current cell.
TEST_F(VerkehrsunternehmenEditorTest, WeiterSuchenVomAnfang) {
    TListenEditorSuchenDaten& daten = QuoradaEinstellungen->ListenEditor().SuchenDaten;
    daten.SuchText = "Rabenwald";
    daten.Beginn = TListenEditorSuchenDaten::BeginnAnfang;
    daten.Bereich = TListenEditorSuchenDaten::BereichAlleSpalten;
    daten.SuchenUndAuflisten = false;
    VUEditorBedienen([](TVerkehrsunternehmenEditor& e) {
        ModalAntworter antworter(mrOk);
        ZelleKlicken(&e, 1, 3);
        Tasten(&e, QKeySequence(Qt::CTRL | Qt::Key_G));
        EXPECT_EQ(e.DrawGridDokument->Row(), 2);
        EXPECT_EQ(e.DrawGridDokument->Col(), 3);
        Tasten(&e, QKeySequence(Qt::CTRL | Qt::Key_G));
        EXPECT_EQ(e.DrawGridDokument->Row(), 2);
        EXPECT_EQ(e.DrawGridDokument->Col(), 3);
    });
}

// Each opening reads the file anew: the edits of the first editor are gone once it is closed with "Nein";
// the opener offered to the main window is the same.
TEST_F(VerkehrsunternehmenEditorTest, JedesOeffnenLiestNeu) {
    std::vector<std::string> fragen;
    VUEditorBedienen([&](TVerkehrsunternehmenEditor& e) {
        {
            ModalAntworter loeschen(mrOk);
            Tasten(&e, QKeySequence(Qt::CTRL | Qt::Key_Y));
        }
        EXPECT_EQ(e.Modell().Tabelle->Count(), 2);
        ModalAntworter nein([&](TModalAnfrage& a) {
            fragen.push_back(a.Text);
            return static_cast<int>(mrNo);
        });
        e.close();
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(fragen, (std::vector<std::string>{"Änderungen an den Daten speichern?"}));

    FahrplanFensterAnmelden();
    ASSERT_TRUE(FahrplanFensterDienste().VerkehrsunternehmenEditorZeigen);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<TVerkehrsunternehmenEditor*>(w); e && e->isVisible()) {
                EXPECT_EQ(VUSpalte(e->Modell()), (std::vector<std::string>{"KBG", "LRB", "RVB"}));
                EXPECT_FALSE(e->Modell().Geaendert);
                e->close();
            }
    });
    EXPECT_TRUE(FahrplanFensterDienste().VerkehrsunternehmenEditorZeigen(nullptr));
}
