/*
 * Serves the dialog for a line timetable's basic data: the fixed lists it offers, the copy of a
 * plan's header into the edited data, and the OK checks. GrunddatenUebernehmen checks the
 * selections and number texts, then fills a fresh record. It then asks about questionable colours
 * and an untidy validity text. Only when every question is passed does it copy the record into the
 * caller's data.
 */
#include "timetable_window/editor/GrunddatenEingebenDaten.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/text/Zeichenklassen.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "timetable/grund/LinienName.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"

namespace {

// The data plans of the fare system.
constexpr int TarifdatenVTag = 8;

// An item "%d: %s" of the traffic-day list.
TNummerEintrag NummerUndName(int nummer, const std::string& name) {
    // Example: 8 and "RUR-Tarifdaten" give "8: RUR-Tarifdaten".
    TNummerEintrag eintrag;
    eintrag.Nummer = nummer;
    eintrag.Text = std::to_string(nummer);
    eintrag.Text += ": ";
    eintrag.Text += name;
    return eintrag;
}

int Zahl(const std::string& text) {
    int zahl = 0;
    // The read result is ignored, so an unreadable text gives 0; GrunddatenUebernehmen passes only
    // texts that GanzeZahlPruefen has accepted.
    GanzeZahlLesen(text, zahl);
    return zahl;
}

}  // namespace

void TGrunddatenEingebenDaten::Clear() {
    Linie.clear();
    VTag = 0;
    Geltungszeit.clear();
    LinFussnote = 0;
    ExtLinie.clear();
    VMittel = 0;
    // Form 2 is the "<Bus>" item of GrunddatenSymbolformen.
    Form = 2;
    Farbe = 0;
    Farbe2 = 0;
    SpecSymbol = -1;
    Verlauf.clear();
    Kurzverlauf.clear();
    AliasLinien.clear();
}

std::vector<TNummerEintrag> GrunddatenVerkehrstage(const TErweiterteEinstellungen* einstellungen) {
    std::vector<TNummerEintrag> eintraege;
    // Types 4 to 7 are not offered; the list jumps from 3 to the fare-data type 8.
    for (int vtag = 1; vtag <= 3; ++vtag)
        eintraege.push_back(NummerUndName(vtag, VerkehrstagName(vtag, einstellungen)));
    eintraege.push_back(NummerUndName(TarifdatenVTag, "RUR-Tarifdaten"));
    return eintraege;
}

std::vector<TNummerEintrag> GrunddatenVerkehrsmittel() {
    std::vector<TNummerEintrag> eintraege;
    for (int i = 0; i < VerkehrsmittelAnzahl; ++i)
        eintraege.push_back({i, std::string(VerkehrsmittelNamen[static_cast<std::size_t>(i)])});
    return eintraege;
}

std::vector<TNummerEintrag> GrunddatenSymbolformen() {
    return {{0, "[U-Bahn]"},      {1, "(Eisenbahn)"},      {2, "<Bus>"},
            {3, "\\Schiff/"},     {10, "[U-Bahn] invers"}, {11, "(Eisenbahn) invers"},
            {12, "<Bus> invers"}, {13, "\\Schiff/ invers"}};
}

int EintragMitNummer(const std::vector<TNummerEintrag>& eintraege, int nummer) {
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        if (eintraege[i].Nummer == nummer) return static_cast<int>(i);
    return -1;
}

std::string GeltungszeitBereinigen(const std::string& text) {
    std::string s = text;
    // Only the first backslash changes: "a\b\c" becomes "a/b\c".
    if (const auto p = s.find('\\'); p != std::string::npos) s[p] = '/';
    // This step runs before the slash step, so "J20091" becomes "J 20091" and, now 7 characters
    // long, gets no slash. "20091" passes this step unchanged and then becomes "2009/1".
    if (s.size() >= 2 && s.size() <= 6 && (s[0] == 'J' || s[0] == 'S' || s[0] == 'W') && IstZiffer(s[1]))
        s.insert(1, 1, ' ');
    if (s.size() == 5 && s[0] >= '1' && s[0] <= '9' && IstZiffer(s[3]) && (s[4] == '1' || s[4] == '2'))
        s.insert(4, 1, '/');
    return s;
}

TEingabeErgebnis GrunddatenUebernehmen(const TGrunddatenEingabe& e, const std::string& geltungBeimFuellen,
                                      TGrunddatenEingebenDaten& daten) {
    auto fehler = [](const std::string& text, TGrunddatenFeld feld) {
        MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
        return TEingabeErgebnis{false, feld};
    };
    // The list selections are checked before the number texts, so the focus goes to the first
    // missing choice.
    if (!e.VTag) return fehler("Es ist kein gültiger Verkehrstag gewählt.", gfVTag);
    if (!e.VMittel) return fehler("Es ist kein gültiges Verkehrsmittel gewählt.", gfVMittel);
    if (!e.Form) return fehler("Es ist keine gültige Symbolform gewählt.", gfForm);
    const struct {
        const std::string& Text;
        const char* Name;
        TGrunddatenFeld Feld;
    } zahlen[] = {{e.Farbe, "Farbe", gfFarbe},
                  {e.Farbe2, "2. Farbe", gfFarbe2},
                  {e.SpecSymbol, "Sonderzeichen", gfSpecSymbol},
                  {e.LinFussnote, "Fußnote", gfFussnote}};
    // The first text that is not a whole number decides the focus code; the footnote gets no range
    // test here.
    for (const auto& z : zahlen)
        if (!GanzeZahlPruefen(z.Text, z.Name)) return {false, z.Feld};

    // A fresh record is filled, so no refusal below touches daten.
    TGrunddatenEingebenDaten neu;
    neu.Linie = AsciiGrossText(e.Linie);
    neu.VTag = *e.VTag;
    neu.Geltungszeit = e.Geltungszeit;
    neu.LinFussnote = Zahl(e.LinFussnote);
    neu.ExtLinie = AsciiGrossText(e.ExtLinie);
    neu.VMittel = static_cast<std::uint8_t>(*e.VMittel);
    neu.Form = *e.Form;
    neu.Farbe = Zahl(e.Farbe);
    neu.Farbe2 = Zahl(e.Farbe2);
    neu.SpecSymbol = Zahl(e.SpecSymbol);
    neu.Verlauf = e.Verlauf;
    neu.Kurzverlauf = e.Kurzverlauf;
    neu.AliasLinien = e.AliasLinien;

    // Both warning boxes below open with "Abbrechen" focused.
    TMyMessageDlgInfo aufAbbrechen;
    aufAbbrechen.FocusButton = mbAbbrechen;
    // Any answer other than OK refuses with focus on the second colour.
    if (neu.Farbe == neu.Farbe2 &&
        MyMessageDlg("Farbe und 2. Farbe sind gleich. Dadurch wird die Liniennummer unsichtbar.", mdWarnung,
                     Knopf(mbOK) | Knopf(mbAbbrechen), 0, &aufAbbrechen) != mrOk)
        return {false, gfFarbe2};
    // Here "Ignorieren" must be chosen to go on; any other answer refuses with focus on the
    // colour. Both warnings can come in turn, e.g. when both colours are 15.
    if (neu.Farbe == 15 &&
        MyMessageDlg(
            "Sie haben als Linienfarbe 15 (Weiß) eingetragen. Dadurch wird die Linie meistens nicht zu "
            "sehen sein. Sie sollten stattdessen eine inverse Symbolform wählen.",
            mdWarnung, Knopf(mbAbbrechen) | Knopf(mbIgnorieren), 0, &aufAbbrechen) != mrIgnore)
        return {false, gfFarbe};
    // Only a validity text edited since the dialog was filled is offered for tidying, so an untidy
    // text taken from the plan is not questioned on every OK.
    if (neu.Geltungszeit != geltungBeimFuellen) {
        const std::string bereinigt = GeltungszeitBereinigen(neu.Geltungszeit);
        if (bereinigt != neu.Geltungszeit) {
            const int antwort =
                MyMessageDlg("Soll statt der eingegebenen Geltungszeit #BBB" + neu.Geltungszeit +
                                 "#bbb die in der Schreibweise bereinigte Form #BBB" + bereinigt +
                                 "#bbb verwendet werden?",
                             mdBestaetigung, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen), 0);
            // "Ja" takes the tidy form, "Nein" keeps the typed one, and any other answer refuses
            // with focus on the validity field.
            if (antwort == mrYes)
                neu.Geltungszeit = bereinigt;
            else if (antwort != mrNo)
                return {false, gfGeltungszeit};
        }
    }
    // This is the only place where the caller's data change.
    daten.Assign(neu);
    return {true, 0};
}

TGrunddatenEingebenDaten GrunddatenAusPlan(const TLinienPlan& plan) {
    TGrunddatenEingebenDaten d;
    d.Linie = plan.Linie;
    d.VTag = plan.VTag;
    d.Geltungszeit = plan.Geltungszeit;
    d.LinFussnote = plan.LinFussnote;
    // The external line goes into the data as empty when it equals LinieOhneRichtung of the line,
    // and as stored otherwise.
    d.ExtLinie = plan.ExtLinie == LinieOhneRichtung(plan.Linie) ? std::string() : plan.ExtLinie;
    d.VMittel = plan.VMittel;
    d.Form = plan.Form;
    d.Farbe = plan.Farbe1;
    d.Farbe2 = plan.Farbe2;
    d.SpecSymbol = plan.Symbol;
    d.Verlauf = plan.Verlauf;
    d.Kurzverlauf = plan.KurzVerlauf;
    d.AliasLinien = plan.AliasLinien;
    return d;
}
