#pragma once
// The distinct (line, transport mode) pairs named by the trip attributes of a book-form line timetable:
// the heading of the printed and exported table shows a symbol for each.
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"

class TBuchplanFahrtAttrLinie {
public:
    TBuchplanFahrtAttrLinie() = default;
    TBuchplanFahrtAttrLinie(std::string linie, std::uint8_t vmittel)
        : Linie(std::move(linie)), VMittel(vmittel) {}
    virtual ~TBuchplanFahrtAttrLinie() = default;

    std::string Linie;
    std::uint8_t VMittel = 0;
};

class TBuchplanFahrtAttrLinien : public TMyList<TBuchplanFahrtAttrLinie> {
public:
    // Position of the pair (line compared case-sensitively), -1 when none; linear.
    int IndexOf(const std::string& linie, std::uint8_t vmittel) const;
    // The position of the pair, appended when it is not there yet.
    int Hinzufuegen(const std::string& linie, std::uint8_t vmittel);
    // By transport mode ascending, then by line name (ordinal, case-sensitive).
    void Sortieren();
};
