// The transfer-time commands of the result window offscreen, as a user meets them: the commands follow the
// selected transfer row, the transfer button opens their menu, "Mehr Umsteigezeit" explains the increase
// (the message box with its check box), changes the run's increase table and asks the main window for the
// same connection again; after that search the window selects the journey with the same transfers.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/MyMessageForm.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/WeitereSuche.h"
#include "shell/start/Hilfe.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/fahrt/FahrtDetailListe.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/shell/FahrtenFixture.h"
#include "tests/shell/ShellTestSystem.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"

namespace {

const char* const Umsteigeaktionen[] = {"ActionMehrUmstZeit", "ActionMehrUmstZeitGleicheLinien",
                                        "ActionNormaleUmstZeit", "ActionKeineUmstZeit"};

class FahrtenAusgabeUmsteigezeitTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        // The stops of the small shell system: 4 "Marktplatz", 5 "Altmarkt".
        ::Haltestellen->LoadFromFile(system.ordner.Text() + "LISTEN\\HALT_?");
        PlanerUmgebungBinden(umgebung);
        umgebung.Kalender = nullptr;  // no calendar file here: a journey's day stands as the journey gives it
        wunsch = std::make_unique<TFahrtwunsch>(&umgebung);
        // The fixture's lines have no line plans: showing a journey reports each missing plan. The
        // transfer-time explanation is answered by `antwort`.
        antworter = std::make_unique<ModalAntworter>([this](TModalAnfrage& a) {
            if (a.Text.rfind("Fahrplan der Linie ", 0) == 0) return static_cast<int>(mrOk);
            meldungen.push_back(a);
            return antwort(a);
        });
    }
    void TearDown() override {
        antworter.reset();
        form.reset();
        wunsch.reset();
        GlobaleObjekteFreigeben();
    }

    // The window after a search: 0: line 5 to Marktplatz (8.10), line 12 on at 8.15, the leg's minimum
    // transfer time 2 minutes; 1: line 5 through.
    void FensterOeffnen() {
        form = std::make_unique<TFahrtenAusgabeForm>(umgebung);
        form->Ausgabe().EwigeListeSchreiben = [](const TFahrten&, const std::string&) { return std::string(); };
        form->Ausgabe().Fahrtwunsch = wunsch.get();
        form->SucheAnfordern = [this](const TWeitereSuche& s) {
            anforderungen.push_back(s);
            startNummer = s.Start ? s.Start->Nummer : -1;
            zielNummer = s.Ziel ? s.Ziel->Nummer : -1;
            tagDatum = s.SuchFahrttag ? s.SuchFahrttag->Datum : -1;
        };
        TFahrten& fahrten = form->Ausgabe().FahrtenSuchergebnis;
        fahrten.Add(FixtureFahrt({{"5H", 1, 4, 750, 810}, {"12R", 4, 2, 815, 845}}));
        fahrten.GetItem(0)->TeilFahrten.GetItem(1)->TFMinUmstZeit = 2;
        fahrten.GetItem(0)->FahrtDaten.VDatum = kFahrtDatum;
        fahrten.Add(FixtureFahrt({{"5H", 1, 2, 805, 850}}));
        fahrten.MaxTeilFahrtenBerechnen();
        form->resize(760, 460);
        form->show();
        form->NachSucheZeigen();
        QApplication::processEvents();
    }

    QRect Zeile(int zeile) { return form->ListBoxFahrt->visualItemRect(form->ListBoxFahrt->item(zeile)); }

    // A click into the row beside its transfer button.
    void ZeileAnklicken(int zeile) {
        QTest::mouseClick(form->ListBoxFahrt->viewport(), Qt::LeftButton, {}, Zeile(zeile).topLeft() + QPoint(20, 3));
        QApplication::processEvents();
    }

    // A click on the transfer button of the row: the row is selected and the transfer-time menu opens.
    QMenu* UmstiegsknopfAnklicken(int zeile) {
        const TListBoxButton* b = form->ListBoxFahrt->Umstiegsknoepfe.ZuZeile(zeile);
        if (!b) return nullptr;
        const QPoint p = Zeile(zeile).topLeft() + QPoint((b->Links + b->Rechts) / 2, (b->Oben + b->Unten) / 2);
        QTest::mouseClick(form->ListBoxFahrt->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
        return form->findChild<QMenu*>(QStringLiteral("PopupMenuUmsteigezeit"));
    }

    bool Freigegeben() {
        bool alle = true, keine = true;
        for (const char* n : Umsteigeaktionen) {
            alle = alle && form->Aktion(n)->isEnabled();
            keine = keine && !form->Aktion(n)->isEnabled();
        }
        EXPECT_TRUE(alle || keine) << "the four commands go together";
        return alle;
    }

    ShellTestSystem system;
    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    std::unique_ptr<ModalAntworter> antworter;
    std::unique_ptr<TFahrtenAusgabeForm> form;
    std::function<int(TModalAnfrage&)> antwort = [](TModalAnfrage&) { return static_cast<int>(mrOk); };
    std::vector<TModalAnfrage> meldungen;
    std::vector<TWeitereSuche> anforderungen;  // its pointers are valid only during the call
    static constexpr TDateTime kFahrtDatum = 46094;  // 11.3.2026
    TDateTime tagDatum = -1;
    std::int32_t startNummer = 0, zielNummer = 0;
};

}  // namespace

TEST_F(FahrtenAusgabeUmsteigezeitTest, DieBefehleFolgenDerGewaehltenUmstiegszeile) {
    FensterOeffnen();
    ASSERT_EQ(form->ListBoxFahrt->Codes()[3], "U2");
    EXPECT_FALSE(Freigegeben()) << "no row selected";
    EXPECT_TRUE(form->Aktion("ActionHilfeMehrUmstZeit")->isEnabled());
    ZeileAnklicken(3);
    EXPECT_EQ(form->ListBoxFahrt->currentRow(), 3);
    EXPECT_TRUE(Freigegeben());
    // A point row is no transfer.
    ZeileAnklicken(2);
    EXPECT_FALSE(Freigegeben());
    form->Aktion("ActionMehrUmstZeit")->trigger();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(anforderungen.empty());
    EXPECT_EQ(::UmstZeitErhohungen->Count(), 0);
    // With the transfer selected, a journey without transfers takes the commands away.
    ZeileAnklicken(3);
    EXPECT_TRUE(Freigegeben());
    form->Aktion("MenuItemSchlechter")->trigger();
    ASSERT_EQ(form->Ausgabe().AktFahrt, 1);
    EXPECT_FALSE(Freigegeben());
    EXPECT_TRUE(form->Aktion("ActionHilfeMehrUmstZeit")->isEnabled());
    // The help of the commands (the help file is not installed in the test: the notice names it).
    form->Aktion("ActionHilfeMehrUmstZeit")->trigger();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].Text.find("quorada.chm"), std::string::npos) << meldungen[0].Text;
}

TEST_F(FahrtenAusgabeUmsteigezeitTest, MehrUmsteigezeitErklaertErhoehtUndSuchtDieVerbindungErneut) {
    FensterOeffnen();
    QImage bildMeldung;
    antwort = [&](TModalAnfrage& a) {
        // The box as the user sees it, with its check box ticked.
        TMyMessageDlgInfo info;
        info.CheckBoxCaption = a.CheckBoxText;
        info.CheckBoxChecked = a.CheckBoxHaken;
        const auto box = CreateMyMessageDialog(a.Text, a.MeldungsArt, a.Knoepfe, &info);
        box->show();
        if (box->CheckBox) box->CheckBox->setChecked(true);
        bildMeldung = Bildschirmfoto(*box, "FahrtenAusgabeForm_MehrUmsteigezeit_Hinweis");
        NichtsAbgeschnitten(box.get(), "Hinweis Mehr Umsteigezeit");
        a.CheckBoxHaken = true;
        return static_cast<int>(mrOk);
    };
    QMenu* menu = UmstiegsknopfAnklicken(3);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(form->ListBoxFahrt->currentRow(), 3);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_GT(BildFarben(Bildschirmfoto(*menu, "FahrtenAusgabeForm_Umsteigezeit_Menue")), 2);
    EXPECT_TRUE(Freigegeben());
    Bildschirmfoto(*form, "FahrtenAusgabeForm_Umstieg_gewaehlt");
    QAction* mehr = form->Aktion("ActionMehrUmstZeit");
    ASSERT_TRUE(menu->actions().contains(mehr));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(mehr).center());
    QApplication::processEvents();

    // The explanation: 5 minutes between 8.10 and 8.15 where 2 applied, so 4 more.
    ASSERT_EQ(meldungen.size(), 1u) << meldungen.back().Text;
    const std::string& text = meldungen[0].Text;
    EXPECT_EQ(text.rfind("Erhöhung der Mindestumsteigezeit an Marktplatz:\r\r", 0), 0u) << text;
    EXPECT_NE(text.find("verfügbare Umsteigezeit: #BBB5 min#bbb"), std::string::npos) << text;
    EXPECT_NE(text.find("#BBB5#bbb#FCL808080H#fcl > #BBB12#bbb#FCL808080R#fcl: #BBB2 min#bbb"), std::string::npos)
        << text;
    EXPECT_NE(text.find("#BBBum 4 min#bbb"), std::string::npos) << text;
    EXPECT_EQ(meldungen[0].CheckBoxText, "Diesen Hinweis nicht mehr zeigen");
    EXPECT_GT(BildFarben(bildMeldung), 3);
    EXPECT_FALSE(::GrundEinstellungen->FAusgabeMehrUmstZeitHinweisZeigen) << "the check box was ticked";

    // The table and the request handed to the main window.
    ASSERT_EQ(::UmstZeitErhohungen->Count(), 1);
    EXPECT_EQ(::UmstZeitErhohungen->Items(0)->HSt, 4);
    EXPECT_EQ(::UmstZeitErhohungen->Items(0)->Name, "Marktplatz");
    EXPECT_EQ(::UmstZeitErhohungen->Items(0)->Minuten, 4);
    ASSERT_EQ(anforderungen.size(), 1u);
    EXPECT_EQ(anforderungen[0].Code, SucheUmsteigezeit);
    EXPECT_EQ(anforderungen[0].SuchZeit, -1);
    EXPECT_EQ(tagDatum, kFahrtDatum) << "the shown journey's day";
    EXPECT_EQ(startNummer, form->AnzeigeFahrt->Start->Nummer);
    EXPECT_EQ(zielNummer, form->AnzeigeFahrt->Ziel->Nummer);
    const TMehrUmstZeitStrecke& strecke = form->Ausgabe().MehrUmstZeitStrecke;
    ASSERT_EQ(strecke.UmstHaltestellen.Count(), 1);
    EXPECT_EQ(strecke.UmstHaltestellen.Get(0), 4);
    EXPECT_FALSE(strecke.LinienPruefen);

    // The main window's search brings journeys in another order: the one changing at Marktplatz again,
    // now with a longer transfer, is selected and shown.
    TFahrten& fahrten = form->Ausgabe().FahrtenSuchergebnis;
    fahrten.Clear();
    fahrten.Add(FixtureFahrt({{"5H", 1, 2, 805, 850}}));
    fahrten.Add(FixtureFahrt({{"5H", 1, 4, 750, 810}, {"12R", 4, 2, 830, 900}}));
    form->Ausgabe().AngezeigteFahrtKennung = 0;
    form->NachSucheZeigen();
    ASSERT_EQ(form->Ausgabe().AktFahrt, 0);
    form->MehrUmstZeitFahrtWaehlen();
    EXPECT_EQ(form->Ausgabe().AktFahrt, 1);
    EXPECT_EQ(form->ListBoxFahrten->currentRow(), 1);
    ASSERT_EQ(form->AnzeigeFahrt->Anzahl(), 4);
    EXPECT_EQ(form->AnzeigeFahrt->Punkt(3)->Zeit, 830);
    EXPECT_EQ(form->Ausgabe().MehrUmstZeitStrecke.Anzahl(), 0);

    // The explanation is switched off now: "Keine Umsteigezeit (0 min)" and "Mehr Umsteigezeit" ask nothing.
    ZeileAnklicken(3);
    form->Aktion("ActionKeineUmstZeit")->trigger();
    EXPECT_EQ(::UmstZeitErhohungen->Items(0)->Minuten, KeineUmsteigezeit);
    form->Aktion("ActionMehrUmstZeit")->trigger();
    EXPECT_EQ(::UmstZeitErhohungen->Items(0)->Minuten, 0);
    form->Aktion("ActionNormaleUmstZeit")->trigger();
    EXPECT_EQ(::UmstZeitErhohungen->Count(), 0);
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(anforderungen.size(), 4u);
}

TEST_F(FahrtenAusgabeUmsteigezeitTest, AbbrechenImHinweisAendertNichts) {
    FensterOeffnen();
    antwort = [](TModalAnfrage& a) {
        a.CheckBoxHaken = true;
        return static_cast<int>(mrCancel);
    };
    ZeileAnklicken(3);
    form->Aktion("ActionMehrUmstZeitGleicheLinien")->trigger();
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(::UmstZeitErhohungen->Count(), 0);
    EXPECT_TRUE(::GrundEinstellungen->FAusgabeMehrUmstZeitHinweisZeigen);
    EXPECT_TRUE(anforderungen.empty());
    EXPECT_EQ(form->Ausgabe().MehrUmstZeitStrecke.Anzahl(), 0);
}
