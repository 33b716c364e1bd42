#pragma once
// The timetable periods that footnotes belong to, PERIODEN.LST in the list folder (DOS code page): each
// with a number, the colour id of its background and a text. The stop-timetable settings offer them and
// the timetable window colours trips by their period.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TFussnotenPeriode : public TQDSFelderRec<TFussnotenPeriode> {
public:
    explicit TFussnotenPeriode(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // TEXT + " (" + PER + ")".
    std::string DisplayText() const override;
    void Clear() override;

    std::int32_t PER;
    std::int32_t FARBEBG;  // colour id of the background, default 15
    std::string TEXT;

    static const std::array<TQDSFeld<TFussnotenPeriode>, 3> Felder;
};

class TFussnotenPerioden : public TQDSTabelle {
public:
    static constexpr const char* Dateiname = "PERIODEN.LST";

    // Empty table with its header, DOS switch on, and the built-in default period.
    TFussnotenPerioden();

    void Load(const std::string& dateiName) override;
    void Save(const std::string& dateiName) override;

    // The period at a position; the first one for a position outside the list (nullptr when empty).
    TFussnotenPeriode* GetPeriode(int index) const;
    // Position of the first period with that number (linear), -1 if none.
    int IndexOfPeriode(std::int32_t per) const;
    TFussnotenPeriode* FindPeriode(std::int32_t per) const;
    // The period or the built-in default period (PER 0, colour 15, no text); never nullptr.
    const TFussnotenPeriode* PeriodeOderStandard(std::int32_t per) const;

private:
    TFussnotenPeriode FStandard;
};
