#pragma once
// The steps of the update client that need no window: the download of the setup program or the update
// archive (HEAD for the size, the target chosen by the caller, the GET into it), the texts of its errors,
// and the start of the downloaded setup or of the updater program.
#include <cstdint>
#include <functional>
#include <string>

#include "settings/ablage/UpdaterAufruf.h"
#include "shell/update/UpdateHttp.h"

// The two downloads: the setup program ("Installationsdatei") and the update archive ("Updatedatei").
enum class TUpdateDateiArt { Setup, Archiv };

// The file name of the download on the server and its address.
std::string UpdateDateiName(TUpdateDateiArt art);
std::string UpdateDownloadAdresse(TUpdateDateiArt art);

// The error of a download whose HEAD request announced no size.
class EUpdateNullByte : public EQdException {
public:
    using EQdException::EQdException;
};
std::string UpdateNullByteMeldung(TUpdateDateiArt art);

// The title of the save dialog: "Installationsdatei speichern (1.5 MB)" / "Updatedatei speichern (...)".
std::string UpdateSpeichernTitel(TUpdateDateiArt art, std::int64_t laenge);

// The download: the size from a HEAD request (0 raises EUpdateNullByte, nothing is created), the target
// from zielWaehlen (given the size; an empty answer cancels: the result is empty), then the GET into the
// target, which exists only once every byte has arrived. Returns the target (a text path).
std::string UpdateHerunterladen(THttpKlient& klient, TUpdateDateiArt art,
                                const std::function<std::string(std::int64_t laenge)>& zielWaehlen,
                                const std::function<void(std::int64_t laenge)>& beginn,
                                const THttpFortschritt& fortschritt);

// The error box text of a failed download, with the server's answer and the likely cause.
std::string UpdateDownloadFehlerText(const std::exception& fehler);

// Whether the downloaded file is still there with the size the server announced; otherwise the message
// naming the file that refuses to start it.
bool DownloadVollstaendig(const std::string& datei, std::int64_t groesse, std::string& meldung);

// Starts the downloaded setup program (made executable) with "/SILENT", or the updater program of the
// program folder with the archive, through the shell. false and the message naming the file when the file
// is missing or the start failed.
bool SetupStarten(const std::string& setup, std::string& meldung);
bool UpdaterStarten(const std::string& archiv, const std::string& programmOrdner, std::string& meldung);
