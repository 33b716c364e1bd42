// The window "Fahrtenliste exportieren": its fields from the settings, the checks before a start, and a
// whole run on the sample timetable system from the main window's menu.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtGui/QAction>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/FarbProtokoll.h"
#include "foundation/ui/FarbProtokollAnsicht.h"
#include "settings/module/QLMEinstellungen.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/dienste/HauptfensterDienste.h"
#include "survey/ui/QLMAktionenAnmelden.h"
#include "survey/ui/ausfahrplan/QLMFahrtenlisteExportierenForm.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/survey/ui/QLMBeispielTest.h"
#include "tests/shell/ui/ProgrammlaufImTest.h"
#include "tests/survey/fahrten/QLMTestHilfe.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace fs = std::filesystem;

namespace {

// Every Qt text is turned into a std::string through QStringZuAnsi, so the expectations below can
// compare against plain literals, umlauts included.
std::string A(const QString& s) { return QStringZuAnsi(s); }

// Each test gets a timetable store created in a fresh temporary folder, plus settings whose target
// folder does not exist on disk.
class QLMFahrtenlisteExportierenFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is created in the temporary folder and its stream closed again before any form
        // opens it.
        g.Erzeugen(tmp.Text());
        g.CloseStream();
        // The temp path with "fehlt" appended is never created, so a start with this target
        // reaches the "Zielordner existiert nicht." check.
        e.FahrtenlisteDir = tmp.Text() + "fehlt";
        // These values are what the first test expects to find in the form's fields. They are also
        // what the second test expects to remain untouched after a rejected start.
        e.NichtFussnoten.SetSpaceText("4 9");
        e.Schulersonderlinien.SetSpaceText("12 S1");
        e.OhneAnrufFahrten = true;
        e.AbschnitteLinZwH = true;
        e.NurZeitschichtFahrten = false;
        e.AusSonderVTage = true;
    }

    TempOrdner tmp;
    // It is declared after tmp, so it is destroyed before the temporary folder is removed, because
    // members are destroyed in reverse order.
    TGesamtfahrplan g{nullptr};
    TQLMEinstellungen e;
};

// The form is built once for each of the three areas. namen has an unused entry at index 0, so
// gebiet indexes it directly: area 2 expects "Karstland".
TEST_F(QLMFahrtenlisteExportierenFormTest, FelderAusDenEinstellungen) {
    for (const int gebiet : {1, 2, 3}) {
        // setzen lives for one pass of the loop, so each form is built under its own area.
        QLMGebietSetzen setzen(gebiet);
        TQLMFahrtenlisteExportierenForm form(e, g, nullptr, nullptr);
        EXPECT_EQ(A(form.windowTitle()), "Fahrtenliste exportieren");
        EXPECT_EQ(A(form.EditZielverzeichnis->text()), tmp.Text() + "fehlt");
        EXPECT_EQ(A(form.EditNichtFussnoten->text()), "4 9");
        EXPECT_EQ(A(form.EditSchulersonderlinien->text()), "12 S1");
        EXPECT_EQ(form.ComboBoxZeitschichten->currentIndex(), 0);
        EXPECT_EQ(A(form.ComboBoxZeitschichten->itemText(0)), "Alle Fahren");
        EXPECT_TRUE(form.CheckBoxOhneAnrufFahrten->isChecked());
        EXPECT_TRUE(form.CheckBoxAbschnitteLinZwH->isChecked());
        // The setting AusSonderVTage is true, yet the box is expected unchecked and disabled.
        EXPECT_FALSE(form.CheckBoxAusSonderVTage->isChecked());
        EXPECT_FALSE(form.CheckBoxAusSonderVTage->isEnabled());
        EXPECT_EQ(A(form.ButtonZielverzeichnis->toolTip()), "Ordner wählen");
        const char* namen[] = {"", "Velmland", "Karstland", "Drevenstadt"};
        EXPECT_EQ(A(form.LabelZeitschichtenSchema->text()), namen[gebiet]);
        // Only area 2 is shown and photographed, so each run makes a single picture.
        if (gebiet == 2) {
            form.show();
            Bildschirmfoto(form, "QLMFahrtenlisteExportierenForm");
        }
    }
}

TEST_F(QLMFahrtenlisteExportierenFormTest, FehlenderOrdnerUndFalscheFussnotenSpeichernNichts) {
    TQLMFahrtenlisteExportierenForm form(e, g, nullptr, nullptr);
    // With index 1 chosen, a start that wrote its choices back would set NurZeitschichtFahrten to
    // true. The later checks that it stays false show that nothing was saved.
    form.ComboBoxZeitschichten->setCurrentIndex(1);
    {
        // The answerer replies mrOk to every modal request and records it in Anfragen, so the
        // click returns instead of waiting for a user.
        ModalAntworter ok(mrOk);
        QTest::mouseClick(form.ButtonStarten, Qt::LeftButton);
        ASSERT_EQ(ok.Anfragen.size(), 1u);
        EXPECT_EQ(ok.Anfragen[0].Text, "Zielordner existiert nicht.");
        EXPECT_EQ(ok.Anfragen[0].MeldungsArt, mdFehler);
    }
    EXPECT_FALSE(e.NurZeitschichtFahrten);
    // After a rejected start both buttons stay enabled and the message view stays empty, so no run
    // began.
    EXPECT_TRUE(form.ButtonStarten->isEnabled());
    EXPECT_TRUE(form.ButtonSchliessen->isEnabled());
    EXPECT_TRUE(form.RichEditMeldungen->toPlainText().isEmpty());

    // Now the folder exists but the footnotes hold a non-number, so the second check is the one
    // that rejects.
    form.EditZielverzeichnis->setText(AnsiZuQString(tmp.Text()));
    form.EditNichtFussnoten->setText(QStringLiteral("4 x"));
    {
        ModalAntworter ok(mrOk);
        QTest::mouseClick(form.ButtonStarten, Qt::LeftButton);
        ASSERT_EQ(ok.Anfragen.size(), 1u);
        EXPECT_EQ(ok.Anfragen[0].Text, "Fußnoten müssen ganze Zahlen sein.");
    }
    EXPECT_FALSE(e.NurZeitschichtFahrten);
    // The settings still hold the fixture's values and no Fahrten.csv was written.
    EXPECT_EQ(e.FahrtenlisteDir, tmp.Text() + "fehlt");
    EXPECT_EQ(e.NichtFussnoten.GetSpaceText(), "4 9");
    EXPECT_FALSE(fs::exists(tmp.Pfad() / "Fahrten.csv"));
}

// The log of a run is the coloured message log of long runs: each line in the colour of its kind, a
// missing sections file as an orange warning, and the lines stay in the view after the run.
TEST_F(QLMFahrtenlisteExportierenFormTest, MeldungenInDenFarbenDesProtokolls) {
    TQLMFahrtenlisteExportierenForm form(e, g, nullptr, nullptr);
    form.EditZielverzeichnis->setText(AnsiZuQString(tmp.Text()));
    // An empty footnote field passes the number check, so this run goes through.
    form.EditNichtFussnoten->clear();
    form.show();
    {
        ModalAntworter ok(mrOk);
        QTest::mouseClick(form.ButtonStarten, Qt::LeftButton);
        // A valid run should raise no modal request, so any that was recorded is reported as a
        // failure.
        for (const TModalAnfrage& a : ok.Anfragen) ADD_FAILURE() << a.Text;
    }
    std::vector<std::pair<std::string, QColor>> zeilen;
    // The loop walks every text block of the message view. It takes the colour of the block's
    // first fragment, so each line is judged by one colour.
    for (QTextBlock b = form.RichEditMeldungen->document()->begin(); b.isValid(); b = b.next())
        zeilen.emplace_back(A(b.text()), b.begin().fragment().charFormat().foreground().color());
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_EQ(zeilen.front().first, "Erstellung der Fahrtenliste gestartet ...");
    EXPECT_EQ(zeilen.front().second, QColor(0, 0, 128));
    // The warning is found by file name rather than by position, since the number of lines before
    // it may vary.
    const auto warnung = std::find_if(zeilen.begin(), zeilen.end(), [](const auto& z) {
        return z.first.find("Fahrtabschnitte.csv") != std::string::npos;
    });
    ASSERT_NE(warnung, zeilen.end());
    EXPECT_EQ(warnung->second, QColor(255, 165, 0)) << warnung->first;
    // Comparing it both to the literal and to ProtokollFarbe ties the view's colour to the log's
    // own table.
    EXPECT_EQ(warnung->second, QColor::fromRgb(ProtokollFarbe(TProtokollArt::Warnung)));
    EXPECT_EQ(zeilen.back().first, "Erstellung der Fahrtenliste beendet.");
    EXPECT_EQ(zeilen.back().second, QColor(0, 128, 0));
    Bildschirmfoto(form, "QLMFahrtenlisteExportierenForm_Farben");
}

// The whole run on the sample, from the menu "&QLM" of the main window.
class QLMFahrtenlisteBeispielTest : public QLMBeispielTest {
protected:
    // A separate temporary folder receives the CSV files. It lives for the whole test and is
    // removed after it.
    QTemporaryDir ziel;
};

// Reads a file as lines and drops a trailing '\r', so CRLF and LF files compare alike. A missing
// file yields an empty vector.
std::vector<std::string> Zeilen(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    std::vector<std::string> z;
    for (std::string zeile; std::getline(in, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.push_back(zeile);
    }
    return z;
}

TEST_F(QLMFahrtenlisteBeispielTest, ExportAusDemMenue) {
    // These flags and the log are set inside the callbacks and checked after
    // QuoradaImTestAusfuehren returns.
    bool gesehen = false;
    bool waehrendDesLaufs = false;
    std::string log;
    const auto imFenster = [&](TMainForm& f) {
        // The menu shows with every command enabled.
        auto* menu = f.findChild<QMenu*>(QStringLiteral("MenuQLM"));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->menuAction()->isVisible());
        // Only actions whose object name starts with "ActionQLM" are checked. Other child actions
        // of the menu, such as its own menu action, are skipped.
        for (QAction* a : menu->findChildren<QAction*>()) {
            if (a->objectName().startsWith(QStringLiteral("ActionQLM"))) {
                EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
            }
        }
        EXPECT_EQ(A(f.findChild<QAction*>(QStringLiteral("ActionQLMSQQKMZ"))->statusTip()),
                  "Berechnet den Schwerbehindertenquotient für Erhebungen in Karstland");
        EXPECT_EQ(A(f.findChild<QAction*>(QStringLiteral("ActionQLMSQQYVT"))->statusTip()),
                  "Berechnet den Schwerbehindertenquotient für Erhebungen in Velmland");
        // processEvents lets the popup paint before the picture. The menu is closed again before
        // the export is triggered.
        menu->popup(f.mapToGlobal(QPoint(20, 20)));
        QApplication::processEvents();
        EXPECT_FALSE(Bildschirmfoto(*menu, "MenuQLM").isNull());
        menu->close();
        auto* aktion = f.findChild<QAction*>(QStringLiteral("ActionQLMFahrtenlisteExportieren"));
        ASSERT_NE(aktion, nullptr);
        EXPECT_TRUE(aktion->isEnabled());
        EXPECT_EQ(A(aktion->text()), "Fahrtenliste exportieren...");
        // Every modal request raised during the trigger comes here. A request not from the export
        // form is answered by its text: the overwrite question gets mrYes, and anything else fails
        // and gets mrOk.
        ModalAntworter antworten([&](TModalAnfrage& a) {
            auto* form = qobject_cast<TQLMFahrtenlisteExportierenForm*>(a.Dialog);
            if (form == nullptr) {
                // The sample's regional line carries capacities: the groups replace them.
                if (a.Text.starts_with("Die Äquivalenzgruppen überschreiben")) return int(mrYes);
                ADD_FAILURE() << "unerwartet: " << a.Text;
                return int(mrOk);
            }
            gesehen = true;
            form->show();
            form->EditZielverzeichnis->setText(ziel.path());
            form->EditNichtFussnoten->clear();
            form->ComboBoxZeitschichten->setCurrentIndex(0);
            form->CheckBoxOhneAnrufFahrten->setChecked(false);
            form->CheckBoxAbschnitteLinZwH->setChecked(false);
            // A picture while the run goes: the timer fires when the run lets the messages through.
            QTimer::singleShot(0, form, [&, form] {
                waehrendDesLaufs = form->Laeuft();
                EXPECT_EQ(A(form->ButtonSchliessen->text()), "Abbrechen");
                EXPECT_FALSE(form->ButtonStarten->isEnabled());
                Bildschirmfoto(*form, "QLMFahrtenlisteExportierenForm_Lauf");
            });
            QTest::mouseClick(form->ButtonStarten, Qt::LeftButton);
            // The click returns only after the run, so the log read here is complete.
            log = A(form->RichEditMeldungen->toPlainText());
            EXPECT_EQ(A(form->ButtonSchliessen->text()), "S&chließen");
            Bildschirmfoto(*form, "QLMFahrtenlisteExportierenForm_Ende");
            QTest::mouseClick(form->ButtonSchliessen, Qt::LeftButton);
            // The form's own result becomes the answer to the modal request.
            return form->result();
        });
        aktion->trigger();
    };
    // Starts the program on the copied folder and hands its main window to imFenster.
    QuoradaImTestAusfuehren(fs::path(programm.path().toStdString()), imFenster);
    ASSERT_TRUE(gesehen);
    EXPECT_TRUE(waehrendDesLaufs);

    // The log in order.
    std::vector<std::string> erwartet{"Erstellung der Fahrtenliste gestartet ...", "Fahrten suchen:",
                                      "Anschlussfahten suchen ...", "Äquivalenzgruppen suchen ...",
                                      "Sortieren ...", "Fahrten in Fahrten.csv gespeichert.", "Mengengerüst ...",
                                      "Einlesen der Gruppen in Fahrpläne ...", "Gruppen eingelesen.",
                                      "Fußnotenliste ...", "Fahrten in Fussnoten.csv gespeichert.",
                                      "Erstellung der Fahrtenliste beendet."};
    // Each expected line is searched for from the end of the previous match, so their order is
    // enforced while other lines may lie between. For example, "Sortieren ..." found at 200 makes
    // the next search start at 213.
    std::size_t pos = 0;
    for (const std::string& zeile : erwartet) {
        const std::size_t p = log.find(zeile, pos);
        ASSERT_NE(p, std::string::npos) << zeile << "\n" << log;
        pos = p + zeile.size();
    }
    EXPECT_NE(log.find("Linie "), std::string::npos);

    const fs::path ordner(ziel.path().toStdString());
    const auto fahrten = Zeilen(ordner / "Fahrten.csv");
    ASSERT_GT(fahrten.size(), 2u);
    TMyStringList kopf;
    kopf.SetSemicolonText(fahrten[0]);
    // The header row of Fahrten.csv must split into 41 semicolon-separated columns.
    EXPECT_EQ(kopf.Count(), 41);
    const auto mengen = Zeilen(ordner / "Mengen.csv");
    ASSERT_GT(mengen.size(), 1u);
    EXPECT_EQ(mengen[0], "LINIE;VTAG;ZSCHICHT;MENGE;GRUPPEN");
    // In each row of Mengen.csv, MENGE must equal the number of space-separated entries in
    // GRUPPEN. A row whose GRUPPEN holds "7 8" needs MENGE "2", and each row ends with a double
    // quote.
    for (std::size_t i = 1; i < mengen.size(); ++i) {
        TMyStringList felder;
        felder.SetSemicolonText(mengen[i]);
        ASSERT_EQ(felder.Count(), 5) << mengen[i];
        TMyStringList gruppen;
        gruppen.SetSpaceText(felder[4]);
        EXPECT_EQ(std::to_string(gruppen.Count()), felder[3]) << mengen[i];
        EXPECT_EQ(mengen[i].back(), '"') << mengen[i];
    }
    const auto fn = Zeilen(ordner / "Fussnoten.csv");
    ASSERT_GE(fn.size(), 1u);
    EXPECT_EQ(fn[0], "FUSSN;TEXT");
    // No footnote row may carry the number 0.
    for (std::size_t i = 1; i < fn.size(); ++i) EXPECT_FALSE(fn[i].starts_with("0;")) << fn[i];

    // The groups are in the store of the program folder.
    TGesamtfahrplan g(nullptr);
    // Reopens the store in the program folder's PLAENE, with the trailing backslash that the path
    // text needs.
    g.OrdnerOeffnen(PfadZuText(fs::path(programm.path().toStdString()) / "PLAENE") + "\\");
    // Over day types 1 to 3, this counts the trips whose capacity reaches 1001. Unreadable plans
    // are skipped, and the run must have written at least one such trip.
    int gruppen = 0;
    {
        // All index and plan reads happen while the klammer lives.
        TGesamtfahrplanLeseKlammer klammer(g);
        for (int i = 0; i < g.Index.Count(); ++i) {
            const TGesamtfahrplanIndexEintrag eintrag = g.Index.GetEintrag(i);
            if (eintrag.VTag < 1 || eintrag.VTag > 3) continue;
            TLinienPlan plan(nullptr);
            if (!g.LinienPlanLesen(eintrag.Linie, eintrag.VTag, plan)) continue;
            for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f)
                if (plan.GetAttribute(f).Kapazitat >= 1001) ++gruppen;
        }
    }
    EXPECT_GT(gruppen, 0);
}

}  // namespace
