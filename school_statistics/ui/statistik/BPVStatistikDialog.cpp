/*
 * Builds the "Statistik" window from two hint labels, a plain-text memo and the OK and Schließen
 * buttons. StatistikZeigen creates it on the stack, places it and fills it with TextSetzen, then
 * shows it modally. OK copies the memo's text back into Text before closing. The destructor stores
 * the window's place in the desktop settings.
 */
#include "school_statistics/ui/statistik/BPVStatistikDialog.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"

TBPVStatistikDialog::TBPVStatistikDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("BPVStatistikDialog"));
    setWindowTitle(QStringLiteral("Statistik"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(AnsiZuQString("Zum Übernehmen in andere Dokumente"), this));
    layout->addWidget(new QLabel(AnsiZuQString("Markieren, Kopieren und Einfügen benutzen."), this));
    Memo1 = Benannt(new QPlainTextEdit(this), "Memo1");
    Memo1->setMinimumSize(420, 340);
    layout->addWidget(Memo1, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    ButtonOK = Schaltflaeche(this, QStringLiteral("ButtonOK"), "OK");
    ButtonSchliessen = Schaltflaeche(this, QStringLiteral("ButtonSchliessen"), "Schließen");
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonSchliessen);
    layout->addLayout(knoepfe);
    // OK converts the memo's current, possibly edited, contents back into Text, so a caller
    // reading Text afterwards sees the edits; Schließen leaves Text as TextSetzen set it.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        Text = QStringZuAnsi(Memo1->toPlainText());
        done(mrOk);
    });
    connect(ButtonSchliessen, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The destructor runs however the dialog ended, so the place is recorded on every close; without
// loaded desktop settings it is skipped.
TBPVStatistikDialog::~TBPVStatistikDialog() {
    if (DesktopEinstellungen) DialogPlatzMerken(this, &DesktopEinstellungen->BPVStatistikFormData);
}

void TBPVStatistikDialog::TextSetzen(const std::string& text) {
    Text = text;
    // Text keeps the string exactly as given; only this copy is reshaped for display.
    std::string zeilen = text;
    // Each '\r' becomes '\n', so a "\r\n" pair gives two line breaks.
    for (char& c : zeilen)
        if (c == '\r') c = '\n';
    // One trailing break is dropped so the memo does not end on an empty line; for example
    // "a\rb\r" is shown as "a\nb".
    if (!zeilen.empty() && zeilen.back() == '\n') zeilen.pop_back();
    Memo1->setPlainText(AnsiZuQString(zeilen));
}

void StatistikZeigen(QWidget* owner, const std::string& text) {
    TBPVStatistikDialog dialog(owner);
    dialog.adjustSize();
    const TWindowData* platz = DesktopEinstellungen ? &DesktopEinstellungen->BPVStatistikFormData : nullptr;
    // A stored record is used only when Left or Top is above zero; a record at 0,0 counts as
    // unset, and the dialog is then placed relative to owner.
    if (platz && (platz->Left > 0 || platz->Top > 0))
        DialogPlatzieren(&dialog, platz, true);
    else
        FormPositionieren(&dialog, owner, 1);
    dialog.TextSetzen(text);
    DialogModalZeigen(&dialog);
}
