// Input checks: silent tests and the plain boxes of the checking routines.
#include <gtest/gtest.h>

#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "tests/common/ModalAntworter.h"

TEST(Eingabepruefung, IstRoutinenMeldenNichts) {
    // ModalAntworter records every box request; the Ist routines must leave its list empty.
    ModalAntworter antworter;
    EXPECT_TRUE(IstGanzeZahl("-12"));
    EXPECT_FALSE(IstGanzeZahl(""));
    // The decimal separator is the comma: "1,5" is no whole number but a valid float, and "1.5" is
    // no float.
    EXPECT_FALSE(IstGanzeZahl("1,5"));
    EXPECT_TRUE(IstDatum("24.12.2024"));
    EXPECT_FALSE(IstDatum("24.12.2024x"));
    EXPECT_TRUE(IstGleitkommazahl("1,5"));
    EXPECT_FALSE(IstGleitkommazahl("1.5"));
    EXPECT_FALSE(IstGleitkommazahl(""));
    EXPECT_TRUE(IstUhrzeit("8:15"));
    EXPECT_FALSE(IstUhrzeit("abc"));
    // "1,x" only yields false here, with no exception and no box.
    EXPECT_FALSE(IstUhrzeit("1,x"));
    TFormatEinstellungen iso;
    iso.DatumsTrenner = '-';
    iso.KurzesDatumsFormat = "yyyy-mm-dd";
    EXPECT_TRUE(IstDatumMitFormat("2024-12-24", iso));
    EXPECT_FALSE(IstDatumMitFormat("24.12.2024", iso));
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST(Eingabepruefung, PruefenZeigtEinfacheFehlerbox) {
    struct Fall {
        // Each Pruefen routine takes the text and the field name, and the name is built into the
        // first line of the message.
        bool (*Pruefen)(const std::string&, const std::string&);
        const char* Text;
        const char* Meldung;
    };
    const Fall faelle[] = {
        {&GanzeZahlPruefen, "12a", "Ungültige Eingabe für Grauwert:\r\r'12a' ist keine ganze Zahl."},
        {&GanzeZahlPruefen, "", "Ungültige Eingabe für Grauwert:\r\r'' ist keine ganze Zahl."},
        {&DatumPruefen, "31.2.2024",
         "Ungültige Eingabe für Grauwert:\r\r'31.2.2024' ist keine gültige Datumsangabe."},
        {&GleitkommazahlPruefen, "1.5", "Ungültige Eingabe für Grauwert:\r\r'1.5' ist keine Gleitkommazahl."},
    };
    for (const Fall& f : faelle) {
        // A fresh responder for each case, answering mrOk, counts only that case's single box.
        ModalAntworter antworter(mrOk);
        EXPECT_FALSE(f.Pruefen(f.Text, "Grauwert")) << f.Text;
        ASSERT_EQ(antworter.Anfragen.size(), 1u) << f.Text;
        const TModalAnfrage& a = antworter.Anfragen[0];
        EXPECT_EQ(a.Art, TModalArt::EinfacheMeldung);
        EXPECT_EQ(a.MeldungsArt, mdFehler);
        EXPECT_EQ(a.Knoepfe, Knopf(mbOK));
        // The message is the field line, two "\r", then the reason.
        EXPECT_EQ(a.Text, f.Meldung);
    }
}

TEST(Eingabepruefung, PruefenBeiGueltigerEingabeOhneBox) {
    ModalAntworter antworter;
    EXPECT_TRUE(GanzeZahlPruefen("5", "Feld"));
    EXPECT_TRUE(DatumPruefen("1.1.2025", "Feld"));
    EXPECT_TRUE(GleitkommazahlPruefen("0,5", "Feld"));
    EXPECT_TRUE(UhrzeitPruefen("12:30", "Feld"));
    EXPECT_TRUE(antworter.Anfragen.empty());
}

// A bad time gives a warning with a one-line text instead of an error box with a reason.
TEST(Eingabepruefung, UhrzeitPruefenZeigtWarnung) {
    ModalAntworter antworter(mrOk);
    EXPECT_FALSE(UhrzeitPruefen("abc", "Abfahrt"));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& a = antworter.Anfragen[0];
    EXPECT_EQ(a.Art, TModalArt::EinfacheMeldung);
    EXPECT_EQ(a.MeldungsArt, mdWarnung);
    EXPECT_EQ(a.Knoepfe, Knopf(mbOK));
    EXPECT_EQ(a.Text, "Ungültige Eingabe für Abfahrt.");
}

// A time too long for a number is not treated as bad input: EConvertError goes to the caller of
// both routines, and no box is shown.
TEST(Eingabepruefung, ZuLangeUhrzeitGehtAlsKonvertierungsfehlerAnDenAufrufer) {
    ModalAntworter antworter;
    EXPECT_THROW(IstUhrzeit("99999999999"), EConvertError);
    EXPECT_THROW(UhrzeitPruefen("99999999999", "Zeit"), EConvertError);
    EXPECT_TRUE(antworter.Anfragen.empty());
}
