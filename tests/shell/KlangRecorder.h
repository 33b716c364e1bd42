// Records the sounds played while it lives, and puts the previous sound hook back when it goes (also when
// an assertion ends a test early).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/system/ModalSeam.h"

class KlangRecorder {
public:
    KlangRecorder() {
        alt_ = KlangSetzen([this](const std::string& name) { Klaenge.push_back(name); });
    }
    ~KlangRecorder() { KlangSetzen(std::move(alt_)); }
    KlangRecorder(const KlangRecorder&) = delete;
    KlangRecorder& operator=(const KlangRecorder&) = delete;
    std::vector<std::string> Klaenge;

private:
    TKlangFunktion alt_;
};
