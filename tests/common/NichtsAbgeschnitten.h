#pragma once
// Checks a laid-out window (or one page of it): every shown widget lies inside its parent, and every shown
// caption (label, check box, radio button, push button) is at least as wide as its text needs.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <string>

inline void NichtsAbgeschnitten(QWidget* fenster, const std::string& wo) {
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || !w->parentWidget() || w->isWindow()) continue;
        const std::string name =
            wo + ": " + w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (text.isEmpty()) continue;
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name << " '" << text.toStdString() << "'";
    }
}
