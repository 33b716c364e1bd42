// The list editor windows as a user meets them: the openers, the commands by their keys, the grid and the
// message list, the switch to the text view and back, closing a changed list, and what the window keeps in
// the settings; a screenshot of every list of the sample.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/MyDrawGrid.h"
#include "settings/module/ListenEditorEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "tests/timetable_window/ui/DatensatzDialogHilfe.h"
#include "tests/timetable_window/ui/ListenEditorFensterHilfe.h"
#include "timetable_window/ui/listen/ListenEditorFenster.h"
#include "timetable_window/ui/listen/ListenEditorFussnotenDialog.h"
#include "timetable_window/ui/listen/ListenEditorSuchenDialog.h"

namespace {

std::vector<int> Nummern(const TListenEditorModell& modell) {
    std::vector<int> n;
    for (int i = 0; i < modell.Tabelle->Count(); ++i)
        n.push_back(static_cast<TFussnote*>(modell.Tabelle->Items(i))->FN);
    return n;
}

class ListenEditorFenster : public ::testing::Test {
protected:
    void TearDown() override {
        // Every editor a test left open goes, unchanged.
        AlleEditorenFreigeben();
    }
    TFussnotenEditor* FussnotenOeffnen() {
        FussnotenEditorOeffnen(nullptr);
        auto* editor = OffenerEditor<TFussnotenEditor>();
        EXPECT_NE(editor, nullptr);
        return editor;
    }
    ListenEditorTestSystem system;
};

}  // namespace

// A list this version cannot save says so in its status line as soon as it opens, before the first
// change, and still after it.
TEST_F(ListenEditorFenster, NurAnsehenStehtVorDerErstenAenderungDa) {
    system.FussnotenSchreiben(3);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->Modell().Geaendert);
    const QString hinweis = AnsiZuQString("nur ansehen - Änderungen können nicht gespeichert werden");
    EXPECT_EQ(editor->StatusPanel[2]->text(), hinweis);
    EXPECT_TRUE(editor->StatusPanel[2]->isVisible());
    Bildschirmfoto(*editor, "ListenEditor_NurAnsehen");
    ZelleKlicken(editor, 1, 2);
    {
        ModalAntworter ok(mrOk);
        Tasten(editor, QKeySequence(Qt::CTRL | Qt::Key_Y));
    }
    EXPECT_EQ(editor->StatusPanel[2]->text(), hinweis);
}

// In a list that can only be viewed, the double click and "Datensatz hinzufügen..." open the record dialog
// for viewing: its caption says "ansehen", OK stays off under the red notice, and what is typed is not
// taken over; the neighbour button still steps to the next record.
TEST_F(ListenEditorFenster, DatensatzDialogeEinerNurAnsehenListeZeigenNur) {
    system.FussnotenSchreiben(3);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    const std::vector<int> vorher = Nummern(editor->Modell());
    std::vector<std::string> texte;
    int aufrufe = 0;
    DatensatzDialogAntwort<TListenEditorFussnotenDialog> antwort([&](TListenEditorFussnotenDialog& d) {
        ++aufrufe;
        ModusPruefen(d, "Fußnote", true);
        texte.push_back(QStringZuAnsi(d.EditNummer->text()));
        if (aufrufe == 1) Bildschirmfoto(d, "ListenEditor_DatensatzNurAnsehen");
        FeldTippen(d.EditNummer, "55");
        d.ButtonOK->click();
        EXPECT_EQ(d.result(), 0);
        if (aufrufe == 1) {
            d.ButtonNaechster->click();
            EXPECT_EQ(d.Navigation, 2);
        } else {
            d.ButtonAbbrechen->click();
        }
        return d.result();
    });
    ZelleKlicken(editor, 1, 1, true);
    EXPECT_EQ(texte, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(editor->DrawGridDokument->Row(), 2);
    Tasten(editor, QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(antwort.Aufrufe, 3);
    EXPECT_EQ(Nummern(editor->Modell()), vorher);
    EXPECT_FALSE(editor->Modell().Geaendert);
    EXPECT_TRUE(editor->StatusPanel[1]->text().isEmpty());
}

// The opener shows an open editor again with its edits; the file is not read again.
TEST_F(ListenEditorFenster, ZweiterAufrufZeigtDasselbeFenster) {
    system.FussnotenSchreiben(3);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), AnsiZuQString("Fußnoten - " + PfadFuerAnzeige(system.Pfad(TListenEditorArt::Fussnoten))));
    EXPECT_EQ(editor->DrawGridDokument->RowCount(), 4);
    // Delete the second footnote by its keys, answering the warning.
    ZelleKlicken(editor, 1, 2);
    {
        ModalAntworter ok(mrOk);
        Tasten(editor, QKeySequence(Qt::CTRL | Qt::Key_Y));
        EXPECT_EQ(ok.Anfragen.size(), 1u);
    }
    EXPECT_EQ(Nummern(editor->Modell()), (std::vector<int>{1, 3}));
    EXPECT_EQ(editor->StatusPanel[1]->text(), AnsiZuQString("Geändert"));
    // The file changes on disk: the editor keeps what it shows.
    system.FussnotenSchreiben(5);
    editor->hide();
    FussnotenEditorOeffnen(nullptr);
    EXPECT_EQ(OffenerEditor<TFussnotenEditor>(), editor);
    EXPECT_EQ(EditorAnzahl<TFussnotenEditor>(), 1);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(Nummern(editor->Modell()), (std::vector<int>{1, 3}));
    EXPECT_TRUE(editor->Modell().Geaendert);
    // Closed without saving, it goes; the next opener reads the file.
    {
        ModalAntworter nein(mrNo);
        EXPECT_TRUE(editor->close());
    }
    EXPECT_EQ(OffenerEditor<TFussnotenEditor>(), nullptr);
    GeschlosseneFreigeben();
    EXPECT_EQ(EditorAnzahl<TFussnotenEditor>(), 0);
    TFussnotenEditor* neu = FussnotenOeffnen();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(Nummern(neu->Modell()), (std::vector<int>{1, 2, 3, 4, 5}));
}

// A list that cannot be read: a message naming the file, and no window stays behind (hidden or not), so
// the next opener reads the file again.
TEST_F(ListenEditorFenster, UnlesbareListeGibtMeldungUndKeinFenster) {
    const std::string pfad = system.Pfad(TListenEditorArt::Fussnoten);
    {
        ModalAntworter ok(mrOk);
        FussnotenEditorOeffnen(nullptr);
        ASSERT_EQ(ok.Anfragen.size(), 1u);
        EXPECT_EQ(
            ok.Anfragen[0].Text.rfind("Fehler beim Lesen der Datei " + PfadFuerAnzeige(pfad) + ":\r", 0), 0u)
            << ok.Anfragen[0].Text;
        EXPECT_EQ(ok.Anfragen[0].MeldungsArt, mdFehler);
    }
    GeschlosseneFreigeben();
    EXPECT_EQ(EditorAnzahl<TFussnotenEditor>(), 0);
    // A damaged line: the reader's reason names the line.
    system.Rohschreiben(TListenEditorArt::Fussnoten, "FN;TEXT\r\n1;eins\r\nx;zwei\r\n");
    {
        ModalAntworter ok(mrOk);
        FussnotenEditorOeffnen(nullptr);
        ASSERT_EQ(ok.Anfragen.size(), 1u);
        EXPECT_NE(ok.Anfragen[0].Text.find("Zeile 3"), std::string::npos) << ok.Anfragen[0].Text;
    }
    EXPECT_EQ(EditorAnzahl<TFussnotenEditor>(), 0);
    system.FussnotenSchreiben(2);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Nummern(editor->Modell()), (std::vector<int>{1, 2}));
}

// Closing a changed list: "Ja" shows the refusal and the window stays, "Abbrechen" stays, "Nein" closes.
TEST_F(ListenEditorFenster, SchliessenEinerGeaendertenListe) {
    system.FussnotenSchreiben(2);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    editor->Modell().Geaendert = true;
    {
        ModalAntworter ja([](TModalAnfrage& a) {
            return a.Text == "Änderungen an den Daten speichern?" ? static_cast<int>(mrYes)
                                                                  : static_cast<int>(mrOk);
        });
        editor->Aktion("MenuItemSchliessen")->trigger();
        ASSERT_EQ(ja.Anfragen.size(), 2u);
        EXPECT_EQ(ja.Anfragen[1].Text, "Speichern ist mit dieser Programmversion nicht möglich.");
    }
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(OffenerEditor<TFussnotenEditor>(), editor);
    {
        ModalAntworter abbrechen(mrCancel);
        EXPECT_FALSE(editor->close());
        EXPECT_EQ(abbrechen.Anfragen.size(), 1u);
    }
    EXPECT_TRUE(editor->isVisible());
    {
        ModalAntworter nein(mrNo);
        EXPECT_TRUE(editor->close());
    }
    GeschlosseneFreigeben();
    EXPECT_EQ(EditorAnzahl<TFussnotenEditor>(), 0);
}

// Column widths, bounds and the message-list height persist per list.
TEST_F(ListenEditorFenster, SpaltenbreitenUndGrenzenJeListe) {
    system.FussnotenSchreiben(3);
    auto sondertage = ListenEditorModellErzeugen(TListenEditorArt::Sondertage, nullptr, nullptr);
    system.Schreiben(*sondertage->Tabelle, TListenEditorArt::Sondertage);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    editor->DrawGridDokument->SetColWidth(1, 77);
    editor->DrawGridDokument->SetColWidth(15, 123);
    // Bounds that keep the framed window whole on the screen (a window beyond it is pulled back).
    editor->setGeometry(60, 70, 620, 430);
    QApplication::processEvents();
    const QRect grenzen(editor->pos(), editor->size());
    ASSERT_TRUE(editor->close());
    GeschlosseneFreigeben();
    const TListenEditorIndivEinstellungen& e = QuoradaEinstellungen->ListenEditor().Fussnoten;
    ASSERT_EQ(e.ColWidths.Count(), 16);
    EXPECT_EQ(e.ColWidths[0], 77);
    EXPECT_EQ(e.ColWidths[14], 123);
    EXPECT_EQ(e.FormData.GetBounds().Left, grenzen.left());
    EXPECT_EQ(e.FormData.GetBounds().Right - e.FormData.GetBounds().Left, grenzen.width());
    // The other lists keep theirs.
    EXPECT_EQ(QuoradaEinstellungen->ListenEditor().Sondertage.ColWidths.Count(), 0);

    TFussnotenEditor* wieder = FussnotenOeffnen();
    ASSERT_NE(wieder, nullptr);
    EXPECT_TRUE(wieder->BreitenGesetzt);
    EXPECT_EQ(wieder->DrawGridDokument->ColWidth(1), 77);
    EXPECT_EQ(wieder->DrawGridDokument->ColWidth(15), 123);
    EXPECT_EQ(wieder->pos(), grenzen.topLeft());
    EXPECT_EQ(wieder->size(), grenzen.size());
    SondertageEditorOeffnen(nullptr);
    auto* tage = OffenerEditor<TSondertageEditor>();
    ASSERT_NE(tage, nullptr);
    // The first automatic fit: the caption "Name" needs more than the default width of 40.
    EXPECT_GT(tage->DrawGridDokument->ColWidth(3), 40);
}

// The commands' states on the menu items, their speed buttons and the grid's context menu.
TEST_F(ListenEditorFenster, BefehlszustaendeInMenuUndKnoepfen) {
    auto leer = ListenEditorModellErzeugen(TListenEditorArt::Fussnoten, nullptr, nullptr);
    system.Schreiben(*leer->Tabelle, TListenEditorArt::Fussnoten);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Aktion("MenuItemHinzufuegen")->isEnabled());
    EXPECT_TRUE(editor->Aktion("MenuItemPlausibilitaet")->isEnabled());
    for (const char* name :
         {"MenuItemBearbeiten", "MenuItemDuplizieren", "MenuItemEntfernen", "MenuItemKopieren",
          "MenuItemEinfuegen", "MenuItemSortieren", "MenuItemNachOben", "MenuItemNachUnten", "MenuItemSuchen",
          "MenuItemSpeichern", "PopupItemBearbeiten", "PopupItemEinfuegen"})
        EXPECT_FALSE(editor->Aktion(name)->isEnabled()) << name;
    EXPECT_FALSE(editor->findChild<QToolButton*>(QStringLiteral("SpeedButtonEntfernen"))->isEnabled());
    EXPECT_TRUE(editor->findChild<QToolButton*>(QStringLiteral("SpeedButtonHinzufuegen"))->isEnabled());
    EXPECT_EQ(editor->StatusPanel[0]->text(), QStringLiteral("  1:   1  "));
    EXPECT_EQ(editor->StatusPanel[1]->text(), QString());
    EXPECT_EQ(editor->Modell().ZellText(1, 1), "<leer>");
    EXPECT_FALSE(editor->MenuHilfe->menuAction()->isVisible());
    // The shortcuts of the table.
    const std::vector<std::pair<const char*, QKeySequence>> kurzwaehlen = {
        {"MenuItemPlausibilitaet", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"MenuItemSpeichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"MenuItemNaechstes", QKeySequence(Qt::CTRL | Qt::Key_Tab)},
        {"MenuItemVoriges", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
        {"MenuItemFensterListe", QKeySequence(Qt::CTRL | Qt::Key_F12)},
        {"MenuItemHauptfenster", QKeySequence(Qt::Key_F12)},
        {"MenuItemHinzufuegen", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"MenuItemBearbeiten", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"MenuItemDuplizieren", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        {"MenuItemEntfernen", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"MenuItemKopieren", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"MenuItemEinfuegen", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"MenuItemNachOben", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"MenuItemNachUnten", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {"MenuItemSuchen", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"MenuItemWeiterSuchen", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"MenuItemZeichenerklaerung", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [name, tasten] : kurzwaehlen) EXPECT_EQ(editor->Aktion(name)->shortcut(), tasten) << name;
}

// Table to text and back: unchanged it keeps the marker as it was; a bad line keeps the text view with its
// text and the table as it was.
TEST_F(ListenEditorFenster, TextansichtUndZurueck) {
    system.FussnotenSchreiben(3);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    editor->PageControl->setCurrentIndex(1);
    EXPECT_EQ(editor->PageControl->currentIndex(), 1);
    const QString text = editor->RichEditDokument->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("FN;BU;FFF;")));
    EXPECT_TRUE(text.contains(AnsiZuQString("Fußnote 2")));
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    editor->PageControl->setCurrentIndex(0);
    EXPECT_EQ(editor->PageControl->currentIndex(), 0);
    EXPECT_FALSE(editor->Modell().Geaendert);
    EXPECT_EQ(Nummern(editor->Modell()), (std::vector<int>{1, 2, 3}));

    editor->PageControl->setCurrentIndex(1);
    // A line whose number is no whole number, typed into the empty last line.
    editor->RichEditDokument->moveCursor(QTextCursor::End);
    const QString leerfelder(12, QLatin1Char(';'));
    QTest::keyClicks(editor->RichEditDokument, QStringLiteral("vier;D;") + leerfelder + QStringLiteral("x"));
    const QString falsch = editor->RichEditDokument->toPlainText();
    {
        ModalAntworter ok(mrOk);
        editor->PageControl->setCurrentIndex(0);
        ASSERT_EQ(ok.Anfragen.size(), 1u);
        EXPECT_EQ(
            ok.Anfragen[0].Text,
            "In die Tabellenansicht kann nicht gewechselt werden, da beim Einlesen des Textes ein Fehler "
            "aufgetreten ist.");
    }
    EXPECT_EQ(editor->PageControl->currentIndex(), 1);
    EXPECT_EQ(editor->RichEditDokument->toPlainText(), falsch);
    EXPECT_EQ(Nummern(editor->Modell()), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(editor->Modell().Geaendert);
    // The corrected text switches, and the modified text marks the list changed.
    QTextCursor c = editor->RichEditDokument->textCursor();
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    editor->RichEditDokument->setTextCursor(c);
    QTest::keyClicks(editor->RichEditDokument, QStringLiteral("4;D;") + leerfelder + QStringLiteral("vier"));
    editor->PageControl->setCurrentIndex(0);
    EXPECT_EQ(editor->PageControl->currentIndex(), 0);
    EXPECT_EQ(Nummern(editor->Modell()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(editor->Modell().Geaendert);
    EXPECT_EQ(editor->DrawGridDokument->RowCount(), 5);
}

// Search through the dialog: a hit becomes current; listing fills the message list; a double click on a
// line leads to its record.
TEST_F(ListenEditorFenster, SuchenUndTrefferliste) {
    system.FussnotenSchreiben(4);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    QuoradaEinstellungen->ListenEditor().SuchenDaten.Clear();
    const auto suchen = [&](const char* text, bool auflisten) {
        return ModalAntworter([text, auflisten](TModalAnfrage& a) {
            auto* d = qobject_cast<TListenEditorSuchenDialog*>(a.Dialog);
            if (!d) return static_cast<int>(mrOk);
            d->ComboBoxSuchtext->setEditText(AnsiZuQString(text));
            d->RadioButtonVonVorne->setChecked(true);
            d->CheckBoxAuflisten->setChecked(auflisten);
            d->ButtonOK->click();
            return d->result();
        });
    };
    {
        auto antworten = suchen("note 3", false);
        Tasten(editor, QKeySequence(Qt::CTRL | Qt::Key_F));
        EXPECT_EQ(antworten.Anfragen.size(), 1u);
    }
    EXPECT_EQ(editor->DrawGridDokument->Row(), 3);
    EXPECT_EQ(editor->DrawGridDokument->Col(), 15);
    EXPECT_EQ(editor->StatusPanel[0]->text(), QStringLiteral("  3:  15  "));
    ASSERT_EQ(editor->ListBoxMeldungen->count(), 1);
    EXPECT_EQ(editor->ListBoxMeldungen->item(0)->text(),
              AnsiZuQString("3. Datensatz (3), 15. Spalte: Fuß#BBBnote 3#bbb"));
    EXPECT_TRUE(editor->Aktion("MenuItemWeiterSuchen")->isEnabled());
    {
        auto antworten = suchen("fußnote", true);
        Tasten(editor, QKeySequence(Qt::CTRL | Qt::Key_F));
    }
    EXPECT_EQ(editor->ListBoxMeldungen->count(), 4);
    EXPECT_EQ(editor->ListBoxMeldungen->currentRow(), 0);
    // The cursor stayed where it was.
    EXPECT_EQ(editor->DrawGridDokument->Row(), 3);
    const QRect zeile = editor->ListBoxMeldungen->visualItemRect(editor->ListBoxMeldungen->item(3));
    Doppelklick(editor->ListBoxMeldungen->viewport(), zeile.center());
    EXPECT_EQ(editor->DrawGridDokument->Row(), 4);
    EXPECT_EQ(editor->DrawGridDokument->Col(), 15);
    EXPECT_EQ(editor->focusWidget(), editor->DrawGridDokument);
    // The search text went into the shared history, newest first.
    const TMyStringList& historie = *QuoradaEinstellungen->ListenEditor().SuchenDaten.SuchTextHistory;
    ASSERT_GE(historie.Count(), 2);
    EXPECT_EQ(historie[0], "fußnote");
    EXPECT_EQ(historie[1], "note 3");
}

// OK with an empty search text is refused and the dialog stays open; Abbrechen leaves the settings alone.
TEST_F(ListenEditorFenster, SuchdialogOhneSuchtext) {
    system.FussnotenSchreiben(2);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    QuoradaEinstellungen->ListenEditor().SuchenDaten.Clear();
    int meldungen = 0;
    ModalAntworter antworten([&](TModalAnfrage& a) {
        if (a.Art != TModalArt::Dialog) {
            ++meldungen;
            EXPECT_EQ(a.Text, "Es wurde kein Suchtext eingegeben.");
            EXPECT_EQ(a.MeldungsArt, mdFehler);
            return static_cast<int>(mrOk);
        }
        auto* d = qobject_cast<TListenEditorSuchenDialog*>(a.Dialog);
        EXPECT_NE(d, nullptr);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        NichtsAbgeschnitten(d, "Suchen");
        EXPECT_GT(BildFarben(Bildschirmfoto(d, "ListenEditorSuchenDialog")), 5);
        d->ComboBoxSuchtext->setEditText(QString());
        d->RadioButtonAktuelleSpalte->setChecked(true);
        d->ButtonOK->click();
        EXPECT_EQ(d->result(), 0);
        d->ButtonAbbrechen->click();
        return d->result();
    });
    Tasten(editor, QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(QuoradaEinstellungen->ListenEditor().SuchenDaten.Bereich,
              TListenEditorSuchenDaten::BereichAlleSpalten);
    EXPECT_EQ(QuoradaEinstellungen->ListenEditor().SuchenDaten.SuchTextHistory->Count(), 0);
}

// The search dialog of the text view: only the start and the case can be chosen; the text view's search
// selects the occurrence.
TEST_F(ListenEditorFenster, SuchenInDerTextansicht) {
    system.FussnotenSchreiben(3);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    editor->PageControl->setCurrentIndex(1);
    QuoradaEinstellungen->ListenEditor().SuchenDaten.Clear();
    ModalAntworter antworten([](TModalAnfrage& a) {
        auto* d = qobject_cast<TListenEditorSuchenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrOk);
        EXPECT_FALSE(d->GroupBoxBereich->isEnabled());
        EXPECT_FALSE(d->GroupBoxRichtung->isEnabled());
        EXPECT_FALSE(d->CheckBoxGanzeZellen->isEnabled());
        EXPECT_FALSE(d->CheckBoxAuflisten->isEnabled());
        EXPECT_TRUE(d->GroupBoxBeginn->isEnabled());
        EXPECT_TRUE(d->CheckBoxGrossKlein->isEnabled());
        d->ComboBoxSuchtext->setEditText(QStringLiteral("NOTE 2"));
        d->RadioButtonVonVorne->setChecked(true);
        d->ButtonOK->click();
        return d->result();
    });
    editor->Aktion("MenuItemSuchen")->trigger();
    const QTextCursor c = editor->RichEditDokument->textCursor();
    EXPECT_EQ(c.selectedText(), QStringLiteral("note 2"));
    EXPECT_EQ(c.blockNumber(), 2);
}

// The plausibility report by its keys: the findings in the message list; a double click leads to the
// record in the first data column.
TEST_F(ListenEditorFenster, PlausibilitaetUndSprungZumBefund) {
    TFussnoten tabelle;
    for (const int fn : {1, 2, 3, 2}) tabelle.Add(Fussnote(fn, 0, "F"));
    system.Schreiben(tabelle, TListenEditorArt::Fussnoten);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    {
        ModalAntworter ok(mrOk);
        Tasten(editor, QKeySequence(Qt::CTRL | Qt::Key_T));
        ASSERT_EQ(ok.Anfragen.size(), 1u);
        EXPECT_EQ(ok.Anfragen[0].MeldungsArt, mdWarnung);
    }
    ASSERT_EQ(editor->ListBoxMeldungen->count(), 1);
    EXPECT_EQ(editor->ListBoxMeldungen->item(0)->text(),
              AnsiZuQString("Warnung: 2. und 4. Datensatz haben dieselbe Fußnotennummer (#BBB2#bbb)."));
    EXPECT_EQ(editor->ListBoxMeldungen->currentRow(), 0);
    ZelleKlicken(editor, 7, 1);
    const QRect zeile = editor->ListBoxMeldungen->visualItemRect(editor->ListBoxMeldungen->item(0));
    Doppelklick(editor->ListBoxMeldungen->viewport(), zeile.center());
    EXPECT_EQ(editor->DrawGridDokument->Row(), 4);
    EXPECT_EQ(editor->DrawGridDokument->Col(), 1);
    const QImage bild = Bildschirmfoto(editor, "ListenEditor_FUSSNOTE_Pruefung");
    EXPECT_GT(BildFarben(bild), 5);
}

// A modal list editor: the window menu is disabled and closing does not free it.
TEST_F(ListenEditorFenster, ModalGezeigt) {
    system.FussnotenSchreiben(1);
    auto* editor = new TFussnotenEditor(nullptr);
    editor->Oeffnen(system.Pfad(TListenEditorArt::Fussnoten));
    QTimer::singleShot(0, editor, [editor] {
        EXPECT_TRUE(editor->isModal());
        EXPECT_FALSE(editor->MenuFenster->isEnabled());
        editor->close();
    });
    editor->ShowModal();
    EXPECT_TRUE(editor->Modal);
    EXPECT_FALSE(editor->isVisible());
    GeschlosseneFreigeben();
    EXPECT_EQ(EditorAnzahl<TFussnotenEditor>(), 1);
    // A later opener finds the hidden window and shows it.
    FussnotenEditorOeffnen(nullptr);
    EXPECT_EQ(OffenerEditor<TFussnotenEditor>(), editor);
    EXPECT_TRUE(editor->isVisible());
    delete editor;
}

// The right mouse button on a data cell makes it current before the grid's context menu opens; its items
// act as the menu items do.
TEST_F(ListenEditorFenster, KontextmenueDesGrids) {
    system.FussnotenSchreiben(3);
    TFussnotenEditor* editor = FussnotenOeffnen();
    ASSERT_NE(editor, nullptr);
    QWidget* flaeche = editor->DrawGridDokument->viewport();
    const QRect r = editor->DrawGridDokument->CellRect(2, 3);
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, r.center(), flaeche->mapToGlobal(r.center()));
    QApplication::sendEvent(flaeche, &ereignis);
    EXPECT_EQ(editor->DrawGridDokument->Row(), 3);
    EXPECT_EQ(editor->DrawGridDokument->Col(), 2);
    EXPECT_TRUE(editor->PopupMenuGrid->isVisible());
    EXPECT_EQ(editor->StatusPanel[0]->text(), QStringLiteral("  3:   2  "));
    std::vector<std::string> texte;
    for (QAction* a : editor->PopupMenuGrid->actions())
        if (!a->isSeparator()) texte.push_back(QStringZuAnsi(a->text()));
    EXPECT_EQ(texte,
              (std::vector<std::string>{"Datensatz &bearbeiten...", "Datensatz dupli&zieren",
                                        "Datensatz &entfernen", "Inhalte &kopieren", "Inhalte &einfügen"}));
    editor->PopupMenuGrid->hide();
    {
        ModalAntworter ok(mrOk);
        editor->Aktion("PopupItemDuplizieren")->trigger();
        ASSERT_EQ(ok.Anfragen.size(), 1u);
        EXPECT_EQ(ok.Anfragen[0].Text, "Eine Kopie des Datensatzes #BBB3#bbb wird hinzugefügt.");
    }
    EXPECT_EQ(Nummern(editor->Modell()), (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(editor->DrawGridDokument->Row(), 4);
    // Outside the data cells the cursor stays.
    const QRect kopf = editor->DrawGridDokument->CellRect(5, 0);
    QContextMenuEvent aufKopf(QContextMenuEvent::Mouse, kopf.center(), flaeche->mapToGlobal(kopf.center()));
    QApplication::sendEvent(flaeche, &aufKopf);
    EXPECT_EQ(editor->DrawGridDokument->Row(), 4);
    EXPECT_EQ(editor->DrawGridDokument->Col(), 2);
    editor->PopupMenuGrid->hide();
}

// "&Verweise auflösen" in one list editor changes the stop columns of every open list editor.
TEST(ListenEditorBeispielFenster, VerweiseAufloesenGiltFuerAlle) {
    ListenEditorBeispiel beispiel;
    QuoradaEinstellungen->ListenEditor().VerweiseAuflosen = false;
    UmsteigezeitenEditorOeffnen(nullptr);
    FussnotenEditorOeffnen(nullptr);
    auto* umstieg = OffenerEditor<TUmsteigezeitenEditor>();
    auto* fussnoten = OffenerEditor<TFussnotenEditor>();
    ASSERT_NE(umstieg, nullptr);
    ASSERT_NE(fussnoten, nullptr);
    EXPECT_EQ(umstieg->Modell().ZellText(3, 1), " 1");
    EXPECT_FALSE(umstieg->Aktion("MenuItemVerweiseAufloesen")->isChecked());
    fussnoten->Aktion("MenuItemVerweiseAufloesen")->trigger();
    EXPECT_TRUE(QuoradaEinstellungen->ListenEditor().VerweiseAuflosen);
    EXPECT_TRUE(fussnoten->Aktion("MenuItemVerweiseAufloesen")->isChecked());
    EXPECT_TRUE(umstieg->Aktion("MenuItemVerweiseAufloesen")->isChecked());
    EXPECT_EQ(umstieg->Modell().ZellText(3, 1), " RWZOB");
    umstieg->Aktion("MenuItemVerweiseAufloesen")->trigger();
    EXPECT_FALSE(fussnoten->Aktion("MenuItemVerweiseAufloesen")->isChecked());
    AlleEditorenFreigeben();
}

// Every list of the sample in its editor, drawn: captions, row numbers and cells, nothing empty.
TEST(ListenEditorBeispielFenster, BildschirmfotoJederListe) {
    ListenEditorBeispiel beispiel;
    const std::vector<std::pair<void (*)(QWidget*), const char*>> oeffner = {
        {&UmsteigezeitenEditorOeffnen, "UMSTZEIT"},
        {&SondertageEditorOeffnen, "SONDERTG"},
        {&FussnotenEditorOeffnen, "FUSSNOTE"},
        {&KomplFussnotenEditorOeffnen, "KOMPLFN"},
        {&LinienVerkehrsunternehmenEditorOeffnen, "LINVU"},
        {&EinstiegshinweiseEditorOeffnen, "EINSTEIG"},
        {&EinstiegshinweisUmdrehenEditorOeffnen, "EINHUMDR"},
        {&ExplizitUmsteigenEditorOeffnen, "EXPLUMST"},
        {&LinienInfoEditorOeffnen, "LININFO"},
    };
    QuoradaEinstellungen->ListenEditor().VerweiseAuflosen = true;
    for (const auto& [oeffnen, name] : oeffner) {
        SCOPED_TRACE(name);
        oeffnen(nullptr);
        TListenEditor* editor = OffenerEditor<TListenEditor>();
        ASSERT_NE(editor, nullptr);
        editor->resize(1000, 360);
        QApplication::processEvents();
        editor->AlleSpaltenOptimalClick();
        // Every caption and every cell of the first row shows something.
        for (int s = 1; s < editor->DrawGridDokument->ColCount(); ++s)
            EXPECT_FALSE(editor->Modell().ZellText(s, 0).empty()) << s;
        EXPECT_EQ(editor->windowTitle(), AnsiZuQString(editor->Modell().Titel + " - " + PfadFuerAnzeige(ProgrammVerzeichnis) +
                                                       "LISTEN/" + name + ".LST"));
        const QImage bild = Bildschirmfoto(editor, std::string("ListenEditor_") + name);
        EXPECT_GT(BildFarben(bild), 8);
        editor->close();
        GeschlosseneFreigeben();
    }
    QuoradaEinstellungen->ListenEditor().VerweiseAuflosen = false;
}
