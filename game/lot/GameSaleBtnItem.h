#pragma once
// A small item showing a discounted car beside the task button: its icon, a fixed time and a fixed count.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class MessageItem;

class GameSaleBtnItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "SaleBtnItem";
    static constexpr const char* IconPath = "cars/ico_{0}";
    static constexpr const char* TimerText = "10:00";
    static constexpr int TargetCount = 3;

    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> Timer;
    engine::Ref<engine::Text> Count;
    std::shared_ptr<MessageItem> SelfCurMessage;

    static GameSaleBtnItem* Create(std::shared_ptr<MessageItem> CurMessage, engine::Transform* parent);
    void InitUI(std::shared_ptr<MessageItem> CurMessage);
    static void RegisterTemplate();
};
