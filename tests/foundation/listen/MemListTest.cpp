// The array of fixed-size records: growth, editing, sorting and block reads and writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "foundation/listen/MemList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "tests/common/TempOrdner.h"

namespace {

// memcpy reads an int from the byte record without alignment or aliasing issues. It assumes 4-byte
// records.
std::int32_t Wert(const TMemList& l, int i) {
    std::int32_t v;
    std::memcpy(&v, l.Items(i), 4);
    return v;
}

void AddWert(TMemList& l, std::int32_t v) {
    // Add copies ItemSize bytes from the pointer, so the local v may go out of scope afterwards.
    l.Add(&v);
}

std::vector<std::int32_t> Werte(const TMemList& l) {
    std::vector<std::int32_t> result;
    for (int i = 0; i < l.Count(); ++i) result.push_back(Wert(l, i));
    return result;
}

// Returns the list so a fill can be used inside an expression.
TMemList& Fuellen(TMemList& l, const std::vector<std::int32_t>& werte) {
    for (auto v : werte) AddWert(l, v);
    return l;
}

// Compares by value and returns -1, 0 or 1, the form Sort expects.
int VergleicheInt(const std::uint8_t* a, const std::uint8_t* b) {
    std::int32_t x, y;
    std::memcpy(&x, a, 4);
    std::memcpy(&y, b, 4);
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

TEST(MemList, NeuIstLeerMitMaxCountAusItemSize) {
    TMemList acht(8);
    EXPECT_EQ(acht.ItemSize(), 8);
    EXPECT_EQ(acht.MaxCount(), 67108859);
    EXPECT_EQ(acht.Capacity(), 0);
    EXPECT_TRUE(acht.IsEmpty());
    // Reading past the end of a TMemList gives nullptr rather than an exception.
    EXPECT_EQ(acht.Items(0), nullptr);
    EXPECT_EQ(TMemList(1).MaxCount(), 536870907);
    EXPECT_EQ(TMemList(6).MaxCount(), 89478483);
    // A record size of 0 is refused when the list is constructed.
    EXPECT_THROW(TMemList(0), EListError);
}

TEST(MemList, WachstumsstufenBeimAnhaengen) {
    TMemList l(4);
    std::vector<int> kapazitaeten;
    for (int i = 0; i < 10; ++i) {
        AddWert(l, i);
        kapazitaeten.push_back(l.Capacity());
    }
    // Up to 4 the capacity grows one record at a time, then two at a time.
    EXPECT_EQ(kapazitaeten, (std::vector<int>{1, 2, 3, 4, 6, 6, 8, 8, 10, 10}));

    std::vector<int> stufen;
    for (int i = 10; i < 100; ++i) {
        const int vorher = l.Capacity();
        AddWert(l, i);
        if (l.Capacity() != vorher) stufen.push_back(l.Capacity());
    }
    // The increment doubles each time the capacity passes a power of two: steps of 2 up to 16, 4
    // up to 32, 8 up to 64, then 16.
    EXPECT_EQ(stufen, (std::vector<int>{12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 112}));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Wert(l, i), i);
}

TEST(MemList, AddKopiertOderNullt) {
    TMemList l(3);
    const std::uint8_t rec[3] = {1, 2, 3};
    l.Add(rec);
    // A null source appends a record of zero bytes.
    l.Add(nullptr);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(std::memcmp(l.Items(0), rec, 3), 0);
    const std::uint8_t null[3] = {0, 0, 0};
    EXPECT_EQ(std::memcmp(l.Items(1), null, 3), 0);
    EXPECT_EQ(l.Items(2), nullptr);
    EXPECT_EQ(l.Items(-1), nullptr);
}

TEST(MemList, AddBeiMaxCountIstListenfehler) {
    // With records this large even the first Add exceeds MaxCount. The refused Add leaves Count at
    // 0.
    TMemList l(134217728);  // records too large for any: MaxCount -1
    try {
        l.Add(nullptr);
        FAIL() << "keine Ausnahme";
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "TMemList kann keine weiteren Elemente aufnehmen (Max.: -1).");
    }
    EXPECT_EQ(l.Count(), 0);
}

TEST(MemList, DeleteBehaeltKapazitaet) {
    TMemList l(4);
    Fuellen(l, {1, 2, 3, 4, 5});
    const int kap = l.Capacity();
    l.Delete(1);
    EXPECT_EQ(Werte(l), (std::vector<std::int32_t>{1, 3, 4, 5}));
    EXPECT_EQ(l.Capacity(), kap);
    // The first Delete(3) removes 5. The second, on three records, and Delete(-1) are out of range
    // and are silently ignored.
    l.Delete(3);
    l.Delete(3);
    l.Delete(-1);
    EXPECT_EQ(Werte(l), (std::vector<std::int32_t>{1, 3, 4}));
}

TEST(MemList, SetCapacityKuerztCountUndIgnoriertUngueltiges) {
    TMemList l(4);
    Fuellen(l, {1, 2, 3, 4, 5});
    // A capacity below Count cuts the list to its first three records.
    l.SetCapacity(3);
    EXPECT_EQ(l.Capacity(), 3);
    EXPECT_EQ(Werte(l), (std::vector<std::int32_t>{1, 2, 3}));
    // Negative values and values above MaxCount leave the capacity as it was.
    l.SetCapacity(-1);
    l.SetCapacity(l.MaxCount() + 1);
    EXPECT_EQ(l.Capacity(), 3);
    l.SetCapacity(0);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Items(0), nullptr);
}

TEST(MemList, GrowToFuelltAufOderGibtReserveFrei) {
    TMemList l(4);
    Fuellen(l, {7, 8, 9, 10, 11});
    // Per the growth steps, five records need capacity 6.
    EXPECT_EQ(l.Capacity(), 6);
    l.GrowTo(2, nullptr);  // smaller: Count stays, spare capacity goes
    EXPECT_EQ(l.Count(), 5);
    EXPECT_EQ(l.Capacity(), 5);

    const std::int32_t fuell = -3;
    l.GrowTo(8, &fuell);
    EXPECT_EQ(Werte(l), (std::vector<std::int32_t>{7, 8, 9, 10, 11, -3, -3, -3}));
    EXPECT_EQ(l.Capacity(), 8);

    // The source record lies inside the block that the growth replaces. Both new records still
    // come out as 7.
    l.GrowTo(10, l.Items(0));  // a record of the array itself survives the new block
    l.GrowTo(11, nullptr);
    EXPECT_EQ(Werte(l), (std::vector<std::int32_t>{7, 8, 9, 10, 11, -3, -3, -3, 7, 7, 0}));

    TMemList leer(4);
    leer.GrowTo(-5, nullptr);
    EXPECT_EQ(leer.Count(), 0);
}

TEST(MemList, AssignKopiertUndPrueft) {
    TMemList quelle(4), ziel(4), anders(2);
    Fuellen(quelle, {5, 6, 7});
    Fuellen(ziel, {1, 2, 3, 4, 5, 6});
    ziel.Assign(&quelle);
    EXPECT_EQ(Werte(ziel), (std::vector<std::int32_t>{5, 6, 7}));
    // Assign sets the capacity to the source's Count, shrinking it from 6 to 3.
    EXPECT_EQ(ziel.Capacity(), 3);
    try {
        ziel.Assign(nullptr);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "AList = NIL in TMemList.Assign().");
    }
    try {
        ziel.Assign(&anders);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "Ungleiche ItemSize in TMemList.Assign().");
    }
    // Assigning a list to itself leaves its contents unchanged.
    ziel.Assign(&ziel);
    EXPECT_EQ(Werte(ziel), (std::vector<std::int32_t>{5, 6, 7}));
    TMemList leer(4);
    ziel.Assign(&leer);
    EXPECT_TRUE(ziel.IsEmpty());
}

TEST(MemList, ExchangeUndClear) {
    TMemList l(4);
    Fuellen(l, {1, 2, 3});
    l.Exchange(0, 2);
    EXPECT_EQ(Werte(l), (std::vector<std::int32_t>{3, 2, 1}));
    // Exchange out of range throws, unlike Delete, which ignores it.
    EXPECT_THROW(l.Exchange(0, 3), EListError);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Capacity(), 0);
}

TEST(MemList, SortSortiertAuchMitGleichenWerten) {
    std::mt19937 zufall(42);
    // The sizes 0, 1 and 2 test the edges. Values within -20..20 give many duplicates at 1000
    // records.
    for (int n : {0, 1, 2, 3, 7, 100, 1000}) {
        std::vector<std::int32_t> werte;
        std::uniform_int_distribution<std::int32_t> verteilung(-20, 20);
        for (int i = 0; i < n; ++i) werte.push_back(verteilung(zufall));
        TMemList l(4);
        Fuellen(l, werte);
        l.Sort(VergleicheInt);
        std::sort(werte.begin(), werte.end());
        EXPECT_EQ(Werte(l), werte) << n;
    }
    TMemList absteigend(4);
    Fuellen(absteigend, {9, 8, 7, 6, 5, 4, 3, 2, 1});
    absteigend.Sort(VergleicheInt);
    EXPECT_EQ(Werte(absteigend), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(MemList, SortHaeltBeiWiderspruechlicherVergleichsfunktion) {
    TMemList l(4);
    Fuellen(l, {3, 1, 2, 5, 4});
    // The function is inconsistent. The test only requires that Sort ends and keeps all five
    // records.
    l.Sort([](const std::uint8_t*, const std::uint8_t*) { return -1; });
    EXPECT_EQ(l.Count(), 5);
}

// ---------------------------------------------------------------------------------------------------
// Block reads and writes

TEST(MemList, SchreibenUndLesenAlsEinBlock) {
    TempOrdner tmp;
    const std::string name = tmp.Text() + "BLOCK.BIN";
    TMemList l(4);
    Fuellen(l, {0x01020304, -1, 7, 8});
    {
        std::ofstream aus(DateiPfad(name), std::ios::binary);
        // Count 0 writes nothing. All four records make 16 bytes, the range 1..2 adds 8, from 3 to
        // the end adds 4, and count 0 adds nothing: 28 bytes in all.
        EXPECT_TRUE(l.WriteToStream(aus, 0));
        EXPECT_TRUE(l.WriteToStream(aus));
        EXPECT_TRUE(l.WriteRangeToStream(aus, 1, 2));
        EXPECT_TRUE(l.WriteRangeToStream(aus, 3));
        EXPECT_TRUE(l.WriteRangeToStream(aus, 2, 0));
    }
    const std::string bytes = tmp.Lesen("BLOCK.BIN");
    ASSERT_EQ(bytes.size(), 28u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x04\x03\x02\x01\xFF\xFF\xFF\xFF", 8));  // little-endian

    std::ifstream ein(DateiPfad(name), std::ios::binary);
    TMemList gelesen(4);
    // Reading zero records succeeds. The 4-record read then replaces the contents with the first
    // 16 bytes.
    EXPECT_TRUE(gelesen.ReadFromStream(ein, 0));
    EXPECT_TRUE(gelesen.ReadFromStream(ein, 4));
    EXPECT_EQ(Werte(gelesen), (std::vector<std::int32_t>{0x01020304, -1, 7, 8}));
    // The next three records are the range written earlier (-1, 7) followed by the tail (8).
    // Reading replaces the list, so the capacity is exactly 3.
    EXPECT_TRUE(gelesen.ReadFromStream(ein, 3));
    EXPECT_EQ(Werte(gelesen), (std::vector<std::int32_t>{-1, 7, 8}));
    EXPECT_EQ(gelesen.Capacity(), 3);
    EXPECT_FALSE(gelesen.ReadFromStream(ein, 1));  // the file is used up
}

TEST(MemList, WriteToStreamMitNullSchreibtNichts) {
    TMemList l(4);
    Fuellen(l, {1, 2});
    std::ostringstream aus;
    EXPECT_TRUE(l.WriteToStream(aus, 0));
    // A zero or negative count and an empty list all write nothing, and each still counts as
    // success.
    EXPECT_TRUE(l.WriteToStream(aus, -7));
    EXPECT_TRUE(aus.str().empty());
    TMemList leer(4);
    EXPECT_TRUE(leer.WriteToStream(aus));
    EXPECT_TRUE(aus.str().empty());
}

TEST(MemList, SchreibenJenseitsDerDatensaetzeOderFehlerGibtFalse) {
    TMemList l(4);
    Fuellen(l, {1, 2});
    std::ostringstream aus;
    // Ranges beyond the records or before 0 are refused before any byte is written, so the stream
    // stays empty.
    EXPECT_FALSE(l.WriteToStream(aus, 3));
    EXPECT_FALSE(l.WriteRangeToStream(aus, 1, 2));
    EXPECT_FALSE(l.WriteRangeToStream(aus, -1, 1));
    EXPECT_TRUE(aus.str().empty());

    std::ofstream zu;  // not open: the write fails
    EXPECT_FALSE(l.WriteToStream(zu));
    struct WerfenderPuffer : std::streambuf {
        std::streamsize xsputn(const char*, std::streamsize) override { throw std::runtime_error("voll"); }
        int overflow(int) override { throw std::runtime_error("voll"); }
    } puffer;
    std::ostream wirft(&puffer);
    // With badbit among its exceptions the ostream rethrows the buffer's exception. WriteToStream
    // must turn it into false.
    wirft.exceptions(std::ios::badbit);
    EXPECT_FALSE(l.WriteToStream(wirft));
}

TEST(MemList, KurzeDateiWirdAbgelehnt) {
    TempOrdner tmp;
    // Six bytes hold one whole 4-byte record and two stray bytes.
    tmp.Schreiben("kurz.bin", std::string("\x01\x00\x00\x00\x02\x00", 6));
    const std::string name = tmp.Text() + "KURZ.BIN";
    std::ifstream ein(DateiPfad(name), std::ios::binary);
    TMemList l(4);
    Fuellen(l, {9});
    EXPECT_FALSE(l.ReadFromStream(ein, 2));
    EXPECT_EQ(Werte(l), (std::vector<std::int32_t>{9}));  // unchanged
    // Huge counts are refused without reading; per the comment above, nothing is allocated.
    EXPECT_FALSE(l.ReadFromStream(ein, 500000000));       // a damaged count allocates nothing
    EXPECT_FALSE(l.ReadFromStream(ein, l.MaxCount() + 1));
    // The failed reads left the position at 0, so the read of one record below gets the first
    // value, 1.
    EXPECT_EQ(ein.tellg(), 0);  // the position stays

    try {
        // Given a file name, a short read throws EInOutError instead of returning false. The error
        // carries the name and shows it in display form.
        l.ReadFromStream(ein, 2, name);
        FAIL() << "keine Ausnahme";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, name);
        EXPECT_NE(std::string(e.what()).find(PfadFuerAnzeige(name)), std::string::npos);
    }
    EXPECT_TRUE(l.ReadFromStream(ein, 1));
    EXPECT_EQ(Werte(l), (std::vector<std::int32_t>{1}));
    // Reading zero records never fails, even with a name given.
    EXPECT_NO_THROW(l.ReadFromStream(ein, 0, name));
}

TEST(MemList, NewDoubleList) {
    TNewDoubleList l;
    EXPECT_EQ(l.ItemSize(), 8);
    l.Add(1.5);
    l.Add(-2.25e10);
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Items(0), 1.5);
    EXPECT_EQ(l.Items(1), -2.25e10);
    // The typed list throws when read out of range, unlike TMemList::Items, which returns nullptr.
    EXPECT_THROW(l.Items(2), EListError);
    std::ostringstream aus;
    EXPECT_TRUE(l.WriteToStream(aus));
    // WriteToStream writes the doubles as their raw 8 bytes.
    EXPECT_EQ(aus.str().substr(0, 8), std::string("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8));
}
