/*
 * Builds the stop chooser for one street or facility held in Ort and returns the user's choice
 * into Ort. The constructor creates the fixed controls by absolute coordinates, with no layout, so
 * that Anzeigen can place them once the content is known. Anzeigen must run before the dialog is
 * shown, and Ausfuhren calls it, because the constructor leaves all six check boxes at one spot.
 * Each Anzeigen call deletes the previous line labels and creates a coloured label for every line
 * serving each stop. ButtonOKClick passes the ticked, visible stops to StrHStUebernehmen, which
 * updates Ort.
 */
#include "shell/ui/auswahl/StrHStDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <cmath>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/auswahl/StrHStAuswahl.h"
#include "shell/ui/bausteine/DialogHelfer.h"

namespace {

// The label gets no size here; Anzeigen sizes it with adjustSize once its text is set.
QLabel* Beschriftung(QWidget* eltern, const QString& name, int x, int y) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->move(x, y);
    return l;
}

}  // namespace

// Controls near the bottom take their positions from the initial 460 by 330 size, and Anzeigen
// moves them again if the dialog grows.
TStrHStDialog::TStrHStDialog(QWidget* parent) : QDialog(parent), Ort(HStWahlUmgebung.Haltestellen) {
    setObjectName(QStringLiteral("StrHStDialog"));
    setWindowTitle(AnsiZuQString("Haltestellen auswählen"));
    resize(460, 330);
    LabelName = Beschriftung(this, QStringLiteral("LabelName"), 12, 10);
    QFont fett = LabelName->font();
    fett.setBold(true);
    LabelName->setFont(fett);
    LabelAnschrift = Beschriftung(this, QStringLiteral("LabelAnschrift"), 12, 30);
    LabelPLZOrt = Beschriftung(this, QStringLiteral("LabelPLZOrt"), 12, 48);
    // All six boxes start at the same position; Anzeigen moves each one to its own slot and shows
    // it or hides it.
    for (int i = 0; i < 6; ++i) {
        CheckBoxHSt[static_cast<std::size_t>(i)] = new QCheckBox(this);
        CheckBoxHSt[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("CheckBoxHSt%1").arg(i));
        CheckBoxHSt[static_cast<std::size_t>(i)]->move(12, 76);
        LabelHSt[static_cast<std::size_t>(i)] = new QLabel(this);
        LabelHSt[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("LabelHSt%1").arg(i));
    }
    LabelPolizei = Beschriftung(this, QStringLiteral("LabelPolizei"), 12, height() - 64);
    Bevel = new QFrame(this);
    Bevel->setObjectName(QStringLiteral("Bevel"));
    Bevel->setFrameShape(QFrame::HLine);
    Bevel->setFrameShadow(QFrame::Sunken);
    Bevel->setGeometry(8, height() - 44, width() - 16, 2);
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    ButtonOK->setGeometry(width() - 190, height() - 36, 85, 27);
    ButtonAbbrechen->setGeometry(width() - 95, height() - 36, 85, 27);
    connect(ButtonOK, &QPushButton::clicked, this, &TStrHStDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TStrHStDialog::~TStrHStDialog() = default;

void TStrHStDialog::Anzeigen() {
    // Labels from an earlier call are deleted first, so calling Anzeigen again does not stack new
    // labels over old ones.
    for (QLabel* l : FLinienLabels) delete l;
    FLinienLabels.clear();
    LabelName->setText(AnsiZuQString(Ort.GetName()));
    LabelName->adjustSize();
    LabelAnschrift->setText(AnsiZuQString(Ort.Anschrift));
    LabelAnschrift->adjustSize();
    LabelAnschrift->setVisible(!Ort.Anschrift.empty());
    // Without an address, the postcode line moves up into the address row (40 instead of 48).
    LabelPLZOrt->move(12, Ort.Anschrift.empty() ? 40 : 48);
    LabelPLZOrt->setText(AnsiZuQString(Ort.PLZOrt));
    LabelPLZOrt->adjustSize();

    const QFontMetrics fm(CheckBoxHSt[0]->font());
    const int schrift = fm.height();
    int y = 76;
    for (int i = 0; i < 6; ++i) {
        QCheckBox* box = CheckBoxHSt[static_cast<std::size_t>(i)];
        QLabel* label = LabelHSt[static_cast<std::size_t>(i)];
        box->setChecked(false);
        box->move(12, y);
        label->move(12, y);
        // A slot with no stop, or whose stop number is 0, is hidden, and ButtonOKClick then counts
        // it as unticked.
        const TOrtsHaltestelle* h = i < Ort.Haltestellen.Count() ? Ort.Haltestellen.GetItem(i) : nullptr;
        if (!h || h->Nummer == 0) {
            box->hide();
            label->hide();
            continue;
        }
        box->show();
        label->show();
        box->setText(AnsiZuQString(Ort.GetHStLangname(i)));
        box->setChecked(StrHStVorangekreuzt(Ort, i));
        box->adjustSize();
        label->setText(AnsiZuQString(StrHStFusswegText(h->Fussweg, h->Kennzeichen)));
        label->adjustSize();
        // The walking-time label sits 12 pixels right of the box and is centred on it vertically.
        label->move(box->x() + box->width() + 12, y + (box->height() - label->height()) / 2);
        int x = box->x() + 20;
        int ly = y + box->height() + 3;
        int labelHoehe = 0;
        for (int k = 0; k < h->Linien.Count(); ++k) {
            auto* l = new QLabel(AnsiZuQString(LinienNameZentrieren(h->Linien[k])), this);
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
            l->setAutoFillBackground(true);
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, QColor(0, 90, 160));
            pal.setColor(QPalette::WindowText, Qt::white);
            l->setPalette(pal);
            l->adjustSize();
            // A label that would run past 4 pixels short of the right edge starts a new row,
            // indented 20 pixels from the box and 1.4 font heights lower. For example, a font
            // height of 15 gives 21 pixels.
            if (x + l->width() > width() - 4) {
                x = box->x() + 20;
                ly += static_cast<int>(std::lround(std::abs(schrift * 1.4)));
            }
            l->move(x, ly);
            l->show();
            FLinienLabels.push_back(l);
            x += l->width() + 5;
            labelHoehe = std::max(labelHoehe, l->height());
        }
        // The next slot below the last row of line labels, also where the check box is taller than the
        // font (the labels must not cover the next stop).
        y = std::max(ly + static_cast<int>(std::lround(std::abs(schrift * 2.2))) - box->height() - 3,
                     ly + labelHoehe + 4);
    }
    LabelPolizei->setText(Ort.Polizei.empty() ? QString() : AnsiZuQString("Pol.: " + Ort.Polizei));
    LabelPolizei->adjustSize();
    // The Polizei label, the bevel and the buttons need the bottom 72 pixels. With height 330 and
    // unten 270, the dialog grows by 270 - 258 = 12 to 342. It never shrinks.
    const int unten = y + 8;
    if (unten > height() - 72) {
        const int d = unten - (height() - 72);
        resize(width(), height() + d);
    }
    // The bottom controls are anchored again to the height, which may have changed.
    LabelPolizei->move(12, height() - 64);
    Bevel->setGeometry(8, height() - 44, width() - 16, 2);
    ButtonOK->move(width() - 190, height() - 36);
    ButtonAbbrechen->move(width() - 95, height() - 36);
}

bool TStrHStDialog::Ausfuhren() {
    Anzeigen();
    return DialogModalZeigen(this) == mrOk;
}

void TStrHStDialog::ButtonOKClick() {
    std::array<bool, 6> angekreuzt{};
    for (std::size_t i = 0; i < 6; ++i)
        angekreuzt[i] = !CheckBoxHSt[i]->isHidden() && CheckBoxHSt[i]->isChecked();
    // Ort is updated before done(mrOk), so it already holds the choice when Ausfuhren returns
    // true.
    StrHStUebernehmen(Ort, angekreuzt);
    done(mrOk);
}
