#include "planner/KombinationsRegeln.h"

#include "foundation/MyStringList.h"
#include "planner/LinKombi.h"
#include "planner/PlanerUmgebung.h"
#include "planner/Sonderwunsche.h"
#include "timetable/LinienTabelle.h"
#include "timetable/LinienVerkehrsmittel.h"
#include "timetable/TarifInfoBesondereLinien.h"
#include "timetable/VerkehrsmittelCodes.h"

TKombinationsRegeln::TKombinationsRegeln(const TPlanerUmgebung& umgebung) : FUmgebung(umgebung) {}

const TLinienEigenschaften& TKombinationsRegeln::Merkmal(const std::string& linie) const {
    if (const auto it = FMerkmale.find(linie); it != FMerkmale.end()) return it->second;
    TLinienEigenschaften m;
    const TLinTabEintrag* eintrag =
        FUmgebung.LinienTabelle ? FUmgebung.LinienTabelle->FindLinie(linie) : nullptr;
    m.Verkehrsmittel = eintrag ? eintrag->Verkehrsmittel : LinienVerkehrsmittel(linie);
    if (const TBesondereLinien* gruppen = FUmgebung.BesondereLinien) {
        m.Schnell = gruppen->IstSchnelleLinie(linie);
        m.Zentral = gruppen->IstZentraleLinie(linie);
        m.Aussen = gruppen->IstAussenlinie(linie);
    }
    if (FUmgebung.LinienEigenheiten) {
        if (const TLinienEigenheit* e = FUmgebung.LinienEigenheiten->FindLinie(linie)) {
            m.HatEigenheit = true;
            m.EigenheitFlags = e->Flags;
            m.EigenheitByte = e->Verkehrsmittel;
        }
    }
    return FMerkmale.emplace(linie, m).first->second;
}

bool TKombinationsRegeln::GleicheEigenheit(const std::string& a, const std::string& b) const {
    const TLinienEigenschaften& ma = Merkmal(a);
    const TLinienEigenschaften& mb = Merkmal(b);
    return ma.HatEigenheit && mb.HatEigenheit && ma.EigenheitFlags == mb.EigenheitFlags &&
           ma.EigenheitByte == mb.EigenheitByte;
}

namespace {

// A line of the given mode occurs twice, not directly one after the other. merkmal(i) gives the
// properties of line i (1-based).
template <class TMerkmal>
bool ZweimalNichtNacheinander(const TLinienKombination& k, const TMerkmal& merkmal, int vm) {
    for (int i = 0; i < k.Anzahl; ++i) {
        if (merkmal(i + 1).Verkehrsmittel != vm) continue;
        for (int j = i + 2; j < k.Anzahl; ++j)
            if (k.Linien[j] == k.Linien[i]) return true;
    }
    return false;
}

template <class TMerkmal>
int AnzahlMitVMittel(const TLinienKombination& k, const TMerkmal& merkmal, int vm) {
    int n = 0;
    for (int i = 0; i < k.Anzahl; ++i) n += merkmal(i + 1).Verkehrsmittel == vm ? 1 : 0;
    return n;
}

bool IstS3S5Paar(const std::string& a, const std::string& b) {
    return (a == "S3" && b == "S5") || (a == "S5" && b == "S3");
}

}  // namespace

int TKombinationsRegeln::Pruefen(const TLinienKombination& k, const std::int32_t* u,
                                 const TLinienEigenschaften* const* merkmale) const {
    const int n = k.Anzahl;
    if (n <= 0) return 0;
    if (n == 1) return Ziellinien && Ziellinien->Contains(k.Linien[0]) ? 0 : EinzelneLinieNichtAmZiel;
    const auto linie = [&](int i) -> const std::string& { return k.Linien[i - 1]; };
    const auto merkmal = [&](int i) -> const TLinienEigenschaften& {
        return merkmale ? *merkmale[i] : Merkmal(linie(i));
    };

    // 1: transfer stops
    if ((u[n] > 0 && u[n] == u[n - 1]) || u[n] == ZielHSt || u[2] == StartHSt) return 1;
    // 4: fast lines
    int schnelle = 0;
    for (int i = 1; i <= n; ++i) {
        if (!merkmal(i).Schnell) continue;
        if (i > 1 && merkmal(i - 1).Schnell && IstS3S5Paar(linie(i - 1), linie(i))) continue;
        ++schnelle;
    }
    if (schnelle >= 3) return 4;
    // 3 and 2: central footpaths at the ends
    if (merkmal(n).Verkehrsmittel == vmFussweg && merkmal(n).Zentral && ZielNamensTyp != 1) return 3;
    if (merkmal(1).Verkehrsmittel == vmFussweg && merkmal(1).Zentral && StartNamensTyp != 1) return 2;
    if (n < 3) return 0;

    const TBesondereLinien* gruppen = FUmgebung.BesondereLinien;
    // 7: lines between rapid-transit lines
    for (int j = 2; j < n; ++j) {
        int vor = 0, nach = 0;
        for (int i = j - 1; i >= 1 && !vor; --i)
            if (merkmal(i).Schnellbahn()) vor = i;
        for (int i = j + 1; i <= n && !nach; ++i)
            if (merkmal(i).Schnellbahn()) nach = i;
        if (!vor || !nach) continue;
        if (merkmal(j).Aussen) return 7;
        if (!merkmal(j).Schnellbahn() &&
            !(gruppen && gruppen->VerbindungErlaubt(linie(vor), linie(j), linie(nach))))
            return 7;
    }
    // 9 and 8: feeders with another non-rapid line between them and their rapid-transit line
    const auto nichtSchnellDazwischen = [&](int von, int bis) {
        for (int i = von + 1; i < bis; ++i)
            if (!merkmal(i).Schnellbahn()) return true;
        return false;
    };
    if (gruppen) {
        for (int j = 1; j <= n; ++j) {
            if (merkmal(j).Schnellbahn()) continue;
            for (int i = 1; i < j; ++i)
                if (merkmal(i).Schnellbahn() && gruppen->IstZubringerFur(linie(j), linie(i)) &&
                    nichtSchnellDazwischen(i, j))
                    return 9;
        }
        for (int j = 1; j <= n; ++j) {
            if (merkmal(j).Schnellbahn()) continue;
            for (int i = j + 1; i <= n; ++i)
                if (merkmal(i).Schnellbahn() && gruppen->IstZubringerFur(linie(j), linie(i)) &&
                    nichtSchnellDazwischen(j, i))
                    return 8;
        }
    }
    // 10: three times in a row
    for (int i = 1; i + 2 <= n; ++i)
        if (linie(i) == linie(i + 1) && linie(i) == linie(i + 2)) return 10;
    // 11, 12: SchnellBus
    if (!Sonderwunsche || Sonderwunsche->MitVMittel[vmSchnellBus]) {
        if (ZweimalNichtNacheinander(k, merkmal, vmSchnellBus)) return 11;
        if (AnzahlMitVMittel(k, merkmal, vmSchnellBus) > 3) return 12;
    }
    // 13-15: night buses
    const int nachtbusse = AnzahlMitVMittel(k, merkmal, vmNachtBus);
    if (nachtbusse > 0) {
        int wechsel = 0, vorige = -1;
        for (int i = 1; i <= n; ++i) {
            const int vm = merkmal(i).Verkehrsmittel;
            if (vm == vmFussweg) continue;
            const int nacht = vm == vmNachtBus ? 1 : 0;
            if (vorige >= 0 && nacht != vorige) ++wechsel;
            vorige = nacht;
        }
        if (wechsel > 1) return 13;
        if (nachtbusse > 1) {
            if (ZweimalNichtNacheinander(k, merkmal, vmNachtBus)) return 14;
            if (nachtbusse > 5) return 15;
        }
    }
    // 16: DididiVav
    if (AnzahlMitVMittel(k, merkmal, vmXBus) > 1 && ZweimalNichtNacheinander(k, merkmal, vmXBus)) return 16;
    // 17, 18: ferries
    const int faehren = AnzahlMitVMittel(k, merkmal, vmHafenfaehre);
    if (faehren >= 2) {
        int letzteFaehre = 0;
        for (int i = 1; i <= n; ++i) {
            if (merkmal(i).Verkehrsmittel != vmHafenfaehre) continue;
            if (letzteFaehre && i > letzteFaehre + 1) return 17;
            letzteFaehre = i;
        }
        if (faehren >= 3) return 18;
    }
    return 0;
}

bool KombinationPlausibel(const TKombinationsRegeln& regeln, const TLinienKombination& kombination,
                          const std::int32_t* umsteigeHSt, int& code,
                          const TLinienEigenschaften* const* merkmale) {
    code = regeln.Pruefen(kombination, umsteigeHSt, merkmale);
    return code == 0;
}
