// qdtool buchplan DIR LINE VTAG [--ohne-takte] [--fahrten 2,5] [--zeilen 1-4] [--pdf FILE]: the book-form
// timetable of a line timetable built as the program builds it (editor settings at their defaults: interval
// condensation on unless --ohne-takte; the trips and rows of the plan given as marks, as the timetable window
// passes its marks). Printed: a head line, then per row its role ("ab", "an"), stop number and name and its
// cells (times h.mm; '<' alighting only, '>' boarding only; "-" no time; in an interval column the cell's
// role letter, ":" and the interval text, "offen" for the open end), a line of footnote markers per column,
// the footnotes with their markers, and the identity number. --pdf also prints the timetable into an A4 PDF
// file as the print tray prints one object (page header titled "Linienfahrplan", then the table).
// --format 1|2|3|4|5|8|10 writes the export of the timetable in that format instead (1 Windows text, 2 DOS
// text, 3 HTML fragment, 4 HTML document, 5 online timetable page, 8 CSV, 10 online page of styled spans),
// byte for byte: to the file of --out FILE, else to standard output.
#include <QtCore/QString>
#include <QtGui/QGuiApplication>
#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <string>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/PdfDateiDrucker.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/listen/Zahlenliste.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/buchexport/BuchplanExport.h"
#include "line_outputs/buchfahrplan/Buchfahrplan.h"
#include "line_outputs/buchfahrplan/TaktCodes.h"
#include "line_outputs/buchfahrplan/TaktZellenRolle.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/ZeichenAnwendung.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

constexpr std::size_t BuchZellenBreite = 8;
constexpr std::size_t BuchNamensBreite = 30;

std::string BuchRechts(const std::string& text, std::size_t breite) {
    return text.size() >= breite ? text : std::string(breite - text.size(), ' ') + text;
}

std::string BuchLinks(const std::string& text, std::size_t breite) {
    return text.size() >= breite ? text.substr(0, breite) : text + std::string(breite - text.size(), ' ');
}

std::string BuchZelle(const TBuchfahrplan& b, int spalte, int zeile, const TBuchplanZeilenMarken& alle) {
    const int wert = b.GetZeit(spalte, zeile);
    if (wert == TBuchfahrplan::KeineZeit) return "-";
    if (wert < -100) {
        const char rolle = TaktZellenRolle(b, spalte, zeile, alle);
        return std::string(1, rolle) + ":" +
               (wert == TaktOffenesEnde ? std::string("offen") : TaktText(wert));
    }
    if (IstZeitwert(wert)) return HHMMZuPunktText(wert);
    if (IstNurAusstiegZeit(wert)) return "<" + HHMMZuPunktText(ZeitOhneHaltMarke(wert));
    if (IstNurEinstiegZeit(wert)) return ">" + HHMMZuPunktText(ZeitOhneHaltMarke(wert));
    if (Ist30000erZeit(wert)) return "<>" + HHMMZuPunktText(ZeitOhneHaltMarke(wert));
    return std::to_string(wert);
}

// "2,5" or "1-4": the numbers as marks (index 0 = number 1).
template <std::size_t N>
void BuchMarkenLesen(const std::string& text, std::array<bool, N>& marken, const char* option) {
    TIntegerList liste;
    try {
        ZahlenlisteMitBereichenLesen(text, liste);
    } catch (const EQdException&) {
        throw EAufrufFehler(std::string(option) + " erwartet Nummern wie 2,5 oder 1-4.");
    }
    for (int i = 0; i < liste.Count(); ++i) {
        const int n = liste[i];
        if (n < 1 || n > static_cast<int>(N))
            throw EAufrufFehler(std::string(option) + ": Nummer außerhalb von 1 bis " + std::to_string(N) +
                                ": " + std::to_string(n));
        marken[static_cast<std::size_t>(n - 1)] = true;
    }
}

}  // namespace

int BefehlBuchplan(const TBefehlsArgumente& argumente) {
    if (argumente.size() < 3) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const std::string& linie = argumente[1];
    int vtag = 0;
    if (!GanzeZahlLesen(argumente[2], vtag) || vtag < 0 || vtag > 255)
        throw EAufrufFehler("Ungültiger Verkehrstag: " + argumente[2]);
    bool ohneTakte = false;
    std::string pdf;
    int format = 0;
    std::string aus;
    TBuchplanFahrtMarken fahrten{};
    TBuchplanZeilenMarken zeilen{};
    for (std::size_t i = 3; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--ohne-takte") {
            ohneTakte = true;
        } else if (a == "--pdf") {
            if (i + 1 >= argumente.size() || argumente[i + 1].empty())
                throw EAufrufFehler("--pdf erwartet einen Dateinamen.");
            pdf = argumente[++i];
        } else if (a == "--format") {
            if (i + 1 >= argumente.size() || !GanzeZahlLesen(argumente[i + 1], format) ||
                !TBuchplanExport::FormatUnterstuetzt(format))
                throw EAufrufFehler("--format erwartet 1, 2, 3, 4, 5, 8 oder 10.");
            ++i;
        } else if (a == "--out") {
            if (i + 1 >= argumente.size() || argumente[i + 1].empty())
                throw EAufrufFehler("--out erwartet einen Dateinamen.");
            aus = argumente[++i];
        } else if ((a == "--fahrten" || a == "--zeilen") && i + 1 < argumente.size()) {
            if (a == "--fahrten")
                BuchMarkenLesen(argumente[++i], fahrten, "--fahrten");
            else
                BuchMarkenLesen(argumente[++i], zeilen, "--zeilen");
        } else {
            throw EAufrufFehler("Unbekannte Option: " + a);
        }
    }

    const TSystemLaden system(argumente[0]);
    if (!system.Ergebnis.FahrplaeneVerfuegbar) throw EQdException("Der Gesamtfahrplan ist nicht geladen.");
    EditorEinstellungen->BuchplanTakteVerwenden = !ohneTakte;
    auto buch = std::make_unique<TBuchfahrplan>();
    TBuchfahrplan& b = *buch;
    if (b.Laden(linie, vtag, fahrten, zeilen, false, "", nullptr, nullptr, 0, 0) != 0)
        throw EQdException("Linienplan " + linie + "-" + std::to_string(vtag) +
                           " nicht im Gesamtfahrplan gefunden.");
    if (!aus.empty() && format == 0) throw EAufrufFehler("--out gilt nur mit --format.");
    if (format != 0) {
        const TMyStringList zeilen = b.AlsText(format);
        if (aus.empty()) {
            const std::string text = zeilen.GetText();
            std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
            std::cout.flush();
        } else {
            zeilen.SaveToFile(aus);
            AusgabeZeile("Export: " + aus);
        }
        return 0;
    }

    AusgabeZeile("Buchfahrplan " + b.LinienSchluessel + " (" + b.ExtLinie + "), Verkehrstag " +
                 std::to_string(b.VTag) + ", " + std::to_string(b.SpaltenAnzahl) + " Spalten, " +
                 std::to_string(b.ZeilenAnzahl) + " Zeilen" + (ohneTakte ? ", ohne Takte" : ""));
    TBuchplanZeilenMarken alle{};
    alle.fill(true);
    std::string kopf = BuchLinks("Fußnotenmarken", 3 + 6 + BuchNamensBreite);
    for (int c = 1; c <= b.SpaltenAnzahl; ++c) {
        std::string marken;
        const int fn = b.GetSpaltenFussnote(c), fa = b.GetFahrtAttribut(c).FussnoteFA;
        if (fn > 0) marken += std::to_string(b.Fussnoten.IndexOf(fn) + 1);
        if (fa != 0) marken += (marken.empty() ? "" : ",") + std::to_string(b.Fussnoten.IndexOf(fa) + 1);
        kopf += BuchRechts(marken, BuchZellenBreite);
    }
    AusgabeZeile(kopf);
    for (int z = 1; z <= b.ZeilenAnzahl; ++z) {
        const int art = b.GetZeilenArt(z);
        std::string zeile = art == TBuchfahrplan::ZeileAb   ? "ab "
                            : art == TBuchfahrplan::ZeileAn ? "an "
                                                            : "   ";
        zeile += BuchRechts(std::to_string(b.GetHStNummer(z)), 5) + " ";
        zeile += BuchLinks(Haltestellen->GetName(b.GetHStNummer(z)), BuchNamensBreite);
        for (int c = 1; c <= b.SpaltenAnzahl; ++c)
            zeile += BuchRechts(BuchZelle(b, c, z, alle), BuchZellenBreite);
        AusgabeZeile(zeile);
    }
    for (int i = 0; i < b.Fussnoten.Count(); ++i) {
        const TFussnote* f = Fussnoten->FindFussnote(b.Fussnoten[i]);
        AusgabeZeile("Fußnote " + std::to_string(i + 1) + ": " + std::to_string(b.Fussnoten[i]) + " " +
                     (f ? f->GetText() : std::string("<Fußnote fehlt in der Fußnotenliste>")));
    }
    AusgabeZeile("Kennung: " + std::to_string(b.Kennung));
    if (!pdf.empty()) {
        DruckObjektAlsPdf(std::move(buch), pdf, "Linienfahrplan");
        AusgabeZeile("PDF: " + pdf);
    }
    return 0;
}
