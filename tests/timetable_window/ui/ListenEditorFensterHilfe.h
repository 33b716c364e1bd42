#pragma once
// What the list editors' window tests share: finding the open editor of a list, letting closed windows
// go, pressing a command's keys in the window as a user does.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <vector>

#include "foundation/ui/MyDrawGrid.h"
#include "timetable_window/ui/listen/ListenEditor.h"

// The open (not closed) editor of class E, nullptr when there is none.
template <class E>
E* OffenerEditor() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<E*>(w); e && !e->Geschlossen) return e;
    return nullptr;
}

// How many windows of class E exist, closed ones waiting to be freed included.
template <class E>
int EditorAnzahl() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<E*>(w)) ++n;
    return n;
}

// Frees the windows that were closed (their deferred deletes).
inline void GeschlosseneFreigeben() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Frees every list editor that is still there, its edits dropped (a window frees the menus it owns, which
// are windows of their own: the list is taken first).
inline void AlleEditorenFreigeben() {
    std::vector<QPointer<TListenEditor>> editoren;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<TListenEditor*>(w)) editoren.emplace_back(e);
    for (const QPointer<TListenEditor>& e : editoren) {
        if (!e) continue;
        e->Modell().Geaendert = false;
        delete e.data();
    }
    GeschlosseneFreigeben();
}

// Makes the editor the active window and presses the keys of a command.
inline void Tasten(TListenEditor* editor, QKeySequence tasten) {
    editor->activateWindow();
    QApplication::setActiveWindow(editor);
    editor->DrawGridDokument->setFocus();
    QApplication::processEvents();
    const QKeyCombination k = tasten[0];
    QTest::keyClick(editor->DrawGridDokument, k.key(), k.keyboardModifiers());
    QApplication::processEvents();
}

// A double click as the platform delivers it: press and release, then the double click and its release.
inline void Doppelklick(QWidget* flaeche, QPoint p) {
    QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(flaeche, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(flaeche, Qt::LeftButton, Qt::NoModifier, p);
    QApplication::processEvents();
}

// Clicks a data cell of the grid (grid column, grid row) with the left button; twice for a double click.
inline void ZelleKlicken(TListenEditor* editor, int spalte, int zeile, bool doppelt = false) {
    const QRect r = editor->DrawGridDokument->CellRect(spalte, zeile);
    ASSERT_FALSE(r.isEmpty()) << spalte << ":" << zeile;
    QWidget* flaeche = editor->DrawGridDokument->viewport();
    if (doppelt) {
        Doppelklick(flaeche, r.center());
        return;
    }
    QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, r.center());
    QApplication::processEvents();
}
