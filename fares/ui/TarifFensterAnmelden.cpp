#include "fares/ui/TarifFensterAnmelden.h"

#include "fares/ui/TarifForm.h"
#include "fares/ui/TarifpunkteForm.h"
#include "shell/ui/TarifFensterDienste.h"

void TarifFensterAnmelden() {
    TTarifFensterDienste& dienste = TarifFensterDienste();
    dienste.TarifFormOffnen = [](QWidget* owner, const TTarifEingabeDaten& eingabe) {
        TarifFormOffnen(owner, true, &eingabe);
    };
    dienste.TarifpunkteFormZeigen = [](QWidget* owner, const TTarifPunkte& punkte) {
        TarifpunkteFormZeigen(owner, punkte);
    };
}
