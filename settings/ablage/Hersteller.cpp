/*
 * Defines the maker constants declared in the header: the rights holder and year, the splash
 * notice and the web address.
 */
#include "settings/ablage/Hersteller.h"

const char* const HerstellerName = "Rabenwalder Verkehrsdaten";
const char* const HerstellerJahr = "2026";
const char* const HerstellerHinweis = "Rabenwalder Verkehrsdaten, Fahrplanauskunft und -produktion";
const char* const HerstellerWebAdresse = "www.quorada-fahrplan.de";
