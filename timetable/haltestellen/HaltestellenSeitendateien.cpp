// The stop list's share of the stop side files of the data folder: coordinates and support points, break
// points, tariff data, stored distances and external master ids, and the coordinate and distance
// operations built on them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Runden.h"
#include "foundation/tabellen/CsvDokument.h"
#include "foundation/tabellen/QDSRec.h"
#include "timetable/grund/ExterneMasterIDs.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenAbstaende.h"
#include "timetable/haltestellen/HaltestellenBinaerDatei.h"
#include "timetable/haltestellen/HaltestellenBrechpunkte.h"
#include "timetable/haltestellen/HaltestellenKoordinaten.h"
#include "timetable/haltestellen/StutzpunktStrecken.h"
#include "timetable/haltestellen/TarifPunkt.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

namespace {

// A count and four values per group, so 4 + 4 * (4 + 16) = 84 bytes with the stop number; the
// first 84-byte slot holds the format record.
constexpr std::size_t kTarifDatensatz = 84;
// The letter byte, 3 skipped bytes, then the int32 values von, nach and Entfernung: 1 + 3 + 12.
constexpr std::size_t kAbstandDatensatz = 16;
// Read as an int32 from the tariff file but as a single byte from the distance file.
constexpr std::int32_t kDateiformat = 1;

std::string FormatFehlerText(const std::string& dateiArt, const std::string& pfad, std::int32_t format) {
    return "Ungültiges (veraltetes) Dateiformat der " + dateiArt + " " + pfad + ". \r" +
           "Erwartetes Format: " + std::to_string(kDateiformat) + ", " + "Format der Datei: " +
           std::to_string(format) + ".";
}

// The whole file must consist of records of the size.
void GanzeDatensaetzePruefen(const THStBinaerDatei& datei, std::size_t groesse) {
    // Checked before the first record is read, so no record read in the loaders can run past the
    // end.
    if (datei.Groesse() % groesse != 0)
        datei.Beschaedigt(std::to_string(datei.Groesse()) +
                          " Bytes sind keine ganze Zahl von Datensätzen zu " + std::to_string(groesse) +
                          " Bytes");
}

// One value group of a tariff record: count 0..4 and four values.
TTarifWerte TarifWerteLesen(THStBinaerDatei& datei, std::size_t datensatz) {
    TTarifWerte werte;
    werte.Anzahl = datei.Int32();
    // Raises before any stop is changed, because LoadTarifdaten applies records only after all are
    // read.
    if (werte.Anzahl < 0 || werte.Anzahl > TTarifWerte::MaxAnzahl)
        datei.Beschaedigt("Datensatz " + std::to_string(datensatz) + ": Anzahl " +
                          std::to_string(werte.Anzahl) + " außerhalb von 0 bis 4");
    // All four values are read whatever Anzahl says, which keeps the cursor on the 84-byte layout.
    for (auto& wert : werte.Werte) wert = datei.Int32();
    return werte;
}

// The straight distance between a and b, whose lines have the modes given; -1 when one lacks coordinates.
int Luftlinie(const THaltestellen& liste, std::int32_t a, int modusA, int modusB, std::int32_t b) {
    std::int32_t xa, ya, xb, yb;
    liste.GetKoordinaten(a, modusA, xa, ya);
    liste.GetKoordinaten(b, modusB, xb, yb);
    // The -1 from GetKoordinaten and a coordinate of 0 both count as missing.
    if (xa <= 0 || ya <= 0 || xb <= 0 || yb <= 0) return -1;
    // The differences are taken in 64 bits, so large coordinates cannot overflow int32.
    const double dx = static_cast<double>(std::int64_t{xb} - xa);
    const double dy = static_cast<double>(std::int64_t{yb} - ya);
    // Points (100, 100) and (103, 104) give sqrt(9 + 16) = 5.
    return static_cast<int>(Runden(std::sqrt(dx * dx + dy * dy)));
}

// One tariff record held back, so every record can be checked before any stop changes.
struct TTarifDatensatz {
    std::int32_t Nummer;
    TTarifWerte Tarifbereiche, Tarifzonen, Tarifringe, Kreise;
};

}  // namespace

void THaltestellen::LoadKoordinaten(const std::string& pfad) {
    // Cleared before the file is opened; the stops' X and Y are not reset, so stops missing from
    // the file keep their old values.
    Stutzpunkte.Clear();
    THStBinaerDatei datei(pfad);
    GanzeDatensaetzePruefen(datei, HStKoor::DatensatzGroesse);
    while (!datei.AmEnde()) {
        const std::int32_t nordwert = datei.Int32();
        const std::int32_t nummer = datei.Int32();
        const std::int32_t ostwert = datei.Int32();
        const HStKoor::TPunkt punkt = HStKoor::Entschluesseln(nordwert, nummer, ostwert);
        // A number of 0 or less, or one that no stop has, becomes a support point; a point
        // numbered -120 is what GetKoordinaten uses for stop 120 in the rail modes.
        THaltestelle* stop = punkt.Nummer > 0 ? GetHaltestelle(punkt.Nummer) : nullptr;
        if (stop) {
            stop->X = punkt.X;
            stop->Y = punkt.Y;
        } else {
            Stutzpunkte.Add(std::make_unique<TStutzpunkt>(punkt.Nummer, punkt.X, punkt.Y));
        }
    }
}

void THaltestellen::LoadBrechpunkte(const std::string& pfad) {
    for (int i = 0; i < Count(); ++i)
        if (THaltestelle* stop = Items(i)) stop->Brechpunkte.reset();
    TCSVDocument dokument;
    dokument.LoadFromFile(pfad);
    dokument.TrimCells();
    // Row 0 is skipped as the header row.
    for (int zeile = 1; zeile < dokument.Count(); ++zeile) {
        const TMyStringList* felder = dokument.Rows(zeile);
        if (!felder || felder->Count() < 3) continue;
        // Text that is no number gives -1, which finds no stop.
        THaltestelle* stop = GetHaltestelle(TextZuGanzzahl((*felder)[0], -1));
        if (!stop || (*felder)[1].empty() || (*felder)[2].empty()) continue;
        TMyStringList texte;
        texte.SetListText((*felder)[2]);
        // The letter is the first character of the second field; each text of the third field goes
        // to SetBrechpunkt in order.
        for (const std::string& text : texte) stop->SetBrechpunkt((*felder)[1][0], text);
    }
}

void THaltestellen::LoadTarifdaten(const std::string& pfad) {
    THStBinaerDatei datei(pfad);
    // An empty file leaves every stop's tariff data as it was, and stops missing from a valid file
    // also keep theirs.
    if (datei.Groesse() == 0) return;
    const std::int32_t format = datei.Int32();
    if (format != kDateiformat)
        throw EInOutError(pfad, FormatFehlerText("Haltestellentarifdatei", pfad, format));
    GanzeDatensaetzePruefen(datei, kTarifDatensatz);

    // Every record is read and checked before any stop is changed.
    std::vector<TTarifDatensatz> datensaetze;
    datensaetze.reserve(datei.Groesse() / kTarifDatensatz);
    // Starts at slot 1 because slot 0 is the format record; a 252-byte file gives records at 84
    // and 168.
    for (std::size_t i = 1; i < datei.Groesse() / kTarifDatensatz; ++i) {
        datei.Positionieren(i * kTarifDatensatz);
        TTarifDatensatz d;
        d.Nummer = datei.Int32();
        d.Tarifbereiche = TarifWerteLesen(datei, i);
        d.Tarifzonen = TarifWerteLesen(datei, i);
        d.Tarifringe = TarifWerteLesen(datei, i);
        d.Kreise = TarifWerteLesen(datei, i);
        datensaetze.push_back(d);
    }
    for (const TTarifDatensatz& d : datensaetze) {
        THaltestelle* stop = GetHaltestelle(d.Nummer);
        // Numbers without a stop are skipped silently.
        if (!stop) continue;
        if (!stop->Tarifpunkt) stop->Tarifpunkt = std::make_unique<TTarifPunkt>();
        TTarifPunkt& punkt = *stop->Tarifpunkt;
        // Both numbers are set to the stop's own number, not to anything read from the record.
        punkt.Nummer = stop->Nummer;
        punkt.AnzeigeNummer = stop->Nummer;
        punkt.Tarifbereiche = d.Tarifbereiche;
        punkt.Tarifzonen = d.Tarifzonen;
        punkt.Tarifringe = d.Tarifringe;
        punkt.Kreise = d.Kreise;
    }
}

void THaltestellen::LoadAbstande(const std::string& pfad) {
    // Starts at 1 and skips the placeholder; distances are freed before the file is opened, so a
    // missing file leaves every stop without distances.
    for (int i = 1; i < Count(); ++i)
        if (THaltestelle* stop = Items(i)) stop->Abstaende.reset();
    THStBinaerDatei datei(pfad);
    if (datei.Groesse() == 0) return;
    // Only the first byte of the 16-byte format slot is read; the rest of that slot is ignored.
    const std::int32_t format = datei.Byte();
    if (format != kDateiformat)
        throw EInOutError(pfad, FormatFehlerText("Haltestellenabstände-Datei", pfad, format));
    GanzeDatensaetzePruefen(datei, kAbstandDatensatz);
    // Records are applied while reading. The size check already guarantees that each slot is
    // whole, so no read here can fail midway.
    for (std::size_t i = 1; i < datei.Groesse() / kAbstandDatensatz; ++i) {
        datei.Positionieren(i * kAbstandDatensatz);
        const char verkehrsmittel = static_cast<char>(datei.Byte());
        datei.Ueberspringen(3);
        const std::int32_t von = datei.Int32();
        const std::int32_t nach = datei.Int32();
        const std::int32_t entfernung = datei.Int32();
        THaltestelle* stop = GetHaltestelle(von);
        // Only the source stop is checked; the target number is stored as read.
        if (!stop) continue;
        if (!stop->Abstaende) stop->Abstaende = std::make_unique<THStAbstande>();
        // Appended in file order, so for a duplicate letter and target THStAbstande::Find returns
        // the first.
        stop->Abstaende->Add(std::make_unique<THStAbstand>(verkehrsmittel, nach, entfernung));
    }
}

void THaltestellen::LoadExterneMasterIDs(const std::string& pfad) {
    // Every stop, the placeholder included, is reset, so stops without a row in the file end with
    // 0.
    for (int i = 0; i < Count(); ++i)
        if (THaltestelle* stop = Items(i)) stop->MasterID = 0;
    TExterneMasterIDListe liste;
    liste.LoadFromFile(pfad);
    for (int i = 0; i < liste.Count(); ++i) {
        const TExterneMasterID* eintrag = liste.Items(i);
        if (!eintrag || eintrag->HStNr <= 0) continue;
        if (THaltestelle* stop = GetHaltestelle(eintrag->HStNr)) stop->MasterID = eintrag->MID;
    }
}

void THaltestellen::GetKoordinaten(std::int32_t nr, int modus, std::int32_t& x, std::int32_t& y) const {
    std::int32_t nummer = nr;
    // INT32_MIN is excluded because negating it overflows. For a rail mode, stop 120 with a
    // support point -120 takes that point's coordinates.
    if (IstSchienenVerkehrsmittel(modus) && nr != INT32_MIN) {
        const std::int32_t schiene = -std::abs(nr);
        if (Stutzpunkte.FindNummer(schiene)) nummer = schiene;
    }
    if (const THaltestelle* stop = GetHaltestelle(nummer)) {
        x = stop->X;
        y = stop->Y;
    } else if (const TStutzpunkt* punkt = Stutzpunkte.FindNummer(nummer)) {
        x = punkt->X;
        y = punkt->Y;
    } else {
        // -1 marks missing coordinates for HatKoordinaten and Luftlinie.
        x = -1;
        y = -1;
    }
}

bool THaltestellen::HatKoordinaten(std::int32_t nr, int modus) const {
    std::int32_t x;
    std::int32_t y;
    GetKoordinaten(nr, modus, x, y);
    // A coordinate of 0 counts as missing too.
    return x >= 1 && y >= 1;
}

int THaltestellen::GetLuftlinie(std::int32_t a, const std::string& linieA, const std::string& linieB,
                                std::int32_t b) const {
    return Luftlinie(*this, a, LinienVerkehrsmittel(linieA), LinienVerkehrsmittel(linieB), b);
}

int THaltestellen::GetEntfernung(std::int32_t a, const std::string& linieA, bool& exakt, bool useTable,
                                 const TStutzpunktStrecken* strecken, const std::string& linieB,
                                 std::int32_t b) const {
    // Reset first so that every return leaves exakt defined.
    exakt = false;
    const THaltestelle* stop = GetHaltestelle(a);
    if (!stop) return -1;
    // The modes are looked up once, not for every leg.
    const int modusA = LinienVerkehrsmittel(linieA);
    const int modusB = LinienVerkehrsmittel(linieB);
    if (useTable && stop->Abstaende) {
        // The table is searched with the letter of line a's mode only.
        const char buchstabe = VerkehrsmittelBuchstabe(modusA)[0];
        if (const THStAbstand* abstand = stop->Abstaende->Find(buchstabe, b)) {
            exakt = true;
            return abstand->Entfernung;
        }
    }
    // For a = b the legs are still summed: with no route points, {a, a} gives 0 when a has
    // coordinates, else -1.
    if (a == b) exakt = true;
    TIntegerList punkte;
    // Route points are only used when both lines are the same line.
    if (strecken && linieA == linieB) strecken->PunkteZwischen(linieA, a, punkte, b);
    if (punkte.IsEmpty()) punkte.AddValues({a, b});
    std::int64_t summe = 0;
    // Each leg takes its start point's coordinates for modusA and its end point's for modusB; legs
    // of 300 and 400 add up to 700.
    for (int i = 1; i < punkte.Count(); ++i) {
        const int strecke = Luftlinie(*this, punkte[i - 1], modusA, modusB, punkte[i]);
        // One leg without coordinates makes the whole distance -1.
        if (strecke == -1) return -1;
        summe += strecke;
    }
    // Summed in 64 bits and clamped to INT32_MAX rather than wrapping.
    return summe > INT32_MAX ? INT32_MAX : static_cast<int>(summe);
}
