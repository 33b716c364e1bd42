#pragma once
// TDoubleList: a small list of 8-byte floating values (at most 32767), e.g. dates or column positions.
// Range errors raise EListError "Index außerhalb des gültigen Bereichs (TDoubleList).".
#include <string_view>
#include <vector>

class TDoubleList {
public:
    static constexpr int ItemSize() { return 8; }
    static constexpr int MaxCount() { return 32767; }

    int Count() const { return static_cast<int>(FWerte.size()); }
    bool IsEmpty() const { return FWerte.empty(); }
    bool IndexValid(int index) const { return index >= 0 && index < Count(); }

    double Get(int index) const;
    void Put(int index, double wert);
    double operator[](int index) const { return Get(index); }
    // Insert at Count.
    void Add(double wert) { Insert(Count(), wert); }
    // Inserts at 0..Count; a full list raises EListError "Liste ist voll (TDoubleList.Insert).".
    void Insert(int index, double wert);
    // First position holding exactly the value, -1 when absent.
    int IndexOf(double wert) const;
    // The last value; an empty list raises the range error.
    double Last() const { return Get(Count() - 1); }
    void Clear() { FWerte.clear(); }
    // Clear, then every value of the other list.
    void Assign(const TDoubleList& andere);
    // Clear, then read a comma text (items separated by ',' and/or blanks) and add each item read with '.'
    // as decimal point; an item that does not read raises EConvertError
    // "<item> ist kein gültiger Fließkommawert (TDoubleList.SetSpaceText)." (the values before it stay).
    void SetSpaceText(std::string_view text);

    const std::vector<double>& Werte() const { return FWerte; }

private:
    std::vector<double> FWerte;
};
