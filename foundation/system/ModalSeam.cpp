/*
 * Holds each replaceable behaviour (modal handler, clock, wait, random source, event pump, notice,
 * sound) in a function-local static std::function. Each setter moves the old function out,
 * installs the new one and returns the old, so a test can put it back. Each user of a slot calls
 * the installed function when there is one, and otherwise falls back to Qt, to stderr, or to
 * nothing for the sound.
 */
#include "foundation/system/ModalSeam.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QThread>
#include <cstdio>

#include "foundation/system/KonsolenText.h"

namespace {

TModalHandler& Handler() {
    static TModalHandler handler;
    return handler;
}

TUhrFunktion& Uhr() {
    static TUhrFunktion uhr;
    return uhr;
}

TWarteFunktion& Warte() {
    static TWarteFunktion warten;
    return warten;
}

TZufallsFunktion& Zufall() {
    static TZufallsFunktion zufall;
    return zufall;
}

TPumpFunktion& Pumpe() {
    static TPumpFunktion pumpe;
    return pumpe;
}

THinweisFunktion& Hinweis() {
    static THinweisFunktion hinweis;
    return hinweis;
}

TKlangFunktion& Klang() {
    static TKlangFunktion klang;
    return klang;
}

}  // namespace

int KnopfErgebnis(TMeldungsKnopf k) {
    static constexpr int kErgebnis[] = {mrYes,      mrNo,   mrOk,     mrCancel, mrAbort,  mrRetry, mrIgnore,
                                        mrAll,      mrNoToAll, mrYesToAll, mrNone, mrChange, mrSelect};
    // Indexed by button number: mbJa 0 gives mrYes, mbHilfe 10 gives mrNone, and numbers above
    // mbAuswaehlen give mrNone.
    return k <= mbAuswaehlen ? kErgebnis[k] : mrNone;
}

TModalHandler ModalHandlerSetzen(TModalHandler handler) {
    // Moving the slot out before assigning hands the caller the previous handler, so it can be
    // restored later.
    TModalHandler alt = std::move(Handler());
    Handler() = std::move(handler);
    return alt;
}

int ModalAusfuehren(TModalAnfrage& anfrage) {
    if (Handler()) return Handler()(anfrage);
    KonsolenZeileAusgeben("Modale Anfrage ohne Handler: " + anfrage.Text, true);
    return mrCancel;
}

int EinfacheMeldung(const std::string& text, TMeldungsArt art, std::uint16_t knoepfe, const std::string& titel) {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::EinfacheMeldung;
    anfrage.Text = text;
    anfrage.MeldungsArt = art;
    anfrage.Knoepfe = knoepfe;
    anfrage.Titel = titel;
    return ModalAusfuehren(anfrage);
}

TUhrFunktion UhrSetzen(TUhrFunktion uhr) {
    TUhrFunktion alt = std::move(Uhr());
    Uhr() = std::move(uhr);
    return alt;
}

double JetztDatumZeit() {
    if (Uhr()) return Uhr()();
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Days since 30.12.1899 plus the fraction of the day: 1.1.1900 at 18:00 gives 2 + 0.75 = 2.75.
    const QDate basis(1899, 12, 30);
    const double tage = static_cast<double>(basis.daysTo(jetzt.date()));
    return tage + jetzt.time().msecsSinceStartOfDay() / 86400000.0;
}

namespace {
bool& ZeitgesteuertAn() {
    static bool an = true;
    return an;
}
}  // namespace

bool ZeitgesteuerteAbfragenAn() { return ZeitgesteuertAn(); }

void ZeitgesteuerteAbfragenSetzen(bool an) { ZeitgesteuertAn() = an; }

TWarteFunktion WartenSetzen(TWarteFunktion warten) {
    TWarteFunktion alt = std::move(Warte());
    Warte() = std::move(warten);
    return alt;
}

namespace {
// The real wait: the application's events (those the flags let through) are handled meanwhile.
void WartenMitEreignissen(int millisekunden, QEventLoop::ProcessEventsFlags ereignisse) {
    if (Warte()) {
        Warte()(millisekunden);
        return;
    }
    // Events are handled for up to 20 ms at a time, then the thread sleeps at most 10 ms, never
    // past the deadline, until it expires; without an application object it only sleeps.
    QDeadlineTimer frist(millisekunden);
    while (!frist.hasExpired()) {
        if (QCoreApplication::instance()) QCoreApplication::processEvents(ereignisse, 20);
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(10, std::max<qint64>(0, frist.remainingTime()))));
    }
}
}  // namespace

void Warten(int millisekunden) {
    WartenMitEreignissen(millisekunden, QEventLoop::AllEvents);
}

void WartenOhneBedienung(int millisekunden) {
    WartenMitEreignissen(millisekunden, QEventLoop::ExcludeUserInputEvents);
}

THinweisFunktion HinweisSetzen(THinweisFunktion hinweis) {
    THinweisFunktion alt = std::move(Hinweis());
    Hinweis() = std::move(hinweis);
    return alt;
}

void HinweisZeigen(const std::string& text) {
    if (Hinweis()) {
        Hinweis()(text);
        return;
    }
    // Without a handler an empty text, which would take the notice away, prints nothing.
    if (!text.empty()) KonsolenZeileAusgeben(text, true);
}

TPumpFunktion EreignisPumpeSetzen(TPumpFunktion pumpe) {
    TPumpFunktion alt = std::move(Pumpe());
    Pumpe() = std::move(pumpe);
    return alt;
}

void EreignissePumpen() {
    if (Pumpe()) {
        Pumpe()();
        return;
    }
    // Without a QCoreApplication there is no queue to pump, so nothing happens.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

TZufallsFunktion ZufallSetzen(TZufallsFunktion zufall) {
    TZufallsFunktion alt = std::move(Zufall());
    Zufall() = std::move(zufall);
    return alt;
}

int Zufallszahl(int bereich) {
    // Ranges 0 and 1 return 0 without asking any source.
    if (bereich < 2) return 0;
    const int n = Zufall() ? Zufall()(bereich) : static_cast<int>(QRandomGenerator::global()->bounded(bereich));
    // A result outside 0..bereich-1 from an installed source becomes 0, so callers can index with
    // it.
    return n < 0 || n >= bereich ? 0 : n;
}

TKlangFunktion KlangSetzen(TKlangFunktion klang) {
    TKlangFunktion alt = std::move(Klang());
    Klang() = std::move(klang);
    return alt;
}

void KlangAbspielen(const std::string& name) {
    if (Klang()) Klang()(name);
}
