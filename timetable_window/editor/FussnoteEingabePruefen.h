#pragma once
// The footnote fields of the line-timetable editor's dialogs: a footnote number is a whole number from 0
// (no footnote) to 32767, the range of the plans' 16-bit footnote fields.
#include <string>

inline constexpr int KleinsteFussnote = 0;
inline constexpr int GroessteFussnote = 32767;

// 0 to 32767.
constexpr bool FussnoteImBereich(long long nummer) {
    return nummer >= KleinsteFussnote && nummer <= GroessteFussnote;
}

// Reads a footnote field: an empty text is 0; any other text must be a whole number (the whole-number box
// naming the field otherwise) within 0 to 32767 (error box "<number> ist keine gültige Fußnote."
// otherwise). On a refusal the box has been shown and nummer is left alone.
bool FussnoteTextLesen(const std::string& text, const std::string& feldName, int& nummer);

// The error box "<number> ist keine gültige Fußnote." with its one button "OK".
void UngueltigeFussnoteMelden(int nummer);

// The number a footnote field holds for the footnote chooser: its whole number, 0 when it holds none.
int FussnoteAusFeld(const std::string& text);

// "Keine Fußnote" may empty the field: it is neither empty nor "0".
bool FussnoteLoeschbar(const std::string& text);
