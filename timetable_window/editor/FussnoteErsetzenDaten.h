#pragma once
// The replacement of one footnote number by another in all trips ("Fußnote ersetzen").
#include <string>

class TFussnoteErsetzenDaten {
public:
    TFussnoteErsetzenDaten() { Clear(); }
    void Clear() {
        SuchFussnote = 0;
        ErsatzFussnote = 0;
    }
    void Assign(const TFussnoteErsetzenDaten& quelle) { *this = quelle; }
    bool operator==(const TFussnoteErsetzenDaten&) const = default;

    int SuchFussnote = 0;    // the footnote searched for (0: trips without footnote)
    int ErsatzFussnote = 0;  // the footnote put in its place (0: none)
};

// The checks of OK, each refusal after its box: a non-empty search field, then a non-empty replacement
// field must be a whole number ("Suchen-Fußnote", "Ersetzen-Fußnote"); an empty field counts as 0; the
// replacement must lie within 0 to 32767 ("<n> ist keine gültige Fußnote.") and differ from the search
// value ("Suchen-Fußnote und Ersetzen-Fußnote sind gleich."). The search value has no range test. On
// success both numbers go into the data.
bool FussnoteErsetzenUebernehmen(const std::string& suchText, const std::string& ersatzText,
                                TFussnoteErsetzenDaten& daten);
