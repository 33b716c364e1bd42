/*
 * Chooses the map centre and zoom for the program edition and builds the OpenStreetMap address
 * from them.
 */
#include "shell/haltestelle/OnlineStadtplan.h"

#include <cstdio>

#include "settings/ablage/Versionsdaten.h"

TStadtplanAnsicht OnlineStadtplanAnsicht(const TVersionsdaten* v) {
    // The edition flags are tested in this order and the first set flag wins. No version data, or
    // no flag set, gives the default view.
    if (v) {
        if (v->QKBAusgabe) return {13, 51.5412, 9.9158};
        if (v->ZOLAAusgabe) return {13, 51.7189, 8.7544};
        if (v->TelviraAusgabe) return {14, 51.3127, 9.4797};
        if (v->VelmtalAusgabe) return {12, 51.2562, 10.1187};
        if (v->OberkarstAusgabe) return {12, 51.6030, 10.5210};
        if (v->DrevenstadtAusgabe) return {14, 51.8660, 9.6190};
    }
    return {14, 51.4818, 9.8124};
}

std::string OnlineStadtplanAdresse(const TStadtplanAnsicht& a) {
    char text[128];
    // Fixed decimals with a point, whatever the locale.
    std::snprintf(text, sizeof text, "https://www.openstreetmap.org/#map=%d/%.4f/%.4f", a.Zoom, a.Breite,
                  a.Laenge);
    std::string s = text;
    // printf follows the C locale, which may use a comma as decimal sign; the template holds no
    // commas, so every comma found is turned into a point.
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}
