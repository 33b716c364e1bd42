// The drawing of a stop timetable: the entry of THaltestellenfahrplan and the order of the page's areas.
#include <tuple>
#include <utility>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/Farben.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"

namespace {

// The route column as it was before the drawing: the row limit thins the timetable's column, and the
// timetable must come out of the drawing unchanged, also when an area raises.
class TKolonneZurueck {
public:
    explicit TKolonneZurueck(TKolonne& kolonne) : FKolonne(kolonne), FGekurzt(kolonne.Gekurzt) {
        FKopie.Assign(&kolonne);
    }
    ~TKolonneZurueck() {
        FKolonne.Assign(&FKopie);
        FKolonne.Gekurzt = FGekurzt;
    }
    TKolonneZurueck(const TKolonneZurueck&) = delete;
    TKolonneZurueck& operator=(const TKolonneZurueck&) = delete;

private:
    TKolonne& FKolonne;
    TKolonne FKopie;
    bool FGekurzt;
};

}  // namespace

void THaltestellenfahrplan::Zeichnen(TEnhCanvas& canvas, bool bildschirm, double offsetOben,
                                     double offsetLinks, double breite, double hoehe, int32_t ausgabe) {
    THStPlanZeichnung zeichnung(canvas, Einstellungen, this, bildschirm, offsetOben, offsetLinks, breite,
                                hoehe, ausgabe);
    zeichnung.Zeichnen();
}

void THaltestellenfahrplan::SeiteDrucken(TEnhCanvas& canvas, const THStPlanDaten& rand, double blattBreite,
                                         double blattHoehe) {
    canvas.SetMetricMapping(HStPlanEinheitenProCm, 1.0);
    canvas.Font().Color = clBlack;
    canvas.Brush().Color = clWhite;
    canvas.SetDefaults(&canvas.Font(), &canvas.Brush());
    double breite = blattBreite - 0.05;
    double hoehe = blattHoehe - rand.ObererRandCM - 0.1;
    if (rand.PapierFormat == THStPlanEinstellungen::PapierA5Quer) std::swap(breite, hoehe);
    Zeichnen(canvas, false, rand.ObererRandCM, rand.LinkerRandCM, breite, hoehe, 1);
}

void THStPlanZeichnung::Zeichnen() {
    THaltestellenfahrplan& p = *Plan;
    // The shortening of the route column holds for this page only.
    const TKolonneZurueck kolonneZurueck(p.Kolonne);
    SeiteEinrichten();

    UmrandungZeichnen();
    VULogosZeichnen();
    KopfZeichnen();
    TitelZeichnen();
    WLANSymbolZeichnen();
    GultigkeitZeichnen();
    SymbolZeichnen();

    if (Layout == 7) FusszeileZeichnen();
    if (Layout == 5) {
        VerlaufsbandZeichnen();
        IhrBusAbfahrtenZeichnen();
        if (Daten.KurzAnleitung &&
            Verlaufsband.Oben + 0.5 + 0.4 + UhrMinutenHoehe + p.Kolonne.Count() * Bandzeile <
                Anleitungsbox.Oben)
            KurzAnleitungZeichnen();
    } else {
        TabelleZeichnen(1);
        TabelleZeichnen(2);
        TabelleZeichnen(3);
        VerlaufsbandZeichnen();
        SpaltenkopfZeichnen();
    }
    TrennlinienZeichnen();
    LegendeZeichnen();
    if (Layout != 7) FusszeileZeichnen();
    LogosZeichnen();
    if (Daten.NachtBusNetzplan && (Layout == 0 || Layout == 2 || Layout == 3) && p.NachtBus)
        NachtBusNetzplanZeichnen(NachtBusPlanBereich);
    AufkleberZeichnen();
}

// Before the areas: the page height of the pre-printed forms, the paper's font scale, no colour in
// formats 0, 1 and 4, the canvas's start values, the geometry of the format, the route column shortened
// to the rows that fit, and the regional list cut to its time window.
void THStPlanZeichnung::SeiteEinrichten() {
    THaltestellenfahrplan& p = *Plan;
    Hintergrundfarbe = Canvas.Brush().Color;
    if (Daten.AufVordruck && (Layout == 5 || Layout == 6 || Layout == 7)) Hoehe = HStPlanVordruckHoehe;
    Canvas.FontScale *= Papierfaktor;
    if (Layout == 0 || Layout == 1 || Layout == 4) Daten.Farben.Farbig = false;

    Canvas.Font().Color = clBlack;
    Canvas.Brush().Color = Hintergrundfarbe;
    Canvas.Brush().Style = bsClear;
    Canvas.SetPenWidth(-2);

    double fahrzeitBreite = 0, wegBreite = 0;
    if (Layout != 5)
        std::tie(fahrzeitBreite, wegBreite) = p.Kolonne.SpaltenBreiten(Layout, Daten.FahrzeitDarstellung);
    const bool merkmalLogo = LinienMerkmale && LinienMerkmale->HatMerkmal(p.Linie, 16);
    FormatSetzen(Layout, p.NachtBus, merkmalLogo, fahrzeitBreite, wegBreite);

    p.WeitereHaltestellen.Clear();
    p.Kolonne.Kurzen(BandZeilenGrenze(Layout), Layout, p.WeitereHaltestellen, [](std::int32_t hst) {
        return Haltestellen ? KolonnenHaltestellenPrioritat(*Haltestellen, Umsteigeknoten, hst) : 0;
    });
    if (Layout == 5) p.IhrBusAbfahrten.AusserhalbEntfernen();
    Canvas.SetTextAlign(TA_BASELINE);
}

void THStPlanZeichnung::UmrandungZeichnen() {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    if ((f.VTageFarbschema != 3 && f.VTageFarbschema != 5) || Daten.AufVordruck) return;
    const TFarbe farbe =
        f.VTageFarbschema == 5
            ? FarbeUeberlagern(Hintergrundfarbe, VerkehrstagFarbe(1, vteZeilenHintergrund, f.Farbig, true, 5,
                                                                  f.FarbSystem, Ausgabe))
            : PaletteRGB(227, 227, 115);
    Canvas.Brush().Color = farbe;
    Canvas.Brush().Style = bsSolid;
    const double logoUnten = Logoleiste.Unten() + 1;
    const auto band = [this](int x1, int y1, int x2, int y2) { Canvas.FillRect(TRect{x1, y1, x2, y2}); };
    band(XPosition(-1), YPosition(-1), XPosition(Breite + 1), YPosition(Linienblock.Unten()));
    band(XPosition(-1), YPosition(-1), XPosition(Linienblock.Links), YPosition(logoUnten));
    band(XPosition(-1), YPosition(Logoleiste.Oben), XPosition(Breite + 1), YPosition(logoUnten));
    band(XPosition(Gueltigkeitsblock.Rechts()) + 1, YPosition(-1), XPosition(Gueltigkeitsblock.Rechts() + 1),
         YPosition(logoUnten));
    Canvas.Brush().Style = bsClear;
}

void THStPlanZeichnung::TrennlinienZeichnen() {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    if (Layout == 5) {
        if (Daten.AufVordruck) return;
        Canvas.SetPenWidth(CmZuY(0.04));
        if (f.RundeEcken) return;
        RechteckLinien(Verlaufsband, SeiteRechts, PS_ENDCAP_SQUARE);
        TRechteck links;
        links.SetzenKanten(Tabelle1.Oben, Verlaufsband.Unten(), Tabelle1.Links, Tabelle1.Rechts());
        RechteckLinien(links, SeiteLinks, PS_ENDCAP_SQUARE);
    } else if (Layout == 6) {
        if (Daten.AufVordruck || f.RundeEcken) return;
        Canvas.SetPenWidth(CmZuY(0.04));
        RechteckLinien(Tabelle1, SeiteRechts, PS_ENDCAP_FLAT);
        RechteckLinien(Verlaufsband, SeiteLinks, PS_ENDCAP_FLAT);
    } else if (Layout >= 0 && Layout <= 4) {
        RechteckRahmen(Tabelle1);
        RechteckRahmen(Tabelle2);
        RechteckRahmen(Tabelle3);
        RechteckLinien(Band, SeiteOben | SeiteUnten, PS_ENDCAP_SQUARE);
        RechteckLinien(Legende, SeiteRechts, PS_ENDCAP_SQUARE);
    }
}

// The areas of the page body. Each draws into its rectangles of the format; they are filled in one by one.
