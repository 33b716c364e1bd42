#pragma once
// Controls carry the component names of their window (tests and the help find them by name) and, where
// the window offers context help, their help context.
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "foundation/system/Text1252.h"

template <class W>
W* Benannt(W* widget, const char* name, int hilfe = 0) {
    widget->setObjectName(QString::fromLatin1(name));
    if (hilfe) widget->setProperty("HilfeKontext", hilfe);
    return widget;
}

// The row of a dialog's "OK" (default) and "Abbrechen" buttons, right-aligned.
inline QHBoxLayout* OkAbbrechenZeile(QWidget* dialog, QPushButton*& ok, QPushButton*& abbrechen) {
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    ok = Benannt(new QPushButton(QStringLiteral("OK"), dialog), "ButtonOK");
    ok->setDefault(true);
    abbrechen = Benannt(new QPushButton(QStringLiteral("Abbrechen"), dialog), "ButtonAbbrechen");
    zeile->addWidget(ok);
    zeile->addWidget(abbrechen);
    return zeile;
}

// A named command of the window besitzer with its caption and key, added to menu (to the window itself when
// menu is null): the same action serves the menu, the popup menu and the button bar.
inline QAction* MenueAktion(QWidget* besitzer, QMenu* menu, const char* name, const char* text,
                            const QKeySequence& taste = {}) {
    auto* a = new QAction(AnsiZuQString(text), besitzer);
    a->setObjectName(QString::fromLatin1(name));
    if (!taste.isEmpty()) a->setShortcut(taste);
    if (menu)
        menu->addAction(a);
    else
        besitzer->addAction(a);
    return a;
}
