#include "planner/KombinationsRegeln.h"

#include <algorithm>

#include "foundation/MyStringList.h"
#include "planner/LinKombi.h"
#include "planner/PlanerUmgebung.h"
#include "planner/Sonderwunsche.h"
#include "timetable/LinienTabelle.h"
#include "timetable/LinienVerkehrsmittel.h"
#include "timetable/TarifInfoBesondereLinien.h"
#include "timetable/VerkehrsmittelCodes.h"

TKombinationsRegeln::TKombinationsRegeln(const TPlanerUmgebung& umgebung) : FUmgebung(umgebung) {}

int TKombinationsRegeln::LinienId(const std::string& linie) const {
    if (const auto it = FIds.find(linie); it != FIds.end()) return it->second;
    TLinie& l = FLinien.emplace_back();
    l.Name = linie;
    l.S3S5 = linie == "S3" ? 1 : linie == "S5" ? 2 : 0;
    TLinienEigenschaften& m = FFeld.emplace_back();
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
    const int id = static_cast<int>(FLinien.size()) - 1;
    FIds.emplace(linie, id);
    return id;
}

const TLinienEigenschaften& TKombinationsRegeln::Merkmal(const std::string& linie) const {
    return Merkmal(LinienId(linie));
}

bool TKombinationsRegeln::GleicheEigenheit(const std::string& a, const std::string& b) const {
    return GleicheEigenheit(LinienId(a), LinienId(b));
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
    const std::uint64_t schluessel =
        (static_cast<std::uint64_t>(zubringer) << 32) | static_cast<std::uint64_t>(linie);
    const auto [platz, neu] = FZubringer.try_emplace(schluessel, false);
    if (neu) platz->second = gruppen->IstZubringerFur(LinienName(zubringer), LinienName(linie));
    return platz->second;
}

TRegelZaehler TKombinationsRegeln::Zaehlen(const TRegelZaehler& vorher, const int* ids, int n) const {
    TRegelZaehler z = vorher;
    z.Anzahl = n;
    const TLinie& l = FLinien[static_cast<std::size_t>(ids[n])];
    const TLinienEigenschaften& m = Merkmal(ids[n]);
    if (m.Schnell) {
        // "S3" directly followed by "S5", or the reverse, counts once.
        bool paar = false;
        if (n > 1) {
            const TLinie& v = FLinien[static_cast<std::size_t>(ids[n - 1])];
            paar = Merkmal(ids[n - 1]).Schnell && v.S3S5 != 0 && l.S3S5 != 0 && v.S3S5 != l.S3S5;
        }
        if (!paar) ++z.Schnelle;
    }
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

int TKombinationsRegeln::Pruefen(const int* ids, int n, const std::int32_t* u, const TRegelZaehler& z,
                                 bool vorderePassen) const {
    if (n <= 0) return 0;
    if (n == 1) return Ziellinien && Ziellinien->Contains(LinienName(ids[1])) ? 0 : EinzelneLinieNichtAmZiel;
    const TLinienEigenschaften* feld = FFeld.data();
    const auto merkmal = [&](int i) -> const TLinienEigenschaften& { return feld[ids[i]]; };
    // Every rule below asks of a pair, a triple or a sequence of lines; when the first n - 1 lines pass
    // them all, only those that take in line n can fail.
    const bool nurNeue = vorderePassen && n >= 4;
    // A line of the given mode occurs twice, not directly one after the other.
    const auto zweimalNichtNacheinander = [&](int vm) {
        for (int i = 1; i <= n; ++i) {
            if (merkmal(i).Verkehrsmittel != vm) continue;
            for (int j = nurNeue ? std::max(i + 2, n) : i + 2; j <= n; ++j)
                if (ids[j] == ids[i]) return true;
        }
        return false;
    };

    // 1: transfer stops
    if ((u[n] > 0 && u[n] == u[n - 1]) || u[n] == ZielHSt || u[2] == StartHSt) return 1;
    // 4: fast lines
    if (z.Schnelle >= 3) return 4;
    // 3 and 2: central footpaths at the ends
    if (merkmal(n).Verkehrsmittel == vmFussweg && merkmal(n).Zentral && ZielNamensTyp != 1) return 3;
    if (merkmal(1).Verkehrsmittel == vmFussweg && merkmal(1).Zentral && StartNamensTyp != 1) return 2;
    if (n < 3) return 0;

    // 7: lines between rapid-transit lines. A line with a rapid-transit line behind it among the first
    // n - 1 has the same neighbours as before; the others get line n as the one after them.
    int ab = 2;
    if (nurNeue) {
        ab = n - 1;
        if (merkmal(n).Schnellbahn()) {
            while (ab > 2 && !merkmal(ab).Schnellbahn()) --ab;
        }
    }
    for (int j = ab; j < n; ++j) {
        int vor = 0, nach = 0;
        for (int i = j - 1; i >= 1 && !vor; --i)
            if (merkmal(i).Schnellbahn()) vor = i;
        for (int i = j + 1; i <= n && !nach; ++i)
            if (merkmal(i).Schnellbahn()) nach = i;
        if (!vor || !nach) continue;
        if (merkmal(j).Aussen) return 7;
        if (!merkmal(j).Schnellbahn() && !VerbindungErlaubt(ids[vor], ids[j], ids[nach])) return 7;
    }
    // 9 and 8: feeders with another non-rapid line between them and their rapid-transit line
    const auto nichtSchnellDazwischen = [&](int von, int bis) {
        for (int i = von + 1; i < bis; ++i)
            if (!merkmal(i).Schnellbahn()) return true;
        return false;
    };
    if (FUmgebung.BesondereLinien) {
        for (int j = nurNeue ? n : 1; j <= n; ++j) {
            if (merkmal(j).Schnellbahn()) continue;
            for (int i = 1; i < j; ++i)
                if (merkmal(i).Schnellbahn() && IstZubringerFur(ids[j], ids[i]) &&
                    nichtSchnellDazwischen(i, j))
                    return 9;
        }
        for (int j = 1; j <= n; ++j) {
            if (merkmal(j).Schnellbahn()) continue;
            for (int i = nurNeue ? n : j + 1; i <= n; ++i)
                if (merkmal(i).Schnellbahn() && IstZubringerFur(ids[j], ids[i]) &&
                    nichtSchnellDazwischen(j, i))
                    return 8;
        }
    }
    // 10: three times in a row
    for (int i = nurNeue ? n - 2 : 1; i + 2 <= n; ++i)
        if (ids[i] == ids[i + 1] && ids[i] == ids[i + 2]) return 10;
    // 11, 12: SchnellBus
    if (!Sonderwunsche || Sonderwunsche->MitVMittel[vmSchnellBus]) {
        if (zweimalNichtNacheinander(vmSchnellBus)) return 11;
        if (z.SchnellBusse > 3) return 12;
    }
    // 13-15: night buses
    if (z.Nachtbusse > 0) {
        if (z.NachtWechsel > 1) return 13;
        if (z.Nachtbusse > 1) {
            if (zweimalNichtNacheinander(vmNachtBus)) return 14;
            if (z.Nachtbusse > 5) return 15;
        }
    }
    // 16: DididiVav
    if (z.XBusse > 1 && zweimalNichtNacheinander(vmXBus)) return 16;
    // 17, 18: ferries
    if (z.Faehren >= 2) {
        if (z.FaehreGetrennt) return 17;
        if (z.Faehren >= 3) return 18;
    }
    return 0;
}

bool KombinationPlausibel(const TKombinationsRegeln& regeln, const TLinienKombination& kombination,
                          const std::int32_t* umsteigeHSt, int& code) {
    code = regeln.Pruefen(kombination, umsteigeHSt);
    return code == 0;
}
