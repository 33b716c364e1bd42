/*
 * Shows the details of a journey in a list widget that paints every row itself. Detailzeilen keeps
 * the options, the journey and its detail data and fills the list with one code string per row.
 * The delegate's paint calls ListBoxFahrtDrawItem, which picks the drawing by the code's kind (P
 * point, U transfer, D, G, fare rows T, Z and S, any other a hint row) and takes texts from the
 * kept data. Each U row gets a TListBoxButton in Umstiegsknoepfe; the mouse handlers track a press
 * on it and, when it is released inside, call UmstiegsmenueOeffnen. Row 0 is painted as background
 * only.
 */
#include "shell/ui/fahrt/FahrtDetailListe.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolTip>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/EnhString.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "planner/fahrt/FahrtZeile.h"
#include "planner/fahrt/TarifDaten.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/grund/Typografie.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Linien.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"

namespace {

// Hands the painting of every row to the list, so a row is drawn from its code and the kept data
// rather than from the item's text; the list is its QObject parent.
class TDetailDelegate : public QStyledItemDelegate {
public:
    explicit TDetailDelegate(TFahrtDetailListe* liste) : QStyledItemDelegate(liste), FListe(liste) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The selected state is passed on; whether the row also gets focus colours is decided by
        // the list.
        FListe->ListBoxFahrtDrawItem(*painter, index.row(), option.rect,
                                     (option.state & QStyle::State_Selected) != 0);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Row 0 is one pixel high.
        return {option.rect.width(), index.row() == 0 ? 1 : std::max(17, option.fontMetrics.height() + 3)};
    }

private:
    TFahrtDetailListe* FListe;
};

// Converts a Qt colour into the canvas colour by its red, green and blue parts; the alpha channel
// is dropped.
TFarbe AlsFarbe(const QColor& c) {
    return PaletteRGB(c.red(), c.green(), c.blue());
}

// With focus only the #BBB and #bbb pair surrounds the text, so it keeps the canvas's highlight
// text colour; without focus a #FCL colour pair carrying the colour's hex is nested inside it.
std::string Fett(const std::string& text, TFarbe farbe, bool fokus) {
    return fokus ? "#BBB" + text + "#bbb" : "#BBB#FCL" + EnhColorHex(farbe) + text + "#fcl#bbb";
}

using namespace Detailfarben;

}  // namespace

TFahrtDetailListe::TFahrtDetailListe(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("ListBoxFahrt"));
    setItemDelegate(new TDetailDelegate(this));
    // Tracking lets mouseMoveEvent set the transfer button's tool tip while no mouse button is
    // held.
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TFahrtDetailListe::Detailzeilen(const TFahrt* fahrt, const TDetailOptionen& optionen,
                                     const TDetailDaten* daten) {
    // Updates stay off while the rows are rebuilt, so the list repaints once when they are back
    // on.
    setUpdatesEnabled(false);
    clear();
    // The transfer buttons are rebuilt together with the rows, since each one stores the row of
    // its U code.
    Umstiegsknoepfe.Clear();
    FOptionen = optionen;
    FFahrt = fahrt ? fahrt->Clone() : nullptr;
    // Without a journey the data is empty; with one, given data takes precedence over data derived
    // from the journey.
    FDaten = !fahrt ? TDetailDaten() : daten ? *daten : DetailDatenAusFahrt(*fahrt);
    for (const std::string& code : DetailzeilenCodes(FDaten, optionen)) {
        addItem(AnsiZuQString(code));
        // A code beginning with U is a transfer row; count() - 1 is the row just added.
        if (code[0] == 'U') {
            auto knopf = std::make_unique<TListBoxButton>();
            knopf->Zeile = count() - 1;
            Umstiegsknoepfe.Add(std::move(knopf));
        }
    }
    setUpdatesEnabled(true);
}

std::vector<std::string> TFahrtDetailListe::Codes() const {
    std::vector<std::string> codes;
    // The codes come back from the items' texts, converted to the program's 8-bit text.
    for (int i = 0; i < count(); ++i) codes.push_back(QStringZuAnsi(item(i)->text()));
    return codes;
}

int TFahrtDetailListe::GewaehlterPunkt() const {
    const int zeile = currentRow();
    // Row 0 is never a point, and only a P row yields a number; any other selection gives 0.
    if (zeile < 1 || zeile >= count()) return 0;
    const std::string code = QStringZuAnsi(item(zeile)->text());
    return code[0] == 'P' ? DetailzeilenNummer(code) : 0;
}

void TFahrtDetailListe::GewaehlterUmstieg(int& an, int& ab) const {
    an = ab = 0;
    const int zeile = currentRow();
    // A transfer needs a row on each side, so rows 0, 1 and the last two are never checked; for
    // example with 6 rows only rows 2 and 3 can match.
    if (zeile < 2 || zeile >= count() - 2) return;
    const std::string code = QStringZuAnsi(item(zeile)->text());
    const std::string vor = QStringZuAnsi(item(zeile - 1)->text());
    const std::string nach = QStringZuAnsi(item(zeile + 1)->text());
    // Both numbers stay 0 unless the row is a U row between two P rows.
    if (code[0] != 'U' || vor[0] != 'P' || nach[0] != 'P') return;
    an = DetailzeilenNummer(vor);
    ab = DetailzeilenNummer(nach);
}

void TFahrtDetailListe::LinienBadge(QPainter& painter, const TDetailPunkt& p, int rechts, const QRect& r) {
    // The text prefers the trip attribute's line, but the colours use that line only when
    // Linienliste holds it, else the point's own line.
    const std::string text = p.FahrtAttributLinie.empty() ? p.LinienText : p.FahrtAttributLinie;
    const std::string linie =
        !p.FahrtAttributLinie.empty() && Linienliste && Linienliste->Contains(p.FahrtAttributLinie)
            ? p.FahrtAttributLinie
            : p.Linie;
    // Black with white text are the values passed in before LinienFarbenUndForm fills colours and
    // form; form 0 is a plain rectangle.
    TFarbe haupt = clBlack, schrift = clWhite;
    std::int32_t form = 0;
    LinienFarbenUndForm(linie, haupt, schrift, form);
    QFont f = font();
    f.setBold(true);
    // The badge font is one point smaller than the list's, but never below 6 points.
    f.setPointSizeF(std::max(6.0, f.pointSizeF() - 1));
    const QFontMetrics m(f);
    const QString q = AnsiZuQString(text);
    // At least as wide as "S22" plus 6 pixels, so short line names get badges of equal width.
    const int breite = std::max(m.horizontalAdvance(q), m.horizontalAdvance(QStringLiteral("S22"))) + 6;
    int hoehe = r.height() - 1;
    // The height is made even; for example a 20-pixel row gives 18 and a badge 17 high, a 17-pixel
    // row gives 16 and a badge 15 high.
    if (hoehe % 2 != 0) --hoehe;
    const QRect badge(rechts - breite, r.top() + 1, breite, hoehe - 1);
    // Forms from 10 upwards are outlined: the badge is filled with the text colour and the main
    // colour draws border and text.
    const bool umrandet = form > 9;
    const QColor grund = FarbeAlsQColor(umrandet ? schrift : haupt);
    const QColor rand = FarbeAlsQColor(haupt);
    const QColor beschriftung = FarbeAlsQColor(umrandet ? haupt : schrift);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pfad;
    // The last digit picks the shape: 1 rounded ends, 2 pointed ends, 3 a trapezoid 3 pixels
    // narrower on each side at the bottom, any other a rectangle; for example form 12 is an
    // outlined badge with pointed ends.
    switch (form % 10) {
        case 1:
            pfad.addRoundedRect(badge, badge.height() / 2.0, badge.height() / 2.0);
            break;
        case 2: {
            const int s = badge.height() / 2;
            QPolygonF poly;
            poly << QPointF(badge.left(), badge.center().y()) << QPointF(badge.left() + s, badge.top())
                 << QPointF(badge.right() - s, badge.top()) << QPointF(badge.right(), badge.center().y())
                 << QPointF(badge.right() - s, badge.bottom()) << QPointF(badge.left() + s, badge.bottom());
            pfad.addPolygon(poly);
            pfad.closeSubpath();
            break;
        }
        case 3: {
            QPolygonF poly;
            poly << QPointF(badge.left(), badge.top()) << QPointF(badge.right(), badge.top())
                 << QPointF(badge.right() - 3, badge.bottom()) << QPointF(badge.left() + 3, badge.bottom());
            pfad.addPolygon(poly);
            pfad.closeSubpath();
            break;
        }
        default:
            pfad.addRect(badge);
    }
    painter.setPen(QPen(rand, 1));
    painter.setBrush(grund);
    painter.drawPath(pfad);
    painter.setFont(f);
    painter.setPen(beschriftung);
    painter.drawText(badge, Qt::AlignCenter, q);
    painter.restore();
}

namespace {

// The footnote's position in the journey's footnote list (from 1), 0 when it is not listed.
int FussnotenPosition(const TDetailDaten& daten, std::int32_t fn) {
    const auto& f = daten.Fussnoten;
    const auto it = std::find(f.begin(), f.end(), fn);
    return it == f.end() ? 0 : static_cast<int>(it - f.begin()) + 1;
}

// The marks after a leg's direction: its footnotes, telephone booking, WLAN and bicycles.
std::string AbfahrtsMarken(const TDetailDaten& daten, const TDetailPunkt& p, bool fokus,
                           bool fahrradhinweise) {
    std::string marken;
    // The line's, the point's and the trip attribute's footnotes each become a red number; 0 and
    // footnotes not in the journey's list are skipped.
    for (std::int32_t fn : {p.LinFussnote, p.Fussnote, static_cast<std::int32_t>(p.FussnoteFA)}) {
        const int position = FussnotenPosition(daten, fn);
        if (fn != 0 && position != 0) marken += Fett(std::to_string(position), Rot, fokus) + " ";
    }
    // Bit 0x40 of FahrtByte gives the telephone mark; bit 2 of LB gives WLAN and bit 1 the bicycle
    // mark, the latter only with bicycle hints on.
    if (p.FahrtByte & 0x40) marken += Fett("TEL", Dunkelorange, fokus) + " ";
    // WLAN is coloured without focus but never bold.
    if (p.LB & 2) marken += (fokus ? std::string("WLAN") : "#FCL" + EnhColorHex(Marine) + "WLAN#fcl") + " ";
    if (fahrradhinweise && (p.LB & 1)) marken += Fett("F", Petrol, fokus);
    return marken;
}

// The one mark of an arrival or intermediate stop: alighting only, change of vehicle or request stop.
std::string HaltMarkeText(const TDetailPunkt& p, bool fokus, bool linienfarben) {
    switch (HaltMarke(p.BedarfHaltAus, p.FahrzeugWechsel, p.HStByte)) {
        case THaltMarke::NurAussteigen:
            // With line colours and no focus the B is a red bold mark; otherwise the B is only
            // bold and keeps the row's text colour.
            return " " + (linienfarben && !fokus ? Fett("B", Rot, false) : std::string("#BBBB#bbb"));
        case THaltMarke::Fahrzeugwechsel:
            return " " + Fett("U", Rot, fokus);
        case THaltMarke::Bedarfshalt:
            return " " + Fett("x", Purpur, fokus);
        case THaltMarke::Keine:
            break;
    }
    return {};
}

// The texts of a fare row: the message of the fare answer (empty when it has none) and the row itself.
void TarifzeileTexte(const TTarifDaten& t, const std::string& art, std::string& meldung, std::string& zeile) {
    // T takes the single-ticket answer, Z the season-ticket answer, and any other kind the
    // pupil-ticket answer.
    if (art == "T") {
        meldung = t.EinzelTarifDaten.Meldung;
        zeile = EinzelkartenZeile(t.EinzelTarifDaten);
    } else if (art == "Z") {
        meldung = t.ZeitTarifDaten.Meldung;
        const auto bereiche = t.ZeitTarifDaten.Geltungsbereiche();
        // Only the first validity area is shown; without one the row reads just "Zeitkarte: ".
        zeile = "Zeitkarte: " + (bereiche.empty() ? std::string() : bereiche.front());
        if (t.ZeitTarifDaten.Zuschlagpflichtig) zeile += " (+ Zuschlagkarte)";
    } else {
        meldung = t.SchulerTarifDaten.Meldung;
        zeile = "Schülerkarte: " + SchuelerkartenName(t.SchulerTarifDaten.SchulerkartenArt);
        if (t.SchulerTarifDaten.Zuschlagpflichtig) zeile += " (+ Zuschlagkarte)";
    }
}

// The validity row, navy unless it has the focus.
std::string GueltigkeitszeileFarbig(const TFahrt& fahrt, bool fokus) {
    std::vector<std::string> namen, abk;
    // The day names and abbreviations come from the extended settings.
    VTageTexte(::ErweiterteEinstellungen, namen, abk);
    const std::string g = GueltigkeitszeileText(fahrt, namen, abk);
    return fokus ? g : "#FCL" + EnhColorHex(Marine) + g + "#fcl";
}

// A hint row in the colour of its kind: remarks olive, warnings red.
std::string HinweiszeileFarbig(const std::string& code, const std::string& art, bool fokus, bool farben) {
    std::string t = HinweiszeileText(code, fokus, ::Fussnoten);
    // Colours only when farben is set; kinds other than A, B and W keep the row's text colour.
    if (farben && art == "A") t = "#FCL" + EnhColorHex(Oliv) + t + "#fcl";
    if (farben && (art == "B" || art == "W")) t = "#FCL" + EnhColorHex(Rot) + t + "#fcl";
    return t;
}

}  // namespace

// The name of the point: the start or target address cut to 35 x widths, or the stop's short name with the
// stop-point letter, the track and the footnote number.
std::string TFahrtDetailListe::PunktName(const TZeilenMalen& z, int n, char buchstabe) const {
    const TDetailPunkt& p = FDaten.Punkte[static_cast<std::size_t>(n - 1)];
    const int anzahl = static_cast<int>(FDaten.Punkte.size());
    // Point 1 and the last point show the start or target address when they are not a stop.
    if ((n == 1 && !FDaten.StartIstHaltestelle) || (n == anzahl && !FDaten.ZielIstHaltestelle)) {
        std::string name = KommaLeerzeichenEinfuegen(n == 1 ? FDaten.StartName : FDaten.ZielName);
        // Characters are dropped until the name with "..." fits; for example a name 40 x-widths
        // wide loses characters until name and dots take at most 35.
        if (z.Enh.EnhTextWidth(name) > 35 * z.W) {
            while (!name.empty() && z.Enh.EnhTextWidth(name + "...") > 35 * z.W) name.pop_back();
            name += "...";
        }
        return name;
    }
    // Without the stop table the stop number stands in the name's place.
    const THaltestellen* hst = ::Haltestellen;
    std::string name =
        KommaLeerzeichenEinfuegen(hst ? hst->GetKurzname(p.VMittel, p.HSt) : std::to_string(p.HSt));
    // Only departures show the letter, and only with departure areas switched on and a letter from
    // A to Z.
    if (p.Art == 1 && FOptionen.Abfahrtsbereiche && buchstabe >= 'A' && buchstabe <= 'Z')
        name += " " + Fett(std::string(1, buchstabe), Dunkelgoldrute, z.Fokus);
    if (FOptionen.Gleise) name += GleisText(p.Gleis);
    const std::int32_t fn = HStAttributFussnote(p.HStAttr);
    const int position = FussnotenPosition(FDaten, fn);
    // A stop footnote shows its number only when it is positive and in the journey's footnote
    // list.
    if (fn > 0 && position != 0) name += " " + Fett(std::to_string(position), Rot, z.Fokus);
    return name;
}

// The departure's leg after the time: the request-stop mark, then the footpath's length, or the direction
// on its band with the line badge and the marks.
void TFahrtDetailListe::AbfahrtZeichnen(const TZeilenMalen& z, int n, int x, int minuten) {
    const TDetailPunkt& p = FDaten.Punkte[static_cast<std::size_t>(n - 1)];
    const int w = z.W;
    const int y = z.R.top() + 1;
    // The request-stop mark is drawn before any other check, so it also appears where no leg
    // follows.
    if (HaltMarke(false, false, p.HStByte) == THaltMarke::Bedarfshalt)
        z.Enh.EnhTextOut(x, y, " " + Fett("x", Purpur, z.Fokus));
    // When FaehrtWeiter holds for the point, nothing is drawn after the mark.
    if (FaehrtWeiter(FDaten, n)) return;
    if (p.VMittel == vmFussweg) {
        // A footpath shows only its length, 10 widths after the time column.
        z.Enh.EnhTextOut(x + 10 * w, y, FusswegText(minuten));
        return;
    }
    // The direction starts 10 widths after the time column; the badge sits in the gap before it.
    const int band = x + 10 * w;
    const std::string marken = AbfahrtsMarken(FDaten, p, z.Fokus, FOptionen.Fahrradhinweise);
    // The marks stay in the row: a direction too long for the room left before them is shortened.
    const int raum = z.R.right() - 1 - band - 3 * w - z.Enh.EnhTextWidth(marken);
    // Example: with the row's right edge at 600, band at 200, a width of 7 and marks 50 wide, raum
    // is 600 - 1 - 200 - 21 - 50 = 328 pixels.
    const std::string richtung = z.Enh.TruncateEnhText(
        KommaLeerzeichenEinfuegen(RichtungsText(FDaten, p, ::Haltestellen)) + " ", std::max(0, raum), true);
    const int breite = z.Enh.EnhTextWidth(richtung);
    // The band behind the direction is painted only without focus, grey with line colours, else in
    // the base colour; it starts 3 widths and 3 pixels before the direction, covering the badge.
    if (!z.Fokus)
        z.Painter.fillRect(QRect(band - 3 * w - 3, z.R.top() + 1, breite + 3 * w + 4, z.R.height() - 1),
                           LinienfarbenVerwenden ? QColor(230, 230, 230) : palette().color(QPalette::Base));
    z.Enh.EnhTextOut(band, y, richtung);
    // The badge's right edge lies 2 widths before the direction text.
    LinienBadge(z.Painter, p, band - 2 * w, z.R);
    z.Enh.EnhTextOut(band + breite + 3 * w, y, marken);
}

void TFahrtDetailListe::PunktZeichnen(const TZeilenMalen& z, int n) {
    const auto& punkte = FDaten.Punkte;
    const int anzahl = static_cast<int>(punkte.size());
    // A point number outside the kept points draws nothing.
    if (n < 1 || n > anzahl) return;
    const TDetailPunkt& p = punkte[static_cast<std::size_t>(n - 1)];
    const TDetailPunkt* vor = n > 1 ? &punkte[static_cast<std::size_t>(n - 2)] : nullptr;
    const TDetailPunkt* nach = n < anzahl ? &punkte[static_cast<std::size_t>(n)] : nullptr;
    // s is the leg's minutes: from a departure to the next point, or to any other point from the
    // previous one, and 0 at the ends; for example 0810 and 0825 give 15.
    const int s = p.Art == 1 ? (nach ? HHMMZuMinuten(HHMMDifferenz(nach->Zeit, p.Zeit)) : 0)
                             : (vor ? HHMMZuMinuten(HHMMDifferenz(p.Zeit, vor->Zeit)) : 0);
    const char buchstabe = HaltepunktBuchstabe(static_cast<std::uint16_t>(p.HStByte));
    TEnhCanvas& enh = z.Enh;
    const int w = z.W;
    int x = z.R.left() + 2;
    const int y = z.R.top() + 1;
    // 1. Prefix, with the boarding mark of a departure.
    enh.EnhTextOut(x, y, PunktVorsatz(FDaten, n));
    // A departure's name column starts 3 widths left of the other points', leaving the boarding
    // mark at 3 widths.
    if (p.Art == 1) {
        if (p.Einstieg != ' ' && p.Einstieg != 0) enh.EnhTextOut(x + 3 * w, y, std::string(1, p.Einstieg));
        x += 2 * w;
    } else {
        x += 5 * w;
    }
    // 2. Name, right-aligned to 35w, three blanks.
    const std::string name = PunktName(z, n, buchstabe);
    enh.EnhTextOut(x + 35 * w - enh.EnhTextWidth(name), y, name);
    // The next column starts after the 35-width name and the width of three blanks.
    x += 35 * w + enh.EnhTextWidth("   ");
    // 3. Mobility.
    if (Mobilitaet) {
        if (p.HStByte & 0x20) {
            const int h = QFontMetrics(font()).height() - 3;
            z.Painter.fillRect(QRect(x - w, y + 1, h, h), QColor(0, 70, 160));
            z.Painter.setPen(Qt::white);
            z.Painter.drawText(QRect(x - w, y + 1, h, h), Qt::AlignCenter, QStringLiteral("\u267F"));
        }
        x += w;
    }
    // 4. Time.
    const bool din = ::GrundEinstellungen && ::GrundEinstellungen->UhrzeitNachDIN5008;
    // A footpath of 0 minutes shows no time, but the column still advances by 5 widths.
    if (!(p.VMittel == vmFussweg && s == 0)) {
        const std::string zeit = UhrzeitZuText(p.Zeit, true, din);
        enh.EnhTextOut(x + 5 * w - enh.EnhTextWidth(zeit), y, zeit);
    }
    x += 5 * w;
    // 5. The leg of a departure, or the one mark of an arrival and an intermediate stop.
    if (p.Art == 1)
        AbfahrtZeichnen(z, n, x, s);
    else if (const std::string marke = HaltMarkeText(p, z.Fokus, LinienfarbenVerwenden); !marke.empty())
        enh.EnhTextOut(x, y, marke);
}

// A transfer row: its text and, when offered, the button's arrow.
void TFahrtDetailListe::UmstiegZeichnen(const TZeilenMalen& z, int zeile, int n, bool ausgewaehlt) {
    // A point number out of range uses stop 0 for the transfer time increase.
    const int hst = n >= 1 && n <= static_cast<int>(FDaten.Punkte.size())
                        ? FDaten.Punkte[static_cast<std::size_t>(n - 1)].HSt
                        : 0;
    const int e = ::UmstZeitErhohungen ? ::UmstZeitErhohungen->ErhohungFurHSt(hst) : 0;
    const std::string t = UmstiegszeileText(FDaten, n, e, ausgewaehlt);
    if (!t.empty()) z.Enh.EnhTextOut(z.R.left() + 2 + 5 * z.W, z.R.top() + 1, t);
    // The arrow is drawn only when transfer buttons are shown and the row has one.
    if (!UmstiegsknoepfeZeigen) return;
    const TListBoxButton* b = Umstiegsknoepfe.ZuZeile(zeile);
    if (!b) return;
    const QColor farbe = b->Gedrueckt ? QColor(0xff, 0, 0) : QColor(0xc0, 0xc0, 0xc0);
    const int bx = z.R.left() + b->Links, by = z.R.top() + b->Oben;
    z.Painter.setPen(farbe);
    // Four lines, each 2 pixels shorter, form a small downward triangle, red while pressed, else
    // grey.
    for (int k = 0; k < 4; ++k) z.Painter.drawLine(bx + 4 + k, by + 5 + k, bx + 10 - k, by + 5 + k);
}

// A fare row of the kind T, Z or S: the fare answer's message in silver, else the row in green.
void TFahrtDetailListe::TarifzeileZeichnen(const TZeilenMalen& z, const std::string& art, bool farben) {
    // Without a fare or a kept journey the fare row stays empty.
    if (!Tarif || !FFahrt) return;
    std::string meldung, zeile;
    TarifzeileTexte(FFahrt->Tarifdaten, art, meldung, zeile);
    // A message of the fare answer replaces the row; in colour the message is silver and the row
    // green.
    const std::string ausgabe = meldung.empty() ? zeile : meldung;
    z.Enh.EnhTextOut(
        z.R.left() + 2, z.R.top() + 1,
        farben ? "#FCL" + EnhColorHex(meldung.empty() ? Gruen : Silber) + ausgabe + "#fcl" : ausgabe);
}

void TFahrtDetailListe::ListBoxFahrtDrawItem(QPainter& painter, int zeile, const QRect& r, bool ausgewaehlt) {
    // Focus colours need the row selected and the list focused; a selected row without focus gets
    // a frame in the highlight colour at the end.
    const bool fokus = ausgewaehlt && hasFocus();
    const QPalette& pal = palette();
    painter.save();
    // Clipping keeps long texts and the badge inside the row.
    painter.setClipRect(r);
    painter.fillRect(r, fokus ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    // Row 0 and rows beyond the list get only the background.
    if (zeile <= 0 || zeile >= count()) {
        painter.restore();
        return;
    }
    const std::string code = QStringZuAnsi(item(zeile)->text());
    const std::string art = DetailzeilenArt(code);
    TCanvas canvas(&painter);
    TEnhCanvas enh(&canvas, ::SpecialCharacters);
    const QFont f = font();
    canvas.Font.Name = QStringZuAnsi(f.family());
    // The point size is rounded; a font set in pixels reports no point size and 9 is used.
    canvas.Font.SetSize(static_cast<int>(std::lround(f.pointSizeF() > 0 ? f.pointSizeF() : 9)));
    const TFarbe text = AlsFarbe(fokus ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    canvas.Font.Color = text;
    // A clear brush lets the texts leave the painted background visible.
    canvas.Brush = TBrush{clWhite, bsClear};
    enh.SetDefaults(&canvas.Font, &canvas.Brush);
    // Texts are written at the row's top.
    enh.SetTextAlign(TA_LEFT | TA_TOP);
    // W, the width of "x" and at least 1, is the unit of every column position in the row.
    const TZeilenMalen z{enh, painter, r, std::max(1, enh.EnhTextWidth("x")), fokus};
    const int x = r.left() + 2;
    const int y = r.top() + 1;
    // Line colours apply only without focus.
    const bool farben = LinienfarbenVerwenden && !fokus;
    if (art == "P") {
        PunktZeichnen(z, DetailzeilenNummer(code));
    } else if (art == "U") {
        UmstiegZeichnen(z, zeile, DetailzeilenNummer(code), ausgewaehlt);
    } else if (art == "D") {
        if (FFahrt) enh.EnhTextOut(x, y, FahrzeitzeileText(FDaten, *FFahrt, Distanzinfo));
    } else if (art == "G") {
        if (FFahrt) enh.EnhTextOut(x, y, GueltigkeitszeileFarbig(*FFahrt, fokus));
    } else if (art == "T" || art == "Z" || art == "S") {
        TarifzeileZeichnen(z, art, farben);
    } else {
        enh.EnhTextOut(x, y, HinweiszeileFarbig(code, art, fokus, farben));
    }
    if (ausgewaehlt && !fokus) {
        painter.setPen(pal.color(QPalette::Highlight));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void TFahrtDetailListe::mousePressEvent(QMouseEvent* ereignis) {
    const QModelIndex index = indexAt(ereignis->pos());
    if (ereignis->button() == Qt::LeftButton) {
        // Every left press first calls FlagsSetzen(-1); only a press inside a shown transfer
        // button, measured from the row's top left corner, then calls FlagsSetzen with its row.
        Umstiegsknoepfe.FlagsSetzen(-1);
        if (index.isValid()) {
            const QRect r = visualRect(index);
            if (TListBoxButton* b = Umstiegsknoepfe.ZuZeile(index.row());
                b && UmstiegsknoepfeZeigen &&
                b->Enthaelt(ereignis->pos().x() - r.left(), ereignis->pos().y() - r.top()))
                Umstiegsknoepfe.FlagsSetzen(index.row());
        }
    }
    QListWidget::mousePressEvent(ereignis);
    // Repaints so the arrow's colour follows the new flags.
    viewport()->update();
}

void TFahrtDetailListe::mouseMoveEvent(QMouseEvent* ereignis) {
    // While a button is captured only it is tracked: Gedrueckt follows whether the pointer is
    // inside, and the base class does not see the move.
    for (int i = 0; i < Umstiegsknoepfe.Count(); ++i) {
        TListBoxButton* b = Umstiegsknoepfe.GetItem(i);
        if (!b->Gefangen) continue;
        const QRect r = visualRect(model()->index(b->Zeile, 0));
        const bool drin = b->Enthaelt(ereignis->pos().x() - r.left(), ereignis->pos().y() - r.top());
        if (drin != b->Gedrueckt) {
            b->Gedrueckt = drin;
            viewport()->update();
        }
        return;
    }
    const QModelIndex index = indexAt(ereignis->pos());
    const TListBoxButton* b = index.isValid() ? Umstiegsknoepfe.ZuZeile(index.row()) : nullptr;
    const QRect r = index.isValid() ? visualRect(index) : QRect();
    // The tool tip appears only while the pointer is over a shown transfer button.
    setToolTip(b && UmstiegsknoepfeZeigen &&
                       b->Enthaelt(ereignis->pos().x() - r.left(), ereignis->pos().y() - r.top())
                   ? QStringLiteral("Mehr Umsteigezeit")
                   : QString());
    QListWidget::mouseMoveEvent(ereignis);
}

void TFahrtDetailListe::mouseReleaseEvent(QMouseEvent* ereignis) {
    // The base class handles the release first, so the selection is updated before the menu opens.
    QListWidget::mouseReleaseEvent(ereignis);
    if (ereignis->button() == Qt::LeftButton) {
        bool oeffnen = false;
        for (int i = 0; i < Umstiegsknoepfe.Count(); ++i) {
            const TListBoxButton* b = Umstiegsknoepfe.GetItem(i);
            if (b->Gefangen && b->Gedrueckt) oeffnen = true;
        }
        Umstiegsknoepfe.FlagsSetzen(-1);
        viewport()->update();
        // The menu opens only when a captured button was still pressed and a handler is set; the
        // flags are cleared before, so the arrow is already grey.
        if (oeffnen && UmstiegsmenueOeffnen) UmstiegsmenueOeffnen(ereignis->globalPosition().toPoint());
    }
}
