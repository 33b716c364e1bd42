#include "planner/anfrage/BetriebstagePuffer.h"

#include "planner/anfrage/Fahrttag.h"
#include "planner/grund/PlanerUmgebung.h"
#include "timetable/fussnoten/Fussnoten.h"

namespace {

// Footnote numbers the memo covers directly (plans store them in 16 bits).
constexpr std::int32_t MaxPufferNummer = 65535;

const TFussnote& StandardFussnote() {
    static const TFussnote standard;
    return standard;
}

}  // namespace

void TBetriebstagePuffer::Leeren() {
    Tabelle = nullptr;
    Datum = -1;
    AntwortenAnzahl = {0, 0};
    Fussnoten.clear();
    Werte.clear();
}

void TBetriebstagePuffer::Pruefen(const TPlanerUmgebung& umgebung, const TFahrttag& tag) {
    const bool passt = Tabelle == umgebung.Fussnoten && Datum == tag.Datum &&
                       tag.SondertagAntworten[0].Count() >= AntwortenAnzahl[0] &&
                       tag.SondertagAntworten[1].Count() >= AntwortenAnzahl[1];
    if (!passt) {
        Leeren();
        Tabelle = umgebung.Fussnoten;
        Datum = tag.Datum;
    }
    AntwortenAnzahl = {tag.SondertagAntworten[0].Count(), tag.SondertagAntworten[1].Count()};
}

const TFussnote* TBetriebstagePuffer::Fussnote(const TPlanerUmgebung& umgebung, std::int32_t fn, int& slot) {
    if (fn < 0 || fn > MaxPufferNummer) {
        slot = -1;
        return umgebung.Fussnoten ? umgebung.Fussnoten->FussnoteOderStandard(fn) : &StandardFussnote();
    }
    slot = fn;
    const auto index = static_cast<std::size_t>(fn);
    if (index >= Fussnoten.size()) {
        Fussnoten.resize(index + 1, nullptr);
        Werte.resize(index + 1, 0);
    }
    if (!Fussnoten[index])
        Fussnoten[index] = umgebung.Fussnoten ? umgebung.Fussnoten->FussnoteOderStandard(fn) : &StandardFussnote();
    return Fussnoten[index];
}

void TBetriebstagePuffer::SetWert(int slot, int feld, bool wert) {
    if (slot < 0) return;
    auto& w = Werte[static_cast<std::size_t>(slot)];
    w = static_cast<std::uint16_t>((w & ~(3u << feld)) | ((wert ? 1u : 2u) << feld));
}
