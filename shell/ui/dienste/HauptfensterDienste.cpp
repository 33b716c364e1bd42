/*
 * One function-local static, created on first call and shared process-wide.
 */
#include "shell/ui/dienste/HauptfensterDienste.h"

THauptfensterDienste& HauptfensterDienste() {
    static THauptfensterDienste dienste;
    return dienste;
}
