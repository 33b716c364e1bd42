/*
 * Reads the stop-equipment text into blocks of key/value properties and finds the block that
 * applies to a stop and line. LoadFromFile keeps the block opened by the last valid backslash line
 * as the target of the following property lines, and raises the collected number errors together
 * only after the whole file is read. IndexOfHStLinie searches those blocks in file order.
 */
#include "timetable/haltestellen/HaltestellenAusstattungen.h"

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Zeilen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/QDSZeilenPruefung.h"

void THaltestellenAusstattungen::LoadFromFile(const std::string& dateiName) {
    // Cleared before reading, so a missing file leaves the list empty rather than holding the
    // previous load.
    Clear();
    std::string inhalt;
    try {
        inhalt = GanzeDateiLesen(dateiName);
    } catch (const EInOutError&) {
        throw EInOutError(dateiName, "Haltestellenausstattungen nicht gefunden (" + dateiName + ").");
    }
    std::string meldung;
    THaltestellenAusstattung* block = nullptr;
    int nummer = 0;
    ZeilenDurchgehen(inhalt, [&](std::string_view roh) {
        // Counts every line, comments and empty ones included, so reported numbers match the file.
        ++nummer;
        if (roh.empty() || roh.front() == '%') return;
        std::string zeile = Getrimmt(roh);
        const std::size_t prozent = zeile.find('%');
        // Everything from the first '%' is cut, so a key or value cannot contain '%'; an indented
        // comment line becomes empty here.
        if (prozent != std::string::npos) zeile = Getrimmt(std::string_view(zeile).substr(0, prozent));
        if (zeile.empty()) return;
        if (zeile.front() == '\\') {
            // Reset before parsing, so the properties under an invalid block line are not added to
            // the previous block.
            block = nullptr;
            TMyStringList teile;
            // The first and last characters are dropped whatever they are: "\1234,5\" gives "1234"
            // and "5".
            teile.SetCommaText(zeile.size() >= 2 ? zeile.substr(1, zeile.size() - 2) : std::string());
            if (teile.IsEmpty()) return;
            std::int32_t hst = 0;
            if (!IstGanzeZahl(teile[0]) || !GanzeZahlLesen(teile[0], hst)) {
                meldung += (meldung.empty() ? "" : "\r") + ("Zeile " + std::to_string(nummer) + ": " +
                                                            KeineGanzeZahl("Haltestellennummer", teile[0]));
                return;
            }
            auto neu = std::make_unique<THaltestellenAusstattung>();
            neu->HSt = hst;
            for (int i = 1; i < teile.Count(); ++i) neu->Linien.Add(teile[i]);
            block = neu.get();
            Add(std::move(neu));
            return;
        }
        // Property lines before the first valid block line are ignored.
        if (!block) return;
        const std::size_t doppelpunkt = zeile.find(':');
        if (doppelpunkt == std::string::npos || doppelpunkt == 0) return;
        auto eigenschaft = std::make_unique<THaltestellenAusstattungsEigenschaft>();
        // The key is taken as it stands before the colon; spaces in front of the colon stay part
        // of it.
        eigenschaft->Schluessel = zeile.substr(0, doppelpunkt);
        std::string wert = Getrimmt(std::string_view(zeile).substr(doppelpunkt + 1));
        // "20 Plätze|kostenpflichtig" gives Wert "20 Plätze" and Bemerkung "kostenpflichtig"; the
        // two parts are not trimmed again.
        const std::size_t strich = wert.find('|');
        if (strich != std::string::npos) {
            eigenschaft->Bemerkung = wert.substr(strich + 1);
            wert.resize(strich);
        }
        eigenschaft->Wert = wert;
        block->Add(std::move(eigenschaft));
    });
    // Blocks read so far stay in the list when this is raised.
    if (!meldung.empty()) throw EInOutError(dateiName, meldung);
}

int THaltestellenAusstattungen::IndexOfHStLinie(std::int32_t hst, const std::string& linie) const {
    const std::string ohneRichtung = LinieOhneRichtung(linie);
    for (int i = 0; i < Count(); ++i) {
        const THaltestellenAusstattung* block = Items(i);
        if (!block || block->HSt != hst) continue;
        // An empty line list matches every line, so an earlier block for all lines shadows a later
        // block for one line.
        if (block->Linien.IsEmpty() || block->Linien.Contains(linie) || block->Linien.Contains(ohneRichtung))
            return i;
    }
    return -1;
}
