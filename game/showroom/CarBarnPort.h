#pragma once
// One barn place. Its state and red-point flag live only in the key-value store: every read goes to the
// store and every write goes straight to it.

#include <memory>
#include <string>

#include "game/state/StoredValue.h"

class CarData;
class CarSpaceGld;

class CarBarnPort {
public:
    static constexpr StoredIntById StateKey{"CarBarnPortKey_{0}", -1};
    static constexpr StoredIntById UnLockRedPointKey{"CarBarnUnLockRedPointKey_{0}", -1};

    // Position among the barn rows after ordering; keys the stored values.
    int Index = 0;
    std::shared_ptr<CarSpaceGld> spaceGld;
    // The car the last built barn list put here; not stored.
    std::shared_ptr<CarData> SelfCarData;

    // 0 open; any other value locked.
    int State() const;
    void SetState(int value) const;
    // -1 until the place has been shown once as ready to buy.
    int UnLockRedPoint() const;
    void SetUnLockRedPoint(int value) const;

private:
    std::string Id() const { return std::to_string(Index); }
};
