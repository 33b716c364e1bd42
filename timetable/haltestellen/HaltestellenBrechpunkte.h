#pragma once
// Break points of a stop: per transport-mode letter one text (THaltestelle::Brechpunkte, read from
// "BRP.DAT").
#include <string>

#include "foundation/listen/MyList.h"

class THStBrechpunkt {
public:
    // Transport-mode letter (U, S, A, R, T, H, M or B).
    char Verkehrsmittel = 'B';
    std::string Text;
};

class THStBrechpunkte : public TMyList<THStBrechpunkt> {
public:
    // The break point of the letter (linear), nullptr when none.
    THStBrechpunkt* FindVerkehrsmittel(char verkehrsmittel) const;
};
