#pragma once
// While it lives, every file step of the foundation's file operations (foundation/system/Dateien.h) is passed
// to a test function first: it counts the steps, lets one fail with an error number, or stops the
// process there.
#include <filesystem>
#include <functional>
#include <utility>

#include "foundation/system/Dateien.h"

class DateiSchrittStoerung {
public:
    explicit DateiSchrittStoerung(std::function<int(TDateiSchritt, const std::filesystem::path&)> haken) {
        DateiSchrittHakenSetzen(std::move(haken));
    }
    ~DateiSchrittStoerung() { DateiSchrittHakenSetzen({}); }
    DateiSchrittStoerung(const DateiSchrittStoerung&) = delete;
    DateiSchrittStoerung& operator=(const DateiSchrittStoerung&) = delete;
};
