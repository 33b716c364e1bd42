#pragma once
// TIntegerListList: an owning list of integer lists (rows of a matrix, legs of a journey). Members may be
// nullptr.
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"

class TIntegerListList : public TMyList<TIntegerList> {
public:
    // Inherited typed access: Items(i) is the member at a position, SetItem replaces the member reference
    // (the old member is not freed), Last() is nullptr when the list is empty.

    // Clears itself (freeing its members), then appends a new copy of every member of the source (a
    // nullptr member stays nullptr); a nullptr source leaves the list empty.
    void Assign(const TIntegerListList* quelle);
    void Assign(const TIntegerListList& quelle) { Assign(&quelle); }
    // Position of the first member that IsEqual to the list, -1 if none.
    int IndexOfList(const TIntegerList& liste) const;
    bool ContainsList(const TIntegerList& liste) const { return IndexOfList(liste) >= 0; }
    // Members ascending by their Count (not stable); nullptr members come first.
    void SortByCount();
};
