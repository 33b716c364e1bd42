/*
 * A tariff point holds small value groups (tariff areas, districts, zones, rings) parsed from a
 * semicolon text. Comparisons ignore slot order. Verbinden merges two points into this one. The
 * price-area data is created only when first needed.
 */
#include "timetable/haltestellen/TarifPunkt.h"

#include <algorithm>

#include "foundation/listen/MyStringList.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/TarifgebietCodes.h"

namespace {

// Tariff rings exist only for the tariff data of kind 8.
constexpr int kRingTarifArt = 8;

// The first four items of a comma text.
TMyStringList ErsteVierPosten(const std::string& feld) {
    TMyStringList posten;
    posten.SetCommaText(feld);
    while (posten.Count() > TTarifWerte::MaxAnzahl) posten.Delete(posten.Count() - 1);
    return posten;
}

std::array<std::int32_t, TTarifWerte::MaxAnzahl> Sortiert(const TTarifWerte& gruppe) {
    // Sorting copies lets groups that hold the same values in different slot order compare equal.
    auto werte = gruppe.Werte;
    std::sort(werte.begin(), werte.end());
    return werte;
}

// The distinct values other than -1 of both groups, alternating previous and current slot by slot, into
// the value slots of the target; its count stays as it is.
void Vereinigen(TTarifWerte& ziel, const TTarifWerte& aktuell, const TTarifWerte& vorher) {
    // Only the first MaxAnzahl distinct values are kept. With vorher {1,2} and aktuell {2,5}, slot
    // 0 gives 1, 2 and slot 1 gives 5 (the repeated 2 is skipped), so the result is 1, 2, 5.
    int n = 0;
    auto nehmen = [&](std::int32_t wert) {
        if (wert == -1 || n >= TTarifWerte::MaxAnzahl) return;
        if (std::find(ziel.Werte.begin(), ziel.Werte.begin() + n, wert) != ziel.Werte.begin() + n) return;
        ziel.Werte[static_cast<std::size_t>(n++)] = wert;
    };
    for (std::size_t i = 0; i < TTarifWerte::MaxAnzahl; ++i) {
        nehmen(vorher.Werte[i]);
        nehmen(aktuell.Werte[i]);
    }
}

}  // namespace

// ---- TTarPktPreisbereichUbersichtUmstiegInBusPreisbereich ----

void TTarPktPreisbereichUbersichtUmstiegInBusPreisbereich::Clear() {
    Preisbereich = 0;
    Bezeichnung.clear();
    Kennzeichen = 0;
}

void TTarPktPreisbereichUbersichtUmstiegInBusPreisbereich::Assign(
    const TTarPktPreisbereichUbersichtUmstiegInBusPreisbereich& quelle) {
    Preisbereich = quelle.Preisbereich;
    Bezeichnung = quelle.Bezeichnung;
    Kennzeichen = quelle.Kennzeichen;
}

// ---- TTarPktPreisbereichUbersichtDaten ----

void TTarPktPreisbereichUbersichtDaten::Clear() {
    Preisbereich = 0;
    UmstiegInBusPreisbereiche.Clear();
}

void TTarPktPreisbereichUbersichtDaten::Assign(const TTarPktPreisbereichUbersichtDaten& quelle) {
    // Without the guard, Clear would empty the source list before it is copied.
    if (&quelle == this) return;
    Clear();
    Preisbereich = quelle.Preisbereich;
    for (const auto* eintrag : quelle.UmstiegInBusPreisbereiche) {
        auto kopie = std::make_unique<TTarPktPreisbereichUbersichtUmstiegInBusPreisbereich>();
        // A null source entry still produces a default entry, so both lists end up with the same
        // count.
        if (eintrag) kopie->Assign(*eintrag);
        UmstiegInBusPreisbereiche.Add(std::move(kopie));
    }
}

// ---- TTarifWerte ----

// ---- TTarifPunkt ----

TTarifPunkt::TTarifPunkt() {
    // Clear gives the defaults: 0 for the numbers and -1 for Zahlgrenze and the two Teilstrecken.
    Clear();
}

TTarifPunkt::~TTarifPunkt() = default;

void TTarifPunkt::Clear() {
    Nummer = 0;
    AnzeigeNummer = 0;
    Reserve = 0;
    Zahlgrenze = -1;
    Teilstrecke1 = -1;
    Teilstrecke2 = -1;
    Tarifbereiche.Leeren();
    Tarifzonen.Leeren();
    Tarifringe.Leeren();
    Kreise.Leeren();
    // The price-area data stays allocated but is emptied.
    if (Preisbereiche) Preisbereiche->Clear();
}

void TTarifPunkt::Assign(const TTarifPunkt& quelle) {
    if (&quelle == this) return;
    Nummer = quelle.Nummer;
    AnzeigeNummer = quelle.AnzeigeNummer;
    Reserve = quelle.Reserve;
    Zahlgrenze = quelle.Zahlgrenze;
    Teilstrecke1 = quelle.Teilstrecke1;
    Teilstrecke2 = quelle.Teilstrecke2;
    Tarifbereiche = quelle.Tarifbereiche;
    Tarifzonen = quelle.Tarifzonen;
    Tarifringe = quelle.Tarifringe;
    Kreise = quelle.Kreise;
    // When the source has no price-area data, this point's own data is released, so the two points
    // stay alike.
    if (quelle.Preisbereiche)
        PreisbereicheHolen().Assign(*quelle.Preisbereiche);
    else
        Preisbereiche.reset();
}

TTarPktPreisbereichUbersichtDaten& TTarifPunkt::PreisbereicheHolen() {
    if (!Preisbereiche) Preisbereiche = std::make_unique<TTarPktPreisbereichUbersichtDaten>();
    return *Preisbereiche;
}

void TTarifPunkt::SetText(const std::string& text) {
    Clear();
    TMyStringList felder;
    felder.SetSemicolonText(text);

    // The fields are read by position: 0 for tariff-area codes, 1 for districts, 2 for zones. A
    // missing field leaves its group empty, and an unknown code (-1) is skipped.
    if (felder.Count() > 0) {
        for (const std::string& code : ErsteVierPosten(felder[0])) {
            const int bereich = TarifbereichNummer(code);
            if (bereich != -1) Tarifbereiche.Anhaengen(bereich);
        }
    }
    if (felder.Count() > 1) {
        for (const std::string& code : ErsteVierPosten(felder[1])) {
            const int kreis = KreisNummer(code);
            if (kreis != -1) Kreise.Anhaengen(kreis);
        }
    }
    if (felder.Count() > 2) {
        int letzterRing = -1;
        bool ringAngehaengt = false;
        for (const std::string& zonenText : ErsteVierPosten(felder[2])) {
            const int zone = TarifzoneNummer(zonenText);
            if (zone == -1) continue;
            Tarifzonen.Anhaengen(zone);
            // A zone outside the rings brings none (a -1 would be counted as a ring).
            const int ring = TarifringVonZone(zone, kRingTarifArt);
            // A ring is added only when it differs from the one added last. Zones in rings 2, 2, 3
            // give rings 2, 3, but rings 2, 3, 2 give 2, 3, 2.
            if (ring != -1 && (!ringAngehaengt || ring != letzterRing)) {
                Tarifringe.Anhaengen(ring);
                letzterRing = ring;
                ringAngehaengt = true;
            }
        }
    }
}

bool TTarifPunkt::TarifGleich(const TTarifPunkt& anderer) const {
    // Nummer, AnzeigeNummer, Reserve and the Teilstrecken play no part in the comparison.
    return Zahlgrenze == anderer.Zahlgrenze && Sortiert(Tarifbereiche) == Sortiert(anderer.Tarifbereiche) &&
           Sortiert(Tarifzonen) == Sortiert(anderer.Tarifzonen) &&
           Sortiert(Tarifringe) == Sortiert(anderer.Tarifringe) &&
           Sortiert(Kreise) == Sortiert(anderer.Kreise);
}

void TTarifPunkt::Verbinden(const TTarifPunkt& aktuell, const TTarifPunkt& vorher) {
    // Work on copies: the target may be one of the two points.
    TTarifPunkt a;
    a.Assign(aktuell);
    TTarifPunkt v;
    v.Assign(vorher);
    Clear();
    // When ErsteZahlgrenzeHSt is not positive, the target stays cleared. Zahlgrenze is -1 after a
    // merge in either case.
    if (ErsteZahlgrenzeHSt <= 0) return;
    Nummer = ErsteZahlgrenzeHSt;
    AnzeigeNummer = ErsteZahlgrenzeHSt;
    Vereinigen(Tarifbereiche, a.Tarifbereiche, v.Tarifbereiche);
    Vereinigen(Tarifzonen, a.Tarifzonen, v.Tarifzonen);
    Vereinigen(Tarifringe, a.Tarifringe, v.Tarifringe);
    Vereinigen(Kreise, a.Kreise, v.Kreise);
}
