#pragma once
// THStBinaerDatei: one binary stop side file ("HStKoor.dat", "StutzPkt.dat", "HStTarif.dat",
// "HStAbst.dat") held in memory and read field by field, little-endian, at a cursor. Every read is checked
// against the bytes present; a read past the end raises EInOutError naming the file.
#include <cstddef>
#include <cstdint>
#include <string>

class THStBinaerDatei {
public:
    // Reads the whole file (path as a system text). A file that cannot be opened raises EInOutError with
    // the reason "Datei <path> nicht gefunden.".
    explicit THStBinaerDatei(const std::string& pfad);

    const std::string& Pfad() const { return FPfad; }
    std::size_t Groesse() const { return FDaten.size(); }
    std::size_t Position() const { return FPos; }
    std::size_t Rest() const { return FDaten.size() - FPos; }
    bool AmEnde() const { return FPos >= FDaten.size(); }
    void Positionieren(std::size_t position);

    std::uint8_t Byte();
    std::int32_t Int32();
    // n characters as they stand.
    std::string Zeichen(std::size_t n);
    void Ueberspringen(std::size_t n);

    // Raises EInOutError: the file is incomplete or damaged, with the detail given.
    [[noreturn]] void Beschaedigt(const std::string& detail) const;

private:
    void Pruefen(std::size_t n, const char* was) const;

    std::string FPfad;
    std::string FDaten;
    std::size_t FPos = 0;
};
