// Network errors reach the user in German: the update client's requests that get no answer from a server
// carry a German message instead of Qt's English error text.
#include <gtest/gtest.h>

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>

#include "shell/update/NetzFehlerText.h"
#include "shell/update/UpdateHttp.h"

namespace {

std::string FehlerBeimHolen(const std::string& adresse) {
    const auto klient = QtHttpKlientErzeugen();
    try {
        klient->Get(adresse);
    } catch (const EHttpFehler& e) {
        EXPECT_EQ(e.Code, 0);
        return e.what();
    }
    ADD_FAILURE() << "kein Fehler bei " << adresse;
    return {};
}

}  // namespace

TEST(NetzFehlerText, UnbekannterServerWirdAufDeutschGemeldet) {
    // ".invalid" is never a host name (RFC 2606).
    EXPECT_EQ(FehlerBeimHolen("http://gibt-es-nicht.invalid/history.txt"),
              "Der Server gibt-es-nicht.invalid wurde nicht gefunden.");
}

TEST(NetzFehlerText, AbgelehnteVerbindungWirdAufDeutschGemeldet) {
    // A port that was free a moment ago: nobody listens there any more.
    QTcpServer frei;
    ASSERT_TRUE(frei.listen(QHostAddress::LocalHost));
    const int port = frei.serverPort();
    frei.close();
    EXPECT_EQ(FehlerBeimHolen("http://127.0.0.1:" + std::to_string(port) + "/history.txt"),
              "Der Server 127.0.0.1 hat die Verbindung abgelehnt.");
}

struct TNetzFehlerFall {
    const char* Name;
    QNetworkReply::NetworkError Fehler;
    const char* Erwartet;
};

class NetzFehlerTexte : public ::testing::TestWithParam<TNetzFehlerFall> {};

TEST_P(NetzFehlerTexte, JederCodeHatSeinenDeutschenText) {
    EXPECT_EQ(NetzFehlerText(GetParam().Fehler, "update.example"), GetParam().Erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, NetzFehlerTexte,
    ::testing::Values(
        TNetzFehlerFall{"ServerUnbekannt", QNetworkReply::HostNotFoundError,
                        "Der Server update.example wurde nicht gefunden."},
        TNetzFehlerFall{"Zeitueberschreitung", QNetworkReply::TimeoutError,
                        "Zeitüberschreitung bei der Verbindung zum Server update.example."},
        TNetzFehlerFall{"VerbindungBeendet", QNetworkReply::RemoteHostClosedError,
                        "Der Server update.example hat die Verbindung vorzeitig beendet."},
        TNetzFehlerFall{"SichereVerbindung", QNetworkReply::SslHandshakeFailedError,
                        "Die sichere Verbindung zum Server update.example konnte nicht aufgebaut werden."},
        TNetzFehlerFall{"NetzUnterbrochen", QNetworkReply::TemporaryNetworkFailureError,
                        "Die Netzwerkverbindung ist unterbrochen."},
        TNetzFehlerFall{"ProxyUnbekannt", QNetworkReply::ProxyNotFoundError,
                        "Der Proxy-Server wurde nicht gefunden."},
        TNetzFehlerFall{"Abgebrochen", QNetworkReply::OperationCanceledError, "Vorgang abgebrochen"},
        // A code without a text of its own still names the server and the code, in German.
        TNetzFehlerFall{"Unbekannt", QNetworkReply::UnknownNetworkError,
                        "Fehler bei der Verbindung zum Server update.example (Netzwerkfehler 99)."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(NetzFehlerText, OhneServernamenBleibtDerSatzVollstaendig) {
    EXPECT_EQ(NetzFehlerText(QNetworkReply::HostNotFoundError, ""), "Der Server wurde nicht gefunden.");
}
