#pragma once
// Controls carry the component names of their window (tests and the help find them by name) and, where
// the window offers context help, their help context.
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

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
