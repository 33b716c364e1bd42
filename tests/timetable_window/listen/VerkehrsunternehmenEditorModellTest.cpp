// The operator editor's list without its window: the grid of VUNTERN.LST (sorted by VU on loading, ordinal
// and case-sensitive), the check of a typed short code, the report of a record without code, and the
// contact data copied to the clipboard.
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include "foundation/system/Text1252.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "timetable/linien/Betreiber.h"
#include "timetable_window/listen/VerkehrsunternehmenEditorModell.h"

namespace {

std::unique_ptr<TVerkehrsunternehmen> VU(const std::string& vu, const std::string& abk = {},
                                         const std::string& tel = {}, const std::string& email = {},
                                         const std::string& www = {}) {
    auto rec = std::make_unique<TVerkehrsunternehmen>();
    rec->VU = vu;
    rec->ABK = abk;
    rec->NAME = "Name " + vu;
    rec->TEL = tel;
    rec->EMAIL = email;
    rec->WWW = www;
    return rec;
}

// Reads the system clipboard back through QStringZuAnsi, so the copy tests can compare it with
// plain std::string values.
std::string Ablage() {
    return QStringZuAnsi(QGuiApplication::clipboard()->text());
}

// Writes four records into VUNTERN.LST in a temporary folder, in the unsorted order b, RVB, A_1,
// KBG, then loads that file into the model. Each test therefore starts from the loaded and sorted
// list.
class VerkehrsunternehmenModellTest : public ::testing::Test {
protected:
    void SetUp() override {
        TVerkehrsunternehmenListe liste;
        liste.Add(VU("b", "kl"));
        liste.Add(VU("RVB", "RVB"));
        liste.Add(VU("A_1", "A"));
        liste.Add(VU("KBG", "KBG"));
        liste.SaveToFile(pfad);
        modell.Laden(pfad);
    }
    TempOrdner ordner;
    // pfad is built from ordner, so ordner must stay declared above it: members are initialised in
    // declaration order.
    std::string pfad = ordner.Text() + "VUNTERN.LST";
    // The model is created with nullptr. GitterNachVUSortiert checks that Einstellungen stays
    // nullptr afterwards.
    TVerkehrsunternehmenEditorModell modell{nullptr};
};

}  // namespace

TEST_F(VerkehrsunternehmenModellTest, GitterNachVUSortiert) {
    EXPECT_EQ(modell.Titel, "Verkehrsunternehmen");
    EXPECT_EQ(modell.SpaltenAnzahl(), 10);
    EXPECT_EQ(modell.ZellText(1, 0), "Internes Kürzel");
    EXPECT_EQ(modell.ZellText(9, 0), "Homepage");
    std::vector<std::string> vu;
    // Column 1 holds the VU. Loading has sorted the rows ordinally, so they read A_1, KBG, RVB, b.
    for (int i = 0; i < modell.Tabelle->Count(); ++i) vu.push_back(modell.ZellenText(1, i));
    // Ordinal: digits and capitals before small letters.
    EXPECT_EQ(vu, (std::vector<std::string>{"A_1", "KBG", "RVB", "b"}));
    // After sorting, KBG is row 1, so its name column shows "Name KBG".
    EXPECT_EQ(modell.ZellenText(3, 1), "Name KBG");
    EXPECT_TRUE(modell.IstFett(2));
    EXPECT_FALSE(modell.IstFett(1));
    EXPECT_EQ(modell.Spaltenfarbe(3), clNone);
    // Row 4 is one past the last of the four records (rows 0 to 3), and it reads as empty.
    EXPECT_EQ(modell.ZellenText(1, 4), "");
    EXPECT_TRUE(modell.Aktiviert(TListenEditorBefehl::Sortieren));
    EXPECT_EQ(modell.Einstellungen, nullptr);

    // Row 3 is "b". Moving it up by one puts it at row 2. Sortieren then restores the VU order and
    // brings it back to row 3.
    modell.Index = 3;
    ASSERT_TRUE(modell.Verschieben(-1));
    EXPECT_EQ(modell.ZellenText(1, 2), "b");
    modell.Sortieren();
    EXPECT_EQ(modell.ZellenText(1, 3), "b");

    // A model that never loaded shows "<leer>" in column 1 of row 0 and nothing in the other
    // columns, and sorting is disabled.
    TVerkehrsunternehmenEditorModell leer(nullptr);
    EXPECT_EQ(leer.ZellenText(1, 0), "<leer>");
    EXPECT_EQ(leer.ZellenText(2, 0), "");
    EXPECT_FALSE(leer.Aktiviert(TListenEditorBefehl::Sortieren));
}

TEST_F(VerkehrsunternehmenModellTest, PruefungMeldetFehlendesKuerzel) {
    // Clears the VU of the record at index 3 ("b" after sorting). The message counts records from
    // 1, hence "4. Datensatz", and it points at that same record.
    static_cast<TVerkehrsunternehmen*>(modell.Tabelle->Items(3))->VU = "";
    ModalAntworter antworter(mrOk);
    modell.PlausibilitaetPruefen();
    ASSERT_FALSE(modell.Meldungen.empty());
    EXPECT_EQ(modell.Meldungen[0].Text, "Warnung: 4. Datensatz hat kein internes Kürzel.");
    EXPECT_EQ(modell.Meldungen[0].Datensatz, modell.Tabelle->Items(3));
}

// Each case gives the input, whether it is accepted, and the code it becomes. Surrounding blanks
// are trimmed and letters upper-cased, so " ab_1 " becomes "AB_1". A hyphen, an inner space or "ä"
// rejects the input. Blank input becomes "" and is accepted.
TEST(VerkehrsunternehmenEingabe, KuerzelWirdGeprueft) {
    const struct {
        const char* Eingabe;
        bool Ok;
        const char* Kuerzel;
    } faelle[] = {
        {" ab_1 ", true, "AB_1"}, {"ab-1", false, "AB-1"}, {"Zä", false, "Zä"},
        {"", true, ""},           {"   ", true, ""},       {"A B", false, "A B"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(VerkehrsunternehmenKuerzel(f.Eingabe), f.Kuerzel) << f.Eingabe;
        TVerkehrsunternehmen vu;
        vu.VU = "ALT";
        vu.NAME = "alt";
        // Every case starts from a fresh record with VU "ALT" and NAME "alt", so a rejected input
        // shows as both fields left unchanged.
        TVerkehrsunternehmenEingabe e = VerkehrsunternehmenEingabeAnzeigen(vu);
        e.VU = f.Eingabe;
        e.Name = "neu";
        e.EMail = "x@y.example";
        // The responder answers every modal with OK and records it. An accepted input raises no
        // request; a rejected one raises exactly one error message.
        ModalAntworter antworter(mrOk);
        EXPECT_EQ(VerkehrsunternehmenEingabeUebernehmen(e, vu), f.Ok) << f.Eingabe;
        if (f.Ok) {
            EXPECT_TRUE(antworter.Anfragen.empty());
            EXPECT_EQ(vu.VU, f.Kuerzel);
            EXPECT_EQ(vu.NAME, "neu");
            EXPECT_EQ(vu.EMAIL, "x@y.example");
        } else {
            ASSERT_EQ(antworter.Anfragen.size(), 1u);
            EXPECT_EQ(
                antworter.Anfragen[0].Text,
                "Das Kürzel enthält nicht erlaubte Zeichen.\r\rDas Kürzel darf nur die Buchstaben A bis Z, "
                "die Ziffern 0 bis 9 und Unterstriche enthalten.");
            EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
            EXPECT_EQ(vu.VU, "ALT");
            EXPECT_EQ(vu.NAME, "alt");
        }
    }
}

TEST(VerkehrsunternehmenAngabe, KopiertOderMeldetFehlende) {
    // Spaces, parentheses and hyphens are dropped while the digits and the plus sign stay: "+49
    // (0511) 123-45" becomes "+49051112345".
    EXPECT_EQ(TelefonnummerZiffern("+49 (0511) 123-45"), "+49051112345");
    const std::unique_ptr<TVerkehrsunternehmen> vu =
        VU("RVB", "RVB", "+49 (0511) 123-45", "info@rvb.example", "www.rvb.example");
    ModalAntworter antworter(mrOk);
    EXPECT_TRUE(VerkehrsunternehmenAngabeKopieren(*vu, TVerkehrsunternehmenAngabe::Telefon));
    EXPECT_EQ(Ablage(), "+49051112345");
    EXPECT_TRUE(VerkehrsunternehmenAngabeKopieren(*vu, TVerkehrsunternehmenAngabe::EMail));
    EXPECT_EQ(Ablage(), "info@rvb.example");
    EXPECT_TRUE(VerkehrsunternehmenAngabeKopieren(*vu, TVerkehrsunternehmenAngabe::Homepage));
    EXPECT_EQ(Ablage(), "www.rvb.example");
    EXPECT_TRUE(antworter.Anfragen.empty());

    // A number without a digit counts as none.
    const std::unique_ptr<TVerkehrsunternehmen> leer = VU("KBG", "KBG", "(keine) -", "", "");
    // Each missing entry gives one error that names it between #BBB and #bbb. The clipboard still
    // holds the homepage copied above, which shows that a failed copy leaves it untouched.
    const std::pair<TVerkehrsunternehmenAngabe, const char*> faelle[] = {
        {TVerkehrsunternehmenAngabe::EMail, "keine E-Mail-Adresse"},
        {TVerkehrsunternehmenAngabe::Homepage, "keine Homepage"},
        {TVerkehrsunternehmenAngabe::Telefon, "keine Telefonnummer"},
    };
    for (const auto& [angabe, text] : faelle) {
        // The requests are cleared for each case, so the size check counts only that case's
        // message.
        antworter.Anfragen.clear();
        EXPECT_FALSE(VerkehrsunternehmenAngabeKopieren(*leer, angabe));
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text,
                  std::string("Für dieses Verkehrsunternehmen ist #BBB") + text + "#bbb eingetragen.");
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
        EXPECT_EQ(Ablage(), "www.rvb.example");
    }
}
