// The zone and ring searches over a route's tariff points and the pupils' ticket code.
//
// A season ticket is valid in a set of zones (or rings). The searches find the smallest sets that cover
// the route point by point: chains of values in which every two neighbouring points share the value of the
// chain at that place. They work on a private list, one entry per point with up to four values; repeated
// neighbouring entries are dropped first, and two values that occur at exactly the same points are merged
// into one twin value (high × 10000 + low, recognised by being 10000 or more), either part of which covers
// the same points.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fares/TarifPunkte.h"
#include "fares/TarifSuchenFenster.h"
#include "fares/TarifringKombination.h"
#include "fares/TarifzonenKombination.h"
#include "foundation/system/ModalSeam.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/TarifgebietCodes.h"

namespace {

using TEintrag = std::array<std::int32_t, TTarifWerte::MaxAnzahl>;
using TWerte = std::vector<std::int32_t>;

constexpr std::int32_t kLeer = -1;
constexpr std::int32_t kZwillingFaktor = 10000;
// The wait window shows after two seconds (in days, as the clock counts).
constexpr double kWartezeitTage = 2.0 / 86400.0;
// The best set size a search starts from.
constexpr std::size_t kKeineBesteGroesse = 1000;
// Codes when nothing was found: the whole network, all eight rings.
constexpr int kGesamtnetz = 17;
constexpr int kAlleRinge = 8;
// The twins of a combination that vary between their two parts.
constexpr unsigned kMaxZwillingsVarianten = 30;
// Districts of pupils' tickets are 1 to 21.
constexpr int kLetzterKreis = 21;

bool IstZwilling(std::int32_t wert) {
    return wert >= kZwillingFaktor;
}
std::int32_t Hoch(std::int32_t zwilling) {
    return zwilling / kZwillingFaktor;
}
std::int32_t Niedrig(std::int32_t zwilling) {
    return zwilling % kZwillingFaktor;
}

bool EnthaeltWert(const TEintrag& eintrag, std::int32_t wert) {
    return std::find(eintrag.begin(), eintrag.end(), wert) != eintrag.end();
}

// One entry per point: the distinct values of the first count slots of the group, in slot order.
std::vector<TEintrag> Arbeitsliste(const TTarifPunkte& punkte, TTarifWerte TTarifPunkt::*gruppe) {
    std::vector<TEintrag> liste;
    for (int i = 0; i < punkte.Count(); ++i) {
        const TTarifWerte& werte = punkte.Items(i)->*gruppe;
        TEintrag eintrag;
        eintrag.fill(kLeer);
        std::size_t n = 0;
        for (int s = 0; s < werte.Anzahl && s < TTarifWerte::MaxAnzahl; ++s) {
            const std::int32_t wert = werte.Werte[static_cast<std::size_t>(s)];
            if (wert != kLeer && !EnthaeltWert(eintrag, wert)) eintrag[n++] = wert;
        }
        liste.push_back(eintrag);
    }
    return liste;
}

// Neighbouring entries with the same four slots are one.
void WiederholungenEntfernen(std::vector<TEintrag>& liste) {
    std::size_t i = 1;
    while (i < liste.size()) {
        if (liste[i] == liste[i - 1])
            liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// Two values that every entry has both or neither of become one twin value in the slot of the earlier.
void ZwillingeBilden(std::vector<TEintrag>& liste) {
    TWerte werte;  // in order of first appearance
    for (const TEintrag& e : liste)
        for (const std::int32_t w : e)
            if (w != kLeer && std::find(werte.begin(), werte.end(), w) == werte.end()) werte.push_back(w);
    std::vector<bool> verschmolzen(werte.size(), false);
    for (std::size_t a = 0; a < werte.size(); ++a) {
        for (std::size_t b = a + 1; b < werte.size(); ++b) {
            if (verschmolzen[a] || verschmolzen[b]) continue;
            const std::int32_t frueher = werte[a];
            const std::int32_t spaeter = werte[b];
            const bool gleich = std::all_of(liste.begin(), liste.end(), [&](const TEintrag& e) {
                return EnthaeltWert(e, frueher) == EnthaeltWert(e, spaeter);
            });
            if (!gleich) continue;
            // Zone 0 is always the low part, so that the twin stays recognisable.
            const std::int32_t zwilling =
                spaeter == 0 ? frueher * kZwillingFaktor : spaeter * kZwillingFaktor + frueher;
            for (TEintrag& e : liste)
                for (std::int32_t& w : e) {
                    if (w == frueher)
                        w = zwilling;
                    else if (w == spaeter)
                        w = kLeer;
                }
            verschmolzen[a] = verschmolzen[b] = true;
        }
    }
}

// The recursive chain search over the prepared entries. TKombination is a zone or ring combination,
// TKombinationen its list. weiter is asked at the start of every step; false ends the step at once.
template <class TKombination, class TKombinationen>
class TKettenSuche {
public:
    TKettenSuche(const std::vector<TEintrag>& eintraege, TKombinationen& ergebnis,
                 std::function<bool()> weiter)
        : FEintraege(eintraege), FErgebnis(ergebnis), FWeiter(std::move(weiter)) {}

    void Suchen() {
        if (FEintraege.empty()) return;
        if (FEintraege.size() == 1) {
            FBeste = 1;
            for (const std::int32_t w : FEintraege[0]) {
                if (w == kLeer) continue;
                if (IstZwilling(w)) {
                    Einzeln(Hoch(w));
                    Einzeln(Niedrig(w));
                } else {
                    Einzeln(w);
                }
            }
            return;
        }
        for (int k = TTarifWerte::MaxAnzahl - 1; k >= 0; --k)
            if (FEintraege[0][static_cast<std::size_t>(k)] != kLeer) Schritt(k, 0, true, {});
    }

private:
    void Einzeln(std::int32_t wert) {
        auto kombination = std::make_unique<TKombination>();
        kombination->Add(wert);
        FErgebnis.HinzufugenEindeutig(std::move(kombination));
    }

    void Schritt(int k, std::size_t d, bool keineAlternativen, const TWerte& werte) {
        if (FWeiter && !FWeiter()) return;
        TWerte kopie = werte;
        if (d + 1 == FEintraege.size()) {
            if (kopie.size() > FBeste) return;
            if (kopie.size() < FBeste) FErgebnis.Clear();
            FBeste = kopie.size();
            // Each twin once as its high, once as its low part (only the first kMaxZwillingsVarianten
            // twins vary: more would not fit the variant counter).
            const auto zwillinge =
                std::min(static_cast<unsigned>(std::count_if(kopie.begin(), kopie.end(), IstZwilling)),
                         kMaxZwillingsVarianten);
            for (std::uint32_t v = 0; v < (std::uint32_t{1} << zwillinge); ++v) {
                auto kombination = std::make_unique<TKombination>();
                unsigned j = 0;
                for (const std::int32_t w : kopie) {
                    if (!IstZwilling(w)) {
                        kombination->Add(w);
                        continue;
                    }
                    kombination->Add(j < zwillinge && ((v >> j) & 1u) ? Niedrig(w) : Hoch(w));
                    ++j;
                }
                FErgebnis.HinzufugenEindeutig(std::move(kombination));
            }
            return;
        }
        if (kopie.size() > FBeste) return;
        const std::int32_t z = FEintraege[d][static_cast<std::size_t>(k)];
        if (std::find(kopie.begin(), kopie.end(), z) == kopie.end()) kopie.push_back(z);
        const TEintrag& naechster = FEintraege[d + 1];
        for (int j = 0; j < TTarifWerte::MaxAnzahl; ++j)
            if (naechster[static_cast<std::size_t>(j)] == z) {
                Schritt(j, d + 1, false, kopie);
                break;
            }
        if (keineAlternativen) return;
        for (int j = 0; j < TTarifWerte::MaxAnzahl; ++j)
            if (j != k && FEintraege[d][static_cast<std::size_t>(j)] != kLeer) Schritt(j, d, true, kopie);
    }

    const std::vector<TEintrag>& FEintraege;
    TKombinationen& FErgebnis;
    std::function<bool()> FWeiter;
    std::size_t FBeste = kKeineBesteGroesse;
};

std::vector<TEintrag> Vorbereitet(const TTarifPunkte& punkte, TTarifWerte TTarifPunkt::*gruppe) {
    std::vector<TEintrag> eintraege = Arbeitsliste(punkte, gruppe);
    WiederholungenEntfernen(eintraege);
    ZwillingeBilden(eintraege);
    return eintraege;
}

}  // namespace

int TTarifPunkte::TarifzonenSuchen(TTarifzonenKombinationen& kombinationen) const {
    const bool rundfahrt = EnthaeltRundfahrt();
    kombinationen.Clear();

    std::unique_ptr<TTarifSuchenFenster> fenster =
        TarifSuchenFensterErzeugen("Tarifzonen suchen", Besitzerfenster);
    const double faellig = JetztDatumZeit() + kWartezeitTage;
    bool gezeigt = false;
    bool abgebrochen = false;
    auto weiter = [&]() {
        if (!gezeigt && JetztDatumZeit() > faellig) {
            gezeigt = true;
            if (fenster) {
                fenster->Zeigen();
                if (GrundEinstellungen && GrundEinstellungen->Systemanimationen) fenster->AnimationStarten();
                EreignissePumpen();
            }
            // A circular route would keep the search busy for long: it ends as soon as the window is due.
            if (rundfahrt) {
                abgebrochen = true;
                if (fenster) fenster->Abbrechen();
            }
            return true;
        }
        if (abgebrochen || (fenster && fenster->Abgebrochen())) return false;
        if (gezeigt && fenster) EreignissePumpen();
        return true;
    };

    int code = 0;
    if (Count() > 0) {
        const std::vector<TEintrag> eintraege = Vorbereitet(*this, &TTarifPunkt::Tarifzonen);
        TKettenSuche<TTarifzonenKombination, TTarifzonenKombinationen> suche(eintraege, kombinationen,
                                                                             weiter);
        suche.Suchen();
        code = kGesamtnetz;
        for (int i = 0; i < kombinationen.Count(); ++i)
            code = std::min(code, kombinationen.Items(i)->Geltungsbereich());
        kombinationen.Sortieren();
    }

    if (fenster) {
        fenster->BesitzerFreigeben();
        if (gezeigt) {
            fenster->AnimationStoppen();
            fenster->Verbergen();
        }
        abgebrochen = abgebrochen || fenster->Abgebrochen();
        fenster.reset();
        EreignissePumpen();
    }
    return abgebrochen ? 0 : code;
}

int TTarifPunkte::TarifringAnzahl() const {
    TTarifringKombinationen kombinationen;
    const std::vector<TEintrag> eintraege = Vorbereitet(*this, &TTarifPunkt::Tarifringe);
    TKettenSuche<TTarifringKombination, TTarifringKombinationen> suche(eintraege, kombinationen, {});
    suche.Suchen();
    int anzahl = kAlleRinge;
    for (int i = 0; i < kombinationen.Count(); ++i)
        anzahl = std::min(anzahl, kombinationen.Items(i)->Count());
    return anzahl;
}

bool TTarifPunkte::SchuelerkartenKreise(TIntegerList& kreise) const {
    kreise.Clear();
    if (Count() == 0) return false;
    for (const std::int32_t kreis : Items(0)->Kreise.Werte) {
        if (kreis < 1 || kreis > kLetzterKreis || !IstSonderTarifkreis(kreis, Tarifart)) continue;
        bool ueberall = true;
        for (int i = 0; i < Count() && ueberall; ++i) ueberall = EnthaeltWert(Items(i)->Kreise.Werte, kreis);
        if (ueberall) kreise.AddUnique(kreis);
    }
    kreise.Sort();
    return kreise.Count() > 0;
}

int TTarifPunkte::SchuelerkartenErmitteln(const TTarifzonenKombinationen& zonen,
                                          TTarifzonenKombinationen& ziel, TIntegerList& kreise) const {
    ziel.Assign(&zonen);
    kreise.Clear();
    auto irgendeine = [&zonen](auto bedingung) {
        for (int i = 0; i < zonen.Count(); ++i)
            if (bedingung(*zonen.Items(i))) return true;
        return false;
    };
    if (irgendeine([](const TTarifzonenKombination& k) { return k.AussenAnzahl() == 0; })) return 1;
    if (irgendeine([](const TTarifzonenKombination& k) { return k.Count() == 1 && k.AussenAnzahl() == 1; }))
        return 2;
    if (SchuelerkartenKreise(kreise)) return 3;
    kreise.Clear();
    if (irgendeine([](const TTarifzonenKombination& k) { return k.Count() == 2; })) return 4;
    if (irgendeine([](const TTarifzonenKombination& k) { return k.Ringanzahl() <= 5; })) return 5;
    return 6;
}
