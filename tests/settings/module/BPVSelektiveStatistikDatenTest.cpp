// The selection of a selective school-transport statistic: defaults, deep copies, and the 13 stored
// values in the registry and in options files, where missing or unreadable values keep the current ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/OptionsFile.h"
#include "settings/module/BPVSelektiveStatistikDaten.h"
#include "tests/common/RegistryImTempOrdner.h"

namespace {

// Every registry value in this file is written and read under this one key, by the code under test
// and by the raw checks alike.
const std::string kSchluessel = "\\Software\\Quorada Test\\Quorada 5\\BPV";
// Stored names are this prefix, an underscore and the field name, for example
// SelektiveStatistik_StartSchulen, as the raw reads below show.
constexpr const char* kPrefix = "SelektiveStatistik";

class BPVSelektiveStatistik : public ::testing::Test {
protected:
    // Each call opens a new registry object on kSchluessel, so a save through one returned object
    // and a load through another use separate opens; EXPECT_TRUE records a failed open without
    // stopping the test.
    static std::unique_ptr<TMyRegistry> Registry() {
        auto reg = std::make_unique<TMyRegistry>();
        EXPECT_TRUE(reg->OpenKey(kSchluessel, true));
        return reg;
    }

    // Every value away from its default.
    static void Fuellen(TBPVSelektiveStatistikDaten& d) {
        // The non-ASCII letter in the path checks that text outside ASCII comes back unchanged
        // from both stores.
        d.ErgebnisDateiname = "C:\\Auswertung\\Schüler.csv";
        d.StartKategorie = 1;
        d.ZielKategorie = 2;
        d.StartHaltestellen.AddValues({10, 11});
        d.ZielHaltestellen.AddValues({20});
        d.StartSchulen.AddValues({301, 302, 303});
        // A negative number checks that a sign survives the space-separated text that integer
        // lists are stored as.
        d.ZielSchulen.AddValues({-1});
        d.StartGruppen.Add("Klasse 5a");
        d.ZielGruppen.Add("AG");
        // The comma inside an item checks that string lists are stored one key per item
        // (ZielGruppen_1 holds it whole) and are not joined into one text.
        d.ZielGruppen.Add("Chor, Orchester");
        d.AbfahrtVon = 600;
        d.AbfahrtBis = 830;
        d.AnkunftVon = 1200;
        d.AnkunftBis = 1645;
    }

    // Integer lists are compared through their space-separated text; StartGruppen is compared
    // through comma text, where the single item containing a space comes out quoted.
    static void ErwarteGefuellt(const TBPVSelektiveStatistikDaten& d) {
        EXPECT_EQ(d.ErgebnisDateiname, "C:\\Auswertung\\Schüler.csv");
        EXPECT_EQ(d.StartKategorie, 1);
        EXPECT_EQ(d.ZielKategorie, 2);
        EXPECT_EQ(d.StartHaltestellen.GetSpaceText(), "10 11");
        EXPECT_EQ(d.ZielHaltestellen.GetSpaceText(), "20");
        EXPECT_EQ(d.StartSchulen.GetSpaceText(), "301 302 303");
        EXPECT_EQ(d.ZielSchulen.GetSpaceText(), "-1");
        EXPECT_EQ(d.StartGruppen.GetCommaText(), "\"Klasse 5a\"");
        // ASSERT ends the check before ZielGruppen[1] is read when the count is wrong, so no index
        // past the end is used.
        ASSERT_EQ(d.ZielGruppen.Count(), 2);
        EXPECT_EQ(d.ZielGruppen[1], "Chor, Orchester");
        EXPECT_EQ(d.AbfahrtVon, 600);
        EXPECT_EQ(d.AbfahrtBis, 830);
        EXPECT_EQ(d.AnkunftVon, 1200);
        EXPECT_EQ(d.AnkunftBis, 1645);
    }

    // Defaults are empty text and lists, zero categories and zero window starts, with both window
    // ends at 3200.
    static void ErwarteStandard(const TBPVSelektiveStatistikDaten& d) {
        EXPECT_EQ(d.ErgebnisDateiname, "");
        EXPECT_EQ(d.StartKategorie, 0);
        EXPECT_EQ(d.ZielKategorie, 0);
        for (const TIntegerList* liste :
             {&d.StartHaltestellen, &d.ZielHaltestellen, &d.StartSchulen, &d.ZielSchulen})
            EXPECT_EQ(liste->Count(), 0);
        EXPECT_EQ(d.StartGruppen.Count(), 0);
        EXPECT_EQ(d.ZielGruppen.Count(), 0);
        EXPECT_EQ(d.AbfahrtVon, 0);
        EXPECT_EQ(d.AbfahrtBis, 3200);
        EXPECT_EQ(d.AnkunftVon, 0);
        EXPECT_EQ(d.AnkunftBis, 3200);
    }

    RegistryImTempOrdner tmp_;
};

}  // namespace

// A new object must start at the defaults, and SetDefaults must bring every value set by Fuellen
// back to them, lists included.
TEST_F(BPVSelektiveStatistik, CreateUndSetDefaults) {
    TBPVSelektiveStatistikDaten d;
    ErwarteStandard(d);
    Fuellen(d);
    d.SetDefaults();
    ErwarteStandard(d);
}

TEST_F(BPVSelektiveStatistik, AssignKopiertListeninhalte) {
    TBPVSelektiveStatistikDaten quelle;
    Fuellen(quelle);
    TBPVSelektiveStatistikDaten kopie;
    // The 999 already in the target shows that Assign replaces list contents instead of appending
    // to them; an append would leave four schools.
    kopie.StartSchulen.Add(999);
    kopie.Assign(quelle);
    ErwarteGefuellt(kopie);
    // Changing the copy's lists leaves the source unchanged.
    kopie.StartHaltestellen.Clear();
    kopie.ZielGruppen.Add("neu");
    // Put overwrites the first school with 1; the source must still report 301 302 303 afterwards.
    kopie.StartSchulen.Put(0, 1);
    ErwarteGefuellt(quelle);
}

TEST_F(BPVSelektiveStatistik, RegistryHinUndZurueck) {
    TBPVSelektiveStatistikDaten quelle;
    Fuellen(quelle);
    // The temporary registry object lives only until the end of this statement, so the save is
    // finished before the next scope opens its own object.
    quelle.SaveToRegistry(*Registry(), kPrefix);
    {
        auto reg = Registry();
        // The raw values show the layout: an integer list is one space-separated string, and a
        // string list is a _Count value plus one _i value per item.
        const std::string p = kPrefix;
        EXPECT_EQ(reg->ReadString(p + "_ErgebnisDateiname"), "C:\\Auswertung\\Schüler.csv");
        EXPECT_EQ(reg->ReadString(p + "_StartSchulen"), "301 302 303");
        EXPECT_EQ(reg->ReadInteger(p + "_ZielGruppen_Count"), 2);
        EXPECT_EQ(reg->ReadString(p + "_ZielGruppen_1"), "Chor, Orchester");
        EXPECT_EQ(reg->ReadInteger(p + "_AnkunftBis"), 1645);
    }
    TBPVSelektiveStatistikDaten ziel;
    // Loading goes through a third registry object, so the data has to come from the store and not
    // from a shared object.
    ziel.LoadFromRegistry(*Registry(), kPrefix);
    ErwarteGefuellt(ziel);
}

TEST_F(BPVSelektiveStatistik, OptionsdateiHinUndZurueck) {
    TBPVSelektiveStatistikDaten quelle;
    Fuellen(quelle);
    TOptionsFile datei("", false);
    quelle.SaveToOptionsFile(datei, kPrefix);
    const std::string p = kPrefix;
    EXPECT_EQ(datei.ReadString(p + "_StartHaltestellen", ""), "10 11");
    // The default -1 separates a missing count from a stored one; StartGruppen holds one item.
    EXPECT_EQ(datei.ReadInteger(p + "_StartGruppen_Count", -1), 1);
    TBPVSelektiveStatistikDaten ziel;
    ziel.LoadFromOptionsFile(datei, kPrefix);
    ErwarteGefuellt(ziel);
}

TEST_F(BPVSelektiveStatistik, FehlendeUndUnlesbareWerteBehaltenDenWert) {
    // Only a few values are stored, one integer list is unreadable, and the string list's count says
    // more items than there are.
    const std::string p = kPrefix;
    {
        auto reg = Registry();
        // Text where an integer is expected must leave StartKategorie at the 1 set by Fuellen.
        reg->WriteString(p + "_StartKategorie", "eins");
        // One unreadable token makes the whole list unreadable, so StartSchulen must stay 301 302
        // 303 and not become just 301.
        reg->WriteString(p + "_StartSchulen", "301 Gymnasium");
        // The count claims far more groups than the one stored, and the registry case still
        // expects both groups from Fuellen afterwards, so this list must be left as it was.
        reg->WriteInteger(p + "_ZielGruppen_Count", std::numeric_limits<std::int32_t>::max());
        reg->WriteString(p + "_ZielGruppen_0", "nur eine");
        reg->WriteInteger(p + "_AbfahrtBis", 900);
    }
    // The options file gets the same values except the group entries, so there ZielGruppen is
    // simply missing.
    TOptionsFile datei("", false);
    datei.WriteString(p + "_StartKategorie", "eins");
    datei.WriteString(p + "_StartSchulen", "301 Gymnasium");
    datei.WriteInteger(p + "_AbfahrtBis", 900);

    // The same expectations hold for both stores; SCOPED_TRACE names the store in any failure
    // message.
    for (bool registry : {true, false}) {
        SCOPED_TRACE(registry ? "Registry" : "Optionsdatei");
        TBPVSelektiveStatistikDaten d;
        Fuellen(d);
        if (registry)
            d.LoadFromRegistry(*Registry(), kPrefix);
        else
            d.LoadFromOptionsFile(datei, kPrefix);
        // AbfahrtBis is the only value taken from the store; it is put back to Fuellen's 830 so
        // that ErwarteGefuellt can confirm that every other value stayed unchanged.
        EXPECT_EQ(d.AbfahrtBis, 900);
        d.AbfahrtBis = 830;
        ErwarteGefuellt(d);
    }
}
