/*
 * Reads, stores and deletes named line presets in their route file, and edits the fixed 692-byte
 * record in memory. Each file operation reads the whole file into a string, checks its length
 * where it must, works on record offsets within that string and writes the whole string back. The
 * helpers turn the stop numbers into the file name, read length-prefixed texts from a record, and
 * fold letter case for name lookups.
 */
#include "planner/anfrage/Linienvorgabe.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/Zeichenklassen.h"

namespace {

// Pads on the right, e.g. 17 gives "17--"; a number of four or more characters is left unpadded.
std::string ZahlRechts(std::int32_t n) {
    std::string s = std::to_string(n);
    while (s.size() < 4) s += '-';
    return s;
}

// Pads on the left, e.g. 17 gives "--17".
std::string ZahlLinks(std::int32_t n) {
    std::string s = std::to_string(n);
    while (s.size() < 4) s.insert(s.begin(), '-');
    return s;
}

std::string Kurztext(const std::uint8_t* p, int maxLaenge) {
    // The length byte is capped at maxLaenge, so a damaged byte reads no more than maxLaenge
    // characters.
    const int n = std::min<int>(p[0], maxLaenge);
    return std::string(reinterpret_cast<const char*>(p + 1), static_cast<std::size_t>(n));
}

std::string KleinText(std::string s) {
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        // Folds the ASCII capitals, and the bytes 0xC0 to 0xDE except 0xD7, by adding 32.
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 32);
    }
    return s;
}

// The whole file; nothing when it cannot be read.
bool DateiLesen(const std::string& dateiName, std::string& inhalt) {
    std::ifstream datei(DateiPfad(dateiName), std::ios::binary);
    if (!datei) return false;
    inhalt.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    // A file that cannot be opened gives false, and so does a read error after opening.
    return !datei.bad();
}

[[noreturn]] void LaengenFehler(const std::string& dateiName, std::size_t laenge) {
    throw EInOutError(dateiName, "Die Linienvorgabedatei ist beschädigt: ihre Länge (" + std::to_string(laenge) +
                                     " Bytes) ist kein Vielfaches von " +
                                     std::to_string(TLinienvorgabe::RecordGroesse) +
                                     " Bytes. Die Datei bleibt unverändert.");
}

// Position of the record with the name (ignoring letter case), -1 when none.
int NamensPosition(const std::string& inhalt, const std::string& name) {
    const std::string gesucht = KleinText(name);
    // The integer division leaves out a trailing partial record. The first matching record wins.
    const int anzahl = static_cast<int>(inhalt.size() / TLinienvorgabe::RecordGroesse);
    for (int i = 0; i < anzahl; ++i) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(inhalt.data()) +
                        static_cast<std::size_t>(i) * TLinienvorgabe::RecordGroesse;
        if (KleinText(Kurztext(p + TLinienvorgabe::NameOffset, TLinienvorgabe::MaxNameLaenge)) == gesucht)
            return i;
    }
    return -1;
}


}  // namespace

void TLinienvorgabe::Clear() {
    Vorgabe.fill(0);
    StartHSt = 0;
    ZielHSt = 0;
    UberHSt = 0;
}

void TLinienvorgabe::Assign(const TLinienvorgabe& quelle) {
    Vorgabe = quelle.Vorgabe;
    StartHSt = quelle.StartHSt;
    ZielHSt = quelle.ZielHSt;
    UberHSt = quelle.UberHSt;
    LINPath = quelle.LINPath;
}

std::string TLinienvorgabe::DateiName() const {
    // E.g. start 17, no via stop and destination 305 give LINPath + "17--" + "-305" + ".LVG".
    std::string name = LINPath + ZahlRechts(StartHSt);
    if (UberHSt > 0) name += ZahlLinks(UberHSt);
    return name + ZahlLinks(ZielHSt) + ".LVG";
}

std::unique_ptr<TMyStringList> TLinienvorgabe::NamenListe() const {
    auto liste = std::make_unique<TMyStringList>();
    std::string inhalt;
    if (!DateiLesen(DateiName(), inhalt)) return liste;
    // There is no length check here, so a trailing partial record is simply not listed.
    const std::size_t anzahl = inhalt.size() / RecordGroesse;
    for (std::size_t i = 0; i < anzahl; ++i)
        liste->Add(Kurztext(reinterpret_cast<const std::uint8_t*>(inhalt.data()) + i * RecordGroesse + NameOffset,
                            MaxNameLaenge));
    return liste;
}

void TLinienvorgabe::LoadByName(const std::string& name) {
    // The record is zeroed first, so a missing file or name leaves it empty. Unlike saving and
    // deleting, the name must match exactly, letter case included.
    Vorgabe.fill(0);
    const std::string datei = DateiName();
    std::string inhalt;
    if (!DateiLesen(datei, inhalt)) return;
    if (inhalt.size() % RecordGroesse != 0) LaengenFehler(datei, inhalt.size());
    for (std::size_t i = 0; i < inhalt.size() / RecordGroesse; ++i) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(inhalt.data()) + i * RecordGroesse;
        if (Kurztext(p + NameOffset, MaxNameLaenge) != name) continue;
        // The check runs before the copy, so a refused record leaves Vorgabe zero.
        if (const int abschnitt = UngueltigerAbschnitt(p); abschnitt > 0) {
            throw EInOutError(datei, "Die Linienvorgabe \"" + name + "\" ist beschädigt: Abschnitt " +
                                         std::to_string(abschnitt) + " nennt " +
                              std::to_string(p[(abschnitt - 1) * AbschnittGroesse + 1]) +
                              " Linien, ein Abschnitt fasst höchstens " + std::to_string(MaxLinien) + ".");
        }
        std::memcpy(Vorgabe.data(), p, RecordGroesse);
        return;
    }
}

void TLinienvorgabe::SaveByName(const std::string& name) {
    if (!LINPath.empty() && !VerzeichnisExistiert(LINPath)) {
        std::error_code fehler;
        // The error code is not used; whether the folder now exists is checked again below
        // instead.
        std::filesystem::create_directories(DateiPfad(LINPath), fehler);
        if (!VerzeichnisExistiert(LINPath)) {
            MyMessageDlg("Der Ordner " + PfadFuerAnzeige(LINPath) + " kann nicht erstellt werden.", mdFehler,
                         Knopf(mbOK), 0);
            return;
        }
    }
    const std::string datei = DateiName();
    std::string inhalt;
    if (DateiExistiert(datei)) {
        if (!DateiLesen(datei, inhalt)) throw EInOutError(datei, "Die Datei kann nicht gelesen werden.");
        if (inhalt.size() % RecordGroesse != 0) LaengenFehler(datei, inhalt.size());
    } else {
        // Append mode creates an empty file without cutting an existing one. Since inhalt stays
        // empty, the record is appended as the file's first record.
        std::ofstream neu(DateiPfad(datei), std::ios::binary | std::ios::app);
        if (!neu) {
            MyMessageDlg("Die Datei " + PfadFuerAnzeige(datei) + " kann nicht erstellt werden.", mdFehler,
                         Knopf(mbOK), 0);
            return;
        }
    }
    SetName(name);
    const int p = NamensPosition(inhalt, name);
    if (p >= 0)
        std::memcpy(inhalt.data() + static_cast<std::size_t>(p) * RecordGroesse, Vorgabe.data(), RecordGroesse);
    else
        inhalt.append(reinterpret_cast<const char*>(Vorgabe.data()), RecordGroesse);
    GanzeDateiSchreiben(datei, inhalt);
}

void TLinienvorgabe::DeleteByName(const std::string& name) {
    const std::string datei = DateiName();
    std::string inhalt;
    if (!DateiLesen(datei, inhalt)) return;
    if (inhalt.size() % RecordGroesse != 0) LaengenFehler(datei, inhalt.size());
    const int p = NamensPosition(inhalt, name);
    if (p < 0) return;
    // Removing the record moves every later record forward and keeps their file order.
    inhalt.erase(static_cast<std::size_t>(p) * RecordGroesse, RecordGroesse);
    if (inhalt.empty()) {
        std::error_code fehler;
        // A file with no records left is removed instead of being written empty.
        std::filesystem::remove(DateiPfad(datei), fehler);
        if (fehler) throw EInOutError(datei, "Die Datei kann nicht gelöscht werden.");
    } else {
        GanzeDateiSchreiben(datei, inhalt);
    }
    // This is reached only when a record was removed; a missing file or name returns earlier and
    // keeps Vorgabe as it was.
    Vorgabe.fill(0);
}

void TLinienvorgabe::Umdrehen() {
    int a = 0;
    // a becomes the last leg whose count is nonzero, and empty legs before it move with the
    // others. E.g. a = 5 swaps legs 1 and 5 and legs 2 and 4, and leaves leg 3 in place.
    for (int i = MaxAbschnitte; i >= 1; --i) {
        if (GetLinienAnzahl(i) != 0) {
            a = i;
            break;
        }
    }
    if (a < 2) return;
    for (int b = 1; b <= a / 2; ++b) {
        auto* x = Vorgabe.data() + (b - 1) * AbschnittGroesse;
        auto* y = Vorgabe.data() + (a - b) * AbschnittGroesse;
        std::swap_ranges(x, x + AbschnittGroesse, y);
    }
}

int TLinienvorgabe::GetLinienAnzahl(int abschnitt) const {
    if (abschnitt < 1 || abschnitt > MaxAbschnitte) return 0;
    // Byte 1 of each 66-byte leg holds its line count.
    return Vorgabe[static_cast<std::size_t>((abschnitt - 1) * AbschnittGroesse + 1)];
}

std::string TLinienvorgabe::GetLinie(int abschnitt, int k) const {
    if (abschnitt < 1 || abschnitt > MaxAbschnitte || k < 1 || k > MaxLinien) return {};
    return Kurztext(Vorgabe.data() + (abschnitt - 1) * AbschnittGroesse + 6 + 6 * (k - 1), 5);
}

void TLinienvorgabe::SetLinien(int abschnitt, const TMyStringList& linien) {
    if (abschnitt < 1 || abschnitt > MaxAbschnitte) return;
    auto* p = Vorgabe.data() + (abschnitt - 1) * AbschnittGroesse;
    // The whole leg is zeroed first, so no names from an earlier, longer list remain.
    std::fill(p, p + AbschnittGroesse, std::uint8_t{0});
    const int n = std::min(linien.Count(), MaxLinien);
    p[1] = static_cast<std::uint8_t>(n);
    for (int k = 0; k < n; ++k) {
        std::string name = AsciiGrossText(linien[k]).substr(0, 5);
        auto* f = p + 6 + 6 * k;
        f[0] = static_cast<std::uint8_t>(name.size());
        std::memcpy(f + 1, name.data(), name.size());
    }
}

std::string TLinienvorgabe::GetName() const { return Kurztext(Vorgabe.data() + NameOffset, MaxNameLaenge); }

void TLinienvorgabe::SetName(const std::string& name) {
    auto* p = Vorgabe.data() + NameOffset;
    // All 31 bytes are zeroed, so a shorter name leaves no old characters behind.
    std::fill(p, p + MaxNameLaenge + 1, std::uint8_t{0});
    const std::string n = name.substr(0, MaxNameLaenge);
    p[0] = static_cast<std::uint8_t>(n.size());
    std::memcpy(p + 1, n.data(), n.size());
}

int TLinienvorgabe::UngueltigerAbschnitt(const std::uint8_t* record) {
    for (int i = 0; i < MaxAbschnitte; ++i)
        if (record[i * AbschnittGroesse + 1] > MaxLinien) return i + 1;
    return 0;
}
