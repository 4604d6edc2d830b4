/*
 * Wakes the current thread's event dispatcher, if there is one, so it looks at pending input
 * again.
 */
#include "platform/HeldBackInput.h"

#include <QAbstractEventDispatcher>

void LookAtHeldBackInput()
{
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
}
