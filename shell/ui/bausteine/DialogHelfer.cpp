#include "shell/ui/bausteine/DialogHelfer.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/ablage/WindowData.h"

QPushButton* Schaltflaeche(QWidget* eltern, const QString& name, const std::string& text) {
    auto* b = new QPushButton(AnsiZuQString(text), eltern);
    b->setObjectName(name);
    return b;
}

void TitelPlatzSichern(QWidget* fenster) {
    if (!fenster) return;
    QFont fett = QApplication::font();
    fett.setBold(true);
    // The icon and the three window buttons of a title bar, with its margins.
    constexpr int TitelleisteRand = 140;
    // The window system shows the application's name after the window's own title.
    QString titel = fenster->windowTitle();
    const QString programm = QGuiApplication::applicationDisplayName();
    if (!programm.isEmpty() && !titel.endsWith(programm)) titel += QStringLiteral(" \u2014 ") + programm;
    const int breite = QFontMetrics(fett).horizontalAdvance(titel) + TitelleisteRand;
    if (fenster->maximumWidth() < breite) fenster->setMaximumWidth(breite);
    if (fenster->minimumWidth() < breite) {
        fenster->setMinimumWidth(breite);
        // An explicit minimum switches the layout's own minimum off: it is kept in.
        if (fenster->layout())
            fenster->setMinimumSize(fenster->minimumSize().expandedTo(fenster->minimumSizeHint()));
    }
    if (fenster->width() < breite) fenster->resize(breite, fenster->height());
}

int DialogModalZeigen(QDialog* dialog) {
    TitelPlatzSichern(dialog);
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
    TFormRechteck grenzen = FormGrenzenLesen(dialog);
    // A dialog of fixed size shares its record with dialogs the user sizes (the request dialogs): it
    // stores where it was, and leaves them the size kept there.
    const TFormRechteck alt = platz->GetBounds();
    if (dialog->minimumSize() == dialog->maximumSize() && !alt.IstLeer()) {
        grenzen.Right = grenzen.Left + (alt.Right - alt.Left);
        grenzen.Bottom = grenzen.Top + (alt.Bottom - alt.Top);
    }
    platz->SetBounds(grenzen);
}
