/*
 * Supplies the picture of a logo field's preview and the width that keeps that picture's aspect
 * ratio at the preview's height. When the field names no logo or an unknown one, a white picture
 * with grey text of the field's size is drawn instead.
 */
#include "timetable_window/listen/LogoVorschau.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <cmath>

#include "foundation/druck/LogoRessourcen.h"
#include "foundation/system/Text1252.h"
#include "timetable_window/listen/ListenEditorDatensatzEingaben.h"

namespace {

QImage LeeresLogoBild(int breite, int hoehe, const std::string& text, bool unbekannt) {
    // The size is raised to at least 1×1, so a zero or negative field width or height still gives
    // a valid image.
    QImage bild(std::max(1, breite), std::max(1, hoehe), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setItalic(unbekannt);
    maler.setFont(font);
    maler.setPen(QColor(0xc0, 0xc0, 0xc0));
    // The text's top lies 2 pixels below the picture's top.
    maler.drawText(QPoint(0, 2 + maler.fontMetrics().ascent()), AnsiZuQString(text));
    return bild;
}

}  // namespace

QImage LogoVorschauBild(const std::string& feldText, int feldBreite, int vorschauHoehe) {
    if (feldText.empty() || feldText == KeinLogo)
        return LeeresLogoBild(feldBreite, vorschauHoehe, " ", false);
    const QImage logo = LogoRessourceLaden(LogoRessourcenName(feldText, true));
    if (!logo.isNull()) return logo;
    return LeeresLogoBild(feldBreite, vorschauHoehe, " Logo unbekannt", true);
}

int LogoVorschauBreite(const QImage& bild, int vorschauHoehe) {
    if (bild.isNull() || bild.height() <= 0) return 0;
    // Example: a 200×100 logo at preview height 30 gives 200/100×30 = 60. A null or zero-height
    // picture gives 0.
    return static_cast<int>(std::lround(static_cast<double>(bild.width()) / bild.height() * vorschauHoehe));
}
