#pragma once
// Dissolving several parts at once: every picked part down to one piece (the keep-one switch on) or to
// none, paying SplitNum gems a piece. Grade-0 parts are never counted or changed.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

class PartData;

class GameDissolveAllTipsPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameDissolveAllTipsPopup";
    static constexpr const char* DissolveAllBtn = "DissolveAllBtn";

    static engine::Ref<GameDissolveAllTipsPopup> Instance;

    // Set by the opener right after creating the popup.
    std::vector<std::shared_ptr<PartData>> PartDatas;
    bool State = true;
    engine::Ref<engine::Toggle> UseToggle;
    engine::Ref<engine::Text> GetNumTxt;
    int allDissolveNum = 0;
    int allDissolveCount = 0;

    void ChangeToggleState(bool ss);
    void UpdateRewardNum();
    void GetDissolve(int num);

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();

private:
    // The pieces of a part the popup dissolves: all but one with the switch on, else all.
    int PiecesOf(const PartData& part) const;
    bool m_Done = false;
};
