#pragma once
// The fare data of a journey: what the fare computations found for it, kept with the journey so that
// they run once and are then shown, printed and exported from there. Three parts: the single fare, the
// season-ticket advice and the pupil-ticket advice. The two advice parts are print objects of their own,
// so the fare windows can put a copy into the print tray; the season-ticket advice prints as
// "Zeitkartenauskunft".
#include <cstdint>
#include <string>
#include <vector>

#include "fares/TarifzonenKombination.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/listen/IntegerList.h"

// The single fare.
class TEinzelTarifDaten {
public:
    // Price 0, texts empty, range 0.
    void Clear();
    // Copies every field; none clears.
    void Assign(const TEinzelTarifDaten* quelle);
    // A price above 0 or a message.
    bool Vorhanden() const;

    double PreisEUR = 0.0;      // price in euro; 0 = none
    std::string Tasten;         // ticket-machine keys of the fare
    std::string Meldung;        // why no fare could be given, and the like
    std::string QDPreisstufen;  // fare-level text
    std::uint8_t Preisbereich = 0;  // fare-range number
};

// The single fare's row as the journey's details show it and its printout prints it: "Einzelkarte: ",
// the price with two decimals, the currency symbol of the symbol font and ", " with the fare-level text
// when there is one (mark-up of the symbol font).
std::string EinzelkartenZeile(const TEinzelTarifDaten& e);

// The season-ticket advice.
class TZeitTarifDaten : public TDruckObjekt {
public:
    TZeitTarifDaten() = default;
    TZeitTarifDaten(const TZeitTarifDaten&) = delete;
    TZeitTarifDaten& operator=(const TZeitTarifDaten&) = delete;

    // Message empty, code 0, combinations emptied, the three flags off.
    void Clear();
    // Copies every field, the combinations as copies; none clears.
    void Assign(const TZeitTarifDaten* quelle);
    // A zone-count code other than 0 or a message.
    bool Vorhanden() const;

    // The validity-area texts of the combinations, each once (texts differing only in case count as one),
    // in the order of their first appearance.
    std::vector<std::string> Geltungsbereiche() const;
    // The lines printed below the heading: the two lines of the request (singular wording for exactly one
    // validity area) and the validity areas.
    std::vector<std::string> DruckZeilen() const;

    void KennungBerechnen() override;
    // "Zeitkartenauskunft": the validity areas a season ticket for the journey must include, then a rule.
    void Drucken(TPrintData& druck, bool istLetztes) override;

    std::string Meldung;
    std::uint8_t TarifzonenAnzahl = 0;  // zone-count code (validity-area code, GeltungsbereichNamen)
    TTarifzonenKombinationen TarifzonenKombinationen;
    bool Zuschlagpflichtig = false;
    bool InCCSperrzeit = false;
    bool InFFSperrzeit = false;
};

// The pupil-ticket advice.
class TSchulerTarifDaten : public TDruckObjekt {
public:
    TSchulerTarifDaten() = default;
    TSchulerTarifDaten(const TSchulerTarifDaten&) = delete;
    TSchulerTarifDaten& operator=(const TSchulerTarifDaten&) = delete;

    // Message empty, kind 0, combinations and districts emptied, no surcharge.
    void Clear();
    // Copies every field, combinations and districts as copies; none clears.
    void Assign(const TSchulerTarifDaten* quelle);
    // A pupil-ticket kind other than 0 or a message.
    bool Vorhanden() const;

    void KennungBerechnen() override;
    // "Schülerkartenauskunft": the heading and a rule; its content is not printed yet, which a message
    // box says.
    void Drucken(TPrintData& druck, bool istLetztes) override;

    std::string Meldung;
    std::uint8_t SchulerkartenArt = 0;  // pupil-ticket kind
    TTarifzonenKombinationen TarifzonenKombinationen;
    TIntegerList Kreise;  // district numbers 1 to 20
    bool Zuschlagpflichtig = false;
};

// The fare data of one journey: owns its three parts.
class TTarifDaten {
public:
    TTarifDaten() = default;
    TTarifDaten(const TTarifDaten&) = delete;
    TTarifDaten& operator=(const TTarifDaten&) = delete;

    // Clears the three parts.
    void Clear();
    // Each part from the other's; none clears.
    void Assign(const TTarifDaten* quelle);
    // Any of the three parts is present: then the fares of the journey need not be computed again.
    bool Vorhanden() const;

    TEinzelTarifDaten EinzelTarifDaten;
    TZeitTarifDaten ZeitTarifDaten;
    TSchulerTarifDaten SchulerTarifDaten;
};
