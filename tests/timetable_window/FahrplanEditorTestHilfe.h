/*
 * Supplies a fixture for editor tests. SetUp builds the window model over the test view, links the
 * view back to it, turns edit mode on, and only then builds the editor over model, view and the
 * recording dialogs. A test loads a plan with Laden, drives the editor, and checks the cells, the
 * marks and what each dialog recorded. The dialog double notes every call's arguments before it
 * consults its answer function.
 */
#pragma once
// The editor's tests: a small timetable system, the window's model on a test view in edit mode, the
// editor on dialogs that answer with functions (a missing function closes the dialog without OK), and
// the plan's cells read back column by column.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "tests/timetable_window/TestSicht.h"
#include "timetable_window/editor/EditorFahrtenZusammenfassenDaten.h"
#include "timetable_window/editor/EditorZeitEingabeDaten.h"
#include "timetable_window/editor/FahrplanEditor.h"
#include "timetable_window/editor/FahrtAttributeEingebenDaten.h"
#include "timetable_window/editor/FussnoteEingebenDaten.h"
#include "timetable_window/editor/FussnoteErsetzenDaten.h"
#include "timetable_window/editor/GrunddatenEingebenDaten.h"
#include "timetable_window/editor/HStAttributeEingebenDaten.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"

// Each override records its arguments first and then asks its answer function, so a test can check
// what the editor asked even when the dialog is cancelled.
class TestEditorDialoge : public TFahrplanEditorDialoge {
public:
    bool Grunddaten(int fokus, TGrunddatenEingebenDaten& daten) override {
        // Grunddaten, FahrtAttribute and HStAttribute all push onto the same Fokus list, so its
        // order shows the order in which these three dialogs were called.
        Fokus.push_back(fokus);
        return GrunddatenAntwort && GrunddatenAntwort(daten);
    }
    bool Zeit(int fahrt, int hst, TEditorZeitEingabeDaten& daten, const std::string& titel) override {
        ZeitTitel = titel;
        ZeitZelle = {fahrt, hst};
        return ZeitAntwort && ZeitAntwort(daten);
    }
    std::int32_t Haltestelle(const std::string& titel, const std::string& beschriftung, int& schritt,
                             std::int32_t vorgabe) override {
        // One entry per call, joined with '|': title "A", label "B" and preset 7 give "A|B|7".
        HaltestellenAufrufe.push_back(titel + "|" + beschriftung + "|" + std::to_string(vorgabe));
        // The step count is set to 0 before the answer function gets it by reference, so the
        // editor sees 0 unless the answer changes it.
        schritt = 0;
        return HaltestelleAntwort ? HaltestelleAntwort(schritt) : 0;
    }
    bool Fussnote(TFussnoteEingebenDaten& daten) override {
        ++FussnotenDialoge;
        return FussnoteAntwort && FussnoteAntwort(daten);
    }
    bool FussnoteErsetzen(TFussnoteErsetzenDaten& daten) override {
        return ErsetzenAntwort && ErsetzenAntwort(daten);
    }
    bool FahrtAttribute(int fokus, TFahrtAttributeEingebenDaten& daten) override {
        Fokus.push_back(fokus);
        return FahrtAttributAntwort && FahrtAttributAntwort(daten);
    }
    bool HStAttribute(int fokus, THStAttributeEingebenDaten& daten) override {
        Fokus.push_back(fokus);
        return HStAttributAntwort && HStAttributAntwort(daten);
    }
    bool Parameter(TEditorParameter& parameter) override {
        return ParameterAntwort && ParameterAntwort(parameter);
    }
    bool Zusammenfassen(TEditorFahrtenZusammenfassenDaten& daten) override {
        return ZusammenfassenAntwort && ZusammenfassenAntwort(daten);
    }
    bool Anschlusszeilen(bool abfahrt, TAnschlusszeilenEinfugenDaten& daten) override {
        AnschlussAbfahrt.push_back(abfahrt);
        return AnschlussAntwort && AnschlussAntwort(daten);
    }
    void KurzMeldung(const std::string& text) override { KurzMeldungen.push_back(text); }
    // Every redraw request is kept in call order, duplicates included.
    void ZelleZeichnen(int fahrt, int hst) override { Gezeichnet.push_back({fahrt, hst}); }

    std::function<bool(TGrunddatenEingebenDaten&)> GrunddatenAntwort;
    std::function<bool(TEditorZeitEingabeDaten&)> ZeitAntwort;
    std::function<std::int32_t(int&)> HaltestelleAntwort;
    std::function<bool(TFussnoteEingebenDaten&)> FussnoteAntwort;
    std::function<bool(TFussnoteErsetzenDaten&)> ErsetzenAntwort;
    std::function<bool(TFahrtAttributeEingebenDaten&)> FahrtAttributAntwort;
    std::function<bool(THStAttributeEingebenDaten&)> HStAttributAntwort;
    std::function<bool(TEditorParameter&)> ParameterAntwort;
    std::function<bool(TEditorFahrtenZusammenfassenDaten&)> ZusammenfassenAntwort;
    std::function<bool(TAnschlusszeilenEinfugenDaten&)> AnschlussAntwort;
    std::vector<bool> AnschlussAbfahrt;

    std::vector<int> Fokus;
    std::string ZeitTitel;
    // Holds only the cell of the latest Zeit call and stays {0, 0} until the first one.
    std::pair<int, int> ZeitZelle{0, 0};
    std::vector<std::string> HaltestellenAufrufe;
    int FussnotenDialoge = 0;
    std::vector<std::string> KurzMeldungen;
    std::vector<std::pair<int, int>> Gezeichnet;
};

class FahrplanEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The view gets its model pointer only after the model exists, and edit mode is on before
        // the editor is built, so the editor starts over a model already in edit mode.
        modell = std::make_unique<TFahrplanFensterModell>(sicht);
        sicht.Modell = modell.get();
        modell->EditModusMerken(true);
        editor = std::make_unique<TFahrplanEditor>(*modell, sicht, dialoge);
    }
    // The working copy becomes the plan; the cursor goes to (fahrt, hst); nothing changed yet.
    void Laden(std::unique_ptr<TLinienPlan> plan, int fahrt = 1, int hst = 1) {
        // The plan is copied into the window's working copy, which the editor works on.
        modell->Plan().Assign(*plan);
        modell->Plan().SetZeitenModell(1);
        sicht.Fahrt = fahrt;
        sicht.HSt = hst;
        // Cleared last so that a test sees as changed only what the editor does after loading.
        modell->Geandert = false;
    }
    TLinienPlan& Plan() { return modell->Plan(); }
    // The cells of a trip from row 1 down.
    std::vector<int> Spalte(int fahrt) {
        std::vector<int> werte;
        // Rows are 1-based up to GetHStAnz; a plan without rows gives an empty vector.
        for (int r = 1; r <= Plan().GetHStAnz(); ++r) werte.push_back(Plan().GetZeit(fahrt, r));
        return werte;
    }
    // The cells of a row from trip 1 on.
    std::vector<int> Zeile(int hst) {
        std::vector<int> werte;
        for (int f = 1; f <= Plan().GetFahrtenAnzahl(); ++f) werte.push_back(Plan().GetZeit(f, hst));
        return werte;
    }
    std::vector<int> MarkierteFahrten() {
        std::vector<int> m;
        // Indices 1 to MaxFahrten are read, index 0 never, so marks beyond the plan's last trip
        // also show up.
        for (int f = 1; f <= TFahrplanFensterModell::MaxFahrten; ++f)
            if (modell->FahrtMarkiert[static_cast<std::size_t>(f)]) m.push_back(f);
        return m;
    }
    std::vector<int> MarkierteHSt() {
        std::vector<int> m;
        for (int h = 1; h <= TFahrplanFensterModell::MaxHSt; ++h)
            if (modell->HStMarkiert[static_cast<std::size_t>(h)]) m.push_back(h);
        return m;
    }
    static std::vector<std::string> Texte(const ModalAntworter& antworter) {
        std::vector<std::string> t;
        // Texts come back in the order the requests were made.
        for (const TModalAnfrage& a : antworter.Anfragen) t.push_back(a.Text);
        return t;
    }

    FahrplanTestSystem system;
    TestSicht sicht;
    TestEditorDialoge dialoge;
    // Members are destroyed in reverse order, so the editor, which is given the model, the view
    // and the dialogs, goes before any of them, and the model before the view it was built over.
    std::unique_ptr<TFahrplanFensterModell> modell;
    std::unique_ptr<TFahrplanEditor> editor;
};
