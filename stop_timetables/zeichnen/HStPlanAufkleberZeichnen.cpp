// The stickers of a stop-timetable sheet that the hint file TEXLINFO.TXT places: framed texts, then
// pictures. A picture's name is a path below the data folder; a name that leaves it, or a file that
// cannot be read as a picture, is reported and skipped, and the sheet goes on.
#include <QtGui/QImage>
#include <string>

#include "foundation/bilder/BildDatei.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanNachtBusBild.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "timetable/GlobaleObjekte.h"

namespace {

void BildUebergehen(const std::string& name, const std::string& grund) {
    MyMessageDlg("Die Bilddatei \"" + name + "\" aus TEXLINFO.TXT wird nicht gedruckt:\r\r" + grund, mdFehler,
                 Knopf(mbOK), 0);
}

}  // namespace

void THStPlanZeichnung::AufkleberZeichnen() {
    const THaltestellenfahrplan& p = *Plan;
    for (int i = 0; i < p.AHinweise.Count() && i < p.AHinweisRechtecke.Count(); ++i) {
        const TRechteck& k = *p.AHinweisRechtecke[i];
        Canvas.Brush().Color = clWhite;
        Canvas.Brush().Style = bsSolid;
        Canvas.FillRect(
            TRect{XPosition(k.Links), YPosition(k.Oben), XPosition(k.Rechts()), YPosition(k.Unten())});
        RechteckRahmen(k);
        Canvas.SetFont(Daten.Schriften.StandardSchriftart, 0, 9);
        Canvas.Brush().Style = bsClear;
        Canvas.NextLineSpacing = 0.9;
        TRect block{XPosition(k.Links + 0.1), YPosition(k.Oben + 0.1), XPosition(k.Rechts() - 0.1),
                    YPosition(k.Unten() - 0.1)};
        Canvas.EnhTextBlock(block, p.AHinweise[i], false);
    }
    Canvas.Brush().Color = Hintergrundfarbe;
    BilderZeichnen();
}

void THStPlanZeichnung::BilderZeichnen() {
    const THaltestellenfahrplan& p = *Plan;
    const std::string ordner =
        ProgrammVerzeichnis + (ErweiterteEinstellungen ? ErweiterteEinstellungen->DATPath : std::string());
    for (int i = 0; i < p.BHinweise.Count() && i < p.BHinweisRechtecke.Count(); ++i) {
        const std::string name = p.BHinweise[i];
        // The same rule as for the night-bus picture: only names below the data folder.
        if (!NachtBusBildNameFehler(name).empty()) {
            BildUebergehen(name, "Bilddateien müssen im Datenordner oder einem Ordner darunter liegen.");
            continue;
        }
        const std::string pfad = ordner + name;
        if (!DateiExistiert(pfad)) continue;
        QImage bild;
        try {
            bild = BildDateiLaden(pfad);
        } catch (const EQdException& e) {
            BildUebergehen(name, e.what());
            continue;
        }
        if (bild.isNull() || bild.width() == 0 || bild.height() == 0) {
            BildUebergehen(name, "Die Datei enthält kein lesbares Bild.");
            continue;
        }
        TRechteck k = *p.BHinweisRechtecke[i];
        k.Hoehe = bild.height() * k.Breite / bild.width();
        Canvas.StretchDraw(
            TRect{XPosition(k.Links), YPosition(k.Oben), XPosition(k.Rechts()), YPosition(k.Unten())}, bild);
    }
}
