/*
 * Moves types 1 to 3 up by 3 and 4 to 6 down by 3; every other value passes through.
 */
#include "foundation/zeit/VTagZusatztyp.h"

int VTagZuZusatztyp(int vtag) {
    return vtag >= 1 && vtag <= 3 ? vtag + 3 : vtag;
}

int ZusatztypZuVTag(int vtag) {
    return vtag >= 4 && vtag <= 6 ? vtag - 3 : vtag;
}
