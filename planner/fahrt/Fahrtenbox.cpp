// The journey box: a binary file (extension ".fbx") of a whole journey list, beginning "FBX10".
//
// Layout (integers 32-bit little-endian and signed; a short string of n is a length byte followed by n
// bytes, zeros behind the text; a date is a 64-bit floating-point day number):
//   "FBX10", int32 count, count journey records.
//   Journey record: the 69-byte block of journey values, int32 via stop, int32 leg count, the legs,
//   the start place and the destination place (place stream record, timetable/haltestellen/Ort.h).
//   Leg record: see TeilFahrtFelder below; each intermediate stop 282 bytes.
// Not stored: the distances, the fare data, the intermediate destinations and the transfer minima and
// hints of the legs; after loading they have their cleared values (numbers 0).
//
// The format has no length or check fields, so every count is checked against the bytes left in the
// file before anything is built for it, and every read checks that its bytes are there.
#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/StromFelder.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/haltestellen/Ort.h"

namespace {

constexpr char Kennung[] = "FBX10";
constexpr int KennungLaenge = 5;

// Widths of the short strings (characters, without the length byte).
constexpr int LangTextLaenge = 255;
constexpr int RichtungLaenge = 1;

// The smallest records: a count may promise at most as many records as the bytes left can hold.
constexpr std::int64_t FahrtDatenBytes = 69;
constexpr std::int64_t FahrtMindestBytes = FahrtDatenBytes + 4 + 4 + 2 * TOrt::StromMindestBytes;
constexpr std::int64_t FahrtattributBytes = 1 + 6 + 11 + 11 + 2 + 2;
constexpr std::int64_t TeilFahrtMindestBytes = 7 * 4 + 256 + 2 + 256 + 1 + 5 * 4 + 1 + 3 * 4 + 4 + 4 + 1 + 4 +
                                               FahrtattributBytes + 2 * 4 + 4 + 256 + 256;
constexpr std::int64_t ZwischenhaltBytes = 6 * 4 + 1 + 1 + 256;
static_assert(FahrtattributBytes == 33 && ZwischenhaltBytes == 282);

// How a damaged journey box is reported.
constexpr TStromBeschaedigung BoxBeschaedigung{"Die Fahrtenbox ist unvollständig oder beschädigt (", ").", " fehlt"};

// The field lists of the records, in file order: each is read with a TStromLeser into a record and written
// with a TStromSchreiber from a const record (B and R below), so reading and writing cannot drift apart.

template <class B, class R>
void FahrtattributFelder(B& b, R& a) {
    b.Byte(a.VMittel, "Fahrtattribut Verkehrsmittel");
    b.KurzText(a.Linie, TFahrtattribut::LinieLaenge, "Fahrtattribut Linie");
    b.KurzText(a.Zug, TFahrtattribut::ZugLaenge, "Fahrtattribut Zug");
    b.KurzText(a.Kurs, TFahrtattribut::KursLaenge, "Fahrtattribut Kurs");
    b.Int16(a.Kapazitat, "Fahrtattribut Kapazität");
    b.Int16(a.FussnoteFA, "Fahrtattribut Fußnote");
}

template <class B, class R>
void ZwischenhaltFelder(B& b, R& z) {
    b.Int32(z.ZHHSt, "Zwischenhalt");
    b.Int32(z.ZHWHSt, "Zwischenhalt");
    b.Int32(z.ZHZeit, "Zwischenhalt Zeit");
    b.Int32(z.ZHPos, "Zwischenhalt");
    b.Int32(z.ZHHStByte, "Zwischenhalt");
    b.Int32(z.ZHHStAttr, "Zwischenhalt");
    b.Byte(z.ZHBedarfHaltAus, "Zwischenhalt");
    b.Byte(z.ZHFahrzeugWechsel, "Zwischenhalt");
    b.KurzText(z.ZHFahrzeugWechselText, LangTextLaenge, "Text des Fahrzeugwechsels");
}

// The intermediate stops of a leg: their count, then each one (an empty slot as a cleared stop).
void ZwischenhalteFelder(TStromSchreiber& s, const TMyList<TZwischenhalt>& halte) {
    s.Int32(halte.Count());
    const TZwischenhalt leer;
    for (const TZwischenhalt* z : halte) ZwischenhaltFelder(s, z ? *z : leer);
}

void ZwischenhalteFelder(TStromLeser& l, TMyList<TZwischenhalt>& halte) {
    const std::int32_t anzahl = l.Anzahl(ZwischenhaltBytes, "Anzahl der Zwischenhalte");
    for (std::int32_t i = 0; i < anzahl; ++i) {
        auto z = std::make_unique<TZwischenhalt>();
        ZwischenhaltFelder(l, *z);
        halte.Add(std::move(z));
    }
}

template <class B, class R>
void TeilFahrtFelder(B& b, R& t) {
    b.Int32(t.TFStartHSt, "Teilfahrt");
    b.Int32(t.TFZielHSt, "Teilfahrt");
    b.Int32(t.TFStartWHSt, "Teilfahrt");
    b.Int32(t.TFZielWHSt, "Teilfahrt");
    b.Int32(t.TFAnfPos, "Teilfahrt");
    b.Int32(t.TFEndPos, "Teilfahrt");
    b.Int32(t.TFFahrtNr, "Teilfahrt");
    b.KurzText(t.TFLinie, LangTextLaenge, "Linie");
    b.KurzText(t.TFLinienrichtung, RichtungLaenge, "Linienrichtung");
    b.KurzText(t.TFLinie_Wahr, LangTextLaenge, "Linienname");
    b.Byte(t.TFLinie_VMittel, "Verkehrsmittel");
    b.Int32(t.TFStartzeit, "Abfahrtszeit");
    b.Int32(t.TFZielzeit, "Ankunftszeit");
    b.Int32(t.TFEndstation, "Endhaltestelle");
    b.Int32(t.TFWEndstation, "Endhaltestelle");
    b.Int32(t.TFFussnote, "Fußnote");
    b.Byte(t.TFEinstieg, "Einstiegshinweis");
    b.Int32(t.TFAbHB, "Teilfahrt");
    b.Int32(t.TFAnHB, "Teilfahrt");
    b.Int32(t.TFEndHB, "Teilfahrt");
    // The trip byte comes before the leg flags.
    b.Int32(t.TFFahrtByte, "Teilfahrt");
    b.Int32(t.TFLB, "Teilfahrt");
    b.Byte(t.TFAnBedHaltAus, "Teilfahrt");
    ZwischenhalteFelder(b, t.TFZwischenhalte);
    FahrtattributFelder(b, t.TFFahrtAttribute);
    b.Int32(t.TFAbHStAttribute, "Teilfahrt");
    b.Int32(t.TFAnHStAttribute, "Teilfahrt");
    // The line footnote follows the attributes.
    b.Int32(t.TFLinFussnote, "Linienfußnote");
    b.KurzText(t.TFStartGleis, LangTextLaenge, "Gleis");
    b.KurzText(t.TFZielGleis, LangTextLaenge, "Gleis");
}

// The legs of a journey: their count, then each one (an empty slot as a cleared leg).
void TeilFahrtenFelder(TStromSchreiber& s, const TTeilFahrten& teile) {
    s.Int32(teile.Count());
    const TTeilFahrt leer;
    for (const TTeilFahrt* t : teile) TeilFahrtFelder(s, t ? *t : leer);
}

void TeilFahrtenFelder(TStromLeser& l, TTeilFahrten& teile) {
    const std::int32_t anzahl = l.Anzahl(TeilFahrtMindestBytes, "Anzahl der Teilfahrten");
    for (std::int32_t i = 0; i < anzahl; ++i) {
        auto t = std::make_unique<TTeilFahrt>();
        TeilFahrtFelder(l, *t);
        // Not stored: cleared values.
        t->TFMinUmstZeit = 0;
        t->TFMinUmstZeitOhneErh = 0;
        t->TFKnappHinweis = 0;
        teile.Add(std::move(t));
    }
}

template <class B, class R>
void FahrtDatenFelder(B& b, R& d) {
    b.Int32(d.GesUmstZeit, "Fahrtdaten");
    b.Int32(d.UmstAnVerschZugeordHStAnz, "Fahrtdaten");
    b.Int32(d.FussnotenAnz, "Fahrtdaten");
    b.Int32(d.NichtMobAnz, "Fahrtdaten");
    b.Int32(d.NichtFahrradAnz, "Fahrtdaten");
    b.Int32(d.CheckSum, "Fahrtdaten");
    b.Int32(d.Fahrzeit, "Fahrtdaten");
    b.KurzText(d.GZeit, TFahrtDaten::GZeitLaenge, "Geltungszeit");
    b.Int32(d.VTagV, "Fahrtdaten");
    b.Int32(d.VTag, "Fahrtdaten");
    b.Int32(d.FTag, "Fahrtdaten");
    b.Datum(d.VDatum, "Fahrtdatum");
    b.Datum(d.FDatum, "Fahrtdatum");
    b.Byte(d.TagArt, "Fahrtdaten");
    b.Int32(d.Flags, "Fahrtdaten");
}

// A journey record up to its places, which follow in the place stream record of timetable/Ort.h.
template <class B, class R>
void FahrtFelder(B& b, R& f) {
    FahrtDatenFelder(b, f.FahrtDaten);
    b.Int32(f.UberHSt, "Über-Haltestelle");
    TeilFahrtenFelder(b, f.TeilFahrten);
}

// The five bytes of a refused file as the message shows them: control characters as blanks.
std::string KennungAnzeigen(const std::string& bytes) {
    std::string text = bytes;
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return text;
}

void LesefehlerMelden(const std::string& dateiName, const std::string& grund) {
    MyMessageDlg("Fehler beim Lesen aus Datei " + PfadFuerAnzeige(dateiName) + " :\r" + grund, mdFehler,
                 Knopf(mbOK), 0);
}

}  // namespace

// ---- one journey ----

void TFahrt::SaveToStream(std::ostream& stream, const std::string& dateiName) const {
    TStromSchreiber s;
    FahrtFelder(s, *this);
    s.Schreiben(stream, dateiName);
    Start->SaveToStream(stream, dateiName);
    Ziel->SaveToStream(stream, dateiName);
}

void TFahrt::LoadFromStream(std::istream& stream, const std::string& dateiName) {
    Clear();
    TStromLeser l(stream, dateiName, BoxBeschaedigung);
    FahrtFelder(l, *this);
    Start->LoadFromStream(stream, dateiName);
    Ziel->LoadFromStream(stream, dateiName);
}

// ---- the journey list ----

void TFahrten::SaveToStream(std::ostream& stream, const std::string& dateiName) const {
    std::int32_t anzahl = 0;
    for (const TFahrt* fahrt : *this)
        if (fahrt) ++anzahl;
    TStromSchreiber s;
    s.Int32(anzahl);
    s.Schreiben(stream, dateiName);
    for (const TFahrt* fahrt : *this)
        if (fahrt) fahrt->SaveToStream(stream, dateiName);
}

void TFahrten::LoadFromStream(std::istream& stream, const THaltestellen* haltestellen,
                              const std::string& dateiName) {
    Clear();
    try {
        TStromLeser l(stream, dateiName, BoxBeschaedigung);
        const std::int32_t anzahl = l.Anzahl(FahrtMindestBytes, "Anzahl der Fahrten");
        for (std::int32_t i = 0; i < anzahl; ++i) {
            auto fahrt = std::make_unique<TFahrt>(haltestellen);
            fahrt->LoadFromStream(stream, dateiName);
            Add(std::move(fahrt));
        }
    } catch (...) {
        MaxTeilFahrtenBerechnen();
        throw;
    }
    MaxTeilFahrtenBerechnen();
}

std::string TFahrten::Speichern(const std::string& dateiName, TErweiterteEinstellungen* erweitert) {
    std::string name = dateiName;
    if (name.empty()) {
        if (Count() == 0) return {};
        TModalAnfrage anfrage;
        anfrage.Art = TModalArt::DateiSpeichern;
        anfrage.Titel = "Ewige Liste speichern unter";
        anfrage.Filter = "Quorada-Fahrtenbox (*.fbx)|*.fbx|Alle Dateien (*.*)|*.*";
        anfrage.StandardEndung = "fbx";
        anfrage.DateiName = "Ewige Liste";
        if (erweitert) anfrage.Verzeichnis = ProgrammVerzeichnis + erweitert->FRTPath;
        if (ModalAusfuehren(anfrage) != mrOk) return {};
        name = anfrage.DateiName;
        if (name.empty()) return {};
    }
    std::ostringstream inhalt;
    try {
        inhalt.write(Kennung, KennungLaenge);
        SaveToStream(inhalt, name);
        // Through a temporary file beside the target: a failed save leaves the old file as it was.
        GanzeDateiSchreiben(name, inhalt.str());
    } catch (const EDateiSpeichernFehler& e) {
        if (e.Schritt == TDateiSchritt::Anlegen)
            MyMessageDlg("Die Datei " + PfadFuerAnzeige(name) + " kann nicht angelegt werden.", mdFehler,
                         Knopf(mbOK), 0);
        else
            MyMessageDlg("Fehler beim Schreiben in Datei " + PfadFuerAnzeige(name) + " :\r" + e.Grund,
                         mdFehler, Knopf(mbOK), 0);
        return {};
    } catch (const EInOutError& e) {
        MyMessageDlg("Fehler beim Schreiben in Datei " + PfadFuerAnzeige(name) + " :\r" + e.Grund, mdFehler,
                     Knopf(mbOK), 0);
        return {};
    }
    if (erweitert) erweitert->EwigeListeDateiname = name;
    return name;
}

std::string TFahrten::Laden(const std::string& dateiName, const THaltestellen* haltestellen) {
    Clear();
    MaxTeilFahrtenBerechnen();
    if (dateiName.empty()) return {};
    std::string bytes;
    try {
        bytes = GanzeDateiLesen(dateiName);
    } catch (const EQdException&) {
        return {};  // a file that cannot be opened is not reported
    }
    if (bytes.compare(0, KennungLaenge, Kennung) != 0) {
        LesefehlerMelden(dateiName,
                         "Ungültiges Dateiformat (" + KennungAnzeigen(bytes.substr(0, KennungLaenge)) +
                             "), erwartet wird " + Kennung +
                             ".\rSie können fortfahren. Wenn der Fehler weiterhin besteht, sollten Sie "
                             "diese Datei löschen.");
        return {};
    }
    std::istringstream stream(std::move(bytes));
    stream.seekg(KennungLaenge);
    try {
        LoadFromStream(stream, haltestellen, dateiName);
    } catch (const EInOutError& e) {
        LesefehlerMelden(dateiName, e.Grund);
        return {};
    } catch (const std::exception& e) {
        // Anything else that stops the reading is named too, never passed over in silence.
        LesefehlerMelden(dateiName,
                         std::string("Die Fahrtenbox konnte nicht gelesen werden (") + e.what() + ").");
        return {};
    }
    return dateiName;
}
