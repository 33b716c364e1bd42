// qd_beispiel: writes the timetable system of a fictional region into a folder, with the system's own
// writers, so that quorada starts on it and tests and benchmarks have data.
//
//   qd_beispiel ZIELORDNER [--gross N | --bahn N [--saat S] | --tram N] [--jahr JJJJ]
//
// The default is the small sample (8 lines); --gross N makes a network of N lines for benchmarks, --bahn N
// one of N lines shaped like a rail feed (BahnNetz in BeispielNetz.h, drawn from the seed S, default 1),
// --tram N one of N tram lines shaped like a city's tram network (TramNetz; 8 lines give 129 stops). The
// calendar covers the current year (or JJJJ) and the next one; the output depends on nothing else. The
// program's fonts and their symbol table come from the build's font folder (QdSchriftOrdner).
//
// Layout below the target folder (the default sub-folders of the extended settings):
//   Version.txt
//   LISTEN\    HALT_1.LST, HALT_2.LST, ..., LINIEN.LST, LINVU.LST, VUNTERN.LST, SONDERTG.LST, FUSSNOTE.LST,
//              UMSTZEIT.LST, UMSTKNOT.LST, EXPLUMST.LST, SPITZUM.LST, TARIFINF.LST, FPREISE.LST,
//              PERIODEN.LST, KOMPLFN.LST, EINSTEIG.LST, EINHUMDR.LST, ABBER.LST, SHORTCUT.LST, LININFO.LST
//   DATA\      KALENDER.TXT, HStKoor.dat, HStTarif.dat, FPANMERK.TXT, BRP.DAT, StutzPkt.dat, HStAbst.dat,
//              GLDAT.TXT, GLEISE.CSV, GlKfg.txt, FARBSYS.TXT, FARBUSR.TXT, HSTPNBUSNETZ.TXT, HSTPVULIN.TXT,
//              GRAFINFO.TXT, SCHULTG.TXT, FahrtTs.dat, AUSSPRACHE.TXT, HSTEIGEN.TXT, FEIERTAG.fts (holiday scheme),
//              Zugang.ind/.dat, AbBPlan.ind/.dat, Tunnel\TunnelHBF.pdf,
//              NETZPLAN.PNG with its hot spots NETZPLAN.TXT, RINGPLAN.JPG,
//              TEXLINFO.TXT with its pictures RUFBUS510.PNG and SCHULBUS510.JPG,
//              LSkBESCHR.TXT and MARLBECK.TXT (line sketches)
//   SYSTEM\    Qd.sch, OPNVSY.TTF, OPNVSY2.TTF, QDZEICH.TTF (the program's fonts and their symbol table)
//   symbols\   UBahn_96px.png, SBahn_96px.png, ABahn_96px.png, ... (pictures of the HTML pages)
//   PLAENE\    ALLE-LFP.GFP, ALLE-LFP.IND (the line timetables and the stored tariff plans),
//              ALLE-LFP.LCK (the store's lock file, empty)
//   TABELLEN\  HALTSTEL.TAB, LINIEN.TAB (from the line timetables), KNOTEN.IND, KNOTEN.AJM
//   STRASSEN\  STRASSEN.STR, KRANKENH.STR, EIGENE.STR, ORTE.STR, STTEILE.TXT, WISSEN.STR (small sample: schools)
//   Schülerstatistik\  Schulen.csv, Schüler.csv, Gruppen.csv (small sample: the school-transport lists)
//   VDV452\   the trips of the line timetables as a VDV 452 export (small sample only, tools/beispiel/BeispielVDV.h)
#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "foundation/listen/LinienList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Datum.h"
#include "settings/ablage/OptionsFile.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "survey/sbq/SBQKoeffizienten.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable/fussnoten/KomplFussnoten.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenKoordinaten.h"
#include "timetable/haltestellen/StopListeSchreiben.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "tools/beispiel/BeispielLinienskizze.h"
#include "tools/beispiel/BeispielFahrplanAnmerkungen.h"
#include "tools/beispiel/BeispielKalender.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielNetzplan.h"
#include "tools/beispiel/BeispielPlaene.h"
#include "tools/beispiel/BeispielSchulen.h"
#include "tools/beispiel/BeispielSeitendateien.h"
#include "tools/beispiel/BeispielSeitentabellen.h"
#include "tools/beispiel/BeispielStationsplaene.h"
#include "tools/beispiel/BeispielStrassen.h"
#include "tools/beispiel/BeispielSymbole.h"
#include "tools/beispiel/BeispielSystem.h"
#include "tools/beispiel/BeispielTabellen.h"
#include "tools/beispiel/BeispielTarif.h"
#include "tools/beispiel/BeispielTarifInfo.h"
#include "tools/beispiel/BeispielTarifplaene.h"
#include "tools/beispiel/BeispielUmsteigen.h"
#include "tools/beispiel/BeispielVDV.h"
#include "tools/beispiel/KnotenDateien.h"
#include "tools/qdtool/KonsolenMeldungen.h"

// The build's font folder (UTF-8), from qd_pfade in tools/CMakeLists.txt.
extern const char QdSchriftOrdner[];

namespace fs = std::filesystem;

namespace {

struct TAufruf {
    std::string Ordner;
    int Gross = 0;  // 0: the small sample
    bool Bahn = false;       // the large network shaped like a rail feed
    bool Tram = false;       // the network shaped like a city's tram network
    std::uint64_t Saat = 1;  // its seed
    bool SaatGesetzt = false;
    int Jahr = 0;   // 0: the current year
};

[[noreturn]] void Abbruch(const std::string& text) {
    FehlerZeile(text);
    std::exit(1);
}

[[noreturn]] void AufrufFehler(const std::string& text) {
    FehlerZeile(text);
    FehlerZeile("Aufruf: qd_beispiel ZIELORDNER [--gross N | --bahn N [--saat S] | --tram N] [--jahr JJJJ]");
    std::exit(1);
}

int ZahlArgument(const std::string& name, const char* text, int min, int max) {
    int wert = 0;
    if (!GanzeZahlLesen(Utf8ZuAnsi(text), wert) || wert < min || wert > max)
        AufrufFehler("Ungültiger Wert für " + name + ": " + Utf8ZuAnsi(text));
    return wert;
}

TAufruf AufrufLesen(int argc, char** argv) {
    TAufruf aufruf;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--gross" || arg == "--bahn" || arg == "--tram" || arg == "--saat" || arg == "--jahr") {
            if (i + 1 >= argc) AufrufFehler("Wert fehlt nach " + arg + ".");
            if (arg == "--gross" || arg == "--bahn" || arg == "--tram") {
                if (aufruf.Gross > 0) AufrufFehler("--gross, --bahn und --tram schließen einander aus.");
                aufruf.Gross = ZahlArgument(arg, argv[++i], 1, 9999);
                aufruf.Bahn = arg == "--bahn";
                aufruf.Tram = arg == "--tram";
            } else if (arg == "--saat") {
                aufruf.Saat = static_cast<std::uint64_t>(ZahlArgument(arg, argv[++i], 0, 2000000000));
                aufruf.SaatGesetzt = true;
            } else
                aufruf.Jahr = ZahlArgument(arg, argv[++i], 1900, 9997);
        } else if (!arg.empty() && arg[0] == '-') {
            AufrufFehler("Unbekannte Option: " + Utf8ZuAnsi(arg));
        } else if (aufruf.Ordner.empty()) {
            aufruf.Ordner = arg;
        } else {
            AufrufFehler("Mehr als ein Zielordner angegeben.");
        }
    }
    if (aufruf.Ordner.empty()) AufrufFehler("Kein Zielordner angegeben.");
    if (aufruf.SaatGesetzt && !aufruf.Bahn) AufrufFehler("--saat gilt nur mit --bahn.");
    return aufruf;
}

// ---- calendar, special days and footnotes ----

void KalenderSchreiben(const TBeispielZiel& ziel, int jahr) {
    TQDSSondertage sondertage(0, &QDSRecErzeugen<TQDSSondertag>);
    sondertage.DOSKonvertierung = true;
    for (const TBeispielSondertag& s : BeispielSondertage()) {
        auto rec = std::make_unique<TQDSSondertag>();
        rec->KALB = std::string(1, static_cast<char>('A' + (s.Nummer - 1) % 26));
        rec->STAG = s.Nummer;
        rec->NAME = s.Name;
        sondertage.Add(std::move(rec));
    }
    sondertage.SaveToFile(ziel.Listen + "SONDERTG.LST");

    TQuoradaKalender kalender;
    kalender.DateinameSetzen(ziel.Daten + "KALENDER.TXT");
    const auto tage = BeispielKalender(jahr);
    kalender.AlleZeilenSchreiben(tage.get());
}

void FussnotenSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz, bool kleinesNetz) {
    TFussnoten fussnoten;
    auto schule = std::make_unique<TFussnote>();
    schule->FN = FussnoteSchultage;
    schule->BU = 'S';
    schule->TEXT = "verkehrt nur an Schultagen";
    schule->PER = BeispielSchulPeriode;
    BetriebstageTextLesen(std::to_string(SondertagSchultag), schule->ST1, schule->Negation1);
    fussnoten.Add(std::move(schule));
    auto ast = std::make_unique<TFussnote>();
    ast->FN = FussnoteAnrufSammeltaxi;
    ast->BU = 'A';
    ast->TEXT = "Anruf-Sammeltaxi: Fahrtwunsch bis 30 Minuten vor Abfahrt unter 09998 2030-30 anmelden";
    fussnoten.Add(std::move(ast));
    if (kleinesNetz) {
        // A footnote with a colour and two restricted sections of the train line, and what replaces it on a
        // late trip carried over to another day (no trip of the sample carries it).
        auto zugteil = std::make_unique<TFussnote>();
        zugteil->FN = FussnoteZugteil;
        zugteil->BU = 'Z';
        zugteil->FARBEFG = 221;
        zugteil->TEXT =
            "Zugteil nach Ostermünde: bis Kühlenbrück nur an Schultagen, danach nicht an Schultagen";
        zugteil->SPECTEXT = "Zugteilung in Kühlenbrück Bahnhof";
        BetriebstageTextLesen(std::to_string(SondertagSchultag), zugteil->ST1, zugteil->Negation1);
        zugteil->VH1 = netz.Nummer("Rabenwald Hbf");
        zugteil->BH1 = netz.Nummer("Kühlenbrück Bahnhof");
        BetriebstageTextLesen("~" + std::to_string(SondertagSchultag), zugteil->ST2, zugteil->Negation2);
        zugteil->VH2 = netz.Nummer("Kühlenbrück Bahnhof");
        zugteil->BH2 = netz.Nummer("Ostermünde Bahnhof");
        zugteil->FMF = FussnoteSchultage;
        zugteil->FSA = -1;
        zugteil->FSO = 0;
        fussnoten.Add(std::move(zugteil));
        // The footnote that stands for the school-day and on-call footnotes together (KOMPLFN.LST).
        auto schulAst = std::make_unique<TFussnote>();
        schulAst->FN = FussnoteSchulAnrufSammeltaxi;
        schulAst->BU = 'K';
        schulAst->FARBEFG = 223;
        schulAst->TEXT = "verkehrt nur an Schultagen als Anruf-Sammeltaxi";
        fussnoten.Add(std::move(schulAst));
        // A footnote with an internal function and a period (of PERIODEN.LST), on no trip either.
        auto sommer = std::make_unique<TFussnote>();
        sommer->FN = FussnoteSommerNacht;
        sommer->BU = 'N';
        sommer->FFF = 101;
        sommer->PER = PeriodeSommer;
        sommer->TEXT = "Sommerfahrplan: verkehrt nicht in der Nacht von Sonntag auf Montag";
        fussnoten.Add(std::move(sommer));
        // The stop footnote of a stop served on request only (line 510, Heidekrug).
        auto anmeldung = std::make_unique<TFussnote>();
        anmeldung->FN = FussnoteHaltAufAnmeldung;
        anmeldung->BU = 'H';
        anmeldung->TEXT = "Halt nur nach Anmeldung beim Fahrpersonal";
        fussnoten.Add(std::move(anmeldung));
        // The lines run past midnight: stop timetables in the 0-o'clock format carry those trips into the
        // next morning and mark them with these footnotes by the day types they come from.
        const std::pair<int, const char*> fruh[] = {
            {1, "verkehrt in den Nächten nach Montag bis Freitag"},
            {2, "verkehrt in der Nacht nach Sonnabend"},
            {3, "verkehrt in den Nächten nach Sonn- und Feiertagen"},
            {12, "verkehrt in den Nächten nach Montag bis Sonnabend"},
            {13, "verkehrt in den Nächten nach Montag bis Freitag und nach Sonn- und Feiertagen"},
            {23, "verkehrt in den Nächten nach Sonnabend, Sonn- und Feiertagen"},
            {110, "verkehrt nur in der Nacht von Sonntag auf Montag"},
        };
        int fn = FussnoteFruhFunktionErste;
        for (const auto& [funktion, text] : fruh) {
            auto f = std::make_unique<TFussnote>();
            f->FN = fn++;
            f->FFF = funktion;
            f->TEXT = text;
            fussnoten.Add(std::move(f));
        }
    }
    fussnoten.Save(ziel.Listen + TFussnoten::Dateiname);
}

// The pictures that the stop timetables of line 510 carry, written into the data folder: a bus on a green
// sign as PNG and a school sign (two children on a triangle) on an orange one as JPEG. Shapes only: the
// generator runs without fonts.
void HinweisBilderSchreiben(const std::string& datenOrdner) {
    const auto schreiben = [](const std::string& datei, const char* format, const QImage& bild) {
        QByteArray bytes;
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        if (!bild.save(&puffer, format, 90))
            throw EInOutError(datei, "Das Bild kann nicht gespeichert werden.");
        GanzeDateiSchreiben(datei, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    };
    const auto schild = [](const QColor& grund) {
        QImage bild(400, 300, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(grund);
        p.drawRoundedRect(QRectF(10, 10, 380, 280), 30, 30);
        return bild;
    };

    QImage bus = schild(QColor(0, 130, 60));
    {
        QPainter p(&bus);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(60, 70, 280, 140), 20, 20);  // the body
        p.setBrush(QColor(0, 130, 60));
        for (int i = 0; i < 4; ++i) p.drawRect(QRectF(80 + i * 62, 90, 50, 50));  // windows
        p.drawRect(QRectF(60, 165, 280, 8));                                      // the stripe
        p.setBrush(QColor(40, 40, 40));
        for (const double x : {115.0, 285.0}) p.drawEllipse(QPointF(x, 215), 28, 28);  // wheels
        p.setBrush(Qt::white);
        for (const double x : {115.0, 285.0}) p.drawEllipse(QPointF(x, 215), 10, 10);
    }
    schreiben(datenOrdner + "RUFBUS510.PNG", "PNG", bus);

    QImage schule = schild(QColor(245, 140, 0));
    {
        QPainter p(&schule);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 0, 0), 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(200, 40), QPointF(350, 260), QPointF(50, 260)}));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (const double x : {165.0, 235.0}) {
            const double h = x < 200 ? 0 : 15;                           // the second child is smaller
            p.drawEllipse(QPointF(x, 135 + h), 14 - h / 3, 14 - h / 3);  // head
            p.drawRect(QRectF(x - 12, 152 + h, 24, 50 - h));             // body
            p.drawRect(QRectF(x - 12, 202, 9, 35));                      // legs
            p.drawRect(QRectF(x + 3, 202, 9, 35));
        }
    }
    schreiben(datenOrdner + "SCHULBUS510.JPG", "JPEG", schule);
}

// The complementary footnote and the footnote period of the small sample and the break-point texts of its
// stations, bus station and harbour (DATA\BRP.DAT: stop number, transport-mode letter, texts); the other
// stops have none.
void ListenBeispieleSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz) {
    TFussnotenPerioden perioden;  // beside the school period written before
    perioden.Load(ziel.Listen + TFussnotenPerioden::Dateiname);
    auto periode = std::make_unique<TFussnotenPeriode>();
    periode->PER = PeriodeSommer;
    periode->FARBEBG = 224;
    periode->TEXT = "Sommerfahrplan";
    perioden.Add(std::move(periode));
    perioden.Save(ziel.Listen + TFussnotenPerioden::Dateiname);

    TKomplFussnoten kompl;
    auto k = std::make_unique<TKomplFussnote>();
    k->KOMPL.AddValues({FussnoteSchultage, FussnoteAnrufSammeltaxi});
    k->FN = FussnoteSchulAnrufSammeltaxi;
    k->TEXT = "Schulfahrt als Anruf-Sammeltaxi";
    kompl.Add(std::move(k));
    kompl.Save(ziel.Listen + TKomplFussnoten::Dateiname);

    const std::pair<const char*, std::pair<char, const char*>> brechpunkte[] = {
        {"Rabenwald Hbf", {'B', "RWZOB"}},        {"Rabenwald Hbf", {'R', "RWHBF"}},
        {"Rabenwald Marktplatz", {'B', "RWMPL"}}, {"Kühlenbrück Bahnhof", {'R', "KBBF"}},
        {"Fährstedt Bahnhof", {'R', "FSBF"}},     {"Ostermünde Bahnhof", {'R', "OMBF"}},
        {"Ostermünde Hafen", {'H', "OMHAF"}},
    };
    std::string text = "HST;VM;BRP\r\n";
    for (const auto& [name, punkt] : brechpunkte)
        text += std::to_string(netz.Nummer(name)) + ";" + punkt.first + ";" + punkt.second + "\r\n";
    GanzeDateiSchreiben(ziel.Daten + "BRP.DAT", text);

    // The coefficients of the severely-disabled-passenger quotient: the known values, placeholders elsewhere.
    GanzeDateiSchreiben(ziel.Daten + SBQKoeffizientenDateiName, SBQKoeffizientenVorgabeText());

    // Line hints of line 510 (DATA\TEXLINFO.TXT): two for timetables, one for printed plans, and for its
    // stop timetables a text sticker and two pictures of the data folder, placed on the page of its city
    // format in the free space below the route column.
    GanzeDateiSchreiben(
        ziel.Daten + "TEXLINFO.TXT",
        "% Hinweise zu den Linien\r\n"
        "\\KHINWEIS{510}\r\nZwischen Rabenwald Hbf und Rabenwald Brückenstraße kein Ortsverkehr.\r\n"
        "\\KHINWEIS{510}\r\nAn Schultagen zusätzliche Fahrten zur Kühlenbrück Schule.\r\n"
        "\\FHINWEIS{510}\r\nFahrräder werden im Rahmen freier Plätze befördert.\r\n"
        "\\AHINWEIS{510,(10.8,20.2,9.0,1.3)}\r\n"
        "An Schultagen fahren zusätzliche Busse zur Kühlenbrück Schule.\r\n"
        "\\BHINWEIS{510,(12.0,17.0,3.2,2.4)}\r\nRUFBUS510.PNG\r\n"
        "\\BHINWEIS{510,(15.6,17.0,3.2,2.4)}\r\nSCHULBUS510.JPG\r\n");
    HinweisBilderSchreiben(ziel.Daten);
}

// ---- line timetables ----

struct TPlanZahlen {
    int Plaene = 0;
    int Fahrten = 0;
};

// Every plan written is also handed to the transfer tables.
TPlanZahlen PlaeneSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz, int jahr,
                            TBeispielTabellen& tabellen) {
    // The plans refer to the stop list as the loader reads it back from the files just written.
    THaltestellen haltestellen;
    haltestellen.LoadFromFile(ziel.Listen + HaltestellenListenMuster);

    TPlanZahlen zahlen;
    TGesamtfahrplan gesamt(&haltestellen);
    gesamt.Erzeugen(ziel.Plaene);
    // One write bracket around all plans.
    const bool geschrieben = gesamt.SchreibKlammer([&] {
        for (const TBeispielLinie& linie : netz.Linien) {
            for (char richtung : {'H', 'R'}) {
                for (int vtag = 1; vtag <= 3; ++vtag) {
                    auto plan =
                        BeispielPlan(netz, linie, richtung, vtag, std::to_string(jahr), &haltestellen);
                    if (!plan) continue;
                    if (!gesamt.LinienPlanSchreiben(*plan))
                        throw EInOutError(gesamt.GetDatenDatei(), "Linienplan " + plan->GetLinieVTag() +
                                                                      " kann nicht geschrieben werden.");
                    tabellen.PlanAufnehmen(*plan);
                    ++zahlen.Plaene;
                    zahlen.Fahrten += plan->GetFahrtenAnzahl();
                }
            }
        }
        TarifplaeneSchreiben(gesamt, netz, std::to_string(jahr), &haltestellen);
        return true;
    });
    if (!geschrieben)
        throw EInOutError(gesamt.GetDatenDatei(), "Die Linienpläne können nicht geschrieben werden.");
    gesamt.Close();
    return zahlen;
}

}  // namespace

int main(int argc, char** argv) {
    KonsolenMeldungenInstallieren();
    const TAufruf aufruf = AufrufLesen(argc, argv);
    int jahr = aufruf.Jahr;
    if (jahr == 0) {
        int monat = 0, tag = 0, wochentag = 0;
        HeuteZerlegen(jahr, monat, tag, wochentag);
    }
    try {
        TBeispielNetz netz = aufruf.Bahn        ? BahnNetz(aufruf.Gross, aufruf.Saat)
                             : aufruf.Tram      ? TramNetz(aufruf.Gross)
                             : aufruf.Gross > 0 ? GrossesNetz(aufruf.Gross)
                                                : KleinesNetz();
        StationsplanSchluesselSetzen(netz);
        const TBeispielZiel ziel = BeispielOrdnerAnlegen(aufruf.Ordner);
        HaltestellenSchreiben(ziel, netz);
        KoordinatenSchreiben(ziel, netz);
        LinienSchreiben(ziel, netz);
        KalenderSchreiben(ziel, jahr);
        FussnotenSchreiben(ziel, netz, aufruf.Gross == 0);
        const std::string j = std::to_string(jahr);
        VersionSchreiben(
            ziel, {j + ".001", j, "Jahresfahrplan " + j, "Fahrplan " + j, netz.Region, netz.Region + " " + j,
                   "Beispieldaten einer erfundenen Region - keine echten Fahrpläne", netz.Heimatort,
                   netz.Kreiskuerzel, BeispielTarifPeriode});
        UmsteigeListenSchreiben(ziel.Listen, netz);
        TarifInfoSchreiben(ziel.Listen, netz);
        FahrpreiseSchreiben(ziel.Listen, jahr);
        TarifdatenSchreiben(ziel.Daten, netz);
        StrassenSchreiben(ziel.Strassen, netz);
        if (aufruf.Gross == 0) SchulenSchreiben(ziel.Ordner, ziel.Strassen, netz);
        SeitendateienSchreiben(ziel.Ordner, ziel.Listen, ziel.Daten);
        PeriodenUndAnmerkungenSchreiben(ziel.Listen, ziel.Daten, netz);
        if (aufruf.Gross == 0) ListenBeispieleSchreiben(ziel, netz);
        SymbolSchriftenSchreiben(ziel.Ordner, QdSchriftOrdner);
        SeitentabellenSchreiben(ziel.Listen, ziel.Daten, netz, jahr);
        if (aufruf.Gross == 0) LinienskizzenDatenSchreiben(ziel, netz);
        StationsplaeneSchreiben(ziel.Daten, netz);
        NetzplanBilderSchreiben(netz, ziel.Daten);
        TBeispielTabellen tabellen;
        const TPlanZahlen zahlen = PlaeneSchreiben(ziel, netz, jahr, tabellen);
        tabellen.Schreiben(ziel.Tabellen, netz);
        if (aufruf.Gross == 0) VDVExportSchreiben(ziel, netz, jahr);
        if (aufruf.Gross == 0) BesetzungSchreiben(ziel.Ordner, ziel.Listen, ziel.Plaene);
        // A large benchmark network goes without node files (see KnotenDateien.h).
        if (const int knoten = KnotenDateienSchreiben(ziel); knoten > MaxKnotenFurMatrix)
            AusgabeZeile("Knotendateien ausgelassen: " + std::to_string(knoten) + " Knoten.");
        if (KonsolenFehlerAnzahl() > 0) Abbruch("Das Beispielsystem ist unvollständig (siehe Meldungen).");
        AusgabeZeile("Beispielsystem " + netz.Region + " " + std::to_string(jahr) + " in " +
                     Utf8ZuAnsi(aufruf.Ordner) + ": " + std::to_string(netz.Haltestellen.size() - 1) +
                     " Haltestellen, " + std::to_string(netz.Linien.size()) + " Linien, " +
                     std::to_string(zahlen.Plaene) + " Linienpläne, " + std::to_string(zahlen.Fahrten) +
                     " Fahrten.");
    } catch (const EQdException& e) {
        Abbruch(e.Message);
    } catch (const std::exception& e) {
        Abbruch(std::string("Fehler: ") + e.what());
    }
    return 0;
}
