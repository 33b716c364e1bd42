/*
 * Provides the names, addresses, messages and download flow for the two update files, the setup
 * program and the archive, plus the check and the launch after a download. UpdateHerunterladen
 * asks the server for the size first and lets the caller pick a target only after it gets a
 * positive size. DownloadVollstaendig compares the file on disk with that size, and SetupStarten
 * and UpdaterStarten launch through one shared helper.
 */
#include "shell/update/UpdateDownload.h"

#include <cstdio>
#include <filesystem>

#include "foundation/system/Pfade.h"
#include "foundation/system/ShellAusfuehren.h"
#include "settings/ablage/Webadressen.h"
#include "shell/update/UpdateHistory.h"

std::string UpdateDateiName(TUpdateDateiArt art) {
    return art == TUpdateDateiArt::Setup ? UpdateSetupDatei : UpdateArchivDatei;
}

std::string UpdateDownloadAdresse(TUpdateDateiArt art) {
    return UpdateAdresse("/software/" + UpdateDateiName(art));
}

std::string UpdateNullByteMeldung(TUpdateDateiArt art) {
    std::string text =
        art == TUpdateDateiArt::Setup ? "Für die Installationsdatei auf " : "Für die Updatedatei auf ";
    text += UpdateWebAdresse;
    return text +
           " wurde eine Größe von 0 Byte ermittelt. Wenn dieser Fehler wiederholt auftritt, versuchen Sie, "
           "das "
           "Update manuell von der Webseite herunterzuladen, und informieren Sie ggf. den Herausgeber.";
}

std::string UpdateSpeichernTitel(TUpdateDateiArt art, std::int64_t laenge) {
    char mb[32];
    // Converts bytes to MB with one decimal: 5767168 bytes give 5.5, shown as "5,5 MB" once the
    // dot becomes a comma.
    std::snprintf(mb, sizeof mb, "%.1f", static_cast<double>(laenge) / 1024.0 / 1024.0);
    // German format whatever the machine's locale: the decimal comma.
    for (char& c : mb)
        if (c == '.') c = ',';
    std::string titel =
        art == TUpdateDateiArt::Setup ? "Installationsdatei speichern (" : "Updatedatei speichern (";
    titel += mb;
    return titel + " MB)";
}

std::string UpdateHerunterladen(THttpKlient& klient, TUpdateDateiArt art,
                                const std::function<std::string(std::int64_t laenge)>& zielWaehlen,
                                const std::function<void(std::int64_t laenge)>& beginn,
                                const THttpFortschritt& fortschritt) {
    const std::string adresse = UpdateDownloadAdresse(art);
    const std::int64_t laenge = klient.Head(adresse);
    // A size of zero or less from Head throws before zielWaehlen is called.
    if (laenge <= 0) throw EUpdateNullByte(UpdateNullByteMeldung(art));
    const std::string ziel = zielWaehlen(laenge);
    // An empty target from zielWaehlen downloads nothing and returns the empty string in place of
    // a path.
    if (ziel.empty()) return {};
    // beginn is optional and runs only once a target exists, with the same size that GetInDatei
    // receives.
    if (beginn) beginn(laenge);
    klient.GetInDatei(adresse, ziel, laenge, fortschritt);
    return ziel;
}

std::string UpdateDownloadFehlerText(const std::exception& fehler) {
    const auto* http = dynamic_cast<const EHttpFehler*>(&fehler);
    std::string text = "Beim Herunterladen ist folgender Fehler aufgetreten:\r\r";
    text += fehler.what();
    // The file could not be written (a full disk, a write or sync error): that is the cause, not the server.
    if (const auto* datei = dynamic_cast<const EInOutError*>(&fehler))
        return text + "\r\rMögliche Ursache: " + datei->Grund;
    // Exceptions that are not HTTP errors still get the server part, with an empty answer and the
    // cause for code 0.
    return text + "\r\rAntwort vom Server: " + (http ? http->Antwort : std::string()) +
           "\r\rMögliche Ursache: " + UpdateStatusUrsache(http ? http->Code : 0);
}

bool DownloadVollstaendig(const std::string& datei, std::int64_t groesse, std::string& meldung) {
    std::error_code fehler;
    const auto vorhanden = std::filesystem::file_size(DateiPfad(datei), fehler);
    // The check fails on a file-size error, on a size of zero or less, and on any mismatch, so a
    // partial file is reported instead of accepted.
    if (!fehler && groesse > 0 && static_cast<std::int64_t>(vorhanden) == groesse) return true;
    meldung = "Die Datei " + PfadFuerAnzeige(datei) + " ist nicht vollständig und wird nicht gestartet.";
    return false;
}

namespace {

bool Starten(const std::string& datei, const std::string& argumente, std::string& meldung) {
    // Requires the file to exist, then counts a ShellExecuteStr result above 32 as a successful
    // start, as in the Windows ShellExecute convention.
    if (DateiExistiert(datei) && ShellExecuteStr(nullptr, "open", datei, argumente, std::string(), 1) > 32)
        return true;
    meldung = "Das Programm " + datei + " konnte nicht gestartet werden.";
    return false;
}

}  // namespace

bool SetupStarten(const std::string& setup, std::string& meldung) {
    if (DateiExistiert(setup)) {
        std::error_code fehler;
        // Adds the owner's execute bit where the file exists; a failure is only recorded in
        // fehler, and the launch is still tried.
        std::filesystem::permissions(DateiPfad(setup), std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add, fehler);
    }
    return Starten(setup, "/SILENT", meldung);
}

bool UpdaterStarten(const std::string& archiv, const std::string& programmOrdner, std::string& meldung) {
    return Starten(UpdaterPfad(programmOrdner), UpdaterArgumente(archiv, programmOrdner), meldung);
}
