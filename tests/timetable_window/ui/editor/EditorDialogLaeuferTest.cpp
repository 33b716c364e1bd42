// Every opener of the editing dialogs as the line-timetable window calls it: a refused entry shows its
// message and keeps the dialog open with the typed text; "Abbrechen" then closes it, the opener answers
// false and the caller's object is as it was.
#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <functional>

#include "foundation/system/ModalSeam.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable_window/ui/ausgaben/TraveltainerDatumDialog.h"
#include "timetable_window/ui/editor/AnschlusszeilenEinfugenDialog.h"
#include "timetable_window/ui/editor/EditorFahrtenZusammenfassenDialog.h"
#include "timetable_window/ui/editor/EditorParameterDialog.h"
#include "timetable_window/ui/editor/EditorZeitEingabeDialog.h"
#include "timetable_window/ui/editor/FahrtAttributeEingebenDialog.h"
#include "timetable_window/ui/editor/FussnoteAusListeDialog.h"
#include "timetable_window/ui/editor/FussnoteEingebenDialog.h"
#include "timetable_window/ui/editor/FussnoteErsetzenDialog.h"
#include "timetable_window/ui/editor/GrunddatenEingebenDialog.h"
#include "timetable_window/ui/editor/HStAttributeEingebenDialog.h"
#include "timetable_window/ui/fenster/KurzwahlLinienDialog.h"

namespace {

// How a case's dialog refuses an entry.
enum class TAblehnung {
    Text,          // a typed text is refused with a message
    KeineAuswahl,  // OK without a selected item does nothing
    Keine,         // the dialog accepts every entry
};

// One case of the table: the opener bound to its own copy of the caller's object, a check of that
// copy against a snapshot, and how the dialog is expected to refuse an entry.
struct TLaeuferFall {
    const char* Name;
    std::function<bool()> Lauf;          // runs the opener on the caller's object
    std::function<bool()> Unveraendert;  // the caller's object is as before
    TAblehnung Ablehnung;
    const char* Feld;     // the edit that gets the refused text
    const char* Text;     // the refused text
    const char* Meldung;  // the start of the message
};

// Builds a case for any data type D that can be copied and compared with ==; feld, text and
// meldung stay nullptr for cases that refuse no typed text.
template <class D>
TLaeuferFall Fall(const char* name, const D& daten, std::function<bool(D&)> laeufer, TAblehnung ablehnung,
                  const char* feld = nullptr, const char* text = nullptr, const char* meldung = nullptr) {
    // Held by shared pointer so that the Lauf and Unveraendert lambdas, and every copy of them
    // made when the case goes into the vector, see the one object the opener changes; captured by
    // value, each lambda would hold its own copy and Unveraendert would compare an untouched copy.
    auto d = std::make_shared<D>(daten);
    // A second, separate copy that nothing passes to the opener, so it keeps the values the case
    // started with.
    auto vorher = std::make_shared<D>(daten);
    return {name,
            [d, laeufer] { return laeufer(*d); },
            [d, vorher] { return *d == *vorher; },
            ablehnung,
            feld,
            text,
            meldung};
}

// Finds a push button by its visible text, converted with AnsiZuQString so that texts with umlauts
// compare like the dialog's own; returns the first match from findChildren, or nullptr when no
// button has that text.
QPushButton* Knopf(QDialog* dialog, const char* text) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == AnsiZuQString(text)) return b;
    return nullptr;
}

// Parameterised by an index into the vector from Faelle and into FallNamen.
class EditorDialogLaeufer : public EditorDialogBeispiel, public ::testing::WithParamInterface<int> {};

// Builds the twelve cases in exactly the order of FallNamen; the test checks both the count and
// each name, so a case added here needs its name added there at the same place.
std::vector<TLaeuferFall> Faelle(const TLinienPlan& plan, const TLinienPlan& sonntag) {
    using A = TAblehnung;
    // The cell entry starts at the sample plan's value GetZeit(1, 1); its case types "12a".
    TEditorZeitEingabeDaten zeit;
    zeit.Wert = plan.GetZeit(1, 1);
    // Footnote entry for trip 2 starting at footnote 1; its case types "32768", which is refused.
    TFussnoteEingebenDaten fussnote;
    fussnote.FahrtNr = 2;
    fussnote.Fussnote = 1;
    // Search footnote 5, so the typed replacement "5" makes search and replacement equal, which
    // the dialog refuses.
    TFussnoteErsetzenDaten ersetzen;
    ersetzen.SuchFussnote = 5;
    // Trip number and VTag 3 come from the second plan, loaded with 3, so the dialog opens on
    // values that plan holds.
    TTraveltainerAbfrageDaten traveltainer;
    traveltainer.Linie = "R7";
    traveltainer.FahrtNr = sonntag.GetAttribute(1).Zug;
    traveltainer.VTag = 3;
    return {
        Fall<TGrunddatenEingebenDaten>(
            "GrunddatenEingeben", GrunddatenAusPlan(plan),
            [](TGrunddatenEingebenDaten& d) { return GrunddatenEingeben(nullptr, 8, d); }, A::Text,
            "EditFarbe", "rot", "Ungültige Eingabe für Farbe:"),
        Fall<int>(
            "FussnoteAusListe", 99, [](int& n) { return FussnoteAusListe(nullptr, n); }, A::KeineAuswahl),
        Fall<TEditorZeitEingabeDaten>(
            "ZeitEingeben", zeit,
            [](TEditorZeitEingabeDaten& d) { return ZeitEingeben(nullptr, 300, 200, d, "Uhrzeit", 40); },
            A::Text, "EditZeit", "12a", "Ungültige Eingabe für Zeit oder Wert:"),
        Fall<TFussnoteEingebenDaten>(
            "FussnoteEingeben", fussnote,
            [](TFussnoteEingebenDaten& d) { return FussnoteEingeben(nullptr, d); }, A::Text, "EditFussnote",
            "32768", "32768 ist keine gültige Fußnote."),
        Fall<TFussnoteErsetzenDaten>(
            "FussnoteErsetzenAbfragen", ersetzen,
            [](TFussnoteErsetzenDaten& d) { return FussnoteErsetzenAbfragen(nullptr, d); }, A::Text,
            "EditFussnoteNeu", "5", "Suchen-Fußnote und Ersetzen-Fußnote sind gleich."),
        Fall<TFahrtAttributeEingebenDaten>(
            "FahrtAttributeEingeben", FahrtAttributeAusPlan(plan, 1),
            [](TFahrtAttributeEingebenDaten& d) { return FahrtAttributeEingeben(nullptr, 6, d); }, A::Text,
            "EditFussnoteFA", "40000", "40000 ist keine gültige Fußnote."),
        Fall<THStAttributeEingebenDaten>(
            "HStAttributeEingeben", HStAttributeAusPlan(plan, 2),
            [](THStAttributeEingebenDaten& d) { return HStAttributeEingeben(nullptr, 1, d); }, A::Text,
            "EditFussnote", "4x", "Ungültige Eingabe für Fußnote:"),
        Fall<TAnschlusszeilenEinfugenDaten>(
            "AnschlusszeilenEinfugenAbfragen", TAnschlusszeilenEinfugenDaten(),
            [](TAnschlusszeilenEinfugenDaten& d) {
                // true opens the departure variant of the dialog; this case refuses nothing, so
                // only cancelling is checked.
                return AnschlusszeilenEinfugenAbfragen(nullptr, true, d);
            },
            A::Keine),
        Fall<TEditorFahrtenZusammenfassenDaten>(
            "FahrtenZusammenfassenAbfragen", TEditorFahrtenZusammenfassenDaten(),
            [](TEditorFahrtenZusammenfassenDaten& d) { return FahrtenZusammenfassenAbfragen(nullptr, d); },
            A::Text, "EditFussnoteNeu", "", "Ungültige Eingabe für Neue Fußnote:"),
        Fall<TEditorParameter>(
            "EditorParameterEingeben", TEditorParameter(),
            [](TEditorParameter& p) { return EditorParameterEingeben(nullptr, p); }, A::Keine),
        Fall<std::string>(
            "KurzwahlLinienBearbeiten", "R7H,T2,510",
            [](std::string& linien) { return KurzwahlLinienBearbeiten(nullptr, linien); }, A::Keine),
        Fall<TTraveltainerAbfrageDaten>(
            "TraveltainerDatumAbfragen", traveltainer,
            [](TTraveltainerAbfrageDaten& d) { return TraveltainerDatumAbfragen(nullptr, d); }, A::Text,
            "EditDatum", "31.2.2024", "Ungültige Eingabe für Datum:"),
    };
}

// Case names in the order Faelle returns them; used to check each case's Name and to name the
// instantiated tests.
constexpr const char* FallNamen[] = {"GrunddatenEingeben",
                                     "FussnoteAusListe",
                                     "ZeitEingeben",
                                     "FussnoteEingeben",
                                     "FussnoteErsetzenAbfragen",
                                     "FahrtAttributeEingeben",
                                     "HStAttributeEingeben",
                                     "AnschlusszeilenEinfugenAbfragen",
                                     "FahrtenZusammenfassenAbfragen",
                                     "EditorParameterEingeben",
                                     "KurzwahlLinienBearbeiten",
                                     "TraveltainerDatumAbfragen"};
// Twelve names, so Range(0, FallAnzahl) runs the indices 0 to 11.
constexpr int FallAnzahl = static_cast<int>(std::size(FallNamen));

TEST_P(EditorDialogLaeufer, AblehnungHaeltOffenAbbrechenLaesstDieDatenStehen) {
    const auto plan = Plan("R7H", 1);
    const auto sonntag = Plan("R7H", 3);
    ASSERT_TRUE(plan && sonntag);
    const std::vector<TLaeuferFall> faelle = Faelle(*plan, *sonntag);
    // Guards the indexing below: if Faelle and FallNamen differ in length, the index could run
    // past the vector.
    ASSERT_EQ(faelle.size(), static_cast<std::size_t>(FallAnzahl));
    const TLaeuferFall& f = faelle[static_cast<std::size_t>(GetParam())];
    // Catches cases that are in the wrong order even when the count matches.
    ASSERT_STREQ(f.Name, FallNamen[GetParam()]);
    // Failures inside the answer lambda then carry the case's name.
    SCOPED_TRACE(f.Name);

    // The opener must show exactly one dialog; a second one is reported as a failure.
    bool gezeigt = false;
    // Texts of all non-dialog requests, that is the messages, in the order they came.
    std::vector<std::string> meldungen;
    // The lambda receives each modal request the opener makes and answers it with the returned
    // modal result.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        // A message is recorded and answered with OK, so the dialog that raised it stays open.
        if (a.Art != TModalArt::Dialog) {
            meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        }
        // A request that is not a QDialog, or any dialog after the first, fails the case and is
        // answered with cancel so the opener cannot hang waiting on it.
        auto* dialog = GezeigterDialog<QDialog>(a);
        if (!dialog || gezeigt) {
            ADD_FAILURE() << "weiterer Dialog";
            return static_cast<int>(mrCancel);
        }
        gezeigt = true;
        // The test drives the dialog only through these two buttons, so both must exist.
        QPushButton* ok = Knopf(dialog, "OK");
        QPushButton* abbrechen = Knopf(dialog, "Abbrechen");
        if (!ok || !abbrechen) {
            ADD_FAILURE() << "OK oder Abbrechen fehlt";
            return static_cast<int>(mrCancel);
        }
        // With a named field the edit is looked up by object name; otherwise the first line edit,
        // if the dialog has one, gets the text.
        QLineEdit* edit = nullptr;
        if (f.Feld) {
            edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(f.Feld));
        } else {
            const auto edits = dialog->findChildren<QLineEdit*>();
            if (!edits.isEmpty()) edit = edits.front();
        }
        // "9" is typed only when the case gives no text at all; an empty string, as in the merge
        // case, is typed as empty.
        const QString text = AnsiZuQString(f.Text ? f.Text : "9");
        if (edit) Tippen(edit, text);
        // For refusing cases OK is clicked first; processEvents lets queued events run before the
        // visibility is checked.
        if (f.Ablehnung != TAblehnung::Keine) {
            QTest::mouseClick(ok, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_TRUE(dialog->isVisible());
            // Result 0 shows the dialog was not accepted by the refused OK.
            EXPECT_EQ(dialog->result(), 0);
            if (f.Ablehnung == TAblehnung::Text) {
                // The refused text must still be in the field, and exactly one message must have
                // come, starting with f.Meldung: rfind(prefix, 0) returns 0 only for a prefix,
                // e.g. "32768 ist keine gültige Fußnote." for the footnote entry.
                EXPECT_EQ(edit->text(), text);
                EXPECT_EQ(meldungen.size(), 1u);
                if (!meldungen.empty()) {
                    EXPECT_EQ(meldungen[0].rfind(f.Meldung, 0), 0u) << meldungen[0];
                }
            } else {
                // KeineAuswahl: OK with nothing selected neither closes nor shows a message.
                EXPECT_TRUE(meldungen.empty());
            }
        }
        // The dialog's result after "Abbrechen" is handed back as the modal result, so the opener
        // sees a cancelled dialog.
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        return dialog->result();
    });
    // Even though text was typed and maybe refused, cancelling must return false and leave the
    // caller's object equal to the snapshot.
    EXPECT_FALSE(f.Lauf());
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(f.Unveraendert());
}

// Each index becomes its own test, named by its entry in FallNamen.
INSTANTIATE_TEST_SUITE_P(AlleLaeufer, EditorDialogLaeufer, ::testing::Range(0, FallAnzahl),
                         [](const auto& info) { return std::string(FallNamen[info.param]); });

}  // namespace
