// The symbols of the QR-code encoder read back with an independent decoder (libzbar, in this process):
// numeric, alphanumeric and byte texts at every level, in the smallest, a middle and the largest version,
// each text filling its symbol to the last character, and byte texts with umlauts.
#include <gtest/gtest.h>
#include <zbar.h>

#include <QtGui/QImage>
#include <cstring>
#include <memory>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/QRCode.h"
#include "foundation/system/Text1252.h"

namespace {

constexpr int kModul = 3;  // pixels per module
constexpr int kRuhezone = 4;

// The symbol drawn with its quiet zone as a grey image, decoded by zbar; the texts read (UTF-8).
std::vector<std::string> Lesen(const TQRCode& qr) {
    const int n = qr.ModuleCount();
    const int seite = (n + 2 * kRuhezone) * kModul;
    QImage bild(seite, seite, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        TCanvas c(&bild);
        TEnhCanvas ec(&c);
        qr.Draw(ec, kRuhezone * kModul, kRuhezone * kModul, n * kModul, clBlack, clWhite);
    }
    const QImage grau = bild.convertToFormat(QImage::Format_Grayscale8);
    std::vector<unsigned char> roh(static_cast<std::size_t>(seite) * seite);
    for (int y = 0; y < seite; ++y)
        std::memcpy(roh.data() + static_cast<std::size_t>(y) * seite, grau.constScanLine(y),
                    static_cast<std::size_t>(seite));

    std::unique_ptr<zbar::zbar_image_scanner_t, decltype(&zbar::zbar_image_scanner_destroy)> scanner(
        zbar::zbar_image_scanner_create(), &zbar::zbar_image_scanner_destroy);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    std::unique_ptr<zbar::zbar_image_t, decltype(&zbar::zbar_image_destroy)> bildZ(zbar::zbar_image_create(),
                                                                                   &zbar::zbar_image_destroy);
    zbar::zbar_image_set_format(bildZ.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(bildZ.get(), static_cast<unsigned>(seite), static_cast<unsigned>(seite));
    zbar::zbar_image_set_data(bildZ.get(), roh.data(), roh.size(), nullptr);
    std::vector<std::string> texte;
    if (zbar::zbar_scan_image(scanner.get(), bildZ.get()) > 0)
        for (const zbar::zbar_symbol_t* s = zbar::zbar_image_first_symbol(bildZ.get()); s;
             s = zbar::zbar_symbol_next(s))
            texte.emplace_back(zbar::zbar_symbol_get_data(s), zbar::zbar_symbol_get_data_length(s));
    return texte;
}

// A text of the mode whose encoded length is exactly `laenge` characters (bytes in byte mode).
std::string TextFuer(int mode, int laenge) {
    static const std::string kAlpha = "QUORADA HALTESTELLE 4711 $%*+-./:";
    static const std::string kByte = "Fahrplanänderung für Straße ~ \\ Ölmühle; ";
    std::string t;
    if (mode == 0) {
        for (int i = 0; i < laenge; ++i) t += static_cast<char>('0' + (i * 7) % 10);
    } else if (mode == 1) {
        for (int i = 0; i < laenge; ++i) t += kAlpha[static_cast<std::size_t>(i) % kAlpha.size()];
    } else {
        int bytes = 0;
        for (std::size_t i = 0;; ++i) {
            const char c = kByte[i % kByte.size()];
            const int b = static_cast<unsigned char>(c) >= 128 ? 2 : 1;
            if (bytes + b > laenge) break;
            t += c;
            bytes += b;
        }
        while (bytes < laenge) {
            t += 'x';
            ++bytes;
        }
    }
    return t;
}

struct TLeseFall {
    int Mode;
    int Level;
    int Version;
};

std::string FallName(const testing::TestParamInfo<TLeseFall>& info) {
    static const char* kModi[] = {"Numerisch", "Alphanumerisch", "Byte"};
    static const char* kLevel[] = {"L", "M", "Q", "H"};
    return std::string(kModi[info.param.Mode]) + "_" + kLevel[info.param.Level] + "_Version" +
           std::to_string(info.param.Version);
}

std::vector<TLeseFall> AlleFaelle() {
    std::vector<TLeseFall> f;
    for (int mode = 0; mode < 3; ++mode)
        for (int level = 0; level < 4; ++level)
            for (int version : {1, 2, 21, 40}) f.push_back({mode, level, version});
    return f;
}

class QRCodeLesen : public testing::TestWithParam<TLeseFall> {};

}  // namespace

// The text fills the version's capacity (byte texts up to the channel header): the automatic choice must land on exactly that version, and the
// reader must give back every character.
TEST_P(QRCodeLesen, VolleKapazitaetWirdGelesen) {
    const TLeseFall f = GetParam();
    // Byte texts carry umlauts, so the UTF-8 channel header (12 bits) takes two characters' room.
    const int kapazitaet = QRTabellen::Kapazitaet(f.Version, f.Level, f.Mode);
    const std::string text = TextFuer(f.Mode, f.Mode == 2 ? kapazitaet - 2 : kapazitaet);
    TQRCode qr;
    qr.Encode(text, f.Mode, 41, f.Level, 8);
    EXPECT_EQ(qr.Version, f.Version);
    EXPECT_EQ(qr.Level, f.Level);
    const std::vector<std::string> gelesen = Lesen(qr);
    ASSERT_EQ(gelesen.size(), 1u);
    EXPECT_EQ(gelesen[0], AnsiZuUtf8(text));
}

INSTANTIATE_TEST_SUITE_P(AlleModiLevelVersionen, QRCodeLesen, testing::ValuesIn(AlleFaelle()), FallName);

TEST(QRCodeLesenEinzeln, UmlauteUndSonderzeichenKommenZurueck) {
    for (const std::string text : {"Haltestelle Bürgermeister-Müller-Straße", "ÄÖÜäöüß€", "~/\\ Größe",
                                   "https://example.org/~fahrplan?h=Marktstraße"}) {
        TQRCode qr;
        qr.Encode(text, 4, 41, 1, 8);
        const std::vector<std::string> gelesen = Lesen(qr);
        ASSERT_EQ(gelesen.size(), 1u) << text;
        EXPECT_EQ(gelesen[0], AnsiZuUtf8(text));
    }
}

TEST(QRCodeLesenEinzeln, JedeMaskeWirdGelesen) {
    for (int mask = 0; mask < 8; ++mask) {
        TQRCode qr;
        qr.Encode("HALTESTELLE 4711", 4, 7, 1, mask);
        EXPECT_EQ(qr.Mask, mask);
        const std::vector<std::string> gelesen = Lesen(qr);
        ASSERT_EQ(gelesen.size(), 1u) << mask;
        EXPECT_EQ(gelesen[0], "HALTESTELLE 4711");
    }
}

TEST(QRCodeLesenEinzeln, KurzerTextInGrosserVersion) {
    TQRCode qr;
    qr.Encode("0815", 4, 40, 2, 8);
    EXPECT_EQ(qr.Version, 40);
    const std::vector<std::string> gelesen = Lesen(qr);
    ASSERT_EQ(gelesen.size(), 1u);
    EXPECT_EQ(gelesen[0], "0815");
}
