/*
 * Base record behaviour: emptying and copying only BASIS_VERSION, the runtime class name for
 * messages, and the EConvertError for a copy source of another class.
 */
#include "survey/vdv/QdVDVRec.h"

#include <typeinfo>

#include "foundation/system/Fehler.h"
#include "foundation/tabellen/QDSRec.h"

void TQdVDVRec::Leeren() {
    BASIS_VERSION = 0;
}

void TQdVDVRec::Zuweisen(const TQdVDVRec& quelle) {
    BASIS_VERSION = quelle.BASIS_VERSION;
}

std::string TQdVDVRec::ClassName() const {
    return QDSKlassenName(typeid(*this));
}

void TQdVDVRec::ZuweisungsFehler(const TQdVDVRec& quelle) const {
    throw EConvertError(quelle.ClassName() + " kann nicht zu " + ClassName() + " zugewiesen werden");
}
