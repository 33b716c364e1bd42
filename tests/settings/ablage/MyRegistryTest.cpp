// The registry of the current user in its INI file: keys, typed values, reads with defaults and lists.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "settings/ablage/MyRegistry.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/TempOrdner.h"

namespace {

const std::string kSektion = "Software\\Quorada Nord 2026\\Quorada 5\\Fenster";

// Every test keeps its registry in a temporary folder.
class MyRegistry : public ::testing::Test {
protected:
    // A registry object with the section open.
    std::unique_ptr<TMyRegistry> Sektion(const std::string& pfad = kSektion) {
        auto reg = std::make_unique<TMyRegistry>();
        EXPECT_TRUE(reg->OpenKey(pfad, true));
        return reg;
    }

    RegistryImTempOrdner tmp_;
};

}  // namespace

// The block ends the registry object's life before the checks, so the test holds whether the value
// reaches the disk at WriteInteger, at CloseKey or only when the object is destroyed.
TEST_F(MyRegistry, DieDateiLiegtImGesetztenOrdner) {
    EXPECT_EQ(RegistryDatei().parent_path(), tmp_.Pfad());
    {
        auto reg = Sektion();
        reg->WriteInteger("BaseUnits", 16);
    }
    ASSERT_TRUE(std::filesystem::exists(RegistryDatei()));
    // Only the value name is searched for in the raw file text, so the test binds the file's
    // place, not its layout.
    EXPECT_NE(tmp_.Lesen(RegistryDatei().filename().string()).find("BaseUnits"), std::string::npos);
}

// Saving replaces the INI file by a new one and never writes into the old file: a second name (hard
// link) of the old file still shows the old content afterwards.
TEST_F(MyRegistry, SpeichernErsetztDieDateiStattHineinzuschreiben) {
    {
        auto reg = Sektion();
        reg->WriteInteger("Alt", 1);
        reg->CloseKey();
    }
    // Snapshot of the file after the first save; the hard link made next must still hold exactly
    // these bytes after the second save.
    const std::string vorher = tmp_.Lesen(RegistryDatei().filename().string());
    ASSERT_NE(vorher.find("Alt"), std::string::npos);
    const std::filesystem::path zweiterName = tmp_.Pfad() / "alter-stand.ini";
    // Both names now refer to the same file on disk, so if the second save wrote into the existing
    // file, alter-stand.ini would show "Neu" as well and differ from vorher.
    std::filesystem::create_hard_link(RegistryDatei(), zweiterName);
    {
        auto reg = Sektion();
        reg->WriteInteger("Neu", 2);
        reg->CloseKey();
    }
    EXPECT_NE(tmp_.Lesen(RegistryDatei().filename().string()).find("Neu"), std::string::npos);
    EXPECT_EQ(tmp_.Lesen("alter-stand.ini"), vorher);
}

TEST_F(MyRegistry, WerteUeberlebenDasNaechsteObjekt) {
    // Byte values at the ends of the range and on both sides of 0x7F/0x80, so the stored form must
    // not lose a high bit or stop at a zero byte.
    const std::array<std::uint8_t, 5> record = {0, 1, 0x7F, 0x80, 0xFF};
    // Texts that are empty, carry blanks at both ends, a CR LF and a tab, quotes, INI separators
    // such as ";", "=" and "#", or begin like "sz:" and "dword:"; each must come back exactly as
    // written, so the stored form has to keep them apart from the file's own syntax.
    const std::string texte[] = {"",      "Straße \x80 5",  "a;b,c=d \"q\" 'x'",     "  Blanks  ", "@at",
                                 "sz:sz", "dword:00000001", "Zeile 1\r\nZeile 2\t#", "%2F/\\"};
    {
        auto reg = Sektion();
        reg->WriteInteger("Int", -123456);
        // The smallest int32 has no positive counterpart, so a sign-and-magnitude round trip
        // through text would overflow on it.
        reg->WriteInteger("Min", std::numeric_limits<std::int32_t>::min());
        reg->WriteBool("Bool", true);
        reg->WriteFloat("Float", -2.75e-3);
        reg->WriteTime("Zeit", 46000.75);
        reg->WriteBinaryData("Record", record.data(), static_cast<int>(record.size()));
        for (std::size_t i = 0; i < std::size(texte); ++i)
            reg->WriteString("Text" + std::to_string(i), texte[i]);
        reg->CloseKey();
    }
    // A copy of the file under another name is read from the disk, not from a cache of this process.
    TempOrdner kopie;
    std::filesystem::copy_file(RegistryDatei(), kopie.Pfad() / RegistryDatei().filename());
    // Points the registry at the copy, so the object made below can only see what was really saved
    // to the file.
    RegistryOrdnerSetzen(kopie.Pfad());
    TMyRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSektion, false));
    EXPECT_EQ(reg.ReadInteger("Int"), -123456);
    EXPECT_EQ(reg.ReadInteger("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(reg.ReadBool("Bool"));
    // Exact equality on a value that a double holds only approximately: the stored text has to
    // carry every bit of the double.
    EXPECT_EQ(reg.ReadFloat("Float"), -2.75e-3);
    EXPECT_EQ(reg.ReadTime("Zeit"), 46000.75);
    std::array<std::uint8_t, 8> gelesen{};
    // The buffer holds 8 bytes but only 5 are stored; ReadBinaryData returns the number of bytes
    // copied, 5, not the buffer size.
    EXPECT_EQ(reg.ReadBinaryData("Record", gelesen.data(), static_cast<int>(gelesen.size())), 5);
    EXPECT_TRUE(std::equal(record.begin(), record.end(), gelesen.begin()));
    for (std::size_t i = 0; i < std::size(texte); ++i)
        EXPECT_EQ(reg.ReadString("Text" + std::to_string(i)), texte[i]) << i;
}

TEST_F(MyRegistry, SchluesselpfadeMitUmlautenUndSonderzeichen) {
    // Key names with non-ASCII bytes, a slash and a percent sign; none of these may split a key or
    // be altered on the way to the file.
    const std::string pfade[] = {"Software\\Quorada VU Fahrplanperiode ????\\Quorada 5\\ICalExport",
                                 "Software\\Quorada Straßenbahn \x80\\Quorada 5\\Ä",
                                 "Software\\Quorada 2025/2026\\Quorada 5\\%25 General"};
    for (const auto& pfad : pfade) {
        auto reg = Sektion(pfad);
        // CurrentPath returns the path as it was given, without a leading backslash.
        EXPECT_EQ(reg->CurrentPath(), pfad);
        reg->WriteString("Wert", pfad);
        // A value name may contain slash, backslash and non-ASCII characters; value names are
        // never split into keys.
        reg->WriteString("Wert/mit\\Trennern Ä", "x");
    }
    TempOrdner kopie;
    std::filesystem::copy_file(RegistryDatei(), kopie.Pfad() / RegistryDatei().filename());
    RegistryOrdnerSetzen(kopie.Pfad());
    TMyRegistry reg;
    for (const auto& pfad : pfade) {
        // The leading backslash opens from the root; without it each path would be taken as
        // relative to the key still open from the previous turn of the loop, as SchluesselOeffnen
        // shows.
        ASSERT_TRUE(reg.OpenKey("\\" + pfad, false)) << pfad;
        EXPECT_EQ(reg.ReadString("Wert"), pfad);
        EXPECT_EQ(reg.ReadString("Wert/mit\\Trennern Ä"), "x");
    }
    // "2025/2026" is one key, not two
    EXPECT_FALSE(reg.OpenKey("\\Software\\Quorada 2025", false));
}

TEST_F(MyRegistry, SchluesselOeffnen) {
    TMyRegistry reg;
    // With create false on an empty registry the open fails and no key becomes open, so
    // CurrentPath stays empty.
    EXPECT_FALSE(reg.OpenKey(kSektion, false));
    EXPECT_EQ(reg.CurrentPath(), "");
    ASSERT_TRUE(reg.OpenKey("Software\\Quorada Nord 2026", true));
    // A path without a leading backslash is appended to the open key, giving kSektion here.
    ASSERT_TRUE(reg.OpenKey("Quorada 5\\Fenster", true));  // below the open key
    EXPECT_EQ(reg.CurrentPath(), kSektion);
    reg.WriteInteger("A", 1);
    ASSERT_TRUE(reg.OpenKey("\\Software\\Anderer", true));  // from the root
    EXPECT_EQ(reg.CurrentPath(), "Software\\Anderer");
    // ValueExists looks only in the open key; "A" lives under kSektion, not under
    // Software\Anderer.
    EXPECT_FALSE(reg.ValueExists("A"));
    reg.CloseKey();
    EXPECT_EQ(reg.CurrentPath(), "");
    // Keys are found without regard to letter case and keep their stored spelling.
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\quorada nord 2026\\QUORADA 5\\fenster", false));
    EXPECT_EQ(reg.CurrentPath(), kSektion);
    // Value names, like key names, ignore letter case: "a" finds the value written as "A".
    EXPECT_EQ(reg.ReadInteger("a"), 1);
    EXPECT_FALSE(reg.OpenKey("Unterschluessel", false));
    EXPECT_EQ(reg.CurrentPath(), kSektion);  // a failed open keeps the open key
}

TEST_F(MyRegistry, WertnamenOhneGrossKlein) {
    auto reg = Sektion();
    reg->WriteInteger("BaseUnits", 1);
    // A name differing only in case addresses the same value, so this overwrites 1 with 2 instead
    // of adding a second entry.
    reg->WriteInteger("BASEUNITS", 2);
    EXPECT_TRUE(reg->ValueExists("baseunits"));
    EXPECT_EQ(reg->ReadInteger("BaseUnits"), 2);
    // DeleteValue returns whether a value was removed; the second call finds nothing and returns
    // false.
    EXPECT_TRUE(reg->DeleteValue("baseUnits"));
    EXPECT_FALSE(reg->ValueExists("BaseUnits"));
    EXPECT_FALSE(reg->DeleteValue("BaseUnits"));
}

TEST_F(MyRegistry, PlattformLesenMeldetFehlendeUndFalscheTypen) {
    auto reg = Sektion();
    reg->WriteString("Text", "12");
    reg->WriteInteger("Zahl", 12);
    // Plain reads throw on a missing value or a stored type that differs from the one asked for;
    // only ReadString and ReadBinaryData treat a missing value as empty.
    EXPECT_THROW(reg->ReadInteger("Fehlt"), ERegistryException);
    // The string "12" is not converted to an integer, though it would parse.
    EXPECT_THROW(reg->ReadInteger("Text"), ERegistryException);
    EXPECT_THROW(reg->ReadBool("Text"), ERegistryException);
    EXPECT_THROW(reg->ReadFloat("Zahl"), ERegistryException);
    EXPECT_THROW(reg->ReadTime("Fehlt"), ERegistryException);
    EXPECT_EQ(reg->ReadString("Fehlt"), "");
    // ReadString gives "" only for a missing value; an integer value is a wrong type and still
    // throws.
    EXPECT_THROW(reg->ReadString("Zahl"), ERegistryException);
    try {
        reg->ReadStringExisting("Fehlt");
        ADD_FAILURE() << "keine Ausnahme";
    } catch (const ERegistryException& e) {
        // The message is a fixed text followed by the value name.
        EXPECT_EQ(e.Message, "Registrierungsfehler Fehlt");
    }
    std::uint8_t puffer[4];
    // A missing binary value reads as 0 bytes rather than throwing, while a string value under the
    // name throws.
    EXPECT_EQ(reg->ReadBinaryData("Fehlt", puffer, 4), 0);
    EXPECT_THROW(reg->ReadBinaryData("Text", puffer, 4), ERegistryException);
}

TEST_F(MyRegistry, LesenMitVorgabe) {
    auto reg = Sektion();
    reg->WriteString("Text", "12");
    reg->WriteString("Leer", "");
    reg->WriteInteger("Zahl", 12);
    reg->WriteBool("Falsch", false);
    reg->WriteFloat("Float", 1.5);
    const std::uint8_t vier[4] = {1, 2, 3, 4};
    reg->WriteBinaryData("Vier", vier, 4);

    // The Def reads return the default for a missing value and for a wrong type alike, instead of
    // throwing.
    EXPECT_EQ(reg->ReadIntegerDef("Zahl", 7), 12);
    EXPECT_EQ(reg->ReadIntegerDef("Text", 7), 7);  // wrong type
    EXPECT_EQ(reg->ReadIntegerDef("Fehlt", 7), 7);
    EXPECT_FALSE(reg->ReadBoolDef("Falsch", true));
    EXPECT_TRUE(reg->ReadBoolDef("Text", true));
    EXPECT_EQ(reg->ReadStringDef("Text", "v"), "12");
    // An empty stored string is an existing value and wins over the default.
    EXPECT_EQ(reg->ReadStringDef("Leer", "v"), "");
    EXPECT_EQ(reg->ReadStringDef("Fehlt", "v"), "v");
    EXPECT_EQ(reg->ReadStringDef("Zahl", "v"), "v");
    EXPECT_EQ(reg->ReadFloatDef("Float", 9), 1.5);
    EXPECT_EQ(reg->ReadFloatDef("Zahl", 9), 9);
    EXPECT_EQ(reg->ReadFloatDef("Vier", 9), 9);  // binary, but not 8 bytes
    // A value written with WriteFloat is accepted by ReadTimeDef, so float and time values share
    // one stored type.
    EXPECT_EQ(reg->ReadTimeDef("Float", 9), 1.5);
    EXPECT_EQ(reg->ReadTimeDef("Text", 9), 9);
}

TEST_F(MyRegistry, BinaerdatenMitVorgabe) {
    auto reg = Sektion();
    const std::uint8_t drei[3] = {7, 8, 9};
    const std::uint8_t fuenf[5] = {1, 2, 3, 4, 5};
    reg->WriteBinaryData("Drei", drei, 3);
    reg->WriteBinaryData("Fuenf", fuenf, 5);
    reg->WriteString("Text", "abcd");
    const std::uint8_t vorgabe[4] = {0xA, 0xB, 0xC, 0xD};
    struct Fall {
        const char* name;
        const std::uint8_t* vorgabe;
        std::array<std::uint8_t, 4> erwartet;
    };
    // Each case asks for exactly 4 bytes: a stored length other than 4, a non-binary value or a
    // missing one all give the default; without a default the buffer is zero-filled.
    const Fall faelle[] = {
        {"Drei", vorgabe, {0xA, 0xB, 0xC, 0xD}},   // shorter than the size
        {"Fuenf", vorgabe, {0xA, 0xB, 0xC, 0xD}},  // larger than the buffer
        {"Text", vorgabe, {0xA, 0xB, 0xC, 0xD}},   // not binary
        {"Fehlt", vorgabe, {0xA, 0xB, 0xC, 0xD}}, {"Fehlt", nullptr, {0, 0, 0, 0}},
    };
    for (const auto& f : faelle) {
        // Filled with 0xEE so the test sees that every byte is overwritten, by the default or by
        // zeros.
        std::array<std::uint8_t, 4> puffer = {0xEE, 0xEE, 0xEE, 0xEE};
        // The result is the requested size, 4, in every case, even when the default was used.
        EXPECT_EQ(reg->ReadBinaryDataDef(f.name, puffer.data(), 4, f.vorgabe), 4) << f.name;
        EXPECT_EQ(puffer, f.erwartet) << f.name;
    }
    std::array<std::uint8_t, 3> puffer{};
    // Only an exact length match copies the stored bytes: 3 stored and 3 asked for gives 7, 8, 9
    // and returns 3.
    EXPECT_EQ(reg->ReadBinaryDataDef("Drei", puffer.data(), 3, nullptr), 3);
    EXPECT_EQ(puffer, (std::array<std::uint8_t, 3>{7, 8, 9}));
}

TEST_F(MyRegistry, StringListen) {
    TMyStringList drei;
    drei.Add("eins");
    drei.Add("");
    drei.Add("drei Ä");
    TMyStringList vorgabe;
    vorgabe.Add("v");
    {
        auto reg = Sektion();
        // The list is stored as a count under "Liste_Count" plus one value per item named
        // "Liste_0", "Liste_1" and so on, as the reads below show.
        reg->WriteStringList("Liste", &drei);
    }
    auto reg = Sektion();
    EXPECT_EQ(reg->ReadInteger("Liste_Count"), 3);
    TMyStringList gelesen;
    reg->ReadStringListDef("Liste", &gelesen, &vorgabe);
    EXPECT_EQ(gelesen, drei);

    // Removing a middle item leaves a gap the list reader cannot fill, so with a default it falls
    // back to that default.
    ASSERT_TRUE(reg->DeleteValue("Liste_1"));
    reg->ReadStringListDef("Liste", &gelesen, &vorgabe);
    EXPECT_EQ(gelesen, vorgabe);
    // Without a default the reader keeps the items before the gap: only item 0, "eins".
    reg->ReadStringListDef("Liste", &gelesen, nullptr);
    ASSERT_EQ(gelesen.Count(), 1);
    EXPECT_EQ(gelesen.Get(0), "eins");

    // No stored count: a list that is its own default keeps its items, one without default too.
    TMyStringList selbst;
    selbst.Add("bleibt");
    // Passing the list as its own default must not clear it before copying, and with no default
    // and no count the list is left as it was.
    reg->ReadStringListDef("Fehlt", &selbst, &selbst);
    reg->ReadStringListDef("Fehlt", &selbst, nullptr);
    ASSERT_EQ(selbst.Count(), 1);
    EXPECT_EQ(selbst.Get(0), "bleibt");

    TMyStringList leer;
    reg->WriteStringList("Leer", &leer);
    // A stored count of 0 is a real empty list and wins over the default.
    reg->ReadStringListDef("Leer", &selbst, &vorgabe);
    EXPECT_TRUE(selbst.IsEmpty());
}

TEST_F(MyRegistry, IntegerListen) {
    auto reg = Sektion();
    TIntegerList leer;
    TIntegerList werte{3, -5, 2147483647};
    // An integer list is stored as one string of space-separated numbers; an empty list still
    // creates the value, holding "".
    reg->WriteIntegerList("Leer", &leer);
    reg->WriteIntegerList("Werte", &werte);
    EXPECT_TRUE(reg->ValueExists("Leer"));
    EXPECT_EQ(reg->ReadString("Leer"), "");
    EXPECT_EQ(reg->ReadString("Werte"), "3 -5 2147483647");

    // Starts with a 9 so the test sees that each read replaces the content.
    TIntegerList gelesen{9};
    reg->ReadIntegerListDef("Leer", &gelesen, &werte);
    // The stored empty list wins over the default, unlike a missing value.
    EXPECT_TRUE(gelesen.IsEmpty());
    reg->ReadIntegerListDef("Werte", &gelesen, nullptr);
    EXPECT_TRUE(gelesen.IsEqual(werte));
    // A missing value without default empties the list.
    reg->ReadIntegerListDef("Fehlt", &gelesen, nullptr);
    EXPECT_TRUE(gelesen.IsEmpty());
    reg->ReadIntegerListDef("Fehlt", &gelesen, &werte);
    EXPECT_TRUE(gelesen.IsEqual(werte));

    reg->WriteString("Kaputt", "1 zwei");
    EXPECT_THROW(reg->ReadIntegerListDef("Kaputt", &gelesen, &werte), EConvertError);  // not swallowed
}

TEST_F(MyRegistry, FehlendeListeIstEinProgrammierfehler) {
    auto reg = Sektion();
    // Returns the message of the ERegistryException thrown, or "keine Ausnahme" if none is thrown,
    // so a missing throw shows up as a wrong message.
    const auto meldung = [](const auto& aufruf) {
        try {
            aufruf();
        } catch (const ERegistryException& e) {
            return e.Message;
        }
        return std::string("keine Ausnahme");
    };
    // A null list is reported with the parameter name and the method name; the read with null
    // raises before looking at the default.
    EXPECT_EQ(meldung([&] { reg->WriteIntegerList("x", nullptr); }),
              "AList = NIL in TMyRegistry.WriteIntegerList");
    EXPECT_EQ(meldung([&] { reg->ReadIntegerListDef("x", nullptr, nullptr); }),
              "AList = NIL in TMyRegistry.ReadIntegerListDef");
    EXPECT_EQ(meldung([&] { reg->WriteStringList("x", nullptr); }),
              "AList = NIL in TMyRegistry.WriteStringList");
    EXPECT_EQ(meldung([&] { reg->ReadStringListDef("x", nullptr, nullptr); }),
              "AList = NIL in TMyRegistry.ReadStringListDef");
}

TEST_F(MyRegistry, NichtSchreibbareDateiMeldetBeimSchliessen) {
    // The registry folder is set to a regular file, so no file can be created below it.
    tmp_.Schreiben("datei", "kein Ordner");
    RegistryOrdnerSetzen(tmp_.Pfad() / "datei");
    TMyRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSektion, true));
    // Writes are accepted in memory; the failure only comes out when CloseKey saves, and it is
    // raised as ERegistryException.
    reg.WriteInteger("A", 1);
    EXPECT_THROW(reg.CloseKey(), ERegistryException);
}
