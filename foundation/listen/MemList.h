#pragma once
// A growable array of fixed-size binary records kept in one contiguous block, so that a whole array goes
// to and from a file in one read or write. The records are raw bytes; the array never interprets them.
// The binary files are little-endian, as is the host (checked below), so a block is the file's bytes.
#include <bit>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

static_assert(std::endian::native == std::endian::little, "the record blocks are little-endian");

class TMemList {
public:
    // Compares two records: negative, 0 or positive.
    using TCompare = std::function<int(const std::uint8_t*, const std::uint8_t*)>;

    // itemSize: bytes per record (at least 1, EListError otherwise).
    explicit TMemList(int itemSize);
    virtual ~TMemList();
    TMemList(const TMemList&) = delete;
    TMemList& operator=(const TMemList&) = delete;

    int Count() const { return FCount; }
    int Capacity() const { return FCapacity; }
    int ItemSize() const { return FItemSize; }
    int MaxCount() const { return FMaxCount; }
    bool IsEmpty() const { return FCount == 0; }

    // Capacity 0 (block freed, Count 0), swap buffer freed.
    void Clear();
    // Nothing when n < 0, n > MaxCount or n = Capacity; else a new block keeps the first min(Count, n)
    // records and Count becomes min(Count, n).
    void SetCapacity(int n);
    // The record at the position; nullptr outside 0..Count-1. Valid until the next change of Capacity.
    std::uint8_t* Items(int index);
    const std::uint8_t* Items(int index) const;
    // Appends a copy of the record (ItemSize bytes), or a zero-filled record for nullptr.
    void Add(const void* record);
    // Appends records (copies of record, zeros for nullptr) until Count = n; with n <= Count only
    // spare capacity is dropped. A negative n counts as 0.
    void GrowTo(int n, const void* record);
    // A position outside 0..Count-1 is ignored; Capacity stays.
    void Delete(int index);
    // Copies all records of the other array (same ItemSize; EListError otherwise or for nullptr).
    void Assign(const TMemList* other);
    // Swaps two records; both positions must be valid (EListError otherwise).
    void Exchange(int index1, int index2);
    // Quicksort in place; not stable.
    void Sort(const TCompare& compare);

    // Reads n records as one block from the stream's current position into the array (Count = n).
    // True for n <= 0 without reading. False, with the array unchanged, when n > MaxCount or the
    // stream holds fewer than n * ItemSize bytes behind its position; false when the read fails.
    bool ReadFromStream(std::istream& stream, int n);
    // The same, but a failed read raises EInOutError naming the file.
    void ReadFromStream(std::istream& stream, int n, const std::string& dateiName);
    // Writes the first n records (n = -1: all) as one block; true for n <= 0 without writing; false
    // when the write fails or n exceeds Count.
    bool WriteToStream(std::ostream& stream, int n = -1) const;
    // Writes n records from position first on (n = -1: up to Count); true for n <= 0; false when the
    // write fails or the range lies outside the records.
    bool WriteRangeToStream(std::ostream& stream, int first, int n = -1) const;

private:
    void Wachsen();

    std::unique_ptr<std::uint8_t[]> FBlock;
    int FCapacity = 0;
    int FCount = 0;
    int FItemSize;
    int FMaxCount;
    std::unique_ptr<std::uint8_t[]> FSwap;
};

// A TMemList of 8-byte IEEE floating values.
class TNewDoubleList : public TMemList {
public:
    TNewDoubleList() : TMemList(8) {}
    // The value at a valid position (EListError otherwise).
    double Items(int index) const;
    void Add(double value);
};
