/*
 * Reads the update server's version history into a table of TUpdateHistoryRec rows and derives
 * what the update client shows from it: the highest relevance of the updates after the installed
 * revision, the change texts of those updates, and the button picture, result line and error cause
 * that belong to a relevance or an HTTP status. Felder maps each header column to a record member,
 * and ReadFields lines a server row up with that header before QDSFelderLesen fills the record.
 * Abrufen must run before the queries. Every query treats the rows as oldest first and the last
 * row as the newest revision.
 */
#include "shell/update/UpdateHistory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "foundation/system/Fehler.h"
#include "shell/update/UpdateHttp.h"

namespace {

// DATE and TIME each add their part to UpdateZeit (an unreadable one adds nothing), so that either order of
// the two columns gives the day plus the time of day.
void DatumLesen(TUpdateHistoryRec& rec, const char*, const std::string& wert) {
    const double datum = TextZuDatum(wert, 0);
    if (!std::isnan(datum)) rec.UpdateZeit += datum;
}

void UhrzeitLesen(TUpdateHistoryRec& rec, const char*, const std::string& wert) {
    const double zeit = TextZuZeit(wert, 0);
    if (!std::isnan(zeit)) rec.UpdateZeit += zeit;
}

// UpdateZeit 45000.75 is written as the whole day 45000 under DATE and the fraction 0.75 under
// TIME, which reverses the two readers.
std::string DatumSchreiben(const TUpdateHistoryRec& rec) {
    return QDSFeldDatumZuText(std::floor(rec.UpdateZeit));
}

std::string UhrzeitSchreiben(const TUpdateHistoryRec& rec) {
    return ZeitZuText(rec.UpdateZeit - std::floor(rec.UpdateZeit));
}

}  // namespace

const std::array<TQDSFeld<TUpdateHistoryRec>, 7> TUpdateHistoryRec::Felder = {{
    {"DATE", &TUpdateHistoryRec::UpdateZeit, DatumLesen, DatumSchreiben},
    {"TIME", &TUpdateHistoryRec::UpdateZeit, UhrzeitLesen, UhrzeitSchreiben},
    {"REV", &TUpdateHistoryRec::UpdateRevision},
    {"REL", &TUpdateHistoryRec::UpdateRelevanz},
    {"BEZ", &TUpdateHistoryRec::UpdateBezeichnung},
    {"LIN", &TUpdateHistoryRec::UpdateLinien},
    {"TEXT", &TUpdateHistoryRec::UpdateTexte},
}};

TUpdateHistoryRec::TUpdateHistoryRec(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    TUpdateHistoryRec::Clear();
}

void TUpdateHistoryRec::Clear() {
    UpdateZeit = 0;
    UpdateRevision = "0000.000";
    UpdateRelevanz = -1;
    UpdateBezeichnung.clear();
    UpdateLinien.Clear();
    UpdateTexte.Clear();
}

void TUpdateHistoryRec::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    TMyStringList spalten;
    TMyStringList zeile;
    // A repeated column name keeps only its first position, and later ones become empty names that
    // match no field, so the header DATE;REV;REV gives DATE, REV and an empty name. Values beyond
    // the header are dropped, and missing ones become empty text.
    for (int i = 0; i < kopf.Count(); ++i) {
        spalten.Add(kopf.IndexOf(kopf[i]) == i ? kopf[i] : std::string());
        zeile.Add(i < werte.Count() ? werte[i] : std::string());
    }
    // Clear must come first because DatumLesen and UhrzeitLesen add to UpdateZeit instead of
    // setting it.
    Clear();
    QDSFelderLesen<TUpdateHistoryRec>(*this, Felder, zeile, spalten);
}

TUpdateHistory::TUpdateHistory() : TQDSTabelle(0, QDSRecErzeugen<TUpdateHistoryRec>) {
    for (const TQDSFeld<TUpdateHistoryRec>& feld : TUpdateHistoryRec::Felder) Header.Add(std::string(feld.Name));
}

void TUpdateHistory::Abrufen(THttpKlient& klient, const std::string& adresse) {
    Clear();
    // The whole body is read into memory before parsing. Clear runs before the request, so a
    // failed request leaves the table empty.
    std::stringstream strom(klient.Get(adresse));
    LoadFromStream(&strom);
}

int TUpdateHistory::IndexVonRevision(const std::string& revision) const {
    for (int i = 0; i < Count(); ++i)
        if (Rec(i) && Rec(i)->UpdateRevision == revision) return i;
    return -1;
}

int TUpdateHistory::AbIndex(const std::string& installiert, bool& neuer) const {
    neuer = false;
    const int i = IndexVonRevision(installiert);
    if (i >= 0) return i;
    // Ordinal comparison of the character codes (std::string compares its bytes unsigned).
    neuer = installiert.compare(Rec(Count() - 1)->UpdateRevision) > 0;
    return -1;
}

int TUpdateHistory::RelevanzErmitteln(const std::string& installiert) const {
    if (Count() == 0) return -1;
    bool neuer = false;
    const int ab = AbIndex(installiert, neuer);
    if (neuer) return 0;
    // Starting at 0 stops rows with relevance -1 from lowering the result. With relevances 1, 3
    // and 2 in rows 0 to 2 and the installed revision at row 0, the result is max(3, 2) = 3. When
    // the installed revision is the last row, the result is 0.
    int relevanz = 0;
    for (int i = ab + 1; i < Count(); ++i) relevanz = std::max(relevanz, int(Rec(i)->UpdateRelevanz));
    return relevanz;
}

TMyStringList TUpdateHistory::DetailsText(const std::string& installiert) const {
    TMyStringList zeilen;
    if (Count() == 0) return zeilen;
    bool neuer = false;
    const int ab = AbIndex(installiert, neuer);
    if (neuer) {
        zeilen.Add("Die vorhandene Version (" + installiert + ") ist neuer als das Update (" +
                   Rec(Count() - 1)->UpdateRevision + ").");
        return zeilen;
    }
    // Each later update gets a title line with its revision and its time as day.month.year,
    // hours:minutes, then its texts indented by three spaces, then an empty line.
    for (int i = ab + 1; i < Count(); ++i) {
        const TUpdateHistoryRec& r = *Rec(i);
        int jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0, ms = 0;
        DatumZerlegen(std::floor(r.UpdateZeit), jahr, monat, tag);
        ZeitZerlegen(r.UpdateZeit - std::floor(r.UpdateZeit), stunde, minute, sekunde, ms);
        char zeit[64];
        std::snprintf(zeit, sizeof zeit, "%d.%d.%04d, %02d:%02d", tag, monat, jahr, stunde, minute);
        zeilen.Add("• Update " + r.UpdateRevision + " (vom " + zeit + "):");
        for (int t = 0; t < r.UpdateTexte.Count(); ++t) zeilen.Add("   " + r.UpdateTexte[t]);
        zeilen.Add(std::string());
    }
    return zeilen;
}

// Relevance -1 (an empty history) and any value outside 0..3 get the plain UPDATE picture and
// hint.
TUpdateKnopfZustand UpdateKnopfZustand(int relevanz) {
    switch (relevanz) {
        case 0:
            return {"UPDATEGRAU", "Update durchführen (kein Update vorhanden)"};
        case 1:
            return {"UPDATEGELB", "Update durchführen (Update vorhanden)"};
        case 2:
            return {"UPDATEORANGE", "Update durchführen (Update vorhanden)"};
        case 3:
            return {"UPDATEROT", "Update durchführen (wichtiges Update vorhanden)"};
        default:
            return {"UPDATE", "Update durchführen"};
    }
}

TUpdateAbfrageText UpdateAbfrageErgebnis(int relevanz) {
    constexpr std::uint32_t gruen = 0x008000;
    switch (relevanz) {
        case 0:
            return {"Kein Update gefunden. Ihre Version ist aktuell.", gruen};
        case 1:
            return {"Update gefunden. Relevanz: niedrig", gruen};
        case 2:
            return {"Update gefunden. Relevanz: normal", 0x800000};
        case 3:
            return {"Update gefunden. Relevanz: hoch", 0xC00000};
        // -1 comes from an empty history and reports that no update was found, while other unknown
        // values report that one was.
        case -1:
            return {"Kein Update gefunden. Relevanz: unbekannt", 0x808080};
        default:
            return {"Update gefunden. Relevanz: unbekannt", 0xFFFFFFFF};
    }
}

std::string UpdateStatusUrsache(int code) {
    switch (code) {
        // The client does not follow redirects, so they arrive here as statuses, and 300 and 301
        // count like a missing file.
        case 300:
        case 301:
        case 404:
            return "Datei befindet sich nicht auf dem Server";
        case 400:
            return "Ungültige Anfrage an den Server";
        case 401:
            return "Server akzepiert Update-Zugangsdaten nicht";
        case 403:
            return "Zugriff verweigert";
        case 408:
            return "Zeitüberschreitung";
        case 410:
            return "Datei verschwunden";
        case 429:
            return "Zuviele gleichzeitige Zugriffe";
        case 451:
            return "Aus rechtlichen Gründen nicht verfügbar";
        case 500:
            return "Serverfehler";
        case 503:
            return "Server (meist vorübergehend) nicht verfügbar";
        default:
            return "unbekannt";
    }
}
