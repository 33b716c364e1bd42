// The sample's special-character table on the program's own fonts, as the program has them after its
// start: every symbol number draws a glyph of its symbol font of its own, the symbol texts give their
// codes, a journey printout embeds the symbol fonts and shows no substitutes; without the font files the
// same texts are the substitutes and the printout names no symbol font.
#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGlyphRun>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QRawFont>
#include <filesystem>
#include <map>
#include <set>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/EnhString.h"
#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/druck/TmpFont.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Datum.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/KopflosSuche.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/linien/Linien.h"

namespace fs = std::filesystem;

namespace {

// The symbol numbers the printouts, windows and timetables of the system draw.
std::set<int> Repertoire() {
    std::set<int> n;
    auto bereich = [&n](int von, int bis) {
        for (int i = von; i <= bis; ++i) n.insert(i);
    };
    bereich(1, 31);  // numbers 1-20, footnote letters 21-29, the arrow 30 and the dash 31
    for (int i : {33, 36, 113, 114, 115, 490, 491}) n.insert(i);
    bereich(40, 77);    // digits, letters, hyphen, filler
    bereich(80, 91);    // modes, bus sign, bicycle, step-free
    bereich(101, 105);  // line signs S1-S5, S10, S11, S20-S22, S31-S34, U1-U3, A1-A4, R10-R70, R11-R51
    bereich(110, 111);
    bereich(120, 122);
    bereich(131, 134);
    bereich(161, 163);
    bereich(181, 184);
    bereich(201, 207);
    bereich(211, 215);
    bereich(140, 148);  // frame ends and the bar
    bereich(240, 241);
    bereich(243, 254);
    bereich(280, 317);  // inverse digits, letters, hyphen, filler
    bereich(320, 328);  // inverse modes
    bereich(380, 388);  // inverse frame ends and bar
    for (int s : {101, 102, 103, 104, 105, 110, 111, 120, 121, 122, 131, 132, 133, 134, 161, 162, 163,
                  181, 182, 183, 184, 201, 202, 203, 204, 205, 206, 207, 211, 212, 213, 214, 215})
        n.insert(s + 240);  // inverse line signs
    return n;
}

// Bases whose inverse form is the base number + 240.
bool HatInverseForm(int n) {
    return (n >= 40 && n <= 77) || (n >= 80 && n <= 88) || (n >= 140 && n <= 148) || (n >= 101 && n <= 215);
}

constexpr int kBildBreite = 140, kBildHoehe = 70, kGrundlinie = 50, kPixel = 40;

void Vorbereiten(TCanvas& leinwand, TEnhCanvas& canvas, int pixel = kPixel) {
    leinwand.Font.Name = "Arial";
    leinwand.Font.Height = -pixel;
    leinwand.Font.Color = clBlack;
    leinwand.Brush = TBrush{clWhite, bsClear};
    canvas.SetDefaults(&leinwand.Font, &leinwand.Brush);
    canvas.SetTextAlign(TA_LEFT | TA_BASELINE);
}

// The symbol drawn through the table as every canvas draws it.
QImage SymbolBild(TSpecialCharacters& tabelle, int nummer) {
    QImage bild(kBildBreite, kBildHoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        TCanvas leinwand(&bild);
        TEnhCanvas canvas(&leinwand, &tabelle);
        Vorbereiten(leinwand, canvas);
        tabelle.Draw(&canvas, 10, kGrundlinie, nummer);
        leinwand.End();
    }
    return bild;
}

// The font the canvas takes for a symbol's face, at the size of the symbols drawn above.
QFont SymbolFont(const TSpecialCharacter& z) {
    QFont f(QtSchriftName(z.FontName()));
    f.setPixelSize(kPixel);
    return f;
}

// The font's missing-glyph box at the same place.
QImage FehlzeichenBild(const QFont& font) {
    QImage bild(kBildBreite, kBildHoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const QRawFont roh = QRawFont::fromFont(font);
    QGlyphRun lauf;
    lauf.setRawFont(roh);
    lauf.setGlyphIndexes({0});
    lauf.setPositions({QPointF(0, 0)});
    QPainter p(&bild);
    p.setPen(Qt::black);
    p.drawGlyphRun(QPointF(10, kGrundlinie), lauf);
    return bild;
}

int Tinte(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 160;
    return n;
}

QByteArray Fingerabdruck(const QImage& bild) {
    return QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes()),
        QCryptographicHash::Sha1);
}

// The sample as the program has it after its start: loaded, and its fonts installed as the main window
// installs them.
class SymbolSchriftenBeispielTest : public ::testing::Test {
protected:
    explicit SymbolSchriftenBeispielTest(const fs::path& ordner = BeispielVorlage()) : beispiel(ordner) {
        meldung = ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false);
    }

    // A journey of the sample: Rabenwald Hbf to Forsthaus Eichengrund on Wednesday 11.3.2026 at 7:00, by
    // the R-Bahn R7 and the bus 520.
    std::unique_ptr<TFahrt> SampleFahrt() {
        TPlanerUmgebung umgebung;
        PlanerUmgebungBinden(umgebung);
        TFahrtwunsch wunsch(&umgebung);
        wunsch.Start->Kategorie = 1;
        wunsch.Start->Nummer = 1;
        wunsch.Ziel->Kategorie = 1;
        wunsch.Ziel->Nummer = 30;
        wunsch.Zeit1 = wunsch.Zeit2 = 700;
        wunsch.Fahrttag.Datum = DatumKodieren(2026, 3, 11);
        wunsch.Fahrttag.AusKalenderLaden(umgebung);
        KopflosSuche suche(umgebung, wunsch);
        const TPumpFunktion altePumpe = EreignisPumpeSetzen([] {});
        suche.Suche.Suchen(0, false);
        EreignisPumpeSetzen(altePumpe);
        if (suche.Fahrten.Count() == 0) return nullptr;
        return suche.Fahrten.GetItem(0)->Clone();
    }

    BeispielGlobaleObjekte beispiel;
    std::string meldung;
};

// The same system without its font files.
class OhneSchriftdateienTest : public SymbolSchriftenBeispielTest {
protected:
    static fs::path OhneSchriften(const QTemporaryDir& ordner) {
        const fs::path p(ordner.path().toStdString());
        BeispielKopieren(p);
        for (const char* d : {"OPNVSY.TTF", "OPNVSY2.TTF", "QDZEICH.TTF"}) fs::remove(p / "SYSTEM" / d);
        return p;
    }
    static QTemporaryDir& Ordner() {
        static QTemporaryDir ordner;
        return ordner;
    }
    OhneSchriftdateienTest() : SymbolSchriftenBeispielTest(OhneSchriften(Ordner())) {}
};

// Prints the journey onto an A4 page of a PDF file, as the print tray prints it.
void AlsPdf(TFahrt& fahrt, const QString& pfad) {
    QPdfWriter pdf(pfad);
    pdf.setResolution(300);
    TCanvas c(&pdf);
    TEnhCanvas ec(&c, SpecialCharacters);
    TPrintData d;
    d.Init(ec, pdf.height(), pdf.width());
    d.Y = d.FrameTop + 2 * d.LineHeight;
    fahrt.Drucken(d, true);
}

}  // namespace

TEST_F(SymbolSchriftenBeispielTest, NachDemStartSindDieSchriftenBereit) {
    EXPECT_EQ(meldung, "");
    ASSERT_TRUE(TmpFont1->Installed && TmpFont2->Installed && TmpFont3->Installed);
    EXPECT_TRUE(SymbolSchriftenBereit());
    EXPECT_EQ(SonderzeichenText(244), "#244");
    // Flattened, the table's substitute texts stand in for the symbols.
    EXPECT_EQ(EnhStringToPlainText("12,50 #244", SpecialCharacters), "12,50 EUR");
    EXPECT_EQ(EnhStringToPlainText("#027 #083 #326", SpecialCharacters), "A <B> (R)");
}

TEST_F(SymbolSchriftenBeispielTest, DasRepertoireIstVollstaendig) {
    std::set<int> fehlt = Repertoire();
    for (int i = 0; i < SpecialCharacters->Count(); ++i) fehlt.erase(SpecialCharacters->Items(i)->Number);
    EXPECT_TRUE(fehlt.empty()) << "es fehlt zum Beispiel " << (fehlt.empty() ? 0 : *fehlt.begin());
    // Each number once, each with a substitute text for plain text.
    std::set<int> gesehen;
    for (int i = 0; i < SpecialCharacters->Count(); ++i) {
        const TSpecialCharacter& z = *SpecialCharacters->Items(i);
        EXPECT_TRUE(gesehen.insert(z.Number).second) << z.Number;
        EXPECT_FALSE(z.ReplacementText.empty()) << z.Number;
        EXPECT_FALSE(z.Name.empty()) << z.Number;
    }
    // Where the symbol texts know a substitute, the table has the same.
    for (int n : {30, 76, 80, 83, 86, 90, 91, 101, 140, 244, 245, 326, 341, 491, 7})
        EXPECT_EQ(SpecialCharacters->ReplacementText(n), SonderzeichenErsatz(n)) << n;
}

// Every symbol number of the table, drawn as the canvas draws it: a glyph of the symbol font the table
// names (not a fallback font's), not empty, not the font's missing-glyph box, and unlike every other
// symbol; an inverse form carries more ink than its base.
TEST_F(SymbolSchriftenBeispielTest, JedesSymbolZeichnetSeineEigeneGlyphe) {
    TSpecialCharacters& tabelle = *SpecialCharacters;
    ASSERT_GT(tabelle.Count(), 200);
    std::map<QByteArray, int> bilder;
    std::map<int, int> tinte;
    for (int i = 0; i < tabelle.Count(); ++i) {
        const TSpecialCharacter& z = *tabelle.Items(i);
        const std::string schrift = z.FontName();
        EXPECT_TRUE(schrift == SymbolSchriftName || schrift == SymbolSchrift2Name)
            << z.Number << " " << schrift;
        const QFont font = SymbolFont(z);
        const QRawFont roh = QRawFont::fromFont(font);
        EXPECT_EQ(QStringZuAnsi(roh.familyName()), schrift) << z.Number;
        const QString zeichen = AnsiZuQString(std::string(1, static_cast<char>(z.CharCode)));
        EXPECT_TRUE(roh.supportsCharacter(zeichen.at(0))) << z.Number;

        const QImage bild = SymbolBild(tabelle, z.Number);
        tinte[z.Number] = Tinte(bild);
        EXPECT_GT(tinte[z.Number], 20) << z.Number;
        EXPECT_NE(Fingerabdruck(bild), Fingerabdruck(FehlzeichenBild(font))) << z.Number;
        const auto [stelle, neu] = bilder.emplace(Fingerabdruck(bild), z.Number);
        EXPECT_TRUE(neu) << "Symbol " << z.Number << " sieht aus wie Symbol " << stelle->second;
    }
    for (const auto& [n, t] : tinte) {
        if (HatInverseForm(n) && tinte.count(n + 240)) {
            EXPECT_GT(tinte[n + 240], t) << n;
        }
    }
    // The coloured variants draw the glyph of their base in their own colour.
    const QImage rolli = SymbolBild(tabelle, 491);
    bool blau = false;
    for (int y = 0; y < rolli.height() && !blau; ++y)
        for (int x = 0; x < rolli.width() && !blau; ++x) {
            const QColor c = rolli.pixelColor(x, y);
            blau = c.blue() > 120 && c.red() < 60;
        }
    EXPECT_TRUE(blau);
}

// The codes of the line symbols: FORM 0 frames with "[" and "]", FORM 11 with "(" and ")" in the inverse
// forms; a two-character number has a filler on each side. Each code draws from a symbol font.
TEST_F(SymbolSchriftenBeispielTest, LiniensymboleAusDenSchriften) {
    TempOrdner tmp;
    tmp.Schreiben("LINIEN.LST",
                  "LINIE;EXTLIN;VMITTEL;FARBE;FARBE2;FORM;SPECSYMB\r\n"
                  "12;;11;161;15;0;-1\r\n13;;11;161;15;11;-1\r\nS3;;2;152;15;1;103\r\n");
    TLinienliste liste;
    liste.Load(tmp.Text() + "LINIEN.LST");
    TLinienliste* vorher = Linienliste;
    Linienliste = &liste;
    EXPECT_EQ(LinienSymbolText("12", false, false, 0, 0), "#140#077#041#042#077#141");
    EXPECT_EQ(LinienSymbolText("13", false, false, 0, 0), "#382#317#281#283#317#383");
    EXPECT_EQ(LinienSymbolText("S3", false, false, 0, 0), "#103");
    EXPECT_EQ(LinienSymbolText("S3", true, false, 0, 0), "#343");
    Linienliste = vorher;
    for (int n : {140, 77, 41, 42, 141, 382, 317, 281, 283, 383, 103, 343}) {
        const TSpecialCharacter* z = SpecialCharacters->FindByNumber(n);
        ASSERT_NE(z, nullptr) << n;
        EXPECT_TRUE(z->SymbolFontName == SymbolSchriftName || z->SymbolFontName == SymbolSchrift2Name) << n;
    }
    // The pieces of one band share their widths, so that framed numbers line up in columns.
    QImage bild(10, 10, QImage::Format_RGB32);
    TCanvas c(&bild);
    TEnhCanvas canvas(&c, SpecialCharacters);
    Vorbereiten(c, canvas, 50);  // a size at which every advance is a whole number of pixels
    EXPECT_EQ(canvas.EnhTextWidth("#140#077#041#042#077#141"), canvas.EnhTextWidth("#144#045#042#048#145"));
    EXPECT_EQ(canvas.EnhTextWidth("#380#077#077#041#077#077#381"),
              canvas.EnhTextWidth("#142#045#042#048#143"));
    c.End();
}

// The same texts with and without the font files.
struct TSymbolFall {
    const char* Name;
    std::string (*Text)();
    const char* MitSchriften;
    const char* OhneSchriften;
};

const TSymbolFall kSymbolFaelle[] = {
    {"Euro", [] { return SonderzeichenText(244); }, "#244", "EUR"},
    {"RBahnInvers", [] { return VerkehrsmittelSymbolText(4, true, false, 0, 0); }, "#326", "(R)"},
    {"Bus", [] { return VerkehrsmittelSymbolText(6, false, false, 0, 0); }, "#083", "<B>"},
    {"Nummer", [] { return NummerSymbolText(7); }, "#007", "(7)"},
    {"Nummer25", [] { return NummerSymbolText(25); }, "#042#045", "(25)"},
    {"Fussnotenbuchstabe", [] { return BuchstabeSymbolText('b'); }, "#140#042#141", "[b]"},
    {"SBahnHalt", [] { return BahnSymboleEinfuegenStandard("S-Rabenwald,Hbf", false, false); },
     "#081 Rabenwald, Hbf", "S-Rabenwald, Hbf"},
    {"Fahrrad", [] { return SonderzeichenText(90); }, "#090", "(F)"},
};

class SymbolTexteMitSchriften : public SymbolSchriftenBeispielTest,
                                public ::testing::WithParamInterface<TSymbolFall> {};
class SymbolTexteOhneSchriften : public OhneSchriftdateienTest,
                                 public ::testing::WithParamInterface<TSymbolFall> {};

TEST_P(SymbolTexteMitSchriften, Codes) {
    ASSERT_TRUE(SymbolSchriftenBereit());
    EXPECT_EQ(GetParam().Text(), GetParam().MitSchriften);
}

TEST_P(SymbolTexteOhneSchriften, Ersatztexte) {
    EXPECT_EQ(meldung, "");  // missing files are no error
    ASSERT_GT(SpecialCharacters->Count(), 0);
    EXPECT_FALSE(SymbolSchriftenBereit());
    EXPECT_EQ(GetParam().Text(), GetParam().OhneSchriften);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, SymbolTexteMitSchriften, ::testing::ValuesIn(kSymbolFaelle),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(Tabelle, SymbolTexteOhneSchriften, ::testing::ValuesIn(kSymbolFaelle),
                         [](const auto& info) { return std::string(info.param.Name); });

// The journey printed to PDF: the symbol fonts are embedded and the substitutes are gone; the page is kept
// as a picture. Without the fonts the same printout shows the substitutes and names no symbol font.
TEST_F(SymbolSchriftenBeispielTest, FahrtAlsPdfMitEingebettetenSymbolschriften) {
    ASSERT_TRUE(SymbolSchriftenBereit());
    const auto fahrt = SampleFahrt();
    ASSERT_NE(fahrt, nullptr);
    QTemporaryDir ordner;
    const QString mit = ordner.filePath(QStringLiteral("mit.pdf"));
    AlsPdf(*fahrt, mit);
    EXPECT_TRUE(PdfEingebetteteSchriften(mit).contains("OPNVSymbole"))
        << Ausfuehren(QStringLiteral("pdffonts"), {mit});
    const std::string text =
        Ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), mit, QStringLiteral("-")});
    EXPECT_NE(text.find("Rabenwald Hbf"), std::string::npos) << text;
    for (const char* ersatz : {"(R)", "<B>", "[U]", "(S)"})
        EXPECT_EQ(text.find(ersatz), std::string::npos) << ersatz;

    const QString prefix = BildDatei("fahrt_symbole_pdf");
    Ausfuehren(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-f"), QStringLiteral("1"),
                QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), mit, prefix});
    const QImage seite(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(seite.isNull());
    EXPECT_GT(Tinte(seite), 2000);

    // Without the symbol fonts: the substitutes, and no symbol font in the file.
    TmpFont1->Remove();
    TmpFont2->Remove();
    ASSERT_FALSE(SymbolSchriftenBereit());
    const QString ohne = ordner.filePath(QStringLiteral("ohne.pdf"));
    AlsPdf(*fahrt, ohne);
    EXPECT_EQ(Ausfuehren(QStringLiteral("pdffonts"), {ohne}).find("OPNVSymbole"), std::string::npos);
    const std::string ersatzText = Ausfuehren(QStringLiteral("pdftotext"), {ohne, QStringLiteral("-")});
    EXPECT_NE(ersatzText.find("(R)"), std::string::npos) << ersatzText;
    EXPECT_NE(ersatzText.find("<B>"), std::string::npos) << ersatzText;
}

// The pictures the HTML variant names ("../symbols/" + name + "_96px.png") lie in the sample's "symbols"
// folder: 96 pixels square, the sign light on its coloured body, transparent around it.
TEST_F(SymbolSchriftenBeispielTest, BilderDerHtmlSeiten) {
    for (const char* halt : {"U-Mitte", "S-Mitte", "A-Mitte"}) {
        const std::string html = BahnSymboleHtml(halt, true);
        const std::size_t a = html.find("src=\"../");
        ASSERT_NE(a, std::string::npos) << html;
        const std::string relativ = html.substr(a + 8, html.find('"', a + 8) - (a + 8));
        const QImage bild(QString::fromStdString((BeispielVorlage() / relativ).string()));
        ASSERT_FALSE(bild.isNull()) << relativ;
        EXPECT_EQ(bild.size(), QSize(96, 96)) << relativ;
        int durchsichtig = 0, weiss = 0, farbig = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                durchsichtig += c.alpha() == 0;
                weiss += c.alpha() == 255 && c.red() == 255 && c.green() == 255 && c.blue() == 255;
                farbig += c.alpha() == 255 && c.saturation() > 150;
            }
        EXPECT_GT(durchsichtig, 0) << relativ;
        EXPECT_GT(weiss, 300) << relativ;
        EXPECT_GT(farbig, 3000) << relativ;
    }
}
