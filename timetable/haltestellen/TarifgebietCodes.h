#pragma once
// Codes of the fare area: tariff areas, tariff zones, tariff rings, districts and fare stages.
// The kind of tariff data (8 or 9) is the traffic-day type of the data plan that holds them.
#include <string>

// Tariff areas: 1..99 "R01".."R99", 100 "IS", 101 "City", 102 "SV", 103 "CB", 200..218 "SVU".."SVN";
// -1 gives an empty text, any other number "???".
std::string TarifbereichText(int nummer);
// The number whose code equals the text exactly; -1 if none.
int TarifbereichNummer(const std::string& text);

// Tariff zones 0..9999: -1 empty, 0 "000", else the number.
std::string TarifzoneText(int zone);
// The zone of a whole number 0..9999, else -1.
int TarifzoneNummer(const std::string& text);

// Tariff rings 1..8 as "A".."H"; -1 empty, any other "X".
std::string TarifringText(int ring);
// The ring of a zone; only tariff-data kind 8 has rings, -1 for every other zone and kind.
int TarifringVonZone(int zone, int art);

// Districts 1..20 of the fare area (the first is the area's city). Unknown numbers have the short code
// "XX" and the name "Unbekannter Landkreis"; -1 gives empty texts.
std::string KreisKuerzel(int kreis);
std::string KreisName(int kreis);
// The text upper-cased (umlauts too) compared with the short codes of 1 to 21; -1 if none ("XX" gives 21).
int KreisNummer(const std::string& text);

// Zones of the core area: kind 8 zones 0..599; kind 9 zones 0..599 except 509 and 518, and zone 607.
bool IstZoneImKernbereich(int zone, int art);
// Special-fare zones of kind 8; 838 and 918 count only while the fare period is 13 or less.
bool IstSonderTarifzone(int zone, int art, int tarifperiode);
// Special-fare districts of kind 8: 2, 4, 5, 6, 7, 8, 9, 15, 17.
bool IstSonderTarifkreis(int kreis, int art);

// Fare stages 0..99: -1 empty, 0 " |", 1..98 two digits, 99 "Zg", any other "??".
std::string ZahlgrenzeText(int zahlgrenze);
// -1 empty, else the number.
std::string ZahlOderLeer(int zahl);
