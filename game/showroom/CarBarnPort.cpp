/*
 * Stores both values under the port's Index, so it must be set before use; a missing state reads
 * as locked.
 */
#include "game/showroom/CarBarnPort.h"

int CarBarnPort::State() const {
    return StateKey.Get(Id());
}

void CarBarnPort::SetState(int value) const {
    StateKey.Set(Id(), value);
}

int CarBarnPort::UnLockRedPoint() const {
    return UnLockRedPointKey.Get(Id());
}

void CarBarnPort::SetUnLockRedPoint(int value) const {
    UnLockRedPointKey.Set(Id(), value);
}
