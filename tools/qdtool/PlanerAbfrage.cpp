#include "tools/qdtool/PlanerAbfrage.h"

#include <algorithm>

#include "foundation/Fehler.h"
#include "foundation/Text1252.h"
#include "foundation/Uhrzeit.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"
#include "settings/DesktopEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/Haltestellen.h"
#include "timetable/VerkehrsmittelCodes.h"
#include "tools/gtfs/GtfsHaltestellenIds.h"

namespace {

// The real steps; notes whether a build of method B kept the most combinations a pass may keep.
class TGrenzenSuchschritte : public TPlanerSuchschritte {
public:
    using TPlanerSuchschritte::TPlanerSuchschritte;
    int KombinationenSuchen(TLinienKombinationen& kombinationen, int b, int zeitLimit, bool& zuWenig,
                            int kombiGrenze) override {
        const int code = TPlanerSuchschritte::KombinationenSuchen(kombinationen, b, zeitLimit, zuWenig, kombiGrenze);
        if (kombinationen.Liste.Count() >= TLinienKombinationen::MaxBehalten || kombinationen.Abbruch)
            ListeVoll = true;
        return code;
    }
    bool ListeVoll = false;
};

// Shows nothing and answers every hint with OK.
class TStilleAnzeige : public TVerbindungSucheAnzeige {
public:
    explicit TStilleAnzeige(TFahrten& fahrten) : FFahrten(fahrten) {}
    int ErgebnisZeigen() override {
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
    FKalenderEintrag = wunsch.Fahrttag.AusKalenderLaden(FUmgebung);
}

TPlanerAbfrage::~TPlanerAbfrage() { EreignisPumpeSetzen(FAltePumpe); }

std::int32_t TPlanerAbfrage::Haltestelle(const std::string& id) const {
    const auto it = FNachId.find(id);
    if (it == FNachId.end() || !Haltestellen->IstEchteHaltestelle(it->second))
        throw EQdException("Unbekannte Haltestelle '" + Utf8ZuAnsi(id) + "'.");
    return it->second;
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
    wunsch.Sonderwunsche->AusEinstellungenLaden(*DesktopEinstellungen);
    wunsch.Sonderwunsche->SicherheitProzent = sicherheit;
    return kalender;
}

TPlanerAntwort TPlanerAbfrage::Suchen(std::int32_t von, std::int32_t nach, int abfahrt) {
    const int minuten = std::clamp((abfahrt + 59) / 60, 0, 31 * 60 + 59);
    const int zeit = minuten / 60 * 100 + minuten % 60;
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
            reise.Beine.push_back({t.LinieMitRichtung(), t.TFFahrtNr, t.VMittel(), t.TFStartHSt, t.TFZielHSt,
                                   t.TFAnfPos, t.TFEndPos, HHMMZuMinuten(t.TFStartzeit),
                                   HHMMZuMinuten(t.TFZielzeit)});
        }
        const int beine = fahrt.TeilFahrten.Count();
        if (beine == 0 || fahrt.TeilFahrten.GetItem(0)->TFStartzeit < zeit) continue;
        const int ankunft = HHMMZuMinuten(fahrt.TeilFahrten.GetItem(beine - 1)->TFZielzeit) * 60;
        int fahrtenAnzahl = 0;
        for (int b = 0; b < beine; ++b)
            if (fahrt.TeilFahrten.GetItem(b)->VMittel() != vmFussweg) ++fahrtenAnzahl;
        const int umstiege = std::max(0, fahrtenAnzahl - 1);
        if (!antwort.Gefunden || ankunft < antwort.Ankunft ||
            (ankunft == antwort.Ankunft && umstiege < antwort.Umstiege)) {
            antwort.Gefunden = true;
            antwort.Ankunft = ankunft;
            antwort.Umstiege = umstiege;
            antwort.Beste = i;
        }
    }
    const bool passRegel = (fahrten.Count() == 0 && suche.Passe() >= 15) || suche.Passe() > 50;
    antwort.GrenzeErreicht = FMethodeB && (schritte.ListeVoll || passRegel);
    return antwort;
}
