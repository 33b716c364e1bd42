#pragma once
// THStPlanZeichnung: the drawing of one stop timetable onto one page. It holds the working values that
// every area of the page shares - the canvas, the run's settings, the paper and width factors, the
// background colour, the seventeen rectangles of the page and the numbers of the format - and the
// conversions from centimetres on the 19.69 cm wide layout to the canvas's logical units (200 per cm,
// set by the caller). THaltestellenfahrplan::Zeichnen creates one per page and runs it; the head of the
// sheet (line block, title, validity, pictures) is drawn by members defined in HStPlanKopf.cpp.
//
// The areas of the page body (departure tables, route band, legend, footer, logos, stickers) are the
// steps named below in the order they are drawn; each one draws into its rectangles.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/druck/Farben.h"
#include "foundation/druck/Rechteck.h"

class TEnhCanvas;
class THStPlanDaten;
class THaltestellenfahrplan;
class TAbfahrtsMinute;
class TIhrBusAbfahrt;
class TStundenZeile;
class TAbZeitTabelle;
class TWeiter0UhrHinweis;
class TKolonnenzeile;
class THaltestelle;

// The width of the layout every page is laid out on, in cm.
constexpr double HStPlanLayoutBreite = 19.69;
// Logical units of the canvas per centimetre.
constexpr int HStPlanEinheitenProCm = 200;
// The page height of the pre-printed forms of formats 5 to 7, in cm.
constexpr double HStPlanVordruckHoehe = 28.05;

// The sides of a rectangle for RechteckLinien and FarbFlache.
constexpr int SeiteOben = 1;
constexpr int SeiteUnten = 2;
constexpr int SeiteLinks = 4;
constexpr int SeiteRechts = 8;

class THStPlanZeichnung {
public:
    // canvas: metric mapping of 200 units per cm set by the caller; daten: the run's settings copy (the
    // timetable's; formats 0, 1 and 4 switch its colour off); plan may be nullptr for drawings of the
    // page without a timetable (the geometry alone).
    THStPlanZeichnung(TEnhCanvas& canvas, THStPlanDaten& daten, THaltestellenfahrplan* plan, bool bildschirm,
                      double offsetOben, double offsetLinks, double breite, double hoehe,
                      std::int32_t ausgabe);
    THStPlanZeichnung(const THStPlanZeichnung&) = delete;
    THStPlanZeichnung& operator=(const THStPlanZeichnung&) = delete;

    // The whole page in the order of its areas.
    void Zeichnen();

    // ---- factors ----
    // 1.0 on screen; when printing 0.7071 for A5 (landscape and portrait), 0.5 for A6, else 1.0.
    static double PapierfaktorFur(bool bildschirm, std::int32_t papierFormat);
    // Breite x 0.99 / 19.69 for a page narrower than the layout, else 1.0.
    static double QuerfaktorFur(double breite);

    // ---- lengths and positions (truncated toward zero) ----
    int CmZuX(double cm) const;
    double XZuCm(int einheiten) const;
    int CmZuY(double cm) const;
    double YZuCm(int einheiten) const;
    // Sets the canvas font smaller in half points from groesse until the text fits into platz units or the
    // size reaches kleinste.
    void SchriftEinpassen(const std::string& text, int platz, double groesse, double kleinste);
    // The layout centred on the page: CmZuX(x + OffsetLinks) + CmZuX((Breite / Querfaktor - 19.69) / 2) + 1.
    int XPosition(double x) const;
    int YPosition(double y) const;

    // ---- geometry ----
    // The rectangles and numbers of the format (unknown codes take format 1's); the route-band widths of
    // the route column (running time, way) are given except in format 5, which has fixed widths.
    void FormatSetzen(std::int32_t layout, bool nachtBus, bool merkmalLogo, double fahrzeitBreite,
                      double wegBreite);
    // The number of route-band rows that fit the format set by FormatSetzen.
    int BandZeilenGrenze(std::int32_t layout) const;

    // ---- frames and boxes ----
    // The chosen sides (SeiteOben, ...) as grid lines of the pen's width, black, with the end cap stil.
    void RechteckLinien(const TRechteck& r, int seiten, int stil);
    // A grid frame around the rectangle in the pen's width and colour.
    void RechteckRahmen(const TRechteck& r);
    // A box in the traffic-day colour, only with highlighting on; see the sides for the one-unit moves.
    void FarbFlache(int seiten, int verkehrstag, int farbIndex, bool gerundet, bool schemaRegel, double unten,
                    double rechts, double oben, double links);
    // Fills the device rectangle with the brush, without outline: corners rounded by ecke device units,
    // square when ecke is 0. The brush is clear afterwards.
    void FlaecheFuellen(int links, int oben, int rechts, int unten, int ecke);

    // ---- head of the sheet (HStPlanKopf.cpp) ----
    std::string StandortText();
    void KopfZeichnen();
    void TitelZeichnen();
    void GultigkeitZeichnen();
    void WLANSymbolZeichnen();
    void VULogosZeichnen();
    void SymbolZeichnen();
    void NachtBusNetzplanZeichnen(const TRechteck& r);

    // ---- areas of the page body, in drawing order ----
    void UmrandungZeichnen();          // colour bands around the content (schemes 3 and 5)
    void FusszeileZeichnen();          // footer
    void VerlaufsbandZeichnen();       // route band with its headings
    void IhrBusAbfahrtenZeichnen();    // regional departure list (format 5)
    void KurzAnleitungZeichnen();      // reading guide (format 5)
    void TabelleZeichnen(int nummer);  // departure table of traffic-day type nummer
    void SpaltenkopfZeichnen();        // column headings over route band and legend
    void TrennlinienZeichnen();        // table frames and separating lines
    void LegendeZeichnen();            // legend, hints and QR code
    void LogosZeichnen();              // logos and imprint lines
    void AufkleberZeichnen();          // text stickers, then picture files

    // ---- working values ----
    TEnhCanvas& Canvas;
    THStPlanDaten& Daten;
    THaltestellenfahrplan* Plan;
    bool Bildschirm;
    double OffsetOben;
    double OffsetLinks;
    double Breite;
    double Hoehe;  // H; 28.05 on pre-printed forms of formats 5 to 7
    std::int32_t Ausgabe;
    std::int32_t Layout = 1;
    TFarbe Hintergrundfarbe;
    double Papierfaktor = 1.0;
    double Querfaktor = 1.0;
    // HohenskalierungProzent of the program's stop-timetable settings (not of the run's copy).
    double Hohenskalierung = 100;

    TRechteck Linienblock;
    TRechteck Titelblock;
    TRechteck Merkmallogoblock;  // the WLAN picture
    TRechteck EckbildOben;
    TRechteck EckbildUnten;
    TRechteck Gueltigkeitsblock;
    TRechteck Kopfrest;
    TRechteck Tabelle1;  // in format 5 the three parts of the regional departure list
    TRechteck Tabelle2;
    TRechteck Tabelle3;
    TRechteck Band;  // under the tables
    TRechteck Legende;
    TRechteck Verlaufsband;
    TRechteck Fusszeile;
    TRechteck Logoleiste;
    TRechteck NachtBusPlanBereich;
    TRechteck Anleitungsbox;

    std::int32_t Stundenzeilen = 0;
    double Zeilenhoehe = 0;
    double UhrMinutenHoehe = 0;
    std::int32_t Grundschrift = 0;
    double Schrift1 = 0;
    double Schrift2 = 0;
    double MinutenX = 0;
    double UhrX = 0;
    double Zeilenhintergrund = 0;
    double Bandzeile = 0;
    double Bandstreifen = 0;
    double LinienwegX = 0;
    double LinienwegAbstand = 0;
    double HaltestellenX = 0;
    double FahrzeitX = 0;
    double FahrzeitBreite = 0;
    double Wegbreite = 0;  // width of the route-variant columns
    double FahrzeitAbstand = 0;
    double FahrzeitMinX = 0;
    double FahrzeitStrichX = 0;
    double FahrzeitMaxX = 0;
    double TarifX = 0;
    double TarifzonenX = 0;
    double RingX = 0;
    std::int32_t Bandschrift = 0;

    // The text the title steps drew last (a single destination line).
    std::string Textslot;
    // The operator's upper corner picture was drawn (format 7): the header rest then shows no mode symbol.
    bool VULogoOben = false;

private:
    // The geometry of the formats (FormatSetzen).
    void KopfLinksSetzen(double linienblockHoehe);
    void UnterteilSetzen(double legendeBreite);
    void RoutenbandSetzen();
    void KopfRegionalSetzen(bool merkmalLogo);
    void FormatMitHalbenTabellenSetzen(std::int32_t layout, bool nachtBus);
    void Format1Setzen(bool nachtBus);
    void Format4Setzen(bool nachtBus);
    void Format5Setzen(bool merkmalLogo);
    void Format6Setzen(bool nachtBus, bool merkmalLogo);
    void Format7Setzen();
    // Sets the page up for the areas (Zeichnen's first step).
    void SeiteEinrichten();
    // Head helpers (HStPlanKopf.cpp).
    bool HinweisZeileZeichnen();
    void AbfahrtenAbZeichnen();
    void VerlaufImKopfZeichnen();
    void LinienblockGrossZeichnen(const std::string& l, const std::string& n, const std::string& v);
    void LinienblockRahmenZeichnen(const std::string& n, const std::string& v);
    void LinienblockFormat7Zeichnen(const std::string& n);
    std::vector<std::string> AttrLinienImKopf() const;
    void LinienblockFormat5Und6Zeichnen(const std::string& n, const std::string& v);
    double LinienSymbolFormat5Und6Zeichnen();
    void RichtungFormat7Zeichnen();
    void AbfahrtenAbRichtungZeichnen();
    struct TZielZeilenMasse;
    TZielZeilenMasse ZielZeilenMasse(bool hinweisGezeichnet) const;
    std::vector<std::string> ZielNamenFormat5Und6() const;
    std::vector<std::string> ZielNamenRoh() const;
    void ZieleFormat5Und6Zeichnen(bool hinweisGezeichnet);
    void ZielZeilenAufteilen(std::vector<std::string>& zeile1, std::vector<std::string>& zeile2,
                             const std::string& trenner);
    struct TGueltigkeitsText;
    TGueltigkeitsText GueltigkeitsText() const;
    void GueltigkeitEinzelnZeichnen(const std::string& text);
    void GueltigkeitInZeilenZeichnen(const TGueltigkeitsText& gueltigkeit);
    std::string ZielText(const std::vector<std::int32_t>& ziele);
    TFarbe Farbe520();
    void LinienTexte(std::string& l, std::string& n) const;
    std::string FahrzeugText() const;
    void BildInBox(const std::string& ressource, const TRechteck& r, double innen, bool ganzeBreite);

    // ---- departure tables and regional departure list (HStPlanTabellenZeichnen.cpp,
    //      HStPlanRegionalListeZeichnen.cpp) ----
    // The steps of one table: heading, column heading, row backgrounds, the empty table's notice, and
    // the hour rows handed to the halves.
    void TabellenLinie(double y, double x1, double x2, int ende);
    std::string MitPlanFussnote(const TAbZeitTabelle& tabelle, const std::string& text) const;
    void KopfTextFarbeSetzen(int vtag, bool schemaRegel);
    double TabellenKopfZeichnen(const TAbZeitTabelle& tabelle, int nummer, const TRechteck& r);
    void KopfbalkenFormat6Zeichnen(int vtag, const TRechteck& r, const std::string& kopfText);
    void UhrMinutenKopfZeichnen(const TAbZeitTabelle& tabelle, const TRechteck& r, double y);
    void ZeilenhintergrundZeichnen(int vtag, int nummer, const TRechteck& r, double t);
    void SpaltenFormat7Fullen(int nummer, const TRechteck& r, double t);
    void KeineAbfahrtenZeichnen(int vtag, int nummer, double links, double y);
    void StundenzeilenVerteilen(TAbZeitTabelle& tabelle, int nummer, const TRechteck& r, double y);
    // The rows of one table laid out from links to rechts: fitting, then hours and departures; y is the
    // baseline above the first row.
    void ZeilenSetzen(const std::vector<TStundenZeile*>& zeilen, int nummer, double links, double rechts,
                      double y);
    struct TSlotPositionen;
    void ZeilenEinpassen(const std::vector<TStundenZeile*>& zeilen, int nummer, double links,
                         TSlotPositionen& P);
    void SlotBreitenMessen(const std::vector<TStundenZeile*>& zeilen, bool ersterLauf, std::vector<double>& A,
                           std::vector<double>& B);
    void SchmaleZeilenVerkleinern(const std::vector<TStundenZeile*>& zeilen, double erste, double R);
    double ZeilenBreite(const TStundenZeile& z);
    void StundenZeileZeichnen(const TStundenZeile& z, int nummer, double yk,
                              const TSlotPositionen& positionen, const TWeiter0UhrHinweis* hinweis);
    void Weiter0UhrHinweisZeichnen(const std::string& text, double ende, double R, int gy);
    // Draws or only measures one departure at (x, y); the advance in cm.
    double AbfahrtZeichnen(const TAbfahrtsMinute& abfahrt, bool schmal, bool kleiner1, bool nurMessen,
                           bool kleiner2, double y, double x);
    // The font size of the smaller steps: Schrift1 or Schrift2 less abzug, else normal.
    double KleinereSchrift(double normal, double abzug, bool kleiner1, bool kleiner2) const;
    void BuchstabeZeichnen(char buchstabe, double& x, double y, bool nurMessen, bool kleiner1, bool kleiner2);
    // Draws or only measures the mark of a footnote at (x, y) and advances x.
    void FussnoteZeichnen(std::int32_t fussnote, double& x, double y, bool nurMessen, bool kleiner1,
                          bool kleiner2);
    // The mark-up of a footnote's sign from the timetable's footnote list; "?" (with the internal-error
    // message when melden) for a footnote missing from it.
    std::string FussnotenMarke(std::int32_t fussnote, bool melden, bool linienFussnote = false) const;
    // The sign of the footnote at a place (1-based) of that list, with its letter code.
    std::string FussnotenMarkeAnStelle(int position) const;
    // The marker of a departure's attribute line, empty when the timetable shows none.
    std::string AttrLinienMarkierung(const std::string& linie, std::uint8_t vmittel);
    // The width of a text in the current font, in cm.
    double TextBreiteCm(const std::string& text);
    double EnhTextBreiteCm(const std::string& text);
    // One line of the regional departure list at (x, y); spalten letter columns in a list of width breite.
    void IhrBusAbfahrtZeichnen(const TIhrBusAbfahrt& abfahrt, double x, double y, int spalten, double breite);
    void RegionalBlockZeichnen(int vtag, int spalten);
    void RegionalKopfZeichnen(int vtag, double y);
    void RegionalSpaltenkopfZeichnen(double y);
    void WeitereAbfahrtenBalkenZeichnen(double y);

    // ---- route band (HStPlanVerlaufsbandZeichnen.cpp) ----
    // The number of way columns L of the format, the column of a way, the x of a column's line (cm).
    int BandWegSpalten() const;
    int BandSpalte(int weg) const;
    double BandWegX(int spalte) const;
    // The band font: narrow in formats 5 to 7, standard else, regular at Bandschrift.
    void BandSchriftSetzen();
    // A text with mark-up at (x, y) cm with the alignment given; the alignment is baseline again after.
    void BandText(double x, double y, const std::string& text, int ausrichtung);
    // A line with flat ends in the pen's width; BandSenkrecht in the diagram colour.
    void BandLinie(double x1, double y1, double x2, double y2, TFarbe farbe);
    void BandSenkrecht(double x, double von, double bis);
    // One row at pos (advanced by Bandzeile); -1 is the heading row of format 7.
    void RoutenzeileZeichnen(double& pos, int zeile);
    void BandZeileQuer(double& pos, int zeile);
    void BandHaltKreis(double x, double y, double radius);
    void BandFahrzeit(int spalte, std::int32_t minuten, double pos);
    void BandFahrzeitStrich(int spalte, double t);
    void BandBuchstabe(const TKolonnenzeile& z, int zeile, int weg, int spalte, double pos);
    void BandWegQuadrate(const TKolonnenzeile& z, int zeile, int weg, int spalte, double pos);
    double BandKopfZeichnen(double pos);
    void BandKopfbalkenZeichnen(double pos);
    std::vector<int> BandZeilen() const;
    void BandStreifenZeichnen(double pos, int anzahl);
    void BandStiftSetzen();
    void BandWegZeichnen(const TKolonnenzeile& z, int zeile, int v, double pos, double t);
    void BandFahrzeitJeWeg(std::int32_t weg, int spalte, std::int32_t minuten, double pos, double t);
    void BandFahrzeitSpanne(const TKolonnenzeile& z, double y);
    double BandWegYQuer(int v, double q) const;
    void BandWegQuer(const TKolonnenzeile& z, const TKolonnenzeile* nach, int v, double t, double y);
    void BandNameQuer(const TKolonnenzeile& z, double pos, double q);
    std::string BandNamenText(const TKolonnenzeile& z, int zeile);
    std::string WiederholungsZeichen(int zeile) const;
    std::string UmsteigeSymbole(const THaltestelle& h, bool farbig) const;
    void BandHaltestellenName(const TKolonnenzeile& z, int zeile, double pos);
    // A row of the route column with the rows above and below (nullptr at the ends).
    struct TBandNachbarn {
        const TKolonnenzeile* Zeile = nullptr;
        const TKolonnenzeile* Vor = nullptr;
        const TKolonnenzeile* Nach = nullptr;
    };
    void BandTarif(int zeile, double t, double pos);
    void BandPreisangabe(const TBandNachbarn& n, double t, double y);
    void BandTarifzonen(const TBandNachbarn& n, double t, double y);
    void BandTarifringe(const TKolonnenzeile& z, double y);
    TFarbe FBandFarbe = 0;  // the diagram colour of the row being drawn (black at first)

    // Legend, hints and QR code (HStPlanLegendeZeichnen.cpp) and footer, logos, reading guide, stickers
    // and pictures (HStPlanFusszeileZeichnen.cpp, HStPlanAufkleberZeichnen.cpp).
    std::string BedarfshaltestellenHinweis() const;
    std::string LegendenFussnotenText(int position) const;
    bool FussnoteInLegende(int position) const;
    double TextblockZeichnen(double y, int fussnote, const std::string& text, double x, double breite);
    void QRCodeZeichnen(double hoehe, double breite, double y, double x);
    std::string LegendenText() const;
    std::string LegendenVorspann() const;
    std::string BuchstabenErklaerung() const;
    std::string WeitereHaltestellenText() const;
    std::string LinienHerkunftText() const;
    std::string AttrLinienErklaerung() const;
    std::string LegendenZeichenText() const;
    double LegendenKopfZeichnen();
    double BuchstabenPfeilZeichnen(double y);
    void LegendenBlockeZeichnen(double& y, double bw);
    void DruckstempelZeichnen();
    void LegendeFliessendZeichnen(double y0, double y);
    std::string FusszeilenName(bool mitSymbolen, bool langname);
    std::string StandortKennung() const;
    void FusszeileFormat5Und6Zeichnen();
    void ImpressumZeilen(std::string& z1, std::string& z2, std::string& z3, std::string& z4,
                         std::string& links, std::string& rechts, std::string& info) const;
    void ZweiZeilenZentriert(const std::string& z1, const std::string& z2, int links, int breite);
    void ImpressumFormat7Zeichnen(const std::vector<std::string>& impressum);
    void LogoleisteFormat5Und6Zeichnen(const std::string& z1, const std::string& z2, const std::string& links,
                                       const std::string& rechts, const std::string& info);
    void MerkmalSymboleZeichnen(const std::string& z1, const std::string& z2);
    void BilderZeichnen();

public:
    // Draws the logo of the name (empty or "<...": nothing) scaled to 0.8 cm height (the info logo 0.95
    // cm) at (x, y) by its anchor code; the width drawn in device units, 0 when nothing was drawn.
    int LogoZeichnen(int x, int y, bool infoLogo, bool farbig, const std::string& name, int anker);
};
