#pragma once
// Drawing needs a GUI application (fonts, PDF writer); a command-line run of qdtool gets one without a
// display (the offscreen platform unless QT_QPA_PLATFORM says otherwise).
#include <QtGui/QGuiApplication>

#include <memory>

// A GUI application for this run, or nullptr when one exists already.
std::unique_ptr<QGuiApplication> QdToolZeichenAnwendung();
