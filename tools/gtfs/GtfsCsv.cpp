/*
 * Reads a feed table into a header, rows and each row's starting line in the file, and writes rows
 * back as CSV text. Lesen builds the path, settles a missing file by the pflicht flag and hands
 * the contents to AusText, which scans the whole text in one pass. Spalte maps a header name to an
 * index, which Feld and Ort then take together with a 0-based row. CsvFeld and CsvZeile go the
 * other way and quote only those fields the reader would otherwise split.
 */
#include "tools/gtfs/GtfsCsv.h"

#include <algorithm>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"

namespace {

// The file's name as a system text (file names of a feed are plain ASCII).
std::string DateiText(const std::string& datei) {
    return Utf8ZuAnsi(datei);
}

}  // namespace

TGtfsTabelle TGtfsTabelle::Lesen(const std::string& ordner, const std::string& datei, bool pflicht) {
    std::string pfad = ordner;
    // A separator is added only when ordner lacks one; an empty ordner leaves the bare file name.
    if (!pfad.empty() && pfad.back() != '\\' && pfad.back() != '/') pfad += '\\';
    pfad += datei;
    if (!DateiExistiert(pfad)) {
        if (pflicht) throw EQdException("Die Datei " + DateiText(datei) + " fehlt im Feed " + ordner + ".");
        // The empty table keeps Vorhanden false, so Spalte returns -1 even for required columns
        // and Anzahl is 0, and callers' loops simply run zero times.
        TGtfsTabelle leer;
        leer.Datei = datei;
        return leer;
    }
    std::string inhalt;
    try {
        inhalt = GanzeDateiLesen(pfad);
    } catch (const EQdException& e) {
        throw EQdException("Die Datei " + DateiText(datei) + " kann nicht gelesen werden: " + e.Message);
    }
    return AusText(datei, inhalt);
}

TGtfsTabelle TGtfsTabelle::AusText(const std::string& datei, const std::string& inhalt) {
    TGtfsTabelle t;
    t.Datei = datei;
    t.Vorhanden = true;
    // Skips a UTF-8 byte-order mark; a text shorter than three bytes compares unequal and starts
    // at 0.
    std::size_t i = inhalt.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // zeile counts file lines from 1; startZeile keeps the line a record began on, because a
    // quoted field can span several lines.
    int zeile = 1;
    bool ersteZeile = true;
    while (i < inhalt.size()) {
        const int startZeile = zeile;
        std::vector<std::string> felder;
        std::string feld;
        bool zeilenEnde = false;
        // Each pass reads one field: an optional quoted part, then any unquoted characters up to a
        // comma or the line's end, so "ab"cd yields abcd.
        while (!zeilenEnde) {
            if (i < inhalt.size() && inhalt[i] == '"') {
                ++i;
                for (;;) {
                    if (i >= inhalt.size())
                        throw EQdException(DateiText(datei) + ", Zeile " + std::to_string(startZeile) +
                                           ": Ein Anführungszeichen wird nicht geschlossen.");
                    const char c = inhalt[i++];
                    if (c == '"') {
                        // A doubled quote inside quotes stands for one quote character; a single
                        // quote closes the quoted part.
                        if (i < inhalt.size() && inhalt[i] == '"') {
                            feld += '"';
                            ++i;
                        } else {
                            break;
                        }
                    } else {
                        // A line break inside quotes stays in the field but still advances the
                        // line count, so later rows report their real lines.
                        if (c == '\n') ++zeile;
                        feld += c;
                    }
                }
            }
            while (i < inhalt.size() && inhalt[i] != ',' && inhalt[i] != '\n' && inhalt[i] != '\r')
                feld += inhalt[i++];
            if (i < inhalt.size() && inhalt[i] == ',') {
                ++i;
            } else {
                // CR LF, a lone LF, a lone CR or the end of the text each close the record.
                if (i < inhalt.size() && inhalt[i] == '\r') ++i;
                if (i < inhalt.size() && inhalt[i] == '\n') ++i;
                ++zeile;
                zeilenEnde = true;
            }
            felder.push_back(std::move(feld));
            feld.clear();
        }
        // A line without characters yields one empty field and is dropped; a line holding only a
        // comma yields two fields and is kept.
        if (felder.size() == 1 && felder[0].empty()) continue;  // an empty line
        if (ersteZeile) {
            // Header names lose leading and trailing spaces, so Spalte finds " stop_id " as
            // stop_id; data fields keep their spaces.
            for (std::string& name : felder) {
                name.erase(0, name.find_first_not_of(' '));
                name.erase(name.find_last_not_of(' ') + 1);
            }
            t.Kopf = std::move(felder);
            ersteZeile = false;
            continue;
        }
        // Rows with fewer fields than the header are accepted; Feld returns an empty text for the
        // missing ones.
        if (felder.size() > t.Kopf.size())
            throw EQdException(DateiText(datei) + ", Zeile " + std::to_string(startZeile) + ": " +
                               std::to_string(felder.size()) + " Felder, aber nur " +
                               std::to_string(t.Kopf.size()) + " Spalten im Kopf.");
        t.Zeilen.push_back(std::move(felder));
        t.Zeilennummern.push_back(startZeile);
    }
    return t;
}

int TGtfsTabelle::Spalte(const std::string& name, bool pflicht) const {
    // With a name repeated in the header, the first occurrence wins.
    const auto it = std::find(Kopf.begin(), Kopf.end(), name);
    if (it != Kopf.end()) return static_cast<int>(it - Kopf.begin());
    if (pflicht && Vorhanden)
        throw EQdException(DateiText(Datei) + ": Die Spalte '" + Utf8ZuAnsi(name) + "' fehlt.");
    return -1;
}

const std::string& TGtfsTabelle::Feld(std::size_t zeile, int spalte) const {
    // A static empty text is returned by reference, so callers can hold the result like a real
    // field.
    static const std::string leer;
    if (spalte < 0 || zeile >= Zeilen.size()) return leer;
    const auto& felder = Zeilen[zeile];
    return static_cast<std::size_t>(spalte) < felder.size() ? felder[static_cast<std::size_t>(spalte)] : leer;
}

std::string TGtfsTabelle::Ort(std::size_t zeile) const {
    const int nummer = zeile < Zeilennummern.size() ? Zeilennummern[zeile] : 0;
    return DateiText(Datei) + ", Zeile " + std::to_string(nummer) + ": ";
}

std::string CsvFeld(const std::string& feld) {
    // For example, the text a,"b becomes "a,""b"; a field without comma, quote, CR or LF passes
    // unchanged.
    if (feld.find_first_of(",\"\r\n") == std::string::npos) return feld;
    std::string text = "\"";
    for (const char c : feld) {
        if (c == '"') text += '"';
        text += c;
    }
    return text + '"';
}

std::string CsvZeile(const std::vector<std::string>& felder) {
    std::string zeile;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i) zeile += ',';
        zeile += CsvFeld(felder[i]);
    }
    // Rows end with CR LF, which AusText accepts just as it accepts a bare LF.
    return zeile + "\r\n";
}
