#include "foundation/bilder/JpegDekodierer.h"

// jpeglib.h needs the size types declared first.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <string>

#include "foundation/system/Fehler.h"

namespace {

// The error manager: libjpeg's errors and the warning of data that ends too early jump back to the
// decoding call with the message kept.
struct TJpegFehler {
    jpeg_error_mgr Basis;
    std::jmp_buf Ruecksprung;
    char Meldung[JMSG_LENGTH_MAX];
};

[[noreturn]] void JpegFehlerAbbruch(j_common_ptr info) {
    auto* fehler = reinterpret_cast<TJpegFehler*>(info->err);
    (*info->err->format_message)(info, fehler->Meldung);
    std::longjmp(fehler->Ruecksprung, 1);
}

void JpegMeldung(j_common_ptr info, int stufe) {
    // A cut-off file is a warning to libjpeg, which would fill the rest of the picture with grey.
    if (stufe < 0 && info->err->msg_code == JWRN_JPEG_EOF) JpegFehlerAbbruch(info);
}

// Limits that keep a damaged size field from asking for gigabytes.
constexpr JDIMENSION JpegGroessteSeite = 20000;
constexpr unsigned long long JpegGroesstePixelzahl = 50'000'000;

// The decoding proper. No object with a destructor lives in this frame, so the jump back from libjpeg
// leaves nothing half-built behind; the picture lives in the caller's frame. False after an error.
bool JpegDekodierenIntern(jpeg_decompress_struct& info, TJpegFehler& fehler, std::string_view bytes,
                          QImage& bild) {
    if (setjmp(fehler.Ruecksprung)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;  // little-endian ARGB32 keeps blue first
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > JpegGroessteSeite ||
        info.image_height > JpegGroessteSeite ||
        static_cast<unsigned long long>(info.image_width) * info.image_height > JpegGroesstePixelzahl)
        ERREXIT(&info, JERR_IMAGE_TOO_BIG);
    jpeg_start_decompress(&info);
    bild = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                  QImage::Format_ARGB32);
    if (bild.isNull()) ERREXIT1(&info, JERR_OUT_OF_MEMORY, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW zeile = bild.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &zeile, 1);
        if (cmyk) {
            // Four bytes per pixel either way: CMYK becomes BGRA in place. Files with the Adobe marker store
            // the four inks inverted (255 no ink), others as they are.
            const unsigned char umkehren = info.saw_Adobe_marker ? 0 : 0xFF;
            for (JDIMENSION x = 0; x < info.output_width; ++x) {
                unsigned char* p = zeile + 4 * x;
                const unsigned k = p[3] ^ umkehren;
                const auto anteil = [&](unsigned char farbe) {
                    return static_cast<unsigned char>((farbe ^ umkehren) * k / 255);
                };
                const unsigned char r = anteil(p[0]);
                const unsigned char g = anteil(p[1]);
                const unsigned char b = anteil(p[2]);
                p[0] = b;
                p[1] = g;
                p[2] = r;
                p[3] = 0xFF;
            }
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

QImage JpegDekodieren(std::string_view bytes) {
    if (bytes.size() < 3 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8 || static_cast<unsigned char>(bytes[2]) != 0xFF)
        throw EQdException("Keine JPEG-Grafik an dieser Stelle");
    jpeg_decompress_struct info{};
    TJpegFehler fehler{};
    info.err = jpeg_std_error(&fehler.Basis);
    fehler.Basis.error_exit = &JpegFehlerAbbruch;
    fehler.Basis.emit_message = &JpegMeldung;
    QImage bild;
    const bool gelungen = JpegDekodierenIntern(info, fehler, bytes, bild);
    jpeg_destroy_decompress(&info);
    // libjpeg's messages are plain ASCII.
    if (!gelungen) throw EQdException(std::string("Fehlerhafte JPEG-Grafik: ") + fehler.Meldung);
    return bild;
}
