#include "foundation/listen/LinienList.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "foundation/listen/MyBaseList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zeichenklassen.h"

namespace {

std::string_view Gekuerzt(std::string_view name) {
    return name.substr(0, std::min<std::size_t>(name.size(), TLinienList::MaxNamensLaenge));
}

std::string_view RecordName(const std::uint8_t* record) {
    const std::size_t laenge = std::min<std::size_t>(record[0], TLinienList::MaxNamensLaenge);
    return {reinterpret_cast<const char*>(record + 1), laenge};
}

}  // namespace

std::string TLinienList::Items(int index) const {
    const std::uint8_t* record = TMemList::Items(index);
    if (!record) TMyBaseList::IndexFehler(index);
    return std::string(RecordName(record));
}

int TLinienList::IndexOf(std::string_view name) const {
    // No record holds more than MaxNamensLaenge characters. The records lie one after the other in one
    // block: a record matches when its length byte (a longer one counts as MaxNamensLaenge) and its
    // characters are the name's.
    if (name.size() > static_cast<std::size_t>(MaxNamensLaenge) || IsEmpty()) return -1;
    const std::uint8_t* record = TMemList::Items(0);
    const std::size_t laenge = name.size();
    for (int i = 0; i < Count(); ++i, record += RecordGroesse) {
        if (std::min<std::size_t>(record[0], MaxNamensLaenge) == laenge &&
            std::equal(name.begin(), name.end(), record + 1,
                       [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; }))
            return i;
    }
    return -1;
}

void TLinienList::Add(std::string_view name) {
    const std::string_view text = Gekuerzt(name);
    std::array<std::uint8_t, RecordGroesse> record{};
    record[0] = static_cast<std::uint8_t>(text.size());
    std::copy(text.begin(), text.end(), record.begin() + 1);
    TMemList::Add(record.data());
}

void TLinienList::Include(std::string_view name) {
    // Compare the form the list would store, so a long name is not added twice.
    if (!Contains(Gekuerzt(name))) Add(name);
}

bool TLinienList::Equals(const TLinienList& andere) const {
    if (Count() != andere.Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (RecordName(TMemList::Items(i)) != RecordName(andere.TMemList::Items(i))) return false;
    return true;
}

void TLinienList::SetCommaText(std::string_view text) {
    Clear();
    std::string s(text);
    for (char& c : s) c = (c == ',' || c == ';') ? ' ' : AsciiGross(c);
    // Blanks and control characters at both ends are dropped; inside, runs of blanks separate the words.
    const std::string_view kern = GetrimmtSicht(s);
    std::size_t pos = 0;
    while (pos < kern.size()) {
        if (kern[pos] == ' ') {
            ++pos;
            continue;
        }
        const std::size_t blank = std::min(kern.find(' ', pos), kern.size());
        Add(kern.substr(pos, blank - pos));
        pos = blank;
    }
}

std::string TLinienList::CommaText() const {
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) text += ',';
        text += RecordName(TMemList::Items(i));
    }
    return text;
}

void TLinienList::AssignStrings(const TMyStringList& strings) {
    Clear();
    for (const std::string& s : strings) Add(s);
}
