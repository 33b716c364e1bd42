/*
 * Opens station plans through the plan window service of LinienausgabeDienste, and prints
 * departure-area plans. Each show function returns null when the service is missing, there is no
 * stop list, or the plan image cannot be loaded. Otherwise it fills a TZugangsplanAuftrag with
 * image, caption and help context and returns the window the service creates. The departure-area
 * plan also gets its legend drawn in, portrait layout, and a print action that calls
 * AbfahrtsbereichePlanDrucken.
 */
#include "shell/ui/haltestelle/StationsplanFenster.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <cmath>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/ui/EnhPrinter.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/haltestelle/AbfahrtsbereichLegende.h"
#include "shell/haltestelle/Stationsplaene.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Help contexts of the notes button.
constexpr int HilfeZugangsplan = 452;
constexpr int HilfeAbfahrtsbereiche = 453;

}  // namespace

bool StationsplanFensterVorhanden() {
    // The service counts as present when its function object is set; the equipment form enables
    // its plan buttons by this.
    return static_cast<bool>(LinienausgabeDienste().ZugangsplanFormZeigen);
}

QWidget* ZugangsplanZeigen(std::int32_t nr, const std::string& datenOrdner) {
    const auto& zeigen = LinienausgabeDienste().ZugangsplanFormZeigen;
    if (!zeigen || !HStWahlUmgebung.Haltestellen) return nullptr;
    const THaltestellen& hst = *HStWahlUmgebung.Haltestellen;
    TZugangsplanAuftrag auftrag;
    auftrag.Bild = StationsplanLaden(TPlanArt::Zugangsplan, nr, hst, datenOrdner);
    if (auftrag.Bild.isNull()) return nullptr;
    auftrag.Caption = StationsplanTitel(TPlanArt::Zugangsplan, nr, hst);
    auftrag.HilfeKontext = HilfeZugangsplan;
    return zeigen(auftrag);
}

QWidget* AbfahrtsbereichePlanZeigen(std::int32_t nr, const std::string& datenOrdner) {
    const auto& zeigen = LinienausgabeDienste().ZugangsplanFormZeigen;
    if (!zeigen || !HStWahlUmgebung.Haltestellen) return nullptr;
    const THaltestellen& hst = *HStWahlUmgebung.Haltestellen;
    const QImage plan = StationsplanLaden(TPlanArt::Abfahrtsbereiche, nr, hst, datenOrdner);
    if (plan.isNull()) return nullptr;
    std::vector<TAbBereichEintrag> eintraege;
    // Without AbBereichListe the plan is shown with an empty legend.
    if (AbBereichListe) eintraege = AbBereichEintraege(nr, *AbBereichListe, hst);
    TZugangsplanAuftrag auftrag;
    auftrag.Bild = AbfahrtsbereichePlanMitLegende(plan, eintraege);
    auftrag.Caption = StationsplanTitel(TPlanArt::Abfahrtsbereiche, nr, hst);
    auftrag.HilfeKontext = HilfeAbfahrtsbereiche;
    auftrag.Hochformat = true;
    // The print action holds its own copies of the plan, the entries and the plan key, so it does
    // not depend on this call's locals.
    auftrag.Drucken = [plan, eintraege, schluessel = hst.GetAbfahrtsbereichePlan(nr)] {
        AbfahrtsbereichePlanDrucken(plan, eintraege, schluessel);
    };
    return zeigen(auftrag);
}

void AbfahrtsbereichePlanDrucken(const QImage& plan, const std::vector<TAbBereichEintrag>& eintraege,
                                 const std::string& schluessel) {
    TEnhPrinter& drucker = EnhPrinter();
    // The current directory is restored after BeginDoc, both when it throws and when it succeeds.
    const QString ordner = QDir::currentPath();
    drucker.SetOrientation(0);
    drucker.SetTitle("Abfahrtsbereiche " + schluessel);
    try {
        drucker.BeginDoc();
    } catch (const EQdException& e) {
        QDir::setCurrent(ordner);
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        return;
    }
    QDir::setCurrent(ordner);
    try {
        TEnhCanvas& canvas = drucker.DruckCanvas();
        canvas.SetMapMode(MM_TEXT);
        QPainter* painter = canvas.Handle();
        if (!painter) throw EQdException("Der Drucker kann nicht zeichnen.");
        // Units of 1/100 cm; the legend's fonts come out 1.4 times their size, as the metric mapping of the
        // printed pages scales them.
        constexpr double Schriftfaktor = 1.4;
        // Device pixels per 1/100 cm, divided by the font factor because the painter is scaled by
        // it. At 600 dpi: 600 / 254 / 1.4 ≈ 1.69, so a margin of 50 is about 84 pixels before
        // scaling, which is 0.5 cm on paper.
        const double einheit = canvas.PixelsPerInchX() / 254.0 / Schriftfaktor;
        // The drawing width is the page width less 1 cm, in the same scaled units.
        const int breite = static_cast<int>(std::lround((drucker.PageWidthCm() * 100 - 100) * einheit));
        const int rand = static_cast<int>(std::lround(50 * einheit));
        // save and restore keep the scaling from reaching later drawing on the canvas.
        painter->save();
        painter->scale(Schriftfaktor, Schriftfaktor);
        AbfahrtsbereichePlanZeichnen(*painter, rand, rand, breite, true, plan, eintraege);
        painter->restore();
    } catch (const EQdException& e) {
        // The document is ended even when drawing fails, and only then is the error shown.
        drucker.EndDoc();
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        return;
    }
    drucker.EndDoc();
}
