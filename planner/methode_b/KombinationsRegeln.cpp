#include "planner/methode_b/KombinationsRegeln.h"

#include <algorithm>

#include "foundation/listen/MyStringList.h"
#include "planner/anfrage/Sonderwunsche.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"
#include "timetable/umsteigen/LinienTabelle.h"

TKombinationsRegeln::TKombinationsRegeln(const TPlanerUmgebung& umgebung) : FUmgebung(umgebung) {}

namespace {

// A name of up to seven characters as one number with its length (distinct names, distinct numbers).
constexpr std::size_t MaxGepackt = 7;
std::uint64_t Gepackt(std::string_view name) {
    std::uint64_t packung = static_cast<std::uint64_t>(name.size()) << 56;
    for (std::size_t i = 0; i < name.size(); ++i)
        packung |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
    return packung;
}

}  // namespace

const TLinienEigenheit* TKombinationsRegeln::Eigenheit(const std::string& linie) const {
    const TLinienEigenheiten* eigenheiten = FUmgebung.LinienEigenheiten;
    if (!eigenheiten) return nullptr;
    if (linie.size() > MaxGepackt) return eigenheiten->FindLinie(linie);
    if (!FEigenheitenIndexiert) {
        // The first record of each name, as FindLinie finds it; a longer name is never asked here.
        FEigenheitenIndexiert = true;
        for (int i = 0; i < eigenheiten->Count(); ++i) {
            const TLinienEigenheit* e = eigenheiten->Items(i);
            if (e && e->Linie.size() <= MaxGepackt) FEigenheitIndex.try_emplace(Gepackt(e->Linie), e);
        }
    }
    const auto it = FEigenheitIndex.find(Gepackt(linie));
    return it != FEigenheitIndex.end() ? it->second : nullptr;
}

std::uint8_t TKombinationsRegeln::Gruppen(const std::string& linie) const {
    const TBesondereLinien* gruppen = FUmgebung.BesondereLinien;
    if (!gruppen) return 0;
    if (!FGruppenIndexiert) {
        // The lists are searched by exact name (IstSchnelleLinie and the others): a name's groups are
        // those of the lists that hold it.
        FGruppenIndexiert = true;
        const auto eintragen = [this](const TMyStringList& liste, std::uint8_t gruppe) {
            for (int i = 0; i < liste.Count(); ++i) {
                const int bisher = FGruppenIndex.Finden(liste[i]);
                FGruppenIndex.Eintragen(liste[i], (bisher < 0 ? 0 : bisher) | gruppe);
            }
        };
        eintragen(gruppen->SchnelleLinien, GruppeSchnell);
        eintragen(gruppen->ZentraleLinien, GruppeZentral);
        eintragen(gruppen->Aussenlinien, GruppeAussen);
    }
    const int g = FGruppenIndex.Finden(linie);
    return g < 0 ? 0 : static_cast<std::uint8_t>(g);
}

int TKombinationsRegeln::LinienId(std::string_view name) const {
    if (const int id = FIds.Finden(name); id >= 0) return id;
    const std::string& linie = FLinien.emplace_back(name);
    TLinienEigenschaften& m = FFeld.emplace_back();
    m.S3S5 = linie == "S3" ? 1 : linie == "S5" ? 2 : 0;
    const TLinTabEintrag* eintrag =
        FUmgebung.LinienTabelle ? FUmgebung.LinienTabelle->FindLinie(linie) : nullptr;
    m.Verkehrsmittel = eintrag ? eintrag->Verkehrsmittel : LinienVerkehrsmittel(linie);
    const std::uint8_t g = Gruppen(linie);
    m.Schnell = (g & GruppeSchnell) != 0;
    m.Zentral = (g & GruppeZentral) != 0;
    m.Aussen = (g & GruppeAussen) != 0;
    if (const TLinienEigenheit* e = Eigenheit(linie)) {
        m.HatEigenheit = true;
        m.EigenheitFlags = e->Flags;
        m.EigenheitByte = e->Verkehrsmittel;
    }
    const int id = static_cast<int>(FLinien.size()) - 1;
    FIds.Eintragen(linie, id);
    return id;
}

const TLinienEigenschaften& TKombinationsRegeln::Merkmal(const std::string& linie) const {
    return Merkmal(LinienId(linie));
}

bool TKombinationsRegeln::GleicheEigenheit(const std::string& a, const std::string& b) const {
    return GleicheEigenheit(LinienId(a), LinienId(b));
}

bool TKombinationsRegeln::HatLinienGruppen() const {
    return FUmgebung.BesondereLinien != nullptr;
}

bool TKombinationsRegeln::VerbindungErlaubt(int vor, int linie, int nach) const {
    const TBesondereLinien* gruppen = FUmgebung.BesondereLinien;
    if (!gruppen) return false;
    const std::uint64_t schluessel = (static_cast<std::uint64_t>(vor) << 42) |
                                     (static_cast<std::uint64_t>(linie) << 21) |
                                     static_cast<std::uint64_t>(nach);
    const auto [platz, neu] = FVerbindungen.try_emplace(schluessel, false);
    if (neu) platz->second = gruppen->VerbindungErlaubt(LinienName(vor), LinienName(linie), LinienName(nach));
    return platz->second;
}

bool TKombinationsRegeln::IstZubringerFur(int zubringer, int linie) const {
    const TBesondereLinien* gruppen = FUmgebung.BesondereLinien;
    if (!gruppen) return false;
    if (FZubringer.size() <= static_cast<std::size_t>(zubringer))
        FZubringer.resize(static_cast<std::size_t>(zubringer) + 1);
    std::vector<std::int8_t>& zeile = FZubringer[static_cast<std::size_t>(zubringer)];
    if (zeile.size() <= static_cast<std::size_t>(linie))
        zeile.resize(static_cast<std::size_t>(linie) + 1, -1);
    std::int8_t& antwort = zeile[static_cast<std::size_t>(linie)];
    if (antwort < 0) antwort = gruppen->IstZubringerFur(LinienName(zubringer), LinienName(linie)) ? 1 : 0;
    return antwort == 1;
}

TRegelZaehler TKombinationsRegeln::Zaehlen(const TRegelZaehler& vorher, const int* ids, int n) const {
    TRegelZaehler z = vorher;
    z.Anzahl = n;
    const TLinienEigenschaften& m = Merkmal(ids[n]);
    if (m.Schnell) {
        // "S3" directly followed by "S5", or the reverse, counts once.
        bool paar = false;
        if (n > 1) {
            const TLinienEigenschaften& v = Merkmal(ids[n - 1]);
            paar = v.Schnell && v.S3S5 != 0 && m.S3S5 != 0 && v.S3S5 != m.S3S5;
        }
        if (!paar) ++z.Schnelle;
    }
    z.Schnellbahnen += m.Schnellbahn() ? 1 : 0;
    const int vm = m.Verkehrsmittel;
    z.SchnellBusse += vm == vmSchnellBus ? 1 : 0;
    z.XBusse += vm == vmXBus ? 1 : 0;
    if (vm != vmFussweg) {
        const int nacht = vm == vmNachtBus ? 1 : 0;
        if (z.VorigeNacht >= 0 && nacht != z.VorigeNacht) ++z.NachtWechsel;
        z.VorigeNacht = nacht;
    }
    z.Nachtbusse += vm == vmNachtBus ? 1 : 0;
    if (vm == vmHafenfaehre) {
        ++z.Faehren;
        if (z.LetzteFaehre && n > z.LetzteFaehre + 1) z.FaehreGetrennt = true;
        z.LetzteFaehre = n;
    }
    return z;
}

int TKombinationsRegeln::Pruefen(const TLinienKombination& k, const std::int32_t* u) const {
    const int n = k.Anzahl;
    if (n <= 0) return 0;
    std::vector<int> ids(static_cast<std::size_t>(n) + 1, 0);
    TRegelZaehler zaehler;
    for (int i = 1; i <= n; ++i) {
        ids[static_cast<std::size_t>(i)] = LinienId(k.Linien[i - 1]);
        zaehler = Zaehlen(zaehler, ids.data(), i);
    }
    return Pruefen(ids.data(), n, u, zaehler);
}

namespace {

// What every rule looks at: the lines ids[1..n] with their counts and transfer stops u[1..n]. nurNeue:
// the first n - 1 lines (four or more in all) pass every rule, so only what takes in line n can fail.
struct TRegelLage {
    const TKombinationsRegeln& Regeln;
    const int* Ids;
    int N;
    const std::int32_t* U;
    const TRegelZaehler& Z;
    bool NurNeue;
    const TLinienEigenschaften& Merkmal(int i) const { return Regeln.Merkmal(Ids[i]); }
};

// A line of the given mode occurs twice, not directly one after the other.
bool ZweimalNichtNacheinander(const TRegelLage& l, int vm) {
    // Only line n can be the second: a line of that mode met before its predecessor.
    if (l.NurNeue && l.Merkmal(l.N).Verkehrsmittel != vm) return false;
    for (int i = 1; i <= l.N; ++i) {
        if (l.Merkmal(i).Verkehrsmittel != vm) continue;
        for (int j = l.NurNeue ? std::max(i + 2, l.N) : i + 2; j <= l.N; ++j)
            if (l.Ids[j] == l.Ids[i]) return true;
    }
    return false;
}

bool NichtSchnellDazwischen(const TRegelLage& l, int von, int bis) {
    for (int i = von + 1; i < bis; ++i)
        if (!l.Merkmal(i).Schnellbahn()) return true;
    return false;
}

bool ZentralerFussweg(const TLinienEigenschaften& m) {
    return m.Verkehrsmittel == vmFussweg && m.Zentral;
}

// 1: the last two transfer stops are one, the last is the destination, or the first is the start.
bool UmstiegeFalsch(const TRegelLage& l) {
    return (l.U[l.N] > 0 && l.U[l.N] == l.U[l.N - 1]) || l.U[l.N] == l.Regeln.ZielHSt ||
           l.U[2] == l.Regeln.StartHSt;
}
bool ZuVieleSchnelle(const TRegelLage& l) {
    return l.Z.Schnelle >= 3;
}
bool FusswegAmZiel(const TRegelLage& l) {
    return ZentralerFussweg(l.Merkmal(l.N)) && l.Regeln.ZielNamensTyp != 1;
}
bool FusswegAmStart(const TRegelLage& l) {
    return ZentralerFussweg(l.Merkmal(1)) && l.Regeln.StartNamensTyp != 1;
}

// 7: a line between rapid-transit lines. A line with a rapid-transit line behind it among the first n - 1
// has the same neighbours as before; the others get line n as the one after them.
bool ZwischenSchnellbahnen(const TRegelLage& l) {
    if (l.Z.Schnellbahnen < 2) return false;
    int ab = 2;
    if (l.NurNeue) {
        // Without a rapid-transit line n, line n - 1 has none after it, and the others keep theirs.
        if (!l.Merkmal(l.N).Schnellbahn()) return false;
        ab = l.N - 1;
        while (ab > 2 && !l.Merkmal(ab).Schnellbahn()) --ab;
    }
    for (int j = ab; j < l.N; ++j) {
        int vor = 0, nach = 0;
        for (int i = j - 1; i >= 1 && !vor; --i)
            if (l.Merkmal(i).Schnellbahn()) vor = i;
        for (int i = j + 1; i <= l.N && !nach; ++i)
            if (l.Merkmal(i).Schnellbahn()) nach = i;
        if (!vor || !nach) continue;
        if (l.Merkmal(j).Aussen) return true;
        if (!l.Merkmal(j).Schnellbahn() && !l.Regeln.VerbindungErlaubt(l.Ids[vor], l.Ids[j], l.Ids[nach]))
            return true;
    }
    return false;
}

// 9: a non-rapid line feeding a rapid line before it, with another non-rapid line between them.
bool ZubringerNachUmweg(const TRegelLage& l) {
    if (l.Z.Schnellbahnen == 0 || !l.Regeln.HatLinienGruppen()) return false;
    // Only line n can be the feeder.
    if (l.NurNeue && l.Merkmal(l.N).Schnellbahn()) return false;
    for (int j = l.NurNeue ? l.N : 1; j <= l.N; ++j) {
        if (l.Merkmal(j).Schnellbahn()) continue;
        for (int i = 1; i < j; ++i)
            if (l.Merkmal(i).Schnellbahn() && l.Regeln.IstZubringerFur(l.Ids[j], l.Ids[i]) &&
                NichtSchnellDazwischen(l, i, j))
                return true;
    }
    return false;
}

// 8: the same for a rapid line after it.
bool ZubringerVorUmweg(const TRegelLage& l) {
    if (l.Z.Schnellbahnen == 0 || !l.Regeln.HatLinienGruppen()) return false;
    // Only line n can be the rapid line fed.
    if (l.NurNeue && !l.Merkmal(l.N).Schnellbahn()) return false;
    for (int j = 1; j <= l.N; ++j) {
        if (l.Merkmal(j).Schnellbahn()) continue;
        for (int i = l.NurNeue ? l.N : j + 1; i <= l.N; ++i)
            if (l.Merkmal(i).Schnellbahn() && l.Regeln.IstZubringerFur(l.Ids[j], l.Ids[i]) &&
                NichtSchnellDazwischen(l, j, i))
                return true;
    }
    return false;
}

bool DreimalNacheinander(const TRegelLage& l) {
    for (int i = l.NurNeue ? l.N - 2 : 1; i + 2 <= l.N; ++i)
        if (l.Ids[i] == l.Ids[i + 1] && l.Ids[i] == l.Ids[i + 2]) return true;
    return false;
}

bool SchnellBusErlaubt(const TRegelLage& l) {
    return !l.Regeln.Sonderwunsche || l.Regeln.Sonderwunsche->MitVMittel[vmSchnellBus];
}
bool SchnellBusZweimal(const TRegelLage& l) {
    return SchnellBusErlaubt(l) && ZweimalNichtNacheinander(l, vmSchnellBus);
}
bool ZuVieleSchnellBusse(const TRegelLage& l) {
    return SchnellBusErlaubt(l) && l.Z.SchnellBusse > 3;
}
bool NachtbusWechsel(const TRegelLage& l) {
    return l.Z.Nachtbusse > 0 && l.Z.NachtWechsel > 1;
}
bool NachtbusZweimal(const TRegelLage& l) {
    return l.Z.Nachtbusse > 1 && ZweimalNichtNacheinander(l, vmNachtBus);
}
bool ZuVieleNachtbusse(const TRegelLage& l) {
    return l.Z.Nachtbusse > 5;
}
bool XBusZweimal(const TRegelLage& l) {
    return l.Z.XBusse > 1 && ZweimalNichtNacheinander(l, vmXBus);
}
bool FaehreGetrennt(const TRegelLage& l) {
    return l.Z.Faehren >= 2 && l.Z.FaehreGetrennt;
}
bool ZuVieleFaehren(const TRegelLage& l) {
    return l.Z.Faehren >= 3;
}

// The rules in the order they are tested; the first that fails gives its code. Called one after the
// other (not through a table of functions), so each is compiled into the check.
int ErsteVerletzteRegel(const TRegelLage& l) {
    if (UmstiegeFalsch(l)) return 1;
    if (ZuVieleSchnelle(l)) return 4;
    if (FusswegAmZiel(l)) return 3;
    if (FusswegAmStart(l)) return 2;
    if (l.N < 3) return 0;
    if (ZwischenSchnellbahnen(l)) return 7;
    if (ZubringerNachUmweg(l)) return 9;
    if (ZubringerVorUmweg(l)) return 8;
    if (DreimalNacheinander(l)) return 10;
    if (SchnellBusZweimal(l)) return 11;
    if (ZuVieleSchnellBusse(l)) return 12;
    if (NachtbusWechsel(l)) return 13;
    if (NachtbusZweimal(l)) return 14;
    if (ZuVieleNachtbusse(l)) return 15;
    if (XBusZweimal(l)) return 16;
    if (FaehreGetrennt(l)) return 17;
    if (ZuVieleFaehren(l)) return 18;
    return 0;
}

}  // namespace

int TKombinationsRegeln::Pruefen(const int* ids, int n, const std::int32_t* u, const TRegelZaehler& z,
                                 bool vorderePassen) const {
    if (n <= 0) return 0;
    if (n == 1) return Ziellinien && Ziellinien->Contains(LinienName(ids[1])) ? 0 : EinzelneLinieNichtAmZiel;
    // Every rule asks of a pair, a triple or a sequence of lines; when the first n - 1 lines pass them
    // all, only those that take in line n can fail.
    return ErsteVerletzteRegel({*this, ids, n, u, z, vorderePassen && n >= 4});
}

bool TKombinationsRegeln::LetzteLinieAbgelehnt(int id, std::int32_t umsteigeHSt) const {
    // Rule 1's second part and rule 3: they look at the last line and its transfer stop alone.
    return umsteigeHSt == ZielHSt || (ZentralerFussweg(Merkmal(id)) && ZielNamensTyp != 1);
}

bool KombinationPlausibel(const TKombinationsRegeln& regeln, const TLinienKombination& kombination,
                          const std::int32_t* umsteigeHSt, int& code) {
    code = regeln.Pruefen(kombination, umsteigeHSt);
    return code == 0;
}
