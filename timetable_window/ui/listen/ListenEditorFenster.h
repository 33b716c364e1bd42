#pragma once
// The nine list editors of the timetable system's lists, each a TListenEditor over the model of its list
// (timetable_window/listen/ListenEditorMitglieder.h), and their openers, which the line-timetable window's
// list-editor commands call with the window as owner. At most one window per list is open: an opener
// shows the open one again with its data and edits (nothing is read again), else it creates the window and
// reads the list file from the list folder. A file that cannot be read is reported with its name, and the
// window is freed, so that the next opener reads the file again.
#include <QtWidgets/QWidget>
#include <functional>
#include <string>

#include "timetable_window/ui/listen/ListenEditor.h"

class TQDSRec;

class TUmsteigezeitenEditor : public TListenEditor {
    Q_OBJECT
public:
    explicit TUmsteigezeitenEditor(QWidget* owner);
};

class TSondertageEditor : public TListenEditor {
    Q_OBJECT
public:
    explicit TSondertageEditor(QWidget* owner);
};

class TFussnotenEditor : public TListenEditor {
    Q_OBJECT
public:
    explicit TFussnotenEditor(QWidget* owner);
};

class TKomplFussnotenEditor : public TListenEditor {
    Q_OBJECT
public:
    explicit TKomplFussnotenEditor(QWidget* owner);
};

class TLinienVerkehrsunternehmenEditor : public TListenEditor {
    Q_OBJECT
public:
    explicit TLinienVerkehrsunternehmenEditor(QWidget* owner);
};

class TEinstiegshinweiseEditor : public TListenEditor {
    Q_OBJECT
public:
    explicit TEinstiegshinweiseEditor(QWidget* owner);
};

class TEinstiegshinweisUmdrehenEditor : public TListenEditor {
    Q_OBJECT
public:
    explicit TEinstiegshinweisUmdrehenEditor(QWidget* owner);
};

class TExplizitUmsteigenEditor : public TListenEditor {
    Q_OBJECT
public:
    explicit TExplizitUmsteigenEditor(QWidget* owner);
};

class TLinienInfoEditor : public TListenEditor {
    Q_OBJECT
public:
    explicit TLinienInfoEditor(QWidget* owner);
};

void UmsteigezeitenEditorOeffnen(QWidget* owner);
void SondertageEditorOeffnen(QWidget* owner);
void FussnotenEditorOeffnen(QWidget* owner);
void KomplFussnotenEditorOeffnen(QWidget* owner);
void LinienVerkehrsunternehmenEditorOeffnen(QWidget* owner);
void EinstiegshinweiseEditorOeffnen(QWidget* owner);
void EinstiegshinweisUmdrehenEditorOeffnen(QWidget* owner);
void ExplizitUmsteigenEditorOeffnen(QWidget* owner);
void LinienInfoEditorOeffnen(QWidget* owner);

// Makes the record dialog operation the editor's record dialog, owned and placed by the editor.
void ListenEditorDatensatzDialogSetzen(TListenEditor* editor,
                                       bool (*bearbeiten)(QWidget*, TQDSRec*, bool, int&, bool));
// Shows the open editor of the class again, or makes one with `erzeugen` and reads the file at pfad into
// it; a file that cannot be read is reported with its name and the window freed.
void ListenEditorZeigenOderOeffnen(const QMetaObject& klasse, const std::function<TListenEditor*()>& erzeugen,
                                   const std::string& pfad);
