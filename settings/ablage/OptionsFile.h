#pragma once
// Options files: text files of KEY=value lines (Windows-1252, CR LF), held in memory as an ordered list
// of entries with typed reads that fall back to a default and typed writes that add or replace an entry.
// Version.txt, the settings export and the journey clipboard record use this one format.
//
// Errors are shown in the platform's plain message box (EinfacheMeldung) and never raised, except a
// read error of a file that could be opened, which raises EInOutError naming the file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TIntegerList;
class TMyStringList;

struct TOptionsFileKey {
    std::string Key;    // normalised, never empty
    std::string Value;  // exactly as read or written
};

class TOptionsFile {
public:
    // Reads the file into KeyList. An empty name gives an in-memory key list that never touches the
    // disk. A missing file is reported (read-only) or created empty at once (writable).
    TOptionsFile(const std::string& fileName, bool readOnly);
    // Saves unless ReadOnly.
    ~TOptionsFile();
    TOptionsFile(const TOptionsFile&) = delete;
    TOptionsFile& operator=(const TOptionsFile&) = delete;

    std::string FileName;  // full path; empty for an in-memory key list
    bool ReadOnly = false;
    std::vector<TOptionsFileKey> KeyList;  // file order, new keys appended

    // Rewrites the file from KeyList.
    void Save();
    // One line KEY=value per entry in stored order.
    std::unique_ptr<TMyStringList> AsStringList() const;

    // ASCII letters upper-cased, blanks and control characters removed at both ends.
    static std::string NormalizeKey(const std::string& key);
    int IndexOfKey(const std::string& key) const;
    bool KeyExists(const std::string& key) const { return IndexOfKey(key) >= 0; }
    // Removes the entry of the key; false when there is none.
    bool DeleteKey(const std::string& key);

    std::string ReadString(const std::string& key, const std::string& def) const;
    void WriteString(const std::string& key, const std::string& value);

    // A value that is no integer is replaced by the default's text, and the default returned.
    std::int32_t ReadInteger(const std::string& key, std::int32_t def);
    void WriteInteger(const std::string& key, std::int32_t value);
    // The integer cut to its low 8 bits (booleans are 0 and 1).
    std::uint8_t ReadBool(const std::string& key, std::uint8_t def);
    void WriteBool(const std::string& key, std::uint8_t value);

    long double ReadExtended(const std::string& key, long double def);
    double ReadFloat(const std::string& key, double def);
    // "NAN" or the 23-character scientific form (" 2.50000000000000E+0000").
    void WriteExtended(const std::string& key, long double value);
    // "NAN" or fixed notation with exactly that many decimals.
    void WriteFloatFixed(const std::string& key, int decimals, long double value);
    // OptionsFloatText(value, decimals).
    void WriteFloatDigits(const std::string& key, int decimals, long double value);
    void WriteFloat(const std::string& key, double value);

    // Integer lists: one entry with the values separated by blanks. Nothing happens without a list.
    void WriteIntegerList(const std::string& key, const TIntegerList* list);
    // Refills the list; an item that is no integer raises EConvertError.
    void ReadIntegerListDef(const std::string& key, TIntegerList* list, const TIntegerList* def);
    // String lists: KEY_Count and KEY_0 .. KEY_(Count-1). Nothing happens without a list.
    void WriteStringList(const std::string& key, const TMyStringList* list);
    // Without a stored count the list becomes a copy of the default list (emptied when there is none).
    void ReadStringListDef(const std::string& key, TMyStringList* list, const TMyStringList* def);

private:
    TOptionsFileKey* Entry(const std::string& key);
    void Lesen(const std::string& originalName);
};

// The float text of WriteFloatDigits: "NAN", "0", or fixed notation with the given decimals after
// rounding to 18 significant digits, trailing zeros and a trailing point removed.
std::string OptionsFloatText(long double value, int decimals);
// The 23-character scientific form of WriteExtended ("NAN" for not-a-number).
std::string OptionsExtendedText(long double value);
