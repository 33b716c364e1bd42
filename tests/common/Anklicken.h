#pragma once
// Clicks a button as a user does: on its left part, where a check box or radio button has its indicator
// (a click into the empty right part of a box stretched by its layout would not toggle it).
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

inline void Anklicken(QAbstractButton* knopf) {
    QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, QPoint(6, knopf->height() / 2));
}
