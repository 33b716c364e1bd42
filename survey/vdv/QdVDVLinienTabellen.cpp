/*
 * Fills the column lists of the LID_VERLAUF and REC_LID records and carries out their lookups. A
 * route point finds its place and its line variant through the system's tables when first asked,
 * and keeps them until it is emptied or overwritten. After reading, the route table sorts itself
 * with Vergleich. VerlaufspunktIndexSortiert depends on that order for its binary search, and
 * Linienverlauf walks forward from the point it finds. The linear lookups work in any order.
 */
#include "survey/vdv/QdVDVLinienTabellen.h"

#include "foundation/text/TextHelfer.h"
#include "survey/vdv/QdVDVSystem.h"

// Adding a column takes a field in the class, an entry here and a higher count in both
// declarations. TQdVDVFeld has no default constructor, so a count above the number of entries does
// not compile.
const std::array<TQdVDVFeld<TQdVDVLinienverlaufRec>, 11> TQdVDVLinienverlaufRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVLinienverlaufRec::BASIS_VERSION},
    {"LI_LFD_NR", &TQdVDVLinienverlaufRec::LI_LFD_NR},
    {"LI_NR", &TQdVDVLinienverlaufRec::LI_NR},
    {"STR_LI_VAR", &TQdVDVLinienverlaufRec::STR_LI_VAR},
    {"ONR_TYP_NR", &TQdVDVLinienverlaufRec::ONR_TYP_NR},
    {"ORT_NR", &TQdVDVLinienverlaufRec::ORT_NR},
    {"ZNR_NR", &TQdVDVLinienverlaufRec::ZNR_NR},
    {"ANR_NR", &TQdVDVLinienverlaufRec::ANR_NR},
    {"EINFANGBEREICH", &TQdVDVLinienverlaufRec::EINFANGBEREICH},
    {"LI_KNOTEN", &TQdVDVLinienverlaufRec::LI_KNOTEN},
    {"TARIF_KURZSTRECKE", &TQdVDVLinienverlaufRec::TARIF_KURZSTRECKE},
}};

const std::array<TQdVDVFeld<TQdVDVLinienRec>, 14> TQdVDVLinienRec::Felder = {{
    {"BASIS_VERSION", &TQdVDVLinienRec::BASIS_VERSION},
    {"LI_NR", &TQdVDVLinienRec::LI_NR},
    {"STR_LI_VAR", &TQdVDVLinienRec::STR_LI_VAR},
    {"ROUTEN_NR", &TQdVDVLinienRec::ROUTEN_NR},
    {"LI_RI_NR", &TQdVDVLinienRec::LI_RI_NR},
    {"BEREICH_NR", &TQdVDVLinienRec::BEREICH_NR},
    {"LI_KUERZEL", &TQdVDVLinienRec::LI_KUERZEL},
    {"LIDNAME", &TQdVDVLinienRec::LIDNAME},
    {"ROUTEN_ART", &TQdVDVLinienRec::ROUTEN_ART},
    {"LINIEN_CODE", &TQdVDVLinienRec::LINIEN_CODE},
    {"TARIF_ZUSCHLAG", &TQdVDVLinienRec::TARIF_ZUSCHLAG},
    {"RBL_LINIE", &TQdVDVLinienRec::RBL_LINIE},
    {"UNTERLINIE", &TQdVDVLinienRec::UNTERLINIE},
    {"TARIFGEMEINSCHAFT_DOM", &TQdVDVLinienRec::TARIFGEMEINSCHAFT_DOM},
}};

// The kept pointers belong to the old key values; without resetting them, Ort() and Linie() would
// go on returning the previous row's place and line.
void TQdVDVLinienverlaufRec::Leeren() {
    TQdVDVFelderRec::Leeren();
    FOrt = nullptr;
    FLinie = nullptr;
}

// The copied LI_NR, STR_LI_VAR, ONR_TYP_NR and ORT_NR may differ from those the kept pointers were
// found for, so both are searched again on the next call.
void TQdVDVLinienverlaufRec::Zuweisen(const TQdVDVRec& quelle) {
    TQdVDVFelderRec::Zuweisen(quelle);
    FOrt = nullptr;
    FLinie = nullptr;
}

TQdVDVOrtRec* TQdVDVLinienverlaufRec::Ort() const {
    // A failed search leaves nullptr, so it runs again on each later call until a place turns up.
    if (!FOrt && System) FOrt = System->Orte.OrtSuchen(ONR_TYP_NR, ORT_NR);
    return FOrt;
}

TQdVDVLinienRec* TQdVDVLinienverlaufRec::Linie() const {
    if (!FLinie && System) FLinie = System->Linien.LinieSuchen(LI_NR, STR_LI_VAR);
    return FLinie;
}

TQdVDVLinienverlaufTabelle::TQdVDVLinienverlaufTabelle(TQdVDVSystem* system)
    : TQdVDVFelderTabelle(system, "LID_VERLAUF") {
    IdxInit({&Vergleich});
}

int TQdVDVLinienverlaufTabelle::Vergleich(const TQdVDVLinienverlaufRec* a, const TQdVDVLinienverlaufRec* b) {
    // Example order: (5, "A", 2) comes before (5, "B", 1), which comes before (6, "A", 1).
    if (const int c = GanzzahlVergleich(a->LI_NR, b->LI_NR)) return c;
    // std::string::compare may give any negative or positive value; it is folded to -1 or 1.
    if (const int c = a->STR_LI_VAR.compare(b->STR_LI_VAR)) return c < 0 ? -1 : 1;
    return GanzzahlVergleich(a->LI_LFD_NR, b->LI_LFD_NR);
}

void TQdVDVLinienverlaufTabelle::NachDemLesen() {
    // This must have run before VerlaufspunktIndexSortiert and Linienverlauf, since both depend on
    // this order.
    Sort(&Vergleich);
}

int TQdVDVLinienverlaufTabelle::VerlaufspunktIndex(std::int32_t liNr, const std::string& strLiVar,
                                                   std::int32_t liLfdNr) const {
    // The scan does not depend on the sort, so it also finds points before NachDemLesen has run.
    for (int i = 0; i < Count(); ++i) {
        const TQdVDVLinienverlaufRec* p = Rec(i);
        if (p->LI_NR == liNr && p->STR_LI_VAR == strLiVar && p->LI_LFD_NR == liLfdNr) return i;
    }
    return -1;
}

TQdVDVLinienverlaufRec* TQdVDVLinienverlaufTabelle::VerlaufspunktSuchen(std::int32_t liNr,
                                                                        const std::string& strLiVar,
                                                                        std::int32_t liLfdNr) const {
    const int i = VerlaufspunktIndex(liNr, strLiVar, liLfdNr);
    return i >= 0 ? Rec(i) : nullptr;
}

int TQdVDVLinienverlaufTabelle::VerlaufspunktIndexSortiert(std::int32_t liNr, const std::string& strLiVar,
                                                           std::int32_t liLfdNr) const {
    // The key record has no system or table; only the three fields that Vergleich compares are
    // set.
    TQdVDVLinienverlaufRec schluessel(nullptr, nullptr);
    schluessel.LI_NR = liNr;
    schluessel.STR_LI_VAR = strLiVar;
    schluessel.LI_LFD_NR = liLfdNr;
    return IdxBinIndexOf<TQdVDVLinienverlaufRec>(&schluessel, &Vergleich);
}

void TQdVDVLinienverlaufTabelle::Linienverlauf(std::int32_t liNr, const std::string& strLiVar,
                                               TEnhList<TQdVDVLinienverlaufRec>& liste) const {
    liste.Clear();
    // A route whose lowest point is numbered 2 has no point 1 and gives an empty list.
    const int erster = VerlaufspunktIndexSortiert(liNr, strLiVar, 1);
    if (erster < 0) return;
    liste.Add(Rec(erster));
    for (int i = erster + 1; i < Count(); ++i) {
        TQdVDVLinienverlaufRec* p = Rec(i);
        // Only line and variant end the walk, so gaps in the numbering (1, 2, 4) still come
        // through in order.
        if (p->LI_NR != liNr || p->STR_LI_VAR != strLiVar) break;
        liste.Add(p);
    }
}

int TQdVDVLinienTabelle::LinieIndex(std::int32_t liNr, const std::string& strLiVar) const {
    // STR_LI_VAR must match exactly, so "A" and "a" are different variants.
    for (int i = 0; i < Count(); ++i)
        if (Rec(i)->LI_NR == liNr && Rec(i)->STR_LI_VAR == strLiVar) return i;
    return -1;
}

TQdVDVLinienRec* TQdVDVLinienTabelle::LinieSuchen(std::int32_t liNr, const std::string& strLiVar) const {
    const int i = LinieIndex(liNr, strLiVar);
    return i >= 0 ? Rec(i) : nullptr;
}
