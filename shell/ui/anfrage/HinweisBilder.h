#pragma once
// The 32 x 32 pictures of the input hints (NACH27, VOR3, TANNE, FEUERWERK, TRAURIG, CDMULL, SANDUHR,
// HSTSTREICH, HSTACHT), drawn by the program; an unknown name gives a null picture.
#include <QtGui/QPixmap>
#include <string>

QPixmap HinweisBild(const std::string& name);
