/*
 * Holds the state behind the journey-list window: two journey lists, a pointer to the one shown,
 * the selected index AktFahrt and the press position of a mark click. Moves, sorting, mark
 * toggles, copying and removal all work on FahrtenAktuell. Whenever the kept list changes,
 * EwigeListeGeaendert writes it to its file. The query methods derive row texts, the comparison
 * text, the flag letters and the enabled commands from the list shown and AktFahrt; the window
 * calls them again after each change.
 */
#include "shell/fahrt/FahrtenAusgabe.h"

#include <algorithm>
#include <cmath>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/FahrtZeile.h"
#include "planner/fahrt/FahrtenSammlung.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Linien.h"

namespace {


// The comparisons below subtract the results of this conversion, not the raw hhmm values.
int Minuten(int hhmm) { return HHMMZuMinuten(hhmm); }

// A journey without legs gives 0 for both its departure and its arrival, so the callers need no
// special case.
int Abfahrt(const TFahrt& f) { return f.TeilFahrten.Count() > 0 ? f.TeilFahrten.GetItem(0)->TFStartzeit : 0; }
int Ankunft(const TFahrt& f) {
    return f.TeilFahrten.Count() > 0 ? f.TeilFahrten.GetItem(f.TeilFahrten.Count() - 1)->TFZielzeit : 0;
}

// " Fahrzeit" and how the travel time compares.
std::string FahrzeitVergleich(int d0, int d1) {
    std::string t = " Fahrzeit";
    if (d0 < d1) return t + " " + std::to_string(d1 - d0) + " min länger.";
    if (d0 == d1) return t + "en sind gleich.";
    return t + " " + std::to_string(d0 - d1) + " min kürzer.";
}

}  // namespace

// The search result is shown first. The default writer saves the journey box under the given name;
// tests replace EwigeListeSchreiben so that no file is written.
TFahrtenAusgabe::TFahrtenAusgabe(const TPlanerUmgebung& umgebung)
    : FahrtenAktuell(&FahrtenSuchergebnis), FUmgebung(umgebung) {
    FahrtenSuchergebnis.SetCapacity(900);
    FahrtenEwigeListe.SetCapacity(5);
    EwigeListeSchreiben = [](TFahrten& fahrten, const std::string& name) {
        // The name is kept in the settings by the window when it closes.
        return fahrten.Speichern(name, nullptr);
    };
}

// Switching lists resets the selection, because AktFahrt indexes whichever list FahrtenAktuell
// points to.
void TFahrtenAusgabe::ListeWaehlen(bool ewigeListe) {
    EwigeListeAktiv = ewigeListe;
    FahrtenAktuell = ewigeListe ? &FahrtenEwigeListe : &FahrtenSuchergebnis;
    Listenname = ewigeListe ? "Ewige Liste" : "Suchergebnis";
    NachSucheWaehlen();
}

int TFahrtenAusgabe::ErsteNichtGesperrte() const {
    for (int i = 0; i < FahrtenAktuell->Count(); ++i) {
        const TFahrt* f = FahrtenAktuell->GetItem(i);
        if (f && !f->IstGesperrt()) return i;
    }
    // When every journey is locked, or the list is empty, the first row is selected anyway.
    return 0;
}

void TFahrtenAusgabe::NachSucheWaehlen() { AktFahrt = ErsteNichtGesperrte(); }

void TFahrtenAusgabe::AlleMarkieren() {
    for (int i = 0; i < FahrtenAktuell->Count(); ++i)
        if (TFahrt* f = FahrtenAktuell->GetItem(i)) f->FahrtDaten.Flags |= FahrtFlagSammlung;
    if (EwigeListeAktiv) EwigeListeGeaendert();
}

bool TFahrtenAusgabe::Besser() {
    // While Beschaeftigt is set, the selection stays where it is.
    if (Beschaeftigt || AktFahrt <= 0) return false;
    --AktFahrt;
    return true;
}

bool TFahrtenAusgabe::Schlechter() {
    if (Beschaeftigt || AktFahrt + 1 >= Anzahl()) return false;
    ++AktFahrt;
    return true;
}

void TFahrtenAusgabe::Beste() { AktFahrt = 0; }

bool TFahrtenAusgabe::MehrUmstZeitFahrtWaehlen() {
    if (MehrUmstZeitStrecke.Anzahl() == 0) return false;
    const int i = FahrtenAktuell->StreckeSuchen(MehrUmstZeitStrecke);
    // The route is used only once: it is cleared whether or not a journey matched, so a later
    // search does not jump again.
    MehrUmstZeitStrecke.Clear();
    if (i < 0) return false;
    AktFahrt = i;
    return true;
}

// std::max keeps the index at 0 for an empty list instead of -1.
void TFahrtenAusgabe::Schlechteste() { AktFahrt = std::max(0, Anzahl() - 1); }

std::uint8_t TFahrtenAusgabe::AbfahrtSortModus() const {
    return Chronologisch ? TFahrten::NachAbfahrtAufsteigend : TFahrten::NachAbfahrt;
}

// A time-range search sorts in ascending departure order; any other search uses the plain
// departure mode.
void TFahrtenAusgabe::Sortieren(std::uint8_t modus) {
    if (Fahrtwunsch) {
        FahrtenAktuell->Sort(modus, *Fahrtwunsch, false);
    } else {
        // Before the first search (the kept list shown) the sort has no request: departure time kind.
        const TFahrtwunsch ersatz(&FUmgebung);
        FahrtenAktuell->Sort(modus, ersatz, false);
    }
    // Only the mobility mode sets MobilitaetsSortierung; other modes leave it as it is. Forgetting
    // the shown journey makes the window refresh its detail.
    if (modus == TFahrten::NachMobilitaet) {
        MobilitaetsSortierung = true;
        AngezeigteFahrtKennung = 0;
    }
    AktFahrt = 0;
    // A re-sorted kept list is written again, so its order on disk follows the display.
    if (EwigeListeAktiv) EwigeListeGeaendert();
}

void TFahrtenAusgabe::NeuSortieren() { Sortieren(FahrtenAktuell->SortModus); }

// x positions 1 to 16 hit the green mark and 18 to 33 the red one. Both 17 and anything past 33
// hit no mark.
int TFahrtenAusgabe::MarkenSpalte(int x) {
    if (x >= 1 && x <= 16) return MarkeSammlung;
    if (x >= 18 && x <= 33) return MarkeSperre;
    return MarkeKeine;
}

bool TFahrtenAusgabe::FlagUmschalten(int i, std::int32_t flag) {
    TFahrt* f = i >= 0 && i < Anzahl() ? FahrtenAktuell->GetItem(i) : nullptr;
    if (!f) return false;
    // XOR toggles the bit, so calling this twice with the same flag restores the journey.
    f->FahrtDaten.Flags ^= flag;
    if (EwigeListeAktiv) EwigeListeGeaendert();
    return true;
}

void TFahrtenAusgabe::MarkeDruecken(int zeile, int x) {
    FMarkeZeile = zeile;
    FMarkeSpalte = MarkenSpalte(x);
}

bool TFahrtenAusgabe::MarkeLoslassen(int zeile, int x) {
    const int spalte = MarkenSpalte(x);
    // A click counts only when press and release land on the same row and the same mark column.
    // For example, a press at row 3, x 5 and a release at row 3, x 20 toggle nothing. The press
    // state is reset in every case, so a second release without a press does nothing.
    const bool gleich = zeile == FMarkeZeile && spalte == FMarkeSpalte && spalte != MarkeKeine;
    FMarkeZeile = -1;
    FMarkeSpalte = MarkeKeine;
    if (!gleich) return false;
    return FlagUmschalten(zeile, spalte == MarkeSammlung ? FahrtFlagSammlung : FahrtFlagGesperrt);
}

TFahrt* TFahrtenAusgabe::Aktuelle() const {
    return AktFahrt >= 0 && AktFahrt < Anzahl() ? FahrtenAktuell->GetItem(AktFahrt) : nullptr;
}

void TFahrtenAusgabe::AktFahrtBegrenzen() { AktFahrt = std::clamp(AktFahrt, 0, std::max(0, Anzahl() - 1)); }

TFahrtenZeile TFahrtenAusgabe::Zeile(int i, bool mobilitaetsHinweise) const {
    TFahrtenZeile z;
    const TFahrt* f = i >= 0 && i < Anzahl() ? FahrtenAktuell->GetItem(i) : nullptr;
    // Past the end of the list the row stays empty. A journey without legs gets only its number
    // and marks.
    if (!f) return z;
    const bool din = FUmgebung.Grundeinstellungen && FUmgebung.Grundeinstellungen->UhrzeitNachDIN5008;
    z.Sammlung = (f->FahrtDaten.Flags & FahrtFlagSammlung) != 0;
    z.Gesperrt = (f->FahrtDaten.Flags & FahrtFlagGesperrt) != 0;
    z.Nummer = std::to_string(i + 1) + ".";
    if (f->TeilFahrten.Count() == 0) return z;
    z.Abfahrt = UhrzeitZuText(Abfahrt(*f), true, din);
    for (int t = 0; t < f->TeilFahrten.Count(); ++t) {
        const TTeilFahrt* tf = f->TeilFahrten.GetItem(t);
        if (!tf) continue;
        // A leg that goes on in the vehicle of the one before is part of its ride.
        if (BleibtImFahrzeug(f->TeilFahrten, t)) continue;
        TFahrtenZeile::TLinie l;
        // Footpaths show "Fuß" in place of a line text.
        l.Text = tf->VMittel() == vmFussweg ? "Fuß" : tf->LinienText();
        const std::string& attributLinie = tf->TFFahrtAttribute.Linie;
        // The attribute line is used for the colour lookup only when the line list knows it;
        // otherwise the leg's line key is used.
        l.Linie = !attributLinie.empty() && Linienliste && Linienliste->Contains(attributLinie) ? attributLinie
                                                                                                 : tf->TFLinie;
        z.Linien.push_back(l);
    }
    z.Ankunft = UhrzeitZuText(Ankunft(*f), true, din);
    z.Fahrzeit = "(" + HHMMZuText(f->FahrtDaten.Fahrzeit) + ")";
    // The wheelchair symbol needs a journey with no non-step-free stop. It shows only when hints
    // are on or the list has been sorted by mobility.
    z.Rollstuhl = f->FahrtDaten.NichtMobAnz == 0 && (mobilitaetsHinweise || MobilitaetsSortierung);
    return z;
}

int TFahrtenAusgabe::LinienSpalten() const {
    // Without a current list there are 0 columns.
    return FahrtenAktuell ? FahrtenAktuell->MaxGezeigteTeilFahrten : 0;
}

std::string TFahrtenAusgabe::FlagText() const {
    const TFahrt* f = Aktuelle();
    if (!f) return {};
    const std::int32_t flags = f->FahrtDaten.Flags;
    std::string t;
    if (flags & FahrtFlagSammlung) t += "M";
    if (flags & FahrtFlagMarkiert) t += "X";
    if (flags & FahrtFlagKopiert) t += "E";
    if (flags & FahrtFlagGesperrt) t += "S";
    return t;
}

std::string TFahrtenAusgabe::Vergleichstext() const {
    const TFahrt* f = Aktuelle();
    const TFahrt* beste = Anzahl() > 0 ? FahrtenAktuell->GetItem(0) : nullptr;
    if (!f || !beste) return {};
    const std::uint8_t modus = FahrtenAktuell->SortModus;
    // In mobility order the text counts the stops that are not step-free, whichever journey is
    // selected.
    if (modus == TFahrten::NachMobilitaet) {
        const int n = f->FahrtDaten.NichtMobAnz;
        if (n == 0) return "Alle Haltestellen sind behindertenfreundlich.";
        if (n == 1) return "1 Haltestelle ist nicht behindertenfreundlich.";
        return std::to_string(n) + " Haltestellen sind " + "nicht behindertenfreundlich.";
    }
    // The time comparisons are against journey 0, so the top journey itself gets no text.
    if (AktFahrt == 0) return {};
    const int a = Minuten(Abfahrt(*beste)), b = Minuten(Ankunft(*beste));
    const int c = Minuten(Abfahrt(*f)), d = Minuten(Ankunft(*f));
    const int d0 = b - a, d1 = d - c;
    switch (modus) {
        case TFahrten::NachAbfahrt: {
            const std::string w = Chronologisch ? "spätest" : "best";
            std::string t = c == a ? "Abfahrt zeitgleich mit " + w + "er Fahrt."
                                   : "Abfahrt " + std::to_string(a - c) + " min früher als bei " + w + "er Fahrt.";
            return t + FahrzeitVergleich(d0, d1);
        }
        // For example, a best journey arriving 8:00 and this one at 8:15 give "Ankunft 15 min
        // später als bei bester Fahrt." plus the travel-time part.
        case TFahrten::NachAnkunft: {
            const std::string w = Chronologisch ? "frühest" : "best";
            std::string t = d == b ? "Ankunft zeitgleich mit " + w + "er Fahrt."
                                   : "Ankunft " + std::to_string(d - b) + " min später als bei " + w + "er Fahrt.";
            return t + FahrzeitVergleich(d0, d1);
        }
        case TFahrten::NachFahrzeit: {
            const std::string w = Chronologisch ? "kürzest" : "best";
            if (d0 == d1) return "Fahrzeit wie bei " + w + "er Fahrt. ";
            return "Fahrzeit " + std::to_string(d1 - d0) + " min länger als bei " + w + "er Fahrt.";
        }
        // Other sort modes have no comparison text.
        default:
            return {};
    }
}

std::string TFahrtenAusgabe::ListenText() const {
    if (!EwigeListeAktiv) return {};
    const int n = Anzahl();
    // Gives "Ewige Liste (1 Fahrt)" for one journey and "Ewige Liste (3 Fahrten)" for three.
    return Listenname + (n == 1 ? std::string(" (1 Fahrt)") : " (" + std::to_string(n) + " Fahrten)");
}

TFahrtenAusgabeBefehle TFahrtenAusgabe::Befehle() const {
    TFahrtenAusgabeBefehle b;
    const int n = Anzahl();
    b.Loeschen = n > 0;
    b.InEwigeListe = n > 0 && !EwigeListeAktiv;
    b.Besser = AktFahrt > 0;
    b.Schlechter = AktFahrt + 1 < n;
    b.TelviraSichtbar = TelviraAusgabe;
    if (Fahrtwunsch) {
        const bool ankunftsSuche = Fahrtwunsch->ZeitArt == TFahrtwunsch::ZeitArtAnkunft;
        // These two XORs enable exactly one of the sort commands. A departure search not in
        // chronological order enables "Nach Ankunftszeit", an arrival search enables "Nach
        // Abfahrtszeit", and Chronologisch swaps them.
        b.NachAbfahrt = ankunftsSuche != Chronologisch;
        b.NachAnkunft = !ankunftsSuche != Chronologisch;
        // A calendar date of today or earlier.
        const TFahrttag& tag = Fahrtwunsch->Fahrttag;
        // Flooring both TDateTime values compares whole days only, so any time today still counts.
        // A search by day type only, or one without a date, never enables the command.
        b.Traveltainer = !tag.NurTagesart && tag.Datum > 0 && std::floor(tag.Datum) <= std::floor(JetztDatumZeit());
    }
    // Any single marked journey enables the collection commands.
    for (int i = 0; i < n; ++i) {
        const TFahrt* f = FahrtenAktuell->GetItem(i);
        if (f && (f->FahrtDaten.Flags & FahrtFlagSammlung)) b.Sammlung = true;
    }
    if (const TFahrt* f = Aktuelle()) {
        const TTarifDaten& tarif = f->Tarifdaten;
        b.TarifEinzel = tarif.EinzelTarifDaten.Preisbereich != 0 && tarif.EinzelTarifDaten.Preisbereich != 13;
        b.TarifZeit = tarif.ZeitTarifDaten.TarifzonenAnzahl != 0;
        b.Streckentarifierung = tarif.EinzelTarifDaten.Preisbereich != 0 || tarif.ZeitTarifDaten.TarifzonenAnzahl != 0 ||
                                tarif.SchulerTarifDaten.SchulerkartenArt != 0;
        b.Entfernungsstatistik = f->Distanz > 0;
        b.Linienverlauf = f->HatKoordinaten() || f->Distanz > 0;
        b.Markieren = b.Sperren = true;
        b.MarkierenHaken = (f->FahrtDaten.Flags & FahrtFlagSammlung) != 0;
        b.SperrenHaken = (f->FahrtDaten.Flags & FahrtFlagGesperrt) != 0;
    }
    return b;
}

void TFahrtenAusgabe::EwigeListeLaden() {
    // Without extended settings the reader gets an empty file name.
    FahrtenEwigeListe.Laden(FUmgebung.Erweitert ? FUmgebung.Erweitert->EwigeListeDateiname : std::string(),
                            FUmgebung.Haltestellen);
}

void TFahrtenAusgabe::EwigeListeGeaendert() {
    // Without a writer or extended settings the change is not written.
    if (!EwigeListeSchreiben || !FUmgebung.Erweitert) return;
    // Without a file name the list is written when the window closes, where the save dialog asks for one.
    const std::string& name = FUmgebung.Erweitert->EwigeListeDateiname;
    if (name.empty()) return;
    EwigeListeSchreiben(FahrtenEwigeListe, name);
}

bool TFahrtenAusgabe::EwigeListeEnthaelt(const TFahrt& fahrt) const {
    for (int i = 0; i < FahrtenEwigeListe.Count(); ++i) {
        const TFahrt* f = FahrtenEwigeListe.GetItem(i);
        // The checksum is compared first as a quick filter; GleicheFahrt settles it.
        if (f && f->FahrtDaten.CheckSum == fahrt.FahrtDaten.CheckSum && f->GleicheFahrt(fahrt)) return true;
    }
    return false;
}

bool TFahrtenAusgabe::InEwigeListeKopieren() {
    TFahrt* f = Aktuelle();
    if (!f) return false;
    if (EwigeListeEnthaelt(*f) &&
        MyMessageDlg("Diese Fahrt ist bereits in der \"Ewigen Liste\" enthalten.\rSoll sie nochmals hinein kopiert "
                     "werden?",
                     mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return false;
    // The copy starts without flags, so marks and locks of the search result do not carry over.
    std::unique_ptr<TFahrt> kopie = f->Clone();
    kopie->FahrtDaten.Flags = 0;
    FahrtenEwigeListe.Add(std::move(kopie));
    // The column count is recomputed, since the new journey may have more legs than any before.
    FahrtenEwigeListe.MaxTeilFahrtenBerechnen();
    // The "E" flag marks the original only when it comes from the search result.
    if (!EwigeListeAktiv) f->FahrtDaten.Flags |= FahrtFlagKopiert;
    EwigeListeGeaendert();
    return true;
}

std::string TFahrtenAusgabe::LoeschenFrage() const {
    return "Soll die angezeigte Verbindung aus der Liste \"" + Listenname + "\" entfernt werden?";
}

bool TFahrtenAusgabe::LoeschenFragen() const {
    return MyMessageDlg(LoeschenFrage(), mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) == mrYes;
}

bool TFahrtenAusgabe::AktuelleEntfernen() {
    if (!Aktuelle()) return false;
    FahrtenAktuell->FreeAndDelete(AktFahrt);
    FahrtenAktuell->MaxTeilFahrtenBerechnen();
    // For example, removing journey 4 of 5 leaves 4 journeys, so AktFahrt moves to 3. Removing the
    // only journey leaves 0.
    if (AktFahrt >= Anzahl()) AktFahrt = std::max(0, AktFahrt - 1);
    AngezeigteFahrtKennung = 0;
    if (EwigeListeAktiv) EwigeListeGeaendert();
    return true;
}

std::unique_ptr<TFahrtenSammlung> TFahrtenAusgabe::Sammlung(bool mitAbfahrtszeiten) const {
    auto sammlung = std::make_unique<TFahrtenSammlung>();
    for (int i = 0; i < Anzahl(); ++i) {
        const TFahrt* f = FahrtenAktuell->GetItem(i);
        // The copies keep the list order and the current flags.
        if (f && (f->FahrtDaten.Flags & FahrtFlagSammlung)) sammlung->Fahrten.Add(f->Clone());
    }
    // With no marked journey, no collection is built.
    if (sammlung->Fahrten.Count() == 0) return nullptr;
    sammlung->Fahrten.MaxTeilFahrtenBerechnen();
    sammlung->MitAbfahrtszeiten = mitAbfahrtszeiten;
    return sammlung;
}

std::unique_ptr<TFahrt> TFahrtenAusgabe::DruckKopie(const TFahrtDruckOptionen& o) const {
    const TFahrt* f = Aktuelle();
    if (!f) return nullptr;
    std::unique_ptr<TFahrt> kopie = f->Clone();
    kopie->MitMobHinweise = o.MobHinweise;
    kopie->MitAbfahrtsbereichen = o.Abfahrtsbereiche;
    kopie->MitGleisen = o.Gleise;
    kopie->MitFahrradHinweisen = o.FahrradHinweise;
    kopie->MitTarifHinweisen = o.TarifHinweise;
    return kopie;
}

std::string TFahrtenAusgabe::DruckablageText(const TFahrt& fahrt, const THaltestellen* haltestellen, bool din) {
    const TTeilFahrt* erste = fahrt.TeilFahrten.First();
    const TTeilFahrt* letzte = fahrt.TeilFahrten.Last();
    // A journey without legs gets only the prefix.
    if (!erste || !letzte) return "Verbindung: ";
    auto name = [haltestellen](std::int32_t hst) {
        // Without a stop table, the stop number is shown in place of the name.
        return haltestellen ? HaltestellenNameBereinigen(haltestellen->GetName(hst), 1) : std::to_string(hst);
    };
    std::string text = "Verbindung: " + UhrzeitZuText(erste->TFStartzeit, true, din) + " - " +
                       UhrzeitZuText(letzte->TFZielzeit, true, din) + "  " + name(erste->TFStartWHSt) + "  -->  " +
                       name(letzte->TFZielWHSt) + ", ";
    for (int i = 0; i < fahrt.TeilFahrten.Count(); ++i) {
        const TTeilFahrt* t = fahrt.TeilFahrten.GetItem(i);
        // A leg that goes on in the vehicle of the one before is part of its ride.
        if (!t || BleibtImFahrzeug(fahrt.TeilFahrten, i)) continue;
        const std::string& attribut = t->TFFahrtAttribute.Linie;
        // The attribute line text is preferred; otherwise the true line key is used without its
        // direction.
        text += (attribut.empty() ? LinieOhneRichtung(t->TFLinie_Wahr) : attribut) + "  ";
    }
    return text;
}
