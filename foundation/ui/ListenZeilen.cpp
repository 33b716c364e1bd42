/*
 * Computes a list row height that fits the raised accents and descenders of a font, and gives it
 * to the items a list widget holds at the time of the call.
 */
#include "foundation/ui/ListenZeilen.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QListWidget>
#include <algorithm>

#include "foundation/system/Text1252.h"

int ListenZeilenhoehe(const QFont& schrift) {
    const QFontMetrics m(schrift);
    // The highest accents over capitals and the deepest descenders of the code page's letters.
    const QRect glyphen = m.tightBoundingRect(AnsiZuQString("ÄÖÜÅÉÈÂÇÑgjpqy"));
    // The bounding rectangle's top is negative above the baseline: ascent 12 and top -14 give 2,
    // so with a line height of 16 and descenders inside the result is 16 + 4 + 2 = 22.
    const int ueber = std::max(0, -glyphen.top() - m.ascent());
    const int unter = std::max(0, glyphen.bottom() - m.descent());
    return m.height() + 2 * std::max(ueber, unter) + 2;
}

void ListenZeilenhoeheSetzen(QListWidget* liste) {
    const int hoehe = ListenZeilenhoehe(liste->font());
    for (int i = 0; i < liste->count(); ++i) liste->item(i)->setSizeHint(QSize(0, hoehe));
}
