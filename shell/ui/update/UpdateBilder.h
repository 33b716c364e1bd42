#pragma once
// The pictures of the update button and the update window, drawn by the program: "UPDATE" (neutral blue),
// "UPDATEGRAU", "UPDATEGELB", "UPDATEORANGE", "UPDATEROT" (a round arrow on a disc of the state's colour),
// "ORDNER" (a folder) and "WEBSEITE" (a globe).
#include <QtGui/QIcon>
#include <string>

QIcon UpdateBild(const std::string& name);
