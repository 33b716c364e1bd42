#pragma once
// The small animations of the system tools, drawn by the program: "WRITING" (a pen writing lines on a
// sheet) and the search (a magnifier moving over a sheet). A timer steps the picture while it runs.
#include <QtWidgets/QWidget>

class QTimer;

class TWerkzeugAnimation : public QWidget {
    Q_OBJECT
public:
    enum TArt { Schreiben, Suchen };
    TWerkzeugAnimation(TArt art, QWidget* eltern);

    void Starten();
    void Anhalten();
    bool Aktiv() const;
    QSize sizeHint() const override { return {64, 48}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    TArt FArt;
    int FSchritt = 0;
    QTimer* FTimer;
};
