/*
 * One function-local static, created on first call and shared by every caller.
 */
#include "shell/ui/dienste/FahrplanFensterDienste.h"

TFahrplanFensterDienste& FahrplanFensterDienste() {
    static TFahrplanFensterDienste dienste;
    return dienste;
}
