#pragma once
// The fare text that a row of the route column shows for a path: the single-ticket fare level of the
// fare period in force, with the express-bus and A15 supplements of the line, given as the price range
// (ticket-machine keys), the price, the level itself or the tariff area, as the stop-timetable settings
// choose (Preisangabe).
#include <cstdint>
#include <functional>
#include <string>

class TFahrpreise;
class TTarifPunkte;
class TVersionsdaten;

// Values of the settings' Preisangabe.
constexpr std::int32_t PreisangabePreisbereiche = 0;
constexpr std::int32_t PreisangabeFahrpreise = 1;
constexpr std::int32_t PreisangabePreisstufe = 2;
constexpr std::int32_t PreisangabeTarifgebiet = 3;

// The fare text of the fare code preisstufe (the rule code of TTarifPunkte::PreisstufeErmitteln) on the
// line. Empty when the code has no fare level. The level gets "+" and the express supplement on an
// express-bus line (when the code has one) and "+A15" on a line with the A15 supplement. Then by kind:
// 0 the keys of the levels joined by "+" (empty when one has none), 1 the price of the levels with two
// decimals (empty when there is none or it is negative), 2 the levels themselves, 3 "RUR" when the
// edition is a RUR, QKB or ZOLA edition; any other kind gives an empty text.
std::string PreisangabeText(int preisstufe, std::int32_t preisangabe, const std::string& linie,
                            const TFahrpreise& fahrpreise, std::int32_t tarifperiode,
                            const TVersionsdaten& versionsdaten);
// The same with the global fare table, the fare period of the basic settings and the version data (their
// defaults, an empty table or no period when they are missing).
std::string PreisangabeText(int preisstufe, std::int32_t preisangabe, const std::string& linie);

// The fare text of a path's tariff points for the route column: its fare level (PreisstufeErmitteln)
// through PreisangabeText with the global data, read when the text is asked for.
std::function<std::string(const TTarifPunkte& punkte)> KolonnenPreisText(std::int32_t preisangabe,
                                                                         const std::string& linie);
