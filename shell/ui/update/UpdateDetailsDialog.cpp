/*
 * Shows the change lines of the update history in a read-only plain-text view inside a modal
 * dialog placed relative to the update window. The lines are joined into one text and set before
 * the dialog runs.
 */
#include "shell/ui/update/UpdateDetailsDialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/ui/bausteine/DialogHelfer.h"

TUpdateDetailsDialog::TUpdateDetailsDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("UpdateDetailsDialog"));
    setWindowTitle(AnsiZuQString("Update-Details"));
    auto* layout = new QVBoxLayout(this);
    RichEdit1 = Benannt(new QPlainTextEdit(this), "RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setFont(QFont(QStringLiteral("Arial"), 9));
    Label1 = Benannt(new QLabel(AnsiZuQString("Ä&nderungen seit Erscheinen Ihrer Quorada-Version:"), this),
                     "Label1");
    Label1->setBuddy(RichEdit1);
    layout->addWidget(Label1);
    layout->addWidget(RichEdit1, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    ButtonSchliessen = Schaltflaeche(this, QStringLiteral("ButtonSchliessen"), "S&chließen");
    knoepfe->addWidget(ButtonSchliessen);
    layout->addLayout(knoepfe);
    // This is the only button and it rejects, so the dialog does not end with mrOk through it.
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 360);
}

bool UpdateDetailsZeigen(QWidget* updateFenster, const TMyStringList& zeilen) {
    // The update window is the owner, so the dialog stays over it.
    TUpdateDetailsDialog dialog(updateFenster);
    FormPositionieren(&dialog, updateFenster, 1);
    std::string text;
    // A separator goes only between lines: the lines "a" and "b" become a, a newline, then b. An
    // empty list gives an empty view.
    for (int i = 0; i < zeilen.Count(); ++i) text += (i ? "\n" : "") + zeilen[i];
    dialog.RichEdit1->setPlainText(AnsiZuQString(text));
    return DialogModalZeigen(&dialog) == mrOk;
}
