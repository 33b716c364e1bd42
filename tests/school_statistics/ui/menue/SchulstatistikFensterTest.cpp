// The windows of the school-transport menu as the user meets them, on the sample: every command opens its
// window; the job-list dialog (run-name check, the clock's run name, the build with the activation and the
// save dialog, the RTF log read back with unrtf, the close question); the selective statistics (marking,
// arrows, tabs, lists, questions); the settings' marks and choosers; the occupancy export; and building,
// answering and the statistics in a row.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <filesystem>
#include <set>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/FarbProtokoll.h"
#include "foundation/ui/FarbProtokollAnsicht.h"
#include "foundation/zeit/DatumZeit.h"
#include "school_statistics/aufbau/BPVJobListeErstellenDaten.h"
#include "school_statistics/ui/abarbeitung/BPVJoblisteAbarbeitenDialog.h"
#include "school_statistics/ui/aufbau/BPVJobListeErstellenDialog.h"
#include "school_statistics/ui/besetzung/BPVBesetzFahrplanExportierenForm.h"
#include "school_statistics/ui/editoren/BPVSuchenDialog.h"
#include "school_statistics/ui/menue/BPVEinstellungenDialog.h"
#include "school_statistics/ui/menue/SchulstatistikAnmelden.h"
#include "school_statistics/ui/statistik/BPVSelektiveStatistikDialog.h"
#include "school_statistics/ui/statistik/BPVStatistikDialog.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/module/BPVEinstellungen.h"
#include "shell/ui/dienste/HauptfensterDienste.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"

namespace {

// Turns a widget's QString into the std::string form the settings use, so every check below can
// compare against a plain string literal or a settings field.
std::string Ansi(const QString& s) { return QStringZuAnsi(s); }

// Each test gets copies of the sample's three CSV files in a fresh temporary folder, settings that
// point at those copies, and a fixed clock. The settings object is global, so every field the
// tests later read is set here rather than left over from an earlier test.
class SchulstatistikFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The copies are what the dialogs read and the tests write next to, so the files in the
        // program directory are never changed by a run.
        for (const char* name : {"Schulen.csv", "Schüler.csv", "Gruppen.csv"})
            std::filesystem::copy_file(DateiPfad(ProgrammVerzeichnis + "Schülerstatistik\\" + name),
                                       DateiPfad(ordner.Text() + name));
        Bpv().SchulenFilename = ordner.Text() + "Schulen.csv";
        Bpv().SchulerFilename = ordner.Text() + "Schüler.csv";
        Bpv().GruppenFilename = ordner.Text() + "Gruppen.csv";
        Bpv().JobDatum = 0;
        // A fixed clock makes the proposed run name and the file names built from it predictable;
        // the previous clock function is kept so TearDown can put it back.
        altUhr = UhrSetzen([] { return DatumKodieren(2024, 3, 5) + ZeitKodieren(14, 7); });
    }
    void TearDown() override { UhrSetzen(altUhr); }
    TBPVEinstellungen& Bpv() { return QuoradaEinstellungen->BPV(); }

    // The sample's global objects are built for each test and live until it ends, so every dialog
    // opened here works on the same sample data.
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    TempOrdner ordner;
    TUhrFunktion altUhr;
};

// The activation dialog is confirmed as it opens.
int AktivierungBestaetigen(TModalAnfrage& a) {
    // Returns -1 when the request is not the activation dialog, so callers can test r >= 0 to see
    // that the request was handled and pass any other request on to their own cases.
    auto* d = qobject_cast<TBPVSchulenAktivierenDialog*>(a.Dialog);
    if (!d) return -1;
    d->ButtonOK->click();
    return d->result();
}

// Clears the command table first, so only the commands registered by SchulstatistikAnmelden are
// present, and puts the old table back at the end.
TEST_F(SchulstatistikFensterTest, JederBefehlOeffnetSeinFenster) {
    const auto alt = HauptfensterDienste().Sonderfunktionen;
    HauptfensterDienste().Sonderfunktionen.clear();
    SchulstatistikAnmelden();
    const auto& tabelle = HauptfensterDienste().Sonderfunktionen;
    for (const char* name : {"ActionBPVEinstellungen", "ActionBPVSchulerEditor", "ActionBPVSchulenEditor",
                             "ActionBPVGruppenEditor", "ActionBPVJobListeErstellen", "ActionBPVJobListeAbarbeiten",
                             "ActionBPBSelektiveStatistik", "ActionBPVBesetzFahrplaneExportieren"}) {
        // Each name must be present and hold a callable. The three editor commands are only
        // checked here; the loop below opens the other five.
        ASSERT_TRUE(tabelle.count(name) && tabelle.at(name)) << name;
    }
    const std::vector<std::pair<std::string, std::string>> befehle = {
        {"ActionBPVEinstellungen", "Einstellungen für Schülerstatistik"},
        {"ActionBPVJobListeErstellen", "Jobliste erstellen"},
        {"ActionBPVJobListeAbarbeiten", "Jobliste abarbeiten"},
        {"ActionBPBSelektiveStatistik", "Selektive Statistik"},
        {"ActionBPVBesetzFahrplaneExportieren", "Fahrpläne mit Besetzungszahlen exportieren"}};
    for (const auto& [befehl, titel] : befehle) {
        std::vector<std::string> gesehen;
        // For every command, the answerer records the title of each dialog it meets, requires a
        // screenshot with more than three colours and no clipped child, and then cancels, so no
        // dialog does any work.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* d = qobject_cast<QDialog*>(a.Dialog);
            if (!d) return static_cast<int>(mrCancel);
            gesehen.push_back(Ansi(d->windowTitle()));
            d->adjustSize();
            EXPECT_GT(BildFarben(Bildschirmfoto(*d, d->objectName().toStdString())), 3) << titel;
            NichtsAbgeschnitten(d, titel);
            return static_cast<int>(mrCancel);
        });
        tabelle.at(befehl)(nullptr);
        // Exactly one dialog with the expected title must appear per command; a second modal
        // request, such as a message, would fail the comparison.
        EXPECT_EQ(gesehen, std::vector<std::string>{titel}) << befehl;
    }
    HauptfensterDienste().Sonderfunktionen = alt;
}

TEST_F(SchulstatistikFensterTest, JoblisteErstellenAufDemBeispiel) {
    std::vector<std::string> meldungen;
    std::string jobVorschlag, rtfVorschlag, rtfOrdner;
    TBPVJobListeErstellenDialog* dialog = nullptr;
    // The cases are tried in order: the activation dialog, the job-list save, any other save (the
    // RTF log), the build dialog itself, and last any message, which is recorded and confirmed.
    // The two save cases are matched by kind and title before the dialog cast is tried.
    ModalAntworter antworter([&](TModalAnfrage& a) -> int {
        if (const int r = AktivierungBestaetigen(a); r >= 0) return r;
        if (a.Art == TModalArt::DateiSpeichern && a.Titel == "Jobliste speichern") {
            jobVorschlag = a.DateiName;
            // The suggested file name is kept and redirected into the temporary folder; returning
            // mrOk stands for the user accepting it.
            a.DateiName = ordner.Text() + a.DateiName;
            return mrOk;
        }
        if (a.Art == TModalArt::DateiSpeichern) {
            rtfVorschlag = a.DateiName;
            rtfOrdner = a.Verzeichnis;
            a.DateiName = a.Verzeichnis + a.DateiName;
            return mrOk;
        }
        if (auto* d = qobject_cast<TBPVJobListeErstellenDialog*>(a.Dialog)) {
            dialog = d;
            // The proposed run name is built from SetUp's fixed clock, date followed by hour and
            // minute.
            EXPECT_EQ(Ansi(d->ComboBoxLaufname->currentText()), "20240305_1407");
            EXPECT_EQ(Ansi(d->EditSchulenFilename->text()), PfadFuerAnzeige(ordner.Text() + "Schulen.csv"));
            EXPECT_TRUE(d->CheckBoxSchulerZusammenfassen->isChecked());
            EXPECT_FALSE(d->ButtonAbbrechen->isEnabled());
            EXPECT_FALSE(d->BitBtnMeldungenSpeichern->isEnabled());
            // A run name with a blank is refused; the dialog stays.
            d->ComboBoxLaufname->setEditText(QStringLiteral("Lauf 1"));
            d->ButtonSchliessen->click();
            EXPECT_EQ(d->result(), 0);
            d->ComboBoxLaufname->setEditText(QStringLiteral("20240305_1407"));
            // The build runs to its end inside the click, activation and job-list save included,
            // so the buttons can be checked straight afterwards.
            d->BitBtnStarten->click();
            EXPECT_TRUE(d->BitBtnMeldungenSpeichern->isEnabled());
            EXPECT_TRUE(d->BitBtnStarten->isEnabled());
            Bildschirmfoto(*d, "BPVJobListeErstellenDialog");
            // Saving the log is the second save request; it is only possible after a build,
            // because this button was disabled when the dialog opened.
            d->BitBtnMeldungenSpeichern->click();
            d->ButtonSchliessen->click();
            return d->result();
        }
        meldungen.push_back(a.Text);
        return mrOk;
    });
    JobListeErstellenAusfuehren(nullptr);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], LaufnameFehlerText);
    EXPECT_EQ(jobVorschlag, "Jobs_20240305_1407.txt");
    EXPECT_EQ(rtfVorschlag, "Jobs_20240305_1407.rtf");
    EXPECT_EQ(rtfOrdner, ordner.Text());
    // After the save, the settings remember the job list's full path.
    EXPECT_EQ(Bpv().FahrtwunschlisteFilename, ordner.Text() + "Jobs_20240305_1407.txt");
    ASSERT_TRUE(std::filesystem::exists(ordner.Pfad() / "Jobs_20240305_1407.txt"));

    // The log read back from the RTF file by unrtf, line by line with its colours.
    QProcess unrtf;
    // Requires the external unrtf program; the RTF file is turned into HTML so that the text and
    // the colour of each line can be read back through QTextDocument.
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"),
                                          QString::fromStdString((ordner.Pfad() / "Jobs_20240305_1407.rtf").string())});
    ASSERT_TRUE(unrtf.waitForFinished(20000));
    QTextDocument html;
    html.setHtml(QString::fromUtf8(unrtf.readAllStandardOutput()));
    std::vector<std::pair<std::string, QColor>> gelesen;
    for (QTextBlock b = html.begin(); b.isValid(); b = b.next()) {
        // unrtf ends every paragraph with a line break inside one block.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // U+2028 is the line separator that the HTML import leaves inside a block; empty and
            // blank pieces are dropped, so gelesen holds only visible log lines.
            for (const QString& teil : f.text().split(QChar(0x2028), Qt::SkipEmptyParts))
                if (!teil.trimmed().isEmpty())
                    gelesen.emplace_back(Ansi(teil.trimmed()), f.charFormat().foreground().color());
        }
    }
    // At least six visible lines; the last must be the green save confirmation.
    ASSERT_GE(gelesen.size(), 6u);
    EXPECT_EQ(gelesen.back().first, "Jobliste in Jobs_20240305_1407.txt gespeichert.");
    EXPECT_EQ(gelesen.back().second, QColor(0, 128, 0));
    bool blau = false;
    for (const auto& [text, farbe] : gelesen)
        if (text == "Jobliste wird erstellt...") blau = farbe == QColor(0, 0, 128);
    EXPECT_TRUE(blau);
    // rfind(prefix, 0) == 0 is a starts-with check: the first log line begins with the count of
    // schools read and of active ones.
    EXPECT_EQ(gelesen[0].first.rfind("4 Schulen aus Schulen.csv eingelesen, davon 3 aktiv", 0), 0u) << gelesen[0].first;
}

TEST_F(SchulstatistikFensterTest, SchliessenFragtNurNachEinerErstellung) {
    {
        // Right after opening: no question.
        TBPVJobListeErstellenDialog d(nullptr);
        d.Daten.SchulenFilename = Bpv().SchulenFilename;
        d.Daten.SchulerFilename = Bpv().SchulerFilename;
        d.DatenAnzeigen();
        ModalAntworter antworter(mrCancel);
        EXPECT_TRUE(d.FormCloseQuery());
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    TBPVJobListeErstellenDialog d(nullptr);
    d.Daten.SchulenFilename = Bpv().SchulenFilename;
    d.Daten.SchulerFilename = Bpv().SchulerFilename;
    d.DatenAnzeigen();
    {
        ModalAntworter antworter([](TModalAnfrage& a) {
            if (const int r = AktivierungBestaetigen(a); r >= 0) return r;
            return static_cast<int>(mrCancel);  // the job list is not saved
        });
        d.BitBtnStarten->click();
    }
    EXPECT_NE(d.RichEditMeldungen->toPlainText().indexOf(QStringLiteral("Jobliste nicht gespeichert")), -1);
    {
        // After a build, the close query asks once, with Yes, No and Cancel; Cancel keeps the
        // dialog open.
        ModalAntworter antworter(mrCancel);
        EXPECT_FALSE(d.FormCloseQuery());
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text.rfind("Sollen die #BBBMeldungen#bbb mit Hinweisen", 0), 0u);
        EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen));
    }
    {
        // Answering No lets the dialog close without saving the log.
        ModalAntworter antworter(mrNo);
        EXPECT_TRUE(d.FormCloseQuery());
    }
    // An invalid date: "Schließen" does not close.
    d.EditDatum->setText(QStringLiteral("31.2.2024"));
    ModalAntworter antworter(mrNo);
    // "31.2.2024" is not a valid date, so the click produces a message mentioning "Datum" and the
    // result stays 0.
    d.ButtonSchliessen->click();
    EXPECT_EQ(d.result(), 0);
    ASSERT_FALSE(antworter.Anfragen.empty());
    EXPECT_NE(antworter.Anfragen[0].Text.find("Datum"), std::string::npos);
}

TEST_F(SchulstatistikFensterTest, SelektiveStatistikBedienen) {
    TBPVSelektiveStatistikDialog d(nullptr);
    // Category 2 is the school list; school 1 has a record in the sample, 99 has none.
    d.Daten->StartKategorie = 2;
    d.Daten->StartSchulen.Add(1);
    d.Daten->StartSchulen.Add(99);  // no record of WISSEN.STR
    d.DatenAnzeigen();
    d.adjustSize();
    // With no time limits set, the fields show the full range 0.00 to 32.00 in normal weight, and
    // both "Beliebig" buttons are disabled.
    EXPECT_EQ(Ansi(d.EditAbfahrtVon->text()), "0.00");
    EXPECT_EQ(Ansi(d.EditAbfahrtBis->text()), "32.00");
    EXPECT_FALSE(d.EditAbfahrtVon->font().bold());
    EXPECT_FALSE(d.ButtonAbfahrtBeliebig->isEnabled());
    EXPECT_FALSE(d.ButtonAnkunftBeliebig->isEnabled());
    const auto tab = [&](int i) { return Ansi(d.PageControlFilter->tabText(i)); };
    // Each tab title says "eingeschränkt" or "beliebig" depending on whether that filter restricts
    // anything; only the start filter does here.
    EXPECT_EQ(tab(0), "Startort (eingeschränkt)");
    EXPECT_EQ(tab(1), "Zielort (beliebig)");
    EXPECT_EQ(tab(2), "Uhrzeiten (beliebig)");
    ASSERT_EQ(d.Start.ListBoxSchulen->count(), 2);
    EXPECT_EQ(Ansi(d.Start.ListBoxSchulen->item(0)->text()), "Rabenwald, Gymnasium am Schulzentrum");
    // A school without a record is listed by its bare number instead of a name.
    EXPECT_EQ(Ansi(d.Start.ListBoxSchulen->item(1)->text()), "99");
    EXPECT_FALSE(d.Start.PanelSchulen->isHidden());
    EXPECT_TRUE(d.Start.PanelHaltestellen->isHidden());

    // Typing 7.30: bold, "&Beliebig" enabled, the tab restricted; "&Beliebig" sets 0.00 and 32.00 again.
    d.PageControlFilter->setCurrentWidget(d.TabSheetUhrzeiten);
    d.EditAbfahrtVon->clear();
    // Typed key by key so that the edit's change handling runs, as it does for a user.
    QTest::keyClicks(d.EditAbfahrtVon, QStringLiteral("7.30"));
    EXPECT_TRUE(d.EditAbfahrtVon->font().bold());
    EXPECT_TRUE(d.ButtonAbfahrtBeliebig->isEnabled());
    EXPECT_EQ(tab(2), "Uhrzeiten (eingeschränkt)");
    Bildschirmfoto(d, "BPVSelektiveStatistikDialog");
    // "Beliebig" resets the field to the full-range value and clears the bold mark and the tab's
    // restriction.
    d.ButtonAbfahrtBeliebig->click();
    EXPECT_EQ(Ansi(d.EditAbfahrtVon->text()), "0.00");
    EXPECT_FALSE(d.EditAbfahrtVon->font().bold());
    EXPECT_EQ(tab(2), "Uhrzeiten (beliebig)");
    // Arrows.
    d.EditAbfahrtVon->setText(QStringLiteral("0.05"));
    // Lowering 0.05 stops at the bottom of the range, 0.00.
    d.findChild<QToolButton*>(QStringLiteral("UpDownAbfahrtVonRunter"))->click();
    EXPECT_EQ(Ansi(d.EditAbfahrtVon->text()), "0.00");
    d.EditAnkunftBis->setText(QStringLiteral("31.55"));
    // Raising 31.55 reaches 32.00, and a second click stays at 32.00, the top of the range.
    d.findChild<QToolButton*>(QStringLiteral("UpDownAnkunftBisHoch"))->click();
    EXPECT_EQ(Ansi(d.EditAnkunftBis->text()), "32.00");
    d.findChild<QToolButton*>(QStringLiteral("UpDownAnkunftBisHoch"))->click();
    EXPECT_EQ(Ansi(d.EditAnkunftBis->text()), "32.00");

    // Moving in a list of three: down for the first, not for the last.
    d.Start.Kategorie->setCurrentIndex(1);
    EXPECT_FALSE(d.Start.PanelHaltestellen->isHidden());
    EXPECT_EQ(tab(0), "Startort (eingeschränkt)");
    for (int nr : {2, 3, 4}) {
        auto* item = new QListWidgetItem(QString::number(nr), d.Start.ListBoxHaltestellen);
        item->setData(Qt::UserRole, nr);
    }
    d.Start.ListBoxHaltestellen->setCurrentRow(0);
    EXPECT_TRUE(d.Listen[0].NachUnten->isEnabled());
    EXPECT_FALSE(d.Listen[0].NachOben->isEnabled());
    // Moving row 0 down turns the list 2, 3, 4 into 3, 2, 4, with the moved entry still selected
    // in row 1.
    d.Listen[0].NachUnten->click();
    EXPECT_EQ(d.Start.ListBoxHaltestellen->currentRow(), 1);
    EXPECT_EQ(d.Start.ListBoxHaltestellen->item(1)->data(Qt::UserRole).toInt(), 2);
    // Row 2 now holds stop 4; as the last row it cannot move down, and the removal question below
    // names stop 4.
    d.Start.ListBoxHaltestellen->setCurrentRow(2);
    EXPECT_FALSE(d.Listen[0].NachUnten->isEnabled());
    // Removing asks first.
    {
        ModalAntworter nein(mrNo);
        // Answering No keeps all three entries.
        d.Listen[0].Entfernen->click();
        ASSERT_EQ(nein.Anfragen.size(), 1u);
        EXPECT_EQ(nein.Anfragen[0].Text, "Soll die Haltestelle #BBB4#bbb aus der Liste entfernt werden?");
        EXPECT_EQ(d.Start.ListBoxHaltestellen->count(), 3);
    }

    // Back to schools; the combination question, then OK keeps the unreadable school's number.
    d.Start.Kategorie->setCurrentIndex(2);
    // A departure limit from 8.00 with an arrival limit until 7.00 makes OK ask about the
    // combination first.
    d.EditAbfahrtVon->setText(QStringLiteral("8.00"));
    d.EditAnkunftBis->setText(QStringLiteral("7.00"));
    {
        // Cancel leaves the dialog open with result 0.
        ModalAntworter abbrechen(mrCancel);
        d.ButtonOK->click();
        EXPECT_EQ(d.result(), 0);
        ASSERT_EQ(abbrechen.Anfragen.size(), 1u);
        EXPECT_EQ(abbrechen.Anfragen[0].Text.rfind("Die Kombination #BBBAbfahrten ab 8.00 Uhr#bbb", 0), 0u);
    }
    // Ignore accepts the combination; OK then stores the data, with times kept as hour times 100
    // plus minutes (8.00 becomes 800).
    ModalAntworter ignorieren(mrIgnore);
    d.ButtonOK->click();
    EXPECT_EQ(d.result(), mrOk);
    EXPECT_EQ(d.Daten->StartKategorie, 2);
    ASSERT_EQ(d.Daten->StartSchulen.Count(), 2);
    // School 99 is kept in the data although it has no record.
    EXPECT_EQ(d.Daten->StartSchulen[1], 99);
    EXPECT_EQ(d.Daten->AbfahrtVon, 800);
    EXPECT_EQ(d.Daten->AnkunftBis, 700);
}

TEST_F(SchulstatistikFensterTest, EinstellungenMarkenUndDateiwahl) {
    // Three cases: a relative path that exists under the program directory, a missing file, and an
    // empty setting.
    Bpv().SchulerFilename = "Schülerstatistik\\Schüler.csv";
    Bpv().SchulenFilename = "Schülerstatistik\\Fehlt.csv";
    Bpv().GruppenFilename.clear();
    std::vector<TModalAnfrage> waehlen;
    ModalAntworter antworter([&](TModalAnfrage& a) -> int {
        // Requests that are not the settings dialog are the three file choosers; each is recorded,
        // and only the group chooser is answered with a file.
        auto* d = qobject_cast<TBPVEinstellungenDialog*>(a.Dialog);
        if (!d) {
            waehlen.push_back(a);
            if (a.Titel == "Gruppenliste wählen") {
                a.DateiName = ProgrammVerzeichnis + "Schülerstatistik\\Gruppen.csv";
                return mrOk;
            }
            return mrCancel;
        }
        // The " ! " mark shows for the missing school file and for the empty group setting, but
        // not for the existing pupil file.
        EXPECT_FALSE(d->LabelNotExistsSchuler->isVisibleTo(d));
        EXPECT_TRUE(d->LabelNotExistsSchulen->isVisibleTo(d));
        EXPECT_TRUE(d->LabelNotExistsGruppen->isVisibleTo(d));
        EXPECT_EQ(Ansi(d->LabelNotExistsSchulen->text()), " ! ");
        // Paths as this system writes them; the settings keep their own form (below).
        EXPECT_EQ(Ansi(d->EditSchulenFilename->text()), "Schülerstatistik/Fehlt.csv");
        Bildschirmfoto(*d, "BPVEinstellungenDialog");
        d->BitBtnSchulerFilename->click();
        d->BitBtnSchulenFilename->click();
        d->BitBtnGruppenFilename->click();
        // Choosing a group file hides its mark at once.
        EXPECT_FALSE(d->LabelNotExistsGruppen->isVisibleTo(d));
        d->ButtonOK->click();
        return d->result();
    });
    ASSERT_TRUE(BPVEinstellungenBearbeiten(nullptr, Bpv()));
    ASSERT_EQ(waehlen.size(), 3u);
    EXPECT_EQ(waehlen[0].Titel, "Schülerliste wählen");
    // The pupil chooser proposes the existing file's full path under the program directory.
    EXPECT_EQ(waehlen[0].DateiName, ProgrammVerzeichnis + "Schülerstatistik\\Schüler.csv");
    EXPECT_EQ(waehlen[1].Titel, "Schulliste wählen");
    // For the missing file, the chooser proposes no name, only the folder of the stored path.
    EXPECT_EQ(waehlen[1].DateiName, "");
    EXPECT_EQ(waehlen[1].Verzeichnis, ProgrammVerzeichnis + "Schülerstatistik\\");
    EXPECT_EQ(waehlen[2].DateiName, "");
    // For an empty setting, the chooser proposes the program directory itself together with the
    // CSV filter.
    EXPECT_EQ(waehlen[2].Verzeichnis, ProgrammVerzeichnis);
    EXPECT_EQ(waehlen[2].Filter, "CSV-Dateien (*.csv)|*.csv|Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(Bpv().GruppenFilename, ProgrammVerzeichnis + "Schülerstatistik\\Gruppen.csv");
    // The school chooser was cancelled, so that setting keeps its stored form unchanged.
    EXPECT_EQ(Bpv().SchulenFilename, "Schülerstatistik\\Fehlt.csv");
}

TEST_F(SchulstatistikFensterTest, BesetzungsfahrplaeneDesBeispiels) {
    Bpv().BesetzFplExportDir = ordner.Text() + "Besetzung";
    TBPVBesetzFahrplanExportierenForm form(nullptr);
    form.adjustSize();
    // The form opens with the target folder from the settings, shown as a display path.
    EXPECT_EQ(Ansi(form.EditZielverzeichnis->text()), PfadFuerAnzeige(ordner.Text() + "Besetzung"));
    EXPECT_TRUE(form.RadioButtonAbsolut->isChecked());
    form.EditBesetzDateiname->setText(AnsiZuQString(ProgrammVerzeichnis + "Schülerstatistik\\Besetzung.csv"));
    // The folder "Neu" does not exist beforehand; the directory_iterator below needs it, so the
    // export leaves it in place.
    form.EditZielverzeichnis->setText(AnsiZuQString(ordner.Text() + "Neu"));
    ModalAntworter keine(mrOk);
    form.ButtonStarten->click();
    // Any modal request during the export fails the test, and its text is shown.
    EXPECT_TRUE(keine.Anfragen.empty()) << (keine.Anfragen.empty() ? "" : keine.Anfragen[0].Text);
    const std::string text = Ansi(form.RichEditMeldungen->toPlainText());
    EXPECT_EQ(text.rfind("Fahrpläne mit Besetzungszahlen werden exportiert:", 0), 0u);
    EXPECT_NE(text.find(" ok\n"), std::string::npos);
    EXPECT_NE(text.find("Export beendet."), std::string::npos);
    // The folder used for the run is written back to the settings.
    EXPECT_EQ(Bpv().BesetzFplExportDir, ordner.Text() + "Neu");
    int dateien = 0;
    bool mitZahl = false;
    for (const auto& e : std::filesystem::directory_iterator(ordner.Pfad() / "Neu")) {
        ++dateien;
        // Each exported file is split into fields at semicolons and line ends.
        const QStringList felder =
            QString::fromLatin1(ordner.Lesen("Neu/" + e.path().filename().string())).split(QRegularExpression(QStringLiteral("[;\\r\\n]")));
        // The sample's occupancy file names the first plan: a time followed by a number.
        for (int i = 0; i + 1 < felder.size(); ++i)
            if (QRegularExpression(QStringLiteral("^\\d\\d \\d\\d$")).match(felder[i]).hasMatch() &&
                QRegularExpression(QStringLiteral("^\\d+$")).match(felder[i + 1]).hasMatch())
                mitZahl = true;
    }
    // More than three plan files must be written, and at least one must carry an occupancy number.
    EXPECT_GT(dateien, 3);
    EXPECT_TRUE(mitZahl);
    EXPECT_GT(BildFarben(Bildschirmfoto(form, "BPVBesetzFahrplanExportierenForm")), 5);
}

TEST_F(SchulstatistikFensterTest, ErstellenAbarbeitenUndStatistikNacheinander) {
    // The job list.
    TBPVJobListeErstellenDialog erstellen(nullptr);
    erstellen.Daten.SchulenFilename = Bpv().SchulenFilename;
    erstellen.Daten.SchulerFilename = Bpv().SchulerFilename;
    erstellen.Daten.Laufname = "test";
    erstellen.Daten.Fahrttag = DatumKodieren(2026, 3, 11);  // a school day of the sample's period
    erstellen.DatenAnzeigen();
    {
        // The activation is confirmed, every save is redirected into the temporary folder, and
        // anything else is confirmed.
        ModalAntworter antworter([&](TModalAnfrage& a) -> int {
            if (const int r = AktivierungBestaetigen(a); r >= 0) return r;
            if (a.Art == TModalArt::DateiSpeichern) {
                a.DateiName = ordner.Text() + a.DateiName;
                return mrOk;
            }
            return mrOk;
        });
        erstellen.BitBtnStarten->click();
    }
    // A saved job list is what the next dialog picks up.
    ASSERT_FALSE(erstellen.GespeicherteJobliste.empty());
    // Answering it.
    TBPVJoblisteAbarbeitenDialog abarbeiten(nullptr);
    abarbeiten.adjustSize();
    // The answering dialog proposes the job list just saved and a result file named after its run
    // name in the same folder.
    EXPECT_EQ(Ansi(abarbeiten.EditJobliste->text()), PfadFuerAnzeige(erstellen.GespeicherteJobliste));
    EXPECT_EQ(Ansi(abarbeiten.EditErgebnisDatei->text()),
              PfadFuerAnzeige(ordner.Text() + "Ergebnisse_test.csv"));
    {
        ModalAntworter keine(mrOk);
        abarbeiten.ButtonStarten->click();
        EXPECT_TRUE(keine.Anfragen.empty());
    }
    const std::string log = Ansi(abarbeiten.RichEditMeldungen->toPlainText());
    EXPECT_NE(log.find("Ergebnisse in Ergebnisse_test.csv gespeichert."), std::string::npos) << log;
    // A finished run leaves the progress bar at its maximum.
    EXPECT_EQ(abarbeiten.ProgressBar1->value(), abarbeiten.ProgressBar1->maximum());
    // The result file is stored in the selective statistics' settings, which is where
    // SelektiveStatistikAusfuehren finds it below.
    EXPECT_EQ(Bpv().SelektiveStatistikDaten.ErgebnisDateiname, ordner.Text() + "Ergebnisse_test.csv");
    Bildschirmfoto(abarbeiten, "BPVJoblisteAbarbeitenDialog");
    // The statistics of the results.
    std::string statistik;
    ModalAntworter antworter([&](TModalAnfrage& a) -> int {
        // The selection dialog must already show the result file from the previous step; OK runs
        // the statistics with its defaults.
        if (auto* d = qobject_cast<TBPVSelektiveStatistikDialog*>(a.Dialog)) {
            EXPECT_EQ(Ansi(d->EditErgebnisDateiname->text()),
                      PfadFuerAnzeige(ordner.Text() + "Ergebnisse_test.csv"));
            d->ButtonOK->click();
            return d->result();
        }
        if (auto* d = qobject_cast<TBPVStatistikDialog*>(a.Dialog)) {
            statistik = Ansi(d->Memo1->toPlainText());
            d->adjustSize();
            Bildschirmfoto(*d, "BPVStatistikDialog");
            d->ButtonSchliessen->click();
            return d->result();
        }
        // Any other request, such as a message, means a step failed and fails the test with its
        // text.
        ADD_FAILURE() << a.Text;
        return mrOk;
    });
    SelektiveStatistikAusfuehren(nullptr);
    const auto p = statistik.find("Gefundene Verbindungen: ");
    ASSERT_NE(p, std::string::npos) << statistik;
    // 24 is the length of "Gefundene Verbindungen: ", so stoi reads the number that follows it,
    // which must be above zero.
    EXPECT_GT(std::stoi(statistik.substr(p + 24)), 0) << statistik;
}

}  // namespace
