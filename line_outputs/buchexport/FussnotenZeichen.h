#pragma once
// The mark of a footnote or of a special case in the text, CSV and HTML exports of a book-form line
// timetable. Markers: a footnote's position in the table's footnote list + 1 (1 to 84; 0 an unknown one),
// 1001 to 1026 the departure-area letters 'A' to 'Z', and the special values -6 request stop, -5 on-call
// trip, -4 / -3 arrows, -2 barrier-free or low-floor, -1 alighting on demand.
#include <cstdint>
#include <string>

class TBuchfahrplan;

// Format codes of the exports.
constexpr int BuchFormatWindowsText = 1;
constexpr int BuchFormatDOSText = 2;
constexpr int BuchFormatHTMLFragment = 3;
constexpr int BuchFormatHTMLDokument = 4;
constexpr int BuchFormatHTMLOnline = 5;
constexpr int BuchFormatCSV = 8;
constexpr int BuchFormatHTMLOnlineNeu = 10;

bool BuchFormatIstHtml(int format);

// The mark in the format: codes 1 and 8 the character, 2 the character in the DOS code page, 3, 4 and 5 a
// coloured bold span (the entity of markers 36 to 84), 10 a span or a picture. A footnote that has a
// letter of its own that no other footnote of the table shares (and that is not 'B') is marked by it.
std::string FussnotenZeichen(const TBuchfahrplan& buch, int marker, std::int32_t fussnote,
                             bool schreibmaschine, bool farbig, int format);

// The colour of a footnote's colour number in code 10 ("#808080" for an unknown one).
std::string FussnotenFarbe(std::int32_t farbNummer);
