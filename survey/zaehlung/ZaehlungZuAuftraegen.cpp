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

}  // namespace

bool ZaehlungZuAuftraegenZuordnen(TCSVDocument& auftraegeDok, TCSVDocument& zaehlungDok) {
    TTabelle a = Lesen(auftraegeDok);
    TTabelle z = Lesen(zaehlungDok);
    if (a.empty()) a.emplace_back();
    if (z.empty()) z.emplace_back();
    const auto fehlt = [](const char* liste) {
        MyMessageDlg(std::string("Eine notwendige Spalte fehlt in ") + liste + ".", mdFehler, Knopf(mbOK), 0);
        return false;
    };
    for (const char* name : {"LINIE", "VON", "NACH", "ABZEIT", "ANZEIT", "AQUIVGRP"})
        if (Spalte(a, name) < 0) return fehlt("Aufträge-Liste");
    for (const char* name : {"LINIE", "FRTID", "VON", "NACH", "ABZEIT", "ANZEIT", "SBE", "NORMAL"})
        if (Spalte(z, name) < 0) return fehlt("Zählungs-Liste");

    for (const char* name : ErgebnisSpalten) SpalteAnhaengen(a, name);
    if (Spalte(a, "AQUIVGRP2") < 0) SpalteAnhaengen(a, "AQUIVGRP2");
    SpalteAnhaengen(z, "CHECKED");
    const int aLinie = Spalte(a, "LINIE"), aFrtID = Spalte(a, "FRTID"), aSubID = Spalte(a, "SUBID");
    const int aVon = Spalte(a, "VON"), aNach = Spalte(a, "NACH"), aAb = Spalte(a, "ABZEIT"), aAn = Spalte(a, "ANZEIT");
    const int aPlan = Spalte(a, "PLANNR"), aProPer = Spalte(a, "PRO_PER"), aGrp = Spalte(a, "AQUIVGRP");
    const int aGrp2 = Spalte(a, "AQUIVGRP2"), aStunde = Spalte(a, "STUNDE"), aSchicht = Spalte(a, "ZSCHICHTEXT");
    const int aSBE = Spalte(a, "SBE"), aNormal = Spalte(a, "NORMAL");
    const int aGesStd = Spalte(a, "GES_PRO_STD"), aGezStd = Spalte(a, "GEZ_PRO_STD");
    const int aGesZts = Spalte(a, "GES_PRO_ZTS"), aGezZts = Spalte(a, "GEZ_PRO_ZTS");
    const int aSbeZts = Spalte(a, "SBE_PRO_ZTS"), aNrmZts = Spalte(a, "NRM_PRO_ZTS");
    const int zLinie = Spalte(z, "LINIE"), zFrtID = Spalte(z, "FRTID"), zSubID = Spalte(z, "SUBID");
    const int zVon = Spalte(z, "VON"), zNach = Spalte(z, "NACH"), zAb = Spalte(z, "ABZEIT"), zAn = Spalte(z, "ANZEIT");
    const int zSBE = Spalte(z, "SBE"), zNormal = Spalte(z, "NORMAL"), zPlan = Spalte(z, "PLANNR");
    const int zChecked = Spalte(z, "CHECKED");
    const std::size_t auftraege = a.size();

    // Group numbers per line and group.
    for (std::size_t i = 1; i < auftraege; ++i) a[i][aGrp2].clear();
    int zaehler = 1000;
    for (std::size_t i = 1; i < auftraege; ++i) {
        if (!a[i][aGrp2].empty()) continue;
        const std::string nummer = std::to_string(++zaehler);
        for (std::size_t j = i; j < auftraege; ++j)
            if (a[j][aLinie] == a[i][aLinie] && a[j][aGrp] == a[i][aGrp]) a[j][aGrp2] = nummer;
    }

    // Counts into the first order of their key.
    std::vector<std::string> warnungen;
    for (std::size_t k = 1; k < z.size(); ++k) {
        for (std::size_t i = 1; i < auftraege; ++i) {
            auto& o = a[i];
            if (o[aLinie] != z[k][zLinie] || o[aVon] != z[k][zVon] || o[aNach] != z[k][zNach] ||
                o[aAb] != z[k][zAb] || o[aAn] != z[k][zAn])
                continue;
            if (aSubID >= 0 && zSubID >= 0 && o[aSubID] != z[k][zSubID]) continue;
            if (o[aSBE].empty() && o[aNormal].empty()) {
                o[aSBE] = z[k][zSBE];
                o[aNormal] = z[k][zNormal];
                z[k][zChecked] = "X";
            } else {
                warnungen.push_back("Fahrt-ID " + (aFrtID >= 0 ? o[aFrtID] : z[k][zFrtID]) +
                                    " hat bereits Zählwerte.");
            }
            break;
        }
    }

    // The weights of the sets; a weight that is no number stops before anything is kept.
    const auto gewicht = [&](std::size_t j, double& wert) {
        if (GleitkommazahlLesen(a[j][aProPer], wert)) return true;
        MyMessageDlg("PRO_PER in Zeile " + std::to_string(j + 1) + " der Aufträge-Liste ist keine Zahl: \"" +
                         a[j][aProPer] + "\". Es wurde nichts gespeichert.",
                     mdFehler, Knopf(mbOK), 0);
        return false;
    };
    const auto summen = [&](int schluessel, int ges, int gez, bool hochrechnen) {
        for (std::size_t i = 1; i < auftraege; ++i) {
            if (!a[i][ges].empty() || aProPer < 0 || a[i][aProPer].empty()) continue;
            double summe = 0, sbe = 0, normal = 0;
            int gezaehlt = 0;
            std::vector<std::size_t> satz;
            for (std::size_t j = i; j < auftraege; ++j) {
                if (a[j][schluessel] != a[i][schluessel] || a[j][aGrp2] != a[i][aGrp2]) continue;
                double w = 0;
                if (!gewicht(j, w)) return false;
                summe += w;
                if (HatZaehlung(a[j][aSBE])) {
                    ++gezaehlt;
                    sbe += Ganz(a[j][aSBE]);
                    normal += Ganz(a[j][aNormal]);
                }
                satz.push_back(j);
            }
            for (const std::size_t j : satz) {
                a[j][ges] = ZahlAllgemeinText(summe);
                a[j][gez] = std::to_string(gezaehlt);
            }
            if (hochrechnen) {
                a[i][aSbeZts] = gezaehlt <= 0 ? "?" : ZahlAllgemeinText(sbe * summe / gezaehlt);
                a[i][aNrmZts] = gezaehlt <= 0 ? "?" : ZahlAllgemeinText(normal * summe / gezaehlt);
            }
        }
        return true;
    };
    if (aStunde >= 0 && !summen(aStunde, aGesStd, aGezStd, false)) return false;
    if (aSchicht >= 0 && !summen(aSchicht, aGesZts, aGezZts, true)) return false;

    // Counted trips without an order.
    for (std::size_t k = 1; k < z.size(); ++k) {
        if (z[k][zChecked] == "X") continue;
        std::vector<std::string> neu(a[0].size());
        if (aFrtID >= 0) neu[aFrtID] = z[k][zFrtID];
        neu[aLinie] = z[k][zLinie];
        neu[aVon] = z[k][zVon];
        neu[aNach] = z[k][zNach];
        neu[aAb] = z[k][zAb];
        neu[aAn] = z[k][zAn];
        neu[aSBE] = z[k][zSBE];
        neu[aNormal] = z[k][zNormal];
        if (aPlan >= 0 && zPlan >= 0) neu[aPlan] = z[k][zPlan];
        a.push_back(std::move(neu));
    }
    for (const std::string& w : warnungen) MyMessageDlg(w, mdWarnung, Knopf(mbOK), 0);
    Schreiben(a, auftraegeDok);
    Schreiben(z, zaehlungDok);
    return true;
}
