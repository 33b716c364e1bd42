// The editor's edits through dialogs: the protocol (explicit times, the changed mark), basic data with the
// field changed first, the time entry with its caption and cursor step, the stop entry with connection
// rows and its step at the last row, footnotes for marked trips and their replacement, trip and stop
// attributes applied to marked trips and rows field by field and bit by bit, and in-place cell editing.
#include "tests/timetable_window/FahrplanEditorTestHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

// This plan has three trips over three rows. Trip 2 reads 800, 805 and 810, as the expectations
// below show.
std::unique_ptr<TLinienPlan> DreiMalDrei() {
    return FahrplanTestSystem::StandardPlan("5H", 1);
}

}  // namespace

TEST_F(FahrplanEditorTest, EinBefehlAendertNurDieArbeitskopieBisZumSpeichern) {
    system.Speichern(FahrplanTestSystem::StandardPlan("5H", 1));
    {
        ModalAntworter antworter(mrOk);
        ASSERT_TRUE(modell->LinienPlanOffnen("5H", 1, {}, false));
    }
    // The stored files are snapshotted so the test can show that an edit leaves them byte-equal
    // until Speichern runs.
    const std::string daten = system.DatenDatei();
    const std::string index = system.IndexDatei();
    sicht.Fahrt = 2;
    sicht.HSt = 1;
    editor->FahrtVerschieben(1);
    EXPECT_EQ(Plan().GetZeitenModell(), 1);
    EXPECT_TRUE(modell->Geandert);
    EXPECT_EQ(sicht.Status, "Geändert");
    EXPECT_EQ(Spalte(2), (std::vector<int>{801, 806, 811}));
    EXPECT_EQ(system.DatenDatei(), daten);
    EXPECT_EQ(system.IndexDatei(), index);
    {
        ModalAntworter antworter(mrOk);
        ASSERT_TRUE(modell->Speichern());
    }
    TLinienPlan gespeichert(Haltestellen);
    // The saved plan is read back through the global store. Trip 2, row 3 holds 811, from 810 plus
    // one minute.
    ASSERT_TRUE(Gesamtfahrplan->LinienPlanLesen("5H", 1, gespeichert));
    EXPECT_EQ(gespeichert.GetZeit(2, 3), 811);
}

TEST_F(FahrplanEditorTest, UnveraenderteGrunddatenMarkierenDenPlanTrotzdem) {
    Laden(DreiMalDrei());
    // The field number is preset to 7 to show that accepting unchanged basic data resets it to 0
    // while the plan is still marked changed.
    modell->GrunddatenFeld = 7;
    TGrunddatenEingebenDaten gezeigt;
    dialoge.GrunddatenAntwort = [&](TGrunddatenEingebenDaten& d) {
        gezeigt = d;
        return true;
    };
    editor->GrunddatenBearbeiten(12);
    // The focus argument 12 is passed through to the dialog unchanged.
    EXPECT_EQ(dialoge.Fokus, std::vector<int>{12});
    // The external name equal to the line without its direction letter is offered empty and comes back.
    EXPECT_EQ(gezeigt.ExtLinie, "");
    EXPECT_EQ(Plan().ExtLinie, "5");
    EXPECT_EQ(modell->GrunddatenFeld, 0);
    EXPECT_TRUE(modell->Geandert);
    EXPECT_FALSE(modell->LinieOderVTagGeandert);
}

TEST_F(FahrplanEditorTest, GrunddatenNennenDasErsteGeaenderteFeld) {
    struct TFall {
        const char* Name;
        std::function<void(TGrunddatenEingebenDaten&)> Aendern;
        int Feld;
        bool LinieOderVTag;
    };
    // Each case expects the number of the first changed field in the order the code checks them.
    // Changing both Verlauf (12) and Geltungszeit (3) reports 3. Only the line and the traffic day
    // set LinieOderVTagGeandert.
    const std::vector<TFall> faelle = {
        {"Verlauf", [](TGrunddatenEingebenDaten& d) { d.Verlauf = "Neu"; }, 12, false},
        {"Geltung und Verlauf",
         [](TGrunddatenEingebenDaten& d) {
             d.Verlauf = "Neu";
             d.Geltungszeit = "2027";
         },
         3, false},
        {"Verkehrstag", [](TGrunddatenEingebenDaten& d) { d.VTag = 2; }, 2, true},
        {"Linie", [](TGrunddatenEingebenDaten& d) { d.Linie = "6H"; }, 1, true},
        {"Farbe 2", [](TGrunddatenEingebenDaten& d) { d.Farbe2 = 3; }, 9, false},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Laden(DreiMalDrei());
        modell->LinieOderVTagGeandert = false;
        // The capture by reference is fine here: the lambda runs only inside GrunddatenBearbeiten
        // in the same iteration as fall.
        dialoge.GrunddatenAntwort = [&](TGrunddatenEingebenDaten& d) {
            fall.Aendern(d);
            return true;
        };
        editor->GrunddatenBearbeiten(0);
        EXPECT_EQ(modell->GrunddatenFeld, fall.Feld);
        EXPECT_EQ(modell->LinieOderVTagGeandert, fall.LinieOderVTag);
        EXPECT_TRUE(modell->Geandert);
    }
}

TEST_F(FahrplanEditorTest, EinGeaenderterVerkehrstagFragtVorDemUeberschreiben) {
    // Plans 5H/1 and 5H/2 are both stored, so after traffic day 1 becomes 2, saving would
    // overwrite 5H-2. Answering No to that question makes Speichern fail.
    system.Speichern([] {
        std::vector<std::unique_ptr<TLinienPlan>> p;
        p.push_back(FahrplanTestSystem::StandardPlan("5H", 1));
        p.push_back(FahrplanTestSystem::StandardPlan("5H", 2));
        return p;
    }());
    {
        ModalAntworter antworter(mrOk);
        ASSERT_TRUE(modell->LinienPlanOffnen("5H", 1, {}, false));
    }
    dialoge.GrunddatenAntwort = [](TGrunddatenEingebenDaten& d) {
        d.VTag = 2;
        return true;
    };
    editor->GrunddatenBearbeiten(0);
    ModalAntworter antworter(mrNo);
    EXPECT_FALSE(modell->Speichern());
    ASSERT_FALSE(antworter.Anfragen.empty());
    EXPECT_NE(antworter.Anfragen[0].Text.find("Es gibt bereits einen Linienfahrplan #BBB5H-2#bbb"),
              std::string::npos);
}

TEST_F(FahrplanEditorTest, AbbrechenDerGrunddatenAendertNichts) {
    Laden(DreiMalDrei());
    // No answer is set on the dialog stub here, and the test expects no change and no mark.
    editor->GrunddatenBearbeiten(0);
    EXPECT_FALSE(modell->Geandert);
    EXPECT_EQ(Plan().Linie, "5H");
}

TEST_F(FahrplanEditorTest, ZeitEingebenSpeichertUndRuecktNachEingaberichtung) {
    Laden(DreiMalDrei(), 2, 2);
    std::vector<int> angeboten;
    // Only the first call changes the value, from the offered 805 to 807. Later calls hand back
    // what they are offered.
    dialoge.ZeitAntwort = [&](TEditorZeitEingabeDaten& d) {
        EXPECT_TRUE(d.AllesMarkieren);
        angeboten.push_back(d.Wert);
        if (angeboten.size() == 1) d.Wert = 807;
        return true;
    };
    editor->ZeitEingeben();
    EXPECT_EQ(angeboten, std::vector<int>{805});
    EXPECT_EQ(dialoge.ZeitTitel, "Uhrzeit");
    EXPECT_EQ(Plan().GetZeit(2, 2), 807);
    EXPECT_TRUE(modell->Geandert);
    // Entry direction 0 steps down, so the cursor moves from (2,2) to (2,3).
    EXPECT_EQ(std::make_pair(sicht.Fahrt, sicht.HSt), std::make_pair(2, 3));
    // Rightwards; on the last row and last trip the cursor stays.
    modell->Eingaberichtung = 1;
    editor->ZeitEingeben();
    EXPECT_EQ(std::make_pair(sicht.Fahrt, sicht.HSt), std::make_pair(3, 3));
    editor->ZeitEingeben();
    EXPECT_EQ(std::make_pair(sicht.Fahrt, sicht.HSt), std::make_pair(3, 3));
}

TEST_F(FahrplanEditorTest, ZeitEingebenOhneAenderungOderAusserhalbDesEditModus) {
    Laden(DreiMalDrei(), 1, 1);
    // Accepting the offered value unchanged does not mark the plan. With edit mode off, the dialog
    // is never opened, so the title cleared just before stays empty.
    dialoge.ZeitAntwort = [](TEditorZeitEingabeDaten&) { return true; };
    editor->ZeitEingeben();
    EXPECT_FALSE(modell->Geandert);
    modell->EditModusMerken(false);
    dialoge.ZeitTitel.clear();
    editor->ZeitEingeben();
    EXPECT_EQ(dialoge.ZeitTitel, "");
}

TEST_F(FahrplanEditorTest, ZeitEingabeTitelNachDatenartImTarifplan) {
    // One row with 16 trips, all 1. The dialog is cancelled, and only the title it was given is
    // checked.
    auto plan = FahrplanTestSystem::Plan("5H", 8, {{1, std::vector<int>(16, 1)}});
    Laden(std::move(plan), 1, 1);
    dialoge.ZeitAntwort = [](TEditorZeitEingabeDaten&) { return false; };
    editor->ZeitEingeben();
    EXPECT_EQ(dialoge.ZeitTitel, ZeitEingabeTitel(8, Plan().SpaltenDatenart(1)));
    EXPECT_NE(dialoge.ZeitTitel, "Uhrzeit");
}

TEST_F(FahrplanEditorTest, SternEintragMachtAnschlusszeileGewoehnlicheHaltestelleNicht) {
    Laden(DreiMalDrei(), 1, 2);
    // The stop is assigned to both numbers and the row turns into a connection row. The stub
    // records each call as title|label|row.
    dialoge.HaltestelleAntwort = [](int&) { return 10; };  // "*Umstieg"
    editor->HaltestellenEingeben(0);
    EXPECT_TRUE(Plan().IstAnschlusszeile(2));
    EXPECT_EQ(Plan().HStNummer[2], 10);
    EXPECT_EQ(Plan().ZugeordneteHStNummer[2], 10);
    EXPECT_EQ(dialoge.HaltestellenAufrufe.back(), "Haltestelle eingeben|2. Hal&testelle|2");
    dialoge.HaltestelleAntwort = [](int&) { return 4; };
    editor->HaltestellenEingeben(0);
    EXPECT_FALSE(Plan().IstAnschlusszeile(2));
    EXPECT_EQ(Plan().HStNummer[2], 4);
    EXPECT_TRUE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, NaechsteHaengtAnDieLetzteZeileAnAberNichtBei150) {
    // The cursor is on the last row 3. The first answer asks for the next stop (step 1), so row 4
    // is appended and the dialog opens again. The second answer gives step 0 and ends the loop.
    Laden(DreiMalDrei(), 1, 3);
    int aufrufe = 0;
    dialoge.HaltestelleAntwort = [&](int& schritt) {
        ++aufrufe;
        schritt = aufrufe == 1 ? 1 : 0;
        return aufrufe == 1 ? 5 : 6;
    };
    editor->HaltestellenEingeben(0);
    EXPECT_EQ(Plan().GetHStAnz(), 4);
    EXPECT_EQ(Plan().HStNummer[3], 5);
    EXPECT_EQ(Plan().HStNummer[4], 6);
    EXPECT_EQ(aufrufe, 2);

    std::vector<TTestPlanZeile> zeilen;
    // 150 rows cycling through stops 1 to 6, one trip at 700. At this size a step past the last
    // row appends nothing and the loop stops after one call.
    for (int i = 0; i < 150; ++i) zeilen.push_back({1 + i % 6, {700}});
    Laden(FahrplanTestSystem::Plan("5H", 1, zeilen), 1, 150);
    aufrufe = 0;
    dialoge.HaltestelleAntwort = [&](int& schritt) {
        ++aufrufe;
        schritt = 1;
        return 2;
    };
    editor->HaltestellenEingeben(0);
    EXPECT_EQ(Plan().GetHStAnz(), 150);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(Plan().HStNummer[150], 2);
}

TEST_F(FahrplanEditorTest, ZugeordneteHaltestelleAendertNurDieZweiteNummer) {
    Laden(DreiMalDrei(), 1, 1);
    // Only the assigned number of row 1 becomes 9; the stop number stays 1.
    dialoge.HaltestelleAntwort = [](int&) { return 9; };
    editor->ZugeordneteHaltestelleEingeben(0);
    EXPECT_EQ(Plan().HStNummer[1], 1);
    EXPECT_EQ(Plan().ZugeordneteHStNummer[1], 9);
    EXPECT_EQ(dialoge.HaltestellenAufrufe.back(),
              "Zugeordnete Haltestelle eingeben|Zugeordnete Hal&testelle|1");
}

TEST_F(FahrplanEditorTest, FussnoteOhneMarkierteFahrtFragtNicht) {
    // With no trip marked, no question is asked and only the cursor trip 2 gets footnote 4.
    Laden(DreiMalDrei(), 2, 1);
    dialoge.FussnoteAntwort = [](TFussnoteEingebenDaten& d) {
        d.Fussnote = 4;
        return true;
    };
    ModalAntworter antworter(mrYes);
    editor->FussnoteBearbeiten(0);
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(Plan().GetFussnote1(2), 4);
    EXPECT_TRUE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, FussnoteMitNaechsteUndMarkiertenFahrten) {
    Laden(DreiMalDrei(), 1, 1);
    modell->FahrtMarkiert[3] = true;
    // Trip 1 answers 11 and asks for the next trip. Trip 2 answers 12 and stops there, so two
    // dialogs are shown. The Yes answer copies the last value, 12, into marked trip 3.
    dialoge.FussnoteAntwort = [&](TFussnoteEingebenDaten& d) {
        d.Fussnote = 10 + d.FahrtNr;
        d.Naechste = d.FahrtNr == 1;
        return true;
    };
    ModalAntworter antworter(mrYes);
    editor->FussnoteBearbeiten(0);
    EXPECT_EQ(dialoge.FussnotenDialoge, 2);
    EXPECT_EQ(Texte(antworter), std::vector<std::string>{
                                    "Fußnote #BBB12#bbb auch in alle anderen markierten Fahrten eintragen?"});
    EXPECT_EQ(Plan().GetFussnote1(1), 11);
    EXPECT_EQ(Plan().GetFussnote1(2), 12);
    EXPECT_EQ(Plan().GetFussnote1(3), 12);
}

TEST_F(FahrplanEditorTest, FussnoteNullDurchFuenfErsetzen) {
    Laden(DreiMalDrei(), 1, 1);
    // Column 1 is searched starting from trip 1's value 0. Every trip holding 0 gets 5, and trip 2
    // with 7 is left alone.
    Plan().SetFussnote1(2, 7);
    dialoge.ErsetzenAntwort = [](TFussnoteErsetzenDaten& d) {
        EXPECT_EQ(d.SuchFussnote, 0);
        d.ErsatzFussnote = 5;
        return true;
    };
    editor->FussnoteErsetzen(1);
    EXPECT_EQ(Plan().GetFussnote1(1), 5);
    EXPECT_EQ(Plan().GetFussnote1(2), 7);
    EXPECT_EQ(Plan().GetFussnote1(3), 5);
    EXPECT_TRUE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, FAFussnoteErsetzenOhneTrefferMarkiertNicht) {
    Laden(DreiMalDrei(), 1, 1);
    // The dialog offers trip 1's FA footnote 3, but the answer searches for 8, which no trip has.
    // Nothing changes and no mark is set.
    Plan().SetFussnoteFA(1, 3);
    dialoge.ErsetzenAntwort = [](TFussnoteErsetzenDaten& d) {
        EXPECT_EQ(d.SuchFussnote, 3);
        d.SuchFussnote = 8;
        d.ErsatzFussnote = 5;
        return true;
    };
    editor->FussnoteErsetzen(2);
    EXPECT_FALSE(modell->Geandert);
    EXPECT_EQ(Plan().GetFussnoteFA(1), 3);
}

TEST_F(FahrplanEditorTest, FahrtattributeNurGeaenderteFelderInMarkierteFahrten) {
    Laden(DreiMalDrei(), 1, 1);
    // Marked trip 3 has Kurs K7, Linie ALT and bits 1|128. Editing trip 1 changes only Linie and
    // bit 64, and Yes copies just those into trip 3. Unmarked trip 2 stays 0.
    TFahrtattribut kurs;
    kurs.Kurs = "K7";
    kurs.Linie = "ALT";
    Plan().SetAttribute(3, kurs);
    Plan().FahrtByte[3] = 1 | 128;
    modell->FahrtMarkiert[3] = true;
    dialoge.FahrtAttributAntwort = [](TFahrtAttributeEingebenDaten& d) {
        d.Attribut.Linie = "5E";
        d.Flags |= 64;
        return true;
    };
    ModalAntworter antworter(mrYes);
    editor->FahrtattributeBearbeiten(0, 0);
    EXPECT_EQ(Texte(antworter),
              std::vector<std::string>{
                  "Werte aus geänderten Feldern auch in alle anderen markierten Fahrten eintragen?"});
    // 2 is the field number reported for the Linie change.
    EXPECT_EQ(modell->FahrtattributFeld, 2);
    EXPECT_EQ(Plan().GetAttribute(1).Linie, "5E");
    EXPECT_EQ(Plan().GetAttribute(3).Linie, "5E");
    EXPECT_EQ(Plan().GetAttribute(3).Kurs, "K7");
    // Only bit 6 ("Anruf-Sammel-Taxi") changes in the marked trip.
    EXPECT_EQ(Plan().FahrtByte[3], 1 | 64 | 128);
    EXPECT_EQ(Plan().FahrtByte[1], 64);
    EXPECT_EQ(Plan().FahrtByte[2], 0);
}

TEST_F(FahrplanEditorTest, FahrtattributFeldNachPruefreihenfolge) {
    struct TFall {
        std::function<void(TFahrtAttributeEingebenDaten&)> Aendern;
        int Feld;
    };
    // Each case expects the first changed field in check order. VMittel with FussnoteFA reports 6,
    // Kapazitat 5, bit 2 gives 8 and bit 128 gives 12. With no change it stays 0, and the plan is
    // not marked.
    const std::vector<TFall> faelle = {
        {[](TFahrtAttributeEingebenDaten& d) {
             d.Attribut.VMittel = 3;
             d.Attribut.FussnoteFA = 2;
         },
         6},
        {[](TFahrtAttributeEingebenDaten& d) { d.Attribut.Kapazitat = 50; }, 5},
        {[](TFahrtAttributeEingebenDaten& d) { d.Flags |= 2; }, 8},
        {[](TFahrtAttributeEingebenDaten& d) { d.Flags |= 128; }, 12},
        {[](TFahrtAttributeEingebenDaten&) {}, 0},
    };
    for (const TFall& fall : faelle) {
        Laden(DreiMalDrei(), 1, 1);
        dialoge.FahrtAttributAntwort = [&](TFahrtAttributeEingebenDaten& d) {
            fall.Aendern(d);
            return true;
        };
        editor->FahrtattributeBearbeiten(0, 0);
        EXPECT_EQ(modell->FahrtattributFeld, fall.Feld);
        EXPECT_EQ(modell->Geandert, fall.Feld != 0);
    }
}

TEST_F(FahrplanEditorTest, HStAttributeInMarkierteZeilenNurGeaenderteBits) {
    Laden(DreiMalDrei(), 1, 1);
    // Marked row 3 holds 0x00050009 and flag 8. The dialog on row 1 sets attribute 12 and adds
    // flag 32. Row 3 ends at 0x0005000C, keeping its 0x0005 part, and gains only flag 32.
    Plan().HStAttribute.SetAttribut(3, 0x00050009);
    Plan().SetHStFlags(3, 8);
    modell->HStMarkiert[3] = true;
    dialoge.HStAttributAntwort = [](THStAttributeEingebenDaten& d) {
        d.Attribut = 12;
        d.Flags |= 32;
        return true;
    };
    ModalAntworter antworter(mrYes);
    editor->HStAttributeBearbeiten(0, 2);
    EXPECT_EQ(dialoge.Fokus, std::vector<int>{2});
    EXPECT_EQ(modell->HStAttributFeld, 1);
    EXPECT_EQ(Plan().HStAttribute.GetAttribut(1), 12);
    EXPECT_EQ(Plan().HStAttribute.GetAttribut(3), 0x0005000C);
    EXPECT_EQ(Plan().GetHStFlags(3), 8 | 32);
    EXPECT_EQ(Texte(antworter),
              std::vector<std::string>{
                  "Werte aus geänderten Feldern auch in alle anderen markierten Haltestellen eintragen?"});
}

TEST_F(FahrplanEditorTest, FussnotenTauschenInMarkiertenFahrten) {
    Laden(DreiMalDrei(), 1, 1);
    // In each trip, footnote 1 and the FA footnote swap places: trip 1 goes from 4/0 to 0/4. Yes
    // applies the same swap to marked trip 2, which goes from 0/6 to 6/0.
    Plan().SetFussnote1(1, 4);
    Plan().SetFussnoteFA(2, 6);
    modell->FahrtMarkiert[2] = true;
    ModalAntworter antworter(mrYes);
    editor->FussnotenTauschen();
    EXPECT_EQ(Texte(antworter),
              std::vector<std::string>{"Fußnoten auch in allen anderen markierten Fahrten tauschen?"});
    EXPECT_EQ(std::make_pair(Plan().GetFussnote1(1), Plan().GetFussnoteFA(1)), std::make_pair(0, 4));
    EXPECT_EQ(std::make_pair(Plan().GetFussnote1(2), Plan().GetFussnoteFA(2)), std::make_pair(6, 0));
    EXPECT_TRUE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, ZelleDirektBearbeiten) {
    Laden(DreiMalDrei(), 1, 1);
    // The cell text is the stored number as it stands. Row 9 does not exist and shows -1.
    Plan().SetZeit(1, 2, 10734);
    EXPECT_EQ(editor->ZellenText(1, 2), "10734");
    EXPECT_EQ(editor->ZellenText(1, 9), "-1");
    struct TFall {
        const char* Text;
        bool Angenommen;
        int Wert;
    };
    // Text that is not a number, and empty text, store -1. Values outside -32768..32767 are
    // refused with a message, and the cell keeps the last accepted value, -32768.
    const std::vector<TFall> faelle = {
        {"745", true, 745},       {"20100", true, 20100},
        {"abc", true, -1},        {"", true, -1},
        {"3159", true, 3159},     {"-32768", true, -32768},
        {"32768", false, -32768}, {"99999999999999999999", false, -32768},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Text);
        ModalAntworter antworter(mrOk);
        EXPECT_EQ(editor->ZellenTextSetzen(1, 1, fall.Text), fall.Angenommen);
        EXPECT_EQ(Plan().GetZeit(1, 1), fall.Wert);
        EXPECT_EQ(antworter.Anfragen.size(), fall.Angenommen ? 0u : 1u);
        if (!fall.Angenommen) {
            EXPECT_NE(antworter.Anfragen[0].Text.find("passt nicht in eine Zelle"), std::string::npos);
        }
    }
    modell->Geandert = false;
    // Writing the value the cell already holds does not mark the plan.
    editor->ZellenTextSetzen(1, 1, "-32768");
    EXPECT_FALSE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, ParameterUndEingaberichtung) {
    // An accepted parameter dialog takes the new Takt. A cancelled one leaves 20 even though the
    // copy was changed to 30. The entry direction toggles between 0 and 1.
    dialoge.ParameterAntwort = [](TEditorParameter& p) {
        p.Takt = 20;
        return true;
    };
    editor->ParameterBearbeiten();
    EXPECT_EQ(editor->EditorParameter.Takt, 20);
    dialoge.ParameterAntwort = [](TEditorParameter& p) {
        p.Takt = 30;
        return false;
    };
    editor->ParameterBearbeiten();
    EXPECT_EQ(editor->EditorParameter.Takt, 20);
    editor->EingaberichtungWechseln();
    EXPECT_EQ(modell->Eingaberichtung, 1);
    editor->EingaberichtungWechseln();
    EXPECT_EQ(modell->Eingaberichtung, 0);
}
