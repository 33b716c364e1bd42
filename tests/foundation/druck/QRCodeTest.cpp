// The QR-code encoder: mode and version choice, lowered levels, the tables, masks, format bits, errors
// and drawing. That the symbols decode is shown with an independent reader in QRCodeLesenTest.cpp.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/QRCode.h"
#include "foundation/system/Runden.h"

namespace {

std::string Ziffern(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + i % 10);
    return s;
}

// The 15 format bits read back from the first copy around the top-left finder.
int GelesenesFormat(const TQRCode& qr) {
    int wort = 0;
    auto bit = [&](int k, int x, int y) {
        if (qr.IsDark(x + 1, y + 1)) wort |= 1 << k;
    };
    for (int k = 0; k <= 5; ++k) bit(k, 8, k);
    bit(6, 8, 7);
    bit(7, 8, 8);
    bit(8, 7, 8);
    for (int k = 9; k < 15; ++k) bit(k, 14 - k, 8);
    return wort;
}

// Rows 1 to n - 1 as a checkerboard of finder values: no runs, no equal squares, no data modules.
void Schachbrett(TQRCode::TMatrix& m, int n) {
    for (int y = 1; y < n; ++y)
        for (int x = 0; x < n; ++x) m[y][x] = (x + y) % 2 ? QRModul::FinderDunkel : QRModul::FinderHell;
}

}  // namespace

TEST(QRCode, ZiffernWaehlenNumerischUndKleinsteVersion) {
    TQRCode qr;
    qr.Encode(Ziffern(14), 4, 41, 1, 8);
    EXPECT_EQ(qr.Mode, 0);
    EXPECT_EQ(qr.Version, 1);
    EXPECT_EQ(qr.Level, 1);
    EXPECT_EQ(qr.ModuleCount(), 21);
    qr.Encode(Ziffern(34), 4, 41, 1, 8);
    EXPECT_EQ(qr.Version, 1);
    qr.Encode(Ziffern(35), 4, 41, 1, 8);
    EXPECT_EQ(qr.Version, 2);
}

TEST(QRCode, AutomatischerModusNachZeichenvorrat) {
    struct Fall {
        const char* Text;
        int Mode;
    };
    for (const Fall& f : {Fall{"HELLO WORLD", 1}, Fall{"hello world", 2}, Fall{"", 0}, Fall{"12 34", 1},
                          Fall{"A$%*+-./:", 1}, Fall{"Straße", 2}}) {
        TQRCode qr;
        qr.Encode(f.Text, 4, 41, 1, 8);
        EXPECT_EQ(qr.Mode, f.Mode) << f.Text;
    }
}

TEST(QRCode, LeererTextIstVersion1Numerisch) {
    TQRCode qr;
    qr.Encode("", 4, 41, 3, 8);
    EXPECT_EQ(qr.Mode, 0);
    EXPECT_EQ(qr.Version, 1);
    EXPECT_EQ(qr.Level, 3);
}

TEST(QRCode, ZuLangFuerLevelMSenktAufL) {
    TQRCode qr;
    qr.Encode(std::string(2332, 'a'), 2, 41, 1, 8);
    EXPECT_EQ(qr.Level, 0);
    int kleinste = 1;
    while (QRTabellen::Kapazitaet(kleinste, 0, 2) < 2332) ++kleinste;
    EXPECT_EQ(qr.Version, kleinste);
    qr.Encode(std::string(2331, 'a'), 2, 41, 1, 8);
    EXPECT_EQ(qr.Level, 1);
    EXPECT_EQ(qr.Version, 40);
    qr.Encode(std::string(2953, 'a'), 2, 41, 3, 8);
    EXPECT_EQ(qr.Level, 0);
}

TEST(QRCode, FehlertexteUndMatrixBleibt) {
    TQRCode qr;
    qr.Encode("ABC", 4, 41, 1, 8);
    const TQRCode::TMatrix vorher = qr.Matrix;
    struct Fall {
        std::string Text;
        int Mode, Version, Level, Mask;
        const char* Meldung;
    };
    const std::vector<Fall> faelle = {
        {std::string(2954, 'a'), 2, 41, 1, 8,
         "Text to large to encode in QR code (any version, any error correction level)"},
        {"12A", 0, 41, 1, 8, "Text contains invalid character(s) for encoding in numeric mode"},
        {"abc", 1, 41, 1, 8, "Text contains invalid character(s) for encoding in alphanumeric mode"},
        {"ABC", 4, 1, 1, 9, "Invalid mask in StringToQRCodeMatrix (9)"},
        {"ABC", 4, 1, 4, 8, "Invalid error correction level in StringToQRCodeMatrix (4)"},
        // 18 bytes: 4 + 8 + 144 bits, version 1 at L holds 19 codewords = 152 bits.
        {std::string(18, 'a'), 2, 1, 0, 8, "Code bit overflow in StringToQRCodeMatrix (156, max = 152)"},
        // Umlauts take two bytes each, and the UTF-8 channel header 12 bits: 9 of them need 168 bits.
        {std::string(9, '\xE4'), 2, 1, 0, 8, "Code bit overflow in StringToQRCodeMatrix (168, max = 152)"},
        {"ABC", 4, 0, 1, 8, "Invalid version in StringToQRCodeMatrix (0)"},
    };
    for (const Fall& f : faelle) {
        try {
            qr.Encode(f.Text, f.Mode, f.Version, f.Level, f.Mask);
            ADD_FAILURE() << "kein Fehler für " << f.Meldung;
        } catch (const EQRCodeError& e) {
            EXPECT_EQ(e.Message, f.Meldung);
        }
        EXPECT_EQ(qr.Matrix, vorher) << f.Meldung;
    }
    std::vector<int> g;
    try {
        TQRCode::GetFunctionG(8, g);
        ADD_FAILURE();
    } catch (const EQRCodeError& e) {
        EXPECT_EQ(e.Message, "Invalid or unsupported NumberOfErrorCorrectionCodeWords in GetFunctionG (8)");
    }
    TQRCode::TMatrix m{};
    EXPECT_THROW(TQRCode::MaskMatrix(m, 8, 21), EQRCodeError);
}

TEST(QRCode, TabellenStimmen) {
    EXPECT_EQ(QRTabellen::Datencodewoerter(1, 0), 19);
    EXPECT_EQ(QRTabellen::Datencodewoerter(1, 3), 9);
    EXPECT_EQ(QRTabellen::Datencodewoerter(7, 1), 124);
    EXPECT_EQ(QRTabellen::Datencodewoerter(40, 0), 2956);
    EXPECT_EQ(QRTabellen::Datencodewoerter(40, 1), 2334);
    EXPECT_EQ(QRTabellen::Datencodewoerter(40, 3), 1276);
    EXPECT_EQ(QRTabellen::Kapazitaet(1, 1, 0), 34);
    EXPECT_EQ(QRTabellen::Kapazitaet(1, 3, 1), 10);
    EXPECT_EQ(QRTabellen::Kapazitaet(40, 0, 0), 7089);
    EXPECT_EQ(QRTabellen::Kapazitaet(40, 0, 1), 4296);
    EXPECT_EQ(QRTabellen::Kapazitaet(40, 0, 2), 2953);
    EXPECT_EQ(QRTabellen::Kapazitaet(40, 1, 2), 2331);
    EXPECT_EQ(QRTabellen::VersionsInfo(7), 0x07C94);
    EXPECT_EQ(QRTabellen::FormatInfo(1, 0), 0x5412);
    EXPECT_EQ(QRTabellen::FormatInfo(0, 0), 0x77C4);
    // Every block structure divides the codewords of its version without a remainder of data.
    for (int v = 1; v <= 40; ++v)
        for (int l = 0; l < 4; ++l) {
            const int b = QRTabellen::Bloecke(v, l);
            EXPECT_GT(QRTabellen::Codewoerter(v) / b - QRTabellen::FehlerkorrekturJeBlock(v, l), 0);
        }
    // The alignment positions: from 6 to N - 7 in equal steps but the first.
    for (int v = 2; v <= 40; ++v) {
        const std::vector<int> p = QRTabellen::AlignmentPositionen(v);
        ASSERT_EQ(static_cast<int>(p.size()), v / 7 + 2) << v;
        EXPECT_EQ(p.front(), 6);
        EXPECT_EQ(p.back(), 4 * v + 17 - 7);
        for (std::size_t i = 2; i < p.size(); ++i) EXPECT_EQ(p[i] - p[i - 1], p[2] - p[1]) << v;
    }
    std::vector<int> g;
    TQRCode::GetFunctionG(7, g);
    EXPECT_EQ(g, (std::vector<int>{0, 87, 229, 146, 149, 238, 102, 21}));
}

TEST(QRCode, ExpliziteMaskeSchreibtFormatbits) {
    for (int level = 0; level < 4; ++level)
        for (int mask = 0; mask < 8; ++mask) {
            TQRCode qr;
            qr.Encode("QUORADA", 4, 1, level, mask);
            EXPECT_EQ(qr.ModuleCount(), 21);
            EXPECT_EQ(qr.Mask, mask);
            EXPECT_EQ(GelesenesFormat(qr), QRTabellen::FormatInfo(level, mask)) << level << "/" << mask;
            EXPECT_TRUE(qr.IsDark(9, 21 - 7));  // the single dark module at (8, N - 8)
        }
}

TEST(QRCode, AutomatischeMaskeIstDieErsteMitKleinsterStrafe) {
    for (const char* text : {"HALTESTELLE 4711", "https://example.org/h?4711", "0815"}) {
        TQRCode qr;
        qr.Encode(text, 4, 41, 1, 8);
        int besteStrafe = -1, besteMaske = -1;
        for (int k = 0; k < 8; ++k) {
            TQRCode probe;
            probe.Encode(text, 4, 41, 1, k);
            // Score before format information: clear it to the reserved light value again.
            TQRCode::TMatrix m = probe.Matrix;
            const int n = probe.ModuleCount();
            for (auto& zeile : m)
                for (auto& v : zeile)
                    if (v == QRModul::FormatDunkel) v = QRModul::FormatHell;
            m[static_cast<std::size_t>(n - 8)][8] = QRModul::FormatDunkel;
            const int s = TQRCode::PenaltyScore(m, n);
            if (besteStrafe < 0 || s < besteStrafe) {
                besteStrafe = s;
                besteMaske = k;
            }
        }
        EXPECT_EQ(qr.Mask, besteMaske) << text;
    }
}

TEST(QRCode, StrafpunkteNachEigenenRegeln) {
    // A 7 x 7 area of only data modules: all dark.
    TQRCode::TMatrix m{};
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) m[y][x] = QRModul::DatenDunkel;
    // 14 runs of 7 (5 each), 36 squares (3 each), balance 100 % dark: 10 x Round(50 / 5) = 100.
    EXPECT_EQ(TQRCode::PenaltyScore(m, 7), 14 * 5 + 36 * 3 + 100);
    // A row of exactly 5 dark and 2 light scores no run; squares mixing values do not count.
    TQRCode::TMatrix r{};
    const std::uint8_t zeile[8] = {1, 1, 1, 1, 1, 254, 255, 0};
    Schachbrett(r, 8);
    for (int x = 0; x < 8; ++x) r[0][x] = zeile[x];
    EXPECT_EQ(TQRCode::PenaltyScore(r, 8), 10 * RundenInt(std::abs(100.0 * 5 / 6 - 50.0) / 5.0));
    // The finder-like pattern of data values scores 40 when it starts at positions 0 to N - 8.
    TQRCode::TMatrix f{};
    const std::uint8_t muster[7] = {1, 255, 1, 1, 1, 255, 1};
    Schachbrett(f, 8);
    for (int x = 0; x < 7; ++x) f[0][x] = muster[x];
    f[0][7] = QRModul::FinderHell;
    const int balance = 10 * RundenInt(std::abs(100.0 * 5 / 7 - 50.0) / 5.0);
    EXPECT_EQ(TQRCode::PenaltyScore(f, 8), 40 + balance);
    EXPECT_EQ(TQRCode::PenaltyScore(f, 7), balance);  // start 0 > N - 8
}

TEST(QRCode, ZeichnenFuelltDasQuadratGenau) {
    TQRCode qr;
    qr.Encode("HELLO WORLD", 4, 1, 1, 8);
    QImage bild(120, 120, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    {
        TCanvas c(&bild);
        TEnhCanvas ec(&c);
        ec.Brush().Color = 0x00FF00;
        qr.Draw(ec, 10, 10, 100, clBlack, clWhite);
        EXPECT_EQ(ec.Brush().Color, 0x00FF00);
    }
    for (int i = 0; i < 120; ++i) {
        const bool innen = i >= 10 && i < 110;
        EXPECT_EQ(bild.pixel(i, 50) != qRgb(0, 0, 255), innen) << i;
        EXPECT_EQ(bild.pixel(50, i) != qRgb(0, 0, 255), innen) << i;
    }
    // Every module: 4 or 5 pixels, dark where the matrix says.
    for (int x = 1; x <= 21; ++x) {
        const int a = 10 + 100 * (x - 1) / 21, b = 10 + 100 * x / 21;
        EXPECT_TRUE(b - a == 4 || b - a == 5);
        for (int y = 1; y <= 21; ++y) {
            const int ya = 10 + 100 * (y - 1) / 21;
            EXPECT_EQ(bild.pixel(a, ya) == qRgb(0, 0, 0), qr.IsDark(x, y));
        }
    }
}
