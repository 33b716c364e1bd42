/*
 * Reads the D lines of a text file into stop entries. Each bad stop number is collected into one
 * message, which is thrown after every good line has been added.
 */
#include "timetable/umsteigen/DeaktivierbareUmsteigeHaltestellen.h"

#include <memory>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/Zahltexte.h"

void TDeaktivierbareUmsteigeHaltestellen::LoadFromFile(const std::string& dateiName) {
    Clear();
    TMyStringList zeilen;
    zeilen.SetText(GanzeDateiLesen(dateiName));
    std::string fehler;
    for (int i = 0; i < zeilen.Count(); ++i) {
        const std::string& zeile = zeilen[i];
        // Lines of five characters or fewer are skipped without a message. Example: "D 123;x"
        // keeps rest "123;x", which gives stop 123 and an empty text.
        if (zeile.size() <= 5 || zeile.front() != 'D') continue;
        const std::string rest = zeile.substr(2);
        std::string nummer;
        std::string text;
        const std::size_t doppelpunkt = rest.find(':');
        if (doppelpunkt != std::string::npos) {
            nummer = rest.substr(0, doppelpunkt);
            const std::size_t semikolon = rest.find(';', doppelpunkt + 1);
            // A text is taken only when a ";" follows the colon, so "D 12:abc" gives stop 12 with
            // an empty text.
            if (semikolon != std::string::npos)
                text = OemZuAnsi(rest.substr(doppelpunkt + 1, semikolon - doppelpunkt - 1));
        } else {
            nummer = rest.substr(0, rest.find(';'));
        }
        int hst = 0;
        if (!GanzeZahlLesen(nummer, hst)) {
            // The messages for several bad lines are separated by '\r'.
            if (!fehler.empty()) fehler += '\r';
            fehler += "Zeile " + std::to_string(i + 1) + ": '" + nummer + "' ist kein gültiger Integerwert";
            continue;
        }
        auto eintrag = std::make_unique<TDeaktivierbareUmsteigeHaltestelle>();
        eintrag->HSt = hst;
        eintrag->Text = std::move(text);
        Add(std::move(eintrag));
    }
    // The throw comes after the loop, so the list still holds every good line.
    if (!fehler.empty()) throw EInOutError(dateiName, fehler);
}
