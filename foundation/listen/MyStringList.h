#pragma once
// The string list of the whole system: an ordered list of Windows-1252 texts with exact (byte-wise,
// case-sensitive) lookups and the one-line text forms in which the system keeps lists inside a line:
//   - semicolon form  (table files, CSV exports):      a;"b;c";d
//   - table-line form (record lines of QDS tables):    the semicolon form, '%' at a field start quoted
//   - blank form      (settings):                      a "b c" d
//   - list form       (list values inside table fields): a 'b c' 'it''s'
//   - comma text      (settings, side files):          a,"b c",d
#include <string>
#include <string_view>
#include <vector>

class TMyStringList {
public:
    using Container = std::vector<std::string>;

    TMyStringList() = default;

    // --- ordinary list work (positions are 0-based; a position out of range raises EListError) ---
    int Count() const { return static_cast<int>(FStrings.size()); }
    bool IsEmpty() const { return FStrings.empty(); }
    const std::string& Get(int index) const;
    void Put(int index, std::string text);
    const std::string& operator[](int index) const { return Get(index); }
    std::string& operator[](int index);

    // Appends the text and returns its position.
    int Add(std::string text);
    // Inserts at 0..Count.
    void Insert(int index, std::string text);
    void Delete(int index);
    void Exchange(int index1, int index2);
    void Clear() { FStrings.clear(); }
    // Appends every text of the other list, in order.
    void AddStrings(const TMyStringList& other);
    // Makes this list a copy of the other one.
    void Assign(const TMyStringList& other);

    // The first / last text; the list must not be empty (EListError otherwise).
    const std::string& First() const;
    const std::string& Last() const;
    void SetLast(std::string text);

    // --- exact lookups by value ---
    // First position holding exactly the text, -1 when absent (linear).
    int IndexOf(std::string_view text) const;
    // The same from a start position on; a negative start counts as 0, a start beyond the end gives -1.
    int IndexOfFrom(std::string_view text, int start) const;
    bool Contains(std::string_view text) const { return IndexOf(text) >= 0; }
    void AddUnique(std::string_view text);
    void AddUniqueStrings(const TMyStringList& other);
    // Deletes the first text equal to the given one; its former position, -1 when absent.
    int Remove(std::string_view text);
    void Reverse();
    // Alphabetical with case ignored (German collation).
    void Sort();

    // --- one-line text forms; reading replaces the whole content, none of them ever fails ---
    std::string GetSemicolonText() const;
    void SetSemicolonText(std::string_view text);
    std::string GetTableLine() const;
    void SetTableLine(std::string_view text);
    std::string GetSpaceText() const;
    void SetSpaceText(std::string_view text);  // reads a comma text
    std::string GetListText() const;
    void SetListText(std::string_view text);
    std::string GetCommaText() const;
    void SetCommaText(std::string_view text);

    // --- multi-line text ---
    // Every text followed by CR LF.
    std::string GetText() const;
    // Splits at CR LF, LF or CR; a final line break adds no empty line.
    void SetText(std::string_view text);
    // Writes GetText to the file (through DateiPfad); a failure raises EInOutError naming the file.
    void SaveToFile(const std::string& dateiName) const;

    // --- direct access for range-for and algorithms ---
    Container::const_iterator begin() const { return FStrings.begin(); }
    Container::const_iterator end() const { return FStrings.end(); }
    Container::iterator begin() { return FStrings.begin(); }
    Container::iterator end() { return FStrings.end(); }
    const Container& Items() const { return FStrings; }

    bool operator==(const TMyStringList& other) const = default;

private:
    Container FStrings;
};
