/*
 * Builds and fills a small display item for the car named in a message. Create instantiates the
 * template stored under PrefabPath and passes the message to InitUI, which fills the widgets that
 * RegisterTemplate attached. The template therefore has to be registered before Create is called.
 */
#include "game/lot/GameSaleBtnItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/messages/MessageItem.h"

// Returns null, after logging, when the template is missing, and also null when the instance lacks
// the component, so callers must check the result.
GameSaleBtnItem* GameSaleBtnItem::Create(std::shared_ptr<MessageItem> CurMessage, engine::Transform* parent) {
    auto tpl = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!tpl) {
        engine::LogError(std::string("GameSaleBtnItem -> Create: 模板缺失 ") + PrefabPath);
        return nullptr;
    }
    auto* item = engine::Instantiate(tpl, parent)->GetComponent<GameSaleBtnItem>();
    if (item) item->InitUI(std::move(CurMessage));
    return item;
}

// A null message leaves the icon unchanged but still sets both texts. A CarType of 7 loads the
// sprite "cars/ico_7", and the count reads "0/3".
void GameSaleBtnItem::InitUI(std::shared_ptr<MessageItem> CurMessage) {
    SelfCurMessage = std::move(CurMessage);
    if (IconImage && SelfCurMessage)
        IconImage->SetSprite(engine::Resources::Load<engine::Sprite>(engine::Format(IconPath, SelfCurMessage->CarType)));
    if (Timer) Timer->SetText(TimerText);
    if (Count) Count->SetText(engine::Format("{0}/{1}", 0, TargetCount));
}

void GameSaleBtnItem::RegisterTemplate() {
    namespace ui = engine::ui;
    // The builder fills the three Refs itself; InitUI skips a widget whose Ref is empty.
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Image("SaleBtnItem").Size(140, 140).Color("#FFF3C4").RaycastTarget(false);
        ui::Node icon = ui::Image("IconImage").Size(100, 100).Pos(0, 15).RaycastTarget(false);
        ui::Node timer = ui::Text("Timer", TimerText, 22).Size(120, 30).Pos(0, -40);
        ui::Node count = ui::Text("Count", "0/3", 22).Size(120, 30).Pos(0, -62);
        root.Add(icon).Add(timer).Add(count);
        auto* c = root.go()->AddComponent<GameSaleBtnItem>();
        c->IconImage.Reset(icon.Get<engine::Image>());
        c->Timer.Reset(timer.Get<engine::Text>());
        c->Count.Reset(count.Get<engine::Text>());
        return root.go();
    });
}
