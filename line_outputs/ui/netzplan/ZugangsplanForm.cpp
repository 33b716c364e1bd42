#include "line_outputs/ui/netzplan/ZugangsplanForm.h"

#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/ablage/WindowData.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "timetable/GlobaleObjekte.h"

TZugangsplanForm::TZugangsplanForm(QWidget* owner) : TNetzplanForm(owner) {
    setObjectName(QStringLiteral("ZugangsplanForm"));
    SymbolSetzen("QDZUGANGSPLANICON");
    if (DesktopEinstellungen)
        FormGrenzenSetzen(this, DesktopEinstellungen->ZgPlanForm.GetBounds(),
                          DesktopEinstellungen->ZgPlanForm.GetState(), false);
}

TZugangsplanForm::~TZugangsplanForm() {
    if (!DesktopEinstellungen) return;
    DesktopEinstellungen->ZgPlanForm.SetBounds(FormGrenzenLesen(this));
    DesktopEinstellungen->ZgPlanForm.SetState(isMaximized() ? TWindowData::StateMaximiert
                                                            : TWindowData::StateNormal);
}

TZugangsplanForm* ZugangsplanFormZeigen(const TZugangsplanAuftrag& auftrag) {
    auto* form = new TZugangsplanForm;  // frees itself when closed
    form->setWindowTitle(AnsiZuQString(auftrag.Caption));
    form->BitmapSetzen(auftrag.Bild);
    form->HilfeKontextSetzen(auftrag.HilfeKontext);
    form->Druckausrichtung = auftrag.Hochformat ? 0 : 1;
    if (auftrag.Drucken) {
        form->OnDrucken = [drucken = auftrag.Drucken](int) { drucken(); };
    }
    form->show();
    return form;
}
