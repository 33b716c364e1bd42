#pragma once
// The preview of a logo field in the stop-timetable logo dialog: the picture the field's text names and
// the width it is shown in.
#include <QtGui/QImage>
#include <string>

// The picture for the field's text: for an empty text or "<kein Logo>" a white picture of the field's
// width and the preview's height (blank); otherwise the coloured logo of that name, or, when the program
// has none, the blank picture showing " Logo unbekannt" (Arial, 8 points, italic, silver, at x 0, y 2).
QImage LogoVorschauBild(const std::string& feldText, int feldBreite, int vorschauHoehe);

// The preview keeps its height; its width follows the picture's aspect ratio, rounded.
int LogoVorschauBreite(const QImage& bild, int vorschauHoehe);
