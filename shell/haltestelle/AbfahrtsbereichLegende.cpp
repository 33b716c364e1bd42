/*
 * Builds the rows of a departure-areas legend from the stop's entries in the area table and draws
 * them below the plan picture. AbBereichEintraege turns each table row of the stop into one legend
 * row with its destination names joined. AbBereicheSindBuchstaben picks the header wording.
 * AbfahrtsbereichePlanZeichnen lays out the picture, header, separator lines, area symbols and
 * line rows through the drawing layer. AbfahrtsbereichePlanMitLegende draws all of this onto an
 * image twice the picture's height and cuts it just below the legend.
 */
#include "shell/haltestelle/AbfahrtsbereichLegende.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/EnhString.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/AbBereichListe.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

namespace {

// Colour of the framed letter areas when the colour tables have none.
const TFarbe BereichFarbeStandard = PaletteRGB(0, 80, 160);

}  // namespace

std::vector<TAbBereichEintrag> AbBereichEintraege(std::int32_t nr, const TAbBereichListe& liste,
                                                  const THaltestellen& haltestellen) {
    std::vector<TAbBereichEintrag> eintraege;
    // Rows of other stops and null items are skipped, so a stop without rows gives an empty
    // vector.
    for (int i = 0; i < liste.Count(); ++i) {
        const TAbBereichListeRec* rec = liste.Items(i);
        if (!rec || rec->HST != nr) continue;
        TAbBereichEintrag e;
        e.Bereich = rec->MAST;
        e.Linie = rec->LINIE;
        // The destination names depend on the line's mode of transport, so the mode is looked up
        // once per row. Two destinations give "first – second"; none leave Richtungen empty.
        const int vm = LinienVerkehrsmittel(rec->LINIE);
        for (int z = 0; z < rec->ZIELNR.Count(); ++z) {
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
        // The height keeps the picture's proportion: an 800 × 400 picture drawn 600 wide is 300
        // high.
        const int h = static_cast<int>(std::lround(static_cast<double>(w) * bild.height() / bild.width()));
        painter.drawImage(QRect(x, y, w, h), bild);
        y += h;
    }
    // The legend is written through the drawing layer, so that lines, areas and rapid-transit stops show
    // their symbols (or, without the symbol fonts, their substitutes).
    TCanvas canvas(&painter);
    TEnhCanvas enh(&canvas, ::SpecialCharacters);
    canvas.Font.Name = ::ErweiterteEinstellungen ? ::ErweiterteEinstellungen->EditorSchriftart : "Arial";
    canvas.Font.Style = 0;
    canvas.Font.Color = clBlack;
    canvas.Brush = TBrush{clWhite, bsClear};
    enh.SetDefaults(&canvas.Font, &canvas.Brush);
    enh.SetTextAlign(TA_LEFT | TA_BASELINE);
    const int schema = ::GrundEinstellungen ? ::GrundEinstellungen->GerateFarbSystem : 0;
    const double punkte = drucken ? 8.0 : 9.5;
    const TFarbe bereichFarbe = ::FarbTabellen
                                    ? ::FarbTabellen->FarbeOderStandard(11, schema, BereichFarbeStandard)
                                    : BereichFarbeStandard;

    // Each layout size is measured in the font it is used with. e is the body text height. f is
    // the room of a four-digit line symbol plus a blank, which is where the directions start. g is
    // 1.8 times the width of an area symbol at 14 points, and it is the width of the area column.
    enh.SetFontSize(punkte);
    const int e = enh.TextHeight("X");
    const int f = enh.EnhTextWidth(LinienSymbolText("0000", false, false, schema, 0)) + enh.TextWidth(" ");
    enh.SetFontSize(14.0);
    const int g = static_cast<int>(1.8 * enh.EnhTextWidth(BuchstabeSymbolText('A')));
    const int v14 = enh.TextHeight("X");
    // The room right of the area column is split into two entry columns of width k, starting at G
    // and K. o, slightly more than the body text height, is the row step.
    const int k = (w - g) / 2;
    const int G = x + g;
    const int K = G + k;
    const int o = static_cast<int>(std::lround(1.01 * e));

    enh.SetFontSize(6.0);
    if (AbBereicheSindBuchstaben(eintraege)) {
        enh.TextOut(x, y + o, "Abfahrts-");
        enh.TextOut(x, y + o + o / 2, "bereich");
    } else {
        enh.TextOut(x, y + o + o / 3, "  Mast");
    }
    enh.TextOut(G, y + o + o / 3, "Linie");
    enh.TextOut(G + f, y + o + o / 3, "Richtung");
    // The header takes one and a half row steps before the first row.
    y += o + o / 2;

    int v = 0;  // height of the previous area symbol, 0 when forgotten
    bool zweiteSpalte = false;
    char bereich = '\0';
    bool erste = true;
    for (const TAbBereichEintrag& eintrag : eintraege) {
        // By default each entry starts a new row one step lower, in the first entry column.
        // zuBreit marks directions that do not fit beside the line symbol within one entry column.
        int zeile = y + o;
        int spalte = G;
        enh.SetFontSize(punkte);
        const std::string richtungen = BahnSymboleEinfuegenStandard(eintrag.Richtungen, false, false);
        const bool zuBreit = k < f + enh.EnhTextWidth(richtungen);
        // A further entry of the same area goes into the second column on the previous row when
        // the previous entry left that column free and this entry fits. Otherwise it starts a new
        // row and offers the second column to the next entry only if it fits itself.
        if (!erste && eintrag.Bereich == bereich) {
            if (zweiteSpalte && !zuBreit) {
                spalte = K;
                zeile = y;
                zweiteSpalte = false;
            } else {
                // After a second row of the same area, the next area no longer uses the symbol
                // height as its step.
                v = 0;
                zweiteSpalte = !zuBreit;
            }
        } else {
            // A new area starts one 14-point text height below the previous row while that area
            // had a single row; otherwise it starts one row step below. Its grey separator lies
            // 0.8 row steps above the new baseline.
            if (v > 0) zeile = y + v;
            canvas.Pen = TPen{PaletteRGB(192, 192, 192), std::max(1, enh.CmToUnitsY(0.03)), psSolid};
            const int trenn = zeile - static_cast<int>(0.8 * o);
            enh.MoveTo(x, trenn);
            enh.LineTo(x + w, trenn);
            enh.SetFontSize(14.0);
            const bool buchstabe = eintrag.Bereich >= 'A' && eintrag.Bereich <= 'Z';
            // A null area character is drawn as the symbol of a blank. Only capital letters are
            // wrapped in the colour codes of the area colour.
            const std::string symbol = BuchstabeSymbolText(eintrag.Bereich ? eintrag.Bereich : ' ');
            enh.EnhTextOut(x, zeile + static_cast<int>(0.35 * e),
                           " " + (buchstabe ? "#FCL" + EnhColorHex(bereichFarbe) + symbol + "#fcl" : symbol));
            v = v14;
            bereich = eintrag.Bereich;
            zweiteSpalte = !zuBreit;
            erste = false;
            enh.SetFontSize(punkte);
        }
        // The line's symbol, then the directions cut to the room left.
        enh.EnhTextOut(spalte, zeile,
                       LinienSymbolText(LinieOhneRichtung(eintrag.Linie), false, false, schema, 0));
        // The directions are cut to 2k - f, the room up to the right edge. A too-wide entry
        // therefore spans both columns, while a narrow one stays within k because it fits there.
        enh.EnhTextOut(spalte + f, zeile, enh.TruncateEnhText(richtungen, std::max(0, 2 * k - f), true));
        y = zeile;
    }
    // The legend ends two row steps below the last baseline. With no entries this is two steps
    // below the header.
    return y + 2 * o;
}

QImage AbfahrtsbereichePlanMitLegende(const QImage& bild, const std::vector<TAbBereichEintrag>& eintraege) {
    if (bild.isNull()) return {};
    // The image is twice the picture's height so the legend has room; a legend reaching further is
    // cut off at the image edge.
    QImage ganz(bild.width(), 2 * bild.height(), QImage::Format_RGB32);
    ganz.fill(Qt::white);
    int unten = 0;
    {
        QPainter painter(&ganz);
        unten = AbfahrtsbereichePlanZeichnen(painter, 0, 0, bild.width(), false, bild, eintraege);
    }
    // The result is cut at the legend's bottom, at least one pixel and at most the full image
    // height.
    return ganz.copy(0, 0, ganz.width(), std::min(ganz.height(), std::max(1, unten)));
}
