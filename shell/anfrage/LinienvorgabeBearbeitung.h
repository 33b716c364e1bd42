#pragma once
// What the line-preset editor ("Linienvorgabe") and the last request page ("Weitere Eingaben") decide
// without their windows: the legs shown as texts and read back from them, which preset the editor opens,
// how its close answer changes the request, and the text that explains the three search methods.
#include <array>
#include <cstdint>
#include <string>

class TFahrtwunsch;
class TLinienvorgabe;

constexpr int LinienvorgabeEditLaenge = 30;  // characters of one leg's edit

// The lines of the leg (1-based) joined by single blanks, at most 30 characters.
std::string AbschnittText(const TLinienvorgabe& vorgabe, int abschnitt);

// The legs from the ten edits: legs and night-line flag cleared (name and stops stay); each text cut to 30
// characters, upper-cased, "," and ";" read as blanks, split as a comma text; the first 9 items, each cut
// to 5 characters; the night-line flag set when an item is a night-bus line.
void AbschnitteUebernehmen(TLinienvorgabe& vorgabe, const std::array<std::string, 10>& texte);

// Prepares the editor's preset: the stops stored; a handed preset named "$Current$" copied as it is;
// otherwise the handed name (or "Standard" when it is empty) loaded from the route's file when stored
// there, else the last stored preset, else nothing.
void LinienvorgabeOeffnen(TLinienvorgabe& vorgabe, std::int32_t start, std::int32_t ziel,
                          const TLinienvorgabe& uebergeben, std::int32_t uber);

// The editor's close answer applied to the request: "&Aus" (No) switches the preset off, OK on, Cancel
// leaves the switch. The request's preset becomes the editor's preset on OK and "&Aus" only: Cancel hands
// nothing over.
void LinienvorgabeAntwortUebernehmen(TFahrtwunsch& wunsch, const TLinienvorgabe& editor, int modalErgebnis);

// The explanation of the search methods A, B and the line preset ("Inf&o").
std::string SuchverfahrenText();
