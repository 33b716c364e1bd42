/*
 * Builds one VDV table in memory and writes it as a file. The constructor fixes the table's name
 * and columns, and each Zeile call formats one record against those columns and keeps it.
 * Schreiben then emits the head, the column names and formats, the kept records, a record count
 * and the end mark. Records added after Schreiben are not in the written file. Two helpers format
 * numbers and pick a stop's display name.
 */
#include <string>
#include <vector>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielVDVTabellen.h"

TVDVTabellenDatei::TVDVTabellenDatei(std::string name, std::vector<TVDVSpalte> spalten)
    : FName(std::move(name)), FSpalten(std::move(spalten)) {}

void TVDVTabellenDatei::Zeile(const std::vector<std::string>& werte) {
    // Each record must give exactly one value per column; any other count throws before anything
    // is kept.
    if (werte.size() != FSpalten.size()) throw EQdException("VDV-Beispiel: falsche Spaltenzahl in " + FName);
    std::string zeile = "rec";
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const TVDVSpalte& s = FSpalten[i];
        zeile += "; ";
        if (s.Text) {
            const std::string& text = werte[i];
            std::string quotiert;
            for (const char c : text) quotiert += c == '"' ? std::string("\"\"") : std::string(1, c);
            // Padding uses the unquoted length, so width 4 and text "ab" give "ab  " inside the
            // quotes.
            if (static_cast<int>(text.size()) < s.Breite) quotiert.append(s.Breite - text.size(), ' ');
            zeile += "\"" + quotiert + "\"  ";
        } else {
            std::string zahl = werte[i];
            // Numbers are right-aligned, so width 3 and "7" give "  7"; longer values stay whole.
            if (static_cast<int>(zahl.size()) < s.Breite) zahl.insert(0, s.Breite - zahl.size(), ' ');
            zeile += zahl;
        }
    }
    FZeilen.push_back(zeile);
}

void TVDVTabellenDatei::Schreiben(const std::string& ordner, int jahr) const {
    std::string text;
    // Every line of the file ends in CR LF.
    const auto zeile = [&](const std::string& z) { text += z + "\r\n"; };
    zeile("mod; DD.MM.YYYY; HH:MM:SS; free");
    zeile("src; \"Rabenwalder Verkehrsplanung\"; \"01.12." + std::to_string(jahr - 1) + "\"; \"06:00:00\"");
    zeile("chs; \"ISO8859-1\"");
    zeile("ver; \"1.4\"");
    zeile("ifv; \"1.4\"");
    zeile("dve; \"1.4\"");
    zeile("fft; \"\"");
    zeile("tbl; " + FName);
    std::string atr = "atr", frm = "frm";
    for (const TVDVSpalte& s : FSpalten) {
        atr += std::string("; ") + s.Name;
        frm +=
            s.Text ? "; char[" + std::to_string(s.Breite) + "]" : "; num[" + std::to_string(s.Breite) + ".0]";
    }
    zeile(atr);
    zeile(frm);
    for (const std::string& z : FZeilen) zeile(z);
    // The end line carries the record count, e.g. "end; 3" after three Zeile calls.
    zeile("end; " + std::to_string(FZeilen.size()));
    zeile("eof; 1");
    std::string datei;
    // Only ASCII capitals are lowered, so "REC_SEL" becomes rec_sel.x10.
    for (const char c : FName) datei += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    GanzeDateiSchreiben(ordner + datei + ".x10", text);
}

std::string VDVZahl(std::int64_t zahl) {
    return std::to_string(zahl);
}

std::string VDVHaltestellenName(const TBeispielNetz& netz, int haltestelle) {
    const TBeispielHaltestelle& h = netz.Haltestellen[static_cast<std::size_t>(haltestelle)];
    return h.Langname.empty() ? h.Name : h.Langname;
}
