#pragma once
// While it lives, the waits of the program (Warten: the three-second short messages, pauses between
// steps) return at once and are recorded: a window test does not stand still for them, and can check the
// waits the program asked for.
#include <utility>
#include <vector>

#include "foundation/system/ModalSeam.h"

class WartenAufgezeichnet {
public:
    WartenAufgezeichnet() : alt_(WartenSetzen([this](int ms) { Wartezeiten.push_back(ms); })) {}
    ~WartenAufgezeichnet() { WartenSetzen(std::move(alt_)); }
    WartenAufgezeichnet(const WartenAufgezeichnet&) = delete;
    WartenAufgezeichnet& operator=(const WartenAufgezeichnet&) = delete;

    std::vector<int> Wartezeiten;  // milliseconds, in the order asked

private:
    TWarteFunktion alt_;
};
