/*
 * Gives the journey planner its view of the loaded system by assigning each global timetable
 * table, each settings object and the calibrated speed factor to the matching member of
 * TPlanerUmgebung. The planner then reads everything through that one structure rather than
 * through the globals.
 */
#include "shell/start/PlanerUmgebungBinden.h"

#include "planner/grund/PlanerUmgebung.h"
#include "shell/start/Programmwerte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/kalender/Sondertage.h"

// Every member is assigned from its global as it stands at the call. Nothing here checks that the
// loader or the calibration has already run.
void PlanerUmgebungBinden(TPlanerUmgebung& u) {
    u.Kalender = QuoradaKalender;
    u.Haltestellen = Haltestellen;
    u.Sonderlinien = Sonderlinien;
    u.Sondertage = Sondertage;
    u.Fussnoten = Fussnoten;
    u.HStTabelle = HaltestellenTabelle;
    u.LinienTabelle = LinienTabelle;
    u.Gesamtfahrplan = Gesamtfahrplan;
    u.ExplizitUmsteigen = ExplizitUmsteigen;
    u.UmstZeitErhohungen = UmstZeitErhohungen;
    u.DeakUmsteigeHSt = DeaktivierbareUmsteigeHaltestellen;
    u.Umsteigezeiten = Umsteigezeiten;
    u.Einstiegshinweise = Einstiegshinweise;
    u.EinstiegshinweisUmdrehen = EinstiegshinweisUmdrehen;
    u.BarrierefreieSpitzumstiege = BarrierefreieSpitzumstiege;
    u.LinienMerkmale = LinienMerkmale;
    u.GleisAngaben = GleisAngaben;
    u.BesondereLinien = BesondereLinien;
    u.LinienEigenheiten = LinienEigenheiten;
    u.StreckenAbkurzungen = StreckenAbkurzungen;
    u.Grundeinstellungen = GrundEinstellungen;
    u.Desktop = DesktopEinstellungen;
    u.Erweitert = ErweiterteEinstellungen;
    u.Geschwindigkeitsfaktor = Geschwindigkeitsfaktor;
}
