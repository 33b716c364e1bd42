#pragma once
// The editing commands of the line-timetable window: what a planner changes in the window's working copy
// in edit mode, through a dialog (basic data, times, stops, footnotes, attributes) or directly on the grid
// (shifts, flags, inserting, deleting, exchanging and moving trips, rows and cells, automatic times, stop
// pairs and on-demand stops).
//
// Every command that changes the copy first switches it to explicit time columns, then changes it, marks
// the window changed and refreshes it; nothing reaches the store before "Speichern". There is no undo.
// The marks of trips and rows and the reference trip follow the trips and rows they belong to.
//
// The editor works on the window's model (its working copy, marks, cursor fields and change state) and
// asks the window for the dialogs through TFahrplanEditorDialoge; message boxes go through the program's
// message box. A test drives it through a view and dialogs of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "timetable_window/editor/AnschlusszeilenEinfugenDaten.h"
#include "timetable_window/editor/EditorParameter.h"

class TLinienPlan;
class TFahrplanFensterModell;
class TFahrplanFensterSicht;
class TEditorZeitEingabeDaten;
class TGrunddatenEingebenDaten;
class TFussnoteEingebenDaten;
class TFussnoteErsetzenDaten;
class TFahrtAttributeEingebenDaten;
class THStAttributeEingebenDaten;
class TEditorFahrtenZusammenfassenDaten;

// The dialogs of the editor as the window runs them; each returns false when closed without OK.
class TFahrplanEditorDialoge {
public:
    virtual ~TFahrplanEditorDialoge() = default;
    virtual bool Grunddaten(int fokus, TGrunddatenEingebenDaten& daten) = 0;
    // The small entry beside the cell of the trip and row.
    virtual bool Zeit(int fahrt, int hst, TEditorZeitEingabeDaten& daten, const std::string& titel) = 0;
    // The stop chooser of the editor: the chosen stop (0 when closed without a choice) and the step
    // (+1 "Nächste", -1 "Vorige", 0 otherwise).
    virtual std::int32_t Haltestelle(const std::string& titel, const std::string& beschriftung, int& schritt,
                                     std::int32_t vorgabe) = 0;
    virtual bool Fussnote(TFussnoteEingebenDaten& daten) = 0;
    virtual bool FussnoteErsetzen(TFussnoteErsetzenDaten& daten) = 0;
    virtual bool FahrtAttribute(int fokus, TFahrtAttributeEingebenDaten& daten) = 0;
    virtual bool HStAttribute(int fokus, THStAttributeEingebenDaten& daten) = 0;
    virtual bool Parameter(TEditorParameter& parameter) = 0;
    // "Fahrten zusammenfassen": the two footnotes to merge and the new one.
    virtual bool Zusammenfassen(TEditorFahrtenZusammenfassenDaten& daten) = 0;
    // The connection-row dialog for departures (abfahrt) or arrivals.
    virtual bool Anschlusszeilen(bool abfahrt, TAnschlusszeilenEinfugenDaten& daten) = 0;
    // The three-second notice.
    virtual void KurzMeldung(const std::string& text) = 0;
    // Redraws one cell of the grid (the automatic times show their progress cell by cell).
    virtual void ZelleZeichnen(int fahrt, int hst) = 0;
};

// The value the automatic entry computes for cell (a, b) of the plan with the reference trip (0 none) and
// the editor parameters; -1 when none. It changes nothing. A model trip outside the plan gives -1.
int AutomatischeZeit(const TLinienPlan& plan, int referenzfahrt, const TEditorParameter& parameter, int a,
                     int b);

class TFahrplanEditor {
public:
    TFahrplanEditor(TFahrplanFensterModell& modell, TFahrplanFensterSicht& sicht,
                    TFahrplanEditorDialoge& dialoge);

    TEditorParameter EditorParameter;                            // kept for the window's life
    TAnschlusszeilenEinfugenDaten AnschlusszeilenEinfugenDaten;  // kept for the window's life

    // ---- the protocol ----
    // Switches the working copy to explicit time columns.
    void ExplizitSetzen();
    // Marks the window changed and refreshes it.
    void Geaendert();

    // ---- edits through dialogs ----
    void GrunddatenBearbeiten(int fokus);
    void ZeitEingeben();
    void HaltestellenEingeben(int hst);
    void ZugeordneteHaltestelleEingeben(int hst);
    void FussnoteBearbeiten(int fahrt);
    // art 1: footnote 1, art 2: the FA footnote.
    void FussnoteErsetzen(int art);
    void FahrtattributeBearbeiten(int fahrt, int fokus);
    void HStAttributeBearbeiten(int hst, int fokus);
    void FussnotenTauschen();
    void EingaberichtungWechseln();
    void ParameterBearbeiten();

    // ---- in-place editing of a cell ----
    // The text offered for the cell: its stored number (-1 for an empty cell).
    std::string ZellenText(int fahrt, int hst) const;
    // Stores the typed text (a non-number gives -1); a number beyond the cell's 16 bits is refused with a
    // message and nothing is stored. False when refused.
    bool ZellenTextSetzen(int fahrt, int hst, const std::string& text);

    // ---- cell, row and trip commands ----
    void FahrtVerschieben(int minuten);
    void HStFlagUmschalten(std::uint16_t maske);
    void HStBuchstabeWechseln(bool vorwaerts);
    void FahrtBitUmschalten(std::uint8_t bit);
    void SpalteEinfugen();
    void SpalteLoschen();
    void SpalteTauschen(bool nachLinks);
    void ZeileEinfugen();
    void ZeileDuplizieren();
    void ZeileLoschen();
    void ZeilenVerschieben(bool nachOben);
    void ZellenVertikalEinfugen();
    void ZellenVertikalLoschen();
    void ZellenHorizontalEinfugen();
    void ZellenHorizontalLoschen();
    void ZeitenAnheben();
    void ZeitenAbsenken();
    void ZielanzeigeUndNachRechts();
    void ZeitLoschenUndNachRechts();

    // ---- automatic times ----
    void ReferenzfahrtUmschalten();
    // aendern: only cells that hold a value are treated.
    void ZeitAutomatisch(bool aendern);
    void ZeitenAutomatisch(bool aendern);

    // ---- stop pairs and on-demand stops ----
    void DoppelteZeileLoschen();
    void AufenthaltKorrigieren();
    // vorzeichen -1 boarding only, +1 alighting only, for the marked rows of the current trip.
    void BedarfHalteSetzen(int vorzeichen);
    void ZeitmarkenZuBedarfHalten();

    // ---- the trip and row clipboard (FahrtenZwischenablage of the model) ----
    void FahrtenKopieren();
    // Marks the late trips (with nur56 only those with footnote 56) and copies them.
    void SpatfahrtenKopieren(bool nur56);
    void FahrtenEinfugen(bool fruh, bool spat, bool fussnote56, bool ohneFussnote);
    void ZeilenKopieren();
    void ZeilenEinfugen();
    void AnschlusszeilenEinfugen(bool abfahrt);

    // ---- sorting, merging and removing trips ----
    // Kinds of TLinienPlan::FahrtenSortieren; marks and the reference trip travel with their trips.
    void FahrtenSortieren(int art);
    // "Fahrten zusammenfassen...": the dialog, then the merge.
    void FahrtenZusammenfassenMitDialog();
    // "10, 20, 30, 40, 50 zusammenfassen".
    void Fahrten10bis50Zusammenfassen();
    void DoppelteFahrtenLoschen();
    void NachtBusFahrtenHinzufugen();

private:
    TLinienPlan& Plan() const;
    bool FahrtGueltig(int fahrt) const;
    bool HStGueltig(int hst) const;
    // The cursor one step on after an entry: down one row or right one trip (Eingaberichtung).
    void CursorWeiter(int fahrt, int hst);
    // Marks following the grid; a trip inserted or deleted also moves the reference trip (deleting it
    // clears it).
    void FahrtMarkenEinfuegen(int p);
    void FahrtMarkenLoeschen(int p);
    void HStMarkenEinfuegen(int p);
    void HStMarkenLoeschen(int p);
    void HStMarkenTauschen(int a, int b);
    void ZellenVerschiebenAlle(bool vertikal, bool einfuegen);
    void ZeitenZumNachbarn(bool anheben);
    // Asks whether to merge row a with its neighbour b: Yes at once when their flags (bit 16 apart) and
    // attributes agree; else the question. mrYes, mrNo or mrCancel.
    int PartnerAbfragen(int a, int b, bool oben);
    // The stop attributes dialog for the current row and, while the user asks for the next, for the
    // rows below; false when cancelled or no row was edited.
    bool HStAttributeNacheinanderBearbeiten(int fokus, THStAttributeEingebenDaten& neu,
                                            THStAttributeEingebenDaten& alt);
    // The fields changed from alt to neu (the footnote, the flag bits) into every marked row.
    void GeaenderteHStAttributeUebertragen(const THStAttributeEingebenDaten& neu,
                                          const THStAttributeEingebenDaten& alt);
    // Marks the window changed when merged, refreshes and reports the count of a merge.
    void ZusammenfassenMelden(int anzahl);
    // The row clipboard when it holds rows and as many rows are marked (into zeilen); else nullptr after
    // the error message.
    const TLinienPlan* ZeilenablageFurMarkierte(std::vector<int>& zeilen);

    TFahrplanFensterModell& FModell;
    TFahrplanFensterSicht& FSicht;
    TFahrplanEditorDialoge& FDialoge;
};
