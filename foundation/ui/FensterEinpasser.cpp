/*
 * Event filter that fits each top-level window as it is shown. A window not yet exposed is
 * remembered until its first Expose, when only its position is fitted again with the real frame.
 * Entries are QPointer pairs that are dropped on that Expose, on the widget's Hide, or once their
 * widget is gone.
 */
#include "foundation/ui/FensterEinpasser.h"

#include <QtCore/QEvent>
#include <algorithm>

#include "foundation/ui/FormHelfer.h"

bool TFensterEinpasser::eventFilter(QObject* objekt, QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::Show: {
            auto* widget = qobject_cast<QWidget*>(objekt);
            if (!widget || !widget->isWindow()) break;
            // Where the program placed the window it is fitted now; where the window manager is to place
            // it, only its size.
            FensterEinpassen(widget, widget->testAttribute(Qt::WA_Moved) ? TEinpassen::LageUndGroesse
                                                                         : TEinpassen::NurGroesse);
            QWindow* fenster = widget->windowHandle();
            if (!fenster || fenster->isExposed()) break;
            // A window shown twice before it is exposed is listed only once.
            const auto schon = std::find_if(FWartend.begin(), FWartend.end(),
                                            [&](const TWartend& w) { return w.Fenster == fenster; });
            if (schon == FWartend.end()) FWartend.push_back({fenster, widget});
            break;
        }
        case QEvent::Expose: {
            if (FWartend.empty()) break;
            auto* fenster = qobject_cast<QWindow*>(objekt);
            if (!fenster) break;
            const auto wartend = std::find_if(FWartend.begin(), FWartend.end(),
                                              [&](const TWartend& w) { return w.Fenster == fenster; });
            if (wartend == FWartend.end()) break;
            // Copied before erase, because erasing destroys the element the iterator points to.
            const QPointer<QWidget> widget = wartend->Widget;
            FWartend.erase(wartend);
            // Its size was fitted as it was shown; what the program made of it since stays.
            if (widget && widget->isVisible()) FensterEinpassen(widget, TEinpassen::NurLage);
            break;
        }
        case QEvent::Hide:
            if (!FWartend.empty())
                std::erase_if(FWartend, [&](const TWartend& w) { return !w.Widget || w.Widget == objekt; });
            break;
        default:
            break;
    }
    // The filter only observes and never consumes an event.
    return QObject::eventFilter(objekt, ereignis);
}
