#pragma once
// The German message for a network request that got no answer from the server (the host unknown, the
// connection refused or broken, ...): what the user reads instead of Qt's English error text.
#include <QtNetwork/QNetworkReply>
#include <string>

// The message for the error code of a request to the server (a host name, Windows-1252; may be empty).
std::string NetzFehlerText(QNetworkReply::NetworkError fehler, const std::string& server);

// The message for a finished request, with the host of its address.
std::string NetzFehlerText(const QNetworkReply& antwort);
