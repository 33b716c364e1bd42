/*
 * Holds a street or facility file in memory as edit records and moves it to and from disk. Lesen
 * and Schreiben raise on any error. LoadFromFile and SaveToFile wrap them in a dialog loop that
 * offers Retry, Cancel or Ignore. OrtsartDateiBearbeiten chains the steps for one category: find
 * the file, load it, call the caller's editor, confirm an incomplete list, save, and show the
 * notice.
 */
#include "shell/auswahl/StrassenEditData.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/Namenstabellen.h"
#include "timetable/haltestellen/Strassen.h"

void TStrassenEditData::Clear() {
    Name.clear();
    Anschrift.clear();
    Polizei.clear();
    PLZ.clear();
    X = 0;
    Y = 0;
    Stadtteile.Clear();
    HSt.fill(0);
    Minuten.fill(0);
}

void TStrassenEditData::Assign(const TStrassenEditData& andere) {
    Name = andere.Name;
    Anschrift = andere.Anschrift;
    Polizei = andere.Polizei;
    PLZ = andere.PLZ;
    X = andere.X;
    Y = andere.Y;
    Stadtteile.Clear();
    // The districts are copied entry by entry into the emptied list.
    for (int i = 0; i < andere.Stadtteile.Count(); ++i) Stadtteile.Add(andere.Stadtteile[i]);
    HSt = andere.HSt;
    Minuten = andere.Minuten;
}

void TStrassenEditDataList::Assign(const TStrassenEditDataList* andere) {
    Clear();
    if (!andere) return;
    for (int i = 0; i < andere->Count(); ++i) {
        auto kopie = std::make_unique<TStrassenEditData>();
        kopie->Assign(*andere->GetItem(i));
        Add(std::move(kopie));
    }
}

void TStrassenEditDataList::Schreiben(const std::string& dateiName) const {
    // The limit is checked before any record is converted, so the file is never touched when the
    // list is too long.
    if (Count() > StrMaxDatensaetze)
        throw EInOutError(dateiName, "Die Liste enthält " + std::to_string(Count()) +
                                         " Einträge, höchstens " + std::to_string(StrMaxDatensaetze) +
                                         " sind möglich.");
    std::vector<TStrDatensatz> saetze;
    saetze.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) {
        const TStrassenEditData& d = *GetItem(i);
        TStrDatensatz s;
        // Texts are converted to OEM first and cut afterwards, so the length limit counts the
        // converted bytes. PLZ is stored without conversion.
        s.Name = AnsiZuOem(d.Name).substr(0, StrNamenLaenge);
        s.Anschrift = AnsiZuOem(d.Anschrift).substr(0, StrNamenLaenge);
        s.Polizei = AnsiZuOem(d.Polizei).substr(0, StrPLZLaenge);
        s.PLZ = d.PLZ.substr(0, StrPLZLaenge);
        s.X = d.X;
        s.Y = d.Y;
        // At most StrStadtteile districts are written; the rest of the record's district array
        // keeps its default.
        for (int k = 0; k < StrStadtteile && k < d.Stadtteile.Count(); ++k)
            s.Stadtteile[static_cast<std::size_t>(k)] = d.Stadtteile[k];
        for (std::size_t k = 0; k < s.Haltestellen.size(); ++k) {
            s.Haltestellen[k].Nummer = d.HSt[k];
            // Only the low 16 bits are kept: 70000 minutes would be stored as 4464. The editor's 0
            // to StrMaxFussweg range stays well inside this.
            s.Haltestellen[k].Minuten = static_cast<std::int16_t>(d.Minuten[k] & 0xFFFF);
        }
        saetze.push_back(std::move(s));
    }
    // The format identifier goes into the header record, which readers check before the data
    // records.
    StrDateiSchreiben(dateiName, StrFormatKennung, saetze);
}

bool TStrassenEditDataList::SaveToFile(const std::string& dateiName) {
    // Retry repeats the whole write. Any other answer gives false.
    for (;;) {
        try {
            Schreiben(dateiName);
            return true;
        } catch (const EQdException& e) {
            const int antwort = MyMessageDlg(
                "Fehler beim Schreiben in Datei \"" + PfadFuerAnzeige(dateiName) + "\":\r" + e.Message,
                mdFehler, Knopf(mbWiederholen) | Knopf(mbAbbrechen), 0);
            if (antwort != mrRetry) return false;
        }
    }
}

void TStrassenEditDataList::Lesen(const std::string& dateiName) {
    // Emptied first, so a Retry after a failed read does not append the records a second time.
    Clear();
    TStrDatei datei(dateiName);
    // A file with no records at all gives an empty list without the format check.
    if (datei.Anzahl() == 0) return;
    std::string kennung;
    try {
        // A header whose format text cannot be read is reported through the format message below
        // as "unbekannt".
        kennung = datei.FormatText();
    } catch (const EInOutError&) {
        kennung = "unbekannt";
    }
    if (kennung != StrFormatKennung)
        throw EInOutError(dateiName, "Ungültiges Dateiformat \"" + kennung + "\", erwartet wird \"" +
                                         StrFormatKennung + "\".");
    // Record 0 is the header, so Anzahl() - 1 counts the data records. With Anzahl() = 32702, the
    // 32701 data records exceed the limit.
    if (datei.Anzahl() - 1 > StrMaxDatensaetze)
        throw EInOutError(dateiName, "Die Datei enthält " + std::to_string(datei.Anzahl() - 1) +
                                         " Einträge, höchstens " + std::to_string(StrMaxDatensaetze) +
                                         " sind möglich.");
    for (std::int32_t n = 1; n < datei.Anzahl(); ++n) {
        const TStrDatensatz s = datei.Lesen(n);
        auto d = std::make_unique<TStrassenEditData>();
        d->Name = OemZuAnsi(s.Name);
        d->Anschrift = OemZuAnsi(s.Anschrift);
        d->Polizei = OemZuAnsi(s.Polizei);
        d->PLZ = s.PLZ;
        d->X = s.X;
        d->Y = s.Y;
        // Every entry of the record's district array is added as stored, unused ones included.
        for (std::int32_t t : s.Stadtteile) d->Stadtteile.Add(t);
        for (std::size_t k = 0; k < s.Haltestellen.size(); ++k) {
            d->HSt[k] = s.Haltestellen[k].Nummer;
            d->Minuten[k] = s.Haltestellen[k].Minuten;
        }
        Add(std::move(d));
    }
}

bool TStrassenEditDataList::LoadFromFile(const std::string& dateiName) {
    // Reset before reading, so an Ignore from an earlier load does not carry over.
    Unvollstaendig = false;
    for (;;) {
        try {
            Lesen(dateiName);
            return true;
        } catch (const EQdException& e) {
            const int antwort = MyMessageDlg(
                "Fehler beim Lesen aus Datei \"" + PfadFuerAnzeige(dateiName) + "\":\r" + e.Message, mdFehler,
                Knopf(mbWiederholen) | Knopf(mbAbbrechen) | Knopf(mbIgnorieren), 0);
            // Lesen clears the list again on each retry.
            if (antwort == mrRetry) continue;
            if (antwort == mrIgnore) {
                // Ignore keeps whatever Lesen added before the exception, and flags the list so
                // that saving it can be questioned.
                Unvollstaendig = true;
                return true;
            }
            return false;
        }
    }
}

std::string KategorieDateiName(std::int32_t kategorie) {
    const std::string stamm = StrDateiStamm(kategorie);
    // An empty stem means the category has no file, and callers take the empty name as "nothing to
    // edit".
    if (stamm.empty()) return {};
    // No separator is inserted between the folder and the stem.
    return StrassenUmgebung.Ordner + stamm + ".STR";
}

std::string StrassenGespeichertText(const std::string& dateiName) {
    return "Die Änderungen wurden in der Datei " + PfadFuerAnzeige(dateiName) +
           " gespeichert.#BBB#FCLFF0000*#fcl#bbb\r\r"
           "Diese Datei wird in der Regel bei einem Update des laufenden Fahrplans nicht überschrieben. "
           "Trotzdem sollten Sie vorsichtshalber vor einem Update eine Sicherungskopie dieser Datei anlegen, "
           "wenn Sie umfangreiche Eintragungen vorgenommen haben.\r\r"
           "Sie können diese Datei wahrscheinlich auch in der kommenden Fahrplanperiode verwenden, indem Sie "
           "die mitgelieferte Datei mit dieser überschreiben. Wir können jedoch nicht versprechen, dass "
           "zukünftige Programmversionen ältere Dateien noch lesen können.\r\r"
           "Bedenken Sie bei einem Update oder beim Fahrplanwechsel, dass sich Haltestellen geändert haben "
           "können oder vielleicht gar nicht mehr existieren.\r\r"
           "#BBB#FCLFF0000*#fcl#bbb Windows Vista, 7 und 10: Falls keine Schreibrechte für diese Datei "
           "vorliegen, speichert das System die Daten automatisch an einem anderen Ort (VirtualStore).";
}

bool OrtsartDateiBearbeiten(std::int32_t kategorie, const TStrassenListeEditor& editor) {
    const std::string datei = KategorieDateiName(kategorie);
    if (datei.empty()) return false;
    TStrassenEditDataList liste;
    if (!liste.LoadFromFile(datei)) return false;
    // A category outside the name table gets an empty display name.
    const std::string name = kategorie >= 0 && kategorie < static_cast<std::int32_t>(Kategorienamen.size())
                                 ? std::string(Kategorienamen[static_cast<std::size_t>(kategorie)])
                                 : std::string();
    // If the editor declines, nothing is written and the file stays as it was.
    if (!editor(liste, name)) return false;
    // The question comes after editing, so it can state the number of entries that will replace
    // the file.
    if (liste.Unvollstaendig) {
        const int antwort = MyMessageDlg(
            "Die Datei " + PfadFuerAnzeige(datei) +
                " konnte nicht vollständig gelesen werden. Beim Speichern wird sie durch die bearbeitete "
                "Liste "
                "mit #BBB" +
                std::to_string(liste.Count()) +
                " Einträgen#bbb ersetzt; was nicht gelesen werden konnte, geht dabei verloren.\r\r"
                "Soll die Datei trotzdem überschrieben werden?",
            mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0);
        if (antwort != mrYes) return false;
    }
    if (!liste.SaveToFile(datei)) return false;
    // The notice appears only after a successful save.
    MyMessageDlg(StrassenGespeichertText(datei), mdInformation, Knopf(mbOK), 0);
    return true;
}
