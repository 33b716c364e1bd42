#pragma once
// Registry access of all settings. The registry of the current user is one INI file per user (QSettings
// in INI format) below the XDG configuration folder: key paths ("Software\...", "\" separating the keys)
// and value names, matched without regard to letter case.
// Every value keeps its type: integers and booleans as 32-bit numbers, strings, and binary values
// (floats, times and records) as byte arrays.
//
// The plain reads raise ERegistryException for a missing value or one of another type; the ...Def reads
// return the caller's default instead, and note a value that exists but cannot be read in its form
// (UnlesbareWerte), so a caller can tell the user once.
//
// The file holds the user's settings, among them a service key and e-mail addresses: it is created
// readable and writable by its owner only, in a folder only the owner can enter, and kept so after every
// write.
#include <QtCore/QStringList>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/zeit/DatumZeit.h"

class QSettings;
class QVariant;
class TIntegerList;
class TMyStringList;

// A registry error: missing value, value of another type, value that cannot be written.
class ERegistryException : public EQdException {
public:
    using EQdException::EQdException;
};

// Points the registry store at a folder (tests use a temporary one); an empty path goes back to the
// user's configuration folder.
void RegistryOrdnerSetzen(const std::filesystem::path& ordner);
// The INI file that holds the registry of the current user.
std::filesystem::path RegistryDatei();

class TMyRegistry {
public:
    TMyRegistry();
    // Closes the open key and writes pending changes to the file.
    ~TMyRegistry();
    TMyRegistry(const TMyRegistry&) = delete;
    TMyRegistry& operator=(const TMyRegistry&) = delete;

    // --- keys ---
    // Opens a key: a path beginning with "\" starts at the root, any other path below the open key.
    // Without canCreate a missing key gives false.
    bool OpenKey(const std::string& key, bool canCreate);
    // Closes the open key and writes pending changes; a file that cannot be written raises
    // ERegistryException.
    void CloseKey();
    // Path of the open key (without a leading "\"), empty when none is open.
    std::string CurrentPath() const;

    // --- values of the open key ---
    bool ValueExists(const std::string& name) const;
    bool DeleteValue(const std::string& name);

    void WriteInteger(const std::string& name, std::int32_t value);
    void WriteBool(const std::string& name, bool value);
    void WriteString(const std::string& name, const std::string& value);
    void WriteFloat(const std::string& name, double value);
    // A date and time: days since 30.12.1899 with the time as fraction.
    void WriteTime(const std::string& name, TDateTime value);
    void WriteBinaryData(const std::string& name, const void* buffer, int size);

    std::int32_t ReadInteger(const std::string& name) const;
    bool ReadBool(const std::string& name) const;
    // A missing value gives an empty string; a value of another type raises.
    std::string ReadString(const std::string& name) const;
    double ReadFloat(const std::string& name) const;
    TDateTime ReadTime(const std::string& name) const;
    // Copies the binary value into the buffer and returns its size; 0 for a missing value. A value
    // larger than the buffer or not binary raises.
    int ReadBinaryData(const std::string& name, void* buffer, int size) const;

    // --- reads with a default ---
    // Raises "Registrierungsfehler <name>" when the value does not exist.
    std::string ReadStringExisting(const std::string& name) const;
    std::string ReadStringDef(const std::string& name, const std::string& def) const;
    std::int32_t ReadIntegerDef(const std::string& name, std::int32_t def) const;
    bool ReadBoolDef(const std::string& name, bool def) const;
    double ReadFloatDef(const std::string& name, double def) const;
    TDateTime ReadTimeDef(const std::string& name, TDateTime def) const;
    // Fills the buffer from the value when it is binary and holds at least size bytes, else from the
    // default block (zero bytes without one); returns size.
    int ReadBinaryDataDef(const std::string& name, void* buffer, int size, const void* def) const;

    // --- lists ---
    // One string value: the items separated by blanks.
    void WriteIntegerList(const std::string& name, const TIntegerList* list);
    // An item that is no integer raises EConvertError.
    void ReadIntegerListDef(const std::string& name, TIntegerList* list, const TIntegerList* def) const;
    // name_Count (integer) and name_0 .. name_(Count-1) (strings).
    void WriteStringList(const std::string& name, const TMyStringList* list);
    // A missing count or item makes the list a copy of the default list; without a default list it
    // stays as it was at that moment.
    void ReadStringListDef(const std::string& name, TMyStringList* list, const TMyStringList* def) const;

    // --- damaged values ---
    // Values that a read with a default met but could not read in their form (another type, a cut or
    // malformed value), as key path + "\" + name in reading order; "Registry.ini" first when the file
    // itself could not be parsed. Each is named once.
    const std::vector<std::string>& UnlesbareWerte() const { return FUnlesbar; }
    // Notes a value of the open key as unreadable (readers of lists in a text form use it).
    void UnlesbarVermerken(const std::string& name) const;

private:
    QString WertSchluessel(const std::string& name) const;
    bool WertSuchen(const std::string& name, QVariant& wert) const;
    void Schreiben(const std::string& name, const QVariant& wert);
    QByteArray BinaerLesen(const std::string& name, int erwarteteGroesse) const;

    std::unique_ptr<QSettings> FSettings;
    QStringList FPfad;  // stored names of the open key's path
    bool FOffen = false;
    mutable std::vector<std::string> FUnlesbar;
};
