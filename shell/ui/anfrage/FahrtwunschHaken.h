#pragma once
// The dialogs and windows that the request panel of the main window opens but that live elsewhere: the
// day dialog, the line-preset editor, the last page of the request wizard and the result window. The
// program fills these at start-up; an empty hook leaves its command without effect (the day and the
// preset stay as they are, the wizard's last page is passed, the search result stays in a plain list).
#include <functional>

class QWidget;
class TErgebnisAusgabe;
class TFahrtwunsch;

struct TFahrtwunschHaken {
    // The day of the request (wizard flag); the modal result. Changes wunsch.Fahrttag unless cancelled.
    std::function<int(QWidget* owner, TFahrtwunsch& wunsch, bool assistent)> TagEingeben;
    // The line-preset editor: mrNo ("&Aus") switches the preset off, mrOk on; it leaves its preset in
    // wunsch.Linienvorgabe.
    std::function<int(QWidget* owner, TFahrtwunsch& wunsch)> LinienvorgabeBearbeiten;
    // The last page of the wizard: the two search-method boxes in and out (taken on OK), and the command
    // that enters a via stop; the modal result.
    std::function<int(QWidget* owner, TFahrtwunsch& wunsch, bool& suchverfahrenA, bool& suchverfahrenB,
                      const std::function<void()>& uberHStEingeben)>
        WeitereEingaben;
    // The result window (created on first use).
    std::function<TErgebnisAusgabe&()> Ergebnisfenster;
};
