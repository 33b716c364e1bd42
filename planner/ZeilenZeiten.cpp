#include "planner/ZeilenZeiten.h"

#include <algorithm>

#include "foundation/Uhrzeit.h"
#include "planner/Betriebstage.h"
#include "planner/Fahrtsuche.h"
#include "timetable/LinienPlan.h"
#include "timetable/VerkehrsmittelCodes.h"

const TZeilenZeiten& TPlanZeilenZeiten::Zeile(const TLinienPlan& plan, int zeile, bool einstieg) {
    static const TZeilenZeiten keine{true, true, {}, {}, {}};
    const int zeilen = plan.GetHStAnz();
    if (zeile < 1 || zeile > zeilen) return keine;
    if (FZeilen.empty()) FZeilen.resize(2 * (static_cast<std::size_t>(zeilen) + 1));
    TZeilenZeiten& z = FZeilen[2 * static_cast<std::size_t>(zeile) + (einstieg ? 0 : 1)];
    if (z.Gelesen) return z;
    const int n = plan.GetFahrtenAnzahl();
    z.Gelesen = true;
    z.ProFahrt.assign(static_cast<std::size_t>(n) + 1, -1);
    for (int f = 1; f <= n; ++f) {
        const int m = einstieg ? FahrtEinstiegZeitMin(plan, f, zeile) : FahrtAusstiegZeitMin(plan, f, zeile);
        if (m < 0) continue;
        z.ProFahrt[static_cast<std::size_t>(f)] = static_cast<std::int16_t>(m);
        if (!z.Minuten.empty() && m < z.Minuten.back()) z.Steigend = false;
        z.Fahrten.push_back(static_cast<std::int16_t>(f));
        z.Minuten.push_back(static_cast<std::int16_t>(m));
    }
    return z;
}

bool FahrtNachZeilenZeiten(const TPlanerUmgebung& umgebung, const TLinienPlan& plan,
                           TPlanZeilenZeiten& zeilen, TFahrtwunsch& wunsch, int einstieg, int ausstieg,
                           int zeit, bool ankunft, int weiterFahrt, int weiterZeit,
                           TFahrtSuchErgebnis& ergebnis, TFahrtZeiten& fahrt) {
    const int anzahl = plan.GetHStAnz();
    if (einstieg < 1 || einstieg > anzahl || ausstieg < 1 || ausstieg > anzahl) return false;
    if (plan.VMittel == vmFussweg || plan.VMittel == vmNachtBus) {
        FahrtSuchen(umgebung, plan, wunsch, einstieg, ausstieg, zeit, ankunft, weiterFahrt, weiterZeit,
                    ergebnis);
        if (ergebnis.Status != TFahrtSuchErgebnis::Gefunden) return false;
        fahrt = {ergebnis.Fahrt, ergebnis.Abfahrt, ergebnis.Ankunft};
        return true;
    }
    const TZeilenZeiten& ein = zeilen.Zeile(plan, einstieg, true);
    const TZeilenZeiten& aus = zeilen.Zeile(plan, ausstieg, false);
    const int t = HHMMZuMinuten(zeit);
    const int tWeiter = HHMMZuMinuten(weiterZeit);
    const bool sofort = plan.BeideSortiert(einstieg, ausstieg);
    const auto vorwaerts = [&](int ab, int an) { return an > ab || (an == ab && ausstieg > einstieg); };
    int beste = 0, besteAb = -1, besteAn = -1;
    if (!ankunft) {
        std::size_t i = 0;
        if (sofort && weiterFahrt == 0 && ein.Steigend)
            i = static_cast<std::size_t>(std::lower_bound(ein.Minuten.begin(), ein.Minuten.end(), t) -
                                         ein.Minuten.begin());
        int grenze = SuchGrenzeMinuten;
        for (; i < ein.Fahrten.size(); ++i) {
            const int f = ein.Fahrten[i];
            const int ab = ein.Minuten[i];
            if (!(ab >= t || (f == weiterFahrt && ab >= tWeiter))) continue;
            const int an = aus.ProFahrt[static_cast<std::size_t>(f)];
            if (an < 0 || !vorwaerts(ab, an) || an >= grenze) continue;
            if (!FahrtAnnehmbar(umgebung, plan, wunsch, f, einstieg, ausstieg)) continue;
            beste = f;
            besteAb = ab;
            besteAn = an;
            grenze = an;
            if (sofort) break;
        }
    } else {
        std::size_t i = aus.Fahrten.size();
        if (sofort && weiterFahrt == 0 && aus.Steigend)
            i = static_cast<std::size_t>(std::upper_bound(aus.Minuten.begin(), aus.Minuten.end(), t) -
                                         aus.Minuten.begin());
        int grenze = -1;
        while (i-- > 0) {
            const int f = aus.Fahrten[i];
            const int an = aus.Minuten[i];
            const int ab = ein.ProFahrt[static_cast<std::size_t>(f)];
            if (ab < 0 || !(an <= t || (f == weiterFahrt && an <= tWeiter))) continue;
            if (!vorwaerts(ab, an) || ab <= grenze) continue;
            if (!FahrtAnnehmbar(umgebung, plan, wunsch, f, einstieg, ausstieg)) continue;
            beste = f;
            besteAb = ab;
            besteAn = an;
            grenze = ab;
            if (sofort) break;
        }
    }
    if (beste == 0) return false;
    fahrt = {beste, MinutenZuHHMM(besteAb), MinutenZuHHMM(besteAn)};
    return true;
}
