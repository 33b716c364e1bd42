#pragma once
// Boarding counts of a survey: six tables (traffic-day types 1 to 6) with one row per line and the
// boarders of the hours 5 to 24; reading them puts the count of each bus trip's middle hour into the
// trip's train-number text, from where later trip lists read it (FGANZ).
#include <array>

class TCSVDocument;
class TGesamtfahrplan;

// The number of fields every row has at least after QLMZeilenAuffuellen.
constexpr int QLMEinsteigerFelder = 33;
// Pads every row of the document with empty fields to at least 33 fields.
void QLMZeilenAuffuellen(TCSVDocument& dokument);

// The count of an hour's row (field 0 the line, field k the hour k + 4) for a trip with the middle time
// (hhmm): the hours H, H + 1, H - 1, H + 2, ... within 5 to 24 are tried; -1 when none has a count.
int QLMEinsteigerZahl(const TCSVDocument& dokument, int zeile, int mittelzeit);

// For every bus plan (modes 6, 7, 10, 11, 12, 13) of the types 1 to 6: the train-number text of each
// trip becomes the count of the trip's middle hour from the last row of its line in the type's document
// (empty without a row, a count or a first and last stop). Texts that are no whole numbers are replaced
// only after one question (Yes/No). Only changed plans are written, with one commit; a failure is told
// once and leaves the store unchanged. True when the store holds the counts.
bool QLMEinsteigerEinlesen(TGesamtfahrplan& gesamtfahrplan, std::array<TCSVDocument*, 6> dokumente);
