/*
 * Decodes PNG bytes held in memory with libpng. A TLeser feeds the bytes through the custom read
 * callback. The error callback records libpng's message and jumps back to the setjmp point in
 * PngDekodieren, which frees the structures and throws EQdException. The transformations set
 * before png_read_update_info turn every colour type into 8-bit BGRA rows, which are written
 * straight into the QImage's scanlines.
 */
#include "foundation/bilder/PngDekodierer.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "foundation/system/Fehler.h"

namespace {

struct TLeser {
    std::string_view Daten;
    std::size_t Pos = 0;
    std::string Fehler;
};

void Lesen(png_structp png, png_bytep ziel, png_size_t laenge) {
    auto* leser = static_cast<TLeser*>(png_get_io_ptr(png));
    // Written as a subtraction so that a long request cannot overflow. Pos only grows after this
    // check, so it never exceeds the size and the difference stays non-negative.
    if (leser->Daten.size() - leser->Pos < laenge) png_error(png, "Bilddaten unvollständig");
    std::memcpy(ziel, leser->Daten.data() + leser->Pos, laenge);
    leser->Pos += laenge;
}

void Fehler(png_structp png, png_const_charp text) {
    auto* leser = static_cast<TLeser*>(png_get_io_ptr(png));
    // The io pointer is only set by png_set_read_fn, so an error raised before that call finds no
    // reader to record its message.
    if (leser) leser->Fehler = text ? text : "";
    png_longjmp(png, 1);
}

void Warnung(png_structp, png_const_charp) {}

}  // namespace

QImage PngDekodieren(std::string_view bytes) {
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
        throw EQdException("Keine PNG-Grafik an dieser Stelle");
    TLeser leser{bytes, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &Fehler, &Warnung);
    if (!png) throw EQdException("PNG-Dekodierer nicht verfügbar");
    png_infop info = png_create_info_struct(png);
    QImage bild;
    std::vector<png_bytep> zeilen;
    png_set_read_fn(png, &leser, &Lesen);
    // Any png_error from here on returns to this branch with a nonzero value; the libpng
    // structures are destroyed before the exception leaves.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        // libpng's own reasons are plain ASCII, those of this file system texts already.
        throw EQdException("Fehlerhafte PNG-Grafik: " + leser.Fehler);
    }
    png_read_info(png, info);
    const png_uint_32 breite = png_get_image_width(png, info);
    const png_uint_32 hoehe = png_get_image_height(png, info);
    // Checked before any buffer exists, so a damaged size field cannot make the QImage ask for a
    // huge allocation; each side is capped at 20000.
    if (breite == 0 || hoehe == 0 || breite > 20000 || hoehe > 20000) png_error(png, "ungültige Bildgröße");
    // expand turns palette and low-bit grey into 8-bit samples, strip_16 reduces 16-bit samples to
    // 8, gray_to_rgb widens grey to three channels, and add_alpha appends an opaque 0xFF where no
    // alpha exists. Together they leave four bytes per pixel.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);  // little-endian ARGB32 keeps blue first
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    bild = QImage(static_cast<int>(breite), static_cast<int>(hoehe), QImage::Format_ARGB32);
    if (bild.isNull()) png_error(png, "zu wenig Speicher");
    zeilen.resize(hoehe);
    // The row pointers point into the QImage itself, so png_read_image fills it without a copy,
    // and interlace handling runs every pass over these same rows.
    for (png_uint_32 y = 0; y < hoehe; ++y) zeilen[y] = bild.scanLine(static_cast<int>(y));
    png_read_image(png, zeilen.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return bild;
}
