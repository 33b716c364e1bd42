#pragma once
// Path fields of dialogs: a text path shown as the user's system writes it (PfadFuerAnzeige), and the
// field's text read back as a text path with "\" separators, the form the system stores.
#include <string>

class QLineEdit;

void PfadFeldSetzen(QLineEdit* edit, const std::string& textPfad);
std::string PfadFeldText(const QLineEdit* edit);
