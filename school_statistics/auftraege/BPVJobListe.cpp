/*
 * Defines the job record's table columns and how each column is read and written, resets and
 * copies jobs, and merges jobs that ask the same connection query. Felder maps each column name
 * either to a member or to a reader and writer pair, and the list's header names the same sixteen
 * columns in the same order. Zusammenfassen works in place on a loaded list: it walks from the
 * end, folds each job into the nearest earlier job with the same query, and deletes the folded
 * job.
 */
#include "school_statistics/auftraege/BPVJobListe.h"

#include <cmath>

#include "foundation/system/ModalSeam.h"
#include "school_statistics/listen/BPVListenFelder.h"

const char* const UndAndereText = " u. a.";

// VIEL is read through BPVVielLesen with the record's QuellZeile, so a bad count can name its
// line. DATUM has no member pointer, only a reader that floors the date and a writer that formats
// it.
const std::array<TQDSFeld<TBPVJob>, 16> TBPVJob::Felder = {{
    {"SCHIDX", &TBPVJob::SCHIDX},
    {"SCHÜLER", &TBPVJob::Schuler},
    {"WOHNORT", &TBPVJob::Wohnort},
    {"VIEL", &TBPVJob::VIEL,
     [](TBPVJob& r, const char*, const std::string& w) { r.VIEL = BPVVielLesen(w, r.VIEL, r.QuellZeile); }},
    {"SCHULE", &TBPVJob::Schule},
    {"SCHULORT", &TBPVJob::Schulort},
    {"STARTKAT", &TBPVJob::StartKat},
    {"STARTNR", &TBPVJob::StartNr},
    {"STARTNAME", &TBPVJob::StartName},
    {"ZIELKAT", &TBPVJob::ZielKat},
    {"ZIELNR", &TBPVJob::ZielNr},
    {"ZIELNAME", &TBPVJob::ZielName},
    // An unreadable date keeps the field's value.
    {"DATUM",
     [](TBPVJob& r, const char*, const std::string& w) { r.Datum = std::floor(TextZuDatum(w, r.Datum)); },
     [](const TBPVJob& r) { return QDSFeldDatumZuText(r.Datum); }},
    {"ZEITART", &TBPVJob::ZeitArt,
     [](TBPVJob& r, const char*, const std::string& w) {
         // The current ZeitArt is the fallback for unreadable text, and the result is narrowed to
         // one byte.
         r.ZeitArt = static_cast<std::uint8_t>(TextZuGanzzahl(w, r.ZeitArt));
     }},
    {"SZZEIT1", &TBPVJob::SZZeit1},
    {"SZZEIT2", &TBPVJob::SZZeit2},
}};

TBPVJob::TBPVJob(std::int32_t tag, TQDSTabelle* tabelle) : TQDSSpaltenRec(tag, tabelle) {
    Clear();
}

void TBPVJob::Clear() {
    SCHIDX = 0;
    Schuler.clear();
    Wohnort.clear();
    VIEL = 1;
    Schule.clear();
    Schulort.clear();
    StartKat = StartNr = 0;
    StartName.clear();
    ZielKat = ZielNr = 0;
    ZielName.clear();
    Datum = 0;
    ZeitArt = 0;
    SZZeit1 = SZZeit2 = -1;
}

void TBPVJob::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TBPVJob*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    if (q == this) return;
    QDSFelderKopieren<TBPVJob>(*this, *q, Felder);
    // The DATUM entry of Felder carries no member pointer, so Datum is taken straight from the
    // source after the field copy.
    Datum = q->Datum;
}

bool TBPVJob::GleicheAnfrage(const TBPVJob& b) const {
    return StartKat == b.StartKat && StartNr == b.StartNr && ZielKat == b.ZielKat && ZielNr == b.ZielNr &&
           ZeitArt == b.ZeitArt && SZZeit1 == b.SZZeit1 && SZZeit2 == b.SZZeit2 && Datum == b.Datum;
}

TBPVJobListe::TBPVJobListe(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TBPVJob>) {
    Header.SetSemicolonText(
        "SCHIDX;SCHÜLER;WOHNORT;VIEL;SCHULE;SCHULORT;STARTKAT;STARTNR;STARTNAME;ZIELKAT;ZIELNR;ZIELNAME;DATUM;"
        "ZEITART;SZZEIT1;SZZEIT2");
}

namespace {

void UndAndereAnhaengen(std::string& ziel, const std::string& anderer) {
    // Example: "Meier" merged with "Schulz" gives "Meier u. a.". A third pupil "Klein" then
    // changes nothing, because the marker is already there. Equal texts are left as they are.
    if (ziel != anderer && ziel.find(UndAndereText) == std::string::npos) ziel += UndAndereText;
}

}  // namespace

void TBPVJobListe::Zusammenfassen(const bool& abbruch) {
    // Deleting item b only shifts the items after it, so the indices still to be visited (below b)
    // stay valid. Example: job 2 folds into job 0, and job 1 is visited next.
    for (int b = Count() - 1; b >= 1; --b) {
        if (abbruch) return;
        TBPVJob* job = Items(b);
        // The search runs from b-1 downwards and stops at the first match, so a job folds into the
        // nearest earlier job with its query. That job may itself fold further forward later.
        for (int n = b - 1; job && n >= 0; --n) {
            TBPVJob* frueher = Items(n);
            if (!frueher || !frueher->GleicheAnfrage(*job)) continue;
            // A job never stands for more pupils than a job list may hold (BPVSchuelerJeJobHoechstens):
            // the list written must read back, so the rest stays a job of its own.
            if (std::int64_t{frueher->VIEL} + job->VIEL > BPVSchuelerJeJobHoechstens) continue;
            frueher->VIEL = BPVSummeBegrenzt(frueher->VIEL, job->VIEL);
            // A merged job stands for several pupils, so it no longer refers to one pupil index.
            frueher->SCHIDX = 0;
            UndAndereAnhaengen(frueher->Schuler, job->Schuler);
            UndAndereAnhaengen(frueher->Wohnort, job->Wohnort);
            FreeAndDelete(b);
            break;
        }
        EreignissePumpen();
    }
}
