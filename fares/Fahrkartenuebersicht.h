#pragma once
// The ticket overview of one fare period ("Ticketübersicht"): the tickets of the fare table as a tree of
// categories recognised from the level codes of the RUR tariff, as a flat list, and the printed price
// list (100 units per cm).
#include <string>
#include <vector>

class TDruckAusgabe;
class TFahrpreise;
class TQDSFahrpreis;

// One node of the tree: a category with its tickets (rows of the table, not owned) and its sub-categories.
struct TFahrkartenKategorie {
    std::string Text;
    std::vector<const TQDSFahrpreis*> Fahrkarten;
    std::vector<TFahrkartenKategorie> Unterkategorien;
};

// The program's fare table; an empty table while none exists.
const TFahrpreise& GeladeneFahrpreise();

// The categories of the period, in their order; empty unless the table's first row belongs to the tariff
// system "RUR". A row can stand in several categories.
std::vector<TFahrkartenKategorie> FahrkartenKategorien(const TFahrpreise& preise, int periode);

// The rows of the period with a price above 0 and a level other than "Stand", in table order.
std::vector<const TQDSFahrpreis*> FahrkartenListe(const TFahrpreise& preise, int periode);

// "Ticketübersicht " + tariff system of the first row + " - " + the period's Stand text; for an empty table
// "Fahrkartenübersicht".
std::string FahrkartenlistenTitel(const TFahrpreise& preise, int periode);

// The key text a row shows: SPECTASTE (with mark-up) when not empty, else TASTE.
std::string FahrkartenTaste(const TQDSFahrpreis& zeile);

// Prints the price list of the period into a job (portrait, with the title and copies given): the caption
// at (2 cm, 2 cm), the Stand text and the disclaimer, the column heads and one line per ticket of the list
// every 0.48 cm from 4.88 cm, continuing on new pages. The font is the print font given.
void FahrpreislisteDrucken(TDruckAusgabe& drucker, const TFahrpreise& preise, int periode,
                           const std::string& titel, int kopien, const std::string& schrift);
