/*
 * One function-local static, created on first call and shared process-wide.
 */
#include "shell/ui/dienste/TarifFensterDienste.h"

TTarifFensterDienste& TarifFensterDienste() {
    static TTarifFensterDienste dienste;
    return dienste;
}
