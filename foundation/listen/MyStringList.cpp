#include "foundation/listen/MyStringList.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <algorithm>
#include <numeric>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "foundation/system/Zeilen.h"

namespace {

inline unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

// Characters 0..32: blanks and control characters.
inline bool IstLeerOderSteuer(char c) {
    return Byte(c) <= 32;
}
// Characters 0..31.
inline bool IstSteuer(char c) {
    return Byte(c) < 32;
}

[[noreturn]] void ListenIndexFehler(int index) {
    throw EListError("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
}

// Fills the list's texts one after the other, reusing the texts already held (their buffers stay),
// and drops what is left over at the end. Splitting every line of a table file goes through here.
class Fueller {
public:
    explicit Fueller(std::vector<std::string>& ziel) : ziel_(ziel) {}
    ~Fueller() { ziel_.resize(anzahl_); }
    Fueller(const Fueller&) = delete;
    Fueller& operator=(const Fueller&) = delete;

    // A new, empty text to be filled by the caller.
    std::string& Neu() {
        if (anzahl_ < ziel_.size()) {
            std::string& s = ziel_[anzahl_++];
            s.clear();
            return s;
        }
        ++anzahl_;
        return ziel_.emplace_back();
    }
    void Neu(std::string_view text) { Neu().assign(text.data(), text.size()); }

private:
    std::vector<std::string>& ziel_;
    std::size_t anzahl_ = 0;
};

// Reads a text enclosed in the quote character starting at text[i] (the opening quote); a doubled quote
// inside stands for one; an unclosed quote runs to the end. Returns the position behind the closing quote.
std::size_t QuotiertLesen(std::string_view text, std::size_t i, char quote, std::string& ziel) {
    const std::size_t n = text.size();
    ++i;
    while (i < n) {
        const std::size_t q = text.find(quote, i);
        if (q == std::string_view::npos) {
            ziel.append(text.data() + i, n - i);
            return n;
        }
        ziel.append(text.data() + i, q - i);
        if (q + 1 < n && text[q + 1] == quote) {
            ziel.push_back(quote);
            i = q + 2;
        } else {
            return q + 1;
        }
    }
    return i;
}

void QuotiertAnhaengen(std::string& ziel, const std::string& s, char quote) {
    ziel.push_back(quote);
    for (char c : s) {
        if (c == quote) ziel.push_back(quote);
        ziel.push_back(c);
    }
    ziel.push_back(quote);
}

// Whether the semicolon form must quote the text. A 0 byte is quoted like the other control
// characters, as the reading would otherwise split the field there.
bool SemikolonQuotieren(const std::string& s, bool prozentQuotieren) {
    if (s.empty()) return false;
    if (s.front() == ' ' || s.back() == ' ') return true;
    if (prozentQuotieren && s.front() == '%') return true;
    for (char c : s)
        if (IstSteuer(c) || c == '"' || c == ';') return true;
    return false;
}

std::string SemikolonText(const std::vector<std::string>& liste, bool prozentQuotieren) {
    std::string result;
    if (liste.size() == 1 && liste.front().empty()) return "\"\"";
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (i > 0) result.push_back(';');
        const std::string& s = liste[i];
        if (SemikolonQuotieren(s, prozentQuotieren))
            QuotiertAnhaengen(result, s, '"');
        else
            result += s;
    }
    return result;
}

// Reads the semicolon form or the comma text: blanks and control characters (0..32, a 0 byte
// included) are passed over between fields, a field in double quotes is read with doubled quotes, and
// an unquoted field runs up to the separator or a control character. The flags are the comma text's
// own rules: an unquoted field also ends at a blank, and a separator at the very end of the text gives
// a further empty field. Template arguments keep the inner loop free of run-time tests.
template <char Trenner, bool BlankBeendetFeld, bool TrennerAmEndeGibtFeld>
void GetrenntLesen(std::string_view text, std::vector<std::string>& ziel) {
    Fueller fueller(ziel);
    const std::size_t n = text.size();
    std::size_t i = 0;
    auto leerUeberspringen = [&] {
        while (i < n && IstLeerOderSteuer(text[i])) ++i;
    };
    auto feldEnde = [](char c) {
        if constexpr (BlankBeendetFeld)
            return IstLeerOderSteuer(c) || c == Trenner;
        else
            return IstSteuer(c) || c == Trenner;
    };
    leerUeberspringen();
    while (i < n) {
        if (text[i] == '"') {
            i = QuotiertLesen(text, i, '"', fueller.Neu());
        } else {
            const std::size_t start = i;
            while (i < n && !feldEnde(text[i])) ++i;
            fueller.Neu(text.substr(start, i - start));
        }
        leerUeberspringen();
        if (i < n && text[i] == Trenner) {
            ++i;
            if constexpr (TrennerAmEndeGibtFeld)
                if (i == n) fueller.Neu();
            leerUeberspringen();
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Ordinary list work

const std::string& TMyStringList::Get(int index) const {
    if (index < 0 || index >= Count()) ListenIndexFehler(index);
    return FStrings[static_cast<std::size_t>(index)];
}

std::string& TMyStringList::operator[](int index) {
    if (index < 0 || index >= Count()) ListenIndexFehler(index);
    return FStrings[static_cast<std::size_t>(index)];
}

void TMyStringList::Put(int index, std::string text) {
    (*this)[index] = std::move(text);
}

int TMyStringList::Add(std::string text) {
    FStrings.push_back(std::move(text));
    return Count() - 1;
}

void TMyStringList::Insert(int index, std::string text) {
    if (index < 0 || index > Count()) ListenIndexFehler(index);
    FStrings.insert(FStrings.begin() + index, std::move(text));
}

void TMyStringList::Delete(int index) {
    if (index < 0 || index >= Count()) ListenIndexFehler(index);
    FStrings.erase(FStrings.begin() + index);
}

void TMyStringList::Exchange(int index1, int index2) {
    if (index1 < 0 || index1 >= Count()) ListenIndexFehler(index1);
    if (index2 < 0 || index2 >= Count()) ListenIndexFehler(index2);
    std::swap(FStrings[static_cast<std::size_t>(index1)], FStrings[static_cast<std::size_t>(index2)]);
}

void TMyStringList::AddStrings(const TMyStringList& other) {
    if (&other == this) {
        const Container kopie = other.FStrings;
        FStrings.insert(FStrings.end(), kopie.begin(), kopie.end());
        return;
    }
    FStrings.insert(FStrings.end(), other.FStrings.begin(), other.FStrings.end());
}

void TMyStringList::Assign(const TMyStringList& other) {
    if (&other != this) FStrings = other.FStrings;
}

const std::string& TMyStringList::First() const {
    return Get(0);
}

const std::string& TMyStringList::Last() const {
    return Get(Count() - 1);
}

void TMyStringList::SetLast(std::string text) {
    Put(Count() - 1, std::move(text));
}

// ---------------------------------------------------------------------------------------------------
// Exact lookups

int TMyStringList::IndexOf(std::string_view text) const {
    return IndexOfFrom(text, 0);
}

int TMyStringList::IndexOfFrom(std::string_view text, int start) const {
    if (start < 0) start = 0;
    for (int i = start; i < Count(); ++i)
        if (FStrings[static_cast<std::size_t>(i)] == text) return i;
    return -1;
}

void TMyStringList::AddUnique(std::string_view text) {
    if (!Contains(text)) FStrings.emplace_back(text);
}

void TMyStringList::AddUniqueStrings(const TMyStringList& other) {
    if (&other == this) return;  // every text is already contained
    for (const std::string& s : other.FStrings) AddUnique(s);
}

int TMyStringList::Remove(std::string_view text) {
    const int pos = IndexOf(text);
    if (pos >= 0) FStrings.erase(FStrings.begin() + pos);
    return pos;
}

void TMyStringList::Reverse() {
    std::reverse(FStrings.begin(), FStrings.end());
}

void TMyStringList::Sort() {
    if (FStrings.size() < 2) return;
    // German collation whatever the machine's locale; equal texts keep their order.
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> schluessel;
    schluessel.reserve(FStrings.size());
    for (const std::string& s : FStrings) schluessel.push_back(collator.sortKey(AnsiZuQString(s)));
    std::vector<std::size_t> ordnung(FStrings.size());
    std::iota(ordnung.begin(), ordnung.end(), std::size_t{0});
    std::stable_sort(ordnung.begin(), ordnung.end(),
                     [&](std::size_t a, std::size_t b) { return schluessel[a].compare(schluessel[b]) < 0; });
    Container sortiert;
    sortiert.reserve(FStrings.size());
    for (std::size_t i : ordnung) sortiert.push_back(std::move(FStrings[i]));
    FStrings = std::move(sortiert);
}

// ---------------------------------------------------------------------------------------------------
// Semicolon form and table-line form

std::string TMyStringList::GetSemicolonText() const {
    return SemikolonText(FStrings, false);
}

std::string TMyStringList::GetTableLine() const {
    return SemikolonText(FStrings, true);
}

void TMyStringList::SetSemicolonText(std::string_view text) {
    GetrenntLesen<';', false, false>(text, FStrings);
}

void TMyStringList::SetTableLine(std::string_view text) {
    // The end of the text stands for one more ';', so an empty line is one empty field and a final ';'
    // leaves an empty last field.
    Fueller fueller(FStrings);
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i <= n) {
        while (i < n && text[i] == ' ') ++i;
        if (i >= n) {  // the closing ';' at once
            fueller.Neu();
            break;
        }
        if (text[i] == '"') {
            i = QuotiertLesen(text, i, '"', fueller.Neu());
            // whatever follows the closing quote up to and including the next ';' is dropped
            const std::size_t semi = text.find(';', i);
            if (semi == std::string_view::npos) break;
            i = semi + 1;
        } else if (text[i] == ';') {
            fueller.Neu();
            ++i;
        } else {
            std::size_t ende = text.find(';', i);
            if (ende == std::string_view::npos) ende = n;
            std::size_t a = i;
            std::size_t b = ende;
            while (a < b && IstLeerOderSteuer(text[a])) ++a;
            while (b > a && IstLeerOderSteuer(text[b - 1])) --b;
            fueller.Neu(text.substr(a, b - a));
            if (ende == n) break;
            i = ende + 1;
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Blank form and comma text

std::string TMyStringList::GetSpaceText() const {
    std::string result;
    for (std::size_t i = 0; i < FStrings.size(); ++i) {
        if (i > 0) result.push_back(' ');
        const std::string& s = FStrings[i];
        if (s.find(' ') != std::string::npos) {
            result.push_back('"');
            result += s;
            result.push_back('"');
        } else {
            result += s;
        }
    }
    return result;
}

void TMyStringList::SetSpaceText(std::string_view text) {
    SetCommaText(text);
}

std::string TMyStringList::GetCommaText() const {
    if (FStrings.size() == 1 && FStrings.front().empty()) return "\"\"";
    std::string result;
    for (std::size_t i = 0; i < FStrings.size(); ++i) {
        if (i > 0) result.push_back(',');
        const std::string& s = FStrings[i];
        const bool quotieren = std::any_of(
            s.begin(), s.end(), [](char c) { return IstLeerOderSteuer(c) || c == '"' || c == ','; });
        if (quotieren)
            QuotiertAnhaengen(result, s, '"');
        else
            result += s;
    }
    return result;
}

void TMyStringList::SetCommaText(std::string_view text) {
    GetrenntLesen<',', true, true>(text, FStrings);
}

// ---------------------------------------------------------------------------------------------------
// List form

std::string TMyStringList::GetListText() const {
    if (FStrings.size() == 1 && FStrings.front().empty()) return {};
    std::string result;
    for (std::size_t i = 0; i < FStrings.size(); ++i) {
        if (i > 0) result.push_back(' ');
        const std::string& s = FStrings[i];
        const bool quotieren = std::any_of(
            s.begin(), s.end(), [](char c) { return IstLeerOderSteuer(c) || c == '\'' || c == ','; });
        if (quotieren)
            QuotiertAnhaengen(result, s, '\'');
        else
            result += s;
    }
    return result;
}

void TMyStringList::SetListText(std::string_view text) {
    // Every separator (a blank, a control character or ',') ends exactly one field; the end of the
    // text stands for one more blank.
    Fueller fueller(FStrings);
    if (text.empty()) return;
    const std::size_t n = text.size();
    auto trenner = [](char c) { return IstLeerOderSteuer(c) || c == ','; };
    std::size_t i = 0;
    while (i <= n) {
        if (i == n || trenner(text[i])) {  // a separator where a field begins: an empty field
            fueller.Neu();
            ++i;
        } else if (text[i] == '\'') {
            i = QuotiertLesen(text, i, '\'', fueller.Neu());
            while (i < n && !(text[i] == ' ' || text[i] == ',')) ++i;
            ++i;  // the separator (or the end)
        } else {
            const std::size_t start = i;
            while (i < n && !trenner(text[i])) ++i;
            fueller.Neu(text.substr(start, i - start));
            ++i;  // the separator (or the end)
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Multi-line text

std::string TMyStringList::GetText() const {
    std::size_t laenge = 0;
    for (const std::string& s : FStrings) laenge += s.size() + 2;
    std::string result;
    result.reserve(laenge);
    for (const std::string& s : FStrings) {
        result += s;
        result += "\r\n";
    }
    return result;
}

void TMyStringList::SetText(std::string_view text) {
    Fueller fueller(FStrings);
    ZeilenDurchgehen(text, [&](std::string_view zeile) { fueller.Neu(zeile); });
}

void TMyStringList::SaveToFile(const std::string& dateiName) const {
    GanzeDateiSchreiben(dateiName, GetText());
}
