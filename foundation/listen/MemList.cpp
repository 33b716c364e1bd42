/*
 * Keeps fixed-size records as raw bytes in one block: FCount records are in use out of FCapacity
 * allocated, and FMaxCount, set once from the item size, caps both. Add grows the block in steps
 * through Wachsen and SetCapacity, and every capacity change reallocates, so pointers from Items
 * go stale. Exchange and Sort move whole records through the lazily made FSwap buffer, and the
 * stream methods move the used records in one read or write.
 */
#include "foundation/listen/MemList.h"

#include <algorithm>
#include <cstring>

#include "foundation/system/Fehler.h"

namespace {

[[noreturn]] void IndexFehler(int index) {
    throw EListError("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
}

}  // namespace

TMemList::TMemList(int itemSize) : FItemSize(itemSize), FMaxCount(0) {
    if (itemSize < 1) throw EListError("Ungültige ItemSize in TMemList.Create().");
    // For itemSize 8: 134217727 / 8 = 16777215, times 4 = 67108860, minus 1 gives a MaxCount of
    // 67108859 records.
    FMaxCount = (134217727 / itemSize) * 4 - 1;
}

TMemList::~TMemList() = default;

void TMemList::Clear() {
    FBlock.reset();
    FCapacity = 0;
    FCount = 0;
    FSwap.reset();
}

void TMemList::SetCapacity(int n) {
    // Equal capacity returns without reallocating, so the block and Items pointers stay; an n
    // below Count cuts records off the end.
    if (n < 0 || n > FMaxCount || n == FCapacity) return;
    std::unique_ptr<std::uint8_t[]> neu;
    const int behalten = std::min(FCount, n);
    if (n > 0) {
        neu.reset(new std::uint8_t[static_cast<std::size_t>(n) * static_cast<std::size_t>(FItemSize)]);
        if (behalten > 0)
            std::memcpy(neu.get(), FBlock.get(), static_cast<std::size_t>(behalten) * FItemSize);
    }
    FBlock = std::move(neu);
    FCapacity = n;
    FCount = behalten;
}

std::uint8_t* TMemList::Items(int index) {
    if (index < 0 || index >= FCount || !FBlock) return nullptr;
    return FBlock.get() + static_cast<std::size_t>(index) * FItemSize;
}

const std::uint8_t* TMemList::Items(int index) const {
    if (index < 0 || index >= FCount || !FBlock) return nullptr;
    return FBlock.get() + static_cast<std::size_t>(index) * FItemSize;
}

// Grows by 1 below 4, then 2, 4, 8 and from 64 on 16 slots: capacity 0 goes 1, 2, 3, 4, 6, and 20
// becomes 24.
void TMemList::Wachsen() {
    int delta;
    if (FCapacity < 4)
        delta = 1;
    else if (FCapacity < 16)
        delta = 2;
    else if (FCapacity < 32)
        delta = 4;
    else if (FCapacity < 64)
        delta = 8;
    else
        delta = 16;
    // The last step stops at MaxCount, so the block always holds the record that is being added.
    SetCapacity(static_cast<int>(std::min<std::int64_t>(std::int64_t{FCapacity} + delta, FMaxCount)));
}

void TMemList::Add(const void* record) {
    if (FCount >= FMaxCount)
        throw EListError(
            "TMemList kann keine weiteren Elemente aufnehmen (Max.: " + std::to_string(FMaxCount) + ").");
    std::unique_ptr<std::uint8_t[]> kopie;
    if (FCount == FCapacity) {
        // The record may lie inside the block that is about to move; keep a copy first.
        if (record) {
            kopie.reset(new std::uint8_t[static_cast<std::size_t>(FItemSize)]);
            std::memcpy(kopie.get(), record, static_cast<std::size_t>(FItemSize));
            record = kopie.get();
        }
        Wachsen();
    }
    // Count < Capacity holds here: either there was room, or Wachsen added at least one slot since
    // Count was below MaxCount.
    std::uint8_t* ziel = FBlock.get() + static_cast<std::size_t>(FCount) * FItemSize;
    if (record)
        std::memmove(ziel, record, static_cast<std::size_t>(FItemSize));
    else
        std::memset(ziel, 0, static_cast<std::size_t>(FItemSize));
    ++FCount;
}

void TMemList::GrowTo(int n, const void* record) {
    if (n < 0) n = 0;
    if (n > FCount) {
        // A record inside this array would move with the block; take a copy first.
        std::unique_ptr<std::uint8_t[]> kopie;
        if (record) {
            kopie.reset(new std::uint8_t[static_cast<std::size_t>(FItemSize)]);
            std::memcpy(kopie.get(), record, static_cast<std::size_t>(FItemSize));
        }
        // Reserving n at once lets the Add loop fill without stepwise growth; for n above MaxCount
        // SetCapacity does nothing and Add raises EListError on reaching MaxCount.
        SetCapacity(n);
        while (FCount < n) Add(kopie.get());
    } else {
        // No record is removed here; only capacity above Count is released.
        SetCapacity(FCount);
    }
}

void TMemList::Delete(int index) {
    if (index < 0 || index >= FCount) return;
    std::uint8_t* ziel = FBlock.get() + static_cast<std::size_t>(index) * FItemSize;
    // Shifts the records behind the position down one; Capacity and the bytes of the old last slot
    // remain.
    std::memmove(ziel, ziel + FItemSize, static_cast<std::size_t>(FCount - index - 1) * FItemSize);
    --FCount;
}

void TMemList::Assign(const TMemList* other) {
    if (!other) throw EListError("AList = NIL in TMemList.Assign().");
    if (other->FItemSize != FItemSize) throw EListError("Ungleiche ItemSize in TMemList.Assign().");
    if (other == this) return;
    // Leaves exactly as many slots as the source has records (or keeps the block when the capacity
    // already matches), and the copy then fills them; an empty source frees the block.
    SetCapacity(other->FCount);
    if (other->FCount > 0)
        std::memcpy(FBlock.get(), other->FBlock.get(), static_cast<std::size_t>(other->FCount) * FItemSize);
    FCount = other->FCount;
}

void TMemList::Exchange(int index1, int index2) {
    if (index1 < 0 || index1 >= FCount) IndexFehler(index1);
    if (index2 < 0 || index2 >= FCount) IndexFehler(index2);
    if (index1 == index2) return;
    // The swap buffer is made on the first exchange and reused until Clear frees it.
    if (!FSwap) FSwap.reset(new std::uint8_t[static_cast<std::size_t>(FItemSize)]);
    const std::size_t groesse = static_cast<std::size_t>(FItemSize);
    std::uint8_t* a = Items(index1);
    std::uint8_t* b = Items(index2);
    std::memcpy(FSwap.get(), a, groesse);
    std::memcpy(a, b, groesse);
    std::memcpy(b, FSwap.get(), groesse);
}

void TMemList::Sort(const TCompare& compare) {
    if (FCount < 2) return;
    // Quicksort with the pivot as a reference into the block: when an exchange moves the pivot record,
    // the reference follows it.
    auto sortieren = [&](auto& self, int l, int r) -> void {
        do {
            int i = l;
            int j = r;
            int pivot = (l + r) / 2;
            do {
                // the bounds only matter for a compare function that is not consistent
                while (i < r && compare(Items(i), Items(pivot)) < 0) ++i;
                while (j > l && compare(Items(j), Items(pivot)) > 0) --j;
                if (i <= j) {
                    if (i != j) {
                        Exchange(i, j);
                        if (pivot == i)
                            pivot = j;
                        else if (pivot == j)
                            pivot = i;
                    }
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (l < j) self(self, l, j);
            l = i;
        } while (l < r);
    };
    sortieren(sortieren, 0, FCount - 1);
}

bool TMemList::ReadFromStream(std::istream& stream, int n) {
    if (n <= 0) return true;
    if (n > FMaxCount) return false;
    const std::size_t bytes = static_cast<std::size_t>(n) * static_cast<std::size_t>(FItemSize);
    try {
        // Check the bytes present behind the position before the block is made, so a damaged count
        // neither allocates a huge block nor reads beyond the stream.
        const std::istream::pos_type pos = stream.tellg();
        if (pos == std::istream::pos_type(-1)) return false;
        stream.seekg(0, std::ios::end);
        const std::istream::pos_type ende = stream.tellg();
        // The position is restored, so the read starts where the caller left the stream.
        stream.seekg(pos);
        if (!stream || ende == std::istream::pos_type(-1)) return false;
        // For n = 10 records of 6 bytes, 60 bytes must remain between the position and the end;
        // with 50 remaining this returns false.
        if (ende - pos < static_cast<std::streamoff>(bytes)) return false;

        SetCapacity(n);
        // Count is set before reading, so a short read still leaves n records, the unread ones
        // zeroed.
        FCount = n;
        stream.read(reinterpret_cast<char*>(FBlock.get()), static_cast<std::streamsize>(bytes));
        const std::size_t gelesen = static_cast<std::size_t>(stream.gcount());
        if (gelesen < bytes) {
            std::memset(FBlock.get() + gelesen, 0, bytes - gelesen);  // no undefined records
            return false;
        }
        return static_cast<bool>(stream);
    } catch (const std::exception&) {
        return false;
    }
}

void TMemList::ReadFromStream(std::istream& stream, int n, const std::string& dateiName) {
    if (!ReadFromStream(stream, n))
        throw EInOutError(dateiName, "Die Datei ist unvollständig oder beschädigt (" + std::to_string(n) +
                                         " Datensätze zu " + std::to_string(FItemSize) + " Bytes erwartet).");
}

bool TMemList::WriteToStream(std::ostream& stream, int n) const {
    if (n == -1) n = FCount;
    return WriteRangeToStream(stream, 0, n);
}

bool TMemList::WriteRangeToStream(std::ostream& stream, int first, int n) const {
    if (n == -1) n = FCount - first;
    if (n <= 0) return true;
    // With Count 5 and first 3, n = -1 writes 2 records; n = 3 fails because only 2 lie behind
    // position 3.
    if (first < 0 || first > FCount || n > FCount - first) return false;
    try {
        stream.write(reinterpret_cast<const char*>(Items(first)),
                     static_cast<std::streamsize>(n) * static_cast<std::streamsize>(FItemSize));
        return static_cast<bool>(stream);
    } catch (const std::exception&) {
        return false;
    }
}

double TNewDoubleList::Items(int index) const {
    const std::uint8_t* p = TMemList::Items(index);
    if (!p) IndexFehler(index);
    // Copying the bytes into a double avoids reading through a byte pointer that may not be
    // aligned for a double.
    double value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

void TNewDoubleList::Add(double value) {
    TMemList::Add(&value);
}
