/*
 * Reads and writes a line timetable plan as one binary record tagged "LFP01" to "LFP10", and
 * derives a line's transport mode and external name from its name. On reading, SatzLesen takes the
 * tag and hands the rest to a TSatzLeser, which checks each read against the readable end while
 * the section readers fill the plan in file order and throw EInOutError on a truncated or
 * inconsistent record. On writing, WriteToStream trims trailing empty trips, checks field ranges,
 * and marks unsorted rows. It then switches the plan to time model 0 while a TSatzPuffer assembles
 * a version-10 record in memory, and restores the model before writing. The counts and runs from
 * ZaehlerErmitteln decide which slices of the plan's arrays are stored, and the reader puts those
 * slices back at the same positions.
 */
#include "timetable/plaene/LinienPlanDatei.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/TextHelfer.h"
#include "settings/ablage/Programmstart.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Upper bound for the route, short route and alias texts, whose lengths the counts block stores in
// one byte each.
constexpr int MaxTextLaenge = 255;
// Width of the line and external line fields from version 2 on; version 1 stores the line in 4
// characters.
constexpr int LinieFeld = 5;
constexpr int GeltungszeitFeld = 7;

// The regional edition whose line names start with a letter for the transport mode.
bool LinienBuchstabenAusgabe() {
    // A null Versionsdaten counts as the other edition, so the name table LinienRegeln applies.
    return Versionsdaten && Versionsdaten->TelviraAusgabe;
}

// ---- reading ----------------------------------------------------------------------------------------

// The version 1..10 of a record tag "LFP01".."LFP10"; 0 for any other tag.
int KennungsVersion(const std::string& kennung) {
    // A linear match over the ten tags; anything else, including a partly read tag, yields 0,
    // which callers treat as an unknown version.
    for (int n = 1; n <= 10; ++n)
        if (kennung == "LFP" + ZweiStellig(n)) return n;
    return 0;
}

// Reads the parts of one record from a stream: every read checks the bytes present first.
class TSatzLeser {
public:
    // ende is the absolute stream offset where readable data stops, or negative when it is
    // unknown; in that case only a short read reveals truncation.
    TSatzLeser(std::istream& stream, const std::string& dateiName, std::int64_t ende)
        : FStream(stream), FName(dateiName), FEnde(ende) {
        const std::streamoff pos = FStream.tellg();
        // A failing tellg counts as position 0, so positions in messages are then relative to the
        // record start.
        FPos = pos < 0 ? 0 : static_cast<std::int64_t>(pos);
    }

    // Reports values that were read completely but lie out of range, unlike Vorhanden, which
    // reports missing bytes.
    [[noreturn]] void Defekt(const std::string& grund) const {
        throw EInOutError(FName, "Fahrplansatz defekt (" + grund + ")");
    }

    // Fails before a read of n bytes that would reach beyond the readable end.
    void Vorhanden(std::int64_t n) const {
        // Negative sizes fail even when the end is unknown. Example: with FPos 100 and FEnde 102,
        // a request for 4 bytes fails and names byte 102.
        if (n < 0 || (FEnde >= 0 && FPos + n > FEnde))
            throw EInOutError(FName, "Fahrplansatz unvollständig (Dateiende bei Byte " +
                                         std::to_string(FEnde < 0 ? FPos : FEnde) + ")");
    }

    void Bytes(void* ziel, std::int64_t n) {
        // Returning early lets an empty text be read without touching the stream, even at the very
        // end.
        if (n == 0) return;
        Vorhanden(n);
        FStream.read(static_cast<char*>(ziel), static_cast<std::streamsize>(n));
        if (FStream.gcount() != n) {
            // Clearing eof and fail bits keeps the caller's stream usable after the exception; the
            // message names where data ran out.
            FStream.clear();
            throw EInOutError(FName, "Fahrplansatz unvollständig (Dateiende bei Byte " +
                                         std::to_string(FPos + FStream.gcount()) + ")");
        }
        // The position is tracked here instead of asking tellg on every read.
        FPos += n;
    }
    std::uint8_t Byte() {
        std::uint8_t b = 0;
        Bytes(&b, 1);
        return b;
    }
    std::int16_t Int16() {
        std::uint8_t b[2];
        Bytes(b, 2);
        return LeInt16(b);
    }
    std::int32_t Int32() {
        std::uint8_t b[4];
        Bytes(b, 4);
        return LeInt32(b);
    }
    // string[n]: a length byte (0..n) and n character bytes.
    std::string KurzString(int n, const char* feld) {
        // The buffer holds the length byte plus up to 255 characters, so n must not exceed 255.
        unsigned char puffer[256];
        Bytes(puffer, n + 1);
        // A length above the field width is a defect; bytes past the length are padding. Example:
        // width 5 and bytes 3,'1','2','3',0,0 give "123".
        if (puffer[0] > n) Defekt(std::string(feld) + ": Länge " + std::to_string(puffer[0]));
        return std::string(reinterpret_cast<const char*>(puffer + 1), puffer[0]);
    }
    std::string Text(int laenge) {
        // Exactly laenge raw bytes with no terminator; the lengths come from the counts block.
        std::string s(static_cast<std::size_t>(laenge), '\0');
        Bytes(s.data(), laenge);
        return s;
    }

private:
    std::istream& FStream;
    // Held by reference, so the leser must not outlive the file name string given to it.
    const std::string& FName;
    std::int64_t FEnde;
    std::int64_t FPos = 0;
};

// The counts block of a record; each run is a 1-based first index with a count, and first 1 with
// count 0 is the empty run that both Lauf and versions without that run produce.
struct TZaehler {
    int P = 0, T = 0, F = 0;
    int FnErste = 1, FnAnzahl = 0;
    int FbErste = 1, FbAnzahl = 0;
    int VerlaufLaenge = 0, KurzLaenge = 0, AliasLaenge = 0;
    int FaErste = 1, FaAnzahl = 0;
    int HaErste = 1, HaAnzahl = 0;
};

// A run first..first+count-1 must lie within 1..grenze (an empty run is not checked).
void LaufPruefen(const TSatzLeser& leser, int erste, int anzahl, int grenze, const char* was) {
    // Only counts read as 16-bit values can be negative here.
    if (anzahl < 0) leser.Defekt(std::string(was) + ": Anzahl " + std::to_string(anzahl));
    // An empty run is accepted with any start, since reading it stores nothing.
    if (anzahl == 0) return;
    // Example: first 3, count 4, bound 5 reaches 6 and is rejected as "3 bis 6".
    if (erste < 1 || erste + anzahl - 1 > grenze)
        leser.Defekt(std::string(was) + ": " + std::to_string(erste) + " bis " +
                     std::to_string(erste + anzahl - 1));
}

// Measures the end by seeking there and back; gives -1 when the stream cannot report positions,
// leaving truncation to be found by short reads.
std::int64_t LesbaresEnde(std::istream& stream) {
    const std::streampos start = stream.tellg();
    if (start < 0) {
        stream.clear();
        return -1;
    }
    stream.seekg(0, std::ios::end);
    const std::streampos ende = stream.tellg();
    // Clears any state the end seek set so that the seek back to the start takes effect.
    stream.clear();
    stream.seekg(start);
    return ende < 0 ? -1 : static_cast<std::int64_t>(ende);
}

void VersionsFehlerZeigen(const std::string& kennung) {
    // Shows the text from LFPVersionsFehlerText in an error dialog with an OK button.
    MyMessageDlg(LFPVersionsFehlerText(kennung), mdFehler, Knopf(mbOK), 0);
}

// ---- the sections of a record, in file order; version: 1..10 ----

// First block: the key and the row count. Gives the number of on-demand ranges.
int KopfblockLesen(TLinienPlan& plan, TSatzLeser& l, int version) {
    l.Byte();  // special-data mode: never used
    // Version 1 stores the line in 4 characters, later versions in LinieFeld.
    plan.Linie = l.KurzString(version == 1 ? 4 : LinieFeld, "Linie");
    plan.VTag = l.Byte();
    plan.Geltungszeit = l.KurzString(GeltungszeitFeld, "Geltungszeit");
    const int hstAnz = l.Byte();
    // The row count is checked against MaxHSt before SetHStAnz sizes the plan by it.
    if (hstAnz > TLinienPlan::MaxHSt) l.Defekt(std::to_string(hstAnz) + " Zeilen");
    plan.SetHStAnz(hstAnz);
    int bereiche = 0;
    // The on-demand range count is 16 bits from version 7, one byte in versions 2 to 6, and absent
    // (0) in version 1.
    if (version >= 7)
        bereiche = l.Int16();
    else if (version >= 2)
        bereiche = l.Byte();
    if (bereiche < 0) l.Defekt(std::to_string(bereiche) + " Bedarfshalte-Bereiche");
    return bereiche;
}

// Line block: before version 6 the external name and the mode follow from the line name.
void LinienblockLesen(TLinienPlan& plan, TSatzLeser& l, int version) {
    // Versions up to 5 store neither field; both are derived from the line name by the functions
    // at the end of this file, and no bytes are read.
    if (version <= 5) {
        plan.ExtLinie = ExtLinieAusLinie(plan.Linie);
        plan.VMittel = static_cast<std::uint8_t>(VerkehrsmittelAusLinie(plan.Linie));
        return;
    }
    plan.ExtLinie = l.KurzString(LinieFeld, "ExtLinie");
    plan.VMittel = l.Byte();
    if (version >= 8) {
        // Colours, form, symbol and line footnote exist only from version 8; for versions 6 and 7
        // they keep what plan.Clear left.
        plan.Farbe1 = l.Int16();
        plan.Farbe2 = l.Int16();
        plan.Form = l.Int16();
        plan.Symbol = l.Int16();
        plan.LinFussnote = l.Int16();
        l.Int32();  // reserved
    }
}

void BedarfsbereicheLesen(TLinienPlan& plan, TSatzLeser& l, int bereiche) {
    // Each range takes 4 bytes (a 16-bit trip and two bytes); checking the total first rejects a
    // huge count before any entry is added. Example: 1000 ranges need 4000 bytes.
    l.Vorhanden(static_cast<std::int64_t>(bereiche) * 4);
    for (int i = 0; i < bereiche; ++i) {
        TBedarfHalt b;
        b.Fahrt = l.Int16();
        b.Erste = l.Byte();
        b.Letzte = l.Byte();
        plan.BedarfHalte.Add(b);
    }
}

// Counts block: 16-bit counts from version 7 on, the attribute runs and the alias length in version 10.
TZaehler ZaehlerLesen(TSatzLeser& l, int version) {
    // The layout differs by version: before 7 all four counts are bytes and the route length sits
    // between T and F; from 7 on it follows the trip-flag run.
    TZaehler z;
    if (version >= 7) {
        z.P = l.Int16();
        z.T = l.Int16();
        z.F = l.Int16();
    } else {
        z.P = l.Byte();
        z.T = l.Byte();
        z.VerlaufLaenge = l.Byte();
        z.F = l.Byte();
    }
    // The footnote and trip-flag runs are 16-bit in every version.
    z.FnErste = l.Int16();
    z.FnAnzahl = l.Int16();
    z.FbErste = l.Int16();
    z.FbAnzahl = l.Int16();
    if (version >= 7) {
        z.VerlaufLaenge = l.Byte();
        z.KurzLaenge = l.Byte();
    } else if (version >= 4) {
        z.KurzLaenge = l.Byte();
    }
    // Only version 10 carries the trip attribute run, the alias length and the row attribute run;
    // older versions keep the empty defaults.
    if (version == 10) {
        z.FaErste = l.Int16();
        z.FaAnzahl = l.Int16();
        z.AliasLaenge = l.Byte();
        z.HaErste = l.Int16();
        z.HaAnzahl = l.Int16();
        l.Int32();  // reserved
    }
    return z;
}

// Every count within its bound, every run within its rows or trips.
void ZaehlerPruefen(const TSatzLeser& l, const TZaehler& z, int hstAnz) {
    // All bounds are checked before the plan is sized or indexed with these numbers.
    if (z.T < 0 || z.T > TLinienPlan::MaxFahrten) l.Defekt(std::to_string(z.T) + " Fahrten");
    if (z.P < 0 || z.P > TLinienPlan::MaxFahrten) l.Defekt(std::to_string(z.P) + " Profile");
    // Flags are stored for rows 1..F, so F cannot exceed the row count.
    if (z.F < 0 || z.F > hstAnz) l.Defekt(std::to_string(z.F) + " Zeilenmerkmale");
    // Footnote, trip-flag and trip-attribute runs index trips 1..T; row attributes index rows
    // 1..row count.
    LaufPruefen(l, z.FnErste, z.FnAnzahl, z.T, "Fußnoten");
    LaufPruefen(l, z.FbErste, z.FbAnzahl, z.T, "Fahrtmerkmale");
    LaufPruefen(l, z.FaErste, z.FaAnzahl, z.T, "Fahrtattribute");
    LaufPruefen(l, z.HaErste, z.HaAnzahl, hstAnz, "Zeilenattribute");
}

// Texts: the route and the short route in the DOS code page, the alias lines.
void TexteLesen(TLinienPlan& plan, TSatzLeser& l, const TZaehler& z) {
    // Route texts are stored in the OEM code page and converted to ANSI; the aliases are taken as
    // they are. A route length of 0 reads nothing and gives an empty text.
    plan.Verlauf = OemZuAnsi(l.Text(z.VerlaufLaenge));
    if (z.KurzLaenge > 0) plan.KurzVerlauf = OemZuAnsi(l.Text(z.KurzLaenge));
    if (z.AliasLaenge > 0) plan.AliasLinien = l.Text(z.AliasLaenge);
}

// Row flags (16 bits from version 9 on) and row attributes.
void ZeilenmerkmaleLesen(TLinienPlan& plan, TSatzLeser& l, const TZaehler& z, int version) {
    // Only rows 1..F carry stored flags; rows after F are not set here.
    for (int hst = 1; hst <= z.F; ++hst)
        plan.SetHStFlags(hst, version >= 9 ? static_cast<std::uint16_t>(l.Int16()) : l.Byte());
    if (z.HaAnzahl > 0) {
        // The attribute table is sized to the row count before entries HaErste onward are set, a
        // range ZaehlerPruefen has already bounded.
        plan.HStAttribute.SetAnzahl(plan.GetHStAnz());
        for (int i = 0; i < z.HaAnzahl; ++i) plan.HStAttribute.SetAttribut(z.HaErste + i, l.Int32());
    }
}

// Footnotes (16 bits from version 5 on), trip flags and trip attributes.
void FahrtmerkmaleLesen(TLinienPlan& plan, TSatzLeser& l, const TZaehler& z, int version) {
    // Trip arrays are indexed 1-based by trip number; footnotes are one byte before version 5.
    // SatzRumpfLesen calls SetFahrtenAnzahl before this.
    for (int i = 0; i < z.FnAnzahl; ++i)
        plan.Fussnote1[static_cast<std::size_t>(z.FnErste + i)] = version >= 5 ? l.Int16() : l.Byte();
    for (int i = 0; i < z.FbAnzahl; ++i) plan.FahrtByte[static_cast<std::size_t>(z.FbErste + i)] = l.Byte();
    // With no trip attributes the attribute table is left unsized.
    if (z.FaAnzahl == 0) return;
    plan.Fahrtattribute.SetAnzahl(z.T);
    // Each attribute takes LFPFahrtattributLaenge bytes; the total is checked before the first one
    // is read.
    l.Vorhanden(static_cast<std::int64_t>(z.FaAnzahl) * LFPFahrtattributLaenge);
    for (int i = 0; i < z.FaAnzahl; ++i) {
        TFahrtattribut a;
        a.VMittel = l.Byte();
        a.Linie = l.KurzString(TFahrtattribut::LinieLaenge, "Fahrtattribut Linie");
        a.Zug = l.KurzString(TFahrtattribut::ZugLaenge, "Fahrtattribut Zug");
        a.Kurs = l.KurzString(TFahrtattribut::KursLaenge, "Fahrtattribut Kurs");
        a.Kapazitat = l.Int16();
        a.FussnoteFA = l.Int16();
        plan.Fahrtattribute.SetAttribut(z.FaErste + i, a);
    }
}

// Stop numbers; the assigned numbers from version 3 on (before: the stop numbers).
void HaltestellenNummernLesen(TLinienPlan& plan, TSatzLeser& l, int version) {
    const int hstAnz = plan.GetHStAnz();
    // Stop number arrays are indexed 1..row count, like the row flags.
    for (int hst = 1; hst <= hstAnz; ++hst) plan.HStNummer[static_cast<std::size_t>(hst)] = l.Int16();
    // Before version 3 the record has no assigned numbers, so each row's stop number is copied.
    for (int hst = 1; hst <= hstAnz; ++hst)
        plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)] =
            version >= 3 ? l.Int16() : plan.HStNummer[static_cast<std::size_t>(hst)];
}

// Profiles and the profile trips (profile number 16 bits from version 7 on).
void ProfileLesen(TLinienPlan& plan, TSatzLeser& l, const TZaehler& z, int version) {
    const int hstAnz = plan.GetHStAnz();
    // The product is computed in 64 bits. Example: 750 profiles of 255 rows require 382500 bytes.
    l.Vorhanden(static_cast<std::int64_t>(z.P) * hstAnz * 2);
    // Profiles and rows are 0-based in the profile table, unlike the 1-based rows elsewhere.
    plan.Profile.SetDimension(z.P, hstAnz);
    for (int p = 0; p < z.P; ++p)
        for (int hst = 0; hst < hstAnz; ++hst) plan.Profile.SetWert(p, hst, l.Int16());

    // Each trip entry is the profile number (2 bytes from version 7, 1 before) plus a 16-bit
    // start, so 4 or 3 bytes.
    l.Vorhanden(static_cast<std::int64_t>(z.T) * (version >= 7 ? 4 : 3));
    for (int i = 0; i < z.T; ++i) {
        TProfilFahrt& f = plan.ProfilFahrten.Items(i);
        f.Profil = version >= 7 ? l.Int16() : static_cast<std::int16_t>(l.Byte());
        f.Start = l.Int16();
        // Profile numbers are 1-based; this check lets ZeitenPruefen index spannen by f.Profil -
        // 1.
        if (f.Profil < 1 || f.Profil > z.P)
            l.Defekt("Fahrt " + std::to_string(i + 1) + ": Profil " + std::to_string(f.Profil));
    }
}

// The last minute of the operating day, 31:59, i.e. 1919 minutes.
constexpr int LetzteMinute = 31 * 60 + 59;

// A profile cell is empty, the destination marker, or with the start a time of the operating day, with or
// without its boarding and alighting marks.
bool ZelleGueltig(int start, int p) {
    // Empty cells and destination markers are accepted without a time check.
    if (p == TLinienPlan::ProfilLeer || p == ZielanzeigeMarke) return true;
    // The sum of start and offset in minutes is turned into an HHMM value and tested against each
    // kind of time; a negative sum fails. Example: start 480 plus 15 gives 495 minutes, 0815.
    const int zeit = MinutenZuHHMM(start + p);
    return start + p >= 0 && (IstZeitwert(zeit) || IstNurAusstiegZeit(zeit) || IstNurEinstiegZeit(zeit) ||
                              Ist30000erZeit(zeit));
}

// Of a profile: least and greatest offset, and whether every filled cell is a plain offset.
struct TProfilSpanne {
    int Min = 0, Max = 0;
    bool NurSchlicht = true;
};

// A profile with no filled cells keeps Min and Max 0 and counts as plain.
std::vector<TProfilSpanne> ProfilSpannen(const TLinienPlan& plan, int profile) {
    const int hstAnz = plan.GetHStAnz();
    std::vector<TProfilSpanne> spannen(static_cast<std::size_t>(profile));
    for (int p = 0; p < profile; ++p) {
        TProfilSpanne& s = spannen[static_cast<std::size_t>(p)];
        bool erste = true;
        for (int hst = 0; hst < hstAnz; ++hst) {
            const int wert = plan.Profile.GetWert(p, hst);
            if (wert == TLinienPlan::ProfilLeer || wert == ZielanzeigeMarke) continue;
            // A value outside plus or minus 1919 is not a plain offset, so trips of this profile
            // are checked cell by cell.
            if (wert < -LetzteMinute || wert > LetzteMinute) s.NurSchlicht = false;
            // The first filled cell initialises Min and Max instead of being compared with the
            // initial 0.
            s.Min = erste ? wert : std::min(s.Min, wert);
            s.Max = erste ? wert : std::max(s.Max, wert);
            erste = false;
        }
    }
    return spannen;
}

// Every time of a trip (its start plus the profile's offset) must be a time of the operating day, with or
// without its boarding and alighting marks. Plans whose cells are values of their own are not checked.
// A trip whose profile's offsets all lie in the plain day is checked by the profile's least and greatest
// offset alone.
void ZeitenPruefen(const TLinienPlan& plan, const TSatzLeser& l, const TZaehler& z) {
    // Runs after ProfileLesen, so every trip's profile number is already within 1..P.
    if (plan.VTag == 0 || plan.VTag == 8 || plan.VTag == 9) return;
    const int hstAnz = plan.GetHStAnz();
    const std::vector<TProfilSpanne> spannen = ProfilSpannen(plan, z.P);
    for (int i = 0; i < z.T; ++i) {
        const TProfilFahrt& f = plan.ProfilFahrten.Items(i);
        const TProfilSpanne& s = spannen[static_cast<std::size_t>(f.Profil - 1)];
        // Example: start 300 with offsets 0..120 spans 300..420 and is skipped; start 1850 with
        // the same profile reaches 1970, above 1919, so each cell is tested.
        if (s.NurSchlicht && f.Start + s.Min >= 0 && f.Start + s.Max <= LetzteMinute) continue;
        for (int hst = 0; hst < hstAnz; ++hst)
            if (!ZelleGueltig(f.Start, plan.Profile.GetWert(f.Profil - 1, hst)))
                l.Defekt("Fahrt " + std::to_string(i + 1) + ", Zeile " + std::to_string(hst + 1) + ": Zeit " +
                         std::to_string(MinutenZuHHMM(f.Start + plan.Profile.GetWert(f.Profil - 1, hst))));
    }
}

// The record after its tag (version 1..10).
void SatzRumpfLesen(TLinienPlan& plan, TSatzLeser& l, int version) {
    // The steps follow the byte layout and each consumes its bytes, so reordering them would
    // misread the record; the range count comes from the header, but the ranges themselves follow
    // the line block.
    const int bereiche = KopfblockLesen(plan, l, version);
    LinienblockLesen(plan, l, version);
    BedarfsbereicheLesen(plan, l, bereiche);
    const TZaehler z = ZaehlerLesen(l, version);
    // Counts and runs are validated before any of them sizes or indexes the plan.
    ZaehlerPruefen(l, z, plan.GetHStAnz());
    TexteLesen(plan, l, z);
    // The trip count is set before the sections that fill trip-indexed arrays.
    plan.SetFahrtenAnzahl(z.T);
    ZeilenmerkmaleLesen(plan, l, z, version);
    FahrtmerkmaleLesen(plan, l, z, version);
    HaltestellenNummernLesen(plan, l, version);
    ProfileLesen(plan, l, z, version);
    // Times are checked last, when both profiles and trips are complete.
    ZeitenPruefen(plan, l, z);
}

// The record tag without a message: a short read or an unknown tag is an error naming the file.
TLFPVersion KennungLesen(std::istream& stream, const std::string& dateiName) {
    // Unlike LFPVersionLesen, this shows no dialog and does not seek back on a tag starting below
    // 'A'.
    TLFPVersion v;
    char kennung[LFPKennungLaenge];
    stream.read(kennung, LFPKennungLaenge);
    if (stream.gcount() != LFPKennungLaenge) {
        stream.clear();
        throw EInOutError(dateiName, "Fahrplansatz unvollständig (keine Versionskennung)");
    }
    // The whole tag is kept so that an error can show it.
    v.Kennung.assign(kennung, LFPKennungLaenge);
    v.Version = KennungsVersion(v.Kennung);
    return v;
}

int SatzLesen(TLinienPlan& plan, std::istream& stream, const std::string& dateiName, std::int64_t ende,
              bool mitMeldungen) {
    // Reading fills profiles and profile trips, so the plan is set to time model 0, the model
    // WriteToStream also uses when building a record.
    plan.Clear();
    plan.SetZeitenModell(0);
    // A negative end is measured; if that fails too, -1 remains and only short reads detect
    // truncation.
    if (ende < 0) ende = LesbaresEnde(stream);

    // With messages, a short tag shows a dialog and an initial byte below 'A' seeks back; both
    // give version 0.
    const TLFPVersion v = mitMeldungen ? LFPVersionLesen(stream) : KennungLesen(stream, dateiName);
    if (v.Version == 0) {
        if (mitMeldungen) {
            // In this mode an unknown tag returns 0 after the dialog, while defects in the body
            // still throw.
            VersionsFehlerZeigen(v.Kennung);
            return 0;
        }
        throw EInOutError(dateiName, "unbekannte Versionskennung " + TextMitHex(v.Kennung));
    }

    TSatzLeser leser(stream, dateiName, ende);
    SatzRumpfLesen(plan, leser, v.Version);
    // Yields the version 1..10 that was read.
    return v.Version;
}

// ---- writing ----------------------------------------------------------------------------------------

class TSatzPuffer {
public:
    // Only the low 8 bits are kept: 300 is stored as 44.
    void Byte(int b) { FDaten.push_back(static_cast<char>(static_cast<std::uint8_t>(b))); }
    void Int16(int w) { LeInt16Anhaengen(FDaten, w); }
    void Int32(std::int32_t w) { LeInt32Anhaengen(FDaten, w); }
    // Writes the length byte, up to n characters and zero padding, so the field takes n+1 bytes as
    // TSatzLeser::KurzString expects. Example: "12" with n 5 gives 2,'1','2',0,0,0.
    void KurzString(const std::string& s, int n) {
        const std::size_t laenge = std::min<std::size_t>(s.size(), static_cast<std::size_t>(n));
        Byte(static_cast<int>(laenge));
        FDaten.append(s, 0, laenge);
        FDaten.append(static_cast<std::size_t>(n) - laenge, '\0');
    }
    // No length prefix; the counts block carries the lengths.
    void Text(const std::string& s) { FDaten += s; }
    const std::string& Daten() const { return FDaten; }

private:
    std::string FDaten;
};

// Throws ERangeError with a German message naming the field and its text.
void TextPruefen(const std::string& text, std::size_t grenze, const char* feld) {
    if (text.size() > grenze)
        throw ERangeError(std::string(feld) + " \"" + text + "\" ist länger als " + std::to_string(grenze) +
                          " Zeichen und kann nicht gespeichert werden.");
}

void ZahlPruefen(std::int64_t wert, std::int64_t min, std::int64_t max, const char* feld) {
    // Both bounds are inclusive.
    if (wert < min || wert > max)
        throw ERangeError(std::string(feld) + " " + std::to_string(wert) + " liegt nicht zwischen " +
                          std::to_string(min) + " und " + std::to_string(max) +
                          " und kann nicht gespeichert werden.");
}

// Sets or clears the "Nicht sortiert" bit of every row.
void SortierungMarkieren(TLinienPlan& plan) {
    // For each row, trips are scanned in order and a time below the previous one marks the row
    // unsorted; plans with VTag 8 are never marked. Example: 800, -1, 755 skips -1 and flags the
    // row at 755.
    for (int hst = 1; hst <= plan.GetHStAnz(); ++hst) {
        bool unsortiert = false;
        if (plan.VTag != 8) {
            int vorige = -1;
            for (int fahrt = 1; fahrt <= plan.GetFahrtenAnzahl() && !unsortiert; ++fahrt) {
                const int zeit = plan.GetZeit(fahrt, hst);
                // Values outside 0..3199 take no part in the order.
                if (zeit < 0 || zeit > 3199) continue;
                if (vorige >= 0 && zeit < vorige) unsortiert = true;
                vorige = zeit;
            }
        }
        // The bit is also cleared when a row is sorted, so an earlier mark does not survive a
        // save.
        plan.SetHStFlag(hst, TLinienPlan::HStNichtSortiert, unsortiert);
    }
}

// First and count of the run from the first to the last position 1..n that holds something.
template <class Belegt>
void Lauf(int n, Belegt belegt, int& erste, int& anzahl) {
    // Gaps inside the run are included. Example: n 6 with positions 2 and 5 occupied gives first
    // 2, count 4; nothing occupied gives first 1, count 0.
    int von = 0, bis = 0;
    for (int i = 1; i <= n; ++i)
        if (belegt(i)) {
            if (von == 0) von = i;
            bis = i;
        }
    if (von == 0) {
        erste = 1;
        anzahl = 0;
    } else {
        erste = von;
        anzahl = bis - von + 1;
    }
}

// ---- the sections of a record (version 10), in file order ----

void KopfblockSchreiben(TSatzPuffer& s, const TLinienPlan& plan) {
    s.Byte(0);  // special-data mode
    s.KurzString(plan.Linie, LinieFeld);
    s.Byte(plan.VTag);
    s.KurzString(plan.Geltungszeit, GeltungszeitFeld);
    s.Byte(plan.GetHStAnz());
    // The on-demand range count is written 16-bit, as read from version 7 on.
    s.Int16(plan.BedarfHalte.Count());
}

// Line block and the on-demand ranges.
void LinienblockSchreiben(TSatzPuffer& s, const TLinienPlan& plan) {
    s.KurzString(plan.ExtLinie, LinieFeld);
    s.Byte(plan.VMittel);
    s.Int16(plan.Farbe1);
    s.Int16(plan.Farbe2);
    s.Int16(plan.Form);
    s.Int16(plan.Symbol);
    s.Int16(plan.LinFussnote);
    s.Int32(0);
    // The ranges follow the line block, as BedarfsbereicheLesen expects.
    for (const TBedarfHalt& b : plan.BedarfHalte.Eintraege()) {
        s.Int16(b.Fahrt);
        s.Byte(b.Erste);
        s.Byte(b.Letzte);
    }
}

// The counts of the plan: rows up to the last with flags, the runs of footnotes, trip flags, trip
// attributes and row attributes that hold something; n trips stored.
TZaehler ZaehlerErmitteln(const TLinienPlan& plan, int n, const std::string& verlauf,
                          const std::string& kurz) {
    const int hstAnz = plan.GetHStAnz();
    TZaehler z;
    z.P = plan.Profile.Count();
    z.T = n;
    // F becomes the last row with flags; rows before it with zero flags are still stored, and rows
    // after it are not.
    for (int hst = 1; hst <= hstAnz; ++hst)
        if (plan.GetHStFlags(hst) != 0) z.F = hst;
    Lauf(
        n, [&](int i) { return plan.Fussnote1[static_cast<std::size_t>(i)] != 0; }, z.FnErste, z.FnAnzahl);
    Lauf(
        n, [&](int i) { return plan.FahrtByte[static_cast<std::size_t>(i)] != 0; }, z.FbErste, z.FbAnzahl);
    // Trip attributes are stored for the run of trips for which IstLeer is false.
    Lauf(
        n, [&](int i) { return !plan.IstLeer(i); }, z.FaErste, z.FaAnzahl);
    Lauf(
        hstAnz, [&](int i) { return plan.HStAttribute.GetAttribut(i) != 0; }, z.HaErste, z.HaAnzahl);
    // Lengths are taken after the code page conversion, from the same strings SatzBauen writes.
    // LFPFelderPruefen limits the source texts to 255 characters, the most one length byte holds.
    z.VerlaufLaenge = static_cast<int>(verlauf.size());
    z.KurzLaenge = static_cast<int>(kurz.size());
    z.AliasLaenge = static_cast<int>(plan.AliasLinien.size());
    return z;
}

void ZaehlerSchreiben(TSatzPuffer& s, const TZaehler& z) {
    // The order matches what ZaehlerLesen reads for version 10.
    s.Int16(z.P);
    s.Int16(z.T);
    s.Int16(z.F);
    s.Int16(z.FnErste);
    s.Int16(z.FnAnzahl);
    s.Int16(z.FbErste);
    s.Int16(z.FbAnzahl);
    s.Byte(z.VerlaufLaenge);
    s.Byte(z.KurzLaenge);
    s.Int16(z.FaErste);
    s.Int16(z.FaAnzahl);
    s.Byte(z.AliasLaenge);
    s.Int16(z.HaErste);
    s.Int16(z.HaAnzahl);
    s.Int32(0);  // reserved
}

// Row flags and row attributes.
void ZeilenmerkmaleSchreiben(TSatzPuffer& s, const TLinienPlan& plan, const TZaehler& z) {
    // Row flags are 16-bit, as read from version 9 on.
    for (int hst = 1; hst <= z.F; ++hst) s.Int16(plan.GetHStFlags(hst));
    for (int i = 0; i < z.HaAnzahl; ++i) s.Int32(plan.HStAttribute.GetAttribut(z.HaErste + i));
}

// Footnotes, trip flags and trip attributes.
void FahrtmerkmaleSchreiben(TSatzPuffer& s, const TLinienPlan& plan, const TZaehler& z) {
    for (int i = 0; i < z.FnAnzahl; ++i) s.Int16(plan.Fussnote1[static_cast<std::size_t>(z.FnErste + i)]);
    for (int i = 0; i < z.FbAnzahl; ++i) s.Byte(plan.FahrtByte[static_cast<std::size_t>(z.FbErste + i)]);
    for (int i = 0; i < z.FaAnzahl; ++i) {
        // Attributes are fetched by trip number, from FaErste on.
        const TFahrtattribut a = plan.GetAttribute(z.FaErste + i);
        s.Byte(a.VMittel);
        s.KurzString(a.Linie, TFahrtattribut::LinieLaenge);
        s.KurzString(a.Zug, TFahrtattribut::ZugLaenge);
        s.KurzString(a.Kurs, TFahrtattribut::KursLaenge);
        s.Int16(a.Kapazitat);
        s.Int16(a.FussnoteFA);
    }
}

void HaltestellenNummernSchreiben(TSatzPuffer& s, const TLinienPlan& plan) {
    const int hstAnz = plan.GetHStAnz();
    for (int hst = 1; hst <= hstAnz; ++hst) s.Int16(plan.HStNummer[static_cast<std::size_t>(hst)]);
    for (int hst = 1; hst <= hstAnz; ++hst) s.Int16(plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)]);
}

// Profiles and the profile trips.
void ProfileSchreiben(TSatzPuffer& s, const TLinienPlan& plan, const TZaehler& z) {
    const int hstAnz = plan.GetHStAnz();
    // Each profile is written with one value per row, profile by profile, as ProfileLesen reads
    // them.
    for (int p = 0; p < z.P; ++p)
        for (int hst = 0; hst < hstAnz; ++hst) s.Int16(plan.Profile.GetWert(p, hst));
    for (int i = 0; i < z.T; ++i) {
        const TProfilFahrt& pf = plan.ProfilFahrten.Items(i);
        // Profile numbers are 16-bit, as read from version 7 on.
        s.Int16(pf.Profil);
        s.Int16(pf.Start);
    }
}

// The record of a plan that is in the profile model; n trips stored.
std::string SatzBauen(const TLinienPlan& plan, int n) {
    // Converted once, so the stored lengths and the written bytes agree.
    const std::string verlauf = AnsiZuOem(plan.Verlauf);
    const std::string kurz = AnsiZuOem(plan.KurzVerlauf);
    TSatzPuffer s;
    // Only the newest format is written; older tags are only read.
    s.Text("LFP10");
    KopfblockSchreiben(s, plan);
    LinienblockSchreiben(s, plan);
    const TZaehler z = ZaehlerErmitteln(plan, n, verlauf, kurz);
    ZaehlerSchreiben(s, z);
    // texts
    s.Text(verlauf);
    s.Text(kurz);
    s.Text(plan.AliasLinien);
    ZeilenmerkmaleSchreiben(s, plan, z);
    FahrtmerkmaleSchreiben(s, plan, z);
    HaltestellenNummernSchreiben(s, plan);
    ProfileSchreiben(s, plan, z);
    return s.Daten();
}

// Rejects empty names, "." and "..", control characters and the characters listed, so the line key
// can serve as a file name.
bool IstGueltigerDateiname(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c < 32 || std::strchr("\\/:*?\"<>|", c) != nullptr) return false;
    return true;
}

}  // namespace

// ---- public -------------------------------------------------------------------------------------------

std::string LFPVersionsFehlerText(const std::string& kennung) {
    // Builds the German message shown for an unreadable version, with the tag shown via TextMitHex
    // and lines separated by '\r'.
    return "Die Fahrplandaten sind korrupt oder liegen in einem Format vor, das von dieser Programmversion "
           "nicht gelesen werden kann. Eventuell wurden die Daten mit einer neueren Quorada-Version "
           "erstellt. "
           "Besorgen Sie sich vom Herausgeber eine neue Programmversion. \r\rGelesene Versionskennung der "
           "Fahrplandatei: " +
           TextMitHex(kennung) + "\r" + "Vom Programm erwartete Versionskennung: " + "LFP10" +
           " oder älter\r" + "Ihre Programmversion: " + "Quorada" + " " + LFPProgrammVersion + "\r\r" +
           "In seltenen Fällen kann auch die Fahrplandatei defekt sein.\r\r" +
           "Tritt dieser Fehler unter #BBBWindows 7#bbb auf, so lässt er sich umgehen, wenn Quorada "
           "#BBBnicht#bbb in den vorgegebenen Order \"C:\\Program Files\", sondern z. B. in den Ordner "
           "\"C:\\Quorada\" installiert wird.";
}

// Reads the tag for the message-showing path; on a short read it shows a dialog and returns the
// partial tag with version 0.
TLFPVersion LFPVersionLesen(std::istream& stream) {
    TLFPVersion v;
    char kennung[LFPKennungLaenge];
    stream.read(kennung, LFPKennungLaenge);
    const auto gelesen = stream.gcount();
    v.Kennung.assign(kennung, static_cast<std::size_t>(gelesen));
    if (gelesen != LFPKennungLaenge) {
        stream.clear();
        MyMessageDlg(
            "Fehler beim Lesen der Versionsinfo (ReadFromStream). Eventuell ist die Fahrplandatei "
            "leer oder defekt.",
            mdFehler, Knopf(mbOK), 0);
        return v;
    }
    if (static_cast<unsigned char>(kennung[0]) < 'A') {
        // The stream moves back by the tag length so the bytes can be read again, and version 0 is
        // returned.
        stream.seekg(-LFPKennungLaenge, std::ios::cur);
        return v;
    }
    v.Version = KennungsVersion(v.Kennung);
    return v;
}

bool ReadFromStream(TLinienPlan& plan, std::istream& stream, const std::string& dateiName,
                    std::int64_t ende) {
    // True when a record was read; false after a version dialog; defects in the body throw.
    return SatzLesen(plan, stream, dateiName, ende, true) != 0;
}

int LFPSatzLesen(TLinienPlan& plan, std::istream& stream, const std::string& dateiName, std::int64_t ende) {
    // Returns the version 1..10; every failure throws instead of showing a dialog.
    return SatzLesen(plan, stream, dateiName, ende, false);
}

// Checks every field whose stored form is narrower than its value, so too long or too large a
// value raises ERangeError instead of being cut by TSatzPuffer.
void LFPFelderPruefen(const TLinienPlan& plan) {
    TextPruefen(plan.Linie, LinieFeld, "Der Linienname");
    TextPruefen(plan.ExtLinie, LinieFeld, "Die externe Linienbezeichnung");
    TextPruefen(plan.Geltungszeit, GeltungszeitFeld, "Die Geltungszeit");
    TextPruefen(plan.Verlauf, MaxTextLaenge, "Der Verlauf");
    TextPruefen(plan.KurzVerlauf, MaxTextLaenge, "Der Kurzverlauf");
    TextPruefen(plan.AliasLinien, MaxTextLaenge, "Die Alias-Linien");
    // VTag is written as one byte, hence 0..255.
    ZahlPruefen(plan.VTag, 0, 255, "Der Verkehrstag");
    ZahlPruefen(plan.Farbe1, INT16_MIN, INT16_MAX, "Die Farbe 1");
    ZahlPruefen(plan.Farbe2, INT16_MIN, INT16_MAX, "Die Farbe 2");
    ZahlPruefen(plan.Form, INT16_MIN, INT16_MAX, "Die Form");
    ZahlPruefen(plan.Symbol, INT16_MIN, INT16_MAX, "Das Symbol");
    ZahlPruefen(plan.LinFussnote, INT16_MIN, INT16_MAX, "Die Linienfußnote");
    // The range count is written as a signed 16-bit value.
    ZahlPruefen(plan.BedarfHalte.Count(), 0, INT16_MAX, "Die Anzahl der Bedarfshalte-Bereiche");
}

int WriteToStream(TLinienPlan& plan, std::ostream& stream, const std::string& dateiName) {
    // Trailing empty trips are dropped: with 10 trips of which 9 and 10 are empty, 8 are written;
    // empty trips in between are kept.
    int n = plan.GetFahrtenAnzahl();
    while (n > 0 && plan.IstFahrtLeer(n)) --n;
    if (n > TLinienPlan::MaxFahrten) {
        EInOutError fehler(dateiName, "Zuviele Fahrten (Max.: 750).");
        // Message is set to the bare text without the file name.
        fehler.Message = "Zuviele Fahrten (Max.: 750).";
        throw fehler;
    }
    LFPFelderPruefen(plan);

    // The current model is restored on both paths below; SortierungMarkieren reads times in it
    // before the switch.
    const int modell = plan.GetZeitenModell();
    std::string satz;
    try {
        SortierungMarkieren(plan);
        plan.SetZeitenModell(0);
        satz = SatzBauen(plan, n);
    } catch (...) {
        plan.SetZeitenModell(modell);
        return 1;
    }
    plan.SetZeitenModell(modell);

    // errno is reset so that only a value set during this write is reported; a failed stream
    // without errno gives 1.
    errno = 0;
    stream.write(satz.data(), static_cast<std::streamsize>(satz.size()));
    if (!stream) return errno != 0 ? errno : 1;
    return 0;
}

std::string LFPDateiName(const TLinienPlan& plan, const std::string& ordner) {
    // The file is named after the line key with the extension ".LFP" in the given folder.
    return BackslashAnhaengen(ordner) + plan.GetLinieVTag() + ".LFP";
}

bool SaveToLFPFile(TLinienPlan& plan, const std::string& ordner) {
    const std::string schluessel = plan.GetLinieVTag();
    // The key becomes the file name, so it is checked before any path is built.
    if (!IstGueltigerDateiname(schluessel))
        throw ERangeError("Der Linienplan \"" + schluessel +
                          "\" kann nicht als Einzeldatei gespeichert werden: "
                          "ungültiger Dateiname.");
    LFPFelderPruefen(plan);
    const std::string name = LFPDateiName(plan, ordner);
    // The record is built in memory first, so a plan that cannot be written leaves the file as it was.
    std::ostringstream satz(std::ios::binary);
    const int ergebnis = WriteToStream(plan, satz, name);
    // Result 1 carries no error number and is reported as EIO; larger results are passed on as
    // error numbers.
    if (ergebnis != 0) throw EInOutError(name, DateiFehlerGrund(ergebnis > 1 ? ergebnis : EIO));
    // Written in one piece from the finished record.
    GanzeDateiSchreiben(name, satz.str());
    return true;
}

namespace {

// The transport mode of a line in the regional edition: its first letter alone decides.
struct TBuchstabenRegel {
    char Erstes;
    int Verkehrsmittel;
};
// Used only in the regional edition; a first letter not listed makes a city bus.
constexpr TBuchstabenRegel BuchstabenRegeln[] = {
    {'I', vmRBahn}, {'R', vmRBahn},        {'M', vmFussweg}, {'N', vmNachtBus},
    {'S', vmSBahn}, {'T', vmStrassenbahn}, {'U', vmUBahn},
};

// The transport mode of a line by its name: the first row for the line's first character whose
// conditions all hold gives the mode; a line no row takes is a city bus. A condition left at 0 or
// nullptr holds for every line.
struct TLinienRegel {
    char Erstes;
    int Laenge;       // the length of the name
    char Zweites;     // the second character
    const char* Von;  // the name lies from Von to Bis in text order (Bis nullptr: the name is Von)
    const char* Bis;
    int Verkehrsmittel;
};
// clang-format off
constexpr TLinienRegel LinienRegeln[] = {
    {'1', 1, 0, nullptr, nullptr, vmMBus},
    {'1', 2, 0, nullptr, nullptr, vmMBus},
    {'1', 4, 0, "169B", nullptr, vmStadtBus},
    {'1', 4, 0, nullptr, nullptr, vmQKBBus},
    {'2', 1, 0, nullptr, nullptr, vmMBus},
    {'2', 2, 0, nullptr, nullptr, vmMBus},
    {'2', 4, 0, "268A", nullptr, vmStadtBus},
    {'2', 4, 0, "269A", nullptr, vmStadtBus},
    {'2', 4, 0, "269B", nullptr, vmStadtBus},
    {'2', 4, 0, nullptr, nullptr, vmQKBBus},
    {'3', 1, 0, nullptr, nullptr, vmMBus},
    {'3', 2, 0, nullptr, nullptr, vmSchnellBus},
    {'3', 4, 0, "3500", "3520", vmStadtBus},
    {'3', 4, 0, nullptr, nullptr, vmQKBBus},
    {'4', 1, 0, nullptr, nullptr, vmMBus},
    {'4', 2, 0, "47", nullptr, vmStadtBus},
    {'4', 2, 0, nullptr, nullptr, vmSchnellBus},
    {'4', 4, 0, "4540", nullptr, vmStadtBus},
    {'4', 4, 0, nullptr, nullptr, vmQKBBus},
    {'5', 1, 0, nullptr, nullptr, vmMBus},
    {'5', 2, '2', nullptr, nullptr, vmSchnellBus},
    {'5', 2, 0, nullptr, nullptr, vmSchiff},
    {'5', 4, 0, "568A", nullptr, vmStadtBus},
    {'5', 4, 0, "569A", nullptr, vmStadtBus},
    {'5', 4, 0, "569B", nullptr, vmStadtBus},
    {'5', 4, 0, nullptr, nullptr, vmQKBBus},
    {'6', 1, 0, nullptr, nullptr, vmMBus},
    {'6', 2, 0, nullptr, nullptr, vmHafenfaehre},
    {'6', 3, '9', nullptr, nullptr, vmStadtBus},
    {'6', 3, 0, nullptr, nullptr, vmNachtBus},
    {'7', 1, 0, nullptr, nullptr, vmMBus},
    {'7', 2, 0, nullptr, nullptr, vmHafenfaehre},
    {'8', 1, 0, nullptr, nullptr, vmMBus},
    {'9', 1, 0, nullptr, nullptr, vmMBus},
    {'9', 4, 0, nullptr, nullptr, vmQKBBus},
    {'A', 0, 0, "AE", nullptr, vmStadtBus},
    {'A', 0, 0, nullptr, nullptr, vmABahn},
    {'B', 4, 0, nullptr, nullptr, vmQKBBus},
    {'B', 0, 0, "BGE", nullptr, vmRBahn},
    {'E', 0, 0, "EVB", nullptr, vmRBahn},
    {'E', 0, 0, "EBO", nullptr, vmABahn},
    {'E', 0, 0, "ECJ", nullptr, vmHafenfaehre},
    {'E', 0, 0, nullptr, nullptr, vmXBus},
    {'F', 0, 0, nullptr, nullptr, vmHafenfaehre},
    {'H', 0, 0, nullptr, nullptr, vmHafenfaehre},
    {'G', 4, 0, nullptr, nullptr, vmQKBBus},
    {'G', 0, 0, "GE", nullptr, vmRBahn},
    {'M', 0, 0, nullptr, nullptr, vmFussweg},
    {'N', 0, 0, "NSB", nullptr, vmRBahn},
    {'N', 0, 0, nullptr, nullptr, vmNachtBus},
    {'R', 0, 0, nullptr, nullptr, vmRBahn},
    {'S', 0, 0, nullptr, nullptr, vmSBahn},
    {'T', 0, 0, nullptr, nullptr, vmStrassenbahn},
    {'U', 0, 0, nullptr, nullptr, vmUBahn},
    {'W', 0, 0, "WST", nullptr, vmRBahn},
    {'X', 0, 0, nullptr, nullptr, vmXBus},
};
// clang-format on

bool RegelTrifft(const TLinienRegel& r, const std::string& s) {
    // A nonzero Laenge demands exactly that many characters.
    if (r.Laenge && s.size() != static_cast<std::size_t>(r.Laenge)) return false;
    // A nonzero Zweites demands that second character.
    if (r.Zweites && (s.size() < 2 || s[1] != r.Zweites)) return false;
    if (!r.Von) return true;
    // Bis makes a text range. Example: "3510" lies between "3500" and "3520" and is a city bus;
    // "3530" falls to the next '3' row of length 4.
    return r.Bis ? s >= r.Von && s <= r.Bis : s == r.Von;
}

}  // namespace

int VerkehrsmittelAusLinie(const std::string& linie) {
    // The mode is taken from the line name without its direction; an empty name is a city bus.
    const std::string s = LinieOhneRichtung(linie);
    if (s.empty()) return vmStadtBus;
    if (LinienBuchstabenAusgabe()) {
        for (const TBuchstabenRegel& r : BuchstabenRegeln)
            if (r.Erstes == s[0]) return r.Verkehrsmittel;
        return vmStadtBus;
    }
    // The first matching row wins, so specific rows come before the catch-all row of their first
    // character. Example: "169B" matches its own row and is a city bus, while "1690" falls through
    // to the next row.
    for (const TLinienRegel& r : LinienRegeln)
        if (r.Erstes == s[0] && RegelTrifft(r, s)) return r.Verkehrsmittel;
    return vmStadtBus;
}

std::string ExtLinieAusLinie(const std::string& linie) {
    std::string s = LinieOhneRichtung(linie);
    const int vm = VerkehrsmittelAusLinie(linie);
    // A tram line starting with 'T' loses that letter: "T1" becomes "1".
    if (vm == vmStrassenbahn && !s.empty() && s[0] == 'T') {
        s.erase(0, 1);
    } else if (vm == vmStadtBus && !s.empty() && s[0] != '\0' && std::strchr("HLPV", s[0]) != nullptr &&
               s != "P6" && s != "P8P9" && s != "P9") {
        s.erase(0, 1);
    }
    return s;
}
