/*
 * Works out, for each row of a day timetable plan, which transfer groups and which class a line
 * has at the row's stop under the transfer rules, and the scaled minutes into each group. It also
 * numbers texts so each text keeps one number. Abgleichen takes a snapshot of the rules, the
 * tables, the default minutes and the factor, and empties every cache except the text numbers when
 * the snapshot differs from the stored one. It must run before Zeile, Minuten or RegelKennungNr,
 * because those read the rules through FStand. Zeile fills a row's groups and class on first use.
 * MinutenLesen fills the four per-group minute slots, one at a time, when each is first asked for.
 */
#include "planner/methode_a/UmstiegsTafel.h"

#include <algorithm>

#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Tagesfahrplan.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/linien/Linien.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

namespace {

// Marks an FErlaubtNr slot as not yet worked out; text numbers start at 0, so -2 never collides
// with one.
constexpr int ErlaubtUnbekannt = -2;

// A rule's line list names the line by one of its keys (an empty key names nothing).
bool NenntEinenSchluessel(const TMyStringList& liste, const TUmsteigezeiten::TLinienSchluessel& schluessel) {
    // Empty keys are skipped, so an empty entry in the rule's list never counts as naming the
    // line.
    for (const std::string& s : schluessel)
        if (!s.empty() && liste.Contains(s)) return true;
    return false;
}

}  // namespace

// Builds a fresh snapshot each call; a source that is absent keeps the defaults (null pointer,
// count -1), so two calls that both lack it compare equal.
void TUmstiegsTafel::Abgleichen(const TPlanerUmgebung& umgebung, const TUmsteigezeiten* umsteigezeiten,
                                double faktor) {
    TStand stand;
    if (const TUmsteigezeiten* u = umsteigezeiten) {
        stand.Umsteigezeiten = u;
        // The rules' Stand is compared as well as their count, so an edit that leaves the number
        // of rules unchanged still empties the tafel.
        stand.UmsteigezeitenStand = u->Stand();
        stand.UmsteigezeitenAnzahl = u->Count();
    }
    if (umgebung.HStTabelle) {
        stand.HStTabelle = umgebung.HStTabelle;
        stand.HStTabelleAnzahl = umgebung.HStTabelle->Count();
    }
    if (umgebung.ExplizitUmsteigen) {
        stand.ExplizitUmsteigen = umgebung.ExplizitUmsteigen;
        stand.ExplizitUmsteigenAnzahl = umgebung.ExplizitUmsteigen->Count();
    }
    // The line list is the tafel's own member, not part of the environment, but a change of it or
    // of its count still empties the tafel.
    if (Linienliste) {
        stand.Linienliste = Linienliste;
        stand.LinienAnzahl = Linienliste->Count();
    }
    // Without advanced settings the default transfer time is 1 minute.
    stand.Standard = umgebung.Erweitert ? umgebung.Erweitert->StdUmsteigezeit : 1;
    stand.Faktor = faktor;
    // The defaulted operator== compares every pointer and value field by field; when all match,
    // the cached answers still hold.
    if (stand == FStand) return;
    Leeren();
    FStand = stand;
}

void TUmstiegsTafel::Leeren() {
    // Clearing FTabellen makes every TZeile reference handed out earlier dangle; FLeerungen counts
    // up so holders can notice.
    FTabellen.clear();
    // FTextNr, FTexte and FErlaubtNr are left alone, so numbers already stored elsewhere keep
    // their meaning.
    FKennungen.Leeren();
    FSchluessel.clear();
    ++FLeerungen;
}

TUmstiegsTafel::TZeile& TUmstiegsTafel::Zeile(const TPlanerUmgebung& umgebung,
                                              const std::shared_ptr<const TPlanTabelle>& tabelle,
                                              int varianteNr, int zeile) {
    // Keyed by raw address; a new entry has an empty weak_ptr, whose lock() never equals tabelle,
    // so it is always initialised below.
    TTabelle& t = FTabellen[tabelle.get()];
    // Another table at the same address (the one before is gone) starts afresh.
    if (t.Tabelle.lock() != tabelle || t.VarianteNr != varianteNr) {
        t.Tabelle = tabelle;
        t.VarianteNr = varianteNr;
        // Zeilen()+1 slots, so every row index from 0 up to Zeilen() can be used directly; a new
        // variant discards the previous variant's answers.
        t.Zeilen.assign(static_cast<std::size_t>(tabelle->Zeilen()) + 1, TZeile{});
    }
    TZeile& z = t.Zeilen[static_cast<std::size_t>(zeile)];
    if (z.Bekannt) return z;
    const TPlanTabelle& plan = *tabelle;
    const std::int32_t hst = plan.HSt(zeile);
    // The line comes from the plan, while the class below is worked out from varianteNr, the text
    // number the caller gives.
    z.LinieNr = TextNr(plan.Linie());
    z.GruppenNr.clear();
    for (const std::string& g : Gruppen(umgebung, hst, z.LinieNr, plan.VMittel()))
        z.GruppenNr.push_back(TextNr(g));
    z.KlasseNr = TextNr(Klasse(umgebung, hst, varianteNr, plan.VMittel()));
    // Four slots per group, one for each combination of search direction and half of the day, all
    // Unbekannt until MinutenLesen fills them.
    z.Minuten.assign(z.GruppenNr.size(), {Unbekannt, Unbekannt, Unbekannt, Unbekannt});
    z.Bekannt = true;
    return z;
}

int TUmstiegsTafel::MinutenLesen(const TPlanTabelle& plan, std::int32_t hst, TZeile& zeile, std::size_t gi,
                                 bool ankunft, int minuten) {
    // Turns minutes into HHMM; for example, 1510 minutes gives 25*100+10 = 2510.
    const int hhmm = static_cast<int>((static_cast<std::int64_t>(minuten) / 60) * 100 + minuten % 60);
    const bool nacht = TUmsteigezeit::IstNachtzeit(hhmm);
    // Slot 0 is departure by day, 1 departure at night, 2 arrival by day, 3 arrival at night.
    int& gemerkt = zeile.Minuten[gi][(ankunft ? 2 : 0) + (nacht ? 1 : 0)];
    const TUmsteigezeiten* regeln = FStand.Umsteigezeiten;
    const std::string& g = Text(zeile.GruppenNr[gi]);
    // Without rules, or for a '$' group, KeinUmstieg is stored in the slot, so later asks are
    // answered without reaching this code again.
    if (!regeln || g.starts_with('$')) {
        gemerkt = KeinUmstieg;
        return gemerkt;
    }
    const std::int32_t standard = FStand.Standard;
    const double faktor = FStand.Faktor;
    const auto& gruppe = Schluessel(zeile.GruppenNr[gi], 0);
    const auto& linie = Schluessel(zeile.LinieNr, plan.VMittel());
    // An arrival search swaps the two sides: the group is the side changed from and the plan's
    // line the side changed to, and the key arrays are swapped to match.
    gemerkt =
        (ankunft ? regeln->Umsteigezeit({hst, g, plan.Linie(), 0, plan.VMittel(), hhmm, 0, standard, faktor},
                                        gruppe, linie)
                 : regeln->Umsteigezeit({hst, plan.Linie(), g, plan.VMittel(), 0, hhmm, 0, standard, faktor},
                                        linie, gruppe))
            .SkalierteMinuten;
    return gemerkt;
}

const std::array<std::string, 3>& TUmstiegsTafel::Schluessel(int textNr, int verkehrsmittel) {
    // The text number goes in the upper 32 bits and the mode in the lower 32; casting through
    // uint32 stops a negative value from spreading its sign bits. For example, 5 and 3 give
    // 0x0000000500000003.
    const std::uint64_t schluessel = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(textNr)) << 32) |
                                     static_cast<std::uint32_t>(verkehrsmittel);
    // Keys are computed only on first use; std::unordered_map values do not move, so the returned
    // reference holds until Leeren.
    const auto [eintrag, neu] = FSchluessel.try_emplace(schluessel);
    if (neu) eintrag->second = TUmsteigezeiten::LinienSchluessel(Text(textNr), verkehrsmittel);
    return eintrag->second;
}

TZahlenSchluessel TUmstiegsTafel::KennungSchluessel(std::int32_t hst, int klasseNr, int vmAn, int abNr,
                                                    int vmAb) {
    // The key packs stop and class into one word, arriving mode and boarding variant into another,
    // and boarding mode into the third.
    const auto paar = [](int a, int b) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
               static_cast<std::uint32_t>(b);
    };
    return {paar(hst, klasseNr), paar(vmAn, abNr), static_cast<std::uint32_t>(vmAb)};
}

int TUmstiegsTafel::RegelKennungNr(std::int32_t hst, int klasseNr, const std::string& linie, int vmAn,
                                   int abVarianteNr, int vmAb) {
    const TZahlenSchluessel schluessel = KennungSchluessel(hst, klasseNr, vmAn, abVarianteNr, vmAb);
    // The line text is not part of the key, so the first answer stored for a key is returned for
    // any later linie.
    if (const int* bekannt = FKennungen.Finden(schluessel)) return *bekannt;
    const TUmsteigezeiten* regeln = FStand.Umsteigezeiten;
    // Without rules the answer is "M*" when boarding a footpath and "**" otherwise, the same
    // catch-all groups that Gruppen adds.
    const int nr = TextNr(regeln ? regeln->UmsteigeRegelKennung(hst, linie, Text(abVarianteNr), vmAn, vmAb)
                                 : std::string(vmAb == vmFussweg ? "M*" : "**"));
    *FKennungen.Holen(schluessel).first = nr;
    return nr;
}

int TUmstiegsTafel::TextNr(const std::string& text) {
    // A new text gets the current count as its number, so numbers run 0, 1, 2 in order of first
    // sight; a repeated text keeps its old number.
    const auto [eintrag, neu] = FTextNr.emplace(text, static_cast<int>(FTextNr.size()));
    // Stores a pointer to the map's own key, which stays put because std::unordered_map nodes
    // never move.
    if (neu) FTexte.push_back(&eintrag->first);
    return eintrag->second;
}

int TUmstiegsTafel::ErlaubtNr(int kontextNr) {
    const auto nr = static_cast<std::size_t>(kontextNr);
    // Grows the table to the current number of texts, filling with -2; a kontextNr below
    // FTexte.size() is then always in range.
    if (FErlaubtNr.size() <= nr) FErlaubtNr.resize(FTexte.size(), ErlaubtUnbekannt);
    if (FErlaubtNr[nr] == ErlaubtUnbekannt) {
        const std::string& text = Text(kontextNr);
        // The part before the first '~', or the whole text when there is none; for example "**~12"
        // gives the number of "**". TextNr may add a text, and a later call grows the table for
        // it.
        const int erlaubt = TextNr(text.substr(0, text.find('~')));
        FErlaubtNr[nr] = erlaubt;
    }
    return FErlaubtNr[nr];
}

std::string TUmstiegsTafel::Klasse(const TPlanerUmgebung& umgebung, std::int32_t hst, int linieNr,
                                   int verkehrsmittel) {
    const std::string& linie = Text(linieNr);
    bool eigen = false;
    if (umgebung.ExplizitUmsteigen) {
        // Explicit transfers are matched on the line name without its direction letter, and the
        // loop stops at the first one that names it.
        const std::string ohneRichtung = LinieOhneRichtung(linie);
        for (int i = 0; i < umgebung.ExplizitUmsteigen->Count() && !eigen; ++i)
            eigen = umgebung.ExplizitUmsteigen->Items(i)->LINIEN.Contains(ohneRichtung);
    }
    if (eigen) return "=" + linie;
    // Otherwise the transfer rules of the stop that name the line, and on which side: two lines the same
    // rules name the same way give the same groups and transfer times.
    std::string klasse = verkehrsmittel == vmFussweg ? "M" : "-";
    if (const TUmsteigezeiten* u = FStand.Umsteigezeiten) {
        const TUmsteigezeiten::TLinienSchluessel& schluessel = Schluessel(linieNr, verkehrsmittel);
        // Fills the reused FRegeln buffer with the stop's rules, each paired with the index used
        // in the class text.
        u->RegelnAnHSt(hst, FRegeln);
        for (const auto& [i, regel] : FRegeln) {
            if (NenntEinenSchluessel(regel->LIN1, schluessel)) klasse += std::to_string(i) + "a";
            if (NenntEinenSchluessel(regel->LIN2, schluessel)) klasse += std::to_string(i) + "b";
        }
    }
    return klasse;
}

std::vector<std::string> TUmstiegsTafel::Gruppen(const TPlanerUmgebung& umgebung, std::int32_t hst,
                                                 int linieNr, int verkehrsmittel) {
    std::vector<std::string> gruppen;
    // Keeps only the first occurrence of each group, so a group named by several rules appears
    // once.
    auto dazu = [&gruppen](const std::string& g) {
        if (std::find(gruppen.begin(), gruppen.end(), g) == gruppen.end()) gruppen.push_back(g);
    };
    if (const TUmsteigezeiten* u = FStand.Umsteigezeiten) {
        const TUmsteigezeiten::TLinienSchluessel& schluessel = Schluessel(linieNr, verkehrsmittel);
        u->RegelnAnHSt(hst, FRegeln);
        for (const auto& [i, regel] : FRegeln) {
            // A line on one side of a rule gets every name on the other side of that rule as a
            // group.
            if (NenntEinenSchluessel(regel->LIN1, schluessel))
                for (int j = 0; j < regel->LIN2.Count(); ++j) dazu(regel->LIN2[j]);
            if (NenntEinenSchluessel(regel->LIN2, schluessel))
                for (int j = 0; j < regel->LIN1.Count(); ++j) dazu(regel->LIN1[j]);
        }
    }
    if (const THStTabEintrag* eintrag =
            umgebung.HStTabelle ? umgebung.HStTabelle->FindEintrag(hst) : nullptr) {
        // "M*" is added once when any line listed at the stop is a footpath.
        for (int i = 0; i < eintrag->Linien.Count(); ++i)
            if (eintrag->Linien.Items(i)->Verkehrsmittel == vmFussweg) {
                dazu("M*");
                break;
            }
    }
    // The catch-all "**" is added for every stop and line.
    dazu("**");
    // Sorting fixes the order, so a group keeps the same index in GruppenNr for equal inputs.
    std::sort(gruppen.begin(), gruppen.end());
    // A pattern stands for its lines except those named on their own.
    std::vector<std::string> ergebnis = gruppen;
    // Each pattern gets every other group appended from the sorted list; for example,
    // {"**","12","M*"} becomes "**~12~M*", "12" and "M*~**~12".
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        if (gruppen[i].find('*') == std::string::npos) continue;
        for (std::size_t j = 0; j < gruppen.size(); ++j)
            if (j != i) ergebnis[i] += "~" + gruppen[j];
    }
    return ergebnis;
}

std::shared_ptr<TUmstiegsTafel> NeueUmstiegsTafel() {
    return std::make_shared<TUmstiegsTafel>();
}
