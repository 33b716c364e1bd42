/*
 * Binds the journey request to its semicolon table through Felder, builds and copies its parts,
 * and sets it up for the present moment. Each Felder entry pairs a column name with a reader and a
 * writer. The place columns reach into Start or Ziel through member pointers, and entries without
 * a name are only copied by Assign. AufJetztSetzen takes the clock and the calendar,
 * Initialisieren adds the stored desktop places, and NachtVTag picks the night whose day type
 * governs the requested time.
 */
#include "planner/anfrage/Fahrtwunsch.h"

#include <cmath>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/zeit/Datum.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"

namespace {

// A request built without an environment binds its places, special wishes and preset to this
// shared default environment, which lives until program end.
const TPlanerUmgebung& LeereUmgebung() {
    static const TPlanerUmgebung leer;
    return leer;
}

// The number that a place writes: the stop number for a stop place, else the record number.
std::int32_t OrtNummer(const TOrt& ort) {
    return ort.Kategorie == 1 ? ort.Nummer : ort.Satznummer;
}

// A place's kind column; its number column is read with the kind read so far.
template <std::unique_ptr<TOrt> TFahrtwunsch::*Ort>
constexpr TQDSFeld<TFahrtwunsch> OrtArtFeld(const char* name) {
    // Only the kind is set here. The number column comes after the kind column in Felder, so it
    // sees the kind just read.
    return {name,
            [](TFahrtwunsch& r, const char*, const std::string& w) {
                (r.*Ort)->Kategorie = TextZuGanzzahl(w, (r.*Ort)->Kategorie);
            },
            [](const TFahrtwunsch& r) { return std::to_string((r.*Ort)->Kategorie); }};
}

template <std::unique_ptr<TOrt> TFahrtwunsch::*Ort>
constexpr TQDSFeld<TFahrtwunsch> OrtNummerFeld(const char* name) {
    return {name,
            [](TFahrtwunsch& r, const char*, const std::string& w) {
                // For kind 1 the number is also the stop number, kept in Nummer; every kind stores
                // it as Satznummer. E.g. kind 1 and "17" give Nummer and Satznummer 17, while kind
                // 2 and "17" give only Satznummer 17.
                TOrt& ort = *(r.*Ort);
                const std::int32_t nummer = TextZuGanzzahl(w, OrtNummer(ort));
                if (ort.Kategorie == 1) ort.Nummer = nummer;
                ort.Satznummer = nummer;
            },
            [](const TFahrtwunsch& r) { return std::to_string(OrtNummer(*(r.*Ort))); }};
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
    // Any kind other than 1 is loaded by number and kind through TStrInfo on the environment's
    // stop list, then copied into the place.
    TStrInfo info(umgebung.Haltestellen);
    info.LoadFromSTR(nummer, kategorie);
    ort.Assign(&info);
}

}  // namespace

const std::array<TQDSFeld<TFahrtwunsch>, 12> TFahrtwunsch::Felder = {{
    OrtArtFeld<&TFahrtwunsch::Start>("STARTKAT"),
    OrtNummerFeld<&TFahrtwunsch::Start>("STARTNR"),
    OrtArtFeld<&TFahrtwunsch::Ziel>("ZIELKAT"),
    OrtNummerFeld<&TFahrtwunsch::Ziel>("ZIELNR"),
    {"UBERHST", &TFahrtwunsch::UberHSt},
    // An unreadable date keeps the day; the following day is set in any case.
    {"DATUM",
     [](TFahrtwunsch& r, const char*, const std::string& w) {
         // NaN is the fallback that marks unreadable text. The floor drops a time of day, e.g.
         // 45000.75 becomes 45000, and FolgeDatum becomes 45001.
         const double datum = TextZuDatum(w, std::nan(""));
         if (!std::isnan(datum)) r.Fahrttag.Datum = std::floor(datum);
         r.Fahrttag.FolgeDatum = r.Fahrttag.Datum + 1;
     },
     [](const TFahrtwunsch& r) { return QDSFeldDatumZuText(r.Fahrttag.Datum); }},
    {"SZZEIT1", &TFahrtwunsch::Zeit1},
    {"SZZEIT2", &TFahrtwunsch::Zeit2},
    {"ZEITART", &TFahrtwunsch::ZeitArt,
     [](TFahrtwunsch& r, const char*, const std::string& w) {
         r.ZeitArt = static_cast<std::uint8_t>(TextZuGanzzahl(w, r.ZeitArt));
     }},
    {"SCHIDX", &TFahrtwunsch::SCHIDX},
    {"VIEL", &TFahrtwunsch::VIEL},
    {"", &TFahrtwunsch::OhneLinienvorgabe},
}};

TFahrtwunsch::TFahrtwunsch(const TPlanerUmgebung* umgebung, std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSSpaltenRec(tag, tabelle), FUmgebung(umgebung) {
    const TPlanerUmgebung& u = umgebung ? *umgebung : LeereUmgebung();
    Start = std::make_unique<TOrt>(u.Haltestellen);
    Ziel = std::make_unique<TOrt>(u.Haltestellen);
    Sonderwunsche = std::make_unique<TSonderwunsche>(u.Sonderlinien);
    // The preset folder is taken only when the environment has extended settings; otherwise
    // LINPath stays empty.
    if (u.Erweitert) Linienvorgabe.LINPath = u.Erweitert->LINPath;
    // Clear must run last because it dereferences Start, Ziel and Sonderwunsche, which are created
    // just above.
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
    Fahrttag.Clear();
    Sonderwunsche->Clear();
    Linienvorgabe.Clear();
    SCHIDX = 0;
    VIEL = 0;
}

void TFahrtwunsch::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TFahrtwunsch*>(&quelle);
    // A record of another class, or the request itself, returns at once and leaves everything as
    // it is.
    if (!q || q == this) return;
    Start->Assign(q->Start.get());
    Ziel->Assign(q->Ziel.get());
    Fahrttag.Assign(q->Fahrttag);
    Sonderwunsche->Assign(*q->Sonderwunsche);
    Linienvorgabe.Assign(q->Linienvorgabe);
    QDSFelderKopieren<TFahrtwunsch>(*this, *q, Felder);
}

void TFahrtwunsch::ZeitAufJetzt() {
    Zeit1 = AktuelleUhrzeit(true);
    Zeit2 = Zeit1;
}

void TFahrtwunsch::AufJetztSetzen() {
    const TPlanerUmgebung& u = FUmgebung ? *FUmgebung : LeereUmgebung();
    ZeitAufJetzt();
    Fahrttag.Datum = std::floor(JetztDatumZeit());
    // A clock time after 23:59 is already counted from the day before, so the date moves back one
    // day. E.g. 01:30 gives Zeit1 2530 and the previous date.
    if (Zeit1 > 2359) Fahrttag.Datum -= 1;
    Fahrttag.FolgeDatum = Fahrttag.Datum + 1;
    // Day types not yet set take the calendar's or the weekday's values.
    Fahrttag.VTagVornacht = 0;
    Fahrttag.VTag = 0;
    Fahrttag.VTagFolgenacht = 0;
    Fahrttag.Geltungszeit.clear();
    // The calendar result decides NurTagesart: with a calendar line the day is a real date, and
    // without one only its day type counts, so Vortag stays on the same date.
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
    SCHIDX = 0;
    VIEL = 0;
}

void TFahrtwunsch::Initialisieren() {
    const TPlanerUmgebung& u = FUmgebung ? *FUmgebung : LeereUmgebung();
    AufJetztSetzen();
    // With fewer than two stops or no desktop settings, both places become empty places of kind 1.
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

bool TFahrtwunsch::NachtVorher(std::int32_t zeit, std::uint8_t zeitArt) {
    // A departure before 12:00 or an arrival before 18:00 means the night before. E.g. departure
    // 1130 gives true and arrival 1900 gives false; a kind other than 0 or 1 always gives true.
    return !((zeitArt == ZeitArtAbfahrt && zeit >= 1200) || (zeitArt == ZeitArtAnkunft && zeit >= 1800));
}

std::uint8_t TFahrtwunsch::NachtVTag(std::int32_t zeit, std::uint8_t zeitArt) const {
    return static_cast<std::uint8_t>(NachtVorher(zeit, zeitArt) ? Fahrttag.VTagVornacht
                                                                : Fahrttag.VTagFolgenacht);
}
