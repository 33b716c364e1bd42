/*
 * Copies the symbol fonts, the special-character table and the symbol pictures from a font folder
 * into a timetable system. SymbolTabelleLesen parses the semicolon table into TSpecialCharacters.
 * SymbolSchriftenSchreiben creates SYSTEM\, copies the three fonts, reads the table and saves
 * Qd.sch, and then copies the PNG pictures into symbols\. A missing file, an unreadable line or a
 * folder that cannot be made ends in EInOutError.
 */
#include "tools/beispiel/BeispielSymbole.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "foundation/druck/EnhString.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/Zahltexte.h"
#include "timetable/darstellung/SymbolTexte.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchriftDateien[] = {"OPNVSY.TTF", "OPNVSY2.TTF", "QDZEICH.TTF"};

// Splits at every ';' with no quoting; the result always has at least one field, so "a;;b" gives
// three fields with an empty middle one, and a trailing ';' gives an empty last field.
std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> felder(1);
    for (const char c : zeile) {
        if (c == ';')
            felder.emplace_back();
        else
            felder.back() += c;
    }
    return felder;
}

void Kopieren(const fs::path& quelle, const std::string& ziel) {
    std::error_code ec;
    // The error_code overload makes a failed status check count as a missing file instead of
    // throwing a filesystem_error.
    if (!fs::is_regular_file(quelle, ec)) throw EInOutError(PfadZuText(quelle), "Die Datei fehlt.");
    GanzeDateiSchreiben(ziel, GanzeDateiLesen(PfadZuText(quelle)));
}

}  // namespace

void SymbolTabelleLesen(const std::string& tabellenDatei, TSpecialCharacters& tabelle) {
    const std::string inhalt = GanzeDateiLesen(tabellenDatei);
    tabelle.Clear();
    std::size_t anfang = 0;
    int zeilenNummer = 0;
    // Splits at '\n' and drops a trailing '\r', so CRLF and LF tables both parse; empty lines
    // still advance the counter, so error messages give the line's position in the file.
    while (anfang < inhalt.size()) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        std::string zeile = inhalt.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (++zeilenNummer == 1 || zeile.empty()) continue;  // the header
        const std::vector<std::string> f = Felder(zeile);
        int nummer = 0, code = 0, farbe = 0;
        // A line needs exactly six fields, integer number, code and colour, a code in 0..255 and a
        // font name; name and substitute may be empty.
        if (f.size() != 6 || !GanzeZahlLesen(f[0], nummer) || !GanzeZahlLesen(f[2], code) ||
            !GanzeZahlLesen(f[5], farbe) || code < 0 || code > 255 || f[1].empty())
            throw EInOutError(tabellenDatei, "Zeile " + std::to_string(zeilenNummer) + " ist ungültig.");
        auto z = std::make_unique<TSpecialCharacter>();
        z->Number = nummer;
        z->SymbolFontName = f[1];
        z->CharCode = code;
        z->Name = f[3];
        z->ReplacementText = f[4];
        // Falls back only when SonderzeichenErsatz gives more than the symbol's plain code, so the
        // field stays empty otherwise.
        if (z->ReplacementText.empty()) {
            const std::string ersatz = SonderzeichenErsatz(nummer);
            if (ersatz != SpecialCharCode(nummer)) z->ReplacementText = ersatz;
        }
        z->Color = farbe;
        tabelle.Add(std::move(z));
    }
}

void SymbolSchriftenSchreiben(const std::string& systemOrdner, const std::string& schriftOrdner) {
    const fs::path quelle(schriftOrdner);
    const std::string system = systemOrdner + "SYSTEM\\";
    std::error_code ec;
    // create_directories reports no error for a folder that already exists, so repeated runs go
    // through.
    fs::create_directories(DateiPfad(system), ec);
    if (ec) throw EInOutError(system, "Der Ordner kann nicht angelegt werden.");
    for (const char* datei : kSchriftDateien) Kopieren(quelle / datei, system + datei);

    TSpecialCharacters tabelle;
    SymbolTabelleLesen(PfadZuText(quelle / SymbolTabellenDatei), tabelle);
    tabelle.SaveToFile(system + "Qd.sch");

    const std::string bilder = systemOrdner + "symbols\\";
    fs::create_directories(DateiPfad(bilder), ec);
    if (ec) throw EInOutError(bilder, "Der Ordner kann nicht angelegt werden.");
    // A missing or unreadable symbols folder sets ec and yields no entries, and the check after
    // the loop then throws. The ".png" comparison is case-sensitive, so ".PNG" files are not
    // copied.
    for (const auto& eintrag : fs::directory_iterator(quelle / "symbols", ec))
        if (eintrag.is_regular_file() && eintrag.path().extension() == ".png")
            Kopieren(eintrag.path(), bilder + PfadZuText(eintrag.path().filename()));
    if (ec) throw EInOutError(PfadZuText(quelle / "symbols"), "Der Ordner kann nicht gelesen werden.");
}
