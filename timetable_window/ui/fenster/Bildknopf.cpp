/*
 * Gives a tool button the style's standard icon, shows it icon-only, and turns its caption into
 * the tool tip when it has none.
 */
#include "timetable_window/ui/fenster/Bildknopf.h"

#include <QtWidgets/QToolButton>

void BildknopfMachen(QToolButton* knopf, QStyle::StandardPixmap bild) {
    knopf->setIcon(knopf->style()->standardIcon(bild, nullptr, knopf));
    knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (knopf->toolTip().isEmpty()) knopf->setToolTip(knopf->text());
}
