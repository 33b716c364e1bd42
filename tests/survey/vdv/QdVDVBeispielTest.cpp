// The sample timetable system's VDV export (VDV452\ of the program folder, written by qd_beispiel): it loads
// without a message, all 36 tables filled; every trip read back from it runs the route and arrives at the
// time of the line timetable it came from, and the other tables refer to the trips and to each other.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/listen/EnhList.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/Uhrzeit.h"
#include "survey/vdv/QdVDVSystem.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/survey/vdv/VDVTestHilfen.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// The stops a trip of a plan serves, consecutive rows of one stop once, with its first and last time in
// minutes.
struct TPlanFahrt {
    std::vector<int> Haltestellen;
    int Start = -1;
    int Ende = -1;
};

TPlanFahrt PlanFahrt(const TLinienPlan& plan, int fahrt) {
    TPlanFahrt f;
    for (int r = 1; r <= plan.GetHStAnz(); ++r) {
        const int wert = ZeitOhneHaltMarke(plan.GetZeit(fahrt, r));
        if (!IstZeitwert(wert)) continue;
        const int haltestelle = plan.HStNummer[static_cast<std::size_t>(r)];
        if (f.Haltestellen.empty() || f.Haltestellen.back() != haltestelle)
            f.Haltestellen.push_back(haltestelle);
        if (f.Start < 0) f.Start = HHMMZuMinuten(wert);
        f.Ende = HHMMZuMinuten(wert);
    }
    return f;
}

std::string BeispielSystemOrdner() {
    return PfadZuText(BeispielOrdner()) + "\\";
}

// Loads the sample's export with every warning of the reader on, as the program starts: not one message,
// every one of the 36 tables read and holding records.
void BeispielVDVLaden(TQdVDVSystem& s) {
    VDVMeldungenZuruecksetzen();
    ModalAntworter antworter(mrOk);
    s.Laden(BeispielSystemOrdner() + "VDV452");
    for (const TModalAnfrage& a : antworter.Anfragen) ADD_FAILURE() << a.Text;
    for (const TQdVDVTabelle* t : s.Tabellen()) {
        EXPECT_EQ(t->Zustand(), TQdVDVZustand::Gelesen) << t->SollName();
        EXPECT_GT(t->Count(), 0) << t->SollName();
    }
}

TEST(QdVDVBeispielTest, JedeFahrtPasstZuIhremLinienplan) {
    const std::string ordner = BeispielSystemOrdner();
    TQdVDVSystem s;
    BeispielVDVLaden(s);
    ASSERT_GT(s.Fahrten.Count(), 500);
    EXPECT_EQ(s.Fahrten.Tabellenname, "REC_FRT");

    TGesamtfahrplan gesamt(nullptr);
    gesamt.OrdnerOeffnen(ordner + "PLAENE\\");
    std::map<std::pair<std::string, int>, std::unique_ptr<TLinienPlan>> plaene;
    std::map<std::pair<std::string, int>, int> fahrtenJePlan;
    bool grosseId = false;
    TEnhList<TQdVDVLinienverlaufRec> verlauf;
    ModalAntworter keineMeldung(mrOk);
    for (int i = 0; i < s.Fahrten.Count(); ++i) {
        const TQdVDVFahrtenRec* f = s.Fahrten.Rec(i);
        const TQdVDVLinienRec* linie = s.Linien.LinieSuchen(f->LI_NR, f->STR_LI_VAR);
        ASSERT_NE(linie, nullptr) << f->FRT_FID;
        const auto schluessel = std::make_pair(linie->LI_KUERZEL, f->TAGESART_NR);
        auto& plan = plaene[schluessel];
        if (!plan) {
            plan = std::make_unique<TLinienPlan>(nullptr);
            ASSERT_TRUE(gesamt.LinienPlanLesen(linie->LI_KUERZEL, f->TAGESART_NR, *plan))
                << linie->LI_KUERZEL;
        }
        const TPlanFahrt soll = PlanFahrt(*plan, f->LI_KU_NR);
        f->Linienverlauf(&verlauf);
        std::vector<int> orte;
        for (const TQdVDVLinienverlaufRec* p : verlauf) orte.push_back(p->ORT_NR);
        EXPECT_EQ(orte, soll.Haltestellen) << f->FRT_FID;
        EXPECT_EQ(f->FRT_START, soll.Start * 60) << f->FRT_FID;
        EXPECT_EQ(f->Endzeit(), soll.Ende * 60) << f->FRT_FID << " " << linie->LI_KUERZEL;
        EXPECT_EQ(f->ZielText(), s.Orte.OrtSuchen(1, soll.Haltestellen.back())->ORT_REF_ORT_NAME);
        grosseId = grosseId || f->FRT_FID > (std::int64_t{1} << 31);
        ++fahrtenJePlan[schluessel];
    }
    gesamt.Close();
    EXPECT_TRUE(keineMeldung.Anfragen.empty());
    // Every trip of every plan is in the export.
    for (const auto& [schluessel, plan] : plaene) {
        int fahrten = 0;
        for (int f = 1; f <= plan->GetFahrtenAnzahl(); ++f)
            fahrten += PlanFahrt(*plan, f).Haltestellen.empty() ? 0 : 1;
        EXPECT_EQ(fahrtenJePlan[schluessel], fahrten) << schluessel.first << " " << schluessel.second;
    }
    EXPECT_TRUE(grosseId);
    // Dwell times and umlauts are part of it.
    EXPECT_GT(s.Haltezeiten.Count(), 0);
    bool umlaut = false;
    for (int i = 0; i < s.Orte.Count(); ++i)
        umlaut = umlaut || s.Orte.Rec(i)->ORT_NAME.find("ü") != std::string::npos;
    EXPECT_TRUE(umlaut);
}

// The keys of a table's records, made by the function.
template <class T, class F>
auto Schluessel(const T& tabelle, F schluessel) {
    std::set<decltype(schluessel(*tabelle.Rec(0)))> menge;
    for (int i = 0; i < tabelle.Count(); ++i) menge.insert(schluessel(*tabelle.Rec(i)));
    return menge;
}

template <class K>
bool Enthalten(const std::set<K>& menge, const K& schluessel) {
    return menge.count(schluessel) > 0;
}

// The tables beside the trips refer to each other and to the trips as an operator's export does: day
// types, trip kinds, blocks with their vehicle types and operators, vehicles and staff of the operators,
// destinations and announcements of the route points, display texts of every destination, section
// lengths of every timed section with the location marks between, deadheads with their times, the trips'
// own dwell times as their running-time group gives them, and connections between trips that meet.
TEST(QdVDVBeispielTest, DieTabellenVerweisenAufeinanderUndAufDieFahrten) {
    TQdVDVSystem s;
    BeispielVDVLaden(s);
    ASSERT_GT(s.Fahrten.Count(), 500);
    using Paar = std::pair<std::int32_t, std::int32_t>;
    const auto tagesarten = Schluessel(s.MengeTagesarten, [](const auto& r) { return r.TAGESART_NR; });
    const auto unternehmen = Schluessel(s.ZulVerkehrsbetriebe, [](const auto& r) { return r.UNTERNEHMEN; });
    const auto fahrzeugTypen = Schluessel(s.MengeFahrzeugTyp, [](const auto& r) { return r.FZG_TYP_NR; });
    const auto onrTypen = Schluessel(s.MengeOrtsTypen, [](const auto& r) { return r.ONR_TYP_NR; });
    const auto ziele = Schluessel(s.Fahrtziele, [](const auto& r) { return r.ZNR_NR; });
    const auto gruppen = Schluessel(s.Fahrzeitgruppen, [](const auto& r) { return r.FGR_NR; });

    // The company calendar: the days of the year of validity with their day types.
    const std::int32_t jahr = s.BasisVerGultigkeit.Rec(0)->VER_GUELTIGKEIT / 10000;
    std::set<std::int32_t> tageDesKalenders;
    for (int i = 0; i < s.Firmenkalender.Count(); ++i) {
        const TQdVDVFirmenkalenderRec* t = s.Firmenkalender.Rec(i);
        EXPECT_EQ(t->BETRIEBSTAG / 10000, jahr) << t->BETRIEBSTAG;
        EXPECT_TRUE(Enthalten(tagesarten, t->TAGESART_NR)) << t->BETRIEBSTAG;
        EXPECT_FALSE(t->BETRIEBSTAG_TEXT.empty()) << t->BETRIEBSTAG;
        tageDesKalenders.insert(t->TAGESART_NR);
    }
    EXPECT_EQ(tageDesKalenders, (std::set<std::int32_t>{1, 2, 3}));
    EXPECT_GE(s.Firmenkalender.Count(), 365);

    // Trips: their kind and their block, which runs on their day type and begins and ends where one of
    // its trips does.
    const auto fahrtarten = Schluessel(s.MengeFahrtart, [](const auto& r) { return r.FAHRTART_NR; });
    std::map<std::int32_t, const TQdVDVUmlaufRec*> umlaeufe;
    for (int i = 0; i < s.Umlaeufe.Count(); ++i) umlaeufe[s.Umlaeufe.Rec(i)->UM_UID] = s.Umlaeufe.Rec(i);
    std::map<std::int64_t, const TQdVDVFahrtenRec*> fahrten;
    std::map<std::int32_t, std::set<std::int32_t>> anfaenge, enden;
    TEnhList<TQdVDVLinienverlaufRec> verlauf;
    for (int i = 0; i < s.Fahrten.Count(); ++i) {
        const TQdVDVFahrtenRec* f = s.Fahrten.Rec(i);
        fahrten[f->FRT_FID] = f;
        EXPECT_TRUE(Enthalten(fahrtarten, f->FAHRTART_NR)) << f->FRT_FID;
        const auto u = umlaeufe.find(f->UM_UID);
        ASSERT_NE(u, umlaeufe.end()) << f->FRT_FID;
        EXPECT_EQ(u->second->TAGESART_NR, f->TAGESART_NR) << f->FRT_FID;
        f->Linienverlauf(&verlauf);
        ASSERT_GT(verlauf.Count(), 1) << f->FRT_FID;
        anfaenge[f->UM_UID].insert(verlauf.Items(0)->ORT_NR);
        enden[f->UM_UID].insert(verlauf.Items(verlauf.Count() - 1)->ORT_NR);
    }
    for (const auto& [uid, u] : umlaeufe) {
        EXPECT_TRUE(Enthalten(anfaenge[uid], u->ANF_ORT)) << uid;
        EXPECT_TRUE(Enthalten(enden[uid], u->END_ORT)) << uid;
        EXPECT_TRUE(Enthalten(fahrzeugTypen, u->FZG_TYP_NR)) << uid;
        EXPECT_TRUE(Enthalten(unternehmen, u->UNTERNEHMEN)) << uid;
    }
    for (int i = 0; i < s.Fahrzeuge.Count(); ++i) {
        EXPECT_TRUE(Enthalten(fahrzeugTypen, s.Fahrzeuge.Rec(i)->FZG_TYP_NR)) << s.Fahrzeuge.Rec(i)->FZG_NR;
        EXPECT_TRUE(Enthalten(unternehmen, s.Fahrzeuge.Rec(i)->UNTERNEHMEN)) << s.Fahrzeuge.Rec(i)->FZG_NR;
    }
    for (int i = 0; i < s.Personal.Count(); ++i)
        EXPECT_TRUE(Enthalten(unternehmen, s.Personal.Rec(i)->UNTERNEHMEN)) << s.Personal.Rec(i)->NAME;

    // Route points: the destination of their route and the announcement of their place; every
    // destination with its neutral text and its display, whose lines are numbered 1 to its count.
    const auto ansagen = Schluessel(s.Ansagetexte, [](const auto& r) { return r.ANR_NR; });
    for (int i = 0; i < s.Linienverlauf.Count(); ++i) {
        const TQdVDVLinienverlaufRec* p = s.Linienverlauf.Rec(i);
        EXPECT_TRUE(Enthalten(ziele, p->ZNR_NR)) << p->LI_NR << "/" << p->STR_LI_VAR;
        EXPECT_TRUE(Enthalten(ansagen, p->ANR_NR)) << p->LI_NR << "/" << p->STR_LI_VAR;
    }
    const auto neutral = Schluessel(s.ZielTexte, [](const auto& r) { return r.ZNR_NR; });
    const auto anzeigen = Schluessel(s.MatrixZielAnzeige, [](const auto& r) { return r.ZNR_NR; });
    EXPECT_EQ(neutral, ziele);
    EXPECT_EQ(anzeigen, ziele);
    std::map<std::int32_t, std::set<std::int32_t>> zeilen;
    for (int i = 0; i < s.MatrixZielZeile.Count(); ++i)
        zeilen[s.MatrixZielZeile.Rec(i)->ZNR_NR].insert(s.MatrixZielZeile.Rec(i)->ZIELZEILE);
    for (int i = 0; i < s.MatrixZielAnzeige.Count(); ++i) {
        const TQdVDVMatrixZielAnzeigeRec* a = s.MatrixZielAnzeige.Rec(i);
        std::set<std::int32_t> soll;
        for (int z = 1; z <= a->ANZAHL_ZEILEN; ++z) soll.insert(z);
        EXPECT_EQ(zeilen[a->ZNR_NR], soll) << a->ZNR_NR;
    }
    for (int i = 0; i < s.Sonderziele.Count(); ++i)
        EXPECT_TRUE(Enthalten(ziele, s.Sonderziele.Rec(i)->ZNR_NR)) << s.Sonderziele.Rec(i)->KURZTEXT;

    // Sections: every timed one has its length, the location marks lie on measured sections.
    std::map<std::pair<Paar, Paar>, std::int32_t> laengen;
    for (int i = 0; i < s.Richtungsstreckenlangen.Count(); ++i) {
        const TQdVDVRichtungsstreckenlangeRec* r = s.Richtungsstreckenlangen.Rec(i);
        EXPECT_GT(r->SEL_LAENGE, 0);
        laengen[{{r->ONR_TYP_NR, r->ORT_NR}, {r->SEL_ZIEL_TYP, r->SEL_ZIEL}}] = r->SEL_LAENGE;
    }
    for (int i = 0; i < s.StreckenFahrzeiten.Count(); ++i) {
        const TQdVDVStreckenFahrzeitenRec* r = s.StreckenFahrzeiten.Rec(i);
        EXPECT_TRUE(laengen.count({{r->ONR_TYP_NR, r->ORT_NR}, {r->SEL_ZIEL_TYP, r->SEL_ZIEL}}))
            << r->ORT_NR << " " << r->SEL_ZIEL;
    }
    const auto marken = Schluessel(s.Ortsmarken, [](const auto& r) { return Paar{r.ONR_TYP_NR, r.ORT_NR}; });
    for (const Paar& m : marken) EXPECT_TRUE(Enthalten(onrTypen, m.first)) << m.second;
    for (int i = 0; i < s.RichtungsstreckenlangenZwPkt.Count(); ++i) {
        const TQdVDVRichtungsstreckenlangeZwPktRec* r = s.RichtungsstreckenlangenZwPkt.Rec(i);
        const auto l = laengen.find({{r->ONR_TYP_NR, r->ORT_NR}, {r->SEL_ZIEL_TYP, r->SEL_ZIEL}});
        ASSERT_NE(l, laengen.end()) << r->ORT_NR << " " << r->SEL_ZIEL;
        EXPECT_TRUE(Enthalten(marken, Paar{r->ZP_TYP, r->ZP_ONR})) << r->ZP_ONR;
        EXPECT_GT(r->SEL_ZP_LAENGE, 0);
        EXPECT_LT(r->SEL_ZP_LAENGE, l->second);
    }

    // Deadheads: between places of the export, each with its running time in a running-time group.
    std::set<std::pair<Paar, Paar>> leerfahrten;
    for (int i = 0; i < s.UberlauferStreckenlangen.Count(); ++i) {
        const TQdVDVUberlauferStreckenlangenRec* r = s.UberlauferStreckenlangen.Rec(i);
        EXPECT_NE(s.Orte.OrtSuchen(r->ONR_TYP_NR, r->ORT_NR), nullptr) << r->ORT_NR;
        EXPECT_NE(s.Orte.OrtSuchen(r->UEB_ZIEL_TYP, r->UEB_ZIEL), nullptr) << r->UEB_ZIEL;
        EXPECT_GT(r->UEB_LAENGE, 0);
        leerfahrten.insert({{r->ONR_TYP_NR, r->ORT_NR}, {r->UEB_ZIEL_TYP, r->UEB_ZIEL}});
    }
    std::set<std::pair<Paar, Paar>> leerfahrtZeiten;
    for (int i = 0; i < s.UberlauferFahrzeiten.Count(); ++i) {
        const TQdVDVUberlauferFahrzeitenRec* r = s.UberlauferFahrzeiten.Rec(i);
        EXPECT_TRUE(Enthalten(gruppen, r->FGR_NR)) << r->FGR_NR;
        EXPECT_GT(r->UEB_FAHRZEIT, 0);
        leerfahrtZeiten.insert({{r->ONR_TYP_NR, r->ORT_NR}, {r->UEB_ZIEL_TYP, r->UEB_ZIEL}});
    }
    EXPECT_EQ(leerfahrtZeiten, leerfahrten);

    // A trip's own dwell time at a point between its first and last one, as its group has it.
    for (int i = 0; i < s.FahrtHaltezeiten.Count(); ++i) {
        const TQdVDVFahrtHaltezeitenRec* h = s.FahrtHaltezeiten.Rec(i);
        const auto f = fahrten.find(h->FRT_FID);
        ASSERT_NE(f, fahrten.end()) << h->FRT_FID;
        f->second->Linienverlauf(&verlauf);
        bool dazwischen = false;
        for (int p = 1; p + 1 < verlauf.Count(); ++p)
            dazwischen = dazwischen || verlauf.Items(p)->ORT_NR == h->ORT_NR;
        EXPECT_TRUE(dazwischen) << h->FRT_FID << " " << h->ORT_NR;
        const TQdVDVHaltezeitenRec* gruppe =
            s.Haltezeiten.HaltezeitSuchen(f->second->FGR_NR, h->ONR_TYP_NR, h->ORT_NR);
        ASSERT_NE(gruppe, nullptr) << h->FRT_FID << " " << h->ORT_NR;
        EXPECT_EQ(h->FRT_HZT_ZEIT, gruppe->HP_HZT) << h->FRT_FID;
    }

    // Connections: in an area of the export, from a trip ending at its place to a trip of another line
    // starting there a few minutes later.
    std::map<std::string, std::set<std::int32_t>> bereichsOrte;
    for (int i = 0; i < s.AnschlussBereichOrte.Count(); ++i)
        bereichsOrte[s.AnschlussBereichOrte.Rec(i)->ASBID].insert(s.AnschlussBereichOrte.Rec(i)->ORT_NR);
    const auto bereiche = Schluessel(s.AnschlussBereiche, [](const auto& r) { return r.ASBID; });
    for (const std::string& b : bereiche) EXPECT_FALSE(bereichsOrte[b].empty()) << b;
    for (int i = 0; i < s.AnschlussFahrten.Count(); ++i) {
        const TQdVDVAnschlussFahrtenRec* a = s.AnschlussFahrten.Rec(i);
        EXPECT_TRUE(Enthalten(bereiche, a->ASBID)) << a->ASBID;
        EXPECT_TRUE(Enthalten(bereichsOrte[a->ASBID], a->ORT_NR_ZUBRINGER)) << a->ASBID;
        const auto zu = fahrten.find(a->FRT_FID_ZUBRINGER);
        const auto ab = fahrten.find(a->FRT_FID_ABBRINGER);
        ASSERT_NE(zu, fahrten.end()) << a->FRT_FID_ZUBRINGER;
        ASSERT_NE(ab, fahrten.end()) << a->FRT_FID_ABBRINGER;
        EXPECT_EQ(zu->second->ZielText(), s.Orte.OrtSuchen(1, a->ORT_NR_ZUBRINGER)->ORT_REF_ORT_NAME);
        EXPECT_EQ(ab->second->StartText(),
                  s.Haltepunkte.HaltepunktSuchen(1, a->ORT_NR_ABBRINGER)->ZUSATZ_INFO);
        EXPECT_EQ(a->ANKUNFT_ZUBRINGER, zu->second->Endzeit()) << a->FRT_FID_ZUBRINGER;
        EXPECT_EQ(a->START_ABBRINGER, ab->second->FRT_START) << a->FRT_FID_ABBRINGER;
        EXPECT_EQ(a->UEBERGANGSZEIT, a->START_ABBRINGER - a->ANKUNFT_ZUBRINGER);
        EXPECT_GT(a->UEBERGANGSZEIT, 0);
        EXPECT_NE(zu->second->LI_NR, ab->second->LI_NR);
        EXPECT_EQ(zu->second->TAGESART_NR, ab->second->TAGESART_NR);
    }
}

}  // namespace
