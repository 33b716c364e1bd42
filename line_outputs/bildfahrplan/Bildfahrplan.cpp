#include "line_outputs/bildfahrplan/Bildfahrplan.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Runden.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Betriebstage.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/BetriebstageFormel.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

constexpr double Mindestabstand = 100.0 / 15;
// Departures at one break point lie at least this many axis units apart.
constexpr int AchsenAbstand = 20;

// The trip's time at the row (hhmm), -1 when the row holds no time.
int ZeitAn(const TLinienPlan& plan, int fahrt, int zeile) {
    if (zeile < 1) return -1;
    const int zeit = plan.GetZeit(fahrt, zeile);
    return IstZeitwert(zeit) ? zeit : -1;
}

// A time the axis has a place for (up to 30:00); later times have none.
bool AufDerAchse(int zeit) {
    return zeit >= 0 && zeit <= TBildfahrplan::LetzteAchsenZeit;
}

double BildschirmSchriftfaktor() {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    if (!schirm || schirm->logicalDotsPerInchY() <= 0) return 1.0;
    return schirm->logicalDotsPerInchY() / 96.0;
}

// The candidate kinds of a row as a break point of a trip.
enum class TKandidat { Erste, Mitte, Letzte };

using TBrechpunktListe = std::vector<TBildfahrplanBrechpunkt>;

// A new break point at row r of direction d, found as a candidate of the kind with the trip's time there.
// Its rows in this direction: for a trip's first row the row above as well when it is the same stopping
// point, for a middle candidate r and r + 1, for a trip's last row the row below as well when it is the
// same stopping point. Its position is 100 / (rows - 1) * (r - 1), rounded; its short text the stop's
// break-point text (at most 4 characters, "???" without one), its name the stop's short name.
TBildfahrplanBrechpunkt NeuerBrechpunkt(const TLinienPlan& plan, int d, int r, TKandidat art, int zeit) {
    const int zeilen = plan.GetHStAnz();
    TBildfahrplanBrechpunkt b;
    b.HStNummer = plan.HStNummer[static_cast<std::size_t>(r)];
    b.AnzeigeHStNummer = plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)];
    b.Haltepunkt = plan.GetHaltepunkt(r);
    int z1 = r, z2 = r;
    if (art == TKandidat::Erste && r > 1 && plan.IstGleicherHaltepunkt(r - 1, r)) z1 = r - 1;
    if (art == TKandidat::Mitte) z2 = r + 1;
    if (art == TKandidat::Letzte && r < zeilen && plan.IstGleicherHaltepunkt(r, r + 1)) z2 = r + 1;
    b.Zeile1[static_cast<std::size_t>(d)] = z1;
    b.Zeile2[static_cast<std::size_t>(d)] = z2;
    const THaltestelle* hst = plan.GetHaltestelle(r);
    b.Kurztext = hst ? hst->GetBrechpunkt(plan.VMittel).substr(0, 4) : std::string();
    if (b.Kurztext.empty()) b.Kurztext = "???";
    b.Name = Haltestellen ? Haltestellen->GetKurzname(plan.VMittel, b.AnzeigeHStNummer).substr(0, 40)
                          : std::string();
    b.ErsteZeit = zeit;
    b.LetzteZeit = zeit;
    b.Position = RundenInt(100.0 / (zeilen - 1) * (r - 1));
    return b;
}

// Row r as a break point of direction d for trip f: a break point that has r as its first or second row
// widens its times to the trip's time at r; otherwise a new one is added while fewer than 15 exist.
void KandidatVormerken(TBrechpunktListe& liste, const TLinienPlan& plan, int d, int r, int f, TKandidat art) {
    const int zeit = ZeitAn(plan, f, r);
    auto vorhanden = std::find_if(liste.begin(), liste.end(), [&](const auto& b) {
        return b.Zeile1[static_cast<std::size_t>(d)] == r || b.Zeile2[static_cast<std::size_t>(d)] == r;
    });
    if (vorhanden != liste.end()) {
        vorhanden->ErsteZeit = std::min(vorhanden->ErsteZeit, zeit);
        vorhanden->LetzteZeit = std::max(vorhanden->LetzteZeit, zeit);
        return;
    }
    if (static_cast<int>(liste.size()) >= TBildfahrplan::MaxBrechpunkte) return;
    liste.push_back(NeuerBrechpunkt(plan, d, r, art, zeit));
}

// Every first time becomes its full hour minus 15 minutes (not below 0:00), every last time its full hour
// plus 1:15 (not above 30:00).
void BrechpunktZeitenRunden(TBrechpunktListe& liste) {
    for (TBildfahrplanBrechpunkt& b : liste) {
        b.ErsteZeit = std::max(0, HHMMDifferenz(b.ErsteZeit / 100 * 100, 15));
        b.LetzteZeit = std::min(TBildfahrplan::LetzteAchsenZeit, HHMMSumme(b.LetzteZeit / 100 * 100, 115));
    }
}

// Direction 2 runs the other way: its list is reversed, and each position p becomes P - p, P being the
// position of its new first entry.
void GegenrichtungWenden(TBrechpunktListe& zwei) {
    std::reverse(zwei.begin(), zwei.end());
    if (zwei.empty()) return;
    const int p = zwei.front().Position;
    for (TBildfahrplanBrechpunkt& b : zwei) b.Position = p - b.Position;
}

// Merges the break points of direction d into the merged list: each is looked for by its stop number from
// the search position on; found, the merged one takes the earlier first and the later last time and this
// direction's rows, and the search goes on behind it; not found, it is inserted at the search position
// while the position is below 16 and fewer than 15 are merged (else it is dropped).
void RichtungEinfuegen(TBrechpunktListe& gesamt, const TBrechpunktListe& richtung, int d) {
    std::size_t i = 0;  // 0-based: position i + 1
    for (const TBildfahrplanBrechpunkt& b : richtung) {
        auto k = std::find_if(gesamt.begin() + static_cast<std::ptrdiff_t>(std::min(i, gesamt.size())),
                              gesamt.end(), [&](const auto& m) { return m.HStNummer == b.HStNummer; });
        if (k != gesamt.end()) {
            k->ErsteZeit = std::min(k->ErsteZeit, b.ErsteZeit);
            k->LetzteZeit = std::max(k->LetzteZeit, b.LetzteZeit);
            k->Zeile1[static_cast<std::size_t>(d)] = b.Zeile1[static_cast<std::size_t>(d)];
            k->Zeile2[static_cast<std::size_t>(d)] = b.Zeile2[static_cast<std::size_t>(d)];
            i = static_cast<std::size_t>(k - gesamt.begin()) + 1;
        } else if (i + 1 < 16 && static_cast<int>(gesamt.size()) < TBildfahrplan::MaxBrechpunkte) {
            gesamt.insert(gesamt.begin() + static_cast<std::ptrdiff_t>(std::min(i, gesamt.size())), b);
            ++i;
        }
    }
}

// The merged break points sorted by position (exchange sort), their positions made strictly increasing and
// at least 100 / 15 apart; then, while the last lies beyond 100, every position more than 100 / 15 above
// its predecessor comes down by 1.
void PositionenOrdnen(TBrechpunktListe& gesamt) {
    for (std::size_t i = 0; i < gesamt.size(); ++i)
        for (std::size_t j = i + 1; j < gesamt.size(); ++j)
            if (gesamt[j].Position < gesamt[i].Position) std::swap(gesamt[i], gesamt[j]);
    for (std::size_t k = 1; k < gesamt.size(); ++k)
        if (gesamt[k].Position < gesamt[k - 1].Position) gesamt[k].Position = gesamt[k - 1].Position + 1;
    for (std::size_t k = 1; k < gesamt.size(); ++k)
        if (gesamt[k].Position - gesamt[k - 1].Position < Mindestabstand)
            gesamt[k].Position = RundenInt(gesamt[k - 1].Position + Mindestabstand);
    bool geaendert = true;
    while (!gesamt.empty() && gesamt.back().Position > 100 && geaendert) {
        geaendert = false;
        for (std::size_t k = 1; k < gesamt.size(); ++k)
            if (gesamt[k].Position - gesamt[k - 1].Position > Mindestabstand) {
                --gesamt[k].Position;
                geaendert = true;
            }
    }
}

// A trip's entries sorted by the later of arrival and departure; a first entry without departure takes its
// arrival as departure, a last entry without arrival its departure as arrival.
void FahrtEintraegeOrdnen(TBildfahrplanFahrt& fahrt) {
    auto* anfang = fahrt.Eintraege.data() + 1;
    std::stable_sort(anfang, anfang + fahrt.Anzahl, [](const auto& a, const auto& b) {
        return std::max(a.Ankunft, a.Abfahrt) < std::max(b.Ankunft, b.Abfahrt);
    });
    TBildfahrplanEintrag& erster = fahrt.Eintraege[1];
    if (erster.Abfahrt == 0) std::swap(erster.Abfahrt, erster.Ankunft);
    TBildfahrplanEintrag& letzter = fahrt.Eintraege[static_cast<std::size_t>(fahrt.Anzahl)];
    if (fahrt.Anzahl > 1 && letzter.Ankunft == 0) std::swap(letzter.Ankunft, letzter.Abfahrt);
}

}  // namespace

// The plans of the line's directions, in the order found (direction 1, 2, 3).
struct TBildfahrplan::TRichtungsplan {
    std::unique_ptr<TLinienPlan> Plan;
};

TBildfahrplan::TBildfahrplan(const TKurstabelle* kurstabelle)
    : HervorgehobenerKurs(KeinKurs), Kurstabelle(kurstabelle), Schriftfaktor(BildschirmSchriftfaktor()) {}

TBildfahrplan::~TBildfahrplan() = default;

std::string BildfahrplanFehlertext(int code) {
    switch (code) {
        case 0:
            return "Kein Fehler [Bildfahrplan erstellen].";
        case 1:
            return "Keine Fahrpläne für diese Linie und den gewählten Tag gefunden.";
        case 2:
            return "Keine Brechpunkte im Fahrplan gefunden.";
        case 3:
            return "Keine Fahrten im Fahrplan gefunden.";
        default:
            return "Unbekannter Fehler " + std::to_string(code) + " [Bildfahrplan erstellen].";
    }
}

void TBildfahrplan::AnzeigeText(const std::string& text) {
    if (Anzeige) Anzeige->TextSetzen(text);
    EreignissePumpen();
}

int TBildfahrplan::Erstellen(const std::string& linie, int vtag, const std::string& kurs, int bis, int von,
                             const TSondertagesatz& sondertage) {
    FAntworten.Clear();
    HervorgehobenerKurs = kurs.substr(0, 10);
    Sondertage.Assign(sondertage);
    Tageskennung.clear();
    for (int n = 1; n < Sondertage.Count(); ++n) {
        const int wert = Sondertage.SondertagWert(n);
        if (wert == TSondertagesatz::kGilt) Tageskennung += 'X';
        if (wert == TSondertagesatz::kGiltNicht) Tageskennung += 'x';
    }
    if (Tageskennung.size() > 26) Tageskennung.resize(26);
    BrechpunktAnzahl = 0;
    FahrtAnzahl = 0;
    Zeitachsenlaenge = 0;
    ErsteZeit = 0;
    LetzteZeit = 0;
    GenannteSondertage.Clear();

    // The plans of the directions: the key with "H", with "R" and without a direction letter.
    const std::string grund = LinieOhneRichtung(linie);
    std::array<TRichtungsplan, 3> plaene;
    int anzahl = 0;
    for (const char* endung : {"H", "R", ""}) {
        auto plan = std::make_unique<TLinienPlan>(Haltestellen);
        if (!Gesamtfahrplan || !Gesamtfahrplan->LinienPlanLesen(grund + endung, vtag, *plan)) continue;
        // Read many times below: one array cell per time.
        plan->SetZeitenModell(1);
        Linie = LinieOhneRichtung(plan->Linie);
        VTag = plan->VTag;
        Fahrplanperiode = plan->Geltungszeit.substr(0, 7);
        plaene[static_cast<std::size_t>(anzahl++)].Plan = std::move(plan);
    }
    if (anzahl == 0) return 1;

    if (Anzeige) Anzeige->Zeigen("Bildfahrplan erstellen", "Brechpunkte bestimmen...");
    int ergebnis = 0;
    try {
        ergebnis = Bauen(plaene.data(), anzahl, bis, von);
    } catch (...) {
        if (Anzeige) Anzeige->Schliessen();
        throw;
    }
    if (Anzeige) Anzeige->Schliessen();
    return ergebnis;
}

bool TBildfahrplan::FahrtZaehlt(const TLinienPlan& plan, int fahrt, int bis, int von) {
    if (!plan.IstFahrtAktiv(fahrt)) return false;
    const int start = ZeitAn(plan, fahrt, plan.StartHStPos(fahrt, false));
    const int ziel = ZeitAn(plan, fahrt, plan.ZielHStPos(fahrt, false));
    if (start < 0 || start >= bis || ziel < 0 || ziel <= von) return false;
    // Without an asked list nothing is asked: an undefined special day counts as applying.
    static const TPlanerUmgebung umgebung;
    for (const std::int32_t nr : {plan.GetFussnote1(fahrt), plan.GetFussnoteFA(fahrt)}) {
        if (nr == 0 || !Fussnoten) continue;
        const TFussnote* fussnote = Fussnoten->FussnoteOderStandard(nr);
        if (!fussnote || fussnote->ST1.IsEmpty()) continue;
        // The answers depend on the day's values alone: each expression starts afresh.
        FAntworten.Clear();
        if (!BetriebstageAusdruckAuswerten(fussnote->Negation1, fussnote->ST1, Sondertage, false, FAntworten,
                                           nullptr, umgebung))
            return false;
    }
    return true;
}

void TBildfahrplan::SondertageMerken(const TLinienPlan& plan, int fahrt) {
    for (const std::int32_t nr : {plan.GetFussnote1(fahrt), plan.GetFussnoteFA(fahrt)}) {
        if (nr == 0 || !Fussnoten) continue;
        const TFussnote* fussnote = Fussnoten->FussnoteOderStandard(nr);
        if (!fussnote) continue;
        // The operators (AND, brackets, NOT) are no special days.
        for (int i = 0; i < fussnote->ST1.Count(); ++i)
            if (const std::int32_t t = fussnote->ST1[i]; Betriebstage::IstSondertagToken(t))
                GenannteSondertage.AddUnique(t < 0 ? -t : t);
    }
}

int TBildfahrplan::Bauen(TRichtungsplan* plaene, int anzahl, int bis, int von) {
    std::array<TBrechpunktListe, 4> richtung;  // 1..3
    for (int d = 1; d <= anzahl; ++d)
        richtung[static_cast<std::size_t>(d)] = RichtungsBrechpunkte(*plaene[d - 1].Plan, d, bis, von);

    TBrechpunktListe gesamt = richtung[1];
    if (anzahl >= 2) GegenrichtungWenden(richtung[2]);
    for (int d = 2; d <= anzahl; ++d) RichtungEinfuegen(gesamt, richtung[static_cast<std::size_t>(d)], d);
    PositionenOrdnen(gesamt);
    BrechpunkteUebernehmen(gesamt);
    if (BrechpunktAnzahl == 0) return 2;

    AnzeigeText("Fahrten bestimmen...");
    for (int d = 1; d <= anzahl; ++d) {
        const TLinienPlan& plan = *plaene[d - 1].Plan;
        for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
            if (!FahrtZaehlt(plan, f, bis, von)) continue;
            SondertageMerken(plan, f);
            if (FahrtAnzahl < MaxFahrten && FahrtAufnehmen(plan, d, f)) ++FahrtAnzahl;
        }
        EreignissePumpen();
    }
    if (FahrtAnzahl == 0) return 3;

    AnzeigeText("Fahrten verknüpfen...");
    FahrtenVerknuepfen();
    AnzeigeText("Zeitachse anpassen...");
    ZeitachseAnpassen();
    return 0;
}

std::vector<TBildfahrplanBrechpunkt> TBildfahrplan::RichtungsBrechpunkte(const TLinienPlan& plan, int d,
                                                                        int bis, int von) {
    TBrechpunktListe liste;
    const int zeilen = plan.GetHStAnz();
    if (zeilen <= 1) return liste;
    std::vector<char> zaehlt(static_cast<std::size_t>(plan.GetFahrtenAnzahl()) + 1, 0);
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f)
        zaehlt[static_cast<std::size_t>(f)] = FahrtZaehlt(plan, f, bis, von);
    for (int r = 1; r <= zeilen; ++r) {
        for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
            if (!zaehlt[static_cast<std::size_t>(f)]) continue;
            const bool mitte = r < zeilen && plan.IstGleicherHaltepunkt(r, r + 1) &&
                               ZeitAn(plan, f, r) >= 0 && ZeitAn(plan, f, r + 1) >= 0;
            if (plan.StartHStPos(f, false) == r) KandidatVormerken(liste, plan, d, r, f, TKandidat::Erste);
            if (mitte) KandidatVormerken(liste, plan, d, r, f, TKandidat::Mitte);
            if (plan.ZielHStPos(f, false) == r) KandidatVormerken(liste, plan, d, r, f, TKandidat::Letzte);
        }
        EreignissePumpen();
    }
    BrechpunktZeitenRunden(liste);
    return liste;
}

void TBildfahrplan::BrechpunkteUebernehmen(const std::vector<TBildfahrplanBrechpunkt>& gesamt) {
    BrechpunktAnzahl = static_cast<int>(gesamt.size());
    for (int k = 1; k <= BrechpunktAnzahl; ++k)
        Brechpunkte[static_cast<std::size_t>(k)] = gesamt[static_cast<std::size_t>(k - 1)];
    for (int k = BrechpunktAnzahl + 1; k <= MaxBrechpunkte; ++k)
        Brechpunkte[static_cast<std::size_t>(k)] = {};
    if (BrechpunktAnzahl == 0) return;
    ErsteZeit = gesamt.front().ErsteZeit;
    LetzteZeit = gesamt.front().LetzteZeit;
    for (const TBildfahrplanBrechpunkt& b : gesamt) {
        ErsteZeit = std::min(ErsteZeit, b.ErsteZeit);
        LetzteZeit = std::max(LetzteZeit, b.LetzteZeit);
    }
}

bool TBildfahrplan::FahrtAufnehmen(const TLinienPlan& plan, int d, int f) {
    const auto ds = static_cast<std::size_t>(d);
    TBildfahrplanFahrt& fahrt = Fahrten[static_cast<std::size_t>(FahrtAnzahl + 1)];
    fahrt = TBildfahrplanFahrt();
    for (int k = 1; k <= BrechpunktAnzahl; ++k) {
        const TBildfahrplanBrechpunkt& b = Brechpunkte[static_cast<std::size_t>(k)];
        // A time after 30:00 has no place on the axis: it counts as missing.
        int an = b.Zeile1[ds] ? ZeitAn(plan, f, b.Zeile1[ds]) : -1;
        int ab = b.Zeile2[ds] ? ZeitAn(plan, f, b.Zeile2[ds]) : -1;
        if (!AufDerAchse(an)) an = -1;
        if (!AufDerAchse(ab)) ab = -1;
        if (an < 0 && ab < 0) continue;
        TBildfahrplanEintrag& e = fahrt.Eintraege[static_cast<std::size_t>(++fahrt.Anzahl)];
        e.Brechpunkt = static_cast<std::uint8_t>(k);
        e.Ankunft = an < 0 ? 0 : an;
        e.Abfahrt = ab < 0 ? 0 : ab;
    }
    if (fahrt.Anzahl == 0) return false;
    fahrt.Kurs = plan.GetAttribute(f).Kurs.substr(0, 10);
    fahrt.Fussnote = plan.GetFussnote1(f);
    fahrt.Fussnote2 = plan.GetFussnoteFA(f);
    if (fahrt.Fussnote == 0) {
        fahrt.Fussnote = fahrt.Fussnote2;
        fahrt.Fussnote2 = 0;
    }
    FahrtEintraegeOrdnen(fahrt);
    return true;
}

void TBildfahrplan::FahrtenVerknuepfen() {
    // The course table of the timetable window holds no runs: its lookups of a course's run before and
    // after a trip find nothing, so every link is "none".
    for (int f = 1; f <= FahrtAnzahl; ++f) {
        Fahrten[static_cast<std::size_t>(f)].Start = {};
        Fahrten[static_cast<std::size_t>(f)].Ende = {};
    }
}

void TBildfahrplan::ZeitachseAnpassen() {
    for (int m = 0; m <= AchsenMinuten; ++m) Zeitachse[static_cast<std::size_t>(m)] = 2 * m;
    std::vector<int> zeiten;
    zeiten.reserve(static_cast<std::size_t>(FahrtAnzahl) * 2);
    for (int g = -1; g <= BrechpunktAnzahl; ++g) {
        zeiten.clear();
        for (int f = 1; f <= FahrtAnzahl; ++f) {
            const TBildfahrplanFahrt& fahrt = Fahrten[static_cast<std::size_t>(f)];
            if (fahrt.Anzahl < 1) continue;
            const auto& erster = fahrt.Eintraege[1];
            const auto& letzter = fahrt.Eintraege[static_cast<std::size_t>(fahrt.Anzahl)];
            if (g >= 1) {
                if (erster.Brechpunkt == g) zeiten.push_back(HHMMZuMinuten(erster.Abfahrt));
                continue;
            }
            if (fahrt.Anzahl < 2) continue;
            const bool steigend = erster.Brechpunkt < fahrt.Eintraege[2].Brechpunkt;
            const bool endetFallend =
                letzter.Brechpunkt < fahrt.Eintraege[static_cast<std::size_t>(fahrt.Anzahl - 1)].Brechpunkt;
            const bool startPasst = g == -1 ? steigend : !steigend;
            const bool endePasst = g == -1 ? endetFallend : !endetFallend;
            if ((fahrt.Start.Art == 1 || fahrt.Start.Art == 2) && startPasst)
                zeiten.push_back(HHMMZuMinuten(erster.Abfahrt));
            if ((fahrt.Ende.Art == 1 || fahrt.Ende.Art == 2) && endePasst)
                zeiten.push_back(HHMMZuMinuten(letzter.Ankunft));
        }
        std::sort(zeiten.begin(), zeiten.end());
        for (std::size_t i = 1; i < zeiten.size(); ++i) {
            const int a = zeiten[i - 1], b = zeiten[i];
            if (a == b || a < 0 || b > AchsenMinuten) continue;
            const int abstand =
                Zeitachse[static_cast<std::size_t>(b)] - Zeitachse[static_cast<std::size_t>(a)];
            if (abstand >= AchsenAbstand) continue;
            for (int m = b; m <= AchsenMinuten; ++m)
                Zeitachse[static_cast<std::size_t>(m)] += AchsenAbstand - abstand;
        }
    }
    Zeitachsenlaenge = Zeitachse[static_cast<std::size_t>(HHMMZuMinuten(LetzteZeit))] -
                       Zeitachse[static_cast<std::size_t>(HHMMZuMinuten(ErsteZeit))];
}

void TBildfahrplan::Strecken() {
    for (std::int32_t& wert : Zeitachse) wert = RundenInt(wert * 1.5);
    Zeitachsenlaenge = RundenInt(Zeitachsenlaenge * 1.5);
}

void TBildfahrplan::Stauchen() {
    for (std::int32_t& wert : Zeitachse) wert = RundenInt(wert / 1.5);
    Zeitachsenlaenge = RundenInt(Zeitachsenlaenge / 1.5);
}

int TBildfahrplan::AchsenEinheit(int hhmm) const {
    const auto minute = [](int zeit) {
        return static_cast<std::size_t>(std::clamp(HHMMZuMinuten(zeit), 0, AchsenMinuten));
    };
    return Zeitachse[minute(hhmm)] - Zeitachse[minute(ErsteZeit)] + 100;
}

int TBildfahrplan::BalkenMitte(int position) {
    return RundenInt(position / 100.0 * 750 + 125);
}
