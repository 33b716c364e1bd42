/*
 * The build returns 0 and leaves the table unchanged; both lookups ignore the table and the number
 * and zero the whole buffer.
 */
#include "timetable_window/werkzeuge/Kurstabelle.h"

int KurstabelleErstellen(TKurstabelle&) {
    return 0;
}

void KursHolen(const TKurstabelle&, int, TKursDatensatz& puffer) {
    puffer.fill(0);
}

void KursHolenOhneTabelle(TKursDatensatz& puffer, int) {
    puffer.fill(0);
}
