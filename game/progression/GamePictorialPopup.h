#pragma once
// The collection book: every car type of the game, filtered by grade family; each unlocked type pays a
// one-time reward of 10 gems. A type's state is stored under its id: 0 not seen, 1 reward waiting, 2 taken.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/lot/GameCarSellSystemPopup.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class GamePictorialItem;

class GamePictorialPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GamePictorialPopup";
    static constexpr const char* StateKey = "PictorialCarStateKey_{0}";
    static constexpr const char* AllFamily = "All";
    // The key of the highest unlocked market level, kept by the market map.
    static constexpr const char* UnLockCurLevelKey = GameCarSellSystemPopup::UnLockCurLevelKey;

    static engine::Ref<GamePictorialPopup> Instance;

    // Index 0 all, then "D", "C", "B", "A", "S".
    std::vector<engine::Ref<engine::Image>> Btns;
    std::vector<engine::Color> SelectColors;
    std::map<std::string, engine::Ref<engine::Image>> BtnsDic;
    std::vector<engine::Ref<GamePictorialItem>> GamePictorialItemList;
    engine::Ref<engine::Transform> ItemParent;

    static int GetPictorialCarState(const std::string& Key);
    static void SetPictorialCarState(const std::string& type, int state);
    // The car types the player has unlocked: the buyer orders' car-type list.
    static std::vector<std::string> CarTypeList();
    static bool IsUnlocked(const std::string& pCarType);

    // The first row of items is made in the opening frame, the rest a row a frame after (the screen's rows
    // are there while the book fades in), so no frame holds more than a row whatever the number of types.
    static constexpr size_t ItemsAtOnce = 2;
    static constexpr size_t ItemsPerFrame = 2;

    void ProcessStart() override;
    void Update() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;

    void SetCarLevelBtnColor(const std::string& level);
    void SelectGameCarList(const std::string& Type);
    // The family the list shows.
    const std::string& CurFamily() const { return m_Family; }

    static void RegisterTemplate();

private:
    void MakeItems(size_t count);

    std::string m_Family = AllFamily;
    std::vector<std::string> m_TypesToMake;
    size_t m_NextType = 0;
    std::vector<std::string> m_Unlocked;
    bool m_UnlockedRead = false;
};
