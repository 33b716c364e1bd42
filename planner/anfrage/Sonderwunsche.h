#pragma once
// The special wishes of a journey request: which transport modes and lines the search may use, whether
// on-call services count, how fast the traveller changes (a factor on every minimum transfer time), how
// thoroughly the search works, at which transfer stops changing is switched off, and a few switches of
// the search engine.
#include <array>
#include <cstdint>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/LinienList.h"

class TDesktopEinstellungen;
class TSonderlinien;

class TSonderwunsche {
public:
    static constexpr int VerkehrsmittelAnzahl = 15;

    // The special lines (blocked by default) come from sonderlinien; none: no line is blocked.
    explicit TSonderwunsche(const TSonderlinien* sonderlinien = nullptr);
    TSonderwunsche(const TSonderwunsche&) = delete;
    TSonderwunsche& operator=(const TSonderwunsche&) = delete;

    // Every mode allowed, on-call services allowed, every special line blocked, factor 1.0,
    // thoroughness 50 %, explicit transfers on, three lines may be left out, both optimisations on,
    // no stop without changing, the four engine switches off.
    void Clear();
    // Copies every field (lists as copies) and the special-line source.
    void Assign(const TSonderwunsche& quelle);
    // Clear, then the stored defaults of the desktop settings ("Fahrtwunsch"): modes, blocked lines,
    // on-call services, stops without changing, transfer-time percentage, thoroughness and the four
    // switches.
    void AusEinstellungenLaden(const TDesktopEinstellungen& einstellungen);

    int GetUmstZeitProzent() const;
    void SetUmstZeitProzent(int prozent) { UmstZeitFaktor = prozent / 100.0; }
    bool IstGesperrt(std::string_view linie) const { return SperrLinien.Contains(linie); }
    // The mode (0..14) is switched on; false for any other mode.
    bool VerkehrsmittelErlaubt(int verkehrsmittel) const {
        return verkehrsmittel >= 0 && verkehrsmittel < VerkehrsmittelAnzahl &&
               MitVMittel[static_cast<std::size_t>(verkehrsmittel)];
    }
    // The mode is switched on and the line is not blocked.
    bool LinieErlaubt(std::string_view linie, int verkehrsmittel) const {
        return VerkehrsmittelErlaubt(verkehrsmittel) && !IstGesperrt(linie);
    }
    bool UmsteigenAus(std::int32_t hst) const { return NichtUmsteigenHSt.Contains(hst); }

    const TSonderlinien* Sonderlinien() const { return FSonderlinien; }

    std::array<bool, VerkehrsmittelAnzahl> MitVMittel{};
    bool MitAnrufAngeboten = true;
    TLinienList SperrLinien;
    double UmstZeitFaktor = 1.0;
    std::int32_t SicherheitProzent = 50;
    bool ExplizitUmsteigen = true;
    std::int32_t MaxAuslassen = 3;
    bool AnkunftOptimieren = true;
    bool AbfahrtOptimieren = true;
    TIntegerList NichtUmsteigenHSt;
    bool NurUSARAmAnfang = false;
    bool KeinUmstiegInEigeneRuckrichtungBusSchiff = false;
    bool KeinUmstiegInnerhalbBusSchiff = false;
    bool KeineASternRuckwartssuche = false;

private:
    const TSonderlinien* FSonderlinien;
};
