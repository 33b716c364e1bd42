/*
 * Returns one shared THauptfensterDienste object, built on first call and reused afterwards.
 */
#include "shell/ui/HauptfensterDienste.h"

THauptfensterDienste& HauptfensterDienste() {
    static THauptfensterDienste dienste;
    return dienste;
}
