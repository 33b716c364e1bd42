#pragma once
// TTagEingabeDialog ("Tag eingeben"): the travel day of a journey request, either a special day picked in
// the month calendar (TMyCalendar) with the day kinds and special days of the program calendar, or a
// general day of one of three day kinds. What it computes lives in shell/anfrage/TagEingabe.h.
#include <QtGui/QColor>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QDialog>
#include <array>
#include <string>

#include "planner/anfrage/Fahrttag.h"
#include "timetable/kalender/QuoradaKalender.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class TUpDown;
class TWindowData;

// The month calendar of the day dialog: weeks start on Monday; days outside the timetable's validity
// periods are shaded, Saturdays and holidays of kind 2 blue, Sundays and holidays of kind 3 red. Up and
// Down at the month's edge step a week into the neighbouring month; MonthYearLabel shows the month.
class TMyCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit TMyCalendar(QWidget* parent = nullptr);

    // The chosen date (whole days) and moving the calendar to a date.
    TDateTime CalendarDate() const;
    void SetCalendarDate(TDateTime datum);

    // Fills the holidays and the validity periods of the label from the calendar (nullptr: both empty).
    // A file error is shown as an error box; what was read before it stays.
    void KalenderdatenLaden(TQuoradaKalender* kalender, const std::string& geltung);

    // Shows the long month name and the year of the shown month in MonthYearLabel.
    void Change();

    TPublicHolidays Feiertage;
    TGZeitAbschnitte Abschnitte;
    QColor HighLightColor;
    QColor HighLightTextColor;
    QLabel* MonthYearLabel = nullptr;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

class TTagEingabeDialog : public QDialog {
    Q_OBJECT
public:
    explicit TTagEingabeDialog(QWidget* parent = nullptr);

    // In the wizard: OK reads "Weiter  >" and "<  Zurück" shows.
    void AssistentModusSetzen(bool assistent);
    // Fills the dialog from a travel day.
    void FahrttagSetzen(bool nurTagesart, int vTagVornacht, int vTagFolgenacht, int vTag, TDateTime datum);
    // Moves the calendar to the date and shows its day kinds; without a calendar line: the warning, the
    // weekday's kinds and the general day (true).
    bool TagAusKalenderSetzen(TDateTime datum);
    // Takes the entry into the travel day; true when the dialog must stay open.
    bool WerteUebernehmen();

    // The dialog's result, read by the opener after a run other than Cancel.
    TFahrttag& Fahrttag() { return FFahrttag; }
    const std::string& Geltungszeit() const { return FGeltungszeit; }

    QFrame* Panel1 = nullptr;
    QRadioButton* RadioButtonSpezTag = nullptr;
    QRadioButton* RadioButtonAllgTag = nullptr;
    QLabel* LabelMonatJahr = nullptr;
    TUpDown* UpDown1 = nullptr;
    TMyCalendar* MyCalendar1 = nullptr;
    QPushButton* ButtonGestern = nullptr;
    QPushButton* ButtonHeute = nullptr;
    QPushButton* ButtonMorgen = nullptr;
    QPushButton* ButtonUbermorgen = nullptr;
    QPushButton* ButtonSchulferien = nullptr;
    QLabel* LabelVTagV = nullptr;
    QComboBox* ComboBoxVTagV = nullptr;
    QLabel* LabelVTag = nullptr;
    QComboBox* ComboBoxVTag = nullptr;
    QLabel* LabelFTag = nullptr;
    QComboBox* ComboBoxFTag = nullptr;
    QPushButton* ButtonZuruck = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    QPushButton* ButtonHilfe = nullptr;

    void ButtonOKClick();
    void ButtonZuruckClick();
    // "Gester&n", "H&eute", "&Morgen", "Ü&bermorgen": today plus the offset, then as OK.
    void TagKnopfClick(int tageAbHeute);
    void RadioButtonClick();
    // A day picked in the calendar of the special day shows its day kinds at once (quietly: a day without
    // calendar entry shows its weekday's kinds; the warning comes when the day is taken).
    void MyCalendar1Change();
    void ComboBoxVTagChange();
    void UpDown1Click(bool hoch);
    void ButtonSchulferienClick();
    void ButtonHilfeClick();

    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    TFahrttag FFahrttag;
    std::array<TSondertagesatz, 2> FSondertage;
    std::string FGeltungszeit;
};

// Opens the day dialog for a travel day: placed from the window record when given (its bounds stored
// back afterwards), else centred; in the wizard with "Weiter" and "Zurück". Unless the result is Cancel
// the travel day becomes a copy of the dialog's. Returns the modal result: mrOk, mrRetry ("Zurück") or
// mrCancel.
int TagWaehlen(QWidget* owner, TFahrttag& fahrttag, bool assistent = false, TWindowData* fenster = nullptr);
