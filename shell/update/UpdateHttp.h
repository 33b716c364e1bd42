#pragma once
// The HTTP client of the update client: GET into memory or into a file, HEAD for the content length. The
// program's client is QNetworkAccessManager run in a local event loop on the user-interface thread; the
// update window and the background check take the client as an object, so a test points it at a server of
// its own. A file download is written to a temporary file beside the target, which replaces the target
// only when every announced byte has arrived, so a broken download leaves no file that could be started.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/system/Fehler.h"

// A failed request: Code is the HTTP status of a protocol error (the server answered with an error), 0
// when no answer came (no connection, aborted); Antwort is the server's status line text.
class EHttpFehler : public EQdException {
public:
    EHttpFehler(std::string meldung, int code, std::string antwort)
        : EQdException(std::move(meldung)), Code(code), Antwort(std::move(antwort)) {}
    int Code;
    std::string Antwort;
};

// Progress of a download: the bytes so far; false aborts the download.
using THttpFortschritt = std::function<bool(std::int64_t bytes)>;

class THttpKlient {
public:
    virtual ~THttpKlient() = default;
    // The body of a GET. EHttpFehler on an error status or without an answer.
    virtual std::string Get(const std::string& adresse) = 0;
    // The content length a HEAD request announces, 0 when it names none.
    virtual std::int64_t Head(const std::string& adresse) = 0;
    // A GET into the file (a text path): the body goes to a temporary file in the same folder, which
    // replaces the file when the transfer completed with exactly laenge bytes (laenge < 0: any length).
    // EHttpFehler on an error, an abort or a short body; the file is then left as it was.
    virtual void GetInDatei(const std::string& adresse, const std::string& datei, std::int64_t laenge,
                            const THttpFortschritt& fortschritt) = 0;
};

// The program's client over QNetworkAccessManager (accepts "text/html, */*", no read time-out, no
// credentials).
std::unique_ptr<THttpKlient> QtHttpKlientErzeugen();

// The address on the update server: the server's scheme and host (UpdateServerBasis) and the path.
extern std::string UpdateServerBasis;
std::string UpdateAdresse(const std::string& pfad);
// The address of the edition's version history.
std::string UpdateHistoryAdresse();
