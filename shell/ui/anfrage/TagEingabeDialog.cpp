/*
 * Lets the user pick a travel day, either as a specific date from a calendar or as a general day
 * kind from combo boxes, and writes the choice into a TFahrttag. TMyCalendar paints each day cell
 * with colours from the holidays and validity periods of the program calendar, and shows month and
 * year in an external label. TTagEingabeDialog keeps a working copy in FFahrttag, FSondertage and
 * FGeltungszeit. FahrttagSetzen seeds them, calendar changes refresh the combo boxes, and
 * WerteUebernehmen copies the final state into FFahrttag before the dialog closes with mrOk, or
 * with mrRetry for back in assistant mode. TagWaehlen places, seeds and shows the dialog, then
 * copies the result back unless it was cancelled.
 */
#include "shell/ui/anfrage/TagEingabeDialog.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <memory>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/Datum.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/WindowData.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/anfrage/TagEingabe.h"
#include "shell/start/Hilfe.h"
#include "shell/ui/anfrage/SchultageDialog.h"
#include "shell/ui/anfrage/UhrzeitEingabeDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/kalender/AnzeigeSchultage.h"

namespace {

// The help context of the dialog and the one its controls hand to the application's help handler.
constexpr int TagEingabeHilfeKontext = 1009;
// Given to each control through Benannt as its help context.
constexpr int SteuerelementHilfeKontext = 2;

// The system's scroll-bar colour (system colour 0), which shades days outside the validity periods.
constexpr TFarbe clScrollBar = clSystemFlag | 0;
// Background of days that KalenderZelleBestimmen marks as silver.
constexpr TFarbe clSilver = 0xC0C0C0;

// Splits a serial date into year, month and day. An impossible combination yields an invalid
// QDate, which SetCalendarDate rejects.
QDate AlsQDate(TDateTime datum) {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    return QDate(jahr, monat, tag);
}

// The reverse of AlsQDate: turns the QDate's year, month and day back into a serial date.
TDateTime AlsDatum(QDate datum) { return DatumKodieren(datum.year(), datum.month(), datum.day()); }

// The extended settings of the program, or their defaults while there are none.
const TErweiterteEinstellungen& Erweitert() {
    // The loaded settings win whenever they exist, because they are checked on every call.
    if (ErweiterteEinstellungen) return *ErweiterteEinstellungen;
    // The defaults are built once, on first need, and kept for the rest of the program's life.
    static const std::unique_ptr<TErweiterteEinstellungen> vorgaben = [] {
        auto e = std::make_unique<TErweiterteEinstellungen>();
        e->SetDefaults();
        return e;
    }();
    return *vorgaben;
}

// The validity label of Version.txt.
std::string VersionsGeltungszeit() {
    // Cut to MaxGeltungLaenge characters; empty when there is no version data.
    return Versionsdaten ? Versionsdaten->Geltungszeit.substr(0, MaxGeltungLaenge) : std::string();
}

// Enables the school-holiday button only when the display table has entries.
bool SchultageVorhanden() { return AnzeigeSchultage && AnzeigeSchultage->Count() > 0; }

// Day kinds 1 to 3 map to combo indexes 0 to 2, e.g. 2 becomes index 1. Any other value, such as
// 0, clears the selection (-1).
void IndexSetzen(QComboBox* box, int vtag) { box->setCurrentIndex(vtag >= 1 && vtag <= 3 ? vtag - 1 : -1); }

}  // namespace

// ---- TMyCalendar -----------------------------------------------------------------------------------

TMyCalendar::TMyCalendar(QWidget* parent) : QCalendarWidget(parent) {
    // German day names, with weeks starting on Monday.
    setLocale(QLocale(QLocale::German, QLocale::Germany));
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    // The built-in navigation bar is hidden. The month shows in MonthYearLabel and changes through
    // UpDown1 or the Up and Down keys.
    setNavigationBarVisible(false);
    setGridVisible(true);
    // The day names keep the header's own colour: Saturday and Sunday are coloured in the cells only.
    QTextCharFormat kopf;
    kopf.setForeground(palette().color(QPalette::WindowText));
    setWeekdayTextFormat(Qt::Saturday, kopf);
    setWeekdayTextFormat(Qt::Sunday, kopf);
    // paintCell paints the selected day itself, so the palette's highlight colours are captured
    // here, at construction.
    HighLightColor = palette().color(QPalette::Highlight);
    HighLightTextColor = palette().color(QPalette::HighlightedText);
    // The filter sits on the inner table view, so Up and Down are seen before the calendar handles
    // them.
    if (auto* ansicht = findChild<QTableView*>()) ansicht->installEventFilter(this);
    // Keeps the month label in step with every page change.
    connect(this, &QCalendarWidget::currentPageChanged, this, [this] { Change(); });
}

TDateTime TMyCalendar::CalendarDate() const { return AlsDatum(selectedDate()); }

void TMyCalendar::SetCalendarDate(TDateTime datum) {
    const QDate d = AlsQDate(datum);
    // An invalid date changes nothing.
    if (!d.isValid()) return;
    setSelectedDate(d);
    setCurrentPage(d.year(), d.month());
    // Called directly because paging to the month already shown sends no currentPageChanged, yet
    // the label must still be set.
    Change();
}

void TMyCalendar::KalenderdatenLaden(TQuoradaKalender* kalender, const std::string& geltung) {
    // Cleared first, so a null calendar leaves no holidays or periods to colour. update repaints
    // in every case.
    Feiertage.Clear();
    Abschnitte.Clear();
    if (kalender) {
        try {
            kalender->GeltungszeitenUndFeiertage(&Feiertage, &Abschnitte, geltung);
        } catch (const EInOutError& e) {
            // The error is shown, and painting goes on with whatever the lists hold.
            EinfacheMeldung("Fehler beim Laden der Feiertage und Geltungszeitabschnitte:\r" + e.Message, mdFehler);
        }
    }
    update();
}

void TMyCalendar::Change() {
    // Does nothing until a label is attached.
    if (MonthYearLabel) MonthYearLabel->setText(AnsiZuQString(MonatJahrText(yearShown(), monthShown())));
}

void TMyCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    // Background and text colour come from the shown month, the day, the holidays and the periods.
    const TKalenderZelle zelle =
        KalenderZelleBestimmen(yearShown(), monthShown(), AlsDatum(date), Feiertage, Abschnitte);
    QColor hintergrund = palette().color(QPalette::Base);
    QColor schrift = palette().color(QPalette::Text);
    if (zelle.Hintergrund == TKalenderHintergrund::Schattiert) hintergrund = FarbeAlsQColor(clScrollBar);
    if (zelle.Hintergrund == TKalenderHintergrund::Silber) hintergrund = FarbeAlsQColor(clSilver);
    if (zelle.Schrift == TKalenderSchrift::Rot) schrift = QColor(Qt::red);
    if (zelle.Schrift == TKalenderSchrift::Blau) schrift = QColor(Qt::blue);
    // Highlighting applies only to days of the shown month. Days of neighbouring months get their
    // background but no number.
    if (zelle.ImMonat && date == selectedDate()) {
        hintergrund = HighLightColor;
        schrift = HighLightTextColor;
    }
    painter->save();
    painter->fillRect(rect, hintergrund);
    if (zelle.ImMonat) {
        painter->setPen(schrift);
        painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    }
    painter->restore();
}

bool TMyCalendar::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // KalenderTasteWechseltMonat decides whether the key leaves the month. If it does, the new
        // date is set and the key is consumed; otherwise the calendar handles it as usual.
        if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
            TDateTime neu = 0;
            if (KalenderTasteWechseltMonat(CalendarDate(), taste == Qt::Key_Up, neu)) {
                SetCalendarDate(neu);
                return true;
            }
        }
    }
    return QCalendarWidget::eventFilter(objekt, ereignis);
}

// ---- TTagEingabeDialog -----------------------------------------------------------------------------

TTagEingabeDialog::TTagEingabeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TagEingabeDialog"));
    setWindowTitle(AnsiZuQString("Tag eingeben"));

    Panel1 = Benannt(new QFrame(this), "Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    RadioButtonSpezTag = Benannt(new QRadioButton(AnsiZuQString("&Spezieller Tag"), Panel1), "RadioButtonSpezTag",
                                 SteuerelementHilfeKontext);
    RadioButtonAllgTag = Benannt(new QRadioButton(AnsiZuQString("&Allgemeiner Tag"), Panel1), "RadioButtonAllgTag",
                                 SteuerelementHilfeKontext);
    auto* panelZeile = new QHBoxLayout(Panel1);
    panelZeile->addWidget(RadioButtonSpezTag);
    panelZeile->addWidget(RadioButtonAllgTag);
    panelZeile->addStretch();

    LabelMonatJahr = Benannt(new QLabel(this), "LabelMonatJahr");
    QFont fett = LabelMonatJahr->font();
    fett.setBold(true);
    LabelMonatJahr->setFont(fett);
    UpDown1 = Benannt(new TUpDown(this), "UpDown1", SteuerelementHilfeKontext);
    UpDown1->setFixedSize(16, 22);
    MyCalendar1 = Benannt(new TMyCalendar(this), "MyCalendar1", SteuerelementHilfeKontext);
    // Must be set before SetCalendarDate below, so the first date already fills the label.
    MyCalendar1->MonthYearLabel = LabelMonatJahr;
    MyCalendar1->setMinimumSize(250, 180);

    ButtonGestern = Benannt(Schaltflaeche(this, QString(), "Gester&n"), "ButtonGestern", SteuerelementHilfeKontext);
    ButtonHeute = Benannt(Schaltflaeche(this, QString(), "H&eute"), "ButtonHeute", SteuerelementHilfeKontext);
    ButtonMorgen = Benannt(Schaltflaeche(this, QString(), "&Morgen"), "ButtonMorgen", SteuerelementHilfeKontext);
    ButtonUbermorgen =
        Benannt(Schaltflaeche(this, QString(), "Ü&bermorgen"), "ButtonUbermorgen", SteuerelementHilfeKontext);
    ButtonSchulferien = Benannt(Schaltflaeche(this, QString(), "Mit Sch&ulferien..."), "ButtonSchulferien");

    ComboBoxVTagV = Benannt(new QComboBox(this), "ComboBoxVTagV");
    ComboBoxVTag = Benannt(new QComboBox(this), "ComboBoxVTag", SteuerelementHilfeKontext);
    ComboBoxFTag = Benannt(new QComboBox(this), "ComboBoxFTag", SteuerelementHilfeKontext);
    LabelVTagV = Benannt(new QLabel(AnsiZuQString("Verkehrstag v&orige Nacht:"), this), "LabelVTagV");
    LabelVTag = Benannt(new QLabel(AnsiZuQString("&Verkehrstag:"), this), "LabelVTag");
    LabelFTag = Benannt(new QLabel(AnsiZuQString("&Folgender Tag (für NachtBus):"), this), "LabelFTag");
    LabelVTagV->setBuddy(ComboBoxVTagV);
    LabelVTag->setBuddy(ComboBoxVTag);
    LabelFTag->setBuddy(ComboBoxFTag);
    for (QComboBox* box : {ComboBoxVTagV, ComboBoxVTag, ComboBoxFTag}) {
        // Entries 1 to 3 of VTageNamen become items, so combo index = day kind - 1.
        for (int i = 1; i <= 3; ++i) box->addItem(AnsiZuQString(Erweitert().VTageNamen[static_cast<std::size_t>(i)]));
        // RadioButtonClick later enables VTag and FTag for general days. ComboBoxVTagV stays
        // disabled and hidden.
        box->setEnabled(false);
    }
    LabelVTagV->setVisible(false);
    ComboBoxVTagV->setVisible(false);

    ButtonZuruck = Benannt(Schaltflaeche(this, QString(), "<  &Zurück"), "ButtonZuruck");
    ButtonOK = Benannt(Schaltflaeche(this, QString(), "OK"), "ButtonOK");
    ButtonAbbrechen = Benannt(Schaltflaeche(this, QString(), "Abbrechen"), "ButtonAbbrechen");
    ButtonHilfe = Benannt(Schaltflaeche(this, QString(), "&Hilfe"), "ButtonHilfe");
    // Shown only by AssistentModusSetzen.
    ButtonZuruck->setVisible(false);
    for (QPushButton* k : {ButtonGestern, ButtonHeute, ButtonMorgen, ButtonUbermorgen, ButtonSchulferien, ButtonZuruck,
                           ButtonAbbrechen, ButtonHilfe})
        k->setAutoDefault(false);
    ButtonOK->setDefault(true);

    // Layout: the radio panel on top; the calendar with its month line and the day buttons; the day kinds;
    // the button row.
    auto* monatZeile = new QHBoxLayout;
    monatZeile->addWidget(LabelMonatJahr, 1);
    monatZeile->addWidget(UpDown1);
    auto* kalenderSpalte = new QVBoxLayout;
    kalenderSpalte->addLayout(monatZeile);
    kalenderSpalte->addWidget(MyCalendar1, 1);
    auto* knopfSpalte = new QVBoxLayout;
    knopfSpalte->addSpacing(26);
    for (QPushButton* k : {ButtonGestern, ButtonHeute, ButtonMorgen, ButtonUbermorgen}) knopfSpalte->addWidget(k);
    knopfSpalte->addStretch();
    knopfSpalte->addWidget(ButtonSchulferien);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(kalenderSpalte, 1);
    mitte->addLayout(knopfSpalte);
    auto* arten = new QGridLayout;
    arten->addWidget(LabelVTagV, 0, 0);
    arten->addWidget(ComboBoxVTagV, 0, 1);
    arten->addWidget(LabelVTag, 1, 0);
    arten->addWidget(ComboBoxVTag, 1, 1);
    arten->addWidget(LabelFTag, 2, 0);
    arten->addWidget(ComboBoxFTag, 2, 1);
    arten->setColumnStretch(1, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ButtonZuruck);
    knoepfe->addStretch();
    for (QPushButton* k : {ButtonOK, ButtonAbbrechen, ButtonHilfe}) knoepfe->addWidget(k);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Panel1);
    haupt->addLayout(mitte, 1);
    haupt->addLayout(arten);
    haupt->addLayout(knoepfe);

    // A switch toggles both buttons, so RadioButtonClick runs twice. It reads only the current
    // state, so both runs set the same result.
    connect(RadioButtonSpezTag, &QRadioButton::toggled, this, [this] { RadioButtonClick(); });
    connect(RadioButtonAllgTag, &QRadioButton::toggled, this, [this] { RadioButtonClick(); });
    // activated fires only on a user choice, not on setCurrentIndex, so IndexSetzen does not set
    // off ComboBoxVTagChange.
    connect(ComboBoxVTag, &QComboBox::activated, this, [this] { ComboBoxVTagChange(); });
    connect(UpDown1, &TUpDown::Klick, this, &TTagEingabeDialog::UpDown1Click);
    // Activating a date (Enter or a double click) acts as OK.
    connect(MyCalendar1, &QCalendarWidget::activated, this, [this] { ButtonOKClick(); });
    // Every selection change refreshes the day kinds while a specific day is chosen.
    connect(MyCalendar1, &QCalendarWidget::selectionChanged, this, &TTagEingabeDialog::MyCalendar1Change);
    connect(ButtonOK, &QPushButton::clicked, this, &TTagEingabeDialog::ButtonOKClick);
    connect(ButtonZuruck, &QPushButton::clicked, this, &TTagEingabeDialog::ButtonZuruckClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHilfe, &QPushButton::clicked, this, &TTagEingabeDialog::ButtonHilfeClick);
    connect(ButtonSchulferien, &QPushButton::clicked, this, &TTagEingabeDialog::ButtonSchulferienClick);
    // The day buttons pass their offset from today: -1 yesterday, 0 today, 1 tomorrow, 2 the day
    // after.
    connect(ButtonGestern, &QPushButton::clicked, this, [this] { TagKnopfClick(-1); });
    connect(ButtonHeute, &QPushButton::clicked, this, [this] { TagKnopfClick(0); });
    connect(ButtonMorgen, &QPushButton::clicked, this, [this] { TagKnopfClick(1); });
    connect(ButtonUbermorgen, &QPushButton::clicked, this, [this] { TagKnopfClick(2); });
    // A double click on the mode panel or its radio buttons acts as OK through eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(RadioButtonSpezTag),
                       static_cast<QWidget*>(RadioButtonAllgTag)})
        w->installEventFilter(this);

    // Checked first so RadioButtonClick below enables the calendar controls. The data is loaded
    // before the date is set, so the first paint already has its colours.
    RadioButtonSpezTag->setChecked(true);
    MyCalendar1->KalenderdatenLaden(QuoradaKalender, VersionsGeltungszeit());
    MyCalendar1->SetCalendarDate(HeuteDatum());
    RadioButtonClick();
    adjustSize();
    FormBildschirmMitte(this);
}

// false keeps the plain OK. true relabels OK as next and shows the back button, which closes with
// mrRetry.
void TTagEingabeDialog::AssistentModusSetzen(bool assistent) {
    if (!assistent) return;
    ButtonOK->setText(AnsiZuQString("Weiter  >"));
    ButtonZuruck->setVisible(true);
}

void TTagEingabeDialog::FahrttagSetzen(bool nurTagesart, int vTagVornacht, int vTagFolgenacht, int vTag,
                                       TDateTime datum) {
    FFahrttag.NurTagesart = nurTagesart;
    FFahrttag.Datum = datum;
    FFahrttag.VTagVornacht = vTagVornacht;
    FFahrttag.VTag = vTag;
    FFahrttag.VTagFolgenacht = vTagFolgenacht;
    // General days take the given kinds as they are. The radio button is checked before the date
    // is set, so MyCalendar1Change returns early and keeps them. A specific day reads its kinds
    // from the calendar and may switch to general with a warning.
    if (nurTagesart) {
        RadioButtonAllgTag->setChecked(true);
        IndexSetzen(ComboBoxVTagV, vTagVornacht);
        IndexSetzen(ComboBoxVTag, vTag);
        IndexSetzen(ComboBoxFTag, vTagFolgenacht);
        MyCalendar1->SetCalendarDate(datum);
    } else {
        RadioButtonSpezTag->setChecked(true);
        TagAusKalenderSetzen(datum);
    }
    // Set after the branch, so the version's validity replaces the one TagAusKalenderSetzen
    // stored.
    FGeltungszeit = VersionsGeltungszeit();
    FFahrttag.Geltungszeit = FGeltungszeit;
    // Both special days start undefined. For a specific day, WerteUebernehmen reads them from the
    // calendar again.
    for (std::size_t i = 0; i < 2; ++i) {
        FSondertage[i].AlleUndefiniert();
        FFahrttag.Sondertage[i].Assign(FSondertage[i]);
    }
}

// Returns true when the calendar has no entry for the date. It then warns, fills the combos with
// what was read and switches to a general day. Callers take true as "stay open". On false, the day
// and the following day are stored as special days.
bool TTagEingabeDialog::TagAusKalenderSetzen(TDateTime datum) {
    MyCalendar1->SetCalendarDate(datum);
    const TTagKalenderWerte werte = TagKalenderWerteLesen(QuoradaKalender, datum, VersionsGeltungszeit());
    if (!werte.Eingetragen) {
        const auto& abk = Erweitert().VTageAbk;
        // The message names day kinds 1 to 3 by their abbreviations.
        MyMessageDlg(KalenderEintragFehltText(datum, {abk[1], abk[2], abk[3]}), mdWarnung, Knopf(mbOK), 0);
    }
    IndexSetzen(ComboBoxVTagV, werte.VTagV);
    IndexSetzen(ComboBoxVTag, werte.VTag);
    IndexSetzen(ComboBoxFTag, werte.FTag);
    FGeltungszeit = werte.Geltung;
    if (!werte.Eingetragen) {
        // Checking the radio button runs RadioButtonClick, which enables the combos for manual
        // choice.
        RadioButtonAllgTag->setChecked(true);
        return true;
    }
    FSondertage[0].Assign(werte.Tag);
    FSondertage[1].Assign(werte.Folgetag);
    return false;
}

// Returns true when the dialog must stay open: a specific day was chosen, but its date has no
// calendar entry. The user then sees the switch to a general day and the warning. Otherwise
// FFahrttag gets the mode, special days, date, kinds and validity.
bool TTagEingabeDialog::WerteUebernehmen() {
    if (RadioButtonSpezTag->isChecked() && TagAusKalenderSetzen(MyCalendar1->CalendarDate())) return true;
    if (RadioButtonSpezTag->isChecked()) {
        FFahrttag.NurTagesart = false;
        FFahrttag.Sondertage[0].Assign(FSondertage[0]);
        FFahrttag.Sondertage[1].Assign(FSondertage[1]);
    } else {
        FFahrttag.NurTagesart = true;
        FFahrttag.Sondertage[0].AlleUndefiniert();
        FFahrttag.Sondertage[1].AlleUndefiniert();
    }
    FFahrttag.Datum = MyCalendar1->CalendarDate();
    // The following day is the next serial date.
    FFahrttag.FolgeDatum = FFahrttag.Datum + 1;
    // Combo index + 1 gives the day kind; an empty combo (-1) gives 0.
    FFahrttag.VTag = ComboBoxVTag->currentIndex() + 1;
    FFahrttag.VTagVornacht = ComboBoxVTagV->currentIndex() + 1;
    FFahrttag.VTagFolgenacht = ComboBoxFTag->currentIndex() + 1;
    FFahrttag.Geltungszeit = FGeltungszeit.substr(0, MaxGeltungLaenge);
    FFahrttag.AntwortenLeeren();
    return false;
}

void TTagEingabeDialog::ButtonOKClick() {
    if (!WerteUebernehmen()) done(mrOk);
}

// Same as OK, but closes with mrRetry to go back a step.
void TTagEingabeDialog::ButtonZuruckClick() {
    if (!WerteUebernehmen()) done(mrRetry);
}

// Sets the date and accepts at once. If the date has no entry, the first call has already switched
// to a general day, so OK then takes the general branch and closes with the kinds read for that
// date.
void TTagEingabeDialog::TagKnopfClick(int tageAbHeute) {
    TagAusKalenderSetzen(HeuteDatum() + tageAbHeute);
    ButtonOKClick();
}

// Specific days use the calendar controls; general days use the VTag and FTag combos. The
// school-holiday button also needs table entries.
void TTagEingabeDialog::RadioButtonClick() {
    const bool spezial = RadioButtonSpezTag->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(MyCalendar1), static_cast<QWidget*>(UpDown1),
                       static_cast<QWidget*>(ButtonGestern), static_cast<QWidget*>(ButtonHeute),
                       static_cast<QWidget*>(ButtonMorgen), static_cast<QWidget*>(ButtonUbermorgen)})
        w->setEnabled(spezial);
    ButtonSchulferien->setEnabled(spezial && SchultageVorhanden());
    ComboBoxVTag->setEnabled(!spezial);
    ComboBoxFTag->setEnabled(!spezial);
}

// In general mode the combos keep the user's choice while the calendar moves.
void TTagEingabeDialog::MyCalendar1Change() {
    if (!RadioButtonSpezTag->isChecked()) return;
    const TTagKalenderWerte werte =
        TagKalenderWerteLesen(QuoradaKalender, MyCalendar1->CalendarDate(), VersionsGeltungszeit());
    IndexSetzen(ComboBoxVTagV, werte.VTagV);
    IndexSetzen(ComboBoxVTag, werte.VTag);
    IndexSetzen(ComboBoxFTag, werte.FTag);
}

// The following-night kind comes from FolgenachtIndex, and the previous night copies the chosen
// kind.
void TTagEingabeDialog::ComboBoxVTagChange() {
    const int index = ComboBoxVTag->currentIndex();
    if (index < 0) return;
    ComboBoxFTag->setCurrentIndex(FolgenachtIndex(index));
    ComboBoxVTagV->setCurrentIndex(index);
}

// Up goes one month back. addMonths clips the day to the target month, e.g. 31 March becomes the
// last day of February.
void TTagEingabeDialog::UpDown1Click(bool hoch) {
    const QDate d = MyCalendar1->selectedDate().addMonths(hoch ? -1 : 1);
    if (d.isValid()) MyCalendar1->SetCalendarDate(AlsDatum(d));
}

// The school-holiday dialog opens on the calendar's date. On OK, its chosen date moves the
// calendar, and the selection change refreshes the combos.
void TTagEingabeDialog::ButtonSchulferienClick() {
    TSchultageDialog dialog(this);
    FormPositionieren(&dialog, this, 1);
    dialog.Daten().Datum = MyCalendar1->CalendarDate();
    dialog.KalenderSetzen(QuoradaKalender);
    if (dialog.Ausfuehren()) MyCalendar1->SetCalendarDate(dialog.Daten().Datum);
}

void TTagEingabeDialog::ButtonHilfeClick() { HilfeZeigen(TagEingabeHilfeKontext); }

// Escape and closing the window give mrCancel, like Abbrechen.
void TTagEingabeDialog::reject() { done(mrCancel); }

void TTagEingabeDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Focus goes to the control of the current mode once the dialog is shown.
    if (RadioButtonSpezTag->isChecked())
        MyCalendar1->setFocus();
    else
        ComboBoxVTag->setFocus();
}

// Installed only on the mode panel and its radio buttons. Any double click there is consumed and
// acts as OK.
bool TTagEingabeDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        ButtonOKClick();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Returns mrOk, mrRetry or mrCancel; any other modal result is folded into mrCancel. fahrttag is
// overwritten only on OK or back. The placement is remembered whatever the result.
int TagWaehlen(QWidget* owner, TFahrttag& fahrttag, bool assistent, TWindowData* fenster) {
    TTagEingabeDialog dialog(owner);
    DialogPlatzieren(&dialog, fenster, true);
    dialog.AssistentModusSetzen(assistent);
    dialog.FahrttagSetzen(fahrttag.NurTagesart, fahrttag.VTagVornacht, fahrttag.VTagFolgenacht, fahrttag.VTag,
                          fahrttag.Datum);
    int ergebnis = DialogModalZeigen(&dialog);
    DialogPlatzMerken(&dialog, fenster);
    if (ergebnis != mrOk && ergebnis != mrRetry) ergebnis = mrCancel;
    if (ergebnis != mrCancel) fahrttag.Assign(dialog.Fahrttag());
    return ergebnis;
}
