/*
 * Reads and writes a table of records as ';'-separated text lines. TextLesen skips empty and '%'
 * lines, takes the first remaining line as the column header and builds one record per further
 * line through RecKlasse. TextErzeugen writes the declared Header and then every non-empty record.
 * All file, stream and retry entry points lead into these two: LoadFromFile clears first, and
 * AppendFromFile does not. DateiAlter holds the packed stamp after a file read or write and is -1
 * after Clear or any stream operation.
 */
#include "foundation/tabellen/QDSTabelle.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Zeilen.h"
#include "foundation/text/Codepage.h"

namespace fs = std::filesystem;

namespace {

// The modification time of the file as packed DOS date and time (local time), -1 when it cannot be read.
std::int32_t DateiAlterVon(const fs::path& pfad) {
    std::error_code ec;
    const auto zeit = fs::last_write_time(pfad, ec);
    if (ec) return -1;
    const std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(zeit));
    std::tm lokal{};
    if (!localtime_r(&t, &lokal)) return -1;
    const int jahr = lokal.tm_year + 1900;
    // The year field has 7 bits (0..127 after 1980), so a year outside 1980..2107 cannot be packed
    // and is reported as -1.
    if (jahr < 1980 || jahr > 2107) return -1;
    // Example: 5 March 2024, 14:30:10 packs as (44<<25)|(3<<21)|(5<<16)|(14<<11)|(30<<5)|5; the
    // seconds are kept in steps of two.
    const std::uint32_t gepackt = static_cast<std::uint32_t>(jahr - 1980) << 25 |
                                  static_cast<std::uint32_t>(lokal.tm_mon + 1) << 21 |
                                  static_cast<std::uint32_t>(lokal.tm_mday) << 16 |
                                  static_cast<std::uint32_t>(lokal.tm_hour) << 11 |
                                  static_cast<std::uint32_t>(lokal.tm_min) << 5 |
                                  static_cast<std::uint32_t>(lokal.tm_sec / 2);
    return static_cast<std::int32_t>(gepackt);
}

// The platform's error box with the buttons "&Wiederholen" and "&Ignorieren"; true for a retry.
bool WiederholenFragen(const std::string& text) {
    return EinfacheMeldung(text, mdFehler, Knopf(mbWiederholen) | Knopf(mbIgnorieren), "Fehler") == mrRetry;
}

}  // namespace

TQDSTabelle::TQDSTabelle(std::int32_t tag, TQDSRecKlasse recKlasse) : Tag(tag), RecKlasse(recKlasse) {
    TQDSTabelle::Clear();
}

void TQDSTabelle::Clear() {
    DateiAlter = -1;
    TMyList<TQDSRec>::Clear();
}

void TQDSTabelle::Assign(const TQDSTabelle* andere) {
    if (!andere) throw EConvertError("nil kann nicht zu " + QDSKlassenName(typeid(*this)) + " zugewiesen werden");
    // Returning before Clear matters, because Clear would free the very records about to be
    // copied.
    if (andere == this) return;
    Clear();
    Header.Assign(andere->Header);
    DateiAlter = andere->DateiAlter;
    SetCapacity(andere->Count());
    for (const TQDSRec* quelle : *andere) {
        // A null slot is kept as a null slot so that record positions match the other table.
        if (!quelle) {
            TMyList<TQDSRec>::Add(static_cast<TQDSRec*>(nullptr));
            continue;
        }
        // NeuesExemplar keeps each record's own class rather than RecKlasse; the copy takes this
        // table's Tag and owner.
        std::unique_ptr<TQDSRec> rec = quelle->NeuesExemplar(Tag, this);
        rec->Assign(*quelle);
        Add(std::move(rec));
    }
}

void TQDSTabelle::TextLesen(std::string_view inhalt) {
    // The count of '\n' is an upper bound on record lines, since the header and skipped lines are
    // included.
    SetCapacity(Count() + static_cast<int>(std::count(inhalt.begin(), inhalt.end(), '\n')));
    TMyStringList kopf;
    TMyStringList werte;
    bool kopfGelesen = false;
    // The DOS code page maps no line break and no '%', so the whole text is converted at once.
    std::string ansi;
    if (DOSKonvertierung) {
        ansi = OemZuAnsi(std::string(inhalt));
        inhalt = ansi;
    }
    std::int32_t zeilenNummer = 0;
    ZeilenDurchgehen(inhalt, [&](std::string_view zeile) {
        // Counted before the skip test, so QuellZeile is the true file line, e.g. 3 after a '%'
        // line and the header.
        ++zeilenNummer;
        if (zeile.empty() || zeile.front() == '%') return;
        if (!kopfGelesen) {
            kopf.SetTableLine(zeile);
            kopfGelesen = true;
            return;
        }
        werte.SetTableLine(zeile);
        // A fresh record per line starts from its defaults, while werte and kopf are reused for
        // every line.
        std::unique_ptr<TQDSRec> rec = RecKlasse(Tag, this);
        rec->QuellZeile = zeilenNummer;
        rec->ReadFields(werte, kopf);
        Add(std::move(rec));
    });
}

std::string TQDSTabelle::TextErzeugen() const {
    std::string text = Header.GetTableLine();
    text += "\r\n";
    TMyStringList werte;
    for (const TQDSRec* rec : *this) {
        if (!rec) continue;
        rec->WriteFields(werte, Header);
        // Only record lines are converted to code page 850; the header line above stays
        // unconverted.
        text += DOSKonvertierung ? AnsiZuOem(werte.GetTableLine()) : werte.GetTableLine();
        text += "\r\n";
    }
    return text;
}

void TQDSTabelle::ReadFromTextFile(std::istream& datei) {
    std::ostringstream inhalt;
    // Inserting a stream buffer that yields no characters sets failbit on the target, so an empty
    // input is skipped.
    if (datei.peek() != std::istream::traits_type::eof()) inhalt << datei.rdbuf();
    TextLesen(std::move(inhalt).str());
}

void TQDSTabelle::ReadFromStream(std::stringstream* stream) {
    if (!stream) return;
    // The error flags are reset first, because seekg fails on a stream left at end of file by
    // earlier use.
    stream->clear();
    stream->seekg(0);
    ReadFromTextFile(*stream);
}

std::int32_t TQDSTabelle::DateiLesen(const std::string& dateiName) {
    const fs::path pfad = DateiPfad(dateiName);
    const std::string inhalt = GanzeDateiLesen(dateiName);
    TextLesen(inhalt);
    // The stamp is taken after a successful read; if it cannot be read, DateiAlter becomes -1.
    DateiAlter = DateiAlterVon(pfad);
    return DateiAlter;
}

std::int32_t TQDSTabelle::LoadFromFile(const std::string& dateiName) {
    Clear();
    return DateiLesen(dateiName);
}

std::int32_t TQDSTabelle::AppendFromFile(const std::string& dateiName) { return DateiLesen(dateiName); }

bool TQDSTabelle::LoadFromFileRetry(const std::string& dateiName) {
    while (true) {
        std::string grund;
        try {
            LoadFromFile(dateiName);
            return true;
        } catch (const std::exception& e) {
            grund = e.what();
        } catch (...) {
            grund = "Unbekannter Fehler";
        }
        const bool nochmal = WiederholenFragen("Fehler beim Lesen der Datei " + PfadFuerAnzeige(dateiName) + ":\r" + grund);
        EreignissePumpen();
        if (!nochmal) {
            // A failed load may already have appended some records, so giving up leaves the table
            // empty.
            Clear();
            return false;
        }
    }
}

void TQDSTabelle::LoadFromStream(std::stringstream* stream) {
    Clear();
    ReadFromStream(stream);
    DateiAlter = -1;
}

void TQDSTabelle::WriteToTextFile(std::ostream& datei) const {
    const std::string text = TextErzeugen();
    datei.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void TQDSTabelle::WriteToStream(std::stringstream* stream) const {
    if (stream) WriteToTextFile(*stream);
}

void TQDSTabelle::SaveToFile(const std::string& dateiName) {
    const fs::path pfad = DateiPfad(dateiName);
    GanzeDateiSchreiben(dateiName, TextErzeugen());
    DateiAlter = DateiAlterVon(pfad);
}

bool TQDSTabelle::SaveToFileRetry(const std::string& dateiName) {
    while (true) {
        std::string grund;
        try {
            SaveToFile(dateiName);
            return true;
        } catch (const std::exception& e) {
            grund = e.what();
        } catch (...) {
            grund = "Unbekannter Fehler";
        }
        if (!WiederholenFragen("Fehler beim Schreiben der Datei " + PfadFuerAnzeige(dateiName) + ":\r" + grund)) return false;
    }
}

void TQDSTabelle::SaveToStream(std::stringstream* stream) {
    if (stream) {
        // The stream is emptied and its flags reset, so the table replaces old content. Both
        // positions are rewound afterwards so that a reader starts at the header.
        stream->str(std::string());
        stream->clear();
        WriteToStream(stream);
        stream->seekg(0);
        stream->seekp(0);
    }
    // This reset happens even when no stream was given.
    DateiAlter = -1;
}

void TQDSTabelle::Load(const std::string&) {}

void TQDSTabelle::Save(const std::string&) {}

int TQDSTabelle::Check(TMyStringList* meldungen) {
    if (meldungen) meldungen->Clear();
    return 0;
}
