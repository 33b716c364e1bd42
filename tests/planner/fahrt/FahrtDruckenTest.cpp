// The printout of a journey on the page frame: what each kind of journey prints (transfer heading and
// rows, times of footpaths, lines printed once for a continuing trip, directions with an intermediate
// destination, the footnote legend), a PDF file, and a page picture kept as a test artefact.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPdfWriter>
#include <algorithm>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/FahrtDrucken.h"
#include "planner/fahrt/FahrtenSammlung.h"
#include "settings/QuoradaEinstellungen.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/planner/FahrtDruckTestHilfe.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/VerkehrsmittelCodes.h"

namespace {

// Fixture for one printed journey. SetUp and TearDown bracket each test with the global objects,
// and the helpers below build journeys from legs. Stop numbers count from 1 in the order of the
// list in the member at 114, so 1 is Adorf, 3 Cstadt, 5 Eck and 6 Furt, as the expectations show.
// Times are HHMM integers: 1000 prints as "10.00 Uhr" and 955 as "9.55 Uhr".
class FahrtDruckenTest : public ::testing::Test {
protected:
    // Global objects are created first because the settings and the footnote table used next live
    // among them.
    void SetUp() override {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        // Swaps in an empty event pump so printing cannot process events during a test; the old
        // pump is kept for TearDown.
        altePumpe = EreignisPumpeSetzen([] {});
        // Registers footnotes 1 to 30, enough for every number the tests use (attributes 1 to 25,
        // line footnote 3, leg footnote 12). The texts use plain hyphens, while the legend test
        // expects typographic dashes in the printout.
        for (int n = 1; n <= 30; ++n) {
            auto fn = std::make_unique<TFussnote>();
            fn->FN = n;
            fn->TEXT = "Fußnote " + std::to_string(n) + " - nur Mo-Fr";
            Fussnoten->Add(std::unique_ptr<TQDSRec>(std::move(fn)));
        }
        // The index is rebuilt once, after all thirty are added, rather than after each Add.
        Fussnoten->IndexNeuAufbauen();
    }
    // Undoes SetUp in reverse order: the pump is restored before the globals are freed.
    void TearDown() override {
        EreignisPumpeSetzen(altePumpe);
        GlobaleObjekteFreigeben();
    }

    // Builds one leg whose real stops equal its planned stops and whose true line equals its line.
    // A footpath gets an empty direction and other vehicles "H". Every leg gets trip number 1, so
    // two legs of the same line count as one trip unless a test sets another number (see TFFahrtNr
    // = 2). The end station is 6, which the direction texts show as "Furt".
    std::unique_ptr<TTeilFahrt> Teil(int von, int ab, int nach, int an, const std::string& linie = "5",
                                     int vm = vmStadtBus) {
        auto t = std::make_unique<TTeilFahrt>();
        t->TFStartHSt = t->TFStartWHSt = von;
        t->TFZielHSt = t->TFZielWHSt = nach;
        t->TFStartzeit = ab;
        t->TFZielzeit = an;
        t->TFLinie = t->TFLinie_Wahr = linie;
        t->TFLinienrichtung = vm == vmFussweg ? "" : "H";
        t->TFLinie_VMittel = static_cast<std::uint8_t>(vm);
        t->TFFahrtNr = 1;
        t->TFEndstation = t->TFWEndstation = 6;
        return t;
    }
    // Builds a journey from legs in order. The journey's start comes from the first leg and its
    // goal from the last. The day type, the day and the timetable period string are set; the
    // period string reappears in the collection's day line.
    std::unique_ptr<TFahrt> Fahrt(std::vector<std::unique_ptr<TTeilFahrt>> teile) {
        auto f = std::make_unique<TFahrt>(haltestellen.get());
        f->Start->Kategorie = 1;
        f->Ziel->Kategorie = 1;
        f->FahrtDaten.TagArt = 1;
        f->FahrtDaten.VTag = 1;
        f->FahrtDaten.GZeit = "2026A";
        for (auto& t : teile) {
            // A start number once nonzero is kept, so only the first leg sets it, while the goal
            // is overwritten by each leg.
            f->Start->Nummer = f->Start->Nummer ? f->Start->Nummer : t->TFStartHSt;
            f->Ziel->Nummer = t->TFZielHSt;
            f->TeilFahrten.Add(std::move(t));
        }
        return f;
    }

    // The printed page kept under the name as a test artefact.
    static void BildAblegen(const QImage& seite, const char* name) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, which
        // happens only if both opening and PNG encoding succeed; otherwise no partial picture is
        // left.
        QSaveFile datei(BildDatei(name));
        if (datei.open(QIODevice::WriteOnly) && seite.save(&datei, "PNG")) datei.commit();
    }
    // The journey printed into a PDF file at 300 dpi from the frame's top two lines down; the pages printed.
    static int AlsPdfDrucken(const TFahrt& fahrt, const QString& pfad) {
        // At 300 dpi the writer's height and width are in device pixels, and TPrintData takes its
        // frame and line height from them.
        QPdfWriter pdf(pfad);
        pdf.setResolution(300);
        TCanvas c(&pdf);
        TEnhCanvas ec(&c);
        TPrintData d;
        d.Init(ec, pdf.height(), pdf.width());
        // Printing starts two line heights below the frame top, leaving room above the journey.
        d.Y = d.FrameTop + 2 * d.LineHeight;
        FahrtDrucken(fahrt, d, true, nullptr);
        // PageNo after printing is the number of pages used, so a one-page journey returns 1.
        return d.PageNo;
    }
    // Returns the protocol of every text drawn, each with its position, and optionally the page
    // picture.
    static std::vector<TDruckText> Drucken(const TFahrt& fahrt, QImage* seite = nullptr) {
        return FahrtAufA4Drucken(fahrt, seite);
    }
    // Counts texts containing the fragment; Genau below counts exact matches. Genau is needed
    // where the fragment also appears inside longer texts, as "Umsteigezeit" does inside the
    // tight-transfer hint.
    static int Anzahl(const std::vector<TDruckText>& texte, const std::string& teil) {
        return static_cast<int>(std::count_if(texte.begin(), texte.end(), [&](const TDruckText& t) {
            return t.Text.find(teil) != std::string::npos;
        }));
    }

    // Texts that are exactly the given one.
    static int Genau(const std::vector<TDruckText>& texte, const std::string& text) {
        return static_cast<int>(
            std::count_if(texte.begin(), texte.end(), [&](const TDruckText& t) { return t.Text == text; }));
    }

    std::unique_ptr<THaltestellen> haltestellen =
        TestHaltestellen({"Adorf", "Bach", "Cstadt", "Dorf", "Eck", "Furt", "U-Mitte"});
    TPumpFunktion altePumpe;
};

// One leg from 10.00 to 10.10: no transfer column, and a travel time of 1010 minus 1000, that is
// 10 min.
TEST_F(FahrtDruckenTest, EineFahrtOhneUmsteigezeit) {
    std::vector<std::unique_ptr<TTeilFahrt>> teile;
    teile.push_back(Teil(1, 1000, 3, 1010));
    const auto texte = Drucken(*Fahrt(std::move(teile)));
    EXPECT_EQ(Anzahl(texte, "Umsteigezeit"), 0);
    EXPECT_EQ(Anzahl(texte, "Haltestellen"), 1);
    EXPECT_EQ(Anzahl(texte, "10.00 Uhr"), 1);
    EXPECT_EQ(Anzahl(texte, "10.10 Uhr"), 1);
    EXPECT_EQ(Anzahl(texte, "Fahrzeit: 10 min"), 1);
}

// Trip number 2 makes the second leg a real transfer. Arrival at 10.10 and departure at 10.15 give
// 5 min transfer time, marked up with the "!". KnappGenau adds the tight-transfer hint. The travel
// time runs from 10.00 to 10.30, waiting included.
TEST_F(FahrtDruckenTest, UmstiegMitUmsteigezeitUndWartezeit) {
    std::vector<std::unique_ptr<TTeilFahrt>> teile;
    teile.push_back(Teil(1, 1000, 3, 1010));
    auto zweiter = Teil(3, 1015, 5, 1030, "7");
    zweiter->TFKnappHinweis = TTeilFahrt::KnappGenau;
    zweiter->TFFahrtNr = 2;
    teile.push_back(std::move(zweiter));
    const auto texte = Drucken(*Fahrt(std::move(teile)));
    EXPECT_EQ(Genau(texte, "Umsteigezeit"), 1) << "the column heading";
    EXPECT_EQ(Anzahl(texte, " 5 min #BBB!#bbb"), 1);
    EXPECT_EQ(Anzahl(texte, " Knappe Umsteigezeit, bitte beeilen."), 1);
    EXPECT_EQ(Anzahl(texte, "Fahrzeit: 30 min"), 1);
}

// A footpath lasting 0 min at the start prints no times, so "10.00 Uhr" appears only for the bus
// departure.
TEST_F(FahrtDruckenTest, FusswegOhneDauerAmAnfangOhneZeiten) {
    std::vector<std::unique_ptr<TTeilFahrt>> teile;
    teile.push_back(Teil(1, 1000, 2, 1000, "F1", vmFussweg));
    teile.push_back(Teil(2, 1000, 3, 1010));
    const auto texte = Drucken(*Fahrt(std::move(teile)));
    EXPECT_EQ(Anzahl(texte, "10.00 Uhr"), 1) << "only the bus departure";
    EXPECT_EQ(Anzahl(texte, "Fußweg"), 1);

    // The same footpath between two vehicle legs shows its times.
    std::vector<std::unique_ptr<TTeilFahrt>> mitte;
    mitte.push_back(Teil(4, 950, 1, 1000, "7"));
    mitte.push_back(Teil(1, 1000, 2, 1000, "F1", vmFussweg));
    mitte.push_back(Teil(2, 1000, 3, 1010));
    const auto texte2 = Drucken(*Fahrt(std::move(mitte)));
    EXPECT_EQ(Anzahl(texte2, "10.00 Uhr"), 4);
}

TEST_F(FahrtDruckenTest, DieselbeFahrtZeigtLinieEinmal) {
    std::vector<std::unique_ptr<TTeilFahrt>> teile;
    teile.push_back(Teil(1, 1000, 3, 1010, "815"));
    teile.push_back(Teil(3, 1010, 5, 1020, "815"));
    const auto texte = Drucken(*Fahrt(std::move(teile)));
    EXPECT_EQ(Genau(texte, "815"), 1);
}

// Line 815 from Adorf over Cstadt, the via stop, to Eck on one trip: the passenger stays seated, and the
// printout shows one ride as the window does. Cstadt is a row of the ride like an intermediate stop, with
// no transfer row or gap after it, no second departure and no transfer heading; when the bus waits there
// its arrival and departure rows show, the line still once.
TEST_F(FahrtDruckenTest, DurchDieUeberHaltestelleEineFahrt) {
    // Builds the via-stop journey with Cstadt as via stop; weiterAb is the second leg's departure,
    // so 1010 means no stop time and 1012 means a 2 min wait.
    auto fahrt = [&](int weiterAb) {
        std::vector<std::unique_ptr<TTeilFahrt>> teile;
        teile.push_back(Teil(1, 1000, 3, 1010, "815"));
        teile.push_back(Teil(3, weiterAb, 5, 1020, "815"));
        auto f = Fahrt(std::move(teile));
        f->UberHSt = 3;
        return f;
    };
    // Y of the first text exactly equal to the given one, or -1 if none.
    auto y = [](const std::vector<TDruckText>& texte, const std::string& text) {
        for (const TDruckText& t : texte)
            if (t.Text == text) return t.Y;
        return -1;
    };
    QImage seite;
    // Without a wait, Cstadt is a single row: one "ab", one "an" and one "10.10 Uhr". Equal
    // spacing from Adorf to Cstadt and from Cstadt to Eck shows no gap row is inserted.
    const auto texte = Drucken(*fahrt(1010), &seite);
    BildAblegen(seite, "fahrt_ueberhalt_druck.png");
    EXPECT_EQ(Genau(texte, "815"), 1);
    EXPECT_EQ(Genau(texte, "ab"), 1);
    EXPECT_EQ(Genau(texte, "an"), 1);
    EXPECT_EQ(Genau(texte, "Cstadt"), 1);
    EXPECT_EQ(Genau(texte, "10.10 Uhr"), 1);
    EXPECT_EQ(Genau(texte, "Umsteigezeit"), 0);
    // Guards the spacing check against both lookups returning -1, which would make the differences
    // equal by accident.
    ASSERT_GT(y(texte, "Adorf"), 0);
    EXPECT_EQ(y(texte, "Cstadt") - y(texte, "Adorf"), y(texte, "Eck") - y(texte, "Cstadt"))
        << "the rows of the ride follow one another";

    // With departure at 10.12 the via stop shows arrival and departure rows (two "ab", two "an"),
    // but not the "2 min" a transfer would print. Eck follows one row after 10.12, at the same
    // spacing as between 10.10 and 10.12.
    const auto warten = Drucken(*fahrt(1012));
    EXPECT_EQ(Genau(warten, "815"), 1);
    EXPECT_EQ(Genau(warten, "ab"), 2);
    EXPECT_EQ(Genau(warten, "an"), 2);
    EXPECT_EQ(Genau(warten, "10.10 Uhr"), 1);
    EXPECT_EQ(Genau(warten, "10.12 Uhr"), 1);
    EXPECT_EQ(Anzahl(warten, "2 min"), 0) << "no waiting time as for a transfer";
    EXPECT_EQ(Genau(warten, "Umsteigezeit"), 0);
    const int zeile = y(warten, "10.12 Uhr") - y(warten, "10.10 Uhr");
    EXPECT_GT(zeile, 0);
    EXPECT_EQ(y(warten, "Eck") - y(warten, "10.12 Uhr"), zeile);
}

// A bus names the end station via the intermediate destination, "Furt ü. Dorf", and the U-Bahn
// names them as a route, "Dorf – Furt".
TEST_F(FahrtDruckenTest, RichtungMitZwischenziel) {
    std::vector<std::unique_ptr<TTeilFahrt>> bus;
    bus.push_back(Teil(1, 1000, 3, 1010));
    bus.front()->TFZwischenZiele.Add(4);
    auto texte = Drucken(*Fahrt(std::move(bus)));
    EXPECT_EQ(Anzahl(texte, "Furt ü. Dorf"), 1);

    std::vector<std::unique_ptr<TTeilFahrt>> ubahn;
    ubahn.push_back(Teil(1, 1000, 3, 1010, "U1", vmUBahn));
    ubahn.front()->TFZwischenZiele.Add(4);
    texte = Drucken(*Fahrt(std::move(ubahn)));
    EXPECT_EQ(Anzahl(texte, "Dorf – Furt"), 1);
}

// 25 intermediate stops carry attributes 1 to 25, each taken as a footnote number. The legend
// stops after 20 texts, with footnote 20 present and 21 absent, while the row mark for 25 is still
// printed.
TEST_F(FahrtDruckenTest, HoechstensZwanzigFussnotenInDerLegende) {
    std::vector<std::unique_ptr<TTeilFahrt>> teile;
    teile.push_back(Teil(1, 1000, 3, 1030));
    for (int n = 1; n <= 25; ++n) {
        auto z = std::make_unique<TZwischenhalt>();
        z->ZHHSt = z->ZHWHSt = 2;
        z->ZHZeit = 1000 + n;
        z->ZHHStAttr = n;
        teile.front()->TFZwischenhalte.Add(std::move(z));
    }
    const auto texte = Drucken(*Fahrt(std::move(teile)));
    EXPECT_EQ(Anzahl(texte, "Fußnote "), 20);
    EXPECT_EQ(Anzahl(texte, "Fußnote 20 – nur Mo–Fr"), 1) << "typographic dashes";
    EXPECT_EQ(Anzahl(texte, "Fußnote 21"), 0);
    // The marks in the rows go on counting.
    EXPECT_EQ(Anzahl(texte, NummerSymbolText(25)), 1);
}

// Stops served only for alighting on request carry their mark in the rows; the legend explains it once,
// however many such stops the journey has, and not at all without one.
TEST_F(FahrtDruckenTest, BedarfshaltZumAussteigenEinmalInDerLegende) {
    const std::string hinweis = " Bedienung nur bei Bedarf zum Aussteigen. Haltewunsch dem Fahrer mitteilen.";
    auto bus = [this](bool bedarf) {
        std::vector<std::unique_ptr<TTeilFahrt>> teile;
        teile.push_back(Teil(1, 1000, 5, 1012));
        for (int hst : {2, 3, 4}) {
            auto z = std::make_unique<TZwischenhalt>();
            z->ZHHSt = z->ZHWHSt = hst;
            z->ZHZeit = 1000 + 3 * (hst - 1);
            z->ZHBedarfHaltAus = bedarf && hst != 3;
            teile.front()->TFZwischenhalte.Add(std::move(z));
        }
        return teile;
    };
    const auto mit = Drucken(*Fahrt(bus(true)));
    EXPECT_EQ(Anzahl(mit, hinweis), 1);
    EXPECT_EQ(Anzahl(mit, " Hält nur bei Bedarf."), 0) << "the other kind of request stop";
    const auto ohne = Drucken(*Fahrt(bus(false)));
    EXPECT_EQ(Anzahl(ohne, hinweis), 0);
}

// The two-leg journey fits on one page, and the file begins with the PDF header and exceeds 1000
// bytes. QTemporaryDir deletes the file when it leaves scope.
TEST_F(FahrtDruckenTest, AlsPdfDatei) {
    std::vector<std::unique_ptr<TTeilFahrt>> teile;
    teile.push_back(Teil(1, 1000, 3, 1010));
    teile.push_back(Teil(3, 1015, 5, 1030, "7"));
    const auto fahrt = Fahrt(std::move(teile));
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("fahrt.pdf"));
    EXPECT_EQ(AlsPdfDrucken(*fahrt, pfad), 1) << "one page";
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    EXPECT_GT(inhalt.size(), 1000);
}

// The pupil ticket's fare line names the kind of ticket, and the districts of a district ticket by name.
TEST_F(FahrtDruckenTest, SchuelerkarteMitArtUndKreisen) {
    struct TFall {
        int Art;
        std::vector<int> Kreise;
        const char* Zeile;
    };
    const TFall faelle[] = {
        {3, {1, 2}, "Schülerkarte: Kreiskarte (Quorstadt oder Landkreis Altwald)"},
        {1, {}, "Schülerkarte: Varnholm AB"},
        {6, {}, "Schülerkarte: Gesamtnetz"},
    };
    for (const TFall& fall : faelle) {
        std::vector<std::unique_ptr<TTeilFahrt>> teile;
        teile.push_back(Teil(1, 1000, 3, 1010));
        auto fahrt = Fahrt(std::move(teile));
        fahrt->MitTarifHinweisen = true;
        TSchulerTarifDaten& schueler = fahrt->Tarifdaten.SchulerTarifDaten;
        schueler.SchulerkartenArt = static_cast<std::uint8_t>(fall.Art);
        for (const int k : fall.Kreise) schueler.Kreise.Add(k);
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("fahrt.pdf"));
        AlsPdfDrucken(*fahrt, pdf);
        const std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"),
                                                {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // On failure the whole extracted text follows the expected line, to show what was printed
        // instead.
        EXPECT_NE(text.find(fall.Zeile), std::string::npos) << fall.Zeile << "\n" << text;
    }
}

// Exercises most marks on one page: a 5 min footpath, a bus with line footnote 3, a boarding hint,
// step-free departure and a request stop at stop 4, then a U-Bahn leg with a too-tight transfer
// and track 2.
TEST_F(FahrtDruckenTest, SeiteAlsBild) {
    std::vector<std::unique_ptr<TTeilFahrt>> teile;
    teile.push_back(Teil(1, 955, 2, 1000, "F1", vmFussweg));
    auto bus = Teil(2, 1000, 5, 1012);
    bus->TFLinFussnote = 3;
    bus->TFEinstieg = 'V';
    bus->TFAbHB = TTeilFahrt::HBBarrierefrei;
    bus->TFFahrtByte = 0x40;
    for (int hst : {3, 4}) {
        auto z = std::make_unique<TZwischenhalt>();
        z->ZHHSt = z->ZHWHSt = hst;
        // Intermediate times 1000 + 3 * (hst - 2) give 10.03 at stop 3 and 10.06 at stop 4.
        z->ZHZeit = 1000 + 3 * (hst - 2);
        z->ZHHStByte = hst == 4 ? TTeilFahrt::HBBedarfshalt : 0;
        bus->TFZwischenhalte.Add(std::move(z));
    }
    teile.push_back(std::move(bus));
    auto bahn = Teil(5, 1016, 7, 1040, "U1", vmUBahn);
    bahn->TFKnappHinweis = TTeilFahrt::KnappZuKurz;
    bahn->TFFahrtNr = 4;
    bahn->TFStartGleis = "2";
    teile.push_back(std::move(bahn));
    auto fahrt = Fahrt(std::move(teile));
    // 12345 with DistanzExakt prints as "12,3 km". The travel time runs from 9.55 to 10.40, that
    // is 45 min.
    fahrt->Distanz = 12345;
    fahrt->DistanzExakt = true;
    fahrt->MitMobHinweise = true;
    fahrt->MitGleisen = true;

    QImage seite;
    const auto texte = Drucken(*fahrt, &seite);
    BildAblegen(seite, "fahrt_druck.png");

    EXPECT_EQ(Anzahl(texte, "Adorf"), 2) << "heading and first row";
    EXPECT_EQ(Anzahl(texte, "Fahrzeit: 45 min, Weglänge: 12,3 km"), 1);
    EXPECT_EQ(Anzahl(texte, " Diese Fahrt verkehrt nur nach telefonischer Anmeldung."), 1);
    EXPECT_EQ(Anzahl(texte, " Hält nur bei Bedarf."), 1);
    EXPECT_EQ(Anzahl(texte, " Vorne einsteigen für kurzen Weg beim nächsten Umsteigen."), 1);
    EXPECT_EQ(Anzahl(texte, " #BBBSehr knappe Umsteigezeit,#bbb viel Glück!"), 1);
    EXPECT_EQ(Anzahl(texte, "(Gl. 2)"), 1);
    EXPECT_EQ(Anzahl(texte, "Änderung der angegebenen Gleise vorbehalten."), 1);
    // Heading, rows, travel time and legend stand in this order down the page.
    auto y = [&](const std::string& teil) {
        for (const TDruckText& t : texte)
            if (t.Text.find(teil) != std::string::npos) return t.Y;
        return -1;
    };
    for (const char* t : {"#BBB", "Umsteigezeit", "9.55 Uhr", "10.40 Uhr", "Fahrzeit", "Fußnote 3"})
        ASSERT_GE(y(t), 0) << t;
    EXPECT_LT(y("#BBB"), y("Umsteigezeit"));
    EXPECT_LT(y("Umsteigezeit"), y("9.55 Uhr"));
    EXPECT_LT(y("9.55 Uhr"), y("10.40 Uhr"));
    EXPECT_LT(y("10.40 Uhr"), y("Fahrzeit"));
    EXPECT_LT(y("Fahrzeit"), y("Fußnote 3"));
    // Samples every second pixel in both directions and counts those darker than mid grey, so 500
    // samples rule out an empty page.
    int dunkel = 0;
    for (int y = 0; y < seite.height(); y += 2)
        for (int x = 0; x < seite.width(); x += 2) dunkel += qGray(seite.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 500);
}

// ---- the journey collection ----

TEST(SammlungsZeilen, WeitereFahrtenWerdenEingefuegt) {
    // b adds Cstadt and Eck to a's rows. Cstadt follows Adorf, which precedes it in b, so it lands
    // before Bach; Eck follows Dorf, so it is appended.
    const std::vector<TSammlungsZeile> a{{"Adorf", 1}, {"Bach", 2}, {"Dorf", 4}};
    const std::vector<TSammlungsZeile> b{{"Adorf", 1}, {"Cstadt", 3}, {"Dorf", 4}, {"Eck", 5}};
    const std::vector<TSammlungsZeile> erwartet{
        {"Adorf", 1}, {"Cstadt", 3}, {"Bach", 2}, {"Dorf", 4}, {"Eck", 5}};
    EXPECT_EQ(SammlungsZeilen({a, b}), erwartet);
    EXPECT_EQ(SammlungsZeilen({a, a}), a) << "the same stops give no new rows";
    EXPECT_TRUE(SammlungsZeilen({}).empty());
}

// Fixture for a collection of journeys, reusing the global setup and leg helpers of the
// single-journey fixture.
class FahrtenSammlungTest : public FahrtDruckenTest {
protected:
    void Hinzufuegen(int von, int ab, int nach, int an, int vtag = 1) {
        std::vector<std::unique_ptr<TTeilFahrt>> teile;
        teile.push_back(Teil(von, ab, 3, ab + 10));
        teile.push_back(Teil(3, ab + 15, nach, an, "7"));
        auto f = Fahrt(std::move(teile));
        f->FahrtDaten.VTag = vtag;
        f->FahrtDaten.Fahrzeit = HHMMDifferenz(an, ab);
        f->FahrtDaten.CheckSum = ab;
        sammlung.Fahrten.Add(std::move(f));
    }
    // Hides the base class's Drucken. It prints the collection through its protocol into an A4
    // picture, optionally stores that picture as an artefact, and copies it out.
    std::vector<TDruckText> Drucken(const char* bildName = nullptr, QImage* seite = nullptr) {
        QImage bild;
        auto texte = AufA4Drucken(
            [&](TPrintData& d, std::vector<TDruckText>* t) { sammlung.DruckenMitProtokoll(d, true, t); },
            &bild);
        if (bildName) BildAblegen(bild, bildName);
        if (seite) *seite = bild;
        return texte;
    }
    TFahrtenSammlung sammlung;
};

// Two journeys on the same day from Adorf to Eck give a heading with the stop pair and no
// "verschiedene Tage". The second journey, 9.00 to 9.45, prints its travel time as "0:45", and its
// leg's footnote 12 reaches the legend.
TEST_F(FahrtenSammlungTest, TabelleMitZeitenUndLegende) {
    Hinzufuegen(1, 800, 5, 840);
    Hinzufuegen(1, 900, 5, 945);
    sammlung.Fahrten.GetItem(1)->TeilFahrten.GetItem(1)->TFFussnote = 12;
    sammlung.MitAbfahrtszeiten = true;
    const auto texte = Drucken("fahrtensammlung_druck.png");
    EXPECT_EQ(Anzahl(texte, "Adorf " + SonderzeichenText(30) + " Eck"), 1);
    EXPECT_EQ(Anzahl(texte, "Abfahrtszeiten"), 1);
    EXPECT_EQ(Anzahl(texte, "Ankunftszeiten"), 1);
    EXPECT_EQ(Genau(texte, "8.00"), 1);
    EXPECT_EQ(Genau(texte, "(8.00)"), 1) << "the first leg's departure after its line";
    EXPECT_EQ(Genau(texte, "9.45"), 1);
    EXPECT_EQ(Anzahl(texte, "0:45"), 1);
    EXPECT_EQ(Anzahl(texte, " hier aussteigen"), 1);
    EXPECT_EQ(Anzahl(texte, "Fußnote 12"), 1);
    EXPECT_EQ(Anzahl(texte, ", 2026A"), 1) << "the day line with the timetable period";
    EXPECT_EQ(Anzahl(texte, "verschiedene Tage"), 0);
}

// A journey on one trip through its via stop: its line and departure time once, at its start.
TEST_F(FahrtenSammlungTest, DieFahrtDurchDieUeberHaltestelleZeigtIhreLinieEinmal) {
    std::vector<std::unique_ptr<TTeilFahrt>> teile;
    teile.push_back(Teil(1, 800, 3, 810, "815"));
    teile.push_back(Teil(3, 810, 5, 830, "815"));
    auto f = Fahrt(std::move(teile));
    f->UberHSt = 3;
    sammlung.Fahrten.Add(std::move(f));
    sammlung.MitAbfahrtszeiten = true;
    QImage seite;
    const auto texte = Drucken("fahrtensammlung_ueberhalt.png", &seite);
    EXPECT_EQ(Genau(texte, "815"), 1);
    EXPECT_EQ(Genau(texte, "(8.00)"), 1);
    EXPECT_EQ(Genau(texte, "(8.10)"), 0);
    // The column's line runs through the via stop's row, as past a stop the journey does not stop at.
    const auto text = [&](const std::string& t) {
        return *std::find_if(texte.begin(), texte.end(), [&](const TDruckText& d) { return d.Text == t; });
    };
    ASSERT_EQ(Genau(texte, "Cstadt"), 1) << "the via stop's row of the table";
    ASSERT_EQ(Genau(texte, "Eck"), 1);
    // Samples the row halfway between Cstadt and Eck across the column, from the line text to just
    // past the bracketed time; any dark pixel there is the drawn line.
    const int y = (text("Cstadt").Y + text("Eck").Y) / 2;
    int dunkel = 0;
    for (int x = text("815").X; x < text("(8.00)").X + 10; ++x) dunkel += qGray(seite.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 0);
}

// Different days and different start and goal stops give the generic "Fahrtensammlung" heading and
// the "verschiedene Tage" note.
TEST_F(FahrtenSammlungTest, VerschiedeneTageUndOrte) {
    Hinzufuegen(1, 800, 5, 840, 1);
    Hinzufuegen(2, 900, 6, 945, 2);
    const auto texte = Drucken();
    EXPECT_EQ(Anzahl(texte, "verschiedene Tage"), 1);
    EXPECT_EQ(Anzahl(texte, "Fahrtensammlung"), 1);
}

// With no journeys nothing is drawn, so the protocol stays empty.
TEST_F(FahrtenSammlungTest, LeereSammlungDrucktNichts) {
    EXPECT_TRUE(Drucken().empty());
}

TEST_F(FahrtenSammlungTest, Kennung) {
    Hinzufuegen(1, 800, 5, 840);
    Hinzufuegen(1, 900, 5, 945);
    Hinzufuegen(1, 1000, 5, 1045);
    sammlung.KennungBerechnen();
    // The expected value is built from the stops 3 and 5 and from the checksums 800, 900 and 1000,
    // which Hinzufuegen set to the departures.
    EXPECT_EQ(sammlung.Kennung, 3 + 5 + 800 * 7 + 900 * 4 + 1000 * 7);
}

}  // namespace
