// Colour arithmetic in RGB and CMY(K) and hexadecimal colour texts.
#include <gtest/gtest.h>

#include "foundation/druck/Farben.h"

TEST(Farben, PaletteUndRGB) {
    // PaletteRGB puts red in the lowest byte, green in the next and blue in the third, and sets
    // the high byte to 0x02, so 255, 0, 0 becomes 0x020000FF.
    EXPECT_EQ(PaletteRGB(255, 0, 0), 0x020000FF);
    EXPECT_EQ(PaletteRGB(1, 2, 3), 0x02030201);
    int r = -1, g = -1, b = -1;
    FarbeZuRGB(0x02030201, r, g, b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 3);
    // A colour with the top bit set yields no components here, and the check expects the three
    // outputs to sum to zero.
    FarbeZuRGB(static_cast<TFarbe>(0x80000005), r, g, b);  // a system colour
    EXPECT_EQ(r + g + b, 0);
}

TEST(Farben, CMYUmrechnungRundetHalbeZurGeraden) {
    struct Fall {
        int Prozent;
        int Wert;
    };
    // Each percentage maps to 255 * (100 - p) / 100 with halves rounded to even: 30 gives 178.5
    // and then 178, 10 gives 229.5 and then 230, 50 gives 127.5 and then 128, and 1 gives 252.45
    // and then 252.
    const Fall faelle[] = {{0, 255}, {100, 0}, {30, 178}, {10, 230}, {50, 128}, {1, 252}};
    for (const Fall& f : faelle) {
        int r = 0, g = 0, b = 0;
        CMYZuRGB(f.Prozent, f.Prozent, f.Prozent, r, g, b);
        EXPECT_EQ(r, f.Wert) << f.Prozent;
        EXPECT_EQ(g, f.Wert) << f.Prozent;
        EXPECT_EQ(b, f.Wert) << f.Prozent;
    }
    int c = -1, m = -1, y = -1;
    // The mapping runs inversely per component, so 255 gives 0 percent and 0 gives 100 percent.
    RGBZuCMY(255, 0, 128, c, m, y);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(m, 100);
    EXPECT_EQ(y, 50);  // 128 * 100 / 255 = 50.2
    FarbeZuCMY(PaletteRGB(0, 255, 0), c, m, y);
    EXPECT_EQ(c, 100);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(y, 100);
    // Cyan 0 with magenta and yellow 100 is pure red, packed with the same 0x02 high byte as
    // PaletteRGB.
    EXPECT_EQ(CMYZuFarbe(0, 100, 100), 0x020000FF);
}

TEST(Farben, CMYK) {
    int c = 0, m = 0, y = 0;
    // K is added to each of C, M and Y and the sum is capped at 100: 10 + 20 = 30, 50 + 20 = 70,
    // and 95 + 20 = 115 becomes 100.
    CMYKZuCMY(10, 50, 95, 20, c, m, y);
    EXPECT_EQ(c, 30);
    EXPECT_EQ(m, 70);
    EXPECT_EQ(y, 100);
    EXPECT_EQ(CMYKZuFarbe(0, 0, 0, 100), 0x02000000);
    // Black 30 alone matches CMY 30 above and gives 178 in every component.
    EXPECT_EQ(CMYKZuFarbe(0, 0, 0, 30), PaletteRGB(178, 178, 178));
    EXPECT_EQ(CMYKZuFarbe(0, 0, 0, 0), PaletteRGB(255, 255, 255));
}

TEST(Farben, Skalieren) {
    EXPECT_EQ(FarbeSkalieren(PaletteRGB(100, 200, 5), 1.2), PaletteRGB(120, 240, 6));
    // 250 * 2 = 500 is capped at 255.
    EXPECT_EQ(FarbeSkalieren(PaletteRGB(250, 10, 0), 2.0), PaletteRGB(255, 20, 0));
    // The scaled components round halves to even, as the CMY conversion does.
    EXPECT_EQ(FarbeSkalieren(PaletteRGB(5, 7, 9), 0.5), PaletteRGB(2, 4, 4));  // 2.5, 3.5, 4.5
    // The result carries the palette flag even when the input lacked it.
    EXPECT_EQ(FarbeSkalieren(0x00112233, 1.0) & FarbePalettenFlag, FarbePalettenFlag);
}

TEST(Farben, Ueberlagern) {
    const TFarbe basis = PaletteRGB(0, 255, 255);  // c 100
    EXPECT_EQ(FarbeUeberlagern(basis, PaletteRGB(255, 255, 255)), basis);
    EXPECT_EQ(FarbeUeberlagern(0x00123456, 0x00FFFFFF), 0x00123456);  // unchanged, also without the flag
    // On white the overlay shows itself; on a full base nothing is added.
    EXPECT_EQ(FarbeUeberlagern(PaletteRGB(255, 255, 255), PaletteRGB(0, 128, 255)), PaletteRGB(0, 128, 255));
    // A base with cyan 100 gives x = 0, so the magenta 100 of the overlay contributes nothing.
    EXPECT_EQ(FarbeUeberlagern(basis, PaletteRGB(255, 0, 255)), basis);
    // Base c 20 m 0 y 0 (x = 0.8), overlay c 0 m 50 y 0: m = Runden(0.8 * 50) = 40.
    int c = 0, m = 0, y = 0;
    FarbeZuCMY(FarbeUeberlagern(CMYZuFarbe(20, 0, 0), CMYZuFarbe(0, 50, 0)), c, m, y);
    EXPECT_EQ(c, 20);
    EXPECT_EQ(m, 40);
    EXPECT_EQ(y, 0);
}

TEST(Farben, HexTexte) {
    EXPECT_EQ(FarbeZuHex(PaletteRGB(255, 0, 0)), "FF0000");
    EXPECT_EQ(FarbeZuHex(PaletteRGB(0x0A, 0xBC, 0x01)), "0ABC01");
    // A colour with the top bit set is written as "000000".
    EXPECT_EQ(FarbeZuHex(static_cast<TFarbe>(0x8000000F)), "000000");
    // One leading '#' is optional and the digits may be in either case.
    EXPECT_EQ(HexZuFarbe("#ff0000"), 0x020000FF);
    EXPECT_EQ(HexZuFarbe("FF0000"), 0x020000FF);
    EXPECT_EQ(HexZuFarbe("#ff00"), clNone);
    // After six valid digits, any trailing characters are ignored.
    EXPECT_EQ(HexZuFarbe("#0aBc01xyz"), PaletteRGB(0x0A, 0xBC, 0x01));
    EXPECT_EQ(HexZuFarbe("##ff0000"), clNone);
    EXPECT_EQ(HexZuFarbe("#ff00g0"), clNone);
    EXPECT_EQ(HexZuFarbe(" f0000"), clNone);
    EXPECT_EQ(HexZuFarbe(""), clNone);
    // Hex text written by FarbeZuHex parses back to the same palette colour.
    EXPECT_EQ(HexZuFarbe(FarbeZuHex(PaletteRGB(17, 34, 51))), PaletteRGB(17, 34, 51));
}
