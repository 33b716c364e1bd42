#pragma once
// TQDSRec, the base of every record of a QDS table, the field conversions that record classes use,
// TQDSFeld, the binding of one column name to one field with its conversion, and the bases
// TQDSExemplarRec and TQDSFelderRec that implement a record class's common overrides once.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"

class TQDSTabelle;

class TQDSRec {
public:
    // Stores tag and owning table (none for a free-standing record). The base has no fields to clear;
    // every derived class calls its own Clear in its constructor so that it starts with its defaults.
    explicit TQDSRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    virtual ~TQDSRec() = default;
    TQDSRec(const TQDSRec&) = delete;
    TQDSRec& operator=(const TQDSRec&) = delete;

    // The six operations every record class overrides, in slot order.
    virtual std::string DisplayText() const;
    virtual void Clear();
    virtual void Assign(const TQDSRec& quelle);
    virtual bool Equals(const TQDSRec& anderer) const;
    virtual void ReadFields(const TMyStringList& werte, const TMyStringList& kopf);
    virtual void WriteFields(TMyStringList& werte, const TMyStringList& kopf) const;

    // A new, cleared record of this record's own class; a table's Assign copies records through it.
    virtual std::unique_ptr<TQDSRec> NeuesExemplar(std::int32_t tag, TQDSTabelle* tabelle) const;

    // The class name for messages ("TQDSFarbe").
    std::string ClassName() const;

    std::int32_t Tag = 0;
    TQDSTabelle* Tabelle = nullptr;
    // The line of the file or stream the record was read from, counted from 1 with the skipped lines;
    // 0 for a record that was not read. Set before ReadFields, so that a record can name its line.
    std::int32_t QuellZeile = 0;

protected:
    // The conversion errors of Assign and Equals for a record of another class.
    [[noreturn]] void ZuweisungsFehler(const TQDSRec& quelle) const;
    [[noreturn]] void VergleichsFehler(const TQDSRec& anderer) const;
};

// The readable name of a class for messages ("TQDSFarbe").
std::string QDSKlassenName(const std::type_info& typ);

// The record class of a table: makes a new record of that class.
using TQDSRecKlasse = std::unique_ptr<TQDSRec> (*)(std::int32_t tag, TQDSTabelle* tabelle);

template <class R>
std::unique_ptr<TQDSRec> QDSRecErzeugen(std::int32_t tag, TQDSTabelle* tabelle) {
    return std::make_unique<R>(tag, tabelle);
}

// Field conversions. Dates and times are days since 30.12.1899 (NaN: undefined).
std::string QDSFeldDatumZuText(double datum);
double TextZuDatum(const std::string& text, double vorgabe);
std::string ZeitZuText(double tage);
double TextZuZeit(const std::string& text, double vorgabe);
bool IstStundenText(std::string_view text);
bool IstMinutenText(std::string_view text);
bool TextZuBool(const std::string& text, bool vorgabe);
std::string BoolZuText(bool wert);
std::string ZahlZuText(double wert, int nachkommastellen);
double TextZuZahl(const std::string& text, double vorgabe);
std::string HochkommasEntfernen(const std::string& text);
// Integer fields: a decimal integer (optional sign) that fits 32 bits; anything else gives the default.
std::int32_t TextZuGanzzahl(const std::string& text, std::int32_t vorgabe);

// One column of a record class: the column name, the field it sets and writes, and its conversion.
// Record classes list their fields once and read, write, copy and compare through that list.
//
// The standard conversions by field type: text as it stands, integers by TextZuGanzzahl, truth values by
// TextZuBool, floating values by TextZuZahl with the given decimals, a text list as its list text
// (SetListText / GetListText). A single character, a byte and an integer list have a standard writing
// only (the character, the decimal byte, the blank-separated list) and are always read by a reading of
// their own. A column whose file form differs gives its own reading (Leser) and/or writing (Schreiber);
// copying and comparing always take the field as a whole.
//
// An entry with an empty name is a field without a column of its own (a flag that another column's text
// carries, a key put together from two columns, a value kept only in memory): it is copied and compared,
// never read or written by itself. An empty column name in a file's header names no field.
//
// An entry without a field is a column kept in a part that the record owns (a place, a travel day): it is
// read and written by its own functions only and never copied or compared; the record's Assign copies that
// part as a whole.
template <class R>
class TQDSFeld {
public:
    // Reads the text of the named column into the record.
    using Leser = void (*)(R& rec, const char* spalte, const std::string& wert);
    using Schreiber = std::string (*)(const R& rec);

    // A text field, taken as it stands or with its apostrophes removed (HochkommasEntfernen).
    constexpr TQDSFeld(const char* name, std::string R::*feld, bool hochkommasEntfernen = false)
        : Name(name), feld_(feld), hochkommas_(hochkommasEntfernen) {}
    constexpr TQDSFeld(const char* name, std::int32_t R::*feld) : Name(name), feld_(feld) {}
    constexpr TQDSFeld(const char* name, bool R::*feld) : Name(name), feld_(feld) {}
    constexpr TQDSFeld(const char* name, TMyStringList R::*feld) : Name(name), feld_(feld) {}
    // A floating field: read with TextZuZahl, written with ZahlZuText and the given decimals.
    constexpr TQDSFeld(const char* name, double R::*feld, int nachkommastellen)
        : Name(name), feld_(feld), nachkomma_(nachkommastellen) {}
    // A field with its own reading and/or writing (nullptr: the standard conversion of its type; a
    // character, byte or integer-list column must bring its reading), or a field without a column ("").
    template <class T>
    constexpr TQDSFeld(const char* name, T R::*feld, Leser lesen, Schreiber schreiben = nullptr)
        : Name(name), feld_(feld), lesen_(lesen), schreiben_(schreiben) {}
    // A column without a field of the record's own (see the class).
    constexpr TQDSFeld(const char* name, Leser lesen, Schreiber schreiben)
        : Name(name), lesen_(lesen), schreiben_(schreiben) {}

    void Lesen(R& rec, const std::string& wert) const {
        if (lesen_) {
            lesen_(rec, Name.data(), wert);
            return;
        }
        std::visit(
            [&](auto zeiger) {
                if constexpr (std::is_same_v<decltype(zeiger), std::monostate>) {
                    return;  // its own reading only
                } else {
                    auto& f = rec.*zeiger;
                    using F = std::remove_reference_t<decltype(f)>;
                    if constexpr (std::is_same_v<F, std::string>)
                        f = hochkommas_ ? HochkommasEntfernen(wert) : wert;
                    else if constexpr (std::is_same_v<F, std::int32_t>)
                        f = TextZuGanzzahl(wert, f);
                    else if constexpr (std::is_same_v<F, bool>)
                        f = TextZuBool(wert, f);
                    else if constexpr (std::is_same_v<F, TMyStringList>)
                        f.SetListText(wert);
                    else if constexpr (std::is_same_v<F, double>)
                        f = TextZuZahl(wert, f);
                    // A character, a byte and an integer list have no standard reading (see the class).
                }
            },
            feld_);
    }

    std::string Schreiben(const R& rec) const {
        if (schreiben_) return schreiben_(rec);
        return std::visit(
            [&](auto zeiger) -> std::string {
                if constexpr (std::is_same_v<decltype(zeiger), std::monostate>) {
                    return {};  // its own writing only
                } else {
                    const auto& f = rec.*zeiger;
                    using F = std::remove_cvref_t<decltype(f)>;
                    if constexpr (std::is_same_v<F, std::string>)
                        return f;
                    else if constexpr (std::is_same_v<F, std::int32_t> || std::is_same_v<F, std::uint8_t>)
                        return std::to_string(f);
                    else if constexpr (std::is_same_v<F, bool>)
                        return BoolZuText(f);
                    else if constexpr (std::is_same_v<F, char>)
                        return std::string(1, f);
                    else if constexpr (std::is_same_v<F, TMyStringList>)
                        return f.GetListText();
                    else if constexpr (std::is_same_v<F, TIntegerList>)
                        return f.GetSpaceText();
                    else
                        return ZahlZuText(f, nachkomma_);
                }
            },
            feld_);
    }

    void Kopieren(R& ziel, const R& quelle) const {
        std::visit(
            [&](auto zeiger) {
                if constexpr (!std::is_same_v<decltype(zeiger), std::monostate>)
                    ziel.*zeiger = quelle.*zeiger;
            },
            feld_);
    }

    bool Gleich(const R& a, const R& b) const {
        return std::visit(
            [&](auto zeiger) {
                if constexpr (std::is_same_v<decltype(zeiger), std::monostate>)
                    return true;
                else
                    return a.*zeiger == b.*zeiger;
            },
            feld_);
    }

    std::string_view Name;

private:
    std::variant<std::monostate, std::string R::*, std::int32_t R::*, std::uint8_t R::*, bool R::*,
                 double R::*, char R::*, TMyStringList R::*, TIntegerList R::*>
        feld_;
    bool hochkommas_ = false;
    int nachkomma_ = 0;
    Leser lesen_ = nullptr;
    Schreiber schreiben_ = nullptr;
};

// The reading of a record: for each position below min(values, header names) whose header name is one
// of the columns, the first column of that name sets its field. The caller has cleared the record.
template <class R>
void QDSFelderLesen(R& rec, std::span<const TQDSFeld<R>> felder, const TMyStringList& werte,
                    const TMyStringList& kopf) {
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        const std::string& name = kopf[i];
        if (name.empty()) continue;
        for (const auto& feld : felder) {
            if (name == feld.Name) {
                feld.Lesen(rec, werte[i]);
                break;
            }
        }
    }
}

// The writing of a record: one text per header name in header order, empty for an unknown name.
template <class R>
void QDSFelderSchreiben(const R& rec, std::span<const TQDSFeld<R>> felder, TMyStringList& werte,
                        const TMyStringList& kopf) {
    werte.Clear();
    for (int i = 0; i < kopf.Count(); ++i) {
        const std::string& name = kopf[i];
        std::string text;
        if (!name.empty()) {
            for (const auto& feld : felder) {
                if (name == feld.Name) {
                    text = feld.Schreiben(rec);
                    break;
                }
            }
        }
        werte.Add(text);
    }
}

template <class R>
void QDSFelderKopieren(R& ziel, const R& quelle, std::span<const TQDSFeld<R>> felder) {
    for (const auto& feld : felder) feld.Kopieren(ziel, quelle);
}

template <class R>
bool QDSFelderGleich(const R& a, const R& b, std::span<const TQDSFeld<R>> felder) {
    for (const auto& feld : felder)
        if (!feld.Gleich(a, b)) return false;
    return true;
}

// The overrides that a record class R repeats, written once (R derives from TQDSExemplarRec<R>,
// TQDSSpaltenRec<R> or TQDSFelderRec<R> instead of TQDSRec; Basis is TQDSRec or the record class R
// extends). Constructors are those of Basis. A class keeps its own override wherever it does more than
// these; it still calls its own Clear in its constructor, as the bases cannot reach it while R is not yet
// constructed.

// NeuesExemplar: a new, cleared R.
template <class R, class Basis = TQDSRec>
class TQDSExemplarRec : public Basis {
public:
    using Basis::Basis;

    std::unique_ptr<TQDSRec> NeuesExemplar(std::int32_t tag, TQDSTabelle* tabelle) const override {
        return std::make_unique<R>(tag, tabelle);
    }
};

// ReadFields and WriteFields through the field list R::Felder, and NeuesExemplar; Assign and Equals stay
// those of Basis (for a record class that has no copy or comparison of its own). ReadFields clears the
// record first.
template <class R, class Basis = TQDSRec>
class TQDSSpaltenRec : public TQDSExemplarRec<R, Basis> {
public:
    using TQDSExemplarRec<R, Basis>::TQDSExemplarRec;

    void ReadFields(const TMyStringList& werte, const TMyStringList& kopf) override {
        this->Clear();
        QDSFelderLesen<R>(Selbst(), R::Felder, werte, kopf);
    }

    void WriteFields(TMyStringList& werte, const TMyStringList& kopf) const override {
        QDSFelderSchreiben<R>(Selbst(), R::Felder, werte, kopf);
    }

protected:
    R& Selbst() { return static_cast<R&>(*this); }
    const R& Selbst() const { return static_cast<const R&>(*this); }
};

// The same with Assign and Equals through R::Felder: both raise EConvertError for a record that is no R.
template <class R, class Basis = TQDSRec>
class TQDSFelderRec : public TQDSSpaltenRec<R, Basis> {
public:
    using TQDSSpaltenRec<R, Basis>::TQDSSpaltenRec;

    void Assign(const TQDSRec& quelle) override {
        const auto* q = dynamic_cast<const R*>(&quelle);
        if (!q) this->ZuweisungsFehler(quelle);
        QDSFelderKopieren<R>(this->Selbst(), *q, R::Felder);
    }

    bool Equals(const TQDSRec& anderer) const override {
        const auto* a = dynamic_cast<const R*>(&anderer);
        if (!a) this->VergleichsFehler(anderer);
        return QDSFelderGleich<R>(this->Selbst(), *a, R::Felder);
    }
};
