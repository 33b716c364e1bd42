#pragma once
// The ticket assistant's search: for a question (TTarifEingabeDaten) and a fare period it lists the ticket
// kinds of the RUR tariff that can serve the party (TFahrkartenArten), counts through every combination of
// ticket numbers that could cover all travellers on all trips like an odometer, adds the first-class
// supplements and bicycle tickets a combination needs, prices it from the fare table and keeps the cheapest
// as a TTarifErgebnis. The enumeration order decides ties: the first cheapest combination found stays.
//
// The search runs on the user-interface thread: it pumps events every 100 steps and reads the cancel flag
// of the wait window "Fahrkarten suchen" (fares/TarifSuchenFenster.h), which shows at once for parties of
// more than 8 adults or children on up to 5 trips and after two seconds of the seam's clock for any other
// search still running.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/listen/MyList.h"

class QObject;
class TFahrpreise;
class TQDSFahrpreis;
class TTarifEingabeDaten;

// One candidate ticket kind, or one supplement.
class TFahrkartenArt {
public:
    std::int32_t Erwachsene = 0;  // adults one ticket covers
    std::int32_t Kinder = 0;      // children one ticket covers (places only children may use)
    bool ProFahrt = true;         // valid for one trip; false: for the whole day
    bool ZuschlagZ13 = false;     // in first class one supplement of the "13" kind per ticket
    bool ZuschlagZ15 = false;     // in first class one supplement of the "15" kind per ticket
    std::int32_t Anzahl = 0;      // tickets in the combination under test (per trip: over all trips)
    const TQDSFahrpreis* Fahrpreis = nullptr;  // the fare row, not owned; nullptr when missing
};

class TFahrkartenArten : public TMyList<TFahrkartenArt> {};

// One line of the answer.
class TTarifErgebnisZeile {
public:
    void Assign(const TTarifErgebnisZeile& quelle) { *this = quelle; }

    std::uint8_t Art = 0;                      // 0 "Einmalig", 1 "Pro Fahrt", 2 "Pro Ticket" (a supplement)
    std::int32_t Faktor = 1;                   // Art 1: trips; Art 2: tickets supplemented; Art 0: 1
    std::int32_t Anzahl = 0;                   // Art 0: tickets; Art 1: tickets per trip; Art 2: 1
    double Betrag = 0;                         // tickets counted times the price
    const TQDSFahrpreis* Fahrpreis = nullptr;  // the fare row, not owned
};

class TTarifErgebnis : public TMyList<TTarifErgebnisZeile> {
public:
    std::string Stand;  // the price list's date text
    double Summe = 0;
    double ProPerson = 0;
    std::int32_t Personen = 0;

    // Frees the lines, empties Stand, zeroes the numbers.
    void Clear() override;
    // Clear, then the values and a copy of every line (sharing the fare rows).
    void Assign(const TTarifErgebnis& quelle);
    void SummeBerechnen();
    // SummeBerechnen, then ProPerson = Summe / Personen (9999.99 without persons).
    void Abschliessen();
};

// The fare levels of a price range (1..15 but 13) in a fare period. Supplement kinds are 0 (none), 13, 15.
struct TTicketStufen {
    std::string Einzel;
    int EinzelZuschlag = 0;
    std::string KindEinzel;
    int KindZuschlag = 0;
    std::string Tag;  // column D: day and group tickets, without prefix
    int TagZuschlag = 0;
    std::string KindTag;  // column U: children's day tickets, without prefix
    int KindTagZuschlag = 0;
};
// False for the codes 0, 13 and anything outside 1..15.
bool TicketStufenFinden(int preisbereich, std::int32_t periode, TTicketStufen& stufen);

class TTicketsuche {
public:
    explicit TTicketsuche(const TFahrpreise& fahrpreise) : Fahrpreise(fahrpreise) {}

    const TFahrpreise& Fahrpreise;
    // The owner of the wait window (the ticket window; nullptr: the screen).
    QObject* Besitzer = nullptr;
    // The basic setting Systemanimationen: whether the wait window animates.
    bool Animationen = true;
    // Called for every combination tested, with the counts of the candidates in list order.
    std::function<void(const std::vector<std::int32_t>&)> KombinationGeprueft;

    // Builds the candidates and supplements, enumerates and leaves the cheapest answer in ergebnis (cleared
    // first). A missing fare row gives its information message, then EQdException "In der Ticketliste
    // fehlen Tickets." or "... Upgrades." with ergebnis empty. An empty fare table leaves ergebnis empty.
    // Returns false when the user cancelled the search (the best answer so far stays, after the warning).
    bool Suchen(const TTarifEingabeDaten& daten, std::int32_t periode, TTarifErgebnis& ergebnis);

    // The lists of the last search (empty before it); kept for tests and the benchmark.
    const TFahrkartenArten& Kandidaten() const { return FKandidaten; }
    const TFahrkartenArten& Zuschlaege() const { return FZuschlaege; }
    // Combinations tested by the last search.
    std::int64_t Kombinationen() const { return FKombinationen; }

private:
    TFahrkartenArten FKandidaten;
    TFahrkartenArten FZuschlaege;
    std::int64_t FKombinationen = 0;
};
