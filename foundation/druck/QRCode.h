#pragma once
// TQRCode: turns a text into a QR code symbol (Model 2, versions 1 to 40) and paints it on a TEnhCanvas.
// The stop timetables print a link for the stop with it; they ask for level M and let the encoder choose
// mode, version and mask.
//
// Where this encoder goes its own way:
//   - byte mode carries the text as UTF-8 (converted from Windows-1252) with the extended channel
//     interpretation 26 (UTF-8) in front when the text holds more than plain ASCII, so that readers get
//     umlauts, "ß", "\" and "~" back; a plain ASCII text is encoded as it stands;
//   - the version is the smallest whose data bits hold the encoded text (for texts without the channel
//     header exactly the smallest whose character capacity holds it);
//   - when the text does not fit at the level asked for, the level is lowered step by step (H, Q, M, L);
//   - the mask is chosen by a penalty score of its own (PenaltyScore).
// Every failure raises EQRCodeError with an English message; the matrix then keeps its previous content.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/system/Fehler.h"

class TEnhCanvas;

class EQRCodeError : public EQdException {
public:
    using EQdException::EQdException;
};

// Module values of the matrix: a module is dark when its value, read as a signed byte, is above 0.
namespace QRModul {
constexpr std::uint8_t DatenDunkel = 1, DatenHell = 255;
constexpr std::uint8_t FinderDunkel = 2, FinderHell = 254;
constexpr std::uint8_t TimingDunkel = 3, TimingHell = 253;
constexpr std::uint8_t FormatDunkel = 4, FormatHell = 252;
constexpr std::uint8_t AlignDunkel = 5, AlignHell = 251;
constexpr std::uint8_t VersionDunkel = 6, VersionHell = 250;
constexpr std::uint8_t Frei = 0;
}  // namespace QRModul

class TQRCode {
public:
    static constexpr int MaxN = 177;
    using TMatrix = std::array<std::array<std::uint8_t, MaxN>, MaxN>;  // [y][x]

    TQRCode() { Reset(); }

    int Version = 41;  // 1..40; 41 asks for the smallest version that fits
    int Level = 3;     // 0 L, 1 M, 2 Q, 3 H
    int Mode = 4;      // 0 numeric, 1 alphanumeric, 2 byte, 4 automatic
    int Mask = 8;      // 0..7; 8 asks for the choice by penalty score
    TMatrix Matrix{};

    void Reset();
    // 4 x Version + 17 for versions 1 to 40, else 0.
    int ModuleCount() const;
    // 1-based coordinates.
    bool IsDark(int x, int y) const;
    void Encode(const std::string& text, int mode, int version, int level, int mask);
    // Paints the N x N modules into the square of the given side (no quiet zone).
    void Draw(TEnhCanvas& canvas, int links, int oben, int seite, TFarbe dunkel, TFarbe hell) const;

    // Applies a mask pattern to the data modules (values 1 and 255) of the top-left n x n.
    static void MaskMatrix(TMatrix& matrix, int mask, int n);
    // The generator polynomial of n error-correction codewords as exponents of alpha, highest term first
    // (n + 1 values, the first 0).
    static void GetFunctionG(int n, std::vector<int>& liste);
    // The program's penalty score of a masked matrix of size n.
    static int PenaltyScore(const TMatrix& matrix, int n);

private:
    void StringToQRCodeMatrix(const std::string& text, int& mode, int& version, int mask, int& level);
};

// Tables and helpers of the symbol, open for tests.
namespace QRTabellen {
// Error-correction codewords per block and number of blocks, [level][version - 1].
int FehlerkorrekturJeBlock(int version, int level);
int Bloecke(int version, int level);
// All codewords of a version, and the data codewords at a level.
int Codewoerter(int version);
int Datencodewoerter(int version, int level);
// Character capacity of a mode (0 numeric, 1 alphanumeric, 2 byte) at version and level.
int Kapazitaet(int version, int level, int mode);
// Centre positions of the alignment patterns (empty for version 1).
std::vector<int> AlignmentPositionen(int version);
// The 18-bit version information word (versions 7 to 40) and the 15-bit format word.
int VersionsInfo(int version);
int FormatInfo(int level, int mask);
// The bytes byte mode carries for a Windows-1252 text: its UTF-8 form.
std::string ByteModusDaten(const std::string& text);
// Whether byte mode marks the text as UTF-8 with the extended channel 26 in front (12 bits): when it holds
// a character beyond ASCII, or "\" or "~", which readers otherwise take for yen sign and overline.
bool ByteModusMitEci(const std::string& text);
}  // namespace QRTabellen
