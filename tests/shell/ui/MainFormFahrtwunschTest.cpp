// The request panel of the main window on the sample timetable system, offscreen, as a user meets it:
// start, destination, via stop and time entered with keystrokes in the choosers (answered through the
// modal seam), the day through the day hook, then "Suche starten". The journeys found are those of a
// search without a window (as qdtool search runs it) for the same request.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "foundation/Datum.h"
#include "foundation/DatumZeit.h"
#include "foundation/ModalSeam.h"
#include "foundation/Text1252.h"
#include "planner/Fahrt.h"
#include "planner/Fahrten.h"
#include "planner/Fahrtwunsch.h"
#include "planner/LinKombi.h"
#include "planner/PlanerSuchschritte.h"
#include "planner/PlanerUmgebung.h"
#include "planner/VerbindungSuche.h"
#include "planner/ui/SonderwunscheDialog.h"
#include "foundation/Namenstabellen.h"
#include "settings/ErweiterteEinstellungen.h"
#include "settings/GrundEinstellungen.h"
#include <QtWidgets/QMenu>
#include "settings/DesktopEinstellungen.h"
#include "shell/AnzeigeFahrt.h"
#include "shell/PlanerUmgebungBinden.h"
#include "shell/ui/HaltestellenDialog.h"
#include "shell/ui/QdHStDrawGrid.h"
#include "shell/ui/FahrtenAusgabeForm.h"
#include "shell/ui/MainForm.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/RuckfahrtZeitDialog.h"
#include "shell/ui/UhrzeitEingabeDialog.h"
#include "shell/ui/UhrzeitDatumHinweisDialog.h"
#include "tests/common/Anklicken.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/shell/BeispielSystem.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/HaltestellenName.h"
#include "timetable/Haltestellen.h"
#include "foundation/Uhrzeit.h"
#include "planner/MehrUmstZeitStrecke.h"
#include "shell/ui/FahrtDetailListe.h"
#include "timetable/UmstZeitErhohungen.h"

namespace fs = std::filesystem;

namespace {

// The search result as the user sees it: the list of the result window once a search has created it.
TFahrten& Ergebnis(TMainForm& f) {
    // The result window is found by its object name among the main form's children. Before any
    // search has created it, the form's own result list is used, so a count of 0 can be checked
    // before the first search.
    auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
    return fenster ? fenster->Ausgabe().FahrtenSuchergebnis : f.Suchergebnis.Fahrten;
}

// A Wednesday in March of the sample's year (the sample covers the current year).
inline TDateTime MittwochImMaerz() {
    // Only the year of today is used. The loop then steps forward day by day from 9 March until
    // Wochentag reports 3, so every test that calls this gets the same date.
    int jahr = 0, monat = 0, tag = 0, wochentag = 0;
    HeuteZerlegen(jahr, monat, tag, wochentag);
    TDateTime d = DatumKodieren(jahr, 3, 9);
    while (Wochentag(d) != 3) d += 1;
    return d;
}

// QTest::keyClick takes a single char, so only ASCII characters go that way. Others, such as the ü
// in "ostermünde", are sent as a press and a release event that carry just the text, with
// Qt::Key_unknown.
void Tippen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Label text is turned back into the program's ANSI string so it compares directly with the
// literals used in these tests.
std::string Text(const QLabel* l) { return QStringZuAnsi(l->text()); }

// The legs of a journey in a comparable form.
std::vector<std::string> Beine(const TFahrt& f) {
    // Each leg becomes its line text, start time and start stop, then its arrival time and arrival
    // stop. Two journeys compare equal only if every leg matches, in order.
    std::vector<std::string> beine;
    for (int i = 0; i < f.TeilFahrten.Count(); ++i) {
        const TTeilFahrt& t = *f.TeilFahrten.GetItem(i);
        beine.push_back(t.LinienText() + " " + std::to_string(t.TFStartzeit) + " " + std::to_string(t.TFStartWHSt) +
                        " -> " + std::to_string(t.TFZielzeit) + " " + std::to_string(t.TFZielWHSt));
    }
    return beine;
}

// A search without a window, as qdtool search runs it.
std::vector<std::string> ErsteFahrtOhneFenster(std::int32_t von, std::int32_t nach, std::int32_t uber,
                                               TDateTime datum, int zeit) {
    // A separate environment, bound the same way as the window's. Its speed factor of 1.0 matches
    // the calibration that Starten gives the program run, so both searches are done under equal
    // conditions.
    TPlanerUmgebung umgebung;
    PlanerUmgebungBinden(umgebung);
    umgebung.Geschwindigkeitsfaktor = 1.0;
    TFahrtwunsch wunsch(&umgebung);
    // Category 1 is used here for stops, the same category the chooser gives the window's request.
    wunsch.Start->Kategorie = 1;
    wunsch.Start->Nummer = von;
    wunsch.Ziel->Kategorie = 1;
    wunsch.Ziel->Nummer = nach;
    wunsch.UberHSt = uber;
    // Zeit1 and Zeit2 are the same single time in HHMM form: the tests pass 800 for the "8.00"
    // typed in the window.
    wunsch.Zeit1 = wunsch.Zeit2 = zeit;
    wunsch.Fahrttag.Datum = datum;
    // The day data is loaded from the calendar, just as the day hook in Starten does for the
    // window.
    wunsch.Fahrttag.AusKalenderLaden(umgebung);
    TAlteKombinationenListe alte;
    TFertigeKombinationen fertige;
    TFahrten fahrten;
    TPlanerSuchschritte schritte(umgebung, wunsch, alte, fertige, fahrten);
    TVerbindungSucheAnzeige anzeige;
    TVerbindungSuche suche(schritte, anzeige);
    suche.Suchen(0, false);
    // An empty vector when nothing is found. That differs from any real journey, so a search in
    // the window that finds something cannot match it.
    if (fahrten.Count() == 0) return {};
    return Beine(*fahrten.GetItem(0));
}

class MainFormFahrtwunschTest : public ::testing::Test {
protected:
    // The sample is copied into the temporary program folder. The wait function is replaced with
    // one that does nothing, and the old one is kept so TearDown can restore it.
    void SetUp() override {
        BeispielKopieren(fs::path(programm.path().toStdString()));
        altWarten = WartenSetzen([](int) {});
    }
    void TearDown() override { WartenSetzen(altWarten); }

    // Runs the whole program on the test's folder. In place of the event loop, pending events are
    // processed, the day hook is installed, the test body runs, and the form is closed, which ends
    // the run.
    void Starten(const std::function<void(TMainForm&)>& imFenster) {
        TProgrammlaufOptionen o;
        o.Programmordner = fs::path(programm.path().toStdString());
        o.Kalibrierung = [] { return 1.0; };
        // The test body can only run inside this callback, because the main form exists only
        // during QuoradaAusfuehren.
        o.StattEreignisschleife = [&](TMainForm& f) {
            QApplication::processEvents();
            // The day through the day hook: a Wednesday in March.
            f.Haken.TagEingeben = [this](QWidget*, TFahrtwunsch& w, bool) {
                ++tagGefragt;
                w.Fahrttag.Datum = MittwochImMaerz();
                w.Fahrttag.FolgeDatum = w.Fahrttag.Datum + 1;
                w.Fahrttag.VTagVornacht = w.Fahrttag.VTag = w.Fahrttag.VTagFolgenacht = 0;
                w.Fahrttag.AusKalenderLaden(*w.Umgebung());
                return static_cast<int>(mrOk);
            };
            imFenster(f);
            f.close();
        };
        QuoradaAusfuehren(o);
    }

    // Answers the choosers with the typed name, the time dialog with the typed time; messages with OK.
    int Antworten(TModalAnfrage& a) {
        // A stop chooser is shown and the events processed before the name is typed. Return then
        // accepts the chooser's match. Only the first chooser of a test is photographed.
        if (auto* hst = qobject_cast<THaltestellenDialog*>(a.Dialog)) {
            hst->show();
            QApplication::processEvents();
            Tippen(hst->QdHStDrawGridEingabe, AnsiZuQString(ortEingabe));
            QApplication::processEvents();
            if (!bildChooser) {
                Bildschirmfoto(hst, "MainForm_Startwahl");
                bildChooser = true;
            }
            QTest::keyClick(hst->QdHStDrawGridEingabe, Qt::Key_Return);
            return hst->result();
        }
        // The time dialog: "Abfahrt ab" is chosen, and the old time is selected so that the typed
        // text replaces it.
        if (auto* zeit = qobject_cast<TUhrzeitEingabeDialog*>(a.Dialog)) {
            zeit->show();
            QApplication::processEvents();
            Anklicken(zeit->RadioButtonAb);
            zeit->EditZeit->selectAll();
            Tippen(zeit->EditZeit, AnsiZuQString(zeitEingabe));
            QTest::mouseClick(zeit->ButtonOK, Qt::LeftButton);
            return zeit->result();
        }
        // The return dialog gets rueckZeit with its leading minus. The CheckBoxTag box is clicked
        // before OK.
        if (auto* rueck = qobject_cast<TRuckfahrtZeitDialog*>(a.Dialog)) {
            rueck->show();
            QApplication::processEvents();
            rueck->EditZeit->selectAll();
            Tippen(rueck->EditZeit, AnsiZuQString(rueckZeit));
            Anklicken(rueck->CheckBoxTag);
            Bildschirmfoto(rueck, "RuckfahrtZeitDialog");
            QTest::mouseClick(rueck->ButtonOK, Qt::LeftButton);
            return rueck->result();
        }
        // The chooser's notices (a stop replaced by its transfer node; the street file of the category
        // boxes) are not the panel's messages.
        if (a.Text.find("Umsteigeknoten") != std::string::npos || a.Text.find("STRASSEN.STR") != std::string::npos) {
            hinweise.push_back(a.Text);
            return static_cast<int>(mrOk);
        }
        // Every other message is recorded and answered with meldungAntwort, which a test can
        // change to answer Cancel.
        meldungen.push_back(a.Text);
        return meldungAntwort;
    }

    // ortEingabe has to be set before the click, because the chooser opens modally inside the
    // click and Antworten reads the name at that moment.
    void OrtWaehlen(QToolButton* knopf, const std::string& eingabe) {
        ortEingabe = eingabe;
        QTest::mouseClick(knopf, Qt::LeftButton);
        QApplication::processEvents();
    }

    // The request most tests search: Rabenwald Hbf to Ostermünde Hafen, the day and time as the hooks give.
    void RabenwaldNachOstermuendeEingeben(TMainForm& f) {
        // Start and destination go through the chooser. The day button reaches the day hook, and
        // the time button opens the time dialog, which receives zeitEingabe.
        OrtWaehlen(f.BitBtnStart, "rabenwald hbf");
        OrtWaehlen(f.BitBtnZiel, "ostermünde hafen");
        QTest::mouseClick(f.BitBtnTag, Qt::LeftButton);
        QTest::mouseClick(f.BitBtnZeit, Qt::LeftButton);
        QApplication::processEvents();
    }

    // The test's settings go to a registry of their own.
    RegistryImTempOrdner registry;
    QTemporaryDir programm;
    TWarteFunktion altWarten;
    std::string ortEingabe;
    // Typed into the time dialog. It shows as "Abfahrt ab 08:00 Uhr" and is searched as 800.
    std::string zeitEingabe = "8.00";
    std::string rueckZeit = "-18.00";
    std::vector<std::string> meldungen;
    std::vector<std::string> hinweise;
    // The answer given to ordinary messages. OK unless a test changes it.
    int meldungAntwort = mrOk;
    // How many times the day hook was called.
    int tagGefragt = 0;
    bool bildChooser = false;
};

TEST_F(MainFormFahrtwunschTest, EingabeUndSucheFindenDieFahrtenDerSucheOhneFenster) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        // The request panel has to be usable and a request has to exist before anything is typed.
        ASSERT_TRUE(f.PanelFahrtwunsch->isEnabled());
        ASSERT_NE(f.Fahrtwunsch, nullptr);
        Bildschirmfoto(f, "MainForm_Fahrtwunsch_vorher");

        RabenwaldNachOstermuendeEingeben(f);
        EXPECT_EQ(tagGefragt, 1);
        EXPECT_EQ(Text(f.LabelStartOrt), "Rabenwald Hbf");
        EXPECT_EQ(Text(f.LabelZielOrt), "Ostermünde Hafen");
        // Only the start of the day label is checked: the weekday and the short date, then an
        // opening parenthesis.
        EXPECT_EQ(Text(f.LabelTag).rfind("Mittwoch, " + KurzDatumText(MittwochImMaerz()) + " (", 0), 0u)
            << Text(f.LabelTag);
        EXPECT_EQ(Text(f.LabelUhrzeit), "Abfahrt ab 08:00 Uhr");
        EXPECT_TRUE(f.LabelStartOrt->font().bold());

        const std::int32_t von = f.Fahrtwunsch->Start->Nummer;
        const std::int32_t nach = f.Fahrtwunsch->Ziel->Nummer;
        EXPECT_EQ(von, Haltestellen->NummerVonName("Rabenwald Hbf"));
        EXPECT_EQ(nach, Haltestellen->NummerVonName("Ostermünde Hafen"));

        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        // On failure, the first recorded message is printed, since it usually tells why nothing
        // was found.
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        // The first journey of the window equals the first journey of the windowless search for
        // the same request, with no via stop and 800 as the time.
        EXPECT_EQ(Beine(*Ergebnis(f).GetItem(0)),
                  ErsteFahrtOhneFenster(von, nach, 0, MittwochImMaerz(), 800));
        auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
        ASSERT_NE(fenster, nullptr);
        EXPECT_TRUE(fenster->isVisible());
        EXPECT_TRUE(fenster->isWindow());
        EXPECT_TRUE(fenster->isEnabled());
        Bildschirmfoto(*fenster, "FahrtenAusgabeForm_NachSuche");
        // The lock is released: the panel's commands work again.
        EXPECT_TRUE(f.BitBtnSuchen->isEnabled());
        EXPECT_TRUE(f.ActionStartAendern->isEnabled());
        EXPECT_TRUE(f.BitBtnStart->isEnabled());
        Bildschirmfoto(f, "MainForm_Fahrtwunsch_nachher");
    });
    // Checked after the program run has ended: no message of the panel came up during the whole
    // test.
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

// "&Später" in the result window searches again from one minute after the shown journey departs: the new
// journeys depart later, and the request carries that time as a departure time.
TEST_F(MainFormFahrtwunschTest, SpaeterImErgebnisfensterFindetSpaetereFahrten) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        RabenwaldNachOstermuendeEingeben(f);
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
        ASSERT_NE(fenster, nullptr);
        ASSERT_GT(fenster->AnzeigeFahrt->Anzahl(), 0);
        // The time of the first point of the journey shown, used as the departure that "Später"
        // has to go beyond.
        const int abfahrt = fenster->AnzeigeFahrt->Punkt(1)->Zeit;
        auto* spaeter = fenster->findChild<QToolButton*>(QStringLiteral("SpeedButtonSpaeter"));
        ASSERT_NE(spaeter, nullptr);
        ASSERT_TRUE(spaeter->isEnabled());

        QTest::mouseClick(spaeter, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        // The request now holds a departure time beyond the shown departure, with Zeit1 and Zeit2
        // equal.
        EXPECT_EQ(f.Fahrtwunsch->ZeitArt, TFahrtwunsch::ZeitArtAbfahrt);
        EXPECT_GT(f.Fahrtwunsch->Zeit1, abfahrt);
        EXPECT_EQ(f.Fahrtwunsch->Zeit2, f.Fahrtwunsch->Zeit1);
        for (int i = 0; i < Ergebnis(f).Count(); ++i)
            EXPECT_GT(Ergebnis(f).GetItem(i)->TeilFahrten.GetItem(0)->TFStartzeit, abfahrt) << "journey " << i;
        EXPECT_GT(fenster->AnzeigeFahrt->Punkt(1)->Zeit, abfahrt);
        EXPECT_TRUE(f.BitBtnSuchen->isEnabled());
        Bildschirmfoto(*fenster, "FahrtenAusgabeForm_Spaeter");
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

// "&Rückfahrt" with a time typed with a leading minus: start and destination swap and the return journeys
// arrive by that time although "A&bfahrt ab" is checked.
TEST_F(MainFormFahrtwunschTest, RueckfahrtMitMinusSuchtNachAnkunft) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        RabenwaldNachOstermuendeEingeben(f);
        const std::int32_t von = f.Fahrtwunsch->Start->Nummer;
        const std::int32_t nach = f.Fahrtwunsch->Ziel->Nummer;
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
        ASSERT_NE(fenster, nullptr);
        // The window's actions are looked up by object name, and the test triggers them directly
        // instead of clicking in the menu.
        QAction* rueck = fenster->Aktion("MenuItemRueckfahrt");
        ASSERT_TRUE(rueck->isEnabled());

        // Triggering the action opens the return dialog, which Antworten answers with "-18.00".
        rueck->trigger();
        QApplication::processEvents();
        EXPECT_EQ(f.Fahrtwunsch->Start->Nummer, nach);
        EXPECT_EQ(f.Fahrtwunsch->Ziel->Nummer, von);
        // Although "Abfahrt ab" was checked for the first search, the leading minus makes this an
        // arrival request.
        EXPECT_EQ(f.Fahrtwunsch->ZeitArt, TFahrtwunsch::ZeitArtAnkunft);
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        for (int i = 0; i < Ergebnis(f).Count(); ++i) {
            const TFahrt& fahrt = *Ergebnis(f).GetItem(i);
            // The last leg of each journey arrives no later than 1800, that is 18:00.
            EXPECT_LE(fahrt.TeilFahrten.GetItem(fahrt.TeilFahrten.Count() - 1)->TFZielzeit, 1800) << "journey " << i;
        }
        EXPECT_TRUE(f.BitBtnSuchen->isEnabled());
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

TEST_F(MainFormFahrtwunschTest, UeberHaltestelleSchaltetVerfahrenANachRueckfrageEin) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        RabenwaldNachOstermuendeEingeben(f);
        // The via stop: a stop of the best journey's route without a via stop.
        const auto ohne = ErsteFahrtOhneFenster(f.Fahrtwunsch->Start->Nummer, f.Fahrtwunsch->Ziel->Nummer, 0,
                                                MittwochImMaerz(), 800);
        ASSERT_FALSE(ohne.empty());
        // The transfer node where the best journey changes.
        const std::int32_t uber = 27;
        const std::string name = Haltestellen->GetName(uber);
        // The via stop is entered through its chooser by typing its name from the stop list.
        OrtWaehlen(f.BitBtnUberHStEingeben, name);
        EXPECT_EQ(f.Fahrtwunsch->UberHSt, uber);
        // The label shows the cleaned-up form of the name, not the raw list entry.
        EXPECT_EQ(Text(f.LabelUberHSt), HaltestellenNameBereinigen(name, 1));

        // Switching method A off first forces the search to ask before it can use the via stop.
        Anklicken(f.CheckBoxSuchverfahrenA);  // method A off
        ASSERT_FALSE(DesktopEinstellungen->ASternVerwenden);
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        const std::string frage =
            "Für eine Verbindungssuche mit #IIIüber#iii-Haltestelle muss das Suchverfahren #BBBA#bbb aktiviert sein.";
        // The question about method A comes up exactly once. Antworten answers it with OK, which
        // switches A back on both in the settings and in the check box.
        EXPECT_EQ(std::count(meldungen.begin(), meldungen.end(), frage), 1);
        EXPECT_TRUE(DesktopEinstellungen->ASternVerwenden);
        EXPECT_TRUE(f.CheckBoxSuchverfahrenA->isChecked());
        ASSERT_GT(Ergebnis(f).Count(), 0);
        // The result passes through the via stop, and its first journey equals the windowless
        // search with the same via stop.
        EXPECT_TRUE(Ergebnis(f).GetItem(0)->EnthaeltHaltestelle(uber));
        EXPECT_EQ(Beine(*Ergebnis(f).GetItem(0)),
                  ErsteFahrtOhneFenster(f.Fahrtwunsch->Start->Nummer, f.Fahrtwunsch->Ziel->Nummer, uber,
                                        MittwochImMaerz(), 800));
        Bildschirmfoto(f, "MainForm_Fahrtwunsch_Ueber");
    });
}

TEST_F(MainFormFahrtwunschTest, GleicherStartUndZielWirdGemeldet) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        OrtWaehlen(f.BitBtnStart, "rabenwald hbf");
        OrtWaehlen(f.BitBtnZiel, "rabenwald hbf");
        // The check runs at once with no events processed. The message is raised during the click.
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0],
                  "Start- und Zielort sind identisch. Teilen Sie Ihren Fahrtwunsch in Hin- und Rückfahrt auf.");
        // The search is refused: no result, and the search button usable again.
        EXPECT_EQ(Ergebnis(f).Count(), 0);
        EXPECT_TRUE(f.BitBtnSuchen->isEnabled());
    });
}

// The wizard: Cancel on the destination page restores the request as it was; run through, it searches.
TEST_F(MainFormFahrtwunschTest, AssistentAbbrechenStelltDenFahrtwunschWiederHer) {
    // seiten counts chooser pages only once imAssistenten is set. Before that, choosers are
    // answered by Antworten as usual.
    int seiten = 0;
    bool abbrechenAufZiel = true;
    bool imAssistenten = false;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* hst = imAssistenten ? qobject_cast<THaltestellenDialog*>(a.Dialog) : nullptr;
        if (hst) {
            ++seiten;
            // On the second page of the first run, Escape is pressed and Cancel is returned, which
            // cancels the wizard.
            if (seiten == 2 && abbrechenAufZiel) {
                hst->show();
                QTest::keyClick(hst->QdHStDrawGridEingabe, Qt::Key_Escape);
                return static_cast<int>(mrCancel);
            }
            // The first page is answered with the new start, the second with the new destination.
            ortEingabe = seiten == 1 ? "ostermünde bahnhof" : "ostermünde hafen";
        }
        return Antworten(a);
    });
    Starten([&](TMainForm& f) {
        OrtWaehlen(f.BitBtnStart, "rabenwald hbf");
        imAssistenten = true;
        const std::int32_t vorher = f.Fahrtwunsch->Start->Nummer;
        f.ActionNeueVerbindung->trigger();
        EXPECT_EQ(seiten, 2);
        // Page 1 had already chosen Ostermünde Bahnhof, yet the start number and its label are as
        // before the wizard.
        EXPECT_EQ(f.Fahrtwunsch->Start->Nummer, vorher);
        EXPECT_EQ(Text(f.LabelStartOrt), "Rabenwald Hbf");
        EXPECT_TRUE(f.BitBtnSuchen->isEnabled());
        EXPECT_EQ(Ergebnis(f).Count(), 0);

        abbrechenAufZiel = false;
        seiten = 0;
        f.ActionNeueVerbindung->trigger();
        QApplication::processEvents();
        EXPECT_EQ(seiten, 2);
        // The day hook was reached only in the completed run. The cancelled run stopped before the
        // day.
        EXPECT_EQ(tagGefragt, 1);
        EXPECT_EQ(Text(f.LabelStartOrt), "Ostermünde Bahnhof");
        EXPECT_EQ(Text(f.LabelZielOrt), "Ostermünde Hafen");
        EXPECT_EQ(Text(f.LabelUhrzeit), "Abfahrt ab 08:00 Uhr");
        // The completed wizard ends in a search with results.
        EXPECT_GT(Ergebnis(f).Count(), 0);
        EXPECT_TRUE(f.BitBtnSuchen->isEnabled());
    });
}

// A result window that fails when a search begins.
class TDefektesErgebnis : public TErgebnisListe {
public:
    // Throws at the first step of every search, before any result is written.
    void SucheBeginnen() override { throw std::runtime_error("Das Ergebnisfenster ist defekt."); }
};

TEST_F(MainFormFahrtwunschTest, FehlerInDerSucheLaesstDasFensterBedienbar) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    TDefektesErgebnis defekt;
    Starten([&](TMainForm& f) {
        // The hook hands out the failing list instead of the real result window.
        f.Haken.Ergebnisfenster = [&]() -> TErgebnisAusgabe& { return defekt; };
        OrtWaehlen(f.BitBtnStart, "rabenwald hbf");
        OrtWaehlen(f.BitBtnZiel, "ostermünde hafen");
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        // The exception text reaches the user as exactly one message.
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], "Das Ergebnisfenster ist defekt.");
        // After the failure, the locked commands are enabled again.
        EXPECT_TRUE(f.BitBtnSuchen->isEnabled());
        EXPECT_TRUE(f.ActionStartAendern->isEnabled());
        EXPECT_TRUE(f.CheckBoxSuchverfahrenA->isEnabled());
        // The window is usable: the next command runs.
        OrtWaehlen(f.BitBtnStart, "ostermünde bahnhof");
        EXPECT_EQ(Text(f.LabelStartOrt), "Ostermünde Bahnhof");
    });
}

}  // namespace

namespace {

// The texts of the summary labels that are visible, in their order. Hidden labels are left out.
std::vector<std::string> SonderwunschTexte(const TMainForm& f) {
    std::vector<std::string> t;
    for (const QLabel* l : f.SonderwunschLabels)
        if (l->isVisible()) t.push_back(QStringZuAnsi(l->text()));
    return t;
}

}  // namespace

// "Sonderwünsche..." opens the special-wishes dialog on the request's wishes; after OK the summary shows
// the switched-off modes and the on-call services; a changed start later switches an
// active line preset off, and the summary no longer names it.
TEST_F(MainFormFahrtwunschTest, SonderwuenscheDialogUndZusammenfassung) {
    int dialoge = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = qobject_cast<TSonderwunscheDialog*>(a.Dialog)) {
            ++dialoge;
            d->show();
            QApplication::processEvents();
            // Each click toggles a box. With everything switched on, these three clicks switch U,
            // S and on-call services off, and the second dialog switches them back on.
            Anklicken(d->CheckBoxU);
            Anklicken(d->CheckBoxS);
            Anklicken(d->CheckBoxAnrufAngebote);
            Bildschirmfoto(d, "MainForm_Sonderwuensche_Dialog");
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        return Antworten(a);
    });
    Starten([&](TMainForm& f) {
        ASSERT_NE(f.Fahrtwunsch, nullptr);
        // All transport modes on, on-call services on and a transfer-time factor of 1.0: the
        // summary then reads only "Keine".
        f.Fahrtwunsch->Sonderwunsche->MitVMittel.fill(true);
        f.Fahrtwunsch->Sonderwunsche->MitAnrufAngeboten = true;
        f.Fahrtwunsch->Sonderwunsche->UmstZeitFaktor = 1.0;
        // The summary is rebuilt only by AktionenAktualisieren, so fields set directly need this
        // call.
        f.AktionenAktualisieren();
        EXPECT_EQ(SonderwunschTexte(f), std::vector<std::string>{"Keine"});

        QTest::mouseClick(f.BitBtnSonderwunsche, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(dialoge, 1);
        // Modes 1 and 2 are the two switched off by the first two clicks.
        EXPECT_FALSE(f.Fahrtwunsch->Sonderwunsche->MitVMittel[1]);
        EXPECT_FALSE(f.Fahrtwunsch->Sonderwunsche->MitVMittel[2]);
        // The summary: "Ohne ", the names of the two modes switched off, then the on-call line.
        const std::vector<std::string> erwartet{"Ohne ", std::string(VerkehrsmittelNamen[1]),
                                                std::string(VerkehrsmittelNamen[2]), "Ohne Anruf-Fahrten"};
        EXPECT_EQ(SonderwunschTexte(f), erwartet);
        Bildschirmfoto(f, "MainForm_Sonderwuensche_Zusammenfassung");

        // A double click on the summary opens the dialog again (the same three clicks switch all back on).
        ASSERT_FALSE(f.SonderwunschLabels.empty());
        QTest::mouseDClick(f.SonderwunschLabels.front(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(dialoge, 2);
        EXPECT_EQ(SonderwunschTexte(f), std::vector<std::string>{"Keine"});

        // An active line preset is named; a changed start switches it off.
        OrtWaehlen(f.BitBtnStart, "rabenwald hbf");
        // The line preset is switched on directly, with no dialog, and shown after the refresh.
        f.Fahrtwunsch->OhneLinienvorgabe = false;
        f.AktionenAktualisieren();
        EXPECT_EQ(SonderwunschTexte(f).front(), "Linienvorgabe ist aktiv!");
        OrtWaehlen(f.BitBtnStart, "ostermünde hafen");
        // Choosing another start switches the preset off by itself.
        EXPECT_TRUE(f.Fahrtwunsch->OhneLinienvorgabe);
        EXPECT_EQ(SonderwunschTexte(f), std::vector<std::string>{"Keine"});
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

// "Nächster Tag" and "Voriger Tag" on a day type without date step the type, with Shift by one as well;
// on a dated day Shift moves a week.
TEST_F(MainFormFahrtwunschTest, TagWeiterschaltenTagesartUndDatum) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        TFahrttag& t = f.Fahrtwunsch->Fahrttag;
        // A day type without a date, starting at type 1. Its name is shown in place of a date.
        t.NurTagesart = true;
        t.VTag = 1;
        f.PanelAktualisieren();
        EXPECT_EQ(Text(f.LabelTag), ErweiterteEinstellungen->VTageNamen[1]);
        QTest::mouseClick(f.BitBtnNachsterTag, Qt::LeftButton, Qt::ShiftModifier);
        // With Shift, the day type still moves by one, and the follow-night type goes along with
        // it.
        EXPECT_EQ(t.VTag, 2);
        EXPECT_EQ(t.VTagFolgenacht, 3);
        EXPECT_EQ(Text(f.LabelTag), ErweiterteEinstellungen->VTageNamen[2]);
        QTest::mouseClick(f.BitBtnVorigerTag, Qt::LeftButton);
        QTest::mouseClick(f.BitBtnVorigerTag, Qt::LeftButton);
        // Without Shift, two steps back from type 2 end at type 3.
        EXPECT_EQ(t.VTag, 3);
        EXPECT_EQ(Text(f.LabelTag), ErweiterteEinstellungen->VTageNamen[3]);
        Bildschirmfoto(f, "MainForm_Tagesart");

        t.NurTagesart = false;
        // Clicking the day button runs the hook, which gives a dated Wednesday.
        QTest::mouseClick(f.BitBtnTag, Qt::LeftButton);  // the hook sets a dated Wednesday
        ASSERT_FALSE(t.NurTagesart);
        QTest::mouseClick(f.BitBtnNachsterTag, Qt::LeftButton, Qt::ShiftModifier);
        // With Shift, a dated day moves a week forward. A step back without Shift takes one day,
        // so the date is six days after the Wednesday, a Tuesday.
        EXPECT_EQ(t.Datum, MittwochImMaerz() + 7);
        QTest::mouseClick(f.BitBtnVorigerTag, Qt::LeftButton);
        EXPECT_EQ(t.Datum, MittwochImMaerz() + 6);
        EXPECT_EQ(Text(f.LabelTag).rfind("Dienstag, ", 0), 0u) << Text(f.LabelTag);
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

// The hint buttons: a departure from 27:30 shows the time hint (code 1), 24 December of the installed
// period the day hint (code 11); each opens the hint dialog and stays down; 12:00 and a day type without date hide them.
TEST_F(MainFormFahrtwunschTest, HinweiseZuUhrzeitUndTag) {
    // The code of each hint dialog is recorded in the order the dialogs open.
    std::vector<int> codes;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = qobject_cast<TUhrzeitDatumHinweisDialog*>(a.Dialog)) {
            codes.push_back(d->Code());
            d->show();
            QApplication::processEvents();
            Bildschirmfoto(d, "MainForm_Hinweis_" + std::to_string(d->Code()));
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        return Antworten(a);
    });
    Starten([&](TMainForm& f) {
        TFahrtwunsch& w = *f.Fahrtwunsch;
        w.ZeitArt = TFahrtwunsch::ZeitArtAbfahrt;
        // 2730 in HHMM form is 27:30, a departure time after midnight of the day.
        w.Zeit1 = w.Zeit2 = 2730;
        w.Fahrttag.NurTagesart = false;
        int jahr = 0, monat = 0, tag = 0, wt = 0;
        HeuteZerlegen(jahr, monat, tag, wt);
        w.Fahrttag.Datum = DatumKodieren(jahr, 12, 24);
        w.Fahrttag.FolgeDatum = w.Fahrttag.Datum + 1;
        w.Fahrttag.VTagVornacht = w.Fahrttag.VTag = w.Fahrttag.VTagFolgenacht = 0;
        // Geltungszeit is cleared before loading, so it is set by the calendar for this date.
        w.Fahrttag.Geltungszeit.clear();
        ASSERT_TRUE(w.Fahrttag.AusKalenderLaden(*w.Umgebung()));
        f.PanelAktualisieren();
        EXPECT_EQ(f.ZeitHinweisCode, 1);
        EXPECT_EQ(f.TagHinweisCode, 11);
        ASSERT_TRUE(f.SpeedButtonZeitHinweis->isVisible());
        ASSERT_TRUE(f.SpeedButtonTagHinweis->isVisible());
        EXPECT_TRUE(f.MenuItemZeitHinweis->isEnabled());
        Bildschirmfoto(f, "MainForm_Hinweisknoepfe");
        QTest::mouseClick(f.SpeedButtonZeitHinweis, Qt::LeftButton);
        QTest::mouseClick(f.SpeedButtonTagHinweis, Qt::LeftButton);
        EXPECT_EQ(codes, (std::vector<int>{1, 11}));
        // Both hint buttons stay pressed after their dialogs are closed.
        EXPECT_TRUE(f.SpeedButtonZeitHinweis->isChecked());
        EXPECT_TRUE(f.SpeedButtonTagHinweis->isChecked());

        // With 12:00 and a day type without date, the buttons are hidden and both menu items are
        // disabled.
        w.Zeit1 = w.Zeit2 = 1200;
        w.Fahrttag.NurTagesart = true;
        f.PanelAktualisieren();
        EXPECT_FALSE(f.SpeedButtonZeitHinweis->isVisible());
        EXPECT_FALSE(f.SpeedButtonTagHinweis->isVisible());
        EXPECT_FALSE(f.MenuItemZeitHinweis->isEnabled());
        EXPECT_FALSE(f.MenuItemTagHinweis->isEnabled());
        // The day code itself is not reset when the button is hidden.
        EXPECT_EQ(f.TagHinweisCode, 11);  // kept for a day type
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

// The popup of recently used places: entries whose stop no longer exists are not offered; choosing one
// makes it the destination; "&Liste löschen" asks and empties the list.
TEST_F(MainFormFahrtwunschTest, ZuletztBenutzteOrte) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        const std::int32_t hafen = Haltestellen->NummerVonName("Ostermünde Hafen");
        ASSERT_GT(hafen, 0);
        TZuletztBenutzteOrte& orte = GrundEinstellungen->ZuletztBenutzteOrte;
        // The list is emptied first, so only these two entries take part.
        orte.Clear();
        // Number 32000 has no stop, so this entry is in the list but is not offered in the menu.
        orte.AddRecent(32000, 1, "Verschwunden");  // no such stop
        orte.AddRecent(hafen, 1, "Ostermünde Hafen");
        ASSERT_EQ(orte.Count(), 2);
        ASSERT_TRUE(f.BitBtnZuletztBenutztZiel->isEnabled());
        QTest::mouseClick(f.BitBtnZuletztBenutztZiel, Qt::LeftButton);
        QApplication::processEvents();
        QMenu* menu = f.PopupMenuZuletztBenutzt;
        ASSERT_TRUE(menu->isVisible());
        std::vector<std::string> namen;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) namen.push_back(a->objectName().toStdString());
        // Only one entry item is shown, numbered 0, followed by the items for other places and for
        // clearing the list.
        EXPECT_EQ(namen, (std::vector<std::string>{"PopupItemZuletztBenutzt_0", "PopupItemZuletztBenutztAndere",
                                                   "PopupItemZuletztBenutztLoschen"}));
        QAction* eintrag = menu->findChild<QAction*>(QStringLiteral("PopupItemZuletztBenutzt_0"));
        ASSERT_NE(eintrag, nullptr);
        EXPECT_EQ(QStringZuAnsi(eintrag->text()), "Ostermünde, Hafen (Fähre)");  // the stop's long name
        Bildschirmfoto(menu, "MainForm_ZuletztBenutzt");
        eintrag->trigger();
        // The action is triggered directly, so the menu opened by the click has to be closed by
        // the test.
        menu->hide();
        EXPECT_EQ(f.Fahrtwunsch->Ziel->Kategorie, 1);
        EXPECT_EQ(f.Fahrtwunsch->Ziel->Nummer, hafen);
        EXPECT_EQ(Text(f.LabelZielOrt), "Ostermünde Hafen");

        // The first clearing is answered with Cancel and leaves both entries. The second is
        // answered with OK and empties the list. Each asks once, which gives the two messages.
        meldungAntwort = mrCancel;
        f.ActionZuletztBenutztLoeschen->trigger();
        EXPECT_EQ(orte.Count(), 2);
        meldungAntwort = mrOk;
        f.ActionZuletztBenutztLoeschen->trigger();
        EXPECT_EQ(orte.Count(), 0);
        ASSERT_EQ(meldungen.size(), 2u);
        EXPECT_EQ(meldungen[0], "Die Liste der zuletzt als Start oder Ziel benutzten Haltestellen, Straßen und "
                                "Einrichtungen wird gelöscht.");
    });
}

// "Mehr Umsteigezeit" at a transfer of a journey found: after the explanation the stop's minimum transfer
// time grows beyond the time that transfer offered, and the search that follows no longer gives that
// connection; the window selects the journey with the same transfer stops when the new result holds one.
TEST_F(MainFormFahrtwunschTest, MehrUmsteigezeitSuchtOhneDenZuKurzenUebergang) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        RabenwaldNachOstermuendeEingeben(f);
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
        ASSERT_NE(fenster, nullptr);
        // The first journey with a transfer between two vehicles, and that transfer row.
        auto umstiegsZeile = [&]() {
            const std::vector<std::string> codes = fenster->ListBoxFahrt->Codes();
            for (int z = 2; z + 1 < static_cast<int>(codes.size()); ++z) {
                if (codes[z][0] != 'U' || codes[z - 1][0] != 'P' || codes[z + 1][0] != 'P') continue;
                const TFahrtPunkt* a = fenster->AnzeigeFahrt->Punkt(std::stoi(codes[z - 1].substr(1)));
                const TFahrtPunkt* d = fenster->AnzeigeFahrt->Punkt(std::stoi(codes[z + 1].substr(1)));
                if (a && d && a->VMittel != 14 && d->VMittel != 14) return z;
            }
            return -1;
        };
        int zeile = umstiegsZeile();
        // If the current journey has no such transfer, the window steps to the next worse journey
        // until one has it or the result runs out.
        while (zeile < 0 && fenster->Ausgabe().AktFahrt + 1 < Ergebnis(f).Count()) {
            fenster->Aktion("MenuItemSchlechter")->trigger();
            zeile = umstiegsZeile();
        }
        ASSERT_GE(zeile, 0) << "the request gives a journey with a transfer";
        // The action stays disabled until a transfer row is selected.
        EXPECT_FALSE(fenster->Aktion("ActionMehrUmstZeit")->isEnabled());
        const QRect r = fenster->ListBoxFahrt->visualItemRect(fenster->ListBoxFahrt->item(zeile));
        // The click lands inside the row, 20 pixels from its left edge and 3 from its top.
        QTest::mouseClick(fenster->ListBoxFahrt->viewport(), Qt::LeftButton, {}, r.topLeft() + QPoint(20, 3));
        QApplication::processEvents();
        ASSERT_TRUE(fenster->Aktion("ActionMehrUmstZeit")->isEnabled());
        int an = 0, ab = 0;
        fenster->ListBoxFahrt->GewaehlterUmstieg(an, ab);
        const TFahrtPunkt a = *fenster->AnzeigeFahrt->Punkt(an);
        const TFahrtPunkt d = *fenster->AnzeigeFahrt->Punkt(ab);
        // The transfer stops of the current journey are kept, so the journey can be found again in
        // the new result.
        TMehrUmstZeitStrecke strecke;
        strecke.LoadFromFahrt(*Ergebnis(f).GetItem(fenster->Ausgabe().AktFahrt), true, false);
        Bildschirmfoto(*fenster, "FahrtenAusgabeForm_MehrUmsteigezeit_vorher");

        fenster->Aktion("ActionMehrUmstZeit")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].rfind("Erhöhung der Mindestumsteigezeit an ", 0), 0u) << meldungen[0];
        meldungen.clear();
        // Minutes between arrival and onward departure. Example: arrival 8:10 and departure 8:14
        // give 4. With a minimum of 2, the increase is 4 - 2 + 1 = 3, so the new minimum of 5
        // exceeds the 4 minutes that transfer offered.
        const std::int32_t verfuegbar = HHMMZuMinuten(d.Zeit) - HHMMZuMinuten(a.Zeit);
        EXPECT_EQ(UmstZeitErhohungen->ErhohungFurHSt(d.HSt), verfuegbar - d.MinUmstZeit + 1);
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        // No journey of the new result makes the transfer that was too short now.
        for (int i = 0; i < Ergebnis(f).Count(); ++i) {
            const TFahrt& fahrt = *Ergebnis(f).GetItem(i);
            for (int t = 0; t + 1 < fahrt.TeilFahrten.Count(); ++t) {
                const TTeilFahrt& vor = *fahrt.TeilFahrten.GetItem(t);
                const TTeilFahrt& nach = *fahrt.TeilFahrten.GetItem(t + 1);
                // A journey repeats the old transfer only if it arrives at the same stop at the
                // same time, leaves at the same time, and uses the same lines with the same
                // directions.
                EXPECT_FALSE(vor.TFZielHSt == d.HSt && vor.TFZielzeit == a.Zeit && nach.TFStartzeit == d.Zeit &&
                             vor.LinieMitRichtung() == a.Linie && nach.LinieMitRichtung() == d.Linie)
                    << "journey " << i << " still changes at " << d.HSt << " from " << a.Zeit << " to " << d.Zeit;
            }
        }
        // The index of a journey with the same transfer stops, or a negative value if there is
        // none. In that case the window selects the first journey that is not locked.
        const int gleich = Ergebnis(f).StreckeSuchen(strecke);
        EXPECT_EQ(fenster->Ausgabe().AktFahrt, gleich >= 0 ? gleich : fenster->Ausgabe().ErsteNichtGesperrte());
        // The kept transfer stops are cleared once the new result is shown.
        EXPECT_EQ(fenster->Ausgabe().MehrUmstZeitStrecke.Anzahl(), 0);
        Bildschirmfoto(*fenster, "FahrtenAusgabeForm_MehrUmsteigezeit_nachher");
        // The increases are kept in a global object. Clearing them stops later tests from
        // inheriting the longer minimum transfer time.
        UmstZeitErhohungen->Clear();
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}
