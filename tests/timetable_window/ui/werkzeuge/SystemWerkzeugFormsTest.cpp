// The system tools' windows on the sample timetable system: the adjacency matrix (the same node files as
// the sample generator's), the missing transfers, the transfer possibilities and the empty platform file,
// each started with "&Starten" as a user does; their error boxes; a screenshot of each window.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <filesystem>
#include <fstream>

#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "planner/methode_a/AdjazenzMatrix.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/timetable_window/GleiseAusfuellen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/GleisAngaben.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable_window/ui/werkzeuge/SystemWerkzeugForms.h"
#include "timetable_window/werkzeuge/SystemWerkzeuge.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary, so CRLF line ends are compared exactly. A file that cannot be
// opened gives an empty string, which is why the test also checks that the written file is not
// empty.
std::string Datei(const fs::path& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Splits on '\n' only. A trailing newline leaves an empty last entry, so the tests use fixed
// indexes and contains() rather than the list's size.
QStringList Zeilen(const QPlainTextEdit* feld) {
    return feld->toPlainText().split(QLatin1Char('\n'));
}

// Each test gets the sample's global objects for its whole run and a fresh temporary folder.
// Expected results are computed from the globals Gesamtfahrplan and Haltestellen while beispiel is
// alive.
class SystemWerkzeugForms : public ::testing::Test {
protected:
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    TempOrdner ziel;
};

// The adjacency-matrix window is started the way a user starts it, and its output is compared byte
// for byte with the sample's own TABELLEN files.
TEST_F(SystemWerkzeugForms, AdjazenzmatrixGleichtDenDateienDesGenerators) {
    TAdjazenzmatrixForm form;
    EXPECT_EQ(form.windowTitle(), AnsiZuQString("Adjazenzmatrix erstellen"));
    EXPECT_EQ(form.EditQuelle->text(), QStringLiteral("Gesamtfahrplan"));
    EXPECT_TRUE(form.EditQuelle->isReadOnly());
    // The default target ends in a backslash, and ziel.Text() is joined straight to file names
    // below, so the replacement path must end in a separator as well.
    EXPECT_EQ(QStringZuAnsi(form.EditZielPfad->text()), ProgrammVerzeichnis + "TABELLEN\\");
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    form.EditZielPfad->setText(AnsiZuQString(ziel.Text()));
    // The old text must be gone after the run, because the first line checked is the run's own
    // header.
    form.RichEditMeldungen->setPlainText(QStringLiteral("alt"));
    form.show();
    // The click runs the whole tool before it returns, so the results are checked with no waiting.
    QTest::mouseClick(form.ButtonStarten, Qt::LeftButton);
    const fs::path tabellen = BeispielOrdner() / "TABELLEN";
    EXPECT_EQ(ziel.Lesen("KNOTEN.IND"), Datei(tabellen / "KNOTEN.IND"));
    EXPECT_EQ(ziel.Lesen("KNOTEN.AJM"), Datei(tabellen / "KNOTEN.AJM"));
    // Guards against both sides of the previous comparisons being empty strings.
    EXPECT_FALSE(ziel.Lesen("KNOTEN.AJM").empty());
    const QStringList zeilen = Zeilen(form.RichEditMeldungen);
    ASSERT_GE(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], QStringLiteral("Adjazenzmatrix erstellen:"));
    EXPECT_EQ(zeilen[1], QStringLiteral("Index wird erstellt..."));
    EXPECT_EQ(zeilen[2], AnsiZuQString(ziel.Text() + "KNOTEN.IND wurde erstellt."));
    // The number of nodes is not checked, only the end of the line.
    EXPECT_TRUE(zeilen[3].endsWith(QStringLiteral(" Knoten gefunden.")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Matrix wird berechnet...")));
    // Buttons back, animation stopped, focus on "S&chließen".
    EXPECT_TRUE(form.ButtonStarten->isEnabled());
    EXPECT_TRUE(form.ButtonSchliessen->isEnabled());
    // After the run the animation must have stopped.
    EXPECT_FALSE(form.Animate1->Aktiv());
    EXPECT_TRUE(form.ButtonSchliessen->hasFocus());
    Bildschirmfoto(form, "AdjazenzmatrixForm");
}

TEST_F(SystemWerkzeugForms, FehlendeAnschluesseSchreibtProtokoll) {
    TFehlendeAnschlusseForm form;
    EXPECT_EQ(form.windowTitle(), AnsiZuQString("Fehlende Umsteigemöglichkeiten suchen"));
    // The log goes to the program folder when it is writable.
    EXPECT_EQ(QStringZuAnsi(form.EditZiel->text()),
              WerkzeugAusgabeOrdner(ProgrammVerzeichnis) + "ANSCHL.LST");
    EXPECT_TRUE(form.MemoHinweise->toPlainText().contains(QStringLiteral("werden ignoriert.")));
    form.EditZiel->setText(AnsiZuQString(ziel.Text() + "ANSCHL.LST"));
    form.show();
    QTest::mouseClick(form.ButtonStarten, Qt::LeftButton);
    // The expected result comes from calling the search directly on the same globals, with nullptr
    // as the third argument. Both the result line and the log file must agree with it.
    const TFehlendeAnschlusse erwartet = FehlendeAnschluesseSuchen(*Gesamtfahrplan, *Haltestellen, nullptr);
    EXPECT_EQ(QStringZuAnsi(form.EditErgebnis->text()), erwartet.ErgebnisText());
    EXPECT_EQ(ziel.Lesen("ANSCHL.LST"), AnschlussListeText(erwartet, *Haltestellen));
    EXPECT_FALSE(form.EditFahrplan->text().isEmpty());
    Bildschirmfoto(form, "FehlendeAnschlusseForm");

    // A log that cannot be written: the error box and nothing further.
    form.EditZiel->setText(AnsiZuQString(ziel.Text() + "fehlt\\ANSCHL.LST"));
    // Clearing first lets the check below show that the failed run wrote no result.
    form.EditErgebnis->clear();
    // Created only after the successful run, so the one recorded request can only be the error
    // box.
    ModalAntworter antwort;
    QTest::mouseClick(form.ButtonStarten, Qt::LeftButton);
    ASSERT_EQ(antwort.Anfragen.size(), 1u);
    // rfind with position 0 is a prefix test. The box text separates its lines with '\r'.
    EXPECT_EQ(antwort.Anfragen[0].Text.rfind("Fehler beim Suchen fehlender Anschlüsse:\r", 0), 0u);
    EXPECT_TRUE(form.EditErgebnis->text().isEmpty());
    EXPECT_TRUE(form.ButtonStarten->isEnabled());
}

// A new transfer-possibilities list is written and then read back, and its lines must match the
// stop list in memory.
TEST_F(SystemWerkzeugForms, UmsteigemoeglichkeitenNeueListe) {
    TUmstMoglAutomatischForm form;
    EXPECT_EQ(form.windowTitle(), AnsiZuQString("Umsteigemöglichkeiten automatisch"));
    form.EditZiel->setText(AnsiZuQString(ziel.Text() + "UMSTMOGL.LST"));
    form.show();
    QTest::mouseClick(form.ButtonStarten, Qt::LeftButton);
    EXPECT_EQ(QStringZuAnsi(form.EditErgebnis->text()), "Neue Liste gespeichert.");
    THaltestellen gelesen;
    gelesen.LoadFromFile(ziel.Text() + "UMSTMOGL.LST", 0);
    EXPECT_EQ(gelesen.Count(), Haltestellen->Count());
    // The stop list in memory and the file agree on every stop's lines.
    int mitLinien = 0;
    // Compares from index 1. The lookup by number happens before the skip below, so g may be null
    // for the skipped stops.
    for (int i = 1; i < Haltestellen->Count(); ++i) {
        const THaltestelle* h = Haltestellen->Items(i);
        const THaltestelle* g = gelesen.GetHaltestelle(h->Nummer);
        // Stops with numbers above MaxHaltestellenNummer are not expected in the file.
        if (h->Nummer > THaltestellen::MaxHaltestellenNummer) continue;
        ASSERT_TRUE(g) << h->Nummer;
        // Both stops must have a line list, or both must lack one.
        EXPECT_EQ(bool(h->Linien), bool(g->Linien)) << h->Name;
        if (h->Linien && g->Linien) {
            EXPECT_EQ(h->Linien->CommaText(), g->Linien->CommaText()) << h->Name;
            ++mitLinien;
        }
    }
    // Makes sure the loop compared at least one pair of line lists.
    EXPECT_GT(mitLinien, 0);
    Bildschirmfoto(form, "UmstMoglAutomatischForm");
}

TEST_F(SystemWerkzeugForms, LeereGleiseDateiAusDerKonfigurationDesBeispiels) {
    TGleiseDateiErstellenForm form;
    EXPECT_EQ(form.windowTitle(), AnsiZuQString("Leere Gleise-Datei erstellen"));
    EXPECT_TRUE(form.EditKonfigFilename->text().endsWith(QStringLiteral("DATA\\GlKfg.txt")));
    EXPECT_TRUE(form.EditZielFilename->text().endsWith(QStringLiteral("DATA\\GleiseX.csv")));
    form.EditZielFilename->setText(AnsiZuQString(ziel.Text() + "GleiseX.csv"));
    form.show();
    QTest::mouseClick(form.ButtonStarten, Qt::LeftButton);
    // "R7H 1" must appear among the messages.
    EXPECT_TRUE(Zeilen(form.RichEditMeldungen).contains(QStringLiteral("R7H 1")));
    // Every platform is filled with "2", so the written template can be read back as platform
    // data.
    ziel.Schreiben("GleiseX.csv", GleiseAusfuellen(ziel.Lesen("GleiseX.csv"), "2"));
    TGleisAngaben gelesen(Haltestellen);
    gelesen.DateiLesen(ziel.Text() + "GleiseX.csv", GleisGueltigVonStandard(), GleisGueltigBisStandard());
    ASSERT_GT(gelesen.Count(), 0);
    // Every entry must come from the sample configuration, with line R7H or R7R at one of its two
    // stations.
    for (const TGleisAngabe* g : gelesen) {
        EXPECT_TRUE(g->Linie == "R7H" || g->Linie == "R7R") << g->Linie;
        EXPECT_EQ(g->Gleis, "2");
        EXPECT_TRUE(Haltestellen->GetKurzname(4, g->HSt) == "Rabenwald Hbf" ||
                    Haltestellen->GetKurzname(4, g->HSt) == "Kühlenbrück Bahnhof")
            << g->HSt;
    }
    Bildschirmfoto(form, "GleiseDateiErstellenForm");

    // A configuration without lines: the message with its examples, and no file.
    ziel.Schreiben("nur.txt", "TYP;WERT\r\nH;Rabenwald Hbf\r\n");
    form.EditKonfigFilename->setText(AnsiZuQString(ziel.Text() + "nur.txt"));
    form.EditZielFilename->setText(AnsiZuQString(ziel.Text() + "nichts.csv"));
    ModalAntworter antwort;
    QTest::mouseClick(form.ButtonStarten, Qt::LeftButton);
    ASSERT_EQ(antwort.Anfragen.size(), 1u);
    EXPECT_EQ(antwort.Anfragen[0].Text,
              "In der Konfigurationsdatei sind keine Linien eingetragen.\r\rBeispiele:\r\rL;R10H\rL;R70R");
    // When no lines are configured, no target file may be created.
    EXPECT_FALSE(fs::exists(ziel.Pfad() / "nichts.csv"));
    EXPECT_TRUE(form.ButtonStarten->isEnabled());
}

// Each opener must show its window modally. The answerer records the title of each QDialog shown
// and cancels it, so the four titles must appear in call order.
TEST_F(SystemWerkzeugForms, OeffnerZeigenDieFensterModal) {
    std::vector<std::string> titel;
    ModalAntworter antwort([&titel](TModalAnfrage& a) {
        if (auto* dialog = qobject_cast<QDialog*>(a.Dialog))
            titel.push_back(QStringZuAnsi(dialog->windowTitle()));
        return static_cast<int>(mrCancel);
    });
    QWidget owner;
    AdjazenzmatrixErstellenZeigen(&owner);
    FehlendeAnschlusseZeigen(&owner);
    UmstMoglAutomatischZeigen(&owner);
    GleiseDateiErstellenZeigen(&owner);
    EXPECT_EQ(titel, (std::vector<std::string>{
                         "Adjazenzmatrix erstellen", "Fehlende Umsteigemöglichkeiten suchen",
                         "Umsteigemöglichkeiten automatisch", "Leere Gleise-Datei erstellen"}));
}

}  // namespace
