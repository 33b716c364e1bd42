#pragma once
// Lets waiting events (paint, the search window's buttons) run during the long loops of a search, not at
// every step but once the seam's clock has moved on by PumpAbstandMs since the last pump: pumping the queue
// costs far more than a step, and so does reading the clock. The clock is therefore read only every n-th
// step, n halved when a reading finds LeseAbstandMs passed and doubled when it finds less, so that it is
// read a few times between two pumps however long a step takes. A clock that stands still (a headless run)
// never lets a step pump; a test clock that moves on by PumpAbstandMs or more at every reading makes every
// step pump, as before.
//
// The loops check their time limits against the last reading (Jetzt), so that they read the clock no more
// often than the pump does.
#include <cstdint>

class TEreignisTakt {
public:
    static constexpr double PumpAbstandMs = 30.0;
    static constexpr double LeseAbstandMs = 5.0;
    static constexpr std::int32_t MaxLeseSchritte = 4096;

    // Reads the clock and starts the interval: the next pump comes PumpAbstandMs after now. Returns the
    // reading (days since 30.12.1899, as the seam's clock).
    double Starten();
    // One step of the loop: pumps when the time has come. True when it pumped.
    bool Schritt();
    // The last reading of the clock.
    double Jetzt() const { return FLetzteLesung; }

private:
    double FLetzteLesung = 0;  // days
    double FLetztePumpe = 0;   // days
    std::int32_t FLeseSchritte = 1;
    std::int32_t FSchritte = 0;
};
