/*
 * Keeps the distinct (line, transport mode) pairs. Hinzufuegen finds a pair with the linear
 * IndexOf and appends it only when it is absent, so each pair appears once. Positions stay stable
 * until Sortieren reorders the list by mode, then by line.
 */
#include "line_outputs/buchfahrplan/BuchplanFahrtAttrLinien.h"

namespace {

int NachVMittelUndLinie(const TBuchplanFahrtAttrLinie* a, const TBuchplanFahrtAttrLinie* b) {
    // The mode decides first: mode 1 sorts before mode 3, whatever the line names are.
    if (a->VMittel != b->VMittel) return a->VMittel < b->VMittel ? -1 : 1;
    const int c = a->Linie.compare(b->Linie);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int TBuchplanFahrtAttrLinien::IndexOf(const std::string& linie, std::uint8_t vmittel) const {
    for (int i = 0; i < Count(); ++i) {
        const TBuchplanFahrtAttrLinie* item = Items(i);
        if (item && item->VMittel == vmittel && item->Linie == linie) return i;
    }
    return -1;
}

int TBuchplanFahrtAttrLinien::Hinzufuegen(const std::string& linie, std::uint8_t vmittel) {
    const int pos = IndexOf(linie, vmittel);
    if (pos >= 0) return pos;
    return Add(std::make_unique<TBuchplanFahrtAttrLinie>(linie, vmittel));
}

void TBuchplanFahrtAttrLinien::Sortieren() {
    Sort(&NachVMittelUndLinie);
}
