#pragma once
// Base of the rental popups. They open over the rent-out screen and each other, so they close only
// through their own buttons and the back key: a "BaseClosePop" on the bus closes every listening popup,
// and the lot's popups beside them send it.

#include <string>

#include "game/frame/framework/JubPopupBase.h"

class RentPopupBase : public JubPopupBase {
public:
    void OnBtnClickEvent(const std::string&) override {}
};
