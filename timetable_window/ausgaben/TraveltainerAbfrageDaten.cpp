/*
 * Helpers of the query dialog: resetting the data, stepping a date text by days, the colour and
 * short name of the traffic-day label, and the OK check that parses the date and copies the texts.
 */
#include "timetable_window/ausgaben/TraveltainerAbfrageDaten.h"

#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"

void TTraveltainerAbfrageDaten::Clear() {
    Datum = HeuteDatum();
    Linie.clear();
    FahrtNr.clear();
    VTag = 0;
}

// When the text cannot be read as a date it is returned unchanged, so stepping leaves a half-typed
// date as it is.
std::string TraveltainerDatumSchritt(const std::string& text, int tage) {
    TDateTime datum = 0;
    if (!DatumLesen(text, ProgrammFormat(), datum)) return text;
    return KurzDatumText(datum + tage);
}

TVTagFarbe TraveltainerVTagFarbe(int vtag) {
    if (vtag == 2) return TVTagFarbe::Blau;
    if (vtag == 3) return TVTagFarbe::Rot;
    return TVTagFarbe::Normal;
}

std::string TraveltainerVTagText(int vtag, const TErweiterteEinstellungen* einstellungen) {
    return VerkehrstagKurzname(vtag, einstellungen);
}

TEingabeErgebnis TraveltainerUebernehmen(const std::string& datum, const std::string& linie,
                                        const std::string& fahrtNr, TTraveltainerAbfrageDaten& daten) {
    if (!DatumPruefen(datum, "Datum")) return {false, 1};
    TDateTime tag = 0;
    DatumLesen(datum, ProgrammFormat(), tag);
    daten.Datum = tag;
    daten.Linie = linie;
    daten.FahrtNr = fahrtNr;
    return {true, 0};
}
