// TIntegerList, TIntegerListList and TDoubleList.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "foundation/listen/DoubleList.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/IntegerListList.h"
#include "foundation/system/Fehler.h"

namespace {

// Copies the list into a vector so the whole contents can be compared at once.
std::vector<int> Werte(const TIntegerList& liste) {
    return {liste.begin(), liste.end()};
}

// Swapping the arguments gives descending order.
int Absteigend(std::int32_t a, std::int32_t b) {
    return CompareIntegers(b, a);
}

}  // namespace

TEST(IntegerList, ZugriffUndBereichsfehler) {
    TIntegerList liste;
    // On an empty list First and Last throw, and the message reports -1 as the highest index.
    EXPECT_THROW(liste.First(), EListError);
    try {
        liste.Last();
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message, "Listenindex überschreitet das Maximum (-1)");
    }
    // Add returns the new index. Trace: 4, 8, then 4, 6, 8 after Insert, then 2, 6, 8 after Put,
    // then 2, 6, 9 after SetLast.
    EXPECT_EQ(liste.Add(4), 0);
    EXPECT_EQ(liste.Add(8), 1);
    liste.Insert(1, 6);
    liste.Put(0, 2);
    liste.SetLast(9);
    EXPECT_EQ(Werte(liste), (std::vector<int>{2, 6, 9}));
    EXPECT_EQ(liste.First(), 2);
    EXPECT_EQ(liste.Last(), 9);
    EXPECT_THROW(liste.Get(3), EListError);
    EXPECT_THROW(liste.Put(-1, 0), EListError);
    // With 3 items, Insert accepts index 3, but 4 is out of range.
    EXPECT_THROW(liste.Insert(4, 0), EListError);
    // Exchange gives 9, 6, 2, and Delete 1 leaves 9, 2.
    liste.Exchange(0, 2);
    liste.Delete(1);
    EXPECT_EQ(Werte(liste), (std::vector<int>{9, 2}));
}

TEST(IntegerList, HinzufuegenOhneDoppelte) {
    TIntegerList liste;
    // AddValues keeps duplicates. AddUnique and AddUniqueValues skip values already present and
    // repeats within their input: 2 and 3 are skipped, and 4 is added once.
    liste.AddValues({1, 2, 2});
    liste.AddUnique(2);
    liste.AddUnique(3);
    liste.AddUniqueValues({3, 4, 4, 5});
    EXPECT_EQ(Werte(liste), (std::vector<int>{1, 2, 2, 3, 4, 5}));

    TIntegerList andere{5, 6, 6, 7};
    TIntegerList alle{1};
    // Without the flag every value is appended. With true, only values not yet in the target are
    // added, so 5 is skipped and 6 comes once.
    alle.AddList(andere);
    EXPECT_EQ(Werte(alle), (std::vector<int>{1, 5, 6, 6, 7}));
    TIntegerList neue{5};
    neue.AddList(andere, true);
    EXPECT_EQ(Werte(neue), (std::vector<int>{5, 6, 7}));
    // A list added to itself.
    neue.AddList(neue);
    EXPECT_EQ(Werte(neue), (std::vector<int>{5, 6, 7, 5, 6, 7}));
    neue.AddList(neue, true);
    EXPECT_EQ(neue.Count(), 6);
}

TEST(IntegerList, SuchenUndZaehlen) {
    TIntegerList liste{4, 7, 4, 9};
    EXPECT_EQ(liste.IndexOf(4), 0);
    EXPECT_EQ(liste.IndexOf(5), -1);
    EXPECT_TRUE(liste.Contains(9));
    EXPECT_EQ(liste.CountOf(4), 2);
    EXPECT_EQ(liste.CountOf(1), 0);
    struct Fall {
        int Wert, Start, Erwartet;
    };
    // A negative start counts from 0, and a start at or past Count returns -1.
    for (const Fall& f :
         {Fall{4, -5, 0}, Fall{4, 1, 2}, Fall{4, 3, -1}, Fall{9, 3, 3}, Fall{9, 4, -1}, Fall{9, 100, -1}})
        EXPECT_EQ(liste.IndexOfFrom(f.Wert, f.Start), f.Erwartet) << f.Wert << " ab " << f.Start;
    // Removes the first 4 and returns its index, 0. A missing value returns -1.
    EXPECT_EQ(liste.Remove(4), 0);
    EXPECT_EQ(liste.Remove(1), -1);
    EXPECT_EQ(Werte(liste), (std::vector<int>{7, 4, 9}));
}

TEST(IntegerList, Resize) {
    struct Fall {
        int Anzahl;
        std::vector<int> Erwartet;
    };
    // Resize fills new slots with the given value and cuts off the excess. A negative count
    // empties the list.
    for (const Fall& f : {Fall{5, {1, 2, 0, 0, 0}}, Fall{1, {1}}, Fall{-3, {}}, Fall{2, {1, 2}}}) {
        TIntegerList liste{1, 2};
        liste.Resize(f.Anzahl, 0);
        EXPECT_EQ(Werte(liste), f.Erwartet) << f.Anzahl;
    }
}

TEST(IntegerList, CompareIntegersOhneUeberlauf) {
    const std::int32_t kleinste = std::numeric_limits<std::int32_t>::min();
    const std::int32_t groesste = std::numeric_limits<std::int32_t>::max();
    // Subtracting would overflow here: the minimum minus 1 does not fit in 32 bits.
    EXPECT_LT(CompareIntegers(kleinste, 1), 0);
    EXPECT_GT(CompareIntegers(groesste, -1), 0);
    EXPECT_EQ(CompareIntegers(3, 3), 0);
    TIntegerList liste{5, kleinste, groesste, -1, 0};
    // The default sort and CompareIntegers give the same ascending order across the whole int32
    // range.
    liste.Sort();
    EXPECT_EQ(Werte(liste), (std::vector<int>{kleinste, -1, 0, 5, groesste}));
    liste.Sort(CompareIntegers);
    EXPECT_EQ(Werte(liste), (std::vector<int>{kleinste, -1, 0, 5, groesste}));
}

TEST(IntegerList, BinaereSucheUndEinfuegen) {
    // After sorting the list is 1, 3, 5, 5, 9. 3 is at 1, and the absent 4 would go at 2. 10 is
    // inserted at 5 (the end) and 0 at 0.
    TIntegerList liste{9, 1, 5, 5, 3};
    liste.Sort();
    EXPECT_EQ(liste.BinIndexOf(3), 1);
    EXPECT_EQ(liste.BinIndexOf(4), -1);
    EXPECT_EQ(liste.BinInsertPos(4), 2);
    EXPECT_EQ(liste.BinInsert(10), 5);
    EXPECT_EQ(liste.BinInsert(0), 0);
    EXPECT_EQ(Werte(liste), (std::vector<int>{0, 1, 3, 5, 5, 9, 10}));
    // With two 5s, only the value found is checked, not which of the two positions.
    const int pos = liste.BinIndexOf(5);
    EXPECT_EQ(liste.Get(pos), 5);
    liste.Sort(Absteigend);
    EXPECT_EQ(Werte(liste), (std::vector<int>{10, 9, 5, 5, 3, 1, 0}));
    // In 10, 9, 5, 5, 3, 1, 0 the 3 is at 4, and 4 belongs before it, also at 4.
    EXPECT_EQ(liste.BinIndexOf(3, Absteigend), 4);
    EXPECT_EQ(liste.BinInsert(4, Absteigend), 4);
    EXPECT_EQ(TIntegerList().BinIndexOf(1), -1);
}

TEST(IntegerList, KopieUndVergleich) {
    const TIntegerList quelle{1, 2, 3, 4, 5};
    TIntegerList ziel{9};
    // Assign replaces the 9. IsEqual needs the same count and the same values in order.
    ziel.Assign(quelle);
    EXPECT_TRUE(ziel.IsEqual(quelle));
    ziel.Put(0, 0);
    EXPECT_FALSE(ziel.IsEqual(quelle));
    EXPECT_FALSE(TIntegerList({1, 2}).IsEqual(TIntegerList({1, 2, 3})));
    // The two numbers are first and last index, both included: 1 to 3 gives 2, 3, 4. Applied to
    // the list itself, 1 to 2 gives 3, 4. A last below the first gives an empty list, and a last
    // past the end throws.
    ziel.AssignRange(quelle, 1, 3);
    EXPECT_EQ(Werte(ziel), (std::vector<int>{2, 3, 4}));
    ziel.AssignRange(ziel, 1, 2);
    EXPECT_EQ(Werte(ziel), (std::vector<int>{3, 4}));
    ziel.AssignRange(quelle, 3, 2);
    EXPECT_TRUE(ziel.IsEmpty());
    EXPECT_THROW(ziel.AssignRange(quelle, 2, 5), EListError);
    // Clone returns a new list that the caller owns and that equals the source.
    auto klon = quelle.Clone();
    EXPECT_TRUE(klon->IsEqual(quelle));
    EXPECT_NE(klon.get(), &quelle);
}

TEST(IntegerList, LaeufeUndTeilfolgen) {
    const TIntegerList lang{1, 2, 3, 2, 3, 4};
    struct Fall {
        TIntegerList Kurz;
        int RunPos;
        bool Teilfolge, Teilmenge;
    };
    // RunPosIn gives the first position where the short list occurs as a contiguous run, and the
    // empty list matches at 0. Subsequence needs the same order with gaps allowed, and subset
    // needs only each value present: {2, 4} is a subsequence, {4, 1} only a subset.
    const std::vector<Fall> faelle{{{}, 0, true, true},       {{2, 3}, 1, true, true},
                                   {{3, 4}, 4, true, true},   {{2, 4}, -1, true, true},
                                   {{4, 1}, -1, false, true}, {{1, 2, 3, 2, 3, 4}, 0, true, true},
                                   {{5}, -1, false, false},   {{1, 2, 3, 2, 3, 4, 5}, -1, false, false}};
    for (const Fall& f : faelle) {
        const std::string name = f.Kurz.GetSpaceText();
        EXPECT_EQ(f.Kurz.RunPosIn(lang), f.RunPos) << name;
        EXPECT_EQ(f.Kurz.IsRunIn(lang), f.RunPos >= 0) << name;
        EXPECT_EQ(lang.ContainsRun(f.Kurz), f.RunPos >= 0) << name;
        EXPECT_EQ(f.Kurz.IsSubsequenceOf(lang), f.Teilfolge) << name;
        EXPECT_EQ(f.Kurz.IsSubsetOf(lang), f.Teilmenge) << name;
    }
    // Long lists (the sorted lookup).
    TIntegerList gross, teil;
    for (int i = 0; i < 100; ++i) gross.Add(i * 3);
    // Descending odd multiples of 3 are all in gross, so order does not matter. The value 1 is not
    // a multiple of 3, so adding it breaks the subset.
    for (int i = 99; i >= 0; i -= 2) teil.Add(i * 3);
    EXPECT_TRUE(teil.IsSubsetOf(gross));
    teil.Add(1);
    EXPECT_FALSE(teil.IsSubsetOf(gross));
}

TEST(IntegerList, Min) {
    // An empty list reports the largest int32 value.
    EXPECT_EQ(TIntegerList().Min(), 2147483647);
    EXPECT_EQ(TIntegerList({4, -2, 7}).Min(), -2);
}

TEST(IntegerList, KommaTextLesen) {
    struct Fall {
        std::string Text;
        std::vector<int> Erwartet;
    };
    // Both readers accept commas or blanks, signs and a quoted number, and replace the old 99.
    for (const Fall& f : {Fall{"3 ,5, 7", {3, 5, 7}}, Fall{"1,2", {1, 2}}, Fall{"1 2", {1, 2}},
                          Fall{"  -4,  +6  ", {-4, 6}}, Fall{"", {}}, Fall{"\"12\"", {12}}}) {
        TIntegerList liste{99};
        liste.SetCommaText(f.Text);
        EXPECT_EQ(Werte(liste), f.Erwartet) << f.Text;
        liste.SetSpaceText(f.Text);
        EXPECT_EQ(Werte(liste), f.Erwartet) << f.Text;
    }
    struct Fehler {
        std::string Text, Meldung;
        std::vector<int> Davor;
    };
    // The old value is cleared first. Values read before the bad item stay in the list, and the
    // message quotes that item. An empty field, a value past int32 and a decimal are all rejected.
    for (const Fehler& f : {Fehler{"3,,7", "'' ist kein gültiger Integerwert", {3}},
                            Fehler{"1, x2", "'x2' ist kein gültiger Integerwert", {1}},
                            Fehler{"2147483648", "'2147483648' ist kein gültiger Integerwert", {}},
                            Fehler{"4,", "'' ist kein gültiger Integerwert", {4}},
                            Fehler{"1.5", "'1.5' ist kein gültiger Integerwert", {}}}) {
        TIntegerList liste{99};
        try {
            liste.SetCommaText(f.Text);
            ADD_FAILURE() << "keine Ausnahme: " << f.Text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, f.Meldung);
        }
        EXPECT_EQ(Werte(liste), f.Davor) << f.Text;
    }
}

TEST(IntegerList, ListenText) {
    // Both forms separate values by single blanks. SetListText also accepts commas and quoted
    // values, but two blanks give an empty field, which throws EConvertError.
    EXPECT_EQ(TIntegerList().GetSpaceText(), "");
    const TIntegerList liste{12, -3, 0};
    EXPECT_EQ(liste.GetSpaceText(), "12 -3 0");
    EXPECT_EQ(liste.GetListText(), "12 -3 0");
    TIntegerList gelesen;
    gelesen.SetListText(liste.GetListText());
    EXPECT_TRUE(gelesen.IsEqual(liste));
    gelesen.SetListText("5,'6'");
    EXPECT_EQ(Werte(gelesen), (std::vector<int>{5, 6}));
    EXPECT_THROW(gelesen.SetListText("1  2"), EConvertError);
}

TEST(IntegerListList, AssignKopiertTief) {
    TIntegerListList quelle;
    quelle.Add(std::make_unique<TIntegerList>(TIntegerList{1, 2}));
    quelle.Add(nullptr);
    quelle.Add(std::make_unique<TIntegerList>(TIntegerList{3}));
    TIntegerListList ziel;
    ziel.Add(std::make_unique<TIntegerList>(TIntegerList{9}));
    // Each member is copied into a new list, so the pointers differ, while a null member stays
    // null. The old member holding 9 is replaced.
    ziel.Assign(quelle);
    ASSERT_EQ(ziel.Count(), 3);
    EXPECT_NE(ziel.Items(0), quelle.Items(0));
    EXPECT_TRUE(ziel.Items(0)->IsEqual(*quelle.Items(0)));
    EXPECT_EQ(ziel.Items(1), nullptr);
    // A change to the source afterwards does not reach the copy.
    quelle.Items(2)->Add(4);
    EXPECT_EQ(ziel.Last()->Count(), 1);
    // Assigning the list to itself keeps its three members. Assigning null empties it, after which
    // Last returns null instead of throwing.
    ziel.Assign(ziel);
    EXPECT_EQ(ziel.Count(), 3);
    ziel.Assign(nullptr);
    EXPECT_TRUE(ziel.IsEmpty());
    EXPECT_EQ(ziel.Last(), nullptr);
}

TEST(IntegerListList, SuchenUndSortieren) {
    TIntegerListList listen;
    for (const TIntegerList& l : {TIntegerList{1, 2, 3}, TIntegerList{}, TIntegerList{4, 5}, TIntegerList{4}})
        listen.Add(l.Clone());
    // Lists are matched by contents in order, so {5, 4} is not found.
    EXPECT_EQ(listen.IndexOfList(TIntegerList{4, 5}), 2);
    EXPECT_EQ(listen.IndexOfList(TIntegerList{}), 1);
    EXPECT_FALSE(listen.ContainsList(TIntegerList{5, 4}));
    // Sorts the members by their number of values, smallest first.
    listen.SortByCount();
    std::vector<int> anzahlen;
    for (const TIntegerList* l : listen) anzahlen.push_back(l->Count());
    EXPECT_EQ(anzahlen, (std::vector<int>{0, 1, 2, 3}));
    // SetItem replaces the reference without freeing the old member.
    std::unique_ptr<TIntegerList> alt(listen.Items(0));
    auto neu = std::make_unique<TIntegerList>(TIntegerList{7});
    listen.SetItem(0, neu.release());
    EXPECT_EQ(listen.Items(0)->First(), 7);
    EXPECT_TRUE(alt->IsEmpty());
}

TEST(DoubleList, ZugriffUndFehler) {
    TDoubleList liste;
    // Each item takes 8 bytes, and the list holds at most 32767 of them.
    EXPECT_EQ(TDoubleList::ItemSize(), 8);
    EXPECT_EQ(TDoubleList::MaxCount(), 32767);
    // Runs the action and expects EListError with the range message.
    const auto bereichsfehler = [](auto&& aktion) {
        try {
            aktion();
            ADD_FAILURE() << "kein Bereichsfehler";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message, "Index außerhalb des gültigen Bereichs (TDoubleList).");
        }
    };
    bereichsfehler([&] { liste.Last(); });
    liste.Add(1.5);
    liste.Add(3.0);
    // Trace: 1.5, 3.0, then 1.5, 2.25, 3.0, then 0.5 in front.
    liste.Insert(1, 2.25);
    liste.Insert(0, 0.5);
    EXPECT_EQ(liste.Werte(), (std::vector<double>{0.5, 1.5, 2.25, 3.0}));
    bereichsfehler([&] { liste.Get(4); });
    bereichsfehler([&] { liste.Put(-1, 0); });
    // With 4 items, Get(4), Put(-1) and Insert(6) are all out of range.
    bereichsfehler([&] { liste.Insert(6, 0); });
    liste.Put(3, -1);
    EXPECT_EQ(liste.Last(), -1);
    EXPECT_EQ(liste.IndexOf(2.25), 2);
    // IndexOf compares exactly, with no tolerance.
    EXPECT_EQ(liste.IndexOf(2.2500001), -1);
    EXPECT_TRUE(liste.IndexValid(3));
    EXPECT_FALSE(liste.IndexValid(4));
    TDoubleList kopie;
    kopie.Add(9);
    kopie.Assign(liste);
    EXPECT_EQ(kopie.Werte(), liste.Werte());
    liste.Clear();
    EXPECT_TRUE(liste.IsEmpty());
}

TEST(DoubleList, VolleListe) {
    TDoubleList liste;
    // Fills the list to its maximum, so the next Insert throws "Liste ist voll" and the count
    // stays unchanged.
    for (int i = 0; i < 32767; ++i) liste.Add(i);
    try {
        liste.Insert(0, 1);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message, "Liste ist voll (TDoubleList.Insert).");
    }
    EXPECT_EQ(liste.Count(), 32767);
}

TEST(DoubleList, SetSpaceText) {
    struct Fall {
        std::string Text;
        std::vector<double> Erwartet;
    };
    // Commas and blanks both separate values, so "1,5" gives 1 and 5. A leading or trailing '.',
    // exponents and signs are accepted.
    for (const Fall& f : {Fall{"1.5, -2e3 .25", {1.5, -2000, 0.25}}, Fall{"1,5", {1, 5}},
                          Fall{"+3. 7E-1", {3, 0.7}}, Fall{"", {}}, Fall{"  10 ,20  ", {10, 20}}}) {
        TDoubleList liste;
        liste.Add(42);
        liste.SetSpaceText(f.Text);
        EXPECT_EQ(liste.Werte(), f.Erwartet) << f.Text;
    }
    struct Fehler {
        std::string Text, Item;
        int Davor;
    };
    // inf, nan, hex floats, ';', an unfinished exponent, a lone '-', overflow and an empty field
    // are all rejected. Values read before the bad item remain, as Davor counts.
    for (const Fehler& f : {Fehler{"1, 5x", "5x", 1}, Fehler{"inf", "inf", 0}, Fehler{"nan", "nan", 0},
                            Fehler{"0x1p3", "0x1p3", 0}, Fehler{"2;3", "2;3", 0}, Fehler{"1e", "1e", 0},
                            Fehler{"1,,2", "", 1}, Fehler{"-", "-", 0}, Fehler{"1e999", "1e999", 0}}) {
        TDoubleList liste;
        try {
            liste.SetSpaceText(f.Text);
            ADD_FAILURE() << "keine Ausnahme: " << f.Text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, f.Item + " ist kein gültiger Fließkommawert (TDoubleList.SetSpaceText).");
        }
        EXPECT_EQ(liste.Count(), f.Davor) << f.Text;
    }
}
