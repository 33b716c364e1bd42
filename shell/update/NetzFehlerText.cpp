/*
 * Turns a Qt network error code into a German sentence for the user, naming the server when a host
 * is given. The first overload does the mapping in one switch and gives several related codes the
 * same sentence. The second overload takes the code and the host from a finished reply and passes
 * them to the first.
 */
#include "shell/update/NetzFehlerText.h"

#include "foundation/system/Text1252.h"

std::string NetzFehlerText(QNetworkReply::NetworkError fehler, const std::string& server) {
    using E = QNetworkReply::NetworkError;
    // Both phrase stems are built once, so each case can name the server or fall back to the bare
    // noun; for a host h, HostNotFoundError gives "Der Server h wurde nicht gefunden.", and an
    // empty host gives "Der Server wurde nicht gefunden.".
    const std::string derServer = server.empty() ? "Der Server" : "Der Server " + server;
    const std::string zumServer = server.empty() ? "zum Server" : "zum Server " + server;
    switch (fehler) {
        case E::NoError:
            // No error maps to an empty message rather than to a sentence.
            return {};
        case E::HostNotFoundError:
            return derServer + " wurde nicht gefunden.";
        case E::ConnectionRefusedError:
            return derServer + " hat die Verbindung abgelehnt.";
        case E::RemoteHostClosedError:
            return derServer + " hat die Verbindung vorzeitig beendet.";
        case E::TimeoutError:
            return "Zeitüberschreitung bei der Verbindung " + zumServer + ".";
        case E::OperationCanceledError:
            return "Vorgang abgebrochen";
        case E::SslHandshakeFailedError:
            return "Die sichere Verbindung " + zumServer + " konnte nicht aufgebaut werden.";
        case E::TemporaryNetworkFailureError:
        case E::NetworkSessionFailedError:
            return "Die Netzwerkverbindung ist unterbrochen.";
        case E::BackgroundRequestNotAllowedError:
            return "Der Zugriff auf das Netzwerk ist nicht erlaubt.";
        case E::TooManyRedirectsError:
        case E::InsecureRedirectError:
            return derServer + " leitet die Anfrage nicht zulässig weiter.";
        case E::ProxyConnectionRefusedError:
            return "Der Proxy-Server hat die Verbindung abgelehnt.";
        case E::ProxyConnectionClosedError:
            return "Der Proxy-Server hat die Verbindung vorzeitig beendet.";
        case E::ProxyNotFoundError:
            return "Der Proxy-Server wurde nicht gefunden.";
        case E::ProxyTimeoutError:
            return "Zeitüberschreitung bei der Verbindung zum Proxy-Server.";
        case E::ProxyAuthenticationRequiredError:
            return "Der Proxy-Server verlangt eine Anmeldung.";
        case E::ContentAccessDenied:
        case E::ContentOperationNotPermittedError:
            return derServer + " verweigert den Zugriff.";
        case E::ContentNotFoundError:
            return "Die Datei wurde auf dem Server nicht gefunden.";
        case E::AuthenticationRequiredError:
            return derServer + " verlangt eine Anmeldung.";
        case E::ProtocolUnknownError:
            return "Das Protokoll der Adresse wird nicht unterstützt.";
        case E::ProtocolInvalidOperationError:
        case E::ProtocolFailure:
            return "Die Antwort des Servers ist fehlerhaft.";
        case E::ServiceUnavailableError:
        case E::InternalServerError:
            return derServer + " ist zurzeit nicht erreichbar.";
        // Codes without a sentence of their own leave the switch here and get the generic message
        // below.
        default:
            break;
    }
    // The generic message still carries the numeric enum value, so unlisted codes stay
    // distinguishable: a code with value n ends in "(Netzwerkfehler n).".
    return "Fehler bei der Verbindung " + zumServer + " (Netzwerkfehler " +
           std::to_string(static_cast<int>(fehler)) + ").";
}

std::string NetzFehlerText(const QNetworkReply& antwort) {
    // Uses the reply's own error code and the host part of its URL, converted with QStringZuAnsi
    // into the narrow string the first overload expects.
    return NetzFehlerText(antwort.error(), QStringZuAnsi(antwort.url().host()));
}
