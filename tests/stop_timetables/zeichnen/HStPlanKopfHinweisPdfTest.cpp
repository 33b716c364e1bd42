// The line hint in the head of a stop timetable of the sample's line 510 ("Zwischen Rabenwald Hbf und
// Rabenwald Brückenstraße kein Ortsverkehr."), printed to PDF in the formats that show it in the head: read
// back with poppler's word boxes, no word of the hint lies on a word of the validity beside the title, and
// the hint is printed whole. The pages are kept as pictures (build/bildschirmfotos/hstplan_kopfhinweis_*).
#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QRectF>
#include <string>
#include <vector>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/druck/TmpFont.h"
#include "foundation/system/Text1252.h"
#include "settings/ablage/Programmstart.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanPdf.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

struct THinweisWort {
    std::string Text;
    QRectF Rahmen;
};

// The words of the PDF's first page with their boxes, as pdftotext -bbox gives them.
std::vector<THinweisWort> HinweisWoerter(const QString& pdf) {
    const QString html = QString::fromStdString(
        Ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression wort(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<THinweisWort> woerter;
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double x1 = m.captured(1).toDouble(), y1 = m.captured(2).toDouble();
        const double x2 = m.captured(3).toDouble(), y2 = m.captured(4).toDouble();
        woerter.push_back({Utf8ZuAnsi(m.captured(5).toStdString()), QRectF(QPointF(x1, y1), QPointF(x2, y2))});
    }
    return woerter;
}

class HStPlanKopfHinweisPdf : public testing::TestWithParam<int> {
protected:
    HStPlanKopfHinweisPdf() : beispiel(BeispielOrdner()) {
        schriften = ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false);
    }

    BeispielGlobaleObjekte beispiel;
    std::string schriften;
    THaltestellenfahrplan plan;
    QTemporaryDir ordner;
};

}  // namespace

TEST_P(HStPlanKopfHinweisPdf, DerHinweisUeberdecktNichts) {
    ASSERT_EQ(schriften, "");
    THStPlanDaten daten;
    daten.Layout = GetParam();
    {
        TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
        ASSERT_EQ(plan.Aufbauen(daten, "510H", *QuoradaKalender, 1, 1), 0);
    }
    ASSERT_GT(plan.KHinweise.Count(), 0);
    ASSERT_EQ(plan.KHinweise[0], "Zwischen Rabenwald Hbf und Rabenwald Brückenstraße kein Ortsverkehr.");
    const std::string name = "hstplan_kopfhinweis_format" + std::to_string(GetParam());
    const QString pdf = ordner.filePath(QString::fromStdString(name + ".pdf"));
    HStPlanPdfSchreiben(plan, pdf.toStdString());
    PdfSeiteAlsBild(pdf, name, 100);

    const std::vector<THinweisWort> woerter = HinweisWoerter(pdf);
    // The hint's words: the run from "Zwischen" to "Ortsverkehr." in the upper part of the page.
    std::size_t anfang = woerter.size();
    for (std::size_t i = 0; i < woerter.size(); ++i)
        if (woerter[i].Text == "Zwischen" && i + 7 < woerter.size() && woerter[i + 7].Text == "Ortsverkehr.") {
            anfang = i;
            break;
        }
    ASSERT_LT(anfang, woerter.size()) << "the hint is not printed whole in one run";
    std::string hinweis;
    for (std::size_t i = anfang; i < anfang + 8; ++i) hinweis += (hinweis.empty() ? "" : " ") + woerter[i].Text;
    EXPECT_EQ(hinweis, "Zwischen Rabenwald Hbf und Rabenwald Brückenstraße kein Ortsverkehr.");
    // The validity beside the title: its period, first and last day.
    static const QRegularExpression datum(QStringLiteral("^[0-9]{2}\\.[0-9]{2}\\.[0-9]{4}$"));
    bool bis = false;
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        const std::string& w = woerter[i].Text;
        if (w == "bis") bis = true;
        if (i >= anfang && i < anfang + 8) continue;
        if (w != "bis" && w != "Jahresfahrplan" && !datum.match(QString::fromStdString(w)).hasMatch()) continue;
        for (std::size_t h = anfang; h < anfang + 8; ++h) {
            // Boxes that touch at their edges do not overprint; a point of overlap is tolerated.
            const QRectF schnitt = woerter[h].Rahmen.intersected(woerter[i].Rahmen);
            EXPECT_FALSE(schnitt.width() > 0.5 && schnitt.height() > 0.5)
                << "\"" << woerter[h].Text << "\" lies on \"" << woerter[i].Text << "\"";
        }
    }
    EXPECT_TRUE(bis) << "the validity's last day is printed";
}

// Formats 5 and 6 write the hint at the left of the title, 0 and 4 centred under it.
INSTANTIATE_TEST_SUITE_P(Formate, HStPlanKopfHinweisPdf, testing::Values(0, 4, 5, 6),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Format" + std::to_string(info.param);
                         });
