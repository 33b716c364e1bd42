#include "planner/methode_b/LinKombi.h"

#include "foundation/listen/QuickSort.h"
#include "foundation/system/ModalSeam.h"
#include "planner/grund/PlanerUmgebung.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/umsteigen/LinienTabelle.h"

// ---- one combination ----

void TLinienKombination::SetLinie(int k, const std::string& name) {
    if (k < 1) return;
    while (Linien.Count() < k) Linien.Add(std::string());
    Linien[k - 1] = name;
}

std::string TLinienKombination::GetLinie(int k) const {
    return k >= 1 && k <= Linien.Count() ? Linien[k - 1] : std::string();
}

int TLinienKombination::Verkehrsmittel(int k) const {
    return k >= 1 && k <= Linien.Count() ? LinienVerkehrsmittel(Linien[k - 1]) : 0;
}

void TLinienKombination::Clear() {
    Linien.Clear();
    Anzahl = 0;
    Wert = 0;
    Dauer = 0;
    Art = 0;
    Weg.clear();
    LinienIds.clear();
}

void TLinienKombination::Assign(const TLinienKombination& quelle) {
    if (&quelle == this) return;
    Linien.Assign(quelle.Linien);
    Anzahl = quelle.Anzahl;
    Wert = quelle.Wert;
    Dauer = quelle.Dauer;
    Art = quelle.Art;
    Weg = quelle.Weg;
    LinienIds = quelle.LinienIds;
}

bool TLinienKombination::GleicheLinien(const TLinienKombination& andere) const {
    if (Anzahl != andere.Anzahl) return false;
    for (int k = 1; k <= Anzahl; ++k)
        if (GetLinie(k) != andere.GetLinie(k)) return false;
    return true;
}

bool TLinienKombination::IstGleich(const TLinienKombination& andere) const {
    return Wert == andere.Wert && Dauer == andere.Dauer && Art == andere.Art && GleicheLinien(andere);
}

bool TLinienKombination::HatNachtbus() const {
    for (int k = 1; k <= Anzahl; ++k)
        if (Verkehrsmittel(k) == vmNachtBus) return true;
    return false;
}

bool TLinienKombination::HatRuckrichtung() const {
    for (int k = 1; k < Anzahl; ++k) {
        const std::string linie = GetLinie(k);
        if (!LinieHatRichtung(linie) || GetLinie(k + 1) != LinieGegenrichtung(linie)) continue;
        const int vm = Verkehrsmittel(k);
        if (vm < vmUBahn || vm > vmRBahn) return true;
    }
    return false;
}

int KombiVergleich(const TLinienKombination* a, const TLinienKombination* b) {
    if (a->Anzahl != b->Anzahl) return a->Anzahl < b->Anzahl ? -1 : 1;
    if (a->Dauer != b->Dauer) return a->Dauer < b->Dauer ? -1 : 1;
    if (a->Wert != b->Wert) return a->Wert < b->Wert ? -1 : 1;
    return 0;
}

// ---- lists ----

void TKombiListe::KurzenAuf(int n) {
    while (Count() > std::max(n, 0)) FreeAndDelete(Count() - 1);
}

TLinienKombination* TKombiListe::KopieAnhangen(const TLinienKombination* kombination) {
    // A copy made whole (every field, as Assign copies them), not made empty and assigned.
    auto neu = kombination ? std::make_unique<TLinienKombination>(*kombination)
                           : std::make_unique<TLinienKombination>();
    TLinienKombination* zeiger = neu.get();
    Add(std::move(neu));
    return zeiger;
}

void TKombiListe::NachKombiVergleichSortieren() {
    if (FList.size() < 2) return;
    // What KombiVergleich compares, in that order: Anzahl, then Dauer and Wert as one number.
    struct TSchluessel {
        std::int32_t Anzahl;
        std::int32_t Position;
        std::int64_t DauerWert;
        bool operator<(const TSchluessel& b) const {
            return Anzahl != b.Anzahl ? Anzahl < b.Anzahl : DauerWert < b.DauerWert;
        }
    };
    std::vector<TSchluessel> schluessel(FList.size());
    for (std::size_t i = 0; i < FList.size(); ++i) {
        const auto* k = static_cast<const TLinienKombination*>(FList[i]);
        schluessel[i] = {k->Anzahl, static_cast<std::int32_t>(i), DauerWertSchluessel(k->Dauer, k->Wert)};
    }
    QuickSortBereich(
        schluessel.data(), 0, Count() - 1, [](const TSchluessel& e, const TSchluessel& p) { return e < p; },
        [](const TSchluessel& e, const TSchluessel& p) { return p < e; });
    std::vector<void*> alt(FList);
    for (std::size_t i = 0; i < FList.size(); ++i)
        FList[i] = alt[static_cast<std::size_t>(schluessel[i].Position)];
}

int TKombiListe::IndexGleicheLinien(const TLinienKombination& kombination) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->GleicheLinien(kombination)) return i;
    return -1;
}

// ---- headways and statistics ----

std::int32_t TLinienTakte::Takt(const std::string& linie) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Linie == linie) return Items(i)->Takt;
    return StandardTakt;
}

void TLinienTakte::FurHaltestelle(const TPlanerUmgebung& umgebung, std::int32_t hst, int tageszeit) {
    Clear();
    const THStTabEintrag* eintrag = umgebung.HStTabelle ? umgebung.HStTabelle->FindEintrag(hst) : nullptr;
    if (!eintrag || tageszeit < 0 || tageszeit > 3) return;
    for (int i = 0; i < eintrag->Linien.Count(); ++i) {
        auto takt = std::make_unique<TLinienTakt>();
        takt->Linie = eintrag->Linien.Items(i)->Linie;
        takt->Takt = eintrag->Linien.Items(i)->Takt[static_cast<std::size_t>(tageszeit)];
        Add(std::move(takt));
    }
}

void TStatistik::Clear() {
    Linie.clear();
    Wert1 = 60;
    Wert2 = 30;
    Takte.Clear();
}

int TStatistiken::Holen(const TPlanerUmgebung& umgebung, const std::string& linie, int tageszeit,
                        int& position) {
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->Linie == linie) {
            position = i;
            return 0;
        }
    }
    position = -1;
    const TLinTabEintrag* eintrag =
        umgebung.LinienTabelle ? umgebung.LinienTabelle->FindLinie(linie) : nullptr;
    if (!eintrag || eintrag->Linie != linie) return KeinEintrag;
    TStatistik* statistik = nullptr;
    if (Count() > MaxEintraege - 1) {
        position = Zufallszahl(Count());
        statistik = Items(position);
        statistik->Clear();
    } else {
        position = Add(std::make_unique<TStatistik>());
        statistik = Items(position);
    }
    const int band = tageszeit < 0 || tageszeit > 3 ? 0 : tageszeit;
    for (int i = 0; i < eintrag->UmstLinien.Count(); ++i) {
        auto takt = std::make_unique<TLinienTakt>();
        takt->Linie = eintrag->UmstLinien.GetLinie(i);
        takt->Takt = eintrag->UmstLinien.GetTakt(i)[static_cast<std::size_t>(band)];
        statistik->Takte.Add(std::move(takt));
    }
    statistik->Linie = linie;
    statistik->Wert1 = eintrag->Fahrzeit;
    statistik->Wert2 = eintrag->Gewicht;
    return 0;
}

// ---- caches ----

void TAKKenndaten::Clear() {
    StartSatz = StartArt = ZielSatz = ZielArt = Tageszeit = 0;
    Grenzen.fill(0);
    Sonderwunsche.Clear();
}

void TAKKenndaten::Assign(const TAKKenndaten& quelle) {
    if (&quelle == this) return;
    StartSatz = quelle.StartSatz;
    StartArt = quelle.StartArt;
    ZielSatz = quelle.ZielSatz;
    ZielArt = quelle.ZielArt;
    Tageszeit = quelle.Tageszeit;
    Grenzen = quelle.Grenzen;
    Sonderwunsche.Assign(quelle.Sonderwunsche);
}

bool TAKKenndaten::Passt(const TAKKenndaten& andere) const {
    return StartSatz == andere.StartSatz && StartArt == andere.StartArt && ZielSatz == andere.ZielSatz &&
           ZielArt == andere.ZielArt && Tageszeit == andere.Tageszeit && Grenzen == andere.Grenzen &&
           Sonderwunsche.MitVMittel == andere.Sonderwunsche.MitVMittel &&
           Sonderwunsche.SperrLinien.Equals(andere.Sonderwunsche.SperrLinien) &&
           Sonderwunsche.SicherheitProzent == andere.Sonderwunsche.SicherheitProzent;
}

bool TAlteKombinationenListe::Vorhanden(int pass, const TAKKenndaten& kenndaten) const {
    return pass >= 1 && pass <= Count() && Items(pass - 1)->Liste.Count() > 0 && Kenndaten.Passt(kenndaten);
}

void TAlteKombinationenListe::Holen(int pass, TKombiListe& ziel, bool& zuWenig) const {
    ziel.Clear();
    if (pass < 1 || pass > Count()) return;
    const TAlteKombinationen* eintrag = Items(pass - 1);
    for (int i = 0; i < eintrag->Liste.Count(); ++i) ziel.KopieAnhangen(eintrag->Liste.Kombination(i));
    zuWenig = eintrag->ZuWenig;
}

void TAlteKombinationenListe::Speichern(int pass, const TKombiListe& liste, bool zuWenig,
                                        const TAKKenndaten& kenndaten) {
    if (pass < 1) return;
    if (!Kenndaten.Passt(kenndaten)) Clear();
    while (Count() < pass) Add(std::make_unique<TAlteKombinationen>());
    TAlteKombinationen* eintrag = Items(pass - 1);
    for (int i = 0; i < liste.Count(); ++i) eintrag->Liste.KopieAnhangen(liste.Kombination(i));
    eintrag->ZuWenig = zuWenig;
    Kenndaten.Assign(kenndaten);
}

void TAlteKombinationenListe::Clear() {
    Kenndaten.Clear();
    TMyList<TAlteKombinationen>::Clear();
}

void TFKKenndaten::Setzen(const TOrt* start, const TOrt* ziel, const TSonderwunsche& wunsche) {
    StartSatz = start ? start->Satznummer : 0;
    StartArt = start ? start->Kategorie : 0;
    ZielSatz = ziel ? ziel->Satznummer : 0;
    ZielArt = ziel ? ziel->Kategorie : 0;
    MitVMittel = wunsche.MitVMittel;
    SperrLinien.Assign(&wunsche.SperrLinien);
}

bool TFKKenndaten::Passt(const TOrt* start, const TOrt* ziel, const TSonderwunsche& wunsche) const {
    return StartSatz == (start ? start->Satznummer : 0) && StartArt == (start ? start->Kategorie : 0) &&
           ZielSatz == (ziel ? ziel->Satznummer : 0) && ZielArt == (ziel ? ziel->Kategorie : 0) &&
           MitVMittel == wunsche.MitVMittel && SperrLinien.Equals(wunsche.SperrLinien);
}

void TFKKenndaten::Clear() {
    StartSatz = StartArt = ZielSatz = ZielArt = 0;
    MitVMittel.fill(false);
    SperrLinien.Clear();
}

void TLinienKombinationen::Sortieren() {
    Liste.NachKombiVergleichSortieren();
}

void TLinienKombinationen::Kurzen() {
    Sortieren();
    Liste.KurzenAuf(MaxBehalten);
}

void TLinienKombinationen::AlleUmkehren() {
    for (int i = 0; i < Liste.Count(); ++i) Liste.Kombination(i)->Umkehren();
}
