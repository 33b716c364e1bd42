#pragma once
// HTML encoding of a Windows-1252 text.
#include <string>

// "&", "<", ">" and the letters Ä Ö Ü ä ö ü ß Ø ø à è ì ò ù, the en and em dash and the no-break space
// become named entities; with leerzeichenAlsNbsp every blank becomes "&nbsp;". Every other character,
// quotation marks included, is copied unchanged.
std::string HtmlKodieren(const std::string& text, bool leerzeichenAlsNbsp);

// A text for an attribute value in double quotes: HtmlKodieren without blanks as "&nbsp;", and the double
// quote as "&quot;".
std::string HtmlAttributKodieren(const std::string& text);
