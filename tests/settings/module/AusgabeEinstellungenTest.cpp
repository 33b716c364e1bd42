// Output and editor settings and the stop-timetable settings: key names under a prefix, the embedded
// colours and fonts, lists kept when nothing is stored, the guarded QR text, the validity text of older
// versions, the values read back by no run, the QR host and the presets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/OptionsFile.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/TextPruefsumme.h"
#include "settings/ablage/Webadressen.h"
#include "settings/module/AbAnPlanEinstellungen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/module/GleichzeitigeFahrtenEinstellungen.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "settings/module/PlanAusdruckEinstellungen.h"
#include "tests/common/RegistryImTempOrdner.h"

namespace {

const std::string kAbschnitt = "\\Software\\Quorada Test\\Quorada 5\\Teil";

class AusgabeEinstellungen : public ::testing::Test {
protected:
    // The settings classes read the global Versionsdaten when building their defaults. The fixture
    // therefore moves the real one aside, installs a default one, and puts the original back in
    // the destructor.
    AusgabeEinstellungen() : vorher_(std::move(Versionsdaten)) { Versionsdaten = std::make_unique<TVersionsdaten>(); }
    ~AusgabeEinstellungen() override { Versionsdaten = std::move(vorher_); }

    // Each call opens the same section, creating it if needed. EXPECT is used instead of ASSERT
    // because ASSERT cannot be used in a function that returns a value.
    static std::unique_ptr<TMyRegistry> Reg() {
        auto reg = std::make_unique<TMyRegistry>();
        EXPECT_TRUE(reg->OpenKey(kAbschnitt, true));
        return reg;
    }

    RegistryImTempOrdner tmp_;
    std::unique_ptr<TVersionsdaten> vorher_;
};

}  // namespace

TEST_F(AusgabeEinstellungen, ArialNarrowIstDieSchmaleSchriftWennIhrErsatzDaIst) {
    // "Arial Narrow" is offered through its stand-in DejaVu Sans Condensed (fonts-dejavu-extra).
    ASSERT_TRUE(SchriftAngeboten("Arial Narrow"));
    // Both font names must be offered before the defaults below can be checked.
    ASSERT_TRUE(SchriftAngeboten("Arial"));  // through its metric stand-in
    TPlanAusdruckSchriftenEinstellungen s;
    EXPECT_EQ(s.StandardSchriftart, "Arial");
    EXPECT_EQ(s.SchmaleSchriftart, "Arial Narrow");
    // In these defaults the narrow font differs from the standard font and its flag is false. The
    // large font equals the standard font and its flag is true.
    EXPECT_FALSE(s.SchmalWieStandard);
    EXPECT_EQ(s.GrosseSchriftart, "Arial");
    EXPECT_TRUE(s.GrossWieStandard);
}

TEST_F(AusgabeEinstellungen, EckigeHervorhebungenInVierRegionalausgaben) {
    struct TFall {
        const char* Name;
        // A pointer to member selects which edition flag each case sets.
        std::uint8_t TVersionsdaten::*Flag;
        bool Rund;
    };
    const TFall faelle[] = {{"Verbund", &TVersionsdaten::ZMKAusgabe, true},
                            {"QKB", &TVersionsdaten::QKBAusgabe, true},
                            {"Telvira", &TVersionsdaten::TelviraAusgabe, false},
                            {"Velmtal", &TVersionsdaten::VelmtalAusgabe, false},
                            {"Oberkarst", &TVersionsdaten::OberkarstAusgabe, false},
                            {"Drevenstadt", &TVersionsdaten::DrevenstadtAusgabe, false}};
    for (const TFall& f : faelle) {
        Versionsdaten = std::make_unique<TVersionsdaten>();
        // ZMKAusgabe defaults to 1, so it is cleared first. That way only the case's own flag is
        // set; the Verbund case sets it again.
        Versionsdaten->ZMKAusgabe = 0;
        Versionsdaten.get()->*f.Flag = 1;
        TPlanAusdruckFarbenEinstellungen farben;
        // RundeEcken is decided when the object is constructed: round for the ZMK and QKB
        // editions, square for the other four.
        EXPECT_EQ(farben.RundeEcken, f.Rund) << f.Name;
    }
}

TEST_F(AusgabeEinstellungen, AbAnPlanSchluesselUnterDemPrefix) {
    TAbAnPlanEinstellungen a;
    a.Farben.Farbig = true;
    a.Schriften.StandardSchriftart = "Verdana";
    a.Stundenzeilen = TAbAnPlanEinstellungen::StundenzeilenImmer;
    {
        auto reg = Reg();
        a.SaveToRegistry(*reg, "AbAnPlan");
        EXPECT_TRUE(reg->ReadBool("AbAnPlan_Farben_Farbig"));
        EXPECT_EQ(reg->ReadString("AbAnPlan_Schriften_StandardSchriftart"), "Verdana");
        // The default list of notes has one entry. It is stored as a Count key plus one key per
        // index.
        EXPECT_EQ(reg->ReadInteger("AbAnPlan_HinweisTexte_Count"), 1);
        EXPECT_EQ(reg->ReadString("AbAnPlan_HinweisTexte_0"), "Heiligabend und Silvester Sonderfahrpläne beachten.");
    }
    TOptionsFile datei("", false);
    a.SaveToOptionsFile(datei, "AbAnPlan");
    EXPECT_EQ(datei.ReadString("AbAnPlan_Farben_Farbig", ""), "1");
    // The enum is stored as its number, so StundenzeilenImmer appears as "2".
    EXPECT_EQ(datei.ReadString("AbAnPlan_Stundenzeilen", ""), "2");
    // The choice of a calendar day is not stored.
    EXPECT_FALSE(datei.KeyExists("AbAnPlan_AllgTag"));
    EXPECT_FALSE(datei.KeyExists("AbAnPlan_Datum"));
}

TEST_F(AusgabeEinstellungen, OhneHinweislisteBleibenDieHinweise) {
    {
        auto reg = Reg();
        // Only Logo is stored, with no HinweisTexte_Count key. Loading then keeps the built-in
        // note instead of emptying the list.
        reg->WriteString("AbAnPlan_Logo", "Eigenes");
    }
    TAbAnPlanEinstellungen a;
    auto reg = Reg();
    a.LoadFromRegistry(*reg, "AbAnPlan");
    EXPECT_EQ(a.Logo, "Eigenes");
    ASSERT_EQ(a.HinweisTexte.Count(), 1);
    EXPECT_EQ(a.HinweisTexte.Get(0), "Heiligabend und Silvester Sonderfahrpläne beachten.");
}

TEST_F(AusgabeEinstellungen, GleichzeitigeFahrtenDatumUeberOptionsdatei) {
    TGleichzeitigeFahrtenEinstellungen g;
    // The date is kept as a day count in a double and comes back exactly.
    g.VDatum = 45689.0;  // 1.2.2025
    g.ZielOrdner = "C:\\Ziel\\";
    TOptionsFile datei("", false);
    g.SaveToOptionsFile(datei, "GleichzFahrt");
    TGleichzeitigeFahrtenEinstellungen zurueck;
    zurueck.LoadFromOptionsFile(datei, "GleichzFahrt");
    EXPECT_DOUBLE_EQ(zurueck.VDatum, 45689.0);
    EXPECT_EQ(zurueck.ZielOrdner, "C:\\Ziel\\");
}

TEST_F(AusgabeEinstellungen, EditorDatenleisteUndKurzwahl) {
    TEditorEinstellungen e;
    // This default comes from ZMKAusgabe being 1 at construction. SetDefaults reads the flag again
    // after it is cleared, which gives the other list.
    EXPECT_EQ(e.Kurzwahllinienliste.GetCommaText(), "U2R,U4R,S7R,12R,130R,610R");  // association's edition
    Versionsdaten->ZMKAusgabe = 0;
    e.SetDefaults();
    EXPECT_EQ(e.Kurzwahllinienliste.GetCommaText(), "1,2,3,4");
    e.Datenleiste = false;
    // The quoted entry keeps its blank. Get(1) returns it without the quotes.
    e.Kurzwahllinienliste.SetCommaText("1,\"Linie 2\"");
    e.ExportFilterIndex = 3;
    TOptionsFile datei("", false);
    e.SaveToOptionsFile(datei, "");
    EXPECT_EQ(datei.ReadString("Datenleiste", ""), "0");  // written ...
    // ExportFilterIndex is never stored, and loading sets it back to 1.
    EXPECT_FALSE(datei.KeyExists("ExportFilterIndex"));
    TEditorEinstellungen zurueck;
    zurueck.Datenleiste = false;
    zurueck.LoadFromOptionsFile(datei, "");
    // Loading sets Datenleiste to true whatever the file holds, which overrides the false set
    // before the load.
    EXPECT_TRUE(zurueck.Datenleiste);  // ... never read back
    EXPECT_EQ(zurueck.Kurzwahllinienliste.Count(), 2);
    EXPECT_EQ(zurueck.Kurzwahllinienliste.Get(1), "Linie 2");
    EXPECT_EQ(zurueck.ExportFilterIndex, 1);
}

TEST_F(AusgabeEinstellungen, QRTextOhnePassendePruefsummeWirdDieVerbundadresse) {
    {
        THStPlanEinstellungen h;
        h.QRCodeText = "https://fahrplan.example/";
        auto reg = Reg();
        h.SaveToRegistry(*reg, "HStPlan");
        // The text is replaced without updating the HStPlan_QRCodeText_CS value saved next to it.
        reg->WriteString("HStPlan_QRCodeText", "https://fremd.example/");  // edited outside
    }
    THStPlanEinstellungen h;
    auto reg = Reg();
    h.LoadFromRegistry(*reg, "HStPlan");
    // If the check value does not match, the stored text is dropped and the association's web
    // address is used instead.
    EXPECT_EQ(h.QRCodeText, VerbundWebAdresse);

    // With a matching check value the text is taken.
    reg->WriteInteger("HStPlan_QRCodeText_CS", TextPruefsumme("https://fremd.example/"));
    h.LoadFromRegistry(*reg, "HStPlan");
    EXPECT_EQ(h.QRCodeText, "https://fremd.example/");
}

TEST_F(AusgabeEinstellungen, AlteAbwGZeitGibtFreienText) {
    {
        auto reg = Reg();
        reg->WriteString("HStPlan_AbwGZeit", "Gültig ab Fahrplanwechsel");
        // A non-empty old AbwGZeit wins over the stored GZeitArt and GZeitFrei.
        reg->WriteInteger("HStPlan_GZeitArt", 2);
        reg->WriteString("HStPlan_GZeitFrei", "alt");
    }
    THStPlanEinstellungen h;
    auto reg = Reg();
    h.LoadFromRegistry(*reg, "HStPlan");
    EXPECT_EQ(h.GZeitArt, THStPlanEinstellungen::GZeitFreierText);
    EXPECT_EQ(h.GZeitFrei, "Gültig ab Fahrplanwechsel");
    h.SaveToRegistry(*reg, "HStPlan");
    EXPECT_EQ(reg->ReadString("HStPlan_AbwGZeit"), "");
    // Saving empties the old key and stores GZeitFreierText, which shows up as 4.
    EXPECT_EQ(reg->ReadInteger("HStPlan_GZeitArt"), 4);
}

TEST_F(AusgabeEinstellungen, AuswahlUndDifferenzdruckBeginnenJedenLaufNeu) {
    THStPlanEinstellungen h;
    h.HStAuswahl = 5;
    h.Differenzdruck = true;
    h.DiffDruckReferenzSchreiben = true;
    h.WeitereHStAlsFussnote = true;
    h.PapierFormat = THStPlanEinstellungen::PapierA5Quer;
    auto reg = Reg();
    h.SaveToRegistry(*reg, "HStPlan");
    // All four run values are written, but loading from either store resets them to their
    // defaults. The kept PapierFormat shows that the load itself worked.
    EXPECT_EQ(reg->ReadInteger("HStPlan_HStAuswahl"), 5);  // written
    TOptionsFile datei("", false);
    h.SaveToOptionsFile(datei, "HStPlan");

    THStPlanEinstellungen ausRegistry;
    ausRegistry.LoadFromRegistry(*reg, "HStPlan");
    THStPlanEinstellungen ausDatei;
    ausDatei.LoadFromOptionsFile(datei, "HStPlan");
    for (const THStPlanEinstellungen* z : {&ausRegistry, &ausDatei}) {
        EXPECT_EQ(z->HStAuswahl, 0);
        EXPECT_FALSE(z->Differenzdruck);
        EXPECT_FALSE(z->DiffDruckReferenzSchreiben);
        EXPECT_FALSE(z->WeitereHStAlsFussnote);
        EXPECT_EQ(z->PapierFormat, THStPlanEinstellungen::PapierA5Quer);
    }
}

TEST_F(AusgabeEinstellungen, QRCodeHostName) {
    struct TFall {
        const char* Text;
        const char* Host;
    };
    // Cases: the scheme is removed and the text stops at the first slash after the host. A text
    // starting with a slash, a text without any slash, and an empty text each come back unchanged.
    const TFall faelle[] = {{"https://www.bus.example/fahrplan/x", "www.bus.example"},
                            {"www.bus.example/fahrplan", "www.bus.example"},
                            {"/nur/pfad", "/nur/pfad"},
                            {"bus.example", "bus.example"},
                            {"", ""}};
    THStPlanEinstellungen h;
    for (const TFall& f : faelle) {
        h.QRCodeText = f.Text;
        EXPECT_EQ(h.QRCodeHostName(), f.Host) << f.Text;
    }
}

TEST_F(AusgabeEinstellungen, StandardwerteNachAusgabeUndGeltungszeit) {
    // Each THStPlanEinstellungen below takes its defaults from Versionsdaten at construction, so
    // the flags are changed before each object is built.
    Versionsdaten->ZMKAusgabe = 0;
    Versionsdaten->QKBAusgabe = 1;
    THStPlanEinstellungen qkb;
    EXPECT_TRUE(qkb.QRCodeDrucken);
    EXPECT_FALSE(qkb.QRCodeText.empty());
    EXPECT_TRUE(qkb.Farben.Farbig);
    EXPECT_TRUE(qkb.HinweisTextDrucken);
    // With this Geltungszeit no note is printed and the note text is empty. With "2026/1" the note
    // is printed.
    Versionsdaten->Geltungszeit = "S 2026";  // a summer period
    THStPlanEinstellungen sommer;
    EXPECT_FALSE(sommer.HinweisTextDrucken);
    EXPECT_EQ(sommer.HinweisText, "");
    Versionsdaten->Geltungszeit = "2026/1";
    THStPlanEinstellungen winter;
    EXPECT_TRUE(winter.HinweisTextDrucken);
    EXPECT_EQ(winter.HinweisText, "Heiligabend und Silvester Sonderfahrplan beachten.");
    // The comparison list name is built from InstallVerzeichnis plus a fixed file name.
    EXPECT_EQ(winter.DiffDruckListeName, InstallVerzeichnis + "HStPDiffDruck.txt");
}

TEST_F(AusgabeEinstellungen, VorgabenAendernNurIhreWerte) {
    THStPlanEinstellungen h;
    h.PapierFormat = THStPlanEinstellungen::PapierA6Hoch;
    h.ObererRandCM = 1.5;
    h.LinkerRandCM = 0.5;
    // None of these six presets touches the paper format or the margins set above.
    for (THStPlanVorgabe v : {THStPlanVorgabe::TelviraStadt, THStPlanVorgabe::FennmarkRegional,
                              THStPlanVorgabe::DrommlinieStadt, THStPlanVorgabe::KorvenauRegionalVordruck,
                              THStPlanVorgabe::QLZStadtHeim, THStPlanVorgabe::JQVAushang}) {
        h.VorgabeAnwenden(v);
        EXPECT_EQ(h.PapierFormat, THStPlanEinstellungen::PapierA6Hoch) << static_cast<int>(v);
        EXPECT_DOUBLE_EQ(h.ObererRandCM, 1.5);
        EXPECT_DOUBLE_EQ(h.LinkerRandCM, 0.5);
    }

    h.VorgabeAnwenden(THStPlanVorgabe::WKJVordruck);
    // Each of the next three presets sets its own layout number: 7, 6 and 5.
    EXPECT_EQ(h.Layout, 7);
    EXPECT_TRUE(h.AufVordruck);
    EXPECT_FALSE(h.Fehldruck2022);

    h.VorgabeAnwenden(THStPlanVorgabe::StadtVordruck);
    EXPECT_EQ(h.Layout, 6);
    EXPECT_TRUE(h.VerlaufImKopf);
    h.VorgabeAnwenden(THStPlanVorgabe::RegionalVordruck);
    EXPECT_EQ(h.Layout, 5);
    EXPECT_FALSE(h.VerlaufImKopf);
    EXPECT_EQ(h.GZeitArt, THStPlanEinstellungen::GZeitAutomatischAb);
    EXPECT_EQ(h.HinweisText, "Wir wünschen Ihnen eine angenehme Fahrt!");

    // The JQV posting leaves the QR values as they are.
    h.QRCodeDrucken = true;
    h.QRCodeText = "https://x.example";
    h.VorgabeAnwenden(THStPlanVorgabe::JQVAushang);
    EXPECT_TRUE(h.QRCodeDrucken);
    EXPECT_EQ(h.QRCodeText, "https://x.example");
    // The JQV posting sets the right-hand logo, a footer starting with "#241 " and black-and-white
    // printing.
    EXPECT_EQ(h.LogoRechts, "ZMKPartner");
    EXPECT_EQ(h.Fusszeile2.rfind("#241 ", 0), 0u);
    EXPECT_FALSE(h.Farben.Farbig);
    h.VorgabeAnwenden(THStPlanVorgabe::QPFAushang);
    // The QPF posting sets the late-trip transfer type to 1.
    EXPECT_EQ(h.SpatFahrtUbertragungsart, 1);
}

TEST_F(AusgabeEinstellungen, QLZNimmtMinionWebUeberSeinenErsatz) {
    // "Minion Web" is offered through its stand-in Liberation Serif.
    ASSERT_TRUE(SchriftAngeboten("Minion Web"));
    THStPlanEinstellungen h;
    // The QLZ preset uses the same face for all three fonts and also sets colour scheme 3 without
    // symbols.
    h.VorgabeAnwenden(THStPlanVorgabe::QLZStadtHeim);
    EXPECT_EQ(h.Schriften.StandardSchriftart, "Minion Web");
    EXPECT_EQ(h.Schriften.SchmaleSchriftart, "Minion Web");
    EXPECT_EQ(h.Schriften.GrosseSchriftart, "Minion Web");
    EXPECT_EQ(h.Farben.VTageFarbschema, 3);
    EXPECT_FALSE(h.Farben.VMSymbole);
}

TEST_F(AusgabeEinstellungen, HStPlanAssignKopiertAuchLaufwerte) {
    THStPlanEinstellungen quelle;
    quelle.AlleHStLinien.SetSpaceText("1 5 510");
    quelle.NurFussnoten.Add(3);
    quelle.NurLinie = "510";
    quelle.GZeitArt = THStPlanEinstellungen::GZeitVonBis;
    quelle.Schriften.GrosseSchriftart = "Verdana";
    THStPlanEinstellungen ziel;
    // Assign copies the run-only values (line lists, footnotes, NurLinie) together with the stored
    // ones.
    ziel.Assign(quelle);
    EXPECT_EQ(ziel.AlleHStLinien.GetSpaceText(), "1 5 510");
    EXPECT_EQ(ziel.NurFussnoten.GetSpaceText(), "3");
    EXPECT_EQ(ziel.NurLinie, "510");
    EXPECT_EQ(ziel.GZeitArt, THStPlanEinstellungen::GZeitVonBis);
    EXPECT_EQ(ziel.Schriften.GrosseSchriftart, "Verdana");
    // SetDefaults empties the run-only footnote list and NurLinie.
    ziel.SetDefaults();
    EXPECT_EQ(ziel.NurFussnoten.Count(), 0);
    EXPECT_EQ(ziel.NurLinie, "");
}
