#pragma once
// TMyList<T>: the list that owns its items, the base of the system's data lists. It is a TEnhList<T> (so
// it carries the sorted indexes of TEnhList) that frees its items when it is cleared or destroyed.
//
// Ownership: an item is owned from the moment it is added (Add, Insert, IdxAdd, IdxInsert, BinInsert,
// SetItem) until FreeAndDelete, Clear, FreeItems or the list's destruction frees it. The plain slot
// operations inherited from the base (Delete, Remove, IdxDelete, IdxBinRemove, SetItem over an old item)
// do not free: an item taken out that way is no longer owned, and its taker frees it (Extract hands it
// over as a std::unique_ptr). Slots may hold nullptr.
//
// T may be a base class; the list then deletes through T*, so T needs a virtual destructor.
#include <memory>
#include <type_traits>

#include "foundation/listen/EnhList.h"

template <class T>
class TMyList : public TEnhList<T> {
    static_assert(!std::is_void_v<T>, "TMyList owns typed items");
    using Basis = TEnhList<T>;

public:
    TMyList() = default;
    ~TMyList() override { FreeItems(); }

    using Basis::Add;
    using Basis::BinInsert;
    using Basis::IdxAdd;
    using Basis::IdxInsert;
    using Basis::Insert;
    // The same, taking the item from an owner; the item is freed when the list cannot take it.
    int Add(std::unique_ptr<T> item) { return Uebernehmen(Basis::Add(item.get()), item); }
    void Insert(int index, std::unique_ptr<T> item) {
        Basis::Insert(index, item.get());
        item.release();
    }
    int IdxAdd(std::unique_ptr<T> item) { return Uebernehmen(Basis::IdxAdd(item.get()), item); }
    void IdxInsert(int index, std::unique_ptr<T> item) {
        Basis::IdxInsert(index, item.get());
        item.release();
    }
    template <TListenTyp<T> U>
    int BinInsert(std::unique_ptr<std::type_identity_t<U>> item, TListCompare<U> compare) {
        return Uebernehmen(Basis::template BinInsert<U>(item.get(), compare), item);
    }

    // Takes the item out of the list (plain delete; indexes untouched) and hands it to the caller.
    std::unique_ptr<T> Extract(int index) {
        std::unique_ptr<T> item(this->Items(index));
        this->Delete(index);
        return item;
    }

    // Frees every item, sets every slot to nullptr, then packs the list (Count 0); indexes untouched.
    virtual void FreeItems() {
        for (void*& slot : this->FList) {
            delete static_cast<T*>(slot);
            slot = nullptr;
        }
        this->Pack();
    }
    // FreeItems, then the clear of TEnhList (which empties the indexes). The clear every data list uses.
    void Clear() override {
        FreeItems();
        Basis::Clear();
    }
    // Frees the item at the position and deletes its slot; a position outside 0..Count-1 is ignored.
    // Indexes untouched.
    virtual void FreeAndDelete(int index) {
        if (index < 0 || index >= this->Count()) return;
        void*& slot = this->FList[static_cast<std::size_t>(index)];
        delete static_cast<T*>(slot);
        slot = nullptr;
        this->Delete(index);
    }

private:
    template <class U>
    static int Uebernehmen(int position, std::unique_ptr<U>& item) {
        item.release();
        return position;
    }
};
