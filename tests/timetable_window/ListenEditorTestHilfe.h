#pragma once
// What the list editors' tests share: a small timetable system in a temporary folder whose lists the tests
// write with the tables' own writers (the global objects created, the settings at their defaults, the
// program folder pointing at it; waits do not wait), the sample of the build loaded into the global
// objects, and a record dialog that answers as the test tells it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/start/FahrplansystemLader.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable_window/listen/ListenEditorMitglieder.h"

// A footnote with number, letter and text (the other fields at their defaults).
inline std::unique_ptr<TFussnote> Fussnote(int fn, char bu = 0, const std::string& text = {}) {
    auto f = std::make_unique<TFussnote>();
    f->FN = fn;
    f->BU = bu;
    f->TEXT = text;
    return f;
}

class ListenEditorTestSystem {
public:
    ListenEditorTestSystem() {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        FAltesVerzeichnis = ProgrammVerzeichnis;
        ProgrammVerzeichnis = FOrdner.Text();
        std::filesystem::create_directories(FOrdner.Pfad() / "LISTEN");
        FAltWarten = WartenSetzen([](int) {});
    }
    ~ListenEditorTestSystem() {
        WartenSetzen(FAltWarten);
        ProgrammVerzeichnis = FAltesVerzeichnis;
        GlobaleObjekteFreigeben();
    }
    ListenEditorTestSystem(const ListenEditorTestSystem&) = delete;
    ListenEditorTestSystem& operator=(const ListenEditorTestSystem&) = delete;

    std::string Listen() const { return ProgrammVerzeichnis + "LISTEN\\"; }
    // The path of a list of the family in this system.
    std::string Pfad(TListenEditorArt art) const {
        for (const TListenEditorListe& liste : ListenEditorListen())
            if (liste.Art == art) return ListenEditorDateipfad(ProgrammVerzeichnis, "LISTEN\\", liste);
        return {};
    }
    // Writes a table as the list file of the kind.
    void Schreiben(TQDSTabelle& tabelle, TListenEditorArt art) const { tabelle.SaveToFile(Pfad(art)); }
    // Writes the bytes as the list file of the kind.
    void Rohschreiben(TListenEditorArt art, const std::string& inhalt) const {
        for (const TListenEditorListe& liste : ListenEditorListen())
            if (liste.Art == art)
                FOrdner.Schreiben(std::string("LISTEN/") + liste.Listenname + ".LST", inhalt);
    }
    // FUSSNOTE.LST with footnotes 1 to n ("Fußnote i", letter 'A' + i - 1).
    void FussnotenSchreiben(int n) const {
        TFussnoten tabelle;
        for (int i = 1; i <= n; ++i)
            tabelle.Add(Fussnote(i, static_cast<char>('A' + i - 1), "Fußnote " + std::to_string(i)));
        Schreiben(tabelle, TListenEditorArt::Fussnoten);
    }
    // A model of the kind, loaded from this system's list file.
    std::unique_ptr<TListenEditorModell> Modell(TListenEditorArt art) const {
        auto modell = ListenEditorModellErzeugen(art, &QuoradaEinstellungen->ListenEditor(), Haltestellen);
        modell->Laden(Pfad(art));
        return modell;
    }

private:
    TempOrdner FOrdner;
    std::string FAltesVerzeichnis;
    TWarteFunktion FAltWarten;
};

// The sample of the build (`BeispielOrdner()`) loaded into the global objects as the program loads it;
// every loader message is a failure.
class ListenEditorBeispiel {
public:
    ListenEditorBeispiel() {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        FAltesVerzeichnis = ProgrammVerzeichnis;
        ProgrammVerzeichnis = PfadZuText(BeispielOrdner()) + "\\";
        TFahrplansystemLader lader(ProgrammVerzeichnis, TLadeOrdner::Aus(*ErweiterteEinstellungen));
        lader.Laden({}, [](const std::string& text, TMeldungsArt) {
            ADD_FAILURE() << text;
            return static_cast<int>(mrIgnore);
        });
        FAltWarten = WartenSetzen([](int) {});
    }
    ~ListenEditorBeispiel() {
        WartenSetzen(FAltWarten);
        ProgrammVerzeichnis = FAltesVerzeichnis;
        GlobaleObjekteFreigeben();
    }
    ListenEditorBeispiel(const ListenEditorBeispiel&) = delete;
    ListenEditorBeispiel& operator=(const ListenEditorBeispiel&) = delete;

    std::unique_ptr<TListenEditorModell> Modell(TListenEditorArt art) const {
        auto modell = ListenEditorModellErzeugen(art, &QuoradaEinstellungen->ListenEditor(), Haltestellen);
        for (const TListenEditorListe& liste : ListenEditorListen())
            if (liste.Art == art)
                modell->Laden(ListenEditorDateipfad(ProgrammVerzeichnis, "LISTEN\\", liste));
        return modell;
    }

private:
    std::string FAltesVerzeichnis;
    TWarteFunktion FAltWarten;
};

// A record dialog for the model that answers each call with the next of the given steps: whether the
// user confirms, the navigation code, and what is done to the record before (on confirm). Every call is
// recorded.
struct DialogSchritt {
    bool Bestaetigt = true;
    int Navigation = 0;
    std::function<void(TQDSRec&)> Aendern;
};

struct DialogAufruf {
    TQDSRec* Datensatz;
    bool NurAnsicht;
    bool MitNavigation;
};

class SkriptDialog {
public:
    explicit SkriptDialog(TListenEditorModell& modell, std::vector<DialogSchritt> schritte)
        : FSchritte(std::move(schritte)) {
        modell.DatensatzDialog = [this](TQDSRec& rec, bool nurAnsicht, int& navigation, bool mitNavigation) {
            Aufrufe.push_back({&rec, nurAnsicht, mitNavigation});
            navigation = 0;
            if (Aufrufe.size() > FSchritte.size()) {
                ADD_FAILURE() << "Datensatz-Dialog öfter aufgerufen als erwartet";
                return false;
            }
            const DialogSchritt& s = FSchritte[Aufrufe.size() - 1];
            navigation = s.Navigation;
            if (s.Bestaetigt && s.Aendern) s.Aendern(rec);
            return s.Bestaetigt;
        };
    }
    std::vector<DialogAufruf> Aufrufe;

private:
    std::vector<DialogSchritt> FSchritte;
};
