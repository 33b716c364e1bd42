/*
 * Rewrites the current request for a further search in two steps. WeitereSucheOrteUebernehmen sets
 * the day and places and settles the code, then WeitereSucheZeitUebernehmen sets the time and time
 * kind and, for return or onward journeys, swaps start and destination. The time helpers work in
 * hhmm and use the shown journey's time whenever SuchZeit is not -1.
 */
#include "shell/fahrt/WeitereSuche.h"

#include <utility>

#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "timetable/haltestellen/Ort.h"

void FahrttagUebernehmen(TFahrttag& tag, const TFahrt& fahrt, const TPlanerUmgebung& umgebung) {
    const TFahrtDaten& d = fahrt.FahrtDaten;
    tag.Datum = d.VDatum;
    tag.FolgeDatum = d.FDatum;
    tag.VTagVornacht = d.VTagV;
    tag.VTag = d.VTag;
    tag.VTagFolgenacht = d.FTag;
    tag.Geltungszeit = d.GZeit.substr(0, TFahrttag::MaxGeltungszeitLaenge);
    tag.NurTagesart = d.TagArt == 1;
    // A general day type keeps only the journey's own data; a dated day is completed from the
    // calendar.
    if (!tag.NurTagesart) tag.AusKalenderLaden(umgebung);
}

std::int32_t FrueherZeit(std::int32_t ersteZeit, std::int32_t suchZeit) {
    if (suchZeit != -1) return HHMMDifferenz(suchZeit, 1);
    // Example: a first time of 0045 is at most 100 and becomes 1 (0:01); 1430 becomes 1330.
    return ersteZeit <= 100 ? 1 : HHMMDifferenz(ersteZeit, 100);
}

std::int32_t SpaeterZeit(std::int32_t ersteZeit, std::int32_t suchZeit) {
    if (suchZeit != -1) return HHMMSumme(suchZeit, 1);
    // At 2800 or later the result is pinned to 2859 instead of going past 28:59.
    return ersteZeit >= 2800 ? 2859 : HHMMSumme(ersteZeit, 100);
}

int WeitereSucheOrteUebernehmen(TFahrtwunsch& wunsch, const TWeitereSuche& suche) {
    if (suche.Start && suche.Start->Kategorie != 0) {
        if (suche.SuchFahrttag) wunsch.Fahrttag.Assign(*suche.SuchFahrttag);
        wunsch.Start->Assign(suche.Start);
        if (suche.Ziel) wunsch.Ziel->Assign(suche.Ziel);
    }
    // The check runs after the places were taken over, so the onward destination is compared with
    // the start as just set.
    if (suche.Code == SucheWeiterfahrt && suche.WeiterfahrtZiel &&
        suche.WeiterfahrtZiel->IstGleich(wunsch.Start.get(), false))
        return SucheRueckfahrt;
    return suche.Code;
}

void WeitereSucheZeitUebernehmen(TFahrtwunsch& wunsch, const TWeitereSuche& suche, int code) {
    switch (code) {
    case SucheFrueher:
        wunsch.Zeit1 = FrueherZeit(wunsch.Zeit1, suche.SuchZeit);
        if (suche.SuchZeit != -1) wunsch.ZeitArt = TFahrtwunsch::ZeitArtAnkunft;
        break;
    case SucheSpaeter:
        wunsch.Zeit1 = SpaeterZeit(wunsch.Zeit1, suche.SuchZeit);
        if (suche.SuchZeit != -1) wunsch.ZeitArt = TFahrtwunsch::ZeitArtAbfahrt;
        break;
    case SucheRueckfahrt:
    case SucheWeiterfahrt:
        wunsch.Zeit1 = suche.SuchZeit;
        wunsch.ZeitArt = suche.SuchZeitart;
        // Swapping the pointers exchanges start and destination; for an onward journey the new
        // destination is then overwritten with WeiterfahrtZiel.
        std::swap(wunsch.Start, wunsch.Ziel);
        if (code == SucheWeiterfahrt) {
            if (suche.WeiterfahrtZiel) wunsch.Ziel->Assign(suche.WeiterfahrtZiel);
        } else {
            wunsch.Linienvorgabe.Umdrehen();
            if (!wunsch.Linienvorgabe.GetName().empty()) wunsch.Linienvorgabe.SetName(TLinienvorgabe::AktuellName);
        }
        break;
    default:
        break;
    }
    // Zeit2 is set to Zeit1 for every code, including unknown codes that leave Zeit1 unchanged.
    wunsch.Zeit2 = wunsch.Zeit1;
}

int WeitereSucheUebernehmen(TFahrtwunsch& wunsch, const TWeitereSuche& suche) {
    const int code = WeitereSucheOrteUebernehmen(wunsch, suche);
    WeitereSucheZeitUebernehmen(wunsch, suche, code);
    return code;
}

std::int32_t MehrUmstZeitErhoehung(std::int32_t verfuegbar, std::int32_t mindest, std::int32_t bisher) {
    if (bisher == KeineUmsteigezeit) return 0;
    return verfuegbar - mindest + 1;
}
