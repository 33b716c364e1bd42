/*
 * Builds the detail rows of the journey display. TDetailDaten is a flat list of points made from
 * either a planned journey or the display's point list. Each leg contributes a departure (Art 1),
 * its intermediate stops (Art 2) and an arrival (Art 3), plus the ordered footnotes.
 * DetailzeilenCodes turns that list into row codes: a kind letter, then a point number or a text.
 * The text functions parse those codes again with DetailzeilenArt and DetailzeilenNummer and draw
 * them with colour and bold markup, leaving the colour out when the row has focus. FaehrtWeiter,
 * FaehrtDurch and FaehrtDurchOhneAufenthalt decide where a departure continues the vehicle of the
 * arrival before it, so that rows are merged or transfer rows left out.
 */
#include "shell/fahrt/FahrtDetailzeilen.h"

#include <algorithm>
#include <set>

#include "foundation/druck/EnhString.h"
#include "foundation/druck/Farben.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/FahrtZeile.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Returns false when there are no points.
template <class Test>
bool Irgendein(const TDetailDaten& d, Test test) {
    return std::any_of(d.Punkte.begin(), d.Punkte.end(), test);
}

using namespace Detailfarben;

// A text in a colour (none while the row is selected with focus), bold on request.
std::string Markiert(const std::string& text, TFarbe farbe, bool fett, bool fokus) {
    // Colour is the pair "#FCL"+hex … "#fcl", and bold wraps outside it. With focus only the
    // colour is dropped, so bold text stays bold.
    std::string t = fokus ? text : "#FCL" + EnhColorHex(farbe) + text + "#fcl";
    return fett ? "#BBB" + t + "#bbb" : t;
}

// An index outside the table gives "--". This covers day numbers without a name and empty tables.
std::string Tag(const std::vector<std::string>& namen, int i) {
    return i >= 0 && i < static_cast<int>(namen.size()) ? namen[static_cast<std::size_t>(i)]
                                                        : std::string("--");
}

}  // namespace

namespace {

// The rows of the journey: the empty first row, a row per point and a transfer row after every arrival but
// that of the last leg, the travel-time and validity rows, a row per footnote.
void FahrtCodesAnfuegen(const TDetailDaten& d, std::vector<std::string>& codes) {
    // The first row is always "E". The plain-text export skips it.
    codes.push_back("E");
    // Counts the departures up to and including the current point, so it tells which leg an
    // arrival belongs to.
    int abfahrten = 0;
    for (std::size_t i = 0; i < d.Punkte.size(); ++i) {
        const TDetailPunkt& p = d.Punkte[i];
        const int n = static_cast<int>(i) + 1;
        if (p.Art == 1) ++abfahrten;
        // The departure where the vehicle goes on at the minute it arrived has no row of its own.
        if (n >= 2 && FaehrtDurchOhneAufenthalt(d, n - 1)) continue;
        codes.push_back("P" + std::to_string(n));
        // No transfer row follows the last leg's arrival or an arrival whose vehicle goes on. With
        // three legs, the arrival of leg 2 has a count of 2, which is below 3, so it gets a "U"
        // row. The arrival of leg 3 does not.
        if (p.Art == 3 && abfahrten < d.TeilFahrtenAnzahl && !FaehrtDurch(d, n))
            codes.push_back("U" + std::to_string(n));
    }
    codes.push_back("D");
    codes.push_back("G");
    // The code records both the position, which is the number printed, and the footnote itself,
    // for example "F2-40".
    for (std::size_t i = 0; i < d.Fussnoten.size(); ++i)
        codes.push_back("F" + std::to_string(i + 1) + "-" + std::to_string(d.Fussnoten[i]));
}

// The row of the departure areas: "C" and the letters of the departures' stop points, sorted, blank
// separated; empty when no departure has one.
std::string AbfahrtsbereicheCode(const TDetailDaten& d) {
    // The set sorts the letters and keeps each one once. Points that are not departures give 0 and
    // fail the letter test. Departures at B, A, B give "CA B".
    std::set<char> buchstaben;
    for (const TDetailPunkt& p : d.Punkte) {
        const char b = p.Art == 1 ? HaltepunktBuchstabe(static_cast<std::uint16_t>(p.HStByte)) : 0;
        if (b >= 'A' && b <= 'Z') buchstaben.insert(b);
    }
    if (buchstaben.empty()) return {};
    std::string c = "C";
    for (char b : buchstaben) {
        if (c.size() > 1) c += ' ';
        c += b;
    }
    return c;
}

// The explanation rows of the marks the points show.
void MarkenCodesAnfuegen(const TDetailDaten& d, const TDetailOptionen& o, std::vector<std::string>& codes) {
    // The order of the rows here is the order shown. Most marks get one row however often they
    // occur, but every vehicle change gets its own "W" row.
    if (Irgendein(d, [](const TDetailPunkt& p) { return (p.FahrtByte & FahrtNurTelefonisch) != 0; }))
        codes.push_back("N");
    if (Irgendein(d, [](const TDetailPunkt& p) { return p.BedarfHaltAus; })) codes.push_back("B");
    for (const TDetailPunkt& p : d.Punkte)
        if (p.FahrzeugWechsel) codes.push_back("W" + p.FahrzeugWechselText);
    if (Irgendein(d, [](const TDetailPunkt& p) { return (p.HStByte & TTeilFahrt::HBBedarfshalt) != 0; }))
        codes.push_back("K");
    if (Irgendein(d, [](const TDetailPunkt& p) { return p.KnappHinweis == 1; })) codes.push_back("M1");
    if (Irgendein(d, [](const TDetailPunkt& p) { return p.KnappHinweis == 2; })) codes.push_back("M2");
    // Leg properties are read from departures only, because the other points are not counted for
    // them.
    const auto legFlag = [&](std::int32_t bit) {
        return Irgendein(d, [bit](const TDetailPunkt& p) { return p.Art == 1 && (p.LB & bit) != 0; });
    };
    if (legFlag(TTeilFahrt::LBWLAN)) codes.push_back("I");
    if (o.Fahrradhinweise && legFlag(TTeilFahrt::LBFahrrad)) codes.push_back("R");
    if (o.Abfahrtsbereiche) {
        const std::string c = AbfahrtsbereicheCode(d);
        if (!c.empty()) codes.push_back(c);
    }
    if (o.Gleise && Irgendein(d, [](const TDetailPunkt& p) { return !p.Gleis.empty(); }))
        codes.push_back("L");
}

}  // namespace

// A journey without points gets no rows at all, not even "E".
std::vector<std::string> DetailzeilenCodes(const TDetailDaten& d, const TDetailOptionen& o) {
    std::vector<std::string> codes;
    if (d.Punkte.empty()) return codes;
    FahrtCodesAnfuegen(d, codes);
    MarkenCodesAnfuegen(d, o, codes);
    // The addresses of a start or destination that is no stop, then the fare rows.
    if (!d.StartHinweis.empty()) codes.push_back("A" + d.StartName + ": " + d.StartHinweis);
    if (!d.ZielHinweis.empty()) codes.push_back("A" + d.ZielName + ": " + d.ZielHinweis);
    // Each fare row exists only when the journey holds data for that ticket. Whether the row shows
    // a price or a message is decided when its text is drawn.
    if (d.EinzelkarteVorhanden) codes.push_back("T");
    if (d.ZeitkarteVorhanden) codes.push_back("Z");
    if (d.SchuelerkarteVorhanden) codes.push_back("S");
    return codes;
}

namespace {

// Start and destination: a stop, or a street or facility with its address as the hint row.
void OrteSetzen(TDetailDaten& d, const TOrt* start, const TOrt* ziel) {
    if (start) {
        // Kategorie 0 or 1 counts as a stop. Any higher category is named as a place and its
        // address becomes the hint row. A null start or destination keeps the defaults.
        d.StartIstHaltestelle = start->Kategorie <= 1;
        d.StartName = start->GetName();
        if (start->Kategorie > 1) d.StartHinweis = start->Anschrift;
    }
    if (ziel) {
        d.ZielIstHaltestelle = ziel->Kategorie <= 1;
        d.ZielName = ziel->GetName();
        if (ziel->Kategorie > 1) d.ZielHinweis = ziel->Anschrift;
    }
}

}  // namespace

// Every leg gives a departure, its intermediate stops and an arrival, in order. TeilFahrtenAnzahl
// counts null legs too, although they give no points. Footnotes are gathered by kind and numbered
// afterwards.
TDetailDaten DetailDatenAusFahrt(const TFahrt& fahrt) {
    TDetailDaten d;
    d.TeilFahrtenAnzahl = fahrt.TeilFahrten.Count();
    std::vector<std::int32_t> linien, fahrten, attribute, stops;
    for (int t = 0; t < fahrt.TeilFahrten.Count(); ++t) {
        const TTeilFahrt* tf = fahrt.TeilFahrten.GetItem(t);
        if (!tf) continue;
        // What all points of the leg share.
        TDetailPunkt leg;
        // Fields every point of the leg copies, so each point can be drawn on its own.
        leg.VMittel = tf->VMittel();
        leg.Linie = tf->LinieMitRichtung();
        leg.LinienText = tf->LinienText();
        leg.FahrtAttributLinie = tf->TFFahrtAttribute.Linie;
        leg.FahrtNr = tf->TFFahrtNr;
        TDetailPunkt ab = leg;
        ab.Art = 1;
        ab.HSt = tf->TFStartHSt;
        ab.WHSt = tf->TFStartWHSt;
        ab.Zeit = tf->TFStartzeit;
        ab.Endstation = tf->TFEndstation;
        ab.Fussnote = tf->TFFussnote;
        ab.LinFussnote = tf->TFLinFussnote;
        ab.FussnoteFA = tf->TFFahrtAttribute.FussnoteFA;
        ab.HStAttr = tf->TFAbHStAttribute;
        const bool weiter = BleibtImFahrzeug(fahrt.TeilFahrten, t);
        ab.Weiterfahrt = weiter;
        // When the traveller stays in the vehicle, no minimum transfer time and no tight-transfer
        // hint are carried. The transfer text of such a stop then stays empty.
        ab.MinUmstZeitOhneErh = weiter ? 0 : tf->TFMinUmstZeitOhneErh;
        ab.Einstieg = tf->TFEinstieg;
        ab.FahrtByte = tf->TFFahrtByte;
        ab.HStByte = tf->TFAbHB;
        ab.LB = tf->TFLB;
        ab.KnappHinweis = weiter ? 0 : tf->TFKnappHinweis;
        ab.Gleis = tf->TFStartGleis;
        d.Punkte.push_back(ab);
        // Line footnotes count only when positive. Trip and attribute footnotes count for any
        // nonzero value, and stop footnotes (filtered below) only when positive.
        if (tf->TFLinFussnote > 0) linien.push_back(tf->TFLinFussnote);
        if (tf->TFFussnote != 0) fahrten.push_back(tf->TFFussnote);
        if (tf->TFFahrtAttribute.FussnoteFA != 0) attribute.push_back(tf->TFFahrtAttribute.FussnoteFA);
        stops.push_back(HStAttributFussnote(tf->TFAbHStAttribute));
        for (int z = 0; z < tf->TFZwischenhalte.Count(); ++z) {
            const TZwischenhalt* zh = tf->TFZwischenhalte.GetItem(z);
            if (!zh) continue;
            TDetailPunkt p = leg;
            p.Art = 2;
            p.HSt = zh->ZHHSt;
            p.WHSt = zh->ZHWHSt;
            p.Zeit = zh->ZHZeit;
            p.HStAttr = zh->ZHHStAttr;
            p.HStByte = zh->ZHHStByte;
            p.BedarfHaltAus = zh->ZHBedarfHaltAus;
            p.FahrzeugWechsel = zh->ZHFahrzeugWechsel;
            p.FahrzeugWechselText = zh->ZHFahrzeugWechselText;
            d.Punkte.push_back(p);
            stops.push_back(HStAttributFussnote(zh->ZHHStAttr));
        }
        TDetailPunkt an = leg;
        an.Art = 3;
        an.HSt = tf->TFZielHSt;
        an.WHSt = tf->TFZielWHSt;
        an.Zeit = tf->TFZielzeit;
        an.HStAttr = tf->TFAnHStAttribute;
        an.HStByte = tf->TFAnHB;
        an.BedarfHaltAus = tf->TFAnBedHaltAus;
        an.Gleis = tf->TFZielGleis;
        d.Punkte.push_back(an);
        stops.push_back(HStAttributFussnote(tf->TFAnHStAttribute));
    }
    // The first occurrence fixes the position, so the numbering follows line, trip, attribute and
    // then stop footnotes. Duplicates and 0 are dropped.
    auto dazu = [&d](std::int32_t f) {
        if (f > 0 || f < 0) {
            if (std::find(d.Fussnoten.begin(), d.Fussnoten.end(), f) == d.Fussnoten.end())
                d.Fussnoten.push_back(f);
        }
    };
    for (std::int32_t f : linien) dazu(f);
    for (std::int32_t f : fahrten) dazu(f);
    for (std::int32_t f : attribute) dazu(f);
    for (std::int32_t f : stops)
        if (f > 0) dazu(f);
    d.UberHSt = fahrt.UberHSt;
    OrteSetzen(d, fahrt.Start.get(), fahrt.Ziel.get());
    const TTarifDaten& t = fahrt.Tarifdaten;
    d.EinzelkarteVorhanden = t.EinzelTarifDaten.Vorhanden();
    d.ZeitkarteVorhanden = t.ZeitTarifDaten.Vorhanden();
    d.SchuelerkarteVorhanden = t.SchulerTarifDaten.Vorhanden();
    return d;
}

// "M1" gives "M1", "P12" gives "P" and an empty code gives an empty kind. "M" alone stays "M".
std::string DetailzeilenArt(const std::string& code) {
    if (code.empty()) return {};
    if (code[0] == 'M' && code.size() >= 2) return code.substr(0, 2);
    return code.substr(0, 1);
}

// Only P and U codes carry a number. The leading digits after the letter are read, so "P12" gives
// 12 and "Px" gives 0.
int DetailzeilenNummer(const std::string& code) {
    if (code.size() < 2 || (code[0] != 'P' && code[0] != 'U')) return 0;
    int n = 0;
    for (std::size_t i = 1; i < code.size() && code[i] >= '0' && code[i] <= '9'; ++i)
        n = n * 10 + (code[i] - '0');
    return n;
}

namespace {

// The hint rows that are a mark in its colour and a fixed text.
struct TMarkenHinweis {
    const char* Art;
    const char* Marke;
    const TFarbe* Farbe;
    bool Fett;
    const char* Text;
    const char* Schluss;
};

// Searched before every other kind in HinweiszeileText. Schluss is appended after the text, which
// gives the M1 row its full stop. "L" has no mark, so it is handled separately.
const TMarkenHinweis kMarkenHinweise[] = {
    {"B", "B", &Rot, true, "Hält nur bei Bedarf und nur zum Aussteigen, Haltewunsch dem Fahrer mitteilen.",
     ""},
    {"I", "WLAN", &Marine, false, "WLAN im Fahrzeug verfügbar.", ""},
    {"K", "x", &Purpur, true, FahrtHinweise::Bedarfshalt, ""},
    {"M1", "!", &Orange, true, FahrtHinweise::KnappeUmsteigezeit, "."},
    {"M2", "!", &Rot, true, FahrtHinweise::SehrKnappeUmsteigezeit, ""},
    {"N", "TEL", &Dunkelorange, true, FahrtHinweise::Rufbus, ""},
    {"R", "F", &Petrol, true, FahrtHinweise::Fahrrad, ""},
};

// "C" with the letters: the letters in gold and "Abfahrtsbereich", plural for more than one.
std::string AbfahrtsbereicheHinweis(const std::string& rest, bool fokus) {
    std::string buchstaben;
    for (char c : rest)
        if (c != ' ') buchstaben += c;
    // The letters are shown bold in gold, and are counted without blanks as in the plain text.
    return Markiert(rest, Goldrute, true, fokus) + "  Abfahrtsbereich" + (buchstaben.size() > 1 ? "e" : "");
}

// "F" with "position-number": the position in bold and the footnote's text, in red.
std::string FussnotenHinweis(const std::string& rest, bool fokus, const TFussnoten* fussnoten) {
    const std::size_t strich = rest.find('-');
    const std::string i = rest.substr(0, strich);
    int fn = 0;
    if (strich != std::string::npos) GanzeZahlLesen(rest.substr(strich + 1), fn);
    const TFussnote* f = fussnoten ? fussnoten->FindFussnote(fn) : nullptr;
    const std::string text = "#BBB" + i + "#bbb" + "  " + (f ? f->GetText() : std::string());
    // The position is always bold. The whole row is red unless the row has focus.
    return fokus ? text : "#FCL" + EnhColorHex(Rot) + text + "#fcl";
}

}  // namespace

std::string HinweiszeileText(const std::string& code, bool fokus, const TFussnoten* fussnoten) {
    const std::string art = DetailzeilenArt(code);
    // A code that is only its kind gets an empty rest.
    const std::string rest = code.size() > art.size() ? code.substr(art.size()) : std::string();
    for (const TMarkenHinweis& h : kMarkenHinweise)
        if (art == h.Art) return Markiert(h.Marke, *h.Farbe, h.Fett, fokus) + "  " + h.Text + h.Schluss;
    if (art == "A") return rest;
    if (art == "C") return AbfahrtsbereicheHinweis(rest, fokus);
    if (art == "F") return FussnotenHinweis(rest, fokus, fussnoten);
    if (art == "L") return FahrtHinweise::Gleise;
    if (art == "W")
        return Markiert("U", Rot, true, fokus) + "  " +
               (rest.empty() ? std::string(FahrtHinweise::Fahrzeugwechsel) : rest);
    // Point, transfer, travel-time, validity and fare rows are drawn by other functions, so their
    // kinds get an empty text here.
    return {};
}

std::string UmstiegszeileText(const TDetailDaten& daten, int n, int erhoehung, bool fokus) {
    const int anzahl = static_cast<int>(daten.Punkte.size());
    // n is the arrival. It must be below the count so that the departure n+1 exists.
    if (n < 1 || n >= anzahl) return {};
    const TDetailPunkt& an = daten.Punkte[static_cast<std::size_t>(n - 1)];
    const TDetailPunkt& ab = daten.Punkte[static_cast<std::size_t>(n)];
    const int t = HHMMDifferenz(ab.Zeit, an.Zeit);
    const int m = ab.MinUmstZeitOhneErh;
    std::string text;
    // No text when staying in the vehicle (no time and none needed).
    if (!(t < 1 && HHMMZuMinuten(t) >= m)) {
        text = DauerZuText(t);
        // With no increase, a time below the minimum is red. A 3-minute transfer against a minimum
        // of 5 turns red. An increase of at least 1 turns the time green.
        if (!fokus && erhoehung < 1 && HHMMZuMinuten(t) < m)
            text = "#FCL" + EnhColorHex(Rot) + text + "#fcl";
        else if (!fokus && erhoehung >= 1)
            text = "#FCL" + EnhColorHex(Gruen) + text + "#fcl";
    }
    // Hint 1 adds an orange "!" and hint 2 a red one, both bold. With focus the "!" is bold only.
    if (ab.KnappHinweis == 1 || ab.KnappHinweis == 2) {
        text += fokus ? " #BBB!#bbb"
                      : " #BBB#FCL" + EnhColorHex(ab.KnappHinweis == 1 ? Orange : Rot) + "!#fcl#bbb";
    }
    return text;
}

int DetailFahrzeit(const TDetailDaten& daten) {
    // The travel time is 0 unless the list begins with a departure and ends with an arrival.
    if (daten.Punkte.size() >= 2 && daten.Punkte.front().Art == 1 && daten.Punkte.back().Art == 3)
        return HHMMDifferenz(daten.Punkte.back().Zeit, daten.Punkte.front().Zeit);
    return 0;
}

std::string FahrzeitzeileText(const TDetailDaten& daten, const TFahrt& fahrt,
                              std::vector<std::string>& distanzinfo) {
    const int fahrzeit = DetailFahrzeit(daten);
    std::string text = "Fahrzeit: " + DauerZuText(fahrzeit);
    // Without a distance only the travel time is returned, and distanzinfo is left as it was.
    if (fahrt.Distanz < 0) return text;
    const std::string wort = fahrt.DistanzExakt ? "Weglänge" : "Distanz";
    const double km = fahrt.Distanz / 1000.0;
    // An exact length is shown with two decimals in the row and one in the info lines. Distances
    // are in metres.
    text += ",  " + wort + ": " + GleitkommaZuText(km, fahrt.DistanzExakt ? 2 : 1, true) + " km";
    distanzinfo.clear();
    distanzinfo.push_back(wort + ": " + GleitkommaZuText(km, 1, true) + " km");
    const int minuten = HHMMZuMinuten(fahrzeit);
    // 12000 m in 20 minutes gives 12000·60/(20·1000) = 36.0 km/h. A travel time under one minute
    // shows "---".
    distanzinfo.push_back(
        minuten < 1 ? std::string("Geschwindigkeit: ---")
                    : "Geschwindigkeit: " +
                          GleitkommaZuText(fahrt.Distanz * 60.0 / (minuten * 1000.0), 1, true) + " km/h");
    distanzinfo.push_back(fahrt.LuftLinieStartZiel < 0
                              ? std::string("Luftlinie Start - Ziel: ---")
                              : "Luftlinie Start - Ziel: " +
                                    GleitkommaZuText(fahrt.LuftLinieStartZiel / 1000.0, 1, true) + " km");
    // A route of 12000 m over an air line of 9600 m gives 1.25.
    distanzinfo.push_back(
        fahrt.LuftLinieStartZiel < 1 || fahrt.Distanz < 1
            ? std::string("Umwegfaktor: ---")
            : "Umwegfaktor: " +
                  GleitkommaZuText(static_cast<double>(fahrt.Distanz) / fahrt.LuftLinieStartZiel, 2, true));
    for (const char* zeile : {"", "Berechnungsgrundlagen:",
                              "Distanz = Summe der Luftlinien zw. allen Haltestellen zzgl. Stützpunkten",
                              "Weglänge = Echte Straßen- oder Schienenkilometer"})
        distanzinfo.push_back(zeile);
    distanzinfo.push_back("Geschwindigkeit = " + wort + " / Fahrzeit");
    distanzinfo.push_back("Umwegfaktor = " + wort + " / Luftlinie Start - Ziel");
    for (const char* zeile : {"", "Bemerkungen:",
                              "Die Distanz ist kleiner oder gleich der Weglänge, also meistens etwas kürzer "
                              "als die wirklich gefahrene Strecke.",
                              "Die Weglänge ist nicht für alle Linien verfügbar."})
        distanzinfo.push_back(zeile);
    return text;
}

std::string GueltigkeitszeileText(const TFahrt& fahrt, const std::vector<std::string>& namen,
                                  const std::vector<std::string>& abk, const std::string& nachtTrenner) {
    const TFahrtDaten& d = fahrt.FahrtDaten;
    std::string text;
    // Cases are tested in order. A journey that ends after midnight is valid for a night, by
    // day-type names when TagArt is 1 and by dates otherwise. A journey that begins in the night
    // shows the day abbreviations of VTagV and VTag joined by the caller's separator.
    if (fahrt.EndetNachMitternacht() && d.TagArt == 1)
        text = "Gültig in Nächten von \"" + Tag(namen, d.VTag) + "\" auf \"" + Tag(namen, d.FTag) + "\"";
    else if (fahrt.EndetNachMitternacht())
        text = "Gültig in der Nacht " + KurzDatumText(d.VDatum) + " auf " + KurzDatumText(d.FDatum) + " (" +
               Tag(abk, d.VTag) + " auf " + Tag(abk, d.FTag) + ")";
    else if (d.TagArt == 1)
        text = "Gültig für " + Tag(namen, d.VTag);
    else if (fahrt.BeginntInDerNacht())
        text = "Gültig am " + KurzDatumText(d.VDatum) + " (" + Tag(abk, d.VTagV) + nachtTrenner +
               Tag(abk, d.VTag) + ")";
    else
        text = "Gültig am " + KurzDatumText(d.VDatum) + " (" + Tag(namen, d.VTag) + ")";
    // The timetable period follows unless it says nothing new: empty, or already written by the date
    // ("2026" beside "16.12.2026").
    if (d.GZeit.empty() || text.find(d.GZeit) != std::string::npos) return text;
    return text + ", " + d.GZeit;
}

// True for a departure whose Weiterfahrt is set and that directly follows an arrival. Positions
// below 2 or beyond the list give false.
bool FaehrtWeiter(const TDetailDaten& daten, int n) {
    const auto& punkte = daten.Punkte;
    if (n < 2 || n > static_cast<int>(punkte.size())) return false;
    const TDetailPunkt& p = punkte[static_cast<std::size_t>(n - 1)];
    return p.Art == 1 && p.Weiterfahrt && punkte[static_cast<std::size_t>(n - 2)].Art == 3;
}

// n is the arrival, and the question is asked of the departure after it.
bool FaehrtDurch(const TDetailDaten& daten, int n) {
    return FaehrtWeiter(daten, n + 1);
}

// The indexing is in range because FaehrtDurch already proved that n+1 exists.
bool FaehrtDurchOhneAufenthalt(const TDetailDaten& daten, int n) {
    return FaehrtDurch(daten, n) && daten.Punkte[static_cast<std::size_t>(n)].Zeit ==
                                        daten.Punkte[static_cast<std::size_t>(n - 1)].Zeit;
}

// Stops count as the same here only when both the stop and its stop-point letter match. The bar is
// three characters wide, unlike the two-character "an" and "ab".
std::string PunktVorsatz(const TDetailDaten& daten, int n) {
    const auto& punkte = daten.Punkte;
    const int anzahl = static_cast<int>(punkte.size());
    if (n < 1 || n > anzahl) return {};
    const TDetailPunkt& p = punkte[static_cast<std::size_t>(n - 1)];
    if (p.Art == 1) return "ab";
    const bool durch = FaehrtDurchOhneAufenthalt(daten, n);
    if (p.Art == 3 && !durch) return "an";
    const char buchstabe = HaltepunktBuchstabe(static_cast<std::uint16_t>(p.HStByte));
    auto gleicherHaltepunkt = [&](int k) {
        if (k < 1 || k > anzahl) return false;
        const TDetailPunkt& q = punkte[static_cast<std::size_t>(k - 1)];
        return q.HSt == p.HSt && HaltepunktBuchstabe(static_cast<std::uint16_t>(q.HStByte)) == buchstabe;
    };
    // The passed stop's neighbours are the points around it, its own departure left out.
    const int nach = durch ? n + 2 : n + 1;
    if (gleicherHaltepunkt(nach)) return "an";
    if (gleicherHaltepunkt(n - 1)) return "ab";
    return " | ";
}

// Footnotes are copied in the display's order instead of being collected again. A VMittel in the
// trip attributes wins over the point's own one. Weiterfahrt is kept only for start points.
TDetailDaten DetailDatenAusAnzeigeFahrt(const TAnzeigeFahrt& anzeige, const TFahrt& fahrt) {
    TDetailDaten d;
    d.TeilFahrtenAnzahl = anzeige.TeilFahrtenAnzahl;
    d.UberHSt = fahrt.UberHSt;
    for (int i = 1; i <= anzeige.Anzahl(); ++i) {
        const TFahrtPunkt* q = anzeige.Punkt(i);
        if (!q) continue;
        TDetailPunkt p;
        p.Art = q->Art;
        p.FahrtByte = q->FahrtByte;
        p.HStByte = q->HStByte;
        p.LB = q->LB;
        p.KnappHinweis = q->KnappHinweis;
        p.BedarfHaltAus = q->BedarfHaltAus;
        p.FahrzeugWechsel = q->FahrzeugWechsel;
        p.FahrzeugWechselText = q->FahrzeugWechselText;
        p.Gleis = q->Gleis;
        p.HSt = q->HSt;
        p.WHSt = q->WHSt;
        p.VMittel = q->FahrtAttribute.VMittel != 0 ? q->FahrtAttribute.VMittel : q->VMittel;
        p.Zeit = q->Zeit;
        p.Linie = q->Linie;
        p.FahrtAttributLinie = q->FahrtAttribute.Linie;
        p.LinienText = q->FahrtAttribute.Linie.empty() ? q->LinieWahr : q->FahrtAttribute.Linie;
        p.Endstation = q->Endstation;
        p.FahrtNr = q->FahrtNr;
        p.Fussnote = q->Fussnote;
        p.LinFussnote = q->LinFussnote;
        p.FussnoteFA = q->FahrtAttribute.FussnoteFA;
        p.HStAttr = q->HStAttr;
        p.MinUmstZeitOhneErh = q->MinUmstZeitOhneErh;
        p.Einstieg = q->Einstieg;
        p.Weiterfahrt = q->Art == TFahrtPunkt::ArtStart && q->Weiterfahrt;
        d.Punkte.push_back(p);
    }
    for (int i = 0; i < anzeige.Fussnoten.Count(); ++i) d.Fussnoten.push_back(anzeige.Fussnoten.Get(i));
    OrteSetzen(d, anzeige.Start.get(), anzeige.Ziel.get());
    d.EinzelkarteVorhanden = anzeige.HatEinzelTarif();
    d.ZeitkarteVorhanden = anzeige.HatZeitTarif();
    d.SchuelerkarteVorhanden = anzeige.HatSchulerTarif();
    return d;
}

// Entry 0 of each table becomes "--". Without settings both lists stay empty, so Tag gives "--"
// for every day.
void VTageTexte(const TErweiterteEinstellungen* erweitert, std::vector<std::string>& namen,
                std::vector<std::string>& abk) {
    namen.clear();
    abk.clear();
    if (!erweitert) return;
    namen.assign(erweitert->VTageNamen.begin(), erweitert->VTageNamen.end());
    abk.assign(erweitert->VTageAbk.begin(), erweitert->VTageAbk.end());
    if (!namen.empty()) namen[0] = "--";
    if (!abk.empty()) abk[0] = "--";
}

bool PunktIstOrt(const TDetailDaten& daten, int n) {
    const int anzahl = static_cast<int>(daten.Punkte.size());
    // In a journey of one point, position 1 is both start and destination.
    return (n == 1 && !daten.StartIstHaltestelle) || (n == anzahl && !daten.ZielIstHaltestelle);
}

std::string PunktKurzname(const TDetailPunkt& punkt, const THaltestellen* haltestellen) {
    // Without a stop table the stop number is shown as text.
    return haltestellen ? haltestellen->GetKurzname(punkt.VMittel, punkt.HSt) : std::to_string(punkt.HSt);
}

// Gives the 1-based position in the ordered footnotes, or 0 for footnote 0 or one that is not
// listed.
int FussnotenNummer(const TDetailDaten& daten, std::int32_t fussnote) {
    if (fussnote == 0) return 0;
    const auto it = std::find(daten.Fussnoten.begin(), daten.Fussnoten.end(), fussnote);
    return it == daten.Fussnoten.end() ? 0 : static_cast<int>(it - daten.Fussnoten.begin()) + 1;
}

std::string RichtungsText(const TDetailDaten& daten, const TDetailPunkt& punkt,
                          const THaltestellen* haltestellen) {
    if (!haltestellen) return {};
    std::string richtung = haltestellen->GetZielname(punkt.VMittel, punkt.Endstation);
    // With a via stop, VMittel 1 to 4 puts the via name first, as "via - destination". Other kinds
    // of transport append " ü. via".
    if (daten.UberHSt > 0) {
        const std::string via = haltestellen->GetZielname(punkt.VMittel, daten.UberHSt);
        richtung =
            punkt.VMittel >= 1 && punkt.VMittel <= 4 ? via + " - " + richtung : richtung + " ü. " + via;
    }
    return richtung;
}

std::string ZeitkartenName(int code) {
    // Codes outside the name table give an empty name.
    if (code < 0 || code >= static_cast<int>(GeltungsbereichNamen.size())) return {};
    return std::string(GeltungsbereichNamen[static_cast<std::size_t>(code)]);
}

std::string SchuelerkartenName(int art) {
    // Kinds outside the table give an empty name.
    if (art < 0 || art >= static_cast<int>(ZeitkartenbereichNamen.size())) return {};
    return std::string(ZeitkartenbereichNamen[static_cast<std::size_t>(art)]);
}
