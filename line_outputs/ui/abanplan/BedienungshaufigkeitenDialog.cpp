/*
 * Edits the settings for counting how often stops are served: the counting interval, a from/to
 * time window, which departures and arrivals count, CSV output, options for the chart and a
 * centred moving average. BedienungshaufigkeitenDialogAusfuhren copies the caller's settings into
 * the dialog's own Einstellungen, EinstellungenAnzeigen puts them into the widgets, and the dialog
 * runs modally. OK calls EinstellungenUbernehmen, which checks the entries, writes them back into
 * Einstellungen and closes the dialog only if they pass. Only after an OK result is the working
 * copy copied back to the caller, so cancelling leaves the caller's settings unchanged.
 */
#include "line_outputs/ui/abanplan/BedienungshaufigkeitenDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Every caption and time text passes through these two converters between the program's
// std::string texts and Qt strings, in both directions.
QString BQ(const std::string& text) { return AnsiZuQString(text); }
std::string BA(const QString& text) { return QStringZuAnsi(text); }

// A spin edit 1 to 1920 that steps by 5 above 10 and by 1 up to 10.
QSpinBox* BSpin(QWidget* p, const char* name) {
    auto* s = new QSpinBox(p);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(1, 1920);
    s->setValue(10);
    QObject::connect(s, &QSpinBox::valueChanged, s, [s](int v) { s->setSingleStep(v > 10 ? 5 : 1); });
    return s;
}

// The object name lets the widget be found by name, as the other controls here are.
QCheckBox* BCheck(QWidget* p, const char* name, const std::string& text) {
    auto* c = new QCheckBox(BQ(text), p);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

}  // namespace

// Each label with a & gets a buddy, so its Alt shortcut moves focus to the field next to it.
TBedienungshaufigkeitenDialog::TBedienungshaufigkeitenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("BedienungshaufigkeitenDialog"));
    setWindowTitle(BQ("Bedienungshäufigkeit"));
    auto* haupt = new QVBoxLayout(this);
    auto* raster = new QGridLayout();
    haupt->addLayout(raster);

    SpinEditIntervall = BSpin(this, "SpinEditIntervall");
    auto* lIntervall = new QLabel(BQ("&Intervall:"), this);
    lIntervall->setBuddy(SpinEditIntervall);
    raster->addWidget(lIntervall, 0, 0);
    raster->addWidget(SpinEditIntervall, 0, 1);
    raster->addWidget(new QLabel(BQ("Minuten"), this), 0, 2);

    EditVonZeit = new QLineEdit(this);
    EditVonZeit->setObjectName(QStringLiteral("EditVonZeit"));
    EditBisZeit = new QLineEdit(this);
    EditBisZeit->setObjectName(QStringLiteral("EditBisZeit"));
    auto* lVon = new QLabel(BQ("&Von"), this);
    lVon->setBuddy(EditVonZeit);
    auto* lBis = new QLabel(BQ("&bis"), this);
    lBis->setBuddy(EditBisZeit);
    auto* zeiten = new QHBoxLayout();
    zeiten->addWidget(lVon);
    zeiten->addWidget(EditVonZeit);
    zeiten->addWidget(new QLabel(BQ("Uhr"), this));
    zeiten->addWidget(lBis);
    zeiten->addWidget(EditBisZeit);
    zeiten->addWidget(new QLabel(BQ("Uhr"), this));
    haupt->addLayout(zeiten);

    CheckBoxMitDurch = BCheck(this, "CheckBoxMitDurch", "Abfahrten &durchfahrender Fahrten");
    CheckBoxMitAb = BCheck(this, "CheckBoxMitAb", "Ab&fahrten beginnender Fahrten");
    CheckBoxMitAn = BCheck(this, "CheckBoxMitAn", "An&künfte endender Fahrten");
    CheckBoxAlsCSVSpeichern = BCheck(this, "CheckBoxAlsCSVSpeichern", "&Werte als CSV-Datei speichern");
    // The casts give the braced list a single element type; without them the mixed QCheckBox
    // pointers could not form one initializer list.
    for (QWidget* w : {static_cast<QWidget*>(CheckBoxMitDurch), static_cast<QWidget*>(CheckBoxMitAb),
                       static_cast<QWidget*>(CheckBoxMitAn), static_cast<QWidget*>(CheckBoxAlsCSVSpeichern)})
        haupt->addWidget(w);
    haupt->addWidget(new QLabel(BQ("Anzeigeoptionen für Grafik:"), this));
    CheckBoxZugeordneteHaltestellenZeigen =
        BCheck(this, "CheckBoxZugeordneteHaltestellenZeigen", "&Zugeordnete Haltestellen");
    CheckBoxVMittelZeigen = BCheck(this, "CheckBoxVMittelZeigen", "Verkehrs&mittel");
    CheckBoxLinienZeigen = BCheck(this, "CheckBoxLinienZeigen", "&Linien");
    CheckBoxFussnotenZeigen = BCheck(this, "CheckBoxFussnotenZeigen", "Fuß&noten");
    auto* anzeige = new QGridLayout();
    anzeige->addWidget(CheckBoxZugeordneteHaltestellenZeigen, 0, 0);
    anzeige->addWidget(CheckBoxVMittelZeigen, 0, 1);
    anzeige->addWidget(CheckBoxLinienZeigen, 1, 0);
    anzeige->addWidget(CheckBoxFussnotenZeigen, 1, 1);
    haupt->addLayout(anzeige);

    CheckBoxGlatten = BCheck(this, "CheckBoxGlatten", "Gleitendes Mittel (Kurve glätten)");
    haupt->addWidget(CheckBoxGlatten);
    SpinEditGlattenIntervallMin = BSpin(this, "SpinEditGlattenIntervallMin");
    LabelFenster = new QLabel(BQ("Fenster:"), this);
    LabelFensterMinuten = new QLabel(BQ("Minuten (zentriert)"), this);
    auto* fenster = new QHBoxLayout();
    fenster->addWidget(LabelFenster);
    fenster->addWidget(SpinEditGlattenIntervallMin);
    fenster->addWidget(LabelFensterMinuten);
    fenster->addStretch();
    haupt->addLayout(fenster);

    ButtonOK = new QPushButton(BQ("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonAbbrechen = new QPushButton(BQ("Abbrechen"), this);
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    auto* knoepfe = new QHBoxLayout();
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonAbbrechen);
    haupt->addLayout(knoepfe);

    // clicked fires only on user input, not on setChecked. For that reason EinstellungenAnzeigen
    // calls CheckBoxGlattenClick itself after loading the values.
    connect(CheckBoxGlatten, &QCheckBox::clicked, this, &TBedienungshaufigkeitenDialog::CheckBoxGlattenClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TBedienungshaufigkeitenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// Expects Einstellungen to have been filled already, as BedienungshaufigkeitenDialogAusfuhren
// does. Without GrundEinstellungen, times are shown without the DIN 5008 format.
void TBedienungshaufigkeitenDialog::EinstellungenAnzeigen() {
    const THStBedienungshaufigkeitenEinstellungen& e = Einstellungen;
    const bool din = GrundEinstellungen && GrundEinstellungen->UhrzeitNachDIN5008;
    SpinEditIntervall->setValue(e.Intervall);
    EditVonZeit->setText(BQ(Getrimmt(UhrzeitZuText(e.VonZeit, true, din))));
    EditBisZeit->setText(BQ(Getrimmt(UhrzeitZuText(e.BisZeit, true, din))));
    CheckBoxMitDurch->setChecked(e.MitDurch);
    CheckBoxMitAb->setChecked(e.MitAb);
    CheckBoxMitAn->setChecked(e.MitAn);
    CheckBoxAlsCSVSpeichern->setChecked(e.AlsCSVSpeichern);
    CheckBoxZugeordneteHaltestellenZeigen->setChecked(e.ZugeordneteHStZeigen);
    CheckBoxVMittelZeigen->setChecked(e.VMittelZeigen);
    CheckBoxLinienZeigen->setChecked(e.LinienZeigen);
    CheckBoxFussnotenZeigen->setChecked(e.FussnotenZeigen);
    SpinEditGlattenIntervallMin->setValue(e.GlattenIntervallMin);
    CheckBoxGlatten->setChecked(e.Glatten);
    // Enables or greys out the smoothing window controls to match the loaded Glatten value.
    CheckBoxGlattenClick();
}

void TBedienungshaufigkeitenDialog::CheckBoxGlattenClick() {
    const bool an = CheckBoxGlatten->isChecked();
    SpinEditGlattenIntervallMin->setEnabled(an);
    LabelFenster->setEnabled(an);
    LabelFensterMinuten->setEnabled(an);
}

// Returns false to keep the dialog open. The three text checks come first and stop before anything
// is stored. The later checks run after the fields have already been written, so a rejected entry
// leaves Einstellungen partly updated. The caller never sees this, because it copies back only on
// OK.
bool TBedienungshaufigkeitenDialog::EinstellungenUbernehmen() {
    const std::string von = BA(EditVonZeit->text());
    const std::string bis = BA(EditBisZeit->text());
    if (!UhrzeitPruefen(von, "Anfangszeit")) return false;
    if (!UhrzeitPruefen(bis, "Endzeit")) return false;
    // The window width is checked even when smoothing is switched off.
    if (!GanzeZahlPruefen(BA(SpinEditGlattenIntervallMin->text()), "Mittelungsintervall")) return false;
    THStBedienungshaufigkeitenEinstellungen& e = Einstellungen;
    e.Intervall = SpinEditIntervall->value();
    // If the text cannot be read, the time keeps the value it had before.
    e.VonZeit = UhrzeitLesenDef(von, e.VonZeit);
    e.BisZeit = UhrzeitLesenDef(bis, e.BisZeit);
    e.MitDurch = CheckBoxMitDurch->isChecked();
    e.MitAb = CheckBoxMitAb->isChecked();
    e.MitAn = CheckBoxMitAn->isChecked();
    e.AlsCSVSpeichern = CheckBoxAlsCSVSpeichern->isChecked();
    e.ZugeordneteHStZeigen = CheckBoxZugeordneteHaltestellenZeigen->isChecked();
    e.VMittelZeigen = CheckBoxVMittelZeigen->isChecked();
    e.LinienZeigen = CheckBoxLinienZeigen->isChecked();
    e.FussnotenZeigen = CheckBoxFussnotenZeigen->isChecked();
    e.Glatten = CheckBoxGlatten->isChecked();
    e.GlattenIntervallMin = SpinEditGlattenIntervallMin->value();
    auto fehler = [](const std::string& text) {
        MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
        return false;
    };
    if (e.Intervall <= 0) return fehler("Das Intervall muss größer als Null sein.");
    // Equal times are rejected too. For example, von 08:00 and bis 08:00 gives VonZeit >= BisZeit.
    if (e.VonZeit >= e.BisZeit) return fehler("Die Endzeit liegt vor der Anfangszeit.");
    // At least one of beginning, ending or through journeys must be counted, or there would be
    // nothing to tally.
    if (!e.MitAb && !e.MitAn && !e.MitDurch)
        return fehler("Es sind keine Abfahrten oder Ankünfte zum Zählen ausgewählt.");
    return true;
}

// On failure the dialog stays open, so the user can correct the entry.
void TBedienungshaufigkeitenDialog::ButtonOKClick() {
    if (EinstellungenUbernehmen()) accept();
}

// The dialog lives on the stack and works on a copy of the settings. Only an mrOk result writes
// back to einstellungen and returns true; any other result returns false.
bool BedienungshaufigkeitenDialogAusfuhren(QWidget* owner, THStBedienungshaufigkeitenEinstellungen& einstellungen) {
    TBedienungshaufigkeitenDialog dialog(owner);
    dialog.Einstellungen.Assign(einstellungen);
    dialog.EinstellungenAnzeigen();
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    einstellungen.Assign(dialog.Einstellungen);
    return true;
}
