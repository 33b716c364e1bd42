#pragma once
// Fills the commands that open the line-sketch window: "Grafische Linienverläufe" of the main window,
// "&Grafischer Linienverlauf" of the journey result window and the line sketch of the timetable window.
void LinienskizzenFensterAnmelden();
