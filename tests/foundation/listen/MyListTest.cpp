// TMyList<T>: ownership of its items on top of the indexed list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"
#include "foundation/system/Fehler.h"

namespace {

// Live TObjekt count: the constructor raises it and the virtual destructor lowers it. SetUp resets
// it and TearDown expects zero, so each test also checks that the list freed every item it owned.
int Lebende = 0;

struct TObjekt {
    explicit TObjekt(int nummer = 0) : Nummer(nummer) { ++Lebende; }
    // Virtual, so a TAbgeleitet deleted through a TObjekt pointer also runs its own destructor and
    // releases Text.
    virtual ~TObjekt() { --Lebende; }
    int Nummer;
};

struct TAbgeleitet : TObjekt {
    // Gives the derived item a heap member that is released only when the derived destructor runs.
    explicit TAbgeleitet(int nummer) : TObjekt(nummer), Text(std::make_unique<std::string>("frei mich")) {}
    std::unique_ptr<std::string> Text;
};

int NummerVergleich(const TObjekt* a, const TObjekt* b) {
    // Three-way result of -1, 0 or 1 without subtracting. For example, 5 against 2 gives 1 - 0 =
    // 1.
    return (a->Nummer > b->Nummer) - (a->Nummer < b->Nummer);
}

class MyList : public ::testing::Test {
protected:
    void SetUp() override { Lebende = 0; }
    void TearDown() override { EXPECT_EQ(Lebende, 0) << "Objekte nicht freigegeben"; }
};

}  // namespace

TEST_F(MyList, ZerstoerenUndClearGebenAlleFrei) {
    {
        TMyList<TObjekt> liste;
        liste.Add(std::make_unique<TObjekt>(1));
        liste.Add(std::make_unique<TAbgeleitet>(2));
        // A null entry is accepted and counted, but creates no object, so the live count stays at
        // 2.
        liste.Add(nullptr);
        EXPECT_EQ(Lebende, 2);
        // Clear frees both objects, passes over the null entry and leaves an empty list that can
        // still be used.
        liste.Clear();
        EXPECT_EQ(Lebende, 0);
        EXPECT_EQ(liste.Count(), 0);
        liste.Add(std::make_unique<TAbgeleitet>(3));
        // Inserting at 0 shifts the 3 to index 1. Both items are freed by the list's destructor
        // when the block ends.
        liste.Insert(0, std::make_unique<TObjekt>(4));
        EXPECT_EQ(liste[0]->Nummer, 4);
    }
    EXPECT_EQ(Lebende, 0);
}

TEST_F(MyList, FreeAndDelete) {
    TMyList<TObjekt> liste;
    for (int i = 0; i < 3; ++i) liste.Add(std::make_unique<TObjekt>(i));
    // Both -1 and 3 lie outside the three items. FreeAndDelete must then neither throw nor touch
    // the list or its objects.
    for (int aussen : {-1, 3}) {
        liste.FreeAndDelete(aussen);
        EXPECT_EQ(liste.Count(), 3);
        EXPECT_EQ(Lebende, 3);
    }
    // Frees item 1, and the item numbered 2 moves down to index 1.
    liste.FreeAndDelete(1);
    EXPECT_EQ(Lebende, 2);
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste[1]->Nummer, 2);
    liste.Add(nullptr);
    // Index 2 holds the null entry added just before. It is removed without anything being freed,
    // so Count drops from 3 back to 2.
    liste.FreeAndDelete(2);
    EXPECT_EQ(liste.Count(), 2);
}

TEST_F(MyList, SchlichtesLoeschenGibtNichtFrei) {
    TMyList<TObjekt> liste;
    liste.Add(std::make_unique<TObjekt>(1));
    liste.Add(std::make_unique<TObjekt>(2));
    // Takes ownership of item 0 first, because Delete only drops the pointer. The unique_ptr then
    // frees the object before TearDown checks the count.
    std::unique_ptr<TObjekt> erstes(liste[0]);
    liste.Delete(0);
    EXPECT_EQ(Lebende, 2);
    // Extract removes the entry and hands ownership back to the caller.
    std::unique_ptr<TObjekt> zweites = liste.Extract(0);
    EXPECT_TRUE(liste.IsEmpty());
    EXPECT_EQ(zweites->Nummer, 2);
    EXPECT_EQ(Lebende, 2);
}

TEST_F(MyList, FreeItemsLaesstIndizesStehenClearLeertSie) {
    TMyList<TObjekt> liste;
    // One compare function gives one sorted index. IdxAdd appends the item and records it in that
    // index.
    liste.IdxInit({NummerVergleich});
    liste.IdxAdd(std::make_unique<TObjekt>(5));
    liste.IdxAdd(std::make_unique<TObjekt>(2));
    // FreeItems frees and removes the items but keeps the index, so the index still has 2 entries
    // against 0 items.
    liste.FreeItems();
    EXPECT_EQ(Lebende, 0);
    EXPECT_EQ(liste.Count(), 0);
    EXPECT_EQ(liste.IdxGetIndex(NummerVergleich)->Count(), 2);
    TObjekt key(2);
    try {
        // The binary search compares the two lengths first and throws EListError naming both, here
        // 0 and 2.
        liste.IdxBinIndexOf(&key, NummerVergleich);
        FAIL() << "stale index not detected";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message,
                  "Liste und Index sind unterschiedlich lang in TEnhList.IdxBinIndexOf (0 und 2).");
    }
    // Clear empties the index too, so the search finds nothing and returns -1.
    liste.Clear();
    EXPECT_EQ(liste.IdxBinIndexOf(&key, NummerVergleich), -1);
}

TEST_F(MyList, MisslungenesEinfuegenGibtDasObjektFrei) {
    TMyList<TObjekt> liste;
    liste.IdxInit({NummerVergleich});
    liste.IdxAdd(std::make_unique<TObjekt>(1));
    // Plain Add skips the index, leaving 2 items against 1 index entry.
    liste.Add(std::make_unique<TObjekt>(2));  // index now stale
    // Each failing call must free the object it was handed. IdxAdd and IdxInsert fail on the stale
    // index, and Insert fails on index 7 past Count 2. The live count and Count therefore stay at
    // 2.
    EXPECT_THROW(liste.IdxAdd(std::make_unique<TObjekt>(3)), EListError);
    EXPECT_THROW(liste.IdxInsert(0, std::make_unique<TObjekt>(3)), EListError);
    EXPECT_THROW(liste.Insert(7, std::make_unique<TObjekt>(3)), EListError);
    EXPECT_EQ(Lebende, 2);
    EXPECT_EQ(liste.Count(), 2);
}

TEST_F(MyList, TypisierteSucheMitAbgeleitetemSchluessel) {
    TMyList<TObjekt> liste;
    liste.IdxInit({NummerVergleich});
    // List positions follow the order of adding (7 at 0, 3 at 1, 9 at 2), while the index orders
    // the items by Nummer.
    for (int n : {7, 3, 9}) liste.IdxAdd(std::make_unique<TAbgeleitet>(n));
    TAbgeleitet key(9);
    // The key is a TAbgeleitet, and the result is the stored object at list position 2, not the
    // key.
    TObjekt* gefunden = liste.IdxBinFind(&key, NummerVergleich);
    ASSERT_NE(gefunden, nullptr);
    EXPECT_EQ(gefunden, liste[2]);
    // Returns the removed item's list position (2) and gives up ownership, so the test must delete
    // it itself.
    EXPECT_EQ(liste.IdxBinRemove(&key, NummerVergleich), 2);
    delete gefunden;  // taken out by IdxBinRemove, no longer owned
    int summe = 0;
    for (const TObjekt* o : liste) summe += o->Nummer;
    // The remaining items are 7 and 3, giving 10.
    EXPECT_EQ(summe, 10);
    // After Sort the list is 3, 7. BinInsert places 5 between them and returns 1, and Last stays
    // 7.
    liste.Sort(NummerVergleich);
    EXPECT_EQ(liste.First()->Nummer, 3);
    EXPECT_EQ(liste.BinInsert(std::make_unique<TObjekt>(5), NummerVergleich), 1);
    EXPECT_EQ(liste.Last()->Nummer, 7);
}

namespace {

struct TVorspann {
    virtual ~TVorspann() = default;
    // The fill values give the first base a real size ahead of the TObjekt part.
    long long Fuellung[3] = {7, 7, 7};
};

// A derived item whose TObjekt part does not start at its own address.
struct TMitVorspann : TVorspann, TObjekt {
    TMitVorspann(int nummer, std::string name) : TObjekt(nummer), Name(std::move(name)) {}
    std::string Name;
};

int NameVergleich(const TMitVorspann* a, const TMitVorspann* b) {
    return a->Name.compare(b->Name);
}

}  // namespace

TEST_F(MyList, CompareFunktionAufAbgeleiteterKlasse) {
    TMyList<TObjekt> liste;
    // Two compare functions with different parameter types build two separate indices.
    liste.IdxInit({NummerVergleich, NameVergleich});
    liste.IdxAdd(std::make_unique<TMitVorspann>(3, "Markt"));
    liste.IdxAdd(std::make_unique<TMitVorspann>(1, "Zoo"));
    // Plain Add leaves "Anger" out of both indices. IdxSortAll then rebuilds them over all three
    // items.
    liste.Add(std::make_unique<TMitVorspann>(2, "Anger"));
    liste.IdxSortAll();
    // The name index holds list positions in name order: Anger at 2, Markt at 0, Zoo at 1.
    EXPECT_EQ(
        std::vector<int>(liste.IdxGetIndex(NameVergleich)->begin(), liste.IdxGetIndex(NameVergleich)->end()),
        (std::vector<int>{2, 0, 1}));
    const TMitVorspann key(0, "Zoo");
    TMitVorspann* gefunden = liste.IdxBinFind(&key, NameVergleich);
    ASSERT_NE(gefunden, nullptr);
    EXPECT_EQ(gefunden->Nummer, 1);
    EXPECT_EQ(static_cast<TObjekt*>(gefunden), liste[1]);
    // Returns 2, the slot of the equal "Zoo" entry itself rather than the slot after it.
    EXPECT_EQ(liste.IdxBinInsertPos(&key, NameVergleich), 2);
    // Sort reorders the list itself to Anger, Markt, Zoo, so Nummer 2 comes first and "Zoo" is
    // found at 2.
    liste.Sort(NameVergleich);
    EXPECT_EQ(liste[0]->Nummer, 2);
    EXPECT_EQ(liste.BinIndexOf(&key, NameVergleich), 2);
    // "Bahnhof" falls between "Anger" and "Markt", so BinInsert returns 1.
    EXPECT_EQ(liste.BinInsert(std::make_unique<TMitVorspann>(4, "Bahnhof"), NameVergleich), 1);
    EXPECT_EQ(static_cast<TMitVorspann*>(liste[1])->Name, "Bahnhof");
}
