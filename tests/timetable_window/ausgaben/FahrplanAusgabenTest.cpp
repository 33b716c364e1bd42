// The output launches of the timetable window, driven through a recording stand-in of the window and
// recording stand-ins of the outputs registered in the slots.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "fares/TarifPunkte.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Fehler.h"
#include "settings/module/AbAnPlanEinstellungen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "shell/auswahl/LinienAuswahl.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/LinienPlanAttribute.h"
#include "timetable/plaene/LinienPlanTextausgabe.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ausgaben/FahrplanAusgaben.h"
#include "timetable_window/ausgaben/HStPlanAnzeige.h"
#include "timetable_window/werkzeuge/Kurstabelle.h"

namespace {

// A printer that records the job and draws onto an image.
class AufnahmeDrucker : public TDruckAusgabe {
public:
    // Members are built in declaration order, and each one draws on the one before it: the painter
    // paints on the 200×200 image, the canvas wraps the painter, and the enhanced canvas wraps the
    // canvas. Reordering the fields would hand a member an object that is not built yet. The image
    // size matches PageWidth and PageHeight.
    AufnahmeDrucker() : bild(200, 200, QImage::Format_RGB32), maler(&bild), canvas(&maler), enh(&canvas) {}
    void SetTitle(const std::string& t) override { Titel = t; }
    void SetOrientation(int a) override { Ausrichtung = a; }
    void SetCopies(int) override {}
    // Each document starts counting pages at 1. It also moves the process's working directory to
    // the system temp folder. Tests then compare the working directory before and after a command,
    // so a command that prints must put it back itself.
    void BeginDoc() override {
        Protokoll.push_back("BeginDoc");
        Seite = 1;
        std::filesystem::current_path(std::filesystem::temp_directory_path());
    }
    void EndDoc() override { Protokoll.push_back("EndDoc"); }
    void Abort() override { Protokoll.push_back("Abort"); }
    // Counting pages here lets AufnahmeTabelle record the page it was drawn on. In the booklet
    // test, the third table lands on "Seite 2" after one NewPage.
    void NewPage() override {
        Protokoll.push_back("NewPage");
        ++Seite;
    }
    int PageWidth() const override { return 200; }
    int PageHeight() const override { return 200; }
    // Every table must draw on this one canvas; AufnahmeTabelle::Drucken checks this by address.
    TEnhCanvas& DruckCanvas() override { return enh; }

    std::string Titel;
    int Ausrichtung = -1;
    int Seite = 0;
    std::vector<std::string> Protokoll;

private:
    QImage bild;
    QPainter maler;
    TCanvas canvas;
    TEnhCanvas enh;
};

// The window as the launches see it; every call is recorded.
class AufnahmeFenster : public TAusgabeFenster {
public:
    // All three course tables are created, then named "4", "5" and "6". The name that reaches
    // BildfahrplanErstellen then shows which table a command picked.
    explicit AufnahmeFenster(TLinienPlan& plan) : plan(plan) {
        for (TKurstabelle& t : kurse) KurstabelleErstellen(t);
        kurse[0].Name = "4";
        kurse[1].Name = "5";
        kurse[2].Name = "6";
    }
    const TLinienPlan& AusgabePlan() const override { return plan; }
    int AusgabeHSt() const override { return HSt; }
    int AusgabeFahrt() const override { return Fahrt; }
    std::vector<int> MarkierteHSt() const override { return ZeilenMarken; }
    std::vector<int> MarkierteFahrten() const override { return FahrtMarken; }
    // The argument is clamped to 4..6 and shifted to an index. So 4 gives index 0 (table "4") and
    // 6 gives index 2 (table "6"). Anything below 4 falls to the first table and anything above 6
    // to the last. The graphical-timetable tests expect type 1 to arrive at table "4", type 2 at
    // "5" and type 3 at "6".
    const TKurstabelle& AusgabeKurstabelle(int vtag) const override {
        return kurse[static_cast<std::size_t>(std::clamp(vtag, 4, 6) - 4)];
    }
    void AusgabeMenuZustandeSetzen() override { P("MenuZustandeSetzen"); }
    // The plan and the current row go to the display slot only when a slot is registered. With no
    // slot, the call is only recorded.
    void HStPlanZeigen() override {
        P("HStPlanZeigen");
        if (HStPlanAnzeigeSlot()) HStPlanAnzeigeSlot()(plan, HSt);
    }
    bool UmsteigeknotenZeigen() const override { return Umsteigeknoten; }
    // Every title is kept, so a test can see which job a print dialog was opened for. Setting
    // DruckDialogOk to false plays a user who cancels the print dialog.
    bool DruckDialog(const std::string& titel) override {
        P("DruckDialog");
        DruckTitel.push_back(titel);
        return DruckDialogOk;
    }
    // The proposals are stored before anything else, so a test can check them even when the dialog
    // is cancelled. An empty ExportDatei means cancel. Otherwise the chosen file and 1-based
    // filter position go back to the caller, as a real save dialog would return them.
    bool ExportDialog(std::string& datei, int& filterIndex, const std::string& ordner) override {
        VorgeschlagenerName = datei;
        VorgeschlagenerFilter = filterIndex;
        VorgeschlagenerOrdner = ordner;
        if (ExportDatei.empty()) return false;
        datei = ExportDatei;
        filterIndex = ExportFilterIndex;
        return true;
    }
    // Gesperrt always holds the latest state. Tests check it is false after errors and cancels,
    // which proves the command unlocked the window again.
    void FensterSperren(bool gesperrt) override {
        Gesperrt = gesperrt;
        P(gesperrt ? "Sperren" : "Freigeben");
    }
    void FortschrittAnlegen(const std::string& text, bool abbrechbar) override {
        FortschrittDa = true;
        P("FortschrittAnlegen:" + text + (abbrechbar ? ":abbrechbar" : ""));
    }
    // When the progress text equals AbbrechenBei, the user is taken to have cancelled at that
    // step. From then on FortschrittAbgebrochen returns true. For example, "Seite 1 wird
    // gedruckt..." cancels only once the first page has started.
    void FortschrittText(const std::string& text) override {
        P("Text:" + text);
        if (AbbrechenBei == text) Abgebrochen = true;
    }
    void FortschrittZeigen(bool sichtbar) override {
        FortschrittSichtbar = sichtbar;
        P(sichtbar ? "FortschrittZeigen" : "FortschrittVerbergen");
    }
    bool FortschrittAbgebrochen() const override { return Abgebrochen; }
    // Both flags are cleared so tests can check the progress display is gone after every path,
    // including errors.
    void FortschrittFreigeben() override {
        FortschrittDa = false;
        FortschrittSichtbar = false;
        P("FortschrittFreigeben");
    }
    // The entry reads "Einzelobjekt:" plus the name, with ":Dialog" when the print dialog is
    // wanted and ":leer" for a null object. Printing always reports success.
    bool EinzelobjektDrucken(std::unique_ptr<TDruckObjekt> objekt, const std::string& name,
                             bool mitDruckdialog) override {
        P("Einzelobjekt:" + name + (mitDruckdialog ? ":Dialog" : "") + (objekt ? "" : ":leer"));
        return true;
    }
    // Setting DruckablageOk to false plays the user declining the print tray. The command must
    // then add nothing.
    bool DruckablageFragen() override {
        P("DruckablageFragen");
        return DruckablageOk;
    }
    // The entry joins kind, number and entry name. For example, the short timetable gives
    // "Druckablage:Kurzfahrplan:0:Kurzfahrplan: 510 ab Rabenwald Hbf, Montag bis Freitag".
    void DruckablageHinzufuegen(const std::string& art, int geschlecht, std::unique_ptr<TDruckObjekt> objekt,
                                const std::string& name) override {
        P("Druckablage:" + art + ":" + std::to_string(geschlecht) + ":" + name + (objekt ? "" : ":leer"));
    }
    bool DruckablageVorhanden() const override { return true; }
    // This text is appended to the confirmation for marked stops, which ends "… gedruckt (auf
    // PDF)."
    std::string Druckerbeschreibung() const override { return " (auf PDF)"; }
    TDruckAusgabe& AusgabeDrucker() override { return Drucker; }
    // The entry records the title plus the proposed line and type the command offered. On confirm,
    // the proposal is replaced by GewaehlteLinien, a comma-separated list such as "123,7H".
    bool LinienWaehlen(TLinieOffnenDaten& daten, const std::string& titel) override {
        P("LinienWaehlen:" + titel + ":" + daten.Linie + ":" + std::to_string(daten.VTag));
        if (!LinienAuswahlOk) return false;
        daten.Linie = GewaehlteLinien;
        return true;
    }
    // The entry records the proposed type, and ":Warnung" when the command asks for the warning. A
    // TagVTag of 0 keeps the proposal; any other value plays a user who picks that type.
    bool TagWaehlen(TSondertagesatz& sondertage, int& vtag, bool warnen) override {
        P("TagWaehlen:" + std::to_string(vtag) + (warnen ? ":Warnung" : ""));
        TagSondertage = sondertage;
        if (!TagOk) return false;
        if (TagVTag) vtag = TagVTag;
        return true;
    }
    bool TarifpunkteVerfuegbar() const override { return true; }
    void TarifpunkteZeigen(const TTarifPunkte& punkte) override {
        P("Tarifpunkte:" + std::to_string(punkte.Count()));
    }
    bool VerkehrsunternehmenVerfuegbar() const override { return true; }
    // Only the first line and the extra text are recorded. The operator test expects "510"
    // followed by " (Linie 510)".
    void VerkehrsunternehmenZeigen(const std::vector<std::string>& linien,
                                   const std::string& zusatz) override {
        P("Verkehrsunternehmen:" + linien.at(0) + zusatz);
    }
    void KurzMeldung(const std::string& text) override { P("KurzMeldung:" + text); }
    bool SymbolschriftNurErsatzname() const override { return Symbolschrift; }

    void P(const std::string& s) { Protokoll.push_back(s); }
    // Hat only checks that an entry exists anywhere in the log. Tests that care about order
    // compare the whole Protokoll vector instead.
    bool Hat(const std::string& s) const {
        return std::find(Protokoll.begin(), Protokoll.end(), s) != Protokoll.end();
    }

    // This is a reference to the plan the fixture owns. The fixture declares plan before fenster
    // so the plan is alive for the window's whole life.
    TLinienPlan& plan;
    std::array<TKurstabelle, 3> kurse;
    // Row 1 and trip 1 are the starting cursor. Tests move them to pick another stop row or trip.
    int HSt = 1;
    int Fahrt = 1;
    std::vector<int> ZeilenMarken;
    std::vector<int> FahrtMarken;
    bool Umsteigeknoten = false;
    bool DruckDialogOk = true;
    std::vector<std::string> DruckTitel;  // the job title of each print dialog
    std::string ExportDatei;
    int ExportFilterIndex = 1;
    std::string VorgeschlagenerName;
    int VorgeschlagenerFilter = 0;
    std::string VorgeschlagenerOrdner;
    bool Gesperrt = false;
    bool FortschrittDa = false;
    bool FortschrittSichtbar = false;
    bool Abgebrochen = false;
    // A progress text equal to this value marks the user's cancel; see FortschrittText.
    std::string AbbrechenBei;
    bool DruckablageOk = true;
    // The printer lives inside the window, so tables loaded through the services can reach its
    // page counter and canvas.
    AufnahmeDrucker Drucker;
    bool LinienAuswahlOk = true;
    std::string GewaehlteLinien;
    bool TagOk = true;
    // A value of 0 means the day dialog keeps the type the command proposed.
    int TagVTag = 0;
    TSondertagesatz TagSondertage;
    bool Symbolschrift = false;
    std::vector<std::string> Protokoll;
};

// This is a print object with no behaviour of its own. It only needs to be non-null, so
// EinzelobjektDrucken and DruckablageHinzufuegen log no ":leer".
class DummyObjekt : public TDruckObjekt {};

// A departure/arrival plan that records what it was built for.
class AufnahmeAbAnPlan : public TAbAnPlanAusgabe {
public:
    // The plan writes into the window's log by reference. Its "Drucken:" entries therefore appear
    // in order among the window's own calls.
    explicit AufnahmeAbAnPlan(std::vector<std::string>& protokoll, std::string name)
        : protokoll(protokoll), name(std::move(name)) {}
    void Drucken(bool ankunft) override {
        protokoll.push_back("Drucken:" + name + (ankunft ? ":Ankunft" : ""));
    }
    std::vector<std::string>& protokoll;
    std::string name;
};

// The numbers are joined with commas, with no comma before the first. So {1, 2, 3} gives "1,2,3"
// and an empty vector gives "".
std::string Typen(const std::vector<int>& vtage) {
    std::string s;
    for (int v : vtage) s += (s.empty() ? "" : ",") + std::to_string(v);
    return s;
}

class FahrplanAusgabenTest : public ::testing::Test {
protected:
    // Fields are built in declaration order. The test system comes first, because Plan needs the
    // global stop list it creates. Next comes the plan "510H" of type 1: stops 1 to 3, trips
    // leaving at 7:00, 8:00 and 9:00, five minutes apart. Then the window, which refers to the
    // plan, and then the outputs, which refer to the window.
    FahrplanAusgabenTest()
        : plan(FahrplanTestSystem::Plan("510H", 1,
                                        {{1, {700, 800, 900}}, {2, {705, 805, 905}}, {3, {710, 810, 910}}})),
          fenster(*plan),
          ausgaben(fenster) {}
    // The global services and the display slot are cleared so lambdas from this test, which
    // capture its fields, cannot outlive it. The working directory is restored through the
    // error_code overload, so a failure cannot throw out of the destructor.
    ~FahrplanAusgabenTest() override {
        FahrplanAusgabeDienste() = {};
        HStPlanAnzeigeSlot() = {};
        std::error_code f;
        std::filesystem::current_path(startOrdner, f);
    }

    // The texts of the message boxes that were shown.
    static std::vector<std::string> Meldungen(const ModalAntworter& antworter) {
        std::vector<std::string> texte;
        for (const TModalAnfrage& a : antworter.Anfragen)
            if (a.Art == TModalArt::Meldung) texte.push_back(a.Text);
        return texte;
    }

    // This is captured before any command can run the printer's BeginDoc, which changes the
    // working directory.
    std::filesystem::path startOrdner = std::filesystem::current_path();
    FahrplanTestSystem system;
    std::unique_ptr<TLinienPlan> plan;
    AufnahmeFenster fenster;
    TFahrplanAusgaben ausgaben;
    // This refers to the one global set of services. Tests assign lambdas to it, and the
    // destructor resets it.
    TFahrplanAusgabeDienste& dienste = FahrplanAusgabeDienste();
};

// ---- periods ----

class PeriodenTest : public FahrplanAusgabenTest {
protected:
    // The system colour table gets grey (192,192,192) as colour 15 and colour 50 as (200,220,240).
    // Period 3 is coloured with 50, and footnote 4 belongs to period 3. The index is rebuilt after
    // the add so lookups find footnote 4.
    void SetUp() override {
        system.Farben("15;Grau;192;192;192;;;;;;\r\n50;Ferien;200;220;240;;;;;;\r\n");
        auto periode = std::make_unique<TFussnotenPeriode>();
        periode->PER = 3;
        periode->FARBEBG = 50;
        periode->TEXT = "Sommerferien";
        FussnotenPerioden->Add(std::move(periode));
        auto fussnote = std::make_unique<TFussnote>();
        fussnote->FN = 4;
        fussnote->PER = 3;
        Fussnoten->Add(std::move(fussnote));
        Fussnoten->IndexNeuAufbauen();
    }
};

// Footnote 4 on trip 2 puts period 3 on that trip. Trips 1 and 3 have none, so PlanPerioden gives
// {3, 0}, with 0 for trips without a period coming last. The question shows each period's colour
// in hex: 200,220,240 becomes c8dcf0, and the grey 192 becomes c0c0c0. The answer mrSelect is
// passed back unchanged.
TEST_F(PeriodenTest, ZweiPeriodenFragenMitEinerZeileJePeriodeOhnePeriodeZuletzt) {
    plan->SetFussnote1(2, 4);
    EXPECT_EQ(PlanPerioden(*plan), (std::vector<int>{3, 0}));
    ModalAntworter antworter(mrSelect);
    EXPECT_EQ(ausgaben.PeriodenAbfragen(), mrSelect);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& a = antworter.Anfragen[0];
    EXPECT_EQ(a.MeldungsArt, mdInformation);
    EXPECT_EQ(a.Knoepfe, Knopf(mbOK) | Knopf(mbAbbrechen) | Knopf(mbAuswaehlen));
    EXPECT_EQ(
        a.Text,
        "Dieser Fahrplan enthält unterschiedliche Perioden:\r\r"
        " #BCLc8dcf0- Sommerferien  #bcl\r"
        " #BCLc0c0c0- nicht betroffene Fahrten (ohne Periode)  #bcl\r"
        "\rKlicken Sie auf #BBBOK#bbb, um #UUUalle#uuu Fahrten zu drucken, oder auf #BBBAuswählen#bbb, um "
        "#UUUeinzelne Perioden#uuu für den Ausdruck auszuwählen, wodurch der Fahrplan übersichtlicher "
        "wird.");
}

TEST_F(PeriodenTest, OhnePeriodenOderMitAusgeschlossenerPeriodeOhneFrage) {
    ModalAntworter antworter(mrCancel);
    // No trip has a period.
    EXPECT_EQ(ausgaben.PeriodenAbfragen(), mrOk);
    // A period only on a trip barred from stop timetables counts for nothing.
    plan->SetFussnote1(2, 4);
    plan->SetFahrtFurAushangAktiv(2, false);
    EXPECT_EQ(ausgaben.PeriodenAbfragen(), mrOk);
    // The stored settings already leave period 3 out.
    plan->SetFahrtFurAushangAktiv(2, true);
    QuoradaEinstellungen->HStPlan().NichtPerioden.Add(3);
    EXPECT_EQ(ausgaben.PeriodenAbfragen(), mrOk);
    EXPECT_TRUE(antworter.Anfragen.empty());
    // Without it the question comes.
    QuoradaEinstellungen->HStPlan().NichtPerioden.Clear();
    EXPECT_EQ(ausgaben.PeriodenAbfragen(), mrCancel);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
}

// ---- stop timetables ----

TEST_F(FahrplanAusgabenTest, AendernDerFilterwarnungMerktSeiteUndOeffnetDenDialogErneut) {
    // The first filter warning answers mrChange, which makes the command reopen the options
    // dialog. The second answers mrOk. The recorded tab page shows that the reopened dialog starts
    // on "TabSheetFahrten" rather than the page stored before.
    std::vector<std::string> aufrufe;
    int warnungen = 0;
    dienste.HStPlanDialogAusfuhren = [&](THStPlanEinstellungen& d, bool drucken, std::int32_t hst,
                                         const std::string& linie, bool markiert) {
        aufrufe.push_back(std::string(drucken ? "drucken" : "zeigen") + ":" + std::to_string(hst) + ":" +
                          linie + (markiert ? ":markiert" : "") + ":" +
                          EditorEinstellungen->HStPlanDlgTabSheet);
        // The file name carries the call count, so the value that ends up stored shows which
        // dialog run's settings were kept: "liste2.txt" means the second.
        d.HStListeDateiname = "liste" + std::to_string(aufrufe.size()) + ".txt";
        return true;
    };
    dienste.HStPlanFilterWarnung = [&](const THStPlanEinstellungen& d) {
        // It checks the settings the dialog left, already stored.
        EXPECT_EQ(&d, &QuoradaEinstellungen->HStPlan());
        // Only the first call answers mrChange; every later call answers mrOk, which ends the loop
        // after one reopening.
        return ++warnungen == 1 ? mrChange : mrOk;
    };
    int gezeigt = 0;
    // Exactly one display is expected, after the second dialog run, for the cursor row 2.
    HStPlanAnzeigeSlot() = [&](const TLinienPlan&, int hst) {
        EXPECT_EQ(hst, 2);
        ++gezeigt;
    };
    fenster.HSt = 2;
    EditorEinstellungen->HStPlanDlgTabSheet = "TabSheetLayout";
    ausgaben.MenuItemHStPlanZeigenClick();
    EXPECT_EQ(aufrufe,
              (std::vector<std::string>{"zeigen:2:510H:TabSheetLayout", "zeigen:2:510H:TabSheetFahrten"}));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(QuoradaEinstellungen->HStPlan().HStListeDateiname, "liste2.txt");

    // Cancel of the dialog ends the command; nothing is stored.
    dienste.HStPlanDialogAusfuhren = [](THStPlanEinstellungen& d, bool, std::int32_t, const std::string&,
                                        bool) {
        d.HStListeDateiname = "verworfen.txt";
        return false;
    };
    ausgaben.MenuItemHStPlanZeigenClick();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(QuoradaEinstellungen->HStPlan().HStListeDateiname, "liste2.txt");
}

TEST_F(FahrplanAusgabenTest, DruckenUebergibtListenDesDialogsDerDruckknopfMenge0) {
    // This records each print run's arguments. MitListen separates a null list pointer, meaning no
    // lists, from an empty list.
    struct TDruck {
        bool Fragen;
        bool MitListen;
        std::vector<std::string> Linien;
        std::string Datei;
        int Menge;
        std::vector<int> Marken;
    };
    std::vector<TDruck> laeufe;
    dienste.HStPlaeneDrucken =
        [&](const THStPlanEinstellungen&, const TLinienPlan& p, int hst, const std::vector<int>& marken,
            bool fragen, const std::vector<std::string>* linien, const std::string& datei, int menge) {
            EXPECT_EQ(&p, plan.get());
            EXPECT_EQ(hst, 3);
            // The lists are copied only when the pointer is set; a null pointer leaves an empty
            // vector and MitListen false.
            laeufe.push_back({fragen, linien != nullptr, linien ? *linien : std::vector<std::string>{}, datei,
                              menge, marken});
        };
    bool markiertGemeldet = false;
    // The dialog leaves two lines, a list file and stop choice 4. The test expects these to reach
    // the print run as lists, file and quantity.
    dienste.HStPlanDialogAusfuhren = [&](THStPlanEinstellungen& d, bool drucken, std::int32_t,
                                         const std::string&, bool markiert) {
        EXPECT_TRUE(drucken);
        markiertGemeldet = markiert;
        d.AlleHStLinien.Clear();
        d.AlleHStLinien.Add("510");
        d.AlleHStLinien.Add("512");
        d.HStListeDateiname = "HStListe.txt";
        d.HStAuswahl = 4;
        return true;
    };
    fenster.HSt = 3;
    // Marked rows 1 and 3 should reach the print run as marks and make the command tell the dialog
    // that rows are marked.
    fenster.ZeilenMarken = {1, 3};
    ausgaben.MenuItemHStPlanDruckenClick();
    ASSERT_EQ(laeufe.size(), 1u);
    EXPECT_TRUE(markiertGemeldet);
    EXPECT_TRUE(laeufe[0].Fragen);
    EXPECT_EQ(laeufe[0].Linien, (std::vector<std::string>{"510", "512"}));
    EXPECT_EQ(laeufe[0].Datei, "HStListe.txt");
    EXPECT_EQ(laeufe[0].Menge, 4);
    EXPECT_EQ(laeufe[0].Marken, (std::vector<int>{1, 3}));
    EXPECT_TRUE(fenster.Hat("MenuZustandeSetzen"));

    // The print tool button: no lists, quantity 0, the printer asked only with the substitute font name.
    for (bool symbolschrift : {false, true}) {
        fenster.Symbolschrift = symbolschrift;
        ausgaben.SpeedButtonHStPDruckenClick();
        EXPECT_FALSE(laeufe.back().MitListen);
        EXPECT_EQ(laeufe.back().Datei, "");
        EXPECT_EQ(laeufe.back().Menge, 0);
        EXPECT_EQ(laeufe.back().Fragen, symbolschrift);
    }
    EXPECT_EQ(laeufe.size(), 3u);

    // "Auswählen..." of the period question opens the dialog on the trips page; no printer question then.
    system.Farben("");
    auto fussnote = std::make_unique<TFussnote>();
    fussnote->FN = 4;
    fussnote->PER = 3;
    Fussnoten->Add(std::move(fussnote));
    Fussnoten->IndexNeuAufbauen();
    plan->SetFussnote1(1, 4);
    ModalAntworter antworter(mrSelect);
    ausgaben.SpeedButtonHStPDruckenClick();
    ASSERT_EQ(laeufe.size(), 4u);
    EXPECT_EQ(EditorEinstellungen->HStPlanDlgTabSheet, "TabSheetFahrten");
    EXPECT_TRUE(laeufe.back().MitListen);
    EXPECT_FALSE(laeufe.back().Fragen);
}

// A print run that throws must neither end the command silently nor leave the window locked. The
// exception text is shown as the message.
TEST_F(FahrplanAusgabenTest, EinFehlerDesDrucklaufsErreichtDenBenutzer) {
    dienste.HStPlanDialogAusfuhren = [](THStPlanEinstellungen&, bool, std::int32_t, const std::string&,
                                        bool) { return true; };
    dienste.HStPlaeneDrucken = [](const THStPlanEinstellungen&, const TLinienPlan&, int,
                                  const std::vector<int>&, bool, const std::vector<std::string>*,
                                  const std::string&, int) { throw EQdException("Drucker nicht bereit."); };
    ModalAntworter antworter;
    ausgaben.MenuItemHStPlanDruckenClick();
    EXPECT_EQ(Meldungen(antworter), (std::vector<std::string>{"Drucker nicht bereit."}));
    EXPECT_FALSE(fenster.Gesperrt);
}

// ---- departure and arrival plans ----

class AbAnPlanTest : public FahrplanAusgabenTest {
protected:
    // The dialog records direction, both stops and proposed types. It can swap in dialogTypen,
    // sets AllgTag from nachVTagen, and returns dialogOk. The builder checks the window is locked
    // and the progress shown while it runs. It records the name "stop1/stop2/types", throws when
    // fehler is set, and otherwise returns a plan that logs into the window.
    void SetUp() override {
        dienste.AbAnPlanDialogAusfuhren = [this](bool ankunft, TAbAnPlanEinstellungen& d,
                                                 TAbAnPlanAuftrag& a) {
            dialoge.push_back(std::string(ankunft ? "Ankunft" : "Abfahrt") + ":" + std::to_string(a.HSt1) +
                              ":" + std::to_string(a.HSt2) + ":" + Typen(a.VTage));
            if (dialogTypen) a.VTage = *dialogTypen;
            d.AllgTag = nachVTagen;
            return dialogOk;
        };
        dienste.AbAnPlanErstellen = [this](
                                        const TAbAnPlanEinstellungen&, const TAbAnPlanAuftrag& a,
                                        const std::vector<int>& vtage) -> std::unique_ptr<TAbAnPlanAusgabe> {
            EXPECT_TRUE(fenster.Gesperrt);
            EXPECT_TRUE(fenster.FortschrittSichtbar);
            const std::string name =
                std::to_string(a.HSt1) + "/" + std::to_string(a.HSt2) + "/" + Typen(vtage);
            gebaut.push_back(name);
            if (fehler) throw EQdException("Keine Abfahrten gefunden.");
            return std::make_unique<AufnahmeAbAnPlan>(fenster.Protokoll, name);
        };
        dienste.AbAnPlanDruckTitel = [](bool ankunft, const TAbAnPlanEinstellungen&, const TAbAnPlanAuftrag& a) {
            return std::string(ankunft ? "Ankunftplan_" : "Abfahrtplan_") + std::to_string(a.HSt1);
        };
        // The cast is valid because every plan reaching this lambda comes from AbAnPlanErstellen
        // above, which only ever returns AufnahmeAbAnPlan.
        dienste.AbAnPlanAnzeigen = [this](std::unique_ptr<TAbAnPlanAusgabe> plan) {
            fenster.Protokoll.push_back("Zeigen:" + static_cast<AufnahmeAbAnPlan*>(plan.get())->name);
        };
    }

    std::vector<std::string> dialoge;
    std::vector<std::string> gebaut;
    // When set, this replaces the types the dialog was offered, playing a user who picks them.
    std::optional<std::vector<int>> dialogTypen;
    // This is copied into the dialog's AllgTag. False plays the calendar-day mode, in which
    // several types may be shown at once.
    bool nachVTagen = true;
    bool dialogOk = true;
    bool fehler = false;
};

// With all days as the default, the dialog is offered types 1, 2 and 3. Each type gets its own
// build for row 1's stop, with 0 as the absent second stop. With VTageZusammen set, one build
// covers "1,2,3". The last check shows that the on-screen case gets only the asked type 2,
// whatever the preset.
TEST_F(AbAnPlanTest, DruckenMitAllenTagenBautDieTypen123) {
    QuoradaEinstellungen->AbAnPlan().AlleTageStandard = true;
    ModalAntworter antworter;
    ausgaben.MenuItemAbfahrtplanDruckenClick();
    EXPECT_EQ(dialoge, (std::vector<std::string>{"Abfahrt:1:0:1,2,3"}));
    EXPECT_EQ(gebaut, (std::vector<std::string>{"1/0/1", "1/0/2", "1/0/3"}));
    EXPECT_TRUE(fenster.Hat("Drucken:1/0/3"));
    EXPECT_TRUE(fenster.Hat("FortschrittAnlegen:Abfahrtplan wird erstellt..."));
    EXPECT_EQ(fenster.Protokoll.back(), "FortschrittFreigeben");
    EXPECT_TRUE(fenster.Hat("MenuZustandeSetzen"));
    // All types on one print.
    QuoradaEinstellungen->AbAnPlan().VTageZusammen = true;
    gebaut.clear();
    ausgaben.MenuItemAnkunftplanDruckenClick();
    EXPECT_EQ(gebaut, (std::vector<std::string>{"1/0/1,2,3"}));
    EXPECT_TRUE(fenster.Hat("Drucken:1/0/1,2,3:Ankunft"));
    // Each print dialog is told its job's title.
    EXPECT_EQ(fenster.DruckTitel, (std::vector<std::string>{"Abfahrtplan_1", "Ankunftplan_1"}));
    // On screen the preset does not count.
    EXPECT_EQ(AbAnPlanVTage(2, false, true), (std::vector<int>{2}));
}

// The clock stands at noon on Sunday 6 December 2026. Without a calendar, type 5 gives the
// weekday's type 3. The calendar covers three days either side and gives every day type 2, so the
// tool button on row 2 builds "2/0/2" and shows it without any dialog or print dialog. Thirty days
// later the date is past the calendar's last day, so it falls back to the weekday again. Type 8
// passes through unchanged.
TEST_F(AbAnPlanTest, TypFuenfNimmtDenHeutigenTypAusDemKalenderSonstDenDesWochentags) {
    // Sunday 6.12.2026 is type 3 by weekday; the calendar makes it type 2.
    const TDateTime sonntag = DatumKodieren(2026, 12, 6);
    FahrplanTestSystem::Uhr(sonntag + 0.5);
    EXPECT_EQ(AbAnPlanVTage(5, false, false), (std::vector<int>{3}));
    system.Kalender(sonntag - 3, sonntag + 3, [](TDateTime) { return std::pair{2, 2}; });
    plan->VTag = 5;
    fenster.HSt = 2;
    ausgaben.SpeedButtonAbAnPlanZeigenClick();
    EXPECT_TRUE(dialoge.empty());
    EXPECT_EQ(gebaut, (std::vector<std::string>{"2/0/2"}));
    EXPECT_TRUE(fenster.Hat("Zeigen:2/0/2"));
    EXPECT_FALSE(fenster.Hat("DruckDialog"));
    // A day outside the calendar goes by its weekday again.
    FahrplanTestSystem::Uhr(sonntag + 30.5);
    EXPECT_EQ(AbAnPlanVTage(4, true, false), (std::vector<int>{WochentagsVTage(sonntag + 30).Tag}));
    EXPECT_EQ(AbAnPlanVTage(8, true, false), (std::vector<int>{8}));
}

// The dialog returns types 2 and 3. On screen only one fits, so the warning comes and only type 2
// is built. With nachVTagen false, the same two types are built together as one plan and no second
// warning is added.
TEST_F(AbAnPlanTest, ZweiTypenAufDemBildschirmWarnenUndZeigenDenErsten) {
    dialogTypen = std::vector<int>{2, 3};
    ModalAntworter antworter;
    ausgaben.MenuItemAbAnPlanZeigenClick();
    EXPECT_EQ(
        Meldungen(antworter),
        (std::vector<std::string>{"Für die Bildschirmanzeige kann nur ein Verkehrstag gewählt werden."}));
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdWarnung);
    EXPECT_EQ(gebaut, (std::vector<std::string>{"1/0/2"}));
    // A calendar day may carry several types.
    nachVTagen = false;
    gebaut.clear();
    ausgaben.MenuItemAbAnPlanZeigenClick();
    EXPECT_EQ(gebaut, (std::vector<std::string>{"1/0/2,3"}));
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
}

// The dialog changes the stored hint and then cancels. The stored value staying "alt" shows the
// command keeps dialog changes only on confirm.
TEST_F(AbAnPlanTest, AbbruchVonDialogOderDruckdialogBautNichts) {
    QuoradaEinstellungen->AbAnPlan().ErstellerHinweis = "alt";
    dienste.AbAnPlanDialogAusfuhren = [](bool, TAbAnPlanEinstellungen& d, TAbAnPlanAuftrag&) {
        d.ErstellerHinweis = "neu";
        return false;
    };
    ausgaben.MenuItemAbfahrtplanDruckenClick();
    EXPECT_EQ(QuoradaEinstellungen->AbAnPlan().ErstellerHinweis, "alt");
    // SetUp is called again to put back the standard dialog that the cancelling lambda replaced.
    SetUp();
    // The options dialog confirms but the print dialog cancels. Nothing is built, yet the progress
    // display is still released last.
    fenster.DruckDialogOk = false;
    ausgaben.MenuItemAbfahrtplanDruckenClick();
    EXPECT_TRUE(gebaut.empty());
    EXPECT_EQ(fenster.Protokoll.back(), "FortschrittFreigeben");
}

TEST_F(AbAnPlanTest, ZweiteHaltestelleNurMitDialog) {
    // Row 2 shows stop 2 but searches stop 5. The options dialog gets both as first and second
    // stop, while the tool button, which skips the dialog, passes 0 as the second.
    plan->ZugeordneteHStNummer[2] = 5;  // the row shows another stop than it searches
    fenster.HSt = 2;
    ausgaben.MenuItemAbAnPlanZeigenClick();
    EXPECT_EQ(dialoge, (std::vector<std::string>{"Abfahrt:2:5:1"}));
    EXPECT_EQ(gebaut, (std::vector<std::string>{"2/5/1"}));
    ausgaben.SpeedButtonAbAnPlanZeigenClick();
    EXPECT_EQ(gebaut.back(), "2/0/1");
}

// Marked rows 1 and 3 both carry stop 1, so three marked rows give two plans, "1/0/1" and "2/0/1":
// the stop repeated on row 3 gets no plan of its own. The confirmation replaces both the options
// dialog and the print dialog. The argument true asks for arrival plans.
TEST_F(AbAnPlanTest, MarkierteZeilenEinerHaltestelleDruckenEinenPlan) {
    // Rows 1 and 3 are the arrival and departure rows of stop 1.
    plan->HStNummer[3] = 1;
    plan->ZugeordneteHStNummer[3] = 1;
    fenster.ZeilenMarken = {1, 2, 3};
    ModalAntworter antworter;
    ausgaben.PlaeneFuerMarkierteHSt(true);
    ASSERT_EQ(Meldungen(antworter).size(), 1u);
    EXPECT_EQ(
        Meldungen(antworter)[0],
        "Für alle markierten Haltestellen wird ein (evtl. mehrseitiger) Ankuntsplan gedruckt (auf PDF).");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdBestaetigung);
    EXPECT_TRUE(dialoge.empty());
    EXPECT_FALSE(fenster.Hat("DruckDialog"));
    EXPECT_EQ(gebaut, (std::vector<std::string>{"1/0/1", "2/0/1"}));
    EXPECT_TRUE(fenster.Hat("Drucken:1/0/1:Ankunft"));

    ausgaben.PlaeneFuerMarkierteHSt(false);
    EXPECT_EQ(
        Meldungen(antworter)[1],
        "Für alle markierten Haltestellen wird ein (evtl. mehrseitiger) Abfahrtsplan gedruckt (auf PDF).");

    // With no rows marked, the error message comes and nothing is built.
    fenster.ZeilenMarken.clear();
    gebaut.clear();
    ausgaben.PlaeneFuerMarkierteHSt(false);
    EXPECT_EQ(Meldungen(antworter)[2], "Es sind keine Haltestellen markiert.");
    EXPECT_EQ(antworter.Anfragen[2].MeldungsArt, mdFehler);
    EXPECT_TRUE(gebaut.empty());
}

// The builder throws. The exception text must reach the user, and the window must end unlocked
// with its progress display gone and menu states refreshed, as after a normal run.
TEST_F(AbAnPlanTest, EinFehlerDesBausGibtDasFensterFreiUndWirdGemeldet) {
    fehler = true;
    ModalAntworter antworter;
    ausgaben.MenuItemAbfahrtplanDruckenClick();
    EXPECT_EQ(Meldungen(antworter), (std::vector<std::string>{"Keine Abfahrten gefunden."}));
    EXPECT_FALSE(fenster.Gesperrt);
    EXPECT_FALSE(fenster.FortschrittSichtbar);
    EXPECT_FALSE(fenster.FortschrittDa);
    EXPECT_TRUE(fenster.Hat("MenuZustandeSetzen"));
}

// The first answer, mrCancel, stops the command before the options dialog; the rfind at 0 checks
// the text's start. On mrOk the plan for row 1 is built and shown, not printed.
TEST_F(AbAnPlanTest, BedienungshaeufigkeitFragtZuerst) {
    ModalAntworter nein(mrCancel);
    ausgaben.MenuItemBedienHaufigkeitClick();
    EXPECT_TRUE(dialoge.empty());
    ASSERT_EQ(nein.Anfragen.size(), 1u);
    EXPECT_EQ(nein.Anfragen[0].Text.rfind("Um für eine Haltestelle die Bedienungshäufigkeit", 0), 0u);
    ModalAntworter ja(mrOk);
    ausgaben.MenuItemBedienHaufigkeitClick();
    EXPECT_EQ(gebaut, (std::vector<std::string>{"1/0/1"}));
    EXPECT_TRUE(fenster.Hat("Zeigen:1/0/1"));
}

// ---- short timetable ----

TEST_F(FahrplanAusgabenTest, KurzfahrplanPrueftDenEinstiegUndBenenntDenEintrag) {
    // The loader records line, type, output kind, marked trips and row. Both short-timetable
    // commands are expected to call it with the same values.
    std::vector<std::string> geladen;
    dienste.KurzfahrplanLaden = [&](const std::string& linie, int vtag, int art,
                                    const std::vector<int>& marken,
                                    int hst) -> std::unique_ptr<TDruckObjekt> {
        geladen.push_back(linie + ":" + std::to_string(vtag) + ":" + std::to_string(art) + ":" +
                          Typen(marken) + ":" + std::to_string(hst));
        return std::make_unique<DummyObjekt>();
    };
    // A stop name with a marker character in front.
    system.ordner.Schreiben("LISTEN/HALT_1", "1;;@Rabenwald Hbf\r\n2;;Markt\r\n3;;Bahnhof\r\n");
    Haltestellen->LoadFromFile(system.ordner.Text() + "LISTEN\\HALT_?");
    fenster.FahrtMarken = {2, 3};
    ModalAntworter antworter;
    ausgaben.MenuItemKurzfahrplanClick();
    ausgaben.MenuItemKurzPlanNachDruckboxClick();
    EXPECT_EQ(geladen, (std::vector<std::string>{"510H:1:1:2,3:1", "510H:1:1:2,3:1"}));
    EXPECT_TRUE(fenster.Hat("Einzelobjekt:Kurzfahrplan:Dialog"));
    EXPECT_TRUE(
        fenster.Hat("Druckablage:Kurzfahrplan:0:Kurzfahrplan: 510 ab Rabenwald Hbf, Montag bis Freitag"));
    EXPECT_TRUE(antworter.Anfragen.empty());

    // No boarding at the last row: the warning, nothing built.
    fenster.HSt = 3;
    fenster.Protokoll.clear();
    ausgaben.MenuItemKurzfahrplanClick();
    ausgaben.MenuItemKurzPlanNachDruckboxClick();
    EXPECT_EQ(Meldungen(antworter),
              (std::vector<std::string>{"Für diese Haltestelle kann kein\rFahrplan erstellt werden.",
                                        "Für diese Haltestelle kann kein\rFahrplan erstellt werden."}));
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdWarnung);
    EXPECT_EQ(geladen.size(), 2u);
    // The print tray declines: nothing added, the states still refreshed.
    fenster.HSt = 1;
    fenster.DruckablageOk = false;
    fenster.Protokoll.clear();
    ausgaben.MenuItemKurzPlanNachDruckboxClick();
    EXPECT_EQ(geladen.size(), 2u);
    EXPECT_EQ(fenster.Protokoll, (std::vector<std::string>{"DruckablageFragen", "MenuZustandeSetzen"}));
}

// ---- book-form line timetable and export ----

class AufnahmeBuchfahrplan : public TBuchfahrplanAusgabe {
public:
    // The table logs into the window's log, so export and clipboard calls show up in order with
    // the options dialog and loading.
    explicit AufnahmeBuchfahrplan(std::vector<std::string>& p) : p(p) {}
    std::unique_ptr<TDruckObjekt> DruckObjekt() override { return std::make_unique<DummyObjekt>(); }
    void Exportieren(const std::string& datei, int code) override {
        p.push_back("Exportieren:" + datei + ":" + std::to_string(code));
    }
    void InZwischenablage(int format) override { p.push_back("Zwischenablage:" + std::to_string(format)); }
    void FahrplanbuchseiteDrucken() override { p.push_back("Fahrplanbuchseite"); }
    std::vector<std::string>& p;
};

// Filter positions 1 to 11 map to the codes in erwartet, so position 3 gives code 8 and position
// 11 gives 1. Positions outside 1..11 also give 1. Eleven formats of two fields each make 22
// fields and therefore 21 '|' separators. rfind at 0 checks that the filter starts with the
// Windows text entry, and positions 7 to 11 are the five formats in the searched tail.
TEST(ExportCodeTest, FilterpositionenGebenDieCodesDerTabelle) {
    const int erwartet[] = {1, 2, 8, 3, 4, 5, 6, 7, 9, 10, 1};
    for (int position = 1; position <= 11; ++position)
        EXPECT_EQ(ExportCode(position), erwartet[position - 1]) << position;
    EXPECT_EQ(ExportCode(0), 1);
    EXPECT_EQ(ExportCode(12), 1);
    // The filter lists eleven formats in that order.
    const std::string filter = ExportFilter;
    EXPECT_EQ(std::count(filter.begin(), filter.end(), '|'), 21);
    EXPECT_EQ(filter.rfind("Windows-Textdatei (*.txt)|*.txt|", 0), 0u);
    EXPECT_NE(
        filter.find("|Fahrplanbuchseite (*.fps)|*.fps|Quorada-DOS-Textfahrplan (*.txt)|*.txt|CSV-Datei für "
                    "Re-Import (*.csv)|*.csv|HTML-Online-Fahrplan neu (*.htm)|*.htm|Alle Dateien (*.*)|*.*"),
        std::string::npos);
}

class ExportTest : public FahrplanAusgabenTest {
protected:
    void SetUp() override {
        // The options dialog logs its mode and accepts. The loader logs line, type, marked rows
        // and marked trips, then returns a book plan writing into the same log.
        dienste.BuchplanDialogAusfuehren = [this](int modus) {
            fenster.P("BuchplanDialog:" + std::to_string(modus));
            return true;
        };
        dienste.BuchfahrplanLaden =
            [this](const std::string& linie, int vtag, const std::vector<int>& zeilen,
                   const std::vector<int>& fahrten) -> std::unique_ptr<TBuchfahrplanAusgabe> {
            fenster.P("BuchfahrplanLaden:" + linie + ":" + std::to_string(vtag) + ":" + Typen(zeilen) + ":" +
                      Typen(fahrten));
            return std::make_unique<AufnahmeBuchfahrplan>(fenster.Protokoll);
        };
        // A stored folder and filter position are set so tests can see the save dialog proposed
        // them and what the command stores afterwards.
        EditorEinstellungen->ExportInitialDir = "C:\\Alt\\";
        EditorEinstellungen->ExportFilterIndex = 3;
    }
    std::string Datei(const std::string& name) const { return system.ordner.Text() + name; }
    std::string Lesen(const std::string& name) const { return system.ordner.Lesen(name); }
};

// Position 8 is the DOS text entry. The save dialog is offered "510H-1", built from line and type,
// along with the stored filter 3 and folder. The options dialog still runs in mode 1, but the book
// plan is not loaded. The file must equal DOSTextfahrplanSpeichern's output. Afterwards the chosen
// file's folder and position 8 are stored.
TEST_F(ExportTest, DosTextUndReImportSindDieDateienDerSchreiber) {
    fenster.Umsteigeknoten = true;
    EditorEinstellungen->BuchplanAbfahrtsbereiche = false;
    fenster.ExportDatei = Datei("510H-1.txt");
    fenster.ExportFilterIndex = 8;
    ausgaben.MenuItemBuchfahrplanExportierenClick();
    EXPECT_EQ(fenster.VorgeschlagenerName, "510H-1");
    EXPECT_EQ(fenster.VorgeschlagenerFilter, 3);
    EXPECT_EQ(fenster.VorgeschlagenerOrdner, "C:\\Alt\\");
    EXPECT_TRUE(fenster.Hat("BuchplanDialog:1"));
    EXPECT_FALSE(fenster.Hat("BuchfahrplanLaden:510H:1::"));
    DOSTextfahrplanSpeichern(*plan, Datei("vergleich.txt"), false, false);
    const std::string dos = Lesen("510H-1.txt");
    EXPECT_EQ(dos, Lesen("vergleich.txt"));
    EXPECT_NE(dos.find("\r\n"), std::string::npos);
    EXPECT_EQ(EditorEinstellungen->ExportInitialDir, system.ordner.Text());
    EXPECT_EQ(EditorEinstellungen->ExportFilterIndex, 8);

    // Position 9 is the re-import CSV, which must equal ReImportCSVSpeichern's output for the same
    // plan and must not be empty.
    fenster.ExportDatei = Datei("510H-1.csv");
    fenster.ExportFilterIndex = 9;
    ausgaben.MenuItemBuchfahrplanExportierenClick();
    ReImportCSVSpeichern(*plan, Datei("vergleich.csv"));
    EXPECT_EQ(Lesen("510H-1.csv"), Lesen("vergleich.csv"));
    EXPECT_FALSE(Lesen("510H-1.csv").empty());
    EXPECT_EQ(EditorEinstellungen->ExportFilterIndex, 9);
}

TEST_F(ExportTest, DosTextInCodepage850) {
    // Stop 2 gets a name with non-ASCII letters, so the exported text shows how they are encoded.
    system.ordner.Schreiben("LISTEN/HALT_1", "1;;Altstadt\r\n2;;Müllerstraße\r\n3;;Bahnhof\r\n");
    Haltestellen->LoadFromFile(system.ordner.Text() + "LISTEN\\HALT_?");
    fenster.ExportDatei = Datei("dos.txt");
    fenster.ExportFilterIndex = 8;
    ausgaben.MenuItemBuchfahrplanExportierenClick();
    const std::string dos = Lesen("dos.txt");
    EXPECT_NE(dos.find("M\x81llerstra\xE1"
                       "e"),
              std::string::npos);  // ü and ß of code page 850
}

// Position 7 is the timetable-book page. It is refused with an information message, and the
// subfolder "Unter" is never created. The chosen folder and position are still stored for the next
// save dialog.
TEST_F(ExportTest, Position7WirdAbgelehntMerktAberOrdnerUndPosition) {
    fenster.ExportDatei = system.ordner.Text() + "Unter\\510H-1.fps";
    fenster.ExportFilterIndex = 7;
    ModalAntworter antworter;
    ausgaben.MenuItemBuchfahrplanExportierenClick();
    EXPECT_EQ(Meldungen(antworter),
              (std::vector<std::string>{"Dieses Format wird in dieser Version nicht unterstützt."}));
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdInformation);
    EXPECT_FALSE(std::filesystem::exists(system.ordner.Pfad() / "Unter"));
    EXPECT_EQ(EditorEinstellungen->ExportInitialDir, system.ordner.Text() + "Unter\\");
    EXPECT_EQ(EditorEinstellungen->ExportFilterIndex, 7);
}

// Every other position, including 11, goes through the options dialog in mode 1. It loads row 2
// and trips 1 and 3, then exports with that position's ExportCode.
TEST_F(ExportTest, AndereFormateExportiertDerBuchfahrplan) {
    fenster.ZeilenMarken = {2};
    fenster.FahrtMarken = {1, 3};
    for (int position : {1, 2, 3, 4, 5, 6, 10, 11}) {
        fenster.ExportDatei = Datei("buch.txt");
        fenster.ExportFilterIndex = position;
        fenster.Protokoll.clear();
        ausgaben.MenuItemBuchfahrplanExportierenClick();
        EXPECT_EQ(fenster.Protokoll,
                  (std::vector<std::string>{
                      "BuchplanDialog:1", "BuchfahrplanLaden:510H:1:2:1,3",
                      "Exportieren:" + Datei("buch.txt") + ":" + std::to_string(ExportCode(position))}))
            << position;
    }
    // The dialog's cancel ends the command before the save dialog.
    dienste.BuchplanDialogAusfuehren = [](int) { return false; };
    fenster.VorgeschlagenerName.clear();
    ausgaben.MenuItemBuchfahrplanExportierenClick();
    EXPECT_EQ(fenster.VorgeschlagenerName, "");
}

// For type 8 each of the three book-plan commands shows only its hint; none opens the options
// dialog or logs anything.
TEST_F(ExportTest, Verkehrstag8GibtDieHinweiseDerBuchfahrplanBefehle) {
    plan->VTag = 8;
    ModalAntworter antworter;
    ausgaben.MenuItemBuchfahrplanDruckenClick();
    ausgaben.MenuItemBuchfahrplanNachDruckBoxClick();
    ausgaben.MenuItemLinienfahrplanNachZwischenablageKopierenClick();
    EXPECT_EQ(
        Meldungen(antworter),
        (std::vector<std::string>{
            "Die Tarifdaten können Sie ausdrucken, indem Sie im Fahrplan (Mo-Fr, Sa oder So) eine Fahrt "
            "auswählen und dann die Streckentarifierung anzeigen lassen (im Menü \"Extras\").",
            "Die Tarifdaten können Sie in die Druckablage kopieren, indem Sie im Fahrplan (Mo-Fr, Sa oder "
            "So) "
            "eine Fahrt auswählen und dann die Streckentarifierung anzeigen lassen (im Menü \"Extras\").",
            "Die Tarifdaten können nicht in die Zwischenablage kopiert werden."}));
    EXPECT_FALSE(fenster.Hat("BuchplanDialog:0"));
    EXPECT_TRUE(fenster.Protokoll.empty());
}

// Printing uses mode 0 and a print with the print dialog. The tray uses mode -1 and asks the tray
// before loading. The empty row list and trip 2 in "510H:1::2" are the marks passed on. The tray
// entry is named after line and "Mo-Fr" for type 1.
TEST_F(ExportTest, BuchfahrplanDruckenAblageUndZwischenablage) {
    fenster.FahrtMarken = {2};
    ausgaben.MenuItemBuchfahrplanDruckenClick();
    EXPECT_EQ(fenster.Protokoll,
              (std::vector<std::string>{"BuchplanDialog:0", "BuchfahrplanLaden:510H:1::2",
                                        "Einzelobjekt:Linienfahrplan:Dialog", "MenuZustandeSetzen"}));
    fenster.Protokoll.clear();
    ausgaben.MenuItemBuchfahrplanNachDruckBoxClick();
    EXPECT_EQ(fenster.Protokoll,
              (std::vector<std::string>{
                  "BuchplanDialog:-1", "DruckablageFragen", "BuchfahrplanLaden:510H:1::2",
                  "Druckablage:Linienfahrplan:0:Linienfahrplan: 510H, Mo-Fr", "MenuZustandeSetzen"}));
    // The clipboard: the chooser starts at the stored format, which comes back on confirmation.
    EditorEinstellungen->BuchplanClipboardFormat = 2;
    int angeboten = 0;
    dienste.ZwischenablageFormatWaehlen = [&](int& format) {
        angeboten = format;
        format = 3;
        return true;
    };
    fenster.Protokoll.clear();
    ausgaben.MenuItemLinienfahrplanNachZwischenablageKopierenClick();
    EXPECT_EQ(angeboten, 2);
    EXPECT_EQ(EditorEinstellungen->BuchplanClipboardFormat, 3);
    EXPECT_TRUE(fenster.Hat("Zwischenablage:3"));
    EXPECT_TRUE(fenster.Hat("KurzMeldung:Linienfahrplan wurde in die Zwischenablage kopiert."));
    // The timetable-book page: print dialog, no options dialog.
    fenster.Protokoll.clear();
    ausgaben.MenuItemFTDDruckenClick();
    EXPECT_EQ(fenster.Protokoll,
              (std::vector<std::string>{"DruckDialog", "BuchfahrplanLaden:510H:1::2", "Fahrplanbuchseite"}));
    EXPECT_EQ(fenster.DruckTitel, (std::vector<std::string>{"Fahrplanbuchseite"}));
}

// ---- running-time booklet ----

class AufnahmeTabelle : public TFahrzeitheftTabelleAusgabe {
public:
    // The table logs its name, the printer's page at the moment it draws and the vertical offset
    // it was given. It also checks that it draws on the printer's own canvas.
    AufnahmeTabelle(std::string name, AufnahmeDrucker& drucker, std::vector<std::string>& p)
        : name(std::move(name)), drucker(drucker), p(p) {}
    // Never empty, so every loaded table counts as content to print.
    bool IstLeer() const override { return false; }
    void Drucken(TEnhCanvas& canvas, int versatz) override {
        EXPECT_EQ(&canvas, &drucker.DruckCanvas());
        p.push_back("Tabelle:" + name + ":Seite " + std::to_string(drucker.Seite) + ":" +
                    std::to_string(versatz));
    }
    std::string name;
    AufnahmeDrucker& drucker;
    std::vector<std::string>& p;
};

class FahrzeitheftTest : public FahrplanAusgabenTest {
protected:
    void SetUp() override {
        // Every name tried is recorded. Names missing from vorhanden return null, as if no table
        // existed for that line.
        dienste.FahrzeitheftTabelleLaden =
            [this](const std::string& linie) -> std::unique_ptr<TFahrzeitheftTabelleAusgabe> {
            versucht.push_back(linie);
            if (std::find(vorhanden.begin(), vorhanden.end(), linie) == vorhanden.end()) return nullptr;
            return std::make_unique<AufnahmeTabelle>(linie, fenster.Drucker, gedruckt);
        };
        // Line "123H" becomes the plan line, and the line chooser is offered "123" without the
        // direction letter.
        plan->Linie = "123H";
    }
    std::vector<std::string> versucht;
    std::vector<std::string> vorhanden;
    std::vector<std::string> gedruckt;
};

// The choice "123,7H" has a name without a direction letter, so "123" is tried first, then "123H"
// and "123R". "7H" is tried once. The two 123 tables share page 1 at offsets 0 and 14, and 7H
// starts page 2 after one NewPage. The orientation is 0, and the working directory is back where
// it was before BeginDoc moved it.
TEST_F(FahrzeitheftTest, OhneRichtungDreiVersucheDreiTabellenAufZweiSeiten) {
    vorhanden = {"123H", "123R", "7H"};
    fenster.GewaehlteLinien = "123,7H";
    const std::filesystem::path ordner = std::filesystem::current_path();
    ausgaben.MenuItemFahrzeitHeftClick();
    EXPECT_TRUE(fenster.Hat("LinienWaehlen:Linien für Fahrzeitheft wählen:123:1"));
    EXPECT_EQ(versucht, (std::vector<std::string>{"123", "123H", "123R", "7H"}));
    EXPECT_TRUE(fenster.Hat("Text:Linie 123 ..."));
    EXPECT_TRUE(fenster.Hat("Text:Linie 7H ..."));
    EXPECT_EQ(gedruckt, (std::vector<std::string>{"Tabelle:123H:Seite 1:0", "Tabelle:123R:Seite 1:14",
                                                  "Tabelle:7H:Seite 2:0"}));
    EXPECT_EQ(fenster.Drucker.Protokoll, (std::vector<std::string>{"BeginDoc", "NewPage", "EndDoc"}));
    EXPECT_EQ(fenster.Drucker.Titel, "Fahrtzeitheft");
    EXPECT_EQ(fenster.DruckTitel, (std::vector<std::string>{"Fahrtzeitheft"}));
    EXPECT_EQ(fenster.Drucker.Ausrichtung, 0);
    EXPECT_TRUE(fenster.Hat("Text:Seite 1 wird gedruckt..."));
    EXPECT_EQ(std::filesystem::current_path(), ordner);
    EXPECT_FALSE(fenster.Gesperrt);
    EXPECT_FALSE(fenster.FortschrittDa);
}

// The user cancels at the first page's text, after the table "123" has drawn. The document is
// aborted rather than ended, and the working directory is restored on this path too.
TEST_F(FahrzeitheftTest, AbbruchBeimDruckenBrichtDasDokumentAb) {
    vorhanden = {"123H", "123R", "123"};
    fenster.GewaehlteLinien = "123";
    fenster.AbbrechenBei = "Seite 1 wird gedruckt...";
    const std::filesystem::path ordner = std::filesystem::current_path();
    ausgaben.MenuItemFahrzeitHeftClick();
    EXPECT_EQ(gedruckt, (std::vector<std::string>{"Tabelle:123:Seite 1:0"}));
    EXPECT_EQ(fenster.Drucker.Protokoll, (std::vector<std::string>{"BeginDoc", "Abort"}));
    EXPECT_EQ(std::filesystem::current_path(), ordner);
}

TEST_F(FahrzeitheftTest, AbbruchBeimLadenDruckenNichts) {
    vorhanden = {"123H"};
    fenster.GewaehlteLinien = "123";
    fenster.AbbrechenBei = "Linie 123 ...";
    ModalAntworter antworter;
    ausgaben.MenuItemFahrzeitHeftClick();
    EXPECT_TRUE(versucht.empty());
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_FALSE(fenster.Hat("DruckDialog"));
    EXPECT_FALSE(fenster.Gesperrt);
}

// "99" finds no table and gives the information message. " , " holds no line name and gives the
// error. A cancelled choice adds no message. The three names tried all come from the first run.
// Last, with table "99" present, a cancelled print dialog starts no document.
TEST_F(FahrzeitheftTest, KeineTabellenKeineLinienUndAbbruchDerAuswahl) {
    ModalAntworter antworter;
    fenster.GewaehlteLinien = "99";
    ausgaben.MenuItemFahrzeitHeftClick();
    fenster.GewaehlteLinien = " , ";
    ausgaben.MenuItemFahrzeitHeftClick();
    fenster.LinienAuswahlOk = false;
    ausgaben.MenuItemFahrzeitHeftClick();
    EXPECT_EQ(Meldungen(antworter),
              (std::vector<std::string>{
                  "In den gewählten Linien wurden keine Fahrten gefunden.",
                  "Sie haben keine einzige Linie ausgewählt.\rMarkieren Sie eine oder mehrere "
                  "Linien mit Groß+Maus oder Strg+Maus."}));
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdInformation);
    EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdFehler);
    EXPECT_EQ(versucht, (std::vector<std::string>{"99", "99H", "99R"}));
    EXPECT_TRUE(fenster.Drucker.Protokoll.empty());
    // A cancel of the print dialog prints nothing and leaves the folder.
    vorhanden = {"99"};
    fenster.LinienAuswahlOk = true;
    fenster.GewaehlteLinien = "99";
    fenster.DruckDialogOk = false;
    const std::filesystem::path ordner = std::filesystem::current_path();
    ausgaben.MenuItemFahrzeitHeftClick();
    EXPECT_TRUE(fenster.Drucker.Protokoll.empty());
    EXPECT_EQ(std::filesystem::current_path(), ordner);
}

// ---- graphical timetable ----

class BildfahrplanTest : public FahrplanAusgabenTest {
protected:
    void SetUp() override {
        // The builder records table name, line, type, course, the two numbers and the special-day
        // value for 1. It makes a displayable result only when code is 0, and returns the code
        // either way.
        dienste.BildfahrplanErstellen = [this](const TKurstabelle& kurse, const std::string& linie, int vtag,
                                               const std::string& kurs, int a, int b,
                                               const TSondertagesatz& st,
                                               std::unique_ptr<TBildfahrplanAusgabe>& bild) {
            aufruf = kurse.Name + ":" + linie + ":" + std::to_string(vtag) + ":" + kurs + ":" +
                     std::to_string(a) + ":" + std::to_string(b) + ":" + std::to_string(st.SondertagWert(1));
            // This is a local result type that logs "BildZeigen" when shown.
            struct TBild : TBildfahrplanAusgabe {
                std::vector<std::string>& p;
                explicit TBild(std::vector<std::string>& p) : p(p) {}
                void Zeigen() override { p.push_back("BildZeigen"); }
            };
            if (code == 0) bild = std::make_unique<TBild>(fenster.Protokoll);
            return code;
        };
        dienste.BildfahrplanFehlerText = [](int c) { return "Bildfahrplanfehler " + std::to_string(c); };
    }
    std::string aufruf;
    int code = 0;
};

// Trip 2's course "Kurs-0123456789" is expected cut to its first ten characters, "Kurs-01234", and
// passed with the fixed values 2930 and 0. Today is not in any calendar, so the day dialog
// proposes the plan's type 1 without a warning. Trip 1 has no course and gets "-----", and type 3
// picked in the dialog chooses table "6".
TEST_F(BildfahrplanTest, Typ1GibtKurstabelle4KursUndDieFestenWerte) {
    // Today is not in the calendar: the plan's type, no warning.
    TFahrtattribut attribut = plan->GetAttribute(2);
    attribut.Kurs = "Kurs-0123456789";
    plan->SetAttribute(2, attribut);
    fenster.Fahrt = 2;
    ausgaben.MenuItemBildfahrplanClick();
    EXPECT_TRUE(fenster.Hat("TagWaehlen:1"));
    EXPECT_EQ(aufruf, "4:510H:1:Kurs-01234:2930:0:0");
    EXPECT_TRUE(fenster.Hat("BildZeigen"));
    // Without a course "-----"; the type of the dialog chooses the table.
    fenster.Fahrt = 1;
    fenster.TagVTag = 3;
    ausgaben.MenuItemBildfahrplanClick();
    EXPECT_EQ(aufruf, "6:510H:3:-----:2930:0:0");
}

// Saturday 5 December 2026 is in the calendar as type 2, and the plan is type 1. The day dialog is
// therefore offered 2 with the warning, and course table "5" is used.
TEST_F(BildfahrplanTest, HeuteImKalenderWarntBeiAnderemTyp) {
    const TDateTime samstag = DatumKodieren(2026, 12, 5);
    FahrplanTestSystem::Uhr(samstag + 0.4);
    system.Kalender(samstag - 2, samstag + 2, [](TDateTime) { return std::pair{2, 2}; });
    ausgaben.MenuItemBildfahrplanClick();
    EXPECT_TRUE(fenster.Hat("TagWaehlen:2:Warnung"));
    EXPECT_EQ(aufruf.substr(0, 9), "5:510H:2:");
}

// A cancelled day dialog never calls the builder. Code 3 is shown as an error with the text from
// BildfahrplanFehlerText, and nothing is displayed.
TEST_F(BildfahrplanTest, AbbruchEndetFehlercodeWirdGemeldet) {
    fenster.TagOk = false;
    ausgaben.MenuItemBildfahrplanClick();
    EXPECT_EQ(aufruf, "");
    fenster.TagOk = true;
    code = 3;
    ModalAntworter antworter;
    ausgaben.MenuItemBildfahrplanClick();
    EXPECT_EQ(Meldungen(antworter), (std::vector<std::string>{"Bildfahrplanfehler 3"}));
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_FALSE(fenster.Hat("BildZeigen"));
}

// ---- tariff points, line sketch, operators ----

TEST_F(FahrplanAusgabenTest, TarifpunkteMeldenFehlendeTarifdaten) {
    // Without any stored type-8 plan for the line, the first call reports that no tariff data
    // exist.
    ModalAntworter antworter;
    ausgaben.MenuItemTarifpunkteClick();
    // A tariff plan that does not cover the trip's stops.
    system.Speichern(FahrplanTestSystem::Plan("510H", 8, {{4, {0, 0}}, {5, {1, 1}}}));
    ausgaben.MenuItemTarifpunkteClick();
    EXPECT_EQ(Meldungen(antworter),
              (std::vector<std::string>{"Für diese Linie sind keine RUR-Tarifdaten verfügbar.",
                                        "Für diese Fahrt ist keine vollständige Tarifierung verfügbar."}));
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdInformation);
    EXPECT_FALSE(fenster.Hat("Tarifpunkte:0"));
}

TEST_F(FahrplanAusgabenTest, LinienskizzeUndVerkehrsunternehmen) {
    std::string skizze;
    // The sketch gets the plan's line and type.
    dienste.LinienskizzeZeigen = [&](const std::string& linie, int vtag) {
        skizze = linie + ":" + std::to_string(vtag);
    };
    ausgaben.MenuItemLinienskizzeClick();
    EXPECT_EQ(skizze, "510H:1");

    ModalAntworter antworter;
    ausgaben.MenuItemVerkehrsunternehmenClick();
    EXPECT_EQ(
        Meldungen(antworter),
        (std::vector<std::string>{"Es sind keine Informationen über das Verkehrsunternehmen verfügbar."}));
    FahrplanTestSystem::Linie("510", 11);
    ausgaben.MenuItemVerkehrsunternehmenClick();
    EXPECT_TRUE(fenster.Hat("Verkehrsunternehmen:510 (Linie 510)"));
}

}  // namespace
