// TMyBaseList and TEnhList: plain list work, sorted indexes beside the list order, binary searches.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "foundation/listen/EnhList.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/system/Fehler.h"

namespace {

// Each entry carries two keys, so the two indexes in these tests order the same list positions
// differently.
struct TEintrag {
    int Nummer = 0;
    std::string Name;
};

// Yields -1, 0 or 1 from two bool comparisons; a subtraction could overflow for extreme values.
// Example: 1 against 3 gives 0 - 1 = -1.
int CompareNummer(const TEintrag* a, const TEintrag* b) {
    return (a->Nummer > b->Nummer) - (a->Nummer < b->Nummer);
}

// Only the sign of std::string::compare matters to the list's searches and sorts.
int CompareName(const TEintrag* a, const TEintrag* b) {
    return a->Name.compare(b->Name);
}

// No IdxInit in this file registers this function, so it stands for an unknown compare function.
int CompareNie(const TEintrag*, const TEintrag*) {
    return 0;
}

// Only EListError is caught, and its Message is compared. A call that returns normally records a
// failure through FAIL. Any other exception reaches gtest and fails the test.
template <class F>
void ErwarteListenFehler(F&& aktion, const std::string& meldung) {
    try {
        aktion();
        FAIL() << "kein EListError, erwartet: " << meldung;
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message, meldung);
    }
}

// The positions of the index as a vector.
std::vector<int> Positionen(const TEnhList<TEintrag>& liste, TListCompare<TEintrag> compare) {
    // A null index means the function is not registered. The empty vector it turns into looks the
    // same as an index that exists but was never built.
    const TIntegerList* index = liste.IdxGetIndex(compare);
    if (!index) return {};
    // Each entry is a list position, and the entries run in key order.
    return {index->begin(), index->end()};
}

// True when the index holds every position once and its items ascend under the function.
bool IndexStimmt(const TEnhList<TEintrag>& liste, TListCompare<TEintrag> compare) {
    // Three checks: the length must equal Count, the keys must ascend (ties allowed, since only >
    // 0 fails), and the positions sorted must be exactly 0..Count-1. Example from the fixture:
    // {2,0,1} points at numbers 1,2,3 and sorts to {0,1,2}.
    std::vector<int> pos = Positionen(liste, compare);
    if (static_cast<int>(pos.size()) != liste.Count()) return false;
    for (std::size_t i = 1; i < pos.size(); ++i)
        if (compare(liste[pos[i - 1]], liste[pos[i]]) > 0) return false;
    std::sort(pos.begin(), pos.end());
    for (int i = 0; i < static_cast<int>(pos.size()); ++i)
        if (pos[static_cast<std::size_t>(i)] != i) return false;
    return true;
}

// Three stops added through the index: list order is insertion order.
class EnhListIndex : public ::testing::Test {
protected:
    // The functions are registered before any item exists, so every IdxAdd keeps both indexes up
    // to date from the first entry on.
    void SetUp() override {
        Liste.IdxInit({CompareNummer, CompareName});
        Liste.IdxAdd(&B);
        Liste.IdxAdd(&C);
        Liste.IdxAdd(&A);
    }
    // A's Nummer sorts first but its Name sorts last, so the two indexes cannot coincide.
    TEintrag A{1, "Zoo"}, B{2, "Anger"}, C{3, "Markt"};
    TEnhList<TEintrag> Liste;
};

}  // namespace

TEST(MyBaseList, PositionenAusserhalbMeldenDenIndex) {
    TEnhList<> liste;
    int a = 0;
    liste.Add(&a);
    // The message carries the offending position. Per the last check, a refused call leaves the
    // list as it was.
    ErwarteListenFehler([&] { liste.Items(1); }, "Listenindex überschreitet das Maximum (1)");
    ErwarteListenFehler([&] { liste.Items(-1); }, "Listenindex überschreitet das Maximum (-1)");
    ErwarteListenFehler([&] { liste.Insert(2, &a); }, "Listenindex überschreitet das Maximum (2)");
    ErwarteListenFehler([&] { liste.Delete(5); }, "Listenindex überschreitet das Maximum (5)");
    ErwarteListenFehler([&] { liste.Exchange(0, 3); }, "Listenindex überschreitet das Maximum (3)");
    ErwarteListenFehler([&] { liste.SetItem(1, &a); }, "Listenindex überschreitet das Maximum (1)");
    EXPECT_EQ(liste.Count(), 1);
}

// Trace: Add a → 0 and Add b → 1. Insert(0,c) gives c a b, and Exchange(0,2) gives b a c. Remove
// returns the old position 1, then -1 once a is gone. Pack then drops both nulls.
TEST(MyBaseList, GewoehnlicheListenarbeit) {
    int a = 0, b = 0, c = 0;
    TEnhList<int> liste;
    EXPECT_EQ(liste.First(), nullptr);
    EXPECT_EQ(liste.Last(), nullptr);
    EXPECT_EQ(liste.Add(&a), 0);
    EXPECT_EQ(liste.Add(&b), 1);
    liste.Insert(0, &c);
    EXPECT_EQ(liste.IndexOf(&a), 1);
    EXPECT_EQ(liste.First(), &c);
    EXPECT_EQ(liste.Last(), &b);
    liste.Exchange(0, 2);
    EXPECT_EQ(std::vector<int*>(liste.begin(), liste.end()), (std::vector<int*>{&b, &a, &c}));
    EXPECT_EQ(liste.Remove(&a), 1);
    EXPECT_EQ(liste.Remove(&a), -1);
    liste.Add(nullptr);
    liste.Insert(0, nullptr);
    liste.Pack();
    EXPECT_EQ(std::vector<int*>(liste.begin(), liste.end()), (std::vector<int*>{&b, &c}));
    liste.Reverse();
    EXPECT_EQ(liste[0], &c);
    liste.Clear();
    EXPECT_TRUE(liste.IsEmpty());
}

TEST(MyBaseList, SortMitWidersinnigerCompareFunktionBleibtImBereich) {
    // A function that calls every item smaller than every other must not run the sort off the list.
    std::vector<TEintrag> eintraege(50);
    TEnhList<TEintrag> liste;
    for (TEintrag& e : eintraege) liste.Add(&e);
    // The unary + turns each capture-free lambda into a plain function pointer. The registered
    // function and the one passed to Sort are two distinct functions.
    liste.IdxInit({+[](const TEintrag*, const TEintrag*) { return -1; }});
    liste.Sort(+[](const TEintrag*, const TEintrag*) { return -1; });
    EXPECT_EQ(liste.Count(), 50);
    // Every entry still has a position, so no item was lost or duplicated.
    for (TEintrag& e : eintraege) EXPECT_GE(liste.IndexOf(&e), 0);
}

TEST(EnhList, LeereListeMitRegistrierterFunktion) {
    TEnhList<TEintrag> liste;
    liste.IdxInit({CompareNummer});
    TEintrag key{5, ""};
    // A registered function on an empty list answers "not found" (-1, insert position 0, nullptr,
    // false) and does not raise a list error.
    EXPECT_EQ(liste.IdxBinIndexOf(&key, CompareNummer), -1);
    EXPECT_EQ(liste.IdxBinInsertPos(&key, CompareNummer), 0);
    EXPECT_EQ(liste.IdxBinFind(&key, CompareNummer), nullptr);
    EXPECT_FALSE(liste.IdxBinContains(&key, CompareNummer));
    EXPECT_EQ(liste.IdxBinRemove(&key, CompareNummer), -1);
}

TEST_F(EnhListIndex, IdxAddHaeltJedenIndexInSchluesselfolge) {
    EXPECT_EQ(std::vector<TEintrag*>(Liste.begin(), Liste.end()), (std::vector<TEintrag*>{&B, &C, &A}));
    // The list is B C A. By Nummer: A at 2, B at 0, C at 1. By Name: Anger (0), Markt (1), Zoo
    // (2).
    EXPECT_EQ(Positionen(Liste, CompareNummer), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Positionen(Liste, CompareName), (std::vector<int>{0, 1, 2}));
    TEintrag key{3, "Zoo"};
    // The searches return list positions: Nummer 3 matches C at list position 1, and Name "Zoo"
    // matches A.
    EXPECT_EQ(Liste.IdxBinIndexOf(&key, CompareNummer), 1);
    EXPECT_EQ(Liste.IdxBinFind(&key, CompareName), &A);
    TEintrag fehlt{7, "Bahnhof"};
    EXPECT_EQ(Liste.IdxBinIndexOf(&fehlt, CompareNummer), -1);
    EXPECT_EQ(Liste.IdxBinInsertPos(&fehlt, CompareNummer), 3);
    // "Bahnhof" falls between Anger and Markt, so it goes at index entry 1. Nummer 7 goes after
    // all three entries.
    EXPECT_EQ(Liste.IdxBinInsertPos(&fehlt, CompareName), 1);
    // On a match the insert position is the entry inside the index, not the list position.
    EXPECT_EQ(Liste.IdxBinInsertPos(&key, CompareNummer), 2);
}

TEST_F(EnhListIndex, UntypisierteSucheFindetDasselbe) {
    // The untyped base reference searches the same registered index and gets the same list
    // position (A at 2) and index entry (0).
    TEnhList<>& kern = Liste;
    TEintrag key{1, ""};
    EXPECT_EQ(kern.IdxBinIndexOf(&key, CompareNummer), 2);
    EXPECT_EQ(kern.IdxBinFind(&key, CompareNummer), &A);
    EXPECT_EQ(kern.IdxBinInsertPos(&key, CompareNummer), 0);
}

TEST_F(EnhListIndex, SchlichtesAddNachAufgebautemIndexGibtLaengenfehler) {
    TEintrag d{4, "Dom"};
    // A plain Add lengthens the list but not the index: 4 items against 3 entries.
    Liste.Add(&d);
    ErwarteListenFehler([&] { Liste.IdxBinIndexOf(&d, CompareNummer); },
                        "Liste und Index sind unterschiedlich lang in TEnhList.IdxBinIndexOf (4 und 3).");
    // IdxBinFind reports IdxBinIndexOf, so the find goes through that search.
    ErwarteListenFehler([&] { Liste.IdxBinFind(&d, CompareName); },
                        "Liste und Index sind unterschiedlich lang in TEnhList.IdxBinIndexOf (4 und 3).");
    ErwarteListenFehler([&] { Liste.IdxBinInsertPos(&d, CompareNummer); },
                        "Liste und Index sind unterschiedlich lang in TEnhList.IdxBinInsertPos.");
    TEintrag e{5, "Eck"};
    // IdxAdd fails in its insert-position search before it touches the list, which the Count of 4
    // below confirms.
    ErwarteListenFehler([&] { Liste.IdxAdd(&e); },
                        "Liste und Index sind unterschiedlich lang in TEnhList.IdxBinInsertPos.");
    EXPECT_EQ(Liste.Count(), 4);
    EXPECT_EQ(Positionen(Liste, CompareNummer).size(), 3u);
    // IdxSortAll rebuilds the index from the list, so d, with the highest Nummer, is found at list
    // position 3.
    Liste.IdxSortAll();
    EXPECT_EQ(Liste.IdxBinIndexOf(&d, CompareNummer), 3);
    EXPECT_TRUE(IndexStimmt(Liste, CompareName));
}

TEST_F(EnhListIndex, NichtRegistrierteFunktion) {
    TEintrag key{1, ""};
    ErwarteListenFehler(
        [&] { Liste.IdxBinIndexOf(&key, CompareNie); },
        "Aufruf von TEnhList.IdxBinIndexOf mit einer nicht initialisierten Compare-Funktion.");
    // IdxBinContains and IdxBinRemove report IdxBinIndexOf as the failing call, so both search
    // through it.
    ErwarteListenFehler(
        [&] { Liste.IdxBinContains(&key, CompareNie); },
        "Aufruf von TEnhList.IdxBinIndexOf mit einer nicht initialisierten Compare-Funktion.");
    ErwarteListenFehler(
        [&] { Liste.IdxBinRemove(&key, CompareNie); },
        "Aufruf von TEnhList.IdxBinIndexOf mit einer nicht initialisierten Compare-Funktion.");
    ErwarteListenFehler(
        [&] { Liste.IdxBinInsertPos(&key, CompareNie); },
        "Aufruf von TEnhList.IdxBinInsertPos mit einer nicht initialisierten Compare-Funktion.");
    EXPECT_EQ(Liste.IdxGetIndex(CompareNie), nullptr);
    // Rebuilding stops at the unknown function; the functions before it are rebuilt.
    TEintrag d{0, "Aa"};
    // The list now holds 4 items against 3 entries per index. A rebuilt index therefore shows by
    // its length, while an untouched one keeps 3.
    Liste.Add(&d);
    ErwarteListenFehler(
        [&] {
            Liste.IdxSortIndex({CompareName, CompareNie, CompareNummer});
        },
        "Aufruf von TEnhList.IdxSortIndex mit einer nicht initialisierten Compare-Funktion.");
    EXPECT_TRUE(IndexStimmt(Liste, CompareName));
    EXPECT_EQ(Positionen(Liste, CompareNummer).size(), 3u);
}

TEST(EnhList, OhneIdxInitIstKeineFunktionRegistriert) {
    TEnhList<TEintrag> liste;
    TEintrag a{1, "a"};
    liste.Add(&a);
    ErwarteListenFehler(
        [&] { liste.IdxBinIndexOf(&a, CompareNummer); },
        "Aufruf von TEnhList.IdxBinIndexOf mit einer nicht initialisierten Compare-Funktion.");
    // With nothing registered, IdxSortAll has nothing to rebuild and raises no error. Naming a
    // function in IdxSortIndex does raise one.
    liste.IdxSortAll();
    ErwarteListenFehler([&] { liste.IdxSortIndex({CompareNummer}); },
                        "Aufruf von TEnhList.IdxSortIndex mit einer nicht initialisierten Compare-Funktion.");
    // Index-keeping changes work as plain ones when there is no index.
    TEintrag b{2, "b"};
    // IdxAdd appends and returns the list position, as Add does.
    EXPECT_EQ(liste.IdxAdd(&b), 1);
    liste.IdxDelete(0);
    EXPECT_EQ(liste[0], &b);
    ErwarteListenFehler([&] { liste.IdxDelete(1); }, "Listenindex überschreitet das Maximum (1)");
}

TEST(EnhList, IdxInsertInNieAufgebautenIndexLaesstIhnLeer) {
    TEintrag a{1, "a"}, b{2, "b"}, c{3, "c"};
    TEnhList<TEintrag> liste;
    liste.Add(&a);
    liste.Add(&b);
    liste.IdxInit({CompareNummer});
    // The index was registered after the items were added and never built. IdxInsert puts c in the
    // list only, and the index stays empty.
    liste.IdxInsert(1, &c);
    EXPECT_EQ(std::vector<TEintrag*>(liste.begin(), liste.end()), (std::vector<TEintrag*>{&a, &c, &b}));
    EXPECT_TRUE(Positionen(liste, CompareNummer).empty());
    // An unbuilt index does not hold the position: IdxDelete fails before anything changes.
    ErwarteListenFehler([&] { liste.IdxDelete(1); }, "Listenindex überschreitet das Maximum (-1)");
    // The count of 3 shows the failed IdxDelete removed nothing.
    EXPECT_EQ(liste.Count(), 3);
}

TEST_F(EnhListIndex, IdxInsertUndIdxDeleteVerschiebenDiePositionen) {
    TEintrag d{0, "Bahnhof"};
    Liste.IdxInsert(0, &d);  // list: d B C A
    // d's Nummer is 0, so position 0 leads; A moved to 3, B to 1, C to 2.
    EXPECT_EQ(Positionen(Liste, CompareNummer), (std::vector<int>{0, 3, 1, 2}));
    EXPECT_EQ(Positionen(Liste, CompareName), (std::vector<int>{1, 0, 2, 3}));
    // This removes C. Entries above position 2 drop by one, so A goes from 3 to 2.
    Liste.IdxDelete(2);  // list: d B A
    EXPECT_EQ(Positionen(Liste, CompareNummer), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Positionen(Liste, CompareName), (std::vector<int>{1, 0, 2}));
    TEintrag key{2, ""};
    // Nummer 2 matches B, and the return value is B's list position before its removal.
    EXPECT_EQ(Liste.IdxBinRemove(&key, CompareNummer), 1);  // list: d A
    EXPECT_EQ(std::vector<TEintrag*>(Liste.begin(), Liste.end()), (std::vector<TEintrag*>{&d, &A}));
    EXPECT_TRUE(IndexStimmt(Liste, CompareName));
    EXPECT_TRUE(IndexStimmt(Liste, CompareNummer));
}

TEST(EnhList, ZufaelligeFolgeVonEinfuegenUndLoeschenHaeltAlleIndizesAktuell) {
    // The fixed seed makes every run take the same steps. The number keys repeat within 0..39 and
    // the names within 97 values, so duplicates are common.
    std::mt19937 zufall(4711);
    std::vector<TEintrag> vorrat(300);
    for (int i = 0; i < 300; ++i)
        vorrat[static_cast<std::size_t>(i)] = {static_cast<int>(zufall() % 40),
                                               std::to_string(zufall() % 97)};
    TEnhList<TEintrag> liste;
    liste.IdxInit({CompareNummer, CompareName});
    std::size_t naechster = 0;
    for (int schritt = 0; schritt < 600; ++schritt) {
        // While the stock lasts, an empty list always inserts and a non-empty one inserts two
        // times in three. Once all 300 entries are used, every remaining step deletes.
        if (naechster < vorrat.size() && (liste.IsEmpty() || zufall() % 3 != 0)) {
            // Count + 1 choices include the end of the list as an insert position.
            const int pos = static_cast<int>(zufall() % static_cast<unsigned>(liste.Count() + 1));
            liste.IdxInsert(pos, &vorrat[naechster++]);
        } else if (!liste.IsEmpty()) {
            liste.IdxDelete(static_cast<int>(zufall() % static_cast<unsigned>(liste.Count())));
        }
        ASSERT_TRUE(IndexStimmt(liste, CompareNummer)) << "Schritt " << schritt;
        ASSERT_TRUE(IndexStimmt(liste, CompareName)) << "Schritt " << schritt;
    }
    for (TEintrag* e : liste) {
        const int pos = liste.IdxBinIndexOf(e, CompareNummer);
        ASSERT_GE(pos, 0);
        // With duplicate keys the search may land on another entry with the same Nummer, so the
        // test compares numbers, not pointers.
        EXPECT_EQ(liste[pos]->Nummer, e->Nummer);
    }
}

TEST(EnhList, GleicheSchluesselLiefernEinenVonIhnen) {
    std::vector<TEintrag> eintraege{{5, "a"}, {3, "b"}, {5, "c"}, {5, "d"}, {1, "e"}, {5, "f"}};
    TEnhList<TEintrag> liste;
    for (TEintrag& e : eintraege) liste.Add(&e);
    liste.IdxInit({CompareNummer});
    liste.IdxSortAll();
    TEintrag key{5, ""};
    // Four entries share Nummer 5. Any of them is a valid hit, so the test checks only the key.
    const int pos = liste.IdxBinIndexOf(&key, CompareNummer);
    ASSERT_GE(pos, 0);
    EXPECT_EQ(liste[pos]->Nummer, 5);
    EXPECT_TRUE(IndexStimmt(liste, CompareNummer));
}

namespace {
// These record which argument position the searched key takes in each comparison.
const TEintrag* GesuchterSchluessel = nullptr;
int SchluesselAnZweiterStelle = 0;
int SchluesselAnErsterStelle = 0;
int CompareMitProtokoll(const TEintrag* item, const TEintrag* key) {
    if (key == GesuchterSchluessel) ++SchluesselAnZweiterStelle;
    if (item == GesuchterSchluessel) ++SchluesselAnErsterStelle;
    // It keeps CompareNummer's order, so the logging does not change any search result.
    return CompareNummer(item, key);
}
}  // namespace

TEST(EnhList, BinaereSuchenGebenErstDasListenelementDannDenSchluessel) {
    std::vector<TEintrag> eintraege{{1, ""}, {4, ""}, {9, ""}, {12, ""}};
    TEnhList<TEintrag> liste;
    for (TEintrag& e : eintraege) liste.Add(&e);
    liste.IdxInit({CompareMitProtokoll});
    liste.IdxSortAll();
    TEintrag key{9, ""};
    GesuchterSchluessel = &key;
    SchluesselAnZweiterStelle = SchluesselAnErsterStelle = 0;
    TEnhList<>& kern = liste;
    // Numbers 1, 4, 9, 12: key 9 is at 2. Because the list is already sorted, index entry and list
    // position coincide.
    EXPECT_EQ(liste.IdxBinIndexOf(&key, CompareMitProtokoll), 2);
    EXPECT_EQ(kern.IdxBinIndexOf(&key, CompareMitProtokoll), 2);
    EXPECT_EQ(liste.IdxBinInsertPos(&key, CompareMitProtokoll), 2);
    EXPECT_EQ(liste.BinIndexOf(&key, CompareMitProtokoll), 2);
    EXPECT_EQ(kern.BinInsertPos(&key, CompareMitProtokoll), 2);
    // Inserting the key itself is the one call here where it is also a list item. It must still be
    // passed second.
    liste.IdxInsert(0, &key);
    EXPECT_GT(SchluesselAnZweiterStelle, 0);
    EXPECT_EQ(SchluesselAnErsterStelle, 0);
    // The pointer is cleared because key is local; a later comparison must not count against a
    // dead address.
    GesuchterSchluessel = nullptr;
}

TEST_F(EnhListIndex, SortOrdnetDieListeUndBautDieIndizesNeu) {
    TEintrag d{0, "Dom"};
    // d reaches the list only, so both indexes are one short before the Sort.
    Liste.Add(&d);
    Liste.Sort(CompareName);
    EXPECT_EQ(std::vector<TEintrag*>(Liste.begin(), Liste.end()), (std::vector<TEintrag*>{&B, &d, &C, &A}));
    EXPECT_EQ(Positionen(Liste, CompareName), (std::vector<int>{0, 1, 2, 3}));
    // Sort rebuilds every index, d included. By Nummer: d (0) at 1, A at 3, B at 0, C at 2.
    EXPECT_EQ(Positionen(Liste, CompareNummer), (std::vector<int>{1, 3, 0, 2}));
}

TEST_F(EnhListIndex, ClearLeertIndizesUndBehaeltDieRegistrierung) {
    // Clear empties the indexes but keeps the registered functions, so IdxAdd works right after
    // it.
    Liste.Clear();
    EXPECT_TRUE(Liste.IsEmpty());
    ASSERT_NE(Liste.IdxGetIndex(CompareName), nullptr);
    EXPECT_TRUE(Liste.IdxGetIndex(CompareName)->IsEmpty());
    EXPECT_EQ(Liste.IdxBinIndexOf(&A, CompareName), -1);
    Liste.IdxAdd(&C);
    EXPECT_EQ(Liste.IdxBinIndexOf(&C, CompareName), 0);
}

TEST_F(EnhListIndex, ZweitesIdxInitVerwirftAlleIndizes) {
    // The new set replaces the old one. The remaining index starts empty while the list keeps its
    // 3 items, so, as shown above, its searches fail until it is rebuilt, e.g. by IdxSortAll.
    Liste.IdxInit({CompareName});
    EXPECT_EQ(Liste.IdxGetIndex(CompareNummer), nullptr);
    ASSERT_NE(Liste.IdxGetIndex(CompareName), nullptr);
    EXPECT_TRUE(Liste.IdxGetIndex(CompareName)->IsEmpty());
    EXPECT_EQ(Liste.Count(), 3);
}

TEST_F(EnhListIndex, ReverseLaesstDieIndizesStehen) {
    Liste.Reverse();
    EXPECT_EQ(std::vector<TEintrag*>(Liste.begin(), Liste.end()), (std::vector<TEintrag*>{&A, &C, &B}));
    // The old positions now point at B, A, C. Their numbers 2, 1, 3 no longer ascend, so index
    // searches need a rebuild first.
    EXPECT_EQ(Positionen(Liste, CompareNummer), (std::vector<int>{2, 0, 1}));
}

TEST(EnhList, SucheUndEinfuegenAufDerSortiertenListe) {
    // The keys 2, 4, 4, 8 ascend, which the plain binary searches need.
    std::vector<TEintrag> eintraege{{2, "x"}, {4, "y"}, {4, "z"}, {8, ""}};
    TEnhList<TEintrag> liste;
    for (TEintrag& e : eintraege) liste.Add(&e);
    struct Fall {
        int Nummer, IndexOf, InsertPos;
    };
    // A match gives its own position as the insert position. A miss gives the slot after all
    // smaller keys, e.g. 3 → 1 and 9 → 4.
    for (const Fall& f : {Fall{1, -1, 0}, Fall{2, 0, 0}, Fall{3, -1, 1}, Fall{8, 3, 3}, Fall{9, -1, 4}}) {
        TEintrag key{f.Nummer, ""};
        EXPECT_EQ(liste.BinIndexOf(&key, CompareNummer), f.IndexOf) << f.Nummer;
        EXPECT_EQ(liste.BinInsertPos(&key, CompareNummer), f.InsertPos) << f.Nummer;
    }
    TEintrag neu{4, "neu"};
    const int pos = liste.BinInsert(&neu, CompareNummer);
    // Inserted before the equal item that the search met.
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(liste[1], &neu);
    EXPECT_EQ(liste[2]->Nummer, 4);
    TEintrag hinten{10, ""};
    // 10 is larger than all five keys, so it goes at the end, position 5.
    EXPECT_EQ(liste.BinInsert(&hinten, CompareNummer), 5);
    TEnhList<TEintrag> leer;
    EXPECT_EQ(leer.BinIndexOf(&hinten, CompareNummer), -1);
    EXPECT_EQ(leer.BinInsertPos(&hinten, CompareNummer), 0);
}
