/*
 * Copies the equivalence groups of a survey trip list into the capacity field of the stored line
 * plans, in three steps. First it reads every plan under a read bracket and changes the plans held
 * in memory. Then it asks the user before capacities other than 0 are overwritten. Last it writes
 * all changed plans inside one write bracket. Messages report a group out of range and a failed
 * write, and a stream that was closed before the call is closed again after the write attempt.
 */
#include "survey/fahrten/QLMAequivalenzgruppenEinlesen.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/MyMessageDlg.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "timetable/grund/LinienName.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// The line of a list trip as the store keys it (without direction letter).
const std::string& InterneLinie(const TQLMFahrt& f) {
    return f.LinieInt.empty() ? f.Linie : f.LinieInt;
}

}  // namespace

bool QLMAequivalenzgruppenEinlesen(TGesamtfahrplan& gesamtfahrplan, const TQLMFahrtenliste* liste) {
    if (liste == nullptr || liste->Count() == 0) return true;
    // Remembered so that the stream is only closed at the end when this call found it closed.
    const bool warOffen = gesamtfahrplan.GetStreamOffen();

    // 1. The plans with their new capacities, read without changing the store.
    std::vector<std::unique_ptr<TLinienPlan>> geaendert;
    int ueberschrieben = 0;
    {
        // The read bracket spans the whole first step; plans are only read here, and the changes
        // stay in the copies in memory.
        TGesamtfahrplanLeseKlammer klammer(gesamtfahrplan);
        for (int i = 0; i < gesamtfahrplan.Index.Count(); ++i) {
            const TGesamtfahrplanIndexEintrag eintrag = gesamtfahrplan.Index.GetEintrag(i);
            if (eintrag.Temporar || eintrag.VTag < 1 || eintrag.VTag > 3) continue;
            // Skips later index entries with the same line and day type, so each plan is read
            // once.
            if (gesamtfahrplan.Index.IndexOf(eintrag.Linie, eintrag.VTag) != i) continue;
            auto plan = std::make_unique<TLinienPlan>(gesamtfahrplan.Haltestellen);
            if (!gesamtfahrplan.LinienPlanLesen(eintrag.Linie, eintrag.VTag, *plan)) continue;
            const int fahrten = plan->GetFahrtenAnzahl();
            // Indexed by trip number 1..fahrten, with slot 0 unused; trips without a list entry
            // keep 0.
            std::vector<std::int32_t> gruppen(static_cast<std::size_t>(fahrten) + 1, 0);
            const std::string linie = LinieOhneRichtung(plan->Linie);
            // A line key with direction letter R is direction 2 and any other key direction 1, the
            // same coding as the list's RICHTUNG.
            const std::int32_t richtung = LinienRichtung(plan->Linie) == "R" ? 2 : 1;
            for (int k = 0; k < liste->Count(); ++k) {
                const TQLMFahrt* f = liste->GetFahrt(k);
                if (f == nullptr || InterneLinie(*f) != linie || f->VTag != plan->VTag ||
                    f->Richtung != richtung || f->FPos < 1 || f->FPos > fahrten)
                    continue;
                // The capacity field is a 16-bit integer, so a group such as 32768 would not fit;
                // the return happens inside the read bracket, before anything is written.
                if (f->AquivGrp > std::numeric_limits<std::int16_t>::max() ||
                    f->AquivGrp < std::numeric_limits<std::int16_t>::min()) {
                    MyMessageDlg(
                        "Die Äquivalenzgruppe " + std::to_string(f->AquivGrp) +
                            " passt nicht in das Feld Kapazität (höchstens 32767). Die Gruppen wurden "
                            "nicht in die Fahrpläne geschrieben.",
                        mdFehler, Knopf(mbOK), 0);
                    return false;
                }
                // A later list entry for the same trip overwrites an earlier one.
                gruppen[static_cast<std::size_t>(f->FPos)] = f->AquivGrp;
            }
            bool aenderung = false;
            for (int fahrt = 1; fahrt <= fahrten; ++fahrt) {
                TFahrtattribut attribut = plan->GetAttribute(fahrt);
                const auto neu = static_cast<std::int16_t>(gruppen[static_cast<std::size_t>(fahrt)]);
                // Unchanged trips are not counted; a nonzero old capacity counts as overwritten
                // and decides whether step 2 asks.
                if (attribut.Kapazitat == neu) continue;
                if (attribut.Kapazitat != 0) ++ueberschrieben;
                attribut.Kapazitat = neu;
                plan->SetAttribute(fahrt, attribut);
                aenderung = true;
            }
            if (aenderung) geaendert.push_back(std::move(plan));
        }
    }
    // No capacity differs, so nothing is written and the call counts as a success.
    if (geaendert.empty()) return true;

    // 2. Capacities that other data set are only overwritten when the user agrees.
    if (ueberschrieben > 0 &&
        MyMessageDlg("Die Äquivalenzgruppen überschreiben in " + std::to_string(ueberschrieben) +
                         " Fahrten das Feld Kapazität. Trotzdem in die Fahrpläne schreiben?",
                     mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return false;

    // 3. Every changed plan with one commit.
    std::vector<TLinienPlan*> plaene;
    for (const auto& p : geaendert) plaene.push_back(p.get());
    bool geschrieben = false;
    try {
        // geschrieben stays false when either exception below is caught.
        geschrieben = gesamtfahrplan.SchreibKlammer([&] {
            gesamtfahrplan.LinienPlaeneSchreiben(plaene);
            return true;
        });
    } catch (const EPlaeneSchreibFehler& fehler) {
        MyMessageDlg("Fehler beim Speichern des Fahrplans #BBB" + fehler.Linie + "-" +
                         std::to_string(fehler.VTag) + "#bbb:\r\r" + fehler.Message +
                         "\r\rDer Gesamtfahrplan wurde nicht geändert.",
                     mdFehler, Knopf(mbOK), 0);
    } catch (const EInOutError& fehler) {
        // The stream could not be opened for writing.
        MyMessageDlg("Fehler beim Speichern des Fahrplans #BBB" + plaene.front()->Linie + "-" +
                         std::to_string(plaene.front()->VTag) + "#bbb:\r\r" + fehler.Message +
                         "\r\rDer Gesamtfahrplan wurde nicht geändert.",
                     mdFehler, Knopf(mbOK), 0);
    }
    if (!warOffen) gesamtfahrplan.CloseStream();
    return geschrieben;
}
