#include "planner/Reisezeiten.h"

#include <cmath>

#include "timetable/QDSZeilenPruefung.h"

namespace {

void ZahlSpalteLesen(const char* spalte, const std::string& text, double& feld, std::string& lesefehler) {
    const double wert = TextZuZahl(text, std::nan(""));
    if (!std::isnan(wert)) {
        feld = wert;
    } else if (!text.empty()) {
        LesefehlerAnhaengen(lesefehler, std::string(spalte) + " '" + text + "' ist keine Zahl");
    }
}

}  // namespace

TReisezeitUbersichtRec::TReisezeitUbersichtRec(std::int32_t tag, TQDSTabelle* tabelle) : TQDSExemplarRec(tag, tabelle) {
    Clear();
}

void TReisezeitUbersichtRec::Clear() { DAUER = -1; }

void TReisezeitUbersichtRec::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TReisezeitUbersichtRec*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    if (q == this) return;
    STARTNAME = q->STARTNAME;
    STARTNR = q->STARTNR;
    STARTGKX = q->STARTGKX;
    STARTGKY = q->STARTGKY;
    STARTLAT = q->STARTLAT;
    STARTLON = q->STARTLON;
    ZIELNAME = q->ZIELNAME;
    ZIELNR = q->ZIELNR;
    ZIELGKX = q->ZIELGKX;
    ZIELGKY = q->ZIELGKY;
    ZIELLAT = q->ZIELLAT;
    ZIELLON = q->ZIELLON;
    DAUER = q->DAUER;
}

bool TReisezeitUbersichtRec::Equals(const TQDSRec& anderer) const {
    const auto* a = dynamic_cast<const TReisezeitUbersichtRec*>(&anderer);
    if (!a) VergleichsFehler(anderer);
    return STARTNAME == a->STARTNAME && STARTNR == a->STARTNR && STARTGKX == a->STARTGKX &&
           STARTGKY == a->STARTGKY && STARTLAT == a->STARTLAT && STARTLON == a->STARTLON &&
           ZIELNAME == a->ZIELNAME && ZIELNR == a->ZIELNR && ZIELGKX == a->ZIELGKX && ZIELGKY == a->ZIELGKY &&
           ZIELLAT == a->ZIELLAT && ZIELLON == a->ZIELLON && DAUER == a->DAUER;
}

void TReisezeitUbersichtRec::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    Clear();
    Lesefehler.clear();
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        const std::string& s = kopf[i];
        const std::string& w = werte[i];
        if (s == "STARTNAME") STARTNAME = w;
        else if (s == "STARTNR") OptionaleGanzzahlSpalteLesen("STARTNR", w, STARTNR, Lesefehler);
        else if (s == "STARTGKX") OptionaleGanzzahlSpalteLesen("STARTGKX", w, STARTGKX, Lesefehler);
        else if (s == "STARTGKY") OptionaleGanzzahlSpalteLesen("STARTGKY", w, STARTGKY, Lesefehler);
        else if (s == "STARTLAT") ZahlSpalteLesen("STARTLAT", w, STARTLAT, Lesefehler);
        else if (s == "STARTLON") ZahlSpalteLesen("STARTLON", w, STARTLON, Lesefehler);
        else if (s == "ZIELNAME") ZIELNAME = w;
        else if (s == "ZIELNR") OptionaleGanzzahlSpalteLesen("ZIELNR", w, ZIELNR, Lesefehler);
        else if (s == "ZIELGKX") OptionaleGanzzahlSpalteLesen("ZIELGKX", w, ZIELGKX, Lesefehler);
        else if (s == "ZIELGKY") OptionaleGanzzahlSpalteLesen("ZIELGKY", w, ZIELGKY, Lesefehler);
        else if (s == "ZIELLAT") ZahlSpalteLesen("ZIELLAT", w, ZIELLAT, Lesefehler);
        else if (s == "ZIELLON") ZahlSpalteLesen("ZIELLON", w, ZIELLON, Lesefehler);
        else if (s == "DAUER") OptionaleGanzzahlSpalteLesen("DAUER", w, DAUER, Lesefehler);
    }
}

void TReisezeitUbersichtRec::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    werte.Clear();
    for (const std::string& s : kopf) {
        if (s == "STARTNAME") werte.Add(STARTNAME);
        else if (s == "STARTNR") werte.Add(std::to_string(STARTNR));
        else if (s == "STARTGKX") werte.Add(std::to_string(STARTGKX));
        else if (s == "STARTGKY") werte.Add(std::to_string(STARTGKY));
        else if (s == "STARTLAT") werte.Add(ZahlZuText(STARTLAT, 8));
        else if (s == "STARTLON") werte.Add(ZahlZuText(STARTLON, 8));
        else if (s == "ZIELNAME") werte.Add(ZIELNAME);
        else if (s == "ZIELNR") werte.Add(std::to_string(ZIELNR));
        else if (s == "ZIELGKX") werte.Add(std::to_string(ZIELGKX));
        else if (s == "ZIELGKY") werte.Add(std::to_string(ZIELGKY));
        else if (s == "ZIELLAT") werte.Add(ZahlZuText(ZIELLAT, 8));
        else if (s == "ZIELLON") werte.Add(ZahlZuText(ZIELLON, 8));
        else if (s == "DAUER") werte.Add(std::to_string(DAUER));
        else werte.Add(std::string());
    }
}

TReisezeitUbersicht::TReisezeitUbersicht() : TQDSTabelle(0, &QDSRecErzeugen<TReisezeitUbersichtRec>) {
    Header.SetSemicolonText(
        "STARTNAME;STARTNR;STARTGKX;STARTGKY;STARTLAT;STARTLON;ZIELNAME;ZIELNR;ZIELGKX;ZIELGKY;ZIELLAT;ZIELLON;DAUER");
}

std::int32_t TReisezeitUbersicht::LoadFromFile(const std::string& dateiName) {
    const std::int32_t alter = TQDSTabelle::LoadFromFile(dateiName);
    QDSLesefehlerMelden<TReisezeitUbersichtRec>(*this, dateiName);
    return alter;
}
