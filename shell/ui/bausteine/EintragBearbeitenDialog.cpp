/*
 * Builds the shared button row and routes every button but Abbrechen to Uebernehmen with its own
 * step, so an editor only supplies FelderUebernehmen. Schritt is set only after the fields were
 * taken over, immediately before the dialog closes with mrOk, so a caller reads it only after an
 * accepted close.
 */
#include "shell/ui/bausteine/EintragBearbeitenDialog.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "shell/ui/bausteine/DialogHelfer.h"

void TEintragBearbeitenDialog::KnopfzeileAnfuegen(QBoxLayout* layout, bool mitBlaettern,
                                                  const std::string& tippVorige, const std::string& tippNaechste) {
    auto* knoepfe = new QHBoxLayout;
    ButtonVorige = Schaltflaeche(this, QStringLiteral("ButtonVorige"), "<");
    ButtonVorige->setToolTip(AnsiZuQString(tippVorige));
    ButtonNaechste = Schaltflaeche(this, QStringLiteral("ButtonNaechste"), ">");
    ButtonNaechste->setToolTip(AnsiZuQString(tippNaechste));
    // The step buttons are created even without stepping and are only hidden, so ButtonVorige and
    // ButtonNaechste are never null after this call.
    ButtonVorige->setVisible(mitBlaettern);
    ButtonNaechste->setVisible(mitBlaettern);
    ButtonOK = Schaltflaeche(this, QStringLiteral("ButtonOK"), "OK");
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Schaltflaeche(this, QStringLiteral("ButtonAbbrechen"), "Abbrechen");
    knoepfe->addWidget(ButtonVorige);
    knoepfe->addWidget(ButtonNaechste);
    knoepfe->addStretch(1);
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonAbbrechen);
    layout->addLayout(knoepfe);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Uebernehmen(0); });
    connect(ButtonVorige, &QPushButton::clicked, this, [this] { Uebernehmen(1); });
    connect(ButtonNaechste, &QPushButton::clicked, this, [this] { Uebernehmen(2); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TEintragBearbeitenDialog::Uebernehmen(int schritt) {
    // A failed take-over leaves Schritt and the open dialog unchanged, so the user can correct the
    // fields and press again.
    if (!FelderUebernehmen()) return;
    Schritt = schritt;
    done(mrOk);
}
