/*
 * Turns a journey request into the request panel's label texts and hint codes. Day-type names come
 * from the extended settings, with the number as text as a fallback. Times are formatted with
 * UhrzeitZuText in DIN style. The hint codes compare the start time against fixed bounds, and the
 * date against 24 and 31 December and the installed timetable label.
 */
#include "shell/anfrage/FahrtwunschAnzeige.h"

#include "foundation/text/Namenstabellen.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/kalender/FahrplanperiodenVergleich.h"

namespace {

std::string VTagName(const TErweiterteEinstellungen* erweitert, int vtag, bool lang) {
    if (erweitert && vtag >= 0 && vtag < TErweiterteEinstellungen::VTageAnzahl)
        return lang ? erweitert->VTageNamen[static_cast<std::size_t>(vtag)]
                    : erweitert->VTageAbk[static_cast<std::size_t>(vtag)];
    // Without settings, or with a day outside the table, the day number itself is shown.
    return std::to_string(vtag);
}

std::string Uhr(int hhmm) { return UhrzeitZuText(hhmm, true, true); }

}  // namespace

TOrtLabel OrtLabelText(const std::string& name) {
    TOrtLabel l;
    l.Text = HaltestellenNameBereinigen(name, 1);
    // The length is measured on the raw name, before the marker character is removed.
    l.Fett = name.size() < 31;
    return l;
}

std::string TagLabelText(const TFahrttag& tag, const TErweiterteEinstellungen* erweitert) {
    if (tag.NurTagesart) return VTagName(erweitert, tag.VTag, true);
    // Wochentag counts from Sunday (0); the name table from Monday.
    const int wt = (Wochentag(tag.Datum) + 6) % 7;
    return std::string(WochentagsnamenAbMontag[static_cast<std::size_t>(wt)]) + ", " + KurzDatumText(tag.Datum) +
           " (" + VTagName(erweitert, tag.VTag, false) + ")";
}

std::string ZeitLabelText(const TFahrtwunsch& wunsch) {
    const bool ankunft = wunsch.ZeitArt == TFahrtwunsch::ZeitArtAnkunft;
    // Equal bounds mean a single time rather than a range, hence the singular wording.
    if (wunsch.Zeit1 == wunsch.Zeit2)
        return (ankunft ? "Ankunft bis " : "Abfahrt ab ") + Uhr(wunsch.Zeit1) + " Uhr";
    return (ankunft ? "Ankünfte " : "Abfahrten ") + Uhr(wunsch.Zeit1) + " bis " + Uhr(wunsch.Zeit2) + " Uhr";
}

int ZeitHinweisCodeErmitteln(int zeit1, int zeitArt) {
    const bool ankunft = zeitArt == TFahrtwunsch::ZeitArtAnkunft;
    // Times are hhmm values. A departure at 2715 gives 1, an arrival at 250 gives 3, and anything
    // from 300 to 2699 gives 0.
    if (zeit1 >= 2700) return ankunft ? 2 : 1;
    if (zeit1 < 300) return ankunft ? 3 : 4;
    return 0;
}

int TagHinweisCodeErmitteln(const TFahrttag& tag, const std::string& versionsGeltungszeit) {
    int jahr = 0, monat = 0, tagImMonat = 0;
    DatumZerlegen(tag.Datum, jahr, monat, tagImMonat);
    int code = 0;
    // The December codes are only defaults; any recognised validity comparison replaces them. For
    // example, 24 December with comparison result 1 gives 14.
    if (monat == 12 && tagImMonat == 24) code = 11;
    if (monat == 12 && tagImMonat == 31) code = 12;
    switch (FahrplanperiodenVergleich(tag.Geltungszeit, versionsGeltungszeit)) {
        case 1: return 14;
        case 2: return 15;
        case 3: return 13;
        default: return code;
    }
}
