/*
 * Fills the slots of LinienausgabeDienste with lambdas that forward to the info-graphics openers
 * and to ZugangsplanFormZeigen, so shell code reaches these windows only through those slots.
 */
#include "line_outputs/ui/netzplan/NetzplanFensterAnmelden.h"

#include "line_outputs/ui/netzplan/InfoGrafikZeigen.h"
#include "line_outputs/ui/netzplan/ZugangsplanForm.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"

void NetzplanFensterAnmelden() {
    LinienausgabeDienste().InfoGrafikZeigen = [](int funktion) { InfoGrafikZeigen(funktion); };
    LinienausgabeDienste().InfoGrafikHaltestelleWahlen = [](int funktion, std::int32_t& hstNr) {
        return InfoGrafikHaltestelleWahlen(funktion, hstNr);
    };
    LinienausgabeDienste().InfoGrafikPositionZeigen = [](int zeile) { InfoGrafikPositionZeigen(zeile); };
    LinienausgabeDienste().ZugangsplanFormZeigen = [](const TZugangsplanAuftrag& auftrag) -> QWidget* {
        return ZugangsplanFormZeigen(auftrag);
    };
}
