// qdtool day DIR d.m.yyyy: what the calendar of the loaded system (DATA\KALENDER.TXT) says about a date,
// looked up as the journey request looks up its travel day: the traffic-day types of the day and of its
// night services, the validity label with its period, the day's name and the values of the special days
// (names from the special-day list LISTEN\SONDERTG.LST as the loader read it).
#include <cmath>

#include "foundation/listen/MyStringList.h"
#include "foundation/text/Nummerntexte.h"
#include "foundation/zeit/Datum.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/kalender/Sondertage.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

// Weekday names, 0 = Sunday, as the program names them.
constexpr const char* kWochentage[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                       "Donnerstag", "Freitag", "Sonnabend"};

std::string VTagText(int vtag, const TErweiterteEinstellungen& einstellungen) {
    std::string text = std::to_string(vtag);
    if (vtag >= 0 && vtag < TErweiterteEinstellungen::VTageAnzahl)
        text += " (" + einstellungen.VTageNamen[static_cast<std::size_t>(vtag)] + ")";
    return text;
}

const char* WertText(int wert) {
    switch (wert) {
        case TSondertagesatz::kGilt:
            return "gilt";
        case TSondertagesatz::kGiltNicht:
            return "gilt nicht";
        default:
            return "undefiniert";
    }
}

}  // namespace

int BefehlTag(const TBefehlsArgumente& argumente) {
    if (argumente.size() != 2) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const TDateTime datum = std::floor(DatumAusText(argumente[1]));
    const TSystemLaden system(argumente[0]);
    const TErweiterteEinstellungen& einstellungen = *ErweiterteEinstellungen;
    TQuoradaKalender& kalender = *QuoradaKalender;
    const auto ergebnis = kalender.TagLesen(datum);
    if (!ergebnis)
        throw EQdException("Der Kalender enthält für den " + KurzDatumText(datum) +
                           " keinen gültigen Eintrag (oder keinen Vor- oder Folgetag).");
    const TTagesDatensatz& tag = ergebnis->GetTag(1);

    AusgabeZeile("Datum: " + KurzDatumText(datum) + " (" + kWochentage[Wochentag(datum)] + ")");
    AusgabeZeile("Verkehrstag: " + VTagText(tag.VTag, einstellungen));
    AusgabeZeile("Nachtverkehrstag: " + VTagText(tag.VTagV, einstellungen));
    AusgabeZeile("Vortag: " + VTagText(ergebnis->GetTag(0).VTag, einstellungen) +
                 ", Folgetag: " + VTagText(ergebnis->GetTag(2).VTag, einstellungen));

    TDateTime von = 0, bis = 0;
    kalender.GeltungszeitraumErmitteln(tag.Geltung, von, bis);
    AusgabeZeile("Geltung: " + tag.Geltung +
                 (von > 0 ? " (" + KurzDatumText(von) + " bis " + KurzDatumText(bis) + ")"
                          : std::string(" (kein zusammenhängender Zeitraum)")));

    // The day's name is not part of a day lookup; the whole file gives it.
    TMyStringList fehler;
    const auto zeilen = kalender.AlleZeilenLesen(&fehler);
    const int position = zeilen ? zeilen->IndexOfDatum(datum) : -1;
    if (position >= 0 && !zeilen->Items(position)->Tagesname.empty())
        AusgabeZeile("Tagesname: " + zeilen->Items(position)->Tagesname);

    AusgabeZeile("Sondertage:");
    for (int n = 1; n < tag.Sondertage.Count(); ++n) {
        AusgabeZeile(LinksAuffuellen(std::to_string(n), 4) + "  " + Sondertage->Name(n) + ": " +
                     WertText(tag.Sondertage.SondertagWert(n)));
    }
    return 0;
}
