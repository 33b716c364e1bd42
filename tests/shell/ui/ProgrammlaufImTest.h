// quorada run on a timetable-system folder inside a test: the program starts as a user starts it, but
// instead of its event loop the test works with the main window; then the windows the test names are
// freed and the main window closes, so the run ends and writes its settings back.
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <filesystem>
#include <functional>
#include <vector>

#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"

// Frees every top-level window of the classes given (windows the program keeps open after the test).
template <class... TFenster>
void FensterFreigeben() {
    std::vector<QPointer<QWidget>> offen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if ((qobject_cast<TFenster*>(w) || ...)) offen.emplace_back(w);
    for (auto& w : offen) delete w.data();
}

// Runs the program on ordner at speed factor 1; imFenster gets the main window once it is shown. A start
// that never shows the main window fails the test (imFenster would not run, and nothing be checked).
inline int QuoradaImTestAusfuehren(const std::filesystem::path& ordner,
                                   const std::function<void(TMainForm&)>& imFenster) {
    bool gezeigt = false;
    TProgrammlaufOptionen o;
    o.Programmordner = ordner;
    o.Kalibrierung = [] { return 1.0; };
    o.StattEreignisschleife = [&](TMainForm& f) {
        gezeigt = true;
        QApplication::processEvents();
        imFenster(f);
        f.close();
    };
    const int ergebnis = QuoradaAusfuehren(o);
    EXPECT_TRUE(gezeigt) << "quorada showed no main window on " << ordner.string();
    return ergebnis;
}
