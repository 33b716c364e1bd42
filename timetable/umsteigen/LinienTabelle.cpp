/*
 * Reads the binary line table into one TLinTabEintrag per line, and each entry keeps its transfer
 * lines as raw 29-byte records that TLinTabUmstLinien decodes by fixed byte offsets. LoadFromFile
 * fills the list first and then builds the name index. FindLinie checks the temporary entries
 * before that index, so TemporarenFusswegAnlegen can shadow table entries without changing them.
 * TLinienEigenheiten is built separately from the loaded table and holds one flag set per line.
 */
#include "timetable/umsteigen/LinienTabelle.h"

#include <array>
#include <memory>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/MyBaseList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"

namespace {

// The name field takes 6 bytes (length byte plus five characters), then one mode byte and three
// int16 values: 6 + 1 + 6 = 13.
constexpr std::size_t KopfGroesse = 13;
const std::string_view Kennung = "LT03";

}  // namespace

// ---- transfer lines ----

const std::uint8_t* TLinTabUmstLinien::Record(int index) const {
    const std::uint8_t* record = Items(index);
    // Items gives null for a bad position; the error is raised here so that every getter fails the
    // same way.
    if (!record) TMyBaseList::IndexFehler(index);
    return record;
}

std::string TLinTabUmstLinien::GetLinie(int index) const {
    const std::uint8_t* record = Record(index);
    // The length byte is capped at TabLinienLaenge, so a corrupt length such as 200 still reads
    // only the name bytes and not the mode byte after them.
    const std::size_t n = std::min<std::size_t>(record[0], TabLinienLaenge);
    return std::string(reinterpret_cast<const char*>(record + 1), n);
}

bool TLinTabUmstLinien::BedientInStunde(int index, int vtag, int stunde) const {
    // This is checked before the record is read, so a day type outside 1..3 gives false even for
    // an invalid index.
    if (vtag < 1 || vtag > 3) return false;
    const std::uint8_t* record = Record(index);
    TStundenMaske maske{};
    // The masks follow the name (6), mode (1), transfer stop (2) and four headways (8), so they
    // start at byte 17; day type 2 reads bytes 21 to 24.
    std::copy_n(record + 17 + 4 * (vtag - 1), 4, maske.begin());
    return StundeGesetzt(maske, stunde);
}

int TLinTabUmstLinien::IndexOfLinie(std::string_view linie) const {
    // A name longer than a record can hold can never match, so the scan is skipped.
    if (linie.size() > static_cast<std::size_t>(TabLinienLaenge)) return -1;
    for (int i = 0; i < Count(); ++i) {
        const std::uint8_t* record = Items(i);
        // The length byte is compared first, so "U1" does not match a stored "U12" even though
        // their first two characters agree.
        if (record[0] == linie.size() && std::equal(linie.begin(), linie.end(), record + 1)) return i;
    }
    return -1;
}

void TLinTabUmstLinien::Hinzufugen(std::string_view linie, std::uint8_t verkehrsmittel,
                                   std::int32_t umsteigeHSt, const TTakte& takte,
                                   const TStundenMasken& stunden) {
    // The record is zero-filled, so unused name bytes and any field not written below stay 0.
    std::array<std::uint8_t, TabRecordGroesse> record{};
    TabNameSchreiben(record.data(), linie);
    record[6] = verkehrsmittel;
    LeInt16Setzen(record.data() + 7, umsteigeHSt);
    TabTakteSchreiben(record.data(), takte);
    TabStundenSchreiben(record.data(), stunden);
    Add(record.data());
}

// ---- entries ----

void TLinTabEintrag::Clear() {
    Linie.clear();
    Verkehrsmittel = 0;
    Fahrzeit = 0;
    Gewicht = 0;
    UmstLinien.Clear();
}

void TLinTabEintrag::Assign(const TLinTabEintrag& quelle) {
    Linie = quelle.Linie;
    Verkehrsmittel = quelle.Verkehrsmittel;
    Fahrzeit = quelle.Fahrzeit;
    Gewicht = quelle.Gewicht;
    UmstLinien.Assign(&quelle.UmstLinien);
}

// ---- the table ----

void TLinienTabelle::LoadFromFile(const std::string& pfad) {
    // Both lists are emptied before reading, so if the read fails nothing from an earlier load
    // remains.
    FTemporaere.Clear();
    Clear();
    const std::string daten = GanzeDateiLesen(pfad);
    // substr clamps to the data, so a file shorter than four bytes simply compares unequal.
    if (std::string_view(daten).substr(0, Kennung.size()) != Kennung)
        throw EInOutError(pfad, "Linientabelle hat ungültiges Format.");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(daten.data());
    const std::size_t groesse = daten.size();
    std::size_t pos = Kennung.size();
    // The entries read so far are cleared before throwing, so the table is never left half loaded;
    // the unfinished entry is freed by its unique_ptr as the exception unwinds.
    auto beschaedigt = [&](const std::string& detail) {
        Clear();
        throw EInOutError(pfad, "Die Linientabelle ist beschädigt: " + detail);
    };
    while (pos < groesse) {
        // The entry number counts from 1, and the byte is the offset of the entry's head; the
        // first entry reports Byte 4.
        const std::string ort =
            " (Eintrag " + std::to_string(Count() + 1) + ", Byte " + std::to_string(pos) + ").";
        // pos < groesse holds here, so the subtraction cannot wrap.
        if (groesse - pos < KopfGroesse) beschaedigt("unvollständiger Eintragskopf" + ort);
        const std::uint8_t* kopf = bytes + pos;
        auto eintrag = std::make_unique<TLinTabEintrag>();
        if (!TabNameLesen(kopf, eintrag->Linie)) beschaedigt("ungültiger Linienname" + ort);
        eintrag->Verkehrsmittel = kopf[6];
        eintrag->Fahrzeit = LeInt16(kopf + 7);
        eintrag->Gewicht = LeInt16(kopf + 9);
        const std::int32_t n = LeInt16(kopf + 11);
        pos += KopfGroesse;
        // The count is a signed int16 from the file; a negative value would become a huge size in
        // the cast below.
        if (n < 0) beschaedigt("negative Anzahl von Umsteigelinien" + ort);
        const std::size_t bytesDerRecords = static_cast<std::size_t>(n) * TabRecordGroesse;
        // Example: n = 3 needs 87 bytes; if only 60 bytes remain, the message reports 3 announced
        // but only 2 present (60 / 29).
        if (groesse - pos < bytesDerRecords)
            beschaedigt(std::to_string(n) + " Umsteigelinien angegeben, aber nur " +
                        std::to_string((groesse - pos) / TabRecordGroesse) + " vorhanden" + ort);
        // Every record name is checked before SetCapacity and the first Add, so a bad record is
        // rejected before the list is filled.
        for (std::int32_t k = 0; k < n; ++k) {
            std::string name;
            if (!TabNameLesen(bytes + pos + static_cast<std::size_t>(k) * TabRecordGroesse, name))
                beschaedigt("ungültiger Name einer Umsteigelinie" + ort);
        }
        eintrag->UmstLinien.SetCapacity(n);
        for (std::int32_t k = 0; k < n; ++k)
            eintrag->UmstLinien.Add(bytes + pos + static_cast<std::size_t>(k) * TabRecordGroesse);
        pos += bytesDerRecords;
        Add(std::move(eintrag));
    }
    IndexAufbauen();
}

void TLinienTabelle::IndexAufbauen() {
    FIndex.clear();
    FIndex.reserve(static_cast<std::size_t>(Count()));
    // emplace keeps an existing key, so when names repeat the first entry stays indexed, which
    // matches FindLinie's first-entry rule.
    for (int i = 0; i < Count(); ++i) FIndex.emplace(Items(i)->Linie, Items(i));
}

TLinTabEintrag* TLinienTabelle::FindTemporaer(std::string_view linie, int* position) const {
    for (int i = 0; i < FTemporaere.Count(); ++i)
        if (FTemporaere.Items(i)->Linie == linie) {
            if (position) *position = i;
            return FTemporaere.Items(i);
        }
    return nullptr;
}

void TLinienTabelle::TemporaerEntfernen(std::string_view linie) {
    int position = -1;
    // Only the first match is removed. In this file every Add of a temporary entry comes right
    // after a removal of the same name, so there is at most one match.
    if (FindTemporaer(linie, &position)) FTemporaere.FreeAndDelete(position);
}

TLinTabEintrag* TLinienTabelle::FindLinie(const std::string& linie) const {
    if (TLinTabEintrag* temporar = FindTemporaer(linie)) return temporar;
    const auto it = FIndex.find(linie);
    return it != FIndex.end() ? it->second : nullptr;
}

void TLinienTabelle::TemporarenFusswegAnlegen(const std::string& linie,
                                              const TOrtsHaltestellen* ortsHaltestellen) {
    // 1. The lines serving the nearby stops, each once, in order of first appearance.
    TMyStringList linien;
    // Without ortsHaltestellen the list stays empty: the footpath entry is still created, with no
    // transfer records, and step 3 does nothing.
    if (ortsHaltestellen)
        for (int i = 0; i < ortsHaltestellen->Count(); ++i)
            linien.AddUniqueStrings(ortsHaltestellen->Items(i)->Linien);

    // 2. The footpath entry with a transfer record to each of them.
    TemporaerEntfernen(linie);
    auto fussweg = std::make_unique<TLinTabEintrag>();
    fussweg->Linie = linie;
    fussweg->Verkehrsmittel = vmFussweg;
    fussweg->Fahrzeit = TLinTabEintrag::FusswegFahrzeit;
    fussweg->Gewicht = TLinTabEintrag::FusswegGewicht;
    for (const std::string& name : linien)
        fussweg->UmstLinien.Hinzufugen(name, static_cast<std::uint8_t>(LinienVerkehrsmittel(name)), 0,
                                       {0, 0, 0, 0}, VolleStundenMasken());
    FTemporaere.Add(std::move(fussweg));

    // 3. Each of those lines gets a temporary copy of its entry that lists the footpath as a transfer line.
    for (const std::string& name : linien) {
        // This can return a temporary copy made for an earlier footpath. For example, when F999 is
        // added after F998, it finds the copy that already lists F998, so the new copy lists both.
        const TLinTabEintrag* gefunden = FindLinie(name);
        if (!gefunden) continue;
        // A full record list keeps its entry unchanged, so that line gets no transfer to the
        // footpath.
        if (gefunden->UmstLinien.Count() >= gefunden->UmstLinien.MaxCount()) {
            MyMessageDlg("Linientabelleneintrag für Linie " + name +
                             " kann keine weitere Umsteigelinien mehr aufnehmen "
                             "(TLinienTabelle.TemporarenFusswegAnlegen)",
                         mdWarnung, Knopf(mbOK), 0);
            continue;
        }
        auto kopie = std::make_unique<TLinTabEintrag>();
        // Assign runs before the TemporaerEntfernen below: if gefunden is a temporary copy,
        // removing it first would free the entry that is being copied.
        kopie->Assign(*gefunden);
        kopie->UmstLinien.Hinzufugen(linie, vmFussweg, 0, {0, 0, 0, 0}, VolleStundenMasken());
        // The copy replaces an earlier temporary copy (which gefunden may be).
        TemporaerEntfernen(kopie->Linie);
        FTemporaere.Add(std::move(kopie));
    }
}

// ---- line peculiarities ----

void TLinienEigenheiten::Aufbauen(const TLinienTabelle* linienTabelle,
                                  const TBesondereLinien* linienGruppen) {
    Clear();
    if (!linienTabelle || !linienGruppen) return;
    for (int i = 0; i < linienTabelle->Count(); ++i) {
        const TLinTabEintrag& eintrag = *linienTabelle->Items(i);
        auto eigenheit = std::make_unique<TLinienEigenheit>();
        eigenheit->Linie = eintrag.Linie;
        eigenheit->Verkehrsmittel = eintrag.Verkehrsmittel;
        // The five group tests are independent, and a line in several groups gets the OR of their
        // bits; Aussenlinie plus SchnelleLinie gives 9.
        if (linienGruppen->IstAussenlinie(eintrag.Linie)) eigenheit->Flags |= TLinienEigenheit::Aussenlinie;
        if (linienGruppen->IstVerbindungslinie(eintrag.Linie))
            eigenheit->Flags |= TLinienEigenheit::Verbindungslinie;
        if (linienGruppen->IstZubringerlinie(eintrag.Linie))
            eigenheit->Flags |= TLinienEigenheit::Zubringerlinie;
        if (linienGruppen->IstSchnelleLinie(eintrag.Linie))
            eigenheit->Flags |= TLinienEigenheit::SchnelleLinie;
        if (linienGruppen->IstZentraleLinie(eintrag.Linie))
            eigenheit->Flags |= TLinienEigenheit::ZentraleLinie;
        Add(std::move(eigenheit));
    }
}

TLinienEigenheit* TLinienEigenheiten::FindLinie(std::string_view linie) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Linie == linie) return Items(i);
    return nullptr;
}
