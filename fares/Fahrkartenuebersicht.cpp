/*
 * Sorts the rows of the fare table by the form of their level code (QDSTUFE). Each category is a
 * predicate over the code, and KategorieFuellen keeps the rows of the period that satisfy it, in
 * table order. The category tree adds some categories only up to certain period numbers and nests
 * sub-categories chosen by ranges of codes. The flat list feeds both the caller and the printed
 * price list, which is drawn in a metric mapping set again on each new page.
 */
#include "fares/Fahrkartenuebersicht.h"

#include <algorithm>
#include <functional>

#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/OrdnerWahren.h"
#include "foundation/text/Zahltexte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/tarif/Fahrpreise.h"

namespace {

using TRegel = std::function<bool(const std::string&)>;

// An empty code gives '\0', which equals no digit or letter.
char Erstes(const std::string& l) {
    return l.empty() ? '\0' : l[0];
}

// An empty code is never in any letter set.
bool ErstesIn(const std::string& l, const char* buchstaben) {
    return !l.empty() && std::string(buchstaben).find(l[0]) != std::string::npos;
}

// n characters and von <= l <= bis by character codes from the left.
bool StufeImBereich(const std::string& l, std::size_t n, const char* von, const char* bis) {
    // The comparison is plain character by character, so digits sort before capital letters.
    // Example: with 101 and 1ZZ, "150" and "1A0" are inside the range while "200" is not.
    return l.size() == n && l.compare(von) >= 0 && l.compare(bis) <= 0;
}

bool IstEinzelticket(const std::string& l) {
    if (l.empty() || l == "B" || l == "F") return false;
    // Example: "9", "10" and "K10" are single tickets, while "101" (three characters, digit first)
    // is not.
    return l.size() <= 2 || (l.size() == 3 && ErstesIn(l, "ABEKRZ"));
}

bool IstTagesticket(const std::string& l) {
    // "F" on its own counts here, and codes such as "F10" count through the letter set.
    return l == "F" || (l.size() >= 2 && ErstesIn(l, "CFGTU"));
}

bool DreiTageTicket(const std::string& l) {
    return ErstesIn(l, "DY") || l == "HE3" || l == "HG3";
}

bool UpgradeErsteKlasse(const std::string& l) {
    // The code qualifies by a second-last character of 9 or a first letter of A, B, C or Z.
    // Example: "Z15" and "1590" qualify.
    return l != "B" && l.size() >= 2 && (l[l.size() - 2] == '9' || ErstesIn(l, "ABCZ"));
}

bool SonstigesTicket(const std::string& l) {
    static const char* const kStufen[] = {"HE1",    "HE2", "HE3", "HE4",  "HE5",  "HG1",  "HG2",
                                          "HG3",    "HG4", "HG5", "HRE1", "HRG1", "HRE3", "HRG3",
                                          "xxxS15", "M15", "F",   "B",    "197"};
    return std::any_of(std::begin(kStufen), std::end(kStufen), [&](const char* s) { return l == s; });
}

TFahrkartenKategorie KategorieFuellen(const TFahrpreise& preise, int periode, const char* text,
                                      const TRegel& regel) {
    TFahrkartenKategorie k{text, {}, {}};
    for (int i = 0; i < preise.Count(); ++i) {
        const TQDSFahrpreis* z = preise.Items(i);
        // A row may satisfy several predicates and then appears in each of those categories; rows
        // of other periods are never taken.
        if (z->TARIFPER == periode && regel(z->QDSTUFE)) k.Fahrkarten.push_back(z);
    }
    return k;
}

// The sub-categories of the monthly tickets (drei = 3) or of the subscriptions (4 characters).
TFahrkartenKategorie GruppenKategorie(const TFahrpreise& preise, int p, const char* text, bool abo) {
    // b builds one sub-category's predicate from both pairs of bounds; the inner lambda copies the
    // bounds and abo, so it stays usable after b returns.
    auto b = [&](const char* von3, const char* bis3, const char* von4, const char* bis4) {
        return [=](const std::string& l) {
            return abo ? StufeImBereich(l, 4, von4, bis4) : StufeImBereich(l, 3, von3, bis3);
        };
    };
    TFahrkartenKategorie k{text, {}, {}};
    TFahrkartenKategorie jedermann{"Für jedermann", {}, {}};
    jedermann.Unterkategorien.push_back(
        KategorieFuellen(preise, p, "Vollzeit", b("101", "1ZZ", "1101", "1199")));
    // Example: p = 10 gives Für jedermann with Vollzeit and Teilzeit, then the student, pupil and
    // senior groups, but no child group, which exists only up to period 6.
    if (p <= 17)
        jedermann.Unterkategorien.push_back(
            KategorieFuellen(preise, p, "Teilzeit", b("601", "6ZZ", "1601", "1615")));
    k.Unterkategorien.push_back(std::move(jedermann));
    if (p <= 17)
        k.Unterkategorien.push_back(
            KategorieFuellen(preise, p, "Für Studenten und Auszubildende", b("401", "415", "1401", "1415")));
    k.Unterkategorien.push_back(KategorieFuellen(preise, p, "Für Schüler", b("201", "315", "1201", "1399")));
    if (p <= 6)
        k.Unterkategorien.push_back(
            KategorieFuellen(preise, p, "Für Kinder", b("901", "9ZZ", "1901", "19ZZ")));
    if (p <= 17)
        k.Unterkategorien.push_back(
            KategorieFuellen(preise, p, "Für Senioren", b("501", "599", "1501", "1599")));
    return k;
}

}  // namespace

const TFahrpreise& GeladeneFahrpreise() {
    static const TFahrpreise leer;
    // ::Fahrpreise may be null; the static empty table gives callers a reference in every case.
    return ::Fahrpreise ? *::Fahrpreise : leer;
}

std::vector<TFahrkartenKategorie> FahrkartenKategorien(const TFahrpreise& preise, int p) {
    std::vector<TFahrkartenKategorie> baum;
    // The whole tree depends on the first row's TARIFSYS alone.
    if (preise.Count() == 0 || preise.Items(0)->TARIFSYS != "RUR") return baum;
    baum.push_back(KategorieFuellen(preise, p, "Einzeltickets", IstEinzelticket));
    baum.push_back(KategorieFuellen(preise, p, "Tagestickets", IstTagesticket));
    if (p <= 6) baum.push_back(KategorieFuellen(preise, p, "Drei-Tage-Tickets", DreiTageTicket));
    baum.push_back(KategorieFuellen(preise, p, "Wochentickets",
                                    [](const std::string& l) { return l.size() == 3 && Erstes(l) == '7'; }));
    baum.push_back(GruppenKategorie(preise, p, "Monatstickets", false));
    baum.push_back(GruppenKategorie(preise, p, "Abonnements", true));
    baum.push_back(KategorieFuellen(preise, p, "Großkundenabonnement",
                                    [](const std::string& l) { return l.size() == 4 && Erstes(l) == '2'; }));
    if (p <= 17) baum.push_back(KategorieFuellen(preise, p, "Upgrades 1 . Klasse", UpgradeErsteKlasse));
    baum.push_back(KategorieFuellen(preise, p, "Upgrades Geltungsbereich",
                                    [](const std::string& l) { return ErstesIn(l, "ER"); }));
    baum.push_back(KategorieFuellen(preise, p, "Sonstige Tickets", SonstigesTicket));
    return baum;
}

std::vector<const TQDSFahrpreis*> FahrkartenListe(const TFahrpreise& preise, int periode) {
    std::vector<const TQDSFahrpreis*> liste;
    for (int i = 0; i < preise.Count(); ++i) {
        const TQDSFahrpreis* z = preise.Items(i);
        // Rows of price 0 or below and the Stand row are left out.
        if (z->TARIFPER == periode && z->PREIS > 0 && z->QDSTUFE != TFahrpreise::StandStufe)
            liste.push_back(z);
    }
    return liste;
}

std::string FahrkartenlistenTitel(const TFahrpreise& preise, int periode) {
    if (preise.Count() == 0) return "Fahrkartenübersicht";
    return "Ticketübersicht " + preise.Items(0)->TARIFSYS + " - " + preise.StandText(periode);
}

std::string FahrkartenTaste(const TQDSFahrpreis& zeile) {
    return zeile.SPECTASTE.empty() ? zeile.TASTE : zeile.SPECTASTE;
}

void FahrpreislisteDrucken(TDruckAusgabe& drucker, const TFahrpreise& preise, int periode,
                           const std::string& titel, int kopien, const std::string& schrift) {
    drucker.SetTitle(titel);
    drucker.SetOrientation(0);
    drucker.SetCopies(kopien);
    {
        // TOrdnerWahren is held only for the duration of BeginDoc.
        TOrdnerWahren ordner;
        drucker.BeginDoc();
    }
    // Any exception after BeginDoc aborts the job and is rethrown, so a broken document is never
    // ended normally.
    try {
        TEnhCanvas& c = drucker.DruckCanvas();
        c.SetMetricMapping(100, 1.0);
        c.SetTextAlign(TA_LEFT | TA_TOP);
        // Pixels divided by pixels per inch give inches, and 254 units per inch equal 100 per cm,
        // which matches the mapping. Example: 3300 pixels at 300 dpi give 2794 units; max avoids
        // dividing by zero.
        const int seitenHoehe =
            static_cast<int>(drucker.PageHeight() * 254.0 / std::max(1, c.PixelsPerInchY()));
        // x is the right edge; the text width is measured with EnhTextWidth or TextWidth depending
        // on enh.
        auto rechts = [&](int x, int y, const std::string& t, bool enh) {
            c.EnhTextOut(x - (enh ? c.EnhTextWidth(t) : c.TextWidth(t)), y, t);
        };
        auto mitte = [&](int x, int y, const std::string& t) {
            c.EnhTextOut(x - c.EnhTextWidth(t) / 2, y, t);
        };
        c.SetFont(schrift, 0, 12);
        c.Font().Color = 0;
        c.TextOut(200, 200, titel);
        const std::vector<const TQDSFahrpreis*> liste = FahrkartenListe(preise, periode);
        c.SetFont(schrift, 0, 10);
        if (preise.Count() > 0) {
            c.TextOut(200, 296, preise.StandText(periode));
            c.TextOut(200, 344, "Angaben ohne Gewähr");
        }
        // The width of one digit in the regular 10-point font sets the column offsets; it is
        // measured before the bold font is selected.
        const int d = c.TextWidth("0");
        c.SetFont(schrift, fsBold, 10);
        rechts(5 * d + 200, 440, "ID", false);
        rechts(5 * d + 360, 440, "PS", false);
        mitte(5 * d + 480, 440, "Kürzel");
        rechts(8 * d + 680, 440, "Preis", false);
        c.TextOut(880, 440, "Fahrkarte");
        c.SetFont(schrift, 0, 10);
        int y = 488;
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const TQDSFahrpreis& z = *liste[i];
            rechts(5 * d + 200, y, z.QDSTUFE, false);
            rechts(5 * d + 360, y, z.EXTSTUFE, false);
            mitte(5 * d + 480, y, FahrkartenTaste(z));
            rechts(6 * d + 680, y, GleitkommaZuText2(z.PREIS), false);
            c.EnhTextOut(880, y, z.NAME);
            y += 48;
            // A page breaks only when another line follows, so no empty page is left at the end.
            // Example: with 2794 units, the first page holds 47 lines and later pages hold 53.
            if (y > seitenHoehe - 96 && i + 1 < liste.size()) {
                drucker.NewPage();
                c.SetMetricMapping(100, 1.0);
                c.SetTextAlign(TA_LEFT | TA_TOP);
                c.SetFont(schrift, 0, 10);
                y = 200;
            }
        }
        drucker.EndDoc();
    } catch (...) {
        drucker.Abort();
        throw;
    }
}
