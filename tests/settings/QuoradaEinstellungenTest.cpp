// The settings aggregate: a new user's defaults, the twenty sections under the program title's key, two
// runs in two processes, values of the wrong type or cut off, unknown sections, the options-file subset,
// the stale transport-mode key, and the user's secrets in the stores.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/system/Pfade.h"
#include "foundation/text/TextVerschleierung.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/OptionsFile.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/TextPruefsumme.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"

namespace fs = std::filesystem;

namespace {

// Program title passed to every LoadFromRegistry and SaveToRegistry call; kBasis must equal the
// key that RegistryPfad derives from it, with a leading backslash so that Abschnitt can open
// sections from the root by appending their names.
const std::string kTitel = "Quorada Z1";
const std::string kBasis = "\\Software\\Quorada Z1\\Quorada 5\\";
// Environment variable that hands the parent's temporary registry folder to the child process;
// when it is unset the child test skips itself, so it does nothing in a plain run of the suite.
constexpr const char* kKindVariable = "QD_EINSTELLUNGEN_KIND";

// Every test keeps its registry in a temporary folder and runs with the version data of the plain
// edition; the version data of before come back at the end.
class QuoradaEinstellungen : public ::testing::Test {
protected:
    // The global version data is moved into vorher_ before the new object is installed; assigning
    // first would destroy the old data for good.
    QuoradaEinstellungen() : vorher_(std::move(Versionsdaten)) {
        Versionsdaten = std::make_unique<TVersionsdaten>();
        Versionsdaten->ZMKAusgabe = 0;
    }
    // Runs after every test, also after a failed ASSERT ends the body early, so later tests see
    // the version data of before.
    ~QuoradaEinstellungen() override { Versionsdaten = std::move(vorher_); }

    // A registry object opened at one section (not created when missing).
    static std::unique_ptr<TMyRegistry> Abschnitt(const std::string& name, bool anlegen = false) {
        // Returns nullptr when OpenKey fails; with anlegen false that means the section is
        // missing, which the tests use to prove that nothing was written.
        auto reg = std::make_unique<TMyRegistry>();
        if (!reg->OpenKey(kBasis + name, anlegen)) return nullptr;
        return reg;
    }

    // Values of every kind of section, away from their defaults.
    static void Aendern(TQuoradaEinstellungen& e) {
        // Each value differs from its default (UmstZeitProzent is 100 after SetDefaults), so a
        // value that is not saved or not loaded shows up as a failure in PruefeGeaendert.
        e.Desktop().UmstZeitProzent = 130;
        // The entries of MitVMittel are 1 by default, so 0 marks a changed transport mode.
        e.Desktop().MitVMittel[4] = 0;
        e.Desktop().ICalEMailHistory.Add("anna@example.org");
        // The third number comes back as Right, which PruefeGeaendert checks as 300.
        e.Desktop().MainForm.SetBounds({10, 20, 300, 400});
        e.Grund().SymbolName = "QDFAHREICON";
        e.Grund().TarifPeriode = 3;
        e.Grund().DruckInitialDir = "/home/anna/Fahrpläne";
        e.Erweitert().StdUmsteigezeit = 7;
        // The user's secret: the store file must not hold it in the clear, and the options file
        // must not hold it at all.
        e.Erweitert().TraveltainerKey = "geheim-4711";
        e.Erweitert().DATPath = "DATEN\\";
        e.Editor().GitterVerstecken = true;
        e.Editor().Datenleiste = false;
        e.Editor().ExportInitialDir = "C:\\Export\\";
        // Stored in numbered form under EditorEinstellungen as FahrplanHistory_0_Linie.
        e.Editor().FahrplanHistory.Add("510H", 1, 3, 4);
        e.AbAnPlan().ErstellerHinweis = "Gute Reise";
        e.AbAnPlan().Farben.Farbig = true;
        e.HStBedienungshaufigkeiten().Intervall = 15;
        e.GleichzeitigeFahrten().VDatum = 45689.0;
        e.HStPlan().Layout = 7;
        // Texts such as this one are stored together with a checksum value named with the suffix
        // _CS.
        e.HStPlan().QRCodeText = "https://fahrplan.example/x";
        // Not a whole number, so a value that is saved or loaded as an integer would come back as
        // 1 and fail.
        e.HStPlan().ObererRandCM = 1.25;
        e.ListenEditor().VerweiseAuflosen = true;
        e.ListenEditor().Fussnoten.ColWidths.Add(40);
        e.ListenEditor().SuchenDaten.SuchText = "Bahnhof";
        e.Stadtplan().Adresse = "https://karte.example/?p=$LAT,$LON";
        e.Stadtplan().OnlineHinweisZeigen = false;
        e.BPV().SchulenFilename = "S.csv";
        e.BPV().ErgebnisDir = "C:\\Ergebnis\\";
        e.QLM().NichtFussnoten.Add(12);
        e.DINO().LinienVorgabenEditorColWidths.Add(77);
    }

    // The values of Aendern, as they come back from the registry.
    static void PruefeGeaendert(TQuoradaEinstellungen& e) {
        // Every value set in Aendern is checked here except MainForm, of which only Right is
        // compared.
        EXPECT_EQ(e.Desktop().UmstZeitProzent, 130);
        EXPECT_EQ(e.Desktop().MitVMittel[4], 0);
        EXPECT_EQ(e.Desktop().ICalEMailHistory.GetCommaText(), "anna@example.org");
        EXPECT_EQ(e.Desktop().MainForm.Right, 300);
        EXPECT_EQ(e.Grund().SymbolName, "QDFAHREICON");
        EXPECT_EQ(e.Grund().TarifPeriode, 3);
        EXPECT_EQ(e.Grund().DruckInitialDir, "/home/anna/Fahrpläne");
        EXPECT_EQ(e.Erweitert().StdUmsteigezeit, 7);
        EXPECT_EQ(e.Erweitert().TraveltainerKey, "geheim-4711");
        EXPECT_EQ(e.Erweitert().DATPath, "DATEN\\");
        EXPECT_TRUE(e.Editor().GitterVerstecken);
        EXPECT_TRUE(e.Editor().Datenleiste);  // never read back: on after every load
        EXPECT_EQ(e.Editor().ExportInitialDir, "C:\\Export\\");
        ASSERT_EQ(e.Editor().FahrplanHistory.Count(), 1);
        EXPECT_EQ(e.Editor().FahrplanHistory.GetItem(0)->Linie, "510H");
        EXPECT_EQ(e.AbAnPlan().ErstellerHinweis, "Gute Reise");
        EXPECT_TRUE(e.AbAnPlan().Farben.Farbig);
        EXPECT_EQ(e.HStBedienungshaufigkeiten().Intervall, 15);
        EXPECT_DOUBLE_EQ(e.GleichzeitigeFahrten().VDatum, 45689.0);
        EXPECT_EQ(e.HStPlan().Layout, 7);
        EXPECT_EQ(e.HStPlan().QRCodeText, "https://fahrplan.example/x");
        EXPECT_DOUBLE_EQ(e.HStPlan().ObererRandCM, 1.25);
        EXPECT_TRUE(e.ListenEditor().VerweiseAuflosen);
        EXPECT_EQ(e.ListenEditor().Fussnoten.ColWidths.GetSpaceText(), "40");
        EXPECT_EQ(e.ListenEditor().SuchenDaten.SuchText, "Bahnhof");
        EXPECT_EQ(e.Stadtplan().Adresse, "https://karte.example/?p=$LAT,$LON");
        EXPECT_FALSE(e.Stadtplan().OnlineHinweisZeigen);
        EXPECT_EQ(e.BPV().SchulenFilename, "S.csv");
        EXPECT_EQ(e.BPV().ErgebnisDir, "C:\\Ergebnis\\");
        EXPECT_EQ(e.QLM().NichtFussnoten.GetSpaceText(), "12");
        EXPECT_EQ(e.DINO().LinienVorgabenEditorColWidths.GetSpaceText(), "77");
    }

    // Keeps the registry store in a temporary folder for the life of the fixture; its Pfad is also
    // handed to the child process and used for options files.
    RegistryImTempOrdner tmp_;
    std::unique_ptr<TVersionsdaten> vorher_;
};

// Reads the whole file byte for byte; a file that cannot be opened gives an empty string.
std::string DateiInhalt(const fs::path& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(QuoradaEinstellungen, NeuerBenutzerBekommtDieStandardwerteOhneMeldung) {
    TQuoradaEinstellungen e;
    e.SetDefaults();
    // SetDefaults is called again after the flag is zeroed, which proves that it sets the flag to
    // 1 and does not rely on construction.
    e.Desktop().Integritatsflag = 0;  // the load must not touch a missing value; SetDefaults sets 1
    e.SetDefaults();
    e.LoadFromRegistry(kTitel);  // the test's main fails on any message
    EXPECT_EQ(e.Desktop().Integritatsflag, 1);
    EXPECT_TRUE(e.UnlesbareWerte().empty());
    // A second object with only defaults serves as the reference for values that the load must
    // leave alone.
    TQuoradaEinstellungen frisch;
    frisch.SetDefaults();
    EXPECT_EQ(e.Desktop().UmstZeitProzent, frisch.Desktop().UmstZeitProzent);
    EXPECT_EQ(e.HStPlan().Layout, 6);
    EXPECT_EQ(e.Stadtplan().Adresse, TStadtplanEinstellungen::StandardAdresse);
    EXPECT_EQ(e.BPV().SchulenFilename, "Schülerstatistik\\Schulen.csv");
    // A default nested two levels deep, checked so that defaults of sub-objects are covered too.
    EXPECT_EQ(e.ListenEditor().Verkehrsunternehmen.MeldungenHeight, 81);
    // Nothing was written by the load.
    EXPECT_EQ(Abschnitt("Fahrtwunsch"), nullptr);
}

// The nineteen names below plus StichFahrt make the twenty sections.
TEST_F(QuoradaEinstellungen, ZwanzigAbschnitteUnterDemProgrammtitel) {
    TQuoradaEinstellungen e;
    e.SetDefaults();
    Aendern(e);
    e.SaveToRegistry(kTitel);
    const char* abschnitte[] = {"Fahrtwunsch", "iCalExport", "Fahrplaneditor", "Bildfahrplan", "Linienskizze",
                                "Tarifauskunft", "Fenster", "Grundeinstellungen", "EditorEinstellungen",
                                "ErweiterteEinst", "AbAnPlan", "HStBedHauf", "GleichzFahrt", "HStPlan",
                                "LstEdit", "Stadtplan", "BPV", "QLM", "DINO"};
    // The section name streamed after the check names the missing section in the failure output.
    for (const char* name : abschnitte) EXPECT_NE(Abschnitt(name), nullptr) << name;
    // "StichFahrt" holds no value, so the store keeps no key for it.
    EXPECT_EQ(Abschnitt("StichFahrt"), nullptr);

    // A value of each form, under its section and name.
    EXPECT_EQ(Abschnitt("Fahrtwunsch")->ReadInteger("Integritatsflag"), 1);
    // Values of Desktop live in the section Fahrtwunsch without a prefix; most other sections
    // prefix their value names with the section name.
    EXPECT_EQ(Abschnitt("Fahrtwunsch")->ReadInteger("UmstZeitProzent"), 130);
    EXPECT_EQ(Abschnitt("AbAnPlan")->ReadString("AbAnPlan_ErstellerHinweis"), "Gute Reise");
    EXPECT_TRUE(Abschnitt("AbAnPlan")->ReadBool("AbAnPlan_Farben_Farbig"));
    // Not set by Aendern: a save writes default values as well, not only changed ones.
    EXPECT_EQ(Abschnitt("AbAnPlan")->ReadString("AbAnPlan_Schriften_StandardSchriftart"), "Arial");
    EXPECT_TRUE(Abschnitt("LstEdit")->ReadBool("LstEdit_VerweiseAuflosen"));
    EXPECT_EQ(Abschnitt("LstEdit")->ReadString("LstEdit_Fussnoten_ColWidths"), "40");
    // The checksum is compared with TextPruefsumme of the same text, so both must use the same
    // input bytes.
    EXPECT_EQ(Abschnitt("HStPlan")->ReadInteger("HStPlan_QRCodeText_CS"),
              TextPruefsumme("https://fahrplan.example/x"));
    EXPECT_EQ(Abschnitt("HStPlan")->ReadString("HStPlan_AbwGZeit"), "");
    EXPECT_EQ(Abschnitt("Stadtplan")->ReadInteger("Stadtplan_Adresse_CS"),
              TextPruefsumme("https://karte.example/?p=$LAT,$LON"));
    EXPECT_DOUBLE_EQ(Abschnitt("GleichzFahrt")->ReadFloat("GleichzFahrt_VDatum"), 45689.0);
    EXPECT_EQ(Abschnitt("EditorEinstellungen")->ReadString("FahrplanHistory_0_Linie"), "510H");

    // A fresh object with defaults proves that every changed value comes from the store and not
    // from memory.
    TQuoradaEinstellungen zurueck;
    zurueck.SetDefaults();
    zurueck.LoadFromRegistry(kTitel);
    PruefeGeaendert(zurueck);
}

TEST_F(QuoradaEinstellungen, LeererSchluesselteilGibtTitelMitLeerzeichen) {
    // A trailing space in the title stays in the key; RegistryPfad gives no leading backslash,
    // while OpenKey is called with one.
    EXPECT_EQ(TQuoradaEinstellungen::RegistryPfad("Quorada "), "Software\\Quorada \\Quorada 5\\");
    TQuoradaEinstellungen e;
    e.SetDefaults();
    e.HStBedienungshaufigkeiten().Intervall = 20;
    e.SaveToRegistry("Quorada ");
    TMyRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Quorada \\Quorada 5\\HStBedHauf", false));
    EXPECT_EQ(reg.ReadInteger("HStBedHauf_Intervall"), 20);
    // No trimmed key is made beside the one with the space.
    EXPECT_FALSE(reg.OpenKey("\\Software\\Quorada\\Quorada 5\\HStBedHauf", false));
}

// The second process of ZweiProzesse: saves changed settings as at the end of a run.
TEST(QuoradaEinstellungenKind, SpeichertAmEndeDesLaufs) {
    const QByteArray ordner = qgetenv(kKindVariable);
    if (ordner.isEmpty()) GTEST_SKIP() << "nur als Kindprozess";
    // Points this process's registry store at the parent's folder; it is reset to empty at the end
    // so that later tests in the child use the default store again.
    RegistryOrdnerSetzen(fs::path(ordner.toStdString()));
    TQuoradaEinstellungen e;
    e.SetDefaults();
    e.Desktop().UmstZeitProzent = 130;
    e.HStPlan().Layout = 7;
    e.Erweitert().TraveltainerKey = "geheim-4711";
    e.SaveToRegistry(kTitel);
    RegistryOrdnerSetzen({});
}

// Starts the same test binary with a filter that runs only the child test, so the save happens in
// a separate process.
TEST_F(QuoradaEinstellungen, ZweiProzesse) {
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QString::fromLatin1(kKindVariable), QString::fromStdString(tmp_.Pfad().string()));
    kind.setProcessEnvironment(umgebung);
    kind.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=QuoradaEinstellungenKind.SpeichertAmEndeDesLaufs")});
    // Waits up to 60000 ms; a child that has not finished by then fails the test.
    ASSERT_TRUE(kind.waitForFinished(60000));
    // Exit code 0 means the child test passed; on failure its standard output is shown.
    ASSERT_EQ(kind.exitCode(), 0) << kind.readAllStandardOutput().toStdString();

    TQuoradaEinstellungen e;
    e.SetDefaults();
    e.LoadFromRegistry(kTitel);
    EXPECT_EQ(e.Desktop().UmstZeitProzent, 130);
    EXPECT_EQ(e.HStPlan().Layout, 7);
    EXPECT_EQ(e.Erweitert().TraveltainerKey, "geheim-4711");
    // Read with a raw registry object as well, so the value is proven to be in the store and not
    // only in the loaded settings.
    EXPECT_EQ(Abschnitt("Fahrtwunsch")->ReadInteger("UmstZeitProzent"), 130);
}

TEST_F(QuoradaEinstellungen, FalscherTypBehaeltDenStandardUndMeldetEinmal) {
    {
        auto reg = Abschnitt("Fahrtwunsch", true);
        // A text where an integer is expected: unreadable, and the default of 1 is kept.
        reg->WriteString("Integritatsflag", "eins");
        // Correct type: this value must be taken over and must not be named in the message.
        reg->WriteInteger("UmstZeitProzent", 140);
        reg->WriteString("SicherheitProzent", "viel");
        // MitVMittel is stored as 15 bytes; a shorter block is rejected whole, so no entry
        // changes.
        reg->WriteBinaryData("MitVMittel", "\x01\x00\x01", 3);  // cut: 3 of 15 bytes
        // A float where a bool is expected is reported rather than converted.
        reg->WriteFloat("ASternVerwenden", 1.0);
    }
    {
        auto reg = Abschnitt("HStPlan", true);
        reg->WriteInteger("HStPlan_Layout", 5);
        // An integer where a float is expected is reported too, so ObererRandCM keeps its default
        // of 0.
        reg->WriteInteger("HStPlan_ObererRandCM", 3);  // a float stored as an integer
        // A value name that the settings do not know is ignored: it is not among the seven names
        // in the message.
        reg->WriteString("HStPlan_QLM", "unbekannter Wert");
    }
    {
        auto reg = Abschnitt("QLM", true);
        // One entry that is not a number makes the whole list unreadable, so the list stays empty.
        reg->WriteString("QLM_NichtFussnoten", "1 zwei 3");
        // A count larger than the stored items rejects the whole list instead of keeping S1 alone.
        reg->WriteInteger("QLM_Schulersonderlinien_Count", 3);  // items 1 and 2 are missing
        reg->WriteString("QLM_Schulersonderlinien_0", "S1");
    }
    {
        // A nested unknown section is neither reported nor removed by a later save.
        auto reg = Abschnitt("Unbekannt\\Tiefer", true);  // an unknown section is left alone
        reg->WriteInteger("Irgendwas", 1);
    }
    // Answers every modal message with mrOk and records each request, so the test can count the
    // messages.
    ModalAntworter antworter(mrOk);
    TQuoradaEinstellungen e;
    e.SetDefaults();
    e.LoadFromRegistry(kTitel);

    // All seven unreadable values are gathered into a single warning instead of one message each.
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdWarnung);
    const std::string& text = antworter.Anfragen[0].Text;
    for (const char* name : {"Fahrtwunsch\\Integritatsflag", "Fahrtwunsch\\SicherheitProzent",
                             "Fahrtwunsch\\MitVMittel", "Fahrtwunsch\\ASternVerwenden",
                             "HStPlan\\HStPlan_ObererRandCM", "QLM\\QLM_NichtFussnoten", "QLM\\QLM_Schulersonderlinien"})
        EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
    EXPECT_EQ(text.find("UmstZeitProzent"), std::string::npos);
    EXPECT_EQ(text.find("Unbekannt"), std::string::npos);
    // Seven entries, one for each name checked in the text above.
    EXPECT_EQ(e.UnlesbareWerte().size(), 7u);

    // Unreadable values keep their defaults, readable ones are taken over.
    EXPECT_EQ(e.Desktop().Integritatsflag, 1);
    EXPECT_EQ(e.Desktop().SicherheitProzent, 50);
    for (std::uint8_t flag : e.Desktop().MitVMittel) EXPECT_EQ(flag, 1);
    EXPECT_TRUE(e.Desktop().ASternVerwenden);
    EXPECT_DOUBLE_EQ(e.HStPlan().ObererRandCM, 0);
    EXPECT_EQ(e.QLM().NichtFussnoten.Count(), 0);
    EXPECT_EQ(e.QLM().Schulersonderlinien.Count(), 0);
    EXPECT_EQ(e.Desktop().UmstZeitProzent, 140);
    EXPECT_EQ(e.HStPlan().Layout, 5);

    // A save writes sound values again; the unknown section stays in the store.
    e.SaveToRegistry(kTitel);
    EXPECT_EQ(Abschnitt("Fahrtwunsch")->ReadInteger("SicherheitProzent"), 50);
    EXPECT_EQ(Abschnitt("Unbekannt\\Tiefer")->ReadInteger("Irgendwas"), 1);
    TQuoradaEinstellungen wieder;
    wieder.SetDefaults();
    wieder.LoadFromRegistry(kTitel);  // no message now
    EXPECT_TRUE(wieder.UnlesbareWerte().empty());
}

TEST_F(QuoradaEinstellungen, AbgeschnitteneDateiBehaeltAllesLesbare) {
    TQuoradaEinstellungen e;
    e.SetDefaults();
    Aendern(e);
    e.SaveToRegistry(kTitel);
    // Cut the integer of one line in the file itself, as a damaged disk would.
    const fs::path datei = RegistryDatei();
    std::string inhalt = DateiInhalt(datei);
    // The pattern is 22 characters long; dropping the last 3 leaves the 19 characters of the
    // existing comment.
    const std::string zeile = "UmstZeitProzent=dword:";
    const std::size_t pos = inhalt.find(zeile);
    ASSERT_NE(pos, std::string::npos) << inhalt.substr(0, 2000);
    // Without a newline find gives npos, and replace then cuts to the end of the string.
    const std::size_t ende = inhalt.find('\n', pos);
    inhalt.replace(pos, ende - pos, zeile.substr(0, zeile.size() - 3));  // "UmstZeitProzent=dwo"
    // The temporary stream truncates the file and writes the damaged contents back before the
    // load.
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << inhalt;

    ModalAntworter antworter(mrOk);
    TQuoradaEinstellungen zurueck;
    zurueck.SetDefaults();
    zurueck.LoadFromRegistry(kTitel);
    // Only the cut line is reported, in one message.
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_NE(antworter.Anfragen[0].Text.find("UmstZeitProzent"), std::string::npos);
    EXPECT_EQ(zurueck.Desktop().UmstZeitProzent, 100);  // the default
    // Setting the one lost value lets PruefeGeaendert check that every other value was read
    // despite the damaged line.
    zurueck.Desktop().UmstZeitProzent = 130;            // everything else came back
    PruefeGeaendert(zurueck);
}

TEST_F(QuoradaEinstellungen, RegistrierungsdateiNurFuerDenBesitzer) {
    TQuoradaEinstellungen e;
    e.SetDefaults();
    Aendern(e);
    e.SaveToRegistry(kTitel);
    const fs::perms rechte = fs::status(RegistryDatei()).permissions();
    // Group and others have no rights at all, while the owner can read the file.
    EXPECT_EQ(rechte & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    EXPECT_NE(rechte & fs::perms::owner_read, fs::perms::none);
    // The key is not in the file in the clear.
    EXPECT_EQ(DateiInhalt(RegistryDatei()).find("geheim-4711"), std::string::npos);
}

TEST_F(QuoradaEinstellungen, OptionsdateiHaeltDieTeilmengeHinUndZurueck) {
    TQuoradaEinstellungen e;
    e.SetDefaults();
    Aendern(e);
    // The options file lies in the temporary folder, so it is removed together with the registry
    // store.
    const std::string datei = PfadZuText(tmp_.Pfad() / EinstellungenOptionsDatei);
    e.SaveToOptionsFile(datei);

    TOptionsFile gelesen(datei, true);
    // No window placement, data folder, history, start-up state or service key.
    for (const char* key :
         {"MainForm", "BaseUnits", "USAPlanHPos", "InfoGrafikFormData_Count", "DATPath", "LSTPath", "LFPPath",
          "ICalEMailHistory_Count", "FahrplanHistory_Count", "FahrplanHistory_0_Linie", "Integritatsflag",
          "QdServCount", "StartObjektNummer", "FOTErstellt", "TarifPeriode", "ExportInitialDir",
          "ExportFilterIndex", "SystemFunktionen", "EditModus", "TraveltainerKey", "LstEdit_SuchenDaten_SuchText",
          "Stadtplan_OnlineHinweisZeigen", "BPV_SchulerFilename", "BPV_JobDatum", "BPV_ErgebnisDir",
          "HStPlan_GZeitArt", "HStPlan_LogoLinks", "HStPlan_QRCodeText_CS", "HStPlan_AbwGZeit",
          "DruckInitialDir"})
        EXPECT_FALSE(gelesen.KeyExists(key)) << key;
    // The secret must be missing both in the clear and in the form TextVerschleiern gives it.
    for (const TOptionsFileKey& eintrag : gelesen.KeyList) {
        EXPECT_EQ(eintrag.Value.find("geheim-4711"), std::string::npos) << eintrag.Key;
        EXPECT_EQ(eintrag.Value.find(TextVerschleiern("geheim-4711")), std::string::npos) << eintrag.Key;
    }
    // Upper-case names find keys written in mixed case, such as MitVMittel_4, so key lookup here
    // ignores letter case; STADTPLAN_ADRESSE_CS is carried while HStPlan_QRCodeText_CS is not.
    for (const char* key : {"UMSTZEITPROZENT", "MITVMITTEL_4", "GITTERVERSTECKEN", "ABANPLAN_FARBEN_FARBIG",
                            "HSTPLAN_QRCODETEXT", "HSTPLAN_OBERERRANDCM", "LSTEDIT_FUSSNOTEN_COLWIDTHS",
                            "STADTPLAN_ADRESSE_CS", "BPV_SCHULENFILENAME", "QLM_NICHTFUSSNOTEN",
                            "DINO_LINIENVORGABENEDITORCOLWIDTHS", "GLEICHZFAHRT_VDATUM", "STDUMSTEIGEZEIT"})
        EXPECT_TRUE(gelesen.KeyExists(key)) << key;

    TQuoradaEinstellungen zurueck;
    zurueck.SetDefaults();
    // Loaded over defaults, so the values not carried by the file show the defaults afterwards.
    zurueck.LoadFromOptionsFile(datei);
    // Every value of the subset came back.
    EXPECT_EQ(zurueck.Desktop().UmstZeitProzent, 130);
    EXPECT_EQ(zurueck.Desktop().MitVMittel[4], 0);
    EXPECT_EQ(zurueck.Grund().SymbolName, "QDFAHREICON");
    EXPECT_EQ(zurueck.Erweitert().StdUmsteigezeit, 7);
    EXPECT_TRUE(zurueck.Editor().GitterVerstecken);
    EXPECT_TRUE(zurueck.Editor().Datenleiste);
    EXPECT_EQ(zurueck.AbAnPlan().ErstellerHinweis, "Gute Reise");
    EXPECT_TRUE(zurueck.AbAnPlan().Farben.Farbig);
    EXPECT_EQ(zurueck.HStBedienungshaufigkeiten().Intervall, 15);
    EXPECT_DOUBLE_EQ(zurueck.GleichzeitigeFahrten().VDatum, 45689.0);
    EXPECT_EQ(zurueck.HStPlan().Layout, 7);
    EXPECT_EQ(zurueck.HStPlan().QRCodeText, "https://fahrplan.example/x");
    EXPECT_DOUBLE_EQ(zurueck.HStPlan().ObererRandCM, 1.25);
    EXPECT_TRUE(zurueck.ListenEditor().VerweiseAuflosen);
    EXPECT_EQ(zurueck.ListenEditor().Fussnoten.ColWidths.GetSpaceText(), "40");
    EXPECT_EQ(zurueck.Stadtplan().Adresse, "https://karte.example/?p=$LAT,$LON");
    EXPECT_EQ(zurueck.BPV().SchulenFilename, "S.csv");
    EXPECT_EQ(zurueck.QLM().NichtFussnoten.GetSpaceText(), "12");
    EXPECT_EQ(zurueck.DINO().LinienVorgabenEditorColWidths.GetSpaceText(), "77");
    // What the file does not carry stays as it was.
    EXPECT_EQ(zurueck.Desktop().MainForm.Right, 0);
    // The default data folder, not the DATEN folder set by Aendern.
    EXPECT_EQ(zurueck.Erweitert().DATPath, "DATA\\");
    EXPECT_EQ(zurueck.Erweitert().TraveltainerKey, "");
    EXPECT_EQ(zurueck.Editor().FahrplanHistory.Count(), 0);
    EXPECT_EQ(zurueck.Editor().ExportInitialDir, "");
    EXPECT_EQ(zurueck.Grund().DruckInitialDir, "");
    EXPECT_TRUE(zurueck.Stadtplan().OnlineHinweisZeigen);
    EXPECT_EQ(zurueck.BPV().ErgebnisDir, "");
    EXPECT_EQ(zurueck.ListenEditor().SuchenDaten.SuchText, "");
}

TEST_F(QuoradaEinstellungen, FehlendeOptionsdateiAendertNichtsUndMeldetNichts) {
    TQuoradaEinstellungen e;
    e.SetDefaults();
    e.HStPlan().Layout = 2;
    // The main of the tests fails on any message, so a missing file must stay silent as well.
    e.LoadFromOptionsFile(PfadZuText(tmp_.Pfad() / "gibtsnicht.opt"));
    EXPECT_EQ(e.HStPlan().Layout, 2);
    // Loading does not create the file.
    EXPECT_FALSE(fs::exists(tmp_.Pfad() / "gibtsnicht.opt"));
}

// An earlier save left "MitVMittel_4=0" in the file; the mode is on now. Saving into the same file must
// not leave the stale key behind, or loading the file would switch the mode off again.
TEST_F(QuoradaEinstellungen, AlterVerkehrsmittelSchluesselSchaltetNichtWiederAus) {
    const std::string datei = PfadZuText(tmp_.Pfad() / EinstellungenOptionsDatei);
    TQuoradaEinstellungen e;
    e.SetDefaults();
    e.Desktop().MitVMittel[4] = 0;
    e.Desktop().MitVMittel[7] = 0;
    e.SaveToOptionsFile(datei);
    {
        TOptionsFile vorher(datei, true);
        EXPECT_EQ(vorher.ReadString("MitVMittel_4", ""), "0");
        // A key of the file's own, which the next save must keep.
        vorher.WriteString("EigenerSchluessel", "bleibt");
        vorher.ReadOnly = false;
    }
    e.Desktop().MitVMittel[4] = 1;  // switched on again
    // Saving into an existing file keeps its keys but must drop MitVMittel_4, as a mode that is on
    // is stored by absence.
    e.SaveToOptionsFile(datei);
    {
        TOptionsFile nachher(datei, true);
        EXPECT_FALSE(nachher.KeyExists("MitVMittel_4"));
        // A mode still off keeps its key.
        EXPECT_EQ(nachher.ReadString("MitVMittel_7", ""), "0");
        EXPECT_EQ(nachher.ReadString("EigenerSchluessel", ""), "bleibt");  // keys of the file stay
    }
    TQuoradaEinstellungen zurueck;
    zurueck.SetDefaults();
    zurueck.LoadFromOptionsFile(datei);
    // The absent key leaves the default 1 from SetDefaults.
    EXPECT_EQ(zurueck.Desktop().MitVMittel[4], 1);
    EXPECT_EQ(zurueck.Desktop().MitVMittel[7], 0);
}

TEST_F(QuoradaEinstellungen, SetDefaultsSetztDasIntegritaetsflag) {
    {
        auto reg = Abschnitt("Fahrtwunsch", true);
        // A readable value of 0 is not reported; it is taken over as read.
        reg->WriteInteger("Integritatsflag", 0);
    }
    TQuoradaEinstellungen e;
    e.SetDefaults();
    e.LoadFromRegistry(kTitel);
    // The load keeps 0 as read; only the next SetDefaults raises it to 1.
    EXPECT_EQ(e.Desktop().Integritatsflag, 0);  // the main window checks it when it is shown
    e.SetDefaults();
    EXPECT_EQ(e.Desktop().Integritatsflag, 1);
    e.SaveToRegistry(kTitel);
    // The save writes the flag as it is in memory, 1 after SetDefaults.
    EXPECT_EQ(Abschnitt("Fahrtwunsch")->ReadInteger("Integritatsflag"), 1);
}
