/*
 * Keeps line plans in one data file of records and an index file that maps each line and VTag to
 * the byte offset of its record. Alongside these it holds a cache of loaded plans and a list of
 * temporary plans that live only in memory. Callers open the store (Open or OrdnerOeffnen), open
 * the stream for reading or writing, fetch or write plans, then close the stream; the read bracket
 * and SchreibKlammer wrap this order. A write appends records behind the data file's end and
 * commits by writing the whole index to a ".neu" file and renaming it. Replaced records turn into
 * gaps that closing a write stream compacts into a new data file. A lock file serialises writers
 * among programs, and remembered index bytes plus the data file's device and inode reveal changes
 * by another program.
 */
#include "timetable/plaene/Gesamtfahrplan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/TextHelfer.h"
#include "timetable/plaene/LinienPlanDatei.h"

namespace fs = std::filesystem;

namespace {

std::string IoGrund(int fehler) {
    // An error code of 0, where nothing set errno, is reported as EIO so that the message still
    // names a cause.
    return DateiFehlerGrund(fehler != 0 ? fehler : EIO);
}

std::string SchluesselText(const std::string& linie, std::int32_t vtag) {
    return linie + "-" + std::to_string(vtag);
}

// The message of an error about a file of the store, with the path as the user's system writes it.
// Messages of their own (not "Fehler in Datei ...") stay as they are.
void PfadFuerAnzeigeSetzen(EInOutError& fehler) {
    // Only messages of exactly the form built from DateiName and Grund are rebuilt; any other text
    // stays unchanged.
    if (fehler.Message.starts_with("Fehler in Datei \"" + fehler.DateiName + "\": "))
        fehler.Message = "Fehler in Datei \"" + PfadFuerAnzeige(fehler.DateiName) + "\": " + fehler.Grund;
}

// The device and inode of a file; false when it cannot be looked at.
bool DateiKennungLesen(const std::string& name, std::uint64_t& geraet, std::uint64_t& knoten) {
    struct stat daten {};
    // The st_dev/st_ino pair identifies the file itself rather than its name, so a file renamed
    // over the name yields a different pair.
    if (::stat(DateiPfad(name).c_str(), &daten) != 0) return false;
    geraet = static_cast<std::uint64_t>(daten.st_dev);
    knoten = static_cast<std::uint64_t>(daten.st_ino);
    return true;
}

// Runs a step of opening; an error about a file leaves it with the path for the user.
template <class F>
void MitAnzeigePfad(F&& schritt) {
    try {
        schritt();
    } catch (EInOutError& fehler) {
        PfadFuerAnzeigeSetzen(fehler);
        // The error is caught by reference and rethrown with a bare throw, so the same object,
        // with its rewritten message, reaches the caller.
        throw;
    }
}

}  // namespace

// ---- TGesamtfahrplanIndex ----------------------------------------------------------------------------

const TGesamtfahrplanIndexEintrag& TGesamtfahrplanIndex::GetEintrag(int position) const {
    return *FEintraege.Items(position);
}

const TGesamtfahrplanIndexEintrag* TGesamtfahrplanIndex::LastEintrag() const {
    return FEintraege.Count() == 0 ? nullptr : FEintraege.Items(FEintraege.Count() - 1);
}

int TGesamtfahrplanIndex::IndexOf(std::string_view linie, std::int32_t vtag) const {
    // FErste maps each key to its first position. Because Add and PositionenAufbauen use
    // try_emplace, a key present twice is found at its earlier entry.
    const auto it = FErste.find(TPlanSchluesselSicht{linie, vtag});
    return it == FErste.end() ? -1 : it->second;
}

std::int32_t TGesamtfahrplanIndex::FindOffset(std::string_view linie, std::int32_t vtag) const {
    const int pos = IndexOf(linie, vtag);
    return pos < 0 ? -1 : FEintraege.Items(pos)->Offset;
}

void TGesamtfahrplanIndex::Add(std::string linie, std::int32_t vtag, std::int32_t offset, bool temporar) {
    auto eintrag = std::make_unique<TGesamtfahrplanIndexEintrag>();
    eintrag->Linie = std::move(linie);
    eintrag->VTag = vtag;
    eintrag->Offset = offset;
    eintrag->Temporar = temporar;
    TPlanSchluessel schluessel{eintrag->Linie, vtag};
    // Any change to the entries makes the sorted offset list that SatzGrenze uses stale.
    FAnfaengeAktuell = false;
    const int pos = FEintraege.Add(std::move(eintrag));
    // The entry is appended, so its position is the last one. The key was built before the entry
    // was moved into the list.
    FErste.try_emplace(std::move(schluessel), pos);
}

void TGesamtfahrplanIndex::Delete(int position) {
    if (position < 0 || position >= FEintraege.Count()) return;
    FEintraege.FreeAndDelete(position);
    // Deleting shifts every later position down by one, so the key map is rebuilt from scratch.
    PositionenAufbauen();
}

void TGesamtfahrplanIndex::Clear() {
    FAnfaengeAktuell = false;
    FEintraege.Clear();
    FErste.clear();
}

void TGesamtfahrplanIndex::TemporaereEntfernen() {
    bool geaendert = false;
    // Walking backwards keeps the positions of entries not yet visited valid while entries are
    // deleted.
    for (int i = FEintraege.Count() - 1; i >= 0; --i)
        if (FEintraege.Items(i)->Temporar) {
            FEintraege.FreeAndDelete(i);
            geaendert = true;
        }
    if (geaendert) PositionenAufbauen();
}

std::int64_t TGesamtfahrplanIndex::SatzGrenze(std::int32_t offset, std::int64_t dateiEnde) const {
    // The start offsets of stored entries are collected and sorted only after an entry changed.
    // Temporary entries are left out because they have no record in the file.
    if (!FAnfaengeAktuell) {
        FAnfaenge.clear();
        for (int i = 0; i < FEintraege.Count(); ++i)
            if (!FEintraege.Items(i)->Temporar) FAnfaenge.push_back(FEintraege.Items(i)->Offset);
        std::ranges::sort(FAnfaenge);
        FAnfaengeAktuell = true;
    }
    // upper_bound finds the first start strictly after offset, which is where the record at offset
    // must end. With starts 0, 120 and 300, offset 120 gives 300 and offset 300 gives dateiEnde;
    // the result never passes dateiEnde.
    const auto naechster = std::ranges::upper_bound(FAnfaenge, offset);
    return naechster == FAnfaenge.end() ? dateiEnde : std::min<std::int64_t>(*naechster, dateiEnde);
}

void TGesamtfahrplanIndex::PositionenAufbauen() {
    FAnfaengeAktuell = false;
    FErste.clear();
    for (int i = 0; i < FEintraege.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag* e = FEintraege.Items(i);
        FErste.try_emplace(TPlanSchluessel{e->Linie, e->VTag}, i);
    }
}

std::string TGesamtfahrplanIndex::NeueDateiSchreiben(const std::string& name) const {
    std::string daten;
    std::int32_t anzahl = 0;
    for (int i = 0; i < FEintraege.Count(); ++i)
        if (!FEintraege.Items(i)->Temporar) ++anzahl;
    // Record 0 is seven zero bytes followed by the entry count. Each entry record is a length
    // byte, the line padded with zeros to five bytes, a VTag byte and the little-endian offset: 11
    // bytes. Temporary entries are left out of both the count and the records.
    daten.append(7, '\0');
    LeInt32Anhaengen(daten, anzahl);
    for (int i = 0; i < FEintraege.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag* e = FEintraege.Items(i);
        if (e->Temporar) continue;
        // A line longer than five characters or a VTag outside 0..255 does not fit these fields.
        // The whole write then fails before any file is touched.
        if (e->Linie.size() > 5 || e->VTag < 0 || e->VTag > 255)
            throw EInOutError(name, "Linienplan " + e->Linie + "-" + std::to_string(e->VTag) +
                                        " passt nicht in den Gesamtfahrplanindex");
        daten.push_back(static_cast<char>(e->Linie.size()));
        daten += e->Linie;
        daten.append(5 - e->Linie.size(), '\0');
        daten.push_back(static_cast<char>(e->VTag));
        LeInt32Anhaengen(daten, e->Offset);
    }
    // Only the ".neu" file is written. The returned bytes let the caller remember exactly what it
    // committed.
    GanzeDateiSchreiben(name + ".neu", daten);
    return daten;
}

void TGesamtfahrplanIndex::NeueDateiUebernehmen(const std::string& name) {
    DateiUmbenennen(name + ".neu", name);
}

void TGesamtfahrplanIndex::NeueDateiVerwerfen(const std::string& name) {
    DateiEntfernen(name + ".neu");
}

void TGesamtfahrplanIndex::SaveToFile(const std::string& name) const {
    NeueDateiSchreiben(name);
    NeueDateiUebernehmen(name);
}

// Each stored offset loses the total length of the gaps that end at or before it. Gaps 10..30 and
// 50..60 move offset 70 to 40. The gaps must not overlap; Verdichten merges them before calling
// this.
void TGesamtfahrplanIndex::OffsetsNachLuecken(
    const std::vector<std::pair<std::int64_t, std::int64_t>>& luecken) {
    for (int i = 0; i < FEintraege.Count(); ++i) {
        TGesamtfahrplanIndexEintrag* e = FEintraege.Items(i);
        if (e->Temporar) continue;
        std::int64_t weniger = 0;
        for (const auto& [anfang, ende] : luecken)
            if (ende <= e->Offset) weniger += ende - anfang;
        e->Offset -= static_cast<std::int32_t>(weniger);
    }
    FAnfaengeAktuell = false;
}

void TGesamtfahrplanIndex::LoadFromFile(const std::string& name) {
    Clear();
    AusDatenLaden(name, GanzeDateiLesen(name));
}

void TGesamtfahrplanIndex::AusDatenLaden(const std::string& name, const std::string& daten) {
    Clear();
    // The data must be at least one record long and a whole number of records, or the records
    // cannot be located.
    if (daten.size() < static_cast<std::size_t>(GfpIndexSatzLaenge) || daten.size() % GfpIndexSatzLaenge != 0)
        throw EInOutError(name,
                          "Gesamtfahrplanindex defekt (Dateilänge " + std::to_string(daten.size()) + ")");
    const auto* p = reinterpret_cast<const unsigned char*>(daten.data());
    const std::size_t anzahl = daten.size() / GfpIndexSatzLaenge;
    // Record 0 counts the entries: a cut or lengthened index would lose plans or invent some unseen.
    const std::int32_t gezaehlt = LeInt32(p + 7);
    // The record count excludes record 0 itself, hence anzahl - 1.
    if (gezaehlt < 0 || static_cast<std::size_t>(gezaehlt) != anzahl - 1)
        throw EInOutError(name, "Gesamtfahrplanindex defekt (" + std::to_string(gezaehlt) +
                                    " Einträge angegeben, " + std::to_string(anzahl - 1) + " vorhanden)");
    try {
        for (std::size_t i = 1; i < anzahl; ++i) {
            const unsigned char* satz = p + i * GfpIndexSatzLaenge;
            // The byte layout matches NeueDateiSchreiben: length at byte 0, line from byte 1, VTag
            // at byte 6, offset from byte 7.
            const int laenge = satz[0];
            const std::int32_t offset = LeInt32(satz + 7);
            if (laenge > 5 || offset < 0)
                throw EInOutError(name, "Gesamtfahrplanindex defekt (Eintrag " + std::to_string(i) + ")");
            Add(std::string(reinterpret_cast<const char*>(satz + 1), static_cast<std::size_t>(laenge)),
                satz[6], offset, false);
        }
    } catch (...) {
        // Any failure leaves an empty index rather than one holding only the entries read so far.
        Clear();
        throw;
    }
}

// ---- TGesamtfahrplanCache ----------------------------------------------------------------------------

std::shared_ptr<TLinienPlan> TGesamtfahrplanCache::GetPlan(int position) const {
    // Positions count along the list from its front, where the least recently used entry stands.
    if (position < 0 || position >= Count()) return nullptr;
    auto it = FListe.begin();
    std::advance(it, position);
    return it->Plan;
}

int TGesamtfahrplanCache::IndexOf(std::string_view linie, std::int32_t vtag) const {
    int pos = 0;
    for (const TEintrag& e : FListe) {
        if (e.Schluessel.VTag == vtag && e.Schluessel.Linie == linie) return pos;
        ++pos;
    }
    return -1;
}

// Locks are counted per plan object. Lock and Unlock return the new count, or -1 for a plan the
// cache does not hold, and Unlock never goes below 0.
int TGesamtfahrplanCache::Lock(const TLinienPlan* plan) {
    const auto it = FNachPlan.find(plan);
    if (it == FNachPlan.end()) return -1;
    return ++it->second->Sperre;
}

int TGesamtfahrplanCache::Unlock(const TLinienPlan* plan) {
    const auto it = FNachPlan.find(plan);
    if (it == FNachPlan.end()) return -1;
    if (it->second->Sperre > 0) --it->second->Sperre;
    return it->second->Sperre;
}

int TGesamtfahrplanCache::Sperre(const TLinienPlan* plan) const {
    const auto it = FNachPlan.find(plan);
    return it == FNachPlan.end() ? -1 : it->second->Sperre;
}

void TGesamtfahrplanCache::Clear() {
    FNachSchluessel.clear();
    FNachPlan.clear();
    FListe.clear();
}

const std::shared_ptr<TLinienPlan>* TGesamtfahrplanCache::Treffer(std::string_view linie, std::int32_t vtag) {
    const auto it = FNachSchluessel.find(TPlanSchluesselSicht{linie, vtag});
    if (it == FNachSchluessel.end()) return nullptr;
    const TListe::iterator eintrag = it->second;
    // A hit moves to the back, so the list runs from least to most recently used. Splice moves the
    // node without invalidating the iterators that both maps hold.
    if (std::next(eintrag) != FListe.end()) FListe.splice(FListe.end(), FListe, eintrag);
    return &eintrag->Plan;
}

TGesamtfahrplanCache::TEintrag& TGesamtfahrplanCache::Anhaengen(const std::string& linie, std::int32_t vtag,
                                                                THaltestellen* haltestellen) {
    // A new entry is appended at the back and registered both by key and by plan pointer, each map
    // holding its list iterator.
    FListe.push_back(TEintrag{TPlanSchluessel{linie, vtag}, std::make_shared<TLinienPlan>(haltestellen), 0});
    const TListe::iterator it = std::prev(FListe.end());
    FNachSchluessel.emplace(it->Schluessel, it);
    FNachPlan.emplace(it->Plan.get(), it);
    return *it;
}

TGesamtfahrplanCache::TEintrag* TGesamtfahrplanCache::Wiederverwenden(const std::string& linie,
                                                                      std::int32_t vtag,
                                                                      THaltestellen* haltestellen) {
    // The first unlocked entry from the front is the least recently used one that may be taken. If
    // every entry is locked, the result is nullptr.
    for (auto it = FListe.begin(); it != FListe.end(); ++it) {
        if (it->Sperre != 0) continue;
        FNachSchluessel.erase(it->Schluessel);
        if (it->Plan.use_count() > 1) {
            // Somebody still holds the plan: leave it to them and use a fresh object.
            FNachPlan.erase(it->Plan.get());
            it->Plan = std::make_shared<TLinienPlan>(haltestellen);
            FNachPlan.emplace(it->Plan.get(), it);
        }
        it->Schluessel = TPlanSchluessel{linie, vtag};
        FNachSchluessel.emplace(it->Schluessel, it);
        // The reused entry moves to the back like a fresh one. LinienPlanHolen relies on this when
        // it drops the last entry after a failed read.
        FListe.splice(FListe.end(), FListe, it);
        return &*it;
    }
    return nullptr;
}

void TGesamtfahrplanCache::Entfernen(TListe::iterator it) {
    FNachSchluessel.erase(it->Schluessel);
    FNachPlan.erase(it->Plan.get());
    FListe.erase(it);
}

void TGesamtfahrplanCache::EntfernenWenn(const std::function<bool(const TLinienPlan&)>& auswahl) {
    for (auto it = FListe.begin(); it != FListe.end();) {
        // The next iterator is taken before Entfernen erases the current node.
        const auto weiter = std::next(it);
        if (auswahl(*it->Plan)) Entfernen(it);
        it = weiter;
    }
}

// ---- TGesamtfahrplan: opening and closing ---------------------------------------------------------

TGesamtfahrplan::TGesamtfahrplan(THaltestellen* haltestellen) : Haltestellen(haltestellen) {}

TGesamtfahrplan::~TGesamtfahrplan() {
    // CloseStream also compacts the data file if the stream was open for writing.
    CloseStream();
    DatenDateiVergessen();
}

// Returns the index file to load. That is normally indexDatei, or its ".neu" file when that file
// is committed but cannot be renamed into place.
std::string TGesamtfahrplan::UnterbrochenesSpeichernAbschliessen(const std::string& datenDatei,
                                                                 const std::string& indexDatei) {
    const auto istDatei = [](const std::string& name) {
        std::error_code ec;
        return fs::is_regular_file(DateiPfad(name), ec);
    };
    const std::string datenNeu = datenDatei + ".neu";
    const std::string indexNeu = indexDatei + ".neu";
    // Temporary files of saves that were stopped before their rename hold nothing anybody needs.
    for (const std::string& name :
         {datenNeu + ".~neu", indexNeu + ".~neu", datenDatei + ".~neu", indexDatei + ".~neu"})
        if (istDatei(name)) DateiEntfernen(name);
    if (istDatei(datenNeu)) {
        // The new data file was not put in place: back to the old pair. The index goes first, so that a
        // ".neu" index never stays behind alone, which would mean "put in place".
        if (DateiEntfernen(indexNeu)) DateiEntfernen(datenNeu);
        return indexDatei;
    }
    if (istDatei(indexNeu)) {
        // The data file is in place (or unchanged) and the complete new index waits: forward.
        try {
            TGesamtfahrplanIndex::NeueDateiUebernehmen(indexDatei);
        } catch (const EInOutError&) {
            return indexNeu;  // a folder that cannot be written: read the new index where it is
        }
    }
    return indexDatei;
}

void TGesamtfahrplan::Open(const std::string& datenDatei, const std::string& indexDatei) {
    CloseStream();
    FLetzterFehler.clear();
    FGemeldet.clear();
    // The lock file sits in the index file's folder, so every program opening that folder uses the
    // same lock.
    SperrDateiSetzen(indexDatei);
    // Finishing what a stopped change left must not meet a change that is still going on.
    TDateiSperrBereich gesperrt(FSperre, SperrTexte(false));
    MitAnzeigePfad([&] { OeffnenOhneAnzeigePfad(datenDatei, indexDatei); });
}

void TGesamtfahrplan::SperrDateiSetzen(const std::string& indexDatei) {
    FSperrOrdner = OrdnerTeil(indexDatei);
    FSperre.DateiSetzen(DateiPfad(FSperrOrdner + GesamtfahrplanSperrName));
}

TDateiSperre::TTexte TGesamtfahrplan::SperrTexte(bool schreiben) const {
    std::string ordner = PfadFuerAnzeige(FSperrOrdner);
    // A trailing slash is cut for the message, but a bare "/" is kept.
    if (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
    TDateiSperre::TTexte texte;
    texte.Hinweis = "Ein anderes Programm speichert gerade den Gesamtfahrplan. Bitte warten …";
    texte.Aufgegeben =
        "Ein anderes Programm speichert seit mehr als " + std::to_string(FSperre.GrenzeMs / 1000) +
        " Sekunden den Gesamtfahrplan in " + ordner + ". " +
        (schreiben ? "Es wurde nichts gespeichert." : "Der Gesamtfahrplan wurde nicht gelesen.") +
        " Bitte versuchen Sie es später noch einmal.";
    return texte;
}

bool TGesamtfahrplan::DatenDateiErsetzt() const {
    std::uint64_t geraet = 0;
    std::uint64_t knoten = 0;
    // A data file that can no longer be looked at counts as replaced.
    return !DateiKennungLesen(FDatenDatei, geraet, knoten) || geraet != FDatenGeraet ||
           knoten != FDatenKnoten;
}

void TGesamtfahrplan::DatenDateiMerken() {
    DatenDateiVergessen();
    // The descriptor stays open until DatenDateiVergessen. While it is open, the file's inode
    // cannot be freed and handed to a new file, so the stored device and inode keep identifying
    // this file for DatenDateiErsetzt.
    FDatenAnker = ::open(DateiPfad(FDatenDatei).c_str(), O_RDONLY | O_CLOEXEC);
    struct stat daten {};
    if (FDatenAnker >= 0 && ::fstat(FDatenAnker, &daten) == 0) {
        FDatenGeraet = static_cast<std::uint64_t>(daten.st_dev);
        FDatenKnoten = static_cast<std::uint64_t>(daten.st_ino);
    }
}

void TGesamtfahrplan::DatenDateiVergessen() {
    if (FDatenAnker >= 0) ::close(FDatenAnker);
    FDatenAnker = -1;
    FDatenGeraet = FDatenKnoten = 0;
}

bool TGesamtfahrplan::AndererStandImOrdner() const {
    const auto istDatei = [](const std::string& name) {
        std::error_code ec;
        return fs::is_regular_file(DateiPfad(name), ec);
    };
    // Another program changed the folder when any of these holds: the index bytes differ from the
    // remembered ones, the data file is another file, a data ".neu" file waits, or an index ".neu"
    // waits that this store did not leave itself.
    return FremdGeaendert() || DatenDateiErsetzt() || istDatei(FDatenDatei + ".neu") ||
           (!FIndexNeuOffen && istDatei(FIndexDatei + ".neu"));
}

void TGesamtfahrplan::OeffnenOhneAnzeigePfad(const std::string& datenDatei, const std::string& indexDatei) {
    FLuecken.clear();
    FIndexNeuOffen = false;
    FIndexInhalt.clear();
    FDatenDatei = datenDatei;
    const std::string laden = UnterbrochenesSpeichernAbschliessen(datenDatei, indexDatei);
    // FIndexNeuOffen records that the committed index still waits as the ".neu" file, so a later
    // Verdichten tries the rename again.
    FIndexNeuOffen = laden != indexDatei;
    {
        errno = 0;
        // The data file must open before the index is loaded, so a missing data file fails under
        // its own name and reason.
        std::ifstream probe(DateiPfad(datenDatei), std::ios::binary);
        if (!probe) throw EInOutError(datenDatei, DateiFehlerGrund(errno != 0 ? errno : ENOENT));
    }
    FIndexDatei = indexDatei;
    std::string inhalt = GanzeDateiLesen(laden);
    Index.AusDatenLaden(laden, inhalt);
    // The index bytes are kept so that FremdGeaendert can later compare the file against them.
    FIndexInhalt = std::move(inhalt);
    DatenDateiMerken();
    std::error_code ec;
    const auto groesse = static_cast<std::int64_t>(fs::file_size(DateiPfad(datenDatei), ec));
    if (ec) throw EInOutError(datenDatei, IoGrund(ec.value()));
    for (int i = 0; i < Index.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag& e = Index.GetEintrag(i);
        // An offset at or beyond the data file's end means the index and the data file do not
        // belong together. The index is then cleared so that none of its entries is used.
        if (e.Offset >= groesse) {
            const std::string grund = "Gesamtfahrplanindex defekt (Eintrag " + std::to_string(i + 1) + " " +
                                      e.Linie + "-" + std::to_string(e.VTag) + ": Position " +
                                      std::to_string(e.Offset) + " hinter dem Dateiende)";
            Index.Clear();
            throw EInOutError(laden, grund);
        }
    }
}

void TGesamtfahrplan::OrdnerOeffnen(const std::string& lfpOrdner) {
    const std::string ordner = BackslashAnhaengen(lfpOrdner);
    const std::string daten = ordner + GesamtfahrplanDatenName;
    const std::string index = ordner + GesamtfahrplanIndexName;
    // A missing index is accepted if its ".neu" file exists, since Open finishes that rename.
    if (!DateiExistiert(daten) || (!DateiExistiert(index) && !DateiExistiert(index + ".neu"))) {
        const std::string text = "Gesamtfahrplan oder Gesamtfahrplanindex nicht im Verzeichnis " +
                                 PfadFuerAnzeige(lfpOrdner) + " gefunden.";
        EInOutError fehler(lfpOrdner, text);
        // Message is set to the bare text, which is not of the form PfadFuerAnzeigeSetzen
        // rewrites.
        fehler.Message = text;
        throw fehler;
    }
    Open(daten, index);
    OpenStream(GfpModusLesen);
}

void TGesamtfahrplan::Erzeugen(const std::string& lfpOrdner) {
    Close();
    const std::string ordner = BackslashAnhaengen(lfpOrdner);
    SperrDateiSetzen(ordner + GesamtfahrplanIndexName);
    // Both files are created empty under the writing lock, with an index of zero entries, before
    // the folder is opened for reading.
    TDateiSperrBereich gesperrt(FSperre, SperrTexte(true));
    MitAnzeigePfad([&] {
        GanzeDateiSchreiben(ordner + GesamtfahrplanDatenName, {});
        TGesamtfahrplanIndex leer;
        leer.SaveToFile(ordner + GesamtfahrplanIndexName);
    });
    OrdnerOeffnen(lfpOrdner);
}

void TGesamtfahrplan::Close() {
    CloseStream();
    DatenDateiVergessen();
    CacheLeeren();
    TemporareLinienPlaneEntfernen();
    Index.Clear();
    FIndexDatei.clear();
    FIndexInhalt.clear();
    FLuecken.clear();
    FIndexNeuOffen = false;
    FLetzterFehler.clear();
    FGemeldet.clear();
}

void TGesamtfahrplan::OpenStream(int modus) {
    // A call while the stream is already open changes nothing, even if it asks for another mode.
    if (FStreamOffen) return;
    MitAnzeigePfad([&] { StreamOeffnen(modus); });
}

void TGesamtfahrplan::StreamOeffnen(int modus) {
    // A mode with 1 or 2 in its low two bits opens for writing and takes the lock, which stays
    // held until CloseStream. A failure closes the stream and releases the lock again.
    if ((modus & 3) == 2 || (modus & 3) == 1) {
        FSperre.Sperren(SperrTexte(true));
        try {
            StreamZumSchreibenOeffnen();
        } catch (...) {
            FStream.close();
            FStream.clear();
            FStreamOffen = FSchreibModus = false;
            FSperre.Freigeben();
            throw;
        }
        return;
    }
    StreamZumLesenOeffnen();
}

void TGesamtfahrplan::DatenStromOeffnen() {
    errno = 0;
    FStream.open(DateiPfad(FDatenDatei), std::ios::in | std::ios::binary);
    if (!FStream.is_open()) {
        FStream.clear();
        throw EInOutError(FDatenDatei, DateiFehlerGrund(errno != 0 ? errno : ENOENT));
    }
}

void TGesamtfahrplan::StreamZumLesenOeffnen() {
    // The stream must read the data file the index refers to, checked once it is open. A file replaced
    // meanwhile is read again under the lock, which keeps the next replacement out until the stream is open.
    DatenStromOeffnen();
    if (DatenDateiErsetzt()) {
        FStream.close();
        FStream.clear();
        TDateiSperrBereich gesperrt(FSperre, SperrTexte(false));
        NeuOeffnen();
        DatenStromOeffnen();
    }
    FStreamOffen = true;
    FSchreibModus = false;
    // The size of the file the stream reads: the name may already belong to a newer file.
    FStream.seekg(0, std::ios::end);
    FDateiGroesse = static_cast<std::int64_t>(FStream.tellg());
    FStream.seekg(0);
}

void TGesamtfahrplan::StreamZumSchreibenOeffnen() {
    // A write builds on the files as they are now (the lock is held): another program may have committed
    // changes since this store read them, or stopped in the middle of one.
    if (AndererStandImOrdner()) NeuOeffnen();
    // The data file is changed through the file operations of the foundation; the stream only reads.
    errno = 0;
    // Opening read-write serves only as a probe: an unwritable data file fails here, before any
    // record is appended.
    const int fd = ::open(DateiPfad(FDatenDatei).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) throw EInOutError(FDatenDatei, DateiFehlerGrund(errno != 0 ? errno : ENOENT));
    ::close(fd);
    DatenStromOeffnen();
    FStreamOffen = true;
    FSchreibModus = true;
    // The size reported by the file system is the base that appends start from.
    FDateiGroesse = DateiGroesse();
    // Every byte range that no record uses is found below from the file as it is now; ranges kept from an
    // earlier bracket may belong to a file another program has replaced since.
    FLuecken.clear();
    // Bytes between and behind the records belong to no plan (a change that was stopped before its gap
    // was removed). They go when the stream is closed, into a new data file: bytes that an older index
    // referred to are never cut off in place, since a program that read that index may still read them.
    std::vector<std::int64_t> offsets;
    for (int i = 0; i < Index.Count(); ++i)
        if (!Index.GetEintrag(i).Temporar) offsets.push_back(Index.GetEintrag(i).Offset);
    // From sorted, unique offsets the gaps follow. Offsets 0 and 200, with records ending at 150
    // and 240 in a 260-byte file, give 150..200 and 240..260, while 0..0 is ignored.
    std::ranges::sort(offsets);
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    if (!offsets.empty()) LueckeMerken(0, offsets.front());
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i)
        LueckeMerken(SatzEnde(offsets[i], FDateiGroesse), offsets[i + 1]);
    LueckeMerken(offsets.empty() ? 0 : SatzEnde(offsets.back(), FDateiGroesse), FDateiGroesse);
}

void TGesamtfahrplan::CloseStream() {
    if (FStream.is_open()) FStream.close();
    FStream.clear();
    // Only a stream opened for writing is followed by compaction and the release of the lock taken
    // in StreamOeffnen.
    const bool schreiben = FStreamOffen && FSchreibModus;
    FStreamOffen = false;
    FSchreibModus = false;
    if (!schreiben) return;
    // Compaction runs when gaps are recorded or the committed index still waits as its ".neu"
    // file; a failure of it is not reported here.
    if (!FLuecken.empty() || FIndexNeuOffen) Verdichten();
    FSperre.Freigeben();
}

std::int64_t TGesamtfahrplan::DateiGroesse() const {
    std::error_code ec;
    const auto groesse = fs::file_size(DateiPfad(FDatenDatei), ec);
    if (ec) throw EInOutError(FDatenDatei, IoGrund(ec.value()));
    return static_cast<std::int64_t>(groesse);
}

// ---- fetching ----------------------------------------------------------------------------------------

bool TGesamtfahrplan::LinienPlanVorhanden(std::string_view linie, std::int32_t vtag) const {
    return Index.IndexOf(linie, vtag) >= 0;
}

TLinienPlan* TGesamtfahrplan::TemporaererPlan(std::string_view linie, std::int32_t vtag) const {
    for (int i = 0; i < TemporarePlane.Count(); ++i) {
        TLinienPlan* p = TemporarePlane.Items(i);
        // Only non-null temporary plans with the same key count, and the first one in the list
        // wins.
        if (p != nullptr && p->VTag == vtag && p->Linie == linie) return p;
    }
    return nullptr;
}

bool TGesamtfahrplan::LinienPlanLesen(const std::string& linie, std::int32_t vtag, TLinienPlan& plan) {
    if (!FStreamOffen) return false;
    // A temporary plan of the key takes precedence over the stored record. A temporary index entry
    // has no record to read.
    if (const TLinienPlan* temporar = TemporaererPlan(linie, vtag)) {
        plan.Assign(*temporar);
        return true;
    }
    const int pos = Index.IndexOf(linie, vtag);
    if (pos < 0 || Index.GetEintrag(pos).Temporar) return false;
    return GespeichertenSatzLesen(pos, plan);
}

bool TGesamtfahrplan::GespeichertenSatzLesen(int position, TLinienPlan& plan) {
    const TGesamtfahrplanIndexEintrag& eintrag = Index.GetEintrag(position);
    const std::string linie = eintrag.Linie;
    const std::int32_t vtag = eintrag.VTag;
    // The key and offset are copied out of the index for the check after reading and for the error
    // text.
    const std::int32_t offset = eintrag.Offset;
    // The record must end before the next stored one begins: a count or length that reaches further is
    // damage, whatever the bytes there hold.
    const std::int64_t grenze = Index.SatzGrenze(offset, FDateiGroesse);
    std::string grund;
    try {
        FStream.clear();
        FStream.seekg(offset);
        if (!FStream) throw EInOutError(FDatenDatei, IoGrund(errno));
        LFPSatzLesen(plan, FStream, FDatenDatei, grenze);
        // A record that reads without error but carries another key also counts as damaged.
        if (plan.Linie != linie || plan.VTag != vtag)
            grund = "Fahrplansatz defekt (gelesen: Linienplan " + SchluesselText(plan.Linie, plan.VTag) + ")";
    } catch (const EInOutError& fehler) {
        grund = fehler.Grund;
        // A record cut off at grenze, rather than at the end of the file, is reported as running
        // into the next record.
        if (grenze < FDateiGroesse && grund.starts_with("Fahrplansatz unvollständig"))
            grund = "Fahrplansatz defekt (reicht über Byte " + std::to_string(grenze) +
                    " hinaus, wo der nächste Satz beginnt)";
        if (grund.starts_with("unbekannte Versionskennung")) {
            // Perhaps a newer program wrote it: the reader's explanation follows.
            std::string kennung(LFPKennungLaenge, '\0');
            FStream.clear();
            FStream.seekg(offset);
            FStream.read(kennung.data(), LFPKennungLaenge);
            kennung.resize(static_cast<std::size_t>(std::max<std::streamsize>(FStream.gcount(), 0)));
            grund += "\r\r" + LFPVersionsFehlerText(kennung);
        }
    }
    if (grund.empty()) return true;
    FStream.clear();
    // On failure the plan is emptied so that no half-read content is used, and the error is
    // reported under the key.
    plan.Clear();
    LesefehlerMelden(linie, vtag,
                     "Fehler in Datei \"" + PfadFuerAnzeige(FDatenDatei) + "\": Linienplan " +
                         SchluesselText(linie, vtag) + " an Position " + std::to_string(offset) +
                         " nicht gelesen: " + grund);
    return false;
}

void TGesamtfahrplan::LesefehlerMelden(const std::string& linie, std::int32_t vtag, const std::string& text) {
    FLetzterFehler = text;
    // The text is always kept as the last error, but the dialog appears only for the first failure
    // of each key. Open and a successful write of the key allow it again.
    if (!FGemeldet.try_emplace(TPlanSchluessel{linie, vtag}, true).second) return;
    MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
}

std::shared_ptr<TLinienPlan> TGesamtfahrplan::LinienPlanHolen(std::string_view linie, std::int32_t vtag) {
    if (const std::shared_ptr<TLinienPlan>* treffer = Cache.Treffer(linie, vtag)) return *treffer;
    // A key that is absent from the index is not tried, so it never costs a cache entry.
    if (Index.IndexOf(linie, vtag) < 0) return nullptr;

    const std::string schluessel(linie);
    TGesamtfahrplanCache::TEintrag* eintrag = nullptr;
    // Below CacheGrenze a new entry is added; otherwise the least recently used unlocked entry is
    // reused. When every entry is locked, nothing is read.
    if (Cache.Count() < CacheGrenze) {
        eintrag = &Cache.Anhaengen(schluessel, vtag, Haltestellen);
    } else {
        eintrag = Cache.Wiederverwenden(schluessel, vtag, Haltestellen);
        if (eintrag == nullptr) {
            MyMessageDlg("Überlauf des Gesamtfahrplancaches.", mdFehler, Knopf(mbOK), 0);
            return nullptr;
        }
    }
    std::shared_ptr<TLinienPlan> plan = eintrag->Plan;
    bool gelesen = false;
    try {
        gelesen = LinienPlanLesen(schluessel, vtag, *plan);
    } catch (...) {
        // Anhaengen and Wiederverwenden both leave the taken entry at the back of the list, so the
        // last entry is the one to drop when reading fails or throws.
        Cache.Entfernen(std::prev(Cache.FListe.end()));
        throw;
    }
    if (!gelesen) {
        Cache.Entfernen(std::prev(Cache.FListe.end()));
        return nullptr;
    }
    return plan;
}

std::shared_ptr<TLinienPlan> TGesamtfahrplan::LinienPlanHolenOderAnlegen(
    const std::string& linie, std::int32_t vtag, const TTarifzonenErganzungen* erganzungen,
    const TBesondereLinien* besondereLinien) {
    std::shared_ptr<TLinienPlan> plan = LinienPlanHolen(linie, vtag);
    // When the plan is unknown and a creator is set, the creator may add it, and a second fetch
    // then reads it.
    if (plan == nullptr && DynTarifPlanAnleger &&
        DynTarifPlanAnleger(*this, linie, vtag, erganzungen, besondereLinien))
        plan = LinienPlanHolen(linie, vtag);
    return plan;
}

// ---- writing -----------------------------------------------------------------------------------------

std::int64_t TGesamtfahrplan::SatzEnde(std::int64_t o, std::int64_t groesse) {
    TLinienPlan scratch(Haltestellen);
    try {
        FStream.clear();
        FStream.seekg(o);
        // The record at o is parsed into a throwaway plan only to learn where it ends, and groesse
        // limits how far the parse may read.
        LFPSatzLesen(scratch, FStream, FDatenDatei, groesse);
        const std::streamoff e = FStream.tellg();
        if (e >= o) return static_cast<std::int64_t>(e);
    } catch (const EInOutError&) {
    }
    // When parsing fails, the end is the next stored offset after o, or groesse if none follows.
    // With stored offsets 0, 120 and 300, o=120 gives 300.
    FStream.clear();
    std::int64_t ende = groesse;
    for (int i = 0; i < Index.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag& e = Index.GetEintrag(i);
        if (!e.Temporar && e.Offset > o && e.Offset < ende) ende = e.Offset;
    }
    return ende;
}

// The snapshot holds all entries, temporary ones included, so that a failed commit can restore the
// index exactly.
std::vector<TGesamtfahrplanIndexEintrag> TGesamtfahrplan::IndexSichern() const {
    std::vector<TGesamtfahrplanIndexEintrag> eintraege;
    eintraege.reserve(static_cast<std::size_t>(Index.Count()));
    for (int i = 0; i < Index.Count(); ++i) eintraege.push_back(Index.GetEintrag(i));
    return eintraege;
}

void TGesamtfahrplan::IndexZuruecksetzen(const std::vector<TGesamtfahrplanIndexEintrag>& eintraege) {
    Index.Clear();
    // Restoring through Add also rebuilds the key map.
    for (const TGesamtfahrplanIndexEintrag& e : eintraege) Index.Add(e.Linie, e.VTag, e.Offset, e.Temporar);
}

void TGesamtfahrplan::LueckeMerken(std::int64_t o, std::int64_t e) {
    // Empty or inverted ranges are ignored, and so is any range holding the start of a stored
    // record. A gap therefore never removes bytes the index still uses.
    if (e <= o) return;
    for (int i = 0; i < Index.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag& eintrag = Index.GetEintrag(i);
        if (!eintrag.Temporar && eintrag.Offset >= o && eintrag.Offset < e) return;  // still in use
    }
    FLuecken.emplace_back(o, e);
}

void TGesamtfahrplan::IndexSpeichern() {
    FIndexInhalt = Index.NeueDateiSchreiben(FIndexDatei);
    // The complete new index is in place as "ALLE-LFP.IND.neu": the change counts from here, since the
    // next open puts that file in place should the rename below fail or be stopped.
    try {
        TGesamtfahrplanIndex::NeueDateiUebernehmen(FIndexDatei);
        FIndexNeuOffen = false;
    } catch (const EInOutError&) {
        // The index is left pending: Verdichten or the next Open renames it, and until then
        // FremdGeaendert treats the ".neu" file as this store's own.
        FIndexNeuOffen = true;
    }
}

bool TGesamtfahrplan::Verdichten() {
    const std::string datenNeu = FDatenDatei + ".neu";
    try {
        if (FIndexNeuOffen) {
            TGesamtfahrplanIndex::NeueDateiUebernehmen(FIndexDatei);
            FIndexNeuOffen = false;
        }
        // With no gaps, putting the waiting index in place was all that was needed.
        if (FLuecken.empty()) return true;
        std::ranges::sort(FLuecken);
        std::vector<std::pair<std::int64_t, std::int64_t>> luecken;
        for (const auto& l : FLuecken) {
            // Sorted gaps that overlap or touch are merged, so 10..30 and 25..40 become 10..40.
            // Each byte is then cut once and subtracted once in OffsetsNachLuecken.
            if (!luecken.empty() && l.first <= luecken.back().second)
                luecken.back().second = std::max(luecken.back().second, l.second);
            else
                luecken.push_back(l);
        }
        FLuecken = luecken;
        // The records go back to back into a copy, which is put in place with its index. Gaps at the end
        // too: another program that read an older index may still read a record there from the old file.
        const std::string alt = GanzeDateiLesen(FDatenDatei);
        std::string neu;
        neu.reserve(alt.size());
        std::int64_t von = 0;
        // The bytes between gaps are copied in order. A 100-byte file with gaps 10..40 and 90..100
        // keeps alt[0,10) plus alt[40,90), 60 bytes in all.
        for (const auto& [anfang, ende] : FLuecken) {
            neu.append(alt, static_cast<std::size_t>(von), static_cast<std::size_t>(anfang - von));
            von = ende;
        }
        if (von < static_cast<std::int64_t>(alt.size())) neu.append(alt, static_cast<std::size_t>(von));
        // The index is shifted in memory before either file is written, and vorher restores it if
        // anything fails.
        const auto vorher = IndexSichern();
        Index.OffsetsNachLuecken(FLuecken);
        std::string neuerIndex;
        try {
            GanzeDateiSchreiben(datenNeu, neu);
            neuerIndex = Index.NeueDateiSchreiben(FIndexDatei);
            // Once the data file is renamed, only the new index matches it, so from here the
            // waiting index is the committed one.
            DateiUmbenennen(datenNeu, FDatenDatei);
            // The new data file has a new inode. Remembering it keeps DatenDateiErsetzt from
            // taking this store's own compaction for a foreign change.
            DatenDateiMerken();
        } catch (...) {
            // Not put in place: the old pair stays. The index file goes first (see Open).
            IndexZuruecksetzen(vorher);
            if (DateiEntfernen(FIndexDatei + ".neu")) DateiEntfernen(datenNeu);
            throw;
        }
        FLuecken.clear();
        FIndexInhalt = std::move(neuerIndex);
        // The flag is set before the rename, so that if the rename throws, the ".neu" index is
        // still known as this store's own and is renamed later.
        FIndexNeuOffen = true;
        TGesamtfahrplanIndex::NeueDateiUebernehmen(FIndexDatei);
        FIndexNeuOffen = false;
    } catch (const EInOutError&) {
        // Every plan stays readable; the gaps go at the next chance, the waiting index at the next open.
        return false;
    }
    return true;
}

void TGesamtfahrplan::DeleteFehlerZeigen(const std::string& linie, std::int32_t vtag,
                                         const std::string& grund) {
    FLetzterFehler =
        "Fehler in TGesamtfahrplan.DeleteLFP(" + linie + "," + std::to_string(vtag) + "): \r" + grund;
    MyMessageDlg(FLetzterFehler, mdFehler, Knopf(mbOK), 0);
}

void TGesamtfahrplan::SchreibFehlerZeigen(const std::string& linie, std::int32_t vtag,
                                          const std::string& grund) {
    FLetzterFehler = "Fehler in TGesamtfahrplan.LinienPlanSchreiben(" + linie + "," + std::to_string(vtag) +
                     "): \r" + grund;
    MyMessageDlg(FLetzterFehler, mdFehler, Knopf(mbOK), 0);
}

bool TGesamtfahrplan::LinienPlanSchreiben(TLinienPlan& plan) {
    if (!FStreamOffen) return false;
    const std::string linie = plan.Linie;
    const std::int32_t vtag = plan.VTag;
    LFPFelderPruefen(plan);
    // The field check runs before anything changes. Then every temporary plan of the key is
    // removed, since the stored plan replaces them.
    while (TemporaerenPlanEntfernen(linie, vtag)) {
    }
    // Every failure from here on tells its reason; the old plan of the key stays.
    const auto scheitern = [&](const std::string& grund) {
        SchreibFehlerZeigen(linie, vtag, grund);
        return false;
    };
    const auto scheiternAn = [&](EInOutError& fehler) {
        PfadFuerAnzeigeSetzen(fehler);
        return scheitern(fehler.Message);
    };
    if (!FSchreibModus) {
        EInOutError fehler(FDatenDatei, "Die Datei ist nur zum Lesen geöffnet");
        return scheiternAn(fehler);
    }

    // 1. The record, built in memory and appended behind the end of the data file.
    std::ostringstream satz(std::ios::binary);
    try {
        if (const int ergebnis = WriteToStream(plan, satz, FDatenDatei); ergebnis != 0) {
            // A nonzero result from WriteToStream is an error: values above 1 serve as the error
            // code, and 1 is shown as EIO.
            EInOutError fehler(FDatenDatei, IoGrund(ergebnis > 1 ? ergebnis : EIO));
            return scheiternAn(fehler);
        }
    } catch (const EInOutError& fehler) {
        return scheitern(fehler.Message);  // more than 750 trips
    }
    const std::string bytes = std::move(satz).str();
    const std::int64_t s = FDateiGroesse;
    // Offsets are stored as 32-bit numbers, so the new record must end at or below INT32_MAX.
    if (s + static_cast<std::int64_t>(bytes.size()) > INT32_MAX) {
        EInOutError fehler(FDatenDatei, IoGrund(EFBIG));
        return scheiternAn(fehler);
    }
    const int alt = Index.IndexOf(linie, vtag);
    const bool altGespeichert = alt >= 0 && !Index.GetEintrag(alt).Temporar;
    const std::int64_t altOffset = altGespeichert ? Index.GetEintrag(alt).Offset : -1;
    // Undoes the append by cutting the file back to s. If that fails, the appended bytes are
    // recorded as a gap for the next compaction and the real size is kept.
    const auto wegMitDemAngehaengten = [&] {
        try {
            DateiGroesseSetzen(FDatenDatei, s);
        } catch (const EInOutError&) {
            try {
                LueckeMerken(s, DateiGroesse());
                FDateiGroesse = DateiGroesse();
                return;
            } catch (const EInOutError&) {
            }
        }
        FDateiGroesse = s;
    };
    try {
        // The old record's end is found before appending, with s as the limit, so the new bytes
        // are never taken as part of it.
        const std::int64_t altEnde = altGespeichert ? SatzEnde(altOffset, s) : -1;
        try {
            DateiStueckSchreiben(FDatenDatei, s, bytes);
        } catch (EInOutError& fehler) {
            wegMitDemAngehaengten();
            return scheiternAn(fehler);
        }
        FDateiGroesse = s + static_cast<std::int64_t>(bytes.size());

        // 2. The index switched to the new record and saved; the old record becomes a gap.
        const auto vorher = IndexSichern();
        // The old entry, stored or temporary, is replaced by one that points at s.
        if (alt >= 0) Index.Delete(alt);
        Index.Add(linie, vtag, static_cast<std::int32_t>(s), false);
        try {
            IndexSpeichern();
        } catch (EInOutError& fehler) {
            IndexZuruecksetzen(vorher);
            wegMitDemAngehaengten();
            return scheiternAn(fehler);
        }
        // The old record becomes a gap only after the commit, because the old index needed it
        // until then.
        if (altGespeichert) LueckeMerken(altOffset, altEnde);
    } catch (EInOutError& fehler) {
        return scheiternAn(fehler);
    }
    FStream.clear();
    // The cache may still hold the old version of the plan, so it is emptied.
    CacheLeeren();
    FGemeldet.erase(TPlanSchluessel{linie, vtag});
    return true;
}

void TGesamtfahrplan::LinienPlaeneSchreiben(const std::vector<TLinienPlan*>& plaene) {
    // Of two plans with one key only the later is written.
    std::vector<TLinienPlan*> liste;
    for (std::size_t i = 0; i < plaene.size(); ++i) {
        TLinienPlan* p = plaene[i];
        if (p == nullptr) continue;
        // Only the last of several plans sharing a key is kept, so A, B, A' becomes B, A'. Null
        // entries are skipped.
        bool spaeter = false;
        for (std::size_t k = i + 1; k < plaene.size() && !spaeter; ++k)
            spaeter = plaene[k] != nullptr && plaene[k]->Linie == p->Linie && plaene[k]->VTag == p->VTag;
        if (!spaeter) liste.push_back(p);
    }
    if (liste.empty()) return;
    const auto fehlerFuer = [](const TLinienPlan& plan, EInOutError& fehler) {
        PfadFuerAnzeigeSetzen(fehler);
        return EPlaeneSchreibFehler(plan.Linie, plan.VTag, fehler.Message);
    };
    if (!FStreamOffen || !FSchreibModus) {
        EInOutError fehler(FDatenDatei, "Die Datei ist nur zum Lesen geöffnet");
        // The whole batch fails at once and is reported under the first plan.
        throw fehlerFuer(*liste.front(), fehler);
    }

    // 1. Every record built in memory; a plan that does not fit its record stops everything here.
    std::string bytes;
    std::vector<std::int64_t> offsets;
    const std::int64_t s = FDateiGroesse;
    for (TLinienPlan* plan : liste) {
        try {
            LFPFelderPruefen(*plan);
        } catch (const ERangeError& fehler) {
            throw EPlaeneSchreibFehler(plan->Linie, plan->VTag, fehler.Message);
        }
        std::ostringstream satz(std::ios::binary);
        try {
            if (const int ergebnis = WriteToStream(*plan, satz, FDatenDatei); ergebnis != 0) {
                EInOutError fehler(FDatenDatei, IoGrund(ergebnis > 1 ? ergebnis : EIO));
                throw fehlerFuer(*plan, fehler);
            }
        } catch (EInOutError& fehler) {
            throw fehlerFuer(*plan, fehler);
        }
        // Each record's offset is s plus the bytes built before it, in list order.
        offsets.push_back(s + static_cast<std::int64_t>(bytes.size()));
        bytes += std::move(satz).str();
    }
    if (s + static_cast<std::int64_t>(bytes.size()) > INT32_MAX) {
        EInOutError fehler(FDatenDatei, IoGrund(EFBIG));
        throw fehlerFuer(*liste.back(), fehler);
    }
    // Temporary plans go only after every record was built, so a plan that fails to build leaves
    // them in place.
    for (TLinienPlan* plan : liste)
        while (TemporaerenPlanEntfernen(plan->Linie, plan->VTag)) {
        }

    // The old records of the keys, which become gaps once the new index is in place.
    std::vector<std::pair<std::int64_t, std::int64_t>> alteSaetze;
    const auto wegMitDemAngehaengten = [&] {
        try {
            DateiGroesseSetzen(FDatenDatei, s);
        } catch (const EInOutError&) {
            try {
                LueckeMerken(s, DateiGroesse());
                FDateiGroesse = DateiGroesse();
                return;
            } catch (const EInOutError&) {
            }
        }
        FDateiGroesse = s;
    };
    try {
        for (const TLinienPlan* plan : liste) {
            const int alt = Index.IndexOf(plan->Linie, plan->VTag);
            if (alt >= 0 && !Index.GetEintrag(alt).Temporar) {
                const std::int64_t o = Index.GetEintrag(alt).Offset;
                // Old record ends are found with s as the limit, before the new bytes exist.
                alteSaetze.emplace_back(o, SatzEnde(o, s));
            }
        }
        // 2. All records appended at once.
        try {
            DateiStueckSchreiben(FDatenDatei, s, bytes);
        } catch (EInOutError& fehler) {
            wegMitDemAngehaengten();
            throw fehlerFuer(*liste.front(), fehler);
        }
        FDateiGroesse = s + static_cast<std::int64_t>(bytes.size());

        // 3. The index switched to every new record and saved once: the commit.
        const auto vorher = IndexSichern();
        // offsets follows liste, so offsets[i] belongs to liste[i].
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const int alt = Index.IndexOf(liste[i]->Linie, liste[i]->VTag);
            if (alt >= 0) Index.Delete(alt);
            Index.Add(liste[i]->Linie, liste[i]->VTag, static_cast<std::int32_t>(offsets[i]), false);
        }
        try {
            // One index save commits the whole batch. Until then the old index stays valid, and on
            // failure the appended bytes are undone.
            IndexSpeichern();
        } catch (EInOutError& fehler) {
            IndexZuruecksetzen(vorher);
            wegMitDemAngehaengten();
            throw fehlerFuer(*liste.back(), fehler);
        }
    } catch (EInOutError& fehler) {
        FStream.clear();
        throw fehlerFuer(*liste.front(), fehler);
    }
    // The old records become gaps only once the new index is committed.
    for (const auto& [o, e] : alteSaetze) LueckeMerken(o, e);
    FStream.clear();
    CacheLeeren();
    for (const TLinienPlan* plan : liste) FGemeldet.erase(TPlanSchluessel{plan->Linie, plan->VTag});
}

bool TGesamtfahrplan::DeleteLFP(std::string linie, std::int32_t vtag) {
    if (!FStreamOffen) return false;
    // A cached copy of the plan must not outlive it.
    const auto ausDemCache = [&] {
        // The entry is found by key and dropped, so the next fetch cannot return the deleted plan.
        if (const auto it = Cache.FNachSchluessel.find(TPlanSchluesselSicht{linie, vtag});
            it != Cache.FNachSchluessel.end())
            Cache.Entfernen(it->second);
    };
    // When a temporary plan of the key exists, only that plan is removed and the stored record
    // stays.
    if (TemporaerenPlanEntfernen(linie, vtag)) {
        ausDemCache();
        return true;
    }
    const int pos = Index.IndexOf(linie, vtag);
    // An unknown key counts as deleted.
    if (pos < 0) return true;
    // A temporary index entry has no record, so it is removed in memory only.
    if (Index.GetEintrag(pos).Temporar) {
        Index.Delete(pos);
        ausDemCache();
        return true;
    }
    const std::int64_t o = Index.GetEintrag(pos).Offset;
    const auto vorher = IndexSichern();
    try {
        if (!FSchreibModus) throw EInOutError(FDatenDatei, "Die Datei ist nur zum Lesen geöffnet");
        // The record's end is found while the index still holds the entry, since SatzEnde's
        // fallback relies on the stored offsets.
        const std::int64_t e = SatzEnde(o, FDateiGroesse);
        Index.Delete(pos);
        IndexSpeichern();
        LueckeMerken(o, e);
    } catch (EInOutError& fehler) {
        IndexZuruecksetzen(vorher);
        FStream.clear();
        PfadFuerAnzeigeSetzen(fehler);
        DeleteFehlerZeigen(linie, vtag, fehler.Message);
        return false;
    }
    ausDemCache();
    return true;
}

bool TGesamtfahrplan::SchreibKlammer(const std::function<bool()>& aktion) {
    // Temporary plans go first. The stream is then reopened for writing, which takes the lock and
    // picks up the folder's current state. Afterwards the stream always returns to read mode, and
    // closing the write stream compacts the file.
    TemporareLinienPlaneEntfernen();
    CloseStream();
    bool ergebnis = false;
    try {
        OpenStream(GfpModusLesenSchreiben);
        ergebnis = aktion();
    } catch (...) {
        CloseStream();
        OpenStream(GfpModusLesen);
        throw;
    }
    CloseStream();
    OpenStream(GfpModusLesen);
    return ergebnis;
}

// ---- another program on the same files ------------------------------------------------------------

bool TGesamtfahrplan::FremdGeaendert() const {
    if (FIndexDatei.empty()) return false;
    const auto gleich = [this](const std::string& name) {
        try {
            return GanzeDateiLesen(name) == FIndexInhalt;
        } catch (const EInOutError&) {
            return false;
        }
    };
    // An index this store committed but could not rename yet is still its own.
    return !gleich(FIndexDatei) && !(FIndexNeuOffen && gleich(FIndexDatei + ".neu"));
}

void TGesamtfahrplan::NeuOeffnen() {
    std::vector<TGesamtfahrplanIndexEintrag> temporaere;
    // Temporary entries are not in the index file, so they are carried across the reopen. The
    // cache is emptied because stored plans may have changed.
    for (int i = 0; i < Index.Count(); ++i)
        if (Index.GetEintrag(i).Temporar) temporaere.push_back(Index.GetEintrag(i));
    const std::string daten = FDatenDatei;
    const std::string index = FIndexDatei;
    Open(daten, index);
    for (const TGesamtfahrplanIndexEintrag& e : temporaere) Index.Add(e.Linie, e.VTag, e.Offset, true);
    CacheLeeren();
}

bool TGesamtfahrplan::FremdeAenderungenLaden() {
    // Nothing is reloaded while this store writes, since it holds the lock and has already built
    // on the folder's state.
    if (FIndexDatei.empty() || (FStreamOffen && FSchreibModus)) return false;
    if (!DatenDateiErsetzt() && !FremdGeaendert()) return false;
    const bool offen = FStreamOffen;
    CloseStream();
    NeuOeffnen();
    // The stream is opened again, in read mode, only if it was open before.
    if (offen) OpenStream(GfpModusLesen);
    return true;
}

TPlanStand TGesamtfahrplan::GespeicherterStand(const std::string& linie, std::int32_t vtag) {
    TPlanStand stand;
    stand.Linie = linie;
    stand.VTag = vtag;
    const int pos = Index.IndexOf(linie, vtag);
    // Unknown and temporary keys return the stand with Gespeichert unset.
    if (pos < 0 || Index.GetEintrag(pos).Temporar) return stand;
    // The bracket opens the stream for reading if it is closed and closes it again on return.
    TGesamtfahrplanLeseKlammer klammer(*this);
    const std::int64_t o = Index.GetEintrag(pos).Offset;
    const std::int64_t e = SatzEnde(o, FDateiGroesse);
    std::string satz(static_cast<std::size_t>(std::max<std::int64_t>(e - o, 0)), '\0');
    FStream.clear();
    FStream.seekg(o);
    FStream.read(satz.data(), static_cast<std::streamsize>(satz.size()));
    // The raw bytes from the record start to its end are copied; a short read keeps only what was
    // read.
    satz.resize(static_cast<std::size_t>(std::max<std::streamsize>(FStream.gcount(), 0)));
    FStream.clear();
    stand.Gespeichert = true;
    stand.Satz = std::move(satz);
    return stand;
}

// ---- temporary plans ---------------------------------------------------------------------------------

bool TGesamtfahrplan::TemporaerenPlanEntfernen(const std::string& linie, std::int32_t vtag) {
    // Removes one temporary plan of the key, the last one added. The temporary index entry goes
    // only when no other temporary plan of that key remains. Callers loop until this returns false
    // to remove them all.
    for (int i = TemporarePlane.Count() - 1; i >= 0; --i) {
        const TLinienPlan* p = TemporarePlane.Items(i);
        if (p != nullptr && p->VTag == vtag && p->Linie == linie) {
            TemporarePlane.FreeAndDelete(i);
            if (TemporaererPlan(linie, vtag) == nullptr) {
                const int pos = Index.IndexOf(linie, vtag);
                if (pos >= 0 && Index.GetEintrag(pos).Temporar) Index.Delete(pos);
            }
            return true;
        }
    }
    return false;
}

void TGesamtfahrplan::TemporareLinienPlaneEntfernen() {
    // Temporary plans and their temporary index entries go together.
    TemporarePlane.Clear();
    Index.TemporaereEntfernen();
}

void TGesamtfahrplan::TemporaerenPlanHinzufuegen(std::unique_ptr<TLinienPlan> plan, bool indexEintrag) {
    if (!plan) return;
    const std::string linie = plan->Linie;
    const std::int32_t vtag = plan->VTag;
    TemporarePlane.Add(std::move(plan));
    // The index entry has offset 0 and is marked temporary, so LinienPlanVorhanden sees the key
    // but the entry is never saved or read from the file.
    if (indexEintrag) Index.Add(linie, vtag, 0, true);
}

void TGesamtfahrplan::TemporaerePlaeneEntfernen(std::string_view linie) {
    // The walk goes backwards because each removal shortens the list.
    for (int i = TemporarePlane.Count() - 1; i >= 0; --i) {
        const TLinienPlan* p = TemporarePlane.Items(i);
        if (p != nullptr && p->Linie == linie) {
            const std::string name = p->Linie;  // the plan is freed below
            TemporaerenPlanEntfernen(name, p->VTag);
        }
    }
}

// ---- read bracket ------------------------------------------------------------------------------------

TGesamtfahrplanLeseKlammer::TGesamtfahrplanLeseKlammer(TGesamtfahrplan& gesamtfahrplan)
    : FGesamtfahrplan(gesamtfahrplan), FWarOffen(gesamtfahrplan.GetStreamOffen()) {
    // FWarOffen records whether the stream was already open, so the destructor closes only a
    // stream this bracket opened.
    FGesamtfahrplan.OpenStream(GfpModusLesen);
}

TGesamtfahrplanLeseKlammer::TGesamtfahrplanLeseKlammer(TGesamtfahrplan& gesamtfahrplan,
                                                       std::string_view linie, std::int32_t vtag)
    : TGesamtfahrplanLeseKlammer(gesamtfahrplan) {
    Holen(linie, vtag);
}

TGesamtfahrplanLeseKlammer::~TGesamtfahrplanLeseKlammer() {
    Freigeben();
    if (!FWarOffen) FGesamtfahrplan.CloseStream();
}

void TGesamtfahrplanLeseKlammer::Freigeben() {
    // The plan locked by Holen is handed back before the shared pointer is dropped.
    if (FPlan) FGesamtfahrplan.LinienPlanFreigeben(FPlan.get());
    FPlan.reset();
}

TLinienPlan* TGesamtfahrplanLeseKlammer::Holen(std::string_view linie, std::int32_t vtag) {
    Freigeben();
    FPlan = FGesamtfahrplan.LinienPlanHolen(linie, vtag);
    // The fetched plan is locked in the cache, so Wiederverwenden cannot give its entry to another
    // key while the bracket holds it.
    if (FPlan) FGesamtfahrplan.LinienPlanSperren(FPlan.get());
    return FPlan.get();
}
