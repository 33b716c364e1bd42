/*
 * Returns one shared TLinienausgabeDienste object, built on first call and reused afterwards.
 */
#include "shell/ui/LinienausgabeDienste.h"

TLinienausgabeDienste& LinienausgabeDienste() {
    static TLinienausgabeDienste dienste;
    return dienste;
}
