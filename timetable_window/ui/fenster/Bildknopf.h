#pragma once
// Speed buttons of the timetable window that show a picture instead of their caption: the caption stays
// the button's text and becomes its tool tip unless it has one (the overflow menu of the bar shows that).
#include <QtWidgets/QStyle>

class QToolButton;

void BildknopfMachen(QToolButton* knopf, QStyle::StandardPixmap bild);
