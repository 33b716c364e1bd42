#include "survey/zaehlung/ZaehlungZuAuftraegen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/tabellen/CsvDokument.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zeichenklassen.h"

namespace {

using TTabelle = std::vector<std::vector<std::string>>;

const char* const ErgebnisSpalten[] = {"SBE",         "NORMAL",      "GES_PRO_STD", "GEZ_PRO_STD",
                                       "GES_PRO_ZTS", "GEZ_PRO_ZTS", "SBE_PRO_ZTS", "NRM_PRO_ZTS"};

// The document as equally long, trimmed rows with upper-cased names in row 0.
TTabelle Lesen(const TCSVDocument& d) {
    TTabelle t;
    std::size_t breite = 0;
    for (int i = 0; i < d.Count(); ++i) {
        std::vector<std::string> zeile;
        const TMyStringList* r = d.Rows(i);
        for (int k = 0; r != nullptr && k < r->Count(); ++k) zeile.push_back(Getrimmt((*r)[k]));
        breite = std::max(breite, zeile.size());
        t.push_back(std::move(zeile));
    }
    for (auto& z : t) z.resize(breite);
    if (!t.empty())
        for (auto& name : t[0]) name = AsciiGrossText(name);
    return t;
}

void Schreiben(const TTabelle& t, TCSVDocument& d) {
    d.Clear();
    for (const auto& zeile : t) {
        auto r = std::make_unique<TMyStringList>();
        for (const auto& zelle : zeile) r->Add(zelle);
        d.Add(std::move(r));
    }
}

int Spalte(const TTabelle& t, const char* name) {
    if (t.empty()) return -1;
    const auto it = std::find(t[0].begin(), t[0].end(), name);
    return it == t[0].end() ? -1 : static_cast<int>(it - t[0].begin());
}

void SpalteAnhaengen(TTabelle& t, const std::string& name) {
    for (std::size_t i = 0; i < t.size(); ++i) t[i].push_back(i == 0 ? name : std::string());
}

bool HatZaehlung(const std::string& sbe) {
    int n = 0;
    return !sbe.empty() && sbe.find_first_not_of("0123456789") == std::string::npos && GanzeZahlLesen(sbe, n) &&
           n >= 0;
}

int Ganz(const std::string& s) {
    int n = 0;
    return GanzeZahlLesen(s, n) ? n : 0;
}

// The positions of the columns of either list (-1: missing), looked up after the merge's columns are
// appended.
struct TListenSpalten {
    explicit TListenSpalten(const TTabelle& t) : T(t) {}
    const TTabelle& T;
    const int Linie = Spalte(T, "LINIE"), FrtID = Spalte(T, "FRTID"), SubID = Spalte(T, "SUBID");
    const int Von = Spalte(T, "VON"), Nach = Spalte(T, "NACH");
    const int Ab = Spalte(T, "ABZEIT"), An = Spalte(T, "ANZEIT");
    const int Plan = Spalte(T, "PLANNR"), ProPer = Spalte(T, "PRO_PER"), Grp = Spalte(T, "AQUIVGRP");
    const int Grp2 = Spalte(T, "AQUIVGRP2"), Stunde = Spalte(T, "STUNDE"), Schicht = Spalte(T, "ZSCHICHTEXT");
    const int SBE = Spalte(T, "SBE"), Normal = Spalte(T, "NORMAL");
    const int GesStd = Spalte(T, "GES_PRO_STD"), GezStd = Spalte(T, "GEZ_PRO_STD");
    const int GesZts = Spalte(T, "GES_PRO_ZTS"), GezZts = Spalte(T, "GEZ_PRO_ZTS");
    const int SbeZts = Spalte(T, "SBE_PRO_ZTS"), NrmZts = Spalte(T, "NRM_PRO_ZTS");
    const int Checked = Spalte(T, "CHECKED");
};

// Both lists hold the columns the merge needs; else an error names the list that lacks one.
bool NotwendigeSpaltenVorhanden(const TTabelle& a, const TTabelle& z) {
    const auto fehlt = [](const char* liste) {
        MyMessageDlg(std::string("Eine notwendige Spalte fehlt in ") + liste + ".", mdFehler, Knopf(mbOK), 0);
        return false;
    };
    for (const char* name : {"LINIE", "VON", "NACH", "ABZEIT", "ANZEIT", "AQUIVGRP"})
        if (Spalte(a, name) < 0) return fehlt("Aufträge-Liste");
    for (const char* name : {"LINIE", "FRTID", "VON", "NACH", "ABZEIT", "ANZEIT", "SBE", "NORMAL"})
        if (Spalte(z, name) < 0) return fehlt("Zählungs-Liste");
    return true;
}

// Group numbers: every order's AQUIVGRP2 is emptied; then each order without one, in row order, starts the
// next number from 1001, which it and every later order of the same line and AQUIVGRP take.
void GruppenNummerieren(TTabelle& a, const TListenSpalten& s) {
    const std::size_t auftraege = a.size();
    for (std::size_t i = 1; i < auftraege; ++i) a[i][s.Grp2].clear();
    int zaehler = 1000;
    for (std::size_t i = 1; i < auftraege; ++i) {
        if (!a[i][s.Grp2].empty()) continue;
        const std::string nummer = std::to_string(++zaehler);
        for (std::size_t j = i; j < auftraege; ++j)
            if (a[j][s.Linie] == a[i][s.Linie] && a[j][s.Grp] == a[i][s.Grp]) a[j][s.Grp2] = nummer;
    }
}

// The counts of each counted trip go into the first order with its line, stops and times (and SUBID when
// both lists have it), when that order's SBE and NORMAL are both empty; the trip is then checked. An order
// with counts already gives a warning, and the search ends there. The warnings, in order.
std::vector<std::string> ZaehlungenEintragen(TTabelle& a, const TListenSpalten& sa, TTabelle& z,
                                             const TListenSpalten& sz) {
    std::vector<std::string> warnungen;
    const std::size_t auftraege = a.size();
    for (std::size_t k = 1; k < z.size(); ++k) {
        for (std::size_t i = 1; i < auftraege; ++i) {
            auto& o = a[i];
            if (o[sa.Linie] != z[k][sz.Linie] || o[sa.Von] != z[k][sz.Von] || o[sa.Nach] != z[k][sz.Nach] ||
                o[sa.Ab] != z[k][sz.Ab] || o[sa.An] != z[k][sz.An])
                continue;
            if (sa.SubID >= 0 && sz.SubID >= 0 && o[sa.SubID] != z[k][sz.SubID]) continue;
            if (o[sa.SBE].empty() && o[sa.Normal].empty()) {
                o[sa.SBE] = z[k][sz.SBE];
                o[sa.Normal] = z[k][sz.Normal];
                z[k][sz.Checked] = "X";
            } else {
                warnungen.push_back("Fahrt-ID " + (sa.FrtID >= 0 ? o[sa.FrtID] : z[k][sz.FrtID]) +
                                    " hat bereits Zählwerte.");
            }
            break;
        }
    }
    return warnungen;
}

// The weight PRO_PER of order j; an error when it is no number (nothing is kept then).
bool GewichtLesen(const TTabelle& a, const TListenSpalten& s, std::size_t j, double& wert) {
    if (GleitkommazahlLesen(a[j][s.ProPer], wert)) return true;
    MyMessageDlg("PRO_PER in Zeile " + std::to_string(j + 1) + " der Aufträge-Liste ist keine Zahl: \"" +
                     a[j][s.ProPer] + "\". Es wurde nichts gespeichert.",
                 mdFehler, Knopf(mbOK), 0);
    return false;
}

// The sums of the sets of orders with the same key column (hour or time layer) and group number. Each
// order in row order whose sum column is empty and whose PRO_PER is not starts a set with every later order
// of its key and group: the sum of their PRO_PER goes into the sum column ges and the number of them with a
// count into gez of each. With hochrechnen the set's first order also gets SBE and NORMAL extrapolated to
// the set (the counted sum times the weight sum divided by the counted orders; "?" without any). False
// when a weight is no number.
bool SatzSummenBilden(TTabelle& a, const TListenSpalten& s, int schluessel, int ges, int gez,
                      bool hochrechnen) {
    const std::size_t auftraege = a.size();
    for (std::size_t i = 1; i < auftraege; ++i) {
        if (!a[i][ges].empty() || s.ProPer < 0 || a[i][s.ProPer].empty()) continue;
        double summe = 0, sbe = 0, normal = 0;
        int gezaehlt = 0;
        std::vector<std::size_t> satz;
        for (std::size_t j = i; j < auftraege; ++j) {
            if (a[j][schluessel] != a[i][schluessel] || a[j][s.Grp2] != a[i][s.Grp2]) continue;
            double w = 0;
            if (!GewichtLesen(a, s, j, w)) return false;
            summe += w;
            if (HatZaehlung(a[j][s.SBE])) {
                ++gezaehlt;
                sbe += Ganz(a[j][s.SBE]);
                normal += Ganz(a[j][s.Normal]);
            }
            satz.push_back(j);
        }
        for (const std::size_t j : satz) {
            a[j][ges] = ZahlAllgemeinText(summe);
            a[j][gez] = std::to_string(gezaehlt);
        }
        if (hochrechnen) {
            a[i][s.SbeZts] = gezaehlt <= 0 ? "?" : ZahlAllgemeinText(sbe * summe / gezaehlt);
            a[i][s.NrmZts] = gezaehlt <= 0 ? "?" : ZahlAllgemeinText(normal * summe / gezaehlt);
        }
    }
    return true;
}

// Every counted trip that is not checked becomes a new order with its FRTID (when the orders list has the
// column), line, stops, times, counts and PLANNR (when both lists have it).
void UngeordneteZaehlungenAnhaengen(TTabelle& a, const TListenSpalten& sa, const TTabelle& z,
                                    const TListenSpalten& sz) {
    for (std::size_t k = 1; k < z.size(); ++k) {
        if (z[k][sz.Checked] == "X") continue;
        std::vector<std::string> neu(a[0].size());
        if (sa.FrtID >= 0) neu[sa.FrtID] = z[k][sz.FrtID];
        neu[sa.Linie] = z[k][sz.Linie];
        neu[sa.Von] = z[k][sz.Von];
        neu[sa.Nach] = z[k][sz.Nach];
        neu[sa.Ab] = z[k][sz.Ab];
        neu[sa.An] = z[k][sz.An];
        neu[sa.SBE] = z[k][sz.SBE];
        neu[sa.Normal] = z[k][sz.Normal];
        if (sa.Plan >= 0 && sz.Plan >= 0) neu[sa.Plan] = z[k][sz.Plan];
        a.push_back(std::move(neu));
    }
}

}  // namespace

bool ZaehlungZuAuftraegenZuordnen(TCSVDocument& auftraegeDok, TCSVDocument& zaehlungDok) {
    TTabelle a = Lesen(auftraegeDok);
    TTabelle z = Lesen(zaehlungDok);
    if (a.empty()) a.emplace_back();
    if (z.empty()) z.emplace_back();
    if (!NotwendigeSpaltenVorhanden(a, z)) return false;

    for (const char* name : ErgebnisSpalten) SpalteAnhaengen(a, name);
    if (Spalte(a, "AQUIVGRP2") < 0) SpalteAnhaengen(a, "AQUIVGRP2");
    SpalteAnhaengen(z, "CHECKED");
    const TListenSpalten sa(a);
    const TListenSpalten sz(z);

    GruppenNummerieren(a, sa);
    const std::vector<std::string> warnungen = ZaehlungenEintragen(a, sa, z, sz);
    if (sa.Stunde >= 0 && !SatzSummenBilden(a, sa, sa.Stunde, sa.GesStd, sa.GezStd, false)) return false;
    if (sa.Schicht >= 0 && !SatzSummenBilden(a, sa, sa.Schicht, sa.GesZts, sa.GezZts, true)) return false;
    UngeordneteZaehlungenAnhaengen(a, sa, z, sz);
    for (const std::string& w : warnungen) MyMessageDlg(w, mdWarnung, Knopf(mbOK), 0);
    Schreiben(a, auftraegeDok);
    Schreiben(z, zaehlungDok);
    return true;
}
