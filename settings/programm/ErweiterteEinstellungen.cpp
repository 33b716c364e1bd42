/*
 * Gives the extended settings their edition-dependent defaults and moves them to and from the
 * registry and options files. Most values go through the table kErwWerte with WerteSchreiben and
 * WerteLesen. The rest follow by hand: day-type names and abbreviations 1 to 6, the special-day
 * numbers as three binary blocks of 32-bit entries with the lowest byte first, two line lists as
 * space-separated text, the export lines as a string list, and the service key scrambled with
 * TextVerschleiern. The registry operations first open the section Abschnitt and do nothing when
 * that fails. The options file holds no special-day blocks, and on saving it gets no service key.
 */
#include "settings/programm/ErweiterteEinstellungen.h"

#include <array>

#include "foundation/text/TextVerschleierung.h"
#include "settings/ablage/EinstellungsWerte.h"
#include "settings/ablage/Programmstart.h"

namespace {

using Erw = TErweiterteEinstellungen;

// Edition-specific defaults. The association's edition is the one with ZMKAusgabe; the two regional
// editions of the association's tariff area (QKB, ZOLA) share its special days.
bool SondertageWieVerbund(const TVersionsdaten& v) {
    return v.ZMKAusgabe || v.QKBAusgabe || v.ZOLAAusgabe;
}
// Transfer time of 3 minutes: the association's edition and the Telvira edition.
bool LangeUmsteigezeit(const TVersionsdaten& v) {
    return v.ZMKAusgabe || v.TelviraAusgabe;
}
// The Oberkarst edition prints in its house font.
constexpr const char* OberkarstSchriftart = "MyriadMM-LightZiff";

// Default names per day type, with the placeholder "--" at index 0. Saving and loading only touch
// indices 1 and up, so loading never changes entry 0.
constexpr std::array<const char*, Erw::VTageAnzahl> kVTageNamen = {
    "--", "Montag bis Freitag", "Sonnabend", "Sonn- und Feiertag", "Gestern", "Heute", "Morgen",
};
// Abbreviations in the same index order as the names above, with the same placeholder at index 0.
constexpr std::array<const char*, Erw::VTageAnzahl> kVTageAbk = {"--", "Mo-Fr", "Sa", "So", "G", "H", "M"};

// The three stored parts of the special-day table: key, first entry, number of entries.
struct TSondertageTeil {
    const char* Key;
    int Erster;
    int Anzahl;
};
// The parts cover entries 1 to 19 without gaps (1..7, 8..14, 15..19), and entry 0 is never stored.
// The largest part has 7 entries of 4 bytes, which is why the byte buffers below hold 28 bytes.
constexpr std::array<TSondertageTeil, 3> kSondertage = {{
    {"SondertagenummernWochentage", 1, 7},
    {"SondertagenummernSchultage", 8, 7},
    {"SondertagenummernBesondereTage", 15, 5},
}};

// The plain values in their storage order; the registry takes all, the options file those marked.
const TEinstellungsWert<Erw> kErwWerte[] = {
    {"StdUmsteigezeit", &Erw::StdUmsteigezeit},
    {"SystemFunktionen", &Erw::SystemFunktionen, false},
    {"EditModus", &Erw::EditModus, false},
    {"SFSchriftart", &Erw::SFSchriftart},
    {"EditorSchriftart", &Erw::EditorSchriftart},
    {"GrauwertHintergrund", &Erw::GrauwertHintergrund},
    {"EwigeListeDateiname", &Erw::EwigeListeDateiname},
    {"LFPPath", &Erw::LFPPath, false},
    {"LSTPath", &Erw::LSTPath, false},
    {"TABPath", &Erw::TABPath, false},
    {"DATPath", &Erw::DATPath, false},
    {"STRPath", &Erw::STRPath, false},
    {"LINPath", &Erw::LINPath, false},
    {"FRTPath", &Erw::FRTPath, false},
    {"TEXPath", &Erw::TEXPath, false},
    {"IMGPath", &Erw::IMGPath, false},
    {"QDSImportQuellPfad", &Erw::QDSImportQuellPfad},
    {"QDSImportZielPfad", &Erw::QDSImportZielPfad},
    {"QDSExportZielPfad", &Erw::QDSExportZielPfad},
    {"ISAImportQuellPfad", &Erw::ISAImportQuellPfad},
    {"ISAImportZielPfad", &Erw::ISAImportZielPfad},
    {"ISAImportHOTTarifOrdner", &Erw::ISAImportHOTTarifOrdner},
    {"ISAImportHOTTarifLaden", &Erw::ISAImportHOTTarifLaden},
    {"ISAImportHOTTarifLieferant", &Erw::ISAImportHOTTarifLieferant},
    {"ISAImportZusatzDatenOrdner", &Erw::ISAImportZusatzDatenOrdner},
    {"ISAImportFeiertagsschema", &Erw::ISAImportFeiertagsschema},
    {"ISAImportBPVSchulenLaden", &Erw::ISAImportBPVSchulenLaden},
    {"ISAImportZusatzDatenLaden", &Erw::ISAImportZusatzDatenLaden},
    {"ISAImportMitMastBuchstaben", &Erw::ISAImportMitMastBuchstaben},
    {"ISAImportMastenQuelle", &Erw::ISAImportMastenQuelle},
    {"ISAImportRefHStZusammenfassen", &Erw::ISAImportRefHStZusammenfassen},
    {"ISAImportHStAlsUmstHSt", &Erw::ISAImportHStAlsUmstHSt},
    {"ISAImportNurNeueFussnoteErsetzenFragen", &Erw::ISAImportNurNeueFussnoteErsetzenFragen},
    {"ISAExportZielPfad", &Erw::ISAExportZielPfad},
    {"ISAExportDatumVon", &Erw::ISAExportDatumVon},
    {"ISAExportDatumBis", &Erw::ISAExportDatumBis},
    {"ISAExportZielanzeigen", &Erw::ISAExportZielanzeigen},
    {"ISAExportZwischenziele", &Erw::ISAExportZwischenziele},
    {"ISAExportVersionsnummer", &Erw::ISAExportVersionsnummer},
    {"ISAExportZeitzone", &Erw::ISAExportZeitzone},
    {"CSVImportQuellPfad", &Erw::CSVImportQuellPfad},
    {"CSVImportQuellTyp", &Erw::CSVImportQuellTyp},
    {"CSVImportLetzteZeileVorHSt", &Erw::CSVImportLetzteZeileVorHSt},
    {"CSVImportKalenderAnfang", &Erw::CSVImportKalenderAnfang},
    {"CSVImportKalenderEnde", &Erw::CSVImportKalenderEnde},
    {"CSVImportVorhandeneLoschen", &Erw::CSVImportVorhandeneLoschen},
    {"CSVImportBPVSchulenLaden", &Erw::CSVImportBPVSchulenLaden},
    {"CSVImportBPVSchulenFilename", &Erw::CSVImportBPVSchulenFilename},
    {"DINOImportQuellPfad", &Erw::DINOImportQuellPfad},
    {"DINOImportZielPfad", &Erw::DINOImportZielPfad},
    {"DINOImportBPVSchulenLaden", &Erw::DINOImportBPVSchulenLaden},
    {"DINOImportSchulenFilename", &Erw::DINOImportSchulenFilename},
    {"DINOImportHStNamenVorgaben", &Erw::DINOImportHStNamenVorgaben},
    {"DINOImportHStNamenVorgabenFilename", &Erw::DINOImportHStNamenVorgabenFilename},
    {"DINOImportHStNamenMitOrt", &Erw::DINOImportHStNamenMitOrt},
    {"DINOImportLinienVorgaben", &Erw::DINOImportLinienVorgaben},
    {"DINOImportLinienVorgabenFilename", &Erw::DINOImportLinienVorgabenFilename},
    {"DINOImportFahrzeugKapazitaten", &Erw::DINOImportFahrzeugKapazitaten},
    {"DINOImportFahrzeugKapazitatenFilename", &Erw::DINOImportFahrzeugKapazitatenFilename},
    {"DINOImportUmstZeitenVorgaben", &Erw::DINOImportUmstZeitenVorgaben},
    {"DINOImportUmstZeitenVorgabenFilename", &Erw::DINOImportUmstZeitenVorgabenFilename},
    {"DINOImportHStAlsUmstHSt", &Erw::DINOImportHStAlsUmstHSt},
    {"DINOImportErsterTag", &Erw::DINOImportErsterTag},
    {"DINOImportLetzterTag", &Erw::DINOImportLetzterTag},
    {"GTFSImportQuellPfad", &Erw::GTFSImportQuellPfad},
    {"GTFSImportZielPfad", &Erw::GTFSImportZielPfad},
    {"GTFSImportFeiertagsschema", &Erw::GTFSImportFeiertagsschema},
    {"GTFSImportMitMastBuchstaben", &Erw::GTFSImportMitMastBuchstaben},
    {"GTFSImportMastBuchstabenAutomatisch", &Erw::GTFSImportMastBuchstabenAutomatisch},
    {"GTFSImportMastBuchstabenAusDatei", &Erw::GTFSImportMastBuchstabenAusDatei},
    {"GTFSImportMastBuchstabenAlsAbBereiche", &Erw::GTFSImportMastBuchstabenAlsAbBereiche},
    {"GTFSImportMastBuchstabenDatei", &Erw::GTFSImportMastBuchstabenDatei},
    {"GTFSImportHStNamenAusDatei", &Erw::GTFSImportHStNamenAusDatei},
    {"GTFSImportHStNamenDatei", &Erw::GTFSImportHStNamenDatei},
    {"GTFSImportErsterTag", &Erw::GTFSImportErsterTag},
    {"GTFSImportLetzterTag", &Erw::GTFSImportLetzterTag},
    {"GTFSImportHStAlsUmstHSt", &Erw::GTFSImportHStAlsUmstHSt},
    {"GTFSImportErsteFussnote", &Erw::GTFSImportErsteFussnote},
    {"GTFSImportFAFussnoteFurAlle", &Erw::GTFSImportFAFussnoteFurAlle},
    {"GTFSImportFahrtNummern", &Erw::GTFSImportFahrtNummern},
    {"GTFSImportFruhfahrtenAuchSpat", &Erw::GTFSImportFruhfahrtenAuchSpat},
    {"GTFSImportSpatfahrtenAuchFruh", &Erw::GTFSImportSpatfahrtenAuchFruh},
    {"GTFSImportNamensgleicheHStZusammenfassen", &Erw::GTFSImportNamensgleicheHStZusammenfassen},
    {"GTFSImportNamensgleicheHStAlsUmstKnoten", &Erw::GTFSImportNamensgleicheHStAlsUmstKnoten},
    {"GTFSImportFruhfahrtenBisZeitS", &Erw::GTFSImportFruhfahrtenBisZeitS},
    {"KalFTSFilename", &Erw::KalFTSFilename},
};

// The stored names carry the day-type index. For example, index 3 gives "VTageNamen3" here and
// "VTageAbk3" below.
std::string VTageNameKey(int i) {
    return "VTageNamen" + std::to_string(i);
}
std::string VTageAbkKey(int i) {
    return "VTageAbk" + std::to_string(i);
}

}  // namespace

// The edition flags come from the version data, or from a default-constructed TVersionsdaten when
// there are none, so the defaults can be set before version data exist.
void TErweiterteEinstellungen::SetDefaults() {
    const TVersionsdaten standard;
    const TVersionsdaten& v = Versionsdaten ? *Versionsdaten : standard;

    // Otherwise the standard transfer time is one minute.
    StdUmsteigezeit = LangeUmsteigezeit(v) ? 3 : 1;
    SystemFunktionen = false;
    EditModus = false;
    SFSchriftart = v.OberkarstAusgabe ? OberkarstSchriftart : "Arial";
    EditorSchriftart = "Arial";
    GrauwertHintergrund = 10;
    EwigeListeDateiname.clear();
    for (int i = 0; i < VTageAnzahl; ++i) {
        VTageNamen[static_cast<std::size_t>(i)] = kVTageNamen[static_cast<std::size_t>(i)];
        VTageAbk[static_cast<std::size_t>(i)] = kVTageAbk[static_cast<std::size_t>(i)];
    }
    // Entries 0 to 7 get their own index as their number, and the edition then sets some of the
    // entries 8 to 16. For example, in the association's edition, QKB or ZOLA, entry 8 becomes 14
    // and entry 15 becomes 8. In every other edition only entry 15 is set to 8 here.
    Sondertagenummern = {0, 1, 2, 3, 4, 5, 6, 7};
    if (SondertageWieVerbund(v)) {
        Sondertagenummern[8] = 14;
        Sondertagenummern[9] = 12;
        Sondertagenummern[10] = 13;
        Sondertagenummern[11] = 19;
        Sondertagenummern[15] = 8;
        Sondertagenummern[16] = 11;
    } else {
        Sondertagenummern[15] = 8;
    }

    // The data folder defaults end in a backslash, unlike the import and export folder defaults
    // below.
    LFPPath = "PLAENE\\";
    LSTPath = "LISTEN\\";
    TABPath = "TABELLEN\\";
    DATPath = "DATA\\";
    STRPath = "STRASSEN\\";
    LINPath = "LINIEN\\";
    FRTPath = "FAHRTEN\\";
    TEXPath = "TEX\\";
    IMGPath = "IMAGES\\";

    QDSImportQuellPfad = "QDS";
    QDSImportZielPfad = "Import";
    QDSExportZielPfad = "QDS";
    ISAImportQuellPfad = "ISA\\JQV_Fahrplandaten";
    ISAImportZielPfad = "Import";
    ISAImportHOTTarifOrdner = "ISA\\JQV_Tarifdaten";
    ISAImportHOTTarifLaden = true;
    ISAImportHOTTarifLieferant = "JQV";
    ISAImportZusatzDatenOrdner = "ISA\\JQV_Zusatz";
    ISAImportFeiertagsschema.clear();
    ISAImportBPVSchulenLaden = false;
    ISAImportZusatzDatenLaden = true;
    ISAImportMitMastBuchstaben = false;
    ISAImportMastenQuelle = 0;
    ISAImportRefHStZusammenfassen = false;
    ISAImportHStAlsUmstHSt = 0;
    ISAImportNurNeueFussnoteErsetzenFragen = true;
    ISAImportNiederflurfahrtenLinien.Clear();
    // The WLAN line list gets its default items from a space-separated text. The low-floor list
    // and the export line list start empty.
    ISAImportWLANLinien.SetSpaceText("3 31");
    ISAExportZielPfad = "ISA";
    ISAExportLinien.Clear();
    ISAExportDatumVon = 0;
    ISAExportDatumBis = 0;
    ISAExportZielanzeigen = true;
    ISAExportZwischenziele = true;
    ISAExportVersionsnummer = "2.2";
    ISAExportZeitzone = "Europe/Berlin";
    CSVImportQuellPfad = "ISA\\JQV_TabFpl";
    CSVImportQuellTyp = 0;
    CSVImportLetzteZeileVorHSt.clear();
    CSVImportKalenderAnfang = 0;
    CSVImportKalenderEnde = 0;
    CSVImportVorhandeneLoschen = false;
    CSVImportBPVSchulenLaden = false;
    CSVImportBPVSchulenFilename.clear();
    DINOImportQuellPfad = "DINO\\din";
    DINOImportZielPfad = "Import";
    DINOImportBPVSchulenLaden = false;
    DINOImportSchulenFilename.clear();
    DINOImportHStNamenVorgaben = false;
    DINOImportHStNamenVorgabenFilename.clear();
    DINOImportHStNamenMitOrt = true;
    DINOImportLinienVorgaben = false;
    DINOImportLinienVorgabenFilename.clear();
    DINOImportFahrzeugKapazitaten = false;
    DINOImportFahrzeugKapazitatenFilename.clear();
    DINOImportUmstZeitenVorgaben = false;
    DINOImportUmstZeitenVorgabenFilename.clear();
    DINOImportHStAlsUmstHSt = 1;
    DINOImportErsterTag = 0;
    DINOImportLetzterTag = 0;
    GTFSImportQuellPfad = "GTFS\\txt";
    GTFSImportZielPfad = "Import";
    GTFSImportFeiertagsschema.clear();
    GTFSImportMitMastBuchstaben = false;
    GTFSImportMastBuchstabenAutomatisch = false;
    GTFSImportMastBuchstabenAusDatei = false;
    GTFSImportMastBuchstabenAlsAbBereiche = false;
    GTFSImportMastBuchstabenDatei.clear();
    GTFSImportHStNamenAusDatei = false;
    GTFSImportHStNamenDatei = "HsGes.txt";
    GTFSImportErsterTag = 0;
    GTFSImportLetzterTag = 0;
    GTFSImportHStAlsUmstHSt = 1;
    GTFSImportErsteFussnote = 101;
    GTFSImportFAFussnoteFurAlle = 0;
    GTFSImportFahrtNummern = false;
    GTFSImportFruhfahrtenAuchSpat = false;
    GTFSImportSpatfahrtenAuchFruh = false;
    GTFSImportNamensgleicheHStZusammenfassen = true;
    GTFSImportNamensgleicheHStAlsUmstKnoten = false;
    GTFSImportFruhfahrtenBisZeitS = 15540;  // 4:19

    KalFTSFilename.clear();
    // The service key defaults to empty. Loading replaces it only where a stored key exists.
    TraveltainerKey.clear();
}

// Copy assignment of the whole object; assigning an object to itself does nothing.
void TErweiterteEinstellungen::Assign(const TErweiterteEinstellungen& andere) {
    if (&andere != this) *this = andere;
}

void TErweiterteEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    // The section is opened with true here and false in LoadFromRegistry. When it cannot be
    // opened, nothing at all is written.
    TRegistryAbschnitt abschnitt(reg, true);
    if (!abschnitt.Oeffnen(Abschnitt)) return;
    WerteSchreiben<Erw>(reg, prefix, *this, kErwWerte);
    // Loops start at 1, so the placeholder entry 0 is never written.
    for (int i = 1; i < VTageAnzahl; ++i) reg.WriteString(prefix + VTageNameKey(i), VTageNamen[i]);
    for (int i = 1; i < VTageAnzahl; ++i) reg.WriteString(prefix + VTageAbkKey(i), VTageAbk[i]);
    for (const TSondertageTeil& teil : kSondertage) {
        // Each number is split into four bytes, lowest first. For example, 14 at entry 8 (the
        // first entry of the school-day part) becomes bytes 0E 00 00 00 at positions 0 to 3. Only
        // 4 × Anzahl bytes are written, so the 5-entry part stores 20 bytes and the rest of the
        // buffer stays unused.
        std::array<std::uint8_t, 28> bytes{};
        for (int i = 0; i < teil.Anzahl; ++i) {
            const auto wert = static_cast<std::uint32_t>(Sondertagenummern[teil.Erster + i]);
            for (int b = 0; b < 4; ++b)
                bytes[4 * i + b] = static_cast<std::uint8_t>((wert >> (8 * b)) & 0xFF);
        }
        reg.WriteBinaryData(prefix + teil.Key, bytes.data(), 4 * teil.Anzahl);
    }
    // Both line lists are stored as one string each in their space-separated text form, the same
    // form SpaceTextLesen is given when loading.
    reg.WriteString(prefix + "ISAImportNiederflurfahrtenLinien",
                    ISAImportNiederflurfahrtenLinien.GetSpaceText());
    reg.WriteString(prefix + "ISAImportWLANLinien", ISAImportWLANLinien.GetSpaceText());
    reg.WriteStringList(prefix + "ISAExportLinien", &ISAExportLinien);
    // The key is written only in scrambled form, and LoadFromRegistry undoes the scrambling with
    // TextEntschleiern.
    reg.WriteString(prefix + "TraveltainerKey", TextVerschleiern(TraveltainerKey));
}

void TErweiterteEinstellungen::LoadFromRegistry(TMyRegistry& reg, const std::string& prefix) {
    // When the section cannot be opened, every value keeps its current one, the special-day
    // numbers and the service key included.
    TRegistryAbschnitt abschnitt(reg, false);
    if (!abschnitt.Oeffnen(Abschnitt)) return;
    WerteLesen<Erw>(reg, prefix, *this, kErwWerte);
    // As when saving, the loops start at 1, so entry 0 of both arrays keeps what SetDefaults or
    // Assign put there.
    for (int i = 1; i < VTageAnzahl; ++i)
        VTageNamen[i] = reg.ReadStringDef(prefix + VTageNameKey(i), VTageNamen[i]);
    for (int i = 1; i < VTageAnzahl; ++i)
        VTageAbk[i] = reg.ReadStringDef(prefix + VTageAbkKey(i), VTageAbk[i]);
    for (const TSondertageTeil& teil : kSondertage) {
        // A value of another size or form keeps the current numbers (they are the default block).
        std::array<std::uint8_t, 28> aktuell{};
        std::array<std::uint8_t, 28> bytes{};
        for (int i = 0; i < teil.Anzahl; ++i) {
            const auto wert = static_cast<std::uint32_t>(Sondertagenummern[teil.Erster + i]);
            for (int b = 0; b < 4; ++b)
                aktuell[4 * i + b] = static_cast<std::uint8_t>((wert >> (8 * b)) & 0xFF);
        }
        // For example, for the 5-entry part 20 bytes are asked for. If a stored block starts with
        // 0C 00 00 00, entry 15 becomes 12; without a usable value it stays 8 in the default
        // non-association editions.
        reg.ReadBinaryDataDef(prefix + teil.Key, bytes.data(), 4 * teil.Anzahl, aktuell.data());
        for (int i = 0; i < teil.Anzahl; ++i) {
            std::uint32_t wert = 0;
            // Rebuilds each number from its four-byte group, lowest byte first, which is the
            // inverse of the split in SaveToRegistry.
            for (int b = 0; b < 4; ++b) wert |= static_cast<std::uint32_t>(bytes[4 * i + b]) << (8 * b);
            Sondertagenummern[teil.Erster + i] = static_cast<std::int32_t>(wert);
        }
    }
    SpaceTextLesen(reg, prefix + "ISAImportNiederflurfahrtenLinien", ISAImportNiederflurfahrtenLinien);
    SpaceTextLesen(reg, prefix + "ISAImportWLANLinien", ISAImportWLANLinien);
    {
        // The list is read into a separate list with the current export lines as its default, and
        // only then assigned. That way the target is never also the default source while the read
        // runs.
        TMyStringList linien;
        reg.ReadStringListDef(prefix + "ISAExportLinien", &linien, &ISAExportLinien);
        ISAExportLinien.Assign(linien);
    }
    // Only an existing value replaces the key, so a missing one keeps the current key. The default
    // passed to the read is the current key scrambled again, and the text read is then unscrambled
    // with TextEntschleiern.
    if (reg.ValueExists(prefix + "TraveltainerKey"))
        TraveltainerKey = TextEntschleiern(
            reg.ReadStringDef(prefix + "TraveltainerKey", TextVerschleiern(TraveltainerKey)));
}

// Writes the table values, the day-type texts 1 to 6 and the three line lists as the registry
// does, but without opening a section. The special-day numbers are not written here.
void TErweiterteEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    WerteSchreiben<Erw>(datei, prefix, *this, kErwWerte);
    for (int i = 1; i < VTageAnzahl; ++i) datei.WriteString(prefix + VTageNameKey(i), VTageNamen[i]);
    for (int i = 1; i < VTageAnzahl; ++i) datei.WriteString(prefix + VTageAbkKey(i), VTageAbk[i]);
    datei.WriteString(prefix + "ISAImportNiederflurfahrtenLinien",
                      ISAImportNiederflurfahrtenLinien.GetSpaceText());
    datei.WriteString(prefix + "ISAImportWLANLinien", ISAImportWLANLinien.GetSpaceText());
    datei.WriteStringList(prefix + "ISAExportLinien", &ISAExportLinien);
    // The service key stays out of options files: they are handed to other installations, and its stored
    // form would give it away. A key found in an older file is still taken over.
}

// Reads back what SaveToOptionsFile writes, each missing value keeping its current one. The
// special-day numbers stay as they are, because the options file has no blocks for them.
void TErweiterteEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    WerteLesen<Erw>(datei, prefix, *this, kErwWerte);
    for (int i = 1; i < VTageAnzahl; ++i)
        VTageNamen[i] = datei.ReadString(prefix + VTageNameKey(i), VTageNamen[i]);
    for (int i = 1; i < VTageAnzahl; ++i)
        VTageAbk[i] = datei.ReadString(prefix + VTageAbkKey(i), VTageAbk[i]);
    SpaceTextLesen(datei, prefix + "ISAImportNiederflurfahrtenLinien", ISAImportNiederflurfahrtenLinien);
    SpaceTextLesen(datei, prefix + "ISAImportWLANLinien", ISAImportWLANLinien);
    datei.ReadStringListDef(prefix + "ISAExportLinien", &ISAExportLinien, &ISAExportLinien);
    // A key present in the file replaces the current one after unscrambling. A value that cannot
    // be read comes back as an empty string before unscrambling.
    if (datei.KeyExists(prefix + "TraveltainerKey"))
        TraveltainerKey = TextEntschleiern(datei.ReadString(prefix + "TraveltainerKey", std::string()));
}
