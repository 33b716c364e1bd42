#pragma once
// Numbers to texts and back in the German format (decimal comma), whatever the machine's locale.
#include <string>
#include <string_view>

// Fixed-point text with the given number of decimals (0 to 18) and a decimal comma. Unless nullenBehalten
// is set, trailing "0" characters are cut one by one while more than 2 decimals remain (1,5000 becomes
// 1,50). The value is rounded from its exact binary value, exact halves to the even digit.
std::string GleitkommaZuText(double wert, int stellen, bool nullenBehalten);

// GleitkommaZuText with 2 decimals.
std::string GleitkommaZuText2(double wert);

// The general number format with a decimal comma: the shortest text of up to 15 significant digits
// ("1", "0,25", "-12,5"), in exponent form ("1E20", "1E-5") where the exponent is below -4 or above 14.
std::string ZahlAllgemeinText(double wert);

// The whole text has the shape of a decimal number: an optional sign, digits with at most one decimal
// separator (trenner), an optional exponent ("E" or "e", optional sign, digits); at least one digit before
// the exponent and in it. No blanks, no thousands separators.
bool IstDezimalzahl(std::string_view text, char trenner);

// Reads a signed 32-bit integer: leading blanks, an optional sign and decimal digits, nothing else
// (no thousands separators). Answers false (zahl left alone) otherwise.
bool GanzeZahlLesen(const std::string& text, int& zahl);

// Reads a floating-point number with a decimal comma: blanks around it, an optional sign, digits with at
// most one ",", an optional exponent ("E" or "e", optional sign, digits); no thousands separators. A
// value beyond the range of a double is refused. Answers false (zahl left alone) otherwise.
bool GleitkommazahlLesen(const std::string& text, double& zahl);
