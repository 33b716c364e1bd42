#pragma once
// TTarifEingabeDaten: the input with which the ticket assistant ("Ticketassistent", the fare window of the
// fares subsystem) opens: the fare range of a single ticket, the travellers, the number of journeys and the
// options that change the fare. The result window's "&Tarifauskunft Einzelkarten..." fills it from the
// shown journey.
#include <cstdint>

class TAnzeigeFahrt;

class TTarifEingabeDaten {
public:
    TTarifEingabeDaten() { Clear(); }
    // The reset input: no fare range, one adult, no child, one journey, every option off.
    void Clear();

    std::uint8_t Preisbereich = 0;  // fare-range number of the single ticket; 0 none
    int Erwachsene = 1;
    int Kinder = 0;
    int Fahrten = 1;
    bool NichtMoFr6bis9 = false;  // "nicht Mo-Fr von 6 bis &9 Uhr"
    bool Schnellbus = false;      // the journey rides a fast bus (mode 7)
    bool Bahn = false;            // the journey rides a regional train (mode 4)

    bool operator==(const TTarifEingabeDaten&) const = default;
};

// The input for the shown journey: reset, and when its single-ticket data carry a fare level, that level
// as fare range, the off-peak option by TAnzeigeFahrt::AusserhalbMoFr6bis9, and the fast-bus and rail
// options when a point's line has transport mode 7 or 4.
TTarifEingabeDaten TarifEingabeAusAnzeige(const TAnzeigeFahrt& anzeige);
