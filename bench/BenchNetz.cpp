/*
 * Provides the shared benchmark network. BenchSystem runs the sample generator once into a
 * temporary folder held by a function-local static, and BenchHaltestellen loads that folder's stop
 * list once. BenchLaden keeps at most one loaded system in file-scope state and replaces it when a
 * different folder is asked for. BenchLadenFreigeben drops that system but leaves the load counter
 * as it is, so set-ups keyed on BenchLadung still see a new number after the next load.
 */
#include "bench/BenchNetz.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

// The generator's path comes from the build as an operating-system string (UTF-8).
QString GeneratorProgramm() {
    // The u8 prefix joins the macro's string literal into a UTF-8 literal; since C++20 that has
    // type char8_t, hence the cast back to char for fromUtf8.
    return QString::fromUtf8(reinterpret_cast<const char*>(u8"" QD_BEISPIEL_PROGRAMM));
}

std::unique_ptr<QTemporaryDir> ErzeugenIn() {
    auto ordner = std::make_unique<QTemporaryDir>();
    if (!ordner->isValid())
        throw EInOutError("qd_bench", "Kein temporärer Ordner für das Benchmark-Netz.");
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generator.start(GeneratorProgramm(),
                    {ordner->path(), QStringLiteral("--gross"), QString::number(BenchLinienAnzahl),
                     QStringLiteral("--jahr"), QString::number(BenchJahr)});
    // A timeout of -1 waits without limit; the result is false if the process never started or
    // could not be waited on.
    const bool fertig = generator.waitForFinished(-1);
    // The generator's summary goes to stderr, so stdout keeps only the benchmark report.
    const QByteArray ausgabe = generator.readAllStandardOutput();
    std::fwrite(ausgabe.constData(), 1, static_cast<std::size_t>(ausgabe.size()), stderr);
    // A crash, a nonzero exit code or a failed wait all count as failure; the temporary folder is
    // then removed with the unique_ptr as the exception leaves.
    if (!fertig || generator.exitStatus() != QProcess::NormalExit || generator.exitCode() != 0)
        throw EInOutError(PfadZuText(std::filesystem::path(ordner->path().toStdString())),
                          "Das Benchmark-Netz konnte nicht erzeugt werden.");
    return ordner;
}

std::unique_ptr<TSystemLaden> GeladenesSystem;
std::string GeladenerOrdner;
int Ladungen = 0;

}  // namespace

TSystemLaden& BenchLaden(const std::string& ordner) {
    if (!GeladenesSystem || GeladenerOrdner != ordner) {
        // The old system is destroyed before the new one is constructed, so the two never exist at
        // the same time.
        GeladenesSystem.reset();
        GeladenesSystem = std::make_unique<TSystemLaden>(ordner);
        GeladenerOrdner = ordner;
        ++Ladungen;
    }
    return *GeladenesSystem;
}

int BenchLadung() {
    return Ladungen;
}

void BenchLadenFreigeben() {
    GeladenesSystem.reset();
    GeladenerOrdner.clear();
}

const TSystemOrdner& BenchSystem() {
    // The folder static is initialised before the one depending on it and is destroyed after it,
    // so the path stays valid as long as the system does.
    static const std::unique_ptr<QTemporaryDir> ordner = ErzeugenIn();
    static const TSystemOrdner system =
        SystemOrdner(PfadZuText(std::filesystem::path(ordner->path().toStdString())));
    return system;
}

THaltestellen& BenchHaltestellen() {
    static const std::unique_ptr<THaltestellen> haltestellen = [] {
        auto h = std::make_unique<THaltestellen>();
        h->LoadFromFile(BenchSystem().Listen + HaltestellenListenMuster);
        return h;
    }();
    return *haltestellen;
}
