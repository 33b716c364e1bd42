/*
 * Builds the timetable systems the benchmark compares, in a temporary or a kept folder. A network
 * is generated by the sample program or imported from GTFS into the system folder. KnotenUndExport
 * then writes and times the node files, and qdtool exports Tag as a GTFS feed. Tag must be set and
 * the system folder filled before KnotenUndExport runs. ErzeugenIn reuses a kept folder whose
 * marker file names the same network.
 */
#include "bench/vergleich/VergleichsNetz.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Datum.h"
#include "tools/beispiel/BeispielSystem.h"
#include "tools/beispiel/KnotenDateien.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsImport.h"
#include "tools/qdtool/KonsolenMeldungen.h"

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
    // Merged channels let one readAll collect both the tool's stdout and its stderr, which all go
    // to stderr here.
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(programm, argumente);
    // -1 waits with no timeout; the output is read only once the tool has ended.
    const bool fertig = prozess.waitForFinished(-1);
    const QByteArray ausgabe = prozess.readAll();
    std::fwrite(ausgabe.constData(), 1, static_cast<std::size_t>(ausgabe.size()), stderr);
    // A tool that crashed, did not start or exited nonzero raises EInOutError naming the target
    // path; its output is already on stderr above for diagnosis.
    if (!fertig || prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0)
        throw EInOutError(ziel, "Das Werkzeug " + Utf8ZuAnsi(programm.toStdString()) + " ist gescheitert.");
}

std::string OsPfad(const QString& pfad) {
    return pfad.toStdString();
}

std::string NetzName(int linien, bool bahn) {
    return std::string(bahn ? "erzeugt (Bahnform), " : "erzeugt, ") + std::to_string(linien) + " Linien";
}

}  // namespace

TVergleichsNetz::TVergleichsNetz(std::filesystem::path ordner) : FFesterOrdner(std::move(ordner)) {
    // With a kept folder no temporary one is made, and Pfad builds every path inside
    // FFesterOrdner.
    if (!FFesterOrdner.empty()) return;
    FOrdner = std::make_unique<QTemporaryDir>();
    if (!FOrdner->isValid()) throw EInOutError("qd_planer_vergleich", "Kein temporärer Ordner.");
}

QString TVergleichsNetz::Pfad(const QString& name) const {
    return FOrdner ? FOrdner->filePath(name)
                   : QDir(QString::fromStdString(FFesterOrdner.string())).filePath(name);
}

void TVergleichsNetz::Generieren(int linien, int jahr, bool bahn) {
    Name = NetzName(linien, bahn);
    const QString system = Pfad(QStringLiteral("system"));
    Ausfuehren(Programm(QdBeispielProgramm),
               {system, bahn ? QStringLiteral("--bahn") : QStringLiteral("--gross"), QString::number(linien),
                QStringLiteral("--jahr"), QString::number(jahr)},
               OsPfad(system));
    // System is set only after the generator succeeded, since Ausfuehren throws on any failure.
    System = PfadZuText(std::filesystem::path(OsPfad(system)));
    KnotenUndExport();
}

std::unique_ptr<TVergleichsNetz> TVergleichsNetz::Erzeugen(int linien, int jahr, TDateTime tag, bool bahn) {
    std::unique_ptr<TVergleichsNetz> netz(new TVergleichsNetz());
    netz->Tag = tag;
    netz->Generieren(linien, jahr, bahn);
    return netz;
}

std::unique_ptr<TVergleichsNetz> TVergleichsNetz::ErzeugenIn(const std::filesystem::path& ordner, int linien,
                                                             int jahr, TDateTime tag, bool bahn) {
    std::unique_ptr<TVergleichsNetz> netz(new TVergleichsNetz(ordner));
    netz->Tag = tag;
    const std::filesystem::path marke = ordner / "netz.txt";
    const std::string kennung = std::string(bahn ? "bahn " : "") + std::to_string(linien) + " " +
                                std::to_string(jahr) + " " + KurzDatumText(tag) + " ";
    std::string inhalt;
    if (std::ifstream gelesen(marke); gelesen) std::getline(gelesen, inhalt);
    // Only a first line that begins with the whole key counts; the node count after it is read
    // with atoi, and MatrixSekunden stays 0 because nothing is built.
    if (inhalt.starts_with(kennung)) {
        netz->Name = NetzName(linien, bahn);
        netz->System = PfadZuText(std::filesystem::path(OsPfad(netz->Pfad(QStringLiteral("system")))));
        netz->Feed = PfadZuText(std::filesystem::path(OsPfad(netz->Pfad(QStringLiteral("feed")))));
        netz->Knoten = std::atoi(inhalt.c_str() + kennung.size());
        return netz;
    }
    // Another network or an unfinished one: made afresh (only what this program puts there goes).
    std::filesystem::remove(marke);
    for (const char* teil : {"system", "feed"}) std::filesystem::remove_all(ordner / teil);
    std::filesystem::create_directories(ordner);
    netz->Generieren(linien, jahr, bahn);
    // The marker is written only after Generieren returned, so a build that threw leaves no marker
    // and the folder is made afresh next time.
    std::ofstream(marke) << kennung << netz->Knoten << "\n";
    return netz;
}

std::unique_ptr<TVergleichsNetz> TVergleichsNetz::Importieren(const std::string& feed, TDateTime tag) {
    std::unique_ptr<TVergleichsNetz> netz(new TVergleichsNetz());
    netz->Name = "GTFS " + feed;
    netz->Tag = tag;
    const std::string system = OsPfad(netz->Pfad(QStringLiteral("system")));
    const TGtfsFeed gelesen = GtfsFeedLesen(feed);
    for (const std::string& warnung : gelesen.Warnungen) FehlerZeile("Warnung: " + warnung);
    // Reading warnings are shown first, then the import writes the system folder; its counts go to
    // stderr so stdout keeps the report.
    const TGtfsImportErgebnis e = GtfsImportieren(gelesen, system);
    // What the import had to change (trips past 31:59 held the next day) changes what is compared.
    for (const std::string& warnung : e.Warnungen) FehlerZeile("Warnung: " + warnung);
    std::fprintf(stderr, "Import: %d Haltestellen, %d Linien, %d Fahrten\n", e.Haltestellen, e.Linien,
                 e.Fahrten);
    netz->System = PfadZuText(std::filesystem::path(system));
    netz->KnotenUndExport();
    return netz;
}

void TVergleichsNetz::KnotenUndExport() {
    const std::string ordner = OsPfad(Pfad(QStringLiteral("system")));
    const auto start = std::chrono::steady_clock::now();
    // The timed span covers preparing the folder and writing the node files, not the export below.
    Knoten = KnotenDateienSchreiben(BeispielOrdnerAnlegen(ordner), INT16_MAX);
    MatrixSekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const QString feed = Pfad(QStringLiteral("feed"));
    // The day is passed as UTF-8, converted from the system-text short date.
    Ausfuehren(Programm(QdQdtoolProgramm),
               {QStringLiteral("gtfs-export"), QString::fromStdString(ordner),
                QString::fromStdString(AnsiZuUtf8(KurzDatumText(Tag))), feed},
               OsPfad(feed));
    Feed = PfadZuText(std::filesystem::path(OsPfad(feed)));
}
