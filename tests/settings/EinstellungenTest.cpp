// Desktop, basic and extended settings: defaults (also by edition), registry and options-file round
// trips, values that are missing or unreadable, and the window placements guarded by the base units.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/text/TextVerschleierung.h"
#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/OptionsFile.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/RegistryImTempOrdner.h"

namespace {

// Tests cover the three settings classes: the desktop settings (TDesktopEinstellungen), the basic
// settings (TGrundEinstellungen) and the extended settings (TErweiterteEinstellungen). They check
// SetDefaults, including the values that depend on the edition flags in the global Versionsdaten,
// and round trips through a registry rooted at kBasis and through a TOptionsFile. They also check
// that missing or wrongly typed values leave fields as they were, and that the Fenster section's
// window data are applied only when its stored BaseUnits match DialogBaseUnits(). Load tests first
// write raw values with the helpers Basis and Abschnitt, then load into objects preset to
// non-default values, so that "unchanged" can be told apart from "reset". Every section key is
// built as kBasis plus a backslash plus the section name.
const std::string kBasis = "\\Software\\Quorada Test\\Quorada 5";

// Keine sets no edition flag at all; each other enumerator turns on exactly one flag in
// AusgabeSetzen.
enum class Ausgabe { Keine, Verbund, QKB, ZOLA, Telvira, Velmtal, Oberkarst, Drevenstadt };

// Every test keeps its registry in a temporary folder and sets the version data of the edition it needs;
// the global version data of before come back at the end.
class Einstellungen : public ::testing::Test {
protected:
    // The member initializer moves the global version data into vorher_ before the body runs, so
    // AusgabeSetzen then installs a fresh object instead of changing the one the test found.
    Einstellungen() : vorher_(std::move(Versionsdaten)) { AusgabeSetzen(Ausgabe::Keine); }
    // Puts back the saved version data and drops whatever the test installed, including the null
    // left by Versionsdaten.reset(), so no test leaks its edition into the next.
    ~Einstellungen() override { Versionsdaten = std::move(vorher_); }

    // Builds a new TVersionsdaten on each call, so flags from an earlier call never linger; for
    // Keine all seven flags are false. DefTarifPeriode 7 is what GrundStandardwerte expects as
    // TarifPeriode.
    static void AusgabeSetzen(Ausgabe a) {
        Versionsdaten = std::make_unique<TVersionsdaten>();
        TVersionsdaten& v = *Versionsdaten;
        v.ZMKAusgabe = a == Ausgabe::Verbund;
        v.QKBAusgabe = a == Ausgabe::QKB;
        v.ZOLAAusgabe = a == Ausgabe::ZOLA;
        v.TelviraAusgabe = a == Ausgabe::Telvira;
        v.VelmtalAusgabe = a == Ausgabe::Velmtal;
        v.OberkarstAusgabe = a == Ausgabe::Oberkarst;
        v.DrevenstadtAusgabe = a == Ausgabe::Drevenstadt;
        v.DefTarifPeriode = 7;
    }

    // A registry object opened at the settings' base key.
    static std::unique_ptr<TMyRegistry> Basis(bool anlegen = true) {
        auto reg = std::make_unique<TMyRegistry>();
        EXPECT_TRUE(reg->OpenKey(kBasis, anlegen));
        return reg;
    }
    // A registry object opened at one section.
    static std::unique_ptr<TMyRegistry> Abschnitt(const std::string& name) {
        auto reg = std::make_unique<TMyRegistry>();
        EXPECT_TRUE(reg->OpenKey(kBasis + "\\" + name, true));
        return reg;
    }

    // Declared before vorher_, so it is built before the version data are swapped and destroyed
    // after they are restored.
    RegistryImTempOrdner tmp_;
    std::unique_ptr<TVersionsdaten> vorher_;
};

// Entries that contain a space come back quoted, e.g. "Depot Süd" becomes "\"Depot Süd\"" and U1,
// "S 3" becomes U1,"S 3".
std::string Text(const TMyStringList& liste) {
    return liste.GetCommaText();
}

// The favourites as "number[/via description]" separated by commas.
std::string Favoriten(const TMeineHaltestellen& liste) {
    std::string text;
    for (int i = 0; i < liste.Count(); ++i) {
        const TMeineHaltestelle* h = liste.GetItem(i);
        if (i > 0) text += ",";
        text += std::to_string(h->Nummer);
        // The description is printed only together with a via number, so favourite 77 with
        // Beschreibung "Oma" but UberNummer 0 shows as just "77".
        if (h->UberNummer != 0) text += "/" + std::to_string(h->UberNummer) + " " + h->Beschreibung;
        if (h->Darstellung != 2) text += " D" + std::to_string(h->Darstellung);
    }
    return text;
}

}  // namespace

// --- defaults ---

TEST_F(Einstellungen, DesktopStandardwerte) {
    // Runs under edition Keine, which the fixture sets; the values below are that edition's
    // defaults.
    TDesktopEinstellungen d;
    d.SetDefaults();
    EXPECT_EQ(d.Integritatsflag, 1);
    EXPECT_FALSE(d.FensterInTaskLeiste);
    EXPECT_EQ(d.StartObjektNummer, 1);
    EXPECT_EQ(d.ZielObjektNummer, 2);
    EXPECT_EQ(d.StartKategorie, 1);
    ASSERT_EQ(d.MitVMittel.size(), 15u);
    for (std::uint8_t flag : d.MitVMittel) EXPECT_EQ(flag, 1);
    EXPECT_EQ(d.SperrLinien.Count(), 0);
    EXPECT_EQ(d.UmstZeitProzent, 100);
    EXPECT_EQ(d.SicherheitProzent, 50);
    EXPECT_TRUE(d.ASternVerwenden);
    EXPECT_EQ(d.ICalEMailAnrede, "Lieber Fahrgast");
    EXPECT_EQ(d.ICalAlarmMinuten, 20);
    EXPECT_EQ(d.ICalAlarmText, "Um $ZEIT Uhr von $START nach $ZIEL");
    EXPECT_EQ(d.EditorLinie, "1H");
    EXPECT_EQ(d.LinieOffnenVerlWidth, 300);
    EXPECT_EQ(d.HStPlanFormPapierfarbe, 0xFFFFFF);
    EXPECT_TRUE(d.HStPlanHStAlsFussnoteHinweisZeigen);
    EXPECT_TRUE(d.BildplanStatusleiste);
    EXPECT_EQ(d.TarifzonenplanZonen, "");
    // Nine modes are listed; SetDefaultsLeertUndFuelltDieListen relies on this count of 9.
    EXPECT_EQ(d.TarifzonenplanVMittel.GetSpaceText(), "1 2 3 4 5 6 8 9 11");
    EXPECT_TRUE(d.TarifFarben);
    // BaseUnits must equal the current dialog base units and be nonzero, since the Fenster section
    // is later applied only when the stored value matches.
    EXPECT_EQ(d.BaseUnits, DialogBaseUnits());
    EXPECT_NE(d.BaseUnits, 0);
}

// Bounds and an InfoGrafik record set before SetDefaults check that SetDefaults resets the window
// records and empties the list.
TEST_F(Einstellungen, DesktopHat44FensterInIhrerReihenfolge) {
    TDesktopEinstellungen d;
    d.MainForm.SetBounds({1, 2, 3, 4});
    d.InfoGrafikFormData.Add(std::make_unique<TWindowData>());
    d.SetDefaults();
    // FensterRecords yields 44 name/pointer pairs in a fixed order; the spot checks pin names to
    // indices and pointers to the matching members.
    const auto records = d.FensterRecords();
    ASSERT_EQ(records.size(), 44u);
    EXPECT_EQ(records[0].first, "MainForm");
    EXPECT_EQ(records[0].second, &d.MainForm);
    EXPECT_EQ(records[9].first, "LSkizzenForm");
    EXPECT_EQ(records[10].first, "USAPlanForm");
    EXPECT_EQ(records[20].first, "DruckboxForm");
    EXPECT_EQ(records[20].second, &d.DruckboxForm);
    EXPECT_EQ(records[24].first, "UpdateDialogFormData");
    EXPECT_EQ(records[43].first, "UpdateFormData");
    EXPECT_EQ(records[43].second, &d.UpdateFormData);
    // Every record is empty, including MainForm, whose bounds were set before SetDefaults.
    for (const auto& [name, record] : records) EXPECT_TRUE(record->GetBounds().IstLeer()) << name;
    EXPECT_EQ(d.InfoGrafikFormData.Count(), 0);
}

TEST_F(Einstellungen, GrundStandardwerte) {
    TGrundEinstellungen g;
    g.SetDefaults();
    EXPECT_EQ(g.SymbolName, "MAINICON");
    EXPECT_TRUE(g.LinienfarbenVerwenden);
    EXPECT_TRUE(g.Systemanimationen);
    EXPECT_TRUE(g.FAusgabeGleisAngaben);
    EXPECT_TRUE(g.FAusgabeFahrradHinweise);
    EXPECT_FALSE(g.FAusgabeTarifHinweise);
    EXPECT_EQ(g.FAusgabeFahrtenlisteHeight, 60);
    EXPECT_EQ(g.DruckboxAutoShowDelay, 1500);
    EXPECT_EQ(g.AbfahrtInButtonXMin, 5);
    EXPECT_EQ(g.AbfahrtInButtonYMin, 15);
    EXPECT_EQ(g.HaltestelleHier, 1);
    EXPECT_DOUBLE_EQ(g.PersFahrplanObererRand, 0);
    EXPECT_TRUE(g.HStWahlMitVXStrassen);
    EXPECT_FALSE(g.HStWahlMitEinrichtungen);
    EXPECT_EQ(g.TarifPeriode, 7);  // DefTarifPeriode of the version data
    EXPECT_FALSE(g.UpdateQueryAtStartup);
}

// Each pair links a path field to its expected default folder, which always ends with a backslash.
TEST_F(Einstellungen, ErweiterteStandardwerteUndOrdner) {
    TErweiterteEinstellungen e;
    e.SetDefaults();
    const std::pair<const std::string*, const char*> ordner[] = {
        {&e.LFPPath, "PLAENE\\"},  {&e.LSTPath, "LISTEN\\"},   {&e.TABPath, "TABELLEN\\"},
        {&e.DATPath, "DATA\\"},    {&e.STRPath, "STRASSEN\\"}, {&e.LINPath, "LINIEN\\"},
        {&e.FRTPath, "FAHRTEN\\"}, {&e.TEXPath, "TEX\\"},      {&e.IMGPath, "IMAGES\\"},
    };
    for (const auto& [wert, erwartet] : ordner) EXPECT_EQ(*wert, erwartet);

    EXPECT_EQ(e.StdUmsteigezeit, 1);
    EXPECT_EQ(e.SFSchriftart, "Arial");
    EXPECT_EQ(e.EditorSchriftart, "Arial");
    EXPECT_EQ(e.GrauwertHintergrund, 10);
    const std::array<std::string, 7> namen = {
        "--", "Montag bis Freitag", "Sonnabend", "Sonn- und Feiertag", "Gestern", "Heute", "Morgen"};
    const std::array<std::string, 7> abk = {"--", "Mo-Fr", "Sa", "So", "G", "H", "M"};
    EXPECT_EQ(e.VTageNamen, namen);
    EXPECT_EQ(e.VTageAbk, abk);
    // The initializer fills indices 0 to 15 and leaves 16 to 19 at zero: indices 0 to 7 hold 0 to
    // 7, 8 to 14 hold 0, and 15 holds 8.
    const std::array<std::int32_t, 20> sondertage = {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0, 8};
    EXPECT_EQ(e.Sondertagenummern, sondertage);
    EXPECT_EQ(e.ISAImportQuellPfad, "ISA\\JQV_Fahrplandaten");
    EXPECT_EQ(e.ISAImportHOTTarifLieferant, "JQV");
    EXPECT_TRUE(e.ISAImportHOTTarifLaden);
    EXPECT_TRUE(e.ISAImportZusatzDatenLaden);
    EXPECT_EQ(Text(e.ISAImportWLANLinien), "3,31");
    EXPECT_EQ(e.ISAExportZeitzone, "Europe/Berlin");
    EXPECT_EQ(e.CSVImportQuellPfad, "ISA\\JQV_TabFpl");
    EXPECT_EQ(e.DINOImportHStAlsUmstHSt, 1);
    EXPECT_EQ(e.GTFSImportHStAlsUmstHSt, 1);
    EXPECT_EQ(e.ISAImportHStAlsUmstHSt, 0);
    EXPECT_EQ(e.GTFSImportHStNamenDatei, "HsGes.txt");
    EXPECT_EQ(e.GTFSImportErsteFussnote, 101);
    EXPECT_EQ(e.GTFSImportFruhfahrtenBisZeitS, 15540);
    EXPECT_TRUE(e.GTFSImportNamensgleicheHStZusammenfassen);
    EXPECT_FALSE(e.GTFSImportNamensgleicheHStAlsUmstKnoten);
    EXPECT_EQ(e.TraveltainerKey, "");
}

// Each row gives one edition's expected defaults across all three classes; Schultag8 and
// BesondererTag16 are the expected Sondertagenummern at indices 8 and 16.
TEST_F(Einstellungen, StandardwerteNachAusgabe) {
    struct Fall {
        Ausgabe A;
        const char* Name;
        std::int32_t Start, Ziel, Hier, Umsteigezeit;
        const char* Zonen;
        const char* EditorLinie;
        const char* Sperrlinien;
        bool TarifHinweise, FahrradHinweise;
        const char* Schrift;
        std::int32_t Schultag8, BesondererTag16;
        const char* Favoriten;
    };
    // Only the Verbund row has its own favourites, two of them with via numbers; every other
    // edition expects the plain "1,2".
    const Fall faelle[] = {
        {Ausgabe::Keine, "keine", 1, 2, 1, 1, "", "1H", "", false, true, "Arial", 0, 0, "1,2"},
        {Ausgabe::Verbund, "Verbund", 2292, 24, 1100, 3, "000,101,103,105", "U1H", "ATG,LSF", true, true,
         "Arial", 14, 11, "563,66,75,8/91 City-Tunnel,8/35 Verbindungsbahn"},
        {Ausgabe::QKB, "QKB", 1, 2, 1, 1, "000,101,103,105", "510H", "", true, true, "Arial", 14, 11, "1,2"},
        {Ausgabe::ZOLA, "ZOLA", 1, 2, 1, 1, "000,101,103,105", "610H", "", true, true, "Arial", 14, 11,
         "1,2"},
        {Ausgabe::Telvira, "Telvira", 1, 2, 1, 3, "", "T1H", "", false, true, "Arial", 0, 0, "1,2"},
        {Ausgabe::Oberkarst, "Oberkarst", 1, 2, 1, 1, "", "K1H", "", false, true, "MyriadMM-LightZiff", 0, 0,
         "1,2"},
        {Ausgabe::Drevenstadt, "Drevenstadt", 1, 2, 1, 1, "", "D1H", "", false, false, "Arial", 0, 0, "1,2"},
    };
    // Each pass installs new version data before it builds fresh objects, so every SetDefaults
    // call sees only that row's edition; SCOPED_TRACE puts the edition name on any failure.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        AusgabeSetzen(f.A);
        TDesktopEinstellungen d;
        TGrundEinstellungen g;
        TErweiterteEinstellungen e;
        d.SetDefaults();
        g.SetDefaults();
        e.SetDefaults();
        EXPECT_EQ(d.StartObjektNummer, f.Start);
        EXPECT_EQ(d.ZielObjektNummer, f.Ziel);
        EXPECT_EQ(g.HaltestelleHier, f.Hier);
        EXPECT_EQ(e.StdUmsteigezeit, f.Umsteigezeit);
        EXPECT_EQ(d.TarifzonenplanZonen, f.Zonen);
        EXPECT_EQ(d.EditorLinie, f.EditorLinie);
        EXPECT_EQ(d.SperrLinien.CommaText(), f.Sperrlinien);
        EXPECT_EQ(g.FAusgabeTarifHinweise, f.TarifHinweise);
        EXPECT_EQ(g.FAusgabeFahrradHinweise, f.FahrradHinweise);
        EXPECT_EQ(e.SFSchriftart, f.Schrift);
        EXPECT_EQ(e.Sondertagenummern[8], f.Schultag8);
        // Index 15 is 8 in every edition, unlike indices 8 and 16.
        EXPECT_EQ(e.Sondertagenummern[15], 8);
        EXPECT_EQ(e.Sondertagenummern[16], f.BesondererTag16);
        EXPECT_EQ(Favoriten(g.HaltestellenFavoriten), f.Favoriten);
        EXPECT_EQ(g.ZuletztBenutzteOrte.Count(), 0);
    }
}

// Leaves the global null; the fixture destructor still restores the earlier version data.
TEST_F(Einstellungen, OhneVersionsdatenGeltenDieStandardsEinerLeerenVersion) {
    Versionsdaten.reset();
    TDesktopEinstellungen d;
    d.SetDefaults();
    // A plain TVersionsdaten is the association's edition.
    EXPECT_EQ(d.StartObjektNummer, 2292);
    TGrundEinstellungen g;
    g.SetDefaults();
    // -1 rather than the 7 from AusgabeSetzen, because no DefTarifPeriode of 7 is installed here.
    EXPECT_EQ(g.TarifPeriode, -1);
}

// SetDefaults is called twice so that lists are shown to be replaced, not appended to: the mode
// list holds 9 entries, not 10.
TEST_F(Einstellungen, SetDefaultsLeertUndFuelltDieListen) {
    TDesktopEinstellungen d;
    d.SetDefaults();
    d.TarifzonenplanVMittel.Add(14);
    d.NichtUmsteigenHSt.Add(5);
    d.ICalEMailHistory.Add("a@b.de");
    d.MitVMittel[3] = 0;
    d.LinienskizzenEigenschaften.Rahmen = true;
    d.LinienskizzenEigenschaften.Schriftart = "Courier";
    d.SetDefaults();
    EXPECT_FALSE(d.LinienskizzenEigenschaften.Rahmen);
    EXPECT_EQ(d.LinienskizzenEigenschaften.Schriftart, "Arial");
    EXPECT_EQ(d.TarifzonenplanVMittel.Count(), 9);
    EXPECT_EQ(d.NichtUmsteigenHSt.Count(), 0);
    EXPECT_EQ(d.ICalEMailHistory.Count(), 0);
    EXPECT_EQ(d.MitVMittel[3], 1);

    TGrundEinstellungen g;
    g.SetDefaults();
    g.HaltestellenFavoriten.AddHaltestelle(99);
    g.ZuletztBenutzteOrte.AddRecent(5, 1, "x");
    g.SetDefaults();
    // The added favourite 99 is gone, and only the two default favourites remain.
    EXPECT_EQ(Favoriten(g.HaltestellenFavoriten), "1,2");
    EXPECT_EQ(g.ZuletztBenutzteOrte.Count(), 0);
}

// --- registry ---

TEST_F(Einstellungen, DesktopRegistryHinUndZurueck) {
    // Every field is changed from its default so that the reload can tell saved values from
    // defaults.
    TDesktopEinstellungen quelle;
    quelle.SetDefaults();
    quelle.Integritatsflag = 0;
    quelle.QdServCount = 12.5;
    quelle.StartObjektNummer = 4711;
    quelle.MitVMittel[0] = 0;
    quelle.MitVMittel[14] = 0;
    // Given lower case and separated by a space; after the reload it reads "S1,U3".
    quelle.SperrLinien.SetCommaText("s1 u3");
    quelle.NichtUmsteigenHSt.AddValues({7, 8});
    quelle.ICalEMailHistory.Add("fahrgast@example.org");
    quelle.ICalAlarmText = "Achtung ä";
    quelle.EditorLinie = "S1R";
    quelle.HStPlanFormPapierfarbe = 0x00CCDDEE;
    quelle.KursAussetzerUnsichtbareBtrhf.Add("Depot Süd");
    quelle.BildplanSymbolleiste = false;
    quelle.TarifzonenplanVMittel.Clear();
    quelle.TarifzonenplanVMittel.AddModes({12, 2});
    quelle.PreisbereichUbersichtZielOrdner = "C:\\Ziel";
    quelle.LinienskizzenEigenschaften.Schriftart = "Verdana";
    quelle.LinienskizzenEigenschaften.HStAbZOrder = 3;
    quelle.LinienskizzenEigenschaften.GroBraum = true;
    quelle.USAPlanHPos = 33;
    quelle.DruckboxForm.SetBounds({5, 6, 700, 500});
    quelle.DruckboxForm.SetState(2);
    quelle.InfoGrafikFormData.Add(std::make_unique<TWindowData>());
    quelle.InfoGrafikFormData.Add(std::make_unique<TWindowData>());
    // Only the second of the two InfoGrafik records gets bounds; both must come back, the first
    // still empty.
    quelle.InfoGrafikFormData.Items(1)->SetBounds({1, 1, 90, 80});
    {
        auto reg = Basis();
        quelle.SaveToRegistry(*reg, "");
        // SaveToRegistry leaves the base key current again; CurrentPath reports it without the
        // leading backslash, hence substr(1).
        EXPECT_EQ(reg->CurrentPath(), kBasis.substr(1));  // the base key is open again
    }
    {
        // The e-mail addresses are stored scrambled, the records with format word 2.
        auto reg = Abschnitt("iCalExport");
        EXPECT_EQ(reg->ReadString("ICalEMailHistory_0"), TextVerschleiern("fahrgast@example.org"));
        auto linienskizze = Abschnitt("Linienskizze");
        EXPECT_EQ(linienskizze->ReadString("LinSkizzSchriftart"), "Verdana");
        EXPECT_EQ(linienskizze->ReadInteger("LinSkizzHStAbZOrder"), 3);
        auto fenster = Abschnitt("Fenster");
        std::array<std::uint8_t, 24> bytes{};
        // The return value is the number of bytes read, and 24 is the full size of a window
        // record.
        EXPECT_EQ(fenster->ReadBinaryData("DruckboxForm", bytes.data(), 24), 24);
        EXPECT_EQ(bytes[0], 2);
        EXPECT_EQ(fenster->ReadInteger("InfoGrafikFormData_Count"), 2);
        // The Fenster section stores the current dialog base units next to the records it guards.
        EXPECT_EQ(fenster->ReadInteger("BaseUnits"), DialogBaseUnits());
    }

    TDesktopEinstellungen ziel;
    ziel.SetDefaults();
    // Opened without creating, so the save above must have made the key.
    auto reg = Basis(false);
    ziel.LoadFromRegistry(*reg, "");
    EXPECT_EQ(ziel.Integritatsflag, 0);
    EXPECT_DOUBLE_EQ(ziel.QdServCount, 12.5);
    EXPECT_EQ(ziel.StartObjektNummer, 4711);
    EXPECT_EQ(ziel.MitVMittel, quelle.MitVMittel);
    EXPECT_EQ(ziel.SperrLinien.CommaText(), "S1,U3");
    EXPECT_EQ(ziel.NichtUmsteigenHSt.GetSpaceText(), "7 8");
    ASSERT_EQ(ziel.ICalEMailHistory.Count(), 1);
    EXPECT_EQ(ziel.ICalEMailHistory[0], "fahrgast@example.org");
    EXPECT_EQ(ziel.ICalAlarmText, "Achtung ä");
    EXPECT_EQ(ziel.EditorLinie, "S1R");
    EXPECT_EQ(ziel.HStPlanFormPapierfarbe, 0x00CCDDEE);
    // Quoted because the entry contains a space.
    EXPECT_EQ(Text(ziel.KursAussetzerUnsichtbareBtrhf), "\"Depot Süd\"");
    EXPECT_FALSE(ziel.BildplanSymbolleiste);
    EXPECT_EQ(ziel.TarifzonenplanVMittel.GetSpaceText(), "12 2");
    EXPECT_EQ(ziel.PreisbereichUbersichtZielOrdner, "C:\\Ziel");
    EXPECT_EQ(ziel.LinienskizzenEigenschaften.Schriftart, "Verdana");
    EXPECT_EQ(ziel.LinienskizzenEigenschaften.HStAbZOrder, 3);
    EXPECT_TRUE(ziel.LinienskizzenEigenschaften.GroBraum);
    // Never set on the source, so the default survives the save and load.
    EXPECT_TRUE(ziel.LinienskizzenEigenschaften.Stadtgrenze);
    EXPECT_EQ(ziel.USAPlanHPos, 33);
    EXPECT_EQ(ziel.DruckboxForm.Right, 700);
    EXPECT_EQ(ziel.DruckboxForm.GetState(), 2);
    EXPECT_EQ(ziel.DruckboxForm.GetFormat(), 2);
    // An empty record saved and reloaded stays empty.
    EXPECT_TRUE(ziel.MainForm.GetBounds().IstLeer());
    ASSERT_EQ(ziel.InfoGrafikFormData.Count(), 2);
    EXPECT_EQ(ziel.InfoGrafikFormData.Items(1)->Bottom, 80);
    // LoadFromRegistry also leaves the base key current.
    EXPECT_EQ(reg->CurrentPath(), kBasis.substr(1));
}

// Window data are stored with BaseUnits one above the current value, so the loader must skip them
// while still reading other sections.
TEST_F(Einstellungen, AndereBaseUnitsLassenDieFensterUnveraendert) {
    {
        auto reg = Abschnitt("Fenster");
        TWindowData w;
        w.SetBounds({10, 10, 200, 200});
        w.WriteBinaryToRegistry(*reg, "MainForm");
        w.WriteBinaryToRegistry(*reg, "InfoGrafikFormData_0");
        reg->WriteInteger("InfoGrafikFormData_Count", 1);
        reg->WriteInteger("USAPlanHPos", 9);
        // Off by one from the current dialog base units, which is enough to make the stored window
        // data count as foreign.
        reg->WriteInteger("BaseUnits", DialogBaseUnits() + 1);
        auto tarif = Abschnitt("Tarifauskunft");
        tarif->WriteBool("TarifFarben", false);
    }
    TDesktopEinstellungen d;
    d.SetDefaults();
    d.HStInfoForm.SetBounds({1, 2, 3, 4});
    auto reg = Basis(false);
    d.LoadFromRegistry(*reg, "");
    EXPECT_FALSE(d.TarifFarben);  // other sections are read
    // The stored base units are still taken over even though the window data next to them are not
    // applied.
    EXPECT_EQ(d.BaseUnits, DialogBaseUnits() + 1);
    EXPECT_TRUE(d.MainForm.GetBounds().IstLeer());
    // A record that was preset and not applied keeps its bounds; MainForm stays at its empty
    // default and USAPlanHPos stays 0 instead of the stored 9.
    EXPECT_EQ(d.HStInfoForm.Right, 3);
    EXPECT_EQ(d.USAPlanHPos, 0);
    EXPECT_EQ(d.InfoGrafikFormData.Count(), 0);
}

// A count of three with the middle record in a refused format checks that each counted record is
// appended, including the refused one.
TEST_F(Einstellungen, InfoGrafikAnzahlDreiHaengtDreiRecordsAn) {
    {
        auto reg = Abschnitt("Fenster");
        reg->WriteInteger("BaseUnits", DialogBaseUnits());
        reg->WriteInteger("InfoGrafikFormData_Count", 3);
        for (int i = 0; i < 3; ++i) {
            TWindowData w;
            w.SetBounds({i, i, 100 + i, 100 + i});
            if (i == 1) {
                w.SetFormat(1);  // refused: the appended record stays empty
                // Writes the raw 24 bytes directly instead of using WriteBinaryToRegistry, so the
                // stored record keeps format 1.
                const auto bytes = w.BinaerRecord();
                reg->WriteBinaryData("InfoGrafikFormData_1", bytes.data(), 24);
            } else {
                w.WriteBinaryToRegistry(*reg, "InfoGrafikFormData_" + std::to_string(i));
            }
        }
    }
    TDesktopEinstellungen d;
    d.SetDefaults();
    d.InfoGrafikFormData.Add(std::make_unique<TWindowData>());  // the list is emptied first
    auto reg = Basis(false);
    d.LoadFromRegistry(*reg, "");
    // Three records, not four: the preset record did not survive the load.
    ASSERT_EQ(d.InfoGrafikFormData.Count(), 3);
    EXPECT_EQ(d.InfoGrafikFormData.Items(0)->Right, 100);
    EXPECT_TRUE(d.InfoGrafikFormData.Items(1)->GetBounds().IstLeer());
    EXPECT_EQ(d.InfoGrafikFormData.Items(2)->Right, 102);
}

// The stored count is far larger than the number of records actually stored, and only record 0
// exists.
TEST_F(Einstellungen, BeschaedigteInfoGrafikAnzahlLegtKeineLeerenRecordsAn) {
    {
        auto reg = Abschnitt("Fenster");
        reg->WriteInteger("BaseUnits", DialogBaseUnits());
        reg->WriteInteger("InfoGrafikFormData_Count", 2000000000);
        TWindowData w;
        w.SetBounds({0, 0, 50, 50});
        w.WriteBinaryToRegistry(*reg, "InfoGrafikFormData_0");
    }
    TDesktopEinstellungen d;
    d.SetDefaults();
    auto reg = Basis(false);
    d.LoadFromRegistry(*reg, "");
    // Only the one stored record is appended; no empty records are made for the rest of the count.
    EXPECT_EQ(d.InfoGrafikFormData.Count(), 1);
}

// Each raw value below has the wrong type, size or text, except SicherheitProzent, which shows
// that valid values next to unreadable ones are still read.
TEST_F(Einstellungen, FehlendeUndUnlesbareRegistrywerteBehaltenDenWert) {
    {
        auto reg = Abschnitt("Fahrtwunsch");
        reg->WriteString("UmstZeitProzent", "viel");      // wrong type
        reg->WriteString("NichtUmsteigenHSt", "1 x 3");   // no integer list
        // Three bytes, while MitVMittel holds 15 flags.
        reg->WriteBinaryData("MitVMittel", "\0\0\0", 3);  // wrong size
        reg->WriteInteger("SicherheitProzent", 70);
        auto grund = Abschnitt("Grundeinstellungen");
        // Two bytes where an integer is read.
        grund->WriteBinaryData("HaltestelleHier", "\1\2", 2);
        // A comma decimal written as a string where a floating-point value is read.
        grund->WriteString("PersFahrplanObererRand", "2,5");
        auto erw = Abschnitt("ErweiterteEinst");
        // A four-byte block that the test expects to be refused, since indices 1 and 7 keep their
        // defaults.
        erw->WriteBinaryData("SondertagenummernWochentage", "\1\0\0\0", 4);
        erw->WriteInteger("LSTPath", 5);
        // A string where the list count is read as an integer; the preset list keeps "S1".
        erw->WriteString("ISAExportLinien_Count", "x");
    }
    TDesktopEinstellungen d;
    d.SetDefaults();
    // Preset values that differ from the defaults, so "kept" cannot be confused with "reset".
    d.NichtUmsteigenHSt.Add(42);
    d.MitVMittel[4] = 0;
    TGrundEinstellungen g;
    g.SetDefaults();
    g.HaltestelleHier = 77;
    g.PersFahrplanObererRand = 1.5;
    TErweiterteEinstellungen e;
    e.SetDefaults();
    e.LSTPath = "L\\";
    e.ISAExportLinien.Add("S1");
    {
        auto reg = Basis(false);
        d.LoadFromRegistry(*reg, "");
        g.LoadFromRegistry(*reg, "");
        e.LoadFromRegistry(*reg, "");
    }
    EXPECT_EQ(d.UmstZeitProzent, 100);
    EXPECT_EQ(d.SicherheitProzent, 70);
    EXPECT_EQ(d.NichtUmsteigenHSt.GetSpaceText(), "42");
    EXPECT_EQ(d.MitVMittel[4], 0);
    EXPECT_EQ(d.MitVMittel[5], 1);
    EXPECT_EQ(d.ICalAlarmMinuten, 20);  // section missing
    EXPECT_EQ(g.HaltestelleHier, 77);
    EXPECT_DOUBLE_EQ(g.PersFahrplanObererRand, 1.5);
    EXPECT_EQ(e.Sondertagenummern[1], 1);
    EXPECT_EQ(e.Sondertagenummern[7], 7);
    EXPECT_EQ(e.LSTPath, "L\\");
    EXPECT_EQ(Text(e.ISAExportLinien), "S1");
    // The extended settings section has no TraveltainerKey value, so the key stays at its empty
    // default.
    EXPECT_EQ(e.TraveltainerKey, "");
}

// The base key is created but holds no sections, so every load finds nothing to read.
TEST_F(Einstellungen, OhneAbschnitteBleibtAllesUnveraendert) {
    TDesktopEinstellungen d;
    d.SetDefaults();
    d.EditorLinie = "X";
    d.MainForm.SetBounds({1, 2, 3, 4});
    TGrundEinstellungen g;
    g.SetDefaults();
    g.SymbolName = "QDLEERICON";
    TErweiterteEinstellungen e;
    e.SetDefaults();
    e.DATPath = "DATEN\\";
    e.TraveltainerKey = "abc";
    auto reg = Basis(true);
    d.LoadFromRegistry(*reg, "");
    g.LoadFromRegistry(*reg, "");
    e.LoadFromRegistry(*reg, "");
    EXPECT_EQ(d.EditorLinie, "X");
    EXPECT_EQ(d.MainForm.Right, 3);
    // Integritatsflag keeps its default of 1, while the round trip test saved and reloaded 0.
    EXPECT_EQ(d.Integritatsflag, 1);
    EXPECT_EQ(g.SymbolName, "QDLEERICON");
    EXPECT_EQ(e.DATPath, "DATEN\\");
    EXPECT_EQ(e.TraveltainerKey, "abc");
}

// Favourites are stored as a _Count value and indexed entries such as
// HaltestellenFavoriten_0_Nummer; recent places use indexed _Name entries.
TEST_F(Einstellungen, GrundRegistryHinUndZurueck) {
    TGrundEinstellungen quelle;
    quelle.SetDefaults();
    quelle.SymbolName = "QDFAHREICON";
    quelle.FAusgabeMobHinweise = true;
    quelle.ZeitSpinInkr = 10;
    quelle.PersFahrplanAnschrift3 = "Hauptstraße 1";
    quelle.PersFahrplanObererRand = 2.25;
    quelle.PersFahrplanVarZusatz = "nur heute";
    quelle.TarifPeriode = 21;
    quelle.UpdateLokalesVerzeichnis = "/tmp/x";
    quelle.HaltestellenFavoriten.Clear();
    quelle.HaltestellenFavoriten.AddHaltestelle(5);
    TMeineHaltestelle* h = quelle.HaltestellenFavoriten.AddHaltestelle(8);
    h->UberNummer = 35;
    h->Beschreibung = "Verbindungsbahn";
    h->Darstellung = 3;
    // AddRecent puts the newest place first, so after both calls 1100 "Hbf" is at index 0 and
    // "Lindenallee" at index 1, as the saved ZuletztBenutzteOrte_1_Name shows.
    quelle.ZuletztBenutzteOrte.AddRecent(12, 3, "Lindenallee");
    quelle.ZuletztBenutzteOrte.AddRecent(1100, 1, "Hbf");
    {
        auto reg = Basis();
        quelle.SaveToRegistry(*reg, "");
        auto abschnitt = Abschnitt("Grundeinstellungen");
        EXPECT_EQ(abschnitt->ReadString("PersFahrplanVarZusatz"), "nur heute");
        EXPECT_EQ(abschnitt->ReadInteger("HaltestellenFavoriten_Count"), 2);
        EXPECT_EQ(abschnitt->ReadInteger("HaltestellenFavoriten_0_Nummer"), 5);
        EXPECT_EQ(abschnitt->ReadString("ZuletztBenutzteOrte_1_Name"), "Lindenallee");
    }
    TGrundEinstellungen ziel;
    ziel.SetDefaults();
    // Preset so that the check below can show this value is not read back.
    ziel.PersFahrplanVarZusatz = "bleibt";
    auto reg = Basis(false);
    ziel.LoadFromRegistry(*reg, "");
    EXPECT_EQ(ziel.SymbolName, "QDFAHREICON");
    EXPECT_TRUE(ziel.FAusgabeMobHinweise);
    EXPECT_EQ(ziel.ZeitSpinInkr, 10);
    EXPECT_EQ(ziel.PersFahrplanAnschrift3, "Hauptstraße 1");
    EXPECT_DOUBLE_EQ(ziel.PersFahrplanObererRand, 2.25);
    EXPECT_EQ(ziel.PersFahrplanVarZusatz, "bleibt");  // written, never read
    EXPECT_EQ(ziel.TarifPeriode, 21);
    EXPECT_EQ(ziel.UpdateLokalesVerzeichnis, "/tmp/x");
    // Clear removed the default favourites, so only the two added ones appear; the second keeps
    // its via number, description and Darstellung 3.
    EXPECT_EQ(Favoriten(ziel.HaltestellenFavoriten), "5,8/35 Verbindungsbahn D3");
    ASSERT_EQ(ziel.ZuletztBenutzteOrte.Count(), 2);
    EXPECT_EQ(ziel.ZuletztBenutzteOrte.GetItem(0)->ObjNummer, 1100);
    EXPECT_EQ(ziel.ZuletztBenutzteOrte.GetItem(1)->Kategorie, 3);
    EXPECT_EQ(ziel.ZuletztBenutzteOrte.GetItem(1)->Name, "Lindenallee");
}

TEST_F(Einstellungen, ErweiterteRegistryHinUndZurueck) {
    TErweiterteEinstellungen quelle;
    quelle.SetDefaults();
    quelle.SystemFunktionen = true;
    quelle.VTageNamen[2] = "Samstag";
    quelle.VTageAbk[6] = "Mo";
    quelle.Sondertagenummern[7] = 70;
    quelle.Sondertagenummern[14] = -3;
    quelle.Sondertagenummern[19] = 190;
    quelle.LSTPath = "LISTEN2\\";
    // The quoted part stays one entry, so the list holds "7" and "8 9".
    quelle.ISAImportWLANLinien.SetSpaceText("7 \"8 9\"");
    quelle.ISAExportLinien.Add("U1");
    quelle.ISAExportLinien.Add("S 3");
    quelle.CSVImportKalenderAnfang = 46000.25;
    quelle.GTFSImportErsteFussnote = 500;
    quelle.KalFTSFilename = "Ferien.fts";
    quelle.TraveltainerKey = "jvxy-Schlüssel";  // bytes that scramble into 0x81, 0x8D, 0x8F, 0x90
    {
        auto reg = Basis();
        quelle.SaveToRegistry(*reg, "");
        auto abschnitt = Abschnitt("ErweiterteEinst");
        const std::string gespeichert = abschnitt->ReadString("TraveltainerKey");
        EXPECT_EQ(gespeichert, TextVerschleiern("jvxy-Schlüssel"));
        // The stored text is scrambled: the plain substring "Schl" does not appear in it.
        EXPECT_EQ(gespeichert.find("Schl"), std::string::npos);
        std::array<std::uint8_t, 20> bytes{};
        EXPECT_EQ(abschnitt->ReadBinaryData("SondertagenummernBesondereTage", bytes.data(), 20), 20);
        // Only index 19 was set to 190, so this shows that index 19 is stored at byte 16 of this
        // block.
        EXPECT_EQ(bytes[16], 190);
    }
    TErweiterteEinstellungen ziel;
    ziel.SetDefaults();
    auto reg = Basis(false);
    ziel.LoadFromRegistry(*reg, "");
    EXPECT_TRUE(ziel.SystemFunktionen);
    EXPECT_EQ(ziel.VTageNamen[2], "Samstag");
    // Index 0 was not changed and keeps "--".
    EXPECT_EQ(ziel.VTageNamen[0], "--");
    EXPECT_EQ(ziel.VTageAbk[6], "Mo");
    // Compares the whole array, including the negative value at index 14.
    EXPECT_EQ(ziel.Sondertagenummern, quelle.Sondertagenummern);
    EXPECT_EQ(ziel.LSTPath, "LISTEN2\\");
    EXPECT_EQ(Text(ziel.ISAImportWLANLinien), "7,\"8 9\"");
    EXPECT_EQ(Text(ziel.ISAExportLinien), "U1,\"S 3\"");
    EXPECT_DOUBLE_EQ(ziel.CSVImportKalenderAnfang, 46000.25);
    EXPECT_EQ(ziel.GTFSImportErsteFussnote, 500);
    EXPECT_EQ(ziel.KalFTSFilename, "Ferien.fts");
    EXPECT_EQ(ziel.TraveltainerKey, "jvxy-Schlüssel");
}

// A prefix is put in front of every value name inside the usual sections; the name without the
// prefix is not written.
TEST_F(Einstellungen, PraefixBenenntDieWerte) {
    TErweiterteEinstellungen e;
    e.SetDefaults();
    TGrundEinstellungen g;
    g.SetDefaults();
    {
        auto reg = Basis();
        e.SaveToRegistry(*reg, "P_");
        g.SaveToRegistry(*reg, "P_");
    }
    auto reg = Abschnitt("ErweiterteEinst");
    EXPECT_EQ(reg->ReadString("P_DATPath"), "DATA\\");
    EXPECT_FALSE(reg->ValueExists("DATPath"));
    auto grund = Abschnitt("Grundeinstellungen");
    // 15 is the default ZeitSpinInkr, now stored under the prefixed name.
    EXPECT_EQ(grund->ReadInteger("P_ZeitSpinInkr"), 15);
}

// --- options files ---

TEST_F(Einstellungen, OptionsdateiHinUndZurueck) {
    TDesktopEinstellungen d;
    d.SetDefaults();
    d.FensterInTaskLeiste = true;
    d.SperrLinien.SetCommaText("N1");
    d.NichtUmsteigenHSt.AddValues({3, 4});
    d.HStPlanFormPapierfarbe = 0x0000FF;
    d.TarifzonenplanZonen = "000";
    d.ICalAlarmMinuten = 5;
    d.ICalEMailHistory.Add("geheim@example.org");
    TGrundEinstellungen g;
    g.SetDefaults();
    g.UhrzeitNachDIN5008 = true;
    g.PersFahrplanObererRand = 0.75;
    g.PersFahrplanVarZusatz = "heute";
    g.HaltestellenFavoriten.AddHaltestelle(77)->Beschreibung = "Oma";
    g.ZuletztBenutzteOrte.AddRecent(4, 9, "Hafen");
    d.LinienskizzenEigenschaften.Beschriftungsart = 0;
    d.LinienskizzenEigenschaften.AusdruckFarbig = false;
    TErweiterteEinstellungen e;
    e.SetDefaults();
    e.EwigeListeDateiname = "ewig.txt";
    e.VTageNamen[1] = "Werktag";
    e.ISAExportLinien.Add("X3");
    e.ISAExportDatumBis = 46100.5;
    e.TraveltainerKey = "k-1";

    // All three classes save into one file object, so their key names must not collide.
    TOptionsFile datei("", false);
    d.SaveToOptionsFile(datei, "");
    g.SaveToOptionsFile(datei, "");
    e.SaveToOptionsFile(datei, "");

    // What the options file never carries.
    for (const char* key :
         {"Integritatsflag", "QdServCount", "StartObjektNummer", "FOTErstellt", "EditorLinie", "MainForm",
          "BaseUnits", "ICalEMailHistory_Count", "TarifPeriode", "SystemFunktionen", "EditModus",
          "SondertagenummernWochentage", "LSTPath", "DATPath", "IMGPath", "MitVMittel_3", "TraveltainerKey"})
        EXPECT_FALSE(datei.KeyExists(key)) << key;
    // The service key is in no line of the file, neither clear nor scrambled.
    for (const TOptionsFileKey& eintrag : datei.KeyList) {
        EXPECT_EQ(eintrag.Value.find("k-1"), std::string::npos) << eintrag.Key;
        EXPECT_EQ(eintrag.Value.find(TextVerschleiern("k-1")), std::string::npos) << eintrag.Key;
    }
    EXPECT_EQ(datei.ReadString("PersFahrplanVarZusatz", ""), "heute");
    EXPECT_EQ(datei.ReadString("ISAExportLinien_0", ""), "X3");
    // Integer lists are stored as space text.
    EXPECT_EQ(datei.ReadString("NichtUmsteigenHSt", ""), "3 4");
    // Booleans are written as "0" or "1".
    EXPECT_EQ(datei.ReadString("LinSkizzAusdruckFarbig", ""), "0");
    // Index 2, because the default favourites 1 and 2 occupy indices 0 and 1.
    EXPECT_EQ(datei.ReadString("HaltestellenFavoriten_2_Beschreibung", ""), "Oma");
    EXPECT_EQ(datei.ReadString("ZuletztBenutzteOrte_0_Name", ""), "Hafen");

    TDesktopEinstellungen d2;
    d2.SetDefaults();
    TGrundEinstellungen g2;
    g2.SetDefaults();
    TErweiterteEinstellungen e2;
    e2.SetDefaults();
    d2.LoadFromOptionsFile(datei, "");
    g2.LoadFromOptionsFile(datei, "");
    e2.LoadFromOptionsFile(datei, "");
    EXPECT_TRUE(d2.FensterInTaskLeiste);
    EXPECT_EQ(d2.SperrLinien.CommaText(), "N1");
    EXPECT_EQ(d2.NichtUmsteigenHSt.GetSpaceText(), "3 4");
    EXPECT_EQ(d2.HStPlanFormPapierfarbe, 0x0000FF);
    EXPECT_EQ(d2.TarifzonenplanZonen, "000");
    EXPECT_EQ(d2.ICalAlarmMinuten, 5);
    // The e-mail history is not carried by the options file, so the loaded object keeps its empty
    // default.
    EXPECT_EQ(d2.ICalEMailHistory.Count(), 0);
    EXPECT_TRUE(g2.UhrzeitNachDIN5008);
    EXPECT_DOUBLE_EQ(g2.PersFahrplanObererRand, 0.75);
    EXPECT_EQ(g2.PersFahrplanVarZusatz, "");  // written, never read
    // Here the favourite list is not cleared, so 77 follows the defaults; its description is not
    // shown because it has no via number.
    EXPECT_EQ(Favoriten(g2.HaltestellenFavoriten), "1,2,77");
    ASSERT_EQ(g2.ZuletztBenutzteOrte.Count(), 1);
    EXPECT_EQ(g2.ZuletztBenutzteOrte.GetItem(0)->Kategorie, 9);
    EXPECT_EQ(d2.LinienskizzenEigenschaften.Beschriftungsart, 0);
    EXPECT_FALSE(d2.LinienskizzenEigenschaften.AusdruckFarbig);
    EXPECT_EQ(e2.EwigeListeDateiname, "ewig.txt");
    EXPECT_EQ(e2.VTageNamen[1], "Werktag");
    EXPECT_EQ(Text(e2.ISAExportLinien), "X3");
    EXPECT_DOUBLE_EQ(e2.ISAExportDatumBis, 46100.5);
    EXPECT_EQ(e2.TraveltainerKey, "");  // not in the file: the current key stays
}

// Mode flags go into the options file only for modes that are switched off.
TEST_F(Einstellungen, VerkehrsmittelInDerOptionsdatei) {
    TDesktopEinstellungen d;
    d.SetDefaults();
    // All modes on: no key is written, and loading such a file leaves the flags as they are.
    TOptionsFile alleAn("", false);
    d.SaveToOptionsFile(alleAn, "");
    for (int n = 0; n < 15; ++n) EXPECT_FALSE(alleAn.KeyExists("MitVMittel_" + std::to_string(n)));
    d.MitVMittel[9] = 0;
    d.LoadFromOptionsFile(alleAn, "");
    // With no MitVMittel key in the file, the flag turned off just before loading stays off.
    EXPECT_EQ(d.MitVMittel[9], 0);

    // A file whose only mode key switches mode 3 off switches every other mode on.
    TOptionsFile nurDrei("", false);
    nurDrei.WriteString("MitVMittel_3", "0");
    d.LoadFromOptionsFile(nurDrei, "");
    // As soon as any mode key is present, every mode without a key is set to 1, including mode 9,
    // which was off before this load.
    for (int n = 0; n < 15; ++n) EXPECT_EQ(d.MitVMittel[static_cast<std::size_t>(n)], n == 3 ? 0 : 1) << n;

    TOptionsFile aus("", false);
    d.SaveToOptionsFile(aus, "");
    EXPECT_EQ(aus.ReadString("MitVMittel_3", ""), "0");
    // Saving again writes only the mode that is off.
    EXPECT_FALSE(aus.KeyExists("MitVMittel_4"));
}

// Each value in the file is unreadable for its field, and the empty GTFSImportErsteFussnote must
// also be ignored.
TEST_F(Einstellungen, UnlesbareOptionswerteBehaltenDenWert) {
    TOptionsFile datei("", false);
    datei.WriteString("UmstZeitProzent", "abc");
    datei.WriteString("NichtUmsteigenHSt", "1 zwei");
    datei.WriteString("PersFahrplanObererRand", "x");
    datei.WriteString("GTFSImportErsteFussnote", "");
    TDesktopEinstellungen d;
    d.SetDefaults();
    d.UmstZeitProzent = 80;
    d.NichtUmsteigenHSt.Add(9);
    TGrundEinstellungen g;
    g.SetDefaults();
    g.PersFahrplanObererRand = 1.25;
    TErweiterteEinstellungen e;
    e.SetDefaults();
    e.TraveltainerKey = "bleibt";
    e.ISAExportLinien.Add("A");
    d.LoadFromOptionsFile(datei, "");
    g.LoadFromOptionsFile(datei, "");
    e.LoadFromOptionsFile(datei, "");
    EXPECT_EQ(d.UmstZeitProzent, 80);
    EXPECT_EQ(d.NichtUmsteigenHSt.GetSpaceText(), "9");
    EXPECT_DOUBLE_EQ(g.PersFahrplanObererRand, 1.25);
    // 101 is the default, so the empty string did not overwrite it.
    EXPECT_EQ(e.GTFSImportErsteFussnote, 101);
    EXPECT_EQ(e.TraveltainerKey, "bleibt");  // no key in the file
    EXPECT_EQ(Text(e.ISAExportLinien), "A");
}

// --- Assign ---

TEST_F(Einstellungen, AssignKopiertInhalteNichtListen) {
    TDesktopEinstellungen d;
    d.SetDefaults();
    d.UmstZeitProzent = 120;
    d.SperrLinien.Add("X1");
    d.ICalEMailHistory.Add("a@b.de");
    d.MitVMittel[2] = 0;
    d.VorschauForm.SetBounds({1, 2, 3, 4});
    d.InfoGrafikFormData.Add(std::make_unique<TWindowData>());
    d.USAPlanVPos = 4;
    d.LinienskizzenEigenschaften.Schriftgrosse = 6;
    TDesktopEinstellungen kopie;
    kopie.SetDefaults();
    kopie.Assign(d);
    d.SperrLinien.Clear();
    d.ICalEMailHistory.Clear();
    d.InfoGrafikFormData.Clear();
    EXPECT_EQ(kopie.UmstZeitProzent, 120);
    EXPECT_EQ(kopie.SperrLinien.CommaText(), "X1");
    EXPECT_EQ(kopie.ICalEMailHistory.Count(), 1);
    EXPECT_EQ(kopie.MitVMittel[2], 0);
    EXPECT_EQ(kopie.VorschauForm.Bottom, 4);
    // The InfoGrafik record was copied, since clearing the source list left the copy with one
    // entry.
    EXPECT_EQ(kopie.InfoGrafikFormData.Count(), 1);
    EXPECT_EQ(kopie.USAPlanVPos, 4);
    EXPECT_EQ(kopie.LinienskizzenEigenschaften.Schriftgrosse, 6);

    TGrundEinstellungen g;
    g.SetDefaults();
    g.PersFahrplanVarZusatz = "v";
    g.DruckboxStayOnTop = true;
    g.ZuletztBenutzteOrte.AddRecent(3, 1, "Markt");
    TGrundEinstellungen g2;
    // g2 never had SetDefaults called on it, so every value checked below, SymbolName included,
    // comes from g.
    g2.Assign(g);
    g.HaltestellenFavoriten.GetItem(0)->Nummer = 50;
    g.ZuletztBenutzteOrte.Clear();
    // Changing the source favourite's number to 50 after Assign does not reach the copy, so the
    // favourite items themselves are copied.
    EXPECT_EQ(Favoriten(g2.HaltestellenFavoriten), "1,2");
    ASSERT_EQ(g2.ZuletztBenutzteOrte.Count(), 1);
    EXPECT_EQ(g2.ZuletztBenutzteOrte.GetItem(0)->Name, "Markt");
    EXPECT_EQ(g2.PersFahrplanVarZusatz, "v");
    EXPECT_TRUE(g2.DruckboxStayOnTop);
    EXPECT_EQ(g2.SymbolName, "MAINICON");

    TErweiterteEinstellungen e;
    e.SetDefaults();
    e.ISAExportLinien.Add("L");
    e.VTageAbk[1] = "W";
    TErweiterteEinstellungen e2;
    e2.Assign(e);
    e.ISAExportLinien.Clear();
    EXPECT_EQ(Text(e2.ISAExportLinien), "L");
    EXPECT_EQ(e2.VTageAbk[1], "W");
    // TABPath was never changed, so its default is copied over with the rest.
    EXPECT_EQ(e2.TABPath, "TABELLEN\\");
}
