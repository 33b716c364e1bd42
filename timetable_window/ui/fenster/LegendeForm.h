#pragma once
// TLegendeForm "Zeichenerklärung": a fixed reference card of the colours and symbols of the timetable
// grid, a window of its own that stays on top. The timetable window creates one with itself and shows it
// at its bottom right corner; its popup menu steps through the program's windows or closes (hides) it.
#include <QtWidgets/QWidget>

class QAction;
class QMenu;

class TLegendeForm : public QWidget {
    Q_OBJECT
public:
    // The number of sample rows.
    static constexpr int ZeilenAnzahl = 35;

    explicit TLegendeForm(QWidget* owner = nullptr);

    // Moves the legend so that its bottom right corner meets that of the window, and shows it (the same
    // legend again when it is open).
    void Zeigen(const QWidget* fenster);

    QWidget* Panel = nullptr;
    QMenu* PopupMenu = nullptr;
    QMenu* MenuFenster = nullptr;
    QAction* ActionNaechstes = nullptr;
    QAction* ActionVoriges = nullptr;
    QAction* ActionListe = nullptr;
    QAction* ActionHauptfenster = nullptr;
    QAction* ActionSchliessen = nullptr;
};
