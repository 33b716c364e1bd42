/*
 * Merges trips across weekdays. Each source trip is compared through QLMFahrtGleich with every
 * merged trip made so far. A source trip with no match is copied, and the match or the copy then
 * gets the weekday flag and course of the source's WTag.
 */
#include "survey/fahrten/QLMWochentage.h"

#include <memory>

#include "survey/fahrten/QLMFahrt.h"
#include "survey/fahrten/QLMFahrtenliste.h"

bool QLMFahrtGleich(const TQLMFahrt& a, const TQLMFahrt& b) {
    return a.Linie == b.Linie && a.Richtung == b.Richtung && a.VTagExt == b.VTagExt && a.Fussn1 == b.Fussn1 &&
           a.Fussn2 == b.Fussn2 && a.Von == b.Von && a.Nach == b.Nach && a.AbZeit == b.AbZeit &&
           a.AnZeit == b.AnZeit && a.FzgTyp == b.FzgTyp && a.Anruf == b.Anruf;
}

void QLMWochentageZusammenfassen(const TQLMFahrtenliste& quelle, TQLMFahrtenlisteZus& ziel) {
    ziel.Clear();
    for (int i = 0; i < quelle.Count(); ++i) {
        const TQLMFahrt* q = quelle.GetFahrt(i);
        if (q == nullptr) continue;
        TQLMFahrt* z = nullptr;
        // The search stops at the first match, and a copy is only made when there is none, so no
        // two merged trips are equal.
        for (int k = 0; k < ziel.Count() && z == nullptr; ++k)
            if (QLMFahrtGleich(*ziel.GetFahrt(k), *q)) z = ziel.GetFahrt(k);
        if (z == nullptr) {
            auto neu = std::make_unique<TQLMFahrt>(ziel.Tag, &ziel);
            // The copy keeps every field of its first source trip, its WTag and Kurs included.
            // Later equal trips only add flags and courses.
            neu->Assign(*q);
            z = neu.get();
            ziel.Add(std::move(neu));
        }
        if (q->WTag == 0) {
            for (int t = 0; t < 5; ++t) {
                z->Wochentage[static_cast<std::size_t>(t)] = true;
                z->KursTag[static_cast<std::size_t>(t)] = q->Kurs;
            }
        } else if (q->WTag % 10 == 0 && q->WTag >= 10 && q->WTag <= 70) {
            const auto t = static_cast<std::size_t>(q->WTag / 10 - 1);
            z->Wochentage[t] = true;
            z->KursTag[t] = q->Kurs;
        }
    }
}
