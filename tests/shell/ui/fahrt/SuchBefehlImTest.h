#pragma once
// The windows a search command of a test works with, as the main window gives them: the result window the
// test holds, and the program's search driver with its search window over the main window.
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "planner/grund/PlanerUmgebung.h"
#include "shell/anfrage/SuchBefehl.h"
#include "shell/anfrage/SuchTreiber.h"
#include "shell/ui/anfrage/FensterSuchTreiber.h"

inline TSuchBefehlFenster SuchBefehlFenster(std::function<TErgebnisAusgabe&()> ergebnis,
                                            const TPlanerUmgebung& umgebung, QWidget* hauptfenster) {
    TSuchBefehlFenster fenster;
    fenster.Ergebnis = std::move(ergebnis);
    fenster.TreiberAnlegen = [&umgebung, hauptfenster]() -> std::unique_ptr<TSuchTreiber> {
        return std::make_unique<TFensterSuchTreiber>(umgebung, hauptfenster);
    };
    return fenster;
}
