/*
 * Runs headless departure searches of the journey planner and turns what they find into a
 * TPlanerAntwort. The constructor swaps in an empty event pump, which the destructor puts back,
 * binds the planner environment once and builds the stop-id map once. Each Suchen writes the
 * method choice into the global DesktopEinstellungen, then builds a fresh request, lists, steps
 * and display for that one search. TGrenzenSuchschritte wraps the real steps, recording whether
 * method B's combination list filled and which ranked combinations the check passed over, keyed by
 * FolgeSchluessel. TStilleAnzeige stands in for the hint display, and Suchen then picks the answer
 * from the journeys found.
 */
#include "tools/qdtool/PlanerAbfrage.h"

#include <algorithm>

#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/methode_b/KombinationsPruefung.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/gtfs/GtfsHaltestellenIds.h"

namespace {

// FNV-1a over the names without direction letter, each ended by a zero byte.
template <class F>
std::uint64_t FolgeSchluessel(int anzahl, F linie) {
    std::uint64_t h = 14695981039346656037ULL;
    const auto bytes = [&h](const char* p, std::size_t n) {
        // Each byte is XORed into the hash, then the hash is multiplied by the prime.
        for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 1099511628211ULL;
    };
    for (int i = 0; i < anzahl; ++i) {
        const std::string& name = linie(i);
        std::size_t n = name.size();
        // Only one trailing 'H' or 'R' is dropped, so "77H", "77R" and "77" all hash the bytes
        // "77".
        if (n > 0 && (name.back() == 'H' || name.back() == 'R')) --n;
        bytes(name.data(), n);
        // The zero byte after each name keeps ["1","23"] and ["12","3"] apart, since both would
        // otherwise hash "123".
        bytes("", 1);
    }
    return h;
}

// The real steps; notes whether a build of method B kept the most combinations a pass may keep, and the
// combinations of a pass the check did not take.
class TGrenzenSuchschritte : public TPlanerSuchschritte {
public:
    TGrenzenSuchschritte(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                         TAlteKombinationenListe& alte, TFertigeKombinationen& fertige, TFahrten& fahrten)
        : TPlanerSuchschritte(umgebung, wunsch, alte, fertige, fahrten), FFertige(fertige) {}
    int KombinationenSuchen(TLinienKombinationen& kombinationen, int b, double zeitLimit, bool& zuWenig,
                            int kombiGrenze) override {
        const int code =
            TPlanerSuchschritte::KombinationenSuchen(kombinationen, b, zeitLimit, zuWenig, kombiGrenze);
        // A list at MaxBehalten or an aborted pass both count as full. The flag is never reset, so
        // one full pass marks the whole search.
        if (kombinationen.Liste.Count() >= TLinienKombinationen::MaxBehalten || kombinationen.Abbruch)
            ListeVoll = true;
        return code;
    }
    void Prufen(TLinienKombinationen& kombinationen, const TLinienKombination& aStern,
                int kombiGrenze) override {
        TPlanerSuchschritte::Prufen(kombinationen, aStern, kombiGrenze);
        // Runs after the base check, so FFertige already holds the combinations this check let
        // through.
        UngepruefteMerken(kombinationen.Liste, kombiGrenze);
    }
    bool ListeVoll = false;
    std::vector<std::uint64_t> Ungeprueft;

private:
    static std::uint64_t Schluessel(const TLinienKombination& k) {
        static const std::string leer;
        return FolgeSchluessel(k.Anzahl, [&k](int i) -> const std::string& {
            // When Anzahl exceeds the stored lines, each missing line hashes as an empty name,
            // still followed by its zero byte.
            return i < k.Linien.Count() ? k.Linien[i] : leer;
        });
    }
    // The check goes through the pass's list in its order and takes what TKombinationsPruefung::Nimmt
    // lets it take (automatic search). Those that passed are the finished list's entries of kind 'A', in
    // the same order and with the same lines up to the direction letters the check resolved.
    void UngepruefteMerken(const TKombiListe& liste, int grenze) {
        std::vector<std::uint64_t> bestandene;
        for (int i = 0; i < FFertige.Count(); ++i)
            if (FFertige.Kombination(i)->Art == 'A')
                bestandene.push_back(Schluessel(*FFertige.Kombination(i)));
        // Fewer passed than the smallest limit: the check took every combination.
        if (liste.IsEmpty() || static_cast<int>(bestandene.size()) < grenze) return;
        // The first combination's length is the reference that Nimmt measures every later
        // combination against.
        const int erste = liste.Kombination(0)->Anzahl;
        int bestanden = 0;
        for (int i = 0; i < liste.Count(); ++i) {
            const TLinienKombination& k = *liste.Kombination(i);
            // Replays the check in list order. A combination the check would refuse is recorded as
            // unchecked. One it would take only advances the count when its key is the next passed
            // one. A taken combination that did not pass is neither counted nor recorded.
            if (bestanden >= TKombinationsPruefung::MaxBestanden ||
                !TKombinationsPruefung::Nimmt(k.Anzahl, erste, bestanden, grenze))
                Ungeprueft.push_back(Schluessel(k));
            else if (bestanden < static_cast<int>(bestandene.size()) &&
                     bestandene[static_cast<std::size_t>(bestanden)] == Schluessel(k))
                ++bestanden;
        }
    }

    const TFertigeKombinationen& FFertige;
};

// Shows nothing and answers every hint with OK.
class TStilleAnzeige : public TVerbindungSucheAnzeige {
public:
    explicit TStilleAnzeige(TFahrten& fahrten) : FFahrten(fahrten) {}
    int ErgebnisZeigen() override {
        // The value returned is the number of legs of the first journey, or 0 when nothing was
        // found.
        return FFahrten.Count() > 0 ? FFahrten.GetItem(0)->TeilFahrten.Count() : 0;
    }

private:
    TFahrten& FFahrten;
};

}  // namespace

TPlanerAbfrage::TPlanerAbfrage(TDateTime datum, bool methodeA, bool methodeB, int sicherheit)
    : FDatum(datum), FMethodeA(methodeA), FMethodeB(methodeB), FSicherheit(sicherheit) {
    // The search runs without a window: no events to pump.
    FAltePumpe = EreignisPumpeSetzen([] {});
    PlanerUmgebungBinden(FUmgebung);
    FUmgebung.Geschwindigkeitsfaktor = 1.0;
    FNachId = HaltestellenNachIdBilden(*Haltestellen);
    TFahrtwunsch wunsch(&FUmgebung);
    wunsch.Fahrttag.Datum = FDatum;
    // This request is built only to ask the calendar about the day and is then discarded.
    FKalenderEintrag = wunsch.Fahrttag.AusKalenderLaden(FUmgebung);
}

TPlanerAbfrage::~TPlanerAbfrage() {
    EreignisPumpeSetzen(FAltePumpe);
}

std::int32_t TPlanerAbfrage::Haltestelle(const std::string& id) const {
    const std::int32_t nummer = HaltestelleOderNull(id);
    // The id arrives in UTF-8 but the message is a system text, so it is converted first.
    if (nummer == 0) throw EQdException("Unbekannte Haltestelle '" + Utf8ZuAnsi(id) + "'.");
    return nummer;
}

std::int32_t TPlanerAbfrage::HaltestelleOderNull(const std::string& id) const {
    const auto it = FNachId.find(id);
    // An id that maps to a number that is not a real stop also gives 0.
    if (it == FNachId.end() || !Haltestellen->IstEchteHaltestelle(it->second)) return 0;
    return it->second;
}

std::string Linienfolge(const std::vector<std::string>& linien) {
    std::string text;
    for (const std::string& linie : linien) text += (text.empty() ? "" : " - ") + LinieOhneRichtung(linie);
    return text;
}

std::uint64_t LinienfolgeSchluessel(const std::vector<std::string>& linien) {
    return FolgeSchluessel(static_cast<int>(linien.size()), [&linien](int i) -> const std::string& {
        return linien[static_cast<std::size_t>(i)];
    });
}

bool HaltestellenFahrtwunschSetzen(TFahrtwunsch& wunsch, const TPlanerUmgebung& umgebung, std::int32_t von,
                                   std::int32_t nach, std::int32_t uber, int zeit, bool ankunft,
                                   TDateTime datum, int sicherheit) {
    wunsch.Start->Kategorie = 1;
    wunsch.Start->Nummer = von;
    wunsch.Ziel->Kategorie = 1;
    wunsch.Ziel->Nummer = nach;
    wunsch.UberHSt = uber;
    wunsch.Zeit1 = zeit;
    wunsch.Zeit2 = zeit;
    wunsch.ZeitArt = ankunft ? TFahrtwunsch::ZeitArtAnkunft : TFahrtwunsch::ZeitArtAbfahrt;
    wunsch.Fahrttag.Datum = datum;
    const bool kalender = wunsch.Fahrttag.AusKalenderLaden(umgebung);
    // The stored settings are loaded first, so the sicherheit argument overrides the stored
    // accuracy.
    wunsch.Sonderwunsche->AusEinstellungenLaden(*DesktopEinstellungen);
    wunsch.Sonderwunsche->SicherheitProzent = sicherheit;
    return kalender;
}

TPlanerAntwort TPlanerAbfrage::Suchen(std::int32_t von, std::int32_t nach, int abfahrt) {
    // Seconds are rounded up to whole minutes and capped at 31:59. For example, 28861 s becomes
    // 482 min, and the next line turns that into hhmm 802.
    const int minuten = std::clamp((abfahrt + 59) / 60, 0, 31 * 60 + 59);
    const int zeit = minuten / 60 * 100 + minuten % 60;
    // These are global settings, so every search overwrites them with this query's methods.
    DesktopEinstellungen->ASternVerwenden = FMethodeA;
    DesktopEinstellungen->QdAlgorithmusVerwenden = FMethodeB;

    TFahrtwunsch wunsch(&FUmgebung);
    HaltestellenFahrtwunschSetzen(wunsch, FUmgebung, von, nach, 0, zeit, false, FDatum, FSicherheit);

    TAlteKombinationenListe alte;
    TFertigeKombinationen fertige;
    TFahrten fahrten;
    TGrenzenSuchschritte schritte(FUmgebung, wunsch, alte, fertige, fahrten);
    TStilleAnzeige anzeige(fahrten);
    TVerbindungSuche suche(schritte, anzeige);
    suche.Suchen(SuchZeitLimit(FUmgebung.Geschwindigkeitsfaktor), true);

    TPlanerAntwort antwort;
    antwort.Passe = suche.Passe();
    for (int i = 0; i < fahrten.Count(); ++i) {
        const TFahrt& fahrt = *fahrten.GetItem(i);
        TPlanerReise& reise = antwort.Reisen.emplace_back();
        for (int b = 0; b < fahrt.TeilFahrten.Count(); ++b) {
            const TTeilFahrt& t = *fahrt.TeilFahrten.GetItem(b);
            // Every journey is kept, including those skipped below, so that Beste indexes Reisen.
            reise.Beine.push_back({t.LinieMitRichtung(), t.TFFahrtNr, t.VMittel(), t.TFStartHSt, t.TFZielHSt,
                                   t.TFAnfPos, t.TFEndPos, HHMMZuMinuten(t.TFStartzeit),
                                   HHMMZuMinuten(t.TFZielzeit)});
        }
        const int beine = fahrt.TeilFahrten.Count();
        // TFStartzeit and zeit are both hhmm. Empty journeys and journeys leaving before the query
        // time remain in Reisen but cannot become the answer.
        if (beine == 0 || fahrt.TeilFahrten.GetItem(0)->TFStartzeit < zeit) continue;
        // Multiplying by 60 gives seconds of the service day, the unit of abfahrt.
        const int ankunft = HHMMZuMinuten(fahrt.TeilFahrten.GetItem(beine - 1)->TFZielzeit) * 60;
        int fahrtenAnzahl = 0;
        for (int b = 0; b < beine; ++b)
            if (fahrt.TeilFahrten.GetItem(b)->VMittel() != vmFussweg) ++fahrtenAnzahl;
        // Footpaths are not rides, so walk, bus, walk, tram gives 2 rides and 1 transfer. A
        // journey made only of walking gives 0.
        const int umstiege = std::max(0, fahrtenAnzahl - 1);
        // Equal arrivals go to the journey with fewer transfers. On a full tie the earlier journey
        // in the list stays.
        if (!antwort.Gefunden || ankunft < antwort.Ankunft ||
            (ankunft == antwort.Ankunft && umstiege < antwort.Umstiege)) {
            antwort.Gefunden = true;
            antwort.Ankunft = ankunft;
            antwort.Umstiege = umstiege;
            antwort.Beste = i;
        }
    }
    // The same combination can go unchecked in several passes, so the keys are sorted and
    // deduplicated to keep each one once.
    std::sort(schritte.Ungeprueft.begin(), schritte.Ungeprueft.end());
    schritte.Ungeprueft.erase(std::unique(schritte.Ungeprueft.begin(), schritte.Ungeprueft.end()),
                              schritte.Ungeprueft.end());
    antwort.Ungeprueft = std::move(schritte.Ungeprueft);
    antwort.KombiGrenze = suche.KombiGrenze();
    // The pass rule holds after at least 15 passes without a journey, or after more than 50 passes
    // in any case. It only counts when method B was used.
    const bool passRegel = (fahrten.Count() == 0 && suche.Passe() >= 15) || suche.Passe() > 50;
    antwort.GrenzeErreicht = FMethodeB && (schritte.ListeVoll || passRegel);
    return antwort;
}
