/*
 * Maps Windows-1252 bytes one to one onto UTF-16 characters and back: bytes outside 0x80 to 0x9F
 * keep their value as code point, and that block goes through kBlock80, which the reverse
 * direction searches. The UTF-8 conversions and the upper-casing route through QString.
 */
#include "foundation/system/Text1252.h"

#include <array>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kBlock80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t ZeichenVonByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kBlock80[b - 0x80];
    return static_cast<char16_t>(b);
}

bool ByteVonZeichen(char16_t c, unsigned char& b) {
    // Code points that equal their byte need no search; the others are looked up among the 32
    // table entries.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        b = static_cast<unsigned char>(c);
        return true;
    }
    for (std::size_t i = 0; i < kBlock80.size(); ++i) {
        if (kBlock80[i] == c) {
            b = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

}  // namespace

QString AnsiZuQString(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char ch : text) result.append(QChar(ZeichenVonByte(static_cast<unsigned char>(ch))));
    return result;
}

std::string QStringZuAnsi(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        unsigned char b;
        // Each UTF-16 unit is mapped alone, so a character outside the basic plane gives two "?".
        result.push_back(ByteVonZeichen(c.unicode(), b) ? static_cast<char>(b) : '?');
    }
    return result;
}

std::string Utf8ZuAnsi(std::string_view utf8) {
    return QStringZuAnsi(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string AnsiZuUtf8(std::string_view text) {
    return AnsiZuQString(text).toUtf8().toStdString();
}

std::string AnsiGrossbuchstaben(std::string_view text) {
    QString q = AnsiZuQString(text);
    // An upper-case letter without a Windows-1252 byte becomes "?" in QStringZuAnsi.
    for (QChar& c : q) c = c.toUpper();
    return QStringZuAnsi(q);
}
