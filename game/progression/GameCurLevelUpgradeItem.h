#pragma once
// One reward icon of the level-up popup: a picture and its caption.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class GameCurLevelUpgradeItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurLevelUpgradeItem";

    engine::Ref<engine::Text> PirceTxt;
    engine::Ref<engine::Image> m_Icon;

    // Null when the template cannot be made.
    static GameCurLevelUpgradeItem* Create(engine::Transform* tParent);
    void Set(const std::string& pIcon, const std::string& pCaption);
    std::string Caption() const;
    // The picture's path as set, for the screen text.
    const std::string& IconPath() const { return m_IconPath; }

    static void RegisterTemplate();

private:
    std::string m_IconPath;
};
