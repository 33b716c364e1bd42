/*
 * Reads a line plan once into flat arrays (per row, per trip, per cell, and per row the runs of
 * active trips by time) and keeps such tables per line and day type for as long as the store holds
 * the plan at the same offset and its data file is unchanged. Each search step calls
 * StoreAbgleichen first, which may drop every table. Tabelle then asks Ort, Gemerkt and, for a
 * plan made anew, Merken. Every drop or replacement of a table counts up FStand.
 */
#include "planner/verkettung/Tagesfahrplan.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <type_traits>

#include "foundation/system/Pfade.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Betriebstage.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

// ---- one plan ---------------------------------------------------------------------------------------

TPlanTabelle::TPlanTabelle(const TLinienPlan& plan)
    : FZeilen(plan.GetHStAnz()),
      FFahrten(plan.GetFahrtenAnzahl()),
      FVMittel(plan.VMittel),
      FLinie(plan.Linie) {
    // Rows and trips count from 1, so index 0 is a spare slot that stays -1. For example, 3 rows
    // and 4 trips give 4 × 5 = 20 cells.
    const auto zeilen = static_cast<std::size_t>(FZeilen) + 1;
    const auto fahrten = static_cast<std::size_t>(FFahrten) + 1;
    FHSt.assign(zeilen, 0);
    FZeilenArt.assign(zeilen, 0);
    FFahrtArt.assign(fahrten, 0);
    FEin.assign(zeilen * fahrten, -1);
    FAus.assign(zeilen * fahrten, -1);
    FEinFolge.resize(zeilen);
    FAusFolge.resize(zeilen);
    // FolgeBauen reads FahrtAktiv and the cells of FEin and FAus, so it must run after both
    // reading steps.
    ZeilenLesen(plan);
    FahrtenLesen(plan);
    // All runs share FFolgeFahrt and FFolgeMinuten. Each row appends its boarding run and then its
    // alighting run, so each run is one contiguous stretch.
    for (int z = 1; z <= FZeilen; ++z) {
        FolgeBauen(FEin, z, FEinFolge[static_cast<std::size_t>(z)]);
        FolgeBauen(FAus, z, FAusFolge[static_cast<std::size_t>(z)]);
    }
}

void TPlanTabelle::ZeilenLesen(const TLinienPlan& plan) {
    for (int z = 1; z <= FZeilen; ++z) {
        const auto zi = static_cast<std::size_t>(z);
        FHSt[zi] = plan.HStNummer[zi];
        std::uint8_t art = 0;
        if (plan.IstEinsteigenMoglich(z)) art |= Einsteigen;
        if (plan.IstAussteigenMoglich(z)) art |= Aussteigen;
        if (plan.IstSortiert(z)) art |= SortiertFlag;
        // The row gets OhneFussnote only when no bit of the low 16 bits of its attribute is set.
        if ((plan.HStAttribute.GetAttribut(z) & 0xFFFF) == 0) art |= OhneFussnote;
        FZeilenArt[zi] = art;
        FZeilenNachHSt.emplace_back(FHSt[zi], static_cast<std::int16_t>(z));
    }
    // Pairs sort by stop, then by row. The rows at one stop are then adjacent and ascending, which
    // the equal_range in ZeilenAn relies on.
    std::sort(FZeilenNachHSt.begin(), FZeilenNachHSt.end());
    for (const auto& [hst, zeile] : FZeilenNachHSt) FZeilenFolge.push_back(zeile);
}

void TPlanTabelle::FahrtenLesen(const TLinienPlan& plan) {
    // The trips that nothing bars on any day: no footnote of plan or trip, no on-call flag, no on-demand
    // range.
    std::vector<bool> bedarf(static_cast<std::size_t>(FFahrten) + 1, false);
    for (const TBedarfHalt& b : plan.BedarfHalte.Eintraege()) {
        // An entry marks its trip whatever the sign of its trip number. Numbers outside
        // 1..FFahrten are ignored.
        const int f = b.Fahrt < 0 ? -b.Fahrt : b.Fahrt;
        if (f >= 1 && f <= FFahrten) bedarf[static_cast<std::size_t>(f)] = true;
    }
    for (int f = 1; f <= FFahrten; ++f) {
        std::uint8_t art = 0;
        if (plan.IstFahrtAktiv(f)) art |= Aktiv;
        if (plan.LinFussnote == 0 && plan.GetFussnote1(f) == 0 && plan.GetFussnoteFA(f) == 0 &&
            !plan.IstASTFahrt(f) && !bedarf[static_cast<std::size_t>(f)])
            art |= Einfach;
        FFahrtArt[static_cast<std::size_t>(f)] = art;
        for (int z = 1; z <= FZeilen; ++z) {
            FEin[Zelle(f, z)] = static_cast<std::int16_t>(FahrtEinstiegZeitMin(plan, f, z));
            FAus[Zelle(f, z)] = static_cast<std::int16_t>(FahrtAusstiegZeitMin(plan, f, z));
            // Cells without a time hold -1, so they never raise FSpaeteste, which stays -1 for a
            // plan with no times.
            FSpaeteste = std::max(
                {FSpaeteste, static_cast<int>(FEin[Zelle(f, z)]), static_cast<int>(FAus[Zelle(f, z)])});
        }
    }
}

void TPlanTabelle::FolgeBauen(const std::vector<std::int16_t>& zeiten, int z, TFolgeOrt& ort) {
    ort.Anfang = static_cast<int>(FFolgeFahrt.size());
    ort.Steigend = true;
    // Because vorher starts at -1, the first kept minute never counts as falling. Minutes 10, 12,
    // 11 clear Steigend at 11.
    int vorher = -1;
    for (int f = 1; f <= FFahrten; ++f) {
        const int m = zeiten[Zelle(f, z)];
        // Cells without a time (-1) and inactive trips are left out of the run.
        if (m < 0 || !FahrtAktiv(f)) continue;
        if (m < vorher) ort.Steigend = false;
        vorher = m;
        FFolgeFahrt.push_back(static_cast<std::int16_t>(f));
        FFolgeMinuten.push_back(static_cast<std::int16_t>(m));
    }
    ort.Anzahl = static_cast<int>(FFolgeFahrt.size()) - ort.Anfang;
}

std::pair<const std::int16_t*, const std::int16_t*> TPlanTabelle::ZeilenAn(std::int32_t hst) const {
    const auto [von, bis] =
        std::equal_range(FZeilenNachHSt.begin(), FZeilenNachHSt.end(), hst, [](const auto& a, const auto& b) {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::int32_t>)
                return a < b.first;
            else
                return a.first < b;
        });
    const std::int16_t* basis = FZeilenFolge.data();
    // FZeilenFolge is parallel to FZeilenNachHSt, so the iterator offsets become row pointers. A
    // stop with no rows gives an empty range.
    return {basis + (von - FZeilenNachHSt.begin()), basis + (bis - FZeilenNachHSt.begin())};
}

TPlanTabelle::TFolge TPlanTabelle::Folge(int zeile, bool einstieg) const {
    const TFolgeOrt& ort = (einstieg ? FEinFolge : FAusFolge)[static_cast<std::size_t>(zeile)];
    TFolge folge;
    folge.Fahrt = FFolgeFahrt.data() + ort.Anfang;
    folge.Minuten = FFolgeMinuten.data() + ort.Anfang;
    folge.Anzahl = ort.Anzahl;
    folge.Steigend = ort.Steigend;
    return folge;
}

int TPlanTabelle::TFolge::ErsteAb(int m) const {
    // Without rising minutes no position can be ruled out, so the caller scans the whole run.
    if (!Steigend) return 0;
    // For Minuten 5, 10, 10, 20 and m = 10, ErsteAb gives 1 and EndeBis gives 3.
    return static_cast<int>(std::lower_bound(Minuten, Minuten + Anzahl, m) - Minuten);
}

int TPlanTabelle::TFolge::EndeBis(int m) const {
    if (!Steigend) return Anzahl;
    return static_cast<int>(std::upper_bound(Minuten, Minuten + Anzahl, m) - Minuten);
}

// ---- the tables of the store ----------------------------------------------------------------------

std::int32_t TTagesfahrplan::Ort(const TGesamtfahrplan& store, std::string_view linie, std::int32_t vtag) {
    const int position = store.Index.IndexOf(linie, vtag);
    if (position < 0) return -1;
    const TGesamtfahrplanIndexEintrag& eintrag = store.Index.GetEintrag(position);
    // A temporary entry gives -1 like a missing one, so its table is made but never kept.
    return eintrag.Temporar ? -1 : eintrag.Offset;
}

namespace {

std::string TabellenSchluessel(std::string_view linie, std::int32_t vtag) {
    std::string s(linie);
    // The '\0' keeps keys apart that plain joining would merge: line "1" with day 23 and line "12"
    // with day 3.
    s += '\0';
    s += std::to_string(vtag);
    return s;
}

}  // namespace

void TTagesfahrplan::Verwerfen() {
    FTabellen.clear();
    // FStand counts up even when there were no tables.
    ++FStand;
}

void TTagesfahrplan::StoreSetzen(const TGesamtfahrplan& store) {
    // The same store and data file name keep the tables. Whether the file itself changed is
    // checked in StoreAbgleichen.
    if (FStore == &store && FDatei == store.GetDatenDatei()) return;
    Verwerfen();
    FAbgeglichen = nullptr;
    FStore = &store;
    FDatei = store.GetDatenDatei();
    FDateiPfad.clear();
    FDateiStand = {};
}

void TTagesfahrplan::SucheBeginnen() {
    ++FSuchen;
    FAbgeglichen = nullptr;
}

void TTagesfahrplan::SucheBeenden() {
    if (FSuchen > 0) --FSuchen;
    FAbgeglichen = nullptr;
}

void TTagesfahrplan::StoreAbgleichen(const TGesamtfahrplan& store) {
    StoreSetzen(store);
    // Inside a search, only the first call for this store looks at the file.
    if (FSuchen > 0 && FAbgeglichen == &store) return;
    // Outside a search FAbgeglichen stays null, so every call looks at the file again.
    FAbgeglichen = FSuchen > 0 ? &store : nullptr;
    // The store names its data file as a system text path ("\" separators); the path found for it
    // stays while the file is there.
    TDateiStand stand;
    std::error_code fehler;
    // The path found before is tried first. DateiPfad is asked again only when that path cannot be
    // read.
    bool da = !FDateiPfad.empty() && DateiStandLesen(FDateiPfad, stand, fehler);
    if (!da) {
        FDateiPfad = DateiPfad(store.GetDatenDatei());
        da = DateiStandLesen(FDateiPfad, stand, fehler);
    }
    // A missing file drops the tables and stores an empty state. The file's next appearance then
    // differs from it and drops them again.
    if (!da || stand != FDateiStand) {
        Verwerfen();
        FDateiStand = da ? stand : TDateiStand{};
    }
}

std::shared_ptr<const TPlanTabelle> TTagesfahrplan::Gemerkt(const TGesamtfahrplan& store,
                                                            std::string_view linie, std::int32_t vtag,
                                                            std::int32_t ort) {
    StoreSetzen(store);
    if (ort < 0) return nullptr;
    const auto bekannt = FTabellen.find(TabellenSchluessel(linie, vtag));
    if (bekannt == FTabellen.end()) return nullptr;
    // The store now holds the plan at another offset. The stale table goes, Stand counts up, and
    // the caller makes a new one.
    if (bekannt->second.Ort != ort) {
        FTabellen.erase(bekannt);
        ++FStand;
        return nullptr;
    }
    return bekannt->second.Tabelle;
}

void TTagesfahrplan::Merken(std::string_view linie, std::int32_t vtag, std::int32_t ort,
                            std::shared_ptr<const TPlanTabelle> tabelle) {
    TEintrag& eintrag = FTabellen[TabellenSchluessel(linie, vtag)];
    // Replacing a table that was handed out counts up Stand. A first entry does not.
    if (eintrag.Tabelle) ++FStand;
    eintrag = TEintrag{ort, std::move(tabelle)};
}

void TTagesfahrplan::Leeren() {
    Verwerfen();
}

int TTagesfahrplan::Anzahl() const {
    return static_cast<int>(FTabellen.size());
}

std::shared_ptr<TTagesfahrplan> NeuerTagesfahrplan() {
    return std::make_shared<TTagesfahrplan>();
}
