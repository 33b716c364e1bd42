#pragma once
// The stop-list writer: the stop list back as a stop-list file in the line format that
// THaltestellen::LoadFromFile reads.
#include <string>

class THaltestellen;

// Creates (or replaces) the file and writes one line per stop from position 1 on, except the pseudo stops
// 32001 and 32002: HStID; Flags; Name; the long name when it differs from Name; the destination name when
// it differs from the long name; the lines as comma text; the three plan documents. Texts other than HStID
// and Flags in the DOS code page; trailing empty columns dropped; ';' between the columns (quoted where
// needed); CR LF after each line. An error creating or writing the file raises EInOutError naming it.
void StopListeSchreiben(const std::string& pfad, const THaltestellen& haltestellen);
