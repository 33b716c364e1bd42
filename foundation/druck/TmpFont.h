#pragma once
// TTmpFont: a font file made available to the program for as long as it runs (the symbol fonts).
#include <string>
#include <vector>

class TTmpFont {
public:
    TTmpFont() = default;
    ~TTmpFont() { Remove(); }
    TTmpFont(const TTmpFont&) = delete;
    TTmpFont& operator=(const TTmpFont&) = delete;

    std::string FontFile;      // text path of the TrueType file
    std::string ResourceFile;  // kept for the caller; no resource file is needed to add a font here
    bool Installed = false;
    // Why the last Install of an existing file did not install it ("ist beschädigt", ...); empty when it
    // was installed or when the file does not exist.
    std::string Ladefehler;

    // Removes a font installed before, then adds FontFile (when it exists) to the program's fonts. The
    // file is checked first (TrueTypeFehler): a damaged file or one that holds no font is not added, and a
    // font the font list cannot take is removed again, so that a failed install leaves nothing behind.
    void Install(const std::string& fontFile, const std::string& resourceFile, bool force);
    void Remove();
    // The face names the installed file added; empty while not installed.
    const std::vector<std::string>& Familien() const { return familien_; }

private:
    int fontId_ = -1;
    std::vector<std::string> familien_;
};
