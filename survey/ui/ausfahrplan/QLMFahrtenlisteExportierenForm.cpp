/*
 * A dialog that exports a trip list. It shows the QLM settings and, on Start, checks the folder
 * and the footnote list, writes the settings back and runs the export. TFormProtokoll feeds the
 * export's messages to the coloured view, processes events between steps and reports the form's
 * stop flag. While a run is active (FLaeuft), the close button and Escape only set FAbbrechen,
 * which the export reads through Abgebrochen. The progress bar shows a busy indicator during a run
 * and an empty bar otherwise.
 */
#include "survey/ui/ausfahrplan/QLMFahrtenlisteExportierenForm.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QColor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <memory>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/BeimVerlassen.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FarbProtokollAnsicht.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/module/QLMEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "survey/ausfahrplan/QLMFahrtenlisteErstellen.h"
#include "survey/ausfahrplan/QLMFahrtenlisteExport.h"
#include "survey/ausfahrplan/QLMProtokoll.h"
#include "survey/fahrten/QLMZeitschichten.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Converts program text to a QString for the widgets.
QString Q(const std::string& text) { return AnsiZuQString(text); }

// Sets the object name and returns the widget, so creating and naming fit in one expression.
template <class W>
W* Benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The log of the window: the coloured message log shown by the window's view, the stop flag of the
// window.
class TFormProtokoll : public TQLMProtokoll {
public:
    // Holds the form's flag by reference, so a stop clicked while Weiter processes events is seen
    // by the next Abgebrochen.
    TFormProtokoll(TFarbProtokoll& meldungen, QWidget* ansicht, const bool& abbrechen)
        : meldungen_(meldungen), ansicht_(ansicht), abbrechen_(abbrechen) {}
    void Meldung(TQLMMeldungsArt art, const std::string& text) override { meldungen_.Hinzufuegen(art, text); }
    // processEvents lets clicks and repaints happen during the export, which includes the stop
    // request.
    void Weiter() override {
        ansicht_->setFocus();
        QCoreApplication::processEvents();
    }
    bool Abgebrochen() const override { return abbrechen_; }

private:
    TFarbProtokoll& meldungen_;
    QWidget* ansicht_;
    const bool& abbrechen_;
};

}  // namespace

// Areas 2 and 3 have their own names; every other value gets the default name.
QString QLMZeitschichtenSchemaName(int gebiet) {
    switch (gebiet) {
        case 2: return QStringLiteral("Karstland");
        case 3: return QStringLiteral("Drevenstadt");
        default: return QStringLiteral("Velmland");
    }
}

TQLMFahrtenlisteExportierenForm::TQLMFahrtenlisteExportierenForm(TQLMEinstellungen& einstellungen,
                                                                 TGesamtfahrplan& gesamtfahrplan,
                                                                 const TFussnoten* fussnoten, QWidget* owner)
    : QDialog(owner), FEinstellungen(einstellungen), FGesamtfahrplan(gesamtfahrplan), FFussnoten(fussnoten) {
    setObjectName(QStringLiteral("QLMFahrtenlisteExportierenForm"));
    setWindowTitle(Q("Fahrtenliste exportieren"));

    auto* haupt = new QVBoxLayout(this);
    auto* bevel = Benannt(new QFrame(this), "Bevel1");
    bevel->setFrameShape(QFrame::StyledPanel);
    auto* raster = new QGridLayout(bevel);
    int zeile = 0;
    // Puts the label in the current row without advancing it. The caller adds the field to the
    // same row and then increments zeile.
    const auto beschriftung = [&](const char* text, QWidget* feld) {
        auto* label = new QLabel(Q(text), bevel);
        label->setBuddy(feld);
        raster->addWidget(label, zeile, 0);
    };

    EditZielverzeichnis = Benannt(new QLineEdit(bevel), "EditZielverzeichnis");
    ButtonZielverzeichnis = Benannt(new QPushButton(QStringLiteral("..."), bevel), "ButtonZielverzeichnis");
    ButtonZielverzeichnis->setToolTip(Q("Ordner wählen"));
    ButtonZielverzeichnis->setFixedWidth(32);
    beschriftung("&Zielordner:", EditZielverzeichnis);
    raster->addWidget(EditZielverzeichnis, zeile, 1);
    raster->addWidget(ButtonZielverzeichnis, zeile++, 2);

    EditNichtFussnoten = Benannt(new QLineEdit(bevel), "EditNichtFussnoten");
    // This label spans all three columns on its own row, with the field on the next row.
    raster->addWidget(new QLabel(Q("Fahrten mit folgenden Fußnoten nicht berücksichtigen:"), bevel), zeile++, 0, 1, 3);
    raster->addWidget(EditNichtFussnoten, zeile++, 0, 1, 3);

    ComboBoxZeitschichten = Benannt(new QComboBox(bevel), "ComboBoxZeitschichten");
    ComboBoxZeitschichten->addItem(Q("Alle Fahren"));
    ComboBoxZeitschichten->addItem(Q("Nur Fahrten in Zeitschichten"));
    beschriftung("Zeitschichten:", ComboBoxZeitschichten);
    raster->addWidget(ComboBoxZeitschichten, zeile++, 1, 1, 2);
    LabelZeitschichtenSchema = Benannt(new QLabel(bevel), "LabelZeitschichtenSchema");
    raster->addWidget(new QLabel(Q("Zeitschichtenschema:"), bevel), zeile, 0);
    raster->addWidget(LabelZeitschichtenSchema, zeile++, 1, 1, 2);

    EditSchulersonderlinien = Benannt(new QLineEdit(bevel), "EditSchulersonderlinien");
    beschriftung("Schülersonderlinien:", EditSchulersonderlinien);
    raster->addWidget(EditSchulersonderlinien, zeile++, 1, 1, 2);

    CheckBoxOhneAnrufFahrten = Benannt(new QCheckBox(Q("Ohne Anruf-Fahrten "), bevel), "CheckBoxOhneAnrufFahrten");
    CheckBoxAusSonderVTage = Benannt(new QCheckBox(Q("Aus Kursfahrplänen"), bevel), "CheckBoxAusSonderVTage");
    CheckBoxAbschnitteLinZwH = Benannt(new QCheckBox(Q("Fahrtabschnitte nach Linien-Zwischenhalten"), bevel),
                                       "CheckBoxAbschnitteLinZwH");
    raster->addWidget(CheckBoxOhneAnrufFahrten, zeile++, 0, 1, 3);
    raster->addWidget(CheckBoxAusSonderVTage, zeile++, 0, 1, 3);
    raster->addWidget(CheckBoxAbschnitteLinZwH, zeile++, 0, 1, 3);
    raster->setColumnStretch(1, 1);
    haupt->addWidget(bevel);

    RichEditMeldungen = Benannt(new TFarbProtokollAnsicht(this), "RichEditMeldungen");
    RichEditMeldungen->setMinimumHeight(200);
    auto* meldungen = new QLabel(Q("Meldungen:"), this);
    meldungen->setBuddy(RichEditMeldungen);
    haupt->addWidget(meldungen);
    haupt->addWidget(RichEditMeldungen, 1);

    auto* unten = new QHBoxLayout;
    Animate1 = Benannt(new QProgressBar(this), "Animate1");
    // A range of 0..1 at value 0 shows an empty bar. Exportieren sets 0..0, which QProgressBar
    // shows as a busy indicator.
    Animate1->setRange(0, 1);
    Animate1->setValue(0);
    Animate1->setTextVisible(false);
    Animate1->setFixedWidth(120);
    unten->addWidget(Animate1);
    unten->addStretch(1);
    ButtonStarten = Benannt(new QPushButton(Q("&Starten"), this), "ButtonStarten");
    ButtonSchliessen = Benannt(new QPushButton(Q("S&chließen"), this), "ButtonSchliessen");
    unten->addWidget(ButtonStarten);
    unten->addWidget(ButtonSchliessen);
    haupt->addLayout(unten);
    resize(560, 560);

    connect(ButtonZielverzeichnis, &QPushButton::clicked, this, [this] { ButtonZielverzeichnisClick(); });
    connect(ButtonStarten, &QPushButton::clicked, this, [this] { ButtonStartenClick(); });
    connect(ButtonSchliessen, &QPushButton::clicked, this, [this] { ButtonSchliessenClick(); });
    // Called last, once every control exists.
    FormCreate();
}

void TQLMFahrtenlisteExportierenForm::FormCreate() {
    // Always unchecked and disabled, so each Start stores false for AusSonderVTage.
    CheckBoxAusSonderVTage->setChecked(false);
    CheckBoxAusSonderVTage->setEnabled(false);
    // Index 1 means only trips within time layers; Start reads it back as index != 0.
    ComboBoxZeitschichten->setCurrentIndex(FEinstellungen.NurZeitschichtFahrten ? 1 : 0);
    EditZielverzeichnis->setText(Q(FEinstellungen.FahrtenlisteDir));
    EditNichtFussnoten->setText(Q(FEinstellungen.NichtFussnoten.GetSpaceText()));
    CheckBoxOhneAnrufFahrten->setChecked(FEinstellungen.OhneAnrufFahrten);
    CheckBoxAbschnitteLinZwH->setChecked(FEinstellungen.AbschnitteLinZwH);
    EditSchulersonderlinien->setText(Q(FEinstellungen.Schulersonderlinien.GetSpaceText()));
    LabelZeitschichtenSchema->setText(QLMZeitschichtenSchemaName(QLMGebiet()));
}

void TQLMFahrtenlisteExportierenForm::ButtonZielverzeichnisClick() { VerzeichnisWaehlen(EditZielverzeichnis); }

// During a run the button reads "Abbrechen" and only sets the stop flag; otherwise it closes the
// dialog as accepted.
void TQLMFahrtenlisteExportierenForm::ButtonSchliessenClick() {
    if (FLaeuft) {
        FAbbrechen = true;
        return;
    }
    accept();
}

void TQLMFahrtenlisteExportierenForm::reject() {
    // Escape or the window's close button during a run stop it; the window closes afterwards.
    if (FLaeuft) {
        FAbbrechen = true;
        return;
    }
    QDialog::reject();
}

void TQLMFahrtenlisteExportierenForm::ButtonStartenClick() {
    // A Start that arrives while a run is active, which can happen because events are processed
    // during the run, does nothing.
    if (FLaeuft) return;
    ButtonStarten->setEnabled(false);
    ButtonSchliessen->setEnabled(false);
    const std::string ordner = QStringZuAnsi(EditZielverzeichnis->text());
    TIntegerList nichtFussnoten;
    bool gueltig = true;
    // The footnote list is read only when the folder exists, so each failure shows just one
    // message.
    if (!VerzeichnisExistiert(ordner)) {
        MyMessageDlg("Zielordner existiert nicht.", mdFehler, Knopf(mbOK), 0);
        gueltig = false;
    } else if (!QLMNichtFussnotenLesen(QStringZuAnsi(EditNichtFussnoten->text()), nichtFussnoten)) {
        MyMessageDlg(QLMFussnotenFehlerText, mdFehler, Knopf(mbOK), 0);
        gueltig = false;
    }
    // Settings are written back only when both checks pass, before the export, so they are kept
    // even when the export fails. EQdException is shown as an error; other exceptions pass on.
    if (gueltig) {
        FEinstellungen.OhneAnrufFahrten = CheckBoxOhneAnrufFahrten->isChecked();
        FEinstellungen.AusSonderVTage = CheckBoxAusSonderVTage->isChecked();
        FEinstellungen.AbschnitteLinZwH = CheckBoxAbschnitteLinZwH->isChecked();
        FEinstellungen.NurZeitschichtFahrten = ComboBoxZeitschichten->currentIndex() != 0;
        FEinstellungen.FahrtenlisteDir = ordner;
        FEinstellungen.NichtFussnoten.Assign(nichtFussnoten);
        FEinstellungen.Schulersonderlinien.SetSpaceText(QStringZuAnsi(EditSchulersonderlinien->text()));
        try {
            Exportieren();
        } catch (const EQdException& fehler) {
            MyMessageDlg(fehler.Message, mdFehler, Knopf(mbOK), 0);
        }
    }
    // Reset whatever the outcome, a stop included, so the next Start begins with a cleared flag
    // and idle controls.
    FLaeuft = false;
    FAbbrechen = false;
    ButtonSchliessen->setText(Q("S&chließen"));
    ButtonStarten->setEnabled(true);
    ButtonSchliessen->setEnabled(true);
    Animate1->setRange(0, 1);
    if (gueltig) ButtonSchliessen->setFocus();
}

// Runs one export with options copied from the settings just stored. The view is attached to a log
// that is local to this call. TBeimVerlassen detaches it on every exit, exceptions included.
// FLaeuft is set here and the Close button is re-enabled as "Abbrechen", so a stop is possible
// during the run.
void TQLMFahrtenlisteExportierenForm::Exportieren() {
    // The view shows the run's log from its start (empty) and keeps its lines after the run.
    TFarbProtokoll meldungen;
    RichEditMeldungen->Verbinden(meldungen);
    const TBeimVerlassen loesen([this] { RichEditMeldungen->Loesen(); });
    FLaeuft = true;
    FAbbrechen = false;
    ButtonSchliessen->setText(Q("Abbrechen"));
    ButtonSchliessen->setEnabled(true);
    Animate1->setRange(0, 0);
    TQLMFahrtenlisteOptionen optionen;
    optionen.AusSonderVTage = FEinstellungen.AusSonderVTage;
    optionen.Schulersonderlinien.Assign(FEinstellungen.Schulersonderlinien);
    optionen.AbschnitteLinZwH = FEinstellungen.AbschnitteLinZwH;
    optionen.OhneAnrufFahrten = FEinstellungen.OhneAnrufFahrten;
    optionen.NichtFussnoten.Assign(FEinstellungen.NichtFussnoten);
    optionen.NurZeitschichtFahrten = FEinstellungen.NurZeitschichtFahrten;
    optionen.FahrtenlisteDir = FEinstellungen.FahrtenlisteDir;
    // Built after the flag is cleared, and reading it by reference throughout the export.
    TFormProtokoll protokoll(meldungen, RichEditMeldungen, FAbbrechen);
    QLMFahrtenlisteExportieren(FGesamtfahrplan, optionen, FFussnoten, protokoll);
}

void QLMFahrtenlisteExportierenZeigen(QWidget* owner) {
    // Without settings or a timetable, nothing is shown.
    if (QuoradaEinstellungen == nullptr || Gesamtfahrplan == nullptr) return;
    // Owned here and deleted when the modal show returns.
    auto form = std::make_unique<TQLMFahrtenlisteExportierenForm>(QuoradaEinstellungen->QLM(), *Gesamtfahrplan,
                                                                  Fussnoten, owner);
    DialogModalZeigen(form.get());
}
