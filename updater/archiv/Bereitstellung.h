#pragma once
// The staging of an update: the archive is unpacked into a hidden folder inside the target folder (the same
// file system, nothing outside the target touched). Only when every entry is there are they moved into
// place, each replaced file first set aside in the staging folder; a move that fails puts back every file
// already moved and removes the folders made for them. The staging folder goes in every case.
#include <filesystem>
#include <string>
#include <vector>

// Whether an existing component of the folder path of an entry (its name's components) in the target folder
// is a link: what is written there would land where the link points.
bool ZielHinterVerknuepfung(const std::filesystem::path& ziel, const std::vector<std::string>& teile);

class TBereitstellung {
public:
    // Creates the staging folder inside the target folder; raises EInOutError naming the target when it
    // cannot be made.
    explicit TBereitstellung(const std::filesystem::path& ziel);
    // Removes the staging folder with everything left in it.
    ~TBereitstellung();
    TBereitstellung(const TBereitstellung&) = delete;
    TBereitstellung& operator=(const TBereitstellung&) = delete;

    const std::filesystem::path& Ordner() const { return FOrdner; }
    // Where an entry (its name's components, Windows-1252 texts) is unpacked inside the staging folder.
    std::filesystem::path NeuPfad(const std::vector<std::string>& teile) const;
    // The entry's place in the target folder (existing components found without regard to case).
    std::filesystem::path ZielPfad(const std::vector<std::string>& teile) const;

    // Notes an unpacked entry for the move; a later entry of the same name replaces an earlier one.
    // modusBehalten: a replaced file keeps the mode it has (the entry brought none of its own).
    void Vormerken(const std::vector<std::string>& teile, bool ordner, bool modusBehalten);

    // Moves every noted entry into place. On failure everything moved so far is put back; then false with
    // the reason and the entry concerned. wiederhergestellt tells whether putting back succeeded.
    bool Einsetzen(std::string& grund, std::string& eintrag, bool& wiederhergestellt);

private:
    struct TVorgemerkt {
        std::vector<std::string> Teile;
        bool Ordner;
        bool ModusBehalten;
    };
    struct TSchritt {
        std::filesystem::path Ziel;
        std::filesystem::path Sicherung;  // where the replaced file was set aside; empty: none
        bool Eingesetzt = false;
        bool OrdnerAngelegt = false;
    };
    bool OrdnerSicherstellen(const std::vector<std::string>& teile, std::size_t anzahl, std::string& grund);
    bool Zuruecksetzen();

    std::filesystem::path FZiel;
    std::filesystem::path FOrdner;
    std::vector<TVorgemerkt> FVorgemerkt;
    std::vector<TSchritt> FSchritte;
};
