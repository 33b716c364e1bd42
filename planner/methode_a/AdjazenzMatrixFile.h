#pragma once
// The reading side of the node files for the A* connection search: the adjacency matrix KNOTEN.AJM, held
// in memory (a search asks for rows and columns many times), the node index KNOTEN.IND, and up to 10
// extra nodes (start, destination or via stops that are no nodes) added during one search with their
// distances to and from every node. Given the matrix last read (TGeleseneKnotenMatrix, kept by the
// planner's environment), the matrix of a node file is read once and shared by every search that opens the
// same unchanged file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/Dateien.h"
#include "planner/methode_a/KnotenIndex.h"

// The matrix of the node file last read, with the path, size and time of the file it came from: a search
// opens the node files once per pass, and reading a large matrix each time would cost more than the
// search. Whoever opens node files with it takes the matrix from here while the file is unchanged.
class TGeleseneKnotenMatrix {
public:
    // Counts the readings of node files: a search that keeps answers about the nodes (their numbers by
    // stop) keeps them while Lesung is the same.
    std::uint64_t Lesung() const { return FLesung; }

private:
    friend class TAdjazenzMatrixFile;
    // A file as last looked at: its text path, the filesystem path found for it (DateiPfad), size and time.
    struct TDatei {
        std::string Text;
        std::filesystem::path Pfad;
        TDateiStand Stand;
        bool operator==(const TDatei&) const = default;
    };
    std::mutex FSperre;
    TDatei FMatrixDatei, FIndexDatei;
    int FN = 0;
    std::shared_ptr<const std::vector<std::int16_t>> FWerte;
    std::shared_ptr<const std::vector<std::int16_t>> FIndex;  // the index read with it (empty: none)
    std::uint64_t FLesung = 0;
};

class TAdjazenzMatrixFile {
public:
    static constexpr int MaxZusatzknoten = 10;

    // Reads pfad + ".AJM" (EInOutError naming the file when it is missing, unreadable, or its size does
    // not match its node count; the count is checked before anything is allocated) and pfad + ".IND" (an
    // unreadable index, or one whose count differs from the matrix, leaves the index empty). With
    // letzte, matrix and index come from there when they were read from the same files of the same size
    // and time, and what is read from the files is kept there.
    explicit TAdjazenzMatrixFile(const std::string& pfad, TGeleseneKnotenMatrix* letzte = nullptr);

    // The reading of letzte the matrix and index come from (TGeleseneKnotenMatrix::Lesung); 0 without
    // letzte.
    std::uint64_t Lesung() const { return FLesung; }

    int GetN() const { return N; }
    int ZusatzAnzahl() const { return static_cast<int>(Zusatz.size()); }

    // The node number of a stop: its index position, else N + k for extra node k, else -1.
    int Position(std::int32_t hst) const;
    // The node number of an extra node's stop (N + k), -1 when the stop is none.
    int ZusatzPosition(std::int32_t hst) const;
    // Row `knoten` of the matrix (distances from it) into the buffer (N entries): 0, or 1 without buffer
    // or for a node outside 1 .. N.
    int Zeile(int knoten, std::vector<std::int16_t>* puffer) const;
    // Column `knoten` (distances to it): 0, 1 without buffer, 2 for a node outside 1 .. N.
    int Spalte(int knoten, std::vector<std::int16_t>* puffer) const;
    // The distance between two node numbers; fehler 0, or 1 for a number outside 1 .. N + extra nodes.
    // Two extra nodes whose outward and inward values differ give fehler 4 and raise EQdException
    // "Fehler in ZusatzZeilen/Spalten (Werte nicht gleich)".
    int Abstand(int von, int nach, int& fehler) const;
    // Adds an extra node for the stop with its neighbours (stop, minutes) and returns its node number.
    // The 11th raises EQdException "Zuviele Zusatzknoten in TAdjazenzMatrixFile".
    int ZusatzknotenAnlegen(std::int32_t hst, const std::vector<std::pair<std::int32_t, int>>& nachbarn);

    // Row and column of the matrix, filled by the search.
    std::vector<std::int16_t> Zeilenpuffer;
    std::vector<std::int16_t> Spaltenpuffer;
    TKnotenIndex Index;

private:
    struct TZusatzknoten {
        std::int32_t HSt = 0;
        std::vector<std::int16_t> Hin;     // from the extra node to node i (index i - 1)
        std::vector<std::int16_t> Zuruck;  // from node i to the extra node
    };

    // Reads the matrix file (N, MatrixDaten) and the index.
    void Lesen(const std::string& datei, std::uintmax_t groesse, const std::string& indexDatei);

    int N = 0;
    std::uint64_t FLesung = 0;
    std::shared_ptr<const std::vector<std::int16_t>> MatrixDaten;
    const std::int16_t* Matrix = nullptr;
    std::vector<TZusatzknoten> Zusatz;
};
