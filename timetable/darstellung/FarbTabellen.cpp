/*
 * Loads the system and user colour tables with a per-line check and answers colour lookups, the
 * user table taking precedence per id. Each line is read by TGepruefteFarbe, which keeps the
 * values the base reader produced and only adds a Lesefehler text for unusable fields.
 * TabelleLaden turns a load failure into a value. LoadFromFiles can therefore still read the user
 * table after the system table fails, and raise one combined error at the end.
 */
#include "timetable/darstellung/FarbTabellen.h"

#include <algorithm>
#include <array>
#include <optional>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "timetable/grund/QDSZeilenPruefung.h"

namespace {

// A colour record that notes while reading why its line is unusable: a FARBE that is no whole number,
// or a colour part or DOSCOL that is given but is none. The plain reading would make such a line a colour
// -1 or an undefined part without a word.
class TGepruefteFarbe : public TQDSFarbe {
public:
    using TQDSFarbe::TQDSFarbe;

    void ReadFields(const TMyStringList& werte, const TMyStringList& kopf) override {
        TQDSFarbe::ReadFields(werte, kopf);
        // Cleared after the base read so only the findings of this second pass remain.
        Lesefehler.clear();
        // A scratch target: this pass only validates the cells, and the record keeps the fields
        // TQDSFarbe::ReadFields set.
        std::int32_t pruefwert = 0;
        bool farbeGelesen = false;
        const int n = std::min(werte.Count(), kopf.Count());
        for (int i = 0; i < n; ++i) {
            const std::string& name = kopf[i];
            if (name == "FARBE") {
                farbeGelesen = true;
                GanzzahlSpalteLesen("FARBE", werte[i], pruefwert, Lesefehler);
            } else if (std::find(Teile.begin(), Teile.end(), name) != Teile.end()) {
                // Colour parts and DOSCOL go through the optional reader, so a given part that is
                // no whole number is reported and an absent one is not.
                OptionaleGanzzahlSpalteLesen(kopf[i].c_str(), werte[i], pruefwert, Lesefehler);
            }
        }
        // A row without any FARBE column is flagged as well.
        if (!farbeGelesen) LesefehlerAnhaengen(Lesefehler, "FARBE fehlt");
    }

    std::string Lesefehler;

private:
    static constexpr std::array<std::string_view, 8> Teile = {"R", "G", "B", "C", "M", "Y", "K", "DOSCOL"};
};

// Loads one table with the line check; the error is returned instead of raised.
std::optional<EInOutError> TabelleLaden(TQDSFarben& tabelle, const std::string& datei) {
    try {
        QDSTabelleZeilengeprueftLaden<TGepruefteFarbe>(tabelle, datei);
    } catch (const EInOutError& e) {
        return e;
    }
    return std::nullopt;
}

}  // namespace

TFarbTabellen::TFarbTabellen()
    : SystemFarben(0, &QDSRecErzeugen<TGepruefteFarbe>), BenutzerFarben(0, &QDSRecErzeugen<TGepruefteFarbe>) {
    SystemFarben.DOSKonvertierung = false;
    BenutzerFarben.DOSKonvertierung = false;
}

void TFarbTabellen::LoadFromFiles(const std::string& systemDatei, const std::string& benutzerDatei) {
    const std::optional<EInOutError> system = TabelleLaden(SystemFarben, systemDatei);
    std::optional<EInOutError> benutzer;
    if (DateiExistiert(benutzerDatei))
        benutzer = TabelleLaden(BenutzerFarben, benutzerDatei);
    else
        BenutzerFarben.Clear();
    // When both loads failed, one error names the system file and joins the system reason and the
    // user message with a carriage return.
    if (system && benutzer) throw EInOutError(systemDatei, system->Grund + "\r" + benutzer->Message);
    // Otherwise the single error that occurred is rethrown as it was caught.
    if (system) throw *system;
    if (benutzer) throw *benutzer;
}

const TQDSFarbe* TFarbTabellen::FindFarbe(std::int32_t id) const {
    // The user table is asked first, so a user row overrides the system row with the same id.
    if (const TQDSFarbe* farbe = BenutzerFarben.FindByNumber(id)) return farbe;
    return SystemFarben.FindByNumber(id);
}

TFarbe TFarbTabellen::Farbe(std::int32_t id, int farbSystem, int ausgabeArt) const {
    const TQDSFarbe* rec = FindFarbe(id);
    if (!rec) return clNone;
    if (ausgabeArt == 1) return rec->FarbeRGBZuerst();
    if (ausgabeArt == 2) return rec->FarbeCMYKZuerst();
    return farbSystem == 1 ? rec->FarbeCMYKZuerst() : rec->FarbeRGBZuerst();
}

TFarbe TFarbTabellen::FarbeOderStandard(std::int32_t id, int farbSystem, TFarbe standard,
                                        int ausgabeArt) const {
    const TFarbe farbe = Farbe(id, farbSystem, ausgabeArt);
    return farbe == clNone ? standard : farbe;
}

std::string TFarbTabellen::FarbText(std::int32_t id, const std::string& standard) const {
    const TQDSFarbe* rec = FindFarbe(id);
    return rec && !rec->FPBFSTR.empty() ? rec->FPBFSTR : standard;
}
