// JPEG pictures decoded with libjpeg: the test writes its pictures itself with libjpeg's compressor.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <functional>
#include <string>
#include <vector>

#include "foundation/bilder/JpegDekodierer.h"
#include "foundation/system/Fehler.h"

namespace {

struct TJpegArt {
    J_COLOR_SPACE Farbraum = JCS_RGB;
    bool Progressiv = false;
    bool AdobeMarke = true;  // CMYK only: libjpeg writes the Adobe marker for CMYK unless told otherwise
};

// A picture of breite x hoehe pixels in the given colour space: farbe(x, y) gives the components of a
// pixel (one, three or four of them).
std::string JpegSchreiben(int breite, int hoehe, const TJpegArt& art,
                          const std::function<std::vector<unsigned char>(int, int)>& farbe) {
    jpeg_compress_struct info{};
    jpeg_error_mgr fehler{};
    info.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&info);
    unsigned char* puffer = nullptr;
    unsigned long groesse = 0;
    jpeg_mem_dest(&info, &puffer, &groesse);
    info.image_width = static_cast<JDIMENSION>(breite);
    info.image_height = static_cast<JDIMENSION>(hoehe);
    info.in_color_space = art.Farbraum;
    info.input_components = art.Farbraum == JCS_GRAYSCALE ? 1 : art.Farbraum == JCS_CMYK ? 4 : 3;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (art.Farbraum == JCS_CMYK) info.write_Adobe_marker = art.AdobeMarke ? TRUE : FALSE;
    if (art.Progressiv) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> zeile(static_cast<std::size_t>(breite * info.input_components));
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const std::vector<unsigned char> werte = farbe(x, y);
            for (int k = 0; k < info.input_components; ++k)
                zeile[static_cast<std::size_t>(x * info.input_components + k)] =
                    werte[static_cast<std::size_t>(k)];
        }
        JSAMPROW z = zeile.data();
        jpeg_write_scanlines(&info, &z, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(puffer), groesse);
    std::free(puffer);
    return bytes;
}

// Left half red, right half blue.
std::vector<unsigned char> RotBlau(int x, int) {
    return x < 32 ? std::vector<unsigned char>{220, 20, 20} : std::vector<unsigned char>{20, 20, 220};
}

// Close to the expected colour: JPEG loses a little.
void FarbeNahe(QRgb ist, int r, int g, int b, const std::string& wo) {
    EXPECT_NEAR(qRed(ist), r, 12) << wo;
    EXPECT_NEAR(qGreen(ist), g, 12) << wo;
    EXPECT_NEAR(qBlue(ist), b, 12) << wo;
    EXPECT_EQ(qAlpha(ist), 255) << wo;
}

std::string JpegMeldung(const std::string& bytes) {
    try {
        JpegDekodieren(bytes);
    } catch (const EQdException& e) {
        return e.Message;
    }
    return "(kein Fehler)";
}

TEST(JpegDekodierer, BaselineUndProgressivInFarbe) {
    for (const bool progressiv : {false, true}) {
        const std::string bytes = JpegSchreiben(64, 40, {JCS_RGB, progressiv}, RotBlau);
        const QImage bild = JpegDekodieren(bytes);
        const std::string art = progressiv ? "progressiv" : "baseline";
        ASSERT_EQ(bild.size(), QSize(64, 40)) << art;
        FarbeNahe(bild.pixel(5, 5), 220, 20, 20, art + " links");
        FarbeNahe(bild.pixel(60, 35), 20, 20, 220, art + " rechts");
    }
    // The two ways of writing give different files of the same picture.
    EXPECT_NE(JpegSchreiben(64, 40, {JCS_RGB, false}, RotBlau),
              JpegSchreiben(64, 40, {JCS_RGB, true}, RotBlau));
}

TEST(JpegDekodierer, GrauwerteWerdenGrau) {
    for (const bool progressiv : {false, true}) {
        const std::string bytes = JpegSchreiben(48, 16, {JCS_GRAYSCALE, progressiv}, [](int x, int) {
            return std::vector<unsigned char>{static_cast<unsigned char>(x < 24 ? 40 : 200)};
        });
        const QImage bild = JpegDekodieren(bytes);
        ASSERT_EQ(bild.size(), QSize(48, 16));
        FarbeNahe(bild.pixel(3, 8), 40, 40, 40, "dunkel");
        FarbeNahe(bild.pixel(44, 8), 200, 200, 200, "hell");
        EXPECT_EQ(qRed(bild.pixel(44, 8)), qBlue(bild.pixel(44, 8)));
    }
}

// Printing houses deliver CMYK pictures; with the Adobe marker the inks are stored inverted.
TEST(JpegDekodierer, CmykMitUndOhneAdobeMarke) {
    // Full cyan on the left, full black on the right.
    const auto tinte = [](bool invertiert) {
        return [invertiert](int x, int) {
            std::vector<unsigned char> cmyk =
                x < 16 ? std::vector<unsigned char>{255, 0, 0, 0} : std::vector<unsigned char>{0, 0, 0, 255};
            if (invertiert)
                for (unsigned char& c : cmyk) c = static_cast<unsigned char>(255 - c);
            return cmyk;
        };
    };
    const QImage adobe = JpegDekodieren(JpegSchreiben(32, 8, {JCS_CMYK, false, true}, tinte(true)));
    FarbeNahe(adobe.pixel(2, 4), 0, 255, 255, "Adobe Cyan");
    FarbeNahe(adobe.pixel(30, 4), 0, 0, 0, "Adobe Schwarz");
    const QImage roh = JpegDekodieren(JpegSchreiben(32, 8, {JCS_CMYK, false, false}, tinte(false)));
    FarbeNahe(roh.pixel(2, 4), 0, 255, 255, "Cyan");
    FarbeNahe(roh.pixel(30, 4), 0, 0, 0, "Schwarz");
}

// A file cut off anywhere gives a clear error and never a picture filled up with grey.
TEST(JpegDekodierer, AbgeschnitteneDateiIstEinFehler) {
    for (const bool progressiv : {false, true}) {
        const std::string bytes = JpegSchreiben(64, 40, {JCS_RGB, progressiv}, RotBlau);
        ASSERT_FALSE(JpegDekodieren(bytes).isNull());
        // Without the end marker (the last two bytes) the scan data are complete: libjpeg accepts that.
        for (std::size_t laenge = 3; laenge + 2 < bytes.size(); laenge += 5) {
            const std::string meldung = JpegMeldung(bytes.substr(0, laenge));
            EXPECT_EQ(meldung.rfind("Fehlerhafte JPEG-Grafik: ", 0), 0u)
                << (progressiv ? "progressiv " : "baseline ") << laenge << ": " << meldung;
        }
    }
    EXPECT_EQ(JpegMeldung(JpegSchreiben(64, 40, {JCS_RGB, false}, RotBlau).substr(0, 400)),
              "Fehlerhafte JPEG-Grafik: Premature end of JPEG file");
}

TEST(JpegDekodierer, KeineOderBeschaedigteGrafik) {
    EXPECT_EQ(JpegMeldung(""), "Keine JPEG-Grafik an dieser Stelle");
    EXPECT_EQ(JpegMeldung("\x89PNG\r\n\x1a\n"), "Keine JPEG-Grafik an dieser Stelle");
    EXPECT_EQ(JpegMeldung("GIF89a"), "Keine JPEG-Grafik an dieser Stelle");
    // Damaged bytes behind the start marker: every single byte up to the 300th set to 0xFF, then to 0x00,
    // must give a picture or a clear error, never a crash.
    const std::string gut = JpegSchreiben(24, 24, {JCS_RGB, true}, RotBlau);
    for (std::size_t i = 3; i < 300 && i < gut.size(); ++i) {
        for (const char wert : {'\xFF', '\x00'}) {
            std::string kaputt = gut;
            kaputt[i] = wert;
            try {
                const QImage bild = JpegDekodieren(kaputt);
                EXPECT_FALSE(bild.isNull()) << i;
            } catch (const EQdException& e) {
                EXPECT_EQ(e.Message.rfind("Fehlerhafte JPEG-Grafik: ", 0), 0u) << i << ": " << e.Message;
            }
        }
    }
}

}  // namespace
