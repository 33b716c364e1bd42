#pragma once
// The editing commands of the line-timetable window on its widgets: the menus "B&earbeiten" and "&Zeiten",
// the editor tool bar, the double clicks on the grid and the data panels, and the in-place editing of a
// grid cell (F2, Enter stores, Escape drops). The commands themselves are the editor's
// (timetable_window/editor/FahrplanEditor.h); this class runs their dialogs and shows the commands in edit mode
// only.
#include <QtCore/QObject>
#include <functional>
#include <memory>
#include <string>

#include "timetable_window/editor/FahrplanEditor.h"
#include "timetable_window/werkzeuge/FahrplanEditorWerkzeuge.h"

class QAction;
class QLineEdit;
class QMenu;
class QWidget;
class TFahrplanForm;

class TFahrplanEditorBindung : public QObject, public TFahrplanEditorDialoge {
    Q_OBJECT
public:
    explicit TFahrplanEditorBindung(TFahrplanForm& form);
    ~TFahrplanEditorBindung() override;

    TFahrplanEditor& Editor() const { return *FEditor; }

    // Shows the menus and the tool bar in edit mode and hides them in view mode.
    void ModusAnwenden(bool edit);
    // A double click on the grid in edit mode, after the form's mouse-down noted where it hit.
    void GitterDoppelklick();
    // In-place editing of the current cell.
    void ZelleBearbeitenAnfangen();
    void ZelleBearbeitenBeenden(bool speichern);
    QLineEdit* ZellenEditor() const { return FZellenEditor; }

    // ---- the dialogs ----
    bool Grunddaten(int fokus, TGrunddatenEingebenDaten& daten) override;
    bool Zeit(int fahrt, int hst, TEditorZeitEingabeDaten& daten, const std::string& titel) override;
    std::int32_t Haltestelle(const std::string& titel, const std::string& beschriftung, int& schritt,
                             std::int32_t vorgabe) override;
    bool Fussnote(TFussnoteEingebenDaten& daten) override;
    bool FussnoteErsetzen(TFussnoteErsetzenDaten& daten) override;
    bool FahrtAttribute(int fokus, TFahrtAttributeEingebenDaten& daten) override;
    bool HStAttribute(int fokus, THStAttributeEingebenDaten& daten) override;
    bool Parameter(TEditorParameter& parameter) override;
    bool Zusammenfassen(TEditorFahrtenZusammenfassenDaten& daten) override;
    bool Anschlusszeilen(bool abfahrt, TAnschlusszeilenEinfugenDaten& daten) override;
    void KurzMeldung(const std::string& text) override;
    void ZelleZeichnen(int fahrt, int hst) override;

    // ---- the editor's tools (FahrplanEditorWerkzeugBefehle.cpp) ----
    void MenuItemErsteLetzteInVerlaufClick();
    void MenuItemSymboleigenschaftenKopierenClick();
    void MenuItemSymboleigenschaftenSetzenClick();
    void MenuItemBedienendeLinienKopierenClick();
    void ActionVerlaufFurVerlaufdateiExecute();
    void ActionAlsLFPSpeichernExecute();
    void ActionHStTabSpeichernAlsTextExecute();
    void ActionSchleifenUndStichfahrtenSuchenExecute();

    TSymbolEigenschaftenClipboard SymbolEigenschaftenClipboard;
    QMenu* MenuBearbeiten = nullptr;
    QMenu* MenuZeiten = nullptr;
    QWidget* PanelEditorLeiste = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void MenuesAnlegen();
    void LeisteAnlegen();
    void WerkzeugeAnlegen(QMenu* menu);
    // A command of a menu: the action named, captioned and bound to the function.
    QAction* Befehl(QMenu* menu, const char* name, const char* text, void (TFahrplanEditor::*befehl)());
    QAction* Befehl(QMenu* menu, const char* name, const char* text, std::function<void()> funktion);
    void LeistenKnopf(const char* name, const char* text, const char* hinweis, QAction* aktion);
    void EingaberichtungZeigen();

    TFahrplanForm& FForm;
    std::unique_ptr<TFahrplanEditor> FEditor;
    QLineEdit* FZellenEditor = nullptr;
    int FEditFahrt = 0;
    int FEditHSt = 0;
};
