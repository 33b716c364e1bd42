#pragma once
// A small HTTP server on 127.0.0.1 for the update client's tests: each path has a scripted answer (status,
// headers, body), a path without one answers 404. Every request is recorded with its method and headers.
// It runs in the test's thread: the client's local event loop serves it while a request waits.
#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <map>
#include <string>
#include <vector>

class TestHttpServer {
public:
    struct Antwort {
        int Status = 200;
        std::string Grund = "OK";
        std::string Body;
        // false: HEAD answers without Content-Length (a server that names no size).
        bool LaengeBeiHead = true;
        // The body is cut after this many bytes and the connection closed (a broken transfer); -1: whole.
        int AbbrechenNach = -1;
    };
    struct Anfrage {
        std::string Methode;
        std::string Pfad;
        std::string Kopf;  // the request's header lines
    };

    TestHttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Lesen(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    // "http://127.0.0.1:<port>"
    std::string Basis() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
    void Setzen(const std::string& pfad, Antwort antwort) { antworten_[pfad] = std::move(antwort); }

    std::vector<Anfrage> Anfragen;

private:
    void Lesen(QTcpSocket* s) {
        QByteArray& puffer = puffer_[s];
        puffer += s->readAll();
        const int ende = puffer.indexOf("\r\n\r\n");
        if (ende < 0) return;
        const QByteArray kopf = puffer.left(ende);
        puffer.clear();
        const QList<QByteArray> zeile = kopf.left(kopf.indexOf("\r\n")).split(' ');
        Anfrage a{zeile.value(0).toStdString(), zeile.value(1).toStdString(), kopf.toStdString()};
        Anfragen.push_back(a);
        const auto it = antworten_.find(a.Pfad);
        const Antwort antwort = it != antworten_.end() ? it->second : Antwort{404, "Not Found", "nicht da"};
        const bool head = a.Methode == "HEAD";
        QByteArray text = "HTTP/1.1 " + QByteArray::number(antwort.Status) + " " +
                          QByteArray::fromStdString(antwort.Grund) + "\r\nConnection: close\r\n";
        if (!head || antwort.LaengeBeiHead)
            text += "Content-Length: " + QByteArray::number(qsizetype(antwort.Body.size())) + "\r\n";
        text += "\r\n";
        if (!head) {
            const QByteArray body = QByteArray::fromStdString(antwort.Body);
            text += antwort.AbbrechenNach >= 0 ? body.left(antwort.AbbrechenNach) : body;
        }
        s->write(text);
        s->flush();
        s->disconnectFromHost();
        puffer_.erase(s);
    }

    QTcpServer server_;
    std::map<std::string, Antwort> antworten_;
    std::map<QTcpSocket*, QByteArray> puffer_;
};
