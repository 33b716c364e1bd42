/*
 * Shared building blocks for the editor dialogs. They create named controls, labels tied to their
 * fields, combo boxes that carry a number per entry, the "Keine Fußnote" icon button, and the run
 * and placement of a modal dialog. Combo boxes store each entry's Nummer as item data, which
 * NummerWaehlen and GewaehlteNummer convert to and from the selection.
 */
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/ui/bausteine/DialogHelfer.h"

// The selection and cursor are read before the base handler, which can select all text on keyboard
// focus, and are restored afterwards.
void TNichtMarkierendesEdit::focusInEvent(QFocusEvent* ereignis) {
    const int stelle = cursorPosition();
    const bool markiert = hasSelectedText();
    const int anfang = selectionStart();
    const int laenge = static_cast<int>(selectedText().size());
    QLineEdit::focusInEvent(ereignis);
    if (markiert)
        setSelection(anfang, laenge);
    else
        setCursorPosition(stelle);
}

// The buddy lets the label's & mnemonic move the focus to the field.
QLabel* Beschriftung(QWidget* eltern, const std::string& text, QWidget* buddy) {
    auto* label = new QLabel(AnsiZuQString(text), eltern);
    label->setBuddy(buddy);
    return label;
}

// One row per pair in the given order: the label in column 0 and the field in column 1.
QGridLayout* BeschrifteteFelder(QWidget* eltern,
                                std::initializer_list<std::pair<const char*, QWidget*>> felder) {
    auto* gitter = new QGridLayout;
    int zeile = 0;
    for (const auto& [text, feld] : felder) {
        gitter->addWidget(Beschriftung(eltern, text, feld), zeile, 0);
        gitter->addWidget(feld, zeile, 1);
        ++zeile;
    }
    return gitter;
}

// The dialog owns the new column layout. Only Cancel is connected here, so the caller must connect
// ok.
void FelderMitOkAbbrechen(QDialog* dialog, std::initializer_list<std::pair<const char*, QWidget*>> felder,
                          QPushButton*& ok, QPushButton*& abbrechen) {
    auto* spalte = new QVBoxLayout(dialog);
    spalte->addLayout(BeschrifteteFelder(dialog, felder));
    spalte->addSpacing(6);
    spalte->addLayout(OkAbbrechenZeile(dialog, ok, abbrechen));
    QObject::connect(abbrechen, &QPushButton::clicked, dialog, &QDialog::reject);
}

QLineEdit* Eingabefeld(QWidget* eltern, const char* name) {
    auto* edit = new QLineEdit(eltern);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QComboBox* NummernListe(QWidget* eltern, const char* name, const std::vector<TNummerEintrag>& eintraege) {
    auto* liste = new QComboBox(eltern);
    liste->setObjectName(QString::fromLatin1(name));
    liste->setEditable(false);
    for (const TNummerEintrag& e : eintraege) liste->addItem(AnsiZuQString(e.Text), e.Nummer);
    return liste;
}

void NummerWaehlen(QComboBox* liste, int nummer) {
    // findData gives -1 for an unknown number, which clears the selection.
    liste->setCurrentIndex(liste->findData(nummer));
}

// No value when nothing is selected; otherwise the item data stored by NummernListe are read as
// int.
std::optional<int> GewaehlteNummer(const QComboBox* liste) {
    if (liste->currentIndex() < 0) return std::nullopt;
    return liste->currentData().toInt();
}

QSpinBox* Drehfeld(QWidget* eltern, const char* name, const char* editName, int min, int max, int schritt) {
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setRange(min, max);
    feld->setSingleStep(schritt);
    // Names the spin box's inner line edit when one is found; otherwise the name is skipped.
    if (QLineEdit* edit = feld->findChild<QLineEdit*>()) edit->setObjectName(QString::fromLatin1(editName));
    return feld;
}

QPushButton* KeineFussnoteKnopf(QWidget* eltern, const char* name) {
    // A 16×16 transparent image with "Fn" crossed by a red X. The painter is scoped so it finishes
    // before the image becomes the icon.
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("Fn"));
        p.setPen(QPen(QColor(200, 0, 0), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2.5, 2.5), QPointF(13.5, 13.5));
        p.drawLine(QPointF(13.5, 2.5), QPointF(2.5, 13.5));
    }
    auto* knopf = new QPushButton(eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setIcon(QIcon(bild));
    knopf->setToolTip(AnsiZuQString("Keine Fußnote"));
    return knopf;
}

QToolButton* KleinerKnopf(QWidget* eltern, const char* name, const QString& text) {
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setText(text);
    knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return knopf;
}

// True only for mrOk from DialogModalZeigen; any other result counts as cancelled.
bool EditorDialogAusfuehren(QDialog* dialog) {
    return DialogModalZeigen(dialog) == mrOk;
}

void EditorDialogPlatzieren(QDialog* dialog, const QWidget* owner, int modus) {
    // The size is fixed first, so the placement uses the final dialog size.
    dialog->adjustSize();
    TitelPlatzSichern(dialog);
    // Only modus 3 without an owner centres the dialog on the screen; every other case goes to
    // FormPositionieren.
    if (owner || modus != 3) {
        FormPositionieren(dialog, owner, modus);
        return;
    }
    FormBildschirmMitte(dialog);
}
