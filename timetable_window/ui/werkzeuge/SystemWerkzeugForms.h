#pragma once
// The small modal windows of the system tools over the whole timetable: the shared frame (a fixed-size
// dialog centred on the screen with the developer note, its fields, an animation, "&Starten" and
// "S&chließen") and the adjacency-matrix, missing-transfers, transfer-possibilities and platform-file
// windows. The work itself lies in timetable_window/werkzeuge/SystemWerkzeuge.h and GleiseDateiErstellen.h.
#include <QtWidgets/QDialog>
#include <functional>
#include <string>

#include "timetable_window/ui/werkzeuge/WerkzeugAnimation.h"

class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TSystemWerkzeugForm : public QDialog {
    Q_OBJECT
public:
    // "&Starten": clears the messages where there are any, starts the animation, disables both buttons,
    // runs, and restores buttons and animation (also after an error) with the focus on "S&chließen".
    void ButtonStartenClick();

    QPushButton* ButtonStarten = nullptr;
    QPushButton* ButtonSchliessen = nullptr;
    TWerkzeugAnimation* Animate1 = nullptr;
    QPlainTextEdit* RichEditMeldungen = nullptr;  // the messages field, in windows that have one

protected:
    TSystemWerkzeugForm(const char* name, const char* titel, TWerkzeugAnimation::TArt animation,
                        QWidget* owner);
    // Call at the end of the constructor: fixes the size and centres the window on the screen.
    void Fertigstellen();
    QLineEdit* Feld(const char* name, const char* beschriftung, bool nurLesen);
    QPlainTextEdit* Meldungsfeld(const char* beschriftung);
    QPlainTextEdit* Hinweisfeld(const std::string& text);
    virtual void Ausfuehren() = 0;

    QFormLayout* FFelder = nullptr;
};

class TAdjazenzmatrixForm : public TSystemWerkzeugForm {
    Q_OBJECT
public:
    explicit TAdjazenzmatrixForm(QWidget* owner = nullptr);
    QLineEdit* EditQuelle = nullptr;
    QLineEdit* EditZielPfad = nullptr;

protected:
    void Ausfuehren() override;
};

// The two scans of the line plans for transfers: a note, the target file, the plan being read and the
// result; an error is reported as one of the search for missing transfers.
class TAnschlussWerkzeugForm : public TSystemWerkzeugForm {
    Q_OBJECT
public:
    QLineEdit* EditZiel = nullptr;
    QLineEdit* EditFahrplan = nullptr;
    QLineEdit* EditErgebnis = nullptr;
    QPlainTextEdit* MemoHinweise = nullptr;

protected:
    TAnschlussWerkzeugForm(const char* name, const char* titel, const std::string& hinweis,
                           const char* zielBeschriftung, const char* zielDatei, QWidget* owner);
    void Ausfuehren() final;
    // The scan itself, reporting each plan it reads; gives the text of the result field.
    virtual std::string Ermitteln(const std::function<void(const std::string&)>& planGelesen) = 0;
};

class TFehlendeAnschlusseForm : public TAnschlussWerkzeugForm {
    Q_OBJECT
public:
    explicit TFehlendeAnschlusseForm(QWidget* owner = nullptr);

protected:
    std::string Ermitteln(const std::function<void(const std::string&)>& planGelesen) override;
};

class TUmstMoglAutomatischForm : public TAnschlussWerkzeugForm {
    Q_OBJECT
public:
    explicit TUmstMoglAutomatischForm(QWidget* owner = nullptr);

protected:
    std::string Ermitteln(const std::function<void(const std::string&)>& planGelesen) override;
};

class TGleiseDateiErstellenForm : public TSystemWerkzeugForm {
    Q_OBJECT
public:
    explicit TGleiseDateiErstellenForm(QWidget* owner = nullptr);
    QLineEdit* EditKonfigFilename = nullptr;
    QLineEdit* EditZielFilename = nullptr;

protected:
    void Ausfuehren() override;
};

// Create the window, show it modally and release it.
void AdjazenzmatrixErstellenZeigen(QWidget* owner);
void FehlendeAnschlusseZeigen(QWidget* owner);
void UmstMoglAutomatischZeigen(QWidget* owner);
void GleiseDateiErstellenZeigen(QWidget* owner);
