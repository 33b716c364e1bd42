#pragma once
// The global objects of the timetable system: the settings (settings/ablage/GlobaleEinstellungen.h), the calendar,
// the stop list, the side tables, the transfer tables, the whole-timetable store and the printing objects.
// GlobaleObjekteAnlegen creates all of them once at start, empty (the loader fills them; the settings are
// loaded right after), and GlobaleObjekteFreigeben frees them once at the end; between the two every
// reference below is valid and never replaced. Objects that keep the stop list get the global one. Nobody
// else frees them; tests create and free them through the same two routines.
//
// The creation also registers the two window messages of the server query and keeps their numbers.
// The date format of the run is fixed (ProgrammFormat: "d.m.yyyy", separator "."), whatever the
// machine's locale.
#include <cstdint>

#include "settings/ablage/GlobaleEinstellungen.h"  // the settings' global objects
#include "timetable/linien/Linien.h"               // Linienliste

class TQuoradaKalender;
class THaltestellen;
class TUmsteigezeiten;
class TUmstZeitErhohungen;
class TFussnoten;
class TKomplFussnoten;
class TFahrplanAnmerkungen;
class THStPlanVULinien;
class TNahbereichsSonderregelungsStrecken;
class TTeilstreckenSonderregelungsStrecken;
class TVerkehrsunternehmenListe;
class TUmsteigeknoten;
class TFussnotenPerioden;
class TExplizitUmsteigen;
class TBarrierefreieSpitzumstiege;
class TSonderlinien;
class TDeaktivierbareUmsteigeHaltestellen;
class TLinienMerkmale;
class TBesondereLinien;
class TFahrpreise;
class TTarifzonenErganzungen;
class TStutzpunktStrecken;
class THaltestellenTabelle;
class TLinienTabelle;
class TLinienEigenheiten;
class TGesamtfahrplan;
class TSpecialCharacters;
class TTmpFont;
class THStPlanNachtBusNetzDateien;
class TLinienInfos;
class TEinstiegshinweisUmdrehen;
class TEinstiegshinweise;
class THStAussprachen;
class TAbBereichListe;
class TSondertage;
class TStreckenAbkurzungen;
class TFahrtenTeilstrecken;
class TGleisDateien;
class TGleisAngaben;
class TFarbTabellen;
class TInfoGrafiken;
class TAnzeigeSchultage;
class THaltestellenAusstattungen;

extern TQuoradaKalender* QuoradaKalender;
extern THaltestellen* Haltestellen;
extern TUmsteigezeiten* Umsteigezeiten;
extern TUmstZeitErhohungen* UmstZeitErhohungen;
extern TFussnoten* Fussnoten;
extern TKomplFussnoten* KomplFussnoten;
extern TFahrplanAnmerkungen* FahrplanAnmerkungen;
extern THStPlanVULinien* HStPlanVULinien;
extern TNahbereichsSonderregelungsStrecken* NahbereichsSonderregelungsStrecken;
extern TTeilstreckenSonderregelungsStrecken* TeilstreckenSonderregelungsStrecken;
extern TVerkehrsunternehmenListe* VerkehrsunternehmenListe;
// The line list is Linienliste (timetable/linien/Linien.h).
extern TUmsteigeknoten* Umsteigeknoten;
extern TFussnotenPerioden* FussnotenPerioden;
extern TExplizitUmsteigen* ExplizitUmsteigen;
extern TBarrierefreieSpitzumstiege* BarrierefreieSpitzumstiege;
extern TSonderlinien* Sonderlinien;
extern TDeaktivierbareUmsteigeHaltestellen* DeaktivierbareUmsteigeHaltestellen;
extern TLinienMerkmale* LinienMerkmale;
extern TBesondereLinien* BesondereLinien;
extern TFahrpreise* Fahrpreise;
extern TTarifzonenErganzungen* TarifzonenErganzungen;
extern TStutzpunktStrecken* StutzpunktStrecken;
extern THaltestellenTabelle* HaltestellenTabelle;
extern TLinienTabelle* LinienTabelle;
extern TLinienEigenheiten* LinienEigenheiten;
extern TGesamtfahrplan* Gesamtfahrplan;
extern TSpecialCharacters* SpecialCharacters;
extern TTmpFont* TmpFont1;
extern TTmpFont* TmpFont2;
extern TTmpFont* TmpFont3;  // the marks font that stands in for "Wingdings" (SYSTEM\QDZEICH.TTF)
extern THStPlanNachtBusNetzDateien* HStPlanNachtBusNetzDateien;
extern TLinienInfos* LinienInfos;
extern TEinstiegshinweisUmdrehen* EinstiegshinweisUmdrehen;
extern TEinstiegshinweise* Einstiegshinweise;
extern THStAussprachen* HStAussprachen;
extern TAbBereichListe* AbBereichListe;
extern TSondertage* Sondertage;
extern TStreckenAbkurzungen* StreckenAbkurzungen;
extern TFahrtenTeilstrecken* FahrtenTeilstrecken;
extern TGleisDateien* GleisDateien;
extern TGleisAngaben* GleisAngaben;
extern TFarbTabellen* FarbTabellen;
extern TInfoGrafiken* InfoGrafiken;
extern TAnzeigeSchultage* AnzeigeSchultage;
extern THaltestellenAusstattungen* HaltestellenAusstattungen;

// The names of the two messages of the server query, registered in-process (there is no server mode),
// and their numbers.
inline constexpr const char* QueryServerNachricht = "QueryQuoradaRunningAsServer";
inline constexpr const char* ServerLaeuftNachricht = "QuoradaIsRunningAsServer";
extern std::uint32_t QueryQuoradaRunningAsServer;
extern std::uint32_t QuoradaIsRunningAsServer;

// Once per run, after the version data and the program folder are known and before any window exists.
// A second call does nothing.
void GlobaleObjekteAnlegen();
// Once per run, after the windows are gone and the settings are saved: frees every object, those that
// keep the stop list before the stop list, the settings last, and sets every reference to nullptr. A
// second call (or one without a creation) does nothing.
void GlobaleObjekteFreigeben();
// True between the two routines.
bool GlobaleObjekteAngelegt();
