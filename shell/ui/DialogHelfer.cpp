/*
 * Helpers shared by the shell's dialogs: named push buttons, running a dialog through the modal
 * seam, and moving a dialog to and from its stored window data.
 */
#include "shell/ui/DialogHelfer.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

#include "foundation/ModalSeam.h"
#include "foundation/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/WindowData.h"

QPushButton* Schaltflaeche(QWidget* eltern, const QString& name, const std::string& text) {
    auto* b = new QPushButton(AnsiZuQString(text), eltern);
    b->setObjectName(name);
    return b;
}

int DialogModalZeigen(QDialog* dialog) {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = dialog;
    return ModalAusfuehren(anfrage);
}

void DialogPlatzieren(QWidget* dialog, const TWindowData* platz, bool nurPosition) {
    if (platz) FormGrenzenSetzen(dialog, platz->GetBounds(), platz->GetState(), nurPosition);
}

void DialogPlatzMerken(const QWidget* dialog, TWindowData* platz) {
    if (!platz || !dialog) return;
    const QPoint p = dialog->pos();
    // Only position and size are stored, as left, top, right and bottom, with right = x + width.
    // The window state is not written back.
    platz->SetBounds({p.x(), p.y(), p.x() + dialog->width(), p.y() + dialog->height()});
}
