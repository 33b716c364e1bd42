// The editor in the line-timetable window, offscreen on a copy of the sample as a user meets it: edit mode
// by Ctrl+Shift+Space, a time changed by a double click and the answered time dialog, "Speichern", a new
// window and qdtool showing the saved time; commands from the menus "B&earbeiten" and "&Zeiten" by their
// keys; in-place editing with F2; closing with unsaved edits and "Nein" leaving the store's files byte for
// byte; a save after another program has saved the same plan, with its question answered "Nein" and then
// "Ja"; a save that waits for another program saving at the same time. Screenshots of edit mode, of the
// question and of the notice while waiting are kept.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/system/Dateien.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "foundation/ui/ModalSeamUi.h"
#include "foundation/ui/MyDrawGrid.h"
#include "foundation/ui/MyMessageForm.h"
#include "foundation/zeit/Uhrzeit.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/GesperrtWarten.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/TestOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/fenster/FahrplanGitterZeichnung.h"
#include "timetable_window/fenster/FahrplanHinweise.h"
#include "timetable_window/ui/FahrplanEditorBindung.h"
#include "timetable_window/ui/FahrplanForm.h"
#include "timetable_window/ui/editor/EditorZeitEingabeDialog.h"

namespace fs = std::filesystem;

namespace {

std::string DateiBytes(const fs::path& datei) {
    return GanzeDateiLesen(PfadZuText(datei));
}

std::string QdtoolPlan(const fs::path& ordner, const std::string& linie, int vtag) {
    QProcess prozess;
    prozess.start(QString::fromStdString((TestBauOrdner() / "tools" / "qdtool").string()),
                  {QStringLiteral("plan"), QString::fromStdString(ordner.string()),
                   QString::fromStdString(linie), QString::number(vtag)});
    EXPECT_TRUE(prozess.waitForFinished(60000));
    EXPECT_EQ(prozess.exitCode(), 0) << prozess.readAllStandardError().toStdString();
    return prozess.readAllStandardOutput().toStdString();
}

void EditorFensterSchliessen() {
    ModalAntworter nein(mrNo);
    for (TFahrplanForm* f : FahrplanfensterListe()) f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The centre of the grid cell of a trip and row, the cell brought into view.
QPoint ZellenMitte(TFahrplanForm& f, int fahrt, int hst) {
    f.ZelleAnsteuern(fahrt, hst, true);
    QApplication::processEvents();
    const int spalte = TFahrplanGitterZeichnung::FahrtZuSpalte(fahrt, f.StringGrid1->FixedCols());
    return f.StringGrid1->CellRect(spalte, f.Zeichnung().HStZuZeile(hst)).center();
}

// Sets the time of a cell as a user does: a double click as the mouse delivers it (the first click, then
// the second one) and the time typed into the dialog. The number of dialogs asked.
std::size_t ZeitPerDoppelklick(TFahrplanForm& f, int fahrt, int hst, int zeit) {
    ModalAntworter antworter([zeit](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TEditorZeitEingabeDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        Tippen(d->EditZeit, std::to_string(zeit).c_str());
        QTest::keyClick(d->EditZeit, Qt::Key_Return);
        return d->result();
    });
    const QPoint zelle = ZellenMitte(f, fahrt, hst);
    QTest::mouseClick(f.StringGrid1->viewport(), Qt::LeftButton, {}, zelle);
    QTest::mouseDClick(f.StringGrid1->viewport(), Qt::LeftButton, {}, zelle);
    return antworter.Anfragen.size();
}

void EditModusPerTaste(TFahrplanForm& f) {
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 2000));
    QTest::keyClick(f.windowHandle(), Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
}

class FahrplanEditorFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopEinstellungen->EditorLinie = "R7H";
        DesktopEinstellungen->EditorVTag = 1;
        DesktopEinstellungen->EditorX = 1;
        DesktopEinstellungen->EditorY = 1;
    }
    void TearDown() override { EditorFensterSchliessen(); }

    // A window on the plan the desktop settings name, 1000 × 560, switched to edit mode by its key.
    static TFahrplanForm* FensterImEditModus() {
        TFahrplanForm* f = nullptr;
        {
            ModalAntworter antworter(mrOk);
            f = FahrplanfensterNeu(nullptr);
        }
        if (!f) return nullptr;
        f->resize(1000, 560);
        EditModusPerTaste(*f);
        return f;
    }

    QTemporaryDir programm;
    fs::path ordner{programm.path().toStdString()};
    std::string kopie = BeispielKopieren(ordner);
    BeispielGlobaleObjekte beispiel{ordner};
    WartenAufgezeichnet warten;  // the short messages' three seconds
};

}  // namespace

TEST_F(FahrplanEditorFensterTest, ZeitPerDoppelklickAendernSpeichernUndWiederSehen) {
    TFahrplanForm* f = nullptr;
    {
        ModalAntworter antworter(mrOk);
        f = FahrplanfensterNeu(nullptr);
    }
    ASSERT_NE(f, nullptr);
    f->resize(1000, 560);
    ASSERT_EQ(f->Modell().Plan().Linie, "R7H");
    EXPECT_FALSE(f->EditorBindung->MenuBearbeiten->menuAction()->isVisible());
    auto* listen = f->findChild<QMenu*>(QStringLiteral("MenuListen"));
    ASSERT_NE(listen, nullptr);
    EXPECT_FALSE(listen->menuAction()->isVisible()) << "the list editors only in edit mode";
    EditModusPerTaste(*f);
    ASSERT_TRUE(f->IstEditModus());
    EXPECT_TRUE(f->EditorBindung->MenuBearbeiten->menuAction()->isVisible());
    EXPECT_TRUE(f->EditorBindung->MenuZeiten->menuAction()->isVisible());
    EXPECT_TRUE(listen->menuAction()->isVisible());
    EXPECT_TRUE(f->EditorBindung->PanelEditorLeiste->isVisible());

    const TLinienPlan& plan = f->Modell().Plan();
    int hst = 1;
    while (hst < plan.GetHStAnz() && plan.GetZeit(1, hst) == -1) ++hst;
    const int neu = HHMMSumme(plan.GetZeit(1, hst), 3);
    const std::string neuText = HHMMZuPunktText(neu);
    ASSERT_EQ(QdtoolPlan(ordner, "R7H", 1).find(neuText), std::string::npos);

    std::string titel;
    {
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* d = GezeigterDialog<TEditorZeitEingabeDialog>(a);
            if (!d) return static_cast<int>(mrCancel);
            titel = QStringZuAnsi(d->windowTitle());
            Tippen(d->EditZeit, std::to_string(neu).c_str());
            QTest::keyClick(d->EditZeit, Qt::Key_Return);
            return d->result();
        });
        // A double click as the mouse delivers it: the first click, then the second one.
        const QPoint zelle = ZellenMitte(*f, 1, hst);
        QTest::mouseClick(f->StringGrid1->viewport(), Qt::LeftButton, {}, zelle);
        QTest::mouseDClick(f->StringGrid1->viewport(), Qt::LeftButton, {}, zelle);
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
    }
    EXPECT_EQ(titel, "Uhrzeit");
    EXPECT_EQ(plan.GetZeit(1, hst), neu);
    EXPECT_EQ(QStringZuAnsi(f->StatusPanel[0]->text()), "Geändert");
    EXPECT_EQ(f->AktuelleHSt(), hst + 1);  // the cursor moves down
    EXPECT_GT(BildFarben(Bildschirmfoto(f, "FahrplanEditor_ZeitGeaendert")), 5);

    {
        ModalAntworter antworter(mrOk);
        f->Aktion("ActionSpeichern")->trigger();
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    EXPECT_EQ(QStringZuAnsi(f->StatusPanel[0]->text()), "");
    TFahrplanForm* g = nullptr;
    {
        ModalAntworter antworter(mrOk);
        g = FahrplanfensterNeu(nullptr);
    }
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Modell().Plan().GetZeit(1, hst), neu);
    EXPECT_NE(QdtoolPlan(ordner, "R7H", 1).find(neuText), std::string::npos);
}

TEST_F(FahrplanEditorFensterTest, MenuesPerTasteInPlaceUndSchliessenOhneSpeichern) {
    TFahrplanForm* f = FensterImEditModus();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->IstEditModus());
    const TLinienPlan& plan = f->Modell().Plan();
    ASSERT_GE(plan.GetFahrtenAnzahl(), 2);
    const std::string daten = DateiBytes(ordner / "PLAENE" / "ALLE-LFP.GFP");
    const std::string index = DateiBytes(ordner / "PLAENE" / "ALLE-LFP.IND");
    ASSERT_FALSE(daten.empty());

    // "&Zeiten" / "Fahrt 1 Minute &später" on trip 2 from its first row.
    int hst = 1;
    while (hst < plan.GetHStAnz() && plan.GetZeit(2, hst) == -1) ++hst;
    const int vorher = plan.GetZeit(2, hst);
    f->ZelleAnsteuern(2, hst, true);
    f->EditorBindung->MenuZeiten->popup(f->mapToGlobal(QPoint(40, 40)));
    QApplication::processEvents();
    EXPECT_GT(BildFarben(Bildschirmfoto(f->EditorBindung->MenuZeiten, "FahrplanEditor_MenuZeiten")), 2);
    QTest::keyClick(f->EditorBindung->MenuZeiten, Qt::Key_S);
    QApplication::processEvents();
    EXPECT_EQ(plan.GetZeit(2, hst), HHMMSumme(vorher, 1));
    EXPECT_EQ(QStringZuAnsi(f->StatusPanel[0]->text()), "Geändert");

    // "B&earbeiten" / "Spalte nach &links tauschen" on trip 2 moves it to trip 1, the cursor with it.
    f->EditorBindung->MenuBearbeiten->popup(f->mapToGlobal(QPoint(40, 40)));
    QApplication::processEvents();
    EXPECT_GT(BildFarben(Bildschirmfoto(f->EditorBindung->MenuBearbeiten, "FahrplanEditor_MenuBearbeiten")),
              2);
    QTest::keyClick(f->EditorBindung->MenuBearbeiten, Qt::Key_L);
    QApplication::processEvents();
    EXPECT_EQ(plan.GetZeit(1, hst), HHMMSumme(vorher, 1));
    EXPECT_EQ(f->AktuelleFahrt(), 1);

    // In-place editing: F2, a number, Enter; a number beyond 16 bits is refused with a message.
    f->ZelleAnsteuern(1, hst, true);
    f->StringGrid1->setFocus();
    QTest::keyClick(f->StringGrid1, Qt::Key_F2);
    QLineEdit* editor = f->EditorBindung->ZellenEditor();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(QStringZuAnsi(editor->text()), std::to_string(HHMMSumme(vorher, 1)));
    {
        ModalAntworter antworter(mrOk);
        Tippen(editor, "70000");
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
        EXPECT_TRUE(editor->isVisible());
    }
    Tippen(editor, "10734");
    Bildschirmfoto(f, "FahrplanEditor_InPlace");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(plan.GetZeit(1, hst), 10734);

    {
        ModalAntworter antworter(mrNo);
        EXPECT_TRUE(f->close());
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DateiBytes(ordner / "PLAENE" / "ALLE-LFP.GFP"), daten);
    EXPECT_EQ(DateiBytes(ordner / "PLAENE" / "ALLE-LFP.IND"), index);
}

TEST_F(FahrplanEditorFensterTest, HaltestellenEingebenMitNaechsteUndVorige) {
    TFahrplanForm* f = FensterImEditModus();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->IstEditModus());
    const TLinienPlan& plan = f->Modell().Plan();
    const std::int16_t erste = plan.HStNummer[1];
    const std::int16_t zweite = plan.HStNummer[2];
    f->ZelleAnsteuern(1, 1, true);
    std::vector<std::string> beschriftungen;
    int dialoge = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<THaltestellenDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        ++dialoge;
        EXPECT_EQ(QStringZuAnsi(d->windowTitle()), "Haltestelle eingeben");
        beschriftungen.push_back(QStringZuAnsi(d->LabelEingabe->text()));
        if (dialoge == 1) {
            EXPECT_EQ(QStringZuAnsi(d->ButtonOK->text()), "Nächste  >");
            EXPECT_EQ(QStringZuAnsi(d->ButtonZuruck->text()), "<  Vorige");
            Bildschirmfoto(d, "FahrplanEditor_HaltestelleEingeben");
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        } else if (dialoge == 2) {
            QTest::mouseClick(d->ButtonZuruck, Qt::LeftButton);
        } else {
            QTest::mouseClick(d->ButtonAbbrechen, Qt::LeftButton);
        }
        return d->result();
    });
    f->EditorBindung->MenuBearbeiten->popup(f->mapToGlobal(QPoint(40, 40)));
    QApplication::processEvents();
    // "U&hrzeit eingeben..." comes first with the same key: the second H selects "&Haltestellen eingeben...".
    QTest::keyClick(f->EditorBindung->MenuBearbeiten, Qt::Key_H);
    QTest::keyClick(f->EditorBindung->MenuBearbeiten, Qt::Key_H);
    EXPECT_EQ(dialoge, 0);
    QTest::keyClick(f->EditorBindung->MenuBearbeiten, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(dialoge, 3);
    EXPECT_EQ(beschriftungen,
              (std::vector<std::string>{"1. Hal&testelle", "2. Hal&testelle", "1. Hal&testelle"}));
    // The same stops chosen again change nothing.
    EXPECT_EQ(plan.HStNummer[1], erste);
    EXPECT_EQ(plan.HStNummer[2], zweite);
    EXPECT_EQ(f->AktuelleHSt(), 1);
    EXPECT_EQ(QStringZuAnsi(f->StatusPanel[0]->text()), "");
}

// Impossible times as a planner types them: F2 with 2599 and "Uhrzeit eingeben" with 2599 and 40000 are
// refused with a message and the cell keeps its time; the window saves nothing of them.
TEST_F(FahrplanEditorFensterTest, UnmoeglicheZeitenWerdenAbgewiesen) {
    TFahrplanForm* f = FensterImEditModus();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->IstEditModus());
    const TLinienPlan& plan = f->Modell().Plan();
    int hst = 1;
    while (hst < plan.GetHStAnz() && plan.GetZeit(1, hst) == -1) ++hst;
    const int vorher = plan.GetZeit(1, hst);

    f->ZelleAnsteuern(1, hst, true);
    f->StringGrid1->setFocus();
    QTest::keyClick(f->StringGrid1, Qt::Key_F2);
    QLineEdit* editor = f->EditorBindung->ZellenEditor();
    ASSERT_TRUE(editor->isVisible());
    {
        ModalAntworter antworter(mrOk);
        Tippen(editor, "2599");
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text,
                  "Ungültige Uhrzeit. Gültige Werte: 0.00 bis 31.59\r\r#BBB2599#bbb");
        EXPECT_TRUE(editor->isVisible());
    }
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(plan.GetZeit(1, hst), vorher);

    for (const char* eingabe : {"2599", "40000"}) {
        SCOPED_TRACE(eingabe);
        std::vector<std::string> meldungen;
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* d = GezeigterDialog<TEditorZeitEingabeDialog>(a);
            if (!d) {
                meldungen.push_back(a.Text);
                return static_cast<int>(mrOk);
            }
            Tippen(d->EditZeit, eingabe);
            QTest::keyClick(d->EditZeit, Qt::Key_Return);
            return d->result();
        });
        f->ZelleAnsteuern(1, hst, true);
        f->findChild<QAction*>(QStringLiteral("MenuItemUhrzeitEingeben"))->trigger();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].find(std::string(eingabe) == "2599" ? "Ungültige Uhrzeit"
                                                                   : "passt nicht in eine Zelle"),
                  std::string::npos)
            << meldungen[0];
        EXPECT_EQ(plan.GetZeit(1, hst), vorher);
    }
    Bildschirmfoto(f, "FahrplanEditor_UnmoeglicheZeit");
    EXPECT_EQ(QStringZuAnsi(f->StatusPanel[0]->text()), "");
}

namespace {

// The first trip of the plan on whose cell the remarks table gives the text (the cell hint of the grid),
// 0 for none.
int FahrtMitAnmerkung(const TLinienPlan& plan, const TFahrplanAnmerkungen& anmerkungen, const std::string& text) {
    for (int fahrt = 1; fahrt <= plan.GetFahrtenAnzahl(); ++fahrt)
        for (int hst = 1; hst <= plan.GetHStAnz(); ++hst)
            if (anmerkungen.AnmerkungsText(plan.Linie, plan.VTag, plan.GetFussnote(fahrt), hst, fahrt,
                                           plan.GetZeit(fahrt, hst),
                                           plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)]) == text)
                return fahrt;
    return 0;
}

int ErsteZeit(const TLinienPlan& plan, int fahrt) {
    for (int hst = 1; hst <= plan.GetHStAnz(); ++hst)
        if (plan.GetZeit(fahrt, hst) >= 0) return plan.GetZeit(fahrt, hst);
    return -1;
}

}  // namespace

// The sample's remark on the second trip of 520H as a planner meets it: after "Sp&alte löschen" on the first
// trip the window shows the remark on the same trip (now the first), "Speichern" writes FPANMERK.TXT so, and
// a new window over the saved plan and the file shows it there and on no other trip.
TEST_F(FahrplanEditorFensterTest, AnmerkungFolgtDerFahrtNachSpalteLoeschenUndSpeichern) {
    const std::string text = "Anschluss an die Hafenfähre";
    DesktopEinstellungen->EditorLinie = "520H";
    TFahrplanForm* f = nullptr;
    {
        ModalAntworter antworter(mrOk);
        f = FahrplanfensterNeu(nullptr);
    }
    ASSERT_NE(f, nullptr);
    f->resize(1000, 560);
    const TLinienPlan& plan = f->Modell().Plan();
    ASSERT_EQ(plan.Linie, "520H");
    ASSERT_EQ(FahrtMitAnmerkung(plan, *FahrplanAnmerkungen, text), 2);
    const int zeitDerFahrt = ErsteZeit(plan, 2);
    const int fahrtenVorher = plan.GetFahrtenAnzahl();
    EditModusPerTaste(*f);
    ASSERT_TRUE(f->IstEditModus());

    int hst = 1;
    while (hst < plan.GetHStAnz() && plan.GetZeit(1, hst) == -1) ++hst;
    f->ZelleAnsteuern(1, hst, true);
    {
        ModalAntworter antworter(mrOk);
        f->findChild<QAction*>(QStringLiteral("MenuItemSpalteLoschen"))->trigger();
    }
    ASSERT_EQ(plan.GetFahrtenAnzahl(), fahrtenVorher - 1);
    EXPECT_EQ(ErsteZeit(plan, 1), zeitDerFahrt);
    EXPECT_EQ(FahrtMitAnmerkung(plan, *plan.Anmerkungen, text), 1);
    EXPECT_GT(BildFarben(Bildschirmfoto(f, "FahrplanEditor_AnmerkungFolgtDerFahrt")), 5);
    {
        ModalAntworter antworter(mrOk);
        f->Aktion("ActionSpeichern")->trigger();
    }
    EXPECT_EQ(QStringZuAnsi(f->StatusPanel[0]->text()), "");

    TFahrplanAnmerkungen gelesen;
    gelesen.LoadFromFile(PfadZuText(ordner / "DATA" / "FPANMERK.TXT"));
    TFahrplanForm* g = nullptr;
    {
        ModalAntworter antworter(mrOk);
        g = FahrplanfensterNeu(nullptr);
    }
    ASSERT_NE(g, nullptr);
    const TLinienPlan& neu = g->Modell().Plan();
    ASSERT_EQ(neu.GetFahrtenAnzahl(), fahrtenVorher - 1);
    EXPECT_EQ(ErsteZeit(neu, 1), zeitDerFahrt);
    EXPECT_EQ(FahrtMitAnmerkung(neu, gelesen, text), 1) << "the file";
    EXPECT_EQ(FahrtMitAnmerkung(neu, *neu.Anmerkungen, text), 1) << "the new window";
    for (int fahrt = 2; fahrt <= neu.GetFahrtenAnzahl(); ++fahrt)
        for (int zeile = 1; zeile <= neu.GetHStAnz(); ++zeile)
            EXPECT_EQ(ZeitzellenHinweis(neu, fahrt, zeile).Kurz, "") << fahrt << ":" << zeile;
}

TEST_F(FahrplanEditorFensterTest, EineZwischendurchGespeicherteAenderungGehtNichtStillVerloren) {
    DesktopEinstellungen->EditorLinie = "510H";
    TFahrplanForm* f = FensterImEditModus();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->IstEditModus());
    const TLinienPlan& plan = f->Modell().Plan();
    ASSERT_EQ(plan.Linie, "510H");
    const auto zeile = [&plan](const char* name) {
        for (int hst = 1; hst <= plan.GetHStAnz(); ++hst)
            if (plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)] == Haltestellen->NummerVonName(name))
                return hst;
        return 0;
    };
    const int ziegelei = zeile("Kühlenbrück Ziegelei");
    const int post = zeile("Mühlweiler Post");
    ASSERT_GT(ziegelei, 0);
    ASSERT_GT(post, 0);
    ASSERT_EQ(plan.GetZeit(2, ziegelei), 622);
    ASSERT_EQ(plan.GetZeit(2, post), 635);
    // Trip 2 of 510H-1 as a program that opens the copy now reads it: {Ziegelei, Post}.
    const auto gespeichert = [&] {
        TGesamtfahrplan g(Haltestellen);
        g.OrdnerOeffnen(kopie + "PLAENE\\");
        TLinienPlan p(Haltestellen);
        EXPECT_TRUE(g.LinienPlanLesen("510H", 1, p));
        return std::vector<int>{p.GetZeit(2, ziegelei), p.GetZeit(2, post)};
    };

    // Another program, which read the store as well, moves the time at Kühlenbrück Ziegelei and saves.
    {
        TGesamtfahrplan anderes(Haltestellen);
        anderes.OrdnerOeffnen(kopie + "PLAENE\\");
        TLinienPlan p(Haltestellen);
        ASSERT_TRUE(anderes.LinienPlanLesen("510H", 1, p));
        p.SetZeitenModell(1);  // explicit times, as the editor edits them
        p.SetZeit(2, ziegelei, 623);
        ASSERT_TRUE(anderes.SchreibKlammer([&] { return anderes.LinienPlanSchreiben(p); }));
    }
    EXPECT_NE(QdtoolPlan(ordner, "510H", 1).find(" 6.23 "), std::string::npos);

    // This window moves the time at Mühlweiler Post by a double click and the time dialog.
    ASSERT_EQ(ZeitPerDoppelklick(*f, 2, post, 636), 1u);
    ASSERT_EQ(plan.GetZeit(2, post), 636);

    // "Speichern" asks before it writes over the other program's save; "Nein" writes nothing.
    const auto speichern = [&](int antwort) {
        std::vector<std::string> texte;
        ModalAntworter antworter([&](TModalAnfrage& a) {
            texte.push_back(a.Text);
            TMyMessageDlgInfo info;
            info.FocusButton = a.FokusKnopf;
            const auto box = CreateMyMessageDialog(a.Text, a.MeldungsArt, a.Knoepfe, &info);
            box->show();
            QApplication::processEvents();
            EXPECT_GT(BildFarben(Bildschirmfoto(*box, "FahrplanEditor_FremdeAenderung_Frage")), 2);
            NichtsAbgeschnitten(box.get(), "Frage vor dem Überschreiben");
            return antwort;
        });
        f->Aktion("ActionSpeichern")->trigger();
        return texte;
    };
    const std::vector<std::string> frage = {
        "Der Fahrplan der Linie #BBB510H#bbb für #BBBMo-Fr#bbb wurde inzwischen von einem anderen Programm "
        "oder Fenster im Gesamtfahrplan geändert.\r\rSollen diese Änderungen mit Ihren #BBBüberschrieben#bbb "
        "werden?\r\rBei „Nein“ wird nicht gespeichert; Ihre Änderungen bleiben im Fenster."};
    EXPECT_EQ(speichern(mrNo), frage);
    EXPECT_EQ(gespeichert(), (std::vector<int>{623, 635}));
    EXPECT_EQ(QStringZuAnsi(f->StatusPanel[0]->text()), "Geändert");
    EXPECT_EQ(plan.GetZeit(2, post), 636);
    EXPECT_GT(BildFarben(Bildschirmfoto(f, "FahrplanEditor_FremdeAenderung_Nein")), 5);

    // "Ja" writes the window's plan over it.
    EXPECT_EQ(speichern(mrYes), frage);
    EXPECT_EQ(gespeichert(), (std::vector<int>{622, 636}));
    EXPECT_EQ(QStringZuAnsi(f->StatusPanel[0]->text()), "");
}

// "Speichern" while another program is saving the same timetable system: after a second and a half the
// notice over the window says so; once the other program is done, the window saves without a question,
// and both saves are in the store.
TEST_F(FahrplanEditorFensterTest, SpeichernWartetMitHinweisAufEinAnderesProgramm) {
    DesktopEinstellungen->EditorLinie = "510H";
    TFahrplanForm* f = FensterImEditModus();
    ASSERT_NE(f, nullptr);
    const TLinienPlan& plan = f->Modell().Plan();
    int hst = 1;
    while (hst < plan.GetHStAnz() && plan.GetZeit(2, hst) == -1) ++hst;
    const int neu = HHMMSumme(plan.GetZeit(2, hst), 1);
    ASSERT_EQ(ZeitPerDoppelklick(*f, 2, hst, neu), 1u);

    // The other program is inside its write bracket and has saved 520H-1 there.
    TGesamtfahrplan anderes(Haltestellen);
    anderes.OrdnerOeffnen(kopie + "PLAENE\\");
    anderes.CloseStream();
    anderes.OpenStream(GfpModusLesenSchreiben);
    TLinienPlan p520(Haltestellen);
    ASSERT_TRUE(anderes.LinienPlanLesen("520H", 1, p520));
    p520.Verlauf = "@Gespeichert vom anderen Programm";
    ASSERT_TRUE(anderes.LinienPlanSchreiben(p520));

    // The notice as the program shows it; two seconds into the wait the other program is done.
    GesperrtWarten sperrWarten;
    HinweisSetzen(&HinweisMitFenster);
    std::string hinweis;
    sperrWarten.Bei(2000, [&] {
        TKurzMeldungForm* meldung = GeteilteKurzMeldung();
        ASSERT_NE(meldung, nullptr);
        EXPECT_TRUE(meldung->isVisible());
        hinweis = QStringZuAnsi(meldung->LabelMeldung->text());
        EXPECT_GT(BildFarben(Bildschirmfoto(*meldung, "FahrplanEditor_WartenAufAnderesProgramm")), 2);
        NichtsAbgeschnitten(meldung, "Hinweis beim Warten auf ein anderes Programm");
        anderes.CloseStream();
    });
    {
        ModalAntworter antworter(mrOk);
        f->Aktion("ActionSpeichern")->trigger();
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    EXPECT_EQ(sperrWarten.Gewartet, 2000);
    EXPECT_EQ(hinweis, "Ein anderes Programm speichert gerade den Gesamtfahrplan. Bitte warten …");
    EXPECT_EQ(GeteilteKurzMeldung(), nullptr);
    EXPECT_EQ(QStringZuAnsi(f->StatusPanel[0]->text()), "");

    TGesamtfahrplan g(Haltestellen);
    g.OrdnerOeffnen(kopie + "PLAENE\\");
    TLinienPlan gespeichert(Haltestellen);
    ASSERT_TRUE(g.LinienPlanLesen("510H", 1, gespeichert));
    EXPECT_EQ(gespeichert.GetZeit(2, hst), neu);
    ASSERT_TRUE(g.LinienPlanLesen("520H", 1, gespeichert));
    EXPECT_EQ(gespeichert.Verlauf, "@Gespeichert vom anderen Programm");
}
