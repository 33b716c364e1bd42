#pragma once
// TLinienskizze: a line sketch - routes of lines as polylines on the stops' Gauss-Krüger coordinates,
// grey background stops, stop labels, boundary polygons (0 the city boundary, the further ones the large
// area) and static area labels, with two title lines and the sketch's properties. Abbilden fits the
// sketch into a drawing area (drawing units, y downwards, north up); Zeichnen draws it on a TEnhCanvas in
// eight layers and places the stop labels so that no two overlap.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/druck/DruckObjekte.h"
#include "line_outputs/linienskizze/SkizzenBeschriftungen.h"
#include "line_outputs/linienskizze/SkizzenPolygone.h"
#include "settings/programm/LinienskizzenEigenschaften.h"

class TEnhCanvas;

// The fixed extent of a sketch without routes and boundaries.
constexpr std::int32_t SkizzeStandardMinX = 3473583;
constexpr std::int32_t SkizzeStandardMaxX = 3659265;
constexpr std::int32_t SkizzeStandardMinY = 5871981;
constexpr std::int32_t SkizzeStandardMaxY = 5994503;

// The footer: product text (followed by the product's web address) and the boundary data's attribution.
inline constexpr const char* SkizzeFusstext = "Erstellt mit Quorada 5.4s, ";
inline constexpr const char* SkizzeGrenzenQuelle = "Gebietsgrenzen: Beispieldaten";

// Where the footer texts and the scale bar go, in drawing units (from the results of Abbilden and the
// canvas's measure of the texts). The bar keeps its place in the middle of the footer when that is clear of
// both footer texts; else it moves to the middle of the space between them, and where that is too narrow it
// goes below the footer line, so nothing is drawn over anything else.
struct TSkizzenFusszeile {
    int Grundlinie = 0;          // baseline of the footer texts
    int LinksAnfang = 0;         // product text
    int LinksEnde = 0;
    int RechtsAnfang = 0;        // attribution
    int RechtsEnde = 0;
    int MassstabMitte = 0;       // centre of the bar
    int MassstabGrundlinie = 0;  // baseline of the bar's text
    int MassstabLinks = 0;       // left end of the bar
    int MassstabRechts = 0;      // right end of the bar's text
    int MassstabOben = 0;        // top of the bar's end ticks
};

class TLinienskizze : public TDruckObjekt {
public:
    TLinienskizze();
    ~TLinienskizze() override;
    TLinienskizze(const TLinienskizze&) = delete;
    TLinienskizze& operator=(const TLinienskizze&) = delete;

    // Empties the stop labels, the routes and the background stops.
    void Leeren();
    const std::string& TitelFarbig() const { return TitelFarbigText.empty() ? Titel : TitelFarbigText; }
    const std::string& UntertitelFarbig() const {
        return UntertitelFarbigText.empty() ? Untertitel : UntertitelFarbigText;
    }

    // The map extent: route points (not gaps), then every boundary polygon with the large area, else
    // polygon 0 with the city boundary; the default area when nothing counted; 100 m either side of a
    // single coordinate.
    void AusdehnungBestimmen(std::int32_t& minX, std::int32_t& minY, std::int32_t& maxX, std::int32_t& maxY,
                             bool stadtgrenze, bool grossraum) const;
    // Fits the extent into (links, oben, rechts, unten) and sets every screen position, the title and
    // footer lines, the frame and the scale bar.
    void Abbilden(int links, int oben, int rechts, int unten, int titelAbstand, int fussAbstand,
                  std::int32_t minX, std::int32_t minY, std::int32_t maxX, std::int32_t maxY);
    // The screen position lies inside the frame (edges included).
    bool ImRahmen(const TSimplePunkt& punkt) const;
    // Draws everything from the screen positions of the last Abbilden.
    void Zeichnen(TEnhCanvas& canvas, bool farbig, double zoom, bool rahmen);
    // The places of footer and scale bar for the last Abbilden; sets the canvas's font to the footer's.
    TSkizzenFusszeile FusszeileAnordnen(TEnhCanvas& canvas, double zoom) const;

    TPolygone Routen;
    TPolygon HintergrundHaltestellen;
    TPunktBeschriftungen HStBeschriftungen;
    TPolygone Grenzen;
    TBeschriftungen Gebietsbeschriftungen;
    std::string Titel;
    std::string Untertitel;
    std::string TitelFarbigText;
    std::string UntertitelFarbigText;
    TLinienskizzenEigenschaften Eigenschaften;
    // The font of titles, footer, scale bar and area labels (the plan font of the settings).
    std::string Planschrift = "Arial";

    // Results of Abbilden.
    std::int32_t TitelY = 0;
    std::int32_t FussY = 0;
    std::int32_t RahmenLinks = 0;
    std::int32_t RahmenOben = 0;
    std::int32_t RahmenRechts = 0;
    std::int32_t RahmenUnten = 0;
    std::int32_t MassstabLaenge = 0;
    std::string MassstabText;

private:
    void BeschriftungenZeichnen(TEnhCanvas& canvas, bool farbig);
    bool BeschriftungPruefen(TEnhCanvas& canvas, int index, int links, int unten, int w, int h) const;
};

// The scale-bar text of a length in metres: kilometres as the shortest decimal text with a comma, " km".
std::string MassstabTextVonMetern(std::int64_t meter);
