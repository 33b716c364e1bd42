#include "planner/anfrage/Fahrtwunsch.h"

#include <cmath>

#include "foundation/Datum.h"
#include "foundation/MyMessageDlg.h"
#include "planner/suche/PlanerUmgebung.h"
#include "settings/DesktopEinstellungen.h"
#include "settings/ErweiterteEinstellungen.h"
#include "settings/GrundEinstellungen.h"
#include "timetable/Haltestellen.h"
#include "timetable/Strassen.h"
#include "timetable/Zeitwerte.h"

namespace {

const TPlanerUmgebung& LeereUmgebung() {
    static const TPlanerUmgebung leer;
    return leer;
}

void NummerSetzen(TOrt& ort, std::int32_t nummer) {
    if (ort.Kategorie == 1) {
        ort.Nummer = nummer;
        ort.Satznummer = nummer;
    } else {
        ort.Satznummer = nummer;
    }
}

// Start or destination from the stored object number and category.
void OrtSetzen(TOrt& ort, std::int32_t nummer, std::int32_t kategorie, const TPlanerUmgebung& umgebung) {
    ort.Clear();
    if (kategorie == 1) {
        ort.Kategorie = 1;
        ort.Nummer = nummer;
        ort.Satznummer = nummer;
        return;
    }
    TStrInfo info(umgebung.Haltestellen);
    info.LoadFromSTR(nummer, kategorie);
    ort.Assign(&info);
}

}  // namespace

TFahrtwunsch::TFahrtwunsch(const TPlanerUmgebung* umgebung, std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSRec(tag, tabelle), FUmgebung(umgebung) {
    const TPlanerUmgebung& u = umgebung ? *umgebung : LeereUmgebung();
    Start = std::make_unique<TOrt>(u.Haltestellen);
    Ziel = std::make_unique<TOrt>(u.Haltestellen);
    Sonderwunsche = std::make_unique<TSonderwunsche>(u.Sonderlinien);
    if (u.Erweitert) Linienvorgabe.LINPath = u.Erweitert->LINPath;
    Clear();
}

TFahrtwunsch::~TFahrtwunsch() = default;

std::unique_ptr<TQDSRec> TFahrtwunsch::NeuesExemplar(std::int32_t tag, TQDSTabelle* tabelle) const {
    return std::make_unique<TFahrtwunsch>(FUmgebung, tag, tabelle);
}

void TFahrtwunsch::Clear() {
    Start->Clear();
    Ziel->Clear();
    UberHSt = 0;
    Zeit1 = -1;
    Zeit2 = -1;
    ZeitArt = ZeitArtAbfahrt;
    OhneLinienvorgabe = true;
    PrufZeitVon = 0;
    PrufZeitBis = 0;
    Fahrttag.Clear();
    Sonderwunsche->Clear();
    Linienvorgabe.Clear();
    SCHIDX = 0;
    VIEL = 0;
}

void TFahrtwunsch::Assign(const TQDSRec& quelle) {
    TQDSRec::Assign(quelle);
    const auto* q = dynamic_cast<const TFahrtwunsch*>(&quelle);
    if (!q || q == this) return;
    Start->Assign(q->Start.get());
    Ziel->Assign(q->Ziel.get());
    Fahrttag.Assign(q->Fahrttag);
    Zeit1 = q->Zeit1;
    Zeit2 = q->Zeit2;
    ZeitArt = q->ZeitArt;
    OhneLinienvorgabe = q->OhneLinienvorgabe;
    Sonderwunsche->Assign(*q->Sonderwunsche);
    StartSperrLinien.Assign(q->StartSperrLinien);
    ZielSperrLinien.Assign(q->ZielSperrLinien);
    PrufZeitVon = q->PrufZeitVon;
    PrufZeitBis = q->PrufZeitBis;
    Linienvorgabe.Assign(q->Linienvorgabe);
    UberHSt = q->UberHSt;
    SCHIDX = q->SCHIDX;
    VIEL = q->VIEL;
}

void TFahrtwunsch::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    Clear();
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        const std::string& spalte = kopf[i];
        const std::string& wert = werte[i];
        if (spalte == "STARTKAT") {
            Start->Kategorie = TextZuGanzzahl(wert, Start->Kategorie);
        } else if (spalte == "STARTNR") {
            NummerSetzen(*Start, TextZuGanzzahl(wert, Start->Kategorie == 1 ? Start->Nummer : Start->Satznummer));
        } else if (spalte == "ZIELKAT") {
            Ziel->Kategorie = TextZuGanzzahl(wert, Ziel->Kategorie);
        } else if (spalte == "ZIELNR") {
            NummerSetzen(*Ziel, TextZuGanzzahl(wert, Ziel->Kategorie == 1 ? Ziel->Nummer : Ziel->Satznummer));
        } else if (spalte == "UBERHST") {
            UberHSt = TextZuGanzzahl(wert, UberHSt);
        } else if (spalte == "DATUM") {
            const double datum = TextZuDatum(wert, std::nan(""));
            if (!std::isnan(datum)) Fahrttag.Datum = std::floor(datum);
            Fahrttag.FolgeDatum = Fahrttag.Datum + 1;
        } else if (spalte == "SZZEIT1") {
            Zeit1 = TextZuGanzzahl(wert, Zeit1);
        } else if (spalte == "SZZEIT2") {
            Zeit2 = TextZuGanzzahl(wert, Zeit2);
        } else if (spalte == "ZEITART") {
            ZeitArt = static_cast<std::uint8_t>(TextZuGanzzahl(wert, ZeitArt));
        } else if (spalte == "SCHIDX") {
            SCHIDX = TextZuGanzzahl(wert, SCHIDX);
        } else if (spalte == "VIEL") {
            VIEL = TextZuGanzzahl(wert, VIEL);
        }
    }
}

void TFahrtwunsch::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    werte.Clear();
    auto nummer = [](const TOrt& ort) { return std::to_string(ort.Kategorie == 1 ? ort.Nummer : ort.Satznummer); };
    for (const std::string& spalte : kopf) {
        if (spalte == "STARTKAT") werte.Add(std::to_string(Start->Kategorie));
        else if (spalte == "STARTNR") werte.Add(nummer(*Start));
        else if (spalte == "ZIELKAT") werte.Add(std::to_string(Ziel->Kategorie));
        else if (spalte == "ZIELNR") werte.Add(nummer(*Ziel));
        else if (spalte == "UBERHST") werte.Add(std::to_string(UberHSt));
        else if (spalte == "DATUM") werte.Add(QDSFeldDatumZuText(Fahrttag.Datum));
        else if (spalte == "SZZEIT1") werte.Add(std::to_string(Zeit1));
        else if (spalte == "SZZEIT2") werte.Add(std::to_string(Zeit2));
        else if (spalte == "ZEITART") werte.Add(std::to_string(ZeitArt));
        else if (spalte == "SCHIDX") werte.Add(std::to_string(SCHIDX));
        else if (spalte == "VIEL") werte.Add(std::to_string(VIEL));
        else werte.Add(std::string());
    }
}

void TFahrtwunsch::ZeitAufJetzt() {
    Zeit1 = AktuelleUhrzeit(true);
    Zeit2 = Zeit1;
}

void TFahrtwunsch::AufJetztSetzen() {
    const TPlanerUmgebung& u = FUmgebung ? *FUmgebung : LeereUmgebung();
    ZeitAufJetzt();
    Fahrttag.Datum = std::floor(JetztDatumZeit());
    if (Zeit1 > 2359) Fahrttag.Datum -= 1;
    Fahrttag.FolgeDatum = Fahrttag.Datum + 1;
    // Day types not yet set take the calendar's or the weekday's values.
    Fahrttag.VTagVornacht = 0;
    Fahrttag.VTag = 0;
    Fahrttag.VTagFolgenacht = 0;
    Fahrttag.Geltungszeit.clear();
    if (Fahrttag.AusKalenderLaden(u)) {
        Fahrttag.NurTagesart = false;
    } else {
        MyMessageDlg("Für den #BBB" + KurzDatumText(Fahrttag.Datum) +
                         "#bbb wurde kein Eintrag im Kalender mit weiteren Angaben zu diesem Tag gefunden.\r"
                         "Für die Eigenschaften dieses Tages werden daher allgemeine Standardwerte angenommen.",
                     mdWarnung, Knopf(mbOK), 0);
        Fahrttag.NurTagesart = true;
    }
    Fahrttag.AntwortenLeeren();
    ZeitArt = (u.Grundeinstellungen && u.Grundeinstellungen->ImmerAufAnkunftBis) ? ZeitArtAnkunft : ZeitArtAbfahrt;
    Zeit2 = Zeit1;
    OhneLinienvorgabe = true;
    Linienvorgabe.Clear();
    UberHSt = 0;
    StartSperrLinien.Clear();
    ZielSperrLinien.Clear();
    PrufZeitVon = 0;
    PrufZeitBis = 0;
    SCHIDX = 0;
    VIEL = 0;
}

void TFahrtwunsch::Initialisieren() {
    const TPlanerUmgebung& u = FUmgebung ? *FUmgebung : LeereUmgebung();
    AufJetztSetzen();
    if (!u.Haltestellen || u.Haltestellen->Count() < 2 || !u.Desktop) {
        for (TOrt* ort : {Start.get(), Ziel.get()}) {
            ort->Clear();
            ort->Kategorie = 1;
        }
    } else {
        OrtSetzen(*Start, u.Desktop->StartObjektNummer, u.Desktop->StartKategorie, u);
        OrtSetzen(*Ziel, u.Desktop->ZielObjektNummer, u.Desktop->ZielKategorie, u);
    }
    UberHSt = 0;
}

bool TFahrtwunsch::NachtVorher() const {
    return !((ZeitArt == ZeitArtAbfahrt && Zeit1 >= 1200) || (ZeitArt == ZeitArtAnkunft && Zeit1 >= 1800));
}

std::uint8_t TFahrtwunsch::NachtVTag() const {
    return static_cast<std::uint8_t>(NachtVorher() ? Fahrttag.VTagVornacht : Fahrttag.VTagFolgenacht);
}
