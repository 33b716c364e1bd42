// Stop timetables in bulk on a generated network (qd_beispiel --gross N): the print run over every stop
// (quantity code 5) into PDF files, as pages per second, and the build of every stop's timetables, as
// time per timetable, with and without the calendar lines shared by the whole run. The builds filter the
// trips by a date range (one month), the case in which a build reads the calendar.
#include <benchmark/benchmark.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/BenchNetz.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "shell/start/FahrplansystemLader.h"
#include "stop_timetables/lauf/HStPlaeneDrucken.h"
#include "stop_timetables/lauf/HStPlanHStListe.h"
#include "stop_timetables/lauf/HaltestellenfahrplanListe.h"
#include "stop_timetables/modell/FahrtImZeitraum.h"
#include "stop_timetables/modell/HStPlanDaten.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

int Meldungen = 0;
std::string ErsteMeldung;

QString Generator() {
    return QString::fromUtf8(reinterpret_cast<const char*>(u8"" QD_BEISPIEL_PROGRAMM));
}

// The generated system of n lines, written once per n for the program's run.
const std::string& Netz(int linien) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> ordner;
    static std::map<int, std::string> pfade;
    if (auto it = pfade.find(linien); it != pfade.end()) return it->second;
    auto dir = std::make_unique<QTemporaryDir>();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(Generator(), {dir->path(), QStringLiteral("--gross"), QString::number(linien),
                          QStringLiteral("--jahr"), QStringLiteral("2026")});
    p.waitForFinished(-1);
    p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw EInOutError(dir->path().toStdString(), "Das Benchmark-Netz konnte nicht erzeugt werden.");
    pfade[linien] = PfadZuText(std::filesystem::path(dir->path().toStdString())) + "\\";
    ordner[linien] = std::move(dir);
    return pfade[linien];
}

// QPdfWriter needs the application object (fonts); the benchmarks run without a display.
void AnwendungSicherstellen() {
    if (QGuiApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "qd_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// The global objects loaded from the network for one benchmark, freed at its end.
class TNetzGeladen {
public:
    explicit TNetzGeladen(int linien) {
        AnwendungSicherstellen();
        // Messages go to stderr, answered "Ignorieren"; the report counts them.
        alt = ModalHandlerSetzen([](TModalAnfrage& a) {
            if (ErsteMeldung.empty()) ErsteMeldung = std::to_string(static_cast<int>(a.Art)) + " " + a.Text;
            ++Meldungen;
            return static_cast<int>(mrIgnore);
        });
        BenchLadenFreigeben();  // the global objects are this benchmark's
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        altesVerzeichnis = ProgrammVerzeichnis;
        ProgrammVerzeichnis = Netz(linien);
        TFahrplansystemLader(ProgrammVerzeichnis, TLadeOrdner{}).Laden();
    }
    ~TNetzGeladen() {
        ProgrammVerzeichnis = altesVerzeichnis;
        GlobaleObjekteFreigeben();
        ModalHandlerSetzen(alt);
    }

private:
    TModalHandler alt;
    std::string altesVerzeichnis;
};

// The run's settings: the standard format from 3 o'clock, trips filtered to June 2026.
void Einstellen(THStPlanDaten& daten) {
    daten.Layout = 6;
    // The generated footnote table has no early-trip footnotes, which the 0-o'clock format needs.
    daten.Mit0UhrBeginnen = false;
    daten.ZeitraumVon = DatumKodieren(2026, 6, 1);
    daten.ZeitraumBis = DatumKodieren(2026, 6, 30);
}

// Each job into a PDF file of a temporary folder, as a file printer does.
class TPdfAusgabe : public TDruckAusgabe {
public:
    void SetTitle(const std::string& titel) override { titel_ = titel; }
    void SetOrientation(int ausrichtung) override { quer_ = ausrichtung == 1; }
    void SetCopies(int) override {}
    void BeginDoc() override {
        pdf_ = std::make_unique<QPdfWriter>(
            ordner_.filePath(QString::fromStdString(titel_) + QStringLiteral(".pdf")));
        pdf_->setResolution(HStPlanEinheitenProCm * 254 / 100);
        pdf_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                        quer_ ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        canvas_ = std::make_unique<TCanvas>(pdf_.get(), false);
        if (!canvas_->Begin()) throw EQdException("Der Druckauftrag konnte nicht gestartet werden.");
        enh_ = std::make_unique<TEnhCanvas>(canvas_.get(), SpecialCharacters);
        ++Seiten;
    }
    void EndDoc() override { Schliessen(); }
    void Abort() override { Schliessen(); }
    void NewPage() override {
        pdf_->newPage();
        ++Seiten;
    }
    int PageWidth() const override { return pdf_->width(); }
    int PageHeight() const override { return pdf_->height(); }
    TEnhCanvas& DruckCanvas() override { return *enh_; }

    long Seiten = 0;

private:
    void Schliessen() {
        enh_.reset();
        if (canvas_) canvas_->End();
        canvas_.reset();
        pdf_.reset();
    }
    QTemporaryDir ordner_;
    std::string titel_;
    bool quer_ = false;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<TEnhCanvas> enh_;
};

class TBenchFortschritt : public TDruckFortschritt {
public:
    void MeldungSetzen(const std::string&) override {}
    bool IstAbgebrochen() const override { return false; }
};

class TBenchFenster : public THStPlanDruckFenster {
public:
    TDruckAusgabe& Drucker() override { return Ausgabe; }
    bool DruckerWaehlen() override { return true; }
    TDruckFortschritt& FortschrittOeffnen() override { return fortschritt_; }
    void FortschrittTitel(const std::string&) override {}
    void FortschrittSchliessen() override {}
    void FensterSperren(bool) override {}
    TPdfAusgabe Ausgabe;

private:
    TBenchFortschritt fortschritt_;
};

// Code 5: every stop of the network with all its lines, printed into PDF files.
void BM_HStPlanMassendruckPdf(benchmark::State& state) {
    const TNetzGeladen netz(static_cast<int>(state.range(0)));
    long seiten = 0;
    for (auto _ : state) {
        TBenchFenster fenster;
        THStPlanDaten daten;
        Einstellen(daten);
        // Code 5 needs only a window plan of a normal day type.
        std::shared_ptr<TLinienPlan> plan;
        for (int i = 0; i < Gesamtfahrplan->Index.Count() && !plan; ++i) {
            const TGesamtfahrplanIndexEintrag& e = Gesamtfahrplan->Index.GetEintrag(i);
            if (e.VTag >= 1 && e.VTag <= 3) plan = Gesamtfahrplan->LinienPlanHolen(e.Linie, e.VTag);
        }
        if (!plan) {
            state.SkipWithError("kein Linienfahrplan der Verkehrstage 1 bis 3");
            return;
        }
        THStPlanDruckAuftrag auftrag;
        auftrag.Plan = plan.get();
        auftrag.HSt = 1;
        auftrag.Menge = 5;
        HStPlaeneDrucken(fenster, daten, auftrag);
        seiten = fenster.Ausgabe.Seiten;
    }
    state.counters["Seiten"] = static_cast<double>(seiten);
    state.counters["Meldungen"] = Meldungen;
    state.counters["Seiten/s"] =
        benchmark::Counter(static_cast<double>(seiten), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HStPlanMassendruckPdf)->Arg(20)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Builds every stop's timetables as code 5 does, without printing; the argument 1 shares the calendar
// lines over the run, 0 lets every build read them.
void BM_HStPlanAufbauenAlleHaltestellen(benchmark::State& state) {
    const TNetzGeladen netz(20);
    const bool mitLauf = state.range(0) != 0;
    THStPlanDaten daten;
    Einstellen(daten);
    THStPlanHStListe hstListe(Haltestellen, HaltestellenTabelle);
    hstListe.AlleHaltestellenHinzufugen(nullptr, true);
    hstListe.Sortieren();
    long plaene = 0;
    for (auto _ : state) {
        std::unique_ptr<THStPlanKalenderLauf> lauf;
        if (mitLauf) lauf = std::make_unique<THStPlanKalenderLauf>(*QuoradaKalender);
        TGesamtfahrplanLeseKlammer lesen(*Gesamtfahrplan);
        plaene = 0;
        for (const THStPlanHSt* hst : hstListe) {
            THaltestellenfahrplanListe liste;
            liste.HaltestelleAufbauen(daten, hst->Nummer, *QuoradaKalender, hst->Linien);
            plaene += liste.Count();
        }
    }
    state.counters["Fahrplaene"] = static_cast<double>(plaene);
    state.counters["Haltestellen"] = hstListe.Count();
    state.SetLabel(ErsteMeldung.substr(0, 300));
    state.counters["Meldungen"] = Meldungen;
    state.counters["proFahrplan"] =
        benchmark::Counter(static_cast<double>(plaene),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HStPlanAufbauenAlleHaltestellen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
