#pragma once
// Interval condensation of a book-form line timetable: runs of trips at a regular interval are replaced by
// their first trip, one interval column and their last trip. Runs may be regular in more ways than one trip
// every n minutes: the same route with three repeating differences, two or three route variants that
// alternate, or a full trip followed by shorter trips whose stops are a subset of its stops; where only some
// variants serve a stop, the code in that row gives the longer interval there.
//
// The run works on the table in place; with more than 50 distinct kinds of trips it changes nothing.
class TBuchfahrplan;

void Taktverdichtung(TBuchfahrplan& buch);
