/*
 * Lays out and draws a stop timetable on a canvas in centimetre coordinates. The constructor fixes
 * the paper and width scale factors, and FormatSetzen then fills every layout rectangle and
 * spacing value for one layout code. Later drawing calls read those values and convert centimetres
 * to canvas units through the CmZu and Position helpers. FormatSetzen must therefore run before
 * BandZeilenGrenze or any drawing call. RechteckLinien, RechteckRahmen and FarbFlache draw with
 * the canvas's grid pen and brush, and FarbFlache blends colours onto the brush colour captured at
 * construction.
 */
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"

#include <cmath>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Runden.h"
#include "settings/QuoradaEinstellungen.h"
#include "stop_timetables/modell/HStPlanDaten.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"

namespace {

// Layout width in centimetres that every format divides; rectangles are placed within 0..W before
// scaling.
constexpr double W = HStPlanLayoutBreite;

// Truncates toward zero rather than rounding, so 12.7 units become 12 and -12.7 become -12, for
// example at the negative left edge of EckbildUnten.
int Abschneiden(double wert) {
    return static_cast<int>(std::trunc(wert));
}

}  // namespace

THStPlanZeichnung::THStPlanZeichnung(TEnhCanvas& canvas, THStPlanDaten& daten, THaltestellenfahrplan* plan,
                                     bool bildschirm, double offsetOben, double offsetLinks, double breite,
                                     double hoehe, std::int32_t ausgabe)
    : Canvas(canvas),
      Daten(daten),
      Plan(plan),
      Bildschirm(bildschirm),
      OffsetOben(offsetOben),
      OffsetLinks(offsetLinks),
      Breite(breite),
      Hoehe(hoehe),
      Ausgabe(ausgabe),
      Layout(daten.Layout),
      Hintergrundfarbe(canvas.Brush().Color) {
    // Hintergrundfarbe is captured from the brush above before any fill changes it, so FarbFlache
    // always blends onto the colour the canvas had at construction.
    Papierfaktor = PapierfaktorFur(bildschirm, daten.PapierFormat);
    Querfaktor = QuerfaktorFur(breite);
    // The height scale is a setting of the program, not of a run: a stored run keeps the scale of today.
    if (QuoradaEinstellungen) Hohenskalierung = QuoradaEinstellungen->HStPlan().HohenskalierungProzent;
}

// Screen output is never scaled; on paper A5 (either orientation) shrinks by 0.7071 and A6
// portrait by 0.5, and every other code keeps 1.0.
double THStPlanZeichnung::PapierfaktorFur(bool bildschirm, std::int32_t papierFormat) {
    if (bildschirm) return 1.0;
    switch (papierFormat) {
        case THStPlanEinstellungen::PapierA5Quer:
        case THStPlanEinstellungen::PapierA5Hoch:
            return 0.7071;
        case THStPlanEinstellungen::PapierA6Hoch:
            return 0.5;
        default:
            return 1.0;
    }
}

// Only an output narrower than W shrinks the layout, with 1 % spare: a width of W/2 gives 0.5 ×
// 0.99 = 0.495. Wider outputs keep 1.0 and are centred by XPosition instead.
double THStPlanZeichnung::QuerfaktorFur(double breite) {
    return breite < W ? breite * 0.99 / W : 1.0;
}

// Horizontal sizes use both the paper and width factors, while CmZuY uses the paper factor and the
// height percentage, so the two axes can scale differently.
int THStPlanZeichnung::CmZuX(double cm) const {
    return Abschneiden(Papierfaktor * Querfaktor * cm * HStPlanEinheitenProCm);
}

// Assumes the canvas font is already at groesse and steps down by 0.5 while the text is wider than
// platz. The loop stops once the size is no longer above kleinste, so 10 with kleinste 8.2 can end
// at 8.0.
void THStPlanZeichnung::SchriftEinpassen(const std::string& text, int platz, double groesse, double kleinste) {
    while (groesse > kleinste && Canvas.EnhTextWidth(text) > platz) {
        groesse -= 0.5;
        Canvas.SetFontSize(groesse);
    }
}

// Inverse of CmZuX without truncation, so a round trip loses the dropped fraction.
double THStPlanZeichnung::XZuCm(int einheiten) const {
    return einheiten / (Papierfaktor * Querfaktor * HStPlanEinheitenProCm);
}

int THStPlanZeichnung::CmZuY(double cm) const {
    // Hohenskalierung is a percentage: 100 leaves heights at paper scale, 110 stretches them by a
    // tenth.
    return Abschneiden(Hohenskalierung / 100 * Papierfaktor * cm * HStPlanEinheitenProCm);
}

double THStPlanZeichnung::YZuCm(int einheiten) const {
    return einheiten / (Hohenskalierung / 100 * Papierfaktor * HStPlanEinheitenProCm);
}

int THStPlanZeichnung::XPosition(double x) const {
    // The second term centres the layout. When Breite is at least W the factor is 1 and it adds
    // (Breite − W)/2. When it is narrower, Breite/Querfaktor is W/0.99, which leaves about half a
    // percent of margin on each side. Both terms are truncated separately, then one unit is added.
    return CmZuX(x + OffsetLinks) + CmZuX((Breite / Querfaktor - W) / 2) + 1;
}

int THStPlanZeichnung::YPosition(double y) const {
    return CmZuY(y + OffsetOben);
}

void THStPlanZeichnung::FormatSetzen(std::int32_t layout, bool nachtBus, bool merkmalLogo,
                                     double fahrzeitBreite, double wegBreite) {
    // Resets all 17 rectangles first, so a rectangle a format does not set holds the default
    // value, not one left from an earlier format. KopfRegionalSetzen relies on this for
    // Merkmallogoblock's width.
    for (TRechteck* r : {&Linienblock, &Titelblock, &Merkmallogoblock, &EckbildOben, &EckbildUnten,
                         &Gueltigkeitsblock, &Kopfrest, &Tabelle1, &Tabelle2, &Tabelle3, &Band, &Legende,
                         &Verlaufsband, &Fusszeile, &Logoleiste, &NachtBusPlanBereich, &Anleitungsbox})
        *r = TRechteck();
    // Stored before the dispatch because RoutenbandSetzen, Format6Setzen and Format1Setzen read
    // them; Format5Setzen overwrites both.
    FahrzeitBreite = fahrzeitBreite;
    Wegbreite = wegBreite;
    switch (layout) {
        case 0:
        case 2:
        case 3:
            FormatMitHalbenTabellenSetzen(layout, nachtBus);
            break;
        case 4:
            Format4Setzen(nachtBus);
            break;
        case 5:
            Format5Setzen(merkmalLogo);
            break;
        case 6:
            Format6Setzen(nachtBus, merkmalLogo);
            break;
        case 7:
            Format7Setzen();
            break;
        default:  // format 1 and unknown codes
            Format1Setzen(nachtBus);
            break;
    }
}

// The head of formats 0 to 4: line block at the left, title beside it, validity and header rest on the
// rest of the width.
void THStPlanZeichnung::KopfLinksSetzen(double linienblockHoehe) {
    // Setzen arguments read top, height, left, width. The line block is 4.45 wide, the title
    // 12.25, and validity takes W − 16.7.
    Linienblock.Setzen(0, linienblockHoehe, 0, 4.45);
    Titelblock.Setzen(Linienblock.Oben, Linienblock.Hoehe, Linienblock.Rechts(), 12.25);
    Gueltigkeitsblock.Setzen(Linienblock.Oben, Linienblock.Hoehe, Titelblock.Rechts(),
                            W - Titelblock.Rechts());
    Kopfrest.Assign(Gueltigkeitsblock);
}

// Band, legend and route band under the tables of formats 0 to 4.
void THStPlanZeichnung::UnterteilSetzen(double legendeBreite) {
    const double H = Hoehe;
    // Must follow the table placement, since it starts under Tabelle3. The legend stops 1 cm above
    // Hoehe, leaving the strip the footer and logo bar of the calling formats occupy.
    Band.Setzen(Tabelle3.Unten(), 0.65, 0, W);
    Legende.Setzen(Band.Unten(), H - 1 - Band.Unten(), 0, legendeBreite);
    Verlaufsband.Setzen(Band.Unten(), Legende.Hoehe, Legende.Rechts(), W - Legende.Rechts());
}

// The route band of formats 0, 2, 3 and 4.
void THStPlanZeichnung::RoutenbandSetzen() {
    // Must run after UnterteilSetzen or the format's own band placement, because RingX copies
    // Verlaufsband's width.
    Bandzeile = 0.34;
    Bandstreifen = 0.05;
    LinienwegX = 0.1;
    LinienwegAbstand = 0.285;
    HaltestellenX = 0.1 + Wegbreite;
    // Travel times are right-aligned to 11 cm, so a wider travel-time column moves its start left.
    FahrzeitX = 11.0 - FahrzeitBreite;
    FahrzeitAbstand = 0.45;
    FahrzeitMinX = 0.45;
    FahrzeitStrichX = 0.6;
    FahrzeitMaxX = 0.75;
    TarifX = 11.85;
    TarifzonenX = 11.95;
    RingX = Verlaufsband.Breite;
}

// The head of formats 5 and 6: a narrow line block, the validity at the right, the feature logo before it
// for lines with the characteristic, the title in between.
void THStPlanZeichnung::KopfRegionalSetzen(bool merkmalLogo) {
    Linienblock.Setzen(0, 1.6, 0, 5.8);
    // Validity sits at a fixed 17.69 cm, and the logo, when present, takes the 1.2 cm left of it,
    // 16.49 to 17.69.
    Gueltigkeitsblock.Setzen(Linienblock.Oben, Linienblock.Hoehe, 17.69, 2.0);
    if (merkmalLogo)
        Merkmallogoblock.Setzen(Linienblock.Oben, Linienblock.Hoehe, Gueltigkeitsblock.Links - 1.2, 1.2);
    // Without the logo, Merkmallogoblock still has the value FormatSetzen reset it to, so the
    // title gets the width that logo would have used.
    Titelblock.Setzen(Linienblock.Oben, Linienblock.Hoehe, Linienblock.Rechts(),
                      W - Linienblock.Breite - Gueltigkeitsblock.Breite - Merkmallogoblock.Breite);
    // Placeholder size for a header rest these formats do not use.
    Kopfrest.Setzen(0, 1, 0, 1);
}

// Formats 0, 2 and 3: the three tables one under the other, each in two halves.
void THStPlanZeichnung::FormatMitHalbenTabellenSetzen(std::int32_t layout, bool nachtBus) {
    Zeilenhoehe = 1.0 / 3;
    // Night buses show 6 hour rows instead of 12, so each table shrinks by 6 rows: 4.5 − 2 = 2.5
    // cm.
    Stundenzeilen = nachtBus ? 6 : 12;
    const double t = nachtBus ? 4.5 - 6 * Zeilenhoehe : 4.5;
    UhrMinutenHoehe = 0.28;
    KopfLinksSetzen(layout == 0 ? 2.4 : 3.1);
    // The first table is 0.28 cm taller for the clock and minute header.
    Tabelle1.Setzen(Linienblock.Unten(), t + UhrMinutenHoehe, 0, W);
    Tabelle2.Setzen(Tabelle1.Unten(), t, 0, W);
    Tabelle3.Setzen(Tabelle2.Unten(), t, 0, W);
    // The night-bus area is 4/3 as wide as the three stacked tables are tall. For day plans with
    // layout 0, the value passed to Runden is (4.78 + 4.5 + 4.5) × 4/3 ≈ 18.37.
    const double s = static_cast<double>(Runden((Tabelle3.Unten() - Tabelle1.Oben) * 4 / 3));
    // Right-aligned with Tabelle1 and spanning all three tables.
    NachtBusPlanBereich.Setzen(Tabelle1.Oben, Tabelle3.Unten() - Tabelle1.Oben, Tabelle1.Rechts() - s, s);
    UnterteilSetzen(5.2);
    Fusszeile.Setzen(Legende.Unten(), 1.0, 0, 5.2);
    Logoleiste.Setzen(Fusszeile.Oben, 1.0, Verlaufsband.Links, Verlaufsband.Breite);
    Grundschrift = 10;
    Schrift1 = 9;
    Schrift2 = 8;
    Bandschrift = 10;
    MinutenX = 0.5;
    UhrX = 0.4;
    Zeilenhintergrund = 0.03;
    RoutenbandSetzen();
}

void THStPlanZeichnung::Format4Setzen(bool nachtBus) {
    // Three tables side by side, 9.15 and 5.2 wide with the rest for the third. Night buses drop
    // six 0.44 cm rows, giving 11.75 − 2.64 = 9.11 cm.
    Zeilenhoehe = 0.44;
    Stundenzeilen = nachtBus ? 18 : 24;
    const double t = nachtBus ? 11.75 - 6 * Zeilenhoehe : 11.75;
    KopfLinksSetzen(2.4);
    Tabelle1.Setzen(Linienblock.Unten(), t, 0, 9.15);
    Tabelle2.Setzen(Tabelle1.Oben, t, Tabelle1.Rechts(), 5.2);
    Tabelle3.Setzen(Tabelle1.Oben, t, Tabelle2.Rechts(), W - Tabelle2.Rechts());
    UnterteilSetzen(5.2);
    Fusszeile.Setzen(Legende.Unten(), 1.0, 0, 5.2);
    Logoleiste.Setzen(Fusszeile.Oben, 1.0, Verlaufsband.Links, Verlaufsband.Breite);
    Grundschrift = 14;
    Schrift1 = 12;
    Schrift2 = 10;
    Bandschrift = 10;
    MinutenX = 0.9;
    UhrX = 0.55;
    Zeilenhintergrund = 0.05;
    RoutenbandSetzen();
}

// Format 5: the route band at the left, the regional list in three parts beside it.
void THStPlanZeichnung::Format5Setzen(bool merkmalLogo) {
    const double H = Hoehe;
    Zeilenhoehe = 0.3029;
    Bandzeile = Zeilenhoehe;
    UhrMinutenHoehe = 0.35;
    KopfRegionalSetzen(merkmalLogo);
    Fusszeile.Setzen(H - 0.35, 0.35, 0, W);
    Logoleiste.Setzen(Fusszeile.Oben - 1, 1.0, 0, W);
    // The route band stands at the left, 8.5 wide and 22.6 tall, and the tables use the rest after
    // a 0.2 cm gap.
    Verlaufsband.Setzen(Linienblock.Unten(), 22.6, 0, 8.5);
    Legende.Setzen(Verlaufsband.Unten(), Logoleiste.Oben - Verlaufsband.Unten(), 0, W);
    const double x = Verlaufsband.Rechts() + 0.2;
    const double b = W - Verlaufsband.Breite - 0.2;
    Tabelle1.Setzen(Verlaufsband.Oben, 10.55, x, b);
    Tabelle2.Setzen(Tabelle1.Unten(), 6.35, x, b);
    // The third table takes what remains of the band height: 22.6 − 10.55 − 6.35 = 5.7 cm.
    Tabelle3.Setzen(Tabelle2.Unten(), Verlaufsband.Hoehe - Tabelle1.Hoehe - Tabelle2.Hoehe, x, b);
    // Instruction box near the band's foot: its top is 7 cm above the band's bottom and it is 6.5
    // tall.
    Anleitungsbox.Setzen(Verlaufsband.Unten() - 7.0, 6.5, Verlaufsband.Links + 0.5, 7.4);
    Grundschrift = 10;
    Bandschrift = 10;
    Zeilenhintergrund = 0.02;
    Bandstreifen = 0.02;
    LinienwegX = 0.05;
    Wegbreite = 0.7;
    FahrzeitBreite = 1.5;
    HaltestellenX = 0.75;
    FahrzeitX = Verlaufsband.Breite - 1.0 - 1.5;
    LinienwegAbstand = 0.285;
    FahrzeitAbstand = 0.45;
    FahrzeitMinX = 0.6;
    FahrzeitStrichX = 0.75;
    FahrzeitMaxX = 0.9;
    TarifX = Verlaufsband.Breite - 0.15;
    TarifzonenX = 0;
    RingX = Verlaufsband.Breite;
}

void THStPlanZeichnung::Format6Setzen(bool nachtBus, bool merkmalLogo) {
    const double H = Hoehe;
    Zeilenhoehe = 0.416666667;
    Stundenzeilen = nachtBus ? 6 : 24;
    // Night buses move 18 rows (7.5 cm) from the tables into the route band: tables 3.1 cm, band
    // 18.1 cm, instead of 10.6 each.
    const double t1 = nachtBus ? 10.6 - 18 * Zeilenhoehe : 10.6;
    const double t2 = nachtBus ? 10.6 + 18 * Zeilenhoehe : 10.6;
    UhrMinutenHoehe = 0.35;
    KopfRegionalSetzen(merkmalLogo);
    // With rounded corners each table loses 0.02 cm and Tabelle2 starts 2g right of Tabelle1,
    // leaving a gap for the curves.
    const double g = Daten.Farben.RundeEcken ? 0.02 : 0;
    Tabelle1.Setzen(Linienblock.Unten(), t1 + UhrMinutenHoehe, 0, 9.845 - g);
    Tabelle2.Setzen(Tabelle1.Oben, Tabelle1.Hoehe, Tabelle1.Rechts() + 2 * g, 9.845 - g);
    Tabelle3.Setzen(Tabelle1.Unten(), Tabelle1.Hoehe, 0, 9.845 - g);
    // Tabelle1 and Tabelle3 fill the left column; Tabelle2 and the route band below it fill the
    // right one.
    Verlaufsband.Setzen(Tabelle2.Unten(), t2 + UhrMinutenHoehe, Tabelle2.Links, Tabelle2.Breite);
    Fusszeile.Setzen(H - 0.35, 0.35, 0, W);
    Legende.Setzen(Verlaufsband.Unten(),
                   H - 1 - Fusszeile.Hoehe - Linienblock.Hoehe - Tabelle1.Hoehe - Verlaufsband.Hoehe, 0, W);
    Logoleiste.Setzen(Legende.Unten(), 1.0, 0, W);
    // Unused areas in this format get a 1 by 1 placeholder.
    Band.Setzen(0, 1, 0, 1);
    NachtBusPlanBereich.Setzen(0, 1, 0, 1);
    Anleitungsbox.Setzen(0, 1, 0, 1);
    Grundschrift = 12;
    Schrift1 = 10;
    Schrift2 = 9;
    Bandschrift = 11;
    MinutenX = 0.62;
    UhrX = 0.4;
    Zeilenhintergrund = 0.03;
    Bandzeile = 0.344;
    Bandstreifen = 0.03;
    LinienwegX = 0.1;
    HaltestellenX = 0.1 + Wegbreite;
    FahrzeitX = Verlaufsband.Breite - 0.1 - 1.1 - FahrzeitBreite;
    LinienwegAbstand = 0.25;
    FahrzeitAbstand = 0.45;
    FahrzeitMinX = 0.5;
    FahrzeitStrichX = 0.65;
    FahrzeitMaxX = 0.8;
    TarifX = Verlaufsband.Breite - 0.1;
    TarifzonenX = 0;
    RingX = 1.0;
}

void THStPlanZeichnung::Format7Setzen() {
    const double H = Hoehe;
    // The night-bus flag changes nothing here: the form always has 24 hour rows.
    Stundenzeilen = 24;
    // 15.3 cm shared by 24 rows gives 0.6375 cm per row; the rest of the 16 cm tables is header.
    Zeilenhoehe = (16.0 - 0.7) / 24;
    EckbildOben.Setzen(-0.4, 3.65, 15.8, 3.2);
    // Lower corner image starts 0.7 cm left of the layout and is 21 cm wide.
    EckbildUnten.Setzen(27.0, 2.3, -0.7, 21.0);
    Linienblock.Setzen(0, 2.25, 0, 15.5);
    Titelblock.Setzen(Linienblock.Unten(), 1.35, 0, 15.5);
    Kopfrest.Setzen(0, Linienblock.Hoehe + Titelblock.Hoehe, Linienblock.Rechts(), W - Linienblock.Rechts());
    Fusszeile.Setzen(Titelblock.Unten(), 1.45, 0, W);
    Verlaufsband.Setzen(Fusszeile.Unten(), 3.2, 0, W);
    Tabelle1.Setzen(Verlaufsband.Unten(), 16.0, 0, 9.0);
    Tabelle2.Setzen(Tabelle1.Oben, 16.0, Tabelle1.Rechts(), 5.4);
    Tabelle3.Setzen(Tabelle1.Oben, 16.0, Tabelle2.Rechts(), W - Tabelle2.Rechts());
    Legende.Setzen(Tabelle1.Unten(), H - 1 - Tabelle1.Unten(), 0, 13.0);
    Logoleiste.Setzen(Tabelle3.Unten() + 2.0, 1.3, Legende.Rechts(), W - Legende.Breite);
    // Validity is a 0.5 cm strip ending at the bottom of the logo bar.
    Gueltigkeitsblock.Setzen(Logoleiste.Unten() - 0.5, 0.5, 0, W - Logoleiste.Links);
    Band.Setzen(Tabelle3.Unten(), 0.65, 0, W);
    Grundschrift = 14;
    Schrift1 = 11;
    Schrift2 = 9;
    Bandschrift = 8;
    MinutenX = 0.9;
    UhrX = 0.55;
    Zeilenhintergrund = 0.05;
    Bandzeile = 0.5;
    Bandstreifen = 0.05;
    LinienwegX = 1.7;
    HaltestellenX = 1.7;
    FahrzeitX = 1.7 + Wegbreite - FahrzeitBreite;
    LinienwegAbstand = 0.2875;
    FahrzeitAbstand = 0.45;
    FahrzeitMinX = 0.45;
    FahrzeitStrichX = 0.6;
    FahrzeitMaxX = 0.75;
}

// Format 1 (and unknown codes).
void THStPlanZeichnung::Format1Setzen(bool nachtBus) {
    Zeilenhoehe = 0.4;
    Stundenzeilen = nachtBus ? 18 : 24;
    const double t = nachtBus ? 11.0 - 6 * Zeilenhoehe : 11.0;
    KopfLinksSetzen(2.4);
    // Tables start at a fixed 3.15 instead of under the 2.4 cm head, leaving a 0.75 cm strip for
    // the footer.
    Tabelle1.Setzen(3.15, t, 0, 9.15);
    Tabelle2.Setzen(Tabelle1.Oben, t, Tabelle1.Rechts(), 5.2);
    Tabelle3.Setzen(Tabelle1.Oben, t, Tabelle2.Rechts(), W - Tabelle2.Rechts());
    UnterteilSetzen(7.9);
    // The footer is the strip between the head and the tables.
    Fusszeile.Setzen(Linienblock.Unten(), Tabelle1.Oben - Linienblock.Unten(), 0, W);
    Logoleiste.Setzen(Legende.Unten(), 1.0, 0, W);
    Grundschrift = 13;
    Schrift1 = 11;
    Schrift2 = 10;
    Bandschrift = 10;
    MinutenX = 0.9;
    UhrX = 0.55;
    Zeilenhintergrund = 0.05;
    Bandzeile = 0.34;
    Bandstreifen = 0.05;
    LinienwegX = 0.1;
    HaltestellenX = 0.1 + Wegbreite;
    // Display mode 1 spaces route and travel times 0.95 apart and puts travel times at a fixed
    // 0.4; other modes right-align them against the route column.
    if (Daten.FahrzeitDarstellung == 1) {
        LinienwegAbstand = 0.95;
        FahrzeitAbstand = 0.95;
        FahrzeitX = 0.4;
    } else {
        LinienwegAbstand = 0.6;
        FahrzeitAbstand = 0.45;
        FahrzeitX = 0.1 + Wegbreite - FahrzeitBreite;
    }
    FahrzeitMinX = 0.45;
    FahrzeitStrichX = 0.6;
    FahrzeitMaxX = 0.75;
}

// Counts the route-band rows that fit for a layout. Format 5 counts down its height and format 7
// across its width, and both then reserve one row.
int THStPlanZeichnung::BandZeilenGrenze(std::int32_t layout) const {
    switch (layout) {
        case 6:
            // Day plan: (23.5 − (12.55 + 0.4 + 0.35)) / 0.344 ≈ 29.65, truncated to 29.
            return Abschneiden((Legende.Oben - (Tabelle1.Unten() + 0.4 + UhrMinutenHoehe)) / Bandzeile);
        case 5:
            return Abschneiden((Verlaufsband.Hoehe - 0.4 - 0.05) / Bandzeile) - 1;
        case 7:
            return Abschneiden((Verlaufsband.Breite - 1.0 - 0.4 - 0.05) / Bandzeile) - 1;
        default: {
            double c = Linienblock.Hoehe + Band.Hoehe + 0.1 + Tabelle1.Hoehe;
            // Stacked tables (formats 0, 2, 3) add the heights of the other two tables, while
            // side-by-side tables share one height.
            if (Tabelle1.Oben != Tabelle2.Oben) c += Tabelle2.Hoehe + Tabelle3.Hoehe;  // stacked tables
            // The footer counts only when it does not share the logo bar's top, as in format 1.
            // For Hoehe 29.7: c = 2.4 + 0.65 + 0.1 + 11 + 0.75 = 14.9, and (29.7 − 14.9 − 1.1) /
            // 0.34 ≈ 40.3 gives 40.
            if (Fusszeile.Oben != Logoleiste.Oben) c += Fusszeile.Hoehe;
            return Abschneiden((Hoehe - c - (Logoleiste.Hoehe + 0.1)) / Bandzeile);
        }
    }
}

// seiten is a bit set of Seite flags and only the flagged sides are drawn, in black with the end
// cap stil.
void THStPlanZeichnung::RechteckLinien(const TRechteck& r, int seiten, int stil) {
    TGridPen& gp = Canvas.GridPen();
    gp.SetWidth(Canvas.PenWidth());
    gp.SetColor(clBlack);
    gp.EndCap = stil;
    const int l = XPosition(r.Links);
    const int rechts = XPosition(r.Rechts());
    const int o = YPosition(r.Oben);
    const int u = YPosition(r.Unten());
    if (seiten & SeiteOben) Canvas.GridLine(l, o, rechts, o);
    if (seiten & SeiteLinks) Canvas.GridLine(l, o, l, u);
    if (seiten & SeiteUnten) Canvas.GridLine(l, u, rechts, u);
    if (seiten & SeiteRechts) Canvas.GridLine(rechts, o, rechts, u);
}

void THStPlanZeichnung::RechteckRahmen(const TRechteck& r) {
    TGridPen& gp = Canvas.GridPen();
    gp.SetWidth(Canvas.PenWidth());
    // Unlike RechteckLinien, the frame keeps the canvas pen's current colour.
    gp.SetColor(Canvas.Pen().Color);
    Canvas.GridRectangle(XPosition(r.Links), YPosition(r.Oben), XPosition(r.Rechts()), YPosition(r.Unten()));
}

void THStPlanZeichnung::FarbFlache(int seiten, int verkehrstag, int farbIndex, bool gerundet,
                                   bool schemaRegel, double unten, double rechts, double oben, double links) {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    // With highlighting off, nothing is drawn and the brush is left unchanged.
    if (!f.Hervorhebungen) return;
    int schema = f.VTageFarbschema;
    // When schemaRegel is set, schemas 1, 2 and 6 fall back to schema 0.
    if (schemaRegel && (schema == 1 || schema == 2 || schema == 6)) schema = 0;
    const TFarbe farbe =
        VerkehrstagFarbe(verkehrstag, farbIndex, f.Farbig, f.Hervorhebungen, schema, f.FarbSystem, Ausgabe);
    Canvas.Brush().Color = FarbeUeberlagern(Hintergrundfarbe, farbe);
    Canvas.Brush().Style = bsSolid;
    int l = XPosition(links);
    int r = XPosition(rechts);
    int o = YPosition(oben);
    int u = YPosition(unten);
    // Unflagged left and top edges move inward by one unit, and flagged right and bottom edges
    // move outward by one, so a flagged side covers its frame line.
    if (!(seiten & SeiteLinks)) ++l;
    if (!(seiten & SeiteOben)) ++o;
    if (seiten & SeiteRechts) ++r;
    if (seiten & SeiteUnten) ++u;
    // Rounded fills use a corner of CmZuX(0.2), which is scaled by the same factors as widths.
    FlaecheFuellen(l, o, r, u, gerundet ? CmZuX(0.2) : 0);
}

void THStPlanZeichnung::FlaecheFuellen(int links, int oben, int rechts, int unten, int ecke) {
    if (ecke > 0) {
        // The pen is copied and cleared so RoundRect draws no outline, then restored.
        const TPen stift = Canvas.Pen();
        Canvas.Pen().Style = psClear;
        Canvas.RoundRect(links, oben, rechts, unten, ecke, ecke);
        Canvas.Pen() = stift;
    } else {
        Canvas.FillRect(TRect{links, oben, rechts, unten});
    }
    // The brush is cleared after every fill so later shapes and text are not filled with this
    // colour.
    Canvas.Brush().Style = bsClear;
}
