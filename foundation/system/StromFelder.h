#pragma once
// Field-by-field reading and writing of binary stream records (little-endian integers, 64-bit floating
// dates, short strings of a length byte and n characters with zeros behind the text), for records that
// one field list describes for both directions: a template `Felder(B& b, R& r)` calls `b.Int32(r.X, "X")`,
// `b.KurzText(r.Name, 60, "Name")` and so on, in file order; with a TStromLeser it reads into a record,
// with a TStromSchreiber it writes from a const record, so reading and writing cannot drift apart.
#include <cstdint>
#include <iosfwd>
#include <string>

// How a file kind names a damaged record: the message is Anfang, detail and Ende; the detail of a field
// whose bytes are missing is its name and Fehlt.
struct TStromBeschaedigung {
    const char* Anfang;
    const char* Ende;
    const char* Fehlt;
};

// Reads the fields of a record; every read checks that its bytes are there. A damaged record raises
// EInOutError naming the file.
class TStromLeser {
public:
    TStromLeser(std::istream& stream, const std::string& dateiName, const TStromBeschaedigung& beschaedigung)
        : FStream(stream), FDateiName(dateiName), FBeschaedigung(beschaedigung) {}

    [[noreturn]] void Beschaedigt(const std::string& detail) const;

    void Bytes(char* ziel, std::size_t n, const char* was);
    std::int32_t Int32(const char* was);
    std::int16_t Int16(const char* was);
    std::uint8_t Byte(const char* was);
    double Datum(const char* was);
    // A short string of n characters: the length byte (at most n), n bytes.
    std::string KurzText(int n, const char* was);
    // A count of records of at least mindestBytes each that the rest of the stream can hold.
    std::int32_t Anzahl(std::int64_t mindestBytes, const char* was);

    // The same reads into a record's field, for the field lists.
    template <class T>
    void Int32(T& feld, const char* was) {
        feld = static_cast<T>(Int32(was));
    }
    template <class T>
    void Int16(T& feld, const char* was) {
        feld = static_cast<T>(Int16(was));
    }
    // A byte field; a truth value is true for every byte but 0.
    template <class T>
    void Byte(T& feld, const char* was) {
        feld = static_cast<T>(Byte(was));
    }
    void Datum(double& feld, const char* was) { feld = Datum(was); }
    void KurzText(std::string& feld, int n, const char* was) { feld = KurzText(n, was); }

private:
    std::istream& FStream;
    std::string FDateiName;
    TStromBeschaedigung FBeschaedigung;
};

// Collects the fields of a record and writes them in one piece.
class TStromSchreiber {
public:
    void Int32(std::int32_t wert);
    void Int16(std::int32_t wert);  // the low 16 bits
    void Byte(std::uint8_t wert);
    void Datum(double wert);
    // Length byte, at most n characters (longer texts are cut), zeros up to n.
    void KurzText(const std::string& text, int n);

    // The same writes from a record's field, for the field lists (the name is the reader's).
    template <class T>
    void Int32(const T& feld, const char*) {
        Int32(static_cast<std::int32_t>(feld));
    }
    template <class T>
    void Int16(const T& feld, const char*) {
        Int16(static_cast<std::int32_t>(feld));
    }
    // A byte field; a truth value is written as 1 or 0.
    template <class T>
    void Byte(const T& feld, const char*) {
        Byte(static_cast<std::uint8_t>(feld));
    }
    void Datum(const double& feld, const char*) { Datum(feld); }
    void KurzText(const std::string& feld, int n, const char*) { KurzText(feld, n); }

    // Writes the collected bytes and starts anew; a failed write raises EInOutError naming the file.
    void Schreiben(std::ostream& stream, const std::string& dateiName);

private:
    std::string FBytes;
};
