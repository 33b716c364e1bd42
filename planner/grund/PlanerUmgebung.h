#pragma once
// The data of the loaded timetable system and the settings that the journey planner reads. The planner
// holds no global objects of its own: whoever owns them (the program's start-up, a test) fills one of
// these and hands it to the planner's operations. Pointers are not owned; a missing table (nullptr)
// answers as an empty one.
#include <memory>
#include <string>

// What the searches keep across searches is made by the rooms that know it, so that every room can read
// the environment: each of these is defined beside its class.
namespace QdAStern {
class TASternVorrat;
}
class TGeleseneKnotenMatrix;
class TTagesfahrplan;
class TUmstiegsTafel;
// A new vorrat of method A (planner/methode_a/ASternVorrat.h).
std::shared_ptr<QdAStern::TASternVorrat> NeuerASternVorrat();
// A new, empty node matrix (planner/methode_a/AdjazenzMatrixFile.h).
std::shared_ptr<TGeleseneKnotenMatrix> NeueKnotenMatrix();
// A new, empty day timetable (planner/verkettung/Tagesfahrplan.h).
std::shared_ptr<TTagesfahrplan> NeuerTagesfahrplan();
// A new, empty tafel of the transfer rules (planner/methode_a/UmstiegsTafel.h).
std::shared_ptr<TUmstiegsTafel> NeueUmstiegsTafel();

class TBesondereLinien;
class TDeaktivierbareUmsteigeHaltestellen;
class TDesktopEinstellungen;
class TErweiterteEinstellungen;
class TExplizitUmsteigen;
class TFussnoten;
class TGesamtfahrplan;
class TGrundEinstellungen;
class THaltestellen;
class THaltestellenTabelle;
class TLinienEigenheiten;
class TLinienTabelle;
class TQDSSondertage;
class TQuoradaKalender;
class TSonderlinien;
class TStreckenAbkurzungen;
class TUmstZeitErhohungen;
class TUmsteigezeiten;
class TEinstiegshinweise;
class TEinstiegshinweisUmdrehen;
class TBarrierefreieSpitzumstiege;
class TLinienMerkmale;
class TGleisAngaben;

struct TPlanerUmgebung {
    TQuoradaKalender* Kalender = nullptr;
    const THaltestellen* Haltestellen = nullptr;
    const TSonderlinien* Sonderlinien = nullptr;
    const TQDSSondertage* Sondertage = nullptr;
    const TFussnoten* Fussnoten = nullptr;
    const THaltestellenTabelle* HStTabelle = nullptr;
    const TLinienTabelle* LinienTabelle = nullptr;
    TGesamtfahrplan* Gesamtfahrplan = nullptr;
    const TExplizitUmsteigen* ExplizitUmsteigen = nullptr;
    TUmstZeitErhohungen* UmstZeitErhohungen = nullptr;
    const TDeaktivierbareUmsteigeHaltestellen* DeakUmsteigeHSt = nullptr;
    // What the chaining of journeys and the result list read besides.
    const TUmsteigezeiten* Umsteigezeiten = nullptr;
    const TEinstiegshinweise* Einstiegshinweise = nullptr;
    const TEinstiegshinweisUmdrehen* EinstiegshinweisUmdrehen = nullptr;
    const TBarrierefreieSpitzumstiege* BarrierefreieSpitzumstiege = nullptr;
    const TLinienMerkmale* LinienMerkmale = nullptr;
    const TGleisAngaben* GleisAngaben = nullptr;
    // The line groups of the tariff information, the peculiarities of the LINIEN.TAB lines and the
    // route shortcuts, read by the line-combination search.
    const TBesondereLinien* BesondereLinien = nullptr;
    const TLinienEigenheiten* LinienEigenheiten = nullptr;
    const TStreckenAbkurzungen* StreckenAbkurzungen = nullptr;

    const TGrundEinstellungen* Grundeinstellungen = nullptr;
    TDesktopEinstellungen* Desktop = nullptr;
    const TErweiterteEinstellungen* Erweitert = nullptr;
    // The machine-speed factor (loop passes in 200 ms divided by 1900) that scales the search's time
    // limits; the program's start sets it from its calibration, tests leave 1.
    double Geschwindigkeitsfaktor = 1.0;
    // The day timetable of the searches (planner/verkettung/Tagesfahrplan.h): made on first use, kept across
    // searches and shared by the copies of this object; it checks itself against the store.
    std::shared_ptr<TTagesfahrplan> Tagesfahrplan = NeuerTagesfahrplan();
    // The matrix of the node files last read by method A (planner/methode_a/AdjazenzMatrixFile.h): kept
    // across searches and shared by the copies of this object; read again when the file changed.
    std::shared_ptr<TGeleseneKnotenMatrix> KnotenMatrix = NeueKnotenMatrix();
    // What the transfer rules answer method A about the rows of the plans (planner/methode_a/
    // UmstiegsTafel.h): kept across searches and shared by the copies of this object; emptied when the
    // rules change.
    std::shared_ptr<TUmstiegsTafel> UmstiegsTafel = NeueUmstiegsTafel();
    // What method A keeps across searches besides (planner/methode_a/ASternVorrat.h): its plan entries,
    // the stops' node numbers and its nodes; shared by the copies of this object; it checks itself
    // against the day timetable, the tafel and the node files.
    std::shared_ptr<QdAStern::TASternVorrat> ASternVorrat = NeuerASternVorrat();
    // The validity label of Version.txt; empty: taken from the global version data when loaded.
    std::string VersionsGeltungszeit;

    // VersionsGeltungszeit, else that of the global version data, else empty.
    std::string Geltungszeit() const;
    // The name of a special day: its NAME in the special-day table, "<Sondertag n>" when none.
    std::string SondertagName(int n) const;
};
