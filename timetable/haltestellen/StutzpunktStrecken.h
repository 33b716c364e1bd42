#pragma once
// The support-point routes of lines ("StutzPkt.dat"): for groups of lines, the course between stops as a
// sequence of stop and support-point numbers. One global list (created with the global objects).
#include <memory>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"

class TStutzpunktStrecke {
public:
    // The route's line keys as stored, framed by commas: "," + keys + ",". A key is a line name without
    // direction letter or a mode pattern (mode letter followed by '*').
    std::string Linien;
    // Point numbers in route order (stop numbers and support-point numbers).
    TIntegerList Punkte;
};

class TStutzpunktStrecken : public TMyList<TStutzpunktStrecke> {
public:
    // Empties the list and reads the file: route records (length byte and line keys, point count, points)
    // to the end. A file that cannot be opened, or that ends inside a record, raises EInOutError naming the
    // file; the routes read before stay.
    void LoadFromFile(const std::string& pfad);

    // Clears punkte, then fills it with the points from a to b (both included, backwards when b comes first)
    // of the first route that names the line (without direction letter) or the mode pattern of its
    // transport mode (LinienVerkehrsmittel), holds both points and in which they are not adjacent.
    // Nothing found: punkte stays empty.
    void PunkteZwischen(const std::string& linie, int a, TIntegerList& punkte, int b) const;
};
