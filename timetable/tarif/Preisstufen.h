#pragma once
// Fare levels of fare codes and the key offsets that the fare calculation adds to the base keys of its
// fare tables.
#include <string>

// The fare level of a single ticket for a fare code (its low seven bits); empty for unknown codes.
// Code 8 gives "20" instead of "10" when anzahl is above 4 (callers pass the fare period here).
std::string PreisstufeText(int code, int anzahl);
// The first-class supplement of a fare code: 4..10 "Z13"; 11, 12 and 15 "Z15"; all others empty.
std::string PreisstufeZuschlagText(int code);
// The supplement text "A15", whatever the code.
std::string A15Text(int code = 0);

// Key offset of a season-ticket fare code (its low seven bits); 0 for unknown codes.
int ZeitkartenTarifSchluessel(int code, int tarifperiode);
// Key offset of a pupils' ticket code; 0 for unknown codes.
int SchuelerkartenTarifSchluessel(int code, int tarifperiode);
// Supplement class of a ring count: 1..3 give 98, 4 and 5 give 99, any other 0.
int RingAnzahlKlasse(int ringe);
