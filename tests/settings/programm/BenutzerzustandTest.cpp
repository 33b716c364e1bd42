// User-state records of the settings: favourite stops, recently used places, the history of viewed line
// timetables, the line-sketch properties and the check value of guarded texts. Their lists are stored
// in the registry and in options files; damaged stored counts must stay harmless.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/Fehler.h"
#include "settings/ablage/FahrplanHistory.h"
#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/OptionsFile.h"
#include "settings/ablage/TextPruefsumme.h"
#include "settings/programm/LinienskizzenEigenschaften.h"
#include "settings/programm/MeineHaltestellen.h"
#include "settings/programm/ZuletztBenutzteOrte.h"
#include "tests/common/RegistryImTempOrdner.h"

namespace {

// Every registry access in this file uses this key.
const std::string kZustandSchluessel = "\\Software\\Quorada Test\\Quorada 5\\Benutzerzustand";

// The parameter type for the TEST_P tests, which each run once against the registry and once
// against an options file.
enum class Ablage { Registry, Optionsdatei };

// Gives the instances readable name suffixes instead of 0 and 1.
std::string AblageName(const ::testing::TestParamInfo<Ablage>& info) {
    return info.param == Ablage::Registry ? "Registry" : "Optionsdatei";
}

// gtest uses this overload to print the parameter in failure messages.
void PrintTo(Ablage ablage, std::ostream* os) {
    *os << (ablage == Ablage::Registry ? "Registry" : "Optionsdatei");
}

// A store of one kind: every registry access goes through a fresh TMyRegistry that is closed (written to
// its file) afterwards; the options file lives in memory.
class Speicher {
public:
    // The options file is created once per Speicher and kept in FDatei, so all writes within one
    // test collect in it, as registry writes collect under kZustandSchluessel.
    explicit Speicher(Ablage ablage) : FAblage(ablage), FDatei("", false) {}

    // T needs SaveToRegistry and SaveToOptionsFile with these signatures; which one runs depends
    // on FAblage.
    template <class T>
    void Speichern(const T& objekt, const std::string& prefix) {
        if (FAblage == Ablage::Registry)
            objekt.SaveToRegistry(*Registry(), prefix);
        else
            objekt.SaveToOptionsFile(FDatei, prefix);
    }
    template <class T>
    void Laden(T& objekt, const std::string& prefix) {
        if (FAblage == Ablage::Registry)
            objekt.LoadFromRegistry(*Registry(), prefix);
        else
            objekt.LoadFromOptionsFile(FDatei, prefix);
    }
    // Zahl and Text write raw values, so tests can build partial or damaged data that no save
    // would produce.
    void Zahl(const std::string& name, std::int32_t wert) {
        if (FAblage == Ablage::Registry)
            Registry()->WriteInteger(name, wert);
        else
            FDatei.WriteInteger(name, wert);
    }
    void Text(const std::string& name, const std::string& wert) {
        if (FAblage == Ablage::Registry)
            Registry()->WriteString(name, wert);
        else
            FDatei.WriteString(name, wert);
    }
    bool Vorhanden(const std::string& name) {
        return FAblage == Ablage::Registry ? Registry()->ValueExists(name) : FDatei.KeyExists(name);
    }
    // The defaults ? and -99 make a missing value show up as a mismatch instead of looking like an
    // empty or zero value that was stored.
    std::string TextLesen(const std::string& name) {
        return FAblage == Ablage::Registry ? Registry()->ReadStringDef(name, "?")
                                           : FDatei.ReadString(name, "?");
    }
    std::int32_t ZahlLesen(const std::string& name) {
        return FAblage == Ablage::Registry ? Registry()->ReadIntegerDef(name, -99)
                                           : FDatei.ReadInteger(name, -99);
    }

private:
    // A new object per access; it is destroyed at the end of the calling statement, so each
    // registry write is finished before the next access.
    static std::unique_ptr<TMyRegistry> Registry() {
        auto reg = std::make_unique<TMyRegistry>();
        EXPECT_TRUE(reg->OpenKey(kZustandSchluessel, true));
        return reg;
    }

    Ablage FAblage;
    TOptionsFile FDatei;
};

class RegistryImTemp : public ::testing::Test {
protected:
    RegistryImTempOrdner tmp_;
};

class BeideAblagen : public ::testing::TestWithParam<Ablage> {
protected:
    // tmp_ is declared before speicher_, so it is constructed first and destroyed last, around
    // every registry access made through speicher_.
    BeideAblagen() : speicher_(GetParam()) {}

    RegistryImTempOrdner tmp_;
    Speicher speicher_;
};

// Collects the stop numbers in list order, so whole lists can be compared in one expectation.
std::vector<std::int32_t> Nummern(const TMeineHaltestellen& liste) {
    std::vector<std::int32_t> nummern;
    for (int i = 0; i < liste.Count(); ++i) nummern.push_back(liste.GetItem(i)->Nummer);
    return nummern;
}

std::vector<std::int32_t> Nummern(const TZuletztBenutzteOrte& liste) {
    std::vector<std::int32_t> nummern;
    for (int i = 0; i < liste.Count(); ++i) nummern.push_back(liste.GetItem(i)->ObjNummer);
    return nummern;
}

// "line/type" per entry, oldest first.
std::vector<std::string> Eintraege(const TFahrplanHistory& history) {
    std::vector<std::string> eintraege;
    for (int i = 0; i < history.Count(); ++i)
        eintraege.push_back(history.GetItem(i)->Linie + "/" + std::to_string(history.GetItem(i)->VTag));
    return eintraege;
}

// Places 1..n added in this order (so n is the most recent).
void OrteHinzufuegen(TZuletztBenutzteOrte& orte, int n) {
    for (int i = 1; i <= n; ++i) orte.AddRecent(i, 1, "Ort " + std::to_string(i));
}

}  // namespace

// --- favourite stops ---

TEST(MeineHaltestellen, NeueFavoritenHabenDieStandardwerte) {
    TMeineHaltestellen favoriten;
    // Zero and negative numbers are rejected with nullptr and leave the list empty, so Last() is
    // still nullptr.
    EXPECT_EQ(favoriten.AddHaltestelle(0), nullptr);
    EXPECT_EQ(favoriten.AddHaltestelle(-4), nullptr);
    EXPECT_EQ(favoriten.Count(), 0);
    EXPECT_EQ(favoriten.Last(), nullptr);

    TMeineHaltestelle* h = favoriten.AddHaltestelle(42);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(favoriten.Last(), h);
    EXPECT_EQ(h->Nummer, 42);
    EXPECT_EQ(h->UberNummer, 0);
    // A new favourite has Darstellung 2 and everything else empty or zero.
    EXPECT_EQ(h->Darstellung, 2);
    EXPECT_EQ(h->Beschreibung, "");

    h->UberNummer = 7;
    h->Darstellung = 3;
    h->Beschreibung = "x";
    // Clear on one favourite resets Nummer as well as the fields set just above.
    h->Clear();
    EXPECT_EQ(h->Nummer, 0);
    EXPECT_EQ(h->Darstellung, 2);
    EXPECT_EQ(h->Beschreibung, "");
}

// Changing and then clearing the source must not reach the target, which also loses its earlier
// 100; Assign therefore copies the items themselves.
TEST(MeineHaltestellen, AssignKopiertDieFavoriten) {
    TMeineHaltestellen quelle;
    quelle.AddHaltestelle(3)->Beschreibung = "Arbeit";
    quelle.AddHaltestelle(9);
    TMeineHaltestellen ziel;
    ziel.AddHaltestelle(100);
    ziel.Assign(quelle);
    quelle.GetItem(0)->Beschreibung = "geändert";
    quelle.Clear();
    EXPECT_EQ(Nummern(ziel), (std::vector<std::int32_t>{3, 9}));
    EXPECT_EQ(ziel.GetItem(0)->Beschreibung, "Arbeit");
}

TEST_P(BeideAblagen, FavoritenHinUndZurueck) {
    TMeineHaltestellen quelle;
    quelle.AddHaltestelle(563);
    TMeineHaltestelle* h = quelle.AddHaltestelle(8);
    h->UberNummer = 91;
    h->Darstellung = 1;
    h->Beschreibung = "City-Tunnel ä";
    // The layout is prefix_Count plus prefix_i_Field for each favourite, checked raw below.
    speicher_.Speichern(quelle, "HaltestellenFavoriten");

    EXPECT_EQ(speicher_.ZahlLesen("HaltestellenFavoriten_Count"), 2);
    EXPECT_EQ(speicher_.ZahlLesen("HaltestellenFavoriten_0_Nummer"), 563);
    EXPECT_EQ(speicher_.ZahlLesen("HaltestellenFavoriten_1_UberNummer"), 91);
    EXPECT_EQ(speicher_.ZahlLesen("HaltestellenFavoriten_1_Darstellung"), 1);
    EXPECT_EQ(speicher_.TextLesen("HaltestellenFavoriten_1_Beschreibung"), "City-Tunnel ä");

    TMeineHaltestellen ziel;
    ziel.AddHaltestelle(77);  // loading replaces what was there
    speicher_.Laden(ziel, "HaltestellenFavoriten");
    ASSERT_EQ(Nummern(ziel), (std::vector<std::int32_t>{563, 8}));
    // The first favourite's Darstellung was never changed, so 2 comes back.
    EXPECT_EQ(ziel.GetItem(0)->Darstellung, 2);
    EXPECT_EQ(ziel.GetItem(1)->UberNummer, 91);
    EXPECT_EQ(ziel.GetItem(1)->Darstellung, 1);
    EXPECT_EQ(ziel.GetItem(1)->Beschreibung, "City-Tunnel ä");
}

// With count 3 and number 0 at index 1, that entry is dropped together with its description, and 7
// moves up to index 1, so stored indices are not kept.
TEST_P(BeideAblagen, FavoritenOhneNummerWerdenVerworfen) {
    speicher_.Zahl("F_Count", 3);
    speicher_.Zahl("F_0_Nummer", 5);
    speicher_.Zahl("F_1_Nummer", 0);
    speicher_.Text("F_1_Beschreibung", "ohne Nummer");
    speicher_.Zahl("F_2_Nummer", 7);
    // A missing value of a kept favourite keeps its default.
    speicher_.Zahl("F_2_UberNummer", 12);
    TMeineHaltestellen favoriten;
    speicher_.Laden(favoriten, "F");
    ASSERT_EQ(Nummern(favoriten), (std::vector<std::int32_t>{5, 7}));
    // The first favourite has no stored Darstellung, so it keeps 2.
    EXPECT_EQ(favoriten.GetItem(0)->Darstellung, 2);
    EXPECT_EQ(favoriten.GetItem(1)->UberNummer, 12);
}

// The Fehlt prefix has no count at all, and both lists must then be emptied instead of kept.
TEST_P(BeideAblagen, LadenOhneAnzahlLeertDieListen) {
    TMeineHaltestellen favoriten;
    favoriten.AddHaltestelle(1);
    TZuletztBenutzteOrte orte;
    orte.AddRecent(4, 1, "x");
    speicher_.Laden(favoriten, "Fehlt");
    speicher_.Laden(orte, "Fehlt");
    EXPECT_EQ(favoriten.Count(), 0);
    EXPECT_EQ(orte.Count(), 0);
}

// --- recently used places ---

TEST(ZuletztBenutzteOrte, AddRecentSetztNachVorn) {
    TZuletztBenutzteOrte orte;
    // Zero and negative numbers are ignored, as with favourites.
    orte.AddRecent(0, 1, "ohne Nummer");
    orte.AddRecent(-1, 1, "negativ");
    EXPECT_EQ(orte.Count(), 0);

    OrteHinzufuegen(orte, 3);  // most recent first: 3, 2, 1
    EXPECT_EQ(Nummern(orte), (std::vector<std::int32_t>{3, 2, 1}));
    // IndexOf matches number and category together and gives -1 when no entry matches.
    EXPECT_EQ(orte.IndexOf(1, 1), 2);
    EXPECT_EQ(orte.IndexOf(1, 2), -1);  // same number, other category

    // The third one moves to the front and keeps its stored name.
    orte.AddRecent(1, 1, "neuer Name");
    EXPECT_EQ(Nummern(orte), (std::vector<std::int32_t>{1, 3, 2}));
    // The entry that moves keeps Ort 1, so the new name passed in is ignored.
    EXPECT_EQ(orte.GetItem(0)->Name, "Ort 1");

    // The one at the front stays where it is.
    orte.AddRecent(1, 1, "noch einer");
    EXPECT_EQ(Nummern(orte), (std::vector<std::int32_t>{1, 3, 2}));

    // The same number in another category is another place.
    orte.AddRecent(2, 5, "Straße");
    EXPECT_EQ(orte.Count(), 4);
    // The new entry goes to the front with its own category and name, so the list grows to four.
    EXPECT_EQ(orte.GetItem(0)->Kategorie, 5);
    EXPECT_EQ(orte.GetItem(0)->Name, "Straße");
}

// The list holds at most twelve places; the last one is the oldest.
TEST(ZuletztBenutzteOrte, HoechstensZwoelfDerAeltesteFaelltWeg) {
    TZuletztBenutzteOrte orte;
    OrteHinzufuegen(orte, 12);
    ASSERT_EQ(orte.Count(), 12);
    // An existing place moves up without dropping anything.
    orte.AddRecent(3, 1, "");
    EXPECT_EQ(orte.Count(), 12);
    EXPECT_EQ(orte.GetItem(0)->ObjNummer, 3);
    EXPECT_EQ(orte.GetItem(11)->ObjNummer, 1);
    // A 13th place drops the oldest (the last one).
    orte.AddRecent(13, 1, "Ort 13");
    EXPECT_EQ(orte.Count(), 12);
    EXPECT_EQ(orte.GetItem(0)->ObjNummer, 13);
    // Place 1, the oldest, is gone, and place 2 is now last.
    EXPECT_EQ(orte.IndexOf(1, 1), -1);
    EXPECT_EQ(orte.GetItem(11)->ObjNummer, 2);
}

TEST_P(BeideAblagen, ZuletztBenutzteOrteHinUndZurueck) {
    TZuletztBenutzteOrte quelle;
    quelle.AddRecent(17, 4, "Krankenhaus Süd");
    quelle.AddRecent(1100, 1, "Hauptbahnhof");
    speicher_.Speichern(quelle, "ZuletztBenutzteOrte");
    EXPECT_EQ(speicher_.ZahlLesen("ZuletztBenutzteOrte_Count"), 2);
    // Index 0 is the most recently added place, 1100, so the stored order is most recent first.
    EXPECT_EQ(speicher_.ZahlLesen("ZuletztBenutzteOrte_0_ObjNummer"), 1100);
    EXPECT_EQ(speicher_.ZahlLesen("ZuletztBenutzteOrte_1_Kategorie"), 4);
    EXPECT_EQ(speicher_.TextLesen("ZuletztBenutzteOrte_1_Name"), "Krankenhaus Süd");

    TZuletztBenutzteOrte ziel;
    speicher_.Laden(ziel, "ZuletztBenutzteOrte");
    ASSERT_EQ(Nummern(ziel), (std::vector<std::int32_t>{1100, 17}));
    EXPECT_EQ(ziel.GetItem(1)->Kategorie, 4);
    EXPECT_EQ(ziel.GetItem(1)->Name, "Krankenhaus Süd");
}

TEST_P(BeideAblagen, ZuletztBenutzteOrteLadenVerwirftUngueltigeUndNimmtHoechstensZwoelf) {
    // Twenty entries are stored and index 1 has number 0; only indices 0 to 11 are read, and
    // dropping index 1 leaves eleven: 100, then 102 to 111.
    speicher_.Zahl("Z_Count", 20);
    for (int i = 0; i < 20; ++i)
        speicher_.Zahl("Z_" + std::to_string(i) + "_ObjNummer", i == 1 ? 0 : 100 + i);
    TZuletztBenutzteOrte orte;
    speicher_.Laden(orte, "Z");
    ASSERT_EQ(orte.Count(), 11);  // the first twelve stored, without the one lacking a number
    EXPECT_EQ(orte.GetItem(0)->ObjNummer, 100);
    EXPECT_EQ(orte.GetItem(1)->ObjNummer, 102);
    EXPECT_EQ(orte.GetItem(10)->ObjNummer, 111);
}

// --- damaged counts ---

TEST_P(BeideAblagen, BeschaedigteAnzahlLiestNurVorhandeneEintraege) {
    // An extreme count, a very large one and a negative one; the load has to stop at the entries
    // that actually exist.
    const std::int32_t faelle[] = {std::numeric_limits<std::int32_t>::max(), 1000000000, -5};
    for (std::int32_t anzahl : faelle) {
        SCOPED_TRACE(anzahl);
        // The same names are rewritten in every pass, so each case differs from the last only in
        // its count.
        speicher_.Zahl("F_Count", anzahl);
        speicher_.Zahl("F_0_Nummer", 5);
        speicher_.Zahl("F_1_Nummer", 6);
        speicher_.Zahl("Z_Count", anzahl);
        speicher_.Zahl("Z_0_ObjNummer", 9);
        // The time limit of five seconds checks that loading does not step through the claimed
        // count one entry at a time.
        const auto start = std::chrono::steady_clock::now();
        TMeineHaltestellen favoriten;
        speicher_.Laden(favoriten, "F");
        TZuletztBenutzteOrte orte;
        speicher_.Laden(orte, "Z");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        // Only a positive count brings entries in: two favourites and one place exist, and a
        // negative count gives empty lists.
        EXPECT_EQ(favoriten.Count(), anzahl > 0 ? 2 : 0);
        EXPECT_EQ(orte.Count(), anzahl > 0 ? 1 : 0);
    }
}

TEST_P(BeideAblagen, LinienskizzenEigenschaftenHinUndZurueck) {
    TLinienskizzenEigenschaften quelle;
    quelle.Beschriftungsart = 2;
    quelle.Schriftart = "Times New Roman";
    quelle.Schriftgrosse = 8;
    quelle.Stadtgrenze = false;
    quelle.GroBraum = true;
    quelle.Kreisnamen = false;
    quelle.AusdruckFarbig = false;
    quelle.Rahmen = true;
    quelle.HStAbZOrder = 0;
    // With an empty prefix the names are just LinSkizz plus the field, so the prefix goes in front
    // of LinSkizz and not before an underscore.
    speicher_.Speichern(quelle, "");
    const char* keys[] = {"LinSkizzBeschriftungsart", "LinSkizzSchriftart", "LinSkizzSchriftgrosse",
                          "LinSkizzStadtgrenze",      "LinSkizzGroBraum",   "LinSkizzKreisnamen",
                          "LinSkizzAusdruckFarbig",   "LinSkizzRahmen",     "LinSkizzHStAbZOrder"};
    for (const char* key : keys) EXPECT_TRUE(speicher_.Vorhanden(key)) << key;
    EXPECT_EQ(speicher_.TextLesen("LinSkizzSchriftart"), "Times New Roman");
    // The bool GroBraum is stored as the integer 1.
    EXPECT_EQ(speicher_.ZahlLesen("LinSkizzGroBraum"), 1);

    TLinienskizzenEigenschaften ziel;
    speicher_.Laden(ziel, "");
    EXPECT_EQ(ziel.Beschriftungsart, 2);
    EXPECT_EQ(ziel.Schriftart, "Times New Roman");
    EXPECT_EQ(ziel.Schriftgrosse, 8);
    EXPECT_FALSE(ziel.Stadtgrenze);
    EXPECT_TRUE(ziel.GroBraum);
    EXPECT_FALSE(ziel.Kreisnamen);
    EXPECT_FALSE(ziel.AusdruckFarbig);
    EXPECT_TRUE(ziel.Rahmen);
    EXPECT_EQ(ziel.HStAbZOrder, 0);

    // Missing and unreadable values keep the current ones.
    speicher_.Text("X_LinSkizzSchriftgrosse", "groß");
    TLinienskizzenEigenschaften unveraendert;
    unveraendert.Schriftgrosse = 12;
    // With prefix X_ only an unreadable Schriftgrosse exists, so 12 stays and Schriftart keeps the
    // default Arial of a new object.
    speicher_.Laden(unveraendert, "X_");
    EXPECT_EQ(unveraendert.Schriftgrosse, 12);
    EXPECT_EQ(unveraendert.Schriftart, "Arial");
}

// Runs every BeideAblagen test once for each store, named by AblageName.
INSTANTIATE_TEST_SUITE_P(Benutzerzustand, BeideAblagen,
                         ::testing::Values(Ablage::Registry, Ablage::Optionsdatei), AblageName);

// --- history of viewed line timetables ---

TEST(FahrplanHistory, AddHaengtAnUndVerschiebtGleicheLinie) {
    TFahrplanHistory h;
    // On an empty history First and Last give nullptr.
    EXPECT_EQ(h.First(), nullptr);
    EXPECT_EQ(h.Last(), nullptr);
    h.Add("1H", 1, 3, 4);
    h.Add("2R", 1, 0, 0);
    h.Add("1H", 2, 0, 0);  // another traffic-day type is another plan
    EXPECT_EQ(Eintraege(h), (std::vector<std::string>{"1H/1", "2R/1", "1H/2"}));

    // The same line and type moves to the end with the new trip and stop position.
    h.Add("1H", 1, 8, 9);
    EXPECT_EQ(Eintraege(h), (std::vector<std::string>{"2R/1", "1H/2", "1H/1"}));
    EXPECT_EQ(h.Last()->FahrtNr, 8);
    EXPECT_EQ(h.Last()->HStPos, 9);
    // IndexOf compares the line case-sensitively, so 1h is not found.
    EXPECT_EQ(h.IndexOf("1H", 1), 2);
    EXPECT_EQ(h.IndexOf("1h", 1), -1);

    // An empty line only removes.
    h.Add("", 0, 0, 0);
    // The empty line removes nothing here, since no entry has an empty line, and adds nothing, so
    // the count stays 3.
    EXPECT_EQ(h.Count(), 3);

    h.Remove("2R", 1);
    h.Remove("9", 1);  // absent: nothing
    EXPECT_EQ(Eintraege(h), (std::vector<std::string>{"1H/2", "1H/1"}));
    EXPECT_EQ(h.First()->Linie, "1H");
    EXPECT_EQ(h.First()->VTag, 2);
}

// At most ten entries are kept; the eleventh Add drops the oldest at the front, leaving 2 to 11.
TEST(FahrplanHistory, HoechstensZehnDerAeltesteFaelltWeg) {
    TFahrplanHistory h;
    for (int i = 1; i <= 11; ++i) h.Add(std::to_string(i), 1, 0, 0);
    ASSERT_EQ(h.Count(), 10);
    EXPECT_EQ(h.First()->Linie, "2");
    EXPECT_EQ(h.Last()->Linie, "11");
}

TEST(FahrplanHistory, MoveUndAssign) {
    TFahrplanHistory h;
    for (const char* linie : {"A", "B", "C"}) h.Add(linie, 1, 0, 0);
    // Move takes the item out and puts it back at the target index: A B C becomes B C A, then
    // moving index 2 to 1 gives B A C.
    h.Move(0, 2);
    EXPECT_EQ(Eintraege(h), (std::vector<std::string>{"B/1", "C/1", "A/1"}));
    h.Move(2, 1);
    EXPECT_EQ(Eintraege(h), (std::vector<std::string>{"B/1", "A/1", "C/1"}));
    // Indices outside 0 to Count-1 throw EListError.
    EXPECT_THROW(h.Move(0, 3), EListError);
    EXPECT_THROW(h.Move(-1, 0), EListError);
    // After the throws UpdateCount is back to 0, so a failed Move leaves no update bracket open.
    EXPECT_EQ(h.UpdateCount(), 0);

    int aufrufe = 0;
    // The handler is set on h only; Assign into kopie must not call it, and the count of calls
    // stays 0.
    h.OnChange = [&](TFahrplanHistory&) { ++aufrufe; };
    TFahrplanHistory kopie;
    kopie.Add("X", 3, 0, 0);
    kopie.Assign(h);
    // Changing h after the copy must not reach kopie, so Assign copies the items themselves.
    h.GetItem(0)->FahrtNr = 99;
    EXPECT_EQ(Eintraege(kopie), Eintraege(h));
    EXPECT_EQ(kopie.GetItem(0)->FahrtNr, 0);
    EXPECT_FALSE(kopie.OnChange);  // the event stays with its holder
    EXPECT_EQ(aufrufe, 0);
}

// Each outer operation must call OnChange exactly once and pass the history that changed.
TEST(FahrplanHistory, OnChangeEinmalJeAeussererOperation) {
    TFahrplanHistory h;
    int aufrufe = 0;
    TFahrplanHistory* gemeldet = nullptr;
    h.OnChange = [&](TFahrplanHistory& history) {
        ++aufrufe;
        gemeldet = &history;
    };
    // Add removes, appends and drops inside one bracket.
    for (int i = 1; i <= 10; ++i) h.Add(std::to_string(i), 1, 0, 0);
    // Ten Adds give ten calls, one per Add.
    EXPECT_EQ(aufrufe, 10);
    EXPECT_EQ(gemeldet, &h);
    aufrufe = 0;
    h.Add("5", 1, 1, 1);    // a replace
    h.Add("neu", 1, 0, 0);  // an append that drops the oldest
    EXPECT_EQ(aufrufe, 2);

    struct Fall {
        const char* Name;
        std::function<void(TFahrplanHistory&)> Operation;
    };
    TFahrplanHistory andere;
    andere.Add("Z", 1, 0, 0);
    // Each operation fires once; the cases run in order on the same h, so Remove still finds neu
    // after Move, and Assign leaves the single Z entry for Clear to remove.
    const Fall faelle[] = {
        {"Move", [](TFahrplanHistory& x) { x.Move(0, 1); }},
        {"Remove", [](TFahrplanHistory& x) { x.Remove("neu", 1); }},
        {"Assign", [&](TFahrplanHistory& x) { x.Assign(andere); }},
        {"Clear", [](TFahrplanHistory& x) { x.Clear(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        aufrufe = 0;
        f.Operation(h);
        EXPECT_EQ(aufrufe, 1);
    }

    // Inside an outer bracket nothing fires until it ends.
    aufrufe = 0;
    // An outer BeginUpdate holds back every notification; the matching EndUpdate sends one call,
    // and UpdateCount ends at 0.
    h.BeginUpdate();
    h.Add("A", 1, 0, 0);
    h.Add("B", 1, 0, 0);
    h.Clear();
    EXPECT_EQ(aufrufe, 0);
    h.EndUpdate();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(h.UpdateCount(), 0);
}

TEST_F(RegistryImTemp, FahrplanHistoryHinUndZurueck) {
    TFahrplanHistory quelle;
    quelle.Add("U1H", 1, 5, 12);
    quelle.Add("S3R", 3, 0, 2);
    {
        TMyRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kZustandSchluessel, true));
        quelle.SaveToRegistry(reg, "FahrplanHistory");
    }
    TMyRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kZustandSchluessel, false));
    EXPECT_EQ(reg.ReadInteger("FahrplanHistory_Count"), 2);
    EXPECT_EQ(reg.ReadString("FahrplanHistory_0_Linie"), "U1H");
    EXPECT_EQ(reg.ReadInteger("FahrplanHistory_1_VTag"), 3);

    TFahrplanHistory ziel;
    // The old entry must go and OnChange must fire only once for the whole load.
    ziel.Add("alt", 1, 0, 0);
    int aufrufe = 0;
    ziel.OnChange = [&](TFahrplanHistory&) { ++aufrufe; };
    ziel.LoadFromRegistry(reg, "FahrplanHistory");
    EXPECT_EQ(aufrufe, 1);
    ASSERT_EQ(Eintraege(ziel), (std::vector<std::string>{"U1H/1", "S3R/3"}));
    EXPECT_EQ(ziel.GetItem(0)->FahrtNr, 5);
    EXPECT_EQ(ziel.GetItem(0)->HStPos, 12);
    EXPECT_EQ(ziel.GetItem(1)->HStPos, 2);
}

// Of the 25 stored entries only the first ten are read, and index 2 has an empty line and is
// skipped: L0, L1, L3 to L9.
TEST_F(RegistryImTemp, FahrplanHistoryMitAnzahl25LaedtHoechstensZehn) {
    {
        TMyRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kZustandSchluessel, true));
        reg.WriteInteger("H_Count", 25);
        for (int i = 0; i < 25; ++i)
            reg.WriteString("H_" + std::to_string(i) + "_Linie", i == 2 ? "" : "L" + std::to_string(i));
        reg.WriteInteger("K_Count", std::numeric_limits<std::int32_t>::max());
        reg.WriteString("K_0_Linie", "7");
    }
    TMyRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kZustandSchluessel, false));
    TFahrplanHistory h;
    h.LoadFromRegistry(reg, "H");
    ASSERT_EQ(h.Count(), 9);  // the first ten stored, without the one lacking a line
    EXPECT_EQ(h.First()->Linie, "L0");
    EXPECT_EQ(h.GetItem(2)->Linie, "L3");
    EXPECT_EQ(h.Last()->Linie, "L9");
    // Loading K replaces the nine entries; its count is extreme but only entry 0 exists, and with
    // no VTag stored it reads as 0.
    h.LoadFromRegistry(reg, "K");
    EXPECT_EQ(Eintraege(h), (std::vector<std::string>{"7/0"}));
}

// --- line-sketch properties ---

TEST(LinienskizzenEigenschaften, StandardwerteUndAssign) {
    TLinienskizzenEigenschaften e;
    // Defaults of a new object, which SetDefaults must restore below.
    EXPECT_EQ(e.Beschriftungsart, 1);
    EXPECT_EQ(e.Schriftart, "Arial");
    EXPECT_EQ(e.Schriftgrosse, 10);
    EXPECT_TRUE(e.Stadtgrenze);
    EXPECT_FALSE(e.GroBraum);
    EXPECT_TRUE(e.Kreisnamen);
    EXPECT_TRUE(e.AusdruckFarbig);
    EXPECT_FALSE(e.Rahmen);
    EXPECT_EQ(e.HStAbZOrder, 5);

    TLinienskizzenEigenschaften andere;
    andere.Beschriftungsart = 3;
    andere.Schriftart = "Verdana";
    andere.Schriftgrosse = 14;
    andere.Stadtgrenze = false;
    andere.GroBraum = true;
    andere.Kreisnamen = false;
    andere.AusdruckFarbig = false;
    andere.Rahmen = true;
    andere.HStAbZOrder = 2;
    // Assign copies all nine fields, each set away from its default.
    e.Assign(andere);
    EXPECT_EQ(e.Beschriftungsart, 3);
    EXPECT_EQ(e.Schriftart, "Verdana");
    EXPECT_EQ(e.Schriftgrosse, 14);
    EXPECT_FALSE(e.Stadtgrenze);
    EXPECT_TRUE(e.GroBraum);
    EXPECT_FALSE(e.Kreisnamen);
    EXPECT_FALSE(e.AusdruckFarbig);
    EXPECT_TRUE(e.Rahmen);
    EXPECT_EQ(e.HStAbZOrder, 2);

    e.SetDefaults();
    EXPECT_EQ(e.Schriftart, "Arial");
    EXPECT_TRUE(e.Stadtgrenze);
    EXPECT_EQ(e.HStAbZOrder, 5);
}

// --- check value of guarded texts ---

TEST(TextPruefsumme, Werte) {
    // length * 7 / 3, then per character (code - 32): squared at even positions, plain at odd ones.
    const std::pair<std::string, std::int32_t> faelle[] = {
        {"", 0},
        {"A", 2 + 33 * 33},
        {"AB", 4 + 33 * 33 + 34},
        {"\xFF", 2 + 223 * 223},  // codes above 127 count as 128..255
        {" !", 4 + 0 + 1},
        {"\x01\x01\x01", 7 + 31 * 31 - 31 + 31 * 31},
    };
    // For example, "A" gives 1*7/3 = 2 plus 33 squared = 1091, and three bytes of 1 give 7, then
    // -31 squared, -31 and -31 squared, which is 1898.
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(TextPruefsumme(text), erwartet) << text;
}

// Even a text of 100000 bytes of 0xFF stays positive and at most TextPruefsummeGrenze plus one
// square term of 223, while one changed letter or an extra space changes the value.
TEST(TextPruefsumme, LangeTexteBleibenBeschraenktUndAenderungenFallenAuf) {
    const std::string lang(100000, '\xFF');
    const std::int32_t wert = TextPruefsumme(lang);
    EXPECT_GT(wert, 0);
    EXPECT_LE(wert, TextPruefsummeGrenze + 223 * 223);
    const std::string adresse = "https://www.example.org/fahrplan";
    EXPECT_NE(TextPruefsumme(adresse), TextPruefsumme("https://www.example.com/fahrplan"));
    EXPECT_NE(TextPruefsumme(adresse), TextPruefsumme(adresse + " "));
    EXPECT_EQ(TextPruefsumme(adresse), TextPruefsumme(std::string(adresse)));
}
