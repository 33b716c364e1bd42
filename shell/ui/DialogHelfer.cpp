#include "shell/ui/DialogHelfer.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

#include "foundation/ModalSeam.h"
#include "foundation/Text1252.h"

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
