#pragma once
// TFahrzeitheftTabelle: one table of the running-time booklet - a line and direction over the traffic-day
// types 1 to 3, its trips condensed into trip types (one column each, the minute of the hour in every
// row), the rows the stops in route order with arrival and departure rows of a stop kept apart. The table
// is thinned to at most 30 rows and 19 columns and draws itself on half a page.
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/IntegerListList.h"
#include "stop_timetables/modell/VerlaufTeile.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

class TEnhCanvas;
class TFahrtTypen;

class TFahrzeitheftTabelle : public TFahrzeitheftTabelleAusgabe {
public:
    static constexpr int MaxZeilen = 30;
    static constexpr int MaxSpalten = 19;
    static constexpr int KeineZeit = -1;

    TFahrzeitheftTabelle();
    ~TFahrzeitheftTabelle() override;

    std::string LinieMitRichtung;
    std::string Linie;
    std::string ExterneLinie;
    std::uint8_t Verkehrsmittel = 0;
    std::string GZeit;
    TVerlaufTeile Verlauf{true, true};
    TIntegerList Zeilen;
    TIntegerList ZeilenHaltepunkte;
    TIntegerList ZeilenFett;
    TIntegerListList Spalten;

    // Builds the table of the line key from the store; an empty key leaves it empty.
    void Aufbauen(const std::string& linie);
    void Leeren();
    bool IstLeer() const override;
    void Drucken(TEnhCanvas& canvas, int versatz) override { Zeichnen(canvas, versatz); }
    // Draws the table with its top at the offset in centimetres; the canvas is in metric mapping.
    void Zeichnen(TEnhCanvas& canvas, double versatzCm);

    int ZeilenAnzahl() const { return Zeilen.Count(); }
    int SpaltenAnzahl() const { return Spalten.Count(); }
    int Zelle(int spalte, int zeile) const { return Spalten.Items(spalte)->Get(zeile); }

    // Rows i and i + 1 are the arrival and departure row of one stopping point.
    bool IstDoppelzeile(int i) const;
    void DoppelzeilenAbgleichen();
    // Another cell of the column than the row (and its partner row, -1 none) holds a smaller time, or the
    // same time in an earlier row; HatSpaetereZeit the same with a greater time or a later row.
    bool HatFruehereZeit(int spalte, int zeile, int zeit, int partner = -1) const;
    bool HatSpaetereZeit(int spalte, int zeile, int zeit, int partner = -1) const;
    // At most two passes, each dropping removable rows chosen by the seeded generator.
    void ZeilenAusduennen(int grenze = MaxZeilen);
    // Two passes merging columns with equal running times.
    void SpaltenZusammenfassen(int grenze = MaxSpalten);
    bool GleicheForm(int a, int b) const;
    bool GleicheFahrzeiten(int a, int b) const;
    int ErsteZeit(int spalte) const;
    // The cell holds no time but its column holds one above and one below it: the trip passes there.
    bool ZwischenZeiten(int spalte, int zeile) const;
    // The column numbers of the heading: equal running times share a number, another shape starts at 1.
    TIntegerList SpaltenNummern() const;

    // The generator of the thinning: seed := seed * 134775813 + 1 (mod 2^32), then the upper 32 bits of
    // seed * n.
    static int Zufall(std::uint32_t& seed, int n);

private:
    void TypenEinfuegen(const TFahrtTypen& typen);
    void ZeileLoeschen(int zeile);
};

// The footer of a booklet page: "Erstellt mit Quorada 5.4s – " and the product's web host.
std::string FahrzeitheftFusszeile();
