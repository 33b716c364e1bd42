#include "foundation/druck/QRCode.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Runden.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Zeichenklassen.h"

namespace {

// Error-correction codewords per block, [level L M Q H][version - 1].
constexpr int kEcJeBlock[4][40] = {
    {7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};

// Number of error-correction blocks, [level][version - 1].
constexpr int kBloecke[4][40] = {
    {1, 1, 1, 1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7,  8,
     8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};

// Centre positions of the alignment patterns for versions 2 to 40.
const std::vector<int> kAlignment[40] = {
    {},
    {6, 18},
    {6, 22},
    {6, 26},
    {6, 30},
    {6, 34},
    {6, 22, 38},
    {6, 24, 42},
    {6, 26, 46},
    {6, 28, 50},
    {6, 30, 54},
    {6, 32, 58},
    {6, 34, 62},
    {6, 26, 46, 66},
    {6, 26, 48, 70},
    {6, 26, 50, 74},
    {6, 30, 54, 78},
    {6, 30, 56, 82},
    {6, 30, 58, 86},
    {6, 34, 62, 90},
    {6, 28, 50, 72, 94},
    {6, 26, 50, 74, 98},
    {6, 30, 54, 78, 102},
    {6, 28, 54, 80, 106},
    {6, 32, 58, 84, 110},
    {6, 30, 58, 86, 114},
    {6, 34, 62, 90, 118},
    {6, 26, 50, 74, 98, 122},
    {6, 30, 54, 78, 102, 126},
    {6, 26, 52, 78, 104, 130},
    {6, 30, 56, 82, 108, 134},
    {6, 34, 60, 86, 112, 138},
    {6, 30, 58, 86, 114, 142},
    {6, 34, 62, 90, 118, 146},
    {6, 30, 54, 78, 102, 126, 150},
    {6, 24, 50, 76, 102, 128, 154},
    {6, 28, 54, 80, 106, 132, 158},
    {6, 32, 58, 84, 110, 136, 162},
    {6, 26, 54, 82, 110, 138, 166},
    {6, 30, 58, 86, 114, 142, 170},
};

// The codeword counts for which a generator polynomial exists.
constexpr int kGeneratoren[] = {7, 10, 13, 15, 16, 17, 18, 20, 22, 24, 26, 28, 30};

// GF(256) with the primitive polynomial x^8 + x^4 + x^3 + x^2 + 1 (285).
struct TGaloisFeld {
    std::array<int, 512> Exp{};
    std::array<int, 256> Log{};
    TGaloisFeld() {
        int x = 1;
        for (int i = 0; i < 255; ++i) {
            Exp[static_cast<std::size_t>(i)] = x;
            Log[static_cast<std::size_t>(x)] = i;
            x <<= 1;
            if (x & 0x100) x ^= 285;
        }
        for (int i = 255; i < 512; ++i)
            Exp[static_cast<std::size_t>(i)] = Exp[static_cast<std::size_t>(i - 255)];
    }
    int Mal(int a, int b) const {
        if (a == 0 || b == 0) return 0;
        return Exp[static_cast<std::size_t>(Log[static_cast<std::size_t>(a)] +
                                            Log[static_cast<std::size_t>(b)])];
    }
};

const TGaloisFeld& GF() {
    static const TGaloisFeld feld;
    return feld;
}

constexpr const char* kAlphanumerisch = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

int AlphaWert(char c) {
    const char* p = std::char_traits<char>::find(kAlphanumerisch, 45, c);
    return p ? static_cast<int>(p - kAlphanumerisch) : -1;
}

int ZaehlerBits(int mode, int version) {
    const int gruppe = version <= 9 ? 0 : version <= 26 ? 1 : 2;
    static constexpr int kBits[3][3] = {{10, 12, 14}, {9, 11, 13}, {8, 16, 16}};
    return kBits[mode][gruppe];
}

// Bits of a segment: mode indicator, count and data, with the ECI header (12 bits) in front when asked.
int SegmentBits(int mode, int version, int laenge, bool eci) {
    int daten = 0;
    switch (mode) {
        case 0:
            daten = 10 * (laenge / 3) + (laenge % 3 == 2 ? 7 : laenge % 3 == 1 ? 4 : 0);
            break;
        case 1:
            daten = 11 * (laenge / 2) + 6 * (laenge % 2);
            break;
        default:
            daten = 8 * laenge;
            break;
    }
    return (eci ? 12 : 0) + 4 + ZaehlerBits(mode, version) + daten;
}

bool Passt(int mode, int version, int level, int laenge, bool eci) {
    return laenge < (1 << ZaehlerBits(mode, version)) &&
           SegmentBits(mode, version, laenge, eci) <= 8 * QRTabellen::Datencodewoerter(version, level);
}

class TBitStrom {
public:
    void Anhaengen(unsigned wert, int bits) {
        for (int i = bits - 1; i >= 0; --i) Bits.push_back(static_cast<std::uint8_t>((wert >> i) & 1u));
    }
    std::vector<std::uint8_t> Bits;
};

bool IstDunkel(std::uint8_t v) {
    return static_cast<std::int8_t>(v) > 0;
}

void Setzen(TQRCode::TMatrix& m, int x, int y, bool dunkel, std::uint8_t d, std::uint8_t h) {
    m[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = dunkel ? d : h;
}

void FinderZeichnen(TQRCode::TMatrix& m, int n, int cx, int cy) {
    // cx, cy: the centre; the separator ring around it lies at distance 4.
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (x < 0 || y < 0 || x >= n || y >= n) continue;
            const int d = std::max(std::abs(dx), std::abs(dy));
            Setzen(m, x, y, d != 2 && d != 4, QRModul::FinderDunkel, QRModul::FinderHell);
        }
}

void FunktionsmusterZeichnen(TQRCode::TMatrix& m, int version, int n) {
    FinderZeichnen(m, n, 3, 3);
    FinderZeichnen(m, n, n - 4, 3);
    FinderZeichnen(m, n, 3, n - 4);
    for (int i = 8; i <= n - 9; ++i) {
        Setzen(m, i, 6, i % 2 == 0, QRModul::TimingDunkel, QRModul::TimingHell);
        Setzen(m, 6, i, i % 2 == 0, QRModul::TimingDunkel, QRModul::TimingHell);
    }
    const std::vector<int> pos = QRTabellen::AlignmentPositionen(version);
    const int k = static_cast<int>(pos.size());
    for (int a = 0; a < k; ++a)
        for (int b = 0; b < k; ++b) {
            if ((a == 0 && b == 0) || (a == 0 && b == k - 1) || (a == k - 1 && b == 0)) continue;
            const int cx = pos[static_cast<std::size_t>(a)], cy = pos[static_cast<std::size_t>(b)];
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    Setzen(m, cx + dx, cy + dy, std::max(std::abs(dx), std::abs(dy)) != 1,
                           QRModul::AlignDunkel, QRModul::AlignHell);
        }
    if (version >= 7) {
        const int info = QRTabellen::VersionsInfo(version);
        for (int i = 0; i < 18; ++i) {
            const bool bit = (info >> i) & 1;
            Setzen(m, i / 3, n - 11 + i % 3, bit, QRModul::VersionDunkel, QRModul::VersionHell);
            Setzen(m, n - 11 + i % 3, i / 3, bit, QRModul::VersionDunkel, QRModul::VersionHell);
        }
    }
}

// The 30 places of the two copies of the format word, bit k (least significant first) at [k] and [15 + k].
std::array<std::pair<int, int>, 30> FormatStellen(int n) {
    std::array<std::pair<int, int>, 30> s{};
    for (int k = 0; k < 15; ++k) {
        std::pair<int, int> a;
        if (k <= 5)
            a = {8, k};
        else if (k == 6)
            a = {8, 7};
        else if (k == 7)
            a = {8, 8};
        else if (k == 8)
            a = {7, 8};
        else
            a = {14 - k, 8};
        s[static_cast<std::size_t>(k)] = a;
        s[static_cast<std::size_t>(15 + k)] =
            k <= 7 ? std::pair<int, int>{n - 1 - k, 8} : std::pair<int, int>{8, n - 15 + k};
    }
    return s;
}

void FormatSchreiben(TQRCode::TMatrix& m, int n, int wort) {
    const auto stellen = FormatStellen(n);
    for (int i = 0; i < 30; ++i) {
        const bool bit = (wort >> (i % 15)) & 1;
        Setzen(m, stellen[static_cast<std::size_t>(i)].first, stellen[static_cast<std::size_t>(i)].second,
               bit, QRModul::FormatDunkel, QRModul::FormatHell);
    }
    Setzen(m, 8, n - 8, true, QRModul::FormatDunkel, QRModul::FormatHell);
}

bool MaskeTrifft(int mask, int i, int j) {
    switch (mask) {
        case 0:
            return (i + j) % 2 == 0;
        case 1:
            return i % 2 == 0;
        case 2:
            return j % 3 == 0;
        case 3:
            return (i + j) % 3 == 0;
        case 4:
            return (i / 2 + j / 3) % 2 == 0;
        case 5:
            return (i * j) % 2 + (i * j) % 3 == 0;
        case 6:
            return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
        default:
            return ((i + j) % 2 + (i * j) % 3) % 2 == 0;
    }
}

std::vector<std::uint8_t> Fehlerkorrektur(const std::vector<std::uint8_t>& daten, int n) {
    std::vector<int> g;
    TQRCode::GetFunctionG(n, g);
    const TGaloisFeld& gf = GF();
    std::vector<int> rest(static_cast<std::size_t>(n), 0);
    for (std::uint8_t d : daten) {
        const int faktor = d ^ rest[0];
        rest.erase(rest.begin());
        rest.push_back(0);
        if (faktor == 0) continue;
        for (int i = 0; i < n; ++i)
            rest[static_cast<std::size_t>(i)] ^=
                gf.Mal(gf.Exp[static_cast<std::size_t>(g[static_cast<std::size_t>(i + 1)])], faktor);
    }
    return {rest.begin(), rest.end()};
}

std::uint8_t Modul(const TQRCode::TMatrix& m, int x, int y) {
    return m[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

// Penalty of one row or column, modul(b) giving its module b: runs of dark and of light modules longer
// than 5, and finder-like patterns of data modules.
template <class TModulVon>
int LinienStrafe(int n, TModulVon modul) {
    int score = 0;
    int lauf = 0, art = 0;
    auto laufEnde = [&] {
        if (lauf > 5) score += lauf - 2;
    };
    for (int b = 0; b < n; ++b) {
        const std::int8_t v = static_cast<std::int8_t>(modul(b));
        const int s = v > 0 ? 1 : v < 0 ? -1 : 0;
        if (s != 0 && s == art) {
            ++lauf;
        } else {
            laufEnde();
            art = s;
            lauf = s != 0 ? 1 : 0;
        }
    }
    laufEnde();
    static constexpr std::uint8_t kMuster[7] = {1, 255, 1, 1, 1, 255, 1};
    for (int b = 0; b <= n - 8; ++b) {
        bool gleich = true;
        for (int k = 0; k < 7 && gleich; ++k) gleich = modul(b + k) == kMuster[k];
        if (gleich) score += 40;
    }
    return score;
}

// Penalty of the whole matrix: 2 x 2 blocks of one value, and the share of dark data modules away from
// one half.
int FlaechenStrafe(const TQRCode::TMatrix& m, int n) {
    int score = 0;
    int dunkel = 0, hell = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const std::uint8_t w = Modul(m, x, y);
            if (y + 1 < n && x + 1 < n && w == Modul(m, x + 1, y) && w == Modul(m, x, y + 1) &&
                w == Modul(m, x + 1, y + 1))
                score += 3;
            if (w == QRModul::DatenDunkel) ++dunkel;
            if (w == QRModul::DatenHell) ++hell;
        }
    if (dunkel + hell > 0) score += 10 * RundenInt(std::abs(100.0 * dunkel / (dunkel + hell) - 50.0) / 5.0);
    return score;
}

void ParameterPruefen(int level, int mask, int version) {
    if (level < 0 || level > 3)
        throw EQRCodeError("Invalid error correction level in StringToQRCodeMatrix (" +
                           std::to_string(level) + ")");
    if (mask < 0 || mask > 8)
        throw EQRCodeError("Invalid mask in StringToQRCodeMatrix (" + std::to_string(mask) + ")");
    if (version < 1 || version > 41)
        throw EQRCodeError("Invalid version in StringToQRCodeMatrix (" + std::to_string(version) + ")");
}

// The mode for the text: the asked one when the text suits it, for 4 the narrowest that holds the text.
int ModusWaehlen(const std::string& text, int mode) {
    const bool nurZiffern = std::all_of(text.begin(), text.end(), IstZiffer);
    const bool alphanumerisch =
        std::all_of(text.begin(), text.end(), [](char c) { return AlphaWert(c) >= 0; });
    if (mode == 4) return nurZiffern ? 0 : alphanumerisch ? 1 : 2;
    if (mode == 0 && !nurZiffern)
        throw EQRCodeError("Text contains invalid character(s) for encoding in numeric mode");
    if (mode == 1 && !alphanumerisch)
        throw EQRCodeError("Text contains invalid character(s) for encoding in alphanumeric mode");
    if (mode != 0 && mode != 1 && mode != 2)
        throw EQRCodeError("Invalid mode in StringToQRCodeMatrix (" + std::to_string(mode) + ")");
    return mode;
}

// The one segment of the symbol: the characters it carries, its mode and whether an ECI header goes first.
struct TSegment {
    std::string Daten;
    int Mode;
    bool Eci;
    int Laenge() const { return static_cast<int>(Daten.size()); }
};

// The smallest version that holds the segment; when none does at the level, the level steps down (the
// levels are numbered by strength, L M Q H).
void KleinsteVersionWaehlen(const TSegment& segment, int& version, int& level) {
    for (int l = level; l >= 0; --l)
        for (int v = 1; v <= 40; ++v)
            if (Passt(segment.Mode, v, l, segment.Laenge(), segment.Eci)) {
                version = v;
                level = l;
                return;
            }
    throw EQRCodeError("Text to large to encode in QR code (any version, any error correction level)");
}

// The characters in the bits of their mode: digits by three, alphanumerics by two, bytes one by one.
void ZeichenAnhaengen(TBitStrom& strom, const TSegment& segment) {
    const std::string& daten = segment.Daten;
    const int laenge = segment.Laenge();
    if (segment.Mode == 0) {
        for (int i = 0; i < laenge; i += 3) {
            const int k = std::min(3, laenge - i);
            strom.Anhaengen(static_cast<unsigned>(std::stoi(
                                daten.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(k)))),
                            k == 3   ? 10
                            : k == 2 ? 7
                                     : 4);
        }
    } else if (segment.Mode == 1) {
        for (int i = 0; i < laenge; i += 2) {
            if (i + 1 < laenge)
                strom.Anhaengen(static_cast<unsigned>(45 * AlphaWert(daten[static_cast<std::size_t>(i)]) +
                                                      AlphaWert(daten[static_cast<std::size_t>(i + 1)])),
                                11);
            else
                strom.Anhaengen(static_cast<unsigned>(AlphaWert(daten[static_cast<std::size_t>(i)])), 6);
        }
    } else {
        for (char c : daten) strom.Anhaengen(static_cast<unsigned char>(c), 8);
    }
}

// The data codewords of the version and level: ECI header, mode indicator, count and characters, the
// terminator, filled to whole bytes and padded with 236 and 17 in turn.
std::vector<std::uint8_t> Datenwoerter(const TSegment& segment, int version, int level) {
    TBitStrom strom;
    if (segment.Eci) {
        strom.Anhaengen(7, 4);   // ECI mode
        strom.Anhaengen(26, 8);  // UTF-8
    }
    const int mode = segment.Mode;
    strom.Anhaengen(mode == 0 ? 1u : mode == 1 ? 2u : 4u, 4);
    strom.Anhaengen(static_cast<unsigned>(segment.Laenge()), ZaehlerBits(mode, version));
    ZeichenAnhaengen(strom, segment);
    const int datenWoerter = QRTabellen::Datencodewoerter(version, level);
    const int kapazitaet = 8 * datenWoerter;
    const int bits = static_cast<int>(strom.Bits.size());
    if (bits > kapazitaet || segment.Laenge() >= (1 << ZaehlerBits(mode, version)))
        throw EQRCodeError("Code bit overflow in StringToQRCodeMatrix (" + std::to_string(bits) +
                           ", max = " + std::to_string(kapazitaet) + ")");
    strom.Anhaengen(0, std::min(4, kapazitaet - bits));
    while (strom.Bits.size() % 8 != 0) strom.Bits.push_back(0);
    std::vector<std::uint8_t> woerter;
    for (std::size_t i = 0; i < strom.Bits.size(); i += 8) {
        int w = 0;
        for (std::size_t k = 0; k < 8; ++k) w = w << 1 | strom.Bits[i + k];
        woerter.push_back(static_cast<std::uint8_t>(w));
    }
    for (bool erstes = true; static_cast<int>(woerter.size()) < datenWoerter; erstes = !erstes)
        woerter.push_back(erstes ? 236 : 17);
    return woerter;
}

// The codeword sequence of the symbol: the data codewords in blocks (shorter blocks first), each with its
// error correction; the blocks' data interleaved, then their error correction.
std::vector<std::uint8_t> Verschachteln(const std::vector<std::uint8_t>& woerter, int version, int level) {
    const int bloecke = QRTabellen::Bloecke(version, level);
    const int ec = QRTabellen::FehlerkorrekturJeBlock(version, level);
    const int gesamt = QRTabellen::Codewoerter(version);
    const int kurze = bloecke - gesamt % bloecke;
    const int kurzDaten = gesamt / bloecke - ec;
    std::vector<std::vector<std::uint8_t>> datenBloecke, ecBloecke;
    std::size_t pos = 0;
    for (int b = 0; b < bloecke; ++b) {
        const std::size_t l = static_cast<std::size_t>(kurzDaten + (b < kurze ? 0 : 1));
        datenBloecke.emplace_back(woerter.begin() + static_cast<std::ptrdiff_t>(pos),
                                  woerter.begin() + static_cast<std::ptrdiff_t>(pos + l));
        ecBloecke.push_back(Fehlerkorrektur(datenBloecke.back(), ec));
        pos += l;
    }
    std::vector<std::uint8_t> folge;
    for (int i = 0; i <= kurzDaten; ++i)
        for (const auto& b : datenBloecke)
            if (i < static_cast<int>(b.size())) folge.push_back(b[static_cast<std::size_t>(i)]);
    for (int i = 0; i < ec; ++i)
        for (const auto& b : ecBloecke) folge.push_back(b[static_cast<std::size_t>(i)]);
    return folge;
}

// The bits of the codewords into the free modules, in the zig-zag of column pairs from the bottom right;
// free modules past the last bit stay light.
void DatenPlatzieren(TQRCode::TMatrix& m, int n, const std::vector<std::uint8_t>& folge) {
    std::size_t bit = 0;
    const std::size_t bitAnzahl = folge.size() * 8;
    for (int rechts = n - 1; rechts >= 1; rechts -= 2) {
        if (rechts == 6) rechts = 5;
        const bool aufwaerts = ((rechts + 1) & 2) == 0;
        for (int k = 0; k < n; ++k) {
            const int y = aufwaerts ? n - 1 - k : k;
            for (int j = 0; j < 2; ++j) {
                const int x = rechts - j;
                std::uint8_t& v = m[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                if (v != QRModul::Frei) continue;
                bool dunkel = false;
                if (bit < bitAnzahl) dunkel = (folge[bit / 8] >> (7 - bit % 8)) & 1;
                ++bit;
                v = dunkel ? QRModul::DatenDunkel : QRModul::DatenHell;
            }
        }
    }
}

// The mask of the lowest penalty score (the first of equal ones).
int BesteMaske(const TQRCode::TMatrix& m, int n) {
    int bester = -1, mask = 0;
    for (int k = 0; k < 8; ++k) {
        TQRCode::TMatrix kopie = m;
        TQRCode::MaskMatrix(kopie, k, n);
        const int s = TQRCode::PenaltyScore(kopie, n);
        if (bester < 0 || s < bester) {
            bester = s;
            mask = k;
        }
    }
    return mask;
}

}  // namespace

namespace QRTabellen {

int FehlerkorrekturJeBlock(int version, int level) {
    return kEcJeBlock[level][version - 1];
}
int Bloecke(int version, int level) {
    return kBloecke[level][version - 1];
}

int Codewoerter(int version) {
    const int n = 4 * version + 17;
    int module = n * n - 3 * 64 - 2 * (n - 16) - 31;  // finders with separators, timing, format, dark module
    const int k = static_cast<int>(AlignmentPositionen(version).size());
    if (k > 0)
        module -= 25 * (k * k - 3) - 10 * (k - 2);  // alignment patterns, less their overlap with timing
    if (version >= 7) module -= 36;
    return module / 8;
}

int Datencodewoerter(int version, int level) {
    return Codewoerter(version) - FehlerkorrekturJeBlock(version, level) * Bloecke(version, level);
}

int Kapazitaet(int version, int level, int mode) {
    const int bits = 8 * Datencodewoerter(version, level) - 4 - ZaehlerBits(mode, version);
    int anzahl = 0;
    switch (mode) {
        case 0:
            anzahl = 3 * (bits / 10) + (bits % 10 >= 7 ? 2 : bits % 10 >= 4 ? 1 : 0);
            break;
        case 1:
            anzahl = 2 * (bits / 11) + (bits % 11 >= 6 ? 1 : 0);
            break;
        default:
            anzahl = bits / 8;
            break;
    }
    return std::min(anzahl, (1 << ZaehlerBits(mode, version)) - 1);
}

std::vector<int> AlignmentPositionen(int version) {
    if (version < 1 || version > 40) return {};
    return kAlignment[version - 1];
}

int VersionsInfo(int version) {
    int rest = version;
    for (int i = 0; i < 12; ++i) rest = (rest << 1) ^ ((rest >> 11) * 0x1F25);
    return version << 12 | rest;
}

int FormatInfo(int level, int mask) {
    static constexpr int kLevelBits[4] = {1, 0, 3, 2};
    const int daten = kLevelBits[level] << 3 | mask;
    int rest = daten;
    for (int i = 0; i < 10; ++i) rest = (rest << 1) ^ ((rest >> 9) * 0x537);
    return ((daten << 10) | rest) ^ 0x5412;
}

std::string ByteModusDaten(const std::string& text) {
    return AnsiZuUtf8(text);
}

bool ByteModusMitEci(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80 || c == '\\' || c == '~'; });
}

}  // namespace QRTabellen

void TQRCode::Reset() {
    Version = 41;
    Level = 3;
    Mode = 4;
    Mask = 8;
    for (auto& zeile : Matrix) zeile.fill(0);
}

int TQRCode::ModuleCount() const {
    return Version >= 1 && Version <= 40 ? 4 * Version + 17 : 0;
}

bool TQRCode::IsDark(int x, int y) const {
    const int n = ModuleCount();
    if (x < 1 || y < 1 || x > n || y > n) return false;
    return IstDunkel(Matrix[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)]);
}

void TQRCode::Encode(const std::string& text, int mode, int version, int level, int mask) {
    Mode = mode;
    Version = version;
    Level = level;
    Mask = mask;
    StringToQRCodeMatrix(text, Mode, Version, Mask, Level);
}

void TQRCode::GetFunctionG(int n, std::vector<int>& liste) {
    if (std::find(std::begin(kGeneratoren), std::end(kGeneratoren), n) == std::end(kGeneratoren))
        throw EQRCodeError("Invalid or unsupported NumberOfErrorCorrectionCodeWords in GetFunctionG (" +
                           std::to_string(n) + ")");
    const TGaloisFeld& gf = GF();
    std::vector<int> g{1};  // coefficients, highest term first
    for (int i = 0; i < n; ++i) {
        std::vector<int> neu(g.size() + 1, 0);
        for (std::size_t k = 0; k < g.size(); ++k) {
            neu[k] ^= g[k];
            neu[k + 1] ^= gf.Mal(g[k], gf.Exp[static_cast<std::size_t>(i)]);
        }
        g = std::move(neu);
    }
    liste.clear();
    for (int c : g) liste.push_back(gf.Log[static_cast<std::size_t>(c)]);
}

void TQRCode::MaskMatrix(TMatrix& matrix, int mask, int n) {
    if (mask < 0 || mask > 7) throw EQRCodeError("Invalid mask in MaskMatrix (" + std::to_string(mask) + ")");
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            std::uint8_t& v = matrix[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if ((v == QRModul::DatenDunkel || v == QRModul::DatenHell) && MaskeTrifft(mask, y, x))
                v = v == QRModul::DatenDunkel ? QRModul::DatenHell : QRModul::DatenDunkel;
        }
}

int TQRCode::PenaltyScore(const TMatrix& m, int n) {
    int score = 0;
    for (int a = 0; a < n; ++a) {
        score += LinienStrafe(n, [&](int b) { return Modul(m, b, a); });  // row a
        score += LinienStrafe(n, [&](int b) { return Modul(m, a, b); });  // column a
    }
    return score + FlaechenStrafe(m, n);
}

void TQRCode::StringToQRCodeMatrix(const std::string& text, int& mode, int& version, int mask, int& level) {
    ParameterPruefen(level, mask, version);
    // 1. Mode.
    mode = ModusWaehlen(text, mode);
    const TSegment segment{mode == 2 ? QRTabellen::ByteModusDaten(text) : text, mode,
                           mode == 2 && QRTabellen::ByteModusMitEci(text)};
    // 2. Version, lowering the level when the text does not fit.
    if (version == 41) KleinsteVersionWaehlen(segment, version, level);
    const int n = 4 * version + 17;
    // 4. Bit stream; 5. error correction per block; 6. interleaving.
    const std::vector<std::uint8_t> folge =
        Verschachteln(Datenwoerter(segment, version, level), version, level);

    // 3. Function patterns, format areas reserved as light.
    TMatrix m{};
    FunktionsmusterZeichnen(m, version, n);
    for (const auto& [x, y] : FormatStellen(n))
        Setzen(m, x, y, false, QRModul::FormatDunkel, QRModul::FormatHell);
    Setzen(m, 8, n - 8, true, QRModul::FormatDunkel, QRModul::FormatHell);
    // 7. Placement in the zig-zag.
    DatenPlatzieren(m, n, folge);
    // 8. Mask.
    if (mask == 8) mask = BesteMaske(m, n);
    MaskMatrix(m, mask, n);
    // 9. Format information.
    FormatSchreiben(m, n, QRTabellen::FormatInfo(level, mask));
    Mask = mask;
    Matrix = m;
}

void TQRCode::Draw(TEnhCanvas& canvas, int links, int oben, int seite, TFarbe dunkel, TFarbe hell) const {
    const int n = ModuleCount();
    const TBrush gemerkt = canvas.Brush();
    struct TPinselZurueck {
        TEnhCanvas& C;
        TBrush B;
        ~TPinselZurueck() { C.Brush() = B; }
    } zurueck{canvas, gemerkt};
    canvas.Brush().Style = bsSolid;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            canvas.Brush().Color = IsDark(x, y) ? dunkel : hell;
            const TRect r{links + static_cast<int>(static_cast<long long>(seite) * (x - 1) / n),
                          oben + static_cast<int>(static_cast<long long>(seite) * (y - 1) / n),
                          links + static_cast<int>(static_cast<long long>(seite) * x / n),
                          oben + static_cast<int>(static_cast<long long>(seite) * y / n)};
            canvas.FillRect(r);
        }
}
