// The fare windows on the sample timetable system, offscreen, as a clerk meets them: a journey found by a
// search shown in the result window, "&Tarifauskunft Einzelkarten..." opening the input dialog prefilled
// with the journey's price range and the answer after OK, "&Streckentarifierung" opening the tariff-point
// window; both printed to PDF; "Tarifauskunft &Zeit- und Schülerkarten" with the ticket list printed from
// the print tray, "Ent&fernungsstatistik" and the operators of the journey's lines.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <functional>

#include "fares/TarifInfo.h"
#include "fares/ui/EntfernungsstatistikDialog.h"
#include "fares/ui/TarifEingabeDialog.h"
#include "fares/ui/TarifFensterAnmelden.h"
#include "fares/ui/TarifForm.h"
#include "fares/ui/TarifpunkteForm.h"
#include "fares/ui/VerkehrsunternehmenInfoDialog.h"
#include "fares/ui/ZeitkartenDialog.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/Datum.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/dienste/HauptfensterDienste.h"
#include "shell/ui/dienste/TarifFensterDienste.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/ShellAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// pdftotext -layout keeps each printed line together, so whole phrases can be found as substrings.
// The text is returned as ANSI, to match the literals in the tests.
std::string BeispielPdfText(const QString& pdf) {
    return AusfuehrenAnsi(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Fixture: the sample's global objects are built from the sample folder before the other members.
// SetUp registers the fare windows, binds the planner environment, installs one answerer for every
// modal request, sends printing to a PDF and creates a test print tray. TearDown releases these
// again.
class TarifFensterBeispielTest : public ::testing::Test {
protected:
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};

    void SetUp() override {
        // The fare period the start settles on for the sample (its questions end at the newest period).
        GrundEinstellungen->TarifPeriode = 21;
        TarifFensterAnmelden();
        PlanerUmgebungBinden(umgebung);
        // The ticket input dialog is shown, its preselected range is recorded, a screenshot is
        // taken and OK is clicked. Any other dialog goes to weitererDialog if one is set and is
        // then answered mrCancel. Print requests get OK, and all other requests are recorded as
        // messages.
        antworter = std::make_unique<ModalAntworter>([this](TModalAnfrage& a) {
            if (a.Art == TModalArt::Dialog) {
                auto* dialog = qobject_cast<TTarifEingabeDialog*>(a.Dialog);
                if (!dialog) {
                    if (auto* w = qobject_cast<QDialog*>(a.Dialog); w && weitererDialog) {
                        w->show();
                        QApplication::processEvents();
                        weitererDialog(*w);
                    }
                    return static_cast<int>(mrCancel);
                }
                dialog->show();
                QApplication::processEvents();
                // The range is read before OK is clicked, so vorbelegt holds what the dialog
                // opened with. The tests compare it with the journey's range.
                vorbelegt = dialog->GewaehlterPreisbereich();
                const QImage bild = Bildschirmfoto(*dialog, "TarifEingabeDialog_Verbindung");
                EXPECT_GT(bild.width(), 100);
                QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
                // If one of the dialog's checks refuses the input, the result is not Accepted and
                // mrCancel is returned. The refusal text then appears in meldungen.
                return dialog->result() == QDialog::Accepted ? static_cast<int>(mrOk)
                                                             : static_cast<int>(mrCancel);
            }
            if (a.Art == TModalArt::Drucken) return static_cast<int>(mrOk);
            meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        });
        pdf = DruckerAufPdf(druckOrdner);
        tray = TestDruckablage();
    }
    void TearDown() override {
        // The fare windows opened over the result window (gathered first: freeing one frees what it owns).
        std::vector<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TTarifpunkteForm*>(w) || qobject_cast<TTarifForm*>(w)) fenster.emplace_back(w);
        for (const QPointer<QWidget>& w : fenster) delete w.data();
        // The result window is released after the fare windows opened over it.
        form.reset();
        tray.reset();
        antworter.reset();
        // The shared TarifFensterDienste and HauptfensterDienste objects are reset to
        // default-constructed values, so nothing set during this test carries over to the next.
        TarifFensterDienste() = TTarifFensterDienste();
        HauptfensterDienste() = THauptfensterDienste();
    }

    // Rabenwald Marktplatz -> Ostermünde Hafen, Wednesday 11.3.2026 from 8:00, searched without a window
    // and shown in the result window.
    void FensterMitFahrt() {
        // Start and destination are given as category 1 with stop numbers 2 and 29. Zeit 800
        // stands for 8:00, as the comment above says.
        TFahrtwunsch wunsch(&umgebung);
        wunsch.Start->Kategorie = 1;
        wunsch.Start->Nummer = 2;
        wunsch.Ziel->Kategorie = 1;
        wunsch.Ziel->Nummer = 29;
        wunsch.Zeit1 = wunsch.Zeit2 = 800;
        wunsch.Fahrttag.Datum = DatumKodieren(2026, 3, 11);
        wunsch.Fahrttag.AusKalenderLaden(umgebung);
        form = std::make_unique<TFahrtenAusgabeForm>(umgebung);
        // Fahrtwunsch points to the local wunsch, which lives only as long as this function. It is
        // set back to nullptr before returning, so the form keeps no pointer to it.
        form->Ausgabe().Fahrtwunsch = &wunsch;
        TAlteKombinationenListe alte;
        TFertigeKombinationen fertige;
        TFahrten& fahrten = form->Ausgabe().FahrtenSuchergebnis;
        // The search writes straight into the form's FahrtenSuchergebnis, so the results are in
        // the result window without a search window.
        TPlanerSuchschritte schritte(umgebung, wunsch, alte, fertige, fahrten);
        TVerbindungSucheAnzeige anzeige;
        TVerbindungSuche suche(schritte, anzeige);
        suche.Suchen(0, false);
        // An ASSERT here leaves only this helper. Callers wrap it in ASSERT_NO_FATAL_FAILURE so
        // that the test stops too.
        ASSERT_GT(fahrten.Count(), 0);
        form->ListeWaehlen(false);
        form->resize(760, 460);
        form->show();
        form->NachSucheZeigen();
        QApplication::processEvents();
        form->Ausgabe().Fahrtwunsch = nullptr;
    }
    // The action is looked up by name and must exist and be enabled, because QAction::trigger does
    // nothing on a disabled action. Events are then processed so that the windows it opens are
    // shown before the checks.
    void Ausloesen(const char* name) {
        QAction* a = form->Aktion(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        QApplication::processEvents();
    }

    TPlanerUmgebung umgebung;
    std::unique_ptr<ModalAntworter> antworter;
    std::vector<std::string> meldungen;
    // -1 means the input dialog never came up.
    int vorbelegt = -1;
    // Answers the other dialogs the fare commands open (shown, not yet closed).
    std::function<void(QDialog&)> weitererDialog;
    QTemporaryDir druckOrdner;
    QString pdf;
    std::unique_ptr<TDruckboxForm> tray;
    std::unique_ptr<TFahrtenAusgabeForm> form;
};

}  // namespace

TEST_F(TarifFensterBeispielTest, TarifauskunftAusDerVerbindung) {
    ASSERT_NO_FATAL_FAILURE(FensterMitFahrt());
    const int bereich = form->AnzeigeFahrt->Tarifdaten.EinzelTarifDaten.Preisbereich;
    ASSERT_GT(bereich, 0) << "the sample's journey has a single fare";
    Ausloesen("MenuItemTarifEinzel");
    // The range the input dialog opened with must be the one the journey's fare data gives.
    EXPECT_EQ(vorbelegt, bereich) << "the dialog opens with the journey's price range";
    auto* tarif = qobject_cast<TTarifForm*>(KomponenteSuchen("TarifForm"));
    ASSERT_NE(tarif, nullptr);
    EXPECT_TRUE(tarif->isVisible());
    EXPECT_EQ(tarif->Daten.Preisbereich, bereich);
    std::string alle;
    // All messages are joined so that a failure shows every one of them.
    for (const std::string& m : meldungen) alle += m + "\n";
    EXPECT_TRUE(meldungen.empty()) << alle;
    ASSERT_GT(tarif->Ergebnis.Count(), 0) << "the sample's fares answer the question";
    EXPECT_GT(tarif->Ergebnis.Summe, 0);
    const QImage bild = Bildschirmfoto(*tarif, "TarifForm_Beispiel");
    EXPECT_GT(BildFarben(bild), 4);
    tarif->Drucken(false);
    const std::string text = BeispielPdfText(pdf);
    EXPECT_NE(text.find("Tarifauskunft für 1 Fahrt (Hinfahrt) im Bereich"), std::string::npos) << text;
    EXPECT_NE(text.find("Benötigte Tickets:"), std::string::npos) << text;
    EXPECT_NE(text.find("RUR-Tarif, Preisstand"), std::string::npos) << text;
}

TEST_F(TarifFensterBeispielTest, StreckentarifierungAusDerVerbindung) {
    ASSERT_NO_FATAL_FAILURE(FensterMitFahrt());
    Ausloesen("MenuItemStreckentarifierung");
    TTarifpunkteForm* punkte = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TTarifpunkteForm*>(w)) punkte = p;
    // The last TTarifpunkteForm among the top-level widgets is taken. If none is found, the first
    // message tells why.
    ASSERT_NE(punkte, nullptr) << (meldungen.empty() ? std::string() : meldungen[0]);
    EXPECT_TRUE(punkte->isVisible());
    EXPECT_GT(punkte->StringGrid1->rowCount(), 1);
    // The grid has one row per tariff point.
    EXPECT_EQ(punkte->StringGrid1->rowCount(), punkte->Punkte.Count());
    const QImage bild = Bildschirmfoto(*punkte, "TarifpunkteForm_Beispiel");
    EXPECT_GT(BildFarben(bild), 4);
    punkte->PopupItemDrucken->trigger();
    const std::string text = BeispielPdfText(pdf);
    EXPECT_NE(text.find("Streckentarifierung"), std::string::npos) << text;
    EXPECT_NE(text.find("Alle Angaben ohne Gewähr. Nummern der Zahlgrenzen sind willkürlich gewählt."),
              std::string::npos)
        << text;
}

// "Tarifauskunft &Zeit- und Schülerkarten": the sample's journey has season tickets of its fare table; the
// ticket list goes into the print tray and prints as "Fahrkartenauskunft".
TEST_F(TarifFensterBeispielTest, ZeitkartenAusDerVerbindung) {
    ASSERT_NO_FATAL_FAILURE(FensterMitFahrt());
    bool gesehen = false;
    weitererDialog = [&](QDialog& dialog) {
        // An ASSERT inside the lambda leaves only the lambda, before gesehen is set. The
        // EXPECT_TRUE(gesehen) after the command then reports the failure.
        auto* d = qobject_cast<TZeitkartenDialog*>(&dialog);
        ASSERT_NE(d, nullptr);
        gesehen = true;
        EXPECT_FALSE(d->MemoZeitkartenzonen->toPlainText().isEmpty());
        EXPECT_FALSE(d->MemoTarifzonen->toPlainText().isEmpty());
        EXPECT_GT(BildFarben(Bildschirmfoto(*d, "ZeitkartenDialog_Beispiel_Geltungsbereich")), 4);
        NichtsAbgeschnitten(d, "Geltungsbereich");
        // The three tabs, 0 to 2, are each shown, photographed and checked for clipped controls.
        d->PageControl->setCurrentIndex(1);
        EXPECT_GT(d->StringGridFahrkarten->rowCount(), 0) << "the sample's fare table has season tickets";
        EXPECT_GT(BildFarben(Bildschirmfoto(*d, "ZeitkartenDialog_Beispiel_Fahrkarten")), 4);
        NichtsAbgeschnitten(d, "Fahrkarten");
        d->PageControl->setCurrentIndex(2);
        EXPECT_GT(BildFarben(Bildschirmfoto(*d, "ZeitkartenDialog_Beispiel_Tarifzonen")), 4);
        NichtsAbgeschnitten(d, "Tarifzonen");
        // The button puts the ticket list into the test tray. After the dialog closes, the tray
        // must hold exactly that one object.
        QTest::mouseClick(d->ButtonFahrkartenDruckablage, Qt::LeftButton);
    };
    Ausloesen("MenuItemTarifZeit");
    EXPECT_TRUE(gesehen);
    ASSERT_EQ(tray->Objekte->Count(), 1);
    EXPECT_EQ(QStringZuAnsi(tray->Liste->item(0)->text()), "Fahrkartenliste");
    ASSERT_TRUE(tray->Drucken(false));
    const std::string text = BeispielPdfText(pdf);
    EXPECT_NE(text.find("Fahrkartenauskunft"), std::string::npos) << text;
    EXPECT_NE(text.find("Angaben ohne Gewähr"), std::string::npos) << text;
}

TEST_F(TarifFensterBeispielTest, EntfernungsstatistikAusDerVerbindung) {
    ASSERT_NO_FATAL_FAILURE(FensterMitFahrt());
    bool gesehen = false;
    weitererDialog = [&](QDialog& dialog) {
        auto* d = qobject_cast<TEntfernungsstatistikDialog*>(&dialog);
        ASSERT_NE(d, nullptr);
        gesehen = true;
        EXPECT_EQ(QStringZuAnsi(d->windowTitle()), "Entfernungsstatistik");
        EXPECT_FALSE(d->Memo->toPlainText().isEmpty());
        EXPECT_GT(BildFarben(Bildschirmfoto(*d, "EntfernungsstatistikDialog_Beispiel")), 3);
        NichtsAbgeschnitten(d, "Entfernungsstatistik");
    };
    Ausloesen("MenuItemEntfernungsstatistik");
    EXPECT_TRUE(gesehen);
}

// The operators of the journey's lines: each once, with the caption naming the lines; the telephone copy
// stops at the bracketed note, mail and home page go to the shell with their fixed schemes.
TEST_F(TarifFensterBeispielTest, VerkehrsunternehmenAusDerVerbindung) {
    ASSERT_NO_FATAL_FAILURE(FensterMitFahrt());
    // ShellAntworter records the shell requests instead of running them. Exactly two are expected:
    // mail and home page.
    ShellAntworter shell;
    bool gesehen = false;
    weitererDialog = [&](QDialog& dialog) {
        auto* d = qobject_cast<TVerkehrsunternehmenInfoDialog*>(&dialog);
        ASSERT_NE(d, nullptr);
        gesehen = true;
        const std::string titel = QStringZuAnsi(d->windowTitle());
        // rfind with position 0 is a starts-with test. The prefix "Lini" is cut short so that it
        // fits both "Linie" and "Linien".
        EXPECT_EQ(titel.rfind("Verkehrsunternehmen (Lini", 0), 0u) << titel;
        std::vector<std::string> abk;
        for (int i = 0; i < d->TabControl->count(); ++i)
            abk.push_back(QStringZuAnsi(d->TabControl->tabText(i)));
        ASSERT_FALSE(abk.empty());
        std::vector<std::string> einmal = abk;
        std::sort(einmal.begin(), einmal.end());
        // After sorting, std::unique returns end only if no two neighbours are equal, which means
        // every tab caption is distinct.
        EXPECT_EQ(std::unique(einmal.begin(), einmal.end()), einmal.end()) << "each operator once";
        EXPECT_GT(BildFarben(Bildschirmfoto(*d, "VerkehrsunternehmenInfoDialog_Beispiel")), 4);
        NichtsAbgeschnitten(d, "Verkehrsunternehmen");
        const auto rvb = std::find(abk.begin(), abk.end(), "RVB");
        ASSERT_NE(rvb, abk.end()) << "the journey runs on a Rabenwald city line";
        // abk was filled in tab order, so its offset is the tab index.
        d->TabControl->setCurrentIndex(static_cast<int>(rvb - abk.begin()));
        EXPECT_EQ(QStringZuAnsi(d->EditTelefon->text()), "09999 4711-0 (Zentrale, Durchwahl 2)");
        d->ActionTelefonKopieren->trigger();
        // The copied number ends at the bracketed note and keeps only digits: "09999 4711-0"
        // becomes "0999947110".
        EXPECT_EQ(QStringZuAnsi(QGuiApplication::clipboard()->text()), "0999947110");
        d->ActionEMailSchreiben->trigger();
        d->ActionHomepage->trigger();
    };
    Ausloesen("MenuItemVUAlle");
    EXPECT_TRUE(gesehen);
    ASSERT_EQ(shell.Anfragen.size(), 2u);
    // The requests are expected in trigger order: the mail link first, then the home page.
    EXPECT_EQ(shell.Anfragen[0].Datei.rfind("mailto:", 0), 0u) << shell.Anfragen[0].Datei;
    EXPECT_EQ(shell.Anfragen[1].Datei.rfind("http://www.", 0), 0u) << shell.Anfragen[1].Datei;
    EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? std::string() : meldungen[0]);
}
