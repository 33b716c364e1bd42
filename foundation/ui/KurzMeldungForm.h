#pragma once
// The short notice: a small borderless window without buttons that shows one line of text. One shared
// instance shows progress while a long operation runs; temporary instances confirm a finished action
// for three seconds.
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <string>

class QFrame;
class QLabel;

class TKurzMeldungForm : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by the owner (none: the caller owns it).
    explicit TKurzMeldungForm(QWidget* owner);

    // Sets the text and widens the notice to fit it, keeping its horizontal centre; never narrows it.
    void TextSetzen(const std::string& Text);

    QFrame* Panel1 = nullptr;
    QLabel* LabelMeldung = nullptr;
    QFrame* Bevel1 = nullptr;
};

// The shared progress notice; empty while none is shown.
TKurzMeldungForm* GeteilteKurzMeldung();

// Shows the shared notice with the text over the owner form (created on first use) and lets the user
// interface process its pending messages once (those the flags let through), so that it shows at once.
void KurzMeldungZeigen(QWidget* OwnerForm, const std::string& Text,
                       QEventLoop::ProcessEventsFlags ereignisse = QEventLoop::AllEvents);

// Releases the shared notice and processes pending messages once; nothing happens when none is shown.
void KurzMeldungSchliessen(QEventLoop::ProcessEventsFlags ereignisse = QEventLoop::AllEvents);

// Shows a notice of its own over the owner for three seconds, then releases it.
void KurzMeldungDreiSekunden(QWidget* OwnerForm, const std::string& Text);

// The same for about three seconds in 300 rounds of processing messages and waiting 10 ms.
void KurzMeldungDreiSekundenMitNachrichten(QWidget* OwnerComponent, const std::string& Text);
