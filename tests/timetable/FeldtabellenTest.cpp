// Record lines of the list tables read and written back through their field tables: a line gives the same
// text again, and so does a copy of its record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/text/Codepage.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/linien/FahrtenTeilstrecken.h"
#include "timetable/umsteigen/StreckenAbkurzungen.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"
#include "timetable/umsteigen/Umsteigeknoten.h"

namespace {

struct TZeilenFall {
    const char* name;
    std::function<std::unique_ptr<TQDSRec>()> erzeugen;
    std::string kopf;
    std::string zeile;
};

std::string Schreiben(const TQDSRec& rec, const TMyStringList& kopf) {
    TMyStringList werte;
    rec.WriteFields(werte, kopf);
    return werte.GetTableLine();
}

TEST(Feldtabellen, ZeileUndKopieGebenDenselbenText) {
    const std::vector<TZeilenFall> faelle = {
        // Every column away from its default; the texts in the DOS code page.
        {"Fußnote", [] { return std::make_unique<TFussnote>(); },
         "FN;BU;FFF;FMF;FSA;FSO;FARBEFG;ST1;VH1;BH1;ST2;VH2;BH2;PER;TEXT;SPECTEXT",
         "7;K;2;11;12;-1;4;~ 1 & ( 2 ! 3 );100;200;-5;300;400;9;" + AnsiZuOem("Fährt nicht am 24.12.") + ";" +
             AnsiZuOem("Spezial ä")},
        // Columns in another order, one unknown column (written empty), the expressions not negated.
        {"Fußnote, andere Spalten", [] { return std::make_unique<TFussnote>(); }, "TEXT;ST2;X;FN;BU",
         "nur Sa;1 ( 2 );;3;"},
        {"Streckenabkürzung", [] { return std::make_unique<TStreckenAbkurzung>(); }, "ABKSTR;LINIE1;LINIE2",
         "R7 T2 510;R7;510"},
        {"Fahrten-Teilstrecke", [] { return std::make_unique<TFahrtenTeilstrecke>(); }, "LIN;EXTLIN;HSTFLG",
         "510;510 511;10 11 -12 13"},
        {"Umsteigeknoten", [] { return std::make_unique<TUmsteigeknotenRec>(); }, "UHST;ZHST", "100;101 102"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TMyStringList kopf;
        kopf.SetTableLine(fall.kopf);
        TMyStringList werte;
        werte.SetTableLine(fall.zeile);
        auto rec = fall.erzeugen();
        rec->ReadFields(werte, kopf);
        EXPECT_EQ(Schreiben(*rec, kopf), fall.zeile);

        auto kopie = rec->NeuesExemplar(0, nullptr);
        kopie->Assign(*rec);
        EXPECT_EQ(Schreiben(*kopie, kopf), fall.zeile);
        EXPECT_TRUE(kopie->Equals(*rec));
    }
}

// The negation flags live in the ST1 and ST2 columns: a copy takes them over, a comparison sees them.
TEST(Feldtabellen, FussnoteKopiertUndVergleichtDieVerneinung) {
    TFussnote a;
    a.FN = 3;
    BetriebstageTextLesen("~2", a.ST2, a.Negation2);
    TFussnote b;
    b.Assign(a);
    EXPECT_TRUE(b.Negation2);
    EXPECT_TRUE(b.Equals(a));
    b.Negation2 = false;
    EXPECT_FALSE(b.Equals(a));
}

// The transfer-time increase has no columns: a copy takes its three fields, a line reads and writes nothing.
TEST(Feldtabellen, UmsteigezeitErhoehungOhneSpalten) {
    TUmstZeitErhohung a;
    a.HSt = 12;
    a.Name = "Markt";
    a.Minuten = TUmstZeitErhohung::KeinUmstieg;
    TUmstZeitErhohung b;
    b.Assign(a);
    EXPECT_EQ(b.HSt, 12);
    EXPECT_EQ(b.Name, "Markt");
    EXPECT_EQ(b.Minuten, TUmstZeitErhohung::KeinUmstieg);

    TMyStringList kopf;
    kopf.SetTableLine("HSt;Name;;Minuten");
    TMyStringList werte;
    werte.SetTableLine("1;x;2;3");
    b.ReadFields(werte, kopf);
    EXPECT_EQ(b.HSt, 0);
    EXPECT_EQ(b.Name, "");
    EXPECT_EQ(b.Minuten, 0);
    EXPECT_EQ(Schreiben(a, kopf), ";;;");
}

}  // namespace
