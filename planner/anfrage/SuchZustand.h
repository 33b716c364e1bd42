#pragma once
// What one connection search changes while it runs. The search reads the request (TFahrtwunsch) as the
// user made it and leaves it so; its working state lives here, one object per search, owned by the
// search's steps (TPlanerSuchschritte) and handed to the methods that need it.
#include <cstdint>
#include <memory>

#include "foundation/listen/MyStringList.h"

class TFahrtwunsch;
struct TKombinationsVorrat;

struct TSuchZustand {
    // The request's time and kind, no blocked lines, check window 0.
    explicit TSuchZustand(const TFahrtwunsch& wunsch);

    // The time (hhmm) and kind (TFahrtwunsch::ZeitArtAbfahrt, ZeitArtAnkunft) the running step searches
    // from: the request's, except in the backward pass of method A, which searches from its forward pass's
    // arrival as an arrival search (from its departure as a departure search after an arrival search).
    std::int32_t Zeit1 = -1;
    std::uint8_t ZeitArt = 0;
    // The window in which method B checks line combinations (hhmm); set by its build of each pass, 0 ..
    // 3200 with a line preset.
    std::int32_t PrufZeitVon = 0;
    std::int32_t PrufZeitBis = 0;
    // The lines that cannot be used at the start or the destination (a name, or a name with "H" or "R"
    // for one direction): collected by the check, left out of the start and destination lines of
    // method B's later passes.
    TMyStringList StartSperrLinien;
    TMyStringList ZielSperrLinien;
    // What method B's build keeps across the passes of the search (planner/methode_b/KombinationsSuche.cpp):
    // made by its first pass.
    std::shared_ptr<TKombinationsVorrat> KombinationsVorrat;
};
