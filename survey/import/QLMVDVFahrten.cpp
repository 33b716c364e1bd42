/*
 * Builds the lines of VDVFahrten.csv from a read VDV system. QLMVDVFehlendeTabellen names the
 * needed tables that were not read. QLMVDVFahrtenZeilen joins each trip with its line variant, its
 * day type and the first place of its route, and fills the call-bus list's LINIE, RICHTUNG and
 * ABZEIT columns. VTAG, ABHST, FUSSN1 and FUSSN2 are left empty to be completed.
 */
#include "survey/import/QLMVDVFahrten.h"

#include "foundation/listen/EnhList.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Uhrzeit.h"
#include "survey/fahrten/QLMTextFelder.h"
#include "survey/vdv/QdVDVSystem.h"

const char* const QLMVDVFahrtenKopf =
    "INDEX;FRT_FID;LI_KUERZEL;LI_RI_NR;TAGESART_TEXT;ZEIT;ORT_NAME;ORT_NR;LINIE;RICHTUNG;VTAG;ABZEIT;ABHST;"
    "FUSSN1;FUSSN2";

namespace {

// Always in double quotes, inner quotes doubled.
std::string Quotiert(const std::string& text) {
    std::string r = "\"";
    for (const char c : text) {
        // Each quote is doubled: a"b becomes "a""b".
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

// Seconds after midnight as the time of day "hh:mm:ss" (a day and more wraps).
std::string Uhrzeit(std::int64_t sekunden) {
    // The remainder and the added day keep the result within a day: -60 gives "23:59:00" and 90000
    // gives "01:00:00".
    std::int64_t s = sekunden % 86400;
    if (s < 0) s += 86400;
    return ZweiStellig(static_cast<int>(s / 3600)) + ":" + ZweiStellig(static_cast<int>(s / 60 % 60)) + ":" +
           ZweiStellig(static_cast<int>(s % 60));
}

}  // namespace

std::string QLMVDVFehlendeTabellen(const TQdVDVSystem& system) {
    std::string fehlend;
    for (const TQdVDVTabelle* t : {static_cast<const TQdVDVTabelle*>(&system.Fahrten),
                                   static_cast<const TQdVDVTabelle*>(&system.Linien),
                                   static_cast<const TQdVDVTabelle*>(&system.MengeTagesarten),
                                   static_cast<const TQdVDVTabelle*>(&system.Linienverlauf),
                                   static_cast<const TQdVDVTabelle*>(&system.Orte)}) {
        // Only tables in the state Gelesen count as present.
        if (t->Zustand() == TQdVDVZustand::Gelesen) continue;
        if (!fehlend.empty()) fehlend += ", ";
        fehlend += t->SollName();
    }
    return fehlend;
}

TMyStringList QLMVDVFahrtenZeilen(const TQdVDVSystem& system, int& ausgelassen) {
    TMyStringList zeilen;
    zeilen.Add(QLMVDVFahrtenKopf);
    ausgelassen = 0;
    TEnhList<TQdVDVLinienverlaufRec> verlauf;
    for (int i = 0; i < system.Fahrten.Count(); ++i) {
        const TQdVDVFahrtenRec* f = system.Fahrten.Rec(i);
        const TQdVDVLinienRec* linie = system.Linien.LinieSuchen(f->LI_NR, f->STR_LI_VAR);
        const TQdVDVMengeTagesartenRec* tag = system.MengeTagesarten.TagesartSuchen(f->TAGESART_NR);
        // The route of the trip's line variant is fetched into verlauf, and its first entry gives
        // the place looked up in REC_ORT.
        system.Linienverlauf.Linienverlauf(f->LI_NR, f->STR_LI_VAR, verlauf);
        const TQdVDVOrtRec* ort =
            verlauf.Count() > 0 ? system.Orte.OrtSuchen(verlauf.Items(0)->ONR_TYP_NR, verlauf.Items(0)->ORT_NR) : nullptr;
        if (linie == nullptr || tag == nullptr || ort == nullptr) {
            ++ausgelassen;
            continue;
        }
        // INDEX is the trip's position in REC_FRT counted from 1, so skipped trips leave gaps.
        // Direction 1 becomes H and any other R. ZEIT wraps at a day, while ABZEIT is built from
        // the whole minutes of FRT_START; for example, 27000 s gives 07:30:00 and the minutes 450.
        zeilen.Add(std::to_string(i + 1) + ";" + std::to_string(f->FRT_FID) + ";" + Quotiert(linie->LI_KUERZEL) +
                   ";" + std::to_string(linie->LI_RI_NR) + ";" + Quotiert(tag->TAGESART_TEXT) + ";" +
                   Uhrzeit(f->FRT_START) + ";" + QLMFeld(ort->ORT_NAME) + ";" + std::to_string(ort->ORT_NR) + ";" +
                   Quotiert(linie->LI_KUERZEL) + ";" + (linie->LI_RI_NR == 1 ? "H" : "R") + ";;" +
                   std::to_string(MinutenZuHHMM(f->FRT_START / 60)) + ";;;");
    }
    return zeilen;
}
