/*
 * Builds a fixed-size wait dialog with a title bar but no system buttons, showing "Bitte
 * warten..." centred inside a sunken box. Through Qt parenting, the dialog owns the frame and the
 * label.
 */
#include "foundation/ui/AllgAnzeigeForm.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"

TAllgAnzeigeForm::TAllgAnzeigeForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("AllgAnzeigeForm"));
    setWindowTitle(AnsiZuQString("Kurstabelle erstellen"));
    // The fixed size keeps the absolute child geometries below valid, since nothing lays them out
    // again.
    setFixedSize(241, 123);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 225, 105);
    LabelMitte = new QLabel(AnsiZuQString("Bitte warten..."), this);
    LabelMitte->setObjectName(QStringLiteral("LabelMitte"));
    LabelMitte->setAlignment(Qt::AlignCenter);
    LabelMitte->setGeometry(16, 56, 209, 16);
    FormPositionieren(this, nullptr, 0);
}
