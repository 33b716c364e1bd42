/*
 * Converts the stop-timetable settings to and from the dialog's edit-box texts and runs the
 * dialog's checks and notices. HStPlanTextfelderAnzeigen fills the boxes. HStPlanTextfelderPruefen
 * checks the typed texts, and HStPlanTextfelderSpeichern depends on that check having passed.
 * HStPlanEingabenBestaetigen then reads the stored settings. Dates pass through with 0 standing
 * for an empty box; every error or unanswered question goes through MyMessageDlg and ends in a
 * false return. The remaining functions build notice texts, the line-name list and the stock hint
 * texts.
 */
#include "stop_timetables/dialog/HStPlanDialogEingaben.h"

#include <cmath>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/Zahlenliste.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/linien/Linien.h"

// The array bound must stay equal to the extern declaration of five entries.
const char* const HStPlanGZeitFreiVorlagen[5] = {"Gültig ab sofort", "Sonderfahrplan", "Umleitungsfahrplan",
                                                 "Sonder- fahrplan", "Umleitungs- fahrplan"};

namespace {

// 0 means no date and shows as an empty box; EingabeDatum turns an empty box back into 0, so an
// unset date survives showing and storing.
std::string EingabeDatumsText(TDateTime datum) {
    return datum == 0 ? std::string() : KurzDatumText(datum);
}

TDateTime EingabeDatum(const std::string& text) {
    return text.empty() ? 0 : DatumAusText(text);
}

// The reader's result is ignored: texts reaching here have already passed GleitkommazahlPruefen in
// HStPlanTextfelderPruefen.
double EingabeZahl(const std::string& text) {
    double wert = 0;
    GleitkommazahlLesen(text, wert);
    return wert;
}

// Always returns false, so a check can report its error and fail in one statement, as in return
// EingabeFehler(...).
bool EingabeFehler(const std::string& text) {
    MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
    return false;
}

bool EingabeJaNein(const std::string& text) {
    TMyMessageDlgInfo info;
    // No gets the focus, so pressing Enter declines; only an explicit Yes returns true.
    info.FocusButton = mbNein;
    return MyMessageDlg(text, mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0, &info) == mrYes;
}

// A footnote list that does not read as numbers and ranges: the error box, false.
bool EingabeListePruefen(const std::string& text, const std::string& feld) {
    try {
        TIntegerList liste;
        // The parsed list is thrown away; only whether ZahlenlisteMitBereichenLesen throws
        // EConvertError matters, and its message is added after the field name in the error box.
        ZahlenlisteMitBereichenLesen(text, liste);
        return true;
    } catch (const EConvertError& e) {
        return EingabeFehler("Ungültige Eingabe für " + feld + ":\r\r" + e.Message);
    }
}

}  // namespace

// Rounds to four significant digits before formatting with two decimals. Example 12.3456: log10 is
// 1.09, floor 1, so two digits before the comma; faktor is 10^2 = 100, 1234.56 rounds to 1235,
// giving 12.35. Zero and non-finite values show as 0, which also keeps log10 away from 0.
std::string HStPlanMassText(double wert) {
    if (wert == 0 || !std::isfinite(wert)) return GleitkommaZuText(0, 2, true);
    const int stellenVorKomma = static_cast<int>(std::floor(std::log10(std::fabs(wert)))) + 1;
    if (stellenVorKomma > 4) {
        // More digits before the comma than the precision holds: exponent form with four digits.
        const int exponent = stellenVorKomma - 1;
        const double mantisse = std::round(wert / std::pow(10.0, exponent) * 1000) / 1000;
        return GleitkommaZuText(mantisse, 3, true) + "E+" + std::to_string(exponent);
    }
    // Values below 1 get a digit count of zero or less and so a larger factor. Example 0.01234567:
    // log10 -1.9, floor -2, count -1, faktor 10^5; 1234.567 rounds to 1235, giving 0.01235.
    const double faktor = std::pow(10.0, 4 - stellenVorKomma);
    return GleitkommaZuText(std::round(wert * faktor) / faktor, 2, true);
}

THStPlanTextfelder HStPlanTextfelderAnzeigen(const THStPlanEinstellungen& d) {
    THStPlanTextfelder f;
    f.ObererRand = HStPlanMassText(d.ObererRandCM);
    f.LinkerRand = HStPlanMassText(d.LinkerRandCM);
    f.Hohenskalierung = HStPlanMassText(d.HohenskalierungProzent);
    f.GZeitVonBisVon = EingabeDatumsText(d.GZeitVonBisVon);
    f.GZeitVonBisBis = EingabeDatumsText(d.GZeitVonBisBis);
    f.GZeitAb = EingabeDatumsText(d.GZeitAb);
    f.ZeitraumVon = EingabeDatumsText(d.ZeitraumVon);
    f.ZeitraumBis = EingabeDatumsText(d.ZeitraumBis);
    f.NurFussnoten = d.NurFussnoten.GetSpaceText();
    f.NichtFussnoten = d.NichtFussnoten.GetSpaceText();
    f.OhneFussnoten = d.OhneFussnoten.GetSpaceText();
    return f;
}

// Checks run in field order and stop at the first failure, so only one error box appears at a
// time. Empty date fields pass here and are later stored as 0; the && chain of list checks stops
// at the first bad list in the same way.
bool HStPlanTextfelderPruefen(const THStPlanTextfelder& f) {
    if (!GleitkommazahlPruefen(f.ObererRand, "Oberer Rand")) return false;
    if (!GleitkommazahlPruefen(f.LinkerRand, "Linker Rand")) return false;
    if (!GleitkommazahlPruefen(f.Hohenskalierung, "Höhenskalierung")) return false;
    const std::pair<const std::string*, const char*> daten[] = {{&f.GZeitVonBisVon, "Gültig von"},
                                                                {&f.GZeitVonBisBis, "Gültig bis"},
                                                                {&f.GZeitAb, "Gültig ab"},
                                                                {&f.ZeitraumVon, "Zeitraum Anfang"},
                                                                {&f.ZeitraumBis, "Zeitraum Ende"}};
    for (const auto& [text, feld] : daten)
        if (!text->empty() && !DatumPruefen(*text, feld)) return false;
    return EingabeListePruefen(f.NurFussnoten, "Nur Fahrten mit folgenden Fußnoten") &&
           EingabeListePruefen(f.NichtFussnoten, "Fahrten mit folgenden Fußnoten nicht drucken") &&
           EingabeListePruefen(f.OhneFussnoten, "Fußnoten nicht drucken");
}

// Needs a passed HStPlanTextfelderPruefen: ZahlenlisteMitBereichenLesen throws EConvertError on a
// bad list and nothing here catches it, so a throw would leave the numbers, dates and any earlier
// lists already written.
void HStPlanTextfelderSpeichern(const THStPlanTextfelder& f, THStPlanEinstellungen& d) {
    d.ObererRandCM = EingabeZahl(f.ObererRand);
    d.LinkerRandCM = EingabeZahl(f.LinkerRand);
    d.HohenskalierungProzent = EingabeZahl(f.Hohenskalierung);
    d.GZeitVonBisVon = EingabeDatum(f.GZeitVonBisVon);
    d.GZeitVonBisBis = EingabeDatum(f.GZeitVonBisBis);
    d.GZeitAb = EingabeDatum(f.GZeitAb);
    d.ZeitraumVon = EingabeDatum(f.ZeitraumVon);
    d.ZeitraumBis = EingabeDatum(f.ZeitraumBis);
    ZahlenlisteMitBereichenLesen(f.NurFussnoten, d.NurFussnoten);
    ZahlenlisteMitBereichenLesen(f.NichtFussnoten, d.NichtFussnoten);
    ZahlenlisteMitBereichenLesen(f.OhneFussnoten, d.OhneFussnoten);
}

// Runs its checks in a fixed order and stops at the first problem. The chosen validity kind needs
// its date or text. A height scale outside 95 to 105 percent needs a Yes, as does HStAuswahl 5,
// but only when nurUebernehmen is false. The 0 o'clock warning needs OK for as long as the desktop
// setting asks for it.
bool HStPlanEingabenBestaetigen(const THStPlanEinstellungen& d, bool nurUebernehmen) {
    if (d.GZeitArt == THStPlanEinstellungen::GZeitVonBis && d.GZeitVonBisVon == 0)
        return EingabeFehler(
            "Sie haben die Option #BBBGültig von ... bis ...#bbb gewählt, aber #BBBkein Anfangsdatum#bbb "
            "eingetragen.");
    if (d.GZeitArt == THStPlanEinstellungen::GZeitVonBis && d.GZeitVonBisBis == 0)
        return EingabeFehler(
            "Sie haben die Option #BBBGültig von ... bis ...#bbb gewählt, aber #BBBkein Enddatum#bbb "
            "eingetragen.");
    if (d.GZeitArt == THStPlanEinstellungen::GZeitAbDatum && d.GZeitAb == 0)
        return EingabeFehler(
            "Sie haben die Option #BBBGültig ab ...#bbb gewählt, aber #BBBkein Datum#bbb eingetragen.");
    if (d.GZeitArt == THStPlanEinstellungen::GZeitFreierText && d.GZeitFrei.empty())
        return EingabeFehler(
            "Sie haben die Option #BBBFreier Geltungszeittext#bbb gewählt, aber #BBBkeinen Text#bbb "
            "eingegeben.");
    // Example: 100 or 105 passes silently, while 94.5 or 110 asks, and No stops the confirmation.
    if ((d.HohenskalierungProzent < 95 || d.HohenskalierungProzent > 105) &&
        !EingabeJaNein(
            "Sie haben einen ungewöhnlichen Faktor für die Höhenskalierung eingegeben. Sinnvolle Werte "
            "liegen "
            "wenig über oder unter 100 %, um auf einigen Druckern den Druck auf einem Vordruck genau "
            "einzupassen.\r\rWollen Sie den Ausdruck dennoch starten?"))
        return false;
    if (!nurUebernehmen && d.HStAuswahl == 5 &&
        !EingabeJaNein(
            "Sie haben den Ausdruck von Haltestellenfahrplänen sämtlicher in Quorada enthaltenen "
            "Haltestellen aller Linien gewählt. Dies können #BBBmehrere tausend Seiten#bbb sein!\r\rSind Sie "
            "sicher, dass Sie diesen Ausdruck wirklich starten wollen?"))
        return false;
    if (d.Mit0UhrBeginnen && DesktopEinstellungen &&
        DesktopEinstellungen->HStPlanMit0UhrBeginnenHinweisZeigen) {
        TMyMessageDlgInfo info;
        info.CheckBoxCaption = "&Diese Warnung in Zukunft nicht mehr zeigen";
        const int antwort =
            MyMessageDlg(HStPlanMit0UhrHinweis(false), mdWarnung, Knopf(mbOK) | Knopf(mbAbbrechen), 0, &info);
        // The tick is stored whichever button is pressed, so Cancel with the box ticked also stops
        // the warning from appearing again.
        DesktopEinstellungen->HStPlanMit0UhrBeginnenHinweisZeigen = !info.CheckBoxChecked;
        if (antwort != mrOk) return false;
    }
    return true;
}

std::string HStPlanMit0UhrHinweis(bool alsInformation) {
    // alsInformation changes only the opening sentence; the rest of the text is the same for the
    // warning and for the information box.
    std::string text = alsInformation
                           ? "Wenn Sie die Option #BBBMit 0 Uhr beginnen#bbb verwenden wollen, beachten "
                             "Sie bitte folgende Punkte:"
                           : "Sie haben die Option #BBBMit 0 Uhr beginnen#bbb aktiviert. Dazu sollten "
                             "Sie folgende Punkte beachten:";
    text +=
        "\r\rJede Fahrt ist in Quorada einem der drei Verkehrstage (Mo-Fr, Sa oder So) zugeordnet, wobei die "
        "letzten Fahrten an einem Verkehrstag auch nach 24 Uhr stattfinden können. Das herkömmliche 3 "
        "Uhr-Format, bei dem die Tabellen von 3.00 bis 2.59 Uhr in der folgenden Nacht gehen, bildet diese "
        "Fahrten unverändert und korrekt ab.\r\rBei dem von Ihnen gewählten 0 Uhr-Format müssen die späten, "
        "nach 24 Uhr stattfindenden Fahrten auf den nächsten Tag übertragen werden (z. B. von Sonnabend, "
        "24.30 Uhr auf Sonntag, 0.30 Uhr). Da aber nach einem Feiertag wieder ein Feiertag oder ein "
        "Sonnabend oder ein normaler Montag bis Freitag folgen kann, müssen die Spätfahrten von Sonn- und "
        "Feiertag in #IIIallen drei#iii Tabellen als Frühfahrten erscheinen. Dasselbe gilt für die "
        "Spätfahrten von Montag bis Freitag. Unterscheiden sich in einer Tabelle nun die aus mehreren "
        "anderen Tabellen stammenden Fahrten, so wird mit automatisch gesetzten Fußnoten gekennzeichnet, "
        "für welchen Vortag eine Fahrt stattfindet (z. B. ";
    text += "\"Nur in Nächten nach Sonn- und Feiertagen\"";
    text +=
        ").\r\rFür die #BBBmeisten Linien#bbb funktioniert dies #BBBohne Probleme#bbb und ist, wenn "
        "überhaupt "
        "Fußnoten nötig sind, höchstens gewöhnungsbedürftig. In einigen Fällen aber kollidieren die "
        "automatisch zu setzenden Fußnoten mit bereits vorhandenen Fußnoten. Dabei kann nicht ausgeschlossen "
        "werden, dass die Angaben auf dem Fahrplan unverständlich, irreführend oder sogar falsch sind. "
        "\r\rWir empfehlen deshalb, #BBBim Zweifel#bbb das normale 3 Uhr-Format zu verwenden, also die "
        "Option ";
    text += "\"Mit 0 Uhr beginnen\"";
    text +=
        " #BBBnicht#bbb zu aktivieren. Für Fahrplanaushänge sollten Sie das 0 Uhr-Format nur nach "
        "Rücksprache mit uns aktivieren.";
    return text;
}

void HStPlanMit0UhrHinweisZeigen() {
    MyMessageDlg(HStPlanMit0UhrHinweis(true), mdInformation, Knopf(mbOK), 0);
}

void HStPlanHStAlsFussnoteHinweis() {
    // Shows nothing when DesktopEinstellungen is missing or the hint is switched off; only a
    // ticked check box switches it off.
    if (!DesktopEinstellungen || !DesktopEinstellungen->HStPlanHStAlsFussnoteHinweisZeigen) return;
    TMyMessageDlgInfo info;
    info.CheckBoxCaption = "Diesen Hinweis nicht mehr zeigen";
    MyMessageDlg(
        "Diese Option sollten Sie nur für einzelne Haltestellenfahrpläne aktivieren, bei denen Sie sicher "
        "sind, dass die Liste der Haltestellen auch in den Raum für die Fußnoten passt. Diese Option wird "
        "deshalb beim Beenden des Programms wieder deaktiviert.",
        mdInformation, Knopf(mbOK), 0, &info);
    if (info.CheckBoxChecked) DesktopEinstellungen->HStPlanHStAlsFussnoteHinweisZeigen = false;
}

std::string HStPlanAlleLinienText() {
    std::string text;
    // A missing Linienliste gives an empty text. Null records, inactive lines and those with
    // VMITTEL 14 are skipped, and the names are joined by single blanks with none in front.
    if (!Linienliste) return text;
    for (int i = 0; i < Linienliste->Count(); ++i) {
        const TLinienlisteRec* l = Linienliste->GetLinie(i);
        if (!l || !l->Aktiv || l->VMITTEL == 14) continue;
        if (!text.empty()) text += ' ';
        text += l->LINIE;
    }
    return text;
}

// 1 and 2 pick their own texts; every other number, 3 included, returns the third text.
const char* HStPlanHinweisVorlage(int nummer) {
    switch (nummer) {
        case 1:
            return "Heiligabend und Silvester gilt ein Sonderfahrplan.";
        case 2:
            return "Heiligabend und Silvester Verkehr wie an Sonnabenden.";
        default:
            return "Heiligabend Verkehr wie an Sonnabenden, Silvester gilt ein Sonderfahrplan.";
    }
}
