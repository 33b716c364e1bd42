// TBuchfahrplan::Laden and the row roles: the table built from one plan of the whole-timetable store.
#include <memory>
#include <string_view>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "line_outputs/buchfahrplan/Buchfahrplan.h"
#include "line_outputs/buchfahrplan/Taktverdichtung.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/modell/FahrtImZeitraum.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/linien/LinienHinweise.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// The night of a night-bus plan starts at 12:01: a trip starting earlier belongs to the day before.
constexpr int kBuchNachtBusVMittel = 12;
constexpr int kBuchNachtBusErsteZeit = 1201;
// KopfUebernehmen cuts a longer route description to this many parts.
constexpr int kBuchMaxVerlaufTeile = 8;

// Numbers are 1-based, and one outside the array counts as unmarked. The same check serves both
// the trip marks and the row marks.
bool BuchMarkiert(const auto& marken, int nummer) {
    return nummer >= 1 && nummer <= static_cast<int>(marken.size()) &&
           marken[static_cast<std::size_t>(nummer - 1)];
}

// When no mark is set at all, the callers take every trip or row instead of none.
bool BuchEinerMarkiert(const auto& marken) {
    for (bool m : marken)
        if (m) return true;
    return false;
}

// A plain substring search; the caller uppercases the name first. A word with a leading space
// cannot match at the very start of a name: "NACH X" does not contain " NACH ", but "WEITER " does
// match there.
bool BuchNameEnthaelt(std::string_view text, std::initializer_list<std::string_view> worte) {
    for (std::string_view w : worte)
        if (text.find(w) != std::string_view::npos) return true;
    return false;
}

// One of the trip's two footnotes is in the list.
bool BuchFussnoteInListe(const TIntegerList& liste, int fussnote1, int fussnoteFA) {
    return liste.Contains(fussnote1) || liste.Contains(fussnoteFA);
}

}  // namespace

void TBuchfahrplan::KopfUebernehmen(const TLinienPlan& plan) {
    ExtLinie = plan.ExtLinie;
    VMittel = plan.VMittel;
    VTag = plan.VTag;
    // Only the first 7 characters of the validity text are kept.
    Fahrplanperiode = plan.Geltungszeit.substr(0, 7);
    LinienFussnote = plan.LinFussnote;
    Verlauf.AusTextLesen(plan.Verlauf);
    Verlauf.Kurzen(kBuchMaxVerlaufTeile);
    BedarfHalte.Assign(plan.BedarfHalte);
    // Without editor settings the three flags are not written and keep whatever values they held
    // before this call.
    if (::EditorEinstellungen) {
        MobHinweise = ::EditorEinstellungen->BuchplanMobHinweise;
        Null24Uhr = ::EditorEinstellungen->Buchplan24UhrZu0UhrWandeln;
        Abfahrtsbereiche = ::EditorEinstellungen->BuchplanAbfahrtsbereiche;
    }
}

void TBuchfahrplan::HinweiseLesen() {
    KHinweise.Clear();
    FHinweise.Clear();
    Hinweise.Clear();
    // The lists stay empty unless the settings ask for line info texts. A missing
    // extended-settings object gives an empty data path.
    if (!::EditorEinstellungen || !::EditorEinstellungen->BuchplanLinienInfoTexte) return;
    const std::string datPfad =
        ::ErweiterteEinstellungen ? ::ErweiterteEinstellungen->DATPath : std::string();
    for (const auto& [art, liste] : {std::pair<const char*, TMyStringList*>{"KHINWEIS", &KHinweise},
                                     std::pair<const char*, TMyStringList*>{"FHINWEIS", &FHinweise}}) {
        // Texts are numbered from 1, and the first empty one ends that kind, so a gap hides every
        // later number. Hinweise receives all KHINWEIS texts and then all FHINWEIS texts.
        // LinienSchluessel must already be set, which Laden does before this call.
        for (int n = 1;; ++n) {
            const std::string text =
                LinienHinweisLesen(datPfad, art, LinienSchluessel, 0, 0, 'L', n, nullptr);
            if (text.empty()) break;
            liste->Add(text);
            Hinweise.Add(text);
        }
    }
}

void TBuchfahrplan::ZeilenUebernehmen(const TLinienPlan& plan, const TBuchplanZeilenMarken& zeilenMarken,
                                     std::vector<int>& planZeilen) {
    // With no row marked, every row passes the mark test.
    const bool markenZaehlen = BuchEinerMarkiert(zeilenMarken);
    for (int r = 1; r <= plan.GetHStAnz(); ++r) {
        const std::int32_t nummer = plan.HStNummer[static_cast<std::size_t>(r)];
        // A row is dropped when marks exist and it is unmarked, when its stop name starts with
        // '^', or when it is both boarding-only and alighting-only.
        const bool genommen = !(markenZaehlen && !BuchMarkiert(zeilenMarken, r)) &&
                              !(::Haltestellen && ::Haltestellen->GetName(nummer).starts_with('^')) &&
                              !(plan.IstNurEinsteigen(r) && plan.IstNurAussteigen(r));
        if (!genommen) {
            // ZeilenAnzahl + 1 is the book row the dropped row would have taken, so the
            // request-stop data follows the book's row numbering as rows are dropped.
            BedarfHalte.HStEntfernt(ZeilenAnzahl + 1);
            continue;
        }
        SetZeilenAnzahl(ZeilenAnzahl + 1);
        const int z = ZeilenAnzahl;
        // planZeilen[i] holds the plan row of book row i + 1; FahrtenUebernehmen copies the times
        // through it.
        planZeilen.push_back(r);
        SetHStFlags(z, plan.GetHStFlags(r));
        const std::int32_t attribut = plan.HStAttribute.GetAttribut(r);
        SetHStAttribut(z, attribut);
        // The footnote is the low 16 bits read as signed: 0x0001002A gives 42, while 0xFFFF gives
        // -1 and is not registered.
        const int fussnote = static_cast<std::int16_t>(attribut & 0xFFFF);
        if (fussnote > 0) FussnoteAufnehmen(fussnote);
        // The name test above uses the plan's stop number. The table keeps the assigned number
        // instead, and that is the one added to Kennung.
        HStNummern[static_cast<std::size_t>(z)] = plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)];
        SetHaltepunkt(z, static_cast<std::uint8_t>(plan.GetHaltepunkt(r)));
        Kennung += HStNummern[static_cast<std::size_t>(z)];
    }
}

void TBuchfahrplan::FahrtenUebernehmen(const TLinienPlan& plan, const TBuchplanFahrtMarken& fahrtMarken,
                                      bool mitDeaktivierten, const TIntegerList* nurFussnoten,
                                      const TIntegerList* nichtFussnoten,
                                      const std::vector<int>& planZeilen) {
    const bool fahrtMarkenZaehlen = BuchEinerMarkiert(fahrtMarken);
    // A period counts as set when either end is non-zero; an open end is 0.
    const bool mitZeitraum = ZeitraumAnfang != 0 || ZeitraumEnde != 0;
    std::unique_ptr<TKalenderTagesListe> eigeneKalenderzeilen;
    const TKalenderTagesListe* kalender = nullptr;
    if (mitZeitraum && ::QuoradaKalender)
        kalender = KalenderzeilenFurLauf(*::QuoradaKalender, eigeneKalenderzeilen);
    static const TKalenderTagesListe kKeineTage;

    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        const TFahrtattribut attribut = plan.GetAttribute(f);
        const int fussnote1 = plan.GetFussnote1(f);
        const int fussnoteFA = attribut.FussnoteFA;
        // The tests run in order, each only when the earlier ones passed: marks, active or
        // deactivated wanted, a time in a taken row, line, the two footnote lists, period, and the
        // night start.
        bool genommen = !fahrtMarkenZaehlen || BuchMarkiert(fahrtMarken, f);
        genommen = genommen && (plan.IstFahrtAktiv(f) || mitDeaktivierten);
        // A time at one of the marked rows, counted among the rows the book takes: a destination display
        // in a row that is never printed would give a column without any time.
        if (genommen) {
            bool mitZeit = false;
            for (std::size_t i = 0; i < planZeilen.size() && !mitZeit; ++i)
                mitZeit = plan.GetZeit(f, planZeilen[i]) >= 0;
            genommen = mitZeit;
        }
        // A trip passes when its own line equals NurLinie, or when it has no line of its own and
        // the plan's line is NurLinie. An empty NurLinie passes every trip.
        genommen = genommen && (NurLinie.empty() || attribut.Linie == NurLinie ||
                                (attribut.Linie.empty() && Linie == NurLinie));
        // Either of the trip's two footnotes decides, and a null or empty list does not filter at
        // all.
        genommen = genommen && (!nurFussnoten || nurFussnoten->IsEmpty() ||
                                BuchFussnoteInListe(*nurFussnoten, fussnote1, fussnoteFA));
        genommen = genommen && (!nichtFussnoten || nichtFussnoten->IsEmpty() ||
                                !BuchFussnoteInListe(*nichtFussnoten, fussnote1, fussnoteFA));
        // With a period set but no global footnote table, every trip is dropped.
        genommen = genommen &&
                   (!mitZeitraum || (::Fussnoten && FahrtImZeitraum(plan, f, ZeitraumEnde, ZeitraumAnfang,
                                                                    kalender ? *kalender : kKeineTage,
                                                                    plan.Geltungszeit, *::Fussnoten)));
        // The first time without its alighting or boarding mark.
        genommen = genommen &&
                   (plan.VMittel != kBuchNachtBusVMittel ||
                    ZeitOhneHaltMarke(plan.GetZeit(f, plan.StartHStPos(f, false))) >= kBuchNachtBusErsteZeit);
        if (!genommen) {
            // SpaltenAnzahl + 1 is the column the trip would have taken, so the request-stop data
            // follows the book's columns.
            BedarfHalte.FahrtEntfernt(SpaltenAnzahl + 1);
            continue;
        }
        // The column is grown using the final row count, so ZeilenUebernehmen must have run first.
        SetSpaltenAnzahl(SpaltenAnzahl + 1);
        const int c = SpaltenAnzahl;
        for (std::size_t i = 0; i < planZeilen.size(); ++i)
            SetZeit(c, static_cast<int>(i) + 1, plan.GetZeit(f, planZeilen[i]));
        // The first-row time is added to Kennung; it is -1 when the trip has no time there.
        Kennung += GetZeit(c, 1);
        // Only a positive first footnote is stored for the column. The attribute footnote is
        // registered for any non-zero value but is not stored per column.
        if (fussnote1 > 0) {
            SpaltenFussnoten[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(fussnote1);
            FussnoteAufnehmen(fussnote1);
        }
        SpaltenFlags[static_cast<std::size_t>(c)] = plan.FahrtByte[static_cast<std::size_t>(f)];
        SetFahrtAttribut(c, attribut);
        if (fussnoteFA != 0) FussnoteAufnehmen(fussnoteFA);
        // This member reports whether a deactivated trip actually made it into the table, while
        // the parameter only allows such trips.
        if (!plan.IstFahrtAktiv(f)) MitDeaktivierten = true;
        if (!attribut.Linie.empty())
            FahrtAttrLinien.Hinzufuegen(attribut.Linie,
                                        attribut.VMittel != 0 ? attribut.VMittel : plan.VMittel);
        else
            OhneFahrtLinie = true;
    }
    FahrtAttrLinien.Sortieren();
}

int TBuchfahrplan::Laden(const std::string& linie, int vtag, const TBuchplanFahrtMarken& fahrtMarken,
                         const TBuchplanZeilenMarken& zeilenMarken, bool mitDeaktivierten,
                         const std::string& nurLinie, const TIntegerList* nurFussnoten,
                         const TIntegerList* nichtFussnoten, TDateTime zeitraumAnfang,
                         TDateTime zeitraumEnde) {
    // Reset first, so a return of 1 leaves Kennung at 0 and the tables as they were.
    Kennung = 0;
    if (!::Gesamtfahrplan) return 1;
    // The read bracket pins the plan and releases it also when building raises.
    TGesamtfahrplanLeseKlammer klammer(*::Gesamtfahrplan);
    const TLinienPlan* gespeichert = klammer.Holen(linie, vtag);
    if (!gespeichert) return 1;
    // Marking the bold rows and the "-UZ" differences change a plan: the book works on its own copy.
    TLinienPlan plan(gespeichert->Haltestellen);
    plan.Assign(*gespeichert);
    plan.SetZeitenModell(1);

    // A fresh table also when the object was built before.
    SetSpaltenAnzahl(0);
    SetZeilenAnzahl(0);
    BedarfHalte.Clear();
    KHinweise.Clear();
    FHinweise.Clear();
    Hinweise.Clear();
    Linie = LinieOhneRichtung(linie);
    LinienSchluessel = linie;
    NurLinie = nurLinie;
    ZeitraumAnfang = zeitraumAnfang;
    ZeitraumEnde = zeitraumEnde;
    MitDeaktivierten = false;
    OhneFahrtLinie = false;
    FahrtAttrLinien.Clear();
    Fussnoten.Clear();
    SpaltenFlags.fill(0);
    SpaltenFussnoten.fill(0);
    HStNummern.fill(0);
    KopfUebernehmen(plan);

    // Both calls change the copy before any cell is taken, so the copied rows and times already
    // carry the bold marking and the "-UZ" differences. HinweiseLesen can run now because
    // LinienSchluessel is already set.
    plan.FettMarkierungVorgeben();
    plan.UZZeitenBerechnen();
    HinweiseLesen();

    std::vector<int> planZeilen;
    // Rows come before trips, because the trip filter and the cell copy use planZeilen and the
    // final row count.
    ZeilenUebernehmen(plan, zeilenMarken, planZeilen);
    FahrtenUebernehmen(plan, fahrtMarken, mitDeaktivierten, nurFussnoten, nichtFussnoten, planZeilen);
    EreignissePumpen();

    // Kennung sums up the build. Example: Linie "N7" (2 characters, '7' is 55), 10 columns, 12
    // rows and VTag 1 give 2 + sum + 10 + 12 + 17 + 6655 = sum + 6696, where sum is the stop
    // numbers and first times added above.
    const int letztesZeichen = Linie.empty() ? 0 : static_cast<unsigned char>(Linie.back());
    Kennung = static_cast<std::int32_t>(Linie.size()) + Kennung + SpaltenAnzahl + ZeilenAnzahl + 17 * VTag +
              121 * letztesZeichen;
    // Roles are set on the uncondensed table, before Taktverdichtung.
    ZeilenArtenBestimmen();

    if (::EditorEinstellungen && ::EditorEinstellungen->BuchplanTakteVerwenden) {
        Taktverdichtung(*this);
        // A condensed build and an uncondensed build of the same plan differ in Kennung by 1.
        Kennung += 1;
    }
    EreignissePumpen();
    return 0;
}

void TBuchfahrplan::ZeilenArtenBestimmen() {
    // Every role is reset first; with no rows nothing more is set.
    for (int z = 1; z <= ZeilenAnzahl; ++z) SetZeilenArt(z, ZeileOhneArt);
    if (ZeilenAnzahl < 1) return;
    auto anschluss = [&](int z) { return (GetHStFlags(z) & TLinienPlan::HStAnschlusszeile) != 0; };
    // The first row departs and the last arrives unless they are connection rows. In a one-row
    // table the row ends as ZeileAn, because that is set second.
    if (!anschluss(1)) SetZeilenArt(1, ZeileAb);
    if (!anschluss(ZeilenAnzahl)) SetZeilenArt(ZeilenAnzahl, ZeileAn);
    for (int i = 1; i < ZeilenAnzahl; ++i) {
        // Two neighbouring rows of the same stop and stopping point become arrival then departure.
        // A later step can overwrite this: if rows 2 and 3 share a stop and row 4 is a connection
        // row of another stop, row 3 ends as ZeileAn.
        if (GetHStNummer(i) == GetHStNummer(i + 1) && GetHaltepunkt(i) == GetHaltepunkt(i + 1)) {
            SetZeilenArt(i, ZeileAn);
            SetZeilenArt(i + 1, ZeileAb);
        } else if (!anschluss(i) && anschluss(i + 1)) {
            SetZeilenArt(i, ZeileAn);
        } else if (i > 1 && !anschluss(i) && anschluss(i - 1)) {
            SetZeilenArt(i, ZeileAb);
        }
    }
    // Without the stop table the name test is skipped.
    if (!::Haltestellen) return;
    for (int z = 1; z <= ZeilenAnzahl; ++z) {
        if (!anschluss(z)) continue;
        // Connection rows take their role from words in the uppercased stop name. Departure words
        // are tested first, so a name with both kinds counts as departure. A name with neither
        // keeps the role the loop gave it.
        const std::string name = AnsiGrossbuchstaben(::Haltestellen->GetName(GetHStNummer(z)));
        if (BuchNameEnthaelt(name, {" NACH ", " RICHTUNG ", "WEITER ", " RI. ", " AB ", " ABF ", " ABF. "}))
            SetZeilenArt(z, ZeileAb);
        else if (BuchNameEnthaelt(name, {" VON ", " AUS ", " AN ", " ANK ", " ANK. "}))
            SetZeilenArt(z, ZeileAn);
    }
}
