/*
 * Converts street-file records between their fixed 154-byte layout and TStrDatensatz, reads single
 * records by number from an open file, and fills a TStrInfo from one entry. LoadFromSTR follows
 * the path: StrDateiStamm gives the file, TStrDatei::SatzBytes seeks and reads the record,
 * StrDatensatzDekodieren checks and splits it, and the texts are converted from the DOS code page.
 * Nearby stops get their lines and traffic-day marks from the global StrassenUmgebung, so the
 * loader must fill it before places are read. FindInSTR scans names and then hands the record
 * number it found to LoadFromSTR.
 */
#include "timetable/haltestellen/Strassen.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/Codepage.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"

// Until the loader fills it, Ordner is empty and HaltestellenTabelle is null. Files are then
// looked up in the current folder, and stops get no lines.
TStrassenUmgebung StrassenUmgebung;

namespace {

// Field offsets of an entry.
constexpr std::size_t OffsetName = 0;
// Each offset follows the one before. The name short string takes 1 + 40 = 41 bytes. The address
// ends at 82, the postal code (1 + 5) at 88, the four districts (16) at 104, Polizei (6) at 110,
// and X and Y at 118. The six 6-byte slots end at 154, which is StrSatzGroesse.
constexpr std::size_t OffsetAnschrift = 41;
constexpr std::size_t OffsetPLZ = 82;
constexpr std::size_t OffsetStadtteile = 88;
constexpr std::size_t OffsetPolizei = 104;
constexpr std::size_t OffsetX = 110;
constexpr std::size_t OffsetY = 114;
constexpr std::size_t OffsetHaltestellen = 118;
constexpr std::size_t HaltestellenPlatzGroesse = 6;

// The caller must keep offset + 4 (offset + 2 for Int16Setzen) inside the string; neither helper
// checks this.
void Int32Setzen(std::string& satz, std::size_t offset, std::int32_t wert) {
    LeInt32Setzen(reinterpret_cast<std::uint8_t*>(satz.data() + offset), wert);
}

void Int16Setzen(std::string& satz, std::size_t offset, std::int16_t wert) {
    LeInt16Setzen(reinterpret_cast<std::uint8_t*>(satz.data() + offset), wert);
}

// A text longer than the field is cut. For example, a 45-character name with maxLaenge 40 stores
// length byte 40 and its first 40 characters. Bytes after the copied text keep their earlier
// value, which is zero in a freshly built record.
void KurzTextSetzen(std::string& satz, std::size_t offset, const std::string& text, int maxLaenge) {
    const std::size_t laenge = std::min(text.size(), static_cast<std::size_t>(maxLaenge));
    satz[offset] = static_cast<char>(laenge);
    std::copy_n(text.begin(), laenge, satz.begin() + static_cast<std::ptrdiff_t>(offset) + 1);
}

const std::uint8_t* Bytes(std::string_view satz, std::size_t offset) {
    return reinterpret_cast<const std::uint8_t*>(satz.data() + offset);
}

std::int32_t Int32Holen(std::string_view satz, std::size_t offset) {
    return LeInt32(Bytes(satz, offset));
}

std::int16_t Int16Holen(std::string_view satz, std::size_t offset) {
    return LeInt16(Bytes(satz, offset));
}

std::string KurzTextHolen(std::string_view satz, std::size_t offset, int maxLaenge,
                          const std::string& dateiName, std::int32_t nummer, const char* feld) {
    // The length byte is read as unsigned (0 to 255). A length beyond the field width raises, so a
    // damaged byte such as 200 in the name field never reads into the next fields.
    const int laenge = static_cast<unsigned char>(satz[offset]);
    if (laenge > maxLaenge)
        throw EInOutError(dateiName, "Datensatz " + std::to_string(nummer) + " ist beschädigt (" + feld +
                                         ": Länge " + std::to_string(laenge) + ")");
    return std::string(satz.substr(offset + 1, static_cast<std::size_t>(laenge)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The record format

std::string StrDatensatzKodieren(const TStrDatensatz& satz) {
    // The record starts all zero, so short texts, empty district slots and empty stop slots leave
    // zero bytes behind.
    std::string bytes(StrSatzGroesse, '\0');
    KurzTextSetzen(bytes, OffsetName, satz.Name, StrNamenLaenge);
    KurzTextSetzen(bytes, OffsetAnschrift, satz.Anschrift, StrNamenLaenge);
    KurzTextSetzen(bytes, OffsetPLZ, satz.PLZ, StrPLZLaenge);
    for (std::size_t i = 0; i < satz.Stadtteile.size(); ++i)
        Int32Setzen(bytes, OffsetStadtteile + 4 * i, satz.Stadtteile[i]);
    KurzTextSetzen(bytes, OffsetPolizei, satz.Polizei, StrPLZLaenge);
    Int32Setzen(bytes, OffsetX, satz.X);
    Int32Setzen(bytes, OffsetY, satz.Y);
    // Slot i starts at 118 + 6*i, with the stop number at +0 and the minutes at +4. Slot 5 covers
    // bytes 148 to 153, the last bytes of the record.
    for (std::size_t i = 0; i < satz.Haltestellen.size(); ++i) {
        const std::size_t offset = OffsetHaltestellen + HaltestellenPlatzGroesse * i;
        Int32Setzen(bytes, offset, satz.Haltestellen[i].Nummer);
        Int16Setzen(bytes, offset + 4, satz.Haltestellen[i].Minuten);
    }
    return bytes;
}

std::string StrKopfKodieren(const std::string& formatText) {
    std::string bytes(StrSatzGroesse, '\0');
    KurzTextSetzen(bytes, OffsetName, formatText, StrNamenLaenge);
    return bytes;
}

TStrDatensatz StrDatensatzDekodieren(std::string_view bytes, const std::string& dateiName,
                                     std::int32_t nummer) {
    // This one size check keeps every later fixed-offset read in bounds. Bytes beyond the first
    // 154 are ignored.
    if (bytes.size() < static_cast<std::size_t>(StrSatzGroesse))
        throw EInOutError(dateiName, "Datensatz " + std::to_string(nummer) + " ist unvollständig");
    TStrDatensatz satz;
    satz.Name = KurzTextHolen(bytes, OffsetName, StrNamenLaenge, dateiName, nummer, "Name");
    satz.Anschrift = KurzTextHolen(bytes, OffsetAnschrift, StrNamenLaenge, dateiName, nummer, "Anschrift");
    satz.PLZ = KurzTextHolen(bytes, OffsetPLZ, StrPLZLaenge, dateiName, nummer, "PLZ");
    for (std::size_t i = 0; i < satz.Stadtteile.size(); ++i)
        satz.Stadtteile[i] = Int32Holen(bytes, OffsetStadtteile + 4 * i);
    satz.Polizei = KurzTextHolen(bytes, OffsetPolizei, StrPLZLaenge, dateiName, nummer, "Polizei");
    satz.X = Int32Holen(bytes, OffsetX);
    satz.Y = Int32Holen(bytes, OffsetY);
    for (std::size_t i = 0; i < satz.Haltestellen.size(); ++i) {
        const std::size_t offset = OffsetHaltestellen + HaltestellenPlatzGroesse * i;
        satz.Haltestellen[i].Nummer = Int32Holen(bytes, offset);
        satz.Haltestellen[i].Minuten = Int16Holen(bytes, offset + 4);
    }
    return satz;
}

void StrDateiSchreiben(const std::string& dateiName, const std::string& formatText,
                       const std::vector<TStrDatensatz>& eintraege) {
    // The header becomes record 0, so the entries land at records 1 to n. The whole file is built
    // in memory and written in one call.
    std::string inhalt = StrKopfKodieren(formatText);
    inhalt.reserve(static_cast<std::size_t>(StrSatzGroesse) * (eintraege.size() + 1));
    for (const TStrDatensatz& satz : eintraege) inhalt += StrDatensatzKodieren(satz);
    GanzeDateiSchreiben(dateiName, inhalt);
}

// ---------------------------------------------------------------------------------------------------
// TStrDatei

TStrDatei::TStrDatei(const std::string& dateiName) : FDateiName(dateiName) {
    // Binary mode keeps bytes unchanged. When the failed open left errno at 0, ENOENT is reported
    // as the reason.
    FDatei.open(DateiPfad(dateiName), std::ios::binary);
    if (!FDatei) throw EInOutError(dateiName, DateiFehlerGrund(errno ? errno : ENOENT));
    FDatei.seekg(0, std::ios::end);
    const std::streamoff groesse = FDatei.tellg();
    if (groesse < 0) throw EInOutError(dateiName, "Dateigröße nicht lesbar");
    FGroesse = groesse;
    // Only complete records count. A 500-byte file holds 3 (3 * 154 = 462), and its last 38 bytes
    // form no record.
    FAnzahl = static_cast<std::int32_t>(
        std::min<std::int64_t>(FGroesse / StrSatzGroesse, std::numeric_limits<std::int32_t>::max()));
}

std::string TStrDatei::SatzBytes(std::int32_t nummer) {
    // With 500 bytes, record 3 starts at 462, which is less than 500, so it is reported as cut
    // short. Record 4 starts at 616 and is reported as missing. Negative numbers are always
    // reported as missing.
    if (nummer < 0 || nummer >= FAnzahl) {
        const bool angeschnitten =
            nummer >= 0 && static_cast<std::int64_t>(nummer) * StrSatzGroesse < FGroesse;
        throw EInOutError(FDateiName, "Datensatz " + std::to_string(nummer) +
                                          (angeschnitten ? " ist unvollständig (Datei verkürzt)" : " fehlt"));
    }
    std::string bytes(StrSatzGroesse, '\0');
    // The earlier seek to the end, or an earlier short read, may have left fail or eof flags set.
    // Those flags would make this seek and read fail.
    FDatei.clear();
    FDatei.seekg(static_cast<std::streamoff>(nummer) * StrSatzGroesse);
    FDatei.read(bytes.data(), StrSatzGroesse);
    if (FDatei.gcount() != StrSatzGroesse)
        throw EInOutError(FDateiName, "Datensatz " + std::to_string(nummer) + " ist nicht lesbar");
    return bytes;
}

TStrDatensatz TStrDatei::Lesen(std::int32_t nummer) {
    return StrDatensatzDekodieren(SatzBytes(nummer), FDateiName, nummer);
}

// The whole record is read, but only the name's length byte is checked. Damage in the other fields
// goes unnoticed here.
std::string TStrDatei::Name(std::int32_t nummer) {
    return KurzTextHolen(SatzBytes(nummer), OffsetName, StrNamenLaenge, FDateiName, nummer, "Name");
}

// ---------------------------------------------------------------------------------------------------
// Routines

std::string StrDateiStamm(std::int32_t kategorie) {
    // Categories 2 and 3 share one file.
    switch (kategorie) {
        case 2:
        case 3:
            return "STRASSEN";
        case 4:
            return "KRANKENH";
        case 5:
            return "BAEDER";
        case 6:
            return "THEATER";
        case 7:
            return "WISSEN";
        case 8:
            return "EIGENE";
        case 9:
            return "ORTE";
        default:
            return {};
    }
}

// The file is read again on every call, up to four times per entry in LoadFromSTR. A failed read
// gives an empty string, which is distinct from "[ungültig]". Numbering starts at 1: n = 1 is
// zeilen[0].
std::string StadtteilName(std::int32_t n) {
    std::string inhalt;
    try {
        inhalt = GanzeDateiLesen(StrassenUmgebung.Ordner + "STTEILE.TXT");
    } catch (const EInOutError&) {
        return {};
    }
    TMyStringList zeilen;
    zeilen.SetText(inhalt);
    if (n < 1 || n > zeilen.Count()) return "[ungültig]";
    return zeilen[n - 1];
}

// ---------------------------------------------------------------------------------------------------
// TStrInfo

void TStrInfo::Clear() {
    TOrt::Clear();
    Polizei.clear();
    PLZOrt.clear();
}

void TStrInfo::Assign(const TOrt* anderer) {
    // Without the guard, clearing Polizei and PLZOrt would wipe the source before it is copied.
    if (anderer == this) return;
    TOrt::Assign(anderer);
    Polizei.clear();
    PLZOrt.clear();
    if (const auto* info = dynamic_cast<const TStrInfo*>(anderer)) {
        Polizei = info->Polizei;
        PLZOrt = info->PLZOrt;
    }
}

void TStrInfo::LoadFromSTR(std::int32_t satznummer, std::int32_t kategorie) {
    // Clearing first means every early return below leaves an empty place. Satznummer and
    // Kategorie are set only after the record was read and decoded.
    Clear();
    const std::string stamm = StrDateiStamm(kategorie);
    if (stamm.empty()) return;
    TStrDatensatz satz;
    try {
        TStrDatei datei(StrassenUmgebung.Ordner + stamm + ".STR");
        satz = datei.Lesen(satznummer);
    } catch (const EInOutError&) {
        return;  // a missing, short or damaged file leaves the place cleared
    }

    Satznummer = satznummer;
    Kategorie = kategorie;
    SetName(OemZuAnsi(satz.Name));
    Anschrift = OemZuAnsi(satz.Anschrift);
    SetX(satz.X);
    SetY(satz.Y);
    Polizei = OemZuAnsi(satz.Polizei);

    if (!satz.PLZ.empty()) PLZOrt = (satz.PLZ + "  ").substr(0, 7);
    // With PLZ "80331" and districts {3, 0, 7, 0}, PLZOrt becomes "80331  " followed by the name
    // of district 3 plus two blanks and the name of district 7 plus two blanks.
    for (const std::int32_t stadtteil : satz.Stadtteile)
        if (stadtteil != 0) PLZOrt += StadtteilName(stadtteil) + "  ";

    for (const TStrDatensatz::THaltestellenPlatz& platz : satz.Haltestellen) {
        // Without a stop list (HaltestellenListe null), every slot is skipped and the place gets
        // no nearby stops.
        if (platz.Nummer == 0 || !HaltestellenListe || !HaltestellenListe->IstEchteHaltestelle(platz.Nummer))
            continue;
        auto h = std::make_unique<TOrtsHaltestelle>();
        h->Nummer = platz.Nummer;
        h->Fussweg = platz.Minuten;
        const THStTabEintrag* eintrag = StrassenUmgebung.HaltestellenTabelle
                                            ? StrassenUmgebung.HaltestellenTabelle->FindEintrag(platz.Nummer)
                                            : nullptr;
        if (eintrag) {
            eintrag->Linien.GetLinien(h->Linien);
            // Type vtag gets its short name when at least one of the stop's lines serves on it.
            // Lines serving only Mo-Fr and So give "Mo-Fr So ".
            for (int vtag = 1; vtag <= 3; ++vtag) {
                const bool bedient =
                    std::any_of(eintrag->Linien.begin(), eintrag->Linien.end(),
                                [vtag](const THStTabBedLinie* l) { return l->BedientAnTagesart(vtag); });
                if (bedient)
                    h->Kennzeichen += StrassenUmgebung.VTageAbk[static_cast<std::size_t>(vtag - 1)] + " ";
            }
        }
        // The cut also runs when the table has no entry; an empty string then stays empty.
        h->Kennzeichen = h->Kennzeichen.substr(0, TOrtsHaltestelle::MaxKennzeichenLaenge);
        Haltestellen.Add(std::move(h));
    }
}

void TStrInfo::FindInSTR(const std::string& name, std::int32_t kategorie) {
    Clear();
    const std::string stamm = StrDateiStamm(kategorie);
    if (stamm.empty()) return;
    std::int32_t gefunden = -1;
    try {
        TStrDatei datei(StrassenUmgebung.Ordner + stamm + ".STR");
        // The header record 0 is compared too, and the first match ends the search. The file is
        // opened again by LoadFromSTR.
        for (std::int32_t n = 0; n < datei.Anzahl() && gefunden < 0; ++n) {
            const std::string gespeichert = datei.Name(n);
            if (gespeichert == name || OemZuAnsi(gespeichert) == name) gefunden = n;
        }
    } catch (const EInOutError&) {
        // a file that cannot be opened, or a damaged record, ends the search
    }
    // With no match, gefunden is still -1. LoadFromSTR then fails in SatzBytes with "fehlt",
    // catches that, and leaves the place cleared.
    LoadFromSTR(gefunden, kategorie);
}
