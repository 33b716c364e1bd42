#pragma once
// The footnote of one trip as the dialog "Fußnote eingeben" edits it; "Nächste" lets the caller step on
// to the next trip.
#include <string>

class TFussnoteEingebenDaten {
public:
    TFussnoteEingebenDaten() { Clear(); }
    void Clear() {
        Naechste = false;
        FahrtNr = 0;
        Fussnote = 0;
    }
    void Assign(const TFussnoteEingebenDaten& quelle) { *this = quelle; }
    bool operator==(const TFussnoteEingebenDaten&) const = default;

    bool Naechste = false;  // set by the button that closed the dialog: "&Nächste" true, "OK" false
    int FahrtNr = 0;        // the trip, shown in the label
    int Fussnote = 0;       // 0: no footnote
};

// The field's text for a footnote: empty for 0, else the number.
std::string FussnoteFeldText(int fussnote);
