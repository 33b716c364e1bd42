/*
 * Collects the departure areas of one stop from the area list and draws them as a legend below the
 * stop's plan image. Each entry shows a framed area symbol, the line number in its colours and the
 * joined direction names. AbBereichEintraege builds the entries and AbBereicheSindBuchstaben
 * chooses the column heading. AbfahrtsbereichePlanZeichnen paints the image and legend at a given
 * width and returns the bottom edge, which AbfahrtsbereichePlanMitLegende uses to cut its image to
 * size.
 */
#include "shell/AbfahrtsbereichLegende.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <cmath>

#include "foundation/Canvas.h"
#include "foundation/Text1252.h"
#include "timetable/AbBereichListe.h"
#include "timetable/Haltestellen.h"
#include "timetable/LinienFarben.h"
#include "timetable/LinienName.h"
#include "timetable/LinienVerkehrsmittel.h"

namespace {

// Colour of the framed letter areas.
const QColor BereichFarbe(0, 80, 160);

QFont Schrift(double punkte, bool fett = false) {
    QFont f{QStringLiteral("Arial")};
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

// The horizontal advance of the text, which serves for all column widths here.
int Breite(const QFont& f, const std::string& text) {
    return QFontMetrics(f).horizontalAdvance(AnsiZuQString(text));
}

// The text cut (with "...") to fit the width.
QString Gekuerzt(const QFont& f, const std::string& text, int breite) {
    // A negative width is clamped to 0 before eliding.
    return QFontMetrics(f).elidedText(AnsiZuQString(text), Qt::ElideRight, std::max(0, breite));
}

}  // namespace

std::vector<TAbBereichEintrag> AbBereichEintraege(std::int32_t nr, const TAbBereichListe& liste,
                                                  const THaltestellen& haltestellen) {
    std::vector<TAbBereichEintrag> eintraege;
    for (int i = 0; i < liste.Count(); ++i) {
        const TAbBereichListeRec* rec = liste.Items(i);
        // Only records of the requested stop are used, and they keep their order from the list.
        if (!rec || rec->HST != nr) continue;
        TAbBereichEintrag e;
        e.Bereich = rec->MAST;
        e.Linie = rec->LINIE;
        const int vm = LinienVerkehrsmittel(rec->LINIE);
        for (int z = 0; z < rec->ZIELNR.Count(); ++z) {
            // Direction names are joined with " – ", so destinations X and Y give "X – Y".
            if (!e.Richtungen.empty()) e.Richtungen += " – ";
            e.Richtungen += haltestellen.GetZielname(vm, rec->ZIELNR.Get(z));
        }
        eintraege.push_back(std::move(e));
    }
    return eintraege;
}

bool AbBereicheSindBuchstaben(const std::vector<TAbBereichEintrag>& eintraege) {
    // An empty list counts as all letters.
    for (const TAbBereichEintrag& e : eintraege)
        if (e.Bereich < 'A' || e.Bereich > 'Z') return false;
    return true;
}

int AbfahrtsbereichePlanZeichnen(QPainter& painter, int x, int y, int w, bool drucken, const QImage& bild,
                                 const std::vector<TAbBereichEintrag>& eintraege) {
    if (!bild.isNull() && bild.width() > 0) {
        // The image is scaled to width w with its aspect ratio kept. Example: a 400×300 image at w
        // = 200 gets h = 150.
        const int h = static_cast<int>(std::lround(static_cast<double>(w) * bild.height() / bild.width()));
        painter.drawImage(QRect(x, y, w, h), bild);
        y += h;
    }
    // Text is 8 pt in print and 9.5 pt on screen; the large and small fonts have fixed sizes.
    const QFont text = Schrift(drucken ? 8.0 : 9.5);
    const QFont fett = Schrift(drucken ? 8.0 : 9.5, true);
    const QFont gross = Schrift(14.0, true);
    const QFont klein = Schrift(6.0);
    const int e = QFontMetrics(text).height();  // the height of a text line
    // f is the width of the line column (four bold digits plus a space); the directions start this
    // far to the right of the line number.
    const int f = Breite(fett, "0000") + Breite(text, " ");
    // g is the width of the symbol column: 1.8 times (the width of a large "A" plus 8).
    const int g = static_cast<int>(1.8 * (Breite(gross, "A") + 8));
    // k is the width of each of the two entry columns. Example: w = 400 and g = 60 give k = 170, G
    // = x+60 and K = x+230.
    const int k = (w - g) / 2;
    const int G = x + g;
    const int K = G + k;
    // o is the row step: one text line height plus 1 percent, rounded.
    const int o = static_cast<int>(std::lround(1.01 * e));
    painter.setPen(Qt::black);
    painter.setFont(klein);
    auto schreiben = [&](int px, int py, const std::string& t) {
        painter.drawText(px, py, AnsiZuQString(t));
    };
    if (AbBereicheSindBuchstaben(eintraege)) {
        schreiben(x, y + o, "Abfahrts-");
        schreiben(x, y + o + o / 2, "bereich");
    } else {
        schreiben(x, y + o + o / 3, "  Mast");
    }
    schreiben(G, y + o + o / 3, "Linie");
    schreiben(G + f, y + o + o / 3, "Richtung");
    // The heading takes one and a half rows.
    y += o + o / 2;
    int v = 0;  // height of the previous area symbol, 0 when forgotten
    bool zweiteSpalte = false;
    char bereich = '\0';
    bool erste = true;
    for (const TAbBereichEintrag& eintrag : eintraege) {
        int zeile = y + o;
        int spalte = G;
        const int richtungsBreite = Breite(text, eintrag.Richtungen);
        const bool zuBreit = k < f + richtungsBreite;
        // An entry in the same area as the previous one joins that row in column K only when an
        // open pair slot exists and its text fits (f + directions ≤ k). Otherwise it starts a new
        // row, and v is cleared so that the step is o again.
        if (!erste && eintrag.Bereich == bereich) {
            if (zweiteSpalte && !zuBreit) {
                spalte = K;
                zeile = y;
                zweiteSpalte = false;
            } else {
                v = 0;
                zweiteSpalte = !zuBreit;
            }
        } else {
            // For a new area, the step after a symbol row is the symbol's height instead of o, so
            // the large symbol does not run into the next separator.
            if (v > 0) zeile = y + v;
            painter.setPen(QPen(QColor(192, 192, 192), 0));
            // The grey separator runs across the full width, 0.8 rows above the new row's
            // baseline.
            const int trenn = zeile - static_cast<int>(0.8 * o);
            painter.drawLine(x, trenn, x + w, trenn);
            painter.setFont(gross);
            // A zero area character is drawn as a space.
            const QString zeichen = QString(QLatin1Char(eintrag.Bereich ? eintrag.Bereich : ' '));
            const QFontMetrics gm(gross);
            const int sx = x + gm.horizontalAdvance(QLatin1Char(' '));
            // The symbol stands in the middle of its row, between this separator and the next.
            const int sy = trenn + (gm.height() - gm.capHeight() - 6) / 2 + gm.capHeight() + 3;
            const QRect rahmen(sx - 2, sy - gm.capHeight() - 3, gm.horizontalAdvance(zeichen) + 4,
                               gm.capHeight() + 6);
            // Letters A to Z get a filled BereichFarbe frame with white text; any other character
            // gets a black frame around black text.
            const bool buchstabe = eintrag.Bereich >= 'A' && eintrag.Bereich <= 'Z';
            if (buchstabe) painter.fillRect(rahmen, BereichFarbe);
            painter.setPen(buchstabe ? QColor(Qt::white) : QColor(Qt::black));
            painter.drawText(sx, sy, zeichen);
            painter.setPen(QPen(buchstabe ? BereichFarbe : QColor(Qt::black), 1));
            painter.drawRect(rahmen);
            v = gm.height();
            bereich = eintrag.Bereich;
            zweiteSpalte = !zuBreit;
            erste = false;
        }
        // The line in its colours, then the directions.
        TFarbe vorne = clBlack, hinten = clWhite;
        LinienFarben(eintrag.Linie, vorne, hinten);
        const std::string linie = ExterneLiniennummer(LinieOhneRichtung(eintrag.Linie));
        const QFontMetrics fm(fett);
        // The line number's background box is its bold text width plus 2 pixels on each side, one
        // bold line high, and sits on the baseline zeile.
        const QRect feld(spalte, zeile - fm.ascent(), fm.horizontalAdvance(AnsiZuQString(linie)) + 4,
                         fm.height());
        painter.fillRect(feld, FarbeAlsQColor(hinten));
        painter.setFont(fett);
        painter.setPen(FarbeAlsQColor(vorne));
        painter.drawText(spalte + 2, zeile, AnsiZuQString(linie));
        painter.setFont(text);
        painter.setPen(Qt::black);
        // The directions may run past their own column, up to a width of 2k - f from spalte + f.
        painter.drawText(spalte + f, zeile, Gekuerzt(text, eintrag.Richtungen, 2 * k - f));
        // This entry's baseline becomes the base for the next entry's row.
        y = zeile;
    }
    // Two rows of margin below the last baseline give the returned bottom edge.
    return y + 2 * o;
}

QImage AbfahrtsbereichePlanMitLegende(const QImage& bild, const std::vector<TAbBereichEintrag>& eintraege) {
    if (bild.isNull()) return {};
    // Twice the plan's height leaves room for both image and legend; the image is cut to size
    // afterwards.
    QImage ganz(bild.width(), 2 * bild.height(), QImage::Format_RGB32);
    ganz.fill(Qt::white);
    int unten = 0;
    {
        QPainter painter(&ganz);
        unten = AbfahrtsbereichePlanZeichnen(painter, 0, 0, bild.width(), false, bild, eintraege);
    }
    // The image is cut at the legend's bottom, at least 1 pixel and at most the doubled height, so
    // a longer legend is clipped.
    return ganz.copy(0, 0, ganz.width(), std::min(ganz.height(), std::max(1, unten)));
}
