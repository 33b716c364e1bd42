// The loader of the timetable system over the sample: every required and optional file removed or
// damaged, with the message each step gives and the flags it sets; an empty folder; the break-off.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/Pfade.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/auswahl/StrassenEditData.h"
#include "shell/fahrt/TarifStreckenRechner.h"
#include "shell/start/FahrplansystemLader.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/shell/BeispielSystem.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/tarif/Fahrpreise.h"

namespace fs = std::filesystem;

namespace {

// Creates the global objects the loader fills and frees them at the test's end.
class MitGlobalenObjekten : public ::testing::Test {
protected:
    MitGlobalenObjekten() { GlobaleObjekteAnlegen(); }
    ~MitGlobalenObjekten() override { GlobaleObjekteFreigeben(); }
};

const char* const kMuell = "\x01\x02\x03 kein Inhalt \xff\xfe";
// Stands for a file that exists but cannot be read: a folder of that name.
const char* const kOrdner = "<Ordner>";

class LaderTest : public MitGlobalenObjekten {
protected:
    void SetUp() override { Ordner = BeispielKopieren(Pfad()); }
    fs::path Pfad() const { return fs::path(Temp.path().toStdString()); }
    void Entfernen(const std::string& relativ) { ASSERT_TRUE(fs::remove(Pfad() / relativ)) << relativ; }
    void Schreiben(const std::string& relativ, const std::string& inhalt) {
        fs::create_directories((Pfad() / relativ).parent_path());
        std::ofstream(Pfad() / relativ, std::ios::binary | std::ios::trunc) << inhalt;
    }
    TStartLadeErgebnis Laden(int antwort = mrIgnore) {
        TFahrplansystemLader lader(Ordner, TLadeOrdner{});
        Antworter = std::make_unique<ModalAntworter>(antwort);
        return lader.Laden(Fortschritt);
    }
    const TLadeSchritt& Schritt(int nummer) {
        Lader = std::make_unique<TFahrplansystemLader>(Ordner, TLadeOrdner{});
        for (const TLadeSchritt& s : Lader->Schritte())
            if (s.Nummer == nummer) return s;
        throw std::runtime_error("kein Schritt");
    }

    QTemporaryDir Temp;
    std::string Ordner;
    std::unique_ptr<ModalAntworter> Antworter;
    std::unique_ptr<TFahrplansystemLader> Lader;
    std::vector<int> Positionen;
    int Maximum = 0;
    TStartLadeFortschritt Fortschritt{[this](int m) { Maximum = m; }, [this](int p) { Positionen.push_back(p); }};
};

TEST_F(LaderTest, BeispielLaedtOhneMeldung) {
    const TStartLadeErgebnis e = Laden();
    EXPECT_TRUE(Antworter->Anfragen.empty()) << Antworter->Anfragen.front().Text;
    EXPECT_EQ(e.Antwort, 1);
    EXPECT_TRUE(e.AuskunftVerfuegbar);
    EXPECT_TRUE(e.FahrplaeneVerfuegbar);
    EXPECT_TRUE(e.TarifVerfuegbar);
    EXPECT_GT(Haltestellen->Count(), 10);
    EXPECT_GT(Linienliste->Count(), 0);
    // Categories 0 and 1 have no street file; the sample has streets of the home town.
    EXPECT_TRUE(e.KategorieDateiFehlt[0]);
    EXPECT_TRUE(e.KategorieDateiFehlt[1]);
    EXPECT_FALSE(e.KategorieDateiFehlt[2]);
    // The street readers find the system's street files and the stops' lines.
    EXPECT_TRUE(DateiExistiert(KategorieDateiName(2))) << KategorieDateiName(2);
    EXPECT_EQ(StrassenUmgebung.HaltestellenTabelle, HaltestellenTabelle);
    EXPECT_EQ(StrassenUmgebung.VTageAbk[0], "Mo-Fr");
    // The bar: maximum 46, one step per read file; the optional files the sample lacks still count, and
    // the sample has the platform file list, so both platform steps count too.
    EXPECT_EQ(Maximum, 46);
    EXPECT_EQ(Positionen.front(), 0);
    EXPECT_EQ(Positionen.back(), 45);
}

// The symbol table read, the loader makes it the printouts' table, so that printouts and their previews
// draw the symbols the windows draw; a damaged symbol file leaves the printouts without a table.
TEST_F(LaderTest, GeleseneSymboltabelleGiltFuerDieAusdrucke) {
    Schreiben("SYSTEM/Qd.sch", "SCH99");
    Laden();
    EXPECT_EQ(Drucksymboltabelle(), nullptr);
    BeispielKopieren(Pfad());
    Laden();
    EXPECT_TRUE(Antworter->Anfragen.empty());
    EXPECT_GT(SpecialCharacters->Count(), 0);
    EXPECT_EQ(Drucksymboltabelle(), SpecialCharacters);
}

// The loading sets up the fares: the fare table of the RUR tariff system (the sample's row of another
// system is dropped), the computations of the journey display, and the builder of the dynamic tariff plans
// of the lines the tariff information names (line 5), beside the stored tariff plans (line R7).
TEST_F(LaderTest, FahrpreiseUndTarifrechnung) {
    TarifStreckenRechnerSetzen(nullptr);
    Gesamtfahrplan->DynTarifPlanAnleger = nullptr;
    Laden();
    EXPECT_EQ(InstallierterTarifStreckenRechner(), &TarifPunkteRechner());
    ASSERT_GT(Fahrpreise->Count(), 0);
    for (int i = 0; i < Fahrpreise->Count(); ++i) ASSERT_EQ(Fahrpreise->Items(i)->TARIFSYS, "RUR") << i;
    ASSERT_TRUE(Gesamtfahrplan->DynTarifPlanAnleger);
    const auto dyn = Gesamtfahrplan->LinienPlanHolenOderAnlegen("5H", 8, TarifzonenErganzungen, BesondereLinien);
    ASSERT_TRUE(dyn);
    EXPECT_NE(dyn->Verlauf.find("(dyn.)"), std::string::npos);
    const auto gespeichert =
        Gesamtfahrplan->LinienPlanHolenOderAnlegen("R7H", 8, TarifzonenErganzungen, BesondereLinien);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->Verlauf.find("(dyn.)"), std::string::npos);
}

// Each step that advances the bar lets the window events through once, by the event pump of the platform
// seam: a headless run installs its own pump and no Qt queue is touched.
TEST_F(LaderTest, JederBalkenschrittPumptDieEreignisseUeberDieNaht) {
    int gepumpt = 0;
    std::vector<std::size_t> beiPumpe;
    const TPumpFunktion alt = EreignisPumpeSetzen([&] {
        ++gepumpt;
        beiPumpe.push_back(Positionen.size());
    });
    Laden();
    EreignisPumpeSetzen(alt);
    EXPECT_EQ(gepumpt, 45);
    ASSERT_EQ(Positionen.size(), 46u);
    // Always right after the bar moved.
    for (std::size_t i = 0; i < beiPumpe.size(); ++i) EXPECT_EQ(beiPumpe[i], i + 2) << i;
}

TEST_F(LaderTest, OhneGesamtfahrplanindex) {
    Entfernen("PLAENE/ALLE-LFP.IND");
    const TStartLadeErgebnis e = Laden();
    ASSERT_EQ(Antworter->Anfragen.size(), 1u);
    EXPECT_EQ(Antworter->Anfragen[0].Text, "Fehler beim Initialisieren des Gesamtfahrplans:\r"
                                           "Gesamtfahrplan oder Gesamtfahrplanindex nicht im Verzeichnis " +
                                               PfadFuerAnzeige(Ordner) + "PLAENE/ gefunden.");
    EXPECT_EQ(Antworter->Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(Antworter->Anfragen[0].Knoepfe, Knopf(mbAbbruch) | Knopf(mbIgnorieren));
    EXPECT_FALSE(e.AuskunftVerfuegbar);
    EXPECT_FALSE(e.FahrplaeneVerfuegbar);
    EXPECT_EQ(e.Antwort, mrIgnore);
}

TEST_F(LaderTest, AbbrechenBeimErstenFehlerLiestNichtsWeiter) {
    Entfernen("LISTEN/LINIEN.LST");
    Entfernen("PLAENE/ALLE-LFP.IND");
    const TStartLadeErgebnis e = Laden(mrAbort);
    EXPECT_EQ(e.Antwort, mrAbort);
    ASSERT_EQ(Antworter->Anfragen.size(), 1u);
    EXPECT_EQ(e.FehlgeschlageneSchritte, std::vector<int>{1});
    // No later step ran: the stop list is still empty and the bar never moved.
    EXPECT_EQ(Haltestellen->Count(), 0);
    EXPECT_EQ(Positionen, std::vector<int>{0});
}

TEST_F(LaderTest, OptionaleDateienFehlenOhneMeldung) {
    Entfernen("LISTEN/SPITZUM.LST");
    Laden();
    EXPECT_TRUE(Antworter->Anfragen.empty());
}

TEST_F(LaderTest, UnlesbareZahlInLinienlisteWirdMitZeileGemeldetUndDieListeBleibt) {
    // One more line whose colour column holds no number, after the sample's lines.
    std::ifstream ein(Pfad() / "LISTEN/LINIEN.LST", std::ios::binary);
    std::string inhalt((std::istreambuf_iterator<char>(ein)), {});
    ein.close();
    std::string kopf;
    std::size_t zeilen = 0;
    for (std::size_t pos = 0; pos < inhalt.size();) {
        const std::size_t ende = inhalt.find('\n', pos);
        const std::string zeile = inhalt.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
        ++zeilen;
        if (kopf.empty() && !zeile.empty() && zeile[0] != '%' && zeile != "\r") kopf = zeile;
        pos = ende == std::string::npos ? inhalt.size() : ende + 1;
    }
    ASSERT_FALSE(kopf.empty());
    std::string neu;
    std::size_t spalte = 0;
    for (std::size_t pos = 0; pos <= kopf.size(); ++spalte) {
        std::size_t ende = kopf.find(';', pos);
        if (ende == std::string::npos) ende = kopf.size();
        std::string name = kopf.substr(pos, ende - pos);
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (spalte > 0) neu += ';';
        neu += name == "LINIE" || name == "EXTLIN" ? "X99" : name == "FARBE" ? "rot" : "";
        pos = ende + 1;
    }
    Schreiben("LISTEN/LINIEN.LST", inhalt + neu + "\r\n");

    const TStartLadeErgebnis e = Laden();
    ASSERT_EQ(e.FehlgeschlageneSchritte, std::vector<int>{1});
    const std::string& text = Antworter->Anfragen[0].Text;
    EXPECT_EQ(text.rfind("Fehler beim Lesen der Linienliste " + Ordner + "LISTEN\\LINIEN.LST:\r", 0), 0u) << text;
    EXPECT_NE(text.find("LINIEN.LST"), std::string::npos);
    EXPECT_NE(text.find("Zeile " + std::to_string(zeilen + 1)), std::string::npos) << text;
    EXPECT_NE(text.find("FARBE"), std::string::npos) << text;
    // The lines read before and the bad line itself (with its default colour) stay; loading went on.
    EXPECT_GE(Linienliste->IndexOf("X99"), 0);
    EXPECT_GT(Linienliste->Count(), 1);
    EXPECT_TRUE(e.AuskunftVerfuegbar);
    EXPECT_GT(Haltestellen->Count(), 10);
}

struct TFall {
    const char* Name;
    const char* Datei;     // below the system folder
    const char* Inhalt;    // nullptr: removed; else written as the damaged file
    std::vector<int> Schritte;  // the steps that show a message, in order
    bool Auskunft = true;
    bool Fahrplaene = true;
};
std::ostream& operator<<(std::ostream& os, const TFall& f) { return os << f.Name; }

class LaderDateiFaelle : public LaderTest, public ::testing::WithParamInterface<TFall> {};

TEST_P(LaderDateiFaelle, MeldungUndSchalter) {
    const TFall& f = GetParam();
    if (!f.Inhalt) {
        Entfernen(f.Datei);
    } else if (std::string(f.Inhalt) == kOrdner) {
        fs::remove(Pfad() / f.Datei);
        fs::create_directories(Pfad() / f.Datei);
    } else {
        Schreiben(f.Datei, f.Inhalt);
    }
    const TStartLadeErgebnis e = Laden();
    EXPECT_EQ(e.FehlgeschlageneSchritte, f.Schritte);
    ASSERT_EQ(Antworter->Anfragen.size(), f.Schritte.size());
    for (std::size_t i = 0; i < f.Schritte.size(); ++i) {
        const TLadeSchritt& s = Schritt(f.Schritte[i]);
        const TModalAnfrage& a = Antworter->Anfragen[i];
        EXPECT_EQ(a.Text.compare(0, s.Text.size(), s.Text), 0) << a.Text;
        EXPECT_GT(a.Text.size(), s.Text.size()) << "ohne Ursache: " << a.Text;
        EXPECT_EQ(a.MeldungsArt, s.Art);
        EXPECT_EQ(a.Knoepfe, Knopf(mbAbbruch) | Knopf(mbIgnorieren));
    }
    EXPECT_EQ(e.AuskunftVerfuegbar, f.Auskunft);
    EXPECT_EQ(e.FahrplaeneVerfuegbar, f.Fahrplaene);
}


INSTANTIATE_TEST_SUITE_P(
    Dateien, LaderDateiFaelle,
    ::testing::Values(
        TFall{"LinienlisteFehlt", "LISTEN/LINIEN.LST", nullptr, {1}},
        TFall{"LinienVUFehlt", "LISTEN/LINVU.LST", nullptr, {2}},
        TFall{"HaltestellenFehlen", "LISTEN/HALT_1.LST", nullptr, {3}, false, false},
        TFall{"KoordinatenFehlen", "DATA/HStKoor.dat", nullptr, {4}},
        TFall{"KoordinatenBeschaedigt", "DATA/HStKoor.dat", kMuell, {4}},
        TFall{"VerkehrsunternehmenFehlen", "LISTEN/VUNTERN.LST", nullptr, {6}},
        TFall{"StuetzpunkteFehlen", "DATA/StutzPkt.dat", nullptr, {7}},
        TFall{"StuetzpunkteBeschaedigt", "DATA/StutzPkt.dat", "\x05" "AB", {7}},
        TFall{"UmsteigezeitenFehlen", "LISTEN/UMSTZEIT.LST", nullptr, {8}},
        TFall{"ExplizitUmsteigenFehlt", "LISTEN/EXPLUMST.LST", nullptr, {10}},
        TFall{"PeriodenFehlen", "LISTEN/PERIODEN.LST", nullptr, {11}},
        TFall{"UmsteigeknotenFehlen", "LISTEN/UMSTKNOT.LST", nullptr, {12}},
        TFall{"TarifdatenFehlen", "DATA/HStTarif.dat", nullptr, {14}},
        TFall{"TarifdatenBeschaedigt", "DATA/HStTarif.dat", kMuell, {14}},
        TFall{"AbstaendeFehlen", "DATA/HStAbst.dat", nullptr, {15}},
        TFall{"AbstaendeBeschaedigt", "DATA/HStAbst.dat", kMuell, {15}},
        TFall{"FussnotenFehlen", "LISTEN/FUSSNOTE.LST", nullptr, {16}},
        TFall{"KomplFussnotenFehlen", "LISTEN/KOMPLFN.LST", nullptr, {17}},
        TFall{"SondertageFehlen", "LISTEN/SONDERTG.LST", nullptr, {18}},
        TFall{"AnmerkungenFehlen", "DATA/FPANMERK.TXT", nullptr, {19}},
        TFall{"SchultageFehlen", "DATA/SCHULTG.TXT", nullptr, {22}},
        TFall{"TarifInfoFehlt", "LISTEN/TARIFINF.LST", nullptr, {23, 24, 31, 32, 36, 37, 38}},
        TFall{"FahrpreiseFehlen", "LISTEN/FPREISE.LST", nullptr, {29}},
        TFall{"InfografikenFehlen", "DATA/GRAFINFO.TXT", nullptr, {39}},
        TFall{"LinientabelleFehlt", "TABELLEN/LINIEN.TAB", nullptr, {42}, false, true},
        TFall{"LinientabelleBeschaedigt", "TABELLEN/LINIEN.TAB", kMuell, {42}, false, true},
        TFall{"HaltestellentabelleFehlt", "TABELLEN/HALTSTEL.TAB", nullptr, {43}, false, true},
        TFall{"HaltestellentabelleBeschaedigt", "TABELLEN/HALTSTEL.TAB", kMuell, {43}, false, true},
        TFall{"GesamtfahrplanFehlt", "PLAENE/ALLE-LFP.GFP", nullptr, {44}, false, false},
        TFall{"GesamtfahrplanindexBeschaedigt", "PLAENE/ALLE-LFP.IND", kMuell, {44}, false, false},
        TFall{"SonderzeichenFehlen", "SYSTEM/Qd.sch", nullptr, {45}},
        TFall{"SonderzeichenBeschaedigt", "SYSTEM/Qd.sch", "SCH99", {45}}),
    [](const ::testing::TestParamInfo<TFall>& info) { return std::string(info.param.Name); });

TEST(LaderSchritte, ReihenfolgeUndTexte) {
    TFahrplansystemLader lader("/p\\", TLadeOrdner{});
    // The numbered steps; the pronunciations are read between 40 and 41 without a step of their own.
    std::vector<TLadeSchritt> s;
    std::vector<std::string> ohneNummer;
    for (const TLadeSchritt& schritt : lader.Schritte()) {
        if (schritt.Nummer > 0)
            s.push_back(schritt);
        else
            ohneNummer.push_back(schritt.Datei);
    }
    EXPECT_EQ(ohneNummer, std::vector<std::string>{"/p\\DATA\\AUSSPRACHE.TXT"});
    ASSERT_EQ(s.size(), 45u);
    for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i].Nummer, static_cast<int>(i) + 1);
    EXPECT_EQ(s[0].Text, "Fehler beim Lesen der Linienliste /p\\LISTEN\\LINIEN.LST:\r");
    EXPECT_EQ(s[1].Text, "Fehler beim Lesen der Linienverkehrsunternehmen (/p\\LISTEN\\LINVU.LST):\r");
    EXPECT_EQ(s[38].Text, "Fehler beim Lesen der Informationsgrafikdefinitionen aus /p/DATA/GRAFINFO.TXT:\r");
    EXPECT_EQ(s[34].Text, "Fehler beim Lesen der Farbtabellen (System- und/oder Benutzerfarben): \r");
    EXPECT_TRUE(s[32].NurWennVorhanden && s[32].OhneDateiKeinFortschritt);
    // The platform data are read only with the platform file list.
    EXPECT_TRUE(s[33].NurWennVorhanden && s[33].OhneDateiKeinFortschritt);
    EXPECT_EQ(s[33].Voraussetzung, "/p\\DATA\\GLDAT.TXT");
    EXPECT_EQ(lader.GesamtfahrplanFehltText(),
              "Gesamtfahrplan oder Gesamtfahrplanindex nicht im Verzeichnis /p/PLAENE/ gefunden.");
}

TEST_F(MitGlobalenObjekten, LadenEinesLeerenOrdnersMeldetUndSchaltetAb) {
    TempOrdner ordner;
    ModalAntworter leser(mrOk);  // a reader's own box for its missing file (the break-point CSV file)
    std::vector<std::string> texte;
    const TStartLadeErgebnis r =
        TFahrplansystemLader(ordner.Text(), TLadeOrdner::Aus(*ErweiterteEinstellungen))
            .Laden({}, [&](const std::string& text, TMeldungsArt) {
                texte.push_back(text);
                return static_cast<int>(mrIgnore);
            });
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(r.Meldungen, static_cast<int>(texte.size()));
    EXPECT_EQ(r.Antwort, mrIgnore);
    EXPECT_EQ(texte.front().rfind("Fehler beim Lesen der Linienliste ", 0), 0u) << texte.front();
    EXPECT_FALSE(r.AuskunftVerfuegbar);
    EXPECT_FALSE(r.FahrplaeneVerfuegbar);
    // The store's own message names the folder.
    bool gesamtfahrplan = false;
    for (const std::string& t : texte)
        if (t.rfind("Fehler beim Initialisieren des Gesamtfahrplans:\r", 0) == 0) {
            gesamtfahrplan = true;
            EXPECT_NE(t.find("Gesamtfahrplan oder Gesamtfahrplanindex nicht im Verzeichnis "), std::string::npos) << t;
        }
    EXPECT_TRUE(gesamtfahrplan);
    // Street files are missing in every category.
    for (bool fehlt : r.KategorieDateiFehlt) EXPECT_TRUE(fehlt);
}

TEST_F(MitGlobalenObjekten, AbbrechenUeberspringtDenRest) {
    TempOrdner ordner;
    ModalAntworter antworter(mrAbort);  // the message box of the system, answered "&Abbrechen"
    int schritte = 0;
    const TStartLadeErgebnis r = TFahrplansystemLader(ordner.Text(), TLadeOrdner::Aus(*ErweiterteEinstellungen))
                                     .Laden({{}, [&](int position) { schritte = position; }});
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbAbbruch) | Knopf(mbIgnorieren));
    EXPECT_EQ(r.Antwort, mrAbort);
    EXPECT_EQ(schritte, 0);
    EXPECT_EQ(r.Meldungen, 1);
}

}  // namespace
