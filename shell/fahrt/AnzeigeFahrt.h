#pragma once
// The form in which the result window shows one journey: a flat list of points, each the start of a leg,
// an intermediate stop or the end of a leg, numbered from 1, with the journey's day values, its distances
// and its fare data. Built from a found journey (TFahrt); on the user's request it fills in the
// intermediate stops of a leg from the line timetable (all of them, only the penultimate stop, or only
// the stops that carry a timetable remark), removes them again and writes the shown ones back into the
// journey. The fare query along the route lives in AnzeigeFahrtTarif.cpp.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/FahrtZeile.h"
#include "planner/fahrt/TarifDaten.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/plaene/LinienPlanAttribute.h"

class QObject;
class TBesondereLinien;
class TFahrplanAnmerkungen;
class TFahrpreise;
class TGesamtfahrplan;
class TGrundEinstellungen;
class THaltestellen;
class TLinienMerkmale;
class TStutzpunktStrecken;
class TTarifPunkte;
class TTarifStreckenRechner;
class TTarifzonenErganzungen;

// What the display model reads of the loaded timetable system. Pointers are not owned; a missing table
// answers as an empty one (no plans, no remarks, no distances, no fares).
struct TAnzeigeFahrtUmgebung {
    const THaltestellen* Haltestellen = nullptr;
    TGesamtfahrplan* Gesamtfahrplan = nullptr;
    const TFahrplanAnmerkungen* FahrplanAnmerkungen = nullptr;
    const TLinienMerkmale* LinienMerkmale = nullptr;
    const TStutzpunktStrecken* StutzpunktStrecken = nullptr;
    const TGrundEinstellungen* Grundeinstellungen = nullptr;
    const TFahrpreise* Fahrpreise = nullptr;
    const TTarifzonenErganzungen* TarifzonenErganzungen = nullptr;
    const TBesondereLinien* BesondereLinien = nullptr;
    // The computations over a route's tariff points (fare level, zone searches); none: legs with a tariff
    // plan cannot be priced, and the fare parts stay empty unless a message applies.
    const TTarifStreckenRechner* Tarifrechner = nullptr;
};

// The display model's view of the global objects of the loaded system, with the installed fare computations.
TAnzeigeFahrtUmgebung AnzeigeFahrtUmgebungBinden();

// One point of the shown journey: what the result window needs of a leg's start or end, or of an
// intermediate stop.
class TFahrtPunkt {
public:
    static constexpr int ArtStart = 1;
    static constexpr int ArtZwischenhalt = 2;
    static constexpr int ArtEnde = 3;

    void Assign(const TFahrtPunkt& quelle) { *this = quelle; }

    int Art = 0;                    // 1 leg start, 2 intermediate stop, 3 leg end
    std::string Linie;              // line name with its direction letter
    std::string LinieWahr;          // the line's true name, as the journey keeps it
    std::uint8_t VMittel = 0;       // transport mode of the line (14 footpath, 12 night bus)
    std::int32_t HSt = 0;           // stop number as the search uses it
    std::int32_t WHSt = 0;          // the real stop number
    std::int32_t Zeit = 0;          // hhmm
    std::int32_t Pos = 0;           // row of the stop in the line plan
    std::int32_t HStByte = 0;       // stop flags word of the row; bits 9-13 the stop-point letter
    std::int32_t HStAttr = 0;       // stop-row attribute; low 16 bits (signed) the stop's footnote
    std::string Gleis;              // platform text (leg start and end)
    std::int32_t Endstation = 0;    // terminus of the trip (search number)
    std::int32_t WEndstation = 0;   // terminus of the trip (real number)
    std::int32_t Fussnote = 0;      // of the trip
    std::int32_t LinFussnote = 0;   // of the line
    char Einstieg = ' ';            // boarding-position letter, blank when none
    std::int32_t MinUmstZeit = 0;
    std::int32_t MinUmstZeitOhneErh = 0;
    std::int32_t KnappHinweis = 0;  // tight-transfer hint 1 or 2
    std::int32_t FahrtByte = 0;     // 0x40 telephone booking only, 0x80 low-floor trip
    std::int32_t EndHB = 0;         // stop flags of the trip's terminus row
    std::int32_t LB = 0;            // leg flags: 1 bicycles carried, 2 WLAN on board
    std::int32_t FahrtNr = 0;       // trip number in the line plan
    bool Vortag = false;            // the trip is one of the day before's plan (TTeilFahrt::TFVortag)
    bool Weiterfahrt = false;       // leg start: the leg goes on in the vehicle of the leg before
                                    // (BleibtImFahrzeug)
    std::int32_t ZwischenZiel = 0;  // first intermediate destination of the leg, 0 when none
    TFahrtattribut FahrtAttribute;
    bool BedarfHaltAus = false;     // served only on request and only for alighting
    bool FahrzeugWechsel = false;   // a vehicle-change note applies here
    std::string FahrzeugWechselText;

    // The stop footnote: the low 16 bits of HStAttr read as a signed number.
    std::int32_t HStFussnote() const { return HStAttributFussnote(HStAttr); }
    // The stop-point letter of HStByte, 0 when none.
    char Haltepunkt() const;
};

class TFahrtPunkte : public TMyList<TFahrtPunkt> {};

class TAnzeigeFahrt {
public:
    static constexpr int MaxPunkte = 600;
    // Pseudo stops of an address search.
    static constexpr std::int32_t StartpunktHSt = 32001;
    static constexpr std::int32_t ZielpunktHSt = 32002;
    // Modes of ZwischenhalteEinfugen.
    static constexpr int ZwischenhalteAlle = 0;
    static constexpr int ZwischenhalteVorletzter = 1;
    static constexpr int ZwischenhalteMitAnmerkung = 2;

    explicit TAnzeigeFahrt(const TAnzeigeFahrtUmgebung& umgebung);
    ~TAnzeigeFahrt();
    TAnzeigeFahrt(const TAnzeigeFahrt&) = delete;
    TAnzeigeFahrt& operator=(const TAnzeigeFahrt&) = delete;

    // Rebuilds the model from the journey. The fare data and distances come from the journey when it
    // holds fare data; else the fare query runs (without fares when the basic setting
    // FAusgabeTarifHinweise is off) and its results are stored into the journey.
    void AusFahrt(TFahrt& fahrt, QObject* fenster);
    // No points, no legs, no places, no fare data, distances -1, no footnotes.
    void Clear();

    int Anzahl() const { return FPunkte.Count(); }
    // Point i (1 to n); nullptr outside.
    TFahrtPunkt* Punkt(int i) const;
    // Stores the point at i (1 to n), freeing the old one; a position outside frees the point.
    void SetPunkt(int i, std::unique_ptr<TFahrtPunkt> punkt);
    // Inserts at i (1 to n + 1); false (and the point freed) when 600 points exist or i is outside.
    bool Einfugen(int i, std::unique_ptr<TFahrtPunkt> punkt);
    // Frees point i and closes the gap.
    void Loschen(int i);

    // Fussnoten := the line footnotes, the trip footnotes and trip-attribute footnotes of the leg starts
    // and the stop footnotes of all points, each once.
    void FussnotenSammeln();
    // Distanz, LuftLinieStartZiel, DistanzExakt from the real stops; returns DistanzExakt.
    bool EntfernungenErmitteln();

    // Fills in the intermediate stops of the leg at point i from its line plan (mode 0 all, 1 the
    // penultimate stop, 2 the stops with a remark); messages name a missing plan or trip.
    void ZwischenhalteEinfugen(int i, int modus);
    // Mode 2 for every leg that shows no intermediate stops: the stops that carry a remark, as the result
    // window shows a journey.
    void AnmerkungsZwischenhalteEinfuegen();
    // Removes every intermediate stop of the leg containing point i.
    void ZwischenhalteEntfernen(int i);
    // Removes point i when it is an intermediate stop strictly inside the list.
    void ZwischenhaltLoschen(int i);
    // Point i is an intermediate stop, a leg start followed by one or a leg end preceded by one.
    bool HatZwischenhalte(int i) const;
    // The shown intermediate stops become the journey's intermediate stops, leg by leg.
    void ZwischenhalteZurueckschreiben(TFahrt& fahrt) const;

    // Distances and the fare query (AnzeigeFahrtTarif.cpp). fenster owns the zone search's progress
    // window; ohneTarife computes the distances alone; ziel (optional) receives the route's tariff points.
    void TarifErmitteln(QObject* fenster, bool ohneTarife, TTarifPunkte* ziel);

    // Last point's time minus first point's time (hhmm, computed in minutes) when the list runs from a
    // leg start to a leg end; else 0.
    std::int32_t Fahrzeit() const;

    bool HatEinzelTarif() const { return Tarifdaten.EinzelTarifDaten.Vorhanden(); }
    bool HatZeitTarif() const { return Tarifdaten.ZeitTarifDaten.Vorhanden(); }
    bool HatSchulerTarif() const { return Tarifdaten.SchulerTarifDaten.Vorhanden(); }
    bool HatBedarfHaltAus() const;
    bool HatTelefonFahrt() const;        // a trip runs only on telephone booking (FahrtByte 0x40)
    bool HatKnappHinweis1() const;
    bool HatKnappHinweis2() const;
    bool HatBedarfshaltestelle() const;  // HStByte bit 2
    bool HatGleise() const;
    // The capital stop-point letters of all leg starts, each once, alphabetically; false when none.
    bool Haltepunkte(std::string& buchstaben) const;
    // Whether the ticket assistant's choice "nicht Mo-Fr von 6 bis &9 Uhr" applies to the journey.
    bool AusserhalbMoFr6bis9() const;

    std::unique_ptr<TOrt> Start;
    std::unique_ptr<TOrt> Ziel;
    int TeilFahrtenAnzahl = 0;
    std::uint8_t TagArt = 0;
    std::int32_t VTagV = 0;
    std::int32_t VTag = 0;
    std::int32_t FTag = 0;
    TDateTime VDatum = 0;
    TDateTime FDatum = 0;
    std::string GZeit;
    bool EndetNachMitternacht = false;
    bool BeginntInDerNacht = false;
    bool MitFahrrad = false;  // some leg carries bicycles
    bool MitWLAN = false;     // some leg has WLAN on board
    TTarifDaten Tarifdaten;
    std::int32_t Distanz = -1;  // metres, -1 when it cannot be determined
    bool DistanzExakt = false;
    std::int32_t LuftLinieStartZiel = -1;
    TIntegerList Fussnoten;

private:
    // The fare query proper, between saving and restoring the points.
    void TarifAbfrage(QObject* fenster, TTarifPunkte* ziel);
    // The message box of the model.
    static void Meldung(const std::string& text);
    // The start of the leg at point i (its end names it too) when a vehicle runs it, else 0.
    int FahrzeugLegAn(int i) const;

    TAnzeigeFahrtUmgebung FUmgebung;
    TFahrtPunkte FPunkte;
};
