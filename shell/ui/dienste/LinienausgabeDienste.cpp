/*
 * One function-local static, created on first call and shared by every caller.
 */
#include "shell/ui/dienste/LinienausgabeDienste.h"

TLinienausgabeDienste& LinienausgabeDienste() {
    static TLinienausgabeDienste dienste;
    return dienste;
}
