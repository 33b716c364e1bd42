#include "line_outputs/ui/linienskizze/LinienskizzenFensterAnmelden.h"

#include <memory>

#include "line_outputs/ui/linienskizze/LinienskizzenForm.h"
#include "shell/fahrt/LinienskizzenAuftrag.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

void LinienskizzenFensterAnmelden() {
    LinienausgabeDienste().LinienskizzenFormZeigen = [](QWidget* owner,
                                                        const TLinienskizzenAuftrag& auftrag) {
        // Owned here until shown: a failing build frees the window.
        auto fenster = std::make_unique<TLinienskizzenForm>(owner, Haltestellen);
        TLinienskizzenForm* f = fenster.get();
        // A leg's part flags are its marking: the first leg's last end, the last leg's first end, both
        // ends of the only leg and every end of a leg between are green; start and destination red.
        for (const TLinienskizzenTeil& t : auftrag.Teile)
            f->LinienHinzufugen(t.Linie, t.Verkehrstag, t.Fahrt, t.Einstieg, t.Ausstieg, t.Fussweg, t.Teile);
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
