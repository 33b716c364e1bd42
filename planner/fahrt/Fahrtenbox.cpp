// The journey box: a binary file (extension ".fbx") of a whole journey list, beginning "FBX10".
//
// Layout (integers 32-bit little-endian and signed; a short string of n is a length byte followed by n
// bytes, zeros behind the text; a date is a 64-bit floating-point day number):
//   "FBX10", int32 count, count journey records.
//   Journey record: the 69-byte block of journey values, int32 via stop, int32 leg count, the legs,
//   the start place and the destination place (place stream record, timetable/Ort.h).
//   Leg record: see TeilFahrtFelder below; each intermediate stop 282 bytes.
// Not stored: the distances, the fare data, the intermediate destinations and the transfer minima and
// hints of the legs; after loading they have their cleared values (numbers 0).
//
// The format has no length or check fields, so every count is checked against the bytes left in the
// file before anything is built for it, and every read checks that its bytes are there.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "foundation/BinaerWerte.h"
#include "foundation/Dateien.h"
#include "foundation/Fehler.h"
#include "foundation/ModalSeam.h"
#include "foundation/MyMessageDlg.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "settings/ErweiterteEinstellungen.h"
#include "settings/Programmstart.h"

namespace {

constexpr char Kennung[] = "FBX10";
constexpr int KennungLaenge = 5;

// Widths of the short strings (characters, without the length byte).
constexpr int LangTextLaenge = 255;
constexpr int RichtungLaenge = 1;

// The smallest records: a count may promise at most as many records as the bytes left can hold.
constexpr std::int64_t FahrtDatenBytes = 69;
constexpr std::int64_t OrtMindestBytes = 4 + 4 + 4 + 61 + 4;
constexpr std::int64_t FahrtMindestBytes = FahrtDatenBytes + 4 + 4 + 2 * OrtMindestBytes;
constexpr std::int64_t FahrtattributBytes = 1 + 6 + 11 + 11 + 2 + 2;
constexpr std::int64_t TeilFahrtMindestBytes = 7 * 4 + 256 + 2 + 256 + 1 + 5 * 4 + 1 + 3 * 4 + 4 + 4 + 1 + 4 +
                                               FahrtattributBytes + 2 * 4 + 4 + 256 + 256;
constexpr std::int64_t ZwischenhaltBytes = 6 * 4 + 1 + 1 + 256;
static_assert(FahrtattributBytes == 33 && ZwischenhaltBytes == 282);

[[noreturn]] void Beschaedigt(const std::string& dateiName, const std::string& detail) {
    throw EInOutError(dateiName, "Die Fahrtenbox ist unvollständig oder beschädigt (" + detail + ").");
}

// The bytes between the read position and the end of the stream.
std::int64_t RestBytes(std::istream& stream) {
    const std::istream::pos_type position = stream.tellg();
    if (position < 0) return 0;
    stream.seekg(0, std::ios::end);
    const std::istream::pos_type ende = stream.tellg();
    stream.seekg(position);
    return ende < position ? 0 : static_cast<std::int64_t>(ende - position);
}

// Reads the fields of a journey box; every read checks that its bytes are there.
class TBoxLeser {
public:
    TBoxLeser(std::istream& stream, const std::string& dateiName) : FStream(stream), FDateiName(dateiName) {}

    void Bytes(char* ziel, std::size_t n, const char* was) {
        FStream.read(ziel, static_cast<std::streamsize>(n));
        if (static_cast<std::size_t>(FStream.gcount()) != n)
            Beschaedigt(FDateiName, std::string(was) + " fehlt");
    }
    std::int32_t Int32(const char* was) {
        std::array<std::uint8_t, 4> b{};
        Bytes(reinterpret_cast<char*>(b.data()), b.size(), was);
        return LeInt32(b.data());
    }
    std::int16_t Int16(const char* was) {
        std::array<std::uint8_t, 2> b{};
        Bytes(reinterpret_cast<char*>(b.data()), b.size(), was);
        return LeInt16(b.data());
    }
    std::uint8_t Byte(const char* was) {
        char c = 0;
        Bytes(&c, 1, was);
        return static_cast<std::uint8_t>(c);
    }
    double Datum(const char* was) {
        std::array<std::uint8_t, 8> b{};
        Bytes(reinterpret_cast<char*>(b.data()), b.size(), was);
        std::uint64_t u = 0;
        for (int i = 7; i >= 0; --i) u = u << 8 | b[static_cast<std::size_t>(i)];
        return std::bit_cast<double>(u);
    }
    // A short string of n characters: the length byte, n bytes.
    std::string KurzText(int n, const char* was) {
        std::string feld(static_cast<std::size_t>(n) + 1, '\0');
        Bytes(feld.data(), feld.size(), was);
        const int laenge = static_cast<unsigned char>(feld[0]);
        if (laenge > n) Beschaedigt(FDateiName, std::string(was) + ": Länge " + std::to_string(laenge));
        return feld.substr(1, static_cast<std::size_t>(laenge));
    }
    // The same reads into a record's field, for the field lists below.
    template <class T>
    void Int32(T& feld, const char* was) {
        feld = static_cast<T>(Int32(was));
    }
    template <class T>
    void Int16(T& feld, const char* was) {
        feld = static_cast<T>(Int16(was));
    }
    // A byte field; a truth value is true for every byte but 0.
    template <class T>
    void Byte(T& feld, const char* was) {
        feld = static_cast<T>(Byte(was));
    }
    void Datum(double& feld, const char* was) { feld = Datum(was); }
    void KurzText(std::string& feld, int n, const char* was) { feld = KurzText(n, was); }
    // A count of records of at least mindestBytes each that the rest of the file can hold.
    std::int32_t Anzahl(std::int64_t mindestBytes, const char* was) {
        const std::int32_t n = Int32(was);
        if (n < 0 || n > RestBytes(FStream) / mindestBytes)
            Beschaedigt(FDateiName,
                        std::string(was) + " " + std::to_string(n) + " passt nicht zur Dateigröße");
        return n;
    }

private:
    std::istream& FStream;
    const std::string& FDateiName;
};

// Collects the fields of a record and writes them in one piece.
class TBoxSchreiber {
public:
    void Int32(std::int32_t wert) { LeInt32Anhaengen(FBytes, wert); }
    void Int16(std::int32_t wert) { LeInt16Anhaengen(FBytes, wert); }
    void Byte(std::uint8_t wert) { FBytes.push_back(static_cast<char>(wert)); }
    void Datum(double wert) {
        const auto u = std::bit_cast<std::uint64_t>(wert);
        for (int i = 0; i < 8; ++i) FBytes.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    // Length byte, at most n characters (longer texts are cut), zeros up to n.
    void KurzText(const std::string& text, int n) {
        const std::size_t laenge = std::min(text.size(), static_cast<std::size_t>(n));
        FBytes.push_back(static_cast<char>(laenge));
        FBytes.append(text, 0, laenge);
        FBytes.append(static_cast<std::size_t>(n) - laenge, '\0');
    }
    // The same writes from a record's field, for the field lists below (the name is the reader's).
    template <class T>
    void Int32(const T& feld, const char*) {
        Int32(static_cast<std::int32_t>(feld));
    }
    template <class T>
    void Int16(const T& feld, const char*) {
        Int16(static_cast<std::int32_t>(feld));
    }
    // A byte field; a truth value is written as 1 or 0.
    template <class T>
    void Byte(const T& feld, const char*) {
        Byte(static_cast<std::uint8_t>(feld));
    }
    void Datum(const double& feld, const char*) { Datum(feld); }
    void KurzText(const std::string& feld, int n, const char*) { KurzText(feld, n); }
    void Schreiben(std::ostream& stream, const std::string& dateiName) {
        stream.write(FBytes.data(), static_cast<std::streamsize>(FBytes.size()));
        if (!stream) throw EInOutError(dateiName, "Schreibfehler");
        FBytes.clear();
    }

private:
    std::string FBytes;
};

// The field lists of the records, in file order: each is read with a TBoxLeser into a record and written
// with a TBoxSchreiber from a const record (B and R below), so reading and writing cannot drift apart.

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
void ZwischenhalteFelder(TBoxSchreiber& s, const TMyList<TZwischenhalt>& halte) {
    s.Int32(halte.Count());
    const TZwischenhalt leer;
    for (const TZwischenhalt* z : halte) ZwischenhaltFelder(s, z ? *z : leer);
}

void ZwischenhalteFelder(TBoxLeser& l, TMyList<TZwischenhalt>& halte) {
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
void TeilFahrtenFelder(TBoxSchreiber& s, const TTeilFahrten& teile) {
    s.Int32(teile.Count());
    const TTeilFahrt leer;
    for (const TTeilFahrt* t : teile) TeilFahrtFelder(s, t ? *t : leer);
}

void TeilFahrtenFelder(TBoxLeser& l, TTeilFahrten& teile) {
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
    MyMessageDlg("Fehler beim Lesen aus Datei " + dateiName + " :\r" + grund, mdFehler, Knopf(mbOK), 0);
}

}  // namespace

// ---- one journey ----

void TFahrt::SaveToStream(std::ostream& stream, const std::string& dateiName) const {
    TBoxSchreiber s;
    FahrtFelder(s, *this);
    s.Schreiben(stream, dateiName);
    Start->SaveToStream(stream, dateiName);
    Ziel->SaveToStream(stream, dateiName);
}

void TFahrt::LoadFromStream(std::istream& stream, const std::string& dateiName) {
    Clear();
    TBoxLeser l(stream, dateiName);
    FahrtFelder(l, *this);
    Start->LoadFromStream(stream, dateiName);
    Ziel->LoadFromStream(stream, dateiName);
}

// ---- the journey list ----

void TFahrten::SaveToStream(std::ostream& stream, const std::string& dateiName) const {
    std::int32_t anzahl = 0;
    for (const TFahrt* fahrt : *this)
        if (fahrt) ++anzahl;
    TBoxSchreiber s;
    s.Int32(anzahl);
    s.Schreiben(stream, dateiName);
    for (const TFahrt* fahrt : *this)
        if (fahrt) fahrt->SaveToStream(stream, dateiName);
}

void TFahrten::LoadFromStream(std::istream& stream, const THaltestellen* haltestellen,
                              const std::string& dateiName) {
    Clear();
    try {
        TBoxLeser l(stream, dateiName);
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
            MyMessageDlg("Die Datei " + name + " kann nicht angelegt werden.", mdFehler, Knopf(mbOK), 0);
        else
            MyMessageDlg("Fehler beim Schreiben in Datei " + name + " :\r" + e.Grund, mdFehler, Knopf(mbOK),
                         0);
        return {};
    } catch (const EInOutError& e) {
        MyMessageDlg("Fehler beim Schreiben in Datei " + name + " :\r" + e.Grund, mdFehler, Knopf(mbOK), 0);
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
