/*
 * Turns a shown journey into iCalendar lines. ICalText first checks that the journey has a
 * calendar date and points. It then turns the first and last point's hhmm times into moments with
 * ICalZeitpunkt, writes them with ICalDatumZeit, and adds a fixed Europe/Berlin time zone block,
 * the event, optional reminders and a GEO line from ICalGeo. The description comes from
 * ICalBeschreibung, which passes each detail row code after the first to TBeschreibung::Zeile and
 * keeps the non-empty results. Text values go through ICalMaskieren, and each line becomes UTF-8
 * only at the end, so every earlier step works on single-byte text.
 */
#include "shell/fahrt/ICalText.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/FahrtZeile.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/ablage/Webadressen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/ICalExportDaten.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Geodaesie.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Writes exactly six decimals with a point whatever the locale, because to_chars ignores locales;
// 53.5510857 becomes "53.551086". The result pointer marks the end of the text, since to_chars
// writes no terminating zero.
std::string Fest6(double wert) {
    char puffer[64];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 6);
    return std::string(puffer, ergebnis.ptr);
}

// Turns one detail row code into one description line. It holds references to the detail data,
// journey and environment, so it must not outlive them. The DIN 5008 time setting is read once at
// construction and is false when there are no basic settings.
class TBeschreibung {
public:
    TBeschreibung(const TDetailDaten& daten, const TFahrt& fahrt, bool tarif, const TPlanerUmgebung& umgebung)
        : D(daten),
          F(fahrt),
          Tarif(tarif),
          U(umgebung),
          DIN(umgebung.Grundeinstellungen && umgebung.Grundeinstellungen->UhrzeitNachDIN5008) {}

    // The code's leading kind (DetailzeilenArt) picks the line and the remainder carries its
    // argument. An unknown kind, or a kind whose helper finds nothing, gives an empty string,
    // which ICalBeschreibung drops.
    std::string Zeile(const std::string& code) const {
        const std::string art = DetailzeilenArt(code);
        const std::string rest = code.substr(art.size());
        if (art == "A") return rest;
        if (art == "D") return "Fahrzeit: " + Getrimmt(DauerZuText(DetailFahrzeit(D)));
        if (art == "F") {
            // The remainder has the form mark-dash-number: the remainder "a-12" gives "<a> " plus
            // the text of footnote 12. Without a dash, substr(0, npos) keeps the whole remainder,
            // the number stays 0 and footnote 0 is looked up.
            const std::size_t strich = rest.find('-');
            int fn = 0;
            if (strich != std::string::npos) GanzeZahlLesen(rest.substr(strich + 1), fn);
            const TFussnote* f = U.Fussnoten ? U.Fussnoten->FindFussnote(fn) : nullptr;
            return "<" + rest.substr(0, strich) + "> " + (f ? f->GetText() : std::string());
        }
        if (art == "M1") return std::string("<!> ") + FahrtHinweise::KnappeUmsteigezeit;
        if (art == "M2") return std::string("<!!> ") + FahrtHinweise::SehrKnappeUmsteigezeit;
        if (art == "N") return std::string("<TEL> ") + FahrtHinweise::Rufbus;
        if (art == "P") return Punkt(DetailzeilenNummer(code));
        if (art == "T") {
            const TEinzelTarifDaten& e = F.Tarifdaten.EinzelTarifDaten;
            // The single fare is listed only when the tarif tick is set and the fare data carry no
            // message; otherwise the line is empty and dropped.
            if (!Tarif || !e.Meldung.empty()) return {};
            return "Einzelkarte: " + GleitkommaZuText(e.PreisEUR, 2, true) + " EUR, " + e.QDPreisstufen;
        }
        if (art == "U") return Umstieg(DetailzeilenNummer(code));
        return {};
    }

private:
    // Points are numbered from 1. Any number outside 1..size gives null, so callers can ask for
    // n-1 or n+1 at either end without a range check.
    const TDetailPunkt* P(int n) const {
        return n >= 1 && n <= static_cast<int>(D.Punkte.size()) ? &D.Punkte[static_cast<std::size_t>(n - 1)]
                                                                : nullptr;
    }

    // A point that is a place shows the start name for n 1 and the destination name for any other
    // n. A stop shows its short name, plus its attribute footnote's renumbered mark such as " <2>"
    // when both numbers are positive.
    std::string Name(int n, const TDetailPunkt& p) const {
        if (PunktIstOrt(D, n)) return n == 1 ? D.StartName : D.ZielName;
        std::string name = PunktKurzname(p, U.Haltestellen);
        const std::int32_t fn = HStAttributFussnote(p.HStAttr);
        if (fn > 0 && FussnotenNummer(D, fn) > 0) name += " <" + std::to_string(FussnotenNummer(D, fn)) + ">";
        return name;
    }

    std::string Punkt(int n) const {
        const TDetailPunkt* p = P(n);
        // Intermediate stops are not listed, nor the stop inside a ride where the vehicle goes on.
        if (!p || p->Art == 2 || FaehrtDurch(D, n) || FaehrtWeiter(D, n)) return {};
        // A departure reads " ab <name> um <time> Uhr". On foot it adds the walk: leaving at 07:35
        // with the next point at 07:41 gives " ab X um <time> Uhr zu Fuß (6 min)".
        const bool fuss = p->VMittel == vmFussweg;
        const std::string zeit = " um " + UhrzeitZuText(p->Zeit, true, DIN) + " Uhr";
        if (p->Art == 1) {
            const TDetailPunkt* nach = P(n + 1);
            // The walk is the hhmm difference to the next point, in minutes; it is 0 without a
            // next point.
            const int s = nach ? HHMMZuMinuten(HHMMDifferenz(nach->Zeit, p->Zeit)) : 0;
            std::string z = " ab " + Name(n, *p);
            // A footpath that takes no time shows no clock time.
            if (!(fuss && s == 0)) z += zeit;
            if (fuss) return z + " zu Fuß" + (s != 0 ? " (" + std::to_string(s) + " min)" : std::string());
            z += " mit " + p->LinienText + " ";
            // Telephone-only trips name the call taxi instead of a direction and get a <TEL> mark
            // after the footnotes.
            z += (p->FahrtByte & FahrtNurTelefonisch) ? std::string("Anruf-Sammel-Taxi")
                                                      : RichtungsText(D, *p, U.Haltestellen);
            // The line, trip and FA footnotes each add their renumbered mark, but only when
            // FussnotenNummer returns a positive number.
            for (std::int32_t f : {p->LinFussnote, p->Fussnote, p->FussnoteFA}) {
                const int nr = FussnotenNummer(D, f);
                if (nr > 0) z += " <" + std::to_string(nr) + ">";
            }
            if (p->FahrtByte & FahrtNurTelefonisch) z += " <TEL>";
            return z;
        }
        // Every other kind is an arrival. It drops its time and leaves a trailing blank when the
        // point itself is reached on foot with no minutes since the point before.
        const TDetailPunkt* vor = P(n - 1);
        const int s = vor ? HHMMZuMinuten(HHMMDifferenz(p->Zeit, vor->Zeit)) : 0;
        return " an " + Name(n, *p) + (fuss && s == 0 ? std::string(" ") : zeit);
    }

    // The change time runs from arrival point n to departure point n+1. A nonzero gap, or a
    // tight-change flag of 1 or 2, shows the duration text with <!> or <!!>. Equal times with no
    // flag give "Übergangszeit: direkt".
    std::string Umstieg(int n) const {
        const TDetailPunkt* an = P(n);
        const TDetailPunkt* ab = P(n + 1);
        if (!an || !ab) return {};
        const int t = HHMMDifferenz(ab->Zeit, an->Zeit);
        std::string text;
        if (t != 0 || ab->KnappHinweis == 1 || ab->KnappHinweis == 2) text = Getrimmt(DauerZuText(t));
        if (ab->KnappHinweis == 1) text += " <!>";
        if (ab->KnappHinweis == 2) text += " <!!>";
        return "Übergangszeit: " + (text.empty() ? std::string("direkt") : text);
    }

    const TDetailDaten& D;
    const TFahrt& F;
    bool Tarif;
    const TPlanerUmgebung& U;
    bool DIN;
};

// Without points the stored start or destination name is returned. Otherwise point 1 or the last
// point decides between the place's name and the stop's short name.
std::string OrtsName(const TDetailDaten& daten, bool start, const THaltestellen* haltestellen) {
    if (daten.Punkte.empty()) return start ? daten.StartName : daten.ZielName;
    const int n = start ? 1 : static_cast<int>(daten.Punkte.size());
    if (PunktIstOrt(daten, n)) return start ? daten.StartName : daten.ZielName;
    return PunktKurzname(daten.Punkte[static_cast<std::size_t>(n - 1)], haltestellen);
}

}  // namespace

// The day fraction is the minutes divided by 1440: 07:30 is 450 minutes, so 0.3125 days are added.
TDateTime ICalZeitpunkt(TDateTime datum, int hhmm) {
    return datum + HHMMZuMinuten(hhmm) / 1440.0;
}

std::string ICalDatumZeit(TDateTime zeitpunkt) {
    // The moment is rounded to whole seconds first, so that a value stored as slightly less than
    // 07:30:00 does not print as 07:29:59.
    const long long sekunden = std::llround(zeitpunkt * 86400.0);
    long long tage = sekunden / 86400;
    long long rest = sekunden % 86400;
    // Integer division truncates toward zero, so for negative totals the remainder is negative.
    // Adding one day to it and taking one from the days gives the floor split: -3600 s becomes day
    // -1 and 82800 s, which is 23:00.
    if (rest < 0) {
        rest += 86400;
        --tage;
    }
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(static_cast<TDateTime>(tage), jahr, monat, tag);
    const int stunde = static_cast<int>(rest / 3600);
    const int minute = static_cast<int>(rest / 60 % 60);
    const int sekunde = static_cast<int>(rest % 60);
    return ZahlMitNullen(jahr, 4) + ZweiStellig(monat) + ZweiStellig(tag) + "T" + ZweiStellig(stunde) +
           ZweiStellig(minute) + ZweiStellig(sekunde);
}

// Escaping happens in one pass, so an added backslash is never escaped again. "a;b" plus a line
// feed becomes a\;b followed by a backslash and n.
std::string ICalMaskieren(const std::string& text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        if (c == ',' || c == ';' || c == '\\') {
            ergebnis += '\\';
            ergebnis += c;
        } else if (c == '\n') {
            ergebnis += "\\n";
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

// The stop's stored coordinates for the transport mode are converted to WGS84. A value of 0 or
// less means no coordinate, so no GEO line is written. Latitude comes first, as the iCalendar GEO
// property requires.
std::string ICalGeo(const THaltestellen* haltestellen, std::int32_t hst, int verkehrsmittel) {
    if (!haltestellen) return {};
    std::int32_t x = 0, y = 0;
    haltestellen->GetKoordinaten(hst, verkehrsmittel, x, y);
    if (x <= 0 || y <= 0) return {};
    const TGeoKoordinate g = GaussKruegerNachWGS84(x, y);
    return Fest6(g.Breite) + ";" + Fest6(g.Laenge);
}

namespace {

// The letters a file name spells without their marks (Windows-1252 codes).
constexpr std::pair<unsigned char, const char*> kDateinamenUmschrift[] = {
    {0xC4, "A"}, {0xD6, "O"}, {0xDC, "U"}, {0xDF, "ss"}, {0xE1, "a"},
    {0xE4, "a"}, {0xE9, "e"}, {0xF6, "o"}, {0xF8, "o"},  {0xFC, "u"},
};

// A byte found in the table gives its replacement and any other byte gives itself. Some
// replacements have two letters, so the caller loops over a string.
std::string Umschrift(char c) {
    for (const auto& [zeichen, ersatz] : kDateinamenUmschrift)
        if (static_cast<unsigned char>(c) == zeichen) return ersatz;
    return std::string(1, c);
}

bool IstDateinamenZeichen(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

// Each character is replaced first and then filtered, so any character outside the allowed set is
// dropped: "Bad Ems" becomes "BadEms". Text made only of such characters gives an empty name.
std::string ICalDateiname(const std::string& text) {
    std::string ergebnis;
    for (char c : text)
        for (char u : Umschrift(c))
            if (IstDateinamenZeichen(u)) ergebnis += u;
    return ergebnis;
}

std::string ICalStartName(const TDetailDaten& daten, const THaltestellen* haltestellen) {
    return OrtsName(daten, true, haltestellen);
}

std::string ICalZielName(const TDetailDaten& daten, const THaltestellen* haltestellen) {
    return OrtsName(daten, false, haltestellen);
}

std::string ICalBeschreibung(const TDetailDaten& daten, const TFahrt& fahrt,
                             const std::vector<std::string>& codes, bool tarif,
                             const TPlanerUmgebung& umgebung) {
    const TFahrtDaten& d = fahrt.FahrtDaten;
    std::string text = "Von " + ICalStartName(daten, umgebung.Haltestellen) + " nach " +
                       ICalZielName(daten, umgebung.Haltestellen) + " ";
    // A journey that ends after midnight names both its travel date and the next day.
    if (fahrt.EndetNachMitternacht())
        text += "in der Nacht " + KurzDatumText(d.VDatum) + "/" + KurzDatumText(d.VDatum + 1);
    else
        text += "am " + KurzDatumText(d.VDatum);
    text += "\n";
    const TBeschreibung beschreibung(daten, fahrt, tarif, umgebung);
    // The loop starts at index 1, so codes[0] never becomes a description line.
    for (std::size_t i = 1; i < codes.size(); ++i) {
        const std::string zeile = beschreibung.Zeile(codes[i]);
        if (!zeile.empty()) text += zeile + "\n";
    }
    return text + "Angaben ohne Gewähr. Fahrplanänderungen vorbehalten.";
}

std::optional<std::vector<std::string>> ICalText(const TDetailDaten& daten, const TFahrt& fahrt,
                                                 const std::vector<std::string>& codes, bool tarif,
                                                 const TICalExportDaten* x, const TPlanerUmgebung& umgebung) {
    const TFahrtDaten& d = fahrt.FahrtDaten;
    // The message is shown here; the caller gets only nullopt and must not report this case again.
    if (d.TagArt == 1) {
        MyMessageDlg(
            "Für eine Verbindung an einem allgemeinen Verkehrstag (ohne konkretes Datum) kann kein Termin "
            "erstellt werden.",
            mdFehler, Knopf(mbOK), 0);
        return std::nullopt;
    }
    // A journey without points gives nullopt with no message.
    if (daten.Punkte.empty()) return std::nullopt;
    const TDetailPunkt& erster = daten.Punkte.front();
    const TDetailPunkt& letzter = daten.Punkte.back();
    // Both times are added to the same travel date; an arrival of 24:00 or later lands on the next
    // day through ICalZeitpunkt.
    const TDateTime abfahrt = ICalZeitpunkt(d.VDatum, erster.Zeit);
    const TDateTime ankunft = ICalZeitpunkt(d.VDatum, letzter.Zeit);
    const TDateTime stempel = NowUTC();
    // The lead time moves only the event's start: departure 07:35 with 15 minutes lead gives
    // DTSTART 07:20, while DTEND stays at the arrival.
    const TDateTime beginn = x ? abfahrt - x->ICalVorlaufMin / 1440.0 : abfahrt;
    const THaltestellen* hst = umgebung.Haltestellen;
    const std::string start = ICalStartName(daten, hst);
    const std::string ziel = ICalZielName(daten, hst);
    const bool din = umgebung.Grundeinstellungen && umgebung.Grundeinstellungen->UhrzeitNachDIN5008;
    const std::string abZeit = UhrzeitZuText(erster.Zeit, true, din);

    // The fixed zone block sets daylight time from the last Sunday of March and standard time from
    // the last Sunday of October. This lets calendars place the local DTSTART and DTEND times.
    std::vector<std::string> z = {"BEGIN:VCALENDAR",
                                  "VERSION:2.0",
                                  std::string("PRODID:-//Quorada//") + ProduktWebAdresse + "//DE",
                                  "CALSCALE:GREGORIAN",
                                  "BEGIN:VTIMEZONE",
                                  "TZID:Europe/Berlin",
                                  "X-LIC-LOCATION:Europe/Berlin",
                                  "BEGIN:DAYLIGHT",
                                  "TZOFFSETFROM:+0100",
                                  "TZOFFSETTO:+0200",
                                  "TZNAME:CEST",
                                  "DTSTART:19700329T020000",
                                  "RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=-1SU;BYMONTH=3",
                                  "END:DAYLIGHT",
                                  "BEGIN:STANDARD",
                                  "TZOFFSETFROM:+0200",
                                  "TZOFFSETTO:+0100",
                                  "TZNAME:CET",
                                  "DTSTART:19701025T030000",
                                  "RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=-1SU;BYMONTH=10",
                                  "END:STANDARD",
                                  "END:VTIMEZONE",
                                  "BEGIN:VEVENT"};
    // Lines are put together with append: GCC 12 misreads a literal + string here as an overlong copy.
    auto zeile = [&z](std::string kopf, const std::string& wert) {
        kopf.append(wert);
        z.push_back(std::move(kopf));
    };
    // Start and end are local Berlin times without "Z"; only DTSTAMP is written in UTC.
    zeile("DTSTART;TZID=Europe/Berlin:", ICalDatumZeit(beginn));
    zeile("DTEND;TZID=Europe/Berlin:", ICalDatumZeit(ankunft));
    // Both reminders share one trigger, the alarm minutes before DTSTART, which already includes
    // the lead time. The display reminder is written only when there is a text; the sound reminder
    // needs none.
    if (x && x->ICalAlarm) {
        const std::string ausloeser = "TRIGGER:-PT" + std::to_string(x->ICalAlarmMinuten) + "M";
        if (!x->ICalAlarmText.empty()) {
            // The placeholders are replaced in the order $ZEIT, $START, $ZIEL.
            std::string text = TextErsetzen(x->ICalAlarmText, "$ZEIT", abZeit);
            text = TextErsetzen(text, "$START", start);
            text = TextErsetzen(text, "$ZIEL", ziel);
            z.push_back("BEGIN:VALARM");
            z.push_back(ausloeser);
            z.push_back("ACTION:DISPLAY");
            zeile("DESCRIPTION:", ICalMaskieren(text));
            z.push_back("END:VALARM");
        }
        if (x->ICalAlarmAkustisch) {
            z.push_back("BEGIN:VALARM");
            z.push_back(ausloeser);
            z.push_back("ACTION:AUDIO");
            z.push_back("END:VALARM");
        }
    }
    zeile("LOCATION:", ICalMaskieren(start));
    // The stop in the WHSt field is used when it is positive, else the HSt field.
    const std::string geo = ICalGeo(hst, erster.WHSt > 0 ? erster.WHSt : erster.HSt, erster.VMittel);
    if (!geo.empty()) zeile("GEO:", geo);
    const std::string stempelText = ICalDatumZeit(stempel) + "Z";
    zeile("DTSTAMP:", stempelText);
    std::string zusammenfassung = "Fahrt nach " + ziel;
    // The departure time goes into the summary only when the lead time moved the start by at least
    // a second; with no lead time it is left out.
    if (ICalDatumZeit(beginn) != ICalDatumZeit(abfahrt)) zusammenfassung += " (ab " + abZeit + " Uhr)";
    zeile("SUMMARY:", ICalMaskieren(zusammenfassung));
    zeile("DESCRIPTION:", ICalMaskieren(ICalBeschreibung(daten, fahrt, codes, tarif, umgebung)));
    // The UID joins the UTC stamp and both times, so two saves of the same journey in different
    // seconds give different UIDs.
    zeile("UID:", stempelText + "-" + ICalDatumZeit(abfahrt) + "-" + ICalDatumZeit(ankunft));
    z.push_back("END:VEVENT");
    z.push_back("END:VCALENDAR");
    // UTF-8 conversion comes last because the escaping and name filtering above work on single
    // bytes.
    for (std::string& zeile : z) zeile = AnsiZuUtf8(zeile);
    return z;
}
