// quorada started on the sample timetable system, offscreen, as a user starts it: splash window and
// loading, main window, messages, the settings read at start and written at the end.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <filesystem>
#include <stdexcept>

#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/druck/TmpFont.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/AnwendungsCursor.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/ModalSeamUi.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/start/Programmwerte.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/start/StartUpForm.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/EchterDruckdialog.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielSystem.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace fs = std::filesystem;

namespace {

class ProgrammlaufTest : public ::testing::Test {
protected:
    void SetUp() override { BeispielKopieren(Ordner()); }
    fs::path Ordner() const { return fs::path(programm.path().toStdString()); }

    // One run; `imFenster` sees the shown main window, which is closed afterwards.
    int Starten(const std::function<void(TMainForm&)>& imFenster = {}) {
        TProgrammlaufOptionen o;
        o.Programmordner = Ordner();
        o.Kalibrierung = [] { return 1.0; };
        o.StartfensterGezeigt = [this](TStartUpForm& f) {
            ++startfenster;
            startfensterAktion = QStringZuAnsi(f.LabelAction->text());
            if (startfenster == 1) startfensterBild = Bildschirmfoto(f, "StartUpForm");
        };
        o.StattEreignisschleife = [&](TMainForm& f) {
            ++hauptfensterGezeigt;
            QApplication::processEvents();
            if (imFenster) imFenster(f);
            f.close();
        };
        return QuoradaAusfuehren(o);
    }

    // Stored settings of the sample's edition, read and changed outside a run.
    // The start enters the program folder; the test's current folder comes back (the temporary program
    // folder goes at the end of the test).
    void Gespeichert(const std::function<void(TQuoradaEinstellungen&)>& aendern) {
        const fs::path aktuell = fs::current_path();
        StartOrdnerInitialisieren(Ordner());
        {
            TQuoradaEinstellungen einstellungen;
            einstellungen.LoadFromRegistry(ProgrammTitel);
            aendern(einstellungen);
        }
        StartOrdnerFreigeben();
        fs::current_path(aktuell);
    }

    RegistryImTempOrdner registry;
    QTemporaryDir programm;
    WartenAufgezeichnet warten;  // the program's waits return at once
    int startfenster = 0;
    int hauptfensterGezeigt = 0;
    std::string startfensterAktion;
    QImage startfensterBild;
};

TEST_F(ProgrammlaufTest, BeispielStartetOhneMeldung) {
    ModalAntworter keine([](TModalAnfrage& a) {
        ADD_FAILURE() << "Meldung beim Start: " << a.Text;
        return static_cast<int>(mrCancel);
    });
    QImage hauptBild;
    Starten([&](TMainForm& f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(AuskunftVerfuegbar);
        EXPECT_TRUE(FahrplaeneVerfuegbar);
        EXPECT_TRUE(TarifVerfuegbar);
        EXPECT_FALSE(EinstellungenNichtSichern);
        EXPECT_EQ(QStringZuAnsi(f.windowTitle()).rfind("Quorada 5.4s - ", 0), 0u);
        // The request panel and its commands are ready.
        EXPECT_TRUE(f.PanelFahrtwunsch->isEnabled());
        EXPECT_TRUE(f.ActionVerbindungNeu->isEnabled());
        EXPECT_TRUE(f.ActionFensterListe->isEnabled());
        EXPECT_TRUE(f.LabelHinweis->isVisible());  // the sample's notice line
        EXPECT_EQ(AnwendungsCursor(1000).shape(), Qt::BitmapCursor);
        ASSERT_NE(f.Druckbox(), nullptr);  // the print tray of the run, hidden until used
        EXPECT_FALSE(f.Druckbox()->isVisible());
        hauptBild = Bildschirmfoto(f, "MainForm");
    });
    EXPECT_TRUE(keine.Anfragen.empty());
    EXPECT_EQ(hauptfensterGezeigt, 1);
    EXPECT_EQ(startfenster, 1);
    EXPECT_EQ(startfensterAktion, "Dateisystem wird geladen ...");
    EXPECT_GT(BildFarben(startfensterBild), 5);
    EXPECT_GT(BildFarben(hauptBild), 5);
}

// A print object that prints nothing: enough to tick an entry in the print tray.
class TLeeresDruckObjekt : public TDruckObjekt {};

TEST_F(ProgrammlaufTest, SchliessenFragtNachUngedrucktenObjektenDerDruckablage) {
    std::vector<std::string> fragen;
    int antwort = mrCancel;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        fragen.push_back(a.Text);
        EXPECT_EQ(a.Knoepfe, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen));
        return antwort;
    });
    Starten([&](TMainForm& f) {
        ASSERT_NE(f.Druckbox(), nullptr);
        f.Druckbox()->ObjektEintragen("Fahrt", std::make_unique<TLeeresDruckObjekt>());
        EXPECT_FALSE(f.close());  // "Abbrechen" keeps the program open
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(fragen.size(), 1u);
        EXPECT_EQ(fragen[0], "Die Objekte in der #BBBDruckablage#bbb sind noch nicht gedruckt worden. Soll der "
                             "Inhalt der Druckablage jetzt ausgedruckt werden?");
        antwort = mrNo;
        EXPECT_TRUE(f.close());  // "Nein" closes without printing
    });
    EXPECT_GE(fragen.size(), 2u);
}

// The folder of the PDF file chosen in a print dialog outlasts the run, as the export folder does: it is
// kept in the settings, written back at the end and read at the next start, where the print dialog
// proposes the next job's file in it.
TEST_F(ProgrammlaufTest, DruckordnerGiltAuchNachDemNeustart) {
    QTemporaryDir druckOrdner;
    const QString altOrdner = LetzterDruckordner();
    LetzterDruckordnerSetzen(QString());
    // The printer as in a fresh run: no file chosen.
    EnhPrinter().Printer->setOutputFileName(QString());
    const QString datei = druckOrdner.filePath(QStringLiteral("erster Lauf.pdf"));
    std::vector<QString> vorschlaege;
    const auto drucken = [&](TMainForm& f, const QString& ziel) {
        ModalAntworter antworter([&](TModalAnfrage& a) {
            EXPECT_EQ(a.Art, TModalArt::Drucken) << a.Text;
            QString vorschlag;
            const int ergebnis = EchterDruckdialog(a, vorschlag, ziel);
            vorschlaege.push_back(vorschlag);
            return ergebnis;
        });
        ASSERT_NE(f.Druckbox(), nullptr);
        f.Druckbox()->ObjektEintragen("Fahrt", std::make_unique<TLeeresDruckObjekt>());
        EXPECT_TRUE(f.Druckbox()->Drucken(true));
    };
    Starten([&](TMainForm& f) { drucken(f, datei); });
    ASSERT_EQ(vorschlaege.size(), 1u);
    ASSERT_TRUE(QFile::exists(datei));
    Gespeichert([&](TQuoradaEinstellungen& t) {
        EXPECT_EQ(t.Grund().DruckInitialDir, QStringZuAnsi(druckOrdner.path()));
    });
    EXPECT_TRUE(LetzterDruckordner().isEmpty()) << "the run's folder is not the setting";

    Starten([&](TMainForm& f) { drucken(f, {}); });
    ASSERT_EQ(vorschlaege.size(), 2u);
    EXPECT_EQ(vorschlaege[1].toStdString(),
              druckOrdner.filePath(AnsiZuQString("Persönlicher Fahrplan.pdf")).toStdString());
    LetzterDruckordnerSetzen(altOrdner);
}

TEST_F(ProgrammlaufTest, OhneGesamtfahrplanindexIstDieAuskunftAus) {
    fs::remove(Ordner() / "PLAENE/ALLE-LFP.IND");
    ModalAntworter antworter(mrIgnore);
    Starten([](TMainForm& f) {
        EXPECT_FALSE(AuskunftVerfuegbar);
        EXPECT_FALSE(FahrplaeneVerfuegbar);
        EXPECT_FALSE(f.ActionFahrplane->isEnabled());
    });
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const std::string ordner = PfadZuText(Ordner()) + "\\";
    EXPECT_EQ(antworter.Anfragen[0].Text, "Fehler beim Initialisieren des Gesamtfahrplans:\r"
                                          "Gesamtfahrplan oder Gesamtfahrplanindex nicht im Verzeichnis " +
                                              PfadFuerAnzeige(ordner) + "PLAENE/ gefunden.");
    EXPECT_EQ(hauptfensterGezeigt, 1);
}

TEST_F(ProgrammlaufTest, AbbrechenBeendetOhneEinstellungenZuSchreiben) {
    fs::remove(Ordner() / "LISTEN/LINIEN.LST");
    ModalAntworter antworter(mrAbort);
    EXPECT_EQ(Starten(), 0);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(hauptfensterGezeigt, 0);
    EXPECT_EQ(startfenster, 1);
    // Reading the settings at start leaves at most the empty owner-only store file; nothing is written.
    EXPECT_TRUE(!fs::exists(RegistryDatei()) || fs::file_size(RegistryDatei()) == 0);
}

// A run that ends by an exception still frees the global objects and the version data, writes no
// settings, and the next run starts as usual.
TEST_F(ProgrammlaufTest, AusnahmeImLaufGibtAllesFrei) {
    ModalAntworter keine(mrCancel);
    EXPECT_THROW(Starten([](TMainForm&) { throw std::runtime_error("Abbruch im Test"); }), std::runtime_error);
    EXPECT_TRUE(keine.Anfragen.empty());
    EXPECT_EQ(hauptfensterGezeigt, 1);
    EXPECT_FALSE(GlobaleObjekteAngelegt());
    EXPECT_EQ(QuoradaEinstellungen, nullptr);
    EXPECT_EQ(Haltestellen, nullptr);
    EXPECT_EQ(Versionsdaten, nullptr);
    EXPECT_TRUE(ProgrammTitel.empty());
    EXPECT_TRUE(ProgrammVerzeichnis.empty());
    EXPECT_TRUE(!fs::exists(RegistryDatei()) || fs::file_size(RegistryDatei()) == 0);

    bool geladen = false;
    EXPECT_EQ(Starten([&](TMainForm&) { geladen = GlobaleObjekteAngelegt() && Haltestellen->Count() > 10; }), 0);
    EXPECT_TRUE(geladen);
    EXPECT_EQ(hauptfensterGezeigt, 2);
    EXPECT_TRUE(keine.Anfragen.empty());
    EXPECT_FALSE(GlobaleObjekteAngelegt());
}

TEST_F(ProgrammlaufTest, IntegritaetsflagSetztEinstellungenEinmalZurueck) {
    Gespeichert([](TQuoradaEinstellungen& t) {
        t.Desktop().Integritatsflag = 7;
        t.Grund().AbfahrtInButtonXMin = 9;
        t.SaveToRegistry(ProgrammTitel);
    });
    {
        ModalAntworter antworter(mrOk);
        Starten();
        ASSERT_EQ(antworter.Anfragen.size(), 2u);
        EXPECT_EQ(antworter.Anfragen[0].Text.rfind("Irgendwas scheint hier schiefgelaufen zu sein!\r", 0), 0u);
        EXPECT_EQ(antworter.Anfragen[1].Text, "Starten Sie Quorada neu, damit alle\rEinstellungen wirksam werden.");
    }
    Gespeichert([](TQuoradaEinstellungen& t) {
        EXPECT_EQ(t.Desktop().Integritatsflag, 1);
        EXPECT_EQ(t.Grund().AbfahrtInButtonXMin, 5);  // back to the default
    });
    ModalAntworter keine(mrCancel);
    Starten();
    EXPECT_TRUE(keine.Anfragen.empty());
}

// The sample's version data give the fare period of the last fare change: its first start asks no
// fare-period question, even on a day after that change, and keeps that period.
TEST_F(ProgrammlaufTest, BeispielFragtNachKeinerTarifperiode) {
    const TUhrFunktion altUhr = UhrSetzen([] { return DatumKodieren(2026, 6, 1) + ZeitKodieren(9, 0); });
    ModalAntworter keine(mrCancel);
    Starten();
    EXPECT_TRUE(keine.Anfragen.empty()) << keine.Anfragen.front().Text;
    Gespeichert([](TQuoradaEinstellungen& t) { EXPECT_EQ(t.Grund().TarifPeriode, 21); });
    UhrSetzen(altUhr);
}

TEST_F(ProgrammlaufTest, ZweiStartsHintereinander) {
    Gespeichert([](TQuoradaEinstellungen& t) {
        t.Grund().TarifPeriode = 0;
        t.SaveToRegistry(ProgrammTitel);
    });
    const TUhrFunktion altUhr = UhrSetzen([] { return DatumKodieren(2026, 6, 1) + ZeitKodieren(9, 0); });
    {
        ModalAntworter ja(mrYes);
        Starten([](TMainForm& f) { f.setGeometry(120, 90, 600, 420); });
        EXPECT_EQ(ja.Anfragen.size(), 21u);  // the clock reads a day after 1.1.2026
    }
    ModalAntworter keine(mrCancel);
    QRect zweite;
    Starten([&](TMainForm& f) { zweite = f.geometry(); });
    EXPECT_TRUE(keine.Anfragen.empty());
    EXPECT_EQ(zweite, QRect(120, 90, 600, 420));
    Gespeichert([](TQuoradaEinstellungen& t) { EXPECT_EQ(t.Grund().TarifPeriode, 21); });
    UhrSetzen(altUhr);
}

// The program's fonts after the start on the sample: installed, the symbol texts give their codes, no
// font goes by the name with a question mark, and the desktop setting notes the resource files as made.
TEST_F(ProgrammlaufTest, SymbolschriftenSindNachDemStartBereit) {
    ModalAntworter keine(mrCancel);
    Starten([](TMainForm&) {
        EXPECT_TRUE(SymbolSchriftenBereit());
        EXPECT_EQ(SonderzeichenText(244), "#244");
        EXPECT_TRUE(TmpFont3->Installed);
        EXPECT_FALSE(SymbolschriftErsatzname);
        EXPECT_FALSE(FontNamesWithQuestionMark);
        EXPECT_TRUE(DesktopEinstellungen->FOTErstellt);
    });
    EXPECT_TRUE(keine.Anfragen.empty());
}

// A damaged symbol font: one message names its file, the start goes on with the substitutes, and the
// desktop setting asks for the resource files again next time.
TEST_F(ProgrammlaufTest, BeschaedigteSymbolschriftEineMeldung) {
    const fs::path datei = Ordner() / "SYSTEM" / "OPNVSY2.TTF";
    fs::resize_file(datei, fs::file_size(datei) / 2);
    ModalAntworter antworter(mrOk);
    Starten([](TMainForm&) {
        EXPECT_FALSE(SymbolSchriftenBereit());
        EXPECT_FALSE(TmpFont2->Installed);
        EXPECT_TRUE(TmpFont1->Installed);
        EXPECT_EQ(SonderzeichenText(244), "EUR");
        EXPECT_FALSE(DesktopEinstellungen->FOTErstellt);
    });
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Die Schriftdatei " + PfadZuText(Ordner()) +
                                              "\\SYSTEM\\OPNVSY2.TTF ist beschädigt.\r"
                                              "Statt der Symbole werden Ersatztexte angezeigt.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdWarnung);
    EXPECT_EQ(hauptfensterGezeigt, 1);
}

}  // namespace
