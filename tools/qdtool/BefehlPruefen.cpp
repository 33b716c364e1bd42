// qdtool check DIR: loads every side file of the transfer rules, the tariff information, the fares, the
// stop tariff data, the boarding hints, departure areas, platforms, colour tables, the further system
// tables, the stop equipment, the holiday scheme DATA\FEIERTAG.fts, the street files and the transfer tables with the system's own reader and prints, per
// file (per reader for TARIFINF.LST), "ok <file>" with what it holds, or "FEHLER <file>: " and the
// reader's German message. An error message shown by a reader counts as a failure too. Exit code 1 when
// any file failed. Nothing is written.
#include <functional>
#include <set>

#include "foundation/Dateien.h"
#include "foundation/Fehler.h"
#include "foundation/MyStringList.h"
#include "foundation/Pfade.h"
#include "settings/ErweiterteEinstellungen.h"
#include "timetable/AbBereichListe.h"
#include "timetable/AnzeigeSchultage.h"
#include "timetable/BarrierefreieSpitzumstiege.h"
#include "timetable/Einstiegshinweise.h"
#include "timetable/FahrtenTeilstrecken.h"
#include "timetable/FarbTabellen.h"
#include "timetable/FeiertagDefs.h"
#include "timetable/GleisAngaben.h"
#include "timetable/HStAussprachen.h"
#include "timetable/HaltestellenAusstattungen.h"
#include "timetable/InfoGrafiken.h"
#include "timetable/LinienInfos.h"
#include "timetable/NachtBusNetzDateien.h"
#include "timetable/Sondertage.h"
#include "timetable/StreckenAbkurzungen.h"
#include "timetable/DeaktivierbareUmsteigeHaltestellen.h"
#include "timetable/ExplizitUmsteigen.h"
#include "timetable/Fahrpreise.h"
#include "timetable/Haltestellen.h"
#include "timetable/HaltestellenTabelle.h"
#include "timetable/LinienTabelle.h"
#include "timetable/Strassen.h"
#include "timetable/TarifInfo.h"
#include "timetable/TarifInfoBesondereLinien.h"
#include "timetable/TarifInfoLinienMerkmale.h"
#include "timetable/TarifInfoSonderlinien.h"
#include "timetable/TarifInfoSonderregelungsStrecken.h"
#include "timetable/TarifInfoTarifzonenErganzungen.h"
#include "timetable/TarifPunkt.h"
#include "timetable/Umsteigeknoten.h"
#include "timetable/Umsteigezeiten.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemOrdner.h"

namespace {

// The street environment of the folder for the time of the command.
class TStrassenUmgebungSetzen {
public:
    TStrassenUmgebungSetzen(const std::string& ordner, const THaltestellenTabelle* tabelle)
        : FVorher(StrassenUmgebung) {
        StrassenUmgebung.Ordner = ordner;
        StrassenUmgebung.HaltestellenTabelle = tabelle;
    }
    ~TStrassenUmgebungSetzen() { StrassenUmgebung = FVorher; }
    TStrassenUmgebungSetzen(const TStrassenUmgebungSetzen&) = delete;
    TStrassenUmgebungSetzen& operator=(const TStrassenUmgebungSetzen&) = delete;

private:
    TStrassenUmgebung FVorher;
};

class TPruefung {
public:
    explicit TPruefung(const TSystemOrdner& ordner) : FOrdner(ordner) {}

    // Runs the reader of a file; it returns what the file holds.
    void Datei(const std::string& pfad, const std::function<std::string()>& lesen,
               const std::string& teil = {}) {
        const std::string name = pfad.compare(0, FOrdner.Ordner.size(), FOrdner.Ordner) == 0
                                     ? pfad.substr(FOrdner.Ordner.size())
                                     : pfad;
        const std::string bezeichnung = name + (teil.empty() ? "" : " [" + teil + "]");
        const int meldungenVorher = KonsolenFehlerAnzahl();
        try {
            const std::string inhalt = lesen();
            if (KonsolenFehlerAnzahl() != meldungenVorher) {
                AusgabeZeile("FEHLER " + bezeichnung + ": Fehlermeldung beim Lesen (siehe oben)");
                ++FFehler;
            } else {
                AusgabeZeile("ok " + bezeichnung + (inhalt.empty() ? "" : " (" + inhalt + ")"));
            }
        } catch (const EQdException& e) {
            AusgabeZeile("FEHLER " + bezeichnung + ": " + e.Message);
            ++FFehler;
        }
    }

    int Fehler() const { return FFehler; }

private:
    const TSystemOrdner& FOrdner;
    int FFehler = 0;
};

std::string Anzahl(int n, const char* was) {
    return std::to_string(n) + " " + was;
}

// The side tables of boarding hints, departure areas, platforms, colours, the further system tables,
// the stop equipment and the holiday scheme. Optional files are checked only when present.
void SeitentabellenPruefen(TPruefung& pruefung, const TSystemOrdner& ordner, const THaltestellen& haltestellen) {
    const auto optional = [&](const std::string& pfad, const std::function<std::string()>& lesen) {
        if (DateiExistiert(pfad)) pruefung.Datei(pfad, lesen);
    };
    pruefung.Datei(ordner.Listen + "EINSTEIG.LST", [&] {
        TEinstiegshinweise t(&haltestellen);
        t.LoadFromFile(ordner.Listen + "EINSTEIG.LST");
        return Anzahl(t.Count(), "Hinweise");
    });
    optional(ordner.Listen + "ABBER.LST", [&] {
        TAbBereichListe t;
        t.LoadFromFile(ordner.Listen + "ABBER.LST");
        return Anzahl(t.Count(), "Abfahrtsbereiche");
    });
    pruefung.Datei(ordner.Listen + "EINHUMDR.LST", [&] {
        TEinstiegshinweisUmdrehen t;
        t.LoadFromFile(ordner.Listen + "EINHUMDR.LST");
        return Anzahl(t.Count(), "Linien");
    });
    pruefung.Datei(ordner.Listen + "SHORTCUT.LST", [&] {
        TStreckenAbkurzungen t;
        t.LoadFromFile(ordner.Listen + "SHORTCUT.LST");
        return Anzahl(t.Count(), "Abkürzungen");
    });
    pruefung.Datei(ordner.Listen + "SONDERTG.LST", [&] {
        TSondertage t;
        t.Load(ordner.Listen + "SONDERTG.LST");
        return Anzahl(t.Count(), "Sondertage");
    });
    optional(ordner.Listen + "LININFO.LST", [&] {
        TLinienInfos t;
        t.LoadFromFile(ordner.Listen + "LININFO.LST");
        return Anzahl(t.Count(), "Linieninformationen");
    });
    optional(ordner.Daten + "GLDAT.TXT", [&] {
        TGleisDateien dateien;
        dateien.LoadFromFile(ordner.Daten + "GLDAT.TXT");
        TGleisAngaben angaben(&haltestellen);
        angaben.DateienLesen(ordner.Daten, dateien);
        return Anzahl(dateien.Count(), "Gleisdateien, ") + Anzahl(angaben.Count(), "Gleisangaben");
    });
    pruefung.Datei(ordner.Daten + "FARBSYS.TXT", [&] {
        TFarbTabellen t;
        t.LoadFromFiles(ordner.Daten + "FARBSYS.TXT", ordner.Daten + "FARBUSR.TXT");
        return Anzahl(t.SystemFarben.Count(), "Systemfarben, ") + Anzahl(t.BenutzerFarben.Count(), "Benutzerfarben");
    });
    optional(ordner.Daten + "HSTPNBUSNETZ.TXT", [&] {
        THStPlanNachtBusNetzDateien t;
        t.LoadFromFile(ordner.Daten + "HSTPNBUSNETZ.TXT");
        return Anzahl(t.Count(), "Netzpläne");
    });
    pruefung.Datei(ordner.Daten + "GRAFINFO.TXT", [&] {
        TInfoGrafiken t;
        t.Load(ordner.Daten + "GRAFINFO.TXT");
        return Anzahl(t.Count(), "Informationsgrafiken");
    });
    pruefung.Datei(ordner.Daten + "SCHULTG.TXT", [&] {
        TAnzeigeSchultage t;
        t.Load(ordner.Daten + "SCHULTG.TXT");
        return Anzahl(t.Count(), "Schultage");
    });
    optional(ordner.Daten + "FahrtTs.dat", [&] {
        TFahrtenTeilstrecken t;
        t.LoadFromFile(ordner.Daten + "FahrtTs.dat");
        return Anzahl(t.Count(), "Teilstrecken");
    });
    optional(ordner.Daten + "AUSSPRACHE.TXT", [&] {
        THStAussprachen t;
        t.LoadFromFile(ordner.Daten + "AUSSPRACHE.TXT");
        return Anzahl(t.Count(), "Aussprachen");
    });
    pruefung.Datei(ordner.Daten + "HSTEIGEN.TXT", [&] {
        THaltestellenAusstattungen t;
        t.LoadFromFile(ordner.Daten + "HSTEIGEN.TXT");
        int eigenschaften = 0;
        for (const THaltestellenAusstattung* a : t) eigenschaften += a->Count();
        return Anzahl(t.Count(), "Haltestellen, ") + Anzahl(eigenschaften, "Eigenschaften");
    });
    optional(ordner.Daten + "FEIERTAG.fts", [&] {
        TFeiertagDefs t;
        t.LoadFromFile(ordner.Daten + "FEIERTAG.fts");
        return Anzahl(t.Count(), "Regeln");
    });
}

}  // namespace

int BefehlPruefen(const TBefehlsArgumente& argumente) {
    if (argumente.size() != 1) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const TSystemOrdner ordner = SystemOrdner(argumente[0]);
    THaltestellen haltestellen;
    haltestellen.LoadFromFile(ordner.Listen + HaltestellenListenMuster);
    TPruefung pruefung(ordner);

    pruefung.Datei(ordner.Listen + "UMSTZEIT.LST", [&] {
        TUmsteigezeiten t(&haltestellen);
        t.LoadFromFile(ordner.Listen + "UMSTZEIT.LST");
        return Anzahl(t.Count(), "Regeln");
    });
    pruefung.Datei(ordner.Listen + "UMSTKNOT.LST", [&] {
        TUmsteigeknoten t;
        t.LoadFromFile(ordner.Listen + "UMSTKNOT.LST");
        return Anzahl(t.Count(), "Knoten");
    });
    pruefung.Datei(ordner.Listen + "EXPLUMST.LST", [&] {
        TExplizitUmsteigen t;
        t.LoadFromFile(ordner.Listen + "EXPLUMST.LST");
        return Anzahl(t.Count(), "Linienpaare");
    });
    pruefung.Datei(ordner.Listen + "SPITZUM.LST", [&] {
        TBarrierefreieSpitzumstiege t;
        t.LoadFromFile(ordner.Listen + "SPITZUM.LST");
        return Anzahl(t.Count(), "Spitzumstiege");
    });

    const std::string tarifInfo = TarifInfoDateiPfad(ordner.Listen);
    pruefung.Datei(
        tarifInfo,
        [&] {
            TBesondereLinien t;
            t.LoadFromFile(tarifInfo);
            return Anzahl(t.SchnelleLinien.Count(), "schnelle, ") +
                   Anzahl(t.ZentraleLinien.Count(), "zentrale, ") +
                   Anzahl(t.Aussenlinien.Count(), "Außenlinien, ") +
                   Anzahl(t.Zubringerlinien.Count(), "Zubringer");
        },
        "Besondere Linien");
    pruefung.Datei(
        tarifInfo,
        [&] {
            TLinienMerkmale t;
            t.LoadFromFile(tarifInfo);
            return Anzahl(t.Count(), "Linien");
        },
        "Linienmerkmale");
    pruefung.Datei(
        tarifInfo,
        [&] {
            TSonderlinien t;
            t.LoadFromFile(tarifInfo);
            return Anzahl(t.Count(), "Sonderlinien");
        },
        "Sonderlinien");
    pruefung.Datei(
        tarifInfo,
        [&] {
            TDeaktivierbareUmsteigeHaltestellen t;
            t.LoadFromFile(tarifInfo);
            return Anzahl(t.Count(), "Haltestellen");
        },
        "Deaktivierbare Umsteigehaltestellen");
    pruefung.Datei(
        tarifInfo,
        [&] {
            TTarifzonenErganzungen t;
            t.LoadFromFile(tarifInfo);
            return Anzahl(t.Count(), "Ergänzungen");
        },
        "Freie Tarifzonen");
    pruefung.Datei(
        tarifInfo,
        [&] {
            TNahbereichsSonderregelungsStrecken t;
            t.LoadFromFile(tarifInfo);
            return Anzahl(t.Count(), "Strecken");
        },
        "Nahbereichssonderregelungsstrecken");
    pruefung.Datei(
        tarifInfo,
        [&] {
            TTeilstreckenSonderregelungsStrecken t;
            t.LoadFromFile(tarifInfo);
            return Anzahl(t.Count(), "Strecken");
        },
        "Teilstreckensonderregelungsstrecken");

    pruefung.Datei(ordner.Listen + TFahrpreise::DateiName, [&] {
        TFahrpreise t;
        t.AusListenordnerLaden(ordner.Listen);
        return Anzahl(t.Count(), "Zeilen") + ", " + t.StandText(1);
    });
    pruefung.Datei(ordner.Daten + "HStTarif.dat", [&] {
        haltestellen.LoadTarifdaten(ordner.Daten + "HStTarif.dat");
        int n = 0;
        for (int i = 1; i < haltestellen.Count(); ++i)
            if (haltestellen[i] && haltestellen[i]->Tarifpunkt) ++n;
        return Anzahl(n, "Haltestellen mit Tarifdaten");
    });

    SeitentabellenPruefen(pruefung, ordner, haltestellen);

    THaltestellenTabelle haltestellenTabelle;
    pruefung.Datei(ordner.Tabellen + "HALTSTEL.TAB", [&] {
        haltestellenTabelle.LoadFromFile(ordner.Tabellen + "HALTSTEL.TAB");
        return Anzahl(haltestellenTabelle.Count(), "Haltestellen");
    });
    pruefung.Datei(ordner.Tabellen + "LINIEN.TAB", [&] {
        TLinienTabelle t;
        t.LoadFromFile(ordner.Tabellen + "LINIEN.TAB");
        return Anzahl(t.Count(), "Linien");
    });

    const TStrassenUmgebungSetzen umgebung(ordner.Strassen, &haltestellenTabelle);
    pruefung.Datei(ordner.Strassen + "STTEILE.TXT", [&] {
        TMyStringList zeilen;
        zeilen.SetText(GanzeDateiLesen(ordner.Strassen + "STTEILE.TXT"));
        return Anzahl(zeilen.Count(), "Stadtteile");
    });
    // Every street file that exists: each entry decoded, the first one read as a place.
    std::set<std::string> staemme;
    for (int kategorie = 2; kategorie <= 9; ++kategorie) {
        const std::string stamm = StrDateiStamm(kategorie);
        const std::string datei = ordner.Strassen + stamm + ".STR";
        if (!staemme.insert(stamm).second || !DateiExistiert(datei)) continue;
        pruefung.Datei(datei, [&] {
            TStrDatei str(datei);
            for (std::int32_t n = 1; n < str.Anzahl(); ++n) str.Lesen(n);
            std::string inhalt = Anzahl(str.Anzahl() - 1, "Einträge");
            if (str.Anzahl() > 1) {
                TStrInfo ort(&haltestellen);
                ort.LoadFromSTR(1, kategorie);
                inhalt += ", 1: " + ort.GetName() + ", " + ort.PLZOrt + ", " +
                          Anzahl(ort.Haltestellen.Count(), "Haltestellen");
            }
            return inhalt;
        });
    }
    return pruefung.Fehler() > 0 ? 1 : 0;
}
