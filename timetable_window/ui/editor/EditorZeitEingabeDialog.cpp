/*
 * Shows the time entry of one grid cell as a small tool window. The window holds a single edit
 * followed by OK and Abbrechen in one row. DatenAnzeigen formats Daten.Wert with ZeitEingabeText
 * and either selects all of it or puts the caret at the end. DatenUbernehmen parses the text with
 * ZeitEingabeLesen and accepts only on success. ZeitEingeben sizes the window and then positions
 * it by its outer frame: ZeitEingabeLinks chooses the left edge from the cell position, the cell
 * width and the screen width.
 */
#include "timetable_window/ui/editor/EditorZeitEingabeDialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TEditorZeitEingabeDialog::TEditorZeitEingabeDialog(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("EditorZeitEingabeDialog"));
    setWindowTitle(AnsiZuQString("Uhrzeit"));
    EditZeit = Benannt(new TNichtMarkierendesEdit(this), "EditZeit");
    // Fits eight digit widths of the current font plus 12 pixels for the edit's own margins.
    EditZeit->setFixedWidth(EditZeit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    BitBtnOK = Benannt(new QPushButton(QStringLiteral("OK"), this), "BitBtnOK");
    BitBtnOK->setToolTip(QStringLiteral("OK"));
    // As the default button, OK is triggered by Enter in the edit, so a time can be typed and
    // confirmed without the mouse.
    BitBtnOK->setDefault(true);
    BitBtnAbbrechen = Benannt(new QPushButton(QStringLiteral("Abbrechen"), this), "BitBtnAbbrechen");
    BitBtnAbbrechen->setToolTip(QStringLiteral("Abbrechen"));
    auto* zeile = new QHBoxLayout(this);
    zeile->addWidget(EditZeit);
    zeile->addWidget(BitBtnOK);
    zeile->addWidget(BitBtnAbbrechen);
    connect(BitBtnOK, &QPushButton::clicked, this, &TEditorZeitEingabeDialog::BitBtnOKClick);
    connect(BitBtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TEditorZeitEingabeDialog::DatenAnzeigen() {
    EditZeit->setText(AnsiZuQString(ZeitEingabeText(Daten.Wert)));
    if (Daten.AllesMarkieren)
        EditZeit->selectAll();
    else
        EditZeit->setCursorPosition(static_cast<int>(EditZeit->text().size()));
    EditZeit->setFocus();
}

bool TEditorZeitEingabeDialog::DatenUbernehmen() {
    // Only a true result from ZeitEingabeLesen closes the dialog. Otherwise the focus goes back to
    // the edit so the entry can be corrected.
    if (ZeitEingabeLesen(QStringZuAnsi(EditZeit->text()), Daten.Wert)) return true;
    EditZeit->setFocus();
    return false;
}

bool TEditorZeitEingabeDialog::Ausfuehren() {
    DatenAnzeigen();
    return EditorDialogAusfuehren(this);
}

void TEditorZeitEingabeDialog::BitBtnOKClick() {
    if (DatenUbernehmen()) accept();
}

bool ZeitEingeben(QWidget* owner, int x, int y, TEditorZeitEingabeDaten& daten, const std::string& titel,
                  int zellenBreite) {
    TEditorZeitEingabeDialog dialog(owner);
    dialog.setWindowTitle(AnsiZuQString(titel));
    // adjustSize comes first so that width() and size() below reflect the laid-out controls and
    // the caption.
    dialog.adjustSize();
    TitelPlatzSichern(&dialog);
    // The point is that of the frame; the client area lies inside it.
    const QMargins rahmen = FensterRahmen(&dialog);
    // The outer width adds both frame sides. For example, a 150 pixel client with 8 pixel sides
    // gives 166.
    const int breite = dialog.width() + rahmen.left() + rahmen.right();
    const int links = ZeitEingabeLinks(x, breite, zellenBreite, BildschirmGroesse().width());
    // setGeometry places the client area, so the frame is added back. With links 500 and a left
    // frame of 8, the client starts at 508 and the frame's outer edge lands at 500.
    dialog.setGeometry(QRect(QPoint(links + rahmen.left(), y + rahmen.top()), dialog.size()));
    return EditorDatenAbfragen(dialog, daten);
}
