#pragma once
// Opens the privacy-policy page or the user-agreement page, as its template sets.

#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/frame/framework/JubCommButtonView.h"

enum class SystemBtnType { PrivacyPolicy = 0, Service = 1 };

class GameSystemServiceBtn : public JubCommButtonView {
public:
    SystemBtnType m_CurBtnType = SystemBtnType::PrivacyPolicy;

    static engine::ui::Node Build(const std::string& pName, SystemBtnType pType);

protected:
    void OnBtnClickEvent() override;
};
