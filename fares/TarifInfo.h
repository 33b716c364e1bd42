#pragma once
// TTarifInfo: the ticket assistant's answer as a printable object ("Tarifauskunft"), and the texts the
// ticket window and the printout share: the trips, the class, the party, the kind and count of an answer
// line, amounts with the currency and the print tray's list text.
#include <cstdint>
#include <string>

#include "fares/TarifEingabeDaten.h"
#include "fares/Ticketsuche.h"
#include "foundation/druck/DruckObjekte.h"

// The currency: special character 244 (the euro symbol with the symbol fonts, else "EUR").
std::string TarifWaehrung();
// An amount with two decimals and the decimal comma.
std::string TarifBetragText(double betrag);
// "Fahrten: ..." of the window ("2 Fahrten (z. B. Hin/Rück)") or of the printout ("2 Fahrten (Hin- und
// Rückfahrt)", "mehr als 5 Fahrten").
std::string TarifFahrtenText(int fahrten, bool druck);
// The class: "Mit/Ohne SchnellBus / 1. Klasse" before fare period 20, then "1. Klasse" or "2. Klasse"
// ("2.  Klasse" in print), with ", mit R-Bahn" when the R-Bahn carries bicycles.
std::string TarifKlassenText(const TTarifEingabeDaten& daten, int tarifperiode, bool druck);
// "1 Erwachsener und 2 Kinder und 1 Fahrrad" (print: " unter 15 Jahren" after the children); empty parts
// are left out.
std::string TarifPersonenText(const TTarifEingabeDaten& daten, bool druck);
// The kind column of a line: "Einmalig", "Pro Fahrt (3 x)", "Pro Ticket (3 x)" or nothing.
std::string TarifArtText(const TTarifErgebnisZeile& zeile);
// The count column: Anzahl + " x", nothing for a supplement of several tickets.
std::string TarifAnzahlText(const TTarifErgebnisZeile& zeile);
// The key of a line's fare row: SPECTASTE, else TASTE; empty without a row.
std::string TarifTaste(const TTarifErgebnisZeile& zeile);
// The line is shown and printed: its fare row has a name.
bool TarifZeileSichtbar(const TTarifErgebnisZeile& zeile);
// The print tray's list text: "Tarifauskunft: 2 Fahrten in 2 Ringe vor 9.00 Uhr, 1 Erw. + 0 K., ...".
std::string TarifAblageText(const TTarifEingabeDaten& daten);

class TTarifInfo : public TDruckObjekt {
public:
    // A cleared question, an empty answer and the fare period in force (basic setting TarifPeriode).
    TTarifInfo();

    TTarifEingabeDaten Daten;
    TTarifErgebnis Ergebnis;
    std::int32_t Tarifperiode = 0;

    void KennungBerechnen() override;
    void Drucken(TPrintData& druck, bool istLetztes) override;
};
