#pragma once
// The season-ticket advice of one journey as the window "Tarifauskunft für Zeitkarten" shows it: the
// tariff zones and rings passed, the validity areas a season ticket must include, and example weekly,
// monthly and subscription tickets with their prices (with the SchnellBus supplement where the journey
// needs it) and the pupils' tickets; plus the three clipboard texts. TZeitkartenDruckListe is the ticket
// list as the print tray prints it ("Fahrkartenauskunft").
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/listen/IntegerList.h"

class TFahrpreise;
class TTarifzonenKombinationen;

// The journey's season-ticket data that the advice reads.
struct TZeitkartenEingabe {
    const TTarifzonenKombinationen* Kombinationen = nullptr;  // none: no season-ticket data
    bool Zuschlagpflichtig = false;                           // the journey uses a SchnellBus line
    bool InTeilzeitSperrzeit = false;  // the journey lies in the blocked time of part-time tickets
};

// The journey's pupil-ticket data that the advice reads.
struct TSchuelerkartenEingabe {
    bool Vorhanden = false;
    int SchuelerkartenCode = 0;
    TIntegerList Kreise;
    bool Zuschlagpflichtig = false;
};

// One example ticket: its name (with the supplement's) and its price (with the supplement's).
struct TZeitkartenZeile {
    std::string Name;
    double Preis = 0.0;
    std::string PreisText() const;
};

class TZeitkartenauskunft {
public:
    // The texts of the fixed labels.
    static constexpr const char* SperrzeitText = "Teilzeit-Karten nicht möglich wegen Sperrzeit.";
    static constexpr const char* TarifzonenLegende = "Tz = Tarifzone";
    static constexpr const char* VarnholmABLegende = "AB = Varnholm AB";
    static constexpr const char* KreisBeschriftung = "Kreis für Schüler-Kreiskarte:";

    // Fills everything anew from the journey's data, the fare table and the fare period. Without
    // season-ticket data everything stays empty.
    void Ausfuellen(const TZeitkartenEingabe& zeit, const TSchuelerkartenEingabe& schuler,
                    const TFahrpreise& preise, int tarifperiode);

    // Lines of the zone memo (" 605 701 (2 Ringe: A B)") and of the validity-area memo (each area once).
    std::vector<std::string> Tarifzonen;
    std::vector<std::string> Geltungsbereiche;
    // The supplement column: 98 for routes of 1 to 3 rings, else 99.
    int ZuschlagSpalte = 99;
    // The validity-area codes that cover any combination, each once.
    TIntegerList Codes;
    // The example tickets, one per base key that found a row.
    std::vector<TZeitkartenZeile> Fahrkarten;
    // "Teilzeit-Karten nicht möglich wegen Sperrzeit." when a part-time ticket was left out; else empty.
    std::string TeilzeitSperrzeit;
    // The districts of a pupils' district ticket (code 3), joined by " oder "; KreisFreigegeben says
    // whether the district field is in use.
    std::string KreisText;
    bool KreisFreigegeben = false;

    // The two headings over each memo (singular wording for exactly one line).
    std::string GeltungsbereichKopf1, GeltungsbereichKopf2;
    std::string TarifzonenKopf1, TarifzonenKopf2;

    // The clipboard texts, lines joined by CR LF.
    std::string GeltungsbereichText() const;
    std::string FahrkartenText() const;
    std::string TarifzonenText() const;

private:
    void Leeren();
    void ZeileHinzufuegen(const TFahrpreise& preise, int periode, int schluessel, int zuschlag,
                          bool zuschlagpflichtig);
    // The steps of Ausfuellen: zones, areas and codes; the season tickets; the pupils' tickets.
    void ZonenErfassen(const TTarifzonenKombinationen& kombinationen);
    void ZeitkartenSuchen(const TZeitkartenEingabe& zeit, const TFahrpreise& preise, int tarifperiode);
    void SchuelerkartenHinzufuegen(const TSchuelerkartenEingabe& schuler, const TFahrpreise& preise,
                                   int tarifperiode);
};

// The ticket list in the print tray: names and price texts, parallel.
class TZeitkartenDruckListe : public TDruckObjekt {
public:
    std::vector<std::string> Fahrkarten;
    std::vector<std::string> Preise;

    void KennungBerechnen() override;
    // "Fahrkartenauskunft": the introduction, one line per ticket with its price right-aligned, the
    // disclaimer and the legends, then a rule.
    void Drucken(TPrintData& druck, bool istLetztes) override;
};
