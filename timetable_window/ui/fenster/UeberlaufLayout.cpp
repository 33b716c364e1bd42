#include "timetable_window/ui/fenster/UeberlaufLayout.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <algorithm>

#include "foundation/system/Text1252.h"

namespace {

// Whether the item takes room in the row: a hidden widget takes none, a fixed spacer does.
bool Belegt(QLayoutItem* item) {
    return item->spacerItem() || !item->isEmpty();
}

// Width an item takes in the row: its size hint.
int Breite(QLayoutItem* item) {
    return Belegt(item) ? item->sizeHint().width() : 0;
}

// The stretch that separates the left part of the row from its right part.
bool IstTrenner(QLayoutItem* item) {
    return item->spacerItem() && (item->expandingDirections() & Qt::Horizontal);
}

}  // namespace

TUeberlaufLayout::TUeberlaufLayout(QWidget* leiste)
    : QHBoxLayout(leiste), FUeberlauf(new QToolButton(leiste)), FMenu(new QMenu(FUeberlauf)) {
    FUeberlauf->setObjectName(QStringLiteral("SpeedButtonWeitere"));
    FUeberlauf->setAutoRaise(true);
    FUeberlauf->setText(QStringLiteral("»"));
    FUeberlauf->setToolTip(AnsiZuQString("Weitere Schaltflächen"));
    FUeberlauf->setPopupMode(QToolButton::InstantPopup);
    FUeberlauf->setMenu(FMenu);
    FUeberlauf->hide();
    FMenu->setObjectName(QStringLiteral("PopupWeitere"));
    QObject::connect(FMenu, &QMenu::aboutToShow, FMenu, [this] { MenuFuellen(); });
}

QSize TUeberlaufLayout::minimumSize() const {
    // The row never needs more than its right part and the overflow button.
    const QMargins r = contentsMargins();
    int breite = r.left() + r.right() + FUeberlauf->sizeHint().width() + spacing();
    bool rechts = false;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (!rechts && IstTrenner(item)) {
            rechts = true;
            continue;
        }
        if (rechts && Belegt(item)) breite += Breite(item) + spacing();
    }
    return {breite, QHBoxLayout::minimumSize().height()};
}

void TUeberlaufLayout::setGeometry(const QRect& rechteck) {
    QLayout::setGeometry(rechteck);
    const QRect innen = rechteck.marginsRemoved(contentsMargins());
    const int abstand = std::max(spacing(), 0);
    std::vector<QLayoutItem*> links;
    std::vector<QLayoutItem*> rechts;
    bool imRechtenTeil = false;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (!imRechtenTeil && IstTrenner(item)) {
            imRechtenTeil = true;
            continue;
        }
        if (Belegt(item)) (imRechtenTeil ? rechts : links).push_back(item);
    }
    auto platzieren = [&innen](QLayoutItem* item, int x) {
        const QSize hinweis = item->sizeHint();
        const int hoehe = std::min(innen.height(), hinweis.height());
        item->setGeometry(QRect(x, innen.top() + (innen.height() - hoehe) / 2, hinweis.width(), hoehe));
    };

    // The right part from the right edge.
    int rechterRand = innen.right() + 1;
    for (auto it = rechts.rbegin(); it != rechts.rend(); ++it) {
        rechterRand -= Breite(*it);
        platzieren(*it, rechterRand);
        rechterRand -= abstand;
    }
    int gesamt = 0;
    for (QLayoutItem* item : links) gesamt += Breite(item) + abstand;
    const bool uebervoll = gesamt > rechterRand - innen.left();
    const int knopfBreite = FUeberlauf->sizeHint().width();
    // Left buttons end before the overflow button, which keeps a gap to the right part.
    const int grenze = uebervoll ? rechterRand - knopfBreite - abstand : rechterRand;

    FAusgelagert.clear();
    int x = innen.left();
    for (QLayoutItem* item : links) {
        const int b = Breite(item);
        if (FAusgelagert.empty() && x + b + (uebervoll ? abstand : 0) <= grenze) {
            platzieren(item, x);
            x += b + abstand;
        } else if (QWidget* w = item->widget()) {
            // Out of sight, yet still shown: whoever hides or enables it keeps doing so.
            w->setGeometry(QRect(-10000, -10000, w->sizeHint().width(), w->sizeHint().height()));
            FAusgelagert.push_back(w);
        }
    }
    FUeberlauf->setVisible(!FAusgelagert.empty());
    if (!FAusgelagert.empty()) {
        const QSize h = FUeberlauf->sizeHint();
        const int hoehe = std::min(innen.height(), h.height());
        FUeberlauf->setGeometry(
            QRect(grenze, innen.top() + (innen.height() - hoehe) / 2, knopfBreite, hoehe));
        FUeberlauf->raise();
    }
}

void TUeberlaufLayout::MenuFuellen() {
    FMenu->clear();
    for (QWidget* w : FAusgelagert) {
        auto* knopf = qobject_cast<QToolButton*>(w);
        if (!knopf || knopf->isHidden()) continue;
        // The tool tip says what the button does in words; its caption is often a short sign ("<->", "+1").
        QString text = knopf->toolTip().isEmpty() ? knopf->text() : knopf->toolTip();
        QAction* a = FMenu->addAction(knopf->icon(), text.replace(QLatin1Char('&'), QStringLiteral("&&")));
        a->setObjectName(knopf->objectName());
        a->setToolTip(knopf->toolTip());
        a->setEnabled(knopf->isEnabled());
        a->setCheckable(knopf->isCheckable());
        a->setChecked(knopf->isChecked());
        QObject::connect(a, &QAction::triggered, knopf, [knopf] { knopf->click(); });
    }
}
