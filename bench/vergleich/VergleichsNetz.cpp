#include "bench/vergleich/VergleichsNetz.h"

#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>

#include "foundation/Datum.h"
#include "foundation/Fehler.h"
#include "foundation/Pfade.h"
#include "foundation/Text1252.h"
#include "tools/beispiel/BeispielSystem.h"
#include "tools/beispiel/KnotenDateien.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsImport.h"

// The programs of this build (UTF-8), from qd_pfade in bench/vergleich/CMakeLists.txt.
extern const char QdBeispielProgramm[];
extern const char QdQdtoolProgramm[];

namespace {

// The paths of the programs are operating-system strings (UTF-8).
QString Programm(const char* pfad) {
    return QString::fromUtf8(pfad);
}

// Runs a tool of this project; its output goes to stderr, so stdout keeps only the report.
void Ausfuehren(const QString& programm, const QStringList& argumente, const std::string& ziel) {
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(programm, argumente);
    const bool fertig = prozess.waitForFinished(-1);
    const QByteArray ausgabe = prozess.readAll();
    std::fwrite(ausgabe.constData(), 1, static_cast<std::size_t>(ausgabe.size()), stderr);
    if (!fertig || prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0)
        throw EInOutError(ziel, "Das Werkzeug " + Utf8ZuAnsi(programm.toStdString()) + " ist gescheitert.");
}

std::string OsPfad(const QString& pfad) {
    return pfad.toStdString();
}

}  // namespace

TVergleichsNetz::TVergleichsNetz() : FOrdner(std::make_unique<QTemporaryDir>()) {
    if (!FOrdner->isValid()) throw EInOutError("qd_planer_vergleich", "Kein temporärer Ordner.");
}

std::unique_ptr<TVergleichsNetz> TVergleichsNetz::Erzeugen(int linien, int jahr, TDateTime tag) {
    std::unique_ptr<TVergleichsNetz> netz(new TVergleichsNetz());
    netz->Name = "erzeugt, " + std::to_string(linien) + " Linien";
    netz->Tag = tag;
    const QString system = netz->FOrdner->filePath(QStringLiteral("system"));
    Ausfuehren(Programm(QdBeispielProgramm),
               {system, QStringLiteral("--gross"), QString::number(linien), QStringLiteral("--jahr"),
                QString::number(jahr)},
               OsPfad(system));
    netz->System = PfadZuText(std::filesystem::path(OsPfad(system)));
    netz->KnotenUndExport();
    return netz;
}

std::unique_ptr<TVergleichsNetz> TVergleichsNetz::Importieren(const std::string& feed, TDateTime tag) {
    std::unique_ptr<TVergleichsNetz> netz(new TVergleichsNetz());
    netz->Name = "GTFS " + feed;
    netz->Tag = tag;
    const std::string system = OsPfad(netz->FOrdner->filePath(QStringLiteral("system")));
    const TGtfsImportErgebnis e = GtfsImportieren(GtfsFeedLesen(feed), system);
    std::fprintf(stderr, "Import: %d Haltestellen, %d Linien, %d Fahrten\n", e.Haltestellen, e.Linien,
                 e.Fahrten);
    netz->System = PfadZuText(std::filesystem::path(system));
    netz->KnotenUndExport();
    return netz;
}

void TVergleichsNetz::KnotenUndExport() {
    const std::string ordner = OsPfad(FOrdner->filePath(QStringLiteral("system")));
    const auto start = std::chrono::steady_clock::now();
    Knoten = KnotenDateienSchreiben(BeispielOrdnerAnlegen(ordner), INT16_MAX);
    MatrixSekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const QString feed = FOrdner->filePath(QStringLiteral("feed"));
    Ausfuehren(Programm(QdQdtoolProgramm),
               {QStringLiteral("gtfs-export"), QString::fromStdString(ordner),
                QString::fromStdString(AnsiZuUtf8(KurzDatumText(Tag))), feed},
               OsPfad(feed));
    Feed = PfadZuText(std::filesystem::path(OsPfad(feed)));
}
