// Window records: bounds and state, the 24-byte binary record and the per-key form.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/OptionsFile.h"
#include "settings/ablage/WindowData.h"
#include "tests/common/RegistryImTempOrdner.h"

namespace {

// The shared example: bounds 10, 20, 410, 320 and the maximised state. Several tests compare
// against exactly these numbers.
TWindowData Beispiel() {
    TWindowData w;
    w.SetBounds({10, 20, 410, 320});  // left, top, right, bottom
    w.SetState(TWindowData::StateMaximiert);
    return w;
}

void ErwarteBeispielGrenzen(const TWindowData& w) {
    EXPECT_EQ(w.Left, 10);
    EXPECT_EQ(w.Top, 20);
    EXPECT_EQ(w.Right, 410);
    EXPECT_EQ(w.Bottom, 320);
}

class WindowDataRegistry : public ::testing::Test {
protected:
    // OpenKey with true creates this key. Later blocks open it again with false, which only reads.
    static constexpr const char* kFenster = "\\Software\\Quorada Test\\Quorada 5\\Fenster";
    RegistryImTempOrdner tmp_;
};

}  // namespace

TEST(WindowData, CreateUndClearSindLeer) {
    TWindowData w = Beispiel();
    w.SetFormat(2);
    // Clear resets the bounds, the state and the format to zero, even though the format was set to
    // 2 just before.
    w.Clear();
    EXPECT_TRUE(w.GetBounds().IstLeer());
    EXPECT_EQ(w.Left + w.Top + w.Right + w.Bottom, 0);
    EXPECT_EQ(w.GetState(), 0);
    EXPECT_EQ(w.GetFormat(), 0);
}

TEST(WindowData, SetStateBehaeltDieUnterenSiebenBits) {
    TWindowData w;
    // Only the lower seven bits are kept: 130 is 128 + 2, so dropping bit 7 leaves 2. Likewise
    // 0xFF becomes 0x7F.
    w.SetState(130);
    EXPECT_EQ(w.GetState(), 2);
    w.SetState(0xFF);
    EXPECT_EQ(w.GetState(), 0x7F);
}

TEST(WindowData, GetBoundsGibtDasRechteck) {
    const TFormRechteck r = Beispiel().GetBounds();
    EXPECT_EQ(r.Left, 10);
    EXPECT_EQ(r.Top, 20);
    EXPECT_EQ(r.Right, 410);
    EXPECT_EQ(r.Bottom, 320);
}

TEST(WindowData, BinaerRecordLayout) {
    TWindowData w;
    // The mix of a negative value, a multi-byte value and small values makes any change in field
    // width, sign handling or byte order show up in the expected array.
    w.SetBounds({-2, 3, 0x01020304, 4});
    w.SetState(1);
    w.SetFormat(2);
    const TWindowData::TBinaerRecord r = w.BinaerRecord();
    const TWindowData::TBinaerRecord erwartet = {2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1,
                                                 3, 0, 0, 0, 4,    0,    0,    0,    1, 0, 0, 0};
    EXPECT_EQ(r, erwartet);
}

TEST(WindowData, BinaerRecordWirdNurMitFormatZweiUebernommen) {
    TWindowData quelle = Beispiel();
    quelle.SetFormat(2);
    const TWindowData::TBinaerRecord gut = quelle.BinaerRecord();

    struct Fall {
        const char* Name;
        TWindowData::TBinaerRecord Bytes;
        int Groesse;
        bool Uebernommen;
    };
    TWindowData::TBinaerRecord format1 = gut;
    // This record differs from the good one only in byte 0, so its rejection can come from the
    // format byte alone.
    format1[0] = 1;
    TWindowData::TBinaerRecord format0{};
    const Fall faelle[] = {
        {"Format 2", gut, 24, true},
        {"Format 1", format1, 24, false},
        {"leer", format0, 24, false},
        {"20 Bytes", gut, 20, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TWindowData w;
        w.SetBounds({1, 2, 3, 4});
        w.SetState(1);
        // A valid record cut to 20 bytes is refused too. Every refusal leaves bounds and state
        // unchanged and the format at 0.
        EXPECT_EQ(w.BinaerRecordUebernehmen(f.Bytes.data(), f.Groesse), f.Uebernommen);
        if (f.Uebernommen) {
            ErwarteBeispielGrenzen(w);
            EXPECT_EQ(w.GetState(), 2);
            EXPECT_EQ(w.GetFormat(), 2);
        } else {
            EXPECT_EQ(w.Left, 1);
            EXPECT_EQ(w.Bottom, 4);
            EXPECT_EQ(w.GetState(), 1);
            EXPECT_EQ(w.GetFormat(), 0);
        }
    }
}

TEST_F(WindowDataRegistry, BinaerRecordHinUndZurueck) {
    {
        TMyRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kFenster, true));
        TWindowData w = Beispiel();
        // The write sets the record's format to 2 before storing it. Reading accepts only that
        // format, so without it the round trip would fail.
        w.WriteBinaryToRegistry(reg, "MainForm");
        EXPECT_EQ(w.GetFormat(), 2);  // set before writing
        std::array<std::uint8_t, 24> bytes{};
        EXPECT_EQ(reg.ReadBinaryData("MainForm", bytes.data(), 24), 24);
        EXPECT_EQ(bytes[0], 2);
    }
    // This is a fresh registry object, opened after the first one went out of scope, so the read
    // really goes back to the stored value.
    TMyRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kFenster, false));
    TWindowData w;
    EXPECT_TRUE(w.ReadBinaryFromRegistry(reg, "MainForm"));
    ErwarteBeispielGrenzen(w);
    EXPECT_EQ(w.GetState(), 2);
}

TEST_F(WindowDataRegistry, FalscheBinaerwerteLassenDenRecordUnveraendert) {
    TMyRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kFenster, true));
    TWindowData alt = Beispiel();
    alt.SetFormat(1);
    const TWindowData::TBinaerRecord format1 = alt.BinaerRecord();
    reg.WriteBinaryData("Format1", format1.data(), 24);
    reg.WriteBinaryData("Kurz", format1.data(), 20);
    reg.WriteInteger("KeinBinaerwert", 2);
    // Four ways to fail: the wrong format byte, too few bytes, a value that is not binary, and a
    // name that does not exist. Each read returns false and leaves the record unchanged.
    for (const char* name : {"Format1", "Kurz", "KeinBinaerwert", "Fehlt"}) {
        SCOPED_TRACE(name);
        TWindowData w;
        w.SetBounds({1, 2, 3, 4});
        w.SetState(1);
        EXPECT_FALSE(w.ReadBinaryFromRegistry(reg, name));
        EXPECT_EQ(w.Left, 1);
        EXPECT_EQ(w.Top, 2);
        EXPECT_EQ(w.Right, 3);
        EXPECT_EQ(w.Bottom, 4);
        EXPECT_EQ(w.GetState(), 1);
    }
}

TEST_F(WindowDataRegistry, EinzelwerteStellenDieGrenzenAberNichtDenZustandWiederHer) {
    {
        TMyRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kFenster, true));
        Beispiel().SaveToRegistry(reg, "LstEdit_Form");
        // In the per-key form, each bound is stored as prefix + "_Bounds_" + side, and the state
        // as prefix + "_State".
        EXPECT_EQ(reg.ReadInteger("LstEdit_Form_Bounds_Left"), 10);
        EXPECT_EQ(reg.ReadInteger("LstEdit_Form_Bounds_Bottom"), 320);
        EXPECT_EQ(reg.ReadInteger("LstEdit_Form_State"), 2);
    }
    TMyRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kFenster, false));
    TWindowData w;
    w.SetState(1);
    w.LoadFromRegistry(reg, "LstEdit_Form");
    ErwarteBeispielGrenzen(w);
    // The state is written, but LoadFromRegistry does not restore it, so the value 1 set before
    // loading stays.
    EXPECT_EQ(w.GetState(), 1);

    // A missing or unreadable value keeps the current bound.
    reg.WriteString("Teil_Bounds_Top", "x");
    reg.WriteInteger("Teil_Bounds_Right", 99);
    w.LoadFromRegistry(reg, "Teil");
    EXPECT_EQ(w.Left, 10);
    EXPECT_EQ(w.Top, 20);
    EXPECT_EQ(w.Right, 99);
    EXPECT_EQ(w.Bottom, 320);
}

TEST(WindowDataOptionsFile, EinzelwerteHinUndZurueck) {
    TOptionsFile datei("", false);
    Beispiel().SaveToOptionsFile(datei, "LstEdit_Form");
    // The key is written in mixed case and found in upper case, so lookups in the options file
    // ignore letter case.
    EXPECT_EQ(datei.ReadString("LSTEDIT_FORM_BOUNDS_RIGHT", ""), "410");
    EXPECT_EQ(datei.ReadString("LstEdit_Form_State", ""), "2");
    datei.WriteString("LstEdit_Form_Bounds_Top", "kaputt");

    TWindowData w;
    w.SetBounds({0, 7, 0, 0});
    w.LoadFromOptionsFile(datei, "LstEdit_Form");
    EXPECT_EQ(w.Left, 10);
    EXPECT_EQ(w.Top, 7);  // unreadable: keeps its value
    EXPECT_EQ(w.Right, 410);
    EXPECT_EQ(w.Bottom, 320);
    // The options file does not restore the state either; it stays at 0.
    EXPECT_EQ(w.GetState(), 0);
}
