/*
 * Turns the fare state of a journey into failure texts in the fare data and picks the legs the
 * fare counts. Each message is built from a fixed prefix per part and the reason from Grund, which
 * also supplies the closing bracket and period. A footpath is transport mode 14 throughout.
 */
#include "planner/fahrt/TarifZustand.h"

#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/TarifDaten.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

namespace {

constexpr int kFussweg = 14;

bool FusswegOderKostenlos(const TTeilFahrt& t) {
    return t.VMittel() == kFussweg || IstKostenloseLinie(t.TFLinie);
}

// The reason in brackets after "... nicht möglich (".
std::string Grund(TTarifZustand zustand, const std::string& linie) {
    // Auskunft has no reason and gives an empty text. TarifZustandSetzen never asks for it, since
    // it returns before building any message.
    switch (zustand) {
        case TTarifZustand::Rundfahrt: return "enthält Rund-/Rückfahrt).";
        case TTarifZustand::KeineTarifdaten: return "keine Tarifdaten für Linie " + linie + ").";
        case TTarifZustand::LinienwegFehlt: return "Linienweg fehlt in Tarifdaten für Linie " + linie + ").";
        case TTarifZustand::NurFusswegeOderKostenlos: return "nur Fußwege oder kostenlose Linien).";
        case TTarifZustand::Auskunft: break;
    }
    return {};
}

}  // namespace

bool NurFusswegeOderKostenloseLinien(const TTeilFahrten& teilFahrten) {
    for (int i = 0; i < teilFahrten.Count(); ++i) {
        const TTeilFahrt* t = teilFahrten.Items(i);
        // Null legs are ignored, so a list holding only null entries also yields true.
        if (t && t->VMittel() != kFussweg && !IstKostenloseLinie(t->TFLinie)) return false;
    }
    return true;
}

std::vector<int> TarifTeilFahrten(const TTeilFahrten& teilFahrten) {
    std::vector<int> indizes;
    const int letzte = teilFahrten.Count() - 1;
    for (int i = 0; i <= letzte; ++i) {
        const TTeilFahrt* t = teilFahrten.Items(i);
        if (!t) continue;
        // Example: footpath, bus, footpath gives {1}. A single footpath leg is both first and last
        // and gives an empty list. A footpath between other legs stays.
        if ((i == 0 || i == letzte) && FusswegOderKostenlos(*t)) continue;
        indizes.push_back(i);
    }
    return indizes;
}

bool TarifZustandSetzen(TTarifDaten& daten, TTarifZustand zustand, const std::string& linie) {
    if (zustand == TTarifZustand::Auskunft) return true;
    daten.EinzelTarifDaten.Meldung = "RUR-Einzelkarten-Auskunft nicht möglich (" + Grund(zustand, linie);
    // Rundfahrt stops after the single fare. The season and pupil advice keep their texts, and the
    // true result tells the caller to compute them.
    if (zustand == TTarifZustand::Rundfahrt) return true;
    daten.ZeitTarifDaten.Meldung = "RUR-Zeitkarten-Auskunft nicht möglich (" + Grund(zustand, linie);
    daten.SchulerTarifDaten.Meldung = "RUR-Schülerkarten-Auskunft nicht möglich (" + Grund(zustand, linie);
    return false;
}

void SchulerOhneTarifzonenSetzen(TTarifDaten& daten) {
    daten.SchulerTarifDaten.Meldung =
        "RUR-Schülerkarten-Auskunft nicht möglich (keine Tarifzonen aus Zeitkartenauskunft vorhanden).";
}
