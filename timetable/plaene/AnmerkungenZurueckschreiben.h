#pragma once
// The remarks of an edited line timetable back into the remarks table it took them from: trips and rows
// inserted, deleted, exchanged or sorted in the plan moved the positions of its remarks (FPOS, HPOS), so
// the table must hold them as the plan does now, or the next opening attaches them to other trips.
class TFahrplanAnmerkungen;
class TLinienPlan;

// Whether the table gives the plan other remarks than the plan holds (AnmerkungenUbernehmen).
bool AnmerkungenGeaendert(const TFahrplanAnmerkungen& tabelle, const TLinienPlan& plan);

// Replaces the table's remarks of the plan by the plan's own, at the place of the first of them; a
// remark for every traffic-day type (VTAG 0) that the plan took is kept for each other type 1 to 6 and
// becomes the plan's type in the plan's copy. Does nothing and answers false when nothing differs.
bool AnmerkungenZurueckschreiben(TFahrplanAnmerkungen& tabelle, const TLinienPlan& plan);
