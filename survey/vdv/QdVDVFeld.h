#pragma once
// The columns of a VDV record class and the reading of one field of a `rec` row.
//
// A record class R lists its columns once, in the order in which its table asks for them:
//   static const std::array<TQdVDVFeld<R>, n> Felder;
// each entry naming the column and the field it sets. The field's type is the column's type: a 32-bit
// whole number, a byte (0 to 255), a 64-bit number or a text. The start values are the fields' own
// initialisers in the record class; reading, copying and emptying go through the list.
#include <cstdint>
#include <string>
#include <variant>

#include "foundation/listen/MyStringList.h"

// The reading of one field: `felder` is the field list of a `rec` row, `position` the column's attribute
// index + 1 (field 0 is the word "rec"). A position of 0 or below (a missing attribute) or beyond the last
// field, and an empty field, leave the target as it is, so the column keeps its start value. A number
// that is not a decimal whole number within the target's range leaves the target as it is and gives
// false; otherwise the result is true.
bool FeldLesen(const TMyStringList& felder, int position, std::int32_t& ziel);
bool FeldLesen(const TMyStringList& felder, int position, std::uint8_t& ziel);
bool FeldLesen(const TMyStringList& felder, int position, std::int64_t& ziel);
bool FeldLesen(const TMyStringList& felder, int position, std::string& ziel);

template <class R>
class TQdVDVFeld {
public:
    constexpr TQdVDVFeld(const char* name, std::int32_t R::*feld) : Name(name), feld_(feld) {}
    constexpr TQdVDVFeld(const char* name, std::uint8_t R::*feld) : Name(name), feld_(feld) {}
    constexpr TQdVDVFeld(const char* name, std::int64_t R::*feld) : Name(name), feld_(feld) {}
    constexpr TQdVDVFeld(const char* name, std::string R::*feld) : Name(name), feld_(feld) {}

    // FeldLesen of the field's variant.
    bool Lesen(R& rec, const TMyStringList& felder, int position) const {
        return std::visit([&](auto zeiger) { return FeldLesen(felder, position, rec.*zeiger); }, feld_);
    }
    void Kopieren(R& ziel, const R& quelle) const {
        std::visit([&](auto zeiger) { ziel.*zeiger = quelle.*zeiger; }, feld_);
    }
    // The field as text (numbers in plain decimal).
    std::string Text(const R& rec) const {
        return std::visit(
            [&](auto zeiger) -> std::string {
                const auto& wert = rec.*zeiger;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(wert)>, std::string>)
                    return wert;
                else
                    return std::to_string(wert);
            },
            feld_);
    }

    const char* Name;

private:
    std::variant<std::int32_t R::*, std::uint8_t R::*, std::int64_t R::*, std::string R::*> feld_;
};
