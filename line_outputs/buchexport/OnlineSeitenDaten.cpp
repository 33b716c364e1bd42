/*
 * Fills the site data: the footer's edition clauses from the version flags, and the default list
 * of lines that have their own symbol picture.
 */
#include "line_outputs/buchexport/OnlineSeitenDaten.h"

#include "settings/ablage/Versionsdaten.h"

std::string TOnlineSeitenDaten::AusgabeKlausel(const TVersionsdaten* version) const {
    if (!version) return {};
    std::string klausel;
    // With several editions switched on, their clauses follow one another in this order; Velmtal
    // and Oberkarst, for example, give both clauses back to back.
    if (version->TelviraAusgabe) klausel += TelviraKlausel;
    if (version->VelmtalAusgabe) klausel += VelmtalKlausel;
    if (version->OberkarstAusgabe) klausel += OberkarstKlausel;
    if (version->DrevenstadtAusgabe) klausel += DrevenstadtKlausel;
    return klausel;
}

std::vector<std::string> TOnlineSeitenDaten::StandardLinienMitSymbol() {
    std::vector<std::string> namen;
    // U1 to U4 with their shared sections, S1 to S21, A1 to A3, R10 to R25 and the ferry lines.
    for (const char* n : {"U1", "U2", "U3", "U4", "U5", "U1U2", "U2U3", "U3U4"}) namen.emplace_back(n);
    for (int s = 1; s <= 11; ++s) namen.push_back("S" + std::to_string(s));
    for (const char* n : {"S21", "S31", "S41", "A1", "A2", "A3"}) namen.emplace_back(n);
    // Adds the sixteen names R10 through R25.
    for (int r = 10; r <= 25; ++r) namen.push_back("R" + std::to_string(r));
    for (const char* n : {"RE1", "RE2", "RE3", "RE4", "RB1", "RB2", "RB3", "F1", "F2", "F3", "AKN", "X1",
                          "X2", "NE1"})
        namen.emplace_back(n);
    return namen;
}

// Created on the first call. Every caller gets the same object, so values set through the
// reference hold for all later pages.
TOnlineSeitenDaten& OnlineSeitenDaten() {
    static TOnlineSeitenDaten daten;
    return daten;
}
