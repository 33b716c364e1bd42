/*
 * Defines the column lists of the trip, trip dwell and vehicle-block records and the derived
 * values of a trip: its route, first route point, start and destination texts and end time. These
 * are computed from the owning System on first use and cached in mutable members. An empty text or
 * a zero end time stands for "not yet known", so Leeren and Zuweisen must reset or carry the
 * caches together with the fields. Endzeit adds segment run times and inner-stop dwell times to
 * the trip's start, and it may show a warning once per missing segment.
 */
#include "survey/vdv/QdVDVFahrtenTabellen.h"

#include <limits>

#include "foundation/zeit/Uhrzeit.h"
#include "survey/vdv/QdVDVMeldungen.h"
#include "survey/vdv/QdVDVSystem.h"

// Twelve entries, one more than the eleven trip members, for BASIS_VERSION.
const std::array<TQdVDVFeld<TQdVDVFahrtenRec>, 12> TQdVDVFahrtenRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVFahrtenRec::BASIS_VERSION},
    {"FRT_FID", &TQdVDVFahrtenRec::FRT_FID},
    {"FRT_START", &TQdVDVFahrtenRec::FRT_START},
    {"LI_NR", &TQdVDVFahrtenRec::LI_NR},
    {"TAGESART_NR", &TQdVDVFahrtenRec::TAGESART_NR},
    {"LI_KU_NR", &TQdVDVFahrtenRec::LI_KU_NR},
    {"FAHRTART_NR", &TQdVDVFahrtenRec::FAHRTART_NR},
    {"FGR_NR", &TQdVDVFahrtenRec::FGR_NR},
    {"STR_LI_VAR", &TQdVDVFahrtenRec::STR_LI_VAR},
    {"UM_UID", &TQdVDVFahrtenRec::UM_UID},
    {"FAHRT_TYP_NR", &TQdVDVFahrtenRec::FAHRT_TYP_NR},
    {"FAHRTENART", &TQdVDVFahrtenRec::FAHRTENART},
}};

// Five entries including BASIS_VERSION.
const std::array<TQdVDVFeld<TQdVDVFahrtHaltezeitenRec>, 5> TQdVDVFahrtHaltezeitenRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVFahrtHaltezeitenRec::BASIS_VERSION},
    {"FRT_FID", &TQdVDVFahrtHaltezeitenRec::FRT_FID},
    {"ONR_TYP_NR", &TQdVDVFahrtHaltezeitenRec::ONR_TYP_NR},
    {"ORT_NR", &TQdVDVFahrtHaltezeitenRec::ORT_NR},
    {"FRT_HZT_ZEIT", &TQdVDVFahrtHaltezeitenRec::FRT_HZT_ZEIT},
}};

// Nine entries including BASIS_VERSION.
const std::array<TQdVDVFeld<TQdVDVUmlaufRec>, 9> TQdVDVUmlaufRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVUmlaufRec::BASIS_VERSION},
    {"TAGESART_NR", &TQdVDVUmlaufRec::TAGESART_NR},
    {"UM_UID", &TQdVDVUmlaufRec::UM_UID},
    {"ANF_ORT", &TQdVDVUmlaufRec::ANF_ORT},
    {"ANF_ONR_TYP", &TQdVDVUmlaufRec::ANF_ONR_TYP},
    {"END_ORT", &TQdVDVUmlaufRec::END_ORT},
    {"END_ONR_TYP", &TQdVDVUmlaufRec::END_ONR_TYP},
    {"FZG_TYP_NR", &TQdVDVUmlaufRec::FZG_TYP_NR},
    {"UNTERNEHMEN", &TQdVDVUmlaufRec::UNTERNEHMEN},
}};

namespace {

// The stop-point text of a route point: its place's stop point's ZUSATZ_INFO, "XXX" when either is missing.
std::string HaltepunktText(const TQdVDVLinienverlaufRec* punkt) {
    // Each step tolerates null, so a missing point, place or stop point all end in "XXX".
    const TQdVDVOrtRec* ort = punkt ? punkt->Ort() : nullptr;
    const TQdVDVHaltepunktRec* haltepunkt = ort ? ort->Haltepunkt() : nullptr;
    return haltepunkt ? haltepunkt->ZUSATZ_INFO : std::string("XXX");
}

// Unlike HaltepunktText this needs a non-null point; only a missing place falls back to
// "(unbekannt)".
std::string OrtsName(const TQdVDVLinienverlaufRec* punkt) {
    const TQdVDVOrtRec* ort = punkt->Ort();
    return ort ? ort->ORT_REF_ORT_NAME : std::string("(unbekannt)");
}

}  // namespace

// Clears the caches with the fields, so the next call recomputes them from the new values.
void TQdVDVFahrtenRec::Leeren() {
    TQdVDVFelderRec::Leeren();
    FErsterVerlaufspunkt = nullptr;
    FStartText.clear();
    FZielText.clear();
    FEndzeit = 0;
}

// A source of another record type goes to ZuweisungsFehler.
void TQdVDVFahrtenRec::Zuweisen(const TQdVDVRec& quelle) {
    const auto* q = dynamic_cast<const TQdVDVFahrtenRec*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    // The three cached values are read from the source before the field copy, computing them there
    // if needed, and restored afterwards. The cached first point is not carried over, so it is
    // looked up again through this record's System.
    const std::int32_t endzeit = q->Endzeit();
    std::string ziel = q->ZielText();
    std::string start = q->StartText();
    TQdVDVFelderRec::Zuweisen(quelle);
    FErsterVerlaufspunkt = nullptr;
    FEndzeit = endzeit;
    FZielText = std::move(ziel);
    FStartText = std::move(start);
}

// A null list is ignored; without System the list is emptied, so callers such as Endzeit see no
// points and skip all lookups.
void TQdVDVFahrtenRec::Linienverlauf(TEnhList<TQdVDVLinienverlaufRec>* liste) const {
    if (!liste) return;
    if (!System) {
        liste->Clear();
        return;
    }
    System->Linienverlauf.Linienverlauf(LI_NR, STR_LI_VAR, *liste);
}

// The lookup asks for point 1 of LI_NR and STR_LI_VAR; a null result is not cached and is looked
// up again on every call.
TQdVDVLinienverlaufRec* TQdVDVFahrtenRec::ErsterVerlaufspunkt() const {
    if (!FErsterVerlaufspunkt && System)
        FErsterVerlaufspunkt = System->Linienverlauf.VerlaufspunktSuchen(LI_NR, STR_LI_VAR, 1);
    return FErsterVerlaufspunkt;
}

// "XXX" is cached like any other text; an empty ZUSATZ_INFO leaves the cache empty, so it is
// recomputed on each call.
std::string TQdVDVFahrtenRec::StartText() const {
    if (FStartText.empty()) FStartText = HaltepunktText(ErsterVerlaufspunkt());
    return FStartText;
}

// An empty route leaves FZielText empty, so a later call tries again.
std::string TQdVDVFahrtenRec::ZielText() const {
    if (FZielText.empty()) {
        TEnhList<TQdVDVLinienverlaufRec> verlauf;
        Linienverlauf(&verlauf);
        if (!verlauf.IsEmpty()) FZielText = HaltepunktText(verlauf.Last());
    }
    return FZielText;
}

// A cached 0 cannot be told apart from "not computed", so a trip whose sum is out of range is
// recomputed on every call.
std::int32_t TQdVDVFahrtenRec::Endzeit() const {
    if (FEndzeit != 0) return FEndzeit;
    TEnhList<TQdVDVLinienverlaufRec> verlauf;
    Linienverlauf(&verlauf);
    const int n = verlauf.Count();
    // Summed in 64 bits so long routes cannot overflow before the range check below.
    std::int64_t summe = FRT_START;
    for (int i = 0; i < n; ++i) {
        const TQdVDVLinienverlaufRec* p = verlauf[i];
        if (i > 0) {
            const TQdVDVLinienverlaufRec* q = verlauf[i - 1];
            const TQdVDVLinienRec* linie = p->Linie();
            // Area 1 is used when the point has no line.
            const std::int32_t bereich = linie ? linie->BEREICH_NR : 1;
            const TQdVDVStreckenFahrzeitenRec* strecke = System->StreckenFahrzeiten.FahrzeitSuchen(
                bereich, FGR_NR, q->ONR_TYP_NR, q->ORT_NR, p->ONR_TYP_NR, p->ORT_NR);
            if (strecke) {
                summe += strecke->SEL_FZT;
            } else if (MeldungFahrzeitZeigen) {
                const std::string text =
                    "Fehler in VDV-Daten: Streckenfahrzeit zwischen " + OrtsName(q) + " und " + OrtsName(p) +
                    " auf Linie " + std::to_string(p->LI_NR) + " Variante " + p->STR_LI_VAR +
                    " nicht gefunden.\r\rDie Fahrzeit zwischen diesen beiden Haltestellen wird auf 0 Minuten "
                    "gesetzt [1].\r\rFahrtID: " +
                    std::to_string(FRT_FID) + ", Abfahrt: " + std::to_string(MinutenZuHHMM(FRT_START / 60)) +
                    ", Fahrzeitgruppe: " + std::to_string(FGR_NR) +
                    ", Anfangsort: " + std::to_string(q->ORT_NR) + ", Endort: " + std::to_string(p->ORT_NR);
                // A text is stored only when AbschaltbareWarnungZeigen returns true, and stored
                // texts are not shown again.
                if (!GezeigteFahrzeitMeldungen.Contains(text) &&
                    AbschaltbareWarnungZeigen(text, MeldungFahrzeitZeigen))
                    GezeigteFahrzeitMeldungen.Add(text);
            }
        }
        // Dwell times are added only at inner points, never at the first or the last, and only
        // when positive. Example: start 28800, segments 120 and 180, one inner stop with dwell 30
        // gives 29130.
        if (i > 0 && i < n - 1) {
            const TQdVDVHaltezeitenRec* halt =
                System->Haltezeiten.HaltezeitSuchen(FGR_NR, p->ONR_TYP_NR, p->ORT_NR);
            if (halt && halt->HP_HZT > 0) summe += halt->HP_HZT;
        }
    }
    // A sum at or below 0 or above the int32 range returns 0 and leaves the cache unset.
    if (summe <= 0 || summe > std::numeric_limits<std::int32_t>::max()) return 0;
    FEndzeit = static_cast<std::int32_t>(summe);
    return FEndzeit;
}
