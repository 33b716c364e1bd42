/*
 * Defines the global references to the shared settings and timetable tables, creates every object
 * once and frees them later by rank. Each created object is wrapped in an owner that sets its
 * global reference on construction and sets it back to null on destruction. Parts of the settings
 * object are published the same way, but without being owned. Further calls to
 * GlobaleObjekteAnlegen do nothing until GlobaleObjekteFreigeben has run. That function first
 * clears the colour, symbol and street environments, then destroys the wrappers in ascending rank.
 */
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/InfoGrafiken.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/haltestellen/AbBereichListe.h"
#include "timetable/haltestellen/GleisAngaben.h"
#include "timetable/haltestellen/HStAussprachen.h"
#include "timetable/haltestellen/HaltestellenAusstattungen.h"
#include "timetable/kalender/AnzeigeSchultage.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable/linien/FahrtenTeilstrecken.h"
#include "timetable/linien/LinienInfos.h"
#include "timetable/linien/NachtBusNetzDateien.h"
#include "timetable/umsteigen/StreckenAbkurzungen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/Fensternachrichten.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/druck/TmpFont.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/module/KursGlobalEinstellungen.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable/fussnoten/KomplFussnoten.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/haltestellen/Strassen.h"
#include "timetable/haltestellen/StutzpunktStrecken.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/tarif/Fahrpreise.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"
#include "timetable/tarif/TarifInfoSonderlinien.h"
#include "timetable/tarif/TarifInfoSonderregelungsStrecken.h"
#include "timetable/tarif/TarifInfoTarifzonenErganzungen.h"
#include "timetable/umsteigen/BarrierefreieSpitzumstiege.h"
#include "timetable/umsteigen/DeaktivierbareUmsteigeHaltestellen.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/LinienTabelle.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"
#include "timetable/umsteigen/Umsteigeknoten.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

// Every reference stays null until GlobaleObjekteAnlegen and goes back to null when its wrapper is
// destroyed.
THStPlanNachtBusNetzDateien* HStPlanNachtBusNetzDateien = nullptr;
TLinienInfos* LinienInfos = nullptr;
TEinstiegshinweisUmdrehen* EinstiegshinweisUmdrehen = nullptr;
TEinstiegshinweise* Einstiegshinweise = nullptr;
THStAussprachen* HStAussprachen = nullptr;
TAbBereichListe* AbBereichListe = nullptr;
TSondertage* Sondertage = nullptr;
TStreckenAbkurzungen* StreckenAbkurzungen = nullptr;
TFahrtenTeilstrecken* FahrtenTeilstrecken = nullptr;
TGleisDateien* GleisDateien = nullptr;
TGleisAngaben* GleisAngaben = nullptr;
TFarbTabellen* FarbTabellen = nullptr;
TInfoGrafiken* InfoGrafiken = nullptr;
TAnzeigeSchultage* AnzeigeSchultage = nullptr;
THaltestellenAusstattungen* HaltestellenAusstattungen = nullptr;
TQuoradaKalender* QuoradaKalender = nullptr;
THaltestellen* Haltestellen = nullptr;
TUmsteigezeiten* Umsteigezeiten = nullptr;
TUmstZeitErhohungen* UmstZeitErhohungen = nullptr;
TFussnoten* Fussnoten = nullptr;
TKomplFussnoten* KomplFussnoten = nullptr;
TFahrplanAnmerkungen* FahrplanAnmerkungen = nullptr;
THStPlanVULinien* HStPlanVULinien = nullptr;
TNahbereichsSonderregelungsStrecken* NahbereichsSonderregelungsStrecken = nullptr;
TTeilstreckenSonderregelungsStrecken* TeilstreckenSonderregelungsStrecken = nullptr;
TVerkehrsunternehmenListe* VerkehrsunternehmenListe = nullptr;
TUmsteigeknoten* Umsteigeknoten = nullptr;
TFussnotenPerioden* FussnotenPerioden = nullptr;
TExplizitUmsteigen* ExplizitUmsteigen = nullptr;
TBarrierefreieSpitzumstiege* BarrierefreieSpitzumstiege = nullptr;
TSonderlinien* Sonderlinien = nullptr;
TDeaktivierbareUmsteigeHaltestellen* DeaktivierbareUmsteigeHaltestellen = nullptr;
TLinienMerkmale* LinienMerkmale = nullptr;
TBesondereLinien* BesondereLinien = nullptr;
TFahrpreise* Fahrpreise = nullptr;
TTarifzonenErganzungen* TarifzonenErganzungen = nullptr;
TStutzpunktStrecken* StutzpunktStrecken = nullptr;
THaltestellenTabelle* HaltestellenTabelle = nullptr;
TLinienTabelle* LinienTabelle = nullptr;
TLinienEigenheiten* LinienEigenheiten = nullptr;
TGesamtfahrplan* Gesamtfahrplan = nullptr;
TSpecialCharacters* SpecialCharacters = nullptr;
TTmpFont* TmpFont1 = nullptr;
TTmpFont* TmpFont2 = nullptr;
TTmpFont* TmpFont3 = nullptr;

// Registered window message ids; they are 0 while no objects exist.
std::uint32_t QueryQuoradaRunningAsServer = 0;
std::uint32_t QuoradaIsRunningAsServer = 0;

namespace {

// One global object: it owns the object and points the global reference at it while it lives. Freeing
// runs by rank (1 first); the ranks give the order of freeing, the order of creation is the order of the
// calls below.
class TGlobalesObjekt {
public:
    explicit TGlobalesObjekt(int rang) : Rang(rang) {}
    virtual ~TGlobalesObjekt() = default;
    const int Rang;
};

template <class T>
class TEigenesObjekt : public TGlobalesObjekt {
public:
    // FVerweis refers to the global pointer itself, so assigning to it publishes the object under
    // that global name.
    TEigenesObjekt(T*& verweis, std::unique_ptr<T> objekt, int rang)
        : TGlobalesObjekt(rang), FVerweis(verweis), FObjekt(std::move(objekt)) {
        FVerweis = FObjekt.get();
    }
    // The global is set to null before the object is destroyed, so it is already null while the
    // object's destructor runs.
    ~TEigenesObjekt() override {
        FVerweis = nullptr;
        FObjekt.reset();
    }

private:
    T*& FVerweis;
    std::unique_ptr<T> FObjekt;
};

// A part of another global object published under its own reference; it only resets the reference.
template <class T>
class TVeroeffentlichterTeil : public TGlobalesObjekt {
public:
    // Does not own the part; the part lives inside the object that owns it. Rank 47 puts these
    // ahead of the settings object, which has rank 48, so each reference is cleared before its
    // owner is freed.
    TVeroeffentlichterTeil(T*& verweis, T& teil, int rang) : TGlobalesObjekt(rang), FVerweis(verweis) {
        FVerweis = &teil;
    }
    ~TVeroeffentlichterTeil() override { FVerweis = nullptr; }

private:
    T*& FVerweis;
};

// Function-local statics are constructed on first use, which keeps them independent of the order
// in which other globals start up.
std::vector<std::unique_ptr<TGlobalesObjekt>>& Objekte() {
    static std::vector<std::unique_ptr<TGlobalesObjekt>> objekte;
    return objekte;
}
bool& Angelegt() {
    static bool angelegt = false;
    return angelegt;
}

template <class T, class... Args>
T& Anlegen(T*& verweis, int rang, Args&&... args) {
    // The object is built before its wrapper. If its constructor throws, nothing is added and the
    // reference stays as it was.
    Objekte().push_back(
        std::make_unique<TEigenesObjekt<T>>(verweis, std::make_unique<T>(std::forward<Args>(args)...), rang));
    // The wrapper constructor has already set the reference, so this returns the new object.
    return *verweis;
}

template <class T>
void Veroeffentlichen(T*& verweis, T& teil, int rang) {
    Objekte().push_back(std::make_unique<TVeroeffentlichterTeil<T>>(verweis, teil, rang));
}

}  // namespace

void GlobaleObjekteAnlegen() {
    // The flag is set before creation begins, so a call made during creation does not start a
    // second one.
    if (Angelegt()) return;
    Angelegt() = true;
    // The date format needs no setting here: every conversion uses ProgrammFormat ("d.m.yyyy", "."),
    // which no regional setting of the machine changes.
    QueryQuoradaRunningAsServer = RegisterWindowMessage(QueryServerNachricht);
    QuoradaIsRunningAsServer = RegisterWindowMessage(ServerLaeuftNachricht);

    // In order of creation; the number is the position in the order of freeing.
    TQuoradaEinstellungen& einstellungen = Anlegen(QuoradaEinstellungen, 48);
    Veroeffentlichen(DesktopEinstellungen, einstellungen.Desktop(), 47);
    Veroeffentlichen(GrundEinstellungen, einstellungen.Grund(), 47);
    Veroeffentlichen(ErweiterteEinstellungen, einstellungen.Erweitert(), 47);
    Veroeffentlichen(EditorEinstellungen, einstellungen.Editor(), 47);
    Anlegen(KursGlobalEinstellungen, 46);
    Veroeffentlichen(BPVEinstellungen, einstellungen.BPV(), 47);
    Veroeffentlichen(DINOEinstellungen, einstellungen.DINO(), 47);
    Anlegen(QuoradaKalender, 45);
    // Umsteigezeiten, Einstiegshinweise, GleisAngaben and Gesamtfahrplan receive this pointer.
    // Their ranks (43, 25, 13, 4) are all below 44, so each is freed before Haltestellen.
    THaltestellen* haltestellen = &Anlegen(Haltestellen, 44);
    Anlegen(Umsteigezeiten, 43, haltestellen);
    Anlegen(UmstZeitErhohungen, 42);
    Anlegen(Fussnoten, 41);
    Anlegen(KomplFussnoten, 40);
    Anlegen(FahrplanAnmerkungen, 39);
    Anlegen(HStPlanNachtBusNetzDateien, 38);
    Anlegen(HStPlanVULinien, 37);
    Anlegen(NahbereichsSonderregelungsStrecken, 35);
    Anlegen(TeilstreckenSonderregelungsStrecken, 36);
    Anlegen(VerkehrsunternehmenListe, 34);
    Anlegen(Linienliste, 33);
    Anlegen(Umsteigeknoten, 32);
    Anlegen(LinienInfos, 29);
    Anlegen(FussnotenPerioden, 31);
    Anlegen(ExplizitUmsteigen, 30);
    Anlegen(EinstiegshinweisUmdrehen, 26);
    Anlegen(Einstiegshinweise, 25, haltestellen);
    Anlegen(BarrierefreieSpitzumstiege, 28);
    Anlegen(HStAussprachen, 27);
    Anlegen(AbBereichListe, 24);
    Anlegen(Sondertage, 23);
    Anlegen(Sonderlinien, 22);
    Anlegen(DeaktivierbareUmsteigeHaltestellen, 21);
    Anlegen(LinienMerkmale, 20);
    Anlegen(BesondereLinien, 19);
    Anlegen(StreckenAbkurzungen, 18);
    Anlegen(FahrtenTeilstrecken, 17);
    Anlegen(Fahrpreise, 16);
    Anlegen(TarifzonenErganzungen, 15);
    Anlegen(GleisDateien, 14);
    Anlegen(GleisAngaben, 13, haltestellen);
    Anlegen(FarbTabellen, 12);
    Anlegen(InfoGrafiken, 10);
    Anlegen(AnzeigeSchultage, 11);
    Anlegen(HaltestellenAusstattungen, 9);
    Anlegen(StutzpunktStrecken, 8);
    Anlegen(HaltestellenTabelle, 7);
    Anlegen(LinienTabelle, 6);
    Anlegen(LinienEigenheiten, 5);
    Anlegen(Gesamtfahrplan, 4, haltestellen);
    Anlegen(SpecialCharacters, 3);
    Anlegen(TmpFont1, 2);
    Anlegen(TmpFont2, 1);
    Anlegen(TmpFont3, 1);

    // The colour and symbol routines read these.
    FarbUmgebung = {FarbTabellen, GrundEinstellungen, ErweiterteEinstellungen};
    SymbolUmgebung = {TmpFont1, TmpFont2, SpecialCharacters};
}

void GlobaleObjekteFreigeben() {
    if (!Angelegt()) return;
    // Cleared before anything is freed, so no colour, symbol or street routine keeps a pointer to
    // a freed object.
    FarbUmgebung = {};
    SymbolUmgebung = {};
    StrassenUmgebung.HaltestellenTabelle = nullptr;  // the street readers keep no freed table
    auto& objekte = Objekte();
    // stable_sort keeps creation order within a rank, so TmpFont2 is freed before TmpFont3.
    std::stable_sort(objekte.begin(), objekte.end(),
                     [](const auto& a, const auto& b) { return a->Rang < b->Rang; });
    for (auto& objekt : objekte) objekt.reset();
    objekte.clear();
    QueryQuoradaRunningAsServer = 0;
    QuoradaIsRunningAsServer = 0;
    // Resetting the flag lets GlobaleObjekteAnlegen create everything again.
    Angelegt() = false;
}

bool GlobaleObjekteAngelegt() {
    return Angelegt();
}
