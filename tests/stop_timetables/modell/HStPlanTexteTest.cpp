// The small texts of stop timetables: printed trip-type letters, vehicle words, the day types that receive
// late trips, every branch of the "weiter am Folgetag" hint and the footnote signs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "timetable/darstellung/SymbolTexte.h"

namespace {

TEST(HStPlanTexte, AnzeigeBuchstabeLaesstIUndOAus) {
    struct TFall {
        char Code;
        char Gedruckt;
    };
    const TFall faelle[] = {{'A', 'A'}, {'H', 'H'}, {'I', 'J'}, {'M', 'N'}, {'N', 'P'}, {'X', 'Z'},
                            {'Y', 'a'}, {'n', 'v'}, {'o', '?'}, {'@', '?'}, {'0', '?'}};
    for (const TFall& f : faelle) EXPECT_EQ(AnzeigeBuchstabe(f.Code), f.Gedruckt) << f.Code;

    // The 46 codes give 46 distinct letters, none of them I or O.
    std::string alle;
    // 'A' to 'n' covers 26 capitals, the 6 ASCII signs between 'Z' and 'a', and 14 small letters,
    // so 46 codes in all.
    for (char c = 'A'; c <= 'n'; ++c) alle += AnzeigeBuchstabe(c);
    EXPECT_EQ(alle, "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijklmnopqrstuv");
    EXPECT_EQ(static_cast<int>(alle.size()), AnzahlKennbuchstaben);
}

TEST(HStPlanTexte, FahrzeugWortNachVerkehrsmittel) {
    const std::vector<std::pair<int, const char*>> faelle = {{0, "Bus"},    {1, "Zug"},  {5, "Zug"},
                                                             {6, "Bus"},    {7, "Bus"},  {8, "Schiff"},
                                                             {9, "Schiff"}, {10, "Bus"}, {12, "Bus"}};
    // Only the listed modes are fixed: 1 and 5 give Zug, 8 and 9 give Schiff, the others here give
    // Bus.
    for (const auto& [vm, wort] : faelle) EXPECT_EQ(FahrzeugWort(static_cast<std::uint8_t>(vm)), wort) << vm;
}

TEST(HStPlanTexte, FolgetagVerkehrstage) {
    struct TFall {
        int VTag;
        int Art;
        const char* Ziele;
    };
    const TFall faelle[] = {{1, 1, "1 2 3"}, {2, 1, "3"}, {3, 1, "1 2 3"}, {4, 1, ""},
                            {1, 0, "1 2"},   {2, 0, "3"}, {3, 0, "1"},     {0, 0, ""}};
    // The list starts with 7 and is reused across cases; the first case yields "1 2 3" without 7,
    // so each call replaces the contents, and cases without targets leave it empty.
    TIntegerList liste{7};
    for (const TFall& f : faelle) {
        FolgetagVerkehrstage(f.VTag, f.Art, liste);
        EXPECT_EQ(liste.GetSpaceText(), f.Ziele) << f.VTag << " Art " << f.Art;
    }
}

TEST(HStPlanTexte, WeiterAmFolgetagTextJederZweig) {
    struct TFall {
        int Art, VTag, M, A, S;
        const char* Text;
    };
    // M, A and S are hours, with -1 meaning none; in Art 1, one missing value among them turns the
    // text into "evtl.", and an empty string means no hint.
    const TFall faelle[] = {
        {1, 1, -1, -1, -1, ""},
        {1, 1, 5, 6, 7, "weiter am Folgetag bei 5 Uhr"},
        {1, 3, 6, 5, 7, "weiter am Folgetag bei 5 Uhr"},
        {1, 1, 5, -1, 7, "evtl. weiter am Folgetag bei 5 Uhr"},
        {1, 3, -1, 6, -1, "evtl. weiter am Folgetag bei 6 Uhr"},
        {1, 2, 4, 5, 6, "weiter am Sonntag bei 6 Uhr"},
        {1, 2, 4, 5, -1, ""},
        {1, 4, 4, 5, 6, ""},
        {0, 1, 5, 4, 6, "weiter am Folgetag bei 4 Uhr"},
        {0, 1, -1, 4, 6, "freitags weiter am Sonnabend bei 4 Uhr"},
        {0, 1, -1, -1, 6, ""},
        {0, 2, 4, 5, 6, "weiter am Sonntag bei 6 Uhr"},
        {0, 2, 4, 5, -1, ""},
        {0, 3, 5, 6, 4, "weiter am Montag bei 4 Uhr"},
        {0, 3, -1, 6, 4, ""},
        {0, 5, 1, 1, 1, ""},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(WeiterAmFolgetagText(f.Art, f.VTag, f.M, f.A, f.S), f.Text)
            << "Art " << f.Art << " VTag " << f.VTag << " " << f.M << "/" << f.A << "/" << f.S;
}

TEST(HStPlanTexte, FussnotenSymbolTextZwoelfBuchstabenSonstNummer) {
    const std::vector<std::pair<char, int>> zeichen = {{'A', 27},  {'B', 23},  {'F', 22}, {'K', 25},
                                                       {'N', 113}, {'S', 21},  {'T', 26}, {'U', 114},
                                                       {'V', 29},  {'W', 115}, {'X', 28}, {'Z', 24}};
    // Each of these twelve letters selects a fixed special-character text, whatever the footnote
    // number.
    for (const auto& [b, nummer] : zeichen)
        EXPECT_EQ(FussnotenSymbolText(7, b), SonderzeichenText(nummer)) << b;
    // Other letters, including lowercase and '\0', fall back to the plain number text of footnote
    // 7.
    for (char b : {'C', 'Q', 'a', '\0'}) EXPECT_EQ(FussnotenSymbolText(7, b), NummerSymbolText(7)) << int(b);
    // Makes sure the fallback text differs from a letter's text, so the checks above can tell the
    // two branches apart.
    EXPECT_NE(NummerSymbolText(7), SonderzeichenText(27));
}

}  // namespace
