/*
 * Fills the timetable window's two graphical-timetable slots in FahrplanAusgabeDienste.
 * BildfahrplanErstellen builds a TBildfahrplan while a wait window shows. On success it wraps the
 * plan in a TBildfahrplanFensterAusgabe, whose Zeigen opens a modal TBildplanForm on it.
 * BildfahrplanFehlerText turns a non-zero build code into text.
 */
#include "line_outputs/ui/bildfahrplan/BildfahrplanFensterAnmelden.h"

#include <QtWidgets/QApplication>
#include <memory>

#include "line_outputs/bildfahrplan/Bildfahrplan.h"
#include "line_outputs/ui/bildfahrplan/BildfahrplanFensterQt.h"
#include "line_outputs/ui/bildfahrplan/BildplanForm.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

namespace {

// A built timetable, shown modally in its window; the object belongs to this and goes with it.
class TBildfahrplanFensterAusgabe : public TBildfahrplanAusgabe {
public:
    explicit TBildfahrplanFensterAusgabe(std::unique_ptr<TBildfahrplan> plan) : FPlan(std::move(plan)) {}
    // The form draws the plan but does not own it. The plan stays owned here and outlives the
    // form.
    void Zeigen() override {
        TBildplanForm form(QApplication::activeWindow());
        form.BildfahrplanSetzen(FPlan.get());
        DialogModalZeigen(&form);
        // Runs after the modal window has closed. It drops the plan's pointer to the form's
        // canvas, because the form and its canvas go at the end of this scope while the plan lives
        // on in FPlan.
        FPlan->Leinwand = nullptr;
    }

private:
    std::unique_ptr<TBildfahrplan> FPlan;
};

}  // namespace

void BildfahrplanFensterAnmelden() {
    TFahrplanAusgabeDienste& dienste = FahrplanAusgabeDienste();
    dienste.BildfahrplanErstellen =
        [](const TKurstabelle& kurse, const std::string& linie, int vtag, const std::string& kurs, int bis,
           int von, const TSondertagesatz& sondertage, std::unique_ptr<TBildfahrplanAusgabe>& ausgabe) {
            // The plan gets the address of kurse, not a copy.
            auto plan = std::make_unique<TBildfahrplan>(&kurse);
            TBildfahrplanWarteFenster warten(QApplication::activeWindow());
            // The wait window is local to this lambda. Anzeige is cleared again before returning
            // so the plan keeps no pointer to it.
            plan->Anzeige = &warten;
            // Note the argument order: bis comes before von, as in the slot's own parameters.
            const int code = plan->Erstellen(linie, vtag, kurs, bis, von, sondertage);
            plan->Anzeige = nullptr;
            // ausgabe is set only for code 0. On any other code it is left as it was, and the plan
            // is freed when the lambda returns.
            if (code == 0) ausgabe = std::make_unique<TBildfahrplanFensterAusgabe>(std::move(plan));
            return code;
        };
    dienste.BildfahrplanFehlerText = [](int code) { return BildfahrplanFehlertext(code); };
}
