#pragma once
// The window list: a snapshot of every open form of the application, used to step to the next or
// previous window, to show the main window or a chosen one ("Fenster anzeigen"), and to ask every
// window whether the program may close.
#include <QtCore/QPointer>
#include <QtWidgets/QDialog>
#include <vector>

class QListWidget;
class QPushButton;

class TFensterListe {
public:
    // Empties the list and collects every form, depth-first from the application (its main window first).
    void Fill();
    int Count() const { return static_cast<int>(FFenster.size()); }
    QWidget* Items(int i) const;
    int IndexOf(const QWidget* form) const;
    // The window one step (+1 or -1) away from the form, wrapping at the ends; nullptr for an empty list.
    QWidget* Weiterschalten(const QWidget* form, int schritt, bool nurSichtbare) const;
    int IndexOfClass(const QMetaObject& klasse) const;
    QWidget* FindByClass(const QMetaObject& klasse) const;
    // Asks every window but the given one, in list order, whether it may close; false at the first refusal.
    bool AlleSchliessbar(const QWidget* form) const;

private:
    std::vector<QPointer<QWidget>> FFenster;
};

// "Fenster anzeigen".
class TFensterDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFensterDialog(QWidget* parent);
    void Fuellen();
    QWidget* Gewaehlt() const;

    QListWidget* ListBoxFenster = nullptr;
    QPushButton* ButtonAnzeigen = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

private:
    std::vector<QPointer<QWidget>> FFenster;
};

// The application's main window: first in every window list (the platform does not keep the order of
// windows without an owner).
void FensterListeHauptfensterSetzen(QWidget* hauptfenster);

void NachstesFensterZeigen(const QWidget* form);
void VorigesFensterZeigen(const QWidget* form);
void HauptfensterZeigen();
void FensterlisteZeigen(QWidget* form);
// Shows the window and brings it forward.
void FensterZeigen(QWidget* fenster);
