#pragma once
// TextPruefsumme: the check value stored next to a few texts of the settings (under the text's key with
// "_CS" appended). When a text read back does not match its stored check value, the owner of the text
// replaces it by its fallback, so a text changed outside the program does not come into use. The value
// is no protection against a deliberate change; it only detects edits that did not update it.
//
// The value: the text's length times TextPruefsummeFaktor / TextPruefsummeTeiler (integer division),
// then for each character i (from 0) with a = its 8-bit code - TextPruefsummeVersatz: when the running
// value's magnitude exceeds TextPruefsummeGrenze it restarts at 0, then a * a is added for an even i and
// a for an odd i. The stored values of existing installations depend on these constants.
#include <cstdint>
#include <string_view>

// Appended to a guarded text's key to name the key of its check value.
constexpr const char* TextPruefsummeSuffix = "_CS";

constexpr std::int32_t TextPruefsummeFaktor = 7;
constexpr std::int32_t TextPruefsummeTeiler = 3;
constexpr std::int32_t TextPruefsummeVersatz = 32;
constexpr std::int32_t TextPruefsummeGrenze = 1000000;

// The check value of a text (Windows-1252 bytes); 0 for the empty text.
std::int32_t TextPruefsumme(std::string_view text);
