// The trip and stop attributes: texts trimmed and cut to their fields, footnotes within their range, and
// flag bits the dialogs do not offer (or do not let the user change) passing through.
#include <gtest/gtest.h>

#include "foundation/system/ModalSeam.h"
#include "tests/common/ModalAntworter.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/editor/FahrtAttributeEingebenDaten.h"
#include "timetable_window/editor/HStAttributeEingebenDaten.h"

namespace {

// A valid base input; each test changes only the fields it checks.
TFahrtAttributeEingabe FahrtEingabe() {
    TFahrtAttributeEingabe e;
    e.VMittel = 4;
    e.Linie = "R7";
    e.Zug = "RB 24711";
    e.Kurs = "R7-1";
    e.Kapazitat = 180;
    e.FussnoteFA = "2";
    return e;
}

// Texts are trimmed, then cut: Linie to 5 characters ("ABCDEFG" to "ABCDE"), Zug and Kurs to 10
// ("RE 4711 Sonderzug" to "RE 4711 So", "Umlauf 123456" to "Umlauf 123"). Footnote text "2"
// becomes the number 2.
TEST(FahrtAttributeUebernehmen, TexteGetrimmtUndGekuerzt) {
    ModalAntworter antworter(mrOk);
    TFahrtAttributeEingabe e = FahrtEingabe();
    e.Linie = "  ABCDEFG ";
    e.Zug = " RE 4711 Sonderzug";
    e.Kurs = "Umlauf 123456 ";
    TFahrtAttributeEingebenDaten d;
    ASSERT_TRUE(FahrtAttributeUebernehmen(e, d).Ok);
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(d.Attribut.Linie, "ABCDE");
    EXPECT_EQ(d.Attribut.Zug, "RE 4711 So");
    EXPECT_EQ(d.Attribut.Kurs, "Umlauf 123");
    EXPECT_EQ(d.Attribut.VMittel, 4);
    EXPECT_EQ(d.Attribut.Kapazitat, 180);
    EXPECT_EQ(d.Attribut.FussnoteFA, 2);
}

// Start 16+32+1+128+256 = 0x1B1. The six boxes clear bit 0, set bits 1 and 6 and keep bit 7. Bits
// 4, 5 and 0x100 have no box and pass through, giving 16+32+2+64+128+256 = 0x1F2.
TEST(FahrtAttributeUebernehmen, BitsOhneKaestchenBleibenErhalten) {
    ModalAntworter antworter(mrOk);
    TFahrtAttributeEingebenDaten d;
    // Bits 4 and 5 (16, 32) have no check box; bit 0 and bit 7 are set, bit 6 is not.
    d.Flags = 16 | 32 | 1 | 128 | 0x100;
    TFahrtAttributeEingabe e = FahrtEingabe();
    e.Haken = {false, true, false, false, true, true};  // deactivated off, poster on, AST on, low floor on
    ASSERT_TRUE(FahrtAttributeUebernehmen(e, d).Ok);
    EXPECT_EQ(d.Flags, 16u | 32u | 2u | 64u | 128u | 0x100u);
    EXPECT_EQ(d.Flags & TLinienPlan::FahrtDeaktiviert, 0u);
    EXPECT_NE(d.Flags & TLinienPlan::FahrtAST, 0u);
}

// One refused input: whether the means of transport is unset, the footnote text, the expected
// message and the focus index.
struct TFehlerFall {
    const char* Name;
    bool OhneVerkehrsmittel;
    const char* FussnoteFA;
    const char* Meldung;
    int Fokus;
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const TFehlerFall& f) {
    return os << f.Name;
}

class FahrtAttributeFehler : public ::testing::TestWithParam<TFehlerFall> {};

// A refusal leaves the data alone (Linie stays "ALT"), shows one message and puts the focus on the
// field: 1 for the means of transport, 6 for the footnote.
TEST_P(FahrtAttributeFehler, LehntAbUndLaesstDieDatenStehen) {
    const TFehlerFall& f = GetParam();
    ModalAntworter antworter(mrOk);
    TFahrtAttributeEingabe e = FahrtEingabe();
    if (f.OhneVerkehrsmittel) e.VMittel.reset();
    e.FussnoteFA = f.FussnoteFA;
    TFahrtAttributeEingebenDaten d;
    d.Attribut.Linie = "ALT";
    const TEingabeErgebnis r = FahrtAttributeUebernehmen(e, d);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Fokus, f.Fokus);
    EXPECT_EQ(d.Attribut.Linie, "ALT");
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, f.Meldung);
}

// The first case also has the bad footnote "x" yet reports the means of transport, so that check
// comes before the footnote. "2b" fails as a number, while 40000 and -1 are numbers outside the
// footnote range.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FahrtAttributeFehler,
    ::testing::Values(TFehlerFall{"OhneVerkehrsmittel", true, "x",
                                  "Es ist kein gültiges #BBBVerkehrsmittel#bbb gewählt.", 1},
                      TFehlerFall{"FussnoteKeineZahl", false, "2b",
                                  "Ungültige Eingabe für Fußnote:\r\r'2b' ist keine ganze Zahl.", 6},
                      // The FA footnote lives in a signed 16-bit field: it must not wrap to another footnote.
                      TFehlerFall{"FussnoteUeber32767", false, "40000", "40000 ist keine gültige Fußnote.",
                                  6},
                      TFehlerFall{"FussnoteNegativ", false, "-1", "-1 ist keine gültige Fußnote.", 6}),
    [](const auto& info) { return info.param.Name; });

// An empty footnote is stored as 0 and replaces the old 9; 32767 is the largest value accepted.
TEST(FahrtAttributeUebernehmen, LeereFussnoteIstNull) {
    ModalAntworter antworter(mrOk);
    TFahrtAttributeEingabe e = FahrtEingabe();
    e.FussnoteFA = "";
    TFahrtAttributeEingebenDaten d;
    d.Attribut.FussnoteFA = 9;
    ASSERT_TRUE(FahrtAttributeUebernehmen(e, d).Ok);
    EXPECT_EQ(d.Attribut.FussnoteFA, 0);
    e.FussnoteFA = "32767";
    ASSERT_TRUE(FahrtAttributeUebernehmen(e, d).Ok);
    EXPECT_EQ(d.Attribut.FussnoteFA, 32767);
}

// Ticks each box whose bit is set in d.Flags, so unchanged boxes keep their bits, and uses the
// footnote text given.
THStAttributeEingabe HStEingabe(const THStAttributeEingebenDaten& d, const char* fussnote) {
    THStAttributeEingabe e;
    e.Fussnote = fussnote;
    for (std::size_t i = 0; i < HStAttributBits.size(); ++i)
        e.Haken[i] = (d.Flags & HStAttributBits[i].Wert) != 0;
    return e;
}

// The footnote fills the low 16 bits and the high half is kept. 0x12340005 with "" gives
// 0x12340000, then "32767" gives 0x12347FFF, which HStFussnote reads back as 32767.
TEST(HStAttributeUebernehmen, FussnoteInDenUnterenSechzehnBits) {
    ModalAntworter antworter(mrOk);
    THStAttributeEingebenDaten d;
    d.Attribut = static_cast<std::int32_t>(0x12340005);
    ASSERT_TRUE(HStAttributeUebernehmen(HStEingabe(d, ""), d).Ok);
    EXPECT_EQ(d.Attribut, 0x12340000);
    ASSERT_TRUE(HStAttributeUebernehmen(HStEingabe(d, "32767"), d).Ok);
    EXPECT_EQ(static_cast<std::uint32_t>(d.Attribut), 0x12347FFFu);
    EXPECT_EQ(HStFussnote(d.Attribut), 32767);
    EXPECT_TRUE(antworter.Anfragen.empty());
    // High bits with the sign bit set stay as they are.
    d.Attribut = static_cast<std::int32_t>(0xFFFF0003u);
    ASSERT_TRUE(HStAttributeUebernehmen(HStEingabe(d, "9"), d).Ok);
    EXPECT_EQ(static_cast<std::uint32_t>(d.Attribut), 0xFFFF0009u);
}

// 40000 fits in 16 unsigned bits but is above 32767 and is refused. Attribut stays 0x00010002 and
// the focus goes to field 1.
TEST(HStAttributeUebernehmen, FussnoteAusserhalbAbgelehnt) {
    ModalAntworter antworter(mrOk);
    THStAttributeEingebenDaten d;
    d.Attribut = 0x00010002;
    const TEingabeErgebnis r = HStAttributeUebernehmen(HStEingabe(d, "40000"), d);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Fokus, 1);
    EXPECT_EQ(d.Attribut, 0x00010002);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "40000 ist keine gültige Fußnote.");
}

// Box 3 off clears HStFett and box 1 on sets HStBedarfshaltestelle. The other set bits, including
// 0x1E00, stay.
TEST(HStAttributeUebernehmen, KaestchenSetzenUndLoeschenIhreBits) {
    ModalAntworter antworter(mrOk);
    THStAttributeEingebenDaten d;
    d.Flags = TLinienPlan::HStAnschlusszeile | TLinienPlan::HStNichtSortiert | 0x1E00 | TLinienPlan::HStFett;
    THStAttributeEingabe e = HStEingabe(d, "");
    e.Haken[3] = false;  // "Fett drucken" off
    e.Haken[1] = true;   // "Bedarfshaltestelle" on
    ASSERT_TRUE(HStAttributeUebernehmen(e, d).Ok);
    EXPECT_EQ(d.Flags, TLinienPlan::HStAnschlusszeile | TLinienPlan::HStNichtSortiert | 0x1E00 |
                           TLinienPlan::HStBedarfshaltestelle);
}

// The bits the user may not change are 4, 16 and 512 to 4096 (0x1E14). All entries together cover
// exactly the 16 low bits, 0xFFFF, and none above.
TEST(HStAttributBits, GesperrteBitsSindAnschlusszeileSortierungUndMast) {
    std::uint32_t gesperrt = 0;
    for (const TAttributBit& b : HStAttributBits)
        if (!b.Aenderbar) gesperrt |= b.Wert;
    EXPECT_EQ(gesperrt, 4u | 16u | 512u | 1024u | 2048u | 4096u);
    std::uint32_t alle = 0;
    for (const TAttributBit& b : HStAttributBits) alle |= b.Wert;
    EXPECT_EQ(alle, 0xFFFFu);
}

}  // namespace
