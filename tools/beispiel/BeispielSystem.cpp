/*
 * Writes the parts of a timetable-system folder that do not depend on the network's source: the
 * folders, the stop lists, the coordinate file, the line and operator lists, and Version.txt.
 * BeispielOrdnerAnlegen runs first, because every writer takes its TBeispielZiel and concatenates
 * file names directly onto its backslash-ended paths. A stop's number is its index in
 * netz.Haltestellen, and entry 0 is never written as a stop.
 */
#include "tools/beispiel/BeispielSystem.h"

#include <filesystem>
#include <memory>

#include "foundation/listen/LinienList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Codepage.h"
#include "settings/ablage/OptionsFile.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenKoordinaten.h"
#include "timetable/haltestellen/StopListeSchreiben.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/linien/Linien.h"
#include "tools/beispiel/BeispielNetz.h"

namespace fs = std::filesystem;

namespace {

// Stops per stop-list file; a large network is spread over HALT_1.LST, HALT_2.LST, ...
constexpr int HaltestellenJeDatei = 4000;

// fs::remove reports no error for a file that does not exist, so only a real failure to delete
// throws.
void AlteDateiEntfernen(const std::string& textPfad) {
    std::error_code ec;
    fs::remove(DateiPfad(textPfad), ec);
    if (ec) throw EInOutError(textPfad, "Die Datei kann nicht entfernt werden.");
}

// Copies the stop's fields one to one. A stop without its own HStID gets 10000 plus its number,
// e.g. stop 42 gets "10042". The lines are joined with commas for SetCommaText, and a stop without
// lines gets no line list at all.
std::unique_ptr<THaltestelle> Haltestelle(const TBeispielHaltestelle& b, int nummer) {
    auto h = std::make_unique<THaltestelle>();
    h->Nummer = nummer;
    h->Name = b.Name;
    h->Langname = b.Langname;
    h->Zielname = b.Zielname;
    h->Flags = b.Flags;
    h->Zugangsplan = b.Zugangsplan;
    h->AbfahrtsbereichePlan = b.AbfahrtsbereichePlan;
    h->Tunnelplan = b.Tunnelplan;
    if (b.Name.empty() || b.Name[0] != '^') h->HStID = b.HStID.empty() ? std::to_string(10000 + nummer) : b.HStID;
    if (!b.Linien.empty()) {
        std::string text;
        for (const std::string& linie : b.Linien) text += (text.empty() ? "" : ",") + linie;
        h->Linien = std::make_unique<TLinienList>();
        h->Linien->SetCommaText(text);
    }
    return h;
}

}  // namespace

TBeispielZiel BeispielOrdnerAnlegen(const std::string& ordner) {
    std::error_code ec;
    // lexically_normal removes "." and ".." parts, so the folder text is written in normalised
    // form.
    const fs::path wurzel = fs::absolute(fs::path(ordner), ec).lexically_normal();
    if (ec) throw EQdException("Ordner " + Utf8ZuAnsi(ordner) + " ist ungültig: " + Utf8ZuAnsi(ec.message()));
    TErweiterteEinstellungen einstellungen;
    einstellungen.SetDefaults();
    TBeispielZiel ziel;
    ziel.Ordner = PfadZuText(wurzel);
    // The trailing backslash lets the sub-folder names from the settings be appended directly.
    if (ziel.Ordner.empty() || ziel.Ordner.back() != '\\') ziel.Ordner += '\\';
    ziel.Listen = ziel.Ordner + einstellungen.LSTPath;
    ziel.Daten = ziel.Ordner + einstellungen.DATPath;
    ziel.Plaene = ziel.Ordner + einstellungen.LFPPath;
    ziel.Tabellen = ziel.Ordner + einstellungen.TABPath;
    ziel.Strassen = ziel.Ordner + einstellungen.STRPath;
    for (const std::string& unterordner :
         {ziel.Listen, ziel.Daten, ziel.Plaene, ziel.Tabellen, ziel.Strassen}) {
        fs::create_directories(DateiPfad(unterordner), ec);
        if (ec) throw EQdException("Ordner " + unterordner + " kann nicht angelegt werden: " + Utf8ZuAnsi(ec.message()));
    }
    return ziel;
}

// HALT_1.LST, HALT_2.LST, ...; stop-list files left over from a larger network are removed, as the loader
// reads on until the first missing number.
void HaltestellenSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz) {
    // Slot 0 is not counted. For example, 9000 stops give HALT_1 with stops 1..4000, HALT_2 with
    // 4001..8000 and HALT_3 with 8001..9000.
    const int anzahl = static_cast<int>(netz.Haltestellen.size()) - 1;
    int datei = 0;
    for (int erste = 1; erste <= anzahl; erste += HaltestellenJeDatei) {
        THaltestellen liste;
        // Each list starts with an empty default stop before the file's own stops.
        liste.Add(std::make_unique<THaltestelle>());
        for (int nr = erste; nr < erste + HaltestellenJeDatei && nr <= anzahl; ++nr)
            liste.Add(Haltestelle(netz.Haltestellen[static_cast<std::size_t>(nr)], nr));
        StopListeSchreiben(ziel.Listen + "HALT_" + std::to_string(++datei) + ".LST", liste);
    }
    // Deletes HALT_n.LST for n after the last written file for as long as such a file exists, so
    // the numbering has no gap-free tail of stale files.
    for (int alt = datei + 1; DateiExistiert(ziel.Listen + "HALT_" + std::to_string(alt) + ".LST"); ++alt)
        AlteDateiEntfernen(ziel.Listen + "HALT_" + std::to_string(alt) + ".LST");
}

void KoordinatenSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz) {
    std::string inhalt;
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        // Leaves out stops without coordinates and destination-display entries ('^'), the same
        // stops the street raster ignores.
        if (h.X < 0 || h.Y < 0 || (!h.Name.empty() && h.Name[0] == '^')) continue;
        inhalt += HStKoor::Datensatz(static_cast<std::int32_t>(nr), h.X, h.Y);
    }
    GanzeDateiSchreiben(ziel.Daten + "HStKoor.dat", inhalt);
}

void LinienSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz) {
    TLinienliste linien;
    for (const TBeispielLinie& l : netz.Linien) {
        auto rec = std::make_unique<TLinienlisteRec>();
        rec->LINIE = l.Name;
        // The external line name is set to the same name as the line.
        rec->EXTLIN = l.Name;
        rec->VMITTEL = l.VMittel;
        rec->Aktiv = true;
        rec->KURZVERL = AnsiZuOem(l.Kurzverlauf);  // the file holds it in the DOS code page
        linien.LinieHinzufugen(std::move(rec));
    }
    linien.SaveToFile(ziel.Listen + "LINIEN.LST");

    TLinienVerkehrsunternehmenListe linienVU;
    for (const TBeispielLinie& l : netz.Linien) {
        auto rec = std::make_unique<TLinienVerkehrsunternehmen>();
        rec->LINIE = l.Name;
        for (const std::string& vu : l.VU) rec->VU.Add(vu);
        linienVU.Add(std::move(rec));
    }
    linienVU.Save(ziel.Listen + "LINVU.LST");

    TVerkehrsunternehmenListe betreiber;
    for (const TBeispielBetreiber& b : netz.Betreiber) {
        auto rec = std::make_unique<TVerkehrsunternehmen>();
        rec->VU = b.VU;
        rec->ABK = b.ABK;
        rec->NAME = b.NAME;
        rec->STRASSE = b.STRASSE;
        rec->ORT = b.ORT;
        rec->TEL = b.TEL;
        rec->FAX = b.FAX;
        rec->EMAIL = b.EMAIL;
        rec->WWW = b.WWW;
        betreiber.Add(std::move(rec));
    }
    betreiber.Save(ziel.Listen + "VUNTERN.LST");
}

void VersionSchreiben(const TBeispielZiel& ziel, const TBeispielVersion& v) {
    const std::string datei = ziel.Ordner + "Version.txt";
    AlteDateiEntfernen(datei);  // written afresh, no key of an older file stays
    TOptionsFile version(datei, false);
    version.WriteString("Revision", v.Revision);
    version.WriteString("Geltungszeit", v.Geltungszeit);
    version.WriteString("GeltungszeitLang", v.GeltungszeitLang);
    version.WriteString("AusgabeZeitlich", v.AusgabeZeitlich);
    version.WriteString("AusgabeInhaltlich", v.AusgabeInhaltlich);
    version.WriteString("Schlussel", v.Schlussel);
    // ZMKAusgabe is always 0. The fare period is written even at -1, while home town and district
    // code are written only when given.
    version.WriteInteger("ZMKAusgabe", 0);
    if (!v.Heimatort.empty()) version.WriteString("Heimatort", v.Heimatort);
    if (!v.Kreiskuerzel.empty()) version.WriteString("Kreiskuerzel", v.Kreiskuerzel);
    version.WriteInteger("DefTarifPeriode", v.DefTarifPeriode);
    version.WriteString("HauptfensterHinweis", v.Hinweis);
    version.Save();
}
