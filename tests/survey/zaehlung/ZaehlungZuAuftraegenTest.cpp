// Counting results merged into an orders list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tabellen/CsvDokument.h"
#include "survey/zaehlung/ZaehlungZuAuftraegen.h"
#include "tests/common/ModalAntworter.h"

namespace {

// Each string becomes one row; the first one is the header.
void Fuellen(TCSVDocument& d, const std::vector<std::string>& zeilen) {
    for (const auto& z : zeilen) d.AddRow(z);
}

// Rows as semicolon text, header included, so that whole lists can be compared.
std::vector<std::string> Zeilen(const TCSVDocument& d) {
    std::vector<std::string> r;
    for (int i = 0; i < d.Count(); ++i) r.push_back(d.Rows(i)->GetSemicolonText());
    return r;
}

// The columns added after the orders' own columns, in this order, with the leading semicolon that
// joins them to the header.
const std::string Ergebnis = ";SBE;NORMAL;GES_PRO_STD;GEZ_PRO_STD;GES_PRO_ZTS;GEZ_PRO_ZTS;SBE_PRO_ZTS;NRM_PRO_ZTS";

TEST(ZaehlungZuAuftraegen, SummenGruppenUndAnhaengen) {
    // Lower-case names are found and saved upper-cased; one hour set started by its second member; a
    // time-layer set of PRO_PER 2 and 3 with counts 1/10 and 4/20.
    TCSVDocument a;
    Fuellen(a, {"frtid;linie;von;nach;abzeit;anzeit;pro_per;aquivgrp;aquivgrp2;stunde;zschichtext",
                               "F1;7;A;B;0600;0620;2;1;;6;MF0509",
                               "F2;7;A;B;0700;0720;3;1;;6;MF0509",
                               "F3;7;C;D;0800;0820;;;;8;MF0509",
                               "F4;8;C;D;0800;0820;1,5;;;8;MF0509",
                               "F5;7;C;D;0900;0920;4;;;8;MF0912"});
    TCSVDocument z;
    // Z1 and Z2 match F1 and F2 on line, from, to and both times; Z3 repeats F2's key; Z4 matches
    // no order.
    Fuellen(z, {"FRTID;LINIE;VON;NACH;ABZEIT;ANZEIT;SBE;NORMAL",
                               "Z1;7;A;B;0600;0620;1;10",
                               "Z2;7;A;B;0700;0720;4;20",
                               "Z3;7;A;B;0700;0720;9;9",
                               "Z4;9;X;Y;1000;1010;2;3"});
    ModalAntworter antworten(mrOk);
    ASSERT_TRUE(ZaehlungZuAuftraegenZuordnen(a, z));
    // The only dialog is the warning for Z3, because F2 has already taken Z2's counts.
    ASSERT_EQ(antworten.Anfragen.size(), 1u);
    EXPECT_EQ(antworten.Anfragen[0].Text, "Fahrt-ID F2 hat bereits Zählwerte.");
    EXPECT_EQ(antworten.Anfragen[0].MeldungsArt, mdWarnung);
    EXPECT_EQ(Zeilen(a), (std::vector<std::string>{
                             "FRTID;LINIE;VON;NACH;ABZEIT;ANZEIT;PRO_PER;AQUIVGRP;AQUIVGRP2;STUNDE;ZSCHICHTEXT" + Ergebnis,
                             "F1;7;A;B;0600;0620;2;1;1001;6;MF0509;1;10;5;2;5;2;12,5;75",
                             "F2;7;A;B;0700;0720;3;1;1001;6;MF0509;4;20;5;2;5;2;;",
                             "F3;7;C;D;0800;0820;;;1002;8;MF0509;;;;;;;;",
                             "F4;8;C;D;0800;0820;1,5;;1003;8;MF0509;;;1,5;0;1,5;0;?;?",
                             "F5;7;C;D;0900;0920;4;;1002;8;MF0912;;;4;0;4;0;?;?",
                             "Z3;7;A;B;0700;0720;;;;;;9;9;;;;;;",
                             "Z4;9;X;Y;1000;1010;;;;;;2;3;;;;;;"}));
    // The counts list gains a CHECKED column: X for a count that went into an order, empty for one
    // that was appended.
    EXPECT_EQ(Zeilen(z)[0], "FRTID;LINIE;VON;NACH;ABZEIT;ANZEIT;SBE;NORMAL;CHECKED");
    EXPECT_EQ(Zeilen(z)[1], "Z1;7;A;B;0600;0620;1;10;X");
    EXPECT_EQ(Zeilen(z)[3], "Z3;7;A;B;0700;0720;9;9;");
}

TEST(ZaehlungZuAuftraegen, VorhandeneSBESpalteUndFehlendeFrtID) {
    TCSVDocument a;
    // The orders have no FRTID and already hold SBE and NORMAL; a filled NORMAL alone counts as
    // existing values.
    Fuellen(a, {"LINIE;VON;NACH;ABZEIT;ANZEIT;AQUIVGRP;SBE;NORMAL", "7;A;B;1;2;;;5"});
    TCSVDocument z;
    Fuellen(z, {"FRTID;LINIE;VON;NACH;ABZEIT;ANZEIT;SBE;NORMAL", "Z1;7;A;B;1;2;3;4",
                               "Z2;7;A;B;1;2;?;4"});
    ModalAntworter antworten(mrOk);
    ASSERT_TRUE(ZaehlungZuAuftraegenZuordnen(a, z));
    // Only NORMAL filled: the order already has counts; the warning names the count's FRTID.
    ASSERT_EQ(antworten.Anfragen.size(), 2u);
    EXPECT_EQ(antworten.Anfragen[0].Text, "Fahrt-ID Z1 hat bereits Zählwerte.");
    const auto zeilen = Zeilen(a);
    // AQUIVGRP2 is missing, so it is added after the result columns.
    EXPECT_EQ(zeilen[0], "LINIE;VON;NACH;ABZEIT;ANZEIT;AQUIVGRP;SBE;NORMAL" + Ergebnis + ";AQUIVGRP2");
    // The order keeps its NORMAL 5 and gets group 1001 in the new last column.
    EXPECT_EQ(zeilen[1], "7;A;B;1;2;;;5;;;;;;;;;1001");
    // The appended count's 3 and 4 go into the orders' own SBE and NORMAL columns, and the added
    // result columns stay empty.
    EXPECT_EQ(zeilen[2], "7;A;B;1;2;;3;4;;;;;;;;;");  // written into the first SBE column
}

// With SUBID in both lists a count matches only the order of its SUBID; an unmatched count is appended with
// its PLANNR (both lists have the column) but without its SUBID.
TEST(ZaehlungZuAuftraegen, SubIDTrenntUndPlanNrWirdAngehaengt) {
    TCSVDocument a;
    Fuellen(a, {"LINIE;SUBID;VON;NACH;ABZEIT;ANZEIT;AQUIVGRP;PLANNR", "7;1;A;B;1;2;;P7"});
    TCSVDocument z;
    Fuellen(z, {"FRTID;LINIE;SUBID;VON;NACH;ABZEIT;ANZEIT;SBE;NORMAL;PLANNR", "Z1;7;2;A;B;1;2;3;4;P9",
                "Z2;7;1;A;B;1;2;5;6;P8"});
    ModalAntworter antworten(mrOk);
    ASSERT_TRUE(ZaehlungZuAuftraegenZuordnen(a, z));
    EXPECT_TRUE(antworten.Anfragen.empty());
    const std::string kopf = "LINIE;SUBID;VON;NACH;ABZEIT;ANZEIT;AQUIVGRP;PLANNR" + Ergebnis + ";AQUIVGRP2";
    // Z2's 5 and 6 go into the result columns SBE and NORMAL while the order keeps its own PLANNR
    // P7.
    EXPECT_EQ(Zeilen(a), (std::vector<std::string>{kopf, "7;1;A;B;1;2;;P7;5;6;;;;;;;1001",
                                                   "7;;A;B;1;2;;P9;3;4;;;;;;;"}));
    EXPECT_EQ(Zeilen(z)[1], "Z1;7;2;A;B;1;2;3;4;P9;");
    // Only Z2 went into an order, so only Z2 is checked.
    EXPECT_EQ(Zeilen(z)[2], "Z2;7;1;A;B;1;2;5;6;P8;X");
}

struct TFehlerFall {
    const char* Name;
    std::vector<std::string> Auftraege, Zaehlung;
    std::string Meldung;
};

class ZaehlungZuAuftraegenFehlerTest : public ::testing::TestWithParam<TFehlerFall> {};

// On failure the function returns false after one error dialog and leaves both lists as they were,
// without adding CHECKED to the counts.
TEST_P(ZaehlungZuAuftraegenFehlerTest, NichtsGeaendert) {
    TCSVDocument a;
    Fuellen(a, GetParam().Auftraege);
    TCSVDocument z;
    Fuellen(z, GetParam().Zaehlung);
    const auto vorherA = Zeilen(a), vorherZ = Zeilen(z);
    ModalAntworter antworten(mrOk);
    EXPECT_FALSE(ZaehlungZuAuftraegenZuordnen(a, z));
    ASSERT_EQ(antworten.Anfragen.size(), 1u);
    EXPECT_EQ(antworten.Anfragen[0].Text, GetParam().Meldung);
    EXPECT_EQ(antworten.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(Zeilen(a), vorherA);
    EXPECT_EQ(Zeilen(z), vorherZ);
}

// A valid counts list, shared by the cases whose orders list is broken.
const std::vector<std::string> Zaehlung{"FRTID;LINIE;VON;NACH;ABZEIT;ANZEIT;SBE;NORMAL", "Z1;7;A;B;1;2;3;4"};

// ANZEIT and AQUIVGRP are required in the orders and LINIE in the counts; rows are counted with
// the header as row 1, so "zwei" in the third string is reported as row 3.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZaehlungZuAuftraegenFehlerTest,
    ::testing::Values(
        TFehlerFall{"OhneAnzeit", {"LINIE;VON;NACH;ABZEIT;AQUIVGRP", "7;A;B;1;"}, Zaehlung,
                    "Eine notwendige Spalte fehlt in Aufträge-Liste."},
        TFehlerFall{"OhneAquivgrp", {"LINIE;VON;NACH;ABZEIT;ANZEIT", "7;A;B;1;2"}, Zaehlung,
                    "Eine notwendige Spalte fehlt in Aufträge-Liste."},
        TFehlerFall{"ZaehlungOhneLinie",
                    {"LINIE;VON;NACH;ABZEIT;ANZEIT;AQUIVGRP", "7;A;B;1;2;"},
                    {"FRTID;VON;NACH;ABZEIT;ANZEIT;SBE;NORMAL", "Z1;A;B;1;2;3;4"},
                    "Eine notwendige Spalte fehlt in Zählungs-Liste."},
        TFehlerFall{"FalschesProPer",
                    {"LINIE;VON;NACH;ABZEIT;ANZEIT;AQUIVGRP;PRO_PER;STUNDE", "7;A;B;1;2;;2;6", "7;C;D;1;2;;zwei;6"},
                    Zaehlung,
                    "PRO_PER in Zeile 3 der Aufträge-Liste ist keine Zahl: \"zwei\". Es wurde nichts gespeichert."}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
