/*
 * Implements the options file: the constructor turns the name into a full normalised path and
 * Lesen parses the file's KEY=value lines into KeyList. Every typed read and write finds its entry
 * through IndexOfKey on normalised keys. Save, which the destructor also runs for a writable file,
 * writes KeyList back as CR LF lines. Integer and float reads that meet an unreadable value
 * overwrite it in KeyList with the default's text, so the next save stores the default. The
 * helpers in the anonymous namespace build the fixed and scientific texts that the float writes
 * store.
 */
#include "settings/ablage/OptionsFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>
#include <system_error>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/text/Zeichenklassen.h"

namespace fs = std::filesystem;

namespace {

// Every error of this file is shown through this single-button message instead of being raised.
void Fehlermeldung(const std::string& text) {
    EinfacheMeldung(text, mdFehler, Knopf(mbOK));
}

// Only the first "%s" is replaced, and a pattern without one comes back unchanged: "Datei %s nicht
// gefunden." with "a.txt" gives "Datei a.txt nicht gefunden.".
std::string Formatiert(const char* muster, const std::string& name) {
    std::string text = muster;
    const auto pos = text.find("%s");
    if (pos != std::string::npos) text.replace(pos, 2, name);
    return text;
}

// A decimal number with "." as decimal point and an optional exponent, blanks allowed around it.
bool DezimalzahlLesen(const std::string& text, long double& wert) {
    std::size_t a = 0;
    std::size_t e = text.size();
    while (a < e && text[a] == ' ') ++a;
    while (e > a && text[e - 1] == ' ') --e;
    if (!IstDezimalzahl(std::string_view(text).substr(a, e - a), '.')) return false;
    // from_chars takes no leading '+'
    const char* anfang = text.data() + a;
    if (*anfang == '+') ++anfang;
    long double ergebnis = 0;
    const auto [ptr, ec] = std::from_chars(anfang, text.data() + e, ergebnis);
    // from_chars must use up the whole trimmed slice, so trailing characters it did not take make
    // the text invalid.
    if (ptr != text.data() + e) return false;
    if (ec == std::errc::result_out_of_range) {
        // beyond the range of the type: infinite or zero, as the digits say
        const auto epos = text.find_first_of("eE", a);
        // A '-' right after the first e or E means underflow: "1e-5000" gives 0 and "1e5000" gives
        // infinity. text[a] is the first non-blank character, so a leading '-' negates the result.
        const bool kleinerExponent = epos != std::string::npos && epos + 1 < e && text[epos + 1] == '-';
        ergebnis = kleinerExponent ? 0.0L : std::numeric_limits<long double>::infinity();
        if (text[a] == '-') ergebnis = -ergebnis;
    } else if (ec != std::errc()) {
        return false;
    }
    // wert is assigned only on success, so after a failed parse the caller still holds its own
    // value.
    wert = ergebnis;
    return true;
}

// Scientific form of to_chars split into sign, mantissa text and decimal exponent.
struct Wissenschaftlich {
    bool negativ = false;
    std::string mantisse;
    int exponent = 0;
};

// For example, 2.5 with 14 decimals gives "2.50000000000000e+00", which splits into negativ false,
// mantisse "2.50000000000000" and exponent 0.
Wissenschaftlich WissenschaftlichZerlegen(long double wert, int nachkommastellen) {
    char puffer[128];
    const auto r =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, nachkommastellen);
    std::string text(puffer, r.ptr);
    Wissenschaftlich w;
    if (!text.empty() && text[0] == '-') {
        w.negativ = true;
        text.erase(0, 1);
    }
    const auto epos = text.find('e');
    w.mantisse = text.substr(0, epos);
    if (epos != std::string::npos) {
        const std::string exp = text.substr(epos + 1);
        const char* a = exp.data();
        // from_chars for int accepts '-' but not '+', so the '+' of "e+05" is skipped.
        if (*a == '+') ++a;
        std::from_chars(a, exp.data() + exp.size(), w.exponent);
    }
    return w;
}

// Fixed notation with the given decimals after rounding to 18 significant digits; magnitudes from
// 1E36 on in scientific form with trailing zeros of the mantissa removed.
std::string FestkommaText(long double wert, int nachkomma) {
    if (nachkomma < 0) nachkomma = 0;
    if (std::isinf(wert)) return wert < 0 ? "-INF" : "INF";
    // Seventeen decimals in scientific form give 18 significant digits. The exponent is the
    // position of the first digit and is used below to cap the decimals.
    const Wissenschaftlich w = WissenschaftlichZerlegen(wert, 17);
    if (std::fabs(wert) >= 1e36L) {
        std::string m = w.mantisse;
        if (m.find('.') != std::string::npos) {
            while (m.back() == '0') m.pop_back();
            if (m.back() == '.') m.pop_back();
        }
        // For example, 1.5e40 has mantisse "1.50000000000000000", which is cut to "1.5" and gives
        // "1.5E+40".
        return (w.negativ ? "-" : "") + m + "E+" + std::to_string(w.exponent);
    }
    // The cap keeps the output to 18 significant digits. With exponent 3 (1234.5) at most 14
    // decimals are printed. With exponent 20, stellen is -3 and the else branch builds the digits
    // by hand.
    const int stellen = std::min(nachkomma, 17 - w.exponent);
    std::string text;
    if (stellen >= 0) {
        char puffer[128];
        const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
        text.assign(puffer, r.ptr);
        // Decimals cut by the cap are filled with zeros, so the text keeps the requested count.
        // For example, nachkomma 20 with exponent 3 prints 14 decimals and adds 6 zeros. With
        // stellen 0, to_chars prints no point, so one is added.
        if (nachkomma > stellen) {
            if (stellen == 0) text += '.';
            text.append(static_cast<std::size_t>(nachkomma - stellen), '0');
        }
    } else {
        // more than 18 digits before the point: the 18 significant digits, then zeros
        std::string ziffern = w.mantisse;
        ziffern.erase(std::remove(ziffern.begin(), ziffern.end(), '.'), ziffern.end());
        // For example, 1.23e20 gives 18 digits without the point plus 20 - 17 = 3 zeros, 21 digits
        // in all, as a number below 1E21 has.
        text = (w.negativ ? "-" : "") + ziffern + std::string(static_cast<std::size_t>(w.exponent - 17), '0');
        if (nachkomma > 0) text += '.' + std::string(static_cast<std::size_t>(nachkomma), '0');
    }
    return text;
}

}  // namespace

// The text has 23 characters: a sign or blank, a 16-character mantissa, "E", the exponent's sign
// and four exponent digits. For example, 2.5 gives " 2.50000000000000E+0000".
std::string OptionsExtendedText(long double wert) {
    if (std::isnan(wert)) return "NAN";
    if (std::isinf(wert)) return wert < 0 ? "-INF" : "INF";
    if (wert == 0) wert = 0;  // no sign for a negative zero
    const Wissenschaftlich w = WissenschaftlichZerlegen(wert, 14);
    std::string exp = std::to_string(std::abs(w.exponent));
    if (exp.size() < 4) exp.insert(0, 4 - exp.size(), '0');
    return std::string(1, w.negativ ? '-' : ' ') + w.mantisse + "E" + (w.exponent < 0 ? "-" : "+") + exp;
}

// Zero returns "0" before any formatting, so it never carries decimals or a sign. Infinity goes
// through FestkommaText and comes back as "INF" or "-INF".
std::string OptionsFloatText(long double wert, int nachkomma) {
    if (std::isnan(wert)) return "NAN";
    if (wert == 0) return "0";
    std::string text = FestkommaText(wert, nachkomma);
    // Zeros are only stripped from fixed text that has a point; the scientific form from 1E36 on
    // is kept. For example, -0.0001 with 3 decimals gives "-0.000", then "-0.", then "-0", then
    // "0".
    if (nachkomma >= 1 && text.find('.') != std::string::npos && text.find('E') == std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
        if (text == "-0") text = "0";
    }
    return text;
}

// With an empty name FileName stays empty, so Save does nothing and the key list lives in memory
// only.
TOptionsFile::TOptionsFile(const std::string& fileName, bool readOnly) : ReadOnly(readOnly) {
    if (fileName.empty()) return;
    std::error_code ec;
    fs::path voll = fs::absolute(DateiPfad(fileName), ec);
    if (ec) voll = DateiPfad(fileName);
    FileName = PfadZuText(voll.lexically_normal());
    // Lesen opens FileName; the name as the caller gave it is used only in messages.
    Lesen(fileName);
}

TOptionsFile::~TOptionsFile() {
    // A writable file is saved on every destruction, even when nothing changed. Save's own checks
    // stop the write for an empty name or an empty KeyList.
    if (!ReadOnly) Save();
}

void TOptionsFile::Lesen(const std::string& originalName) {
    const fs::path pfad = DateiPfad(FileName);
    std::error_code ec;
    std::ifstream in;
    // Only a regular file is opened; a folder and a missing path both take the branch below.
    if (fs::is_regular_file(pfad, ec)) in.open(pfad, std::ios::binary);
    if (!in.is_open()) {
        if (ReadOnly) {
            Fehlermeldung(Formatiert("Datei %s nicht gefunden.", PfadFuerAnzeige(originalName)));
        } else {
            // create it empty; an existing file that could not be read is left as it is
            bool erstellt = false;
            if (!fs::exists(pfad, ec)) {
                try {
                    GanzeDateiSchreiben(FileName, {});
                    erstellt = true;
                } catch (const EInOutError&) {
                }
            }
            // One message covers both a path that already existed and a creation that raised
            // EInOutError.
            if (!erstellt)
                Fehlermeldung(Formatiert("Datei %s kann nicht erstellt werden.", PfadFuerAnzeige(originalName)));
        }
        return;
    }
    // The whole file is read as bytes. Binary mode keeps CR characters, so the loop below sees
    // every line end.
    const std::string inhalt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is not an error; only badbit raises.
    if (in.bad()) throw EInOutError(FileName, "Die Datei kann nicht gelesen werden.");

    std::size_t pos = 0;
    while (pos < inhalt.size()) {
        // For example, "a\r\nb\rc" gives the lines "a", "b" and "c". For the last line, pos
        // becomes size + 1 and the loop ends.
        std::size_t ende = inhalt.find_first_of("\r\n", pos);
        if (ende == std::string::npos) ende = inhalt.size();
        const std::string zeile = inhalt.substr(pos, ende - pos);
        pos = ende + 1;  // CR LF, LF and a lone CR each end a line
        if (ende + 1 < inhalt.size() && inhalt[ende] == '\r' && inhalt[ende + 1] == '\n') ++pos;

        // Empty lines and lines starting with '%' are skipped, so they are not written back by
        // Save.
        if (zeile.empty() || zeile[0] == '%') continue;
        const auto gleich = zeile.find('=');
        // A line without '=', or with '=' first, has no key and is dropped. Only the first '='
        // splits the line, so a value may contain further '=' characters and is not trimmed.
        if (gleich == std::string::npos || gleich == 0) continue;
        std::string key = NormalizeKey(zeile.substr(0, gleich));
        if (key.empty()) continue;
        // Duplicate keys are all kept and written back. IndexOfKey only ever finds the first of
        // them.
        KeyList.push_back({std::move(key), zeile.substr(gleich + 1)});
    }
}

void TOptionsFile::Save() {
    if (FileName.empty()) return;
    if (ReadOnly) {
        Fehlermeldung("TOptionsFile: Save ist bei ReadOnly nicht möglich.");
        return;
    }
    // An empty KeyList is never written, so a save cannot empty an existing file.
    if (KeyList.empty()) {
        Fehlermeldung(
            "KeyList ist leer in TOptionsFile.Save.\nBei Erhalt dieser Fehlermeldung bitte den Autor "
            "benachrichtigen.");
        return;
    }
    // Saved through a synced temporary file that replaces the old one only when all of it was written:
    // a save that fails (a read-only folder, a full disk) leaves the old file as it was.
    std::string inhalt;
    // Keys are normalised again on writing; values are written exactly as stored.
    for (const auto& eintrag : KeyList) inhalt += NormalizeKey(eintrag.Key) + "=" + eintrag.Value + "\r\n";
    try {
        GanzeDateiSchreiben(FileName, inhalt);
    } catch (const EDateiSpeichernFehler& fehler) {
        // A failure in the Anlegen step means the file could not be created. Any other step gets
        // the write message.
        if (fehler.Schritt == TDateiSchritt::Anlegen)
            Fehlermeldung("Datei " + PfadFuerAnzeige(FileName) + " kann nicht erstellt werden.\nDaten werden nicht gespeichert.");
        else
            Fehlermeldung("Fehler beim Scheiben in Datei " + PfadFuerAnzeige(FileName) + ".");
    } catch (const EInOutError&) {
        Fehlermeldung("Fehler beim Scheiben in Datei " + PfadFuerAnzeige(FileName) + ".");
    }
}

std::unique_ptr<TMyStringList> TOptionsFile::AsStringList() const {
    auto liste = std::make_unique<TMyStringList>();
    // Each line holds the normalised key, so " name =x" read from the file appears as "NAME=x".
    for (const auto& eintrag : KeyList) liste->Add(eintrag.Key + "=" + eintrag.Value);
    return liste;
}

std::string TOptionsFile::NormalizeKey(const std::string& key) {
    std::string result = Getrimmt(key);
    std::ranges::transform(result, result.begin(), AsciiGross);
    return result;
}

// The search runs linearly from the start, so the first of duplicate keys wins; -1 means no match.
int TOptionsFile::IndexOfKey(const std::string& key) const {
    const std::string k = NormalizeKey(key);
    for (std::size_t i = 0; i < KeyList.size(); ++i)
        if (KeyList[i].Key == k) return static_cast<int>(i);
    return -1;
}

TOptionsFileKey* TOptionsFile::Entry(const std::string& key) {
    const int i = IndexOfKey(key);
    // The pointer points into KeyList and is invalidated by any later push_back or erase.
    return i < 0 ? nullptr : &KeyList[static_cast<std::size_t>(i)];
}

bool TOptionsFile::DeleteKey(const std::string& key) {
    const int index = IndexOfKey(key);
    if (index < 0) return false;
    // Only the first entry of the key is removed, so a duplicate read from the file becomes the
    // one found next.
    KeyList.erase(KeyList.begin() + index);
    return true;
}

std::string TOptionsFile::ReadString(const std::string& key, const std::string& def) const {
    const int i = IndexOfKey(key);
    // The default is returned only for a missing key; an existing empty value gives "".
    return i < 0 ? def : KeyList[static_cast<std::size_t>(i)].Value;
}

void TOptionsFile::WriteString(const std::string& key, const std::string& value) {
    // An existing entry keeps its place and its stored key text.
    if (TOptionsFileKey* eintrag = Entry(key)) {
        eintrag->Value = value;
        return;
    }
    const std::string k = NormalizeKey(key);
    // A new key is appended in normalised form; a key that normalises to empty is dropped without
    // notice.
    if (!k.empty()) KeyList.push_back({k, value});
}

std::int32_t TOptionsFile::ReadInteger(const std::string& key, std::int32_t def) {
    TOptionsFileKey* eintrag = Entry(key);
    if (!eintrag) return def;
    std::int32_t wert = 0;
    if (GanzeZahlLesen(eintrag->Value, wert)) return wert;
    // Overwriting the entry here is why this read is not const. For example, "abc" with default 5
    // becomes "5".
    eintrag->Value = std::to_string(def);
    return def;
}

void TOptionsFile::WriteInteger(const std::string& key, std::int32_t value) {
    WriteString(key, std::to_string(value));
}

std::uint8_t TOptionsFile::ReadBool(const std::string& key, std::uint8_t def) {
    // For example, a stored 257 gives 1 and -1 gives 255. An unreadable value is replaced by the
    // default's number through ReadInteger.
    return static_cast<std::uint8_t>(ReadInteger(key, def) & 0xFF);
}

void TOptionsFile::WriteBool(const std::string& key, std::uint8_t value) {
    WriteString(key, std::to_string(static_cast<int>(value)));
}

long double TOptionsFile::ReadExtended(const std::string& key, long double def) {
    TOptionsFileKey* eintrag = Entry(key);
    if (!eintrag) return def;
    long double wert = 0;
    if (DezimalzahlLesen(eintrag->Value, wert)) return wert;
    std::string text = NormalizeKey(eintrag->Value);  // trimmed, upper case
    // Besides decimal numbers, only "NAN" is accepted, in any letter case and with blanks around
    // it; it is stored back as "NAN".
    if (text == "NAN") {
        eintrag->Value = "NAN";
        return std::numeric_limits<long double>::quiet_NaN();
    }
    // The replacement is always in the scientific form, whatever form the value was written in.
    // For example, "x" with default 1 becomes " 1.00000000000000E+0000".
    eintrag->Value = OptionsExtendedText(def);
    return def;
}

double TOptionsFile::ReadFloat(const std::string& key, double def) {
    // The read runs in long double, so a double default comes back exactly; only the result is
    // rounded to double.
    return static_cast<double>(ReadExtended(key, def));
}

void TOptionsFile::WriteExtended(const std::string& key, long double value) {
    WriteString(key, OptionsExtendedText(value));
}

void TOptionsFile::WriteFloatFixed(const std::string& key, int decimals, long double value) {
    // NaN is handled here because FestkommaText handles infinity but not NaN.
    WriteString(key, std::isnan(value) ? std::string("NAN") : FestkommaText(value, decimals));
}

void TOptionsFile::WriteFloatDigits(const std::string& key, int decimals, long double value) {
    WriteString(key, OptionsFloatText(value, decimals));
}

void TOptionsFile::WriteFloat(const std::string& key, double value) {
    // Asks for 20 decimals, which are capped at 18 significant digits with trailing zeros removed;
    // 2.5 is written as "2.5".
    WriteFloatDigits(key, 20, value);
}

void TOptionsFile::WriteIntegerList(const std::string& key, const TIntegerList* list) {
    if (list) WriteString(key, list->GetSpaceText());
}

void TOptionsFile::ReadIntegerListDef(const std::string& key, TIntegerList* list, const TIntegerList* def) {
    if (!list) return;
    // With neither a stored value nor a default, SetSpaceText gets an empty text.
    list->SetSpaceText(ReadString(key, def ? def->GetSpaceText() : std::string()));
}

void TOptionsFile::WriteStringList(const std::string& key, const TMyStringList* list) {
    if (!list) return;
    // Entries KEY_n left over from an earlier, longer list stay in KeyList; a reader stops at the
    // stored count.
    WriteInteger(key + "_Count", list->Count());
    for (int i = 0; i < list->Count(); ++i) WriteString(key + "_" + std::to_string(i), list->Get(i));
}

void TOptionsFile::ReadStringListDef(const std::string& key, TMyStringList* list, const TMyStringList* def) {
    if (!list) return;
    // -1 stands for a missing count. An unreadable count is replaced by "-1" in KeyList and then
    // treated as missing.
    int anzahl = ReadInteger(key + "_Count", -1);
    if (anzahl >= 0) {
        // A damaged count cannot make the list larger than the file has entries.
        anzahl = std::min(anzahl, static_cast<int>(KeyList.size()));
        list->Clear();
        // A missing item becomes an empty string; it does not fall back to the default list.
        for (int i = 0; i < anzahl; ++i) list->Add(ReadString(key + "_" + std::to_string(i), std::string()));
    } else if (def) {
        // Assign is skipped when the list and the default are the same object.
        if (def != list) list->Assign(*def);
    } else {
        list->Clear();
    }
}
