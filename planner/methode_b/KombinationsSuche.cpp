#include "planner/methode_b/KombinationsSuche.h"

#include <algorithm>
#include <cmath>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/QuickSort.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/SuchZustand.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/Vortagsfahrten.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/umsteigen/LinienTabelle.h"
#include "timetable/umsteigen/StreckenAbkurzungen.h"

namespace {

int Stunde(int zeit) {
    return zeit <= 0 ? 0 : (zeit / 100) * 100;
}

int Runden(double wert) {
    return static_cast<int>(std::nearbyint(wert));
}

// The key of the dead-end index: length and last line.
std::int64_t SackgassenSchluessel(int d, int letzte) {
    return (static_cast<std::int64_t>(d) << 32) | static_cast<std::uint32_t>(letzte);
}

int NamensTyp(const TPlanerUmgebung& umgebung, std::int32_t hst) {
    const THaltestelle* h = umgebung.Haltestellen ? umgebung.Haltestellen->GetHaltestelle(hst) : nullptr;
    return h ? h->GetNamensTyp() : 0;
}

}  // namespace

int TageszeitVon(int m) {
    if ((m >= 600 && m <= 899) || (m >= 1600 && m <= 1899)) return 0;
    if ((m >= 530 && m <= 599) || (m >= 900 && m <= 1599) || (m >= 1900 && m <= 2299)) return 1;
    if ((m >= 2300 && m <= 2499) || (m >= 0 && m <= 99)) return 2;
    if ((m >= 2500 && m <= 2929) || (m >= 100 && m <= 529)) return 3;
    return 1;
}

TSuchFenster SuchFensterBerechnen(int t, bool ankunft) {
    TSuchFenster f;
    int a = 0, b = 0;
    if (!ankunft) {
        f.StartVon = Stunde(t);
        f.StartBis = Stunde(t + 200);
        f.ZielVon = Stunde(t);
        f.ZielBis = Stunde(std::min(t + 200, 3200) + 100);
        f.PrufVon = t;
        f.PrufBis = f.ZielBis;
        a = t;
        b = std::min(t + 200, 3200);
    } else {
        int t2 = t - 200;
        if (t2 < 0) t2 = 1;
        f.StartVon = Stunde(t2 - 100);
        f.StartBis = Stunde(t);
        f.ZielVon = Stunde(t - 200);
        f.ZielBis = Stunde(t);
        f.PrufVon = f.StartVon;
        f.PrufBis = t;
        a = t2;
        b = t;
    }
    f.UmstVon = f.StartVon;
    f.UmstBis = f.ZielBis;
    f.Tageszeit = TageszeitVon((a + b) / 2);
    return f;
}

// ---- what a search keeps across its passes ----

// Everything here follows from the loaded system, the travel day, the request's time (its windows and day
// part) and its special wishes, which no pass changes; a state that meets another request (its key
// differs) starts a new store.
struct TKombinationsVorrat {
    struct TSchluessel {
        const TPlanerUmgebung* Umgebung = nullptr;
        const TLinienTabelle* LinienTabelle = nullptr;
        const TBesondereLinien* BesondereLinien = nullptr;
        const TLinienEigenheiten* LinienEigenheiten = nullptr;
        int VTag = 0, VTagVornacht = 0, VTagFolgenacht = 0;
        bool NachtVorher = false;
        int Tageszeit = 0;
        std::array<std::uint8_t, 4> UmstMaske{};
        std::array<bool, TSonderwunsche::VerkehrsmittelAnzahl> MitVMittel{};
        TLinienList SperrLinien;

        bool Passt(const TSchluessel& b) const {
            return Umgebung == b.Umgebung && LinienTabelle == b.LinienTabelle &&
                   BesondereLinien == b.BesondereLinien && LinienEigenheiten == b.LinienEigenheiten &&
                   VTag == b.VTag && VTagVornacht == b.VTagVornacht && VTagFolgenacht == b.VTagFolgenacht &&
                   NachtVorher == b.NachtVorher && Tageszeit == b.Tageszeit && UmstMaske == b.UmstMaske &&
                   MitVMittel == b.MitVMittel && SperrLinien.Equals(b.SperrLinien);
        }
    };

    static void SchluesselSetzen(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                 TSchluessel& k) {
        const TSuchFenster f =
            SuchFensterBerechnen(wunsch.Zeit1, wunsch.ZeitArt == TFahrtwunsch::ZeitArtAnkunft);
        k.Umgebung = &umgebung;
        k.LinienTabelle = umgebung.LinienTabelle;
        k.BesondereLinien = umgebung.BesondereLinien;
        k.LinienEigenheiten = umgebung.LinienEigenheiten;
        k.VTag = wunsch.Fahrttag.VTag;
        k.VTagVornacht = wunsch.Fahrttag.VTagVornacht;
        k.VTagFolgenacht = wunsch.Fahrttag.VTagFolgenacht;
        k.NachtVorher = wunsch.Zeit1 <= 1200;
        k.Tageszeit = f.Tageszeit;
        k.UmstMaske = StundenMaske(f.UmstVon, f.UmstBis);
        if (!wunsch.Sonderwunsche) return;
        k.MitVMittel = wunsch.Sonderwunsche->MitVMittel;
        k.SperrLinien.Assign(&wunsch.Sonderwunsche->SperrLinien);
    }
    explicit TKombinationsVorrat(const TPlanerUmgebung& umgebung) : Regeln(umgebung) {}
    // The store of the search's state, made anew when there is none or it was made for another request.
    static TKombinationsVorrat& Holen(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                      TSuchZustand& zustand) {
        TSchluessel schluessel;
        SchluesselSetzen(umgebung, wunsch, schluessel);
        if (!zustand.KombinationsVorrat || !zustand.KombinationsVorrat->Schluessel.Passt(schluessel)) {
            zustand.KombinationsVorrat = std::make_shared<TKombinationsVorrat>(umgebung);
            SchluesselSetzen(umgebung, wunsch, zustand.KombinationsVorrat->Schluessel);
        }
        return *zustand.KombinationsVorrat;
    }

    TSchluessel Schluessel;
    // The lines met so far by number, with their properties and the answers of the line groups.
    TKombinationsRegeln Regeln;
    // By line number: the lines that may follow it (TKombinationsSuche::Folgelinien).
    std::vector<std::unique_ptr<std::vector<TKombinationsSuche::TKandidat>>> Anschluesse;
    // By line number: blocked by the special wishes, -1 not yet known.
    std::vector<std::int8_t> Gesperrt;
    // By line number: the values of its statistics (TKombinationsSuche::Werte), and the statistics cache.
    std::vector<TKombinationsSuche::TLinienWerte> Werte;
    TStatistiken Statistiken;
    // The buffers of the list of combinations found, each pass's in turn.
    std::vector<TKombinationsSuche::TGefunden> Gefunden;
    TUeberschreibpuffer<std::int32_t> GefundenIds, GefundenKnoten;
    std::vector<std::int32_t> FreiePlaetze;
    TUeberschreibpuffer<int> PfropfNaechste;
    // The destination's lines of the last pass, with its lists of the last depth and the look-ahead's
    // answers (TKombinationsSuche::ZielIdSetzen).
    std::vector<char> ZielId;
    std::vector<std::unique_ptr<std::vector<TKombinationsSuche::TKandidat>>> LetzteAnschluesse;
    std::vector<std::vector<std::int8_t>> Erreicht;
    // The lists of TKombinationsSuche::Kandidaten, and the destination stop and its name type they were
    // made for (its rules are in them).
    std::vector<std::vector<std::unique_ptr<std::vector<TKombinationsSuche::TKandidat>>>> Gefiltert;
    std::int32_t GefiltertZielHSt = 0;
    int GefiltertZielTyp = 0;
};

TKombinationsSuche::TKombinationsSuche(const TPlanerUmgebung& umgebung, TLinienKombinationen& kombinationen,
                                       const TFahrtwunsch& wunsch, TSuchZustand& zustand)
    : FUmgebung(umgebung),
      K(kombinationen),
      FWunsch(wunsch),
      FZustand(zustand),
      FVorrat(TKombinationsVorrat::Holen(umgebung, wunsch, zustand)),
      FRegeln(FVorrat.Regeln),
      FAnschluesse(FVorrat.Anschluesse),
      FGefiltert(FVorrat.Gefiltert),
      FWerte(FVorrat.Werte),
      FStatistiken(FVorrat.Statistiken) {
    ListenPuffer();
}

TKombinationsSuche::~TKombinationsSuche() {
    ListenPuffer();
    // The store outlives this build's list of destination lines.
    FRegeln.Ziellinien = nullptr;
}

void TKombinationsSuche::ZielIdSetzen(int linien) {
    std::vector<char>& zielId = FZielIdNeu;
    zielId.clear();
    FZielOhneSchnelle = false;
    for (int i = 0; i < FZiellinien.Count(); ++i) {
        const std::size_t id = static_cast<std::size_t>(FRegeln.LinienId(FZiellinien[i]));
        if (zielId.size() <= id) zielId.resize(id + 1, 0);
        zielId[id] = 1;
        FZielOhneSchnelle = FZielOhneSchnelle || !FRegeln.ZaehltSchnell(static_cast<int>(id));
    }
    // The lists of the last depth and the look-ahead's answers follow from the destination's lines and
    // the store's lists alone: an earlier pass's stay while the destination's lines are the same.
    if (zielId != FZielId) {
        FZielId.swap(zielId);
        FLetzteAnschluesse.clear();
        for (std::vector<std::int8_t>& merker : FErreicht) merker.clear();
        FGefiltert.clear();
    }
    if (FRegeln.ZielHSt != FVorrat.GefiltertZielHSt || FRegeln.ZielNamensTyp != FVorrat.GefiltertZielTyp) {
        FVorrat.GefiltertZielHSt = FRegeln.ZielHSt;
        FVorrat.GefiltertZielTyp = FRegeln.ZielNamensTyp;
        FGefiltert.clear();
    }
    if (FErreicht.size() < ErreichtMerker(linien + 1, 0)) FErreicht.resize(ErreichtMerker(linien + 1, 0));
}

void TKombinationsSuche::ListenPuffer() {
    std::swap(FGefunden, FVorrat.Gefunden);
    swap(FGefundenIds, FVorrat.GefundenIds);
    std::swap(FFreiePlaetze, FVorrat.FreiePlaetze);
    swap(FGefundenKnoten, FVorrat.GefundenKnoten);
    swap(FPfropfNaechste, FVorrat.PfropfNaechste);
    std::swap(FZielId, FVorrat.ZielId);
    std::swap(FLetzteAnschluesse, FVorrat.LetzteAnschluesse);
    std::swap(FErreicht, FVorrat.Erreicht);
}

bool TKombinationsSuche::ZeitUeberschritten() {
    return FZeitgrenze > 0 && (FTakt.Jetzt() - FStartzeit) * 86400.0 > FZeitgrenze;
}

int TKombinationsSuche::Suchen(int linien, double zeitgrenze, bool& zuWenig, int grenze,
                               TAlteKombinationenListe* alte) {
    K.Abbruch = false;
    zuWenig = false;
    FStatus = 0;
    FLinien = linien;
    FGemeldet.clear();
    const bool ankunft = FWunsch.ZeitArt == TFahrtwunsch::ZeitArtAnkunft;
    const int t = FWunsch.Zeit1;
    FFenster = SuchFensterBerechnen(t, ankunft);
    FZustand.PrufZeitVon = FFenster.PrufVon;
    FZustand.PrufZeitBis = FFenster.PrufBis;
    FZeitgrenze = zeitgrenze > 0 ? zeitgrenze : 0;
    FStartzeit = FTakt.Starten();
    K.Liste.Clear();

    if (const int code = HaltestellenPrufen(); code != 0) return code;
    if (linien < 1) return 0;

    TAKKenndaten schluessel;
    schluessel.StartSatz = FWunsch.Start->Satznummer;
    schluessel.StartArt = FWunsch.Start->Kategorie;
    schluessel.ZielSatz = FWunsch.Ziel->Satznummer;
    schluessel.ZielArt = FWunsch.Ziel->Kategorie;
    schluessel.Tageszeit = FFenster.Tageszeit;
    schluessel.Grenzen = {FFenster.StartVon, FFenster.StartBis, FFenster.ZielVon, FFenster.ZielBis};
    schluessel.Sonderwunsche.Assign(*FWunsch.Sonderwunsche);
    if (alte && alte->Vorhanden(linien, schluessel)) {
        alte->Holen(linien, K.Liste, zuWenig);
        return 0;
    }

    K.Gefunden = 0;
    std::int32_t startHSt = FWunsch.Start->Nummer;
    std::int32_t zielHSt = FWunsch.Ziel->Nummer;
    FRegeln.StartNamensTyp = NamensTyp(FUmgebung, startHSt);
    FRegeln.ZielNamensTyp = NamensTyp(FUmgebung, zielHSt);
    K.Sackgassen.Clear();
    FSackgassenIndex.clear();
    FPfropfKnoten.assign(1, TPfropfKnoten{.Klassen = 0});
    FPfropfEimer.clear();
    FKnotenNach.clear();
    FKlassenNach.clear();
    FEimerNach.clear();
    FKlassenKnoten = 1;
    FAktKnoten.assign(static_cast<std::size_t>(linien) + 2, 0);
    FKnotenBis = 0;
    FPfropfStand = 0;
    FIndexiert.assign(static_cast<std::size_t>(linien) + 1, 0);
    FGefunden.clear();
    FGefunden.reserve(ListeVoll + 1);
    // Room for the lines of as many entries as the list holds at most (what an earlier pass left there
    // is written over before it is read).
    const std::size_t plaetze =
        static_cast<std::size_t>(ListeVoll + 1) * static_cast<std::size_t>(std::max(linien, 1));
    FGefundenIds.Mindestens(plaetze);
    // Every place free, the first taken first.
    FFreiePlaetze.resize(static_cast<std::size_t>(ListeVoll) + 1);
    for (std::size_t i = 0; i < FFreiePlaetze.size(); ++i)
        FFreiePlaetze[i] = static_cast<std::int32_t>((FFreiePlaetze.size() - 1 - i) *
                                                     static_cast<std::size_t>(std::max(linien, 1)));
    if (linien >= 5) {
        FGefundenKnoten.Mindestens(plaetze);
        FPfropfNaechste.Mindestens(plaetze);
    }
    K.Vertauscht = FZiellinien.Count() < FStartlinien.Count();
    if (K.Vertauscht) {
        std::swap(FStartlinien, FZiellinien);
        std::swap(startHSt, zielHSt);
        std::swap(FRegeln.StartNamensTyp, FRegeln.ZielNamensTyp);
    }
    FRegeln.StartHSt = startHSt;
    FRegeln.ZielHSt = zielHSt;
    FRegeln.Ziellinien = &FZiellinien;
    FRegeln.Sonderwunsche = FWunsch.Sonderwunsche.get();
    K.Takte.FurHaltestelle(FUmgebung, startHSt, FFenster.Tageszeit);
    FNachtVorher = t <= 1200;
    FNachtVTag = FNachtVorher ? FWunsch.Fahrttag.VTagVornacht : FWunsch.Fahrttag.VTagFolgenacht;
    FUmstMaske = StundenMaske(FFenster.UmstVon, FFenster.UmstBis);

    FIds.assign(static_cast<std::size_t>(linien) + 2, 0);
    FUmstiege.assign(static_cast<std::size_t>(linien) + 2, 0);
    FZaehler.assign(static_cast<std::size_t>(linien) + 2, TRegelZaehler());
    FRang.assign(static_cast<std::size_t>(linien) + 2, TRang());
    FRangBis = 0;
    FStartFaktor = FStartlinien.Count() / 5.0;
    FZielFaktor = FZiellinien.Count() / 5.0;
    FWerteImBau.clear();
    FStartTakte.clear();
    FStartKandidaten.clear();
    ZielIdSetzen(linien);
    for (int i = 0; i < FStartlinien.Count(); ++i)
        FStartKandidaten.push_back({FRegeln.LinienId(FStartlinien[i]), 0});

    Erweitern(1);
    NamenSetzen(K.Sackgassen);

    zuWenig = static_cast<int>(FGefunden.size()) < 2 * grenze;
    const bool gekuerzt = GefundeneSortieren();
    if (K.Vertauscht) std::swap(FStartlinien, FZiellinien);
    ListeBilden();
    const int hinzu = AbkurzungenEinfugen();
    KombinationenBegrenzen(gekuerzt, hinzu);
    if (FStatus == 0 && alte) alte->Speichern(linien, K.Liste, zuWenig, schluessel);
    return 0;
}

// ---- stop diagnosis ----

int TKombinationsSuche::HaltestellenPrufen() {
    const TFahrttag& tag = FWunsch.Fahrttag;
    // Method B takes the night before for a request up to 12:00.
    TLinienFrage frage{.Wuensche = FWunsch.Sonderwunsche.get(),
                       .VTag = tag.VTag,
                       .NachtVorVTag = tag.VTagVornacht,
                       .NachtNachVTag = tag.VTagFolgenacht,
                       .NachtVorher = FWunsch.Zeit1 <= 1200,
                       .VortagVTag = tag.VTagVornacht};
    const auto linienHolen = [&](std::int32_t hst, int von, int bis, TMyStringList& liste,
                                 const TMyStringList* sperr) {
        frage.Von = von;
        frage.Bis = bis;
        LinienAnHaltestelle(FUmgebung, hst, frage, liste);
        if (!sperr) return;
        for (int i = liste.Count() - 1; i >= 0; --i) {
            const std::string& l = liste[i];
            if (sperr->Contains(l) || (sperr->Contains(l + "H") && sperr->Contains(l + "R"))) liste.Delete(i);
        }
    };
    linienHolen(FWunsch.Start->Nummer, FFenster.StartVon, FFenster.StartBis, FStartlinien,
                &FZustand.StartSperrLinien);
    if (FStartlinien.IsEmpty()) return Diagnose(FWunsch.Start->Nummer, 0);
    linienHolen(FWunsch.Ziel->Nummer, FFenster.ZielVon, FFenster.ZielBis, FZiellinien,
                &FZustand.ZielSperrLinien);
    if (FZiellinien.IsEmpty()) return Diagnose(FWunsch.Ziel->Nummer, 4);
    FUberlinien.Clear();
    if (FWunsch.UberHSt != 0) {
        linienHolen(FWunsch.UberHSt, FFenster.ZielVon, FFenster.ZielBis, FUberlinien, nullptr);
        if (FUberlinien.IsEmpty()) return Diagnose(FWunsch.UberHSt, 8);
    }
    return 0;
}

int TKombinationsSuche::Diagnose(std::int32_t hst, int versatz) {
    const TFahrttag& tag = FWunsch.Fahrttag;
    TMyStringList alle;
    // Without a window: the lines serving the stop at some hour of the day type.
    LinienAnHaltestelle(FUmgebung, hst, {.VTag = tag.VTag}, alle);
    if (alle.IsEmpty()) {
        for (int vtag = 1; vtag <= 3; ++vtag) {
            if (vtag == tag.VTag) continue;
            LinienAnHaltestelle(FUmgebung, hst, {.VTag = vtag}, alle);
            if (!alle.IsEmpty()) return 4 + versatz;
        }
        return 1 + versatz;
    }
    const THStTabEintrag* eintrag = FUmgebung.HStTabelle ? FUmgebung.HStTabelle->FindEintrag(hst) : nullptr;
    for (int i = 0; i < alle.Count(); ++i) {
        const THStTabBedLinie* bedienung = eintrag ? eintrag->Linien.Find(alle[i]) : nullptr;
        const int vm = bedienung ? bedienung->Verkehrsmittel : FRegeln.Merkmal(alle[i]).Verkehrsmittel;
        if (FWunsch.Sonderwunsche->LinieErlaubt(alle[i], vm)) return 3 + versatz;
    }
    return 2 + versatz;
}

// ---- enumeration ----

void TKombinationsSuche::Erweitern(int d) {
    if (!SchrittErlaubt()) return;
    const bool voraus = VorausFuerTiefe(d);
    const bool vorausGefiltert = d > 1 && voraus;
    // The fast lines of the lines before (of a prefix that passed the rules: at most the limit).
    const int schnelle = FZaehler[static_cast<std::size_t>(d) - 1].Schnelle;
    for (const TKandidat& kandidat : KandidatenDerTiefe(d, voraus, schnelle)) {
        if (!vorausGefiltert && Uebergehen(d, kandidat.Id, schnelle)) continue;
        const int code = LinieSetzen(d, kandidat);
        const bool plausibel = code == 0;
        if (plausibel && d == FLinien) {
            ++K.Gefunden;
            Bewerten(FIds.data(), d, d);
        }
        if ((!plausibel && code >= 1 && code <= 1000) || d >= FLinien) continue;
        if (d + 2 < FLinien) {
            if (IstSackgasse(d) || Pfropfen(d)) continue;
            if (K.Abbruch) {
                FStatus = StatusAbgebrochen;
                return;
            }
        }
        const int vorher = K.Gefunden;
        Erweitern(d + 1);
        if (FStatus == StatusAbgebrochen) return;
        if (d + 2 < FLinien && K.Gefunden == vorher) SackgasseMerken(d);
    }
}

bool TKombinationsSuche::SchrittErlaubt() {
    if (FStatus == StatusAbgebrochen) return false;
    FTakt.Schritt();
    if (ZeitUeberschritten()) K.Abbruch = true;
    if (!K.Abbruch) return true;
    FStatus = StatusAbgebrochen;
    return false;
}

bool TKombinationsSuche::VorausFuerTiefe(int d) const {
    // At the last two depths, or once the list of dead ends is full (which it stays); otherwise each line
    // is asked in turn, as the list may fill on the way.
    const int rest = FLinien - d;
    return Vorausschau && rest > 0 && (d + 2 >= FLinien || K.Sackgassen.Count() >= MaxSackgassen);
}

const std::vector<TKombinationsSuche::TKandidat>& TKombinationsSuche::KandidatenDerTiefe(int d, bool voraus,
                                                                                         int schnelle) {
    // Below the first depth the depth tries the lines of its list (Kandidaten) that the rules do not
    // refuse whatever the lines before them, or after fast lines that reach the limit already; every
    // line left out would be neither extended nor kept. Without the look-ahead every line that may
    // follow is tried, as the plain enumeration does. A list, once made, does not change.
    if (d == 1) return FStartKandidaten;
    const int rest = FLinien - d;
    const int vorige = FIds[static_cast<std::size_t>(d) - 1];
    return Vorausschau ? Kandidaten(vorige, rest, voraus, schnelle) : Folgelinien(vorige, rest == 0);
}

int TKombinationsSuche::LinieSetzen(int d, const TKandidat& kandidat) {
    const std::size_t dz = static_cast<std::size_t>(d);
    FIds[dz] = kandidat.Id;
    // What is kept of the current combination from line d on no longer holds.
    FRangBis = std::min(FRangBis, d - 1);
    FKnotenBis = std::min(FKnotenBis, d - 1);
    FUmstiege[dz] = kandidat.HSt;
    FZaehler[dz] = FRegeln.Zaehlen(FZaehler[dz - 1], FIds.data(), d);
    return FRegeln.Pruefen(FIds.data(), d, FUmstiege.data(), FZaehler[dz], true);
}

void TKombinationsSuche::SackgasseMerken(int d) {
    if (K.Sackgassen.Count() >= MaxSackgassen) return;
    // The prefix is still in the current combination: deeper levels write only later slots.
    TLinienKombination* kopie = K.Sackgassen.KopieAnhangen();
    kopie->Anzahl = d;
    kopie->LinienIds.assign(FIds.begin() + 1, FIds.begin() + 1 + d);
    kopie->Wert = FLinien;
    FSackgassenIndex[SackgassenSchluessel(d, FIds[static_cast<std::size_t>(d)])].push_back(
        K.Sackgassen.Count() - 1);
}

void TKombinationsSuche::NamenSetzen(TKombiListe& liste) const {
    for (int i = 0; i < liste.Count(); ++i) {
        TLinienKombination& k = *liste.Kombination(i);
        k.Linien.Clear();
        for (const std::int32_t id : k.LinienIds) k.Linien.Add(FRegeln.LinienName(id));
        k.LinienIds.clear();
    }
}

const std::vector<TKombinationsSuche::TKandidat>& TKombinationsSuche::Folgelinien(int vorige, bool letzte) {
    std::unique_ptr<std::vector<TKandidat>>& platz =
        ListenPlatz(letzte ? FLetzteAnschluesse : FAnschluesse, vorige);
    if (platz) return *platz;
    platz = std::make_unique<std::vector<TKandidat>>();
    std::vector<TKandidat>& ziel = *platz;
    if (letzte)
        ZiellinienAuswaehlen(vorige, ziel);
    else
        AnschlusslinienSammeln(vorige, ziel);
    return ziel;
}

void TKombinationsSuche::ZiellinienAuswaehlen(int vorige, std::vector<TKandidat>& ziel) {
    // That list is held by its own pointer: it stays where it is while ziel is made.
    for (const TKandidat& k : Folgelinien(vorige, false))
        if (static_cast<std::size_t>(k.Id) < FZielId.size() && FZielId[static_cast<std::size_t>(k.Id)])
            ziel.push_back(k);
}

void TKombinationsSuche::AnschlusslinienSammeln(int vorige, std::vector<TKandidat>& ziel) {
    const TLinTabEintrag* eintrag =
        FUmgebung.LinienTabelle ? FUmgebung.LinienTabelle->FindLinie(FRegeln.LinienName(vorige)) : nullptr;
    if (!eintrag) return;
    const TLinTabUmstLinien& umst = eintrag->UmstLinien;
    const TSonderwunsche& wunsche = *FWunsch.Sonderwunsche;
    ziel.reserve(static_cast<std::size_t>(umst.Count()));
    for (int i = 0; i < umst.Count(); ++i) {
        const int vm = umst.GetVerkehrsmittel(i);
        if (!UmstiegImFenster(umst, i, vm)) continue;
        // The line's mode switched on and the line not blocked (TSonderwunsche::LinieErlaubt, the blocked
        // lines kept for the search).
        if (!wunsche.VerkehrsmittelErlaubt(vm)) continue;
        const int id = FRegeln.LinienId(umst.GetLinie(i));
        if (Gesperrt(id)) continue;
        ziel.push_back({id, umst.GetUmsteigeHSt(i)});
    }
}

bool TKombinationsSuche::UmstiegImFenster(const TLinTabUmstLinien& umst, int i, int vm) const {
    const int vtag = vm == vmNachtBus ? FNachtVTag : FWunsch.Fahrttag.VTag;
    if (vtag < 1 || vtag > 3) return false;
    // The night before serves the travel day's small hours with its hours from 24 on.
    TStundenMaske stunden = umst.GetStunden(i)[static_cast<std::size_t>(vtag - 1)];
    // So do the other lines' trips of the day before from 24:00 on (Vortagsfahrten.h).
    const int vortag = FWunsch.Fahrttag.VTagVornacht;
    if (VortagsFahrtenMoeglich(vm) && vortag >= 1 && vortag <= 3)
        stunden[0] |= umst.GetStunden(i)[static_cast<std::size_t>(vortag - 1)][3];
    return StundenMaskenTreffen(vm == vmNachtBus && FNachtVorher ? NachtVorherStunden(stunden) : stunden,
                         FUmstMaske);
}

bool TKombinationsSuche::Erreicht(int id, int rest, int schnelle) {
    std::vector<std::int8_t>& merker = FErreicht[ErreichtMerker(rest, schnelle)];
    if (merker.size() <= static_cast<std::size_t>(id)) merker.resize(static_cast<std::size_t>(id) + 1, -1);
    if (const std::int8_t m = merker[static_cast<std::size_t>(id)]; m >= 0) return m == 1;
    // At the limit only lines that do not count may follow, the last of them a line of the destination.
    if (schnelle >= TKombinationsRegeln::MaxSchnelle && !FZielOhneSchnelle) return false;
    // The lines that may follow (each list stays where it is while later lists are made, held by its own
    // pointer); at the limit of fast lines only those without the lines that count (Kandidaten without
    // the look-ahead, which leaves out lines the rules refuse whatever comes before them).
    const std::vector<TKandidat>& folgende = schnelle < TKombinationsRegeln::MaxSchnelle
                                                 ? Folgelinien(id, rest == 1)
                                                 : Kandidaten(id, rest - 1, false, schnelle);
    bool erreicht = false;
    for (std::size_t i = 0; i < folgende.size() && !erreicht; ++i) {
        const int dann = schnelle + (FRegeln.ZaehltSchnell(folgende[i].Id) ? 1 : 0);
        // At the limit a further line leads on only when a line of the destination does not count (as
        // Erreicht answers at once).
        erreicht = dann <= TKombinationsRegeln::MaxSchnelle &&
                   (rest == 1 || ((dann < TKombinationsRegeln::MaxSchnelle || FZielOhneSchnelle) &&
                                  Erreicht(folgende[i].Id, rest - 1, dann)));
    }
    // Deeper counts have memos of their own: merker stayed where it was.
    merker[static_cast<std::size_t>(id)] = erreicht ? 1 : 0;
    return erreicht;
}

const std::vector<TKombinationsSuche::TKandidat>& TKombinationsSuche::Kandidaten(int vorige, int rest,
                                                                                 bool voraus, int schnelle) {
    // Per kind of list (the last depth, no look-ahead, the look-ahead over rest lines) and count of fast
    // lines before, by line number.
    const int liste = rest == 0 ? 0 : voraus ? rest + 1 : 1;
    const std::size_t art =
        static_cast<std::size_t>(liste * (TKombinationsRegeln::MaxSchnelle + 1) + schnelle);
    if (FGefiltert.size() <= art) FGefiltert.resize(art + 1);
    std::unique_ptr<std::vector<TKandidat>>& platz = ListenPlatz(FGefiltert[art], vorige);
    if (platz) return *platz;
    platz = std::make_unique<std::vector<TKandidat>>();
    std::vector<TKandidat>& ziel = *platz;
    // The lists of Folgelinien and these are each held by their own pointer: they stay where they are
    // while Erreicht makes others.
    const std::vector<TKandidat>& alle = Folgelinien(vorige, rest == 0);
    ziel.reserve(alle.size());
    for (const TKandidat& k : alle) {
        if (FRegeln.LetzteLinieAbgelehnt(k.Id, k.HSt)) continue;
        const int dann = schnelle + (FRegeln.ZaehltSchnell(k.Id) ? 1 : 0);
        if (dann > TKombinationsRegeln::MaxSchnelle) continue;
        if (voraus && !Erreicht(k.Id, rest, dann)) continue;
        ziel.push_back(k);
    }
    return ziel;
}

bool TKombinationsSuche::IstSackgasse(int d) const {
    const auto it = FSackgassenIndex.find(SackgassenSchluessel(d, FIds[static_cast<std::size_t>(d)]));
    if (it == FSackgassenIndex.end()) return false;
    for (const int k : it->second) {
        const std::vector<std::int32_t>& s = K.Sackgassen.Kombination(k)->LinienIds;
        for (int i = 0; i < d - 1; ++i) {
            const int a = s[static_cast<std::size_t>(i)];
            const int b = FIds[static_cast<std::size_t>(i) + 1];
            if (a != b && FRegeln.GleicheEigenheit(a, b)) return true;
        }
    }
    return false;
}

int TKombinationsSuche::EigenheitKlasse(int id) const {
    const TLinienEigenschaften& m = FRegeln.Merkmal(id);
    return m.HatEigenheit ? (m.EigenheitFlags << 8) | m.EigenheitByte : -1;
}

void TKombinationsSuche::ListeKurzen() {
    // Sortieren, then the first 500 stay (TLinienKombinationen::Kurzen); every entry has all lines.
    // The system's quicksort (as TLinienKombinationen::Sortieren sorts) over the values it compares:
    // the same order, equal values included; what is cut off is not sorted.
    if (FGefunden.size() >= 2)
        QuickSortAnfang(
            FGefunden.data(), 0, static_cast<int>(FGefunden.size()) - 1, TLinienKombinationen::MaxBehalten,
            [](const TGefunden& e, const TGefunden& pivot) { return e.Schluessel < pivot.Schluessel; },
            [](const TGefunden& e, const TGefunden& pivot) { return e.Schluessel > pivot.Schluessel; });
    // The places of the lines of the entries cut off are free again; the others keep theirs.
    for (std::size_t i = TLinienKombinationen::MaxBehalten; i < FGefunden.size(); ++i)
        FFreiePlaetze.push_back(FGefunden[i].Ids);
    if (FGefunden.size() > static_cast<std::size_t>(TLinienKombinationen::MaxBehalten))
        FGefunden.resize(static_cast<std::size_t>(TLinienKombinationen::MaxBehalten));
    PfropfIndexLeeren();
}

void TKombinationsSuche::PfropfIndexLeeren() {
    ++FPfropfStand;
    std::fill(FIndexiert.begin(), FIndexiert.end(), 0);
}

int TKombinationsSuche::PraefixKnoten(int eltern, int id) {
    const auto schluessel = [](int a, int b) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
               static_cast<std::uint32_t>(b);
    };
    const int neu = static_cast<int>(FPfropfKnoten.size());
    const auto [platz, gemacht] = FKnotenNach.try_emplace(schluessel(eltern, id), neu);
    if (!gemacht) return platz->second;
    TPfropfKnoten k;
    if (const int klassen = FPfropfKnoten[static_cast<std::size_t>(eltern)].Klassen; klassen >= 0) {
        const auto eimer =
            FEimerNach.try_emplace(schluessel(klassen, id), static_cast<int>(FPfropfEimer.size()));
        if (eimer.second) FPfropfEimer.emplace_back();
        k.Eimer = eimer.first->second;
        if (const int klasse = EigenheitKlasse(id); klasse >= 0) {
            const auto n = FKlassenNach.try_emplace(schluessel(klassen, klasse), FKlassenKnoten);
            if (n.second) ++FKlassenKnoten;
            k.Klassen = n.first->second;
        }
    }
    FPfropfKnoten.push_back(k);
    return neu;
}

int TKombinationsSuche::AktuellerKnoten(int d) {
    for (; FKnotenBis < d; ++FKnotenBis) {
        const std::size_t i = static_cast<std::size_t>(FKnotenBis) + 1;
        FAktKnoten[i] = PraefixKnoten(FAktKnoten[i - 1], FIds[i]);
    }
    return FAktKnoten[static_cast<std::size_t>(d)];
}

void TKombinationsSuche::KnotenNotieren(const int* ids, int gleich, std::size_t platz) {
    // Grafting is tried at depths 2 .. FLinien - 3.
    const int tiefste = FLinien - 3;
    std::int32_t* knoten = FGefundenKnoten.data() + platz;
    const int bis = std::min(gleich, tiefste);
    int eltern = bis >= 1 ? AktuellerKnoten(bis) : 0;
    std::copy_n(FAktKnoten.begin() + 1, std::max(bis, 0), knoten);
    for (int i = bis + 1; i <= tiefste; ++i) {
        // Below a line without a record no depth is indexed.
        if (FPfropfKnoten[static_cast<std::size_t>(eltern)].Klassen < 0) {
            std::fill(knoten + (i - 1), knoten + tiefste, -1);
            return;
        }
        eltern = PraefixKnoten(eltern, ids[i]);
        knoten[i - 1] = eltern;
    }
}

void TKombinationsSuche::PfropfIndexNachfuehren(int d) {
    const std::size_t breite = static_cast<std::size_t>(FLinien);
    const std::size_t tiefe = static_cast<std::size_t>(d);
    int& indexiert = FIndexiert[tiefe];
    for (; indexiert < static_cast<int>(FGefunden.size()); ++indexiert) {
        const std::size_t pos = static_cast<std::size_t>(indexiert);
        // Only combinations whose lines before d all have a record are in the index of depth d.
        const int kn = FGefundenKnoten[static_cast<std::size_t>(FGefunden[pos].Ids) + tiefe - 1];
        if (kn < 0) continue;
        TPfropfKnoten& k = FPfropfKnoten[static_cast<std::size_t>(kn)];
        if (k.Eimer < 0) continue;
        FPfropfNaechste[pos * breite + tiefe] = -1;
        if (k.Stand == FPfropfStand) {
            FPfropfNaechste[static_cast<std::size_t>(k.Letzte) * breite + tiefe] = indexiert;
            k.Letzte = indexiert;
            continue;
        }
        k.Stand = FPfropfStand;
        k.Erste = k.Letzte = indexiert;
        k.NaechsteGruppe = -1;
        TPfropfEimer& e = FPfropfEimer[static_cast<std::size_t>(k.Eimer)];
        if (e.Stand == FPfropfStand) {
            FPfropfKnoten[static_cast<std::size_t>(e.Letzte)].NaechsteGruppe = kn;
        } else {
            e.Stand = FPfropfStand;
            e.Erste = kn;
        }
        e.Letzte = kn;
    }
}

template <class F>
void TKombinationsSuche::Spender(int d, F&& f) {
    // With one line before the rest every prefix of equal records is the same line.
    if (d < 2) return;
    const int aktuell = AktuellerKnoten(d);
    const int eimer = FPfropfKnoten[static_cast<std::size_t>(aktuell)].Eimer;
    if (eimer < 0) return;
    PfropfIndexNachfuehren(d);
    const TPfropfEimer& e = FPfropfEimer[static_cast<std::size_t>(eimer)];
    if (e.Stand != FPfropfStand) return;
    // The prefixes of the bucket by their first combination: the first that is not the current prefix
    // (which stands in for nothing) gives every combination of its own.
    int gruppe = e.Erste;
    if (gruppe == aktuell) gruppe = FPfropfKnoten[static_cast<std::size_t>(gruppe)].NaechsteGruppe;
    if (gruppe < 0) return;
    const std::size_t breite = static_cast<std::size_t>(FLinien);
    for (int pos = FPfropfKnoten[static_cast<std::size_t>(gruppe)].Erste; pos >= 0;
         pos = FPfropfNaechste[static_cast<std::size_t>(pos) * breite + static_cast<std::size_t>(d)])
        if (!f(GefundenIds(FGefunden[static_cast<std::size_t>(pos)]))) return;
}

bool TKombinationsSuche::Pfropfen(int d) {
    int hoechstens = -1;
    if (FGefunden.size() >= 749) {
        int anzahl = 0;
        Spender(d, [&anzahl](const std::int32_t*) {
            ++anzahl;
            return true;
        });
        if (static_cast<int>(FGefunden.size()) + anzahl >= 1500) ListeKurzen();
        hoechstens = anzahl;
    }
    // The tails (lines d + 1 .. b) are taken first: ranking may shorten the list.
    const std::size_t laenge = static_cast<std::size_t>(FLinien - d);
    std::vector<int>& schwaenze = FSchwaenze;
    schwaenze.clear();
    int spender = 0;
    Spender(d, [&](const std::int32_t* c) {
        if (hoechstens >= 0 && spender >= hoechstens) return false;
        schwaenze.insert(schwaenze.end(), c + d, c + FLinien);
        ++spender;
        return true;
    });
    std::vector<int>& ids = FPfropfIds;
    ids.assign(FIds.begin(), FIds.begin() + 1 + d);
    ids.resize(static_cast<std::size_t>(FLinien) + 1);
    for (int i = 0; i < spender && !K.Abbruch; ++i) {
        std::copy_n(schwaenze.begin() + static_cast<std::ptrdiff_t>(i * laenge), laenge, ids.begin() + 1 + d);
        Bewerten(ids.data(), FLinien, d);
        ++K.Gefunden;
    }
    return spender > 0;
}

// ---- ranking ----

const TKombinationsSuche::TLinienWerte& TKombinationsSuche::WerteErmitteln(int id) {
    const std::size_t i = static_cast<std::size_t>(id);
    if (FWerteImBau.size() <= i) FWerteImBau.resize(i + 1, 0);
    FWerteImBau[i] = 1;
    if (FWerte.size() <= i) FWerte.resize(i + 1);
    TLinienWerte& w = FWerte[i];
    const std::string& linie = FRegeln.LinienName(id);
    int position = -1;
    if (!w.Bekannt) {
        w.Bekannt = true;
        if (FStatistiken.Holen(FUmgebung, linie, FFenster.Tageszeit, position) == 0) {
            const TStatistik& s = *FStatistiken.Items(position);
            w.Statistik = true;
            w.Wert1 = s.Wert1;
            w.Wert2 = s.Wert2;
        }
    }
    // Missing statistics are reported once per build.
    if (!w.Statistik && std::find(FGemeldet.begin(), FGemeldet.end(), linie) == FGemeldet.end()) {
        FGemeldet.push_back(linie);
        MyMessageDlg("Statistik für Linie " + linie + " nicht gefunden.", mdFehler, Knopf(mbOK), 0);
    }
    return w;
}

bool TKombinationsSuche::Gesperrt(int id) {
    std::vector<std::int8_t>& gesperrt = FVorrat.Gesperrt;
    const std::size_t i = static_cast<std::size_t>(id);
    if (gesperrt.size() <= i) gesperrt.resize(i + 1, -1);
    if (gesperrt[i] < 0) gesperrt[i] = FWunsch.Sonderwunsche->IstGesperrt(FRegeln.LinienName(id)) ? 1 : 0;
    return gesperrt[i] == 1;
}

std::int32_t TKombinationsSuche::StartTakt(int id) {
    const std::size_t i = static_cast<std::size_t>(id);
    if (FStartTakte.size() <= i) FStartTakte.resize(i + 1, KeinTakt);
    if (FStartTakte[i] == KeinTakt) FStartTakte[i] = K.Takte.Takt(FRegeln.LinienName(id));
    return FStartTakte[i];
}

int TKombinationsSuche::TaktNachErmitteln(int id, int naechste) {
    std::vector<std::int32_t>& takte = FWerte[static_cast<std::size_t>(id)].TakteNach;
    if (takte.size() <= static_cast<std::size_t>(naechste))
        takte.resize(static_cast<std::size_t>(naechste) + 1, -1);
    std::int32_t& takt = takte[static_cast<std::size_t>(naechste)];
    if (takt < 0) {
        // The statistics of the line are there (Werte); the cache may have let them go since.
        int position = -1;
        FStatistiken.Holen(FUmgebung, FRegeln.LinienName(id), FFenster.Tageszeit, position);
        takt = FStatistiken.Items(position)->Takte.Takt(FRegeln.LinienName(naechste));
    }
    return takt;
}

void TKombinationsSuche::RangSchritt(const int* ids, int i, TRang& r) {
    // Line i adds its first value and, from the line before it (with statistics), half the headway
    // that line's statistics give for it; the first line starts with half its headway at the first
    // stop, weighted by the number of start lines.
    // The line before first: asking a line's values for the first time may move those of the others.
    const bool vorigeStatistik = i > 1 && Werte(ids[i - 1]).Statistik;
    const TLinienWerte& w = Werte(ids[i]);
    if (i == 1) {
        r = {Runden(FStartFaktor * (StartTakt(ids[i]) / 2)), 0};
    } else if (vorigeStatistik) {
        r.Dauer += TaktNach(ids[i - 1], ids[i]) / 2;
    }
    if (w.Statistik) {
        r.Wert += w.Wert2 / 4;
        r.Dauer += w.Wert1;
    }
}

void TKombinationsSuche::Bewerten(const int* ids, int n, int gleich) {
    // The values of lines 1 .. n - 1 of the current combination are kept per depth and made anew only
    // from the first line that changed; the weighting by the destination's lines comes with the change
    // to line n. The same sums, in the same order, as ranking line by line (KombinationBewerten).
    const int vorn = std::min(gleich, n - 1);
    if (FRangBis > vorn) FRangBis = vorn;
    for (int i = FRangBis + 1; i < n; ++i) {
        FRang[static_cast<std::size_t>(i)] = FRang[static_cast<std::size_t>(i) - 1];
        RangSchritt(ids, i, FRang[static_cast<std::size_t>(i)]);
    }
    if (n - 1 > FRangBis) FRangBis = n - 1;
    TRang r = FRang[static_cast<std::size_t>(n) - 1];
    if (n == 1) {
        RangSchritt(ids, 1, r);
    } else {
        if (Werte(ids[n - 1]).Statistik) r.Dauer += TaktNach(ids[n - 1], ids[n]) / 2;
        r.Dauer = Runden(FZielFaktor * r.Dauer);
        const TLinienWerte& w = Werte(ids[n]);
        if (w.Statistik) {
            r.Wert += w.Wert2 / 4;
            r.Dauer += w.Wert1;
        }
    }
    if (FGefunden.size() >= ListeVoll) ListeKurzen();
    // Every entry has all lines of the pass (n), at a place of the buffer no entry holds.
    const std::size_t platz = static_cast<std::size_t>(FFreiePlaetze.back());
    FFreiePlaetze.pop_back();
    FGefunden.push_back({DauerWertSchluessel(r.Dauer, r.Wert), static_cast<std::int32_t>(platz)});
    std::copy_n(ids + 1, n, FGefundenIds.data() + platz);
    if (FLinien >= 5) KnotenNotieren(ids, gleich, platz);
}

// ---- after the enumeration ----

bool TKombinationsSuche::GefundeneSortieren() {
    // The list sorted (TLinienKombinationen::Sortieren) on the keys of the entries: every entry has all
    // lines of the pass, so Dauer and Wert decide as KombiVergleich does, and the same quicksort gives the
    // same order, equal keys included.
    const auto vor = [](const TGefunden& e, const TGefunden& p) { return e.Schluessel < p.Schluessel; };
    const auto nach = [](const TGefunden& e, const TGefunden& p) { return e.Schluessel > p.Schluessel; };
    const int n = static_cast<int>(FGefunden.size());
    if (n >= 2) QuickSortBereich(FGefunden.data(), 0, n - 1, vor, nach);
    if (n < TLinienKombinationen::MaxBehalten) return false;
    // A full list gets no shortcuts (AbkurzungenEinfugen adds only below 500), and KombinationenBegrenzen
    // sorts it again and keeps the first 500: done here, before any combination is made.
    QuickSortAnfang(FGefunden.data(), 0, n - 1, TLinienKombinationen::MaxBehalten, vor, nach);
    FGefunden.resize(static_cast<std::size_t>(TLinienKombinationen::MaxBehalten));
    return true;
}

void TKombinationsSuche::ListeBilden() {
    // The enumeration keeps only line numbers; the names leave the build, the numbers do not. From the
    // destination side the lines are reversed (TLinienKombinationen::AlleUmkehren).
    FNachtbusGefunden = false;
    for (const TGefunden& g : FGefunden) {
        TLinienKombination& k = *K.Liste.KopieAnhangen();
        k.Anzahl = FLinien;
        k.Dauer = g.Dauer();
        k.Wert = g.Wert();
        const std::int32_t* ids = GefundenIds(g);
        FNamen.Clear();
        for (int i = 0; i < FLinien; ++i) {
            const int id = ids[K.Vertauscht ? FLinien - 1 - i : i];
            FNamen.Add(FRegeln.LinienName(id));
            FNachtbusGefunden = FNachtbusGefunden || FRegeln.Merkmal(id).Verkehrsmittel == vmNachtBus;
        }
        k.Linien.Assign(FNamen);
    }
}

int TKombinationsSuche::AbkurzungenEinfugen() {
    const TStreckenAbkurzungen* tabelle = FUmgebung.StreckenAbkurzungen;
    if (!tabelle || tabelle->Count() == 0) return 0;
    const TSonderwunsche& wunsche = *FWunsch.Sonderwunsche;
    const int vorhanden = K.Liste.Count();
    for (int i = 0; i < vorhanden && K.Liste.Count() < TLinienKombinationen::MaxBehalten; ++i) {
        if (K.Abbruch) break;
        const TLinienKombination& c = *K.Liste.Kombination(i);
        for (int k = 1; k < c.Anzahl; ++k) {
            const TStreckenAbkurzung* treffer = nullptr;
            for (int e = 0; e < tabelle->Count() && !treffer; ++e) {
                const TStreckenAbkurzung* a = tabelle->Items(e);
                if (!a || a->LINIE1 != c.Linien[k - 1] || a->LINIE2 != c.Linien[k]) continue;
                bool erlaubt = true;
                for (int j = 1; j + 1 < a->ABKSTR.Count() && erlaubt; ++j) {
                    const std::string linie = LinieOhneRichtung(a->ABKSTR[j]);
                    erlaubt = wunsche.LinieErlaubt(linie, FRegeln.Merkmal(linie).Verkehrsmittel);
                }
                if (erlaubt && a->ABKSTR.Count() >= 2) treffer = a;
            }
            if (!treffer) continue;
            TLinienKombination neu;
            neu.Assign(c);
            neu.Linien.Clear();
            for (int j = 1; j < k; ++j) neu.Linien.Add(c.Linien[j - 1]);
            for (int j = 0; j < treffer->ABKSTR.Count(); ++j) neu.Linien.Add(treffer->ABKSTR[j]);
            for (int j = k + 2; j <= c.Anzahl; ++j) neu.Linien.Add(c.Linien[j - 1]);
            neu.Anzahl = neu.Linien.Count();
            K.Liste.KopieAnhangen(&neu);
            break;
        }
    }
    return K.Liste.Count() - vorhanden;
}

bool TKombinationsSuche::HatNachtbus(const TLinienKombination& c) const {
    for (int k = 0; k < c.Anzahl; ++k)
        if (FRegeln.Merkmal(c.Linien[k]).Verkehrsmittel == vmNachtBus) return true;
    return false;
}

void TKombinationsSuche::KombinationenBegrenzen(bool sortiert, int hinzu) {
    // The shortcuts (the last `hinzu` of the list) may bring night buses the enumeration did not have.
    bool nachtbus = FNachtbusGefunden;
    for (int i = K.Liste.Count() - hinzu; i < K.Liste.Count() && !nachtbus; ++i)
        nachtbus = HatNachtbus(*K.Liste.Kombination(i));
    if (!sortiert) K.Sortieren();
    K.MitNachtbus = false;
    if (K.Liste.IsEmpty()) return;
    const int a = K.Liste.Kombination(0)->Anzahl;
    int anzahl = 0;
    const int vorher = K.Liste.Count();
    K.Liste.FreigebenWenn([&](const TLinienKombination& c, int) {
        const bool bleibt = c.Anzahl == a ? anzahl < TLinienKombinationen::MaxBehalten : anzahl < 1000;
        anzahl += bleibt ? 1 : 0;
        return !bleibt;
    });
    if (!FWunsch.Sonderwunsche->MitVMittel[vmNachtBus]) return;
    // Below 500 combinations nothing goes (the shortcuts stop at 500), and a full list was cut before
    // its combinations were made: what was noted holds for what is kept. Should anything go here
    // still, the kept combinations are looked at one by one.
    if (K.Liste.Count() == vorher) {
        K.MitNachtbus = nachtbus;
        return;
    }
    for (int i = 0; i < K.Liste.Count() && !K.MitNachtbus; ++i)
        K.MitNachtbus = HatNachtbus(*K.Liste.Kombination(i));
}

// ---- the members of the pass ----

int TLinienKombinationen::Suchen(const TPlanerUmgebung& umgebung, int linien, const TFahrtwunsch& wunsch,
                                 TSuchZustand& zustand, double zeitgrenze, bool& zuWenig, int grenze,
                                 TAlteKombinationenListe* alte) {
    TKombinationsSuche suche(umgebung, *this, wunsch, zustand);
    return suche.Suchen(linien, zeitgrenze, zuWenig, grenze, alte);
}

void TLinienKombinationen::AusLinienvorgabe(const TFahrtwunsch& wunsch, TSuchZustand& zustand) {
    Abbruch = false;
    zustand.PrufZeitVon = 0;
    zustand.PrufZeitBis = 3200;
    Liste.Clear();
    const TLinienvorgabe& vorgabe = wunsch.Linienvorgabe;
    // One digit per leg (1 .. its line count; an empty leg has the digit 0 and contributes nothing), the
    // last digit running fastest. Every leg of the record takes part, so an empty leg between used ones
    // costs no line of the legs after it.
    std::array<int, TLinienvorgabe::MaxAbschnitte> anzahl{}, ziffer{};
    bool leer = true;
    for (int a = 0; a < TLinienvorgabe::MaxAbschnitte; ++a) {
        anzahl[static_cast<std::size_t>(a)] =
            std::clamp(vorgabe.GetLinienAnzahl(a + 1), 0, TLinienvorgabe::MaxLinien);
        ziffer[static_cast<std::size_t>(a)] = anzahl[static_cast<std::size_t>(a)] > 0 ? 1 : 0;
        leer = leer && anzahl[static_cast<std::size_t>(a)] == 0;
    }
    if (leer) return;
    while (Liste.Count() < MaxBehalten) {
        TLinienKombination k;
        for (int a = 0; a < TLinienvorgabe::MaxAbschnitte; ++a) {
            const int z = ziffer[static_cast<std::size_t>(a)];
            if (z == 0) continue;
            const std::string linie = vorgabe.GetLinie(a + 1, z);
            if (!linie.empty()) k.SetLinie(++k.Anzahl, linie);
        }
        if (k.Anzahl > 0) Liste.KopieAnhangen(&k);
        // Step the odometer.
        int a = TLinienvorgabe::MaxAbschnitte - 1;
        for (; a >= 0; --a) {
            std::size_t i = static_cast<std::size_t>(a);
            if (anzahl[i] == 0) continue;
            if (ziffer[i] < anzahl[i]) {
                ++ziffer[i];
                break;
            }
            ziffer[i] = 1;
        }
        if (a < 0) break;
    }
}
