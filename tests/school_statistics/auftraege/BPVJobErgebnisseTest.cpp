// Job results: the file, the travel time, the filter over places, groups and time bounds, the key figures
// and the statistics text.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/zeit/Uhrzeit.h"
#include "school_statistics/auftraege/BPVJobErgebnisKennzahlen.h"
#include "school_statistics/auftraege/BPVJobErgebnisse.h"
#include "school_statistics/auftraege/BPVJobListe.h"
#include "school_statistics/listen/BPVGruppen.h"
#include "school_statistics/listen/BPVListenFelder.h"
#include "settings/module/BPVSelektiveStatistikDaten.h"
#include "tests/common/TempOrdner.h"

namespace {

// Builds a selected result owned by liste but not yet added; the caller adds it. Times are hhmm
// values, and -1 means no connection.
std::unique_ptr<TBPVJobErgebnis> Ergebnis(TBPVJobErgebnisse& liste, int ab, int an, int viel = 1) {
    auto e = std::make_unique<TBPVJobErgebnis>(0, &liste);
    e->ABZEIT = ab;
    e->ANZEIT = an;
    e->VIEL = viel;
    e->Ausgewaehlt = true;
    return e;
}

// Results of the travel times (minutes from 7:00), each once and selected.
void Dauern(TBPVJobErgebnisse& liste, const std::vector<int>& minuten) {
    // 420 minutes is 7:00, so a travel time of 35 minutes gives an arrival of MinutenZuHHMM(455),
    // which is 735.
    for (int m : minuten) liste.Add(Ergebnis(liste, 700, MinutenZuHHMM(420 + m)));
}

// On writing, the DAUER column is computed from the times: 2350 to 2410 gives 20 minutes, because
// hours count past 24, and a result without connection gets 0. On reading, columns are matched by
// the header in any order, DAUER is ignored and recomputed (745 to 820 is 35), a non-numeric VIEL
// becomes 0, and results read from a file start unselected.
TEST(BPVJobErgebnisse, DateiMitDauerNurGeschrieben) {
    TempOrdner ordner;
    TBPVJobErgebnisse liste;
    auto e = Ergebnis(liste, 745, 820, 3);
    e->INDEX = 1;
    e->StartName = "Markt";
    e->StartNr = 5;
    e->StartKat = 1;
    e->ZielName = "Gymnasium";
    e->ZielNr = 2;
    e->ZielKat = 7;
    liste.Add(std::move(e));
    liste.Add(Ergebnis(liste, 2350, 2410));  // over midnight
    liste.Add(Ergebnis(liste, -1, -1, 2));
    liste.SaveToFile(ordner.Text() + "E.txt");
    EXPECT_EQ(ordner.Lesen("E.txt"),
              "INDEX;STARTNAME;STARTNR;STARTKAT;ZIELNAME;ZIELNR;ZIELKAT;ABZEIT;ANZEIT;DAUER;VIEL\r\n"
              "1;Markt;5;1;Gymnasium;2;7;745;820;35;3\r\n"
              "0;;0;0;;0;0;2350;2410;20;1\r\n"
              "0;;0;0;;0;0;-1;-1;0;2\r\n");

    ordner.Schreiben("F.txt", "DAUER;ANZEIT;ABZEIT;VIEL\r\n999;820;745;zwei\r\n");
    TBPVJobErgebnisse gelesen;
    gelesen.LoadFromFile(ordner.Text() + "F.txt");
    ASSERT_EQ(gelesen.Count(), 1);
    EXPECT_EQ(gelesen.Items(0)->Dauer(), 35);  // DAUER is computed, never read
    EXPECT_EQ(gelesen.Items(0)->VIEL, 0);
    EXPECT_FALSE(gelesen.Items(0)->Ausgewaehlt);
}

// Dauer is 0 when either time is -1; a reversed pair held in memory is not checked and gives -35.
TEST(BPVJobErgebnisse, DauerOhneVerbindungNull) {
    TBPVJobErgebnisse liste;
    EXPECT_EQ(Ergebnis(liste, 745, -1)->Dauer(), 0);
    EXPECT_EQ(Ergebnis(liste, -1, 820)->Dauer(), 0);
    EXPECT_EQ(Ergebnis(liste, 820, 745)->Dauer(), -35);
}

// ---- Multiplicities ----

// Counts beyond the 32-bit range: the sums of pupil trips and their shares stay right.
TEST(BPVJobErgebnisKennzahlen, SummenUndAnteileOhneUeberlauf) {
    // VIEL of 2147483647, the largest 32-bit int, shows that sums and shares are kept in 64 bits.
    // 1 found against 2147483647 not found rounds to 100 %. After more results are added, 2 ×
    // 2147483647 = 4294967294 are not found and 1 + 4294967294 = 4294967295 are found, giving 50
    // %; 30 minutes is the mode with 4294967294 pupils.
    TBPVJobErgebnisse liste;
    liste.Add(Ergebnis(liste, 700, 710, 1));
    liste.Add(Ergebnis(liste, -1, -1, 2147483647));
    TBPVJobErgebnisKennzahlen k;
    liste.KennzahlenBerechnen(&k);
    EXPECT_EQ(k.GefundeneSchuelerfahrten, 1);
    EXPECT_EQ(k.NichtGefundeneSchuelerfahrten, 2147483647);
    std::string text = k.AlsText();
    EXPECT_NE(text.find("\rNicht gefundene Schülerfahrten: 2147483647\r"), std::string::npos) << text;
    EXPECT_NE(text.find("\rAnteil nicht gefundener Schülerfahrten: 100 %\r"), std::string::npos) << text;

    liste.Add(Ergebnis(liste, -1, -1, 2147483647));
    liste.Add(Ergebnis(liste, 700, 730, 2147483647));
    liste.Add(Ergebnis(liste, 700, 730, 2147483647));
    liste.KennzahlenBerechnen(&k);
    EXPECT_EQ(k.NichtGefundeneSchuelerfahrten, std::int64_t{4294967294});
    EXPECT_EQ(k.GefundeneSchuelerfahrten, std::int64_t{4294967295});
    EXPECT_EQ(k.HaeufigkeitModus, std::int64_t{4294967294});
    EXPECT_EQ(k.Modus, 30);
    EXPECT_EQ(k.Minimum, 10);
    EXPECT_EQ(k.Median, 30);
    text = k.AlsText();
    EXPECT_NE(text.find("\rGefundene Schülerfahrten: 4294967295\rNicht gefundene Schülerfahrten: 4294967294\r"
                        "Anteil nicht gefundener Schülerfahrten: 50 %\r"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\rHäufigkeit des Modus: 4294967294\r"), std::string::npos) << text;
}

// A million pupils in ten results: every figure from the values and their counts, at once.
TEST(BPVJobErgebnisKennzahlen, EineMillionSchuelerInZehnErgebnissen) {
    TBPVJobErgebnisse liste;
    // Ten results with travel times from 10 down to 1 minute, each with the largest allowed pupil
    // count; the million pupils in total show that count to be 100000. The insertion order is
    // reversed so that sorting is exercised. The mean is 5.5, and the population variance of 1..10
    // is 8.25.
    for (int m = 10; m >= 1; --m)
        liste.Add(Ergebnis(liste, 700, MinutenZuHHMM(420 + m), BPVSchuelerJeJobHoechstens));
    TBPVJobErgebnisKennzahlen k;
    liste.KennzahlenBerechnen(&k);
    EXPECT_EQ(k.GefundeneVerbindungen, 10);
    EXPECT_EQ(k.GefundeneSchuelerfahrten, 1000000);
    EXPECT_EQ(k.Mittelwert, 5.5);
    EXPECT_DOUBLE_EQ(k.Standardabweichung, std::sqrt(8.25));
    EXPECT_EQ(k.Minimum, 1);
    EXPECT_EQ(k.Maximum, 10);
    EXPECT_EQ(k.Median, 5.5);    // positions 499999 and 500000
    EXPECT_EQ(k.Quantil5, 1);    // position 49999
    EXPECT_EQ(k.Quantil95, 10);  // position 949999
    EXPECT_EQ(k.Modus, 1);       // ten runs of equal length: the smallest value
    EXPECT_EQ(k.HaeufigkeitModus, 100000);
}

// The key figures from values with their counts equal, to the last bit, those of the list that holds each
// pupil's value once (the definition): mixed multiplicities, results of 0 or fewer pupils, results not
// found and not selected.
double ReferenzWert(const std::vector<double>& w, std::int64_t position) {
    // Value at a 0-based position in the sorted list that holds each pupil's value once.
    return w[static_cast<std::size_t>(position)];
}

TEST(BPVJobErgebnisKennzahlen, GewichtetWieJederWertEinzeln) {
    // A fixed-seed linear congruential generator makes all 40 cases repeat identically;
    // naechste(bis) returns 0..bis-1 from the bits above the lowest 8.
    std::uint32_t zufall = 12345;
    const auto naechste = [&zufall](std::uint32_t bis) {
        zufall = zufall * 1103515245u + 12345u;
        return static_cast<int>((zufall >> 8) % bis);
    };
    for (int fall = 0; fall < 40; ++fall) {
        TBPVJobErgebnisse liste;
        std::vector<double> werte;
        // 1 to 60 results per case. One in five has no connection, and one in seven is deselected.
        // Odd cases use travel times 0-14, which forces many ties; even cases use 0-199.
        const int anzahl = 1 + naechste(60);
        for (int i = 0; i < anzahl; ++i) {
            const bool gefunden = naechste(5) != 0;
            const int dauer = naechste(fall % 2 ? 15 : 200);
            const int viel = naechste(9) - 1;  // -1 to 7
            auto e = Ergebnis(liste, gefunden ? 600 : -1, gefunden ? MinutenZuHHMM(360 + dauer) : -1, viel);
            e->Ausgewaehlt = naechste(7) != 0;
            // Only selected results with a connection enter the reference, once per pupil, so a
            // VIEL of 0 or -1 adds no value.
            if (e->Ausgewaehlt && gefunden)
                for (int v = 0; v < viel; ++v) werte.push_back(dauer);
            liste.Add(std::move(e));
        }
        TBPVJobErgebnisKennzahlen k;
        liste.KennzahlenBerechnen(&k);
        std::sort(werte.begin(), werte.end());
        const auto n = static_cast<std::int64_t>(werte.size());
        ASSERT_EQ(k.GefundeneSchuelerfahrten, n) << fall;
        // Without any value the mean is -1 and the mode count is 0.
        if (n == 0) {
            EXPECT_EQ(k.Mittelwert, -1) << fall;
            EXPECT_EQ(k.HaeufigkeitModus, 0) << fall;
            continue;
        }
        double summe = 0, quadrate = 0;
        for (double x : werte) summe += x, quadrate += x * x;
        // Plain EXPECT_EQ demands bit-equal doubles: the weighted sums must be formed exactly as
        // this single-value reference forms them.
        EXPECT_EQ(k.Mittelwert, summe / n) << fall;
        // Population deviation, sqrt(|n·Σx² − (Σx)²|) / n; fabs keeps rounding from producing a
        // tiny negative number under the root.
        EXPECT_EQ(k.Standardabweichung, std::sqrt(std::fabs(n * quadrate - summe * summe) / (double(n) * n)))
            << fall;
        EXPECT_EQ(k.Minimum, werte.front()) << fall;
        EXPECT_EQ(k.Maximum, werte.back()) << fall;
        EXPECT_EQ(k.Median, n % 2 ? ReferenzWert(werte, n / 2)
                                  : (ReferenzWert(werte, n / 2 - 1) + ReferenzWert(werte, n / 2)) / 2.0)
            << fall;
        // A quantile sits at position ceil(p·n) − 1. For n = 20, the 5 % quantile is at position 0
        // and the 95 % quantile at position 18.
        EXPECT_EQ(k.Quantil5, ReferenzWert(werte, static_cast<std::int64_t>(std::ceil(0.05 * n)) - 1))
            << fall;
        EXPECT_EQ(k.Quantil95, ReferenzWert(werte, static_cast<std::int64_t>(std::ceil(0.95 * n)) - 1))
            << fall;
        // The mode is the longest run of equal values in the sorted list. Only a strictly longer
        // run replaces it, so on a tie the smallest value wins.
        double modus = werte[0];
        std::int64_t haeufigkeit = 0;
        for (std::size_t i = 0; i < werte.size();) {
            std::size_t j = i;
            while (j < werte.size() && werte[j] == werte[i]) ++j;
            if (static_cast<std::int64_t>(j - i) > haeufigkeit)
                haeufigkeit = static_cast<std::int64_t>(j - i), modus = werte[i];
            i = j;
        }
        EXPECT_EQ(k.Modus, modus) << fall;
        EXPECT_EQ(k.HaeufigkeitModus, haeufigkeit) << fall;
    }
}

// A job or result of more pupils than a school can have is a damaged file: reading it fails and the
// message names the line (comment lines counted); the bound itself is read.
TEST(BPVJobErgebnisse, UnmoeglicheSchuelerzahlWirdMitZeileAbgelehnt) {
    TempOrdner ordner;
    const std::string grenze = std::to_string(BPVSchuelerJeJobHoechstens);
    const std::string zuViel = std::to_string(BPVSchuelerJeJobHoechstens + 1);
    ordner.Schreiben("E.txt", "INDEX;ABZEIT;ANZEIT;VIEL\r\n% Lauf 3\r\n1;700;720;" + grenze +
                                  "\r\n\r\n2;700;730;" + zuViel + "\r\n3;700;740;1\r\n");
    ordner.Schreiben("J.txt", "SCHIDX;VIEL\r\n-1;" + grenze + "\r\n-1;2147483647\r\n");
    // The limit itself is accepted, and a negative VIEL is read unchanged.
    ordner.Schreiben("Gut.txt", "INDEX;ABZEIT;ANZEIT;VIEL\r\n1;700;720;" + grenze + "\r\n2;700;720;-3\r\n");
    // Expected refusal text for a given VIEL, with the limit spelled out.
    const auto text = [&grenze](const std::string& viel) {
        return "Die Anzahl der Schüler (VIEL) " + viel + " ist unmöglich groß; ein Job steht für höchstens " +
               grenze + " Schüler einer Schule.";
    };
    TBPVJobErgebnisse ergebnisse;
    try {
        ergebnisse.LoadFromFile(ordner.Text() + "E.txt");
        ADD_FAILURE() << "gelesen";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "Zeile 5: " + text(zuViel));
    }
    TBPVJobListe jobs;
    try {
        jobs.LoadFromFile(ordner.Text() + "J.txt");
        ADD_FAILURE() << "gelesen";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "Zeile 3: " + text("2147483647"));
    }
    ergebnisse.LoadFromFile(ordner.Text() + "Gut.txt");
    ASSERT_EQ(ergebnisse.Count(), 2);
    EXPECT_EQ(ergebnisse.Items(0)->VIEL, BPVSchuelerJeJobHoechstens);
    EXPECT_EQ(ergebnisse.Items(1)->VIEL, -3);
}

// A result line as the reader meets it: written by the results' own writer after one sound line (so it is
// line 3 of the file) and read back. A damaged line is refused naming its line; a line that is read gives
// its travel time, and the figures text then shows either every statistic or none.
struct ErgebnisZeileFall {
    const char* Name;
    int Ab, An;
    // Expected travel time after reading; the result from one case is also checked for
    // HatVerbindung.
    int Dauer;            // minutes when read; -1 no connection
    // Expected message without its "Zeile 3: " prefix; nullptr means the line must be read.
    const char* Fehler;   // the refusal after "Zeile 3: ", or nullptr
};

// Failures name the case.
void PrintTo(const ErgebnisZeileFall& fall, std::ostream* os) { *os << fall.Name; }

class ErgebnisZeilen : public ::testing::TestWithParam<ErgebnisZeileFall> {};

TEST_P(ErgebnisZeilen, GelesenOderMitZeileAbgelehnt) {
    const ErgebnisZeileFall& f = GetParam();
    TempOrdner ordner;
    {
        TBPVJobErgebnisse geschrieben;
        geschrieben.Add(Ergebnis(geschrieben, 700, 730, 2));
        geschrieben.Add(Ergebnis(geschrieben, f.Ab, f.An, 3));
        geschrieben.SaveToFile(ordner.Text() + "E.txt");
    }
    TBPVJobErgebnisse gelesen;
    if (f.Fehler) {
        try {
            gelesen.LoadFromFile(ordner.Text() + "E.txt");
            ADD_FAILURE() << "gelesen: " << ordner.Lesen("E.txt");
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, std::string("Zeile 3: ") + f.Fehler);
        }
        return;
    }
    gelesen.LoadFromFile(ordner.Text() + "E.txt");
    ASSERT_EQ(gelesen.Count(), 2);
    const TBPVJobErgebnis& e = *gelesen.Items(1);
    EXPECT_EQ(e.HatVerbindung(), f.Dauer >= 0);
    if (f.Dauer >= 0) {
        EXPECT_EQ(e.Dauer(), f.Dauer);
    }
    // The figures of the sound line alone and of both lines.
    for (const bool beide : {false, true}) {
        gelesen.Items(0)->Ausgewaehlt = true;
        gelesen.Items(1)->Ausgewaehlt = beide;
        TBPVJobErgebnisKennzahlen k;
        gelesen.KennzahlenBerechnen(&k);
        const std::string text = k.AlsText();
        const std::size_t start = text.find("Arithmetisches Mittel: ");
        const std::size_t ende = text.find("Häufigkeit des Modus: ");
        ASSERT_NE(start, std::string::npos) << text;
        ASSERT_NE(ende, std::string::npos) << text;
        int striche = 0, zahlen = 0;
        // Steps through the text line by line; the lines are separated by '\r'.
        for (std::size_t p = start; p < ende; p = text.find('\r', p) + 1) {
            const std::string zeile = text.substr(p, text.find('\r', p) - p);
            if (zeile.ends_with(": -")) {
                ++striche;
            } else if (zeile.ends_with(" min") && zeile.find(": -") == std::string::npos) {
                ++zahlen;
            } else {
                ADD_FAILURE() << zeile;
            }
        }
        EXPECT_EQ(striche, 0) << text;
        EXPECT_EQ(zahlen, 9) << text;
        // Two connections are counted only when the case's line is both selected and has a
        // connection.
        EXPECT_EQ(k.GefundeneVerbindungen, beide && f.Dauer >= 0 ? 2 : 1);
    }
}

// Departure 2450 is 0:50 of the next day, and 2505 gives 15 minutes. Arrival before departure is
// refused with the hint about counting on past 24. A minute field of 60 or more is not a clock
// time and is refused, even without an arrival.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisZeilen,
    ::testing::Values(
        ErgebnisZeileFall{"Gueltig", 745, 820, 35, nullptr},
        ErgebnisZeileFall{"GleicheMinute", 745, 745, 0, nullptr},
        // After midnight the hours count on, as the job processor writes them.
        ErgebnisZeileFall{"AnkunftNachMitternacht", 2350, 2410, 20, nullptr},
        ErgebnisZeileFall{"AbfahrtNachMitternacht", 2450, 2505, 15, nullptr},
        ErgebnisZeileFall{"OhneVerbindung", -1, -1, -1, nullptr},
        ErgebnisZeileFall{"NurAbfahrt", 745, -1, -1, nullptr},
        ErgebnisZeileFall{"AnkunftVorAbfahrt", 820, 745, 0,
                          "Die Ankunft (ANZEIT) 745 liegt vor der Abfahrt (ABZEIT) 820; nach Mitternacht zählen "
                          "die Stunden weiter (2410)."},
        ErgebnisZeileFall{"MitternachtNichtWeitergezaehlt", 2350, 10, 0,
                          "Die Ankunft (ANZEIT) 10 liegt vor der Abfahrt (ABZEIT) 2350; nach Mitternacht zählen "
                          "die Stunden weiter (2410)."},
        // Minutes of 60 or more: 10.99 to 11.00 would be a travel time of -39 minutes.
        ErgebnisZeileFall{"AbfahrtKeineUhrzeit", 1099, 1100, 0, "Die Abfahrt (ABZEIT) 1099 ist keine Uhrzeit (hhmm)."},
        ErgebnisZeileFall{"AnkunftKeineUhrzeit", 1030, 1075, 0, "Die Ankunft (ANZEIT) 1075 ist keine Uhrzeit (hhmm)."},
        ErgebnisZeileFall{"OhneAnkunftKeineUhrzeit", 1060, -1, 0, "Die Abfahrt (ABZEIT) 1060 ist keine Uhrzeit (hhmm)."}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Key figures ----

TEST(BPVJobErgebnisKennzahlen, VierWerteGanzerText) {
    // Values 10, 20, 20, 30: mean 20, variance (100 + 0 + 0 + 100) / 4 = 50, deviation 7.07
    // printed as "7,1" with a comma, range 20, and mode 20 occurring twice. Blocks are separated
    // by an empty line.
    TBPVJobErgebnisse liste;
    Dauern(liste, {20, 10, 30, 20});
    TBPVJobErgebnisKennzahlen k;
    liste.KennzahlenBerechnen(&k);
    EXPECT_DOUBLE_EQ(k.Standardabweichung, std::sqrt(50.0));
    EXPECT_EQ(k.Spannweite(), 20);
    const std::string erwartet =
        "Gefundene Verbindungen: 4\rNicht gefundene Verbindungen: 0\rAnteil nicht gefundener Verbindungen: 0 %\r\r"
        "Gefundene Schülerfahrten: 4\rNicht gefundene Schülerfahrten: 0\r"
        "Anteil nicht gefundener Schülerfahrten: 0 %\r\r"
        "Statistische Kennzahlen der Reisezeiten der Schülerfahrten:\rArithmetisches Mittel: 20 min\r"
        "Standardabweichung: 7,1 min\rMinimum: 10 min\r5%-Quantil: 10 min\rMedian: 20 min\r95%-Quantil: 30 min\r"
        "Maximum: 30 min\rSpannweite: 20 min\rModus (häufigster Wert): 20 min\rHäufigkeit des Modus: 2\r";
    EXPECT_EQ(k.AlsText(), erwartet);
    // The German notation whatever the C library's locale.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "C.UTF-8")) {
        EXPECT_EQ(k.AlsText(), erwartet);
        std::setlocale(LC_ALL, "C");
    }
}

// The values in minutes, each added with Viel pupils, and the figures expected from them.
struct KennzahlFall {
    const char* Name;
    std::vector<int> Werte;
    int Viel;
    double Mittel, Median, Q5, Q95, Modus;
    int Haeufigkeit;
};

class Kennzahlen : public ::testing::TestWithParam<KennzahlFall> {};

TEST_P(Kennzahlen, Werte) {
    const KennzahlFall& f = GetParam();
    TBPVJobErgebnisse liste;
    for (int m : f.Werte) liste.Add(Ergebnis(liste, 700, MinutenZuHHMM(420 + m), f.Viel));
    TBPVJobErgebnisKennzahlen k;
    liste.KennzahlenBerechnen(&k);
    EXPECT_EQ(k.GefundeneVerbindungen, static_cast<int>(f.Werte.size()));
    EXPECT_EQ(k.GefundeneSchuelerfahrten, static_cast<int>(f.Werte.size()) * f.Viel);
    EXPECT_DOUBLE_EQ(k.Mittelwert, f.Mittel);
    EXPECT_DOUBLE_EQ(k.Median, f.Median);
    EXPECT_DOUBLE_EQ(k.Quantil5, f.Q5);
    EXPECT_DOUBLE_EQ(k.Quantil95, f.Q95);
    EXPECT_DOUBLE_EQ(k.Modus, f.Modus);
    EXPECT_EQ(k.HaeufigkeitModus, f.Haeufigkeit);
}

// 20 down to 1, so the results are not in sorted order.
std::vector<int> EinsBisZwanzig() {
    std::vector<int> w;
    for (int i = 20; i >= 1; --i) w.push_back(i);
    return w;
}

// {20, 10, 20, 10}: median 15, 5 % at position ceil(0.2) − 1 = 0 gives 10, 95 % at ceil(3.8) − 1 =
// 3 gives 20, and the tie gives mode 10. For 1..20 the 95 % quantile is at position 18, value 19.
// For {10, 25, 40} the 95 % quantile is at position ceil(2.85) − 1 = 2, value 40, and the mode
// falls to the smallest value because each occurs once.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Kennzahlen,
    ::testing::Values(KennzahlFall{"ModusKleinsterBeiGleichstand", {20, 10, 20, 10}, 1, 15, 15, 10, 20, 10, 2},
                      KennzahlFall{"VielDreiMal", {25}, 3, 25, 25, 25, 25, 25, 3},
                      KennzahlFall{"EinsBisZwanzig", EinsBisZwanzig(), 1, 10.5, 10.5, 1, 19, 1, 1},
                      KennzahlFall{"Ungerade", {40, 10, 25}, 1, 25, 25, 10, 40, 10, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(BPVJobErgebnisKennzahlen, VielDreiStandardabweichungNull) {
    TBPVJobErgebnisse liste;
    // 7:45 to 8:10 is 25 minutes for three pupils: equal values give a deviation of 0, printed
    // "0,0 min".
    liste.Add(Ergebnis(liste, 745, 810, 3));
    TBPVJobErgebnisKennzahlen k;
    liste.KennzahlenBerechnen(&k);
    EXPECT_EQ(k.Standardabweichung, 0);
    EXPECT_EQ(k.Spannweite(), 0);
    EXPECT_NE(k.AlsText().find("\rStandardabweichung: 0,0 min\r"), std::string::npos);
    EXPECT_NE(k.AlsText().find("\rMedian: 25 min\r"), std::string::npos);
}

TEST(BPVJobErgebnisKennzahlen, NichtsAusgewaehlt) {
    TBPVJobErgebnisse liste;
    Dauern(liste, {10, 20});
    for (int i = 0; i < liste.Count(); ++i) liste.Items(i)->Ausgewaehlt = false;
    TBPVJobErgebnisKennzahlen k;
    // The preset mode proves that a recalculation overwrites every figure; the text shows a dash
    // for it.
    k.Modus = 4;
    liste.KennzahlenBerechnen(&k);
    EXPECT_EQ(k.GefundeneVerbindungen, 0);
    EXPECT_EQ(k.Mittelwert, -1);
    EXPECT_EQ(k.Spannweite(), -1);
    // With nothing selected no share can be computed, so the shares print as "-" rather than 0 %.
    EXPECT_EQ(k.AlsText(),
              "Gefundene Verbindungen: 0\rNicht gefundene Verbindungen: 0\rAnteil nicht gefundener Verbindungen: -\r\r"
              "Gefundene Schülerfahrten: 0\rNicht gefundene Schülerfahrten: 0\r"
              "Anteil nicht gefundener Schülerfahrten: -\r\r"
              "Statistische Kennzahlen der Reisezeiten der Schülerfahrten:\rArithmetisches Mittel: -\r"
              "Standardabweichung: -\rMinimum: -\r5%-Quantil: -\rMedian: -\r95%-Quantil: -\rMaximum: -\r"
              "Spannweite: -\rModus (häufigster Wert): -\rHäufigkeit des Modus: 0\r");
    liste.KennzahlenBerechnen(nullptr);  // nothing to fill
}

TEST(BPVJobErgebnisKennzahlen, OhneAnkunftNichtGefundenUndAnteile) {
    TBPVJobErgebnisse liste;
    liste.Add(Ergebnis(liste, 745, 810, 3));
    // A result with VIEL 0 counts as a connection not found but adds no pupils. Not found: 3 of 4
    // connections (75 %) and 2 + 1 + 0 = 3 of 6 pupil trips (50 %).
    liste.Add(Ergebnis(liste, 745, -1, 2));  // a departure without an arrival is no connection
    liste.Add(Ergebnis(liste, -1, -1, 1));
    liste.Add(Ergebnis(liste, -1, -1, 0));
    TBPVJobErgebnisKennzahlen k;
    liste.KennzahlenBerechnen(&k);
    EXPECT_EQ(k.GefundeneVerbindungen, 1);
    EXPECT_EQ(k.GefundeneSchuelerfahrten, 3);
    EXPECT_EQ(k.NichtGefundeneVerbindungen, 3);
    EXPECT_EQ(k.NichtGefundeneSchuelerfahrten, 3);
    EXPECT_EQ(k.Minimum, 25);  // the result without arrival adds no travel time of 0
    const std::string text = k.AlsText();
    EXPECT_NE(text.find("Anteil nicht gefundener Verbindungen: 75 %\r"), std::string::npos);
    EXPECT_NE(text.find("Anteil nicht gefundener Schülerfahrten: 50 %\r"), std::string::npos);
}

TEST(BPVJobErgebnisKennzahlen, AnteilHalbZurGeradenZahl) {
    TBPVJobErgebnisse liste;
    // 1 of 8 not found: 12.5 % gives 12 %.
    for (int i = 0; i < 7; ++i) liste.Add(Ergebnis(liste, 700, 710));
    liste.Add(Ergebnis(liste, -1, -1));
    TBPVJobErgebnisKennzahlen k;
    liste.KennzahlenBerechnen(&k);
    // A share of exactly one half is rounded to the even neighbour, so 12.5 becomes 12 and not 13.
    EXPECT_NE(k.AlsText().find("Anteil nicht gefundener Verbindungen: 12 %\r"), std::string::npos);
}

// ---- Filter ----

class BPVFilter : public ::testing::Test {
protected:
    void SetUp() override {
        // Four deselected results: Markt to Gymnasium at 700-730, Realschule to Hafen at
        // 1300-1345, Hafen to Realschule without a connection, and Markt to Gymnasium at 745-800.
        // Category 1 marks a stop and 7 a school.
        struct R {
            int StartKat, StartNr;
            const char* StartName;
            int ZielKat, ZielNr;
            const char* ZielName;
            int Ab, An;
        } const daten[] = {{1, 5, "Markt", 7, 2, "Gymnasium", 700, 730},
                           {7, 3, "Realschule", 1, 6, "Hafen", 1300, 1345},
                           {1, 6, "Hafen", 7, 3, "Realschule", -1, -1},
                           {1, 5, "Markt", 7, 2, "Gymnasium", 745, 800}};
        for (const R& r : daten) {
            auto e = Ergebnis(liste, r.Ab, r.An);
            e->StartKat = r.StartKat;
            e->StartNr = r.StartNr;
            e->StartName = r.StartName;
            e->ZielKat = r.ZielKat;
            e->ZielNr = r.ZielNr;
            e->ZielName = r.ZielName;
            e->Ausgewaehlt = false;
            liste.Add(std::move(e));
        }
        // The groups are added to BPVGruppen only after SchulstatistikStarten, and TearDown ends
        // that state again.
        SchulstatistikStarten();
        GruppeAnlegen("Nord", "Hafen", 1);
        GruppeAnlegen("Schulen", "Gymnasium", 7);
    }
    void TearDown() override { SchulstatistikBeenden(); }

    // A group with one member, given by name and category.
    static void GruppeAnlegen(const std::string& name, const std::string& mitglied, int kat) {
        auto g = std::make_unique<TBPVGruppe>();
        g->Name = name;
        auto m = std::make_unique<TBPVGruppenMitglied>(0, &g->Mitglieder);
        m->Gruppe = name;
        m->Mitglied = mitglied;
        m->MitgliedKat = kat;
        g->Mitglieder.Add(std::move(m));
        BPVGruppen->Add(std::move(g));
    }

    // One '1' or '0' per result in list order, for example "1010" for the first and third results
    // selected.
    std::string Auswahl() const {
        std::string s;
        for (int i = 0; i < liste.Count(); ++i) s += liste.Items(i)->Ausgewaehlt ? '1' : '0';
        return s;
    }

    TBPVJobErgebnisse liste;
};

struct FilterFall {
    const char* Name;
    void (*Setzen)(TBPVSelektiveStatistikDaten&);
    const char* Auswahl;
};

class BPVFilterFaelle : public BPVFilter, public ::testing::WithParamInterface<FilterFall> {};

// Filtering with empty criteria afterwards selects all four results, which shows that each run
// sets every flag anew instead of only clearing some.
TEST_P(BPVFilterFaelle, Auswahl) {
    TBPVSelektiveStatistikDaten f;
    GetParam().Setzen(f);
    liste.Filtern(f);
    EXPECT_EQ(Auswahl(), GetParam().Auswahl);
    liste.Filtern(TBPVSelektiveStatistikDaten());  // every flag is set anew
    EXPECT_EQ(Auswahl(), "1111");
}

using F = TBPVSelektiveStatistikDaten;

// Filter categories are 1 for stops, 2 for schools and 3 for groups. A school number only matches
// a result whose side is a school, so number 5 (a stop's number) matches nothing. Group "Nord"
// selects Hafen, "Schulen" selects Gymnasium, and a group that does not exist selects nothing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BPVFilterFaelle,
    ::testing::Values(
        FilterFall{"OhneFilter", [](F&) {}, "1111"},
        // Bounds are inclusive; a result without connection skips them.
        FilterFall{"AbfahrtGenau700", [](F& f) { f.AbfahrtVon = f.AbfahrtBis = 700; }, "1010"},
        FilterFall{"AbfahrtAb701", [](F& f) { f.AbfahrtVon = 701; }, "0111"},
        FilterFall{"AnkunftBis800", [](F& f) { f.AnkunftBis = 800; }, "1011"},
        FilterFall{"AnkunftBis759", [](F& f) { f.AnkunftBis = 759; }, "1010"},
        FilterFall{"AnkunftAb1345", [](F& f) { f.AnkunftVon = 1345; }, "0110"},
        FilterFall{"StartHaltestelle", [](F& f) { f.StartKategorie = 1; f.StartHaltestellen.Add(5); }, "1001"},
        FilterFall{"StartSchule", [](F& f) { f.StartKategorie = 2; f.StartSchulen.Add(3); }, "0100"},
        FilterFall{"StartSchuleNummerEinerHaltestelle", [](F& f) { f.StartKategorie = 2; f.StartSchulen.Add(5); },
                   "0000"},
        FilterFall{"StartGruppe", [](F& f) { f.StartKategorie = 3; f.StartGruppen.Add("Nord"); }, "0010"},
        FilterFall{"StartUnbekannteGruppe", [](F& f) { f.StartKategorie = 3; f.StartGruppen.Add("Süd"); }, "0000"},
        FilterFall{"ZielHaltestelle", [](F& f) { f.ZielKategorie = 1; f.ZielHaltestellen.Add(6); }, "0100"},
        FilterFall{"ZielSchulen", [](F& f) { f.ZielKategorie = 2; f.ZielSchulen.Add(2); f.ZielSchulen.Add(3); },
                   "1011"},
        FilterFall{"ZielGruppen",
                   [](F& f) { f.ZielKategorie = 3; f.ZielGruppen.Add("Nord"); f.ZielGruppen.Add("Schulen"); }, "1101"},
        FilterFall{"StartUndZeit", [](F& f) { f.StartKategorie = 1; f.StartHaltestellen.Add(5); f.AbfahrtBis = 730; },
                   "1000"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BPVFilter, GefiltertGezaehlt) {
    // Only the Realschule result without a connection passes, so the figures count it as one
    // connection and one pupil trip not found.
    TBPVSelektiveStatistikDaten f;
    f.ZielKategorie = 2;
    f.ZielSchulen.Add(3);
    liste.Filtern(f);
    TBPVJobErgebnisKennzahlen k;
    liste.KennzahlenBerechnen(&k);
    EXPECT_EQ(k.GefundeneVerbindungen, 0);
    EXPECT_EQ(k.NichtGefundeneVerbindungen, 1);
    EXPECT_EQ(k.NichtGefundeneSchuelerfahrten, 1);
}

}  // namespace
