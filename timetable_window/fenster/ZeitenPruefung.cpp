/*
 * Checks line-plan cell values. Cell entry goes through ZellenWertPruefen, which first checks the
 * 16-bit range, then the time rule of ZellenZeitGueltig, and shows an error box when a check
 * fails. The save checks scan whole plans trip by trip. Only types 1 to 6 count as time plans.
 */
#include "timetable_window/fenster/ZeitenPruefung.h"

#include <cstdint>
#include <limits>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/LinienPlan.h"

const char* const UngueltigeUhrzeitText = "Ungültige Uhrzeit. Gültige Werte: 0.00 bis 31.59";

namespace {

bool IstZeitplan(int vtag) {
    return vtag >= 1 && vtag <= 6;
}

}  // namespace

bool ZellenZeitGueltig(int vtag, int wert) {
    // Other plan types, empty (negative) cells and the destination mark pass unchecked.
    if (!IstZeitplan(vtag) || wert < 0 || wert == ZielanzeigeMarke) return true;
    // The ten-thousands digit is the mark; 40830 gives 4 and fails.
    if (wert / 10000 > 3) return false;
    const int zeit = wert % 10000;
    // 10745 gives 745 and is valid; 2360 fails on minutes 60; 3200 exceeds 3159.
    return zeit <= 3159 && zeit % 100 <= 59;
}

int ZellenMinuten(int wert) {
    if (wert < 0 || wert == ZielanzeigeMarke || wert / 10000 > 3) return -1;
    const int zeit = wert % 10000;
    if (zeit > 3159 || zeit % 100 > 59) return -1;
    // 20830 gives 830, so 8 * 60 + 30 = 510 minutes.
    return zeit / 100 * 60 + zeit % 100;
}

bool ZellenWertPruefen(int vtag, const std::string& text, long long zahl) {
    if (zahl < std::numeric_limits<std::int16_t>::min() || zahl > std::numeric_limits<std::int16_t>::max()) {
        MyMessageDlg(
            "#BBB" + text +
                "#bbb passt nicht in eine Zelle des Fahrplans.\r\rErlaubt sind ganze Zahlen von -32768 "
                "bis 32767.",
            mdFehler, Knopf(mbOK), 0);
        return false;
    }
    if (!ZellenZeitGueltig(vtag, static_cast<int>(zahl))) {
        MyMessageDlg(std::string(UngueltigeUhrzeitText) + "\r\r#BBB" + text + "#bbb", mdFehler, Knopf(mbOK),
                     0);
        return false;
    }
    return true;
}

TPlanZelle ErsteUngueltigeZeit(const TLinienPlan& plan) {
    if (!IstZeitplan(plan.VTag)) return {};
    for (int fahrt = 1; fahrt <= plan.GetFahrtenAnzahl(); ++fahrt)
        for (int hst = 1; hst <= plan.GetHStAnz(); ++hst)
            if (!ZellenZeitGueltig(plan.VTag, plan.GetZeit(fahrt, hst))) return {fahrt, hst};
    return {};
}

TPlanZelle ErsteRueckwaertsZeit(const TLinienPlan& plan) {
    if (!IstZeitplan(plan.VTag)) return {};
    for (int fahrt = 1; fahrt <= plan.GetFahrtenAnzahl(); ++fahrt) {
        // -1 lets a trip's first time pass without comparison, and the reset per trip keeps the
        // comparisons within one trip.
        int vorher = -1;
        for (int hst = 1; hst <= plan.GetHStAnz(); ++hst) {
            if (plan.IstAnschlusszeile(hst)) continue;
            const int minuten = ZellenMinuten(plan.GetZeit(fahrt, hst));
            if (minuten < 0) continue;
            if (minuten < vorher) return {fahrt, hst};
            vorher = minuten;
        }
    }
    return {};
}
