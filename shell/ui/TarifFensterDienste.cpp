/*
 * Returns the one TTarifFensterDienste of the run, made on first call.
 */
#include "shell/ui/TarifFensterDienste.h"

TTarifFensterDienste& TarifFensterDienste() {
    static TTarifFensterDienste dienste;
    return dienste;
}
