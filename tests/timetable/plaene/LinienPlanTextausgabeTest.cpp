// The three text files of a line timetable: the DOS text timetable, the re-import semicolon file and the
// timetable with passenger counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/IntegerListList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "tests/common/TempOrdner.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/LinienPlanTextausgabe.h"

namespace {

// The DOS text timetable cuts this name to fit its 30-character stop column, while the re-import
// and passenger-count files keep all 35 characters.
const std::string LangerName = "Lange Haltestelle Nummer eins 12345";  // 35 characters

// Stops 1 Bahnhof, 2 the long name, 3 Süd, 4 *Markt; a plan 5H with three rows and two trips:
//   row 1 (stop 1):           0805  2510
//   row 2 (stop 2, pole 'b'):   -   2515
//   row 3 (stop 3, shown 4):  0815  2520
struct TextBeispiel {
    // Builds the stop file and the plan in a fresh temporary folder for each test, so a test that
    // changes the plan leaves the others unaffected.
    TextBeispiel() {
        std::string halt;
        // The stop lines are written in the DOS code page with CRLF endings, and the DOS timetable
        // test later expects "Süd" back in that code page.
        for (const std::string& zeile :
             {std::string("1;;Bahnhof"), "2;;" + LangerName, std::string("3;;Süd"), std::string("4;;*Markt")})
            halt += AnsiZuOem(zeile) + "\r\n";
        tmp.Schreiben("HALT_1", halt);
        haltestellen.LoadFromFile(tmp.Text() + "HALT_?");

        plan = std::make_unique<TLinienPlan>(&haltestellen);
        plan->Linie = "5H";
        plan->ExtLinie = "5";
        plan->VMittel = 11;
        plan->VTag = 1;
        plan->Verlauf = "@Bahnhof\\ - Süd";
        plan->LinFussnote = 4;
        plan->Form = 2;
        plan->Farbe1 = 8;
        plan->Farbe2 = 15;
        // Rows and trips are numbered from 1, so the loops below run 1..3 over rows and 1..2 over
        // trips.
        plan->SetHStAnz(3);
        plan->SetFahrtenAnzahl(2);
        // Times are hhmm integers and may pass 24 hours (2510). The -1 in row 2 marks a trip that
        // does not stop there: the DOS file prints it as -1 and the re-import file as an empty
        // field.
        const int zeiten[3][2] = {{805, 2510}, {-1, 2515}, {815, 2520}};
        for (int h = 1; h <= 3; ++h) {
            for (int f = 1; f <= 2; ++f) plan->SetZeit(f, h, zeiten[h - 1][f - 1]);
            plan->HStNummer[static_cast<std::size_t>(h)] = static_cast<std::int16_t>(h);
            plan->ZugeordneteHStNummer[static_cast<std::size_t>(h)] = static_cast<std::int16_t>(h);
        }
        // Row 3 keeps stop 3 as its own number but is assigned stop 4. Outputs that use assigned
        // names print Markt, without the stored leading star.
        plan->ZugeordneteHStNummer[3] = 4;
        plan->SetHStFlags(2, 2 << 9);  // pole 2: 'b'
        // Only trip 2 gets an attribute and a footnote. Trip 1 keeps its defaults, which show as
        // blanks, '-' or 0 in the DOS header rows and as 0 in the #Fussnoten line.
        TFahrtattribut a;
        a.Zug = "RE 4711";
        a.Linie = "S1";
        a.FussnoteFA = 6;
        plan->SetAttribute(2, a);
        plan->SetFussnote1(2, 3);
    }
    TempOrdner tmp;
    THaltestellen haltestellen;
    std::unique_ptr<TLinienPlan> plan;
};

// Copies the items into a vector so that EXPECT_EQ can compare whole outputs and print the lines
// that differ.
std::vector<std::string> Zeilen(const TMyStringList& liste) {
    return liste.Items();
}

// Pads text with spaces to breite characters, the width of the DOS stop column; text must not be
// longer than breite.
std::string Auffuellen(const std::string& text, std::size_t breite = 30) {
    return text + std::string(breite - text.size(), ' ');
}

}  // namespace

TEST(LinienPlanTextausgabe, DOSTextfahrplanMitFestenSpalten) {
    TextBeispiel b;
    const std::string einzug(30, ' ');
    std::vector<std::string> erwartet = {"Linie: 5H", "VTag: 1"};
    // Header rows are train, line, first footnote and attribute footnote, with one 5-character
    // field per trip, so trip 2's train RE 4711 is cut to RE 47.
    for (const char* kopf : {"    -RE 47", "        S1", "    0    3", "    0    6"})
        erwartet.push_back(einzug + kopf);
    erwartet.push_back(Auffuellen("Bahnhof").append("  805 2510"));
    // The 35-character name is cut to 29 and padded to 30; the missing time prints as -1,
    // right-aligned in its field.
    erwartet.push_back(Auffuellen("Lange Haltestelle Nummer eins").append("   -1 2515"));
    erwartet.push_back(Auffuellen(AnsiZuOem("Süd")).append("  815 2520"));
    EXPECT_EQ(Zeilen(DOSTextfahrplanZeilen(*b.plan, false, false)), erwartet);
}

TEST(LinienPlanTextausgabe, DOSTextfahrplanMitHaltepunktUndZugeordnetenNamen) {
    TextBeispiel b;
    const auto zeilen = Zeilen(DOSTextfahrplanZeilen(*b.plan, true, true));
    ASSERT_EQ(zeilen.size(), 9u);
    // The pole letter needs room, so the name is cut to 28 characters, and a space and 'b' fill
    // the 30 columns.
    EXPECT_EQ(zeilen[7], "Lange Haltestelle Nummer ein b   -1 2515");
    EXPECT_EQ(zeilen[8], Auffuellen("Markt") + "  815 2520");
    EXPECT_EQ(zeilen[6], Auffuellen("Bahnhof") + "  805 2510");
}

// The $key=value lines come first, then #Fussnoten with one field per trip, then one row per stop
// with times as hh mm. VMittel 11 is expected as B.
TEST(LinienPlanTextausgabe, ReImportDatei) {
    TextBeispiel b;
    const std::vector<std::string> erwartet = {
        "$VMittel=B",           "$ExtLinie=5",       "$Verlauf=@Bahnhof\\ - Süd",
        "$LinFussnote=4",       "$Form=2",           "$Farbe1=8",
        "$Farbe2=15",           "#Fussnoten;0;3",    "Bahnhof;08 05;25 10",
        LangerName + ";;25 15", "Markt;08 15;25 20",
    };
    EXPECT_EQ(Zeilen(ReImportCSVZeilen(*b.plan)), erwartet);

    // KurzVerlauf and AliasLinien are inserted right after Verlauf at 3 and 4. This moves Farbe2
    // to 8 and puts Symbol at 9.
    b.plan->KurzVerlauf = "Süd";
    b.plan->AliasLinien = "5E";
    b.plan->Symbol = 12;
    const auto zeilen = Zeilen(ReImportCSVZeilen(*b.plan));
    ASSERT_GE(zeilen.size(), 10u);
    EXPECT_EQ(zeilen[3], "$KurzVerlauf=Süd");
    EXPECT_EQ(zeilen[4], "$AliasLinien=5E");
    EXPECT_EQ(zeilen[9], "$Symbol=12");
}

TEST(LinienPlanTextausgabe, SymbolNullOderMinusEinsGibtKeineZeile) {
    TextBeispiel b;
    for (int symbol : {-1, 0}) {
        b.plan->Symbol = symbol;
        for (const std::string& zeile : Zeilen(ReImportCSVZeilen(*b.plan)))
            EXPECT_NE(zeile.rfind("$Symbol=", 0), 0u) << symbol;
    }
}

TEST(LinienPlanTextausgabe, ZeitenMitFuehrenderNull) {
    EXPECT_EQ(ZeitMitLeerzeichen(5), "00 05");
    EXPECT_EQ(ZeitMitLeerzeichen(805), "08 05");
    EXPECT_EQ(ZeitMitLeerzeichen(2510), "25 10");
}

TEST(LinienPlanTextausgabe, BesetzungsfahrplanMitZahlen) {
    TextBeispiel b;
    TIntegerListList zahlen;
    auto fahrt1 = std::make_unique<TIntegerList>();
    fahrt1->Add(12);
    fahrt1->Add(99);
    fahrt1->Add(0);
    zahlen.Add(std::move(fahrt1));
    // trip 2 has no count list of its own
    b.plan->KurzVerlauf = "Bahnhof - Süd";
    // A count of 0, or a trip with no list, gives '.'. In row 2, where trip 1 does not stop, the
    // time becomes the quoted field "    |" and the count stays empty, so 99 is not printed.
    const std::vector<std::string> erwartet = {
        "Linie 5",
        "Bahnhof - Süd",
        "Bahnhof;08 05;12;25 10;.",
        LangerName + ";\"    |\";;25 15;.",
        "Markt;08 15;.;25 20;.",
    };
    EXPECT_EQ(Zeilen(BesetzungsfahrplanZeilen(*b.plan, zahlen)), erwartet);
}

TEST(LinienPlanTextausgabe, DateienWerdenMitCRLFUeberschrieben) {
    TextBeispiel b;
    // The old file is longer than the new output, so finding no 'x' afterwards shows that the file
    // is replaced, not partly overwritten.
    b.tmp.Schreiben("plan.txt", std::string(5000, 'x'));
    DOSTextfahrplanSpeichern(*b.plan, b.tmp.Text() + "plan.txt", false, false);
    const std::string text = b.tmp.Lesen("plan.txt");
    EXPECT_EQ(text.rfind("Linie: 5H\r\nVTag: 1\r\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(text.find('x'), std::string::npos);

    ReImportCSVSpeichern(*b.plan, b.tmp.Text() + "plan.csv");
    EXPECT_EQ(b.tmp.Lesen("plan.csv").rfind("$VMittel=B\r\n", 0), 0u);
    TIntegerListList zahlen;
    BesetzungsfahrplanSpeichern(*b.plan, b.tmp.Text() + "besetzt.csv", zahlen);
    EXPECT_EQ(b.tmp.Lesen("besetzt.csv").rfind("Linie 5\r\n", 0), 0u);
    // Saving into a folder that does not exist raises EInOutError.
    EXPECT_THROW(ReImportCSVSpeichern(*b.plan, b.tmp.Text() + "fehlt\\plan.csv"), EInOutError);
}
