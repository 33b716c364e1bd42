#pragma once
// Stored distances from a stop to other stops, per transport-mode letter (THaltestelle::Abstaende, read
// from "HStAbst.dat").
#include <cstdint>

#include "foundation/listen/MyList.h"

class THStAbstand {
public:
    THStAbstand() = default;
    THStAbstand(char verkehrsmittel, std::int32_t zielNummer, std::int32_t entfernung)
        : Verkehrsmittel(verkehrsmittel), ZielNummer(zielNummer), Entfernung(entfernung) {}

    // Transport-mode letter.
    char Verkehrsmittel = 'B';
    // The stop the distance leads to.
    std::int32_t ZielNummer = 0;
    // In coordinate units (metres).
    std::int32_t Entfernung = 0;
};

class THStAbstande : public TMyList<THStAbstand> {
public:
    // The first distance with the letter and the target stop (linear), nullptr when none.
    THStAbstand* Find(char verkehrsmittel, std::int32_t zielNummer) const;
};
