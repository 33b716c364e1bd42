/*
 * PfadFeldSetzen shows a stored text path in display form, and PfadFeldText reads the field back
 * with every "/" turned into "\"; a null field gives an empty text.
 */
#include "foundation/ui/PfadFeld.h"

#include <QtWidgets/QLineEdit>
#include <algorithm>

#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"

void PfadFeldSetzen(QLineEdit* edit, const std::string& textPfad) {
    if (edit) edit->setText(AnsiZuQString(PfadFuerAnzeige(textPfad)));
}

std::string PfadFeldText(const QLineEdit* edit) {
    if (!edit) return {};
    std::string text = QStringZuAnsi(edit->text());
    std::ranges::replace(text, '/', '\\');
    return text;
}
