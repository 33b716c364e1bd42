#pragma once
// Number lists as users type them: integers separated by commas or blanks, where a-b stands for every
// integer from a to b ("1,3-6,9" gives 1, 3, 4, 5, 6, 9).
#include <cstdint>
#include <string>

class TIntegerList;

// The marker that stands for a range while the text is read.
constexpr std::int32_t BereichsMarke = -32768;
// The most numbers that one range may stand for; a larger range is no sensible input.
constexpr std::int64_t MaxBereichsGroesse = 1000000;

// Fills the list from the text. A '-' between two non-blank characters joins a range; a leading sign or a
// '-' next to a blank stays a sign. A range a-b gives a, a+1, ..., b; when b is not above a only a and b
// remain ("6-3" gives 6, 3). A text that is no number raises the list's EConvertError, as does a range of
// more than MaxBereichsGroesse numbers.
void ZahlenlisteMitBereichenLesen(const std::string& text, TIntegerList& liste);
