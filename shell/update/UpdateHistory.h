#pragma once
// The version history of an edition on the maker's update server ("DATE;TIME;REV;REL;BEZ;LIN;TEXT", one
// row per published update, oldest first), how relevant the updates after the installed revision are,
// and the text of their changes.
#include <cstdint>
#include <string>

#include "foundation/DatumZeit.h"
#include "foundation/MyStringList.h"
#include "foundation/QDSTabelle.h"

class THttpKlient;

class TUpdateHistoryRec : public TQDSRec {
public:
    explicit TUpdateHistoryRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);

    void Clear() override;
    void Assign(const TQDSRec& quelle) override;
    bool Equals(const TQDSRec& anderer) const override;
    void ReadFields(const TMyStringList& werte, const TMyStringList& kopf) override;
    void WriteFields(TMyStringList& werte, const TMyStringList& kopf) const override;
    std::unique_ptr<TQDSRec> NeuesExemplar(std::int32_t tag, TQDSTabelle* tabelle) const override;

    TDateTime UpdateZeit = 0;
    std::string UpdateRevision;
    std::int32_t UpdateRelevanz = -1;  // 0 none, 1 low, 2 normal, 3 high
    std::string UpdateBezeichnung;
    TMyStringList UpdateLinien;
    TMyStringList UpdateTexte;
};

class TUpdateHistory : public TQDSTabelle {
public:
    TUpdateHistory();

    TUpdateHistoryRec* Rec(int index) const { return static_cast<TUpdateHistoryRec*>(Items(index)); }
    // Empties the table and reads it from the body of one GET of the address. Errors of the request
    // (EHttpFehler) and of the reading pass on.
    void Abrufen(THttpKlient& klient, const std::string& adresse);
    // The first row whose revision equals the text exactly, -1 when none.
    int IndexVonRevision(const std::string& revision) const;
    // -1 for an empty table; 0 when the installed revision is newer than the last row; else the highest
    // relevance of the rows after the installed one (all rows when it is not in the table), at least 0.
    int RelevanzErmitteln(const std::string& installiert) const;
    // The changes since the installed revision as lines (or the one line that it is newer).
    TMyStringList DetailsText(const std::string& installiert) const;

private:
    // The row after which the updates count (-1: all); true in neuer when the installed one is newer.
    int AbIndex(const std::string& installiert, bool& neuer) const;
};

// The state of the update button after a check: the picture's name and the hint.
struct TUpdateKnopfZustand {
    const char* Bild;
    const char* Hinweis;
};
TUpdateKnopfZustand UpdateKnopfZustand(int relevanz);

// The manual check's result line and its colour (RGB) by the relevance.
struct TUpdateAbfrageText {
    std::string Text;
    std::uint32_t Farbe;  // 0xRRGGBB; 0xFFFFFFFF: the button face
};
TUpdateAbfrageText UpdateAbfrageErgebnis(int relevanz);

// The likely cause of an HTTP status code ("Mögliche Ursache: ").
std::string UpdateStatusUrsache(int code);
