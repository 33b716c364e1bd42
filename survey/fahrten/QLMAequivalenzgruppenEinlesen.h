#pragma once
// Writing the equivalence groups of a survey trip list into the line timetables of the store: the group
// of a trip becomes the capacity field of its trip's attributes.
class TGesamtfahrplan;
class TQLMFahrtenliste;

// For every stored plan of the traffic-day types 1 to 3: the capacity of every trip becomes the group
// (AQUIVGRP) of the list's trip of that plan (LINIEINT = line key without its direction letter, or LINIE
// when LINIEINT is empty; VTAG; RICHTUNG 2 for a key ending in "R", else 1; FPOS), 0 for a trip without
// one (the last list entry of a trip counts). Only plans that change are written, all with one commit.
// Refused before anything is written, with a message: a group that does not fit the field (above
// 32767). Asked first (Yes/No) when capacities other than 0 would change; "No" changes nothing. A failed
// write is told once and leaves the store as it was. Nothing for a missing or empty list. True when the
// store holds the groups afterwards (also when nothing had to change).
bool QLMAequivalenzgruppenEinlesen(TGesamtfahrplan& gesamtfahrplan, const TQLMFahrtenliste* liste);
