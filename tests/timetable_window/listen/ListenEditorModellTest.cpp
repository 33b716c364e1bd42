// The commands of the list-editor base on a footnote list: add, the edit loop, duplicate, delete with its
// warning, copy and paste, sort and move, the enabled states, saving and closing, and the switch between
// the table and its text.
#include <gtest/gtest.h>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "timetable/fussnoten/KomplFussnoten.h"

namespace {

TFussnote& FN(const TListenEditorModell& modell, int index) {
    return *static_cast<TFussnote*>(modell.Tabelle->Items(index));
}

std::vector<int> Nummern(const TListenEditorModell& modell) {
    std::vector<int> n;
    for (int i = 0; i < modell.Tabelle->Count(); ++i) n.push_back(FN(modell, i).FN);
    return n;
}

class ListenEditorBefehle : public ::testing::Test {
protected:
    // Footnotes 1 to 5, the cursor on the third; the commands as in a list that can be saved (a list
    // that can only be viewed opens its record dialogs for viewing, see NurAnsehen below).
    void SetUp() override {
        system.FussnotenSchreiben(5);
        modell = system.Modell(TListenEditorArt::Fussnoten);
        modell->NurAnsehen = false;
        modell->Index = 2;
    }

    ListenEditorTestSystem system;
    std::unique_ptr<TListenEditorModell> modell;
};

}  // namespace

TEST_F(ListenEditorBefehle, HinzufuegenHinterDemAktuellenDatensatz) {
    SkriptDialog dialog(*modell, {{true, 0, [](TQDSRec& r) { static_cast<TFussnote&>(r).FN = 99; }}});
    EXPECT_TRUE(modell->Hinzufuegen());
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 2, 3, 99, 4, 5}));
    EXPECT_EQ(modell->Index, 3);
    EXPECT_TRUE(modell->Geaendert);
    ASSERT_EQ(dialog.Aufrufe.size(), 1u);
    // Editable, without navigation buttons, on a record that belongs to the table.
    EXPECT_FALSE(dialog.Aufrufe[0].NurAnsicht);
    EXPECT_FALSE(dialog.Aufrufe[0].MitNavigation);
    EXPECT_EQ(dialog.Aufrufe[0].Datensatz->Tabelle, modell->Tabelle.get());
    // The footnote index follows: the new number is found.
    EXPECT_EQ(static_cast<TFussnoten&>(*modell->Tabelle).IndexOf(99), 3);
}

// A list this version cannot save opens the record dialogs of add and the edit loop for viewing; should a
// dialog still answer as confirmed after changing its record, nothing is added and the record stays.
TEST_F(ListenEditorBefehle, NurAnsehenOeffnetDieDatensatzDialogeZumAnsehen) {
    modell = system.Modell(TListenEditorArt::Fussnoten);
    EXPECT_TRUE(modell->NurAnsehen);
    modell->Index = 1;
    const auto aendern = [](TQDSRec& r) { static_cast<TFussnote&>(r).TEXT = "geändert"; };
    SkriptDialog dialog(*modell, {{true, 0, [](TQDSRec& r) { static_cast<TFussnote&>(r).FN = 99; }},
                                  {true, 2, aendern},
                                  {true, 0, aendern}});
    EXPECT_FALSE(modell->Hinzufuegen());
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 2, 3, 4, 5}));
    const std::string text1 = FN(*modell, 1).TEXT, text2 = FN(*modell, 2).TEXT;
    modell->Bearbeiten();
    ASSERT_EQ(dialog.Aufrufe.size(), 3u);
    for (const DialogAufruf& a : dialog.Aufrufe) EXPECT_TRUE(a.NurAnsicht);
    EXPECT_FALSE(dialog.Aufrufe[0].MitNavigation);
    EXPECT_TRUE(dialog.Aufrufe[1].MitNavigation);
    // The step to the next record still works.
    EXPECT_EQ(modell->Index, 2);
    EXPECT_EQ(FN(*modell, 1).TEXT, text1);
    EXPECT_EQ(FN(*modell, 2).TEXT, text2);
    EXPECT_FALSE(modell->Geaendert);
}

TEST_F(ListenEditorBefehle, HinzufuegenAbgebrochenAendertNichts) {
    SkriptDialog dialog(*modell, {{false, 0, {}}});
    EXPECT_FALSE(modell->Hinzufuegen());
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(modell->Index, 2);
    EXPECT_FALSE(modell->Geaendert);
}

TEST_F(ListenEditorBefehle, HinzufuegenInLeereListe) {
    TFussnoten leer;
    system.Schreiben(leer, TListenEditorArt::Fussnoten);
    modell = system.Modell(TListenEditorArt::Fussnoten);
    modell->NurAnsehen = false;
    SkriptDialog dialog(*modell, {{true, 0, [](TQDSRec& r) { static_cast<TFussnote&>(r).FN = 1; }}});
    EXPECT_TRUE(modell->Hinzufuegen());
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{1}));
    EXPECT_EQ(modell->Index, 0);
}

TEST_F(ListenEditorBefehle, OhneDatensatzDialogEineMeldung) {
    ModalAntworter antworten(mrOk);
    modell->DatensatzDialog = nullptr;
    EXPECT_FALSE(modell->Hinzufuegen());
    modell->Bearbeiten();
    ASSERT_EQ(antworten.Anfragen.size(), 2u);
    for (const TModalAnfrage& a : antworten.Anfragen) {
        EXPECT_EQ(a.Text, "Für diese Liste ist kein Datensatz-Dialog verfügbar.");
        EXPECT_EQ(a.MeldungsArt, mdFehler);
        EXPECT_EQ(a.Knoepfe, Knopf(mbOK));
    }
    EXPECT_FALSE(modell->Geaendert);
}

// The edit loop moves by the dialog's navigation code and ends at either end of the list.
TEST_F(ListenEditorBefehle, BearbeitenSchleife) {
    struct Fall {
        const char* Name;
        int Start;
        std::vector<DialogSchritt> Schritte;
        std::vector<int> Bearbeitet;  // the record indexes the dialog saw, in order
        int Ende;                     // cursor afterwards
    };
    const auto aendern = [](TQDSRec& r) { static_cast<TFussnote&>(r).TEXT += "!"; };
    const std::vector<Fall> faelle = {
        {"OK beendet", 2, {{true, 0, aendern}}, {2}, 2},
        {"weiter bis zum Ende",
         2,
         {{true, 2, aendern}, {true, 2, aendern}, {true, 2, aendern}},
         {2, 3, 4},
         4},
        {"zurück bis zum Anfang", 1, {{true, 1, aendern}, {true, 1, aendern}}, {1, 0}, 0},
        {"Ansicht ohne Übernahme blättert",
         2,
         {{false, 2, {}}, {false, 1, {}}, {false, 0, {}}},
         {2, 3, 2},
         2},
        {"Abbrechen beendet", 3, {{false, 0, {}}}, {3}, 3},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        SetUp();
        modell->Index = fall.Start;
        SkriptDialog dialog(*modell, fall.Schritte);
        int aktualisiert = 0;
        modell->AnsichtAktualisieren = [&] { ++aktualisiert; };
        modell->Bearbeiten();
        std::vector<int> gesehen;
        for (const DialogAufruf& a : dialog.Aufrufe) {
            gesehen.push_back(modell->Tabelle->IndexOf(a.Datensatz));
            EXPECT_TRUE(a.MitNavigation);
            EXPECT_FALSE(a.NurAnsicht);
        }
        EXPECT_EQ(gesehen, fall.Bearbeitet);
        EXPECT_EQ(modell->Index, fall.Ende);
        int bestaetigt = 0;
        for (const DialogSchritt& s : fall.Schritte) bestaetigt += s.Bestaetigt ? 1 : 0;
        EXPECT_EQ(aktualisiert, bestaetigt);
        EXPECT_EQ(modell->Geaendert, bestaetigt > 0);
    }
}

// A confirmed edit that leaves the record as it was does not mark the list changed; once changed it stays.
TEST_F(ListenEditorBefehle, BearbeitenOhneAenderungBleibtUngeaendert) {
    SkriptDialog ohne(*modell, {{true, 0, [](TQDSRec&) {}}});
    modell->Bearbeiten();
    EXPECT_FALSE(modell->Geaendert);
    SkriptDialog mit(*modell, {{true, 0, [](TQDSRec& r) { static_cast<TFussnote&>(r).FN = 77; }}});
    modell->Bearbeiten();
    EXPECT_TRUE(modell->Geaendert);
    SkriptDialog wieder(*modell, {{true, 0, [](TQDSRec& r) { static_cast<TFussnote&>(r).FN = 3; }}});
    modell->Bearbeiten();
    EXPECT_TRUE(modell->Geaendert);
    EXPECT_EQ(static_cast<TFussnoten&>(*modell->Tabelle).IndexOf(3), 2);
}

TEST_F(ListenEditorBefehle, DuplizierenFragtUndFuegtDieKopieEin) {
    {
        ModalAntworter antworten(mrCancel);
        EXPECT_FALSE(modell->Duplizieren());
        ASSERT_EQ(antworten.Anfragen.size(), 1u);
        EXPECT_EQ(antworten.Anfragen[0].Text, "Eine Kopie des Datensatzes #BBB3#bbb wird hinzugefügt.");
        EXPECT_EQ(antworten.Anfragen[0].MeldungsArt, mdBestaetigung);
        EXPECT_EQ(antworten.Anfragen[0].Knoepfe, Knopf(mbOK) | Knopf(mbAbbrechen));
        EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 2, 3, 4, 5}));
    }
    ModalAntworter antworten(mrOk);
    EXPECT_TRUE(modell->Duplizieren());
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 2, 3, 3, 4, 5}));
    EXPECT_EQ(modell->Index, 3);
    EXPECT_EQ(FN(*modell, 3).TEXT, "Fußnote 3");
    EXPECT_NE(&FN(*modell, 3), &FN(*modell, 2));
    EXPECT_EQ(FN(*modell, 3).Tabelle, modell->Tabelle.get());
    EXPECT_TRUE(modell->Geaendert);
}

// The delete warning: Cancel keeps the record (the check box ignored); OK with the box ticked deletes and
// switches the warning off for this window only.
TEST_F(ListenEditorBefehle, EntfernenMitWarnungUndHaken) {
    const std::string frage =
        "Soll der Datensatz #BBB3#bbb wirklich gelöscht werden?\r\rEventuell wird auf diesen Datensatz in "
        "anderen Datensätzen, Listen oder in den Fahrplandaten verwiesen. Das Löschen dieses Datensatzes "
        "kann "
        "dann zu Fehlern führen.";
    {
        ModalAntworter antworten([](TModalAnfrage& a) {
            a.CheckBoxHaken = true;
            return static_cast<int>(mrCancel);
        });
        EXPECT_FALSE(modell->Entfernen());
        ASSERT_EQ(antworten.Anfragen.size(), 1u);
        const TModalAnfrage& a = antworten.Anfragen[0];
        EXPECT_EQ(a.Text, frage);
        EXPECT_EQ(a.MeldungsArt, mdWarnung);
        EXPECT_EQ(a.Knoepfe, Knopf(mbOK) | Knopf(mbAbbrechen));
        EXPECT_EQ(a.FokusKnopf, mbAbbrechen);
        EXPECT_EQ(a.CheckBoxText, "Diese Warnung während dieser Bearbeitung nicht mehr zeigen");
        EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_TRUE(modell->LoeschWarnung);
        EXPECT_FALSE(modell->Geaendert);
    }
    {
        ModalAntworter antworten([](TModalAnfrage& a) {
            a.CheckBoxHaken = true;
            return static_cast<int>(mrOk);
        });
        EXPECT_TRUE(modell->Entfernen());
        EXPECT_EQ(antworten.Anfragen.size(), 1u);
    }
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_FALSE(modell->LoeschWarnung);
    EXPECT_TRUE(modell->Geaendert);
    EXPECT_EQ(static_cast<TFussnoten&>(*modell->Tabelle).IndexOf(4), 2);
    // Further deletes of this window do not ask (an unexpected question fails the test).
    modell->Index = 3;
    EXPECT_TRUE(modell->Entfernen());
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(modell->Index, 2);
    // Another editor of the same list asks again.
    const auto anderes = system.Modell(TListenEditorArt::Fussnoten);
    EXPECT_TRUE(anderes->LoeschWarnung);
    ModalAntworter antworten(mrOk);
    EXPECT_TRUE(anderes->Entfernen());
    EXPECT_EQ(antworten.Anfragen.size(), 1u);
    EXPECT_TRUE(anderes->LoeschWarnung);
}

TEST_F(ListenEditorBefehle, KopierenUndEinfuegen) {
    std::vector<std::string> notizen;
    modell->KurzMeldungDreiSekunden = [&](const std::string& text) { notizen.push_back(text); };
    modell->Index = 0;
    modell->Kopieren();
    EXPECT_EQ(notizen,
              (std::vector<std::string>{"Inhalte des Datensatzes 1 wurden in die Zwischenablage kopiert."}));
    EXPECT_FALSE(modell->Geaendert);
    modell->Index = 4;
    {
        ModalAntworter antworten(mrNo);
        EXPECT_FALSE(modell->Einfuegen());
        ASSERT_EQ(antworten.Anfragen.size(), 1u);
        EXPECT_EQ(antworten.Anfragen[0].Text,
                  "Die Inhalte des Datensatzes #BBB5#bbb mit denen des Datensatzes #BBB1#bbb aus der "
                  "Zwischenablage "
                  "überschreiben?");
        EXPECT_EQ(antworten.Anfragen[0].MeldungsArt, mdBestaetigung);
        EXPECT_EQ(antworten.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
        EXPECT_EQ(FN(*modell, 4).FN, 5);
        EXPECT_FALSE(modell->Geaendert);
    }
    ModalAntworter antworten(mrYes);
    EXPECT_TRUE(modell->Einfuegen());
    EXPECT_EQ(FN(*modell, 4).FN, 1);
    EXPECT_EQ(FN(*modell, 4).TEXT, "Fußnote 1");
    EXPECT_TRUE(modell->Geaendert);
    // The copy is the editor's own: changing the source afterwards does not change what is pasted.
    FN(*modell, 0).TEXT = "geändert";
    modell->Index = 3;
    EXPECT_TRUE(modell->Einfuegen());
    EXPECT_EQ(FN(*modell, 3).TEXT, "Fußnote 1");
}

// Before anything was copied the clipboard is a cleared record: pasting clears the current one after the
// question.
TEST_F(ListenEditorBefehle, EinfuegenVorDemKopierenLeertDenDatensatz) {
    ModalAntworter antworten(mrYes);
    EXPECT_TRUE(modell->Einfuegen());
    ASSERT_EQ(antworten.Anfragen.size(), 1u);
    EXPECT_EQ(
        antworten.Anfragen[0].Text,
        "Die Inhalte des Datensatzes #BBB3#bbb mit denen des Datensatzes #BBB0#bbb aus der Zwischenablage "
        "überschreiben?");
    const TFussnote& f = FN(*modell, 2);
    EXPECT_EQ(f.FN, 0);
    EXPECT_EQ(f.BU, 0);
    EXPECT_EQ(f.TEXT, "");
    EXPECT_EQ(f.FARBEFG, TFussnote::StandardFarbe);
    EXPECT_TRUE(modell->Geaendert);
}

// A record with an empty display text is overwritten without a question.
TEST(ListenEditorEinfuegen, OhneAnzeigetextOhneFrage) {
    ListenEditorTestSystem system;
    TKomplFussnoten tabelle;
    auto leer = std::make_unique<TKomplFussnote>();
    leer->FN = 5;
    tabelle.Add(std::move(leer));
    auto voll = std::make_unique<TKomplFussnote>();
    voll->FN = 6;
    voll->KOMPL.AddValues({1, 2});
    tabelle.Add(std::move(voll));
    system.Schreiben(tabelle, TListenEditorArt::KomplFussnoten);
    const auto modell = system.Modell(TListenEditorArt::KomplFussnoten);
    modell->Index = 1;
    modell->Kopieren();
    modell->Index = 0;
    EXPECT_TRUE(modell->Einfuegen());
    EXPECT_EQ(static_cast<TKomplFussnote*>(modell->Tabelle->Items(0))->FN, 6);
}

TEST_F(ListenEditorBefehle, SortierenUndVerschieben) {
    EXPECT_TRUE(modell->Verschieben(-1));
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 3, 2, 4, 5}));
    EXPECT_EQ(modell->Index, 1);
    modell->Index = 4;
    EXPECT_FALSE(modell->Verschieben(1));
    modell->Index = 3;
    EXPECT_TRUE(modell->Verschieben(1));
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 3, 2, 5, 4}));
    EXPECT_EQ(modell->Index, 4);
    EXPECT_TRUE(modell->Geaendert);
    modell->Index = 1;
    modell->Sortieren();
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 2, 3, 4, 5}));
    // The current row keeps its number.
    EXPECT_EQ(modell->Index, 1);
    EXPECT_EQ(static_cast<TFussnoten&>(*modell->Tabelle).IndexOf(5), 4);
}

// The enabled states of the commands on an empty list and on lists with records.
TEST(ListenEditorBefehlsZustaende, LeerUndVoll) {
    ListenEditorTestSystem system;
    using B = TListenEditorBefehl;
    struct Fall {
        const char* Name;
        int Anzahl;
        int Index;
        bool SuchText;
        std::vector<B> Aktiv;
    };
    const std::vector<B> alle = {B::Pruefen,      B::Speichern,        B::Hinzufuegen, B::Bearbeiten,
                                 B::Duplizieren,  B::Entfernen,        B::Kopieren,    B::Einfuegen,
                                 B::Sortieren,    B::NachOben,         B::NachUnten,   B::Suchen,
                                 B::WeiterSuchen, B::Zeichenerklaerung};
    const std::vector<Fall> faelle = {
        {"leer", 0, 0, true, {B::Pruefen, B::Hinzufuegen}},
        {"ein Datensatz",
         1,
         0,
         false,
         {B::Pruefen, B::Hinzufuegen, B::Bearbeiten, B::Duplizieren, B::Entfernen, B::Kopieren, B::Einfuegen,
          B::Suchen}},
        {"erster von drei",
         3,
         0,
         true,
         {B::Pruefen, B::Hinzufuegen, B::Bearbeiten, B::Duplizieren, B::Entfernen, B::Kopieren, B::Einfuegen,
          B::Sortieren, B::NachUnten, B::Suchen, B::WeiterSuchen}},
        {"mittlerer von drei",
         3,
         1,
         false,
         {B::Pruefen, B::Hinzufuegen, B::Bearbeiten, B::Duplizieren, B::Entfernen, B::Kopieren, B::Einfuegen,
          B::Sortieren, B::NachOben, B::NachUnten, B::Suchen}},
        {"letzter von drei",
         3,
         2,
         false,
         {B::Pruefen, B::Hinzufuegen, B::Bearbeiten, B::Duplizieren, B::Entfernen, B::Kopieren, B::Einfuegen,
          B::Sortieren, B::NachOben, B::Suchen}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        system.FussnotenSchreiben(fall.Anzahl);
        const auto modell = system.Modell(TListenEditorArt::Fussnoten);
        modell->Index = fall.Index;
        modell->SuchenDaten().SuchText = fall.SuchText ? "x" : "";
        for (B b : alle) {
            const bool erwartet = std::find(fall.Aktiv.begin(), fall.Aktiv.end(), b) != fall.Aktiv.end();
            EXPECT_EQ(modell->Aktiviert(b), erwartet) << static_cast<int>(b);
        }
    }
    // A list without a standard order never sorts.
    auto kompl = ListenEditorModellErzeugen(TListenEditorArt::KomplFussnoten, nullptr, nullptr);
    for (int i = 0; i < 3; ++i) kompl->Tabelle->Add(std::make_unique<TKomplFussnote>());
    EXPECT_FALSE(kompl->Aktiviert(B::Sortieren));
}

// Closing a changed list: "Ja" is refused with its message and the window stays, "Nein" closes and drops
// the edits, "Abbrechen" stays.
TEST_F(ListenEditorBefehle, SpeichernAbfragen) {
    EXPECT_TRUE(modell->SpeichernAbfragen());
    modell->Geaendert = true;
    struct Fall {
        int Antwort;
        bool Schliessen;
        std::vector<std::string> Meldungen;
    };
    const std::vector<Fall> faelle = {
        {mrYes,
         false,
         {"Änderungen an den Daten speichern?", "Speichern ist mit dieser Programmversion nicht möglich."}},
        {mrNo, true, {"Änderungen an den Daten speichern?"}},
        {mrCancel, false, {"Änderungen an den Daten speichern?"}},
    };
    for (const Fall& fall : faelle) {
        ModalAntworter antworten([&](TModalAnfrage& a) {
            return a.Text == "Änderungen an den Daten speichern?" ? fall.Antwort : static_cast<int>(mrOk);
        });
        EXPECT_EQ(modell->SpeichernAbfragen(), fall.Schliessen);
        std::vector<std::string> texte;
        for (const TModalAnfrage& a : antworten.Anfragen) texte.push_back(a.Text);
        EXPECT_EQ(texte, fall.Meldungen);
        EXPECT_EQ(antworten.Anfragen[0].MeldungsArt, mdWarnung);
        EXPECT_EQ(antworten.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen));
        if (antworten.Anfragen.size() > 1) {
            EXPECT_EQ(antworten.Anfragen[1].MeldungsArt, mdFehler);
        }
    }
    // Nothing is ever written.
    EXPECT_EQ(static_cast<TFussnoten&>(*system.Modell(TListenEditorArt::Fussnoten)->Tabelle).Count(), 5);
}

// Table to text and back without a change keeps the records and the changed marker as they were.
TEST_F(ListenEditorBefehle, TabelleAlsTextUndZurueck) {
    std::string text;
    ASSERT_TRUE(modell->TabelleAlsText(text));
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "FN;BU;FFF;FMF;FSA;FSO;FARBEFG;ST1;VH1;BH1;ST2;VH2;BH2;PER;TEXT;SPECTEXT");
    // The code-page switch is off in the text and restored afterwards.
    EXPECT_NE(text.find("Fußnote 3"), std::string::npos);
    EXPECT_EQ(modell->Tabelle->DOSKonvertierung, TFussnoten().DOSKonvertierung);
    ASSERT_TRUE(modell->TextEinlesen(text, false));
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(modell->Geaendert);
    for (int i = 0; i < modell->Tabelle->Count(); ++i)
        EXPECT_EQ(FN(*modell, i).Tabelle, modell->Tabelle.get());
    // A changed marker stays set, whatever the text.
    modell->Geaendert = true;
    ASSERT_TRUE(modell->TextEinlesen(text, false));
    EXPECT_TRUE(modell->Geaendert);
}

TEST_F(ListenEditorBefehle, GeaenderterTextErsetztDieTabelle) {
    const std::string text = "FN;BU;TEXT\r\n% Kommentar\r\n\r\n8;X;acht\r\n9;;Grüße aus Fährstedt\r\n";
    ASSERT_TRUE(modell->TextEinlesen(text, true));
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{8, 9}));
    EXPECT_EQ(FN(*modell, 0).BU, 'X');
    // The footnote texts, kept in the DOS code page in the file form, read as typed in the text view.
    EXPECT_EQ(FN(*modell, 1).TEXT, "Grüße aus Fährstedt");
    EXPECT_TRUE(modell->Geaendert);
    EXPECT_EQ(modell->Index, 1);
    EXPECT_EQ(static_cast<TFussnoten&>(*modell->Tabelle).IndexOf(9), 1);
}

// A text with a bad line is refused with the message, and the table keeps every record it had (it is read
// into a copy first, so the lines before the bad one do not replace it).
TEST_F(ListenEditorBefehle, FehlerhafterTextLaesstDieTabelleUnveraendert) {
    TFussnote* dritte = &FN(*modell, 2);
    ModalAntworter antworten(mrOk);
    EXPECT_FALSE(modell->TextEinlesen("FN;TEXT\r\n7;gut\r\nsieben;schlecht\r\n8;auch gut\r\n", true));
    ASSERT_EQ(antworten.Anfragen.size(), 1u);
    EXPECT_EQ(antworten.Anfragen[0].Text,
              "In die Tabellenansicht kann nicht gewechselt werden, da beim Einlesen des Textes ein Fehler "
              "aufgetreten ist.");
    EXPECT_EQ(antworten.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(Nummern(*modell), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(&FN(*modell, 2), dritte);
    EXPECT_FALSE(modell->Geaendert);
}

// The lists whose records note a read error refuse such a line; the special days have none to refuse.
TEST(ListenEditorTextansicht, SchlechteZeilenJeListe) {
    ListenEditorTestSystem system;
    struct Fall {
        TListenEditorArt Art;
        const char* Text;
        bool Gut;
    };
    const std::vector<Fall> faelle = {
        {TListenEditorArt::Umsteigezeiten, "AKT;NACHT;HST;MIN\r\n1;0;x;3\r\n", false},
        {TListenEditorArt::Umsteigezeiten, "AKT;NACHT;HST;MIN\r\n1;0;4;3\r\n", true},
        {TListenEditorArt::KomplFussnoten, "KOMPL;FN;TEXT\r\n1 a;4;x\r\n", false},
        {TListenEditorArt::Einstiegshinweise, "AKT;HST;ORT\r\n1;x;V\r\n", false},
        {TListenEditorArt::EinstiegshinweisUmdrehen, "AKT;LINIE;HST\r\n1;S1;1 x\r\n", false},
        {TListenEditorArt::ExplizitUmsteigen, "LINIEN;HST\r\n1 2;1 x\r\n", false},
        {TListenEditorArt::LinienInfo, "AKTIV;POS;HST\r\n1;A;x\r\n", false},
        {TListenEditorArt::Sondertage, "KALB;STAG;NAME\r\nA;x;Name\r\n", true},
    };
    for (const Fall& fall : faelle) {
        auto modell = ListenEditorModellErzeugen(fall.Art, nullptr, nullptr);
        SCOPED_TRACE(modell->Titel + ": " + fall.Text);
        ModalAntworter antworten(mrOk);
        EXPECT_EQ(modell->TextEinlesen(fall.Text, true), fall.Gut);
        EXPECT_EQ(antworten.Anfragen.size(), fall.Gut ? 0u : 1u);
        EXPECT_EQ(modell->Tabelle->Count(), fall.Gut ? 1 : 0);
    }
}

// Loading keeps the path; a file that cannot be read passes its error on.
TEST(ListenEditorLaden, FehlerDesLesensGehenWeiter) {
    ListenEditorTestSystem system;
    auto modell = ListenEditorModellErzeugen(TListenEditorArt::Fussnoten, nullptr, nullptr);
    EXPECT_THROW(modell->Laden(system.Pfad(TListenEditorArt::Fussnoten)), EInOutError);
    EXPECT_EQ(modell->Dateiname, system.Pfad(TListenEditorArt::Fussnoten));
    system.Rohschreiben(TListenEditorArt::Fussnoten, "FN;TEXT\r\n1;eins\r\nzwei;zwei\r\n");
    EXPECT_THROW(modell->Laden(system.Pfad(TListenEditorArt::Fussnoten)), EInOutError);
}
