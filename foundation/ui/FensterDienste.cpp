#include "foundation/ui/FensterDienste.h"

TFensterDienste& FensterDienste() {
    static TFensterDienste dienste;
    return dienste;
}
