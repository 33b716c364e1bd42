#include "line_outputs/ui/linienskizze/LinienskizzenFensterAnmelden.h"

#include <memory>

#include "line_outputs/ui/linienskizze/LinienskizzenForm.h"
#include "shell/fahrt/LinienskizzenAuftrag.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

namespace {

// Which route ends of a journey's leg are green: the change points (the last end of the first leg, the
// first of the last, both of a leg in between); start and destination stay red.
int SkMarkierung(int teile) {
    switch (teile) {
        case TLinienskizzenTeil::Erster:
            return 1;
        case TLinienskizzenTeil::Letzter:
            return 2;
        case TLinienskizzenTeil::Mitte:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

void LinienskizzenFensterAnmelden() {
    LinienausgabeDienste().LinienskizzenFormZeigen = [](QWidget* owner,
                                                        const TLinienskizzenAuftrag& auftrag) {
        // Owned here until shown: a failing build frees the window.
        auto fenster = std::make_unique<TLinienskizzenForm>(owner, Haltestellen);
        TLinienskizzenForm* f = fenster.get();
        for (const TLinienskizzenTeil& t : auftrag.Teile)
            f->LinienHinzufugen(t.Linie, t.Verkehrstag, t.Fahrt, t.Einstieg, t.Ausstieg, t.Fussweg,
                                SkMarkierung(t.Teile));
        TLinienskizze& s = f->Skizze();
        s.Titel = auftrag.Titel[0];
        s.TitelFarbigText = auftrag.Titel[1];
        s.Untertitel = auftrag.Untertitel[0];
        s.UntertitelFarbigText = auftrag.Untertitel[1];
        fenster.release()->show();
    };
    FahrplanAusgabeDienste().LinienskizzeZeigen = [](const std::string& linie, int vtag) {
        LinienskizzeZeigen(linie, vtag);
    };
}
