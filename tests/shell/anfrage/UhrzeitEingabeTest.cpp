// What the time dialog computes: reading and checking an entry, the spin steps, the current-time line.
#include <gtest/gtest.h>

#include "shell/anfrage/UhrzeitEingabe.h"

namespace {

// The current time, as hours times 100 plus minutes (10.15), passed to every check and spin step;
// it matters only where an entry is counted from now.
constexpr int kJetzt = 1015;

// One row of the check table: the dialog's fields, the current time, and what is expected. In
// these cases Werte holds 0 for departure or 1 for arrival, then the first and the second time in
// the same hours-times-100 form.
struct TPruefFall {
    const char* Name;
    TUhrzeitModus Modus;
    const char* Zeit;
    const char* Min;
    const char* Von;
    const char* Bis;
    int Jetzt;
    bool Abgelehnt;
    const char* Meldung;
    TUhrzeitWerte Werte;
};

// Lets gtest name a failing row by its case name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const TPruefFall& f) { return os << f.Name; }

class UhrzeitPruefen : public ::testing::TestWithParam<TPruefFall> {};

// The message is compared for every row, so an accepted entry must leave it empty. The values are
// compared only when the entry is accepted, because refused rows give Werte as {}.
TEST_P(UhrzeitPruefen, LiestOderLehntAb) {
    const TPruefFall& f = GetParam();
    TUhrzeitFelder felder;
    felder.Modus = f.Modus;
    felder.Zeit = f.Zeit;
    felder.Min = f.Min;
    felder.ZRVon = f.Von;
    felder.ZRBis = f.Bis;
    const TUhrzeitPruefung p = UhrzeitEingabePruefen(felder, f.Jetzt);
    EXPECT_EQ(p.Abgelehnt, f.Abgelehnt);
    EXPECT_EQ(p.Meldung, f.Meldung);
    if (!f.Abgelehnt) {
        EXPECT_EQ(p.Werte, f.Werte);
    }
}

// The one message for every unreadable or out-of-range time. The accepted range runs from 0.00 to
// 29.00, so times past midnight are written as 24 to 29.
const char* const kUngueltig = "Ungültige Uhrzeit. Gültige Werte: 0.00 bis 29.00";
using M = TUhrzeitModus;

// A sign in the entry beats the mode: "+" means departure and "-" means arrival. AbIn adds minutes
// to the given current time without wrapping, so 2350 + 15 gives 2405, while 2630 + 180 minutes
// would pass 29.00 and is refused with the day-length message. Empty minutes mean now. A range end
// before its start becomes a single time, 900. Decimal hours "8,75" become 845, since 0.75 hours
// is 45 minutes. Seconds are dropped.
INSTANTIATE_TEST_SUITE_P(
    Faelle, UhrzeitPruefen,
    ::testing::Values(
        TPruefFall{"PlusBeiAnkunftIstAbfahrt", M::An, "+7.30", "0", "", "", kJetzt, false, "", {0, 730, 730}},
        TPruefFall{
            "MinusBeiAbfahrtIstAnkunft", M::Ab, "-7.30", "0", "", "", kJetzt, false, "", {1, 730, 730}},
        TPruefFall{"OhneVorzeichenAnkunft", M::An, "8:15", "0", "", "", kJetzt, false, "", {1, 815, 815}},
        TPruefFall{
            "NeunundzwanzigAngenommen", M::Ab, "29.00", "0", "", "", kJetzt, false, "", {0, 2900, 2900}},
        TPruefFall{"NeunundzwanzigEinsAbgelehnt", M::Ab, "29.01", "0", "", "", kJetzt, true, kUngueltig, {}},
        TPruefFall{"DreissigAbgelehnt", M::Ab, "30", "0", "", "", kJetzt, true, kUngueltig, {}},
        TPruefFall{"OhneZiffernAbgelehnt", M::Ab, "abc", "0", "", "", kJetzt, true, kUngueltig, {}},
        TPruefFall{"LeerAbgelehnt", M::An, "", "0", "", "", kJetzt, true, kUngueltig, {}},
        TPruefFall{
            "UeberlangeZahlAbgelehnt", M::Ab, "99999999999999", "0", "", "", kJetzt, true, kUngueltig, {}},
        TPruefFall{"BereichAnfangUnlesbar", M::ZRAbfahrt, "", "0", "x", "9.00", kJetzt, true, kUngueltig, {}},
        TPruefFall{"BereichEndeUnlesbar", M::ZRAnkunft, "", "0", "7.00", "", kJetzt, true, kUngueltig, {}},
        TPruefFall{"InFuenfzehnMinutenUeberMitternacht",
                   M::AbIn,
                   "",
                   "15",
                   "",
                   "",
                   2350,
                   false,
                   "",
                   {0, 2405, 2405}},
        TPruefFall{"HundertachtzigMinutenZuSpaet",
                   M::AbIn,
                   "",
                   "180",
                   "",
                   "",
                   2630,
                   true,
                   "Tageslänge wird überschritten.",
                   {}},
        TPruefFall{
            "MinutenOhneZiffernJetzt", M::AbIn, "", "", "", "", kJetzt, false, "", {0, kJetzt, kJetzt}},
        TPruefFall{
            "BereichAnkuenfte", M::ZRAnkunft, "", "0", "7.00", "9.00", kJetzt, false, "", {1, 700, 900}},
        TPruefFall{
            "BereichEndeVorAnfang", M::ZRAbfahrt, "", "0", "9.00", "7.00", kJetzt, false, "", {0, 900, 900}},
        TPruefFall{
            "BereichEndeZuSpaet", M::ZRAbfahrt, "", "0", "7.00", "29.30", kJetzt, true, kUngueltig, {}},
        // Minutes of 60 and more are refused, not carried into the hours (25:99 would be 26:39).
        TPruefFall{
            "MinutenNeunundneunzigAbgelehnt", M::Ab, "25:99", "0", "", "", kJetzt, true, kUngueltig, {}},
        TPruefFall{"MinutenSechzigAbgelehnt", M::An, "-8.60", "0", "", "", kJetzt, true, kUngueltig, {}},
        TPruefFall{"DreiZiffernMitMinutenUeber59", M::Ab, "875", "0", "", "", kJetzt, true, kUngueltig, {}},
        TPruefFall{"MinutenNeunundfuenfzigAngenommen",
                   M::Ab,
                   "25:59",
                   "0",
                   "",
                   "",
                   kJetzt,
                   false,
                   "",
                   {0, 2559, 2559}},
        TPruefFall{
            "SekundenZaehlenNicht", M::Ab, "12:30:75", "0", "", "", kJetzt, false, "", {0, 1230, 1230}},
        TPruefFall{"DezimalstundenAngenommen", M::Ab, "8,75", "0", "", "", kJetzt, false, "", {0, 845, 845}},
        TPruefFall{
            "BereichMinutenUeber59", M::ZRAbfahrt, "", "0", "7.00", "7.75", kJetzt, true, kUngueltig, {}}),
    [](const ::testing::TestParamInfo<TPruefFall>& info) { return std::string(info.param.Name); });

// A refused single time is handed back without its sign, "+29.30" becoming "29.30", and the focus
// goes to the time field.
TEST(UhrzeitEingabe, AbgelehnteEinzelzeitZeigtTextOhneVorzeichen) {
    TUhrzeitFelder felder;
    felder.Zeit = "+29.30";
    const TUhrzeitPruefung p = UhrzeitEingabePruefen(felder, kJetzt);
    ASSERT_TRUE(p.Abgelehnt);
    EXPECT_EQ(p.ZeitText, "29.30");
    EXPECT_EQ(p.Fokus, TUhrzeitFeld::Zeit);
}

// The focus goes to the range field that could not be read: the end when only the end fails, the
// start when the start fails.
TEST(UhrzeitEingabe, UnlesbaresBereichsendeSetztDenFokusAufDasEnde) {
    TUhrzeitFelder felder;
    felder.Modus = TUhrzeitModus::ZRAbfahrt;
    felder.ZRVon = "7.00";
    felder.ZRBis = "sieben";
    EXPECT_EQ(UhrzeitEingabePruefen(felder, kJetzt).Fokus, TUhrzeitFeld::ZRBis);
    felder.ZRVon = "sieben";
    felder.ZRBis = "9.00";
    EXPECT_EQ(UhrzeitEingabePruefen(felder, kJetzt).Fokus, TUhrzeitFeld::ZRVon);
}

// Filling the fields is the way back from values to the dialog: {1, 2530, 2530} gives arrival mode
// with "25.30", kept above 23 rather than wrapped to 1.30. Two different times in rising order
// give the departure range mode with both ends.
TEST(UhrzeitEingabe, FuellenWaehltModusUndSchreibtStundenUeber23) {
    TUhrzeitFelder f = UhrzeitFelderFuellen({1, 2530, 2530}, false);
    EXPECT_EQ(f.Modus, TUhrzeitModus::An);
    EXPECT_EQ(f.Zeit, "25.30");
    EXPECT_EQ(f.Min, "0");
    f = UhrzeitFelderFuellen({0, 700, 900}, false);
    EXPECT_EQ(f.Modus, TUhrzeitModus::ZRAbfahrt);
    EXPECT_EQ(f.ZRVon, "7.00");
    EXPECT_EQ(f.ZRBis, "9.00");
    // A second time below the first becomes the first: a single time.
    f = UhrzeitFelderFuellen({1, 900, 700}, false);
    EXPECT_EQ(f.Modus, TUhrzeitModus::An);
    EXPECT_EQ(f.ZRBis, "9.00");
}

struct TSpinFall {
    const char* Name;
    const char* Text;
    int Schritt;
    bool Hoch;
    const char* Ergebnis;
};
std::ostream& operator<<(std::ostream& os, const TSpinFall& f) { return os << f.Name; }
class ZeitSpin : public ::testing::TestWithParam<TSpinFall> {};

// Only the entered text, the step and the direction vary; the current time and the last flag stay
// fixed for all rows.
TEST_P(ZeitSpin, Schritt) {
    const TSpinFall& f = GetParam();
    EXPECT_EQ(ZeitSpinSchritt(f.Text, f.Schritt, f.Hoch, kJetzt, false), f.Ergebnis);
}

// Stepping down stops at 0.00, so 0.10 - 15 gives 0.00, and borrows from the hours, so 1.00 - 15
// gives 0.45. Stepping up stops at 29.00, so 28.50 + 15 gives 29.00, and counts on past midnight,
// so 23.50 + 15 gives 24.05.
INSTANTIATE_TEST_SUITE_P(Faelle, ZeitSpin,
                         ::testing::Values(TSpinFall{"NullZehnRunterNull", "0.10", 15, false, "0.00"},
                                           TSpinFall{"EinsRunterNullFuenfundvierzig", "1.00", 15, false, "0.45"},
                                           TSpinFall{"GenauSchrittRunterNull", "0.15", 15, false, "0.00"},
                                           TSpinFall{"AchtundzwanzigFuenfzigHochGedeckelt", "28.50", 15, true, "29.00"},
                                           TSpinFall{"ZweiStundenRunter", "5.00", 120, false, "3.00"},
                                           TSpinFall{"HochUeberMitternacht", "23.50", 15, true, "24.05"}),
                         [](const ::testing::TestParamInfo<TSpinFall>& info) { return std::string(info.param.Name); });

// The minute box stops at 1740 in either sign: 1730 + 15 gives 1740, 1740 stays, and -1730 stepped
// down gives -1740. An empty box starts at plus or minus one step, and 10 - 15 passes through zero
// to -5.
TEST(UhrzeitEingabe, MinutenSpinGrenzen) {
    EXPECT_EQ(MinutenSpinSchritt("1730", 15, true), "1740");
    EXPECT_EQ(MinutenSpinSchritt("1740", 15, true), "1740");
    EXPECT_EQ(MinutenSpinSchritt("-1730", 15, false), "-1740");
    EXPECT_EQ(MinutenSpinSchritt("", 15, true), "15");
    EXPECT_EQ(MinutenSpinSchritt("", 15, false), "-15");
    EXPECT_EQ(MinutenSpinSchritt("10", 15, false), "-5");
}

// Hour 1 after midnight is shown as 25 together with the clock time in brackets. The third
// argument switches "." to ":" and writes the bracketed hour with two digits, as 01:30. An
// afternoon hour such as 14 gets no brackets.
TEST(UhrzeitEingabe, JetztZeileNachMitternachtUndMitDoppelpunkt) {
    EXPECT_EQ(JetztAnzeigeText(1, 30, false), "Es ist jetzt 25.30 Uhr (1.30 Uhr am Folgetag).");
    EXPECT_EQ(JetztAnzeigeText(1, 30, true), "Es ist jetzt 25:30 Uhr (01:30 Uhr am Folgetag).");
    EXPECT_EQ(JetztAnzeigeText(14, 5, false), "Es ist jetzt 14.05 Uhr.");
}

// The number of minutes is written into each caption, and the "&" that marks the access key sits
// at a different letter in the two buttons.
TEST(UhrzeitEingabe, KnopfTexte) {
    EXPECT_EQ(KnopfXText(5), "&in 5 Minuten");
    EXPECT_EQ(KnopfYText(20), "in 20 Minu&ten");
}

}  // namespace
