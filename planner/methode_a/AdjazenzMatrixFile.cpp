/*
 * Loads the node matrix and node index into memory and answers distance questions over them,
 * including the extra nodes one search adds. Under the mutex of a shared TGeleseneKnotenMatrix,
 * the constructor compares the files' current path, size and time with those recorded there. On a
 * match it takes the stored values; otherwise Lesen reads the files and the result is stored back
 * with a new reading number. Matrix then points into the shared vector. Extra nodes get the
 * numbers after N and keep their own outward and inward rows, which Abstand uses for any number
 * above N.
 */
#include "planner/methode_a/AdjazenzMatrixFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_a/AdjazenzMatrix.h"

namespace {

// The file as it is now, the path found for it taken from bekannt while the file is there. Without
// the file: fehler set (the index may be missing).
template <class TDatei>
TDatei DateiJetzt(const std::string& text, const TDatei* bekannt, std::error_code& fehler) {
    // A remembered path is tried only when the text is the same. If its state cannot be read, the
    // error is cleared and the path is looked up afresh, so a stale path alone does not fail.
    TDatei d;
    d.Text = text;
    if (bekannt && bekannt->Text == text && !bekannt->Pfad.empty()) {
        d.Pfad = bekannt->Pfad;
        if (DateiStandLesen(d.Pfad, d.Stand, fehler)) return d;
    }
    fehler.clear();
    d.Pfad = DateiPfad(text);
    // A missing file leaves Pfad empty and fehler set. The constructor treats that as fatal only
    // for the matrix.
    if (!DateiStandLesen(d.Pfad, d.Stand, fehler)) d.Pfad.clear();
    return d;
}

}  // namespace

TAdjazenzMatrixFile::TAdjazenzMatrixFile(const std::string& pfad, TGeleseneKnotenMatrix* letzte) {
    const std::string datei = pfad + KnotenMatrixEndung;
    const std::string indexDatei = pfad + KnotenIndexEndung;
    std::unique_lock<std::mutex> sperre;
    // The lock covers both the comparison with letzte and its update, so concurrent searches do
    // not mix one file's state with another's values.
    if (letzte) sperre = std::unique_lock<std::mutex>(letzte->FSperre);
    std::error_code fehler;
    const auto matrixDatei = DateiJetzt(datei, letzte ? &letzte->FMatrixDatei : nullptr, fehler);
    if (fehler) throw EInOutError(datei, DateiFehlerGrund(fehler.value()));
    std::error_code indexFehler;
    auto indexJetzt = DateiJetzt(indexDatei, letzte ? &letzte->FIndexDatei : nullptr, indexFehler);
    // Both files must be unchanged: a changed, added or removed index also forces a new read,
    // because the index is checked against N only in Lesen.
    if (letzte && letzte->FWerte && letzte->FMatrixDatei == matrixDatei &&
        letzte->FIndexDatei == indexJetzt) {
        N = letzte->FN;
        MatrixDaten = letzte->FWerte;
        Index.Nummern = *letzte->FIndex;
        // The search keeps answers about nodes while this reading number stays the same.
        FLesung = letzte->FLesung;
    } else {
        Lesen(datei, matrixDatei.Stand.Groesse, indexDatei);
        if (letzte) {
            letzte->FMatrixDatei = matrixDatei;
            letzte->FIndexDatei = indexJetzt;
            letzte->FN = N;
            letzte->FWerte = MatrixDaten;
            letzte->FIndex = std::make_shared<const std::vector<std::int16_t>>(Index.Nummern);
            // Each fresh read raises the shared counter, so 0 is left only for a file opened
            // without letzte.
            FLesung = ++letzte->FLesung;
        }
    }
    Matrix = MatrixDaten->data();
    Zeilenpuffer.assign(static_cast<std::size_t>(N), KeineVerbindung);
    Spaltenpuffer.assign(static_cast<std::size_t>(N), KeineVerbindung);
}

void TAdjazenzMatrixFile::Lesen(const std::string& datei, std::uintmax_t groesse,
                                const std::string& indexDatei) {
    // The count in the first two bytes must fit the size before the matrix is read.
    if (groesse < 2) throw EInOutError(datei, "Die Datei ist zu kurz.");
    std::string bytes = GanzeDateiLesen(datei);
    const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // A negative count is rejected. Otherwise the size must match exactly before the n·n vector is
    // allocated; for example, n = 3 needs 2 + 2·9 = 20 bytes.
    const int n = bytes.size() >= 2 ? LeInt16(b) : -1;
    if (n < 0 || bytes.size() != 2 + 2 * static_cast<std::size_t>(n) * static_cast<std::size_t>(n))
        throw EInOutError(datei, "Die Größe der Datei passt nicht zur Zahl der Knoten.");
    auto werte = std::make_shared<std::vector<std::int16_t>>(static_cast<std::size_t>(n) *
                                                             static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < werte->size(); ++i) (*werte)[i] = LeInt16(b + 2 + 2 * i);
    N = n;
    MatrixDaten = std::move(werte);
    // A missing index, or one whose count differs from N, is emptied rather than reported.
    // Position then finds only extra nodes.
    if (Index.Laden(indexDatei) != 0 || Index.Count() != N) Index.Nummern.clear();
}

int TAdjazenzMatrixFile::Position(std::int32_t hst) const {
    const int p = Index.Position(hst);
    // Index.Position gives -1 for a stop that is not in the index; only then are the extra nodes
    // searched.
    return p > 0 ? p : ZusatzPosition(hst);
}

int TAdjazenzMatrixFile::ZusatzPosition(std::int32_t hst) const {
    for (std::size_t k = 0; k < Zusatz.size(); ++k)
        if (Zusatz[k].HSt == hst) return N + static_cast<int>(k) + 1;
    return -1;
}

int TAdjazenzMatrixFile::Zeile(int knoten, std::vector<std::int16_t>* puffer) const {
    // Unlike Spalte, a null buffer and a bad node both give 1.
    if (!puffer || knoten < 1 || knoten > N) return 1;
    const auto* anfang = Matrix + static_cast<std::ptrdiff_t>(knoten - 1) * N;
    puffer->assign(anfang, anfang + N);
    return 0;
}

int TAdjazenzMatrixFile::Spalte(int knoten, std::vector<std::int16_t>* puffer) const {
    if (!puffer) return 1;
    if (knoten < 1 || knoten > N) return 2;
    puffer->resize(static_cast<std::size_t>(N));
    for (int i = 0; i < N; ++i)
        (*puffer)[static_cast<std::size_t>(i)] =
            Matrix[static_cast<std::size_t>(i) * static_cast<std::size_t>(N) +
                   static_cast<std::size_t>(knoten - 1)];
    return 0;
}

int TAdjazenzMatrixFile::Abstand(int von, int nach, int& fehler) const {
    fehler = 0;
    const int alle = N + ZusatzAnzahl();
    if (von < 1 || von > alle || nach < 1 || nach > alle) {
        fehler = 1;
        return KeineVerbindung;
    }
    if (von <= N && nach <= N)
        return Matrix[static_cast<std::size_t>(von - 1) * static_cast<std::size_t>(N) +
                      static_cast<std::size_t>(nach - 1)];
    // From an extra node to a matrix node its Hin row answers; from a matrix node to an extra
    // node, the target's Zuruck row answers.
    if (von > N && nach <= N)
        return Zusatz[static_cast<std::size_t>(von - N - 1)].Hin[static_cast<std::size_t>(nach - 1)];
    if (von <= N)
        return Zusatz[static_cast<std::size_t>(nach - N - 1)].Zuruck[static_cast<std::size_t>(von - 1)];
    const int hin = Zusatz[static_cast<std::size_t>(von - N - 1)].Hin[static_cast<std::size_t>(nach - 1)];
    const int zurueck =
        Zusatz[static_cast<std::size_t>(nach - N - 1)].Zuruck[static_cast<std::size_t>(von - 1)];
    // Between two extra nodes the distance is stored twice, and ZusatzknotenAnlegen keeps both
    // copies equal.
    if (hin != zurueck) {
        fehler = 4;
        throw EQdException("Fehler in ZusatzZeilen/Spalten (Werte nicht gleich)");
    }
    return hin;
}

int TAdjazenzMatrixFile::ZusatzknotenAnlegen(std::int32_t hst,
                                             const std::vector<std::pair<std::int32_t, int>>& nachbarn) {
    if (ZusatzAnzahl() >= MaxZusatzknoten) throw EQdException("Zuviele Zusatzknoten in TAdjazenzMatrixFile");
    const int x = N + ZusatzAnzahl() + 1;
    TZusatzknoten neu;
    neu.HSt = hst;
    // Rows are sized for N plus every possible extra node, so a later extra node can write its
    // entry here without resizing.
    neu.Hin.assign(static_cast<std::size_t>(N + MaxZusatzknoten), KeineVerbindung);
    neu.Zuruck.assign(static_cast<std::size_t>(N + MaxZusatzknoten), KeineVerbindung);
    Zusatz.push_back(std::move(neu));
    TZusatzknoten& z = Zusatz.back();
    // The distance to node i through neighbour p is p's distance plus minuten, keeping the least
    // over all neighbours. For example, neighbours at 3 and 5 minutes with distances 10 and 4 to
    // node i give min(13, 9) = 9. A neighbour with no node number gets fehler from Abstand and
    // adds nothing.
    for (const auto& [nachbar, minuten] : nachbarn) {
        const int p = Position(nachbar);
        for (int i = 1; i < x; ++i) {
            int fehler = 0;
            const int weg = Abstand(p, i, fehler);
            if (fehler == 0) {
                const int wert = std::min<int>(z.Hin[static_cast<std::size_t>(i - 1)], weg + minuten);
                z.Hin[static_cast<std::size_t>(i - 1)] = static_cast<std::int16_t>(wert);
                // For an earlier extra node, the mirrored entry toward the new node is written so
                // that Abstand's equality check holds.
                if (i > N)
                    Zusatz[static_cast<std::size_t>(i - N - 1)].Zuruck[static_cast<std::size_t>(x - 1)] =
                        static_cast<std::int16_t>(wert);
            }
            const int zurueck = Abstand(i, p, fehler);
            if (fehler == 0) {
                const int wert = std::min<int>(z.Zuruck[static_cast<std::size_t>(i - 1)], zurueck + minuten);
                z.Zuruck[static_cast<std::size_t>(i - 1)] = static_cast<std::int16_t>(wert);
                if (i > N)
                    Zusatz[static_cast<std::size_t>(i - N - 1)].Hin[static_cast<std::size_t>(x - 1)] =
                        static_cast<std::int16_t>(wert);
            }
        }
    }
    // The loops stop before x, so the node's own entries are set here.
    z.Hin[static_cast<std::size_t>(x - 1)] = 0;
    z.Zuruck[static_cast<std::size_t>(x - 1)] = 0;
    return x;
}

// The holder starts with no reading; the first TAdjazenzMatrixFile given it reads the files and
// sets Lesung to 1.
std::shared_ptr<TGeleseneKnotenMatrix> NeueKnotenMatrix() {
    return std::make_shared<TGeleseneKnotenMatrix>();
}
