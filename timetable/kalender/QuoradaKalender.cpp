/*
 * Reads and writes calendar files of one line per day: a ten-character date, the day types VTagV
 * and VTag, special-day marks, an optional validity label and a day name, converted from and to
 * the OEM code page. TQuoradaKalender keeps a cache of the parsed lines with an index by day
 * number; Aktuell rebuilds it when the file's stat stamp differs, and TagLesen fills a
 * TKalenderDatensatz from three consecutive lines found through it. GeltungszeitenUndFeiertage,
 * GeltungszeitraumErmitteln and AlleZeilenLesen parse the file anew on each call with
 * ZeileZerlegen. AlleZeilenSchreiben writes lines built by ZeileSchreiben and marks the cache
 * unloaded; an empty file name makes every file access throw.
 */
#include "timetable/kalender/QuoradaKalender.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Datum.h"

namespace fs = std::filesystem;

namespace {

const char* const kVerkehrstagFehler = "Ungültiger Verkehrstag in Kalenderdatei.";
const char* const kGeltungszeitFehler = "Geltungszeitfehler in Kalenderdatei.";
// Bad lines listed in the warning of AlleZeilenLesen; further ones are summed up.
constexpr int kGezeigteFehler = 10;

bool IstVerkehrstag(char c) { return c >= '0' && c <= '3'; }

// The value of a special-day mark: capital letter applies, '-' or small letter does not, anything else
// is undefined.
int MarkenWert(char c) {
    if (c >= 'A' && c <= 'Z') return TSondertagesatz::kGilt;
    if (c == '-' || (c >= 'a' && c <= 'z')) return TSondertagesatz::kGiltNicht;
    return TSondertagesatz::kUndefiniert;
}

void NichtZugeordnet(const std::string& dateiName) {
    // Every file access calls this first, so an unassigned calendar fails before any file is
    // touched.
    if (dateiName.empty()) throw EInOutError(dateiName, "Keine Kalenderdatei zugeordnet.");
}

// The lines of the calendar file, converted to the Windows code page.
TMyStringList DateiZeilenLesen(const std::string& dateiName) {
    NichtZugeordnet(dateiName);
    TMyStringList zeilen;
    zeilen.SetText(GanzeDateiLesen(dateiName));
    // Each line is converted from the OEM code page, the counterpart of AnsiZuOem in
    // AlleZeilenSchreiben.
    for (int i = 0; i < zeilen.Count(); ++i) zeilen[i] = OemZuAnsi(zeilen[i]);
    return zeilen;
}

// Only the full-file readers skip these lines; Aktuell does not use this test.
bool UebersprungeneZeile(const std::string& zeile) { return zeile.empty() || zeile.front() == '%'; }

// The error of a line, with its line number (1-based).
EInOutError ZeilenFehler(const std::string& dateiName, int zeilennummer, const EInOutError& fehler) {
    // Keeps only Grund of the caught error and prefixes the 1-based number the callers pass as i +
    // 1.
    return EInOutError(dateiName, "Zeile " + std::to_string(zeilennummer) + ": " + fehler.Grund);
}

// Parses a line; mitGeltung tells whether the line carried a validity label.
void ZeileZerlegen(const std::string& dateiName, const std::string& zeile, TKalenderzeilendaten& daten,
                   bool& mitGeltung) {
    mitGeltung = false;
    try {
        // Its EConvertError becomes an EInOutError, so callers need to catch only one kind of
        // error.
        daten.Datum = TQuoradaKalender::ZeilenDatum(zeile);
    } catch (const EConvertError& e) {
        throw EInOutError(dateiName, e.Message);
    }

    // Day-type fields: VTagV, then optionally VTag. A line without any field is refused.
    const std::size_t komma = zeile.find(',');
    if (komma == std::string::npos) throw EInOutError(dateiName, kVerkehrstagFehler);
    std::string_view s(zeile);
    s.remove_prefix(komma + 1);
    if (s.empty() || !IstVerkehrstag(s[0])) throw EInOutError(dateiName, kVerkehrstagFehler);
    const int erster = s[0] - '0';
    int zweiter = erster;
    // A second day-type field is taken only when ',' and a digit 0 to 3 follow directly: '1,3,AB'
    // gives VTagV 1 and VTag 3, while '1,AB' gives both 1.
    if (s.size() >= 3 && s[1] == ',' && IstVerkehrstag(s[2])) {
        s.remove_prefix(2);
        zweiter = s[0] - '0';
    }
    daten.VTagV = erster;
    daten.VTag = zweiter;

    // Special-day marks.
    daten.Sondertage.AlleUndefiniert();
    const std::size_t markenAnfang = s.find(',');
    if (markenAnfang != std::string_view::npos) s.remove_prefix(markenAnfang + 1);
    // Marks run up to the next ',' or ';', and when neither follows, no mark is read. Mark i of
    // the text goes to position i + 1: 'A-b;' sets position 1 to applies and positions 2 and 3 to
    // does not apply.
    std::size_t markenEnde = s.find_first_of(",;");
    if (markenEnde == std::string_view::npos) markenEnde = 0;
    for (std::size_t i = 0; i < markenEnde; ++i)
        daten.Sondertage.SetWert(static_cast<int>(i) + 1, MarkenWert(s[i]));
    s.remove_prefix(markenEnde);

    // Validity label and day name.
    const std::size_t semikolon = s.find(';');
    // A ',' after the marks opens a label that must end at a ';' and hold at least one character:
    // ',S;' gives 'S', and ',;' is refused.
    if (!s.empty() && s[0] == ',') {
        if (semikolon == std::string_view::npos || semikolon < 2)
            throw EInOutError(dateiName, kGeltungszeitFehler);
        daten.Geltung.assign(s.substr(1, semikolon - 1));
        mitGeltung = true;
    }
    // Without a ';' the name is the rest of the line after the marks.
    daten.Tagesname = Getrimmt(semikolon == std::string_view::npos ? s : s.substr(semikolon + 1));
}

// One line as the day lookup needs it.
struct TKalenderZeile {
    std::int32_t Datum = 0;  // 0 when the date cannot be read
    // False when the date was read but the rest failed; such a line still enters the index.
    bool Lesbar = false;
    bool MitGeltung = false;
    std::uint8_t VTag = 0;
    std::uint8_t VTagV = 0;
    std::string Geltung;
    std::vector<std::uint8_t> Marken;  // the values of special days 1, 2, ...
};

// A file version is identified by device, inode, size and modification time in nanoseconds.
struct TDateiStempel {
    dev_t Geraet = 0;
    ino_t Inode = 0;
    off_t Groesse = 0;
    struct timespec Zeit {};

    bool operator==(const TDateiStempel& a) const {
        return Geraet == a.Geraet && Inode == a.Inode && Groesse == a.Groesse && Zeit.tv_sec == a.Zeit.tv_sec &&
               Zeit.tv_nsec == a.Zeit.tv_nsec;
    }
};

bool StempelLesen(const fs::path& pfad, TDateiStempel& stempel) {
    struct stat st {};
    // A failing stat returns false and leaves the stamp unchanged.
    if (::stat(pfad.c_str(), &st) != 0) return false;
    stempel.Geraet = st.st_dev;
    stempel.Inode = st.st_ino;
    stempel.Groesse = st.st_size;
    stempel.Zeit = st.st_mtim;
    return true;
}

// trunc cuts toward zero, so the time of day is dropped: 45000.75 gives 45000.
std::int32_t Tageszahl(TDateTime datum) { return static_cast<std::int32_t>(std::trunc(datum)); }

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Record types

int TSondertagesatz::SondertagWert(int position) const {
    // Positions outside the list read as 0, the value AlleUndefiniert stores.
    return position >= 0 && position < Count() ? Get(position) : 0;
}

void TSondertagesatz::SetWert(int n, int wert) {
    while (Count() <= n) Add(0);
    Put(n, wert & 0x7F);
}

void TSondertagesatz::SondertagWertAnhaengen(int wert) { Add(wert & 0x7F); }

void TSondertagesatz::AlleUndefiniert() {
    for (int i = 0; i < Count(); ++i) Put(i, 0);
}

TTagesDatensatz& TKalenderDatensatz::GetTag(int index) {
    // Only indices 0 to 2 exist, the three lines TagLesen fills starting with the day before.
    if (index < 0 || index > 2) TMyBaseList::IndexFehler(index);
    return FTage[static_cast<std::size_t>(index)];
}

const TTagesDatensatz& TKalenderDatensatz::GetTag(int index) const {
    if (index < 0 || index > 2) TMyBaseList::IndexFehler(index);
    return FTage[static_cast<std::size_t>(index)];
}

void TKalenderDatensatz::SetTag(int index, const TTagesDatensatz& tag) { GetTag(index) = tag; }

void TKalenderzeilendaten::Assign(const TKalenderzeilendaten& andere) {
    Datum = andere.Datum;
    VTagV = andere.VTagV;
    VTag = andere.VTag;
    Sondertage.Assign(andere.Sondertage);
    Geltung = andere.Geltung;
    Tagesname = andere.Tagesname;
}

void TKalenderTagesListe::Assign(const TKalenderTagesListe& andere) {
    // The copy is deep: old entries are dropped first, then every line is copied into a new
    // record.
    Clear();
    for (const TKalenderzeilendaten* zeile : andere) {
        auto kopie = std::make_unique<TKalenderzeilendaten>();
        kopie->Assign(*zeile);
        Add(std::move(kopie));
    }
}

int TKalenderTagesListe::IndexOfDatum(TDateTime datum) const {
    // The comparison is exact: a date with a time of day matches no line date, because ZeilenDatum
    // cuts the time off.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Datum == datum) return i;
    return -1;
}

int TPublicHolidays::IndexOfDatum(TDateTime datum) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Datum == datum) return i;
    return -1;
}

int TPublicHolidays::VTagVonDatum(TDateTime datum) const {
    const int i = IndexOfDatum(datum);
    return i >= 0 ? Items(i)->VTag : 0;
}

bool TGZeitAbschnitte::EnthaeltDatum(TDateTime datum) const {
    // Both bounds are inclusive; an empty list contains no date.
    return std::any_of(begin(), end(), [datum](const TGZeitAbschnitt* a) { return a->Von <= datum && datum <= a->Bis; });
}

// ---------------------------------------------------------------------------------------------------------
// TQuoradaKalender

struct TQuoradaKalender::TZwischenspeicher {
    // Set only when the stamp could be read, so a file whose stat fails is read again on every
    // lookup.
    bool Geladen = false;
    fs::path Pfad;
    TDateiStempel Stempel;
    std::vector<TKalenderZeile> Zeilen;
    // (date, line) of every line with a readable date, ascending; the first line of a date comes first.
    std::vector<std::pair<std::int32_t, std::int32_t>> Index;
};

TQuoradaKalender::TQuoradaKalender() : FSpeicher(std::make_unique<TZwischenspeicher>()) {}

TQuoradaKalender::~TQuoradaKalender() = default;

void TQuoradaKalender::DateinameSetzen(const std::string& pfad) {
    FDateiname = pfad;
    *FSpeicher = TZwischenspeicher();
}

TDateTime TQuoradaKalender::ZeilenDatum(const std::string& zeile) {
    // Lines shorter than ten characters fail; the first ten are parsed as a date and the time of
    // day is cut off.
    if (zeile.size() < 10) throw EConvertError("Kalenderdateizeile enthält kein Datum.");
    return std::trunc(DatumAusText(zeile.substr(0, 10)));
}

void TQuoradaKalender::ZeileLesen(const std::string& zeile, TKalenderzeilendaten& daten) const {
    bool mitGeltung = false;
    ZeileZerlegen(FDateiname, zeile, daten, mitGeltung);
}

std::string TQuoradaKalender::ZeileSchreiben(const TKalenderzeilendaten& daten) {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(daten.Datum, jahr, monat, tag);
    // Day and month are padded to two characters with a blank and the year goes through
    // ZahlMitNullen with width 4, so the date fills the ten characters ZeilenDatum reads: 5 March
    // 2024 gives ' 5. 3.2024'.
    std::string zeile = (tag < 10 ? " " : "") + std::to_string(tag) + "." + (monat < 10 ? " " : "") +
                        std::to_string(monat) + "." + ZahlMitNullen(jahr, 4);
    // VTagV comes before VTag, the order ZeileZerlegen reads them back; the trailing ',' starts
    // the marks.
    zeile += "," + std::to_string(daten.VTagV) + "," + std::to_string(daten.VTag) + ",";
    // Position 0 is not written. Mark n becomes a letter from 'A' on, starting over after 26, '-'
    // for does not apply, or '/' for any other value, which MarkenWert reads back as undefined.
    for (int n = 1; n < daten.Sondertage.Count(); ++n) {
        switch (daten.Sondertage.SondertagWert(n)) {
            case TSondertagesatz::kGilt: zeile += static_cast<char>('A' + (n - 1) % 26); break;
            case TSondertagesatz::kGiltNicht: zeile += '-'; break;
            default: zeile += '/'; break;
        }
    }
    // An empty label is left out with its ',': the reader refuses ",;".
    if (!daten.Geltung.empty()) zeile += "," + daten.Geltung;
    zeile += "; " + daten.Tagesname;
    return zeile;
}

const TQuoradaKalender::TZwischenspeicher& TQuoradaKalender::Aktuell() {
    TZwischenspeicher& sp = *FSpeicher;
    TDateiStempel stempel;
    // A loaded cache is reused only while the file's stamp reads the same as when it was loaded.
    if (sp.Geladen && StempelLesen(sp.Pfad, stempel) && stempel == sp.Stempel) return sp;

    // Cleared before anything can throw, so a failed load leaves an empty, unloaded cache.
    sp = TZwischenspeicher();
    NichtZugeordnet(FDateiname);
    sp.Pfad = DateiPfad(FDateiname);
    // The stamp is taken before reading: a change during the read makes the next lookup read again.
    const bool mitStempel = StempelLesen(sp.Pfad, sp.Stempel);
    const TMyStringList zeilen = DateiZeilenLesen(FDateiname);

    // One entry per file line, so an entry's position is the line position TagLesen steps through;
    // lines without a readable date stay at Datum 0.
    sp.Zeilen.resize(static_cast<std::size_t>(zeilen.Count()));
    TKalenderzeilendaten daten;
    for (int i = 0; i < zeilen.Count(); ++i) {
        TKalenderZeile& z = sp.Zeilen[static_cast<std::size_t>(i)];
        try {
            z.Datum = Tageszahl(ZeilenDatum(zeilen[i]));
        } catch (const EConvertError&) {
            continue;  // counts as date 0, cannot be parsed either
        }
        try {
            // Clears the marks so that a line without marks does not inherit those of the line
            // before.
            daten.Sondertage.Clear();
            ZeileZerlegen(FDateiname, zeilen[i], daten, z.MitGeltung);
        } catch (const EInOutError&) {
            continue;
        }
        z.Lesbar = true;
        z.VTag = static_cast<std::uint8_t>(daten.VTag);
        z.VTagV = static_cast<std::uint8_t>(daten.VTagV);
        if (z.MitGeltung) z.Geltung = daten.Geltung;
        // Marks are stored from position 1 on; position 0 is dropped.
        for (int n = 1; n < daten.Sondertage.Count(); ++n)
            z.Marken.push_back(static_cast<std::uint8_t>(daten.Sondertage.SondertagWert(n)));
    }
    for (std::size_t i = 0; i < sp.Zeilen.size(); ++i)
        if (sp.Zeilen[i].Datum != 0) sp.Index.emplace_back(sp.Zeilen[i].Datum, static_cast<std::int32_t>(i));
    // Pairs sort by date and then by line position.
    std::sort(sp.Index.begin(), sp.Index.end());
    sp.Geladen = mitStempel;
    return sp;
}

bool TQuoradaKalender::TagLesen(TDateTime datum, TKalenderDatensatz& ergebnis) {
    const TZwischenspeicher* sp = nullptr;
    try {
        // Rebuilds the cache when the file changed; an EQdException from this is shown in a
        // message box and gives false.
        sp = &Aktuell();
    } catch (const EQdException& e) {
        MyMessageDlg("Fehler beim Öffnen der Kalenderdatei:\r\r" + e.Message, mdFehler, Knopf(mbOK), 0);
        return false;
    }

    // The line of the day before and the next two lines of the file, whatever their dates.
    if (!(datum >= 1 && datum < 3000000)) return false;  // beyond every date the file can hold
    // The second member -1 sorts before every line position, so lower_bound lands on the first
    // line of the day before.
    const std::pair<std::int32_t, std::int32_t> schluessel(Tageszahl(datum) - 1, -1);
    const auto fund = std::lower_bound(sp->Index.begin(), sp->Index.end(), schluessel);
    if (fund == sp->Index.end() || fund->first != schluessel.first) return false;
    const std::size_t erste = static_cast<std::size_t>(fund->second);
    // The line of the day before and the two lines after it must exist.
    if (erste + 2 >= sp->Zeilen.size()) return false;
    for (std::size_t k = 0; k < 3; ++k)
        if (!sp->Zeilen[erste + k].Lesbar) return false;
    // The middle line, the day asked for, must carry a day type other than 0.
    if (sp->Zeilen[erste + 1].VTag == 0) return false;

    // As if the three lines were parsed one after the other into one line record: a line without label
    // keeps the label before it, and the special days never get fewer.
    static const std::string kOhneGeltung;
    // Points at the last label seen among the three lines, and starts out empty.
    const std::string* geltung = &kOhneGeltung;
    int laenge = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const TKalenderZeile& z = sp->Zeilen[erste + k];
        TTagesDatensatz& tag = ergebnis.GetTag(static_cast<int>(k));
        tag.VTag = z.VTag;
        tag.VTagV = z.VTagV;
        if (z.MitGeltung) geltung = &z.Geltung;
        tag.Geltung.assign(*geltung);
        // The length counts position 0: mark counts 2, 0, 3 on the three lines give lengths 3, 3,
        // 4.
        if (!z.Marken.empty()) laenge = std::max(laenge, static_cast<int>(z.Marken.size()) + 1);
        tag.Sondertage.Resize(laenge, 0);
        // Resets positions kept from a longer earlier list before this line's marks are put.
        tag.Sondertage.AlleUndefiniert();
        for (std::size_t n = 0; n < z.Marken.size(); ++n) tag.Sondertage.Put(static_cast<int>(n) + 1, z.Marken[n]);
    }
    return true;
}

std::unique_ptr<TKalenderDatensatz> TQuoradaKalender::TagLesen(TDateTime datum) {
    auto ergebnis = std::make_unique<TKalenderDatensatz>();
    // The day cannot be read: the caller gets nullptr instead of a partly filled record.
    if (!TagLesen(datum, *ergebnis)) return nullptr;
    return ergebnis;
}

void TQuoradaKalender::GeltungszeitenUndFeiertage(TPublicHolidays* feiertage, TGZeitAbschnitte* abschnitte,
                                                  const std::string& geltung) {
    // Both targets are optional; a null one is neither cleared nor filled.
    if (feiertage) feiertage->Clear();
    if (abschnitte) abschnitte->Clear();
    const TMyStringList zeilen = DateiZeilenLesen(FDateiname);

    TKalenderzeilendaten daten;
    bool ersteZeile = true;
    std::string vorherigeGeltung;
    for (int i = 0; i < zeilen.Count(); ++i) {
        if (UebersprungeneZeile(zeilen[i])) continue;
        try {
            // daten is reused across lines and ZeileZerlegen sets Geltung only when a label is
            // present, so a line without a label keeps the label before it.
            ZeileLesen(zeilen[i], daten);
        } catch (const EInOutError& e) {
            // The first bad line ends the whole read, with its line number in the message.
            throw ZeilenFehler(FDateiname, i + 1, e);
        }
        if (abschnitte && daten.Geltung == geltung) {
            if (ersteZeile || vorherigeGeltung != geltung) {
                auto abschnitt = std::make_unique<TGZeitAbschnitt>();
                abschnitt->Von = daten.Datum;
                abschnitt->Bis = daten.Datum;
                abschnitte->Add(std::move(abschnitt));
            } else {
                abschnitte->Last()->Bis = daten.Datum;
            }
        }
        if (feiertage) {
            const int wochentag = Wochentag(daten.Datum);  // 0 Sunday, 6 Saturday
            // A holiday is a Saturday type away from Saturday or a Sunday type away from Sunday: a
            // Monday with VTag 3 is listed, a Sunday with VTag 3 is not.
            if ((daten.VTag == 2 && wochentag != 6) || (daten.VTag == 3 && wochentag != 0)) {
                auto feiertag = std::make_unique<TPublicHoliday>();
                feiertag->Datum = daten.Datum;
                feiertag->VTag = daten.VTag;
                feiertage->Add(std::move(feiertag));
            }
        }
        vorherigeGeltung = daten.Geltung;
        ersteZeile = false;
    }
}

void TQuoradaKalender::GeltungszeitraumErmitteln(const std::string& geltung, TDateTime& von, TDateTime& bis) {
    von = 0;
    bis = 0;
    TGZeitAbschnitte abschnitte;
    try {
        GeltungszeitenUndFeiertage(nullptr, &abschnitte, geltung);
    } catch (const EInOutError& e) {
        throw EInOutError(FDateiname, "Fehler beim Ermitteln des Geltungszeitraums:\r" + e.Grund);
    }
    // Only a single unbroken period gives a range; no period or several leave 0 and 0.
    if (abschnitte.Count() == 1) {
        von = abschnitte.First()->Von;
        bis = abschnitte.First()->Bis;
    }
}

std::unique_ptr<TKalenderTagesListe> TQuoradaKalender::AlleZeilenLesen(TMyStringList* fehler) {
    const TMyStringList zeilen = DateiZeilenLesen(FDateiname);
    auto liste = std::make_unique<TKalenderTagesListe>();
    TMyStringList meldungen;
    for (int i = 0; i < zeilen.Count(); ++i) {
        if (UebersprungeneZeile(zeilen[i])) continue;
        auto daten = std::make_unique<TKalenderzeilendaten>();
        try {
            ZeileLesen(zeilen[i], *daten);
        } catch (const EInOutError& e) {
            // One bad line does not cost the whole calendar: it is left out and reported.
            meldungen.Add(ZeilenFehler(FDateiname, i + 1, e).Message);
            continue;
        }
        liste->Add(std::move(daten));
    }

    // With a list given, the messages go there and nothing is shown; otherwise a warning lists the
    // first kGezeigteFehler lines and the total.
    if (fehler) {
        fehler->AddStrings(meldungen);
    } else if (!meldungen.IsEmpty()) {
        std::string text = "Fehlerhafte Zeilen der Kalenderdatei wurden übersprungen:\r";
        for (int i = 0; i < meldungen.Count() && i < kGezeigteFehler; ++i) text += "\r" + meldungen[i];
        if (meldungen.Count() > kGezeigteFehler)
            text += "\r... (" + std::to_string(meldungen.Count()) + " Zeilen insgesamt)";
        EinfacheMeldung(text, mdWarnung);
    }
    return liste;
}

void TQuoradaKalender::AlleZeilenSchreiben(const TKalenderTagesListe* liste) {
    if (!liste) return;
    // A file name is needed here as well. The cache is then marked unloaded so the next lookup
    // reads the written file, even when its stamp compares equal.
    NichtZugeordnet(FDateiname);
    std::string inhalt;
    // Each line goes back to the OEM code page and ends with CR LF.
    for (const TKalenderzeilendaten* zeile : *liste) inhalt += AnsiZuOem(ZeileSchreiben(*zeile)) + "\r\n";

    // Written beside the old file and then put in its place, so a failed write leaves the old calendar.
    FSpeicher->Geladen = false;
    GanzeDateiSchreiben(FDateiname, inhalt);
}
