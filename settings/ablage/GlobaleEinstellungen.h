#pragma once
// The settings of the run as global objects: the settings aggregate and the parts published on their own
// (the aggregate's own objects), plus the global course settings. GlobaleObjekteAnlegen
// (timetable/GlobaleObjekte.h) creates them with the other global objects and GlobaleObjekteFreigeben
// frees them last; between the two they are valid and never replaced, outside they are nullptr.

class TQuoradaEinstellungen;
class TDesktopEinstellungen;
class TGrundEinstellungen;
class TErweiterteEinstellungen;
class TEditorEinstellungen;
class TBPVEinstellungen;
class TDINOEinstellungen;
class TKursGlobalEinstellungen;

extern TQuoradaEinstellungen* QuoradaEinstellungen;
extern TDesktopEinstellungen* DesktopEinstellungen;
extern TGrundEinstellungen* GrundEinstellungen;
extern TErweiterteEinstellungen* ErweiterteEinstellungen;
extern TEditorEinstellungen* EditorEinstellungen;
extern TBPVEinstellungen* BPVEinstellungen;
extern TDINOEinstellungen* DINOEinstellungen;
extern TKursGlobalEinstellungen* KursGlobalEinstellungen;
