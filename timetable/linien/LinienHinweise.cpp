/*
 * Answers one entry of the hint file per call by reading the whole file again. LinienHinweisLesen
 * first passes the content to FehlerMeldenEinmal, which checks all headers once per file state
 * through LinienHinweisKopfzeilenPruefen and KopfzeilenFehler. It then walks the lines itself and
 * uses ListeDerKopfzeile, TrifftZu and RechteckLesen on each header of the wanted kind. The set of
 * reported file states is the only state kept between calls.
 */
#include "timetable/linien/LinienHinweise.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/Rechteck.h"
#include "foundation/listen/DoubleList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Zeilen.h"
#include "settings/ablage/Programmstart.h"
#include "timetable/grund/LinienName.h"

namespace {

constexpr const char* kDateiName = "TEXLINFO.TXT";
// Header kinds that KopfzeilenFehler accepts; LinienHinweisLesen itself matches whatever kind the
// caller passes.
constexpr const char* kArten[] = {"KHINWEIS", "FHINWEIS", "AHINWEIS", "BHINWEIS"};

bool IstGross(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IstKlein(char c) {
    return c >= 'a' && c <= 'z';
}
bool IstBuchstabe(char c) {
    return IstGross(c) || IstKlein(c);
}

bool Enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// The item list of a header rest as ",items,": "{" and, at least two characters later, "}" become commas
// and what follows "}" is left out; empty when the rest has no such list.
std::string ListeDerKopfzeile(const std::string& rest) {
    const std::size_t auf = rest.find('{');
    if (auf == std::string::npos) return {};
    const std::size_t zu = rest.find('}', auf + 2);
    if (zu == std::string::npos) return {};
    // Example: "{12,#5}x" gives ",12,#5,"; "{}" without a later "}" gives empty.
    return "," + rest.substr(auf + 1, zu - auf - 1) + ",";
}

// Items are searched as ",item," so "1" never matches inside "12"; any failed test answers false.
bool TrifftZu(const std::string& s, const std::string& linie, std::int32_t haltestelle, char haltepunkt,
              char ausgabeArt) {
    if (s.empty()) return false;
    // The line matches as given or as LinieOhneRichtung reduces it.
    if (!Enthaelt(s, "," + linie + ",") && !Enthaelt(s, "," + LinieOhneRichtung(linie) + ",")) return false;
    const std::string hst = ",#" + std::to_string(haltestelle);
    // Any "#" item limits the entry to its stops: ",12,#5,#7," passes stop 7 and fails stop 6 or
    // stop 0.
    if (Enthaelt(s, "#") && !Enthaelt(s, hst + ",")) return false;
    // Only the item right after this stop's item is checked, and haltepunkt 0 never passes it.
    if (Enthaelt(s, hst + ",!") &&
        (haltepunkt == 0 || !Enthaelt(s, hst + ",!" + std::string(1, haltepunkt) + ",")))
        return false;
    // Example ",12,~d,": kind 'D' is lowered to 'd', found, and fails; kind 'P' passes. A list of
    // upper-case items only that does not name the kind fails, because it has no lower-case item.
    if (ausgabeArt != 0 && Enthaelt(s, "~")) {
        if (EnthaeltTildeGross(s) && Enthaelt(s, ",~" + std::string(1, ausgabeArt) + ",")) return true;
        const char klein = IstGross(ausgabeArt) ? static_cast<char>(ausgabeArt - 'A' + 'a') : ausgabeArt;
        return EnthaeltTildeKlein(s) && !Enthaelt(s, ",~" + std::string(1, klein) + ",");
    }
    return true;
}

// Reads the first ",(...)," item as left, top, width, height and passes them to Setzen as top,
// height, left, width; without a closed item the rectangle stays as it was.
void RechteckLesen(const std::string& s, const std::string& linie, TRechteck& rechteck) {
    const std::size_t auf = s.find(",(");
    if (auf == std::string::npos) return;
    const std::size_t zu = s.find("),", auf + 3);
    if (zu == std::string::npos) return;
    try {
        TDoubleList zahlen;
        zahlen.SetSpaceText(s.substr(auf + 2, zu - auf - 2));
        if (zahlen.Count() < 4) throw EConvertError("Rechteck nicht vollständig definiert.");
        rechteck.Setzen(zahlen[1], zahlen[3], zahlen[0], zahlen[2]);
    } catch (const EQdException& e) {
        MyMessageDlg("Syntaxfehler in Aufkleber- oder Bildkoordinaten für " + linie + ":\r\r" + e.Message,
                     mdFehler, Knopf(mbOK), 0);
        rechteck.Setzen(0, 1, 0, 2);
    }
}

std::string KopfzeilenFehler(const std::string& zeile) {
    const std::string rest = zeile.substr(1);
    bool bekannt = false;
    for (const char* art : kArten) bekannt = bekannt || rest.rfind(art, 0) == 0;
    if (!bekannt) return "unbekannte Kopfzeile \"" + zeile + "\"";
    const std::size_t auf = rest.find('{');
    if (auf == std::string::npos) return "Kopfzeile ohne Liste in \"{...}\"";
    if (rest.find('}', auf + 1) == std::string::npos)
        return "Liste der Kopfzeile nicht mit \"}\" geschlossen";
    const std::string s = ListeDerKopfzeile(rest);
    if (s.empty()) return "leere Liste in der Kopfzeile";
    // Every "~", "!" or "#" in the list is checked, even inside a line name; the outer commas mean
    // the last item is followed by ",".
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char naechstes = i + 1 < s.size() ? s[i + 1] : '\0';
        if (s[i] == '~' && !IstBuchstabe(naechstes)) return "\"~\" ohne Buchstaben für die Ausgabeart";
        if (s[i] == '!' && !IstBuchstabe(naechstes)) return "\"!\" ohne Buchstaben für den Haltepunkt";
        if (s[i] == '#' && !(naechstes >= '0' && naechstes <= '9')) return "\"#\" ohne Haltestellennummer";
    }
    const std::size_t klammer = s.find(",(");
    if (klammer != std::string::npos && s.find("),", klammer + 2) == std::string::npos)
        return "Rechteck nicht mit \")\" geschlossen";
    return {};
}

// File states (name, size, time) already reported in this run.
std::set<std::string>& Gemeldet() {
    static std::set<std::string> gemeldet;
    return gemeldet;
}

void FehlerMeldenEinmal(const std::string& datei, const std::string& inhalt) {
    std::error_code fehler;
    const std::filesystem::path pfad = DateiPfad(datei);
    const auto zeit = std::filesystem::last_write_time(pfad, fehler);
    // Size, write time (0 when unreadable) and content hash make the key, so an edited file is
    // checked and reported again.
    const std::string schluessel = datei + "|" + std::to_string(inhalt.size()) + "|" +
                                   std::to_string(fehler ? 0 : zeit.time_since_epoch().count()) + "|" +
                                   std::to_string(std::hash<std::string>{}(inhalt));
    // The key is stored before the check, so a file state without problems is not checked again
    // either.
    if (!Gemeldet().insert(schluessel).second) return;
    const std::vector<std::string> probleme = LinienHinweisKopfzeilenPruefen(inhalt);
    if (probleme.empty()) return;
    std::string text = "Fehler in Datei \"" + datei + "\" (die übrigen Einträge werden verwendet):";
    for (const std::string& p : probleme) text += "\r" + p;
    MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
}

}  // namespace

std::string LinienHinweisDatei(const std::string& datPfad) {
    return ProgrammVerzeichnis + datPfad + kDateiName;
}

bool EnthaeltTildeGross(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '~' && IstGross(text[i + 1])) return true;
    return false;
}

bool EnthaeltTildeKlein(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '~' && IstKlein(text[i + 1])) return true;
    return false;
}

std::vector<std::string> LinienHinweisKopfzeilenPruefen(const std::string& inhalt) {
    std::vector<std::string> probleme;
    int nummer = 0;
    ZeilenDurchgehen(inhalt, [&](std::string_view z) {
        // Counted before the empty test, so reported numbers are the file's line numbers from 1,
        // empty lines included.
        ++nummer;
        if (z.empty() || z[0] != '\\') return;
        const std::string grund = KopfzeilenFehler(std::string(z));
        if (!grund.empty()) probleme.push_back("Zeile " + std::to_string(nummer) + ": " + grund);
    });
    return probleme;
}

void LinienHinweisMeldungenZuruecksetzen() {
    Gemeldet().clear();
}

// A file that cannot be opened gives empty; a stream that goes bad while reading throws
// EInOutError.
std::string LinienHinweisLesen(const std::string& datPfad, const std::string& art, const std::string& linie,
                               std::int32_t haltestelle, char haltepunkt, char ausgabeArt, int n,
                               TRechteck* rechteck) {
    const std::string datei = LinienHinweisDatei(datPfad);
    std::ifstream ein(DateiPfad(datei), std::ios::binary);
    if (!ein) return {};
    std::ostringstream puffer;
    puffer << ein.rdbuf();
    if (ein.bad()) throw EInOutError(datei, "Lesefehler");
    const std::string inhalt = puffer.str();
    FehlerMeldenEinmal(datei, inhalt);

    const std::string kopf = "\\" + art;
    std::string ergebnis;
    int i = 0;
    bool trifft = false;    // the current entry applies
    bool gezaehlt = false;  // ... and has been counted (at its first text line)
    bool fertig = false;
    ZeilenDurchgehen(inhalt, [&](std::string_view z) {
        // "%" lines never split or end an entry's text.
        if (fertig || z.empty() || z[0] == '%') return;
        if (z[0] == '\\') {
            // Once text is collected, the next header ends the search, so an entry's text is all
            // its lines up to the next header.
            if (!ergebnis.empty()) {
                fertig = true;
                return;
            }
            trifft = false;
            gezaehlt = false;
            // A header of another kind leaves trifft false, so its text lines are passed over.
            if (z.rfind(kopf, 0) != 0) return;
            const std::string s = ListeDerKopfzeile(std::string(z.substr(kopf.size())));
            trifft = TrifftZu(s, linie, haltestelle, haltepunkt, ausgabeArt);
            if (trifft && rechteck) RechteckLesen(s, linie, *rechteck);
            return;
        }
        if (!trifft) return;
        // Example: n = 2 with two applying one-line entries: i reaches 2 at the second text line,
        // which alone is collected.
        if (!gezaehlt) {
            ++i;
            gezaehlt = true;
        }
        if (i != n) return;
        if (!ergebnis.empty()) ergebnis += ' ';
        ergebnis += z;
    });
    return ergebnis;
}
