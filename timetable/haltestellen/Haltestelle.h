#pragma once
// One stop of the stop list. TCustomHaltestelle holds what every named point of the lists has (name, long
// name, cached sort key, number); THaltestelle adds the columns of the stop-list line and the per-stop data
// of the side files (coordinates, tariff point, distances, break points, external master id).
//
// Name kinds (first character of Name): 0 ordinary stop, 1 '@' pseudo stop, 2 '!' or '?' or empty (no
// stop), 3 '^' destination-display entry, 4 '*' transfer-time entry. Kinds 0 and 1 are real stops.
#include <cstdint>
#include <memory>
#include <string>

class TTarifPunkt;
class THStAbstande;
class THStBrechpunkte;
class TLinienList;

class TCustomHaltestelle {
public:
    TCustomHaltestelle() = default;
    virtual ~TCustomHaltestelle() = default;
    TCustomHaltestelle(const TCustomHaltestelle&) = delete;
    TCustomHaltestelle& operator=(const TCustomHaltestelle&) = delete;

    // Name, Langname and Sortiername empty, Nummer 0.
    virtual void Clear();

    // Name without one leading control character ('!', '*', '@', '^', '|').
    std::string GetNameOhneSteuerzeichen() const;
    // Langname when not empty, else Name (with its control character).
    const std::string& GetLangname() const { return Langname.empty() ? Name : Langname; }
    // The sort key, computed on first use and cached: here the search key of the long name.
    virtual const std::string& GetSortiername() const;

    // Column 2 of the stop line, with its control character.
    std::string Name;
    // Column 3; empty means the same as Name.
    std::string Langname;
    // The cached sort key; empty until first asked for.
    mutable std::string Sortiername;
    std::int32_t Nummer = 0;
};

class THaltestelle : public TCustomHaltestelle {
public:
    THaltestelle();
    ~THaltestelle() override;

    // The base clear; X and Y -1; the text fields and HStID empty; MasterID 0; the owned objects freed.
    void Clear() override;

    // Fills the stop from one line of a stop-list file (DOS code page): fields separated by ';' (double
    // quotes unquote), filled up to nine and trimmed; 0 HStID (also MasterID when a whole number), 1 Flags,
    // 2 Name, 3 Langname, 4 Zielname, 5 Linien, 6 Zugangsplan, 7 Tunnelplan, 8 AbfahrtsbereichePlan. Texts
    // of columns 2, 3, 4, 6, 7 and 8 are converted to the Windows code page. Nummer is left as it is.
    void ZeileLesen(const std::string& zeile);

    // The key that orders the stop chooser (see the .cpp); computed once and cached.
    const std::string& GetSortiername() const override;

    int GetNamensTyp() const;
    bool IstEchteHaltestelle() const { return GetNamensTyp() < 2; }
    // Zielname when not empty, else GetLangname.
    const std::string& GetZielname() const { return Zielname.empty() ? GetLangname() : Zielname; }
    // The line (exact compare of the short names) is in Linien; false without Linien.
    bool HatLinie(const std::string& linie) const;
    // The name as part of a file name ('Bf. Nordstadt / Ost' gives 'Bf_Nordstadt_Ost').
    std::string GetDateiname() const;

    // The break-point text for the letter of the transport mode, empty when none.
    std::string GetBrechpunkt(int verkehrsmittel) const;
    // Stores the text for the letter unless it is empty or the letter already has a text (the first one
    // stays); creates Brechpunkte on first use.
    void SetBrechpunkt(char verkehrsmittel, const std::string& text);

    // Flag letters of column 1 (a letter counts wherever it stands).
    bool HatFlag(char buchstabe) const { return Flags.find(buchstabe) != std::string::npos; }
    bool HatTaxistand() const { return HatFlag('T'); }
    bool HatStadtRadStation() const { return HatFlag('L'); }
    bool HatFlagO() const { return HatFlag('O'); }
    bool HatVMittelU() const { return HatFlag('U'); }
    bool HatVMittelS() const { return HatFlag('S'); }
    bool HatVMittelA() const { return HatFlag('A'); }
    bool HatVMittelR() const { return HatFlag('R'); }
    bool HatVMittelB() const { return HatFlag('B'); }
    bool HatVMittelH() const { return HatFlag('H'); }
    bool HatFlagW() const { return HatFlag('W'); }
    bool IstZahlgrenze() const { return HatFlag('Z'); }

    // Gauss-Krüger coordinates, -1 when unknown.
    std::int32_t X = -1;
    std::int32_t Y = -1;
    std::string Flags;
    std::string Zielname;
    std::string Zugangsplan;
    std::string Tunnelplan;
    std::string AbfahrtsbereichePlan;
    std::string HStID;
    // External master id; 0 when none.
    std::int32_t MasterID = 0;
    std::unique_ptr<TTarifPunkt> Tarifpunkt;
    std::unique_ptr<THStAbstande> Abstaende;
    std::unique_ptr<THStBrechpunkte> Brechpunkte;
    // The lines serving the stop; none when column 5 is empty.
    std::unique_ptr<TLinienList> Linien;
};
