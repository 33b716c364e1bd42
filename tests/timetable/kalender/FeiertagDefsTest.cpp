// Holiday schemes (.fts): the date tests of the four kinds of rule, the day-type changes, the rule texts
// and the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"
#include "tests/common/TempOrdner.h"
#include "timetable/kalender/FeiertagDefs.h"

namespace {

// Creates a rule of the given kind, hands its ownership to the schema through Add, and returns the
// raw pointer. That pointer stays usable while the schema holds the rule, so the tests can set its
// fields after adding it.
TFeiertagDef* Regel(TFeiertagDefs& schema, TFeiertagDefArt art) {
    auto r = std::make_unique<TFeiertagDef>();
    r->DefArt = art;
    TFeiertagDef* zeiger = r.get();
    schema.Add(std::move(r));
    return zeiger;
}

// The days of a year on which the rule holds.
std::vector<TDateTime> Treffer(const TFeiertagDef& r, int jahr) {
    // Steps one day at a time from 1 January to 31 December and keeps each date the rule accepts;
    // a rule that never matches gives an empty vector.
    std::vector<TDateTime> tage;
    for (TDateTime d = DatumKodieren(jahr, 1, 1); d <= DatumKodieren(jahr, 12, 31); d += 1)
        if (r.TrifftZu(d)) tage.push_back(d);
    return tage;
}

// TgNOst is a signed offset from Easter Sunday. Easter 2026 falls on 5.4., so -2 gives 3.4. and 49
// gives 24.5. RegelText writes negative offsets as "vor" with the absolute value.
TEST(FeiertagDefs, OsterregelnUndText) {
    TFeiertagDefs schema;
    TFeiertagDef* karfreitag = Regel(schema, fdaOstern);
    karfreitag->TgNOst = -2;
    TFeiertagDef* pfingsten = Regel(schema, fdaOstern);
    pfingsten->TgNOst = 49;
    EXPECT_EQ(Treffer(*karfreitag, 2026), std::vector<TDateTime>{DatumKodieren(2026, 4, 3)});
    EXPECT_EQ(Treffer(*karfreitag, 2027), std::vector<TDateTime>{DatumKodieren(2027, 3, 26)});
    EXPECT_EQ(Treffer(*pfingsten, 2026), std::vector<TDateTime>{DatumKodieren(2026, 5, 24)});
    EXPECT_EQ(schema.RegelText(0), "2 Tage vor Ostersonntag");
    EXPECT_EQ(schema.RegelText(1), "49 Tage nach Ostersonntag");
    // Outside the years of the Easter computation nothing matches.
    EXPECT_TRUE(Treffer(*karfreitag, 1581).empty());
    // 1581 and 2400 lie outside the years the rule can match, while 1582 lies inside.
    EXPECT_TRUE(Treffer(*karfreitag, 2400).empty());
    EXPECT_FALSE(Treffer(*karfreitag, 1582).empty());
}

// TgVAdv counts days before the first Sunday of Advent, and negative values count after it: -7
// gives 6.12.2026, the second Sunday of Advent.
TEST(FeiertagDefs, AdventsregelnUndText) {
    TFeiertagDefs schema;
    TFeiertagDef* busstag = Regel(schema, fdaAdvent);
    busstag->TgVAdv = 32;
    TFeiertagDef* zweiterAdvent = Regel(schema, fdaAdvent);
    zweiterAdvent->TgVAdv = -7;
    // The first Sunday of Advent 2026 is 29.11.: 32 days before it is a Wednesday, and so is 11 days before
    // (the Day of Prayer and Repentance).
    EXPECT_EQ(Treffer(*busstag, 2026), std::vector<TDateTime>{DatumKodieren(2026, 10, 28)});
    // Wochentag numbers Monday as 1, so this Wednesday gives 3.
    EXPECT_EQ(Wochentag(DatumKodieren(2026, 10, 28)), 3);
    // Switched to 11 and back to 32, so that RegelText(0) below still describes the 32-day rule.
    busstag->TgVAdv = 11;
    EXPECT_EQ(Treffer(*busstag, 2026), std::vector<TDateTime>{DatumKodieren(2026, 11, 18)});
    busstag->TgVAdv = 32;
    EXPECT_EQ(Treffer(*zweiterAdvent, 2026), std::vector<TDateTime>{DatumKodieren(2026, 12, 6)});
    EXPECT_EQ(schema.RegelText(0), "32 Tage vor dem 1. Adventssonntag");
    EXPECT_EQ(schema.RegelText(1), "7 Tage nach dem 1. Adventssonntag");
}

// WTag is the weekday (1 Monday, 7 Sunday), ImMon the month and TagX the occurrence, counted from
// 0 for the first. TagX 5 means the last one: 25.5.2026 and 31.5.2027. TagX 4 is the fifth, which
// exists only in some years.
TEST(FeiertagDefs, WochentagImMonatUndText) {
    TFeiertagDefs schema;
    TFeiertagDef* letzterMontagImMai = Regel(schema, fdaWochentagImMonat);
    letzterMontagImMai->WTag = 1;
    letzterMontagImMai->TagX = 5;
    letzterMontagImMai->ImMon = 5;
    EXPECT_EQ(Treffer(*letzterMontagImMai, 2026), std::vector<TDateTime>{DatumKodieren(2026, 5, 25)});
    EXPECT_EQ(Treffer(*letzterMontagImMai, 2027), std::vector<TDateTime>{DatumKodieren(2027, 5, 31)});
    EXPECT_EQ(schema.RegelText(0), "am letzten Montag im Mai");

    TFeiertagDef* fuenfterMontag = Regel(schema, fdaWochentagImMonat);
    fuenfterMontag->WTag = 1;
    fuenfterMontag->TagX = 4;
    fuenfterMontag->ImMon = 5;
    EXPECT_TRUE(Treffer(*fuenfterMontag, 2026).empty());  // May 2026 has four Mondays
    EXPECT_EQ(Treffer(*fuenfterMontag, 2027), std::vector<TDateTime>{DatumKodieren(2027, 5, 31)});

    TFeiertagDef* ersterSonntag = Regel(schema, fdaWochentagImMonat);
    ersterSonntag->WTag = 7;
    ersterSonntag->TagX = 0;
    ersterSonntag->ImMon = 3;
    EXPECT_EQ(Treffer(*ersterSonntag, 2026), std::vector<TDateTime>{DatumKodieren(2026, 3, 1)});
    EXPECT_EQ(schema.RegelText(2), "am ersten Sonntag im März");
    // TagX 10 lies outside the known values, so the text is empty and no day matches.
    ersterSonntag->TagX = 10;
    EXPECT_EQ(schema.RegelText(2), "");
    EXPECT_TRUE(Treffer(*ersterSonntag, 2026).empty());
}

// fdaDatum matches the same day and month in every year. A rule of kind fdaKeine matches nothing
// and has no text, and a new rule starts with TgArt 2 on 1 January.
TEST(FeiertagDefs, FesterTagUndUnbekannteArt) {
    TFeiertagDefs schema;
    TFeiertagDef* mai = Regel(schema, fdaDatum);
    mai->DTag = 1;
    mai->DMon = 5;
    EXPECT_EQ(Treffer(*mai, 2026), std::vector<TDateTime>{DatumKodieren(2026, 5, 1)});
    EXPECT_EQ(schema.RegelText(0), "am 1. Mai");
    TFeiertagDef* neu = Regel(schema, fdaKeine);
    EXPECT_TRUE(Treffer(*neu, 2026).empty());
    EXPECT_EQ(schema.RegelText(1), "");
    EXPECT_EQ(neu->TgArt, 2);
    EXPECT_EQ(neu->DTag, 1);
    EXPECT_EQ(neu->DMon, 1);
}

// Each row maps an incoming day type through TgArt. TgArt 1 turns type 1 into 2 but keeps 3. TgArt
// 2 turns 1 into 3. TgArt 3 gives 1, TgArt 4 gives 2 and TgArt 5 gives 0. TgArt 0, 6 and -1 leave
// the type unchanged.
TEST(FeiertagDefs, Tagesartwechsel) {
    TFeiertagDef r;
    const struct {
        int TgArt, VTag, Ergebnis;
    } faelle[] = {{1, 3, 3}, {1, 1, 2}, {2, 1, 3}, {3, 3, 1}, {3, 2, 1}, {4, 3, 2},
                  {4, 1, 2}, {5, 1, 0}, {0, 2, 2}, {6, 2, 2}, {-1, 1, 1}};
    for (const auto& f : faelle) {
        r.TgArt = f.TgArt;
        // TgArtV is set to the same value, so VTagAnwenden and VTagVAnwenden are both checked
        // against the one table.
        r.TgArtV = f.TgArt;
        EXPECT_EQ(r.VTagAnwenden(f.VTag), f.Ergebnis) << f.TgArt << " " << f.VTag;
        EXPECT_EQ(r.VTagVAnwenden(f.VTag), f.Ergebnis) << f.TgArt << " " << f.VTag;
    }
}

TEST(FeiertagDefs, SchemaAnwendenInReihenfolge) {
    TFeiertagDefs schema;
    TFeiertagDef* heiligabend = Regel(schema, fdaDatum);
    heiligabend->Name = "Heiligabend";
    heiligabend->DTag = 24;
    heiligabend->DMon = 12;
    heiligabend->TgArt = 1;
    heiligabend->TgArtV = 2;
    int vtag = 0, vtagv = 0;
    std::string text;
    // The results agree with the table for day type 1 on this Thursday: TgArt 1 gives 2 and TgArtV
    // 2 gives 3. The rule's name goes into text.
    schema.Anwenden(DatumKodieren(2026, 12, 24), vtag, vtagv, text);  // a Thursday
    EXPECT_EQ(vtag, 2);
    EXPECT_EQ(vtagv, 3);
    EXPECT_EQ(text, "Heiligabend");
    // Cleared, so the empty text after the next call shows that no rule matched.
    text.clear();
    schema.Anwenden(DatumKodieren(2026, 12, 27), vtag, vtagv, text);  // a Sunday without a rule
    EXPECT_EQ(vtag, 3);
    EXPECT_EQ(vtagv, 3);
    EXPECT_EQ(text, "");
}

// The file has a header line and then one line per rule, with its fields separated by semicolons
// and lines ending in CR LF; the header is not loaded as a rule. The bad TGART value "x" leaves
// the default 2, and SaveToFile writes that 2 back.
TEST(FeiertagDefs, DateiMitKopfUndSchlechterZahl) {
    TempOrdner ordner;
    ordner.Schreiben("F.fts",
                     "NAME;DEFART;TGART;TGARTV;TGNOST;TGVADV;DTAG;DMON;WTAG;TAGX;IMMON\r\n"
                     "Karfreitag;2;2;2;-2;0;1;1;1;0;1\r\n"
                     "Tag der Einheit;1;x;2;0;0;3;10;1;0;1\r\n");
    TFeiertagDefs schema;
    schema.LoadFromFile(ordner.Text() + "F.fts");
    ASSERT_EQ(schema.Count(), 2);
    EXPECT_EQ(schema.GetItem(0)->TgNOst, -2);
    EXPECT_EQ(schema.GetItem(1)->TgArt, 2);  // a bad number keeps the default
    EXPECT_EQ(schema.RegelText(1), "am 3. Oktober");
    schema.SaveToFile(ordner.Text() + "G.fts");
    EXPECT_EQ(ordner.Lesen("G.fts"),
              "NAME;DEFART;TGART;TGARTV;TGNOST;TGVADV;DTAG;DMON;WTAG;TAGX;IMMON\r\n"
              "Karfreitag;2;2;2;-2;0;1;1;1;0;1\r\n"
              "Tag der Einheit;1;2;2;0;0;3;10;1;0;1\r\n");
}

}  // namespace
