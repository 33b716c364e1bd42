/*
 * Keeps the registered cursors in one function-local map keyed by number, built on first use, and
 * answers any unregistered number with the standard arrow.
 */
#include "foundation/ui/AnwendungsCursor.h"

#include <map>

namespace {

std::map<int, QCursor>& Cursors() {
    static std::map<int, QCursor> cursors;
    return cursors;
}

}  // namespace

QCursor AnwendungsCursor(int nummer) {
    const auto it = Cursors().find(nummer);
    return it == Cursors().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

void AnwendungsCursorSetzen(int nummer, const QCursor& cursor) { Cursors()[nummer] = cursor; }
