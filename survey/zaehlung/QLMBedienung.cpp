/*
 * Holds a count's service records and their list, which writes them as rows under a fixed header
 * of 36 columns and reads back only the count id and stop number. A record writes its times as
 * "hh:mm", its flags as single letters and its coordinates as decimal text. It leaves a field
 * empty for a -1 time or a NaN coordinate. The list can reorder its records by count id or by
 * stop, line and id, and builds the separate stop-line text.
 */
#include "survey/zaehlung/QLMBedienung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "foundation/system/Dateien.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "survey/fahrten/QLMTextFelder.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/linien/Linien.h"

namespace {

// Marks a missing coordinate; Koordinate turns it into an empty field.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::string Koordinate(double wert, int stellen) {
    return std::isnan(wert) ? std::string() : GleitkommaZuText(wert, stellen, true);
}

}  // namespace

std::string QLMBedienungZeitText(std::int32_t hhmm) {
    if (!IstZeitwert(hhmm)) return {};
    // Hours are hhmm / 100, padded to two digits, and minutes hhmm % 100; 905 gives hours "09"
    // with minute 5, and 2515 gives hours "25".
    std::string stunden = std::to_string(hhmm / 100);
    if (stunden.size() < 2) stunden.insert(stunden.begin(), '0');
    return stunden + ":" + ZweiStellig(hhmm % 100);
}

TQLMBedienung::TQLMBedienung(std::int32_t tag, TQDSTabelle* tabelle) : TQDSExemplarRec(tag, tabelle) { Clear(); }

void TQLMBedienung::Clear() {
    LinienHSt.Clear();
    ZaehlID = 0;
    HStID = 0;
    HStName.clear();
    Mast.clear();
    Linie.clear();
    RichtName.clear();
    // -1 times and NaN coordinates are the empty values that WriteFields turns into empty fields.
    Ankunft = -1;
    Abfahrt = -1;
    FahrtNr.clear();
    KursNr.clear();
    Schule = false;
    LinienRein = false;
    Anruf = false;
    VU.clear();
    LatHSt = LonHSt = LatMast = LonMast = NaN;
}

void TQLMBedienung::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TQLMBedienung*>(&quelle);
    if (q == nullptr) ZuweisungsFehler(quelle);
    LinienHSt.Assign(q->LinienHSt);
    ZaehlID = q->ZaehlID;
    HStID = q->HStID;
    HStName = q->HStName;
    Mast = q->Mast;
    Linie = q->Linie;
    RichtName = q->RichtName;
    Ankunft = q->Ankunft;
    Abfahrt = q->Abfahrt;
    FahrtNr = q->FahrtNr;
    KursNr = q->KursNr;
    Schule = q->Schule;
    LinienRein = q->LinienRein;
    Anruf = q->Anruf;
    VU = q->VU;
    LatHSt = q->LatHSt;
    LonHSt = q->LonHSt;
    LatMast = q->LatMast;
    LonMast = q->LonMast;
}

void TQLMBedienung::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    Clear();
    // Values and header are paired up to the shorter list. Only ZAEHL_ID and HST_ID are taken, and
    // a value that is no whole number leaves the cleared 0.
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        int zahl = 0;
        if (kopf[i] == "ZAEHL_ID" && GanzeZahlLesen(werte[i], zahl)) ZaehlID = zahl;
        if (kopf[i] == "HST_ID" && GanzeZahlLesen(werte[i], zahl)) HStID = zahl;
    }
}

void TQLMBedienung::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    werte.Clear();
    for (int i = 0; i < kopf.Count(); ++i) {
        const std::string& s = kopf[i];
        // Header columns without a value here, such as STARTZEIT or DATUM, get an empty field, so
        // each row has as many fields as the header. SORT_ZEIT takes the arrival when it is a
        // valid time, else the departure.
        std::string w;
        if (s == "ZAEHL_ID") w = std::to_string(ZaehlID);
        else if (s == "HST_ID") w = std::to_string(HStID);
        else if (s == "HST_NAME") w = HStName;
        else if (s == "MAST") w = Mast;
        else if (s == "LINIE") w = Linie;
        else if (s == "RICHT_NAME") w = RichtName;
        else if (s == "FAHRTNR") w = FahrtNr;
        else if (s == "KURSNR") w = KursNr;
        else if (s == "VU") w = VU;
        else if (s == "SCHULE") w = Schule ? "S" : "";
        else if (s == "LINIENREIN") w = LinienRein ? "L" : "";
        else if (s == "ANRUF") w = Anruf ? "A" : "";
        else if (s == "ANKUNFT") w = QLMBedienungZeitText(Ankunft);
        else if (s == "ABFAHRT") w = QLMBedienungZeitText(Abfahrt);
        else if (s == "SORT_ZEIT") w = IstZeitwert(Ankunft) ? QLMBedienungZeitText(Ankunft) : QLMBedienungZeitText(Abfahrt);
        else if (s == "LAT_MAST") w = Koordinate(LatMast, 6);
        else if (s == "LON_MAST") w = Koordinate(LonMast, 6);
        else if (s == "LAT_HST") w = Koordinate(LatHSt, 6);
        else if (s == "LON_HST") w = Koordinate(LonHSt, 6);
        else if (s == "LINIEN_HST") w = LinienHSt.GetSpaceText();
        werte.Add(std::move(w));
    }
}

TQLMBedienungsliste::TQLMBedienungsliste(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TQLMBedienung>) {
    Header.SetSemicolonText(
        "ZAEHL_ID;HST_ID;HST_NAME;MAST;STARTZEIT;LINIE;RICHT_NAME;FAHRTNR;KURSNR;SCHULE;LINIENREIN;ANRUF;"
        "ANKUNFT;ABFAHRT;SORT_ZEIT;FG_ANZ;EINSATZNR;ZAEHL_HST;ZAEHL_FZG;ZAEHL_EIN;ZAEHL_AUS;ZAEHL_FOLGE;"
        "EINSATZORT;ERHEBER;BUSTYP;VU;DATUM;KOMMENTAR;BUS_ANFRT;AUTO_ANFRT;LAT_MAST;LON_MAST;LAT_HST;LON_HST;"
        "LINIEN_HST;BEDIEN_HST");
}

TQLMBedienung* TQLMBedienungsliste::GetBedienung(int index) const {
    return dynamic_cast<TQLMBedienung*>(Items(index));
}

TQLMBedienung* TQLMBedienungsliste::Letzter() const { return Count() == 0 ? nullptr : GetBedienung(Count() - 1); }

void TQLMBedienungsliste::Sortieren(int modus) {
    SortModus = modus;
    // Every record is taken out for modes 1 and 2 and for any negative mode. Any other positive
    // mode leaves the list as it is, and a negative mode other than -1 or -2 only reverses it.
    const int art = modus < 0 ? -modus : modus;
    std::vector<std::unique_ptr<TQDSRec>> recs;
    if (art == 1 || art == 2 || modus < 0) {
        while (Count() > 0) recs.push_back(Extract(0));
    } else {
        return;
    }
    const auto b = [](const std::unique_ptr<TQDSRec>& r) { return static_cast<const TQLMBedienung*>(r.get()); };
    // stable_sort keeps the present order among equal keys; lines compare as text, so "10" comes
    // before "9".
    if (art == 1)
        std::stable_sort(recs.begin(), recs.end(), [&](const auto& x, const auto& y) { return b(x)->ZaehlID < b(y)->ZaehlID; });
    else if (art == 2)
        std::stable_sort(recs.begin(), recs.end(), [&](const auto& x, const auto& y) {
            if (b(x)->HStID != b(y)->HStID) return b(x)->HStID < b(y)->HStID;
            if (b(x)->Linie != b(y)->Linie) return b(x)->Linie < b(y)->Linie;
            return b(x)->ZaehlID < b(y)->ZaehlID;
        });
    // The reversal also turns round the order among equal keys.
    if (modus < 0) std::reverse(recs.begin(), recs.end());
    for (auto& r : recs) Add(std::move(r));
}

std::string TQLMBedienungsliste::HaltestellenLinienText() const {
    // Lines end in CR LF; coordinates get 5 decimals here against 6 in the services list.
    std::string text = "HST_ID;HST_NAME;LINIE;LAT;LON\r\n";
    for (int i = 0; i < Count(); ++i) {
        const TQLMBedienung* b = GetBedienung(i);
        text += std::to_string(b->HStID) + ";" + QLMFeld(b->HStName) + ";" + QLMFeld(b->Linie) + ";" +
                Koordinate(b->LatHSt, 5) + ";" + Koordinate(b->LonHSt, 5) + "\r\n";
    }
    return text;
}

void TQLMBedienungsliste::HaltestellenLinienSpeichern(const std::string& dateiName) const {
    GanzeDateiSchreiben(dateiName, HaltestellenLinienText());
}

std::string LinienVerkehrsunternehmenText(const std::string& linie) {
    // Empty when the run has no line list or the line has no operators.
    if (Linienliste == nullptr) return {};
    const TMyStringList* vu = Linienliste->VerkehrsunternehmenDerLinie(LinieOhneRichtung(linie));
    return vu == nullptr ? std::string() : vu->GetSpaceText();
}
