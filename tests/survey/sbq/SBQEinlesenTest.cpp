// Reading filled survey sheets (the merged sheet's 61 columns and the evaluation file's 19) into one list.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "survey/sbq/QLMAuswertungsfahrten.h"
#include "tests/common/TempOrdner.h"

namespace {

// A table file with the given header and one record line of the named values (others empty).
std::string TabellenDatei(const char* spalten, const std::map<std::string, std::string>& werte) {
    // Splits the header at semicolons and, for each column in order, looks its name up in werte,
    // leaving the field empty when absent. For example, header "A;B;C" with {B: "x"} gives
    // "A;B;C\r\n;x;\r\n".
    TMyStringList kopf;
    kopf.SetSemicolonText(spalten);
    std::string zeile;
    for (int i = 0; i < kopf.Count(); ++i) {
        const auto it = werte.find(kopf[i]);
        // The separator goes before every value but the first, so n columns always give n-1
        // semicolons, even when every field is empty.
        zeile += (i ? ";" : "") + (it == werte.end() ? std::string() : it->second);
    }
    return std::string(spalten) + "\r\n" + zeile + "\r\n";
}

// Two files of different layouts are appended one after the other into the same list. The second
// file's values fail to parse on purpose, to show the defaults that reading falls back to.
TEST(SBQEinlesen, BogenUndAuswertungsdateiNacheinander) {
    TempOrdner tmp;
    TMyStringList kopf;
    kopf.SetSemicolonText(QLMFahrtenlisteZusSpalten);
    // The record line is built from this header, so the 61 columns checked here are what the
    // merged-sheet reader receives.
    ASSERT_EQ(kopf.Count(), 61);
    tmp.Schreiben("bogen.csv", TabellenDatei(QLMFahrtenlisteZusSpalten,
                                             {{"PERIODE", "2"}, {"JZEIT", "Sommer"}, {"LTYP", "Q"},
                                              {"LINIE", "R7"}, {"STUNDE", "7"}, {"ZSCHICHTEXT", "MF0509"},
                                              {"PRO_PER", "1,5"}, {"SBE", "1"}, {"NORMAL", "12"},
                                              {"DATUM", "05.03.2024"}, {"FZGTYP", "KB"}, {"LANGE", "12000"}}));
    // The evaluation file holds values that do not parse ("x", "zwei", a 31st of February), X
    // marks in the two derived columns, and a PLATZE value. The assertions below show each of
    // these ignored or replaced by a default.
    tmp.Schreiben("auswertung.csv",
                  TabellenDatei(QLMAuswertungsfahrtenSpalten,
                                {{"PERIODE", "x"}, {"LINIE", "B1"}, {"PRO_PER", "zwei"}, {"ERHFRT", "X"},
                                 {"KERHFRT", "X"}, {"PLATZE", "99"}, {"DATUM", "31.02.2024"}, {"SBE", "3"}}));

    TQLMAuswertungsfahrten_OX_VT liste;
    // AppendFromFile adds to the list rather than replacing it, so the count of 2 means one record
    // was taken from each file.
    liste.AppendFromFile(tmp.Text() + "bogen.csv");
    liste.AppendFromFile(tmp.Text() + "auswertung.csv");
    ASSERT_EQ(liste.Count(), 2);
    const auto* a = liste.GetFahrt(0);
    EXPECT_EQ(a->Periode, 2);
    EXPECT_EQ(a->JZeit, 'S');
    EXPECT_EQ(a->LTyp, 'X');  // "Q" is no line type
    EXPECT_EQ(a->Linie, "R7");
    EXPECT_EQ(a->Stunde, 7);
    EXPECT_DOUBLE_EQ(a->ProPer, 1.5);
    EXPECT_EQ(QDSFeldDatumZuText(a->Datum), "05.03.2024");
    EXPECT_EQ(a->Lange, 12000);
    // Trip a carries SBE 1 and NORMAL 12, and counts as surveyed.
    EXPECT_TRUE(a->IstErhoben());
    const auto* b = liste.GetFahrt(1);
    EXPECT_EQ(b->Linie, "B1");
    EXPECT_EQ(b->Periode, 0);       // no integer: default
    EXPECT_EQ(b->ProPer, 0);        // no number: default
    EXPECT_EQ(b->Datum, 0);         // no valid date: default
    EXPECT_FALSE(b->IstErhoben());  // ERHFRT and KERHFRT are derived, never read
    EXPECT_FALSE(b->IstNichtErhoben());

    // Written back: the derived columns, PLATZE empty.
    TMyStringList werte;
    // Writes trip a in the layout of the list's Header, which has 19 fields as the expected text
    // shows. JZeit comes out as its letter and LTyp as X; the derived columns read "X" and "-";
    // PLATZE and the columns absent from the sheet stay empty.
    a->WriteFields(werte, liste.Header);
    EXPECT_EQ(werte.GetSemicolonText(),
              "2;S;;X;R7;7;MF0509;0;;1,5;X;-;1;12;;05.03.2024;KB;;12000");
}

// One case: a vehicle type code and the seat count QLMPlaetze must give for it.
struct PlatzFall {
    const char* Typ;
    int Plaetze;
};
class SBQPlaetze : public testing::TestWithParam<PlatzFall> {};
TEST_P(SBQPlaetze, NachFahrzeugtyp) { EXPECT_EQ(QLMPlaetze(GetParam().Typ), GetParam().Plaetze); }
// "K" gives the same count as "KB", and "HZLG" the same as "GZ". The empty code and lowercase "kb"
// both fall to 87, so matching is case-sensitive and unmatched codes share that value.
INSTANTIATE_TEST_SUITE_P(Typen, SBQPlaetze,
                         testing::Values(PlatzFall{"KB", 25}, PlatzFall{"K", 25}, PlatzFall{"GZ", 147},
                                         PlatzFall{"HZLG", 147}, PlatzFall{"MINI", 41}, PlatzFall{"CAMIL", 6},
                                         PlatzFall{"", 87}, PlatzFall{"kb", 87}));

}  // namespace
