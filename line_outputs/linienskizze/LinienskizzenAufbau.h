#pragma once
// TLinienskizzenAufbau: fills a line sketch from the whole-timetable store - the routes of lines (whole
// lines, one trip between two rows, a walking leg, the legs of a journey with their marking), the grey
// background stops and the tariff-zone plan. The line-sketch window owns one with its sketch, its stop
// list and its progress window; tests and tools use it without any window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/DruckObjekte.h"

class TIntegerList;
class TLinienskizze;
class THaltestellen;
class TLinienPlan;
class TPunktBeschriftung;
class TTarifzonenplanDaten;

// The progress window of the filling: opened with its caption (the sketch window is disabled meanwhile),
// its text set per plan, closed at the end in every case (the sketch window enabled again).
class TSkizzenFortschritt : public TDruckFortschritt {
public:
    virtual void Oeffnen(const std::string& titel) = 0;
    virtual void Schliessen() = 0;
};

class TLinienskizzenAufbau {
public:
    // hstListe may be nullptr (then nothing is added and an error box says so); fortschritt may be nullptr.
    TLinienskizzenAufbau(TLinienskizze& skizze, const THaltestellen* hstListe, TSkizzenFortschritt* fortschritt);

    // Easting / northing of a point number: -1 for 0; the stop's coordinates, else the support point's,
    // else -1.
    std::int32_t PunktX(std::int32_t nummer) const;
    std::int32_t PunktY(std::int32_t nummer) const;

    // Adds the routes of the lines (a comma or blank separated text of line keys; a key without direction
    // stands for itself and both directions) for the day type (0: types 1 to 3), limited to one trip
    // (0: all) and cut at the rows von and bis (0: no cut). fussweg: a walking leg from row von to row bis.
    // markierung: which route ends are green (1 the last, 2 the first, 3 both, 4 every end point).
    // zonen: the tariff-zone choice for the data plans of types 8 and 9.
    void LinienHinzufugen(const std::string& linien, int vtag, int fahrt, int vonZeile, int bisZeile,
                          bool fussweg, int markierung, const TTarifzonenplanDaten* zonen);
    // Adds every stop flagged O with coordinates as a grey level-5 point and label.
    void HintergrundHaltestellenLaden();
    // Replaces the sketch by the tariff-zone plan of the zones and modes.
    void TarifzonenplanZeigen(const TTarifzonenplanDaten& zonen);

    // How plans are fetched (the store by default; tests count the look-ups through it). The fetcher of
    // the types 8 and 9 builds dynamic tariff plans on demand.
    std::function<std::shared_ptr<TLinienPlan>(const std::string& linie, int vtag)> PlanHolen;
    // Called after the tariff-zone plan is built (the window repaints).
    std::function<void()> Neuzeichnen;

private:
    // The routes of one plan: one per distinct point sequence of its trips (the trip given, or every
    // active trip; in the data plans of types 8 and 9 every trip column of data kind 1). A data plan's trip
    // gives its stops in the chosen zones, a walking leg its rows von and bis, any other trip its stops
    // between the rows von and bis.
    void PlanHinzufuegen(const TLinienPlan& plan, int fahrt, int vonZeile, int bisZeile, bool fussweg,
                        int markierung, const TTarifzonenplanDaten* zonen);
    // Completes the point sequence of a trip (stop numbers, support points, 0 for a gap): no gaps at its
    // ends, the support points between neighbours, rail stations at their track-side position.
    void FolgeVervollstaendigen(const TLinienPlan& plan, std::vector<std::int32_t>& folge) const;
    // Adds a point sequence as a route: a point per number with coordinates (a gap point for 0; a number
    // without coordinates dots the line from the point before), with its level, colours and label. The
    // route is kept when it has more than one point.
    void RouteHinzufuegen(const TLinienPlan& plan, const std::vector<std::int32_t>& folge,
                          const TIntegerList& fett, int markierung);
    // A stop label's texts: the stop's name without its marker character (and, for a rail station at its
    // track-side position, without its station prefix), and its break-point text for the transport mode.
    void HaltestelleBenennen(TPunktBeschriftung& label, int vmittel) const;
    // A label is added when no label has its number; it replaces one of a higher level, else it is dropped.
    void BeschriftungEintragen(std::unique_ptr<TPunktBeschriftung> label);

    TLinienskizze& FSkizze;
    const THaltestellen* FHStListe;
    TSkizzenFortschritt* FFortschritt;
};
