/*
 * Builds the hint dialog's content from a numeric code and one value: the text lines, the caption,
 * the picture name and the x position of each line. HinweisZeilen tests the code ranges in order
 * and hands the code to one of four builders; the builders with a switch return an empty vector
 * for a code they do not handle. The value is an hhmm time for codes 1-4, a traffic-day type for
 * 11 and 12, and a stop number for the stop codes. The callbacks in THinweisUmfeld turn the day
 * type and the stop number into names. HinweisTitel, HinweisBildName and HinweisZeilenX use the
 * same code ranges through IstHaltestellenCode, so a new code has to be handled in each of them.
 */
#include "shell/anfrage/UhrzeitDatumHinweis.h"

#include "foundation/zeit/Zeittexte.h"

// The header declares this extern; the Christmas Eve and New Year's Eve texts splice it into one
// of their lines.
const char* const RURWebAdresse = "www.rur-verbund.de";

namespace {

// The tens digit 2, 3 or 4 tells start, destination or via, and the units digit 1 to 4 is the
// reason. For example 33 passes (destination, reason 3), while 35 fails on its units digit and 45
// fails the upper bound.
bool IstHaltestellenCode(int code) {
    return code >= 21 && code <= 44 && code % 10 >= 1 && code % 10 <= 4;
}

// Puts one composed piece, such as a time with its "Uhr", between the bold markers, so the whole
// piece is bold.
std::string Fett(const std::string& t) {
    return "#BBB" + t + "#bbb";
}

// Appended to the stop hints of reasons 2 to 4. Each of those ends its own lines with an empty
// string, so these lines follow a blank line.
void InfoZeilen(std::vector<std::string>& z) {
    z.push_back("Mit dem Info-Button im Haltestellen-Eingabedialog können Sie Informa-");
    z.push_back("tionen über die Linien und Verkehrstage für die eingetragene Haltestelle");
    z.push_back("aufrufen.");
}

// A time late at night or early in the morning (codes 1 to 4): the night service, and the day to choose for
// the day service.
std::vector<std::string> UhrzeitHinweis(int code, int wert, const THinweisUmfeld& umfeld) {
    // NachDIN5008 chooses the colon form for every time in these lines.
    const auto zeit = [&](int hhmm) { return UhrzeitZuText(hhmm, true, umfeld.NachDIN5008); };
    std::vector<std::string> z;
    switch (code) {
        case 1:
            // Codes 1 and 2 suggest the next day and take wert - 2400 as the time there; for
            // example wert 2530 is offered as 130.
            z = {"Sie wollen eine " + Fett("nach " + zeit(wert) + " Uhr") + " liegende Fahrt suchen lassen.",
                 "",
                 "Zu dieser späten Zeit fährt in der Regel nur noch der #BBBNachtverkehr#bbb.",
                 "Der Betriebsschluss der Linien im Tagesverkehr ist spätestens um 27.00 Uhr.",
                 "",
                 "Wenn Sie also nur mit dem Nachtverkehr fahren wollen, ist die Eingabe ",
                 "in Ordnung. Wenn Sie aber am frühen Morgen auch mit Linien des ",
                 "Tagesverkehrs fahren wollen, müssen Sie #BBBeinen Tag später#bbb wählen und ",
                 "die Abfahrtszeit " + Fett(zeit(wert - 2400) + " Uhr") + " eingeben."};
            break;
        case 2:
            z = {"Sie wollen " + Fett("bis um " + zeit(wert) + " Uhr") + " am späten Abend fahren.",
                 "",
                 "So spät fährt meist nur der #BBBNachtverkehr#bbb. Der Betriebsschluss der Linien ",
                 "im Tagesverkehr ist spätestens um 27.00 Uhr.",
                 "",
                 "Wenn zusätzlich zum Nachtverkehr auch die Frühfahrten des Tagesverkehrs",
                 "berücksichtigt werden sollen, müssen Sie #BBBeinen Tag später#bbb wählen und ",
                 "die Ankunftszeit " + Fett(zeit(wert - 2400) + " Uhr") + " eingeben."};
            break;
        case 3:
            // Codes 3 and 4 suggest the previous day and take wert + 2400; for example wert 230 is
            // offered as 2630.
            z = {"Sie wollen eine " + Fett("vor " + zeit(wert) + " Uhr") + " liegende Fahrt suchen lassen.",
                 "",
                 "Zu dieser frühen Zeit fährt in der Regel nur der #BBBNachtverkehr#bbb.",
                 "Der Betriebsbeginn der Linien im Tagesverkehr ist frühestens um 3.00 Uhr.",
                 "",
                 "Wenn Sie also nur mit dem Nachtverkehr fahren wollen, ist die Eingabe ",
                 "in Ordnung. Wenn Sie aber am späten Abend auch mit Linien des ",
                 "Tagesverkehrs fahren wollen, müssen Sie #BBBeinen Tag früher#bbb wählen und ",
                 "die Ankunftszeit " + Fett(zeit(wert + 2400) + " Uhr") + " eingeben."};
            break;
        case 4:
            z = {"Sie wollen " + Fett("ab " + zeit(wert) + " Uhr") + " am frühen Morgen fahren.",
                 "",
                 "So früh fährt meist nur der #BBBNachtverkehr#bbb. Der Betriebsbeginn der Linien",
                 "im Tagesverkehr ist frühestens um 3.00 Uhr.",
                 "",
                 "Wenn zusätzlich zum Nachtverkehr auch die Spätfahrten im Tagesverkehr",
                 "berücksichtigt werden sollen, müssen Sie #BBBeinen Tag früher#bbb wählen und",
                 "die Abfahrtszeit " + Fett(zeit(wert + 2400) + " Uhr") + " eingeben."};
            break;
    }
    return z;
}

// Christmas Eve and New Year's Eve (codes 11 and 12): the special timetable.
std::vector<std::string> SonderfahrplanHinweis(int code, int wert, const THinweisUmfeld& umfeld) {
    // Without a VTagLangname callback the day name is an empty string. It is called at each place
    // it appears in the text.
    const auto vtag = [&] { return umfeld.VTagLangname ? umfeld.VTagLangname(wert) : std::string(); };
    std::vector<std::string> z;
    switch (code) {
        case 11:
            // The edition's short form is a single line; wert is then not used.
            if (umfeld.EingeschraenkterFahrplanHinweis) {
                z = {"Am 24.12. gilt auf vielen Linien nur ein eingeschränkter Fahrplan."};
            } else {
                z = {"Am Heiligabend gilt ein #BBBSonderfahrplan#bbb.",
                     "",
                     "Im Allgemeinen verkehren die Verkehrsmittel des RUR bis etwa 16.00 Uhr",
                     "nach dem Fahrplan für " + vtag() + ".",
                     "Ab 16.00 Uhr wird der Verkehr auf vielen Buslinien und ab 18.00 Uhr",
                     "auch auf den Schnellbahnlinien eingeschränkt. Weitere Informationen finden",
                     std::string("Sie unter ") + RURWebAdresse + " oder in der RUR-App.",
                     "",
                     "Quorada verwendet für den ganzen Tag den Fahrplan für " + vtag() + "!"};
            }
            break;
        case 12:
            if (umfeld.EingeschraenkterFahrplanHinweis) {
                z = {"Am 31.12. gilt auf vielen Linien nur ein eingeschränkter Fahrplan."};
            } else {
                z = {"Zum Jahreswechsel gilt ein #BBBSonderfahrplan#bbb.",
                     "",
                     "Im Allgemeinen verkehren die Verkehrsmittel des RUR am 31.12.",
                     "nach dem Fahrplan für " + vtag() + " einschließlich durchgehendem",
                     "Nachtverkehr bis zum Neujahrsmorgen. Die Busse haben eine",
                     "Betriebspause etwa zwischen 23.30 und 0.30 Uhr. Weitere Informationen",
                     std::string("finden Sie unter ") + RURWebAdresse + " oder in der RUR-App.",
                     "",
                     "Quorada verwendet für den ganzen Tag den Fahrplan für " + vtag() + "!"};
            }
            break;
    }
    return z;
}

// A day outside the timetable's period (codes 13 to 15).
std::vector<std::string> GueltigkeitsHinweis(int code) {
    std::vector<std::string> z;
    // HinweisZeilen passes only 13 to 15 here, so the last branch stands for 15. The list ends
    // with an empty string, so any added lines follow a gap.
    z = {code == 13   ? "Der Fahrplan ist an diesem Tag #BBBungültig#bbb."
         : code == 14 ? "Der Fahrplan ist an diesem Tag #BBBnicht mehr gültig#bbb."
                      : "Der Fahrplan ist an diesem Tag #BBBnoch nicht gültig#bbb.",
         "",
         "Wählen Sie ein Datum während der Fahrplanperiode dieser Ausgabe",
         "oder einen allgemeinen Verkehrstag.",
         "",
         "Quorada wird jetzt den vorhandenen Fahrplan für die Suche nach",
         "Verbindungen benutzen.",
         ""};
    // Codes 13 and 14 add two lines on getting a new edition. Code 15 ends with the empty line.
    if (code != 15) {
        z.push_back("Wie und wo Sie eine neue Quorada-Ausgabe bekommen, erfahren Sie");
        z.push_back("unter \"Hilfe/Autor und Herausgeber\".");
    }
    return z;
}

// A start (2x) or destination (3x) stop not served at all, only by modes switched off, not at the time or not
// on the day.
std::vector<std::string> HaltestellenHinweis(int code, int wert, const THinweisUmfeld& umfeld) {
    // Without a HaltestellenName callback the stop name is an empty string.
    const auto name = [&] { return umfeld.HaltestellenName ? umfeld.HaltestellenName(wert) : std::string(); };
    std::vector<std::string> z;
    // Only the reason in the units digit chooses the text. Start, destination and via codes with
    // the same reason get the same lines, naming the stop through the callback.
    switch (code % 10) {
        case 1:
            z = {"Die Haltestelle " + name() + " wird an keinem",
                 "Tag zu irgendeiner Uhrzeit von irgendeinem Verkehrsmittel bedient.",
                 "",
                 "Entweder wird diese Haltestelle nicht mehr oder noch nicht bedient,",
                 "oder die Fahrpläne der Linien, die diese Haltestelle bedienen, sind",
                 "in dieser Quorada-Ausgabe nicht enthalten."};
            break;
        case 2:
            z = {"Alle Verkehrsmittel und Linien, die normalerweise die Haltestelle",
                 name() + " bedienen, haben Sie als Sonderwunsch",
                 "ausgeschaltet. Schalten Sie die Verkehrsmittel bzw. Linien wieder",
                 "ein und starten Sie die Suche erneut.", ""};
            InfoZeilen(z);
            break;
        case 3:
            z = {"An dem von Ihnen gewählten Tag wird die Haltestelle",
                 name() + " zur eingegebenen Uhrzeit nicht bedient.",
                 "Wählen Sie eine andere Uhrzeit bzw. einen anderen Tag und starten", "Sie die Suche erneut.",
                 ""};
            InfoZeilen(z);
            break;
        case 4:
            z = {"An dem von Ihnen gewählten Tag wird die Haltestelle", name() + " nicht bedient.", "",
                 "Wählen Sie einen anderen Tag und starten Sie die Suche erneut.", ""};
            InfoZeilen(z);
            break;
    }
    return z;
}

}  // namespace

// Codes outside every range, for example 0, 5, 10 or 25, give an empty list.
std::vector<std::string> HinweisZeilen(int code, int wert, const THinweisUmfeld& umfeld) {
    if (code >= 1 && code <= 4) return UhrzeitHinweis(code, wert, umfeld);
    if (code == 11 || code == 12) return SonderfahrplanHinweis(code, wert, umfeld);
    if (code >= 13 && code <= 15) return GueltigkeitsHinweis(code);
    if (IstHaltestellenCode(code)) return HaltestellenHinweis(code, wert, umfeld);
    return {};
}

// Via codes 41-44 pass neither the below-30 nor the below-40 test. They fall through to the plain
// caption, as unknown codes do.
std::string HinweisTitel(int code) {
    if (code >= 1 && code <= 4) return "Hinweis zur eingegebenen Uhrzeit";
    if (code >= 11 && code <= 15) return "Hinweis zum eingegebenen Datum";
    if (IstHaltestellenCode(code) && code < 30) return "Hinweis zur eingegebenen Starthaltestelle";
    if (IstHaltestellenCode(code) && code < 40) return "Hinweis zur eingegebenen Zielhaltestelle";
    return "Hinweis";
}

// Stop codes get one of two pictures: reason 1 gets its own, and reasons 2 to 4 share the other.
// Any other code not listed here gets the empty name, meaning no picture.
std::string HinweisBildName(int code) {
    switch (code) {
        case 1:
        case 2:
            return "NACH27";
        case 3:
        case 4:
            return "VOR3";
        case 11:
            return "TANNE";
        case 12:
            return "FEUERWERK";
        case 13:
            return "TRAURIG";
        case 14:
            return "CDMULL";
        case 15:
            return "SANDUHR";
        default:
            break;
    }
    if (!IstHaltestellenCode(code)) return {};
    return code % 10 == 1 ? "HSTSTREICH" : "HSTACHT";
}

int HinweisZeilenX(int code, int zeile) {
    if (zeile == 0) return 60;
    if (zeile == 1 && IstHaltestellenCode(code)) return 60;
    return 20;
}
