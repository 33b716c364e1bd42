/*
 * Creates one set of timetable system objects in a single heap block owned by
 * TFahrplansystemObjekteBesitz, and publishes their addresses as a TFahrplansystemObjekte for the
 * loader. Because the block sits behind a unique_ptr, the addresses stay fixed for the owner's
 * life. The objects are destroyed together with the owner, so the pointers handed out must not be
 * used after it is gone.
 */
#include "shell/FahrplansystemObjekte.h"

#include "foundation/QDSRecordTypen.h"
#include "foundation/Sonderzeichentabelle.h"
#include "timetable/BarrierefreieSpitzumstiege.h"
#include "timetable/Betreiber.h"
#include "timetable/DeaktivierbareUmsteigeHaltestellen.h"
#include "timetable/ExplizitUmsteigen.h"
#include "timetable/FahrplanAnmerkungen.h"
#include "timetable/Fahrpreise.h"
#include "timetable/Fussnoten.h"
#include "timetable/FussnotenPerioden.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/Haltestellen.h"
#include "timetable/HaltestellenTabelle.h"
#include "timetable/KomplFussnoten.h"
#include "timetable/Linien.h"
#include "timetable/LinienTabelle.h"
#include "timetable/QuoradaKalender.h"
#include "timetable/StutzpunktStrecken.h"
#include "timetable/TarifInfoBesondereLinien.h"
#include "timetable/TarifInfoLinienMerkmale.h"
#include "timetable/TarifInfoSonderlinien.h"
#include "timetable/TarifInfoSonderregelungsStrecken.h"
#include "timetable/TarifInfoTarifzonenErganzungen.h"
#include "timetable/Umsteigeknoten.h"
#include "timetable/Umsteigezeiten.h"

// Members are constructed in declaration order. Haltestellen comes before Umsteigezeiten and
// Gesamtfahrplan, which receive its address at construction, so it already exists when they are
// built.
struct TFahrplansystemObjekteBesitz::TBesitz {
    TQuoradaKalender Kalender;
    THaltestellen Haltestellen;
    TLinienliste Linienliste;
    TVerkehrsunternehmenListe Verkehrsunternehmen;
    TStutzpunktStrecken StutzpunktStrecken;
    TUmsteigezeiten Umsteigezeiten{&Haltestellen};
    TExplizitUmsteigen ExplizitUmsteigen;
    TFussnotenPerioden FussnotenPerioden;
    TUmsteigeknoten Umsteigeknoten;
    TFussnoten Fussnoten;
    TKomplFussnoten KomplFussnoten;
    // Each record list is given the creator function for its own record type, so the records it
    // makes have that type.
    TQDSSondertage Sondertage{0, &QDSRecErzeugen<TQDSSondertag>};
    TFahrplanAnmerkungen FahrplanAnmerkungen;
    TQDSHStPlanNachtBusNetzDateien HStPlanNachtBusNetzDateien;
    THStPlanVULinien HStPlanVULinien;
    TQDSAnzeigeSchultage AnzeigeSchultage{0, &QDSRecErzeugen<TQDSAnzeigeSchultag>};
    TNahbereichsSonderregelungsStrecken NahbereichsSonderregelungsStrecken;
    TTeilstreckenSonderregelungsStrecken TeilstreckenSonderregelungsStrecken;
    TBarrierefreieSpitzumstiege BarrierefreieSpitzumstiege;
    TFahrpreise Fahrpreise;
    TLinienMerkmale LinienMerkmale;
    TTarifzonenErganzungen TarifzonenErganzungen;
    TSonderlinien Sonderlinien;
    TDeaktivierbareUmsteigeHaltestellen DeaktivierbareUmsteigeHaltestellen;
    TBesondereLinien BesondereLinien;
    TQDSInfoGrafiken InfoGrafiken{0, &QDSRecErzeugen<TQDSInfoGrafik>};
    TLinienTabelle LinienTabelle;
    TLinienEigenheiten LinienEigenheiten;
    THaltestellenTabelle HaltestellenTabelle;
    // Members are destroyed in reverse order, so this dependent of Haltestellen is destroyed
    // before Haltestellen.
    TGesamtfahrplan Gesamtfahrplan{&Haltestellen};
    TSpecialCharacters Sonderzeichen;
};

// The block is created in the initializer, then each pointer is taken from it. The braces fill the
// fields of TFahrplansystemObjekte by position, so this list must follow that struct's field order
// exactly.
TFahrplansystemObjekteBesitz::TFahrplansystemObjekteBesitz() : FBesitz(std::make_unique<TBesitz>()) {
    TBesitz& b = *FBesitz;
    FObjekte = {&b.Kalender,
                &b.Haltestellen,
                &b.Linienliste,
                &b.Verkehrsunternehmen,
                &b.StutzpunktStrecken,
                &b.Umsteigezeiten,
                &b.ExplizitUmsteigen,
                &b.FussnotenPerioden,
                &b.Umsteigeknoten,
                &b.Fussnoten,
                &b.KomplFussnoten,
                &b.Sondertage,
                &b.FahrplanAnmerkungen,
                &b.HStPlanNachtBusNetzDateien,
                &b.HStPlanVULinien,
                &b.AnzeigeSchultage,
                &b.NahbereichsSonderregelungsStrecken,
                &b.TeilstreckenSonderregelungsStrecken,
                &b.BarrierefreieSpitzumstiege,
                &b.Fahrpreise,
                &b.LinienMerkmale,
                &b.TarifzonenErganzungen,
                &b.Sonderlinien,
                &b.DeaktivierbareUmsteigeHaltestellen,
                &b.BesondereLinien,
                &b.InfoGrafiken,
                &b.LinienTabelle,
                &b.LinienEigenheiten,
                &b.HaltestellenTabelle,
                &b.Gesamtfahrplan,
                &b.Sonderzeichen};
}

// The destructor is defined here, where TBesitz is complete, because unique_ptr needs the full
// type to destroy it.
TFahrplansystemObjekteBesitz::~TFahrplansystemObjekteBesitz() = default;
