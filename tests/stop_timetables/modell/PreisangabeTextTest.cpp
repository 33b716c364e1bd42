// The fare text of a route-column row from a fare code, by the kind of fare data the settings choose,
// on a small fare table written with the table's own writer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "settings/ablage/Versionsdaten.h"
#include "stop_timetables/modell/PreisangabeText.h"
#include "tests/common/TempOrdner.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/linien/Linien.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/tarif/Fahrpreise.h"

namespace {

struct TPreisZeile {
    int Periode;
    const char* Stufe;
    double Preis;
    const char* Taste;
};

// Period 3: levels "3", "2", the express supplement "Z13", the A15 supplement (no key) and a level "14"
// with a negative price; level "8" has no row. Period 5: level "20".
const TPreisZeile PreisZeilen[] = {
    {3, "Stand", 0, ""},  {3, "3", 1.90, "A"},   {3, "2", 1.60, "K"},  {3, "Z13", 1.20, "Z"},
    {3, "A15", 0.50, ""}, {3, "14", -2.50, "N"}, {5, "20", 3.10, "G"},
};

// Lines: B11 a city bus, X7 an express bus, and the A15 line (the table's placeholder) as an express bus.
class PreisangabeTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        TFahrpreise schreiben;
        for (const TPreisZeile& z : PreisZeilen) {
            auto rec = std::make_unique<TQDSFahrpreis>();
            rec->TARIFSYS = TFahrpreise::Tarifsystem;
            rec->TARIFPER = z.Periode;
            rec->QDSTUFE = z.Stufe;
            rec->EXTSTUFE = z.Stufe;
            rec->TASTE = z.Taste;
            rec->PREIS = z.Preis;
            schreiben.Add(std::move(rec));
        }
        schreiben.SaveToFile(ordner.Text() + TFahrpreise::DateiName);
        preise.AusListenordnerLaden(ordner.Text());
        ASSERT_EQ(preise.Count(), static_cast<int>(std::size(PreisZeilen)));

        a15Linie = std::string(A15ZuschlagLinien[0]);
        ordner.Schreiben("LINIEN.LST", "LINIE;EXTLIN;VMITTEL\r\nB11;;11\r\nX7;;7\r\n" + a15Linie + ";;7\r\n");
        liste.Load(ordner.Text() + "LINIEN.LST");
        vorher = Linienliste;
        Linienliste = &liste;
    }
    void TearDown() override { Linienliste = vorher; }

    TempOrdner ordner;
    TFahrpreise preise;
    TLinienliste liste;
    TLinienliste* vorher = nullptr;
    std::string a15Linie;
};

struct TFall {
    int Code;
    std::int32_t Art;
    const char* Linie;  // nullptr: the A15 line
    int Periode;
    const char* Text;
};

TEST_F(PreisangabeTextTest, TextNachArtDerPreisangabe) {
    const TFall faelle[] = {
        // each kind for a plain level on a city bus
        {1, PreisangabePreisbereiche, "B11", 3, "A"},
        {1, PreisangabeFahrpreise, "B11", 3, "1,90"},
        {1, PreisangabePreisstufe, "B11", 3, "3"},
        {1, PreisangabeTarifgebiet, "B11", 3, "RUR"},
        // the express supplement of the code on an express bus, in every kind
        {4, PreisangabePreisstufe, "B11", 3, "2"},
        {4, PreisangabePreisstufe, "X7H", 3, "2+Z13"},
        {4, PreisangabeFahrpreise, "X7H", 3, "2,80"},
        {4, PreisangabePreisbereiche, "X7H", 3, "K+Z"},
        // a code without an express supplement stays plain on an express bus
        {1, PreisangabePreisstufe, "X7", 3, "3"},
        // the A15 supplement, after the express one
        {1, PreisangabePreisstufe, nullptr, 3, "3+A15"},
        {4, PreisangabePreisstufe, nullptr, 3, "2+Z13+A15"},
        {1, PreisangabeFahrpreise, nullptr, 3, "2,40"},
        {1, PreisangabePreisbereiche, nullptr, 3, ""},  // A15 has no key
        // a negative price shows nothing, the level and its key still show
        {11, PreisangabeFahrpreise, "B11", 3, ""},
        {11, PreisangabePreisstufe, "B11", 3, "14"},
        {11, PreisangabePreisbereiche, "B11", 3, "N"},
        // a level without a row in the period
        {3, PreisangabeFahrpreise, "B11", 3, ""},
        {3, PreisangabePreisbereiche, "B11", 3, ""},
        {4, PreisangabeFahrpreise, "B11", 5, ""},
        // the level of a code depends on the period
        {8, PreisangabePreisstufe, "B11", 3, "10"},
        {8, PreisangabePreisstufe, "B11", 5, "20"},
        {8, PreisangabeFahrpreise, "B11", 5, "3,10"},
        // a code without a fare level gives nothing in any kind
        {0, PreisangabePreisstufe, "B11", 3, ""},
        {0, PreisangabeTarifgebiet, "B11", 3, ""},
        {16, PreisangabeTarifgebiet, "X7", 3, ""},
        // kinds the settings do not know
        {1, 4, "B11", 3, ""},
        {1, -1, "B11", 3, ""},
    };
    const TVersionsdaten version;
    for (const TFall& f : faelle) {
        const std::string linie = f.Linie ? f.Linie : a15Linie;
        EXPECT_EQ(PreisangabeText(f.Code, f.Art, linie, preise, f.Periode, version), f.Text)
            << "Code " << f.Code << ", Art " << f.Art << ", Linie " << linie << ", Periode " << f.Periode;
    }
}

TEST_F(PreisangabeTextTest, TarifgebietNachAusgabe) {
    struct TAusgabe {
        std::uint8_t RUR, QKB, ZOLA;
        const char* Text;
    };
    const TAusgabe ausgaben[] = {
        {1, 0, 0, "RUR"}, {0, 1, 0, "RUR"}, {0, 0, 1, "RUR"}, {1, 1, 1, "RUR"}, {0, 0, 0, ""},
    };
    for (const TAusgabe& a : ausgaben) {
        TVersionsdaten version;
        version.RURAusgabe = a.RUR;
        version.QKBAusgabe = a.QKB;
        version.ZOLAAusgabe = a.ZOLA;
        // other edition flags do not count
        version.TelviraAusgabe = 1;
        EXPECT_EQ(PreisangabeText(1, PreisangabeTarifgebiet, "B11", preise, 3, version), a.Text)
            << int(a.RUR) << int(a.QKB) << int(a.ZOLA);
    }
}

}  // namespace
