#pragma once
// The main window's background update check: the timer step (at most once an hour, after the user's
// one-time consent) and the check itself, which never shows an error.
#include <functional>
#include <string>

class THttpKlient;
class TGrundEinstellungen;

// The consent question of the automatic check.
std::string UpdateZustimmungsFrage();

// One step of the main window's timer at the time jetzt: nothing unless the update command is enabled and
// jetzt is past naechste; then naechste := jetzt + 1 hour, the consent is asked once (frage answers true
// for Yes) and stored, and the result is whether the check runs now.
bool UpdateTimerSchritt(double jetzt, double& naechste, bool updateAktiv, TGrundEinstellungen& grund,
                        const std::function<bool(const std::string& frage)>& frage);

// The background check: the relevance of the history on the server for the installed revision, -1 when
// the fetch failed (every error is swallowed).
int UpdateStatusErmitteln(THttpKlient& klient, const std::string& revision);
