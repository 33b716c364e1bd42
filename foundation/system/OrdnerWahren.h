#pragma once
// TOrdnerWahren: the current folder as it was when the guard was made comes back when it goes, on every
// way out. Printing and the folder dialogs may change the current folder.
#include <filesystem>
#include <system_error>

class TOrdnerWahren {
public:
    TOrdnerWahren() { FOrdner = std::filesystem::current_path(FFehler); }
    ~TOrdnerWahren() {
        if (FFehler) return;
        std::error_code fehler;
        std::filesystem::current_path(FOrdner, fehler);
    }
    TOrdnerWahren(const TOrdnerWahren&) = delete;
    TOrdnerWahren& operator=(const TOrdnerWahren&) = delete;

private:
    std::filesystem::path FOrdner;
    std::error_code FFehler;
};
