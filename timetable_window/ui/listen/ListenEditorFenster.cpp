/*
 * Each of the nine editor constructors builds its list model through ModellFuer and wires the
 * matching record-dialog function into that model. Each opener goes through EditorOeffnen, which
 * resolves the list's file path from the program folder, the configured list folder and the list's
 * entry. It then calls ListenEditorZeigenOderOeffnen, which either raises a window of the same
 * class that is still open or creates one and reads the file. The factory is passed as a function,
 * so a window is only constructed when none is open.
 */
#include "timetable_window/ui/listen/ListenEditorFenster.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/start/FahrplansystemLader.h"
#include "shell/ui/start/FensterListe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/listen/ListenEditorMitglieder.h"
#include "timetable_window/ui/listen/ListenEditorEinstiegshinweisDialog.h"
#include "timetable_window/ui/listen/ListenEditorExplizitUmsteigenDialog.h"
#include "timetable_window/ui/listen/ListenEditorFussnotenDialog.h"
#include "timetable_window/ui/listen/ListenEditorKomplFussnotenDialog.h"
#include "timetable_window/ui/listen/ListenEditorLinienInfoDialog.h"
#include "timetable_window/ui/listen/ListenEditorLinienVerkehrsunternehmenDialog.h"
#include "timetable_window/ui/listen/ListenEditorSondertageDialog.h"
#include "timetable_window/ui/listen/ListenEditorUmsteigezeitDialog.h"

namespace {

// Without global program settings, the model gets no list-editor settings (null) but still gets
// the global stop table.
std::unique_ptr<TListenEditorModell> ModellFuer(TListenEditorArt art) {
    return ListenEditorModellErzeugen(
        art, ::QuoradaEinstellungen ? &::QuoradaEinstellungen->ListenEditor() : nullptr, ::Haltestellen);
}

const TListenEditorListe& Liste(TListenEditorArt art) {
    for (const TListenEditorListe& liste : ListenEditorListen())
        if (liste.Art == art) return liste;
    // An art with no entry in the list table falls back to the first list, so its path points at
    // that list's file.
    return ListenEditorListen().front();
}

// The open window of the class, if any; a window already closed (and waiting to be freed) does not count.
QWidget* OffenerEditor(const QMetaObject& klasse) {
    // Filled from the program's window list on each call, so the search sees the windows open at
    // that moment.
    TFensterListe fenster;
    fenster.Fill();
    for (int i = 0; i < fenster.Count(); ++i) {
        QWidget* w = fenster.Items(i);
        // Non-list-editor windows give null here; they still match when their class inherits
        // klasse, because only a list editor can be marked closed.
        const auto* editor = qobject_cast<const TListenEditor*>(w);
        if (w && w->metaObject()->inherits(&klasse) && !(editor && editor->Geschlossen)) return w;
    }
    return nullptr;
}

template <class E>
void EditorOeffnen(QWidget* owner, TListenEditorArt art) {
    // Without extended settings, a default TLadeOrdner decides the list folder.
    const TLadeOrdner ordner =
        ::ErweiterteEinstellungen ? TLadeOrdner::Aus(*::ErweiterteEinstellungen) : TLadeOrdner();
    ListenEditorZeigenOderOeffnen(
        E::staticMetaObject, [owner] { return new E(owner); },
        ListenEditorDateipfad(ProgrammVerzeichnis, ordner.LSTPath, Liste(art)));
}

}  // namespace

TUmsteigezeitenEditor::TUmsteigezeitenEditor(QWidget* owner)
    : TListenEditor(ModellFuer(TListenEditorArt::Umsteigezeiten), owner) {
    setObjectName(QStringLiteral("UmsteigezeitenEditor"));
    // The function pointer becomes the model's record dialog; the same pattern repeats in every
    // editor constructor below.
    ListenEditorDatensatzDialogSetzen(this, &UmsteigezeitDatensatzBearbeiten);
}

TSondertageEditor::TSondertageEditor(QWidget* owner)
    : TListenEditor(ModellFuer(TListenEditorArt::Sondertage), owner) {
    setObjectName(QStringLiteral("SondertageEditor"));
    ListenEditorDatensatzDialogSetzen(this, &SondertagDatensatzBearbeiten);
}

TFussnotenEditor::TFussnotenEditor(QWidget* owner)
    : TListenEditor(ModellFuer(TListenEditorArt::Fussnoten), owner) {
    setObjectName(QStringLiteral("FussnotenEditor"));
    ListenEditorDatensatzDialogSetzen(this, &FussnoteDatensatzBearbeiten);
}

TKomplFussnotenEditor::TKomplFussnotenEditor(QWidget* owner)
    : TListenEditor(ModellFuer(TListenEditorArt::KomplFussnoten), owner) {
    setObjectName(QStringLiteral("KomplFussnotenEditor"));
    ListenEditorDatensatzDialogSetzen(this, &KomplFussnoteDatensatzBearbeiten);
}

TLinienVerkehrsunternehmenEditor::TLinienVerkehrsunternehmenEditor(QWidget* owner)
    : TListenEditor(ModellFuer(TListenEditorArt::LinienVerkehrsunternehmen), owner) {
    setObjectName(QStringLiteral("LinienVerkehrsunternehmenEditor"));
    ListenEditorDatensatzDialogSetzen(this, &LinienVerkehrsunternehmenDatensatzBearbeiten);
}

TEinstiegshinweiseEditor::TEinstiegshinweiseEditor(QWidget* owner)
    : TListenEditor(ModellFuer(TListenEditorArt::Einstiegshinweise), owner) {
    setObjectName(QStringLiteral("EinstiegshinweiseEditor"));
    ListenEditorDatensatzDialogSetzen(this, &EinstiegshinweisDatensatzBearbeiten);
}

TEinstiegshinweisUmdrehenEditor::TEinstiegshinweisUmdrehenEditor(QWidget* owner)
    : TListenEditor(ModellFuer(TListenEditorArt::EinstiegshinweisUmdrehen), owner) {
    setObjectName(QStringLiteral("EinstiegshinweisUmdrehenEditor"));
    ListenEditorDatensatzDialogSetzen(this, &EinstiegshinweisUmdrehenDatensatzBearbeiten);
}

TExplizitUmsteigenEditor::TExplizitUmsteigenEditor(QWidget* owner)
    : TListenEditor(ModellFuer(TListenEditorArt::ExplizitUmsteigen), owner) {
    setObjectName(QStringLiteral("ExplizitUmsteigenEditor"));
    ListenEditorDatensatzDialogSetzen(this, &ExplizitUmsteigenDatensatzBearbeiten);
}

TLinienInfoEditor::TLinienInfoEditor(QWidget* owner)
    : TListenEditor(ModellFuer(TListenEditorArt::LinienInfo), owner) {
    setObjectName(QStringLiteral("LinienInfoEditor"));
    ListenEditorDatensatzDialogSetzen(this, &LinienInfoDatensatzBearbeiten);
}

void UmsteigezeitenEditorOeffnen(QWidget* owner) {
    EditorOeffnen<TUmsteigezeitenEditor>(owner, TListenEditorArt::Umsteigezeiten);
}

void SondertageEditorOeffnen(QWidget* owner) {
    EditorOeffnen<TSondertageEditor>(owner, TListenEditorArt::Sondertage);
}

void FussnotenEditorOeffnen(QWidget* owner) {
    EditorOeffnen<TFussnotenEditor>(owner, TListenEditorArt::Fussnoten);
}

void KomplFussnotenEditorOeffnen(QWidget* owner) {
    EditorOeffnen<TKomplFussnotenEditor>(owner, TListenEditorArt::KomplFussnoten);
}

void LinienVerkehrsunternehmenEditorOeffnen(QWidget* owner) {
    EditorOeffnen<TLinienVerkehrsunternehmenEditor>(owner, TListenEditorArt::LinienVerkehrsunternehmen);
}

void EinstiegshinweiseEditorOeffnen(QWidget* owner) {
    EditorOeffnen<TEinstiegshinweiseEditor>(owner, TListenEditorArt::Einstiegshinweise);
}

void EinstiegshinweisUmdrehenEditorOeffnen(QWidget* owner) {
    EditorOeffnen<TEinstiegshinweisUmdrehenEditor>(owner, TListenEditorArt::EinstiegshinweisUmdrehen);
}

void ExplizitUmsteigenEditorOeffnen(QWidget* owner) {
    EditorOeffnen<TExplizitUmsteigenEditor>(owner, TListenEditorArt::ExplizitUmsteigen);
}

void LinienInfoEditorOeffnen(QWidget* owner) {
    EditorOeffnen<TLinienInfoEditor>(owner, TListenEditorArt::LinienInfo);
}

void ListenEditorDatensatzDialogSetzen(TListenEditor* editor,
                                       bool (*bearbeiten)(QWidget*, TQDSRec*, bool, int&, bool)) {
    // The lambda keeps the raw editor pointer and passes it as the dialog's parent widget, so the
    // dialog opens over this editor.
    editor->Modell().DatensatzDialog = [editor, bearbeiten](TQDSRec& datensatz, bool nurAnsicht,
                                                            int& navigation, bool mitNavigation) {
        return bearbeiten(editor, &datensatz, nurAnsicht, navigation, mitNavigation);
    };
}

void ListenEditorZeigenOderOeffnen(const QMetaObject& klasse, const std::function<TListenEditor*()>& erzeugen,
                                   const std::string& pfad) {
    if (QWidget* offen = OffenerEditor(klasse)) {
        // The open window keeps its data and unsaved edits, because the file is not read again.
        FensterZeigen(offen);
        return;
    }
    // The window exists before reading, so Oeffnen loads into it; on a read failure it is deleted
    // before the message, and the next call finds no open window and reads again.
    TListenEditor* editor = erzeugen();
    try {
        editor->Oeffnen(pfad);
    } catch (const EInOutError& e) {
        delete editor;
        // The path is shown in display form, and "\r" puts the reason on its own line.
        MyMessageDlg("Fehler beim Lesen der Datei " + PfadFuerAnzeige(pfad) + ":\r" + e.Grund, mdFehler,
                     Knopf(mbOK), 0);
    } catch (const std::exception& e) {
        delete editor;
        MyMessageDlg("Fehler beim Lesen der Datei " + PfadFuerAnzeige(pfad) + ":\r" + e.what(), mdFehler,
                     Knopf(mbOK), 0);
    }
}
