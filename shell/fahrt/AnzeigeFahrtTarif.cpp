// The fare query of the journey display: all intermediate stops shown for the time of the query, the
// distances, then the route's tariff points leg by leg and from them the single fare, the season-ticket
// and the pupil-ticket advice, or the reason why one of them cannot be given.
#include "shell/fahrt/AnzeigeFahrtTarif.h"

#include <vector>

#include "fares/TarifPunkte.h"
#include "foundation/system/BeimVerlassen.h"
#include "planner/fahrt/TarifZustand.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/Fahrpreise.h"

namespace {

const TTarifStreckenRechner*& Rechner() {
    static const TTarifStreckenRechner* rechner = nullptr;
    return rechner;
}

constexpr std::int32_t kTarifTagesart = 8;

bool FusswegOderKostenlos(const TFahrtPunkt& p) {
    return p.VMittel == vmFussweg || IstKostenloseLinie(p.Linie);
}

// Adds the values of the other group that this one lacks, while it has room.
void WerteZusammenfuehren(TTarifWerte& gruppe, const TTarifWerte& andere) {
    for (int i = 0; i < andere.Anzahl && i < TTarifWerte::MaxAnzahl; ++i) {
        const std::int32_t wert = andere.Werte[static_cast<std::size_t>(i)];
        bool vorhanden = false;
        for (int j = 0; j < gruppe.Anzahl; ++j)
            vorhanden = vorhanden || gruppe.Werte[static_cast<std::size_t>(j)] == wert;
        if (!vorhanden && gruppe.Anzahl < TTarifWerte::MaxAnzahl) gruppe.Anhaengen(wert);
    }
}

bool IstAbschnitt(std::int32_t n) {
    return n >= 1 && n <= 99;
}

// Joins the leg's points to the route at their common stop: the areas and zones of both junction points
// are merged into each other, and the leg's first section takes the route's last section number; a
// section of the leg that then carries that number takes one the leg does not use yet.
void Anschliessen(const TTarifPunkte& route, TTarifPunkte& teil) {
    if (route.Count() < 2 || teil.Count() == 0) return;
    TTarifPunkt& letzter = *route.Items(route.Count() - 1);
    TTarifPunkt& erster = *teil.Items(0);
    const TTarifWerte bereiche = letzter.Tarifbereiche;
    const TTarifWerte zonen = letzter.Tarifzonen;
    WerteZusammenfuehren(letzter.Tarifbereiche, erster.Tarifbereiche);
    WerteZusammenfuehren(letzter.Tarifzonen, erster.Tarifzonen);
    WerteZusammenfuehren(erster.Tarifbereiche, bereiche);
    WerteZusammenfuehren(erster.Tarifzonen, zonen);

    const std::int32_t alt = erster.Zahlgrenze;
    const std::int32_t neu = letzter.Zahlgrenze;
    if (!IstAbschnitt(alt) || !IstAbschnitt(neu) || alt == neu) return;
    int i = 0;
    for (; i < teil.Count() && teil.Items(i)->Zahlgrenze == alt; ++i) teil.SetZahlgrenze(i, neu);
    if (i >= teil.Count() || teil.Items(i)->Zahlgrenze != neu) return;
    const std::int32_t frei = teil.NeueZahlgrenzenNummer();
    for (; i < teil.Count() && teil.Items(i)->Zahlgrenze == neu; ++i) teil.SetZahlgrenze(i, frei);
}

}  // namespace

const TTarifStreckenRechner* TarifStreckenRechnerSetzen(const TTarifStreckenRechner* rechner) {
    const TTarifStreckenRechner* alt = Rechner();
    Rechner() = rechner;
    return alt;
}

const TTarifStreckenRechner* InstallierterTarifStreckenRechner() {
    return Rechner();
}

void TAnzeigeFahrt::TarifErmitteln(QObject* fenster, bool ohneTarife, TTarifPunkte* ziel) {
    Tarifdaten.Clear();
    // The shown points come back whatever happens below.
    std::vector<std::unique_ptr<TFahrtPunkt>> gesichert;
    for (int i = 1; i <= Anzahl(); ++i) {
        auto kopie = std::make_unique<TFahrtPunkt>();
        kopie->Assign(*Punkt(i));
        gesichert.push_back(std::move(kopie));
    }
    TBeimVerlassen zurueck([this, &gesichert] {
        FPunkte.Clear();
        for (auto& p : gesichert) FPunkte.Add(std::move(p));
    });

    for (int i = 1; i <= Anzahl(); ++i) {
        if (Punkt(i)->Art != TFahrtPunkt::ArtStart) continue;
        ZwischenhalteEntfernen(i);
        ZwischenhalteEinfugen(i, ZwischenhalteAlle);
    }
    EntfernungenErmitteln();
    if (ohneTarife) return;
    TarifAbfrage(fenster, ziel);
}

namespace {

// Every point of the journey is a footpath or a free line.
bool NurFusswegeOderKostenlos(const TAnzeigeFahrt& fahrt) {
    for (int i = 1; i <= fahrt.Anzahl(); ++i)
        if (!FusswegOderKostenlos(*fahrt.Punkt(i))) return false;
    return true;
}

// The legs as (start, end) point positions.
std::vector<std::pair<int, int>> Teilstrecken(const TAnzeigeFahrt& fahrt) {
    std::vector<std::pair<int, int>> teile;
    for (int i = 1; i <= fahrt.Anzahl(); ++i) {
        if (fahrt.Punkt(i)->Art != TFahrtPunkt::ArtStart) continue;
        int e = i + 1;
        while (fahrt.Punkt(e) && fahrt.Punkt(e)->Art != TFahrtPunkt::ArtEnde) ++e;
        if (fahrt.Punkt(e)) teile.emplace_back(i, e);
    }
    return teile;
}

// The stops of the leg from point s to point e, each stop once where the points stay at it.
std::vector<std::int32_t> Haltfolge(const TAnzeigeFahrt& fahrt, int s, int e) {
    std::vector<std::int32_t> folge{fahrt.Punkt(s)->WHSt};
    for (int j = s + 1; j < e; ++j) {
        const TFahrtPunkt& p = *fahrt.Punkt(j);
        const TFahrtPunkt& vor = *fahrt.Punkt(j - 1);
        if (p.WHSt != vor.WHSt || p.Haltepunkt() != vor.Haltepunkt()) folge.push_back(p.WHSt);
    }
    folge.push_back(fahrt.Punkt(e)->WHSt);
    return folge;
}

// What one leg (its first point and its stops) adds to the route: its tariff points joined on, or why
// it cannot.
enum class TTeilErgebnis { Angefuegt, KeinTarifplan, KeinRechner, KeinLinienweg };
TTeilErgebnis TeilAnfuegen(const TAnzeigeFahrtUmgebung& umgebung, const TFahrtPunkt& start,
                           const std::vector<std::int32_t>& folge, TTarifPunkte& route) {
    std::shared_ptr<TLinienPlan> plan;
    if (umgebung.Gesamtfahrplan)
        plan = umgebung.Gesamtfahrplan->LinienPlanHolenOderAnlegen(
            start.Linie, kTarifTagesart, umgebung.TarifzonenErganzungen, umgebung.BesondereLinien);
    if (!plan) return TTeilErgebnis::KeinTarifplan;
    if (!umgebung.Tarifrechner) return TTeilErgebnis::KeinRechner;
    TTarifPunkte teil;
    THStTeilstrecken teilstrecken;
    if (!umgebung.Tarifrechner->AusTarifplanErmitteln(teil, *plan, folge, teilstrecken))
        return TTeilErgebnis::KeinLinienweg;
    route.LinieHinzufugen(start.Linie,
                          start.FahrtAttribute.Linie.empty() ? start.LinieWahr : start.FahrtAttribute.Linie,
                          start.VMittel, start.FahrtNr, route.Count(), &teilstrecken);
    Anschliessen(route, teil);
    for (int j = 0; j < teil.Count(); ++j) {
        auto punkt = std::make_unique<TTarifPunkt>();
        punkt->Assign(*teil.Items(j));
        route.Add(std::move(punkt));
    }
    return TTeilErgebnis::Angefuegt;
}

// The single fare of the route: fare level, price and machine keys of the fare period.
void EinzeltarifErmitteln(const TTarifStreckenRechner& rechner, const TTarifPunkte& route,
                          const TFahrpreise* fahrpreise, std::int32_t periode, TEinzelTarifDaten& einzel) {
    int regel = 0;
    einzel.QDPreisstufen = rechner.PreisstufeErmitteln(route, regel);
    if (fahrpreise) {
        const double preis = fahrpreise->Preis(einzel.QDPreisstufen, periode);
        einzel.PreisEUR = preis > 0 ? preis : 0.0;
        einzel.Tasten = fahrpreise->TastenText(einzel.QDPreisstufen, periode);
    }
    einzel.Preisbereich = static_cast<std::uint8_t>(regel);
}

// The season-ticket and the pupils' advice. A zone search that ended early (cancelled, or a circular
// route) leaves only part of the combinations: no pupils' advice is derived from them.
void ZeitUndSchuelertarifErmitteln(const TTarifStreckenRechner& rechner, TTarifPunkte& route,
                                   TTarifDaten& daten) {
    rechner.ZeitkartenErmitteln(route, daten.ZeitTarifDaten);
    const TZeitTarifDaten& zeit = daten.ZeitTarifDaten;
    if (zeit.TarifzonenAnzahl != 0 && zeit.TarifzonenKombinationen.Count() > 0)
        rechner.SchuelerkartenErmitteln(route, daten.ZeitTarifDaten, daten.SchulerTarifDaten);
    else
        SchulerOhneTarifzonenSetzen(daten);
}

// What building the route from the legs found.
struct TRoutenBefund {
    TTarifZustand Zustand = TTarifZustand::Auskunft;
    std::string Linie;         // the line without tariff data or without its line route
    bool Unberechnet = false;  // a leg has a tariff plan but no computations are installed
};

// The legs' tariff points appended to the route; a footpath or free leg at either end is left out, and a
// journey of footpaths and free legs only has no route.
TRoutenBefund TeileAnfuegen(const TAnzeigeFahrt& fahrt, const TAnzeigeFahrtUmgebung& umgebung,
                            TTarifPunkte& route) {
    TRoutenBefund befund;
    if (NurFusswegeOderKostenlos(fahrt)) {
        befund.Zustand = TTarifZustand::NurFusswegeOderKostenlos;
        return befund;
    }
    const std::vector<std::pair<int, int>> teile = Teilstrecken(fahrt);
    for (std::size_t k = 0; k < teile.size(); ++k) {
        const auto [s, e] = teile[k];
        const TFahrtPunkt& start = *fahrt.Punkt(s);
        if ((k == 0 || k + 1 == teile.size()) && FusswegOderKostenlos(start)) continue;

        switch (TeilAnfuegen(umgebung, start, Haltfolge(fahrt, s, e), route)) {
            case TTeilErgebnis::KeinTarifplan:
                befund.Zustand = TTarifZustand::KeineTarifdaten;
                befund.Linie = start.LinieWahr;
                break;
            case TTeilErgebnis::KeinRechner:
                befund.Unberechnet = true;
                break;
            case TTeilErgebnis::KeinLinienweg:
                befund.Zustand = TTarifZustand::LinienwegFehlt;
                befund.Linie = start.LinieWahr;
                break;
            case TTeilErgebnis::Angefuegt:
                break;
        }
    }
    return befund;
}

}  // namespace

void TAnzeigeFahrt::TarifAbfrage(QObject* fenster, TTarifPunkte* ziel) {
    const TTarifStreckenRechner* rechner = FUmgebung.Tarifrechner;
    TTarifPunkte route;
    route.Besitzerfenster = fenster;
    route.Tarifart = kTarifTagesart;
    route.Fahrplanperiode = GZeit;
    route.Abfahrtszeit = Anzahl() > 0 ? Punkt(1)->Zeit : -1;
    route.Ankunftszeit = Anzahl() > 0 ? Punkt(Anzahl())->Zeit : -1;
    route.Verkehrstagart = VTag;

    const TRoutenBefund befund = TeileAnfuegen(*this, FUmgebung, route);
    TTarifZustand zustand = befund.Zustand;
    const bool unberechnet = befund.Unberechnet;

    if (zustand == TTarifZustand::Auskunft && rechner && !unberechnet && rechner->EnthaeltRundfahrt(route))
        zustand = TTarifZustand::Rundfahrt;

    const bool beratung = TarifZustandSetzen(Tarifdaten, zustand, befund.Linie);
    if (ziel) ziel->Assign(route);
    if (!rechner || unberechnet) return;

    const std::int32_t periode =
        FUmgebung.Grundeinstellungen ? FUmgebung.Grundeinstellungen->TarifPeriode : -1;
    if (zustand == TTarifZustand::Auskunft)
        EinzeltarifErmitteln(*rechner, route, FUmgebung.Fahrpreise, periode, Tarifdaten.EinzelTarifDaten);
    if (!beratung) return;
    ZeitUndSchuelertarifErmitteln(*rechner, route, Tarifdaten);
    if (ziel) ziel->Assign(route);
}
