#pragma once
// The parameters of the line-timetable editor's automatic time entry ("Editor-Parameter"). The timetable
// window keeps one object for its whole life.

// The range and step of one parameter's spin button.
struct TParameterBereich {
    int Min;
    int Max;
    int Schritt;
};

class TEditorParameter {
public:
    static constexpr TParameterBereich TaktBereich{-1440, 1440, 5};
    static constexpr TParameterBereich NormSpalteRelBereich{-1440, 1440, 1};
    static constexpr TParameterBereich UebersprungBereich{-1440, 1440, 1};
    static constexpr TParameterBereich AutoZeileObenBereich{1, 1000, 1};
    static constexpr TParameterBereich VerlegungBereich{-1440, 1440, 5};

    TEditorParameter() { Clear(); }
    void Clear() {
        Takt = 10;
        NormSpalteRel = 0;
        Uebersprung = 1;
        AutoZeileOben = 1;
        Verlegung = 60;
    }
    void Assign(const TEditorParameter& quelle) { *this = quelle; }
    bool operator==(const TEditorParameter&) const = default;

    int Takt = 10;          // headway in minutes, added to the reference trip's time
    int NormSpalteRel = 0;  // relative reference trip for the running times (0: none)
    int Uebersprung = 1;    // columns the cursor moves on after a trip's times are filled
    int AutoZeileOben = 1;  // row the cursor goes to after the automatic entry
    int Verlegung = 60;     // time shift in minutes (kept only)
};
