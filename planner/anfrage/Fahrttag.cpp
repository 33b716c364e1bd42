/*
 * Keeps a travel day's fields and fills them either from the program calendar or from weekday
 * defaults. Two objects are made on first use and hang off each day: the operating-day memo and
 * the cached day before. Both are dropped whenever Clear, Assign or AusKalenderLaden changes the
 * day, through AntwortenLeeren or PufferVerwerfen. Vortag builds the day before from this day's
 * night-before and day types, and reuses the cached one while the date and those types still
 * match.
 */
#include "planner/anfrage/Fahrttag.h"

#include "planner/anfrage/BetriebstagePuffer.h"
#include "planner/grund/PlanerUmgebung.h"
#include "timetable/grund/Zeitwerte.h"

TFahrttag::TFahrttag() { Clear(); }

TFahrttag::~TFahrttag() = default;

void TFahrttag::PufferVerwerfen() {
    // The memo object is emptied but kept, so a reference taken from Puffer stays valid; the
    // cached day before is destroyed and is built again on the next Vortag call.
    if (FPuffer) FPuffer->Leeren();
    FVortag.reset();
}

TBetriebstagePuffer& TFahrttag::Puffer() const {
    // Puffer is const but creates the memo through the mutable pointer, so a search that reads the
    // request as const can still fill it.
    if (!FPuffer) FPuffer = std::make_unique<TBetriebstagePuffer>();
    return *FPuffer;
}

void TFahrttag::Clear() {
    VTagVornacht = 0;
    VTag = 0;
    VTagFolgenacht = 0;
    Datum = 0;
    FolgeDatum = 0;
    NurTagesart = false;
    Geltungszeit.clear();
    for (int i = 0; i < 2; ++i) {
        Sondertage[static_cast<std::size_t>(i)].Clear();
    }
    AntwortenLeeren();
}

void TFahrttag::AntwortenLeeren() {
    for (int i = 0; i < 2; ++i) {
        SondertagAntworten[static_cast<std::size_t>(i)].Clear();
        SondertagGefragt[static_cast<std::size_t>(i)].Clear();
    }
    PufferVerwerfen();
}

void TFahrttag::Assign(const TFahrttag& quelle) {
    if (&quelle == this) return;
    VTagVornacht = quelle.VTagVornacht;
    VTag = quelle.VTag;
    VTagFolgenacht = quelle.VTagFolgenacht;
    Datum = quelle.Datum;
    FolgeDatum = quelle.FolgeDatum;
    NurTagesart = quelle.NurTagesart;
    Geltungszeit = quelle.Geltungszeit.substr(0, MaxGeltungszeitLaenge);
    for (std::size_t i = 0; i < 2; ++i) {
        Sondertage[i].Assign(quelle.Sondertage[i]);
        SondertagAntworten[i].Assign(quelle.SondertagAntworten[i]);
        SondertagGefragt[i].Assign(quelle.SondertagGefragt[i]);
    }
    PufferVerwerfen();
}

bool TFahrttag::AusKalenderLaden(const TPlanerUmgebung& umgebung) {
    // The answers and the memo belong to the old date, so they go before the day is reloaded.
    // FolgeDatum always follows Datum, e.g. 45000 gives 45001.
    AntwortenLeeren();
    FolgeDatum = Datum + 1;
    TKalenderDatensatz satz;
    if (umgebung.Kalender && umgebung.Kalender->TagLesen(Datum, satz)) {
        Geltungszeit = satz.GetTag(1).Geltung.substr(0, MaxGeltungszeitLaenge);
        VTagVornacht = satz.GetTag(1).VTagV;
        VTag = satz.GetTag(1).VTag;
        // The following night's type is the night-before type of the calendar's second day, not a
        // value of the first day.
        VTagFolgenacht = satz.GetTag(2).VTagV;
        Sondertage[0].Assign(satz.GetTag(1).Sondertage);
        Sondertage[1].Assign(satz.GetTag(2).Sondertage);
        return true;
    }
    // Without a calendar line only the empty label and zero types are filled, so values the caller
    // set beforehand survive.
    if (Geltungszeit.empty()) Geltungszeit = umgebung.Geltungszeit().substr(0, MaxGeltungszeitLaenge);
    const TWochentagsVTage w = WochentagsVTage(Datum);
    if (VTagVornacht == 0) VTagVornacht = w.Vortag;
    if (VTag == 0) VTag = w.Tag;
    if (VTagFolgenacht == 0) VTagFolgenacht = w.Folgetag;
    Sondertage[0].AlleUndefiniert();
    Sondertage[1].AlleUndefiniert();
    return false;
}

const TFahrttag& TFahrttag::Vortag(const TPlanerUmgebung& umgebung) const {
    const bool mitDatum = Datum != 0 && !NurTagesart;
    // Only a real date steps back one day; a day type alone, or a Datum of 0, keeps the same date.
    const TDateTime datum = mitDatum ? Datum - 1 : Datum;
    if (FVortag && FVortag->Datum == datum && FVortag->VTag == VTagVornacht &&
        FVortag->VTagFolgenacht == VTag)
        return *FVortag;
    auto vortag = std::make_unique<TFahrttag>();
    vortag->Datum = datum;
    vortag->NurTagesart = NurTagesart;
    vortag->Geltungszeit = Geltungszeit;
    if (mitDatum) {
        // The new day's types are still 0 and its label is already set, so the weekday fallback
        // fills the types and keeps the label. The assignments below then replace VTag and
        // VTagFolgenacht, so only VTagVornacht comes from the calendar or the weekday.
        vortag->AusKalenderLaden(umgebung);
    } else {
        vortag->FolgeDatum = FolgeDatum;
        for (std::size_t i = 0; i < 2; ++i) vortag->Sondertage[i].Assign(Sondertage[i]);
    }
    // The plans of the day before are those of the day type this day gives it.
    vortag->VTag = VTagVornacht;
    vortag->VTagFolgenacht = VTag;
    // Replacing FVortag destroys the earlier day before, so a reference returned by an earlier
    // call must not be held across a change of this day's date or day types.
    FVortag = std::move(vortag);
    return *FVortag;
}
