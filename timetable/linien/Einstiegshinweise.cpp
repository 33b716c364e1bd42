/*
 * Reads, writes and queries two tables: the boarding hints and the per-line reverse routes. Each
 * row type lists its columns in a static Felder array, and the shared table loader uses that array
 * to read and write rows. The loader leaves out unreadable rows and reports them. EinstiegsOrt
 * takes the first active hint at the transfer stop that names both the arriving line and the next
 * line by any of their keys. It then asks the reverse table, which is passed in per call and may
 * be null, whether to swap front and rear.
 */
#include "timetable/linien/Einstiegshinweise.h"

#include <algorithm>
#include <array>

#include "foundation/system/Fehler.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/QDSZeilenPruefung.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

namespace {

// The position letter of a text: its first character, a to z upper-cased; blank for an empty text.
char OrtAusText(const std::string& text) {
    // An empty text gives a blank, and the ORT writer turns a blank back into an empty column, so
    // an empty ORT survives a read and write; for example "v" gives 'V' and "3" stays '3'.
    if (text.empty()) return ' ';
    const char c = text[0];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The keys by which a line is named in the hint lists: the name, the name without direction letter and
// the pattern of its transport mode. Without a line: the end of the journey ("-*") and the empty name.
std::array<std::string, 3> LinienSchluessel(const std::string& linie) {
    // With no line, a hint list can only match through the end-of-journey key "-*" or the empty
    // name.
    if (linie.empty()) return {"-*", std::string(), "-*"};
    // For "12H" the keys are "12H", the name with its direction letter stripped, and the pattern
    // of its mode; a hint list matches if it holds any one of them.
    return {linie, LinieOhneRichtung(linie), VerkehrsmittelMuster(LinienVerkehrsmittel(linie))};
}

bool EnthaeltEinen(const TMyStringList& liste, const std::array<std::string, 3>& schluessel) {
    return std::any_of(schluessel.begin(), schluessel.end(),
                       [&](const std::string& s) { return liste.Contains(s); });
}

}  // namespace

// ---- TEinstiegshinweis ----

const std::array<TQDSFeld<TEinstiegshinweis>, 6> TEinstiegshinweis::Felder = {{
    {"AKT", &TEinstiegshinweis::AKT},
    {"HST", &TEinstiegshinweis::HST, &GanzzahlSpalte<&TEinstiegshinweis::HST>},
    {"ORT", &TEinstiegshinweis::ORT,
     [](TEinstiegshinweis& r, const char*, const std::string& w) { r.ORT = OrtAusText(w); },
     [](const TEinstiegshinweis& r) { return r.ORT == ' ' ? std::string() : std::string(1, r.ORT); }},
    {"AUSLIN", &TEinstiegshinweis::AUSLIN},
    {"EINLIN", &TEinstiegshinweis::EINLIN},
    {"INFO", &TEinstiegshinweis::INFO},
}};

// Clear gives a new record its defaults: active, stop 0 and blank ORT.
TEinstiegshinweis::TEinstiegshinweis(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

std::string TEinstiegshinweis::DisplayText() const {
    // A blank ORT shows as a trailing blank; for example HST 4711 with ORT 'V' gives "4711 V".
    return std::to_string(HST) + " " + std::string(1, ORT);
}

void TEinstiegshinweis::Clear() {
    AKT = true;
    HST = 0;
    ORT = ' ';
    AUSLIN.Clear();
    EINLIN.Clear();
    INFO.clear();
    // Clearing Lesefehler keeps a reused record from carrying the read error of an earlier line.
    Lesefehler.clear();
}

// ---- TEinstiegshinweisUmdrehenRec ----

const std::array<TQDSFeld<TEinstiegshinweisUmdrehenRec>, 3> TEinstiegshinweisUmdrehenRec::Felder = {{
    {"AKT", &TEinstiegshinweisUmdrehenRec::AKT},
    {"LINIE", &TEinstiegshinweisUmdrehenRec::LINIE},
    {"HST", &TEinstiegshinweisUmdrehenRec::HST,
     [](TEinstiegshinweisUmdrehenRec& r, const char*, const std::string& w) {
         std::string text = w;
         // The file marks reversal stops with '*' but the integer-list reader expects a minus
         // sign; for example "100 *205 310" becomes "100 -205 310" and is read as {100, -205,
         // 310}.
         std::replace(text.begin(), text.end(), '*', '-');
         GanzzahllisteSpalteLesen("HST", text, r.HST, r.Lesefehler);
     },
     [](const TEinstiegshinweisUmdrehenRec& r) {
         std::string text = r.HST.GetSpaceText();
         // Writing reverses the swap, so the negative entries come back out with '*'.
         std::replace(text.begin(), text.end(), '-', '*');
         return text;
     }},
}};

TEinstiegshinweisUmdrehenRec::TEinstiegshinweisUmdrehenRec(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSFelderRec(tag, tabelle) {
    Clear();
}

std::string TEinstiegshinweisUmdrehenRec::DisplayText() const {
    return LINIE;
}

void TEinstiegshinweisUmdrehenRec::Clear() {
    AKT = true;
    LINIE.clear();
    HST.Clear();
    Lesefehler.clear();
}

// ---- TEinstiegshinweisUmdrehen ----

TEinstiegshinweisUmdrehen::TEinstiegshinweisUmdrehen(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TEinstiegshinweisUmdrehenRec>) {
    Header.SetSemicolonText("AKT;LINIE;HST");
    DOSKonvertierung = true;
}

std::int32_t TEinstiegshinweisUmdrehen::LoadFromFile(const std::string& dateiName) {
    return QDSTabelleZeilengeprueftLaden<TEinstiegshinweisUmdrehenRec>(*this, dateiName);
}

void TEinstiegshinweisUmdrehen::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
}

void TEinstiegshinweisUmdrehen::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

TEinstiegshinweisUmdrehenRec* TEinstiegshinweisUmdrehen::Items(int index) const {
    if (index >= Count()) return dynamic_cast<TEinstiegshinweisUmdrehenRec*>(First());
    return dynamic_cast<TEinstiegshinweisUmdrehenRec*>(TQDSTabelle::Items(index));
}

bool TEinstiegshinweisUmdrehen::Umdrehen(const std::string& linie, std::int32_t hstA,
                                         std::int32_t hstB) const {
    // Rows are keyed by the name without direction letter, so both directions of a line share one
    // route.
    const std::string name = LinieOhneRichtung(linie);
    const TEinstiegshinweisUmdrehenRec* zeile = nullptr;
    // The loop stops at the first active row with that name; later rows with the same name are
    // never read.
    for (int i = 0; i < Count() && !zeile; ++i) {
        const auto* rec = dynamic_cast<const TEinstiegshinweisUmdrehenRec*>(TQDSTabelle::Items(i));
        if (rec && rec->AKT && rec->LINIE == name) zeile = rec;
    }
    if (!zeile) return false;
    const TIntegerList& route = zeile->HST;
    // A stop may appear plain or as a reversal (negative), so both forms are searched; the result
    // is -1 when neither is found.
    const auto position = [&](std::int32_t hst) {
        const int p = route.IndexOf(hst);
        return p >= 0 ? p : route.IndexOf(-hst);
    };
    const int a = position(hstA);
    const int b = position(hstB);
    int von = 0, bis = 0;  // the negative entries strictly between von and bis count
    // The stops themselves are excluded. Take the route {100, -205, 310, -420, 530}, boarding at
    // 100 (a=0) and transferring at 530 (b=4): indices 1 to 3 hold -205 and -420, two reversals,
    // an even count, so the result is false. With the transfer at 310 (b=2), only -205 counts and
    // the result is true.
    if (a >= 0 && b >= 0) {
        von = std::min(a, b) + 1;
        bis = std::max(a, b);
    } else if (a >= 0) {
        bis = a;
    } else if (b >= 0) {
        bis = b;
    }
    int wendungen = 0;
    for (int i = von; i < bis; ++i)
        if (route[i] < 0) ++wendungen;
    return wendungen % 2 == 1;
}

// ---- TEinstiegshinweise ----

TEinstiegshinweise::TEinstiegshinweise(const THaltestellen* haltestellen, std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TEinstiegshinweis>), Haltestellen(haltestellen) {
    Header.SetSemicolonText("AKT;HST;ORT;AUSLIN;EINLIN;INFO");
    DOSKonvertierung = true;
}

std::int32_t TEinstiegshinweise::LoadFromFile(const std::string& dateiName) {
    return QDSTabelleZeilengeprueftLaden<TEinstiegshinweis>(*this, dateiName);
}

void TEinstiegshinweise::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
}

void TEinstiegshinweise::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

TEinstiegshinweis* TEinstiegshinweise::Items(int index) const {
    if (index >= Count()) return dynamic_cast<TEinstiegshinweis*>(First());
    return dynamic_cast<TEinstiegshinweis*>(TQDSTabelle::Items(index));
}

char TEinstiegshinweise::EinstiegsOrt(std::int32_t einstiegsHSt, std::int32_t umstiegsHSt,
                                      const TEinstiegshinweisUmdrehen* umdrehen,
                                      const std::string& naechsteLinie, const std::string& linie) const {
    const auto ankommend = LinienSchluessel(linie);
    const auto naechste = LinienSchluessel(naechsteLinie);
    for (int i = 0; i < Count(); ++i) {
        const auto* hinweis = dynamic_cast<const TEinstiegshinweis*>(TQDSTabelle::Items(i));
        // Hints are tried in table order and the first one that fits is returned, so row order
        // decides between overlapping hints.
        if (!hinweis || !hinweis->AKT || hinweis->HST != umstiegsHSt) continue;
        if (!EnthaeltEinen(hinweis->AUSLIN, ankommend)) continue;
        if (!EnthaeltEinen(hinweis->EINLIN, naechste)) continue;
        char ort = hinweis->ORT;
        // Only 'V' and 'H' are mirrored; any other letter is returned unchanged. The arriving
        // line's route decides the mirroring, because that is the vehicle the passenger rode.
        if (umdrehen && umdrehen->Umdrehen(linie, einstiegsHSt, umstiegsHSt)) {
            if (ort == 'H')
                ort = 'V';
            else if (ort == 'V')
                ort = 'H';
        }
        return ort;
    }
    return ' ';
}
