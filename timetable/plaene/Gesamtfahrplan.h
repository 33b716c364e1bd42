#pragma once
// TGesamtfahrplan: the store of all line timetables of the timetable system.
//
// Files (in the plans folder, LFPPath of the extended settings, by default "PLAENE\"):
//   ALLE-LFP.GFP  the LFP records of every plan back to back (timetable/plaene/LinienPlanDatei.h);
//   ALLE-LFP.IND  11-byte records: record 0 = 6 zero bytes, a zero byte and the int32 entry count;
//                 records 1..n = string[5] line name, byte VTag, int32 offset of the record in the .GFP.
//
// Keys (line name, VTag) compare exactly; the first index entry of a key counts. Index and cache are
// hashed, so a fetch costs one lookup, and a cache hit allocates nothing; a miss is one positioning
// and one record read in the data file.
//
// The files carry no check sum, so a fetched record is checked against its index entry before it is
// handed out: it must carry the entry's key, and it must end before the next stored record begins (or
// at the end of the data file); the record reader checks its counts, runs and times. A record that fails
// is refused (never returned as a plan of any key) with a message naming the file, the asked key and,
// where one was read, the key found. The index's entry count in record 0 must match its records.
//
// Changing the files. Every change survives a failure or a kill at any point: the store opens
// afterwards and holds every plan in its old or its new version.
//   - A new record is appended behind the end of the data file and synced there; nothing refers to
//     those bytes yet.
//   - Then the index is saved: written completely as "ALLE-LFP.IND.neu" (through a synced temporary
//     file) and renamed to "ALLE-LFP.IND". The moment "ALLE-LFP.IND.neu" is in place is the commit of
//     the change; a deleted or replaced record only becomes unreferenced bytes (a gap) in the data file.
//   - When the write stream is closed (the end of a write bracket), the gaps are removed by writing the
//     records back to back as "ALLE-LFP.GFP.neu", then the index for it as "ALLE-LFP.IND.neu", then
//     putting the data file and then the index in place. Many plans written in one bracket thus cost one
//     copy of the data file, not one per plan. Bytes a committed index referred to are never cut off in
//     place (another program may still read them); only a failed append's own bytes are.
//   - Open finishes what a stop left: with "ALLE-LFP.GFP.neu" still there the data were not put in
//     place, and both leftover files are removed (roll back); with only "ALLE-LFP.IND.neu" there it is
//     renamed to the index (roll forward), or read in place of it when the folder cannot be written.
// Between changes the files have the layout other programs read: records back to back, each at its
// index entry's offset.
//
// Other programs on the same files. Changing the files is done under an exclusive lock on the lock file
// "ALLE-LFP.LCK" beside the index (foundation/system/DateiSperre.h): it is taken when the data are opened
// for writing and released when the write stream is closed, after the gaps are removed, so a write
// bracket is one lock call. Opening the store takes it too, since opening finishes what a stopped change
// left. The system releases the lock of a program that ends or dies. A program that finds the store
// locked waits: after a second and a half it shows "Ein anderes Programm speichert gerade den
// Gesamtfahrplan ...", after 30 seconds it gives up with EInOutError naming the folder, having changed
// nothing. Reading a record takes no lock: no change touches the bytes of a record that a committed
// index refers to, except the removal of gaps, which writes a new data file; a stream still reading the
// old one reads it whole.
// The store keeps the bytes of the index file as it last read or wrote them, and the data file they
// refer to open (its device and inode tell whether another program has replaced it). In the write
// bracket, under the lock, it reads its files again when the index file holds something else
// (FremdGeaendert), the data file was replaced, or a stopped change left its files, so that a write never
// builds on another program's old index (which would drop that program's plans or shift its records). A
// read stream is opened on the data file the index refers to (the files are read again under the lock
// when it was replaced). Whether one plan was changed by somebody else is told by its stored record
// (GespeicherterStand): the caller keeps the stand it read and compares it in the write bracket.
//
#include <cstdint>
#include <fstream>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/listen/MyList.h"
#include "foundation/system/DateiSperre.h"
#include "foundation/system/Fehler.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/PlanStand.h"

class THaltestellen;
class TTarifzonenErganzungen;
class TBesondereLinien;

constexpr const char* GesamtfahrplanDatenName = "ALLE-LFP.GFP";
constexpr const char* GesamtfahrplanIndexName = "ALLE-LFP.IND";
// The lock file of the store's changes, beside the index (empty; the lock is the system's).
constexpr const char* GesamtfahrplanSperrName = "ALLE-LFP.LCK";
// Open modes of the data stream: reading, and reading and writing (others may not write either way).
constexpr int GfpModusLesen = 32;
constexpr int GfpModusLesenSchreiben = 34;
// Bytes of one index record.
constexpr int GfpIndexSatzLaenge = 11;

// ---- keys --------------------------------------------------------------------------------------------

struct TPlanSchluessel {
    std::string Linie;
    std::int32_t VTag = 0;
};
struct TPlanSchluesselSicht {
    std::string_view Linie;
    std::int32_t VTag = 0;
};
struct TPlanSchluesselHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view linie, std::int32_t vtag) const {
        return std::hash<std::string_view>{}(linie) ^
               (static_cast<std::size_t>(vtag) * 0x9E3779B97F4A7C15ull);
    }
    std::size_t operator()(const TPlanSchluessel& k) const { return (*this)(k.Linie, k.VTag); }
    std::size_t operator()(const TPlanSchluesselSicht& k) const { return (*this)(k.Linie, k.VTag); }
};
struct TPlanSchluesselGleich {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return a.VTag == b.VTag && std::string_view(a.Linie) == std::string_view(b.Linie);
    }
};
template <class T>
using TPlanSchluesselMap = std::unordered_map<TPlanSchluessel, T, TPlanSchluesselHash, TPlanSchluesselGleich>;

// ---- index -------------------------------------------------------------------------------------------

class TGesamtfahrplanIndexEintrag {
public:
    std::string Linie;
    std::int32_t VTag = 0;
    std::int32_t Offset = 0;  // position of the record in the data file; 0 for a temporary entry
    bool Temporar = false;    // entry of a temporary plan: no record in the data file
};

// The entries in file order (later entries appended). Entries are changed only through this class, so
// the hash of first positions stays in step.
class TGesamtfahrplanIndex {
public:
    int Count() const { return FEintraege.Count(); }
    // EListError outside 0..Count-1.
    const TGesamtfahrplanIndexEintrag& GetEintrag(int position) const;
    // nullptr when empty.
    const TGesamtfahrplanIndexEintrag* LastEintrag() const;
    // Position of the first entry with the key, -1 when none.
    int IndexOf(std::string_view linie, std::int32_t vtag) const;
    // That entry's offset, -1 when none.
    std::int32_t FindOffset(std::string_view linie, std::int32_t vtag) const;

    void Add(std::string linie, std::int32_t vtag, std::int32_t offset, bool temporar);
    void Delete(int position);
    void Clear();
    // Removes every temporary entry, from the last to the first.
    void TemporaereEntfernen();

    // Writes record 0 and one record per stored entry (temporary entries have no record in the data file
    // and are left out): NeueDateiSchreiben, then NeueDateiUebernehmen. Failures raise EInOutError
    // naming the file. A line name of more than five characters raises EInOutError too (the writer
    // never stores one).
    void SaveToFile(const std::string& name) const;
    // The two steps of SaveToFile: write the complete file as name + ".neu" (through a synced temporary
    // file, so that the ".neu" file only ever exists complete), then rename it to the index. The bytes
    // written are returned.
    std::string NeueDateiSchreiben(const std::string& name) const;
    static void NeueDateiUebernehmen(const std::string& name);
    static void NeueDateiVerwerfen(const std::string& name);
    // The entries with every stored offset lowered by the bytes of the gaps (sorted, disjoint byte
    // ranges of the data file) in front of it.
    void OffsetsNachLuecken(const std::vector<std::pair<std::int64_t, std::int64_t>>& luecken);
    // Empties the index and reads the file: record 0 with the entry count, then records to the end of the
    // file. A file whose size is no multiple of 11, whose count differs from the records present (a cut or
    // lengthened index) or whose records are damaged raises EInOutError naming it (the index then stays
    // empty).
    void LoadFromFile(const std::string& name);
    // LoadFromFile on the bytes of the file, read already.
    void AusDatenLaden(const std::string& name, const std::string& daten);

    // Where the stored record at the offset must end at the latest: the next higher offset of a stored
    // entry, else dateiEnde.
    std::int64_t SatzGrenze(std::int32_t offset, std::int64_t dateiEnde) const;

private:
    void PositionenAufbauen();
    TMyList<TGesamtfahrplanIndexEintrag> FEintraege;
    TPlanSchluesselMap<int> FErste;
    mutable std::vector<std::int32_t> FAnfaenge;  // sorted offsets of the stored entries, built on demand
    mutable bool FAnfaengeAktuell = false;
};

// ---- cache -------------------------------------------------------------------------------------------

// The cached plans, least recently used first, each with its lock count.
class TGesamtfahrplanCache {
public:
    int Count() const { return static_cast<int>(FListe.size()); }
    // The plan at a position (0 = least recently used); nullptr outside. Walks the list.
    std::shared_ptr<TLinienPlan> GetPlan(int position) const;
    // Position of the cached plan with the key, -1 when none. Walks the list.
    int IndexOf(std::string_view linie, std::int32_t vtag) const;
    // Raise / lower (when above 0) the lock count of a cached plan (by identity): the new count, -1 when
    // the plan is not cached.
    int Lock(const TLinienPlan* plan);
    int Unlock(const TLinienPlan* plan);
    // The lock count, -1 when not cached.
    int Sperre(const TLinienPlan* plan) const;
    // Drops every plan and lock count (plans still held by callers live on with them).
    void Clear();

private:
    friend class TGesamtfahrplan;
    struct TEintrag {
        TPlanSchluessel Schluessel;
        std::shared_ptr<TLinienPlan> Plan;
        int Sperre = 0;
    };
    using TListe = std::list<TEintrag>;

    // The plan of the key, moved to the most recently used end; nullptr when not cached. No allocation.
    const std::shared_ptr<TLinienPlan>* Treffer(std::string_view linie, std::int32_t vtag);
    // Appends a new entry for the key with a fresh plan.
    TEintrag& Anhaengen(const std::string& linie, std::int32_t vtag, THaltestellen* haltestellen);
    // Takes the least recently used unlocked entry for the key, moved to the end; nullptr when every
    // entry is locked.
    TEintrag* Wiederverwenden(const std::string& linie, std::int32_t vtag, THaltestellen* haltestellen);
    void Entfernen(TListe::iterator it);
    void EntfernenWenn(const std::function<bool(const TLinienPlan&)>& auswahl);

    TListe FListe;
    TPlanSchluesselMap<TListe::iterator> FNachSchluessel;
    std::unordered_map<const TLinienPlan*, TListe::iterator> FNachPlan;
};

// A failed write of several plans (TGesamtfahrplan::LinienPlaeneSchreiben): the plan concerned (for a
// failure of the index, the last one) and the reason; the store holds its old state.
class EPlaeneSchreibFehler : public EQdException {
public:
    EPlaeneSchreibFehler(std::string linie, std::int32_t vtag, const std::string& grund)
        : EQdException(grund), Linie(std::move(linie)), VTag(vtag) {}
    std::string Linie;
    std::int32_t VTag;
};

// ---- store -------------------------------------------------------------------------------------------

class TGesamtfahrplan {
public:
    explicit TGesamtfahrplan(THaltestellen* haltestellen);
    ~TGesamtfahrplan();
    TGesamtfahrplan(const TGesamtfahrplan&) = delete;
    TGesamtfahrplan& operator=(const TGesamtfahrplan&) = delete;

    // ---- opening and closing ----
    // Binds the store to the two files, under the lock (see above): finishes or rolls back a change that a
    // stop interrupted, checks that the data file opens (EInOutError naming it otherwise), loads the index
    // and checks that every stored offset lies inside the data file (EInOutError naming the index
    // otherwise). The data stream stays closed.
    void Open(const std::string& datenDatei, const std::string& indexDatei);
    // The start of a run: Open on ALLE-LFP.GFP and ALLE-LFP.IND in the plans folder, then the stream
    // opened for reading. A missing file raises EInOutError "Gesamtfahrplan oder Gesamtfahrplanindex nicht
    // im Verzeichnis <ordner> gefunden.".
    void OrdnerOeffnen(const std::string& lfpOrdner);
    // Creates an empty store in the plans folder (both files, overwriting them) and opens it as
    // OrdnerOeffnen does. For tools that build a timetable system: fill it with SchreibKlammer.
    void Erzeugen(const std::string& lfpOrdner);
    // CloseStream, CacheLeeren, TemporareLinienPlaneEntfernen, the index emptied and unbound.
    void Close();
    // Opens the data stream with the mode (GfpModusLesen / GfpModusLesenSchreiben) when it is closed;
    // nothing when it is open. EInOutError naming the file when it cannot be opened (for writing, too), or
    // when another program holds the lock too long. For writing the lock is taken and the files are read
    // again when another program changed them (see above); bytes behind the last record (left by an
    // append that was stopped) become a gap.
    void OpenStream(int modus);
    // Closes the stream; a stream open for writing first removes the gaps of the data file (see above),
    // then releases the lock. A failure there keeps the gaps (every plan stays readable) until the next
    // write stream is closed.
    void CloseStream();
    bool GetStreamOffen() const { return FStreamOffen; }

    // ---- fetching ----
    bool LinienPlanVorhanden(std::string_view linie, std::int32_t vtag) const;
    // Fills the caller's plan: false when the stream is closed, the key is unknown or the record is
    // refused (see above: damaged or short record, another key, an unknown version tag); a temporary plan
    // of the key is copied. A refused record is told once per key and opening of the store (message box,
    // kind error); GetLetzterFehler gives the text each time. The plan then holds no usable contents.
    bool LinienPlanLesen(const std::string& linie, std::int32_t vtag, TLinienPlan& plan);
    // The cached plan of the key, read on a miss; nullptr when the key is unknown, the record cannot be
    // read, or every cached plan is locked ("Überlauf des Gesamtfahrplancaches." is shown then).
    std::shared_ptr<TLinienPlan> LinienPlanHolen(std::string_view linie, std::int32_t vtag);
    // LinienPlanHolen; when that gives nothing and a builder of derived plans is installed
    // (DynTarifPlanAnleger), the builder is asked (it decides whether the line is a dynamic-tariff line
    // and adds the temporary plan) and, when it built one, the key is fetched again.
    std::shared_ptr<TLinienPlan> LinienPlanHolenOderAnlegen(const std::string& linie, std::int32_t vtag,
                                                            const TTarifzonenErganzungen* erganzungen,
                                                            const TBesondereLinien* besondereLinien);
    void LinienPlanSperren(const TLinienPlan* plan) { Cache.Lock(plan); }
    void LinienPlanFreigeben(const TLinienPlan* plan) { Cache.Unlock(plan); }
    void CacheLeeren() { Cache.Clear(); }

    // ---- writing (stream open for reading and writing) ----
    // Stores the plan under its key: the new record is appended, then the index is switched to it and
    // saved; the old record becomes a gap, removed when the write stream is closed. A failure before the
    // index is committed leaves the old plan. False when the stream is closed or not open for writing,
    // or on an input/output failure; a failure to write shows its reason ("Fehler in
    // TGesamtfahrplan.LinienPlanSchreiben(<linie>,<vtag>): \r<reason>", kept in GetLetzterFehler too). A
    // plan whose texts do not fit the record raises ERangeError before anything is written. After
    // success every cached plan is dropped.
    bool LinienPlanSchreiben(TLinienPlan& plan);
    // Stores several plans with one commit: their records are appended behind the end of the data file,
    // then the index is switched to all of them and saved once; the old records become gaps. Of two plans
    // with one key the later counts. A failure before the index is committed cuts the appended bytes and
    // leaves every old plan; it raises EPlaeneSchreibFehler naming the plan concerned (nothing is shown).
    // The stream must be open for reading and writing. After success every cached plan is dropped.
    void LinienPlaeneSchreiben(const std::vector<TLinienPlan*>& plaene);
    // Removes the plan of the key: a temporary plan (with its temporary index entry), else the stored
    // plan: its index entry goes, its record becomes a gap (removed when the write stream is closed),
    // and its cached plan is dropped. True when removed or not there; false when the stream is closed,
    // or on an input/output failure (shown as "Fehler in TGesamtfahrplan.DeleteLFP(<linie>,<vtag>):
    // \r<reason>"; the plan is then still there).
    // The key is taken by value: it may name a temporary plan that the call frees.
    bool DeleteLFP(std::string linie, std::int32_t vtag);
    // The write bracket around an action (such as LinienPlanSchreiben or DeleteLFP); its result.
    bool SchreibKlammer(const std::function<bool()>& aktion);

    // ---- temporary plans ----
    // Frees every temporary plan and removes every temporary index entry.
    void TemporareLinienPlaneEntfernen();
    // Adds a temporary plan and, with indexEintrag, a temporary index entry (its key, offset 0).
    void TemporaerenPlanHinzufuegen(std::unique_ptr<TLinienPlan> plan, bool indexEintrag);
    // Frees every temporary plan with the line name (any VTag), with its temporary index entries.
    void TemporaerePlaeneEntfernen(std::string_view linie);
    // Drops every cached plan that the function selects, locked or not.
    void CachePlaeneEntfernen(const std::function<bool(const TLinienPlan&)>& auswahl) {
        Cache.EntfernenWenn(auswahl);
    }

    // Builder of derived plans on demand (dynamic tariff plans); installed by the code that builds them.
    // Returns true when it added a temporary plan for the key.
    using TDynTarifPlanAnleger =
        std::function<bool(TGesamtfahrplan&, const std::string& linie, std::int32_t vtag,
                           const TTarifzonenErganzungen*, const TBesondereLinien*)>;
    TDynTarifPlanAnleger DynTarifPlanAnleger;

    // ---- another program on the same files ----
    // True when the index file no longer holds the bytes this store last read or wrote there: another
    // program has committed a change since. Reads the index file (11 bytes a plan), never the data file.
    bool FremdGeaendert() const;
    // When FremdGeaendert, or when the data file the index refers to was replaced by another program's
    // removal of gaps: the files are opened again as Open does (finishing what a stop left), the
    // temporary plans kept, the cache emptied and the stream opened for reading again when it was open;
    // true then. Nothing while the stream is open for writing. EInOutError as Open.
    bool FremdeAenderungenLaden();
    // The stored record of the key as the store reads it: its bytes, or none (Gespeichert false) when the
    // index has no stored entry of the key. The stream is opened for reading when it is closed (and closed
    // again). After FremdeAenderungenLaden, and in a write bracket, that is the record the files hold now;
    // in a write bracket it is what a write of the key would replace.
    TPlanStand GespeicherterStand(const std::string& linie, std::int32_t vtag);

    // The message of the last refused record or failed write; empty when there was none since the store
    // was opened.
    const std::string& GetLetzterFehler() const { return FLetzterFehler; }

    const std::string& GetDatenDatei() const { return FDatenDatei; }
    const std::string& GetIndexDatei() const { return FIndexDatei; }

    TMyList<TLinienPlan> TemporarePlane;
    TGesamtfahrplanIndex Index;
    TGesamtfahrplanCache Cache;
    std::int32_t CacheGrenze = 350;
    THaltestellen* Haltestellen = nullptr;  // not owned

private:
    TLinienPlan* TemporaererPlan(std::string_view linie, std::int32_t vtag) const;
    bool TemporaerenPlanEntfernen(const std::string& linie, std::int32_t vtag);
    std::int64_t DateiGroesse() const;
    void OeffnenOhneAnzeigePfad(const std::string& datenDatei, const std::string& indexDatei);
    void StreamOeffnen(int modus);
    // The end of the record at o: found by reading it; a record that cannot be read ends where the next
    // stored record starts (or at the end of the file).
    std::int64_t SatzEnde(std::int64_t o, std::int64_t groesse);
    // Remembers the bytes o..e-1 as a gap unless a stored entry still starts inside them.
    void LueckeMerken(std::int64_t o, std::int64_t e);
    // Saves the index; true once the complete new index is in place as the commit file (see above).
    // A failure before that raises EInOutError.
    void IndexSpeichern();
    // Removes the gaps of the data file (see above); false when it could not.
    bool Verdichten();
    // At Open: rolls an interrupted change forward or back; the index file to load.
    std::string UnterbrochenesSpeichernAbschliessen(const std::string& datenDatei,
                                                    const std::string& indexDatei);
    std::vector<TGesamtfahrplanIndexEintrag> IndexSichern() const;
    void IndexZuruecksetzen(const std::vector<TGesamtfahrplanIndexEintrag>& eintraege);
    void DeleteFehlerZeigen(const std::string& linie, std::int32_t vtag, const std::string& grund);
    void SchreibFehlerZeigen(const std::string& linie, std::int32_t vtag, const std::string& grund);
    // Reads the record of the stored entry at the position into the plan and checks it (see above); false
    // when it is refused, after telling it.
    bool GespeichertenSatzLesen(int position, TLinienPlan& plan);
    void LesefehlerMelden(const std::string& linie, std::int32_t vtag, const std::string& text);

    // Reads the index again after another program's change (stream closed); see FremdeAenderungenLaden.
    void NeuOeffnen();
    // Under the lock, before a write: true when the files are not as this store last read or wrote them
    // (another program's commit or removal of gaps, or the files a stopped change left).
    bool AndererStandImOrdner() const;
    // True when the data file is no longer the one the index was read against.
    bool DatenDateiErsetzt() const;
    void DatenDateiMerken();
    void DatenDateiVergessen();
    // The lock's texts for a wait that opens the files (schreiben false) or writes them.
    TDateiSperre::TTexte SperrTexte(bool schreiben) const;
    void SperrDateiSetzen(const std::string& indexDatei);
    void StreamZumLesenOeffnen();
    void StreamZumSchreibenOeffnen();
    void DatenStromOeffnen();

    std::string FIndexDatei;
    std::string FIndexInhalt;  // the bytes of the index file as this store last read or wrote them
    // The data file the index refers to (device and inode): another program's removal of gaps replaces it.
    // It is held open (FDatenAnker), so that its inode number cannot be given to another file meanwhile.
    std::uint64_t FDatenGeraet = 0;
    std::uint64_t FDatenKnoten = 0;
    int FDatenAnker = -1;
    TDateiSperre FSperre;
    std::string FSperrOrdner;  // the folder of the lock file, as the caller wrote it
    bool FStreamOffen = false;
    std::fstream FStream;
    std::string FDatenDatei;
    std::int64_t FDateiGroesse = 0;
    bool FSchreibModus = false;   // stream opened for reading and writing
    bool FIndexNeuOffen = false;  // "ALLE-LFP.IND.neu" is in place but could not be renamed yet
    std::vector<std::pair<std::int64_t, std::int64_t>> FLuecken;  // unreferenced byte ranges
    std::string FLetzterFehler;
    TPlanSchluesselMap<bool> FGemeldet;  // keys whose refused record was told since the last open
};

// The read bracket: opens the stream for reading when it is closed, fetches and locks plans; at the end
// releases the plan held and closes the stream only when it was closed before. Long runs keep one
// bracket around a loop and call Holen for each plan.
class TGesamtfahrplanLeseKlammer {
public:
    explicit TGesamtfahrplanLeseKlammer(TGesamtfahrplan& gesamtfahrplan);
    TGesamtfahrplanLeseKlammer(TGesamtfahrplan& gesamtfahrplan, std::string_view linie, std::int32_t vtag);
    ~TGesamtfahrplanLeseKlammer();
    TGesamtfahrplanLeseKlammer(const TGesamtfahrplanLeseKlammer&) = delete;
    TGesamtfahrplanLeseKlammer& operator=(const TGesamtfahrplanLeseKlammer&) = delete;

    // Releases the plan held, then fetches and locks the plan of the key; nullptr when none.
    TLinienPlan* Holen(std::string_view linie, std::int32_t vtag);
    TLinienPlan* Plan() const { return FPlan.get(); }

private:
    void Freigeben();
    TGesamtfahrplan& FGesamtfahrplan;
    bool FWarOffen;
    std::shared_ptr<TLinienPlan> FPlan;
};
