#pragma once
// The version history of an edition on the maker's update server ("DATE;TIME;REV;REL;BEZ;LIN;TEXT", one
// row per published update, oldest first), how relevant the updates after the installed revision are,
// and the text of their changes.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"
#include "foundation/zeit/DatumZeit.h"

class THttpKlient;

// One published update. Its columns are described once, in Felder: DATE and TIME both carry UpdateZeit
// (the day and the time of day), LIN and TEXT are list texts.
class TUpdateHistoryRec : public TQDSFelderRec<TUpdateHistoryRec> {
public:
    explicit TUpdateHistoryRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);

    void Clear() override;
    // Every column of the header counts, a value missing at the end of the row as empty text, and a
    // column name given twice by its first column.
    void ReadFields(const TMyStringList& werte, const TMyStringList& kopf) override;

    TDateTime UpdateZeit = 0;
    std::string UpdateRevision;
    std::int32_t UpdateRelevanz = -1;  // 0 none, 1 low, 2 normal, 3 high
    std::string UpdateBezeichnung;
    TMyStringList UpdateLinien;
    TMyStringList UpdateTexte;

    // The columns in the order of the server's header.
    static const std::array<TQDSFeld<TUpdateHistoryRec>, 7> Felder;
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
