/*
 * Reads a .x10 file into rows and keeps, for each row, the file line it came from. It can later
 * convert every field from UTF-8, after checking it with IstUtf8. Laden must run before
 * Zeilennummer or Utf8Umwandeln give meaningful results.
 */
#include "survey/vdv/QdVDVDokument.h"

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "foundation/system/Zeilen.h"

namespace {

// True when the line's last character outside double quotes, blanks and control characters aside, is ";".
bool EndetMitTrenner(std::string_view zeile) {
    // Quote state and the last significant character; inside quotes every character counts,
    // outside only those above the blank. Example: 1;"a;"; ends true, 1;"a;" ends false because
    // the quote comes last, and "1; " ends true.
    bool inAnfuehrung = false;
    char letztes = 0;
    for (const char c : zeile) {
        if (c == '"') {
            inAnfuehrung = !inAnfuehrung;
            letztes = c;
        } else if (inAnfuehrung || static_cast<unsigned char>(c) > ' ') {
            letztes = c;
        }
    }
    // An unclosed quote gives false whatever the last character is.
    return !inAnfuehrung && letztes == ';';
}

}  // namespace

void TQdVDVDokument::Laden(const std::string& dateiName) {
    // Both the rows and the line numbers are emptied, so the line-number list stays parallel to
    // the rows.
    Clear();
    FZeilennummern.clear();
    const std::string inhalt = GanzeDateiLesen(dateiName);
    int nummer = 0;
    ZeilenDurchgehen(inhalt, [&](std::string_view zeile) {
        ++nummer;
        if (zeile.empty()) return;  // an empty line gives no row, a line of blanks an empty one
        AddRow(zeile);
        // The empty field goes onto the row just added, before its line number is stored.
        if (EndetMitTrenner(zeile)) Rows(Count() - 1)->Add(std::string());
        // Pushed only when a row was added, so Zeilennummer(i) belongs to row i; skipped empty
        // lines still count toward nummer.
        FZeilennummern.push_back(nummer);
    });
    // Trimming runs once, after every line has been split.
    TrimCells();
}

void TQdVDVDokument::Utf8Umwandeln() {
    for (TMyStringList* row : *this) {
        for (std::string& feld : *row) {
            // Throws on the first bad field; fields checked earlier have already been converted
            // and stay that way.
            if (!IstUtf8(feld)) throw EConvertError("Die Datei ist nicht UTF-8-kodiert.");
            feld = Utf8ZuAnsi(feld);
        }
    }
}

bool IstUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int folge = 0;
        std::uint32_t wert = 0;
        // Lead bytes C0 and C1 are left out because they could only start an overlong two-byte
        // form.
        if (b >= 0xC2 && b <= 0xDF) {
            folge = 1;
            wert = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            folge = 2;
            wert = b & 0x0Fu;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3;
            wert = b & 0x07u;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is rejected: its last continuation byte would
        // be at index i+folge, which must be below n.
        if (i + static_cast<std::size_t>(folge) >= n) return false;
        for (int k = 1; k <= folge; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0u) != 0x80u) return false;
            wert = (wert << 6) | (c & 0x3Fu);
        }
        // Overlong three- and four-byte forms, values above U+10FFFF and surrogates are rejected.
        // Example: C3 A9 gives 0xE9 and passes, E0 80 80 gives 0 and fails, ED A0 80 gives 0xD800
        // and fails.
        if ((folge == 2 && wert < 0x800) || (folge == 3 && wert < 0x10000) || wert > 0x10FFFF ||
            (wert >= 0xD800 && wert <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(folge) + 1;
    }
    return true;
}
