/*
 * Builds a group of three radio buttons for the device colour system and maps them to the integer
 * kept in the basic settings: 0 automatic, 1 RGB, 2 CMYK. Laden passes GerateFarbSystem from the
 * settings' Grund part through FarbSystemSetzen. Speichern writes back what FarbSystem reads from
 * the buttons. A stored value other than 1 or 2 is therefore saved back as 0 after a load and
 * save. The explanation labels between the buttons hold no state.
 */
#include "line_outputs/ui/buchfahrplan/FarbSystemFrame.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"

namespace {

// Makes a read-only note whose text goes through AnsiZuQString like every other visible text here;
// the owner is its Qt parent.
QLabel* Erklaerung(QWidget* owner, const char* text) {
    auto* l = new QLabel(AnsiZuQString(text), owner);
    return l;
}

}  // namespace

TFarbSystemFrame::TFarbSystemFrame(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("FarbSystemFrame"));
    auto* aussen = new QVBoxLayout(this);
    // Zero outer margins let the group box reach the frame's edges wherever the frame is embedded.
    aussen->setContentsMargins(0, 0, 0, 0);
    auto* gruppe = Benannt(new QGroupBox(AnsiZuQString("Farbsystem für Bildschirm und Drucker"), this),
                           "GroupBoxFarbSystem");
    aussen->addWidget(gruppe);
    auto* l = new QVBoxLayout(gruppe);
    l->addWidget(Erklaerung(gruppe,
                            "Quorada enthält für eine optimale Farbwiedergabe (z. B. für Liniensymbole)\n"
                            "in einigen Fällen unterschiedliche Farbdefinitionen für die Bildschirmausgabe\n"
                            "(RGB-Farben) und für die Druckerausgabe (CMYK-Farben).\n"
                            "Sollen PDF-Dateien erstellt werden, die später hauptsächlich am Bildschirm\n"
                            "betrachtet werden, sollten dafür die RGB-Farben verwendet werden.\n"
                            "Zusätzliche Informationen über das ?-Symbol in der Titelleiste."));
    // All three buttons have the group box as parent, so Qt's default auto-exclusivity makes them
    // one set: checking one unchecks the other two.
    RadioButtonAutomatisch =
        Benannt(new QRadioButton(AnsiZuQString("Farbsystem automatisch wählen (empfohlen)"), gruppe),
                "RadioButtonAutomatisch", 767);
    l->addWidget(RadioButtonAutomatisch);
    auto* e1 = Erklaerung(gruppe, "(RGB-Farben für Bildschirm, CMYK-Farben für Druck)");
    // The 20-pixel indent places each bracketed note under the button it explains.
    e1->setIndent(20);
    l->addWidget(e1);
    l->addWidget(Erklaerung(gruppe, "Für fortgeschrittene Anwender:"));
    RadioButtonRGB =
        Benannt(new QRadioButton(AnsiZuQString("RGB-Farben auch beim Drucken verwenden"), gruppe),
                "RadioButtonRGB", 768);
    l->addWidget(RadioButtonRGB);
    auto* e2 = Erklaerung(gruppe, "(z. B. für PDF-Erstellung)");
    e2->setIndent(20);
    l->addWidget(e2);
    RadioButtonCMYK =
        Benannt(new QRadioButton(AnsiZuQString("CMYK-Farben auch am Bildschirm verwenden"), gruppe),
                "RadioButtonCMYK", 769);
    l->addWidget(RadioButtonCMYK);
    auto* e3 = Erklaerung(gruppe, "(z. B. für Testzwecke)");
    e3->setIndent(20);
    l->addWidget(e3);
    l->addStretch();
    // Automatic is the start state, so FarbSystem yields 0 until Laden or FarbSystemSetzen runs.
    RadioButtonAutomatisch->setChecked(true);
}

// RGB is tested before CMYK; with only automatic checked, neither test passes and the result is 0.
int TFarbSystemFrame::FarbSystem() const {
    if (RadioButtonRGB->isChecked()) return 1;
    if (RadioButtonCMYK->isChecked()) return 2;
    return 0;
}

// Every value except 1 and 2 selects automatic; for example 5 or -1 read back as 0 through
// FarbSystem.
void TFarbSystemFrame::FarbSystemSetzen(int wert) {
    if (wert == 1)
        RadioButtonRGB->setChecked(true);
    else if (wert == 2)
        RadioButtonCMYK->setChecked(true);
    else
        RadioButtonAutomatisch->setChecked(true);
}

void TFarbSystemFrame::Laden(TQuoradaEinstellungen& einstellungen) {
    FarbSystemSetzen(einstellungen.Grund().GerateFarbSystem);
}

// There is nothing to validate, so saving always reports success.
bool TFarbSystemFrame::Speichern(TQuoradaEinstellungen& einstellungen) {
    einstellungen.Grund().GerateFarbSystem = FarbSystem();
    return true;
}
