#pragma once
// The finished combinations the main window keeps across searches: the combinations of the journeys of
// the last search, with the key they hold for (start, destination, the modes and blocked lines of the
// special wishes).
#include <array>
#include <cstdint>

#include "foundation/listen/LinienList.h"
#include "planner/anfrage/Sonderwunsche.h"
#include "planner/grund/LinienKombination.h"

class TOrt;

class TFKKenndaten {
public:
    // A missing place is stored as zeros.
    void Setzen(const TOrt* start, const TOrt* ziel, const TSonderwunsche& wunsche);
    bool Passt(const TOrt* start, const TOrt* ziel, const TSonderwunsche& wunsche) const;
    void Clear();

    std::int32_t StartSatz = 0;
    std::int32_t StartArt = 0;
    std::int32_t ZielSatz = 0;
    std::int32_t ZielArt = 0;
    std::array<bool, TSonderwunsche::VerkehrsmittelAnzahl> MitVMittel{};
    TLinienList SperrLinien;
};

class TFertigeKombinationen : public TKombiListe {
public:
    void Clear() override {
        Kenndaten.Clear();
        TKombiListe::Clear();
    }
    TFKKenndaten Kenndaten;
};
