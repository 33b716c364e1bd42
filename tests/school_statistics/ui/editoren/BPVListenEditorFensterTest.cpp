// The school-transport list editors as the user meets them: the editors on the sample's lists (caption,
// cells, commands, header sort, search through the dialog, the close question, column widths), the
// record dialogs (checks, arrows, keys, the import question, categories) and the activation dialog.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <filesystem>
#include <ostream>
#include <set>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/MyDrawGrid.h"
#include "school_statistics/listen/BPVGruppenMitglieder.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "school_statistics/ui/editoren/BPVDatensatzDialoge.h"
#include "school_statistics/ui/editoren/BPVListenEditor.h"
#include "school_statistics/ui/editoren/BPVSuchenDialog.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/WindowData.h"
#include "settings/module/BPVEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"

namespace {

// Drives the list editors and record dialogs of the school statistics through their real windows,
// using the sample's data. Each opener runs a modal editor, so EditorBedienen finds the shown
// window with a polling timer and operates it from inside the modal loop. DialogAntwort and
// ModalAntworter answer nested dialogs and message boxes with scripted actions and record what was
// asked. The fixture loads the sample's global objects and can copy the three lists into a
// temporary folder and point the settings there, so saving leaves the sample alone. The
// parameterised suite at the end opens each editor with no stored widths and checks the caption,
// that every text fits, and how the current cell is drawn.
std::string Titel(const QWidget& w) {
    return QStringZuAnsi(w.windowTitle());
}

// Runs the opener; the function operates the editor once it is shown, then the editor is closed (the
// close question, if any, answered with schliessen).
template <class E>
bool EditorBedienen(bool (*oeffnen)(QWidget*), const std::function<void(E&)>& bedienen, int schliessen = mrNo) {
    // The opener blocks in the editor's modal loop until the window closes, so the timer, firing
    // every 5 ms inside that loop, is what reaches the editor. It stops at the first visible
    // top-level widget of class E, so bedienen runs only once.
    bool gesehen = false;
    QTimer suche;
    suche.setInterval(5);
    QObject::connect(&suche, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<E*>(w); e && e->isVisible()) {
                suche.stop();
                gesehen = true;
                bedienen(*e);
                // This answerer lives until the lambda returns, so it answers only a close
                // question raised by this close.
                ModalAntworter antwort(schliessen);
                e->close();
                return;
            }
    });
    suche.start();
    const bool ok = oeffnen(nullptr);
    suche.stop();
    // The opener's result must match whether the editor was seen: true only after the window was
    // shown, false when it never opened.
    EXPECT_EQ(gesehen, ok);
    return ok;
}

// Answers the dialogs of class D with the function, every other request with the fixed answer (kept).
template <class D>
class DialogAntwort {
public:
    DialogAntwort(std::function<int(D&)> antwort, int sonst = mrOk)
        : FAntworter([this, antwort = std::move(antwort), sonst](TModalAnfrage& a) {
              // Requests for a D dialog go to antwort, which drives the dialog and returns its
              // result; any other request, such as a message box, is recorded by its text and
              // answered with sonst.
              if (auto* d = qobject_cast<D*>(a.Dialog)) {
                  ++Aufrufe;
                  return antwort(*d);
              }
              Meldungen.push_back(a.Text);
              return sonst;
          }) {}
    int Aufrufe = 0;
    std::vector<std::string> Meldungen;

private:
    // Declared after the counters it writes to, so it is destroyed before them and cannot answer
    // into a destroyed Meldungen.
    ModalAntworter FAntworter;
};

class BPVEditorFensterTest : public ::testing::Test {
protected:
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    TBPVEinstellungen& Bpv() { return QuoradaEinstellungen->BPV(); }
    // The lists of the sample copied into a temporary folder, the settings pointing there.
    void KopieVerwenden() {
        // The copies let the editors load and save in the temporary folder while the sample's own
        // lists stay as they are.
        for (const char* name : {"Schulen.csv", "Schüler.csv", "Gruppen.csv"})
            std::filesystem::copy_file(DateiPfad(ProgrammVerzeichnis + "Schülerstatistik\\" + name),
                                       DateiPfad(kopie.Text() + name));
        Bpv().SchulenFilename = kopie.Text() + "Schulen.csv";
        Bpv().SchulerFilename = kopie.Text() + "Schüler.csv";
        Bpv().GruppenFilename = kopie.Text() + "Gruppen.csv";
    }
    TempOrdner kopie;
};

TEST_F(BPVEditorFensterTest, SchulenEditorAufDemBeispiel) {
    // Three stored widths, for columns 0 to 2; columns beyond the stored list are fitted to their
    // texts.
    Bpv().SchulenEditorColWidths.Clear();
    for (const int b : {20, 30, 200}) Bpv().SchulenEditorColWidths.Add(b);
    EXPECT_TRUE(EditorBedienen<TBPVSchulenEditor>(&SchulenEditorZeigen, [&](TBPVSchulenEditor& e) {
        EXPECT_TRUE(e.isModal());
        EXPECT_EQ(Titel(e),
                  "Schulen - " + PfadFuerAnzeige(ProgrammVerzeichnis + "Schülerstatistik\\Schulen.csv"));
        TBPVListenEditorModell& m = e.Modell();
        ASSERT_EQ(m.Tabelle->Count(), 4);
        // One fixed header row plus four schools; one fixed column plus the 26 file columns.
        EXPECT_EQ(e.DrawGridDokument->RowCount(), 5);
        EXPECT_EQ(e.DrawGridDokument->ColCount(), 27);
        // Stored widths: column 1 and 2 from the setting, the rest fitted to their texts.
        EXPECT_EQ(e.DrawGridDokument->ColWidth(1), 30);
        EXPECT_EQ(e.DrawGridDokument->ColWidth(2), 200);
        EXPECT_GT(e.DrawGridDokument->ColWidth(3), 40);
        EXPECT_EQ(m.ZellText(2, 1), "Rabenwald, Gymnasium am Schulzentrum");
        // Column 1 shows an X for an active school and nothing for the inactive fourth one; column
        // 23, Schulanfang1, shows 745 as 7.45.
        EXPECT_EQ(m.ZellText(1, 1), "  X");
        EXPECT_EQ(m.ZellText(1, 4), "");
        EXPECT_EQ(m.ZellText(23, 2), "7.45");
        EXPECT_TRUE(e.Aktion("MenuItemDatensatzBearbeiten")->isEnabled());
        EXPECT_FALSE(e.Aktion("MenuItemDrucken")->isEnabled());
        EXPECT_FALSE(e.Aktion("MenuItemZeichenerklarung")->isEnabled());
        EXPECT_EQ(QStringZuAnsi(e.Aktion("MenuItemSuchen")->text()), "&Suchen...");
        EXPECT_EQ(e.StatusPanel[0]->text(), QString());
        // Fitting all columns widens the name column beyond its stored 200.
        e.MenuItemAlleSpaltenOptimalClick();
        EXPECT_GT(e.DrawGridDokument->ColWidth(2), 200);
        const QImage bild = Bildschirmfoto(e, "BPVSchulenEditor");
        EXPECT_GT(BildFarben(bild), 5);

        // A click on the Name header sorts by code 1, again by -1; the Ort header by 2; a stop column by 0.
        const QRect kopf = e.DrawGridDokument->CellRect(2, 0);
        ASSERT_FALSE(kopf.isEmpty());
        QTest::mouseClick(e.DrawGridDokument->viewport(), Qt::LeftButton, {}, kopf.center());
        // Sorting by a header counts as a change, so the status panel shows Geändert.
        EXPECT_EQ(m.AktuelleSortierung(), 1);
        EXPECT_EQ(m.ZellText(2, 1), "Kühlenbrück, Grundschule");
        EXPECT_EQ(QStringZuAnsi(e.StatusPanel[0]->text()), "Geändert");
        QTest::mouseClick(e.DrawGridDokument->viewport(), Qt::LeftButton, {}, kopf.center());
        EXPECT_EQ(m.AktuelleSortierung(), -1);
        // Column 5 holds a stop and sorts with code 0, so the first row stays where code 2 put it.
        e.DrawGridDokumentSortCol(3);
        EXPECT_EQ(m.AktuelleSortierung(), 2);
        const std::string erster = m.ZellText(2, 1);
        e.DrawGridDokumentSortCol(5);
        EXPECT_EQ(m.AktuelleSortierung(), 0);
        EXPECT_EQ(m.ZellText(2, 1), erster);
        e.Aktion("MenuItemSortierenABisZ")->trigger();
        EXPECT_EQ(m.AktuelleSortierung(), 1);
        Bildschirmfoto(e, "BPVSchulenEditorSortiert");
        // The search: F8 opens the dialog with the caption; "gym" finds the Gymnasium in column 2.
        DialogAntwort<TBPVSuchenDialog> suche([&](TBPVSuchenDialog& d) {
            EXPECT_EQ(Titel(d), "Schule suchen");
            Bildschirmfoto(d, "BPVSuchenDialog");
            d.EditFahrer->setText(QStringLiteral("gym"));
            d.ButtonOK->click();
            return d.result();
        }, mrNo);
        // Every other request, here the question whether to search on, is answered with mrNo,
        // which ends the search at the first hit.
        QTest::keyClick(&e, Qt::Key_F8);
        EXPECT_EQ(suche.Aufrufe, 1);
        ASSERT_EQ(suche.Meldungen.size(), 1u);
        EXPECT_EQ(suche.Meldungen[0], "Suchtext #BBBgym#bbb gefunden. \r\rWeiter suchen?");
        // The cursor moves to the hit, in column 2 of the found row.
        EXPECT_EQ(e.DrawGridDokument->Col(), 2);
        EXPECT_EQ(m.ZellText(2, e.DrawGridDokument->Row()), "Rabenwald, Gymnasium am Schulzentrum");
        // Closing the changed list: "Abbrechen" keeps the window, "Nein" (below) drops the changes.
        {
            ModalAntworter abbrechen(mrCancel);
            e.close();
            EXPECT_TRUE(e.isVisible());
            ASSERT_EQ(abbrechen.Anfragen.size(), 1u);
            EXPECT_EQ(abbrechen.Anfragen[0].Text, "Änderungen an den Daten speichern?");
            EXPECT_TRUE(m.Geaendert);
        }
    }));
    // "Nein" closed it; the widths of every column were stored.
    EXPECT_EQ(Bpv().SchulenEditorColWidths.Count(), 27);
    EXPECT_GT(Bpv().SchulenEditorColWidths[2], 200);
}

TEST_F(BPVEditorFensterTest, GruppenEditorLeereListeUndMitglied) {
    // No copy is made, so the group file does not exist yet and the editor starts empty: one blank
    // data row under the header, with the commands that need a record disabled.
    Bpv().GruppenFilename = kopie.Text() + "Gruppen.csv";
    std::vector<std::string> titel;
    // Replaces the place chooser: it records each caption, checks that kinds 1 and 7 are offered,
    // and returns Markt with kind 1.
    BPVOrtWahlSetzen([&](QWidget*, const std::string& t, const std::array<bool, 10>& arten, std::string& name,
                         int& art) {
        titel.push_back(t);
        EXPECT_TRUE(arten[1] && arten[7]);
        name = "Markt";
        art = 1;
        return true;
    });
    EXPECT_TRUE(EditorBedienen<TBPVGruppenEditor>(&GruppenEditorZeigen, [&](TBPVGruppenEditor& e) {
        TBPVListenEditorModell& m = e.Modell();
        EXPECT_EQ(e.DrawGridDokument->RowCount(), 2);
        EXPECT_FALSE(e.Aktion("MenuItemDatensatzBearbeiten")->isEnabled());
        EXPECT_FALSE(e.Aktion("MenuItemDatensatzEntfernen")->isEnabled());
        EXPECT_FALSE(e.Aktion("MenuItemGruppenmitgliedHinzufugen")->isEnabled());
        EXPECT_EQ(QStringZuAnsi(e.Aktion("MenuItemGruppeSuchen")->text()), "&Gruppe...");
        // Adding: the dialog without navigation buttons; its row goes to position 0.
        DialogAntwort<TBPVGruppenMitgliedDialog> antwort([&](TBPVGruppenMitgliedDialog& d) {
            EXPECT_EQ(Titel(d), "Gruppenmitglied");
            EXPECT_FALSE(d.ButtonNaechster->isVisibleTo(&d));
            d.EditGruppe->setText(QStringLiteral("Nord"));
            d.BitBtnMitgliedName->click();
            // The chooser's kind 1 selects entry 1 of the category box.
            EXPECT_EQ(d.ComboBoxMitgliedKat->currentIndex(), 1);
            Bildschirmfoto(d, "BPVGruppenMitgliedDialog");
            d.ButtonOK->click();
            return d.result();
        });
        e.Aktion("MenuItemDatensatzHinzufugen")->trigger();
        // The new row is the list's only one, with group Nord, member Markt and category 1 in
        // columns 1 to 3.
        ASSERT_EQ(m.Tabelle->Count(), 1);
        EXPECT_EQ(m.ZellText(1, 1), "Nord");
        EXPECT_EQ(m.ZellText(3, 1), "1");
        EXPECT_TRUE(e.Aktion("MenuItemGruppenmitgliedHinzufugen")->isEnabled());
        // "Gruppen&mitglied hinzufügen...": a copy behind, with the chosen place.
        BPVOrtWahlSetzen([&](QWidget*, const std::string& t, const std::array<bool, 10>&, std::string& name,
                             int& art) {
            titel.push_back(t);
            name = "Gymnasium";
            art = 7;
            return true;
        });
        // The member row is added behind, with the group copied and the place and kind that were
        // chosen, and the cursor moves to it.
        e.Aktion("MenuItemGruppenmitgliedHinzufugen")->trigger();
        ASSERT_EQ(m.Tabelle->Count(), 2);
        EXPECT_EQ(m.ZellText(1, 2), "Nord");
        EXPECT_EQ(m.ZellText(2, 2), "Gymnasium");
        EXPECT_EQ(m.ZellText(3, 2), "7");
        EXPECT_EQ(e.DrawGridDokument->Row(), 2);
        Bildschirmfoto(e, "BPVGruppenEditor");
        // Saved with "Ja" on closing (below).
        ModalAntworter ja(mrYes);
        e.close();
        EXPECT_FALSE(e.isVisible());
    }));
    // An empty function puts the normal chooser back for later tests.
    BPVOrtWahlSetzen({});
    EXPECT_EQ(titel, (std::vector<std::string>{"Haltestelle oder Schule wählen", "Haltestelle oder Schule wählen"}));
    TBPVGruppenMitglieder gelesen;
    // Yes on the close question saved the list to the temporary file, which reads back with both
    // rows.
    ASSERT_TRUE(gelesen.LoadFromFileRetry(kopie.Text() + "Gruppen.csv"));
    ASSERT_EQ(gelesen.Count(), 2);
    EXPECT_EQ(gelesen.Items(1)->Mitglied, "Gymnasium");
}

TEST_F(BPVEditorFensterTest, SchuelerBearbeitenMitNavigation) {
    KopieVerwenden();
    EXPECT_TRUE(EditorBedienen<TBPVSchulerEditor>(&SchulerEditorZeigen, [&](TBPVSchulerEditor& e) {
        TBPVListenEditorModell& m = e.Modell();
        ASSERT_GT(m.Tabelle->Count(), 2);
        Bildschirmfoto(e, "BPVSchulerEditor");
        const std::string zweiter = m.ZellText(1, 2);
        std::vector<std::string> namen;
        DialogAntwort<TBPVSchulerDialog> antwort([&](TBPVSchulerDialog& d) {
            EXPECT_EQ(Titel(d), "Schüler");
            namen.push_back(QStringZuAnsi(d.EditName->text()));
            if (namen.size() == 1) {
                Bildschirmfoto(d, "BPVSchulerDialog");
                EXPECT_EQ(QStringZuAnsi(d.ButtonNaechster->toolTip()),
                          "Übernehmen und nächsten Datensatz bearbeiten (Strg+I)");
                // The down arrow of the end time, then Ctrl+I: taken over, next record.
                d.EditEnde->setText(QStringLiteral("13.15"));
                // The down arrow moves 13.15 by five minutes to 13.10.
                d.findChild<QToolButton*>(QStringLiteral("EditEndeAb"))->click();
                EXPECT_EQ(d.EditEnde->text(), QStringLiteral("13.10"));
                QTest::keyClick(&d, Qt::Key_I, Qt::ControlModifier);
                // Verlassen 2 makes the editor take the record over and open the dialog again on
                // the next record, where the second call cancels.
                EXPECT_EQ(d.Verlassen(), 2);
                return d.result();
            }
            d.ButtonAbbrechen->click();
            return d.result();
        });
        e.DrawGridDokument->SetRow(1);
        e.Aktion("MenuItemDatensatzBearbeiten")->trigger();
        ASSERT_EQ(namen.size(), 2u);
        EXPECT_EQ(namen[1], zweiter);
        // Column 7 is Ende, now shown as 13.10, and the cursor has moved on to row 2.
        EXPECT_EQ(m.ZellText(7, 1), "13.10");
        EXPECT_EQ(e.DrawGridDokument->Row(), 2);
        EXPECT_TRUE(m.Geaendert);
        // Saving writes the list back; the window closes without a question.
        e.Aktion("MenuItemSpeichern")->trigger();
        EXPECT_FALSE(m.Geaendert);
        EXPECT_EQ(e.StatusPanel[0]->text(), QString());
    }));
    TBPVSchulerTab gelesen;
    ASSERT_TRUE(gelesen.LoadFromFileRetry(Bpv().SchulerFilename));
    // The first record on file now ends at 1310.
    EXPECT_EQ(gelesen.Items(0)->Ende, 1310);
}

TEST_F(BPVEditorFensterTest, UnlesbareDateiOeffnetKeinenEditor) {
    // A folder at the file's path makes reading fail: the one error box is answered with Ignore,
    // the opener returns false, and the editor is never shown.
    std::filesystem::create_directories(kopie.Pfad() / "Schulen.csv");
    Bpv().SchulenFilename = kopie.Text() + "Schulen.csv";
    ModalAntworter ignorieren(mrIgnore);
    EXPECT_FALSE(EditorBedienen<TBPVSchulenEditor>(&SchulenEditorZeigen, [](TBPVSchulenEditor&) {}));
    EXPECT_EQ(ignorieren.Anfragen.size(), 1u);
}

// ---- the school dialog ----

class BPVSchulenDialogTest : public BPVEditorFensterTest {
protected:
    void SetUp() override {
        schulen.LoadFromFileRetry(ProgrammVerzeichnis + "Schülerstatistik\\Schulen.csv");
        ASSERT_GT(schulen.Count(), 1);
        // Each test of this fixture edits a copy of the sample's second school held in schule;
        // verlassen receives the way the dialog was left.
        schule.Assign(*schulen.Items(1));
    }
    TBPVSchulen schulen;
    TBPVSchule schule;
    int verlassen = -1;
};

TEST_F(BPVSchulenDialogTest, PruefungenUndUebernahme) {
    DialogAntwort<TBPVSchulenDialog> antwort([&](TBPVSchulenDialog& d) {
        EXPECT_EQ(Titel(d), "Schule");
        // The dialog is shown so that its layout and screenshot can be checked.
        d.show();
        NichtsAbgeschnitten(&d, "Schule");
        EXPECT_GT(BildFarben(Bildschirmfoto(d, "BPVSchulenDialog")), 3);
        EXPECT_EQ(QStringZuAnsi(d.EditAnfang1->text()), "7.45");
        // Ctrl+I without the buttons does nothing.
        QTest::keyClick(&d, Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(d.result(), 0);
        // OK with an empty name is refused with a message, and the dialog stays open with result
        // 0.
        d.EditName->setText(QString());
        d.ButtonOK->click();
        EXPECT_EQ(d.result(), 0);
        // Surrounding spaces are removed on take-over, and the cleared Ende1 becomes -1.
        d.EditName->setText(QStringLiteral(" Neue Schule  "));
        d.EditEnde1->clear();
        // Arrows: up on 31.58 gives 32.00 and stays there; up on "abc" gives 10.05.
        d.EditEnde2->setText(QStringLiteral("31.58"));
        auto* auf = d.findChild<QToolButton*>(QStringLiteral("EditEnde2Auf"));
        auf->click();
        EXPECT_EQ(d.EditEnde2->text(), QStringLiteral("32.00"));
        auf->click();
        EXPECT_EQ(d.EditEnde2->text(), QStringLiteral("32.00"));
        d.EditEnde3->setText(QStringLiteral("abc"));
        d.findChild<QToolButton*>(QStringLiteral("EditEnde3Auf"))->click();
        EXPECT_EQ(d.EditEnde3->text(), QStringLiteral("10.05"));
        d.EditAnfang1->setText(QStringLiteral("7.50"));
        d.ButtonOK->click();
        return d.result();
    });
    // Without navigation, OK returns with verlassen 0; the only message raised was the name check.
    ASSERT_TRUE(SchuleBearbeiten(nullptr, schule, false, false, verlassen));
    EXPECT_EQ(verlassen, 0);
    EXPECT_EQ(antwort.Meldungen, std::vector<std::string>{"Die Schule muss einen Namen haben."});
    EXPECT_EQ(schule.Schulname, "Neue Schule");
    EXPECT_EQ(schule.Schulende1, -1);
    EXPECT_EQ(schule.Schulende2, 3200);
    EXPECT_EQ(schule.Schulende3, 1005);
    EXPECT_EQ(schule.Schulanfang1, 750);
    // The placement was stored on OK.
    EXPECT_FALSE(QuoradaEinstellungen->Desktop().BPVSchulenDialogFormData.GetBounds().IstLeer());
}

TEST_F(BPVSchulenDialogTest, ImportfrageNurBeiNameOderHaltestelle) {
    // The chooser is asked only for stop 1 here and hands back Markt with kind 1.
    BPVOrtWahlSetzen([](QWidget*, const std::string& t, const std::array<bool, 10>&, std::string& name, int& art) {
        EXPECT_EQ(t, "1. Haltestelle wählen");
        name = "Markt";
        art = 1;
        return true;
    });
    // The ASS number of stop 1 before the change, which the change must leave as it is.
    const int ass = schule.HstASS[0];
    // Only the buffer: no question.
    {
        DialogAntwort<TBPVSchulenDialog> antwort([](TBPVSchulenDialog& d) {
            // A changed buffer alone raises no question on OK.
            d.EditPuffer->setValue(d.EditPuffer->value() + 1);
            d.ButtonOK->click();
            return d.result();
        });
        ASSERT_TRUE(SchuleBearbeiten(nullptr, schule, true, true, verlassen));
        EXPECT_TRUE(antwort.Meldungen.empty());
    }
    // A new stop 1: asked; Cancel keeps the dialog, OK then takes it over with the ASS number kept.
    int anfragen = 0;
    // Stop 1 is replaced by Markt, then Next asks the changes question. The first answer, Cancel,
    // keeps the dialog open with result 0; the second, OK, lets Next take the school over and
    // leave with verlassen 2.
    ModalAntworter zweite([&](TModalAnfrage& a) {
        if (auto* d = qobject_cast<TBPVSchulenDialog*>(a.Dialog)) {
            d->BitBtnHSt[0]->click();
            d->ButtonNaechster->click();
            EXPECT_EQ(d->result(), 0);
            d->ButtonNaechster->click();
            return d->result();
        }
        ++anfragen;
        EXPECT_EQ(a.Text.rfind("Sie haben Änderungen vorgenommen", 0), 0u);
        return anfragen == 1 ? static_cast<int>(mrCancel) : static_cast<int>(mrOk);
    });
    ASSERT_TRUE(SchuleBearbeiten(nullptr, schule, true, true, verlassen));
    EXPECT_EQ(anfragen, 2);
    EXPECT_EQ(verlassen, 2);
    EXPECT_EQ(schule.HstName[0], "Markt");
    EXPECT_EQ(schule.HstASS[0], ass);
    BPVOrtWahlSetzen({});
}

TEST_F(BPVEditorFensterTest, GruppenzeileOhneKategorieWirdNull) {
    TBPVGruppenMitglied g;
    g.Gruppe = "Nord";
    g.MitgliedKat = 3;
    int verlassen = -1;
    DialogAntwort<TBPVGruppenMitgliedDialog> antwort([](TBPVGruppenMitgliedDialog& d) {
        // Category 3 has no entry in the box, so it shows none, and OK stores 0.
        EXPECT_EQ(d.ComboBoxMitgliedKat->currentIndex(), -1);
        d.ButtonOK->click();
        return d.result();
    });
    ASSERT_TRUE(GruppenMitgliedBearbeiten(nullptr, g, true, verlassen));
    EXPECT_EQ(g.MitgliedKat, 0);
}

// ---- activation ----

TEST_F(BPVEditorFensterTest, SchulenAktivieren) {
    TBPVSchulen schulen;
    ASSERT_TRUE(schulen.LoadFromFileRetry(ProgrammVerzeichnis + "Schülerstatistik\\Schulen.csv"));
    // In the sample the first school is active and the fourth inactive.
    ASSERT_TRUE(schulen.Items(0)->Aktiv);
    {
        DialogAntwort<TBPVSchulenAktivierenDialog> abbrechen([](TBPVSchulenAktivierenDialog& d) {
            // Deactivating all and then cancelling leaves the list unchanged and returns false.
            d.ButtonAlleDeaktivieren->click();
            d.ButtonAbbrechen->click();
            return d.result();
        });
        EXPECT_FALSE(SchulenAktivieren(nullptr, schulen));
    }
    EXPECT_TRUE(schulen.Items(0)->Aktiv);
    EXPECT_FALSE(schulen.Items(3)->Aktiv);
    DialogAntwort<TBPVSchulenAktivierenDialog> ok([](TBPVSchulenAktivierenDialog& d) {
        EXPECT_EQ(Titel(d), "Schulen aktivieren/deaktivieren");
        EXPECT_EQ(d.CheckListBoxSchulen->count(), 4);
        EXPECT_EQ(d.CheckListBoxSchulen->item(3)->checkState(), Qt::Unchecked);
        // Only the first school is unchecked; OK takes the boxes over into the list in memory.
        d.CheckListBoxSchulen->item(0)->setCheckState(Qt::Unchecked);
        d.show();
        NichtsAbgeschnitten(&d, "Schulen aktivieren");
        Bildschirmfoto(d, "BPVSchulenAktivierenDialog");
        d.ButtonOK->click();
        return d.result();
    });
    EXPECT_TRUE(SchulenAktivieren(nullptr, schulen));
    EXPECT_FALSE(schulen.Items(0)->Aktiv);
    EXPECT_TRUE(schulen.Items(1)->Aktiv);
    TBPVSchulen datei;
    ASSERT_TRUE(datei.LoadFromFileRetry(ProgrammVerzeichnis + "Schülerstatistik\\Schulen.csv"));
    // After OK the file still has the first school active.
    EXPECT_TRUE(datei.Items(0)->Aktiv);
}

}  // namespace

// ---- window-level cases: the stop of a school outside the import flow, the search of umlauts, and the
// placement and widths stored as they change ----

namespace {

// ---- what the user sees on opening ----

struct TEditorFall {
    // One editor of the suite: its opener, the setting that holds its file and the one that holds
    // its stored widths (both reached as pointers to members), its caption prefix and a text
    // column.
    const char* Name;
    bool (*Oeffnen)(QWidget*);
    std::string TBPVEinstellungen::*Datei;
    TIntegerList TBPVEinstellungen::*Breiten;
    const char* Praefix;
    int Spalte;  // a column of texts for the current cell
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const TEditorFall& fall, std::ostream* aus) {
    *aus << fall.Name;
}

class BPVEditorAnsichtTest : public BPVEditorFensterTest,
                             public ::testing::WithParamInterface<TEditorFall> {};

// The cell font of the editors (Arial, 10 pt) on the grid's own device.
std::unique_ptr<TCanvas> ZellenSchrift(TMyDrawGrid& grid) {
    // The canvas measures on the grid's viewport, so text widths match what the grid draws.
    auto canvas = std::make_unique<TCanvas>(grid.viewport(), false);
    canvas->Font.Name = "Arial";
    canvas->Font.SetSize(10);
    canvas->Font.Style = 0;
    return canvas;
}

// How far two colours lie apart (sum of the channel differences).
int Abstand(QRgb a, QRgb b) {
    // Black and white lie 765 apart, the most possible; greys of 100 and 110 lie 30 apart.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Opened as the user opens it, with no widths stored: the caption names the file as the system writes
// paths, every text of the grid fits its column, and the current cell of the focused grid shows its text
// in the highlight text colour on the highlight colour.
TEST_P(BPVEditorAnsichtTest, PfadSpaltenbreitenUndAktuelleZelle) {
    const TEditorFall& fall = GetParam();
    KopieVerwenden();
    (Bpv().*fall.Breiten).Clear();
    const std::string datei = Bpv().*fall.Datei;
    EXPECT_TRUE(EditorBedienen<TBPVListenEditor>(fall.Oeffnen, [&](TBPVListenEditor& e) {
        EXPECT_EQ(Titel(e), fall.Praefix + PfadFuerAnzeige(datei));
        // The caption must hold no backslash once the path is in display form.
        EXPECT_EQ(Titel(e).find('\\'), std::string::npos) << Titel(e);

        TMyDrawGrid& grid = *e.DrawGridDokument;
        TBPVListenEditorModell& m = e.Modell();
        ASSERT_GT(m.Tabelle->Count(), 1);
        auto canvas = ZellenSchrift(grid);
        TEnhCanvas enh(canvas.get());
        // The width of the sort-arrow bitmap, kept free in the header of a column that sorts.
        const int pfeil = grid.SortNachUntenBMP().width();
        for (int c = 1; c < grid.ColCount(); ++c) {
            // The header keeps room for the sort arrow of a column that sorts.
            const int kopf = grid.ColWidth(c) - 3 - (m.SortierungVonSpalte(c) != 0 ? pfeil : 0);
            // TruncateText returns the text unchanged only when it fits the width, so equality
            // means nothing is cut. Headers lose 3 pixels and the arrow; cells lose 2.
            EXPECT_EQ(enh.TruncateText(m.ZellText(c, 0), kopf, false), m.ZellText(c, 0)) << "Spalte " << c;
            for (int r = 1; r < grid.RowCount(); ++r)
                EXPECT_EQ(enh.TruncateText(m.ZellText(c, r), grid.ColWidth(c) - 2, false), m.ZellText(c, r))
                    << "Spalte " << c << ", Zeile " << r;
        }

        // Row 1 and the case's column become current and are scrolled into view; the window is
        // activated and the grid focused so the grid draws its focused highlight.
        grid.SetRow(1);
        grid.SetCol(fall.Spalte);
        grid.SetLeftCol(1);
        e.activateWindow();
        grid.setFocus();
        // Lets the activation and focus take effect before the grab.
        QApplication::processEvents();
        ASSERT_TRUE(grid.hasFocus());
        const QImage bild = Bildschirmfoto(e, std::string("BPVEditorAktuelleZelle") + fall.Name);
        const QImage zellen = grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect r = grid.CellRect(fall.Spalte, 1);
        ASSERT_FALSE(r.isEmpty());
        const QRgb grund = grid.palette().color(QPalette::Highlight).rgb();
        const QRgb schrift = grid.palette().color(QPalette::HighlightedText).rgb();
        // The two colours must lie well apart, or one pixel could count as both background and
        // text.
        ASSERT_GT(Abstand(grund, schrift), 150);
        int aufGrund = 0, inSchrift = 0, alle = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = zellen.pixel(x, y);
                ++alle;
                // The background is matched within 30 and the glyphs within 60, since glyph edges
                // blend into the background.
                if (Abstand(p, grund) < 30) ++aufGrund;
                if (Abstand(p, schrift) < 60) ++inSchrift;
            }
        // Text on the cell's background: most of the cell is the background, the glyphs stand out on it.
        EXPECT_GT(aufGrund, alle / 2) << m.ZellText(fall.Spalte, 1);
        // Between 2% and 50% of the cell is in text colour: text is drawn, but not as a filled
        // block.
        EXPECT_GT(inSchrift, alle / 50) << m.ZellText(fall.Spalte, 1);
        EXPECT_LT(inSchrift, alle / 2) << m.ZellText(fall.Spalte, 1);
        EXPECT_GT(BildFarben(bild), 5);
    }));
}

INSTANTIATE_TEST_SUITE_P(
    Editoren, BPVEditorAnsichtTest,
    ::testing::Values(TEditorFall{"Schulen", &SchulenEditorZeigen, &TBPVEinstellungen::SchulenFilename,
                                  &TBPVEinstellungen::SchulenEditorColWidths, "Schulen - ", 2},
                      TEditorFall{"Schueler", &SchulerEditorZeigen, &TBPVEinstellungen::SchulerFilename,
                                  &TBPVEinstellungen::SchulerEditorColWidths, "Schüler - ", 1},
                      TEditorFall{"Gruppen", &GruppenEditorZeigen, &TBPVEinstellungen::GruppenFilename,
                                  &TBPVEinstellungen::GruppenEditorColWidths, "Gruppen - ", 1}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
