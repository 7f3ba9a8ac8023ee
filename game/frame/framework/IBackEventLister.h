#pragma once
// Whoever can take the back key: true means it was handled and no older listener is asked.

class IBackEventLister {
public:
    virtual ~IBackEventLister() = default;
    virtual bool ProcessBackKeyEvent() = 0;
};
