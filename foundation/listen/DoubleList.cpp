/*
 * Stores the values in a vector and bounds-checks every access with EListError. It fills from
 * comma text by splitting with TMyStringList and parsing each item strictly.
 */
#include "foundation/listen/DoubleList.h"

#include <charconv>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Zahltexte.h"

namespace {

[[noreturn]] void BereichsFehler() {
    throw EListError("Index außerhalb des gültigen Bereichs (TDoubleList).");
}

// A text item as a floating value with '.' as decimal point: optional sign, digits with an optional
// fraction, an optional exponent, nothing else.
double ItemZuDouble(const std::string& item) {
    double wert = 0;
    // from_chars rejects a leading '+', so that sign is skipped: "+2.5" is parsed from "2.5".
    const std::size_t zahlAnfang = !item.empty() && item[0] == '+' ? 1 : 0;
    if (IstDezimalzahl(item, '.')) {
        const auto [ptr, ergebnis] =
            std::from_chars(item.data() + zahlAnfang, item.data() + item.size(), wert);
        // The whole item must be consumed, and an out-of-range value such as "1e999" fails
        // from_chars and falls through to the error.
        if (ergebnis == std::errc() && ptr == item.data() + item.size()) return wert;
    }
    throw EConvertError(item + " ist kein gültiger Fließkommawert (TDoubleList.SetSpaceText).");
}

}  // namespace

double TDoubleList::Get(int index) const {
    if (!IndexValid(index)) BereichsFehler();
    return FWerte[static_cast<std::size_t>(index)];
}

void TDoubleList::Put(int index, double wert) {
    if (!IndexValid(index)) BereichsFehler();
    FWerte[static_cast<std::size_t>(index)] = wert;
}

void TDoubleList::Insert(int index, double wert) {
    // The full-list check comes before the range check, so a full list raises "voll" for any
    // index.
    if (Count() >= MaxCount()) throw EListError("Liste ist voll (TDoubleList.Insert).");
    if (index < 0 || index > Count()) BereichsFehler();
    FWerte.insert(FWerte.begin() + index, wert);
}

int TDoubleList::IndexOf(double wert) const {
    for (int i = 0; i < Count(); ++i)
        if (FWerte[static_cast<std::size_t>(i)] == wert) return i;
    return -1;
}

void TDoubleList::Assign(const TDoubleList& andere) {
    if (&andere != this) FWerte = andere.FWerte;
}

void TDoubleList::SetSpaceText(std::string_view text) {
    TMyStringList items;
    items.SetSpaceText(text);
    FWerte.clear();
    // Each item goes through Add, so more than 32767 items raise the full-list error.
    for (const std::string& item : items) Add(ItemZuDouble(item));
}
