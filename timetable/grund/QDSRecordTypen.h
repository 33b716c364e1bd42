#pragma once
// The QDS record and table classes of the foundation: colours, info graphics, night-bus network
// pictures, special days, school-day display, fares and transport operators. The side tables of the
// timetable system derive from them and give them their files.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

// ---- Colours ----

// One colour definition: RGB parts 0..255, CMYK parts 0..100, -1 = not given.
class TQDSFarbe : public TQDSFelderRec<TQDSFarbe> {
public:
    explicit TQDSFarbe(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    std::string DisplayText() const override;
    void Clear() override;

    // The palette colour of R, G, B when each lies in 0..255, else the undefined colour 0x1FFFFFFF.
    std::int32_t FarbeAusRGB() const;
    // The palette colour of C, M, Y, K when each lies in 0..100, else the undefined colour.
    std::int32_t FarbeAusCMYK() const;
    std::int32_t FarbeRGBZuerst() const;
    std::int32_t FarbeCMYKZuerst() const;

    std::int32_t FARBE;
    std::string NAME;
    std::int32_t R, G, B;
    std::int32_t C, M, Y, K;
    std::string FPBFSTR;
    std::int32_t DOSCOL;

    static const std::array<TQDSFeld<TQDSFarbe>, 11> Felder;
};

class TQDSFarben : public TQDSTabelle {
public:
    TQDSFarben(std::int32_t tag, TQDSRecKlasse recKlasse);
    TQDSFarbe* Items(int index) const;
    // Position of the first colour with that number (linear), -1 if none.
    int IndexOfNummer(std::int32_t nummer) const;
    TQDSFarbe* FindByNumber(std::int32_t nummer) const;
};

// Compare function of two colour records (items of a colour table): negative, 0 or positive as FARBE of
// the first is below, equal to or above FARBE of the second.
int FarbenNummerVergleichen(const TQDSRec* a, const TQDSRec* b);

// ---- Info graphics ----

// One info graphic offered in a menu.
class TQDSInfoGrafik : public TQDSFelderRec<TQDSInfoGrafik> {
public:
    explicit TQDSInfoGrafik(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;

    std::int32_t FKT;
    std::string DATEI;
    std::string MENUTEXT;
    std::string SYMBOL;
    std::string TITEL;
    bool DRUCKEN;
    bool SKALIEREN;
    std::int32_t HILFE;
    bool PDF;
    std::string HSTWAHLBTNTEXT;
    std::string KOORDAT;

    static const std::array<TQDSFeld<TQDSInfoGrafik>, 11> Felder;
};

class TQDSInfoGrafiken : public TQDSTabelle {
public:
    TQDSInfoGrafiken(std::int32_t tag, TQDSRecKlasse recKlasse);
};

// ---- Night-bus network pictures ----

// The picture files of a night-bus network for one line and direction.
class TQDSHStPlanNachtBusNetzDatei : public TQDSFelderRec<TQDSHStPlanNachtBusNetzDatei> {
public:
    explicit TQDSHStPlanNachtBusNetzDatei(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;

    std::string LINIE;
    std::string RI;
    std::string NETZBMPSW;
    std::string NETZBMPRGB;
    std::string NETZBMPCMYK;

    static const std::array<TQDSFeld<TQDSHStPlanNachtBusNetzDatei>, 5> Felder;
};

class TQDSHStPlanNachtBusNetzDateien : public TQDSTabelle {
public:
    TQDSHStPlanNachtBusNetzDateien();
    TQDSHStPlanNachtBusNetzDatei* Items(int index) const;
    // Position of the first record whose LINIE and RI equal the texts exactly, -1 if none.
    int IndexOf(const std::string& linie, const std::string& richtung) const;
};

// ---- Special days ----

class TQDSSondertag : public TQDSFelderRec<TQDSSondertag> {
public:
    explicit TQDSSondertag(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    std::string DisplayText() const override;
    void Clear() override;

    std::string KALB;
    std::int32_t STAG;
    std::string NAME;

    static const std::array<TQDSFeld<TQDSSondertag>, 3> Felder;
};

class TQDSSondertage : public TQDSTabelle {
public:
    TQDSSondertage(std::int32_t tag, TQDSRecKlasse recKlasse);
};

// ---- School-day display ----

class TQDSAnzeigeSchultag : public TQDSFelderRec<TQDSAnzeigeSchultag> {
public:
    explicit TQDSAnzeigeSchultag(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;

    std::int32_t STAG;
    std::string LANDNAME;
    std::string LANDABK;

    static const std::array<TQDSFeld<TQDSAnzeigeSchultag>, 3> Felder;
};

class TQDSAnzeigeSchultage : public TQDSTabelle {
public:
    TQDSAnzeigeSchultage(std::int32_t tag, TQDSRecKlasse recKlasse);
};

// ---- Fares ----

class TQDSFahrpreis : public TQDSFelderRec<TQDSFahrpreis> {
public:
    explicit TQDSFahrpreis(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;

    std::string TARIFSYS;
    std::int32_t TARIFPER;
    std::string QDSTUFE;
    std::string EXTSTUFE;
    std::string TASTE;
    std::string SPECTASTE;
    std::int32_t FARBEBG;
    std::int32_t FARBEFG;
    double PREIS;
    std::string NAME;

    static const std::array<TQDSFeld<TQDSFahrpreis>, 10> Felder;
};

class TQDSFahrpreise : public TQDSTabelle {
public:
    TQDSFahrpreise(std::int32_t tag, TQDSRecKlasse recKlasse);
    TQDSFahrpreis* Items(int index) const;
};

// ---- Transport operators ----

// One transport operator; its record always carries tag 0.
class TQDSVerkehrsunternehmen : public TQDSFelderRec<TQDSVerkehrsunternehmen> {
public:
    explicit TQDSVerkehrsunternehmen(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    std::string DisplayText() const override;
    void Clear() override;
    // From a record of another class it copies nothing.
    void Assign(const TQDSRec& quelle) override;

    std::string VU;
    std::string ABK;
    std::string NAME;
    std::string STRASSE;
    std::string ORT;
    std::string TEL;
    std::string FAX;
    std::string EMAIL;
    std::string WWW;

    static const std::array<TQDSFeld<TQDSVerkehrsunternehmen>, 9> Felder;
};

class TQDSVerkehrsunternehmenListe : public TQDSTabelle {
public:
    TQDSVerkehrsunternehmenListe();
};
