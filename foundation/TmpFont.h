#pragma once
// TTmpFont: a font file made available to the program for as long as it runs (the symbol fonts).
#include <string>

class TTmpFont {
public:
    TTmpFont() = default;
    ~TTmpFont() { Remove(); }
    TTmpFont(const TTmpFont&) = delete;
    TTmpFont& operator=(const TTmpFont&) = delete;

    std::string FontFile;      // text path of the TrueType file
    std::string ResourceFile;  // kept for the caller; no resource file is needed to add a font here
    bool Installed = false;

    // Removes a font installed before, then adds FontFile (when it exists) to the program's fonts.
    void Install(const std::string& fontFile, const std::string& resourceFile, bool force);
    void Remove();

private:
    int fontId_ = -1;
};
