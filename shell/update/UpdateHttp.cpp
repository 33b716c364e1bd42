/*
 * Implements the update client's HTTP client on QNetworkAccessManager and builds the update
 * server's addresses. Anfrage builds each request, Warten waits for it in a nested event loop, and
 * Pruefen judges it, turning an error status or a missing answer into EHttpFehler. GetInDatei
 * streams the body into a QSaveFile as it arrives and stops on a write error or when the progress
 * call returns false. It commits the file only after the byte count check and the disk sync
 * succeed, and each failure path discards the temporary file.
 */
#include "shell/update/UpdateHttp.h"

#include <QtCore/QEventLoop>
#include <QtCore/QSaveFile>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <cerrno>
#include <filesystem>

#include "foundation/system/DateiSyncen.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "settings/ablage/Webadressen.h"
#include "shell/update/NetzFehlerText.h"

// This is a mutable global rather than a constant, so the base can be changed before any address
// is built.
std::string UpdateServerBasis = UpdateServerAdresse;

std::string UpdateAdresse(const std::string& pfad) {
    // This is plain concatenation, so the path must bring its own leading slash, as
    // UpdateHistoryAdresse does.
    return UpdateServerBasis + pfad;
}

std::string UpdateHistoryAdresse() {
    std::string pfad = "/";
    pfad += UpdateHistoryDatei;
    return UpdateAdresse(pfad);
}

namespace {

class TQtHttpKlient : public THttpKlient {
public:
    std::string Get(const std::string& adresse) override {
        QNetworkReply* antwort = FNetz.get(Anfrage(adresse));
        Warten(antwort);
        Pruefen(antwort);
        const QByteArray body = antwort->readAll();
        antwort->deleteLater();
        return body.toStdString();
    }

    std::int64_t Head(const std::string& adresse) override {
        QNetworkReply* antwort = FNetz.head(Anfrage(adresse));
        Warten(antwort);
        Pruefen(antwort);
        const QVariant laenge = antwort->header(QNetworkRequest::ContentLengthHeader);
        antwort->deleteLater();
        // A missing Content-Length gives 0, which UpdateHerunterladen reports as EUpdateNullByte.
        return laenge.isValid() ? laenge.toLongLong() : 0;
    }

    void GetInDatei(const std::string& adresse, const std::string& datei, std::int64_t laenge,
                    const THttpFortschritt& fortschritt) override {
        const std::filesystem::path pfad = DateiPfad(datei);
        QSaveFile ziel(QString::fromStdString(pfad.string()));
        // Unbuffered: a write that fails (a full disk, a size limit) fails at once with its error number.
        if (!ziel.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw EInOutError(datei, QStringZuAnsi(ziel.errorString()));
        QNetworkReply* antwort = FNetz.get(Anfrage(adresse));
        std::int64_t bytes = 0;
        bool abgebrochen = false;
        bool schreibfehler = false;
        // The cause of a failed write, read before cancelWriting() replaces the device's error text.
        int fehlerNummer = 0;
        std::string fehlerText;
        QObject::connect(antwort, &QNetworkReply::readyRead, [&] {
            const QByteArray stueck = antwort->readAll();
            // The buffer is drained before the status test, so the body of an error answer is read
            // but neither written nor counted.
            if (antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 300) return;
            if (!schreibfehler) {
                // errno is cleared so that a non-zero value afterwards belongs to this write. When
                // it stays 0, only Qt's error text is left to report.
                errno = 0;
                if (ziel.write(stueck) != stueck.size()) {
                    schreibfehler = true;
                    fehlerNummer = errno;
                    fehlerText = QStringZuAnsi(ziel.errorString());
                }
            }
            bytes += stueck.size();
            if (fortschritt && !fortschritt(bytes)) abgebrochen = true;
            // Aborting finishes the reply, which ends Warten below.
            if (abgebrochen || schreibfehler) antwort->abort();
        });
        Warten(antwort);
        // The write error and the cancel are checked before Pruefen because the abort leaves the
        // reply with a network error that would hide their real cause.
        if (schreibfehler) {
            antwort->deleteLater();
            ziel.cancelWriting();
            if (fehlerNummer != 0) throw EDateiSpeichernFehler(datei, TDateiSchritt::Schreiben, fehlerNummer);
            throw EInOutError(datei, fehlerText);
        }
        if (abgebrochen) {
            antwort->deleteLater();
            ziel.cancelWriting();
            throw EHttpFehler("Vorgang abgebrochen", 0, std::string());
        }
        try {
            Pruefen(antwort);
        } catch (...) {
            antwort->deleteLater();
            ziel.cancelWriting();
            throw;
        }
        antwort->deleteLater();
        // With laenge 1000 and 998 bytes received, the temporary file is dropped and the message
        // reads "998 von 1000 Byte".
        if (laenge >= 0 && bytes != laenge) {
            ziel.cancelWriting();
            throw EHttpFehler("Die Datei wurde nicht vollständig übertragen (" + std::to_string(bytes) +
                                  " von " + std::to_string(laenge) + " Byte).",
                              0, std::string());
        }
        // The new file replaces the old one only when its bytes are on the disk: a failed sync fails the
        // download (the save file's commit would only try it and go on).
        if (const int fehler = DateiSyncen(static_cast<int>(ziel.handle()), pfad); fehler != 0) {
            ziel.cancelWriting();
            throw EDateiSpeichernFehler(datei, TDateiSchritt::Sync, fehler);
        }
        // commit moves the temporary file onto the target, and the target stays untouched until
        // this point.
        if (!ziel.commit()) throw EInOutError(datei, QStringZuAnsi(ziel.errorString()));
    }

private:
    static QNetworkRequest Anfrage(const std::string& adresse) {
        QNetworkRequest anfrage(QUrl(QString::fromStdString(adresse)));
        anfrage.setRawHeader("Accept", "text/html, */*");
        anfrage.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/html"));
        // A value of 0 switches Qt's transfer time-out off, so a slow download is never cut off by
        // a timer.
        anfrage.setTransferTimeout(0);
        // Redirects are not followed, so a 3xx answer reaches Pruefen as an error status.
        anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        return anfrage;
    }

    static void Warten(QNetworkReply* antwort) {
        // A reply that has already finished will not emit finished again, and the loop would then
        // wait forever.
        if (antwort->isFinished()) return;
        QEventLoop schleife;
        QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
        schleife.exec();
    }

    // A protocol error carries the status and the server's status line; no answer at all is code 0.
    static void Pruefen(QNetworkReply* antwort) {
        const QVariant status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            const int code = status.toInt();
            // Codes below 300 pass. A 404 with the reason "Not Found" becomes the line "HTTP/1.1
            // 404 Not Found", which serves as both the message and Antwort.
            if (code < 300) return;
            const std::string grund =
                QStringZuAnsi(antwort->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
            const std::string zeile = "HTTP/1.1 " + std::to_string(code) + (grund.empty() ? "" : " " + grund);
            antwort->deleteLater();
            throw EHttpFehler(zeile, code, zeile);
        }
        const std::string meldung = NetzFehlerText(*antwort);
        antwort->deleteLater();
        throw EHttpFehler(meldung, 0, std::string());
    }

    QNetworkAccessManager FNetz;
};

}  // namespace

std::unique_ptr<THttpKlient> QtHttpKlientErzeugen() {
    return std::make_unique<TQtHttpKlient>();
}
