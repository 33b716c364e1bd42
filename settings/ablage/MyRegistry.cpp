/*
 * Keeps a registry-style tree of keys and typed values in one INI file, read and written through
 * QSettings. Backslash key paths become QSettings groups, names are escaped and are matched
 * exactly or else without regard to case, and each value carries a type tag or is a byte array.
 * OpenKey sets the group path that every value operation resolves its name against; CloseKey
 * clears that path, syncs, and raises when the write failed. The Def reads fall back to the given
 * default and note in FUnlesbar any value that exists but cannot be read.
 */
#include "settings/ablage/MyRegistry.h"

#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QVariant>
#include <bit>
#include <cstring>
#include <fstream>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"

namespace fs = std::filesystem;

namespace {

// How the values are kept in the INI file: strings and 32-bit numbers as texts with a type tag (an INI
// file has no types of its own), binary values as byte arrays.
const QString kTextKennung = QStringLiteral("sz:");
// WriteInteger always follows this tag with 8 lowercase hex digits; for example -1 is stored as
// "dword:ffffffff".
const QString kZahlKennung = QStringLiteral("dword:");

// A function-local static, empty until RegistryOrdnerSetzen is called; RegistryDatei takes an
// empty folder to mean the default location.
fs::path& RegistryOrdner() {
    static fs::path ordner;
    return ordner;
}

// A key or value name as a name of the INI file. QSettings takes "/" as its separator of groups, so
// "/" and the escape character "%" are escaped; the empty name (a key's default value) becomes "%".
QString NameKodieren(std::string_view name) {
    if (name.empty()) return QStringLiteral("%");
    QString result;
    // The name is converted from ANSI first; for example a/b% becomes a%2Fb%25.
    for (QChar c : AnsiZuQString(name)) {
        if (c == u'%')
            result += QStringLiteral("%25");
        else if (c == u'/')
            result += QStringLiteral("%2F");
        else
            result += c;
    }
    return result;
}

std::string NameDekodieren(const QString& name) {
    if (name == QStringLiteral("%")) return {};
    QString result;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Only %2F and %25 are decoded, in upper case; any other % is kept literally. For example
        // a%2Fb%25 gives back a/b%.
        const QString code = name[i] == u'%' ? name.mid(i + 1, 2) : QString();
        if (code == QStringLiteral("2F") || code == QStringLiteral("25")) {
            result += code == QStringLiteral("2F") ? u'/' : u'%';
            i += 2;
        } else {
            result += name[i];
        }
    }
    return QStringZuAnsi(result);
}

// The stored name equal to the wanted one: exactly, else without regard to letter case.
QString NameFinden(const QStringList& namen, const QString& gesucht) {
    // The exact match comes first, so a name stored in two spellings resolves to the exact one;
    // otherwise the first match in list order wins. An empty result means the name is absent.
    if (namen.contains(gesucht)) return gesucht;
    for (const QString& n : namen)
        if (n.compare(gesucht, Qt::CaseInsensitive) == 0) return n;
    return {};
}

std::string Name(const std::string& name) {
    return "'" + name + "'";
}

ERegistryException TypFehler(const std::string& name) {
    return ERegistryException("Ungültiger Datentyp für " + Name(name));
}

ERegistryException LeseFehler(const std::string& name) {
    return ERegistryException("Fehler beim Lesen der Daten für " + Name(name));
}

// A string without the tag (for example one edited by hand) is not taken as text, so ReadString
// raises a type error for it.
bool IstText(const QVariant& wert, std::string& text) {
    if (wert.typeId() != QMetaType::QString) return false;
    const QString s = wert.toString();
    if (!s.startsWith(kTextKennung)) return false;
    text = QStringZuAnsi(s.mid(kTextKennung.size()));
    return true;
}

// Accepts 1 to 8 hex digits after the tag and rejects a sign or a blank. The unsigned value is
// cast back to signed, so ffffffff reads as -1.
bool IstZahl(const QVariant& wert, std::int32_t& zahl) {
    if (wert.typeId() != QMetaType::QString) return false;
    const QString s = wert.toString();
    if (!s.startsWith(kZahlKennung)) return false;
    const QString hex = s.mid(kZahlKennung.size());
    if (hex.isEmpty() || hex.size() > 8) return false;
    bool ok = false;
    const uint u = hex.toUInt(&ok, 16);
    if (!ok || hex.startsWith(u'+') || hex.startsWith(u'-') || hex.contains(u' ')) return false;
    zahl = static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
    return true;
}

// Only the type is checked here; each caller checks the size.
bool IstBinaer(const QVariant& wert, QByteArray& bytes) {
    if (wert.typeId() != QMetaType::QByteArray) return false;
    bytes = wert.toByteArray();
    return true;
}

// The value that the read gives, or the default when the read raises (value missing or of another
// type); a value that exists but could not be read is noted.
template <class T, class Lesen>
T MitVorgabe(const TMyRegistry& reg, const std::string& name, Lesen lesen, const T& def) {
    // Only registry exceptions are caught. A missing value falls back silently, while a value that
    // exists but has the wrong type is also noted.
    try {
        return lesen();
    } catch (const ERegistryException&) {
        if (reg.ValueExists(name)) reg.UnlesbarVermerken(name);
        return def;
    }
}

// Owner-only access to the folder and the file of the registry.
void NurFuerBesitzer(const fs::path& pfad, bool ordner) {
    // Errors are ignored through the error code. A folder needs owner_all so that its owner can
    // still enter it.
    std::error_code ec;
    fs::permissions(pfad,
                    ordner ? fs::perms::owner_all : (fs::perms::owner_read | fs::perms::owner_write),
                    fs::perm_options::replace, ec);
}

// Creates the folder and an empty file with owner-only access before QSettings writes into it, so the
// settings are never readable by others, not even for a moment.
void DateiGeschuetztAnlegen(const fs::path& datei) {
    std::error_code ec;
    const fs::path ordner = datei.parent_path();
    // Permissions are set only on a folder created here; an existing folder keeps its own.
    if (!ordner.empty() && !fs::exists(ordner, ec)) {
        fs::create_directories(ordner, ec);
        NurFuerBesitzer(ordner, true);
    }
    if (!fs::exists(datei, ec)) {
        // Append mode creates the file without truncating it; the stream closes at the end of this
        // block, before the permissions are set.
        std::ofstream neu(datei, std::ios::binary | std::ios::app);
    }
    NurFuerBesitzer(datei, false);
}

// Bytes are written in little-endian order whatever the host's order: 1.0 (bits 3FF0000000000000)
// gives 00 00 00 00 00 00 F0 3F.
QByteArray DoubleBytes(double wert) {
    const auto bits = std::bit_cast<std::uint64_t>(wert);
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

// Expects at least 8 bytes; BinaerLesen has already checked that the size is exactly 8.
double BytesDouble(const QByteArray& bytes) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return std::bit_cast<double>(bits);
}

}  // namespace

void RegistryOrdnerSetzen(const fs::path& ordner) {
    RegistryOrdner() = ordner;
}

// The path is worked out on each call, so a folder set later still applies; without one, a fixed
// subfolder of the user's generic config location is used.
fs::path RegistryDatei() {
    fs::path ordner = RegistryOrdner();
    if (ordner.empty())
        ordner =
            fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()) /
            "Quorada";
    return ordner / "Registry.ini";
}

TMyRegistry::TMyRegistry() {
    const fs::path datei = RegistryDatei();
    // The file is created before QSettings opens it, so it already carries owner-only access.
    DateiGeschuetztAnlegen(datei);
    FSettings = std::make_unique<QSettings>(QString::fromStdString(datei.string()), QSettings::IniFormat);
    // The INI file is saved as every file of the system is: into a synced temporary file that then
    // replaces it, never by writing into the old file. A save that cannot be done so fails (CloseKey
    // reports it).
    FSettings->setAtomicSyncRequired(true);
    // A file that cannot be parsed is noted under its file name and its content is not read.
    if (FSettings->status() == QSettings::FormatError) FUnlesbar.push_back(datei.filename().string());
}

TMyRegistry::~TMyRegistry() {
    // After the final sync the owner-only access is set again, because the save replaces the file.
    FSettings->sync();
    NurFuerBesitzer(RegistryDatei(), false);
}

// The note holds the open key's path plus the name; a path that is already noted is not added
// again.
void TMyRegistry::UnlesbarVermerken(const std::string& name) const {
    const std::string pfad = CurrentPath();
    const std::string voll = pfad.empty() ? name : pfad + "\\" + name;
    for (const std::string& n : FUnlesbar)
        if (n == voll) return;
    FUnlesbar.push_back(voll);
}

bool TMyRegistry::OpenKey(const std::string& key, bool canCreate) {
    std::string_view rest = key;
    // A key without a leading backslash is relative to the open key, or to the root when no key is
    // open.
    const bool relativ = rest.empty() || rest.front() != '\\';
    if (!relativ) rest.remove_prefix(1);
    QStringList pfad = relativ && FOffen ? FPfad : QStringList();
    bool vorhanden = true;
    while (!rest.empty()) {
        const std::size_t trenner = rest.find('\\');
        const std::string_view teil = rest.substr(0, trenner);
        rest = trenner == std::string_view::npos ? std::string_view() : rest.substr(trenner + 1);
        // Empty parts are skipped, so a doubled or trailing backslash opens the same key as a
        // single one.
        if (teil.empty()) continue;
        const QString kodiert = NameKodieren(teil);
        // Once one part is missing, the parts below it are not looked up, since they cannot exist.
        // With canCreate the path is only recorded, because QSettings stores no empty groups; the
        // key shows in the file once a value is written below it.
        if (vorhanden) {
            // childGroups lists only the current group's children, so the parent group is entered
            // just for the lookup; a match keeps its stored spelling.
            if (!pfad.isEmpty()) FSettings->beginGroup(pfad.join(u'/'));
            const QString gefunden = NameFinden(FSettings->childGroups(), kodiert);
            if (!pfad.isEmpty()) FSettings->endGroup();
            if (!gefunden.isEmpty()) {
                pfad.append(gefunden);
                continue;
            }
            vorhanden = false;
        }
        // Returning before FPfad is assigned leaves the open key unchanged.
        if (!canCreate) return false;
        pfad.append(kodiert);
    }
    FPfad = pfad;
    FOffen = true;
    return true;
}

// The path is cleared before the sync, so the key is closed even when the write error is raised.
void TMyRegistry::CloseKey() {
    FPfad.clear();
    FOffen = false;
    FSettings->sync();
    NurFuerBesitzer(RegistryDatei(), false);
    if (FSettings->status() == QSettings::AccessError)
        throw ERegistryException("Fehler beim Schreiben der Registrierung in " + PfadZuText(RegistryDatei()));
}

// The decoded parts are joined with backslashes and have no leading backslash; the result is empty
// at the root or when no key is open.
std::string TMyRegistry::CurrentPath() const {
    std::string pfad;
    for (const QString& teil : FPfad) {
        if (!pfad.empty()) pfad += '\\';
        pfad += NameDekodieren(teil);
    }
    return pfad;
}

// Uses the exact encoded key if it exists, else a stored key that differs only in case, else the
// encoded name. A write therefore overwrites a value stored in another spelling rather than adding
// a second one.
QString TMyRegistry::WertSchluessel(const std::string& name) const {
    const QString gruppe = FPfad.join(u'/');
    const auto voll = [&gruppe](const QString& n) { return gruppe.isEmpty() ? n : gruppe + u'/' + n; };
    const QString kodiert = NameKodieren(name);
    if (FSettings->contains(voll(kodiert))) return voll(kodiert);
    if (!gruppe.isEmpty()) FSettings->beginGroup(gruppe);
    const QString gefunden = NameFinden(FSettings->childKeys(), kodiert);
    if (!gruppe.isEmpty()) FSettings->endGroup();
    return voll(gefunden.isEmpty() ? kodiert : gefunden);
}

bool TMyRegistry::WertSuchen(const std::string& name, QVariant& wert) const {
    const QString schluessel = WertSchluessel(name);
    if (!FSettings->contains(schluessel)) return false;
    wert = FSettings->value(schluessel);
    return true;
}

void TMyRegistry::Schreiben(const std::string& name, const QVariant& wert) {
    FSettings->setValue(WertSchluessel(name), wert);
}

bool TMyRegistry::ValueExists(const std::string& name) const {
    return FSettings->contains(WertSchluessel(name));
}

bool TMyRegistry::DeleteValue(const std::string& name) {
    const QString schluessel = WertSchluessel(name);
    if (!FSettings->contains(schluessel)) return false;
    FSettings->remove(schluessel);
    return true;
}

void TMyRegistry::WriteInteger(const std::string& name, std::int32_t value) {
    // The value is cast to unsigned so a negative one prints as two's complement: -2 becomes
    // dword:fffffffe.
    Schreiben(name, kZahlKennung +
                        QStringLiteral("%1").arg(static_cast<std::uint32_t>(value), 8, 16, QLatin1Char('0')));
}

void TMyRegistry::WriteBool(const std::string& name, bool value) {
    WriteInteger(name, value ? 1 : 0);
}

void TMyRegistry::WriteString(const std::string& name, const std::string& value) {
    Schreiben(name, kTextKennung + AnsiZuQString(value));
}

void TMyRegistry::WriteFloat(const std::string& name, double value) {
    Schreiben(name, DoubleBytes(value));
}

void TMyRegistry::WriteTime(const std::string& name, TDateTime value) {
    Schreiben(name, DoubleBytes(value));
}

void TMyRegistry::WriteBinaryData(const std::string& name, const void* buffer, int size) {
    // A negative size, or a missing buffer with a positive size, is rejected; size 0 stores an
    // empty byte array.
    if (size < 0 || (size > 0 && !buffer))
        throw ERegistryException("Fehler beim Setzen der Daten für " + Name(name));
    Schreiben(name, QByteArray(static_cast<const char*>(buffer), size));
}

// A missing value raises the read error and a value of another type raises the type error; the Def
// reads turn both into the default.
std::int32_t TMyRegistry::ReadInteger(const std::string& name) const {
    QVariant wert;
    if (!WertSuchen(name, wert)) throw LeseFehler(name);
    std::int32_t zahl = 0;
    if (!IstZahl(wert, zahl)) throw TypFehler(name);
    return zahl;
}

bool TMyRegistry::ReadBool(const std::string& name) const {
    return ReadInteger(name) != 0;
}

// Unlike the number reads, a missing value gives an empty string here; ReadStringExisting adds the
// check for presence.
std::string TMyRegistry::ReadString(const std::string& name) const {
    QVariant wert;
    if (!WertSuchen(name, wert)) return {};
    std::string text;
    if (!IstText(wert, text)) throw TypFehler(name);
    return text;
}

// Only a byte array of exactly the expected size is accepted, so a 4-byte value under a float name
// raises the type error.
QByteArray TMyRegistry::BinaerLesen(const std::string& name, int erwarteteGroesse) const {
    QVariant wert;
    if (!WertSuchen(name, wert)) throw LeseFehler(name);
    QByteArray bytes;
    if (!IstBinaer(wert, bytes) || bytes.size() != erwarteteGroesse) throw TypFehler(name);
    return bytes;
}

double TMyRegistry::ReadFloat(const std::string& name) const {
    return BytesDouble(BinaerLesen(name, 8));
}

TDateTime TMyRegistry::ReadTime(const std::string& name) const {
    return BytesDouble(BinaerLesen(name, 8));
}

// A missing value returns 0 and leaves the buffer as it was. A stored value longer than size
// raises, and a shorter one is copied and its length returned.
int TMyRegistry::ReadBinaryData(const std::string& name, void* buffer, int size) const {
    QVariant wert;
    if (!WertSuchen(name, wert)) return 0;
    QByteArray bytes;
    if (!IstBinaer(wert, bytes) || bytes.size() > size) throw TypFehler(name);
    if (!bytes.isEmpty()) std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return static_cast<int>(bytes.size());
}

std::string TMyRegistry::ReadStringExisting(const std::string& name) const {
    if (!ValueExists(name)) throw ERegistryException("Registrierungsfehler " + name);
    return ReadString(name);
}

// This goes through ReadStringExisting so that a missing value gives the default rather than an
// empty string.
std::string TMyRegistry::ReadStringDef(const std::string& name, const std::string& def) const {
    return MitVorgabe(*this, name, [&] { return ReadStringExisting(name); }, def);
}

std::int32_t TMyRegistry::ReadIntegerDef(const std::string& name, std::int32_t def) const {
    return MitVorgabe(*this, name, [&] { return ReadInteger(name); }, def);
}

bool TMyRegistry::ReadBoolDef(const std::string& name, bool def) const {
    return MitVorgabe(*this, name, [&] { return ReadBool(name); }, def);
}

double TMyRegistry::ReadFloatDef(const std::string& name, double def) const {
    return MitVorgabe(*this, name, [&] { return ReadFloat(name); }, def);
}

TDateTime TMyRegistry::ReadTimeDef(const std::string& name, TDateTime def) const {
    return MitVorgabe(*this, name, [&] { return ReadTime(name); }, def);
}

int TMyRegistry::ReadBinaryDataDef(const std::string& name, void* buffer, int size, const void* def) const {
    // A size of zero or less returns 0 without touching the buffer.
    if (size <= 0) return size < 0 ? 0 : size;
    QVariant wert;
    QByteArray bytes;
    const bool vorhanden = WertSuchen(name, wert);
    // Only a byte array of exactly this size is used. Otherwise a value that exists is noted, and
    // the buffer gets def or, when def is null, zeros.
    if (vorhanden && IstBinaer(wert, bytes) && bytes.size() == size) {
        std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(size));
        return size;
    }
    if (vorhanden) UnlesbarVermerken(name);
    if (def)
        std::memcpy(buffer, def, static_cast<std::size_t>(size));
    else
        std::memset(buffer, 0, static_cast<std::size_t>(size));
    return size;
}

// Stored as one string value holding the blank-separated text of the list.
void TMyRegistry::WriteIntegerList(const std::string& name, const TIntegerList* list) {
    if (!list) throw ERegistryException("AList = NIL in TMyRegistry.WriteIntegerList");
    WriteString(name, list->GetSpaceText());
}

void TMyRegistry::ReadIntegerListDef(const std::string& name, TIntegerList* list,
                                     const TIntegerList* def) const {
    if (!list) throw ERegistryException("AList = NIL in TMyRegistry.ReadIntegerListDef");
    // A missing value gives the default's text. A text that is not made of integers is passed on
    // to SetSpaceText; IntegerListeLesen catches the EConvertError for that case.
    list->SetSpaceText(ReadStringDef(name, def ? def->GetSpaceText() : std::string()));
}

void TMyRegistry::WriteStringList(const std::string& name, const TMyStringList* list) {
    if (!list) throw ERegistryException("AList = NIL in TMyRegistry.WriteStringList");
    // Items beyond a new, smaller count stay in the file but are never read back, since a read
    // stops at the count.
    WriteInteger(name + "_Count", list->Count());
    for (int i = 0; i < list->Count(); ++i) WriteString(name + "_" + std::to_string(i), list->Get(i));
}

void TMyRegistry::ReadStringListDef(const std::string& name, TMyStringList* list,
                                    const TMyStringList* def) const {
    if (!list) throw ERegistryException("AList = NIL in TMyRegistry.ReadStringListDef");
    try {
        // The list is cleared only after the count has been read. An item missing partway raises,
        // and the handler then replaces the partly read list with def.
        const std::int32_t anzahl = ReadInteger(name + "_Count");
        list->Clear();
        for (std::int32_t i = 0; i < anzahl; ++i)
            list->Add(ReadStringExisting(name + "_" + std::to_string(i)));
    } catch (const ERegistryException&) {
        // The note is made only when the count itself exists, that is when the count could not be
        // read or an item was missing; it is noted under the list's name.
        if (ValueExists(name + "_Count")) UnlesbarVermerken(name);
        if (def && def != list) list->Assign(*def);
    }
}
