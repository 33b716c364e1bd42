// The holiday scheme editor as a planner meets it: a new scheme asks for a file name when saved, rules are
// added, moved and removed, closing with changes asks and "Abbrechen" keeps the editor, and the sample's
// scheme saves and reopens equal.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "foundation/system/Dateien.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable/ui/FeiertagDefDialog.h"
#include "timetable_window/ui/kalender/FeiertagDefsDialog.h"

namespace {

// Turns the grid into one string per row, the text of its first five cells each followed by "|",
// so that two dialogs' tables compare as vectors.
std::vector<std::string> SchemaZeilen(const TFeiertagDefsDialog& d) {
    std::vector<std::string> zeilen;
    for (int z = 0; z < d.StringGrid->rowCount(); ++z) {
        std::string text;
        // Requires every row to have an item in each of the five columns.
        for (int s = 0; s < 5; ++s) text += QStringZuAnsi(d.StringGrid->item(z, s)->text()) + "|";
        zeilen.push_back(text);
    }
    return zeilen;
}

// Answers the rule dialog with a name.
int SchemaRegelBenennen(TModalAnfrage& a, const char* name) {
    // A request for any other dialog gets Cancel.
    auto* r = GezeigterDialog<TFeiertagDefDialog>(a);
    if (!r) return static_cast<int>(mrCancel);
    Tippen(r->EditName, name);
    // ButtonOKClick is called directly instead of clicking; result() then carries its answer back
    // to the modal request.
    r->ButtonOKClick();
    return r->result();
}

TEST(FeiertagDefsDialog, NeuesSchemaSpeichernFragtNachDemNamen) {
    TempOrdner ordner;
    // Without a file the title shows "[unbenannt]" and the grid has one placeholder row, so
    // editing is disabled.
    TFeiertagDefsDialog d(nullptr);
    d.show();
    EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "[unbenannt] - Feiertagsschemaeditor");
    EXPECT_EQ(QStringZuAnsi(d.StringGrid->item(0, 1)->text()), "<kein Feiertag definiert>");
    EXPECT_FALSE(d.Aktion("ActionBearbeiten")->isEnabled());
    // ActionNeu names the scheme "Feiertagsschema1.fts", which the save dialog later offers as
    // file name.
    d.Aktion("ActionNeu")->trigger();
    EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Feiertagsschema1.fts - Feiertagsschemaeditor");
    {
        // Each addition gets its own answerer in its own block, so each rule dialog is given the
        // right name.
        ModalAntworter regeln([&](TModalAnfrage& a) { return SchemaRegelBenennen(a, "Neujahr"); });
        d.Aktion("ActionHinzufuegen")->trigger();
    }
    {
        ModalAntworter regeln([&](TModalAnfrage& a) { return SchemaRegelBenennen(a, "Maifeiertag"); });
        d.Aktion("ActionHinzufuegen")->trigger();
    }
    // The second rule lands in row 1, after Neujahr.
    EXPECT_EQ(QStringZuAnsi(d.StringGrid->item(1, 1)->text()), "Maifeiertag");
    // Column 3 of the new rule shows "Sonn- und Feiertag" though only the name was typed.
    EXPECT_EQ(QStringZuAnsi(d.StringGrid->item(0, 3)->text()), "Sonn- und Feiertag");
    Fotografieren(&d, "FeiertagDefsDialog");
    // Checks what the save dialog is asked with: the file type filter and the scheme's name as
    // default.
    ModalAntworter speichern([&](TModalAnfrage& a) {
        EXPECT_EQ(a.Art, TModalArt::DateiSpeichern);
        EXPECT_EQ(a.Filter, "Feiertagsschema (*.fts)|*.fts|Alle Dateien (*.*)|*.*");
        EXPECT_EQ(a.DateiName, "Feiertagsschema1.fts");
        // Redirects the save into the temporary folder; returning OK makes the dialog write there.
        a.DateiName = ordner.Text() + "neu.fts";
        return static_cast<int>(mrOk);
    });
    d.Aktion("ActionSpeichern")->trigger();
    // Exactly one file dialog, so the new scheme asked for its file name once.
    ASSERT_EQ(speichern.Anfragen.size(), 1u);
    EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "neu.fts - Feiertagsschemaeditor");
    // After saving the changed flag is clear and the title carries the chosen file name.
    EXPECT_FALSE(d.Schema.Geaendert);
    EXPECT_NE(ordner.Lesen("neu.fts").find("Maifeiertag"), std::string::npos);
}

TEST(FeiertagDefsDialog, VerschiebenUndEntfernen) {
    TFeiertagDefsDialog d(nullptr);
    for (const char* name : {"Erster", "Zweiter"}) {
        ModalAntworter regel([&](TModalAnfrage& a) { return SchemaRegelBenennen(a, name); });
        d.Aktion("ActionHinzufuegen")->trigger();
    }
    d.StringGrid->setCurrentCell(0, 1);
    // Setting the current cell and clicking it selects row 0, from which moving down is allowed
    // and moving up is not.
    QTest::mouseClick(d.StringGrid->viewport(), Qt::LeftButton, {},
                      d.StringGrid->visualItemRect(d.StringGrid->item(0, 1)).center());
    EXPECT_FALSE(d.Aktion("ActionNachOben")->isEnabled());
    EXPECT_TRUE(d.Aktion("ActionNachUnten")->isEnabled());
    // Moving down swaps the two rules and the cursor follows to row 1, now the last row, so moving
    // down is disabled.
    d.Aktion("ActionNachUnten")->trigger();
    EXPECT_EQ(QStringZuAnsi(d.StringGrid->item(1, 1)->text()), "Erster");
    EXPECT_EQ(d.StringGrid->currentRow(), 1);
    EXPECT_FALSE(d.Aktion("ActionNachUnten")->isEnabled());
    // The question names the rule between #BBB and #bbb; answering No keeps both rules.
    ModalAntworter nein([](TModalAnfrage& a) {
        EXPECT_EQ(a.Text, "Soll der Tag #BBBErster#bbb aus der Liste gelöscht werden?");
        return static_cast<int>(mrNo);
    });
    d.Aktion("ActionEntfernen")->trigger();
    EXPECT_EQ(d.Schema.Regeln->Count(), 2);
    // Yes removes the current rule "Erster", leaving "Zweiter" in row 0.
    ModalAntworter ja(mrYes);
    d.Aktion("ActionEntfernen")->trigger();
    EXPECT_EQ(d.Schema.Regeln->Count(), 1);
    EXPECT_EQ(QStringZuAnsi(d.StringGrid->item(0, 1)->text()), "Zweiter");
    d.Schema.Geaendert = false;
}

TEST(FeiertagDefsDialog, SchliessenMitAenderungenUndAbbrechenBehaeltDenEditor) {
    TFeiertagDefsDialog d(nullptr);
    d.Aktion("ActionNeu")->trigger();
    {
        ModalAntworter regel([&](TModalAnfrage& a) { return SchemaRegelBenennen(a, "Tag"); });
        d.Aktion("ActionHinzufuegen")->trigger();
    }
    d.show();
    QApplication::processEvents();
    // Closing with an unsaved rule asks about the scheme by its name and offers Ja, Nein and
    // Abbrechen; Cancel keeps the editor shown.
    ModalAntworter abbrechen([](TModalAnfrage& a) {
        EXPECT_EQ(a.Text, "Änderungen an #BBBFeiertagsschema1.fts#bbb speichern?");
        EXPECT_EQ(a.Knoepfe, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen));
        return static_cast<int>(mrCancel);
    });
    d.Aktion("ActionBeenden")->trigger();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(abbrechen.Anfragen.size(), 1u);
    // No closes without saving.
    ModalAntworter nein(mrNo);
    d.Aktion("ActionBeenden")->trigger();
    EXPECT_FALSE(d.isVisible());
}

// A save that did not write ("Ignorieren" in the retry box of a file that cannot be written) keeps the
// changed flag and says so; closing then asks, and the file keeps its old rules.
TEST(FeiertagDefsDialog, FehlgeschlagenesSpeichernBehaeltDieAenderung) {
    TempOrdner ordner;
    TFeiertagDefsDialog d(nullptr);
    d.Aktion("ActionNeu")->trigger();
    {
        ModalAntworter regel([&](TModalAnfrage& a) { return SchemaRegelBenennen(a, "Neujahr"); });
        d.Aktion("ActionHinzufuegen")->trigger();
    }
    {
        ModalAntworter speichern([&](TModalAnfrage& a) {
            a.DateiName = ordner.Text() + "alt.fts";
            return static_cast<int>(mrOk);
        });
        // The first save writes alt.fts and clears the flag, giving a file to compare with after
        // the failing save.
        d.Aktion("ActionSpeichern")->trigger();
    }
    ASSERT_FALSE(d.Schema.Geaendert);
    // The file's content before the failing save.
    const std::string vorher = ordner.Lesen("alt.fts");
    {
        ModalAntworter regel([&](TModalAnfrage& a) { return SchemaRegelBenennen(a, "Maifeiertag"); });
        d.Aktion("ActionHinzufuegen")->trigger();
    }
    ASSERT_TRUE(d.Schema.Geaendert);
    d.show();
    QApplication::processEvents();
    {
        // While this object lives, the Anlegen step fails with EACCES and every other file step
        // returns 0; its block ends it before the later checks.
        const DateiSchrittStoerung gesperrt([](TDateiSchritt schritt, const std::filesystem::path&) {
            return schritt == TDateiSchritt::Anlegen ? EACCES : 0;
        });
        // Boxes that offer Ignorieren get Ignore and all others OK, so the write error is ignored
        // and the following notice is confirmed.
        ModalAntworter ignorieren([](TModalAnfrage& a) {
            return a.Knoepfe & Knopf(mbIgnorieren) ? static_cast<int>(mrIgnore) : static_cast<int>(mrOk);
        });
        d.Aktion("ActionSpeichern")->trigger();
        // Two boxes: the write error first, then the error notice that nothing was saved.
        ASSERT_EQ(ignorieren.Anfragen.size(), 2u);
        EXPECT_NE(ignorieren.Anfragen[0].Text.find("Fehler beim Schreiben der Datei"), std::string::npos);
        EXPECT_EQ(ignorieren.Anfragen[1].Text,
                  "Das Feiertagsschema wurde #BBBnicht gespeichert#bbb. Die Änderungen bleiben erhalten.");
        EXPECT_EQ(ignorieren.Anfragen[1].MeldungsArt, mdFehler);
    }
    // Because nothing was written, the flag stays set and alt.fts keeps its old content.
    EXPECT_TRUE(d.Schema.Geaendert);
    EXPECT_EQ(ordner.Lesen("alt.fts"), vorher);
    Fotografieren(&d, "FeiertagDefsDialog_NichtGespeichert");
    // Cancel on the close question leaves the editor open with its unsaved rule.
    ModalAntworter abbrechen(mrCancel);
    d.Aktion("ActionBeenden")->trigger();
    ASSERT_EQ(abbrechen.Anfragen.size(), 1u) << "closing asks about the unsaved rules";
    EXPECT_TRUE(d.isVisible());
}

TEST(FeiertagDefsDialog, BeispielschemaSpeichernUndWiederOeffnen) {
    TempOrdner ordner;
    // The sample's holiday scheme, used both as the file to open and as the expected bytes of the
    // copy.
    const std::string beispiel = PfadZuText(BeispielOrdner() / "DATA" / "FEIERTAG.fts");
    TFeiertagDefsDialog d(nullptr);
    {
        ModalAntworter oeffnen([&](TModalAnfrage& a) {
            a.DateiName = beispiel;
            return static_cast<int>(mrOk);
        });
        d.Aktion("ActionOeffnen")->trigger();
    }
    // More than three rules, so the round trip compares a real table.
    ASSERT_GT(d.Schema.Regeln->Count(), 3);
    const std::vector<std::string> vorher = SchemaZeilen(d);
    // Enlarged only for the screenshot.
    d.resize(900, 500);
    Fotografieren(&d, "FeiertagDefsDialog_Beispiel");
    {
        ModalAntworter speichern([&](TModalAnfrage& a) {
            a.DateiName = ordner.Text() + "kopie.fts";
            return static_cast<int>(mrOk);
        });
        // Save As writes the opened scheme into the temporary folder.
        d.Aktion("ActionSpeichernUnter")->trigger();
    }
    // A fresh dialog reads the copy, so nothing carries over from the first one.
    TFeiertagDefsDialog wieder(nullptr);
    {
        ModalAntworter oeffnen([&](TModalAnfrage& a) {
            a.DateiName = ordner.Text() + "kopie.fts";
            return static_cast<int>(mrOk);
        });
        wieder.Aktion("ActionOeffnen")->trigger();
    }
    // The copy shows the same rows and matches the sample file byte for byte: saving writes back
    // what opening read.
    EXPECT_EQ(SchemaZeilen(wieder), vorher);
    EXPECT_EQ(ordner.Lesen("kopie.fts"), GanzeDateiLesen(beispiel));
}

}  // namespace
