/*
 * Keeps a snapshot of the application's forms as guarded pointers, with the registered main window
 * and everything under it first. The snapshot is used to step between windows, to find a window by
 * class, to ask all windows whether they may close, and to fill the "Fenster anzeigen" dialog.
 * Each command builds a fresh list, so closed windows drop out. A window destroyed after the
 * snapshot reads as nullptr, which FensterZeigen ignores. The dialog keeps its own list in row
 * order, so a chosen row maps back to its window.
 */
#include "shell/ui/start/FensterListe.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/start/FensterSchritt.h"
#include "shell/start/Hilfe.h"
#include "shell/ui/bausteine/DialogHelfer.h"

namespace {

// Guarded: once the main window is destroyed it reads as null, and every form then falls into the
// second group.
QPointer<QWidget> Hauptfenster;

// Every form in the walk's order, the main window and what it owns first.
std::vector<QPointer<QWidget>> AlleForms() {
    std::vector<QPointer<QWidget>> vorne;
    std::vector<QPointer<QWidget>> rest;
    // Walks the parent chain of each form; the main window itself counts, because the chain starts
    // at the form. Example: a walk giving A (no owner), H (the main window) and C (a child of H)
    // yields H, C, A, with each group keeping the walk's order.
    FuerAlleForms([&](QWidget* form) {
        bool unterHaupt = false;
        for (const QWidget* w = form; w && Hauptfenster; w = w->parentWidget())
            if (w == Hauptfenster) unterHaupt = true;
        (unterHaupt ? vorne : rest).emplace_back(form);
    });
    vorne.insert(vorne.end(), rest.begin(), rest.end());
    return vorne;
}

}  // namespace

void FensterListeHauptfensterSetzen(QWidget* hauptfenster) {
    Hauptfenster = hauptfenster;
}

void TFensterListe::Fill() {
    FFenster = AlleForms();
}

QWidget* TFensterListe::Items(int i) const {
    // Any index outside 0 to Count()-1, such as -1 from IndexOf, gives nullptr, as does an entry
    // whose window has been destroyed.
    return i >= 0 && i < Count() ? FFenster[static_cast<std::size_t>(i)].data() : nullptr;
}

int TFensterListe::IndexOf(const QWidget* form) const {
    for (int i = 0; i < Count(); ++i)
        if (FFenster[static_cast<std::size_t>(i)].data() == form) return i;
    return -1;
}

QWidget* TFensterListe::Weiterschalten(const QWidget* form, int schritt, bool nurSichtbare) const {
    std::vector<bool> sichtbar;
    // One flag per list entry, in list order. A destroyed window counts as hidden.
    for (const auto& f : FFenster) sichtbar.push_back(f && f->isVisible());
    // A form that is not in the list passes index -1 to the stepping.
    return Items(FensterWeiterschalten(sichtbar, IndexOf(form), schritt, nurSichtbare));
}

int TFensterListe::IndexOfClass(const QMetaObject& klasse) const {
    // inherits also matches subclasses, and the first match in list order wins.
    for (int i = 0; i < Count(); ++i)
        if (Items(i) && Items(i)->metaObject()->inherits(&klasse)) return i;
    return -1;
}

QWidget* TFensterListe::FindByClass(const QMetaObject& klasse) const {
    return Items(IndexOfClass(klasse));
}

bool TFensterListe::AlleSchliessbar(const QWidget* form) const {
    for (const auto& f : FFenster) {
        // Skips destroyed windows and the asking form itself.
        if (!f || f.data() == form) continue;
        // The close query of a window: a close event that the window may refuse; nothing is closed here.
        QCloseEvent frage;
        // Preset to accepted, so a window whose handler leaves the event alone counts as agreeing.
        // Only an explicit ignore counts as a refusal.
        frage.setAccepted(true);
        QCoreApplication::sendEvent(f.data(), &frage);
        if (!frage.isAccepted()) return false;
    }
    return true;
}

TFensterDialog::TFensterDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FensterDialog"));
    setWindowTitle(AnsiZuQString("Fenster anzeigen"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    auto* label = new QLabel(AnsiZuQString("Verfügbare &Fenster:"), this);
    label->setObjectName(QStringLiteral("LabelFenster"));
    ListBoxFenster = new QListWidget(this);
    ListBoxFenster->setObjectName(QStringLiteral("ListBoxFenster"));
    ListBoxFenster->setMinimumSize(300, 186);
    label->setBuddy(ListBoxFenster);
    ButtonAnzeigen = new QPushButton(AnsiZuQString("Anzeigen"), this);
    ButtonAnzeigen->setObjectName(QStringLiteral("ButtonAnzeigen"));
    ButtonAnzeigen->setDefault(true);
    ButtonAbbrechen = new QPushButton(AnsiZuQString("Abbrechen"), this);
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ButtonAnzeigen);
    knoepfe->addWidget(ButtonAbbrechen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(label);
    spalte->addWidget(ListBoxFenster, 1);
    spalte->addLayout(knoepfe);
    connect(ButtonAnzeigen, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ListBoxFenster, &QListWidget::itemDoubleClicked, this, [this] { done(mrOk); });
}

void TFensterDialog::Fuellen() {
    FFenster.clear();
    ListBoxFenster->clear();
    int breite = 0;
    for (const QPointer<QWidget>& form : AlleForms()) {
        // The dialog is itself a form and would otherwise list itself.
        if (!form || form.data() == this) continue;
        FFenster.push_back(form);
        const QString titel = AnsiZuQString(FensterTitelFuerListe(QStringZuAnsi(form->windowTitle())));
        ListBoxFenster->addItem(titel);
        breite = std::max(breite, ListBoxFenster->fontMetrics().horizontalAdvance(titel));
    }
    // Preselects the first entry, which is the main window when one is registered, so Anzeigen
    // works at once.
    if (ListBoxFenster->count() > 0) ListBoxFenster->setCurrentRow(0);
    // Every caption whole: the list as wide as the longest one, with the frame and a scroll bar.
    const int rand =
        2 * ListBoxFenster->frameWidth() + ListBoxFenster->verticalScrollBar()->sizeHint().width() + 12;
    // With a frame width of 1 and a 17-pixel scroll bar the margin is 31, so a longest caption of
    // 350 pixels gives a minimum width of 381. Short captions keep the 300-pixel minimum.
    ListBoxFenster->setMinimumWidth(std::max(300, breite + rand));
    adjustSize();
}

QWidget* TFensterDialog::Gewaehlt() const {
    const int i = ListBoxFenster->currentRow();
    // The rows and FFenster were filled together in Fuellen, so the row index is the window's
    // index. No selection gives nullptr.
    return i >= 0 && i < static_cast<int>(FFenster.size()) ? FFenster[static_cast<std::size_t>(i)].data() : nullptr;
}

void FensterZeigen(QWidget* fenster) {
    if (!fenster) return;
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

void NachstesFensterZeigen(const QWidget* form) {
    TFensterListe liste;
    liste.Fill();
    FensterZeigen(liste.Weiterschalten(form, +1, true));
}

void VorigesFensterZeigen(const QWidget* form) {
    TFensterListe liste;
    liste.Fill();
    FensterZeigen(liste.Weiterschalten(form, -1, true));
}

void HauptfensterZeigen() {
    TFensterListe liste;
    liste.Fill();
    // The first entry is the main window only if one was registered and still exists. An empty
    // list shows nothing.
    FensterZeigen(liste.Items(0));
}

void FensterlisteZeigen(QWidget* form) {
    TFensterDialog dialog(form);
    dialog.Fuellen();
    // The chosen window may have been destroyed while the dialog was open. Its guarded pointer
    // then reads nullptr and nothing is shown.
    if (DialogModalZeigen(&dialog) == mrOk) FensterZeigen(dialog.Gewaehlt());
}
