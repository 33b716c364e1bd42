#pragma once
// TZugangsplanForm "Zugangsplan": the plan viewer for the access and departure-areas plans of a stop, which
// its opener hands in as a ready picture; its own icon and its own window record of the desktop settings.
#include "line_outputs/ui/netzplan/NetzplanForm.h"

struct TZugangsplanAuftrag;

class TZugangsplanForm : public TNetzplanForm {
    Q_OBJECT
public:
    explicit TZugangsplanForm(QWidget* owner = nullptr);
    ~TZugangsplanForm() override;
};

// A new modeless viewer (owned by the application, freed on close) with the order's picture, caption, help
// context, print orientation and print action; shown and given back.
TZugangsplanForm* ZugangsplanFormZeigen(const TZugangsplanAuftrag& auftrag);
