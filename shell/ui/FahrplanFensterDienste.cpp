/*
 * One process-wide service object, created on the first call.
 */
#include "shell/ui/FahrplanFensterDienste.h"

TFahrplanFensterDienste& FahrplanFensterDienste() {
    static TFahrplanFensterDienste dienste;
    return dienste;
}
