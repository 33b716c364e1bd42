#pragma once
// The key panel of the association's ticket machines as the window "Tickets am Automaten" shows it: every
// key with its level code, and per fare period which keys and labels are shown and how the rows and groups
// are captioned.
#include <array>
#include <string>

class TFahrpreise;
class TQDSFahrpreis;

// One key: the name of its picture control and the level code whose fare row it shows.
struct TAutomatTaste {
    const char* Name;
    const char* Stufe;
};

// Every key of the panel, group by group.
extern const std::array<TAutomatTaste, 53> AutomatTasten;

// Which parts of the panel a fare period shows.
struct TAutomatSichtbarkeit {
    bool KSB = false;                 // PanelKSB (level "1")
    bool Ergaenzung = false;          // the keys "E10", "E13", "E15" and "R15"
    bool NeunUhrTageskarten = false;  // the T row with its label and explanation
    bool ZweiTarifzonen = false;      // the "2 Tarifzonen" key and its label
    bool TagesZuschlag = false;       // the "C15" key and its label
    bool Bahnsteigkarte = false;      // the "B" key and its label
    bool CityCard2und4 = false;       // the city-card keys and labels for 2 and 4 days
};
TAutomatSichtbarkeit AutomatSichtbarkeit(int periode);

// The captions that change with the fare period.
struct TAutomatBeschriftungen {
    std::string ZuschlagFahrt, ZuschlagTag, Ergaenzung, ErgaenzungKind, Einzel, EinzelKind, GruppeZuschlag,
        GruppeSonstige, Fahrrad, TageskartenGueltig, Ganztages, Gruppen, GruppenErklaerung, KinderTages;
};
TAutomatBeschriftungen AutomatBeschriftungen(int periode);

// The fare row of a level in the period, nullptr when there is none.
const TQDSFahrpreis* AutomatFahrpreis(const TFahrpreise& preise, const std::string& stufe, int periode);

// The error text of a key whose level has no row in the period.
std::string PreisstufeFehlt(const std::string& stufe);
