// A connection search leaves the request as the user made it: what it changes while it runs (the check
// window of method B, the lines blocked at start and destination, the time of method A's backward pass)
// is the search's own state. Searches of each method on the sample system, by departure and by arrival,
// and with a line preset.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/SuchZustand.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/KopflosSuche.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Ort.h"

namespace {

// Everything a request holds, as text: its columns and fields, both places, the travel day with its
// special-day answers, the special wishes and the line preset.
std::string Abbild(const TFahrtwunsch& w) {
    std::ostringstream s;
    for (const auto& feld : TFahrtwunsch::Felder) s << feld.Name << '=' << feld.Schreiben(w) << ';';
    for (const TOrt* ort : {w.Start.get(), w.Ziel.get()})
        s << "Ort=" << ort->Kategorie << ',' << ort->Nummer << ',' << ort->Satznummer << ','
          << ort->EigenerName() << ',' << ort->Anschrift << ',' << ort->Haltestellen.Count() << ';';
    const TFahrttag& t = w.Fahrttag;
    s << "Tag=" << t.VTagVornacht << ',' << t.VTag << ',' << t.VTagFolgenacht << ',' << t.Datum << ','
      << t.FolgeDatum << ',' << t.NurTagesart << ',' << t.Geltungszeit << ';';
    for (int i = 0; i < 2; ++i)
        s << "Antworten=" << t.SondertagAntworten[static_cast<std::size_t>(i)].GetSpaceText() << '/'
          << t.SondertagGefragt[static_cast<std::size_t>(i)].GetSpaceText() << ';';
    const TSonderwunsche& sw = *w.Sonderwunsche;
    s << "Wuensche=";
    for (bool mit : sw.MitVMittel) s << mit;
    s << ',' << sw.MitAnrufAngeboten << ',' << sw.SperrLinien.CommaText() << ',' << sw.UmstZeitFaktor << ','
      << sw.SicherheitProzent << ',' << sw.ExplizitUmsteigen << ',' << sw.MaxAuslassen << ','
      << sw.AnkunftOptimieren << sw.AbfahrtOptimieren << ',' << sw.NichtUmsteigenHSt.GetSpaceText() << ','
      << sw.NurUSARAmAnfang << sw.KeinUmstiegInEigeneRuckrichtungBusSchiff << sw.KeinUmstiegInnerhalbBusSchiff
      << sw.KeineASternRuckwartssuche << ';';
    s << "Vorgabe=";
    for (std::uint8_t b : w.Linienvorgabe.Vorgabe) s << static_cast<int>(b) << ' ';
    s << w.Linienvorgabe.StartHSt << ',' << w.Linienvorgabe.ZielHSt << ',' << w.Linienvorgabe.UberHSt;
    return s.str();
}

enum class TVerfahren { A, B, AB, Vorgabe };

struct TZustandFall {
    const char* Name;
    TVerfahren Verfahren;
    bool Ankunft;
};

class SuchZustandBeispiel : public ::testing::TestWithParam<TZustandFall> {
protected:
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    TPlanerUmgebung umgebung;
};

}  // namespace

TEST_P(SuchZustandBeispiel, DerWunschBleibtWieErWar) {
    const TZustandFall& fall = GetParam();
    PlanerUmgebungBinden(umgebung);
    DesktopEinstellungen->ASternVerwenden = fall.Verfahren != TVerfahren::B;
    DesktopEinstellungen->QdAlgorithmusVerwenden = fall.Verfahren != TVerfahren::A;
    TFahrtwunsch wunsch(&umgebung);
    BeispielAnfrageSetzen(wunsch, umgebung);
    if (fall.Ankunft) {
        wunsch.ZeitArt = TFahrtwunsch::ZeitArtAnkunft;
        wunsch.Zeit1 = wunsch.Zeit2 = 1000;
    }
    if (fall.Verfahren == TVerfahren::Vorgabe) {
        // Rabenwald Hbf (1) to Forsthaus Eichengrund (30) by the R-Bahn R7 and the bus 520.
        wunsch.Start->Nummer = 1;
        wunsch.Ziel->Nummer = 30;
        TMyStringList r7, bus;
        r7.SetCommaText("R7");
        bus.SetCommaText("520");
        wunsch.Linienvorgabe.SetLinien(1, r7);
        wunsch.Linienvorgabe.SetLinien(2, bus);
        wunsch.OhneLinienvorgabe = false;
    }
    TFahrtwunsch vorher(&umgebung);
    vorher.Assign(wunsch);
    const std::string abbild = Abbild(wunsch);
    ASSERT_EQ(Abbild(vorher), abbild) << "the copy is whole";

    KopflosSuche suche(umgebung, wunsch);
    TFahrten& fahrten = suche.Fahrten;
    TPlanerSuchschritte& schritte = suche.Schritte;
    const TPumpFunktion altePumpe = EreignisPumpeSetzen([] {});
    ModalAntworter antworter;
    suche.Suche.Suchen(SuchZeitLimit(1.0), true);
    EreignisPumpeSetzen(altePumpe);

    EXPECT_GT(fahrten.Count(), 0) << "the search found journeys";
    EXPECT_EQ(Abbild(wunsch), abbild);
    // The state kept what the search changed: method B and the line preset set their check window; the
    // time is the request's again after method A's backward pass.
    const TSuchZustand& zustand = schritte.Zustand();
    if (fall.Verfahren != TVerfahren::A) {
        EXPECT_GT(zustand.PrufZeitBis, 0);
    }
    if (fall.Verfahren == TVerfahren::Vorgabe) {
        EXPECT_EQ(zustand.PrufZeitBis, 3200);
    }
    EXPECT_EQ(zustand.Zeit1, wunsch.Zeit1);
    EXPECT_EQ(zustand.ZeitArt, wunsch.ZeitArt);

    // The next search begins with a state of its own.
    schritte.SucheBeginnen();
    EXPECT_EQ(schritte.Zustand().PrufZeitVon, 0);
    EXPECT_EQ(schritte.Zustand().PrufZeitBis, 0);
    EXPECT_TRUE(schritte.Zustand().StartSperrLinien.IsEmpty());
    EXPECT_TRUE(schritte.Zustand().ZielSperrLinien.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Verfahren, SuchZustandBeispiel,
                         ::testing::Values(TZustandFall{"A_Abfahrt", TVerfahren::A, false},
                                           TZustandFall{"A_Ankunft", TVerfahren::A, true},
                                           TZustandFall{"B_Abfahrt", TVerfahren::B, false},
                                           TZustandFall{"B_Ankunft", TVerfahren::B, true},
                                           TZustandFall{"AB_Abfahrt", TVerfahren::AB, false},
                                           TZustandFall{"AB_Ankunft", TVerfahren::AB, true},
                                           TZustandFall{"Linienvorgabe", TVerfahren::Vorgabe, false}),
                         [](const auto& info) { return std::string(info.param.Name); });
