// The operation of the sample's VDV export: the blocks (REC_UMLAUF, one a line and day type, as the trips
// name them), the trains' own dwell times at their stations between (REC_FRT_HZT, as their running-time
// group gives them), and the connections between trains and buses where a trip of one ends and a trip of
// the other starts 3 to 10 minutes later (REC_ASS_ASBID, REC_ASS_ASBID_ORT, REC_ASS_FRT), one connection
// area a place and pair of operators.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "timetable/grund/VerkehrsmittelCodes.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielVDVTabellen.h"

namespace {

// Connection window in minutes. Both bounds are allowed, because the test below rejects only
// values outside them.
constexpr int VDVUmstiegMin = 3;  // minutes
constexpr int VDVUmstiegMax = 10;

// f.Linie is the line's index in Netz.Linien, as the export sets it from its loop position.
const TBeispielLinie& VDVLinie(const TVDVExport& daten, const TVDVFahrt& f) {
    return daten.Netz.Linien[static_cast<std::size_t>(f.Linie)];
}

// Only a line whose mode equals vmRBahn counts as a train in this file.
bool VDVZug(const TVDVExport& daten, const TVDVFahrt& f) {
    return VDVLinie(daten, f).VMittel == vmRBahn;
}

// The control centre of a trip's operator: its abbreviation.
std::string VDVLeitstelle(const TVDVExport& daten, const TVDVFahrt& f) {
    const TBeispielLinie& linie = VDVLinie(daten, f);
    // VDVUnternehmen counts from 1, so subtracting 1 gives the index into Betreiber.
    return daten.Netz.Betreiber[static_cast<std::size_t>(VDVUnternehmen(daten.Netz, linie) - 1)].ABK;
}

std::string VDVKuerzel(const TVDVExport& daten, const TVDVFahrt& f) {
    return VDVLinie(daten, f).Name + f.Richtung;
}

std::string VDVRichtungNr(const TVDVFahrt& f) {
    // 'H' gives 1 and any other letter gives 2, the same as LI_RI_NR in REC_LID.
    return f.Richtung == 'H' ? "1" : "2";
}

}  // namespace

void VDVBetriebSchreiben(const TVDVExport& daten) {
    // Every place in these tables is written with the stop-point type.
    const std::string hp = VDVZahl(VDVHaltepunktTyp);

    // A block begins where its earliest trip starts and ends where its latest trip ends.
    std::map<int, std::pair<const TVDVFahrt*, const TVDVFahrt*>> bloecke;
    // Keeps pointers into daten.Fahrten to the trip that starts earliest and the one that ends
    // latest in each block. The strict comparisons keep the earlier trip on a tie.
    for (const TVDVFahrt& f : daten.Fahrten) {
        auto [b, neu] = bloecke.try_emplace(f.Umlauf, &f, &f);
        if (neu) continue;
        if (f.Halte.front().Ab < b->second.first->Halte.front().Ab) b->second.first = &f;
        if (f.Halte.back().An > b->second.second->Halte.back().An) b->second.second = &f;
    }
    TVDVTabellenDatei umlaeufe("REC_UMLAUF", {{"BASIS_VERSION", 9, false},
                                              {"TAGESART_NR", 3, false},
                                              {"UM_UID", 6, false},
                                              {"ANF_ORT", 6, false},
                                              {"ANF_ONR_TYP", 2, false},
                                              {"END_ORT", 6, false},
                                              {"END_ONR_TYP", 2, false},
                                              {"FZG_TYP_NR", 3, false},
                                              {"UNTERNEHMEN", 3, false}});
    // Map order writes the blocks in ascending id. The day type comes from the earliest trip, and
    // every trip of a block shares it because the id contains the day type.
    for (const auto& [uid, block] : bloecke) {
        const TBeispielLinie& linie = VDVLinie(daten, *block.first);
        umlaeufe.Zeile({"1", VDVZahl(block.first->VTag), VDVZahl(uid),
                        VDVZahl(block.first->Halte.front().Haltestelle), hp,
                        VDVZahl(block.second->Halte.back().Haltestelle), hp, VDVZahl(VDVFahrzeugTyp(linie)),
                        VDVZahl(VDVUnternehmen(daten.Netz, linie))});
    }

    TVDVTabellenDatei haltezeiten("REC_FRT_HZT", {{"BASIS_VERSION", 9, false},
                                                  {"FRT_FID", 20, false},
                                                  {"ONR_TYP_NR", 2, false},
                                                  {"ORT_NR", 6, false},
                                                  {"FRT_HZT_ZEIT", 6, false}});
    // Only trains get rows, and only at middle stops with a positive dwell. Haltezeiten[i-1]
    // belongs to Halte[i], since both leave out the first stop.
    for (const TVDVFahrt& f : daten.Fahrten) {
        if (!VDVZug(daten, f)) continue;
        for (std::size_t i = 1; i + 1 < f.Halte.size(); ++i)
            if (f.Haltezeiten[i - 1] > 0)
                haltezeiten.Zeile(
                    {"1", VDVZahl(f.Id), hp, VDVZahl(f.Halte[i].Haltestelle), VDVZahl(f.Haltezeiten[i - 1])});
    }

    // Connections: a train or a bus ending at a place, a trip of the other kind starting there on the same
    // day type 3 to 10 minutes later.
    std::multimap<int, const TVDVFahrt*> starts;  // first stop -> trips
    // Keys trips by their first stop, so each feeder looks only at trips that start where it ends.
    for (const TVDVFahrt& f : daten.Fahrten) starts.emplace(f.Halte.front().Haltestelle, &f);
    std::map<std::tuple<int, std::string, std::string>, std::string> bereiche;  // place, feeder, onward
    TVDVTabellenDatei anschluesse("REC_ASS_FRT", {{"BASIS_VERSION", 9, false},
                                                  {"ASBID", 16, true},
                                                  {"LSTID_ABBRINGER", 8, true},
                                                  {"ORT_NR_ABBRINGER", 6, false},
                                                  {"LSTID_ZUBRINGER", 8, true},
                                                  {"ORT_NR_ZUBRINGER", 6, false},
                                                  {"FRT_FID_ABBRINGER", 20, false},
                                                  {"START_ABBRINGER", 6, false},
                                                  {"FRT_FID_ZUBRINGER", 20, false},
                                                  {"ANKUNFT_ZUBRINGER", 6, false},
                                                  {"LI_KUERZEL_ZUBRINGER", 6, true},
                                                  {"LI_RI_NR_ZUBRINGER", 2, false},
                                                  {"LI_RIT_ID_ZUBRINGER", 12, true},
                                                  {"LI_KUERZEL_ABBRINGER", 6, true},
                                                  {"LI_RI_NR_ABBRINGER", 2, false},
                                                  {"UEBERGANGSZEIT", 6, false}});
    for (const TVDVFahrt& zu : daten.Fahrten) {
        const int ort = zu.Halte.back().Haltestelle;
        const auto [von, bis] = starts.equal_range(ort);
        for (auto s = von; s != bis; ++s) {
            const TVDVFahrt& ab = *s->second;
            // For example, a bus arriving at minute 480 and a train leaving at 486 gives 6, which
            // is inside 3..10, so UEBERGANGSZEIT is 360 s.
            const int umstieg = ab.Halte.front().Ab - zu.Halte.back().An;
            // Exactly one of the two must be a train, so bus-to-bus and train-to-train pairs are
            // never written.
            if (ab.VTag != zu.VTag || VDVZug(daten, ab) == VDVZug(daten, zu) || umstieg < VDVUmstiegMin ||
                umstieg > VDVUmstiegMax)
                continue;
            const std::string lstZu = VDVLeitstelle(daten, zu);
            const std::string lstAb = VDVLeitstelle(daten, ab);
            // The first connection for a place and pair of control centres creates the id
            // "place-feeder-onward", and later connections reuse it.
            const std::string asbid =
                bereiche.try_emplace({ort, lstZu, lstAb}, VDVZahl(ort) + "-" + lstZu + "-" + lstAb)
                    .first->second;
            // The row follows the column order of the table, so the onward control centre comes
            // before the feeder. LI_RIT_ID joins the feeder's line, direction and plan column.
            anschluesse.Zeile({"1", asbid, lstAb, VDVZahl(ort), lstZu, VDVZahl(ort), VDVZahl(ab.Id),
                               VDVZahl(ab.Halte.front().Ab * 60), VDVZahl(zu.Id),
                               VDVZahl(zu.Halte.back().An * 60), VDVKuerzel(daten, zu), VDVRichtungNr(zu),
                               VDVKuerzel(daten, zu) + "-" + VDVZahl(zu.Nummer), VDVKuerzel(daten, ab),
                               VDVRichtungNr(ab), VDVZahl(umstieg * 60)});
        }
    }
    TVDVTabellenDatei bereichTabelle("REC_ASS_ASBID", {{"BASIS_VERSION", 9, false},
                                                       {"ASBID", 16, true},
                                                       {"LSTID_ZUBRINGER", 8, true},
                                                       {"ORT_NR_ZUBRINGER", 6, false},
                                                       {"LSTID_ABBRINGER", 8, true},
                                                       {"ORT_NR_ABBRINGER", 6, false}});
    TVDVTabellenDatei bereichOrte("REC_ASS_ASBID_ORT",
                                  {{"BASIS_VERSION", 9, false}, {"ASBID", 16, true}, {"ORT_NR", 6, false}});
    // Each connection area gives one row in both tables, in key order.
    for (const auto& [schluessel, asbid] : bereiche) {
        const auto& [ort, lstZu, lstAb] = schluessel;
        bereichTabelle.Zeile({"1", asbid, lstZu, VDVZahl(ort), lstAb, VDVZahl(ort)});
        bereichOrte.Zeile({"1", asbid, VDVZahl(ort)});
    }

    // Written only after every row is collected, in the same folder and year as the export.
    for (const TVDVTabellenDatei* t : {&umlaeufe, &haltezeiten, &bereichTabelle, &anschluesse, &bereichOrte})
        t->Schreiben(daten.Ordner, daten.Jahr);
}
