/*
 * Lets the user choose, for each slot of the day dialog, a special day from the table: seven
 * weekday, seven school-day and five special-day combo boxes, all filled with the same entries
 * built once from the global Sondertage. The caller sets the current numbers per group with the
 * Setzen methods, runs the dialog, and reads the choice back with the Holen methods; list i of a
 * group corresponds to element i of the number vector. OK accepts without any check.
 */
#include "timetable_window/ui/kalender/SondertagedlgEinstellungenDialog.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/editor/TagesSchalter.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

namespace {

// Missing positions get number 0 and surplus numbers are ignored; e.g. {3, 5} on the seven weekday
// lists selects 3 and 5 in lists 1 and 2 and 0 in lists 3 to 7.
template <std::size_t N>
void Setzen(const std::array<QComboBox*, N>& listen, const std::vector<std::int32_t>& nummern) {
    for (std::size_t i = 0; i < N; ++i) NummerWaehlen(listen[i], i < nummern.size() ? nummern[i] : 0);
}

template <std::size_t N>
std::vector<std::int32_t> Holen(const std::array<QComboBox*, N>& listen) {
    // Returns exactly N numbers, one per list in order, with 0 where a list has no selection, so
    // Setzen and Holen round-trip by position.
    std::vector<std::int32_t> nummern;
    for (const QComboBox* liste : listen) nummern.push_back(GewaehlteNummer(liste).value_or(0));
    return nummern;
}

}  // namespace

TSondertagedlgEinstellungenDialog::TSondertagedlgEinstellungenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("SondertagedlgEinstellungenDialog"));
    setWindowTitle(AnsiZuQString("Einstellungen für Tageseigenschaftendialog"));
    // One entry list serves all nineteen combo boxes, so they all offer the same special days.
    const std::vector<TNummerEintrag> eintraege = SondertagAuswahlEintraege(Sondertage);
    auto* gitter = new QGridLayout;
    // Labels: the first item of a group may take its own text; otherwise "Wochentag 3:" or, with
    // ziffernKuerzel, "Bes. Tag &3:", which gives Alt+3 as shortcut. Object names are name plus
    // number, e.g. "ComboBoxWTag1".
    auto gruppe = [&](auto& listen, const char* name, const char* ersteBeschriftung,
                      const std::string& beschriftung, bool ziffernKuerzel, int spalte) {
        for (std::size_t i = 0; i < listen.size(); ++i) {
            const std::string nummer = std::to_string(i + 1);
            const std::string text = i == 0 && ersteBeschriftung ? std::string(ersteBeschriftung)
                                     : ziffernKuerzel            ? beschriftung + "&" + nummer + ":"
                                                                 : beschriftung + nummer + ":";
            const std::string komponente = name + nummer;
            listen[i] = NummernListe(this, komponente.c_str(), eintraege);
            gitter->addWidget(Beschriftung(this, text, listen[i]), static_cast<int>(i), spalte);
            gitter->addWidget(listen[i], static_cast<int>(i), spalte + 1);
        }
    };
    // Each group takes a label and a combo column pair (0/1, 2/3, 4/5) with one row per slot, so
    // the five special-day lists fill rows 0 to 4 only.
    gruppe(ComboBoxWTag, "ComboBoxWTag", "&Wochentag 1:", "Wochentag ", false, 0);
    gruppe(ComboBoxSchTag, "ComboBoxSchTag", "&Schultag 1:", "Schultag ", false, 2);
    gruppe(ComboBoxBesTag, "ComboBoxBesTag", nullptr, "Bes. Tag ", true, 4);
    gitter->setHorizontalSpacing(10);
    gitter->setColumnMinimumWidth(1, 150);
    gitter->setColumnMinimumWidth(3, 150);
    gitter->setColumnMinimumWidth(5, 150);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(gitter);
    spalte->addSpacing(6);
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    // OK accepts directly; the caller reads the selection afterwards with the Holen methods.
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TSondertagedlgEinstellungenDialog::WochentageSetzen(const std::vector<std::int32_t>& nummern) {
    Setzen(ComboBoxWTag, nummern);
}

void TSondertagedlgEinstellungenDialog::SchultageSetzen(const std::vector<std::int32_t>& nummern) {
    Setzen(ComboBoxSchTag, nummern);
}

void TSondertagedlgEinstellungenDialog::BesondereTageSetzen(const std::vector<std::int32_t>& nummern) {
    Setzen(ComboBoxBesTag, nummern);
}

std::vector<std::int32_t> TSondertagedlgEinstellungenDialog::WochentageHolen() const {
    return Holen(ComboBoxWTag);
}

std::vector<std::int32_t> TSondertagedlgEinstellungenDialog::SchultageHolen() const {
    return Holen(ComboBoxSchTag);
}

std::vector<std::int32_t> TSondertagedlgEinstellungenDialog::BesondereTageHolen() const {
    return Holen(ComboBoxBesTag);
}
