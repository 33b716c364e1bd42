/*
 * Defines the table of depot ranges, loaded from a semicolon file in the data folder, and maps a
 * course number to the name of the first valid range that contains it.
 */
#include "survey/fahrten/QLMBetriebshoefe.h"

#include "foundation/system/Pfade.h"
#include "foundation/text/Zahltexte.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"

namespace {

// Parses a VON or BIS value into the member given as template argument; text that is not a whole
// number marks the range as faulty instead of stopping the load.
template <std::int32_t TQLMBetriebshofBereich::*Feld>
void GrenzeLesen(TQLMBetriebshofBereich& b, const char*, const std::string& wert) {
    int zahl = 0;
    if (GanzeZahlLesen(wert, zahl))
        b.*Feld = zahl;
    else
        b.Fehlerhaft = true;
}

}  // namespace

const std::array<TQDSFeld<TQLMBetriebshofBereich>, 3> TQLMBetriebshofBereich::Felder = {{
    {"VON", &TQLMBetriebshofBereich::Von, &GrenzeLesen<&TQLMBetriebshofBereich::Von>},
    {"BIS", &TQLMBetriebshofBereich::Bis, &GrenzeLesen<&TQLMBetriebshofBereich::Bis>},
    {"NAME", &TQLMBetriebshofBereich::Name},
}};

TQLMBetriebshofBereich::TQLMBetriebshofBereich(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TQLMBetriebshofBereich::Clear() {
    Von = 0;
    // Bis below Von makes a cleared range contain no number.
    Bis = -1;
    Name.clear();
    Fehlerhaft = false;
}

TQLMBetriebshoefe::TQLMBetriebshoefe(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TQLMBetriebshofBereich>) {
    Header.SetSemicolonText("VON;BIS;NAME");
}

TQLMBetriebshofBereich* TQLMBetriebshoefe::GetBereich(int index) const {
    return dynamic_cast<TQLMBetriebshofBereich*>(Items(index));
}

void TQLMBetriebshoefe::Laden(const std::string& dateiName) {
    // Cleared first, so a missing file leaves an empty table.
    Clear();
    if (!DateiExistiert(dateiName)) return;
    LoadFromFile(dateiName);
}

void TQLMBetriebshoefe::AusDatenordnerLaden() {
    const std::string datPfad =
        ErweiterteEinstellungen ? ErweiterteEinstellungen->DATPath : std::string("DATA\\");
    Laden(ProgrammVerzeichnis + datPfad + QLMBetriebshoefeDateiName);
}

std::string QLMBetriebshof(const std::string& kurs, const TQLMBetriebshoefe& betriebshoefe) {
    int nummer = 0;
    // A course that is not a whole number, or one that lies in no range, gives "?".
    if (!GanzeZahlLesen(kurs, nummer)) return "?";
    for (int i = 0; i < betriebshoefe.Count(); ++i) {
        const TQLMBetriebshofBereich* b = betriebshoefe.GetBereich(i);
        if (b != nullptr && !b->Fehlerhaft && nummer >= b->Von && nummer <= b->Bis) return b->Name;
    }
    return "?";
}
