// Module settings: the list editors' key names, the guarded city-map address, the school-transport and
// survey values and what the options file leaves out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/OptionsFile.h"
#include "settings/ablage/TextPruefsumme.h"
#include "settings/module/BPVEinstellungen.h"
#include "settings/module/DINOEinstellungen.h"
#include "settings/module/ListenEditorEinstellungen.h"
#include "settings/module/QLMEinstellungen.h"
#include "settings/module/StadtplanEinstellungen.h"
#include "tests/common/RegistryImTempOrdner.h"

namespace {

class ModulEinstellungen : public ::testing::Test {
protected:
    // All tests in this fixture share this key, so a test that reuses a value name has to
    // overwrite it or delete it first.
    static std::unique_ptr<TMyRegistry> Reg() {
        auto reg = std::make_unique<TMyRegistry>();
        EXPECT_TRUE(reg->OpenKey("\\Software\\Quorada Test\\Quorada 5\\Teil", true));
        return reg;
    }
    RegistryImTempOrdner tmp_;
};

}  // namespace

// Nested settings are stored as prefix, member and field joined by underscores, for example
// LstEdit_Umsteigezeiten_FormData_Bounds_Right.
TEST_F(ModulEinstellungen, ListenEditorSchluessel) {
    TListenEditorEinstellungen l;
    l.Verkehrsunternehmen.ColWidths.Add(50);
    l.Verkehrsunternehmen.ColWidths.Add(120);
    // In these bounds Right is 700 and Bottom is 500, which are the two values read back below.
    l.Umsteigezeiten.FormData.SetBounds({5, 6, 700, 500});
    l.Umsteigezeiten.MeldungenHeight = 99;
    l.SuchenDaten.SuchText = "Markt";
    auto reg = Reg();
    l.SaveToRegistry(*reg, "LstEdit");
    EXPECT_EQ(reg->ReadString("LstEdit_Verkehrsunternehmen_ColWidths"), "50 120");
    EXPECT_EQ(reg->ReadInteger("LstEdit_Umsteigezeiten_FormData_Bounds_Right"), 700);
    EXPECT_EQ(reg->ReadInteger("LstEdit_Umsteigezeiten_MeldungenHeight"), 99);
    // EinstiegshinweisUmdrehen was never touched, yet its MeldungenHeight is stored as 81, so
    // untouched editors are saved with their default values.
    EXPECT_EQ(reg->ReadInteger("LstEdit_EinstiegshinweisUmdrehen_MeldungenHeight"), 81);
    EXPECT_EQ(reg->ReadString("LstEdit_SuchenDaten_SuchText"), "Markt");

    TListenEditorEinstellungen zurueck;
    // The load reads from the same open registry object the save wrote to.
    zurueck.LoadFromRegistry(*reg, "LstEdit");
    EXPECT_EQ(zurueck.Verkehrsunternehmen.ColWidths.GetSpaceText(), "50 120");
    EXPECT_EQ(zurueck.Umsteigezeiten.FormData.Bottom, 500);
    EXPECT_EQ(zurueck.Umsteigezeiten.MeldungenHeight, 99);
    EXPECT_EQ(zurueck.SuchenDaten.SuchText, "Markt");

    // The options file gets the layout values but not the search text, which the registry does
    // store.
    TOptionsFile datei("", false);
    l.SaveToOptionsFile(datei, "LstEdit");
    EXPECT_TRUE(datei.KeyExists("LstEdit_Umsteigezeiten_MeldungenHeight"));
    EXPECT_FALSE(datei.KeyExists("LstEdit_SuchenDaten_SuchText"));
}

// The address is taken only with a matching check value; a value that is off by one or a missing
// one both give StandardAdresse.
TEST_F(ModulEinstellungen, StadtplanAdresseOhnePassendePruefsumme) {
    struct TFall {
        const char* Name;
        bool MitPruefsumme;
        bool Passend;
        bool Uebernommen;
    };
    const TFall faelle[] = {{"passend", true, true, true},
                            {"veraendert", true, false, false},
                            {"ohne Pruefsumme", false, false, false}};
    for (const TFall& f : faelle) {
        auto reg = Reg();
        // The key is shared across cases, so the previous case's check value is deleted before the
        // next case is built.
        reg->DeleteValue("Stadtplan_Adresse_CS");
        const std::string adresse = "https://karte.example/$LAT/$LON";
        reg->WriteString("Stadtplan_Adresse", adresse);
        if (f.MitPruefsumme)
            reg->WriteInteger("Stadtplan_Adresse_CS", TextPruefsumme(adresse) + (f.Passend ? 0 : 1));
        // False is stored, but the expectation is true whenever the address is rejected, so the
        // stored value is kept only together with an accepted address.
        reg->WriteBool("Stadtplan_OnlineHinweisZeigen", false);
        TStadtplanEinstellungen s;
        s.LoadFromRegistry(*reg, "Stadtplan");
        EXPECT_EQ(s.Adresse, f.Uebernommen ? adresse : TStadtplanEinstellungen::StandardAdresse) << f.Name;
        EXPECT_EQ(s.OnlineHinweisZeigen, !f.Uebernommen) << f.Name;

        // The options file repeats the address check with a new in-memory file for each case.
        TOptionsFile datei("", false);
        datei.WriteString("Stadtplan_Adresse", adresse);
        if (f.MitPruefsumme)
            datei.WriteInteger("Stadtplan_Adresse_CS", TextPruefsumme(adresse) + (f.Passend ? 0 : 1));
        TStadtplanEinstellungen o;
        o.LoadFromOptionsFile(datei, "Stadtplan");
        EXPECT_EQ(o.Adresse, f.Uebernommen ? adresse : TStadtplanEinstellungen::StandardAdresse) << f.Name;
    }
}

TEST_F(ModulEinstellungen, StadtplanHostName) {
    TStadtplanEinstellungen s;
    EXPECT_EQ(s.HostName(), "www.openstreetmap.org");
    s.Adresse = "karte.example/?x=$LAT";
    EXPECT_EQ(s.HostName(), "karte.example");
    s.Adresse = "/karte/$LAT";
    EXPECT_EQ(s.HostName(), "/karte/$LAT");
    TOptionsFile datei("", false);
    s.SaveToOptionsFile(datei, "Stadtplan");
    // The options file leaves out OnlineHinweisZeigen, which is why the options-file case above
    // checks only the address.
    EXPECT_FALSE(datei.KeyExists("Stadtplan_OnlineHinweisZeigen"));
}

// The per-run values (input and result file names, job date, result folder) stay out of the
// options file, while layout and selection values are written.
TEST_F(ModulEinstellungen, BPVOptionsdateiLaesstDieLaufwerteAus) {
    TBPVEinstellungen b;
    b.SchulerFilename = "P.csv";
    b.JobDatum = 45000;
    b.FahrtwunschlisteFilename = "J.qds";
    b.ErgebnisDir = "E\\";
    b.FilterTabSheet = "Seite2";
    b.SchulenEditorColWidths.Add(33);
    b.SelektiveStatistikDaten.StartSchulen.Add(4);
    TOptionsFile datei("", false);
    b.SaveToOptionsFile(datei, "BPV");
    for (const char* key : {"BPV_SchulerFilename", "BPV_JobDatum", "BPV_FahrtwunschlisteFilename", "BPV_ErgebnisDir"})
        EXPECT_FALSE(datei.KeyExists(key)) << key;
    TBPVEinstellungen zurueck;
    zurueck.ErgebnisDir = "bleibt";
    // Loading must leave ErgebnisDir at bleibt and SchulerFilename at the default of a new object,
    // because neither is in the file.
    zurueck.LoadFromOptionsFile(datei, "BPV");
    EXPECT_EQ(zurueck.FilterTabSheet, "Seite2");
    EXPECT_EQ(zurueck.SchulenEditorColWidths.GetSpaceText(), "33");
    EXPECT_EQ(zurueck.SelektiveStatistikDaten.StartSchulen.GetSpaceText(), "4");
    EXPECT_EQ(zurueck.ErgebnisDir, "bleibt");
    EXPECT_EQ(zurueck.SchulerFilename, "Schülerstatistik\\Schüler.csv");

    TBPVEinstellungen kopie;
    // Assign copies the per-run values as well, even though the options file leaves them out.
    kopie.Assign(b);
    EXPECT_EQ(kopie.ErgebnisDir, "E\\");
    // JobDatum is a floating-point value, so it is compared with EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(kopie.JobDatum, 45000);
    EXPECT_EQ(kopie.SelektiveStatistikDaten.StartSchulen.GetSpaceText(), "4");
}

TEST_F(ModulEinstellungen, QLMUndDINOHinUndZurueck) {
    TQLMEinstellungen q;
    q.FahrtenlisteDir = "Q\\";
    q.NurZeitschichtFahrten = false;
    q.NichtFussnoten.Add(7);
    q.Schulersonderlinien.Add("S5");
    TDINOEinstellungen d;
    d.FahrzeugKapazitatenEditorColWidths.Add(15);
    auto reg = Reg();
    // Both modules save under different prefixes in the same key; the string list
    // Schulersonderlinien gets one value per item, such as QLM_Schulersonderlinien_0.
    q.SaveToRegistry(*reg, "QLM");
    d.SaveToRegistry(*reg, "DINO");
    EXPECT_EQ(reg->ReadString("QLM_Schulersonderlinien_0"), "S5");
    TQLMEinstellungen q2;
    q2.LoadFromRegistry(*reg, "QLM");
    TDINOEinstellungen d2;
    d2.LoadFromRegistry(*reg, "DINO");
    EXPECT_EQ(q2.FahrtenlisteDir, "Q\\");
    EXPECT_FALSE(q2.NurZeitschichtFahrten);
    EXPECT_EQ(q2.NichtFussnoten.GetSpaceText(), "7");
    EXPECT_EQ(q2.Schulersonderlinien.GetCommaText(), "S5");
    EXPECT_EQ(d2.FahrzeugKapazitatenEditorColWidths.GetSpaceText(), "15");
}
