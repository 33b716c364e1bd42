#pragma once
// The objects of the timetable system that the loader fills, as references (not owned). The program
// hands in its global objects; tests and tools may hand in objects of their own.
//
// TFahrplansystemObjekteBesitz creates and owns one set of them. The program uses it only until the
// timetable system's global objects are created by their one routine; then the references point there.
#include <memory>

class TLinienliste;
class THaltestellen;
class TVerkehrsunternehmenListe;
class TStutzpunktStrecken;
class TUmsteigezeiten;
class TExplizitUmsteigen;
class TFussnotenPerioden;
class TUmsteigeknoten;
class TFussnoten;
class TKomplFussnoten;
class TQDSSondertage;
class TFahrplanAnmerkungen;
class TQDSHStPlanNachtBusNetzDateien;
class THStPlanVULinien;
class TQDSAnzeigeSchultage;
class TNahbereichsSonderregelungsStrecken;
class TTeilstreckenSonderregelungsStrecken;
class TBarrierefreieSpitzumstiege;
class TFahrpreise;
class TLinienMerkmale;
class TTarifzonenErganzungen;
class TSonderlinien;
class TDeaktivierbareUmsteigeHaltestellen;
class TBesondereLinien;
class TQDSInfoGrafiken;
class TLinienTabelle;
class TLinienEigenheiten;
class THaltestellenTabelle;
class TGesamtfahrplan;
class TSpecialCharacters;
class TQuoradaKalender;

struct TFahrplansystemObjekte {
    TQuoradaKalender* Kalender = nullptr;
    THaltestellen* Haltestellen = nullptr;
    TLinienliste* Linienliste = nullptr;
    TVerkehrsunternehmenListe* Verkehrsunternehmen = nullptr;
    TStutzpunktStrecken* StutzpunktStrecken = nullptr;
    TUmsteigezeiten* Umsteigezeiten = nullptr;
    TExplizitUmsteigen* ExplizitUmsteigen = nullptr;
    TFussnotenPerioden* FussnotenPerioden = nullptr;
    TUmsteigeknoten* Umsteigeknoten = nullptr;
    TFussnoten* Fussnoten = nullptr;
    TKomplFussnoten* KomplFussnoten = nullptr;
    TQDSSondertage* Sondertage = nullptr;
    TFahrplanAnmerkungen* FahrplanAnmerkungen = nullptr;
    TQDSHStPlanNachtBusNetzDateien* HStPlanNachtBusNetzDateien = nullptr;
    THStPlanVULinien* HStPlanVULinien = nullptr;
    TQDSAnzeigeSchultage* AnzeigeSchultage = nullptr;
    TNahbereichsSonderregelungsStrecken* NahbereichsSonderregelungsStrecken = nullptr;
    TTeilstreckenSonderregelungsStrecken* TeilstreckenSonderregelungsStrecken = nullptr;
    TBarrierefreieSpitzumstiege* BarrierefreieSpitzumstiege = nullptr;
    TFahrpreise* Fahrpreise = nullptr;
    TLinienMerkmale* LinienMerkmale = nullptr;
    TTarifzonenErganzungen* TarifzonenErganzungen = nullptr;
    TSonderlinien* Sonderlinien = nullptr;
    TDeaktivierbareUmsteigeHaltestellen* DeaktivierbareUmsteigeHaltestellen = nullptr;
    TBesondereLinien* BesondereLinien = nullptr;
    TQDSInfoGrafiken* InfoGrafiken = nullptr;
    TLinienTabelle* LinienTabelle = nullptr;
    TLinienEigenheiten* LinienEigenheiten = nullptr;
    THaltestellenTabelle* HaltestellenTabelle = nullptr;
    TGesamtfahrplan* Gesamtfahrplan = nullptr;
    TSpecialCharacters* Sonderzeichen = nullptr;
};

class TFahrplansystemObjekteBesitz {
public:
    TFahrplansystemObjekteBesitz();
    ~TFahrplansystemObjekteBesitz();
    TFahrplansystemObjekteBesitz(const TFahrplansystemObjekteBesitz&) = delete;
    TFahrplansystemObjekteBesitz& operator=(const TFahrplansystemObjekteBesitz&) = delete;

    const TFahrplansystemObjekte& Objekte() const { return FObjekte; }

private:
    struct TBesitz;
    std::unique_ptr<TBesitz> FBesitz;
    TFahrplansystemObjekte FObjekte;
};
