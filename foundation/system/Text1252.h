#pragma once
// The system's texts are std::string holding Windows-1252 bytes. These two converters are the only
// way a text crosses into Qt and back.
#include <QtCore/QString>
#include <string>

// Windows-1252 bytes to a QString; every byte maps to one character, the five bytes that
// Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
QString AnsiZuQString(std::string_view text);

// QString back to Windows-1252; a character without a Windows-1252 byte becomes "?".
std::string QStringZuAnsi(const QString& text);

// Operating-system strings (paths, environment) are UTF-8; these convert between them and system texts.
std::string Utf8ZuAnsi(std::string_view utf8);
std::string AnsiZuUtf8(std::string_view text);

// Upper case of a Windows-1252 text letter by letter, umlauts and accented letters included ('ß' stays as
// it is): one character in, one character out.
std::string AnsiGrossbuchstaben(std::string_view text);
