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
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/fahrt/MehrUmstZeitStrecke.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"
#include "planner/ui/SonderwunscheDialog.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/anfrage/LinienvorgabeBearbeitung.h"
#include "shell/auswahl/UmsteigeknotenErsetzen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/FahrtDetailzeilen.h"
#include "shell/fahrt/WeitereSuche.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/anfrage/TagEingabeDialog.h"
#include "shell/ui/anfrage/UhrzeitDatumHinweisDialog.h"
#include "shell/ui/anfrage/UhrzeitEingabeDialog.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/auswahl/QdHStDrawGrid.h"
#include "shell/ui/auswahl/StrHStDialog.h"
#include "shell/ui/fahrt/FahrtDetailListe.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "shell/ui/fahrt/RuckfahrtZeitDialog.h"
#include "tests/common/Anklicken.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/KopflosSuche.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/tarif/Fahrpreise.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"
#include "timetable/umsteigen/Umsteigeknoten.h"

namespace fs = std::filesystem;

namespace {

// The search result as the user sees it: the list of the result window once a search has created it.
TFahrten& Ergebnis(TMainForm& f) {
    auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
    return fenster ? fenster->Ausgabe().FahrtenSuchergebnis : f.Suchergebnis.Fahrten;
}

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

std::string Text(const QLabel* l) { return QStringZuAnsi(l->text()); }

// The legs of a journey in a comparable form.
std::vector<std::string> Beine(const TFahrt& f) {
    std::vector<std::string> beine;
    for (int i = 0; i < f.TeilFahrten.Count(); ++i) {
        const TTeilFahrt& t = *f.TeilFahrten.GetItem(i);
        beine.push_back(t.LinienText() + " " + std::to_string(t.TFStartzeit) + " " + std::to_string(t.TFStartWHSt) +
                        " -> " + std::to_string(t.TFZielzeit) + " " + std::to_string(t.TFZielWHSt));
    }
    return beine;
}

// A search without a window of a copy of the request (its places as the program left them, a street's
// footpath included), as qdtool search runs it.
std::vector<std::string> ErsteFahrtOhneFenster(const TFahrtwunsch& vorlage) {
    TPlanerUmgebung umgebung;
    PlanerUmgebungBinden(umgebung);
    umgebung.Geschwindigkeitsfaktor = 1.0;
    TFahrtwunsch wunsch(&umgebung);
    wunsch.Assign(vorlage);
    wunsch.Fahrttag.AusKalenderLaden(umgebung);
    KopflosSuche suche(umgebung, wunsch);
    suche.Suche.Suchen(0, false);
    if (suche.Fahrten.Count() == 0) return {};
    return Beine(*suche.Fahrten.GetItem(0));
}

// The same from stop to stop.
std::vector<std::string> ErsteFahrtOhneFenster(std::int32_t von, std::int32_t nach, std::int32_t uber,
                                               TDateTime datum, int zeit) {
    TFahrtwunsch wunsch;
    wunsch.Start->Kategorie = 1;
    wunsch.Start->Nummer = von;
    wunsch.Ziel->Kategorie = 1;
    wunsch.Ziel->Nummer = nach;
    wunsch.UberHSt = uber;
    wunsch.Zeit1 = wunsch.Zeit2 = zeit;
    wunsch.Fahrttag.Datum = datum;
    return ErsteFahrtOhneFenster(wunsch);
}

class MainFormFahrtwunschTest : public ::testing::Test {
protected:
    void SetUp() override { BeispielKopieren(fs::path(programm.path().toStdString())); }

    void Starten(const std::function<void(TMainForm&)>& imFenster) {
        TProgrammlaufOptionen o;
        o.Programmordner = fs::path(programm.path().toStdString());
        o.Kalibrierung = [this] { return kalibrierung; };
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
        if (auto* hst = qobject_cast<THaltestellenDialog*>(a.Dialog)) {
            hst->show();
            QApplication::processEvents();
            if (ortKategorie > 0 && !hst->CheckBoxen[ortKategorie]->isChecked()) Anklicken(hst->CheckBoxen[ortKategorie]);
            Tippen(hst->QdHStDrawGridEingabe, AnsiZuQString(ortEingabe));
            QApplication::processEvents();
            if (!bildChooser) {
                Bildschirmfoto(hst, "MainForm_Startwahl");
                bildChooser = true;
            }
            QTest::keyClick(hst->QdHStDrawGridEingabe, Qt::Key_Return);
            return hst->result();
        }
        if (auto* nahe = qobject_cast<TStrHStDialog*>(a.Dialog)) {
            // The nearby stops of a street, confirmed as offered.
            nahe->show();
            QApplication::processEvents();
            Bildschirmfoto(nahe, "MainForm_NaheHaltestellen");
            // The line labels under a stop leave the next stop's check box free.
            for (const QLabel* l : nahe->findChildren<QLabel*>()) {
                if (!l->autoFillBackground() || !l->isVisible()) continue;
                for (const QCheckBox* b : nahe->CheckBoxHSt) {
                    if (!b->isVisible()) continue;
                    EXPECT_FALSE(l->geometry().intersects(b->geometry()))
                        << QStringZuAnsi(l->text()) << " / " << QStringZuAnsi(b->text());
                }
            }
            QTest::mouseClick(nahe->ButtonOK, Qt::LeftButton);
            return nahe->result();
        }
        if (auto* zeit = qobject_cast<TUhrzeitEingabeDialog*>(a.Dialog)) {
            zeit->show();
            QApplication::processEvents();
            Anklicken(zeit->RadioButtonAb);
            zeit->EditZeit->selectAll();
            Tippen(zeit->EditZeit, AnsiZuQString(zeitEingabe));
            QTest::mouseClick(zeit->ButtonOK, Qt::LeftButton);
            return zeit->result();
        }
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
        // An unexpected dialog is named by its class.
        meldungen.push_back(a.Dialog ? std::string(a.Dialog->metaObject()->className()) : a.Text);
        return meldungAntwort;
    }

    void OrtWaehlen(QToolButton* knopf, const std::string& eingabe) {
        ortEingabe = eingabe;
        QTest::mouseClick(knopf, Qt::LeftButton);
        QApplication::processEvents();
    }

    // The request most tests search: Rabenwald Hbf to Ostermünde Hafen, the day and time as the hooks give.
    void RabenwaldNachOstermuendeEingeben(TMainForm& f) {
        OrtWaehlen(f.BitBtnStart, "rabenwald hbf");
        OrtWaehlen(f.BitBtnZiel, "ostermünde hafen");
        QTest::mouseClick(f.BitBtnTag, Qt::LeftButton);
        QTest::mouseClick(f.BitBtnZeit, Qt::LeftButton);
        QApplication::processEvents();
    }

    RegistryImTempOrdner registry;
    QTemporaryDir programm;
    WartenAufgezeichnet warten;  // the program's waits return at once
    std::string ortEingabe;
    std::string zeitEingabe = "8.00";
    std::string rueckZeit = "-18.00";
    std::vector<std::string> meldungen;
    std::vector<std::string> hinweise;
    int meldungAntwort = mrOk;
    int ortKategorie = 0;  // the chooser's category box ticked before typing (0: none)
    int tagGefragt = 0;
    bool bildChooser = false;
    double kalibrierung = 1.0;  // the machine-speed factor the start's calibration measures
};

TEST_F(MainFormFahrtwunschTest, EingabeUndSucheFindenDieFahrtenDerSucheOhneFenster) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        ASSERT_TRUE(f.PanelFahrtwunsch->isEnabled());
        ASSERT_NE(f.Fahrtwunsch, nullptr);
        Bildschirmfoto(f, "MainForm_Fahrtwunsch_vorher");

        RabenwaldNachOstermuendeEingeben(f);
        EXPECT_EQ(tagGefragt, 1);
        EXPECT_EQ(Text(f.LabelStartOrt), "Rabenwald Hbf");
        EXPECT_EQ(Text(f.LabelZielOrt), "Ostermünde Hafen");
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
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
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
        EXPECT_TRUE(f.ActionVerbindungStart->isEnabled());
        EXPECT_TRUE(f.BitBtnStart->isEnabled());
        Bildschirmfoto(f, "MainForm_Fahrtwunsch_nachher");
    });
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
        const int abfahrt = fenster->AnzeigeFahrt->Punkt(1)->Zeit;
        auto* spaeter = fenster->findChild<QToolButton*>(QStringLiteral("SpeedButtonSpaeter"));
        ASSERT_NE(spaeter, nullptr);
        ASSERT_TRUE(spaeter->isEnabled());

        QTest::mouseClick(spaeter, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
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
        QAction* rueck = fenster->Aktion("MenuItemRueckfahrt");
        ASSERT_TRUE(rueck->isEnabled());

        rueck->trigger();
        QApplication::processEvents();
        EXPECT_EQ(f.Fahrtwunsch->Start->Nummer, nach);
        EXPECT_EQ(f.Fahrtwunsch->Ziel->Nummer, von);
        EXPECT_EQ(f.Fahrtwunsch->ZeitArt, TFahrtwunsch::ZeitArtAnkunft);
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        for (int i = 0; i < Ergebnis(f).Count(); ++i) {
            const TFahrt& fahrt = *Ergebnis(f).GetItem(i);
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
        OrtWaehlen(f.BitBtnUberHStEingeben, name);
        EXPECT_EQ(f.Fahrtwunsch->UberHSt, uber);
        EXPECT_EQ(Text(f.LabelUberHSt), HaltestellenNameBereinigen(name, 1));

        Anklicken(f.CheckBoxSuchverfahrenA);  // method A off
        ASSERT_FALSE(DesktopEinstellungen->ASternVerwenden);
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        const std::string frage =
            "Für eine Verbindungssuche mit #IIIüber#iii-Haltestelle muss das Suchverfahren #BBBA#bbb aktiviert sein.";
        EXPECT_EQ(std::count(meldungen.begin(), meldungen.end(), frage), 1);
        EXPECT_TRUE(DesktopEinstellungen->ASternVerwenden);
        EXPECT_TRUE(f.CheckBoxSuchverfahrenA->isChecked());
        ASSERT_GT(Ergebnis(f).Count(), 0);
        EXPECT_TRUE(Ergebnis(f).GetItem(0)->EnthaeltHaltestelle(uber));
        EXPECT_EQ(Beine(*Ergebnis(f).GetItem(0)),
                  ErsteFahrtOhneFenster(f.Fahrtwunsch->Start->Nummer, f.Fahrtwunsch->Ziel->Nummer, uber,
                                        MittwochImMaerz(), 800));
        Bildschirmfoto(f, "MainForm_Fahrtwunsch_Ueber");
    });
}

// The machine-speed factor measured at the start reaches the searches of the main window: a machine half
// as fast as the reference gives method B twice the time.
TEST_F(MainFormFahrtwunschTest, GeschwindigkeitsfaktorDerKalibrierungErreichtDieSuche) {
    for (const double faktor : {0.5, 2.0}) {
        SCOPED_TRACE(faktor);
        kalibrierung = faktor;
        ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
        Starten([&](TMainForm& f) {
            ASSERT_NE(f.Fahrtwunsch, nullptr);
            ASSERT_NE(f.Fahrtwunsch->Umgebung(), nullptr);
            EXPECT_EQ(f.Fahrtwunsch->Umgebung()->Geschwindigkeitsfaktor, faktor);
            EXPECT_EQ(SuchZeitLimit(f.Fahrtwunsch->Umgebung()->Geschwindigkeitsfaktor), faktor < 1 ? 20 : 5);
        });
    }
}

TEST_F(MainFormFahrtwunschTest, GleicherStartUndZielWirdGemeldet) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        OrtWaehlen(f.BitBtnStart, "rabenwald hbf");
        OrtWaehlen(f.BitBtnZiel, "rabenwald hbf");
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0],
                  "Start- und Zielort sind identisch. Teilen Sie Ihren Fahrtwunsch in Hin- und Rückfahrt auf.");
        EXPECT_EQ(Ergebnis(f).Count(), 0);
        EXPECT_TRUE(f.BitBtnSuchen->isEnabled());
    });
}

// The wizard: Cancel on the destination page restores the request as it was; run through, it searches.
TEST_F(MainFormFahrtwunschTest, AssistentAbbrechenStelltDenFahrtwunschWiederHer) {
    int seiten = 0;
    bool abbrechenAufZiel = true;
    bool imAssistenten = false;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* hst = imAssistenten ? qobject_cast<THaltestellenDialog*>(a.Dialog) : nullptr;
        if (hst) {
            ++seiten;
            if (seiten == 2 && abbrechenAufZiel) {
                hst->show();
                QTest::keyClick(hst->QdHStDrawGridEingabe, Qt::Key_Escape);
                return hst->result();
            }
            ortEingabe = seiten == 1 ? "ostermünde bahnhof" : "ostermünde hafen";
        }
        return Antworten(a);
    });
    Starten([&](TMainForm& f) {
        OrtWaehlen(f.BitBtnStart, "rabenwald hbf");
        imAssistenten = true;
        const std::int32_t vorher = f.Fahrtwunsch->Start->Nummer;
        f.ActionVerbindungNeu->trigger();
        EXPECT_EQ(seiten, 2);
        EXPECT_EQ(f.Fahrtwunsch->Start->Nummer, vorher);
        EXPECT_EQ(Text(f.LabelStartOrt), "Rabenwald Hbf");
        EXPECT_TRUE(f.BitBtnSuchen->isEnabled());
        EXPECT_EQ(Ergebnis(f).Count(), 0);

        abbrechenAufZiel = false;
        seiten = 0;
        f.ActionVerbindungNeu->trigger();
        QApplication::processEvents();
        EXPECT_EQ(seiten, 2);
        EXPECT_EQ(tagGefragt, 1);
        EXPECT_EQ(Text(f.LabelStartOrt), "Ostermünde Bahnhof");
        EXPECT_EQ(Text(f.LabelZielOrt), "Ostermünde Hafen");
        EXPECT_EQ(Text(f.LabelUhrzeit), "Abfahrt ab 08:00 Uhr");
        EXPECT_GT(Ergebnis(f).Count(), 0);
        EXPECT_TRUE(f.BitBtnSuchen->isEnabled());
    });
}

// A result window that fails when a search begins.
class TDefektesErgebnis : public TErgebnisListe {
public:
    void SucheBeginnen() override { throw std::runtime_error("Das Ergebnisfenster ist defekt."); }
};

TEST_F(MainFormFahrtwunschTest, FehlerInDerSucheLaesstDasFensterBedienbar) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    TDefektesErgebnis defekt;
    Starten([&](TMainForm& f) {
        f.Haken.Ergebnisfenster = [&]() -> TErgebnisAusgabe& { return defekt; };
        OrtWaehlen(f.BitBtnStart, "rabenwald hbf");
        OrtWaehlen(f.BitBtnZiel, "ostermünde hafen");
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], "Das Ergebnisfenster ist defekt.");
        EXPECT_TRUE(f.BitBtnSuchen->isEnabled());
        EXPECT_TRUE(f.ActionVerbindungStart->isEnabled());
        EXPECT_TRUE(f.CheckBoxSuchverfahrenA->isEnabled());
        // The window is usable: the next command runs.
        OrtWaehlen(f.BitBtnStart, "ostermünde bahnhof");
        EXPECT_EQ(Text(f.LabelStartOrt), "Ostermünde Bahnhof");
    });
}

}  // namespace

namespace {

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
        f.Fahrtwunsch->Sonderwunsche->MitVMittel.fill(true);
        f.Fahrtwunsch->Sonderwunsche->MitAnrufAngeboten = true;
        f.Fahrtwunsch->Sonderwunsche->UmstZeitFaktor = 1.0;
        f.AktionenAktualisieren();
        EXPECT_EQ(SonderwunschTexte(f), std::vector<std::string>{"Keine"});

        QTest::mouseClick(f.BitBtnSonderwunsche, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(dialoge, 1);
        EXPECT_FALSE(f.Fahrtwunsch->Sonderwunsche->MitVMittel[1]);
        EXPECT_FALSE(f.Fahrtwunsch->Sonderwunsche->MitVMittel[2]);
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
        f.Fahrtwunsch->OhneLinienvorgabe = false;
        f.AktionenAktualisieren();
        EXPECT_EQ(SonderwunschTexte(f).front(), "Linienvorgabe ist aktiv!");
        OrtWaehlen(f.BitBtnStart, "ostermünde hafen");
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
        t.NurTagesart = true;
        t.VTag = 1;
        f.PanelAktualisieren();
        EXPECT_EQ(Text(f.LabelTag), ErweiterteEinstellungen->VTageNamen[1]);
        QTest::mouseClick(f.BitBtnNachsterTag, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(t.VTag, 2);
        EXPECT_EQ(t.VTagFolgenacht, 3);
        EXPECT_EQ(Text(f.LabelTag), ErweiterteEinstellungen->VTageNamen[2]);
        QTest::mouseClick(f.BitBtnVorigerTag, Qt::LeftButton);
        QTest::mouseClick(f.BitBtnVorigerTag, Qt::LeftButton);
        EXPECT_EQ(t.VTag, 3);
        EXPECT_EQ(Text(f.LabelTag), ErweiterteEinstellungen->VTageNamen[3]);
        Bildschirmfoto(f, "MainForm_Tagesart");

        t.NurTagesart = false;
        QTest::mouseClick(f.BitBtnTag, Qt::LeftButton);  // the hook sets a dated Wednesday
        ASSERT_FALSE(t.NurTagesart);
        QTest::mouseClick(f.BitBtnNachsterTag, Qt::LeftButton, Qt::ShiftModifier);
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
        w.Zeit1 = w.Zeit2 = 2730;
        w.Fahrttag.NurTagesart = false;
        int jahr = 0, monat = 0, tag = 0, wt = 0;
        HeuteZerlegen(jahr, monat, tag, wt);
        w.Fahrttag.Datum = DatumKodieren(jahr, 12, 24);
        w.Fahrttag.FolgeDatum = w.Fahrttag.Datum + 1;
        w.Fahrttag.VTagVornacht = w.Fahrttag.VTag = w.Fahrttag.VTagFolgenacht = 0;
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
        EXPECT_TRUE(f.SpeedButtonZeitHinweis->isChecked());
        EXPECT_TRUE(f.SpeedButtonTagHinweis->isChecked());

        w.Zeit1 = w.Zeit2 = 1200;
        w.Fahrttag.NurTagesart = true;
        f.PanelAktualisieren();
        EXPECT_FALSE(f.SpeedButtonZeitHinweis->isVisible());
        EXPECT_FALSE(f.SpeedButtonTagHinweis->isVisible());
        EXPECT_FALSE(f.MenuItemZeitHinweis->isEnabled());
        EXPECT_FALSE(f.MenuItemTagHinweis->isEnabled());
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
        orte.Clear();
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
        EXPECT_EQ(namen, (std::vector<std::string>{"PopupItemZuletztBenutzt_0", "PopupItemZuletztBenutztAndere",
                                                   "PopupItemZuletztBenutztLoschen"}));
        QAction* eintrag = menu->findChild<QAction*>(QStringLiteral("PopupItemZuletztBenutzt_0"));
        ASSERT_NE(eintrag, nullptr);
        EXPECT_EQ(QStringZuAnsi(eintrag->text()), "Ostermünde, Hafen (Fähre)");  // the stop's long name
        Bildschirmfoto(menu, "MainForm_ZuletztBenutzt");
        eintrag->trigger();
        menu->hide();
        EXPECT_EQ(f.Fahrtwunsch->Ziel->Kategorie, 1);
        EXPECT_EQ(f.Fahrtwunsch->Ziel->Nummer, hafen);
        EXPECT_EQ(Text(f.LabelZielOrt), "Ostermünde Hafen");

        meldungAntwort = mrCancel;
        f.ActionZuletztBenutztLoschen->trigger();
        EXPECT_EQ(orte.Count(), 2);
        meldungAntwort = mrOk;
        f.ActionZuletztBenutztLoschen->trigger();
        EXPECT_EQ(orte.Count(), 0);
        ASSERT_EQ(meldungen.size(), 2u);
        EXPECT_EQ(meldungen[0], "Die Liste der zuletzt als Start oder Ziel benutzten Haltestellen, Straßen und "
                                "Einrichtungen wird gelöscht.");
    });
}

// A street as start, chosen in the program's place chooser: the street file of the system is found, the
// search walks from the street to its nearby stop and rides on.
TEST_F(MainFormFahrtwunschTest, StrassenstartAusDerOrtswahl) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        ortKategorie = 2;
        OrtWaehlen(f.BitBtnStart, "rabenwald, marktplatz");
        ortKategorie = 0;
        ASSERT_EQ(f.Fahrtwunsch->Start->Kategorie, 2) << f.Fahrtwunsch->Start->GetName();
        OrtWaehlen(f.BitBtnZiel, "ostermünde hafen");
        QTest::mouseClick(f.BitBtnTag, Qt::LeftButton);
        QTest::mouseClick(f.BitBtnZeit, Qt::LeftButton);
        QApplication::processEvents();
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        // The journey begins on foot, and is the one a search without a window finds for the same request.
        EXPECT_EQ(Ergebnis(f).GetItem(0)->TeilFahrten.GetItem(0)->VMittel(), 14);
        EXPECT_EQ(Beine(*Ergebnis(f).GetItem(0)), ErsteFahrtOhneFenster(*f.Fahrtwunsch));
        Bildschirmfoto(f, "MainForm_Strassenstart");
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
    for (const std::string& h : hinweise) EXPECT_EQ(h.find("STRASSEN.STR"), std::string::npos) << h;
}

// "&Linienvorgabe..." with a street as start only tells that a line preset needs stops; the preset editor
// is not opened. Between two stops the same menu item opens it.
TEST_F(MainFormFahrtwunschTest, LinienvorgabeMitStrassenstartWirdAbgelehnt) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    int bearbeitet = 0;
    std::size_t anfragenVorher = 0;
    Starten([&](TMainForm& f) {
        f.Haken.LinienvorgabeBearbeiten = [&](QWidget*, TFahrtwunsch&) {
            ++bearbeitet;
            return static_cast<int>(mrCancel);
        };
        ortKategorie = 2;
        OrtWaehlen(f.BitBtnStart, "rabenwald, marktplatz");
        ortKategorie = 0;
        ASSERT_EQ(f.Fahrtwunsch->Start->Kategorie, 2) << f.Fahrtwunsch->Start->GetName();
        OrtWaehlen(f.BitBtnZiel, "ostermünde hafen");
        ASSERT_EQ(f.Fahrtwunsch->Ziel->Kategorie, 1);
        ASSERT_EQ(meldungen, std::vector<std::string>{});
        anfragenVorher = antworter.Anfragen.size();
        ASSERT_TRUE(f.MenuItemLinienvorgabe->isEnabled());
        f.MenuItemLinienvorgabe->trigger();
        QApplication::processEvents();
        EXPECT_EQ(bearbeitet, 0);
        ASSERT_EQ(antworter.Anfragen.size(), anfragenVorher + 1);
        const TModalAnfrage& a = antworter.Anfragen.back();
        EXPECT_EQ(a.Text, "Linienvorgabe nicht möglich: Start oder Ziel ist keine Haltestelle");
        EXPECT_EQ(a.MeldungsArt, mdInformation);
        EXPECT_EQ(a.Knoepfe, Knopf(mbOK));
        EXPECT_EQ(meldungen, std::vector<std::string>{"Linienvorgabe nicht möglich: Start oder Ziel ist keine Haltestelle"});

        // With a stop as start the editor opens, and no further message appears.
        OrtWaehlen(f.BitBtnStart, "rabenwald hbf");
        ASSERT_EQ(f.Fahrtwunsch->Start->Kategorie, 1);
        f.MenuItemLinienvorgabe->trigger();
        QApplication::processEvents();
        EXPECT_EQ(bearbeitet, 1);
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{"Linienvorgabe nicht möglich: Start oder Ziel ist keine Haltestelle"});
}

// "Ew&ige Liste" opens the result window on its kept list with the current request; the window's "&Neue
// Verbindung..." starts the main window's wizard; "Inf&o" (button and menu item) explains the search methods.
// With the fare rows switched on in the result window ("Tarif"), the journey's single fare comes from the
// sample's tariff plans: its fare level and the price of that level in the fare table, with the season and
// pupils' advice below.
TEST_F(MainFormFahrtwunschTest, TarifzeileMitPreisstufeUndPreis) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        RabenwaldNachOstermuendeEingeben(f);
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
        ASSERT_NE(fenster, nullptr);
        QAction* tarif = fenster->Aktion("MenuItemTarif");
        tarif->setChecked(false);
        tarif->trigger();
        ASSERT_TRUE(tarif->isChecked());
        QApplication::processEvents();

        const TTarifDaten& t = fenster->AnzeigeFahrt->Tarifdaten;
        const TEinzelTarifDaten& e = t.EinzelTarifDaten;
        EXPECT_EQ(e.Meldung, "");
        ASSERT_FALSE(e.QDPreisstufen.empty());
        EXPECT_GT(e.Preisbereich, 0) << "the rule that gave the level";
        EXPECT_GT(e.PreisEUR, 0.0);
        EXPECT_DOUBLE_EQ(e.PreisEUR, Fahrpreise->Preis(e.QDPreisstufen, GrundEinstellungen->TarifPeriode));
        EXPECT_EQ(e.Tasten.rfind("[ ", 0), 0u) << e.Tasten;
        EXPECT_EQ(t.ZeitTarifDaten.Meldung, "");
        EXPECT_GT(t.ZeitTarifDaten.TarifzonenKombinationen.Count(), 0);
        EXPECT_GT(t.SchulerTarifDaten.SchulerkartenArt, 0);
        // The journey keeps its fares, and the detail list shows the three fare rows.
        const TFahrt& fahrt = *fenster->Ausgabe().FahrtenSuchergebnis.GetItem(fenster->Ausgabe().AktFahrt);
        EXPECT_EQ(fahrt.Tarifdaten.EinzelTarifDaten.QDPreisstufen, e.QDPreisstufen);
        const std::vector<std::string> codes = fenster->ListBoxFahrt->Codes();
        for (const char* zeile : {"T", "Z", "S"})
            EXPECT_NE(std::find(codes.begin(), codes.end(), zeile), codes.end()) << zeile;
        fenster->resize(900, 600);
        const QImage bild = Bildschirmfoto(*fenster, "FahrtenAusgabeForm_Tarif");
        EXPECT_GT(BildFarben(bild), 10);
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

TEST_F(MainFormFahrtwunschTest, EwigeListeUndInfoZuDenSuchverfahren) {
    int assistent = -1;  // counts the choosers once the wizard may start
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (assistent >= 0 && qobject_cast<THaltestellenDialog*>(a.Dialog)) {
            ++assistent;
            return static_cast<int>(mrCancel);
        }
        return Antworten(a);
    });
    Starten([&](TMainForm& f) {
        RabenwaldNachOstermuendeEingeben(f);
        ASSERT_TRUE(f.MenuItemEwigeListe->isEnabled());
        f.MenuItemEwigeListe->trigger();
        QApplication::processEvents();
        auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
        ASSERT_NE(fenster, nullptr);
        EXPECT_TRUE(fenster->isVisible());
        EXPECT_TRUE(fenster->Ausgabe().EwigeListeAktiv);
        EXPECT_EQ(QStringZuAnsi(fenster->windowTitle()), "Ewige Liste - Quorada");
        ASSERT_NE(fenster->Ausgabe().Fahrtwunsch, nullptr);
        EXPECT_EQ(fenster->Ausgabe().Fahrtwunsch->Start->Nummer, f.Fahrtwunsch->Start->Nummer);
        Bildschirmfoto(*fenster, "FahrtenAusgabeForm_EwigeListe");
        assistent = 0;
        fenster->Aktion("MenuItemNeueVerbindung")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(assistent, 1);

        ASSERT_TRUE(f.ButtonSuchverfahrenInfo->isEnabled());
        QTest::mouseClick(f.ButtonSuchverfahrenInfo, Qt::LeftButton);
        f.MenuItemSuchverfahrenInfo->trigger();
        QApplication::processEvents();
    });
    EXPECT_EQ(meldungen, (std::vector<std::string>{SuchverfahrenText(), SuchverfahrenText()}));
}

// A return journey keeps an active line preset on, mirrored and named "$Current$"; the panel still reads
// "Linienvorgabe ist aktiv!".
TEST_F(MainFormFahrtwunschTest, RueckfahrtBehaeltDieLinienvorgabe) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        RabenwaldNachOstermuendeEingeben(f);
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        f.Fahrtwunsch->OhneLinienvorgabe = false;
        f.Fahrtwunsch->Linienvorgabe.SetName("Pendel");
        f.AktionenAktualisieren();
        auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
        ASSERT_NE(fenster, nullptr);
        meldungAntwort = mrOk;
        fenster->Aktion("MenuItemRueckfahrt")->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(f.Fahrtwunsch->OhneLinienvorgabe);
        EXPECT_EQ(f.Fahrtwunsch->Linienvorgabe.GetName(), TLinienvorgabe::AktuellName);
        EXPECT_EQ(SonderwunschTexte(f).front(), "Linienvorgabe ist aktiv!");
    });
}
namespace {

// "&Weiterfahrt" in the result window: the next destination through the chooser, the time through the
// time dialog (and the day through the day dialog for another day); the request the window hands to the
// main window, the places the dialogs appear at, and the onward search itself.
class WeiterfahrtTest : public MainFormFahrtwunschTest {
protected:
    // What the result window asked for, copied while the request's objects live.
    struct TAnforderung {
        int Code = 0;
        std::int32_t SuchZeit = 0;
        std::uint8_t SuchZeitart = 0;
        std::int32_t Start = 0;
        std::int32_t Ziel = 0;
        std::uint8_t WeiterKategorie = 0;
        std::int32_t Weiter = 0;
        TDateTime Tag = 0;
    };

    // Searches the common request and records the result window's further searches; handed on to the
    // main window when weiterleiten.
    TFahrtenAusgabeForm* SuchenUndMitschreiben(TMainForm& f, bool weiterleiten) {
        RabenwaldNachOstermuendeEingeben(f);
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
        if (!fenster || Ergebnis(f).Count() == 0) return nullptr;
        auto weiter = fenster->SucheAnfordern;
        fenster->SucheAnfordern = [this, weiter, weiterleiten](const TWeitereSuche& s) {
            TAnforderung a;
            a.Code = s.Code;
            a.SuchZeit = s.SuchZeit;
            a.SuchZeitart = s.SuchZeitart;
            a.Start = s.Start ? s.Start->Nummer : -1;
            a.Ziel = s.Ziel ? s.Ziel->Nummer : -1;
            if (s.WeiterfahrtZiel) {
                a.WeiterKategorie = s.WeiterfahrtZiel->Kategorie;
                a.Weiter = s.WeiterfahrtZiel->Nummer;
            }
            a.Tag = s.SuchFahrttag ? s.SuchFahrttag->Datum : 0;
            anforderungen.push_back(a);
            if (weiterleiten && weiter) weiter(s);
        };
        return fenster;
    }

    // A stop that belongs to a transfer node without being its node stop, away from the given stops'
    // nodes; with its node stop.
    std::pair<std::int32_t, std::int32_t> KnotenMitglied(std::int32_t a, std::int32_t b) {
        if (!Umsteigeknoten) return {0, 0};
        const std::int32_t ka = Umsteigeknoten->KnotenHSt(a);
        const std::int32_t kb = Umsteigeknoten->KnotenHSt(b);
        for (int i = 0; i < Umsteigeknoten->Count(); ++i) {
            const TUmsteigeknotenRec* r = Umsteigeknoten->Items(i);
            if (r->UHST == ka || r->UHST == kb) continue;
            for (int j = 0; j < r->ZHST.Count(); ++j) {
                const std::int32_t h = r->ZHST[j];
                if (h != r->UHST && Umsteigeknoten->KnotenHSt(h) == r->UHST) return {h, r->UHST};
            }
        }
        return {0, 0};
    }

    // The chooser of the next destination: the typed name taken with Return, or Escape.
    int ZielWaehlen(THaltestellenDialog* hst) {
        ++zielGefragt;
        EXPECT_EQ(QStringZuAnsi(hst->windowTitle()), "Nächste Zielhaltestelle eingeben");
        hst->show();
        QApplication::processEvents();
        zielPlatz = hst->pos();
        // Offered first: the shown journey's start.
        const THStWahlEintrag* vorschlag = hst->Liste().AktEintrag();
        zielVorschlag = vorschlag && vorschlag->Kategorie == 1 ? vorschlag->Nummer : 0;
        if (zielAbbrechen) {
            // Escape closes the chooser as "Abbrechen" does: the highlighted stop is not taken.
            QTest::keyClick(hst->QdHStDrawGridEingabe, Qt::Key_Escape);
            EXPECT_FALSE(hst->isVisible());
            EXPECT_EQ(hst->result(), mrCancel);
            return hst->result();
        }
        Tippen(hst->QdHStDrawGridEingabe, AnsiZuQString(ortEingabe));
        QApplication::processEvents();
        Bildschirmfoto(hst, "HaltestellenDialog_Weiterfahrtziel");
        if (zielVerschieben) hst->move(*zielVerschieben);
        QTest::keyClick(hst->QdHStDrawGridEingabe, Qt::Key_Return);
        return hst->result();
    }

    // The time dialog: the typed departure time on the same day (or another day), OK or Abbrechen.
    int ZeitAntworten(TRuckfahrtZeitDialog* zeit) {
        zeitTitel = QStringZuAnsi(zeit->windowTitle());
        zeit->show();
        QApplication::processEvents();
        zeitPlatz = zeit->pos();
        if (zeitAbbrechen) {
            QTest::mouseClick(zeit->ButtonAbbrechen, Qt::LeftButton);
            return zeit->result();
        }
        zeit->EditZeit->selectAll();
        Tippen(zeit->EditZeit, AnsiZuQString(weiterZeit));
        if (zeit->CheckBoxTag->isChecked() == andererTag) Anklicken(zeit->CheckBoxTag);
        if (zeitVerschieben) zeit->move(*zeitVerschieben);
        QTest::mouseClick(zeit->ButtonOK, Qt::LeftButton);
        return zeit->result();
    }

    int WeiterAntworten(TModalAnfrage& a) {
        if (auto* hst = qobject_cast<THaltestellenDialog*>(a.Dialog); hst && weiterfahrtLaeuft) return ZielWaehlen(hst);
        if (auto* zeit = qobject_cast<TRuckfahrtZeitDialog*>(a.Dialog)) return ZeitAntworten(zeit);
        if (auto* tag = qobject_cast<TTagEingabeDialog*>(a.Dialog)) {
            tag->show();
            QApplication::processEvents();
            tagPlatz = tag->pos();
            if (tagVerschieben) tag->move(*tagVerschieben);
            QTest::mouseClick(tag->ButtonOK, Qt::LeftButton);
            return tag->result();
        }
        return Antworten(a);
    }

    void Weiterfahrt(TFahrtenAusgabeForm& fenster) {
        QAction* weiter = fenster.Aktion("MenuItemWeiterfahrt");
        ASSERT_NE(weiter, nullptr);
        ASSERT_TRUE(weiter->isEnabled());
        weiterfahrtLaeuft = true;
        weiter->trigger();
        QApplication::processEvents();
        weiterfahrtLaeuft = false;
    }

    std::vector<TAnforderung> anforderungen;
    std::string weiterZeit = "19.00";
    bool weiterfahrtLaeuft = false;
    bool zielAbbrechen = false;
    bool zeitAbbrechen = false;
    bool andererTag = false;
    int zielGefragt = 0;
    std::int32_t zielVorschlag = 0;
    std::string zeitTitel;
    QPoint zielPlatz, zeitPlatz, tagPlatz;
    std::optional<QPoint> zielVerschieben, zeitVerschieben, tagVerschieben;
};

// The request of an onward journey: the shown journey's places, the typed time as a departure time on the
// request's day, and as the next destination the node stop of the chosen stop (with the notice).
TEST_F(WeiterfahrtTest, FordertDieWeiterfahrtZumUmsteigeknotenAn) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return WeiterAntworten(a); });
    Starten([&](TMainForm& f) {
        TFahrtenAusgabeForm* fenster = SuchenUndMitschreiben(f, false);
        ASSERT_NE(fenster, nullptr) << (meldungen.empty() ? "" : meldungen[0]);
        const std::int32_t von = fenster->AnzeigeFahrt->Start->Nummer;
        const std::int32_t nach = fenster->AnzeigeFahrt->Ziel->Nummer;
        const auto [mitglied, knoten] = KnotenMitglied(von, nach);
        ASSERT_GT(mitglied, 0);
        ortEingabe = Haltestellen->GetName(mitglied);
        hinweise.clear();

        Weiterfahrt(*fenster);
        EXPECT_EQ(zielGefragt, 1);
        EXPECT_EQ(zielVorschlag, von);
        EXPECT_EQ(zeitTitel, "Uhrzeit eingeben (Weiterfahrt)");
        ASSERT_EQ(anforderungen.size(), 1u);
        const TAnforderung& a = anforderungen[0];
        EXPECT_EQ(a.Code, SucheWeiterfahrt);
        EXPECT_EQ(a.Start, von);
        EXPECT_EQ(a.Ziel, nach);
        EXPECT_EQ(a.SuchZeit, 1900);
        EXPECT_EQ(a.SuchZeitart, 0);
        EXPECT_EQ(a.Tag, MittwochImMaerz());
        EXPECT_EQ(a.WeiterKategorie, 1);
        EXPECT_EQ(a.Weiter, knoten) << "chosen " << Haltestellen->GetName(mitglied);
        EXPECT_EQ(std::count(hinweise.begin(), hinweise.end(), UmsteigeknotenHinweis(*Haltestellen, mitglied, knoten)), 1);
        // Nothing searched: the request is as it was.
        EXPECT_EQ(f.Fahrtwunsch->Start->Nummer, von);
        EXPECT_EQ(f.Fahrtwunsch->Ziel->Nummer, nach);
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

// Cancelling the chooser or the time dialog ends the command without a search.
TEST_F(WeiterfahrtTest, AbbrechenFordertKeineSucheAn) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return WeiterAntworten(a); });
    Starten([&](TMainForm& f) {
        TFahrtenAusgabeForm* fenster = SuchenUndMitschreiben(f, true);
        ASSERT_NE(fenster, nullptr) << (meldungen.empty() ? "" : meldungen[0]);
        ortEingabe = "ostermünde bahnhof";
        const std::vector<std::string> erste = Beine(*Ergebnis(f).GetItem(0));
        struct TFall {
            const char* name;
            bool ziel;
            bool zeit;
            int zeitGefragt;
        };
        for (const TFall& fall : {TFall{"chooser", true, false, 0}, TFall{"time dialog", false, true, 1}}) {
            zielAbbrechen = fall.ziel;
            zeitAbbrechen = fall.zeit;
            zielGefragt = 0;
            zeitTitel.clear();
            Weiterfahrt(*fenster);
            EXPECT_EQ(zielGefragt, 1) << fall.name;
            EXPECT_EQ(zeitTitel.empty() ? 0 : 1, fall.zeitGefragt) << fall.name;
            EXPECT_TRUE(anforderungen.empty()) << fall.name;
            EXPECT_EQ(Beine(*Ergebnis(f).GetItem(0)), erste) << fall.name;
        }
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

// The chooser, the time dialog and the day dialog appear where the record of the return and onward
// dialogs says, each where the one before was left, and the last place is stored back.
TEST_F(WeiterfahrtTest, DieDialogeErscheinenAmGemerktenPlatz) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return WeiterAntworten(a); });
    Starten([&](TMainForm& f) {
        TFahrtenAusgabeForm* fenster = SuchenUndMitschreiben(f, false);
        ASSERT_NE(fenster, nullptr) << (meldungen.empty() ? "" : meldungen[0]);
        ortEingabe = "ostermünde bahnhof";
        TWindowData& platz = DesktopEinstellungen->RuckWeiterEingabeDlgForm;
        platz.SetBounds({120, 90, 320, 190});
        zielVerschieben = QPoint(150, 110);
        zeitVerschieben = QPoint(200, 150);
        tagVerschieben = QPoint(60, 40);
        andererTag = true;

        Weiterfahrt(*fenster);
        EXPECT_EQ(zielPlatz, QPoint(120, 90));
        EXPECT_EQ(zeitPlatz, *zielVerschieben);
        EXPECT_EQ(tagPlatz, *zeitVerschieben);
        EXPECT_EQ(QPoint(platz.Left, platz.Top), *tagVerschieben);
        ASSERT_EQ(anforderungen.size(), 1u);

        // "&Rückfahrt" places its time dialog the same way and stores it back.
        andererTag = false;
        zeitVerschieben = QPoint(90, 70);
        fenster->Aktion("MenuItemRueckfahrt")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(zeitTitel, "Uhrzeit eingeben (Rückfahrt)");
        EXPECT_EQ(zeitPlatz, *tagVerschieben);
        EXPECT_EQ(QPoint(platz.Left, platz.Top), *zeitVerschieben);
        ASSERT_EQ(anforderungen.size(), 2u);
        EXPECT_EQ(anforderungen[1].Code, SucheRueckfahrt);
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

// The onward search itself: from the former destination to the chosen place, departing from the typed
// time; the result window shows the journeys to the new destination.
TEST_F(WeiterfahrtTest, SuchtVomBisherigenZielZumNaechstenZiel) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return WeiterAntworten(a); });
    Starten([&](TMainForm& f) {
        TFahrtenAusgabeForm* fenster = SuchenUndMitschreiben(f, true);
        ASSERT_NE(fenster, nullptr) << (meldungen.empty() ? "" : meldungen[0]);
        const std::int32_t nach = f.Fahrtwunsch->Ziel->Nummer;
        std::int32_t ziel = Haltestellen->NummerVonName("Ostermünde Bahnhof");
        ASSERT_GT(ziel, 0);
        if (Umsteigeknoten) ziel = Umsteigeknoten->KnotenHSt(ziel);
        ortEingabe = "ostermünde bahnhof";
        weiterZeit = "10.00";

        Weiterfahrt(*fenster);
        ASSERT_EQ(anforderungen.size(), 1u);
        EXPECT_EQ(anforderungen[0].SuchZeit, 1000);
        EXPECT_EQ(f.Fahrtwunsch->Start->Nummer, nach);
        EXPECT_EQ(f.Fahrtwunsch->Ziel->Nummer, ziel);
        // The search may move the time on to the first departure at the new start.
        EXPECT_EQ(f.Fahrtwunsch->ZeitArt, TFahrtwunsch::ZeitArtAbfahrt);
        EXPECT_GE(f.Fahrtwunsch->Zeit1, 1000);
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        for (int i = 0; i < Ergebnis(f).Count(); ++i) {
            const TFahrt& fahrt = *Ergebnis(f).GetItem(i);
            EXPECT_GE(fahrt.TeilFahrten.GetItem(0)->TFStartzeit, 1000) << "journey " << i;
        }
        ASSERT_GT(fenster->AnzeigeFahrt->Anzahl(), 0);
        EXPECT_EQ(fenster->AnzeigeFahrt->Start->Nummer, nach);
        EXPECT_EQ(fenster->AnzeigeFahrt->Ziel->Nummer, ziel);
        EXPECT_EQ(Text(f.LabelStartOrt), HaltestellenNameBereinigen(Haltestellen->GetName(nach), 1));
        EXPECT_EQ(Text(f.LabelZielOrt), HaltestellenNameBereinigen(Haltestellen->GetName(ziel), 1));
        Bildschirmfoto(*fenster, "FahrtenAusgabeForm_Weiterfahrt_Ergebnis");
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

}  // namespace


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
        while (zeile < 0 && fenster->Ausgabe().AktFahrt + 1 < Ergebnis(f).Count()) {
            fenster->Aktion("MenuItemSchlechter")->trigger();
            zeile = umstiegsZeile();
        }
        ASSERT_GE(zeile, 0) << "the request gives a journey with a transfer";
        EXPECT_FALSE(fenster->Aktion("ActionMehrUmstZeit")->isEnabled());
        const QRect r = fenster->ListBoxFahrt->visualItemRect(fenster->ListBoxFahrt->item(zeile));
        QTest::mouseClick(fenster->ListBoxFahrt->viewport(), Qt::LeftButton, {}, r.topLeft() + QPoint(20, 3));
        QApplication::processEvents();
        ASSERT_TRUE(fenster->Aktion("ActionMehrUmstZeit")->isEnabled());
        int an = 0, ab = 0;
        fenster->ListBoxFahrt->GewaehlterUmstieg(an, ab);
        const TFahrtPunkt a = *fenster->AnzeigeFahrt->Punkt(an);
        const TFahrtPunkt d = *fenster->AnzeigeFahrt->Punkt(ab);
        TMehrUmstZeitStrecke strecke;
        strecke.LoadFromFahrt(*Ergebnis(f).GetItem(fenster->Ausgabe().AktFahrt), true, false);
        Bildschirmfoto(*fenster, "FahrtenAusgabeForm_MehrUmsteigezeit_vorher");

        fenster->Aktion("ActionMehrUmstZeit")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].rfind("Erhöhung der Mindestumsteigezeit an ", 0), 0u) << meldungen[0];
        meldungen.clear();
        const std::int32_t verfuegbar = HHMMZuMinuten(d.Zeit) - HHMMZuMinuten(a.Zeit);
        EXPECT_EQ(UmstZeitErhohungen->ErhohungFurHSt(d.HSt), verfuegbar - d.MinUmstZeit + 1);
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        // No journey of the new result makes the transfer that was too short now.
        for (int i = 0; i < Ergebnis(f).Count(); ++i) {
            const TFahrt& fahrt = *Ergebnis(f).GetItem(i);
            for (int t = 0; t + 1 < fahrt.TeilFahrten.Count(); ++t) {
                const TTeilFahrt& vor = *fahrt.TeilFahrten.GetItem(t);
                const TTeilFahrt& nach = *fahrt.TeilFahrten.GetItem(t + 1);
                EXPECT_FALSE(vor.TFZielHSt == d.HSt && vor.TFZielzeit == a.Zeit && nach.TFStartzeit == d.Zeit &&
                             vor.LinieMitRichtung() == a.Linie && nach.LinieMitRichtung() == d.Linie)
                    << "journey " << i << " still changes at " << d.HSt << " from " << a.Zeit << " to " << d.Zeit;
            }
        }
        const int gleich = Ergebnis(f).StreckeSuchen(strecke);
        EXPECT_EQ(fenster->Ausgabe().AktFahrt, gleich >= 0 ? gleich : fenster->Ausgabe().ErsteNichtGesperrte());
        EXPECT_EQ(fenster->Ausgabe().MehrUmstZeitStrecke.Anzahl(), 0);
        Bildschirmfoto(*fenster, "FahrtenAusgabeForm_MehrUmsteigezeit_nachher");
        UmstZeitErhohungen->Clear();
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

// A via stop that the best journey's first vehicle passes: the journey through it stays in that vehicle,
// split into two legs of the same trip. Staying in the vehicle is no transfer: no transfer row between
// the two legs, no waiting time and no "!", and no tight-transfer note follows.
TEST_F(MainFormFahrtwunschTest, UeberHaltestelleImSelbenFahrzeugIstKeinUmstieg) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        RabenwaldNachOstermuendeEingeben(f);
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
        ASSERT_NE(fenster, nullptr);
        // A stop passed by the first leg's trip that is its own transfer node (the chooser keeps it).
        TAnzeigeFahrt& anzeige = *fenster->AnzeigeFahrt;
        const std::string linie = anzeige.Punkt(1)->Linie;
        anzeige.ZwischenhalteEinfugen(1, TAnzeigeFahrt::ZwischenhalteAlle);
        std::int32_t uber = 0;
        for (int i = 2;
             i <= anzeige.Anzahl() && anzeige.Punkt(i)->Art == TFahrtPunkt::ArtZwischenhalt && uber == 0;
             ++i) {
            const std::int32_t h = anzeige.Punkt(i)->HSt;
            if (!Umsteigeknoten || Umsteigeknoten->KnotenHSt(h) == h) uber = h;
        }
        ASSERT_GT(uber, 0) << "no intermediate stop on line " << linie;
        OrtWaehlen(f.BitBtnUberHStEingeben, Haltestellen->GetName(uber));
        ASSERT_EQ(f.Fahrtwunsch->UberHSt, uber);
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);

        // The best journey, shown, rides through the via stop on the first vehicle.
        const TFahrt* gezeigt = Ergebnis(f).GetItem(0);
        ASSERT_GE(gezeigt->TeilFahrten.Count(), 2);
        const TTeilFahrt& erste = *gezeigt->TeilFahrten.GetItem(0);
        const TTeilFahrt& zweite = *gezeigt->TeilFahrten.GetItem(1);
        ASSERT_TRUE(BleibtImFahrzeug(erste, zweite))
            << erste.LinieMitRichtung() << " / " << zweite.LinieMitRichtung();
        EXPECT_EQ(erste.TFZielHSt, uber);

        const std::vector<std::string> codes = fenster->ListBoxFahrt->Codes();
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "M1"), 0);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "M2"), 0);
        // No transfer row after the first leg's arrival, and no transfer text there.
        int ankunft = 0;
        for (int i = 1; i <= anzeige.Anzahl() && ankunft == 0; ++i)
            if (anzeige.Punkt(i)->Art == 3) ankunft = i;
        ASSERT_GT(ankunft, 0);
        EXPECT_EQ(std::find(codes.begin(), codes.end(), "U" + std::to_string(ankunft)), codes.end());
        EXPECT_EQ(UmstiegszeileText(fenster->ListBoxFahrt->Daten(), ankunft, 0, false), "");
        Bildschirmfoto(*fenster, "FahrtenAusgabeForm_UeberImSelbenFahrzeug");
    });
}

// The day hint of a day in another timetable period goes away once the day is corrected with "Tag
// ändern..." (which runs under the input lock): the button and "Hinweis zu&m Tag" are then hidden and
// disabled, not left behind doing nothing; the same after the request wizard.
TEST_F(MainFormFahrtwunschTest, TagHinweisVerschwindetNachKorrigiertemTag) {
    int seiten = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (qobject_cast<THaltestellenDialog*>(a.Dialog))
            ortEingabe = ++seiten == 1 ? "rabenwald hbf" : "ostermünde hafen";
        return Antworten(a);
    });
    Starten([&](TMainForm& f) {
        TFahrtwunsch& w = *f.Fahrtwunsch;
        // A day of the next year's period.
        auto tagDerNaechstenPeriode = [&] {
            int jahr = 0, monat = 0, tag = 0, wt = 0;
            HeuteZerlegen(jahr, monat, tag, wt);
            w.Fahrttag.NurTagesart = false;
            w.Fahrttag.Datum = DatumKodieren(jahr + 1, 3, 9);
            w.Fahrttag.FolgeDatum = w.Fahrttag.Datum + 1;
            w.Fahrttag.VTagVornacht = w.Fahrttag.VTag = w.Fahrttag.VTagFolgenacht = 0;
            w.Fahrttag.Geltungszeit.clear();
            ASSERT_TRUE(w.Fahrttag.AusKalenderLaden(*w.Umgebung()));
            f.PanelAktualisieren();
            ASSERT_GT(f.TagHinweisCode, 0);
            ASSERT_TRUE(f.SpeedButtonTagHinweis->isVisible());
            ASSERT_TRUE(f.MenuItemTagHinweis->isEnabled());
        };
        auto keinHinweis = [&](const char* wo) {
            EXPECT_FALSE(w.Fahrttag.NurTagesart) << wo;
            EXPECT_EQ(w.Fahrttag.Datum, MittwochImMaerz()) << wo;
            EXPECT_EQ(f.TagHinweisCode, 0) << wo;
            EXPECT_FALSE(f.SpeedButtonTagHinweis->isVisible()) << wo;
            EXPECT_FALSE(f.SpeedButtonTagHinweis->isEnabled()) << wo;
            EXPECT_FALSE(f.MenuItemTagHinweis->isEnabled()) << wo;
        };
        // "Tag ändern...": the hook's Wednesday in March of this period.
        tagDerNaechstenPeriode();
        QTest::mouseClick(f.BitBtnTag, Qt::LeftButton);
        QApplication::processEvents();
        keinHinweis("Tag ändern");
        Bildschirmfoto(f, "MainForm_TagHinweisKorrigiert");
        // The wizard: start, destination, the same day, time, search.
        tagDerNaechstenPeriode();
        f.ActionVerbindungNeu->trigger();
        QApplication::processEvents();
        ASSERT_EQ(seiten, 2);
        keinHinweis("Neue Verbindung");
    });
}

// "+7" onto a date the calendar does not have: the warning, then the weekday's day types as a day type
// without date; the next step steps the day type, the date stays, and there is no day hint.
TEST_F(MainFormFahrtwunschTest, WocheUeberDasKalenderendeWirdZurTagesart) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        TFahrttag& t = f.Fahrtwunsch->Fahrttag;
        // The last day of the calendar: the sample's calendar ends with the next year.
        int jahr = 0, monat = 0, tag = 0, wt = 0;
        HeuteZerlegen(jahr, monat, tag, wt);
        t.NurTagesart = false;
        t.Datum = DatumKodieren(jahr + 1, 12, 28);
        t.FolgeDatum = t.Datum + 1;
        t.VTagVornacht = t.VTag = t.VTagFolgenacht = 0;
        t.Geltungszeit.clear();
        ASSERT_TRUE(t.AusKalenderLaden(*f.Fahrtwunsch->Umgebung()));
        f.PanelAktualisieren();
        meldungen.clear();

        QTest::mouseClick(f.BitBtnNachsterTag, Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].find("wurde kein Eintrag im Kalender"), std::string::npos) << meldungen[0];
        EXPECT_EQ(t.Datum, DatumKodieren(jahr + 2, 1, 4));
        EXPECT_TRUE(t.NurTagesart);
        EXPECT_EQ(TWochentagsVTage({t.VTagVornacht, t.VTag, t.VTagFolgenacht}), WochentagsVTage(t.Datum));
        EXPECT_EQ(Text(f.LabelTag), ErweiterteEinstellungen->VTageNamen[static_cast<std::size_t>(t.VTag)]);
        EXPECT_FALSE(f.SpeedButtonTagHinweis->isVisible());

        const int vorher = t.VTag;
        QTest::mouseClick(f.BitBtnNachsterTag, Qt::LeftButton);
        EXPECT_EQ(t.Datum, DatumKodieren(jahr + 2, 1, 4));
        EXPECT_NE(t.VTag, vorher);
        EXPECT_EQ(meldungen.size(), 1u);  // no further warning: no date is looked up
    });
}

// The return journey of a journey to a street: the time dialog names the street, as it names a stop.
TEST_F(MainFormFahrtwunschTest, RueckfahrtVonEinerStrasseNenntDieStrasse) {
    std::string ankunft;
    int breite = 0, titelBreite = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* rueck = qobject_cast<TRuckfahrtZeitDialog*>(a.Dialog)) {
            ankunft = Text(rueck->LabelAnkunft);
            rueck->show();
            QApplication::processEvents();
            breite = rueck->width();
            QFont fett = QApplication::font();
            fett.setBold(true);
            titelBreite = QFontMetrics(fett).horizontalAdvance(rueck->windowTitle());
        }
        return Antworten(a);
    });
    Starten([&](TMainForm& f) {
        OrtWaehlen(f.BitBtnStart, "ostermünde hafen");
        ortKategorie = 2;
        OrtWaehlen(f.BitBtnZiel, "rabenwald, marktplatz");
        ortKategorie = 0;
        ASSERT_EQ(f.Fahrtwunsch->Ziel->Kategorie, 2) << f.Fahrtwunsch->Ziel->GetName();
        const std::string strasse = HaltestellenNameBereinigen(f.Fahrtwunsch->Ziel->GetName(), 1);
        QTest::mouseClick(f.BitBtnTag, Qt::LeftButton);
        QTest::mouseClick(f.BitBtnZeit, Qt::LeftButton);
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(Ergebnis(f).Count(), 0) << (meldungen.empty() ? "" : meldungen[0]);
        auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
        ASSERT_NE(fenster, nullptr);
        fenster->Aktion("MenuItemRueckfahrt")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(ankunft.rfind("Ankunft an " + strasse + " am ", 0), 0u) << ankunft;
        // Room for the whole title "Uhrzeit eingeben (Rückfahrt)" beside the title bar's icon and buttons.
        EXPECT_GE(breite, titelBreite + 100);
    });
}
