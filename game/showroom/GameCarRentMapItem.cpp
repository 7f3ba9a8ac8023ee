/*
 * Builds a rented car's map icon and switches it between two looks: a progress bar while the car
 * works or has a bonus to collect, a badge while it waits on an event. RegisterTemplate registers
 * the sprites, then two builders, one for the icon with its references wired and one for the
 * floating "+n". The row that owns the icon sets SelfCar before it calls SetStateUi, and also
 * moves the icon and fills its bar. A tap travels back to the row through ClickStateIconAc.
 */
#include "game/showroom/GameCarRentMapItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/showroom/RentUi.h"
#include "game/state/CarData.h"

namespace {
constexpr const char* kBadgeBgSprite = "_rent/bg_map_state_{0}";
constexpr const char* kBadgeIconSprite = "_rent/ico_map_state_{0}";
constexpr const char* kBarSprite = "_rent/bar_map_progress";
constexpr const char* kCarSprite = "_rent/ico_map_car";
}  // namespace

// States 1 and 2 show the bar and hide the badge, state 3 does the reverse, and another state
// leaves both as they were. Without a car the whole icon goes off; nothing here turns it on again,
// so the caller has to do that with SetUiEnable(true).
void GameCarRentMapItem::SetStateUi() {
    if (!SelfCar) {
        SetUiEnable(false);
        return;
    }
    const int state = SelfCar->RentState;
    if (state == 1 || state == 2) {
        if (ImageStateBg) ImageStateBg->gameObject()->SetActive(false);
        if (ProgressBar) ProgressBar->SetBarVisible(true);
    } else if (state == 3) {
        if (ProgressBar) ProgressBar->SetBarVisible(false);
        if (ImageStateBg) {
            ImageStateBg->gameObject()->SetActive(true);
            // Index 1 is the event look. The size check keeps an icon whose sprite lists aren't
            // filled yet from reading past their end.
            if (SpriteStateBg.size() > 1) ImageStateBg->SetSprite(SpriteStateBg[1]);
            // Has to follow SetSprite, since the native size is taken from the sprite now set.
            ImageStateBg->SetNativeSize();
        }
        if (ImageStateIcon) {
            if (SpriteStateIcon.size() > 1) ImageStateIcon->SetSprite(SpriteStateIcon[1]);
            ImageStateIcon->SetNativeSize();
        }
    }
}

void GameCarRentMapItem::SetUiEnable(bool pOn) {
    gameObject()->SetActive(pOn);
}

void GameCarRentMapItem::ClickChildBtn() {
    if (ClickStateIconAc) ClickStateIconAc();
}

// Reads the badge's own flag, so it can still be true while SetUiEnable(false) hides the icon
// around it.
bool GameCarRentMapItem::BadgeShown() const {
    return ImageStateBg && ImageStateBg->gameObject()->activeSelf();
}

void GameCarRentMapItem::RegisterTemplate() {
    namespace ui = engine::ui;
    // These names must be registered before the builder below runs, because it loads the same
    // ones: i = 1 gives "_rent/bg_map_state_1" here and there.
    for (int i = 0; i < 2; ++i) {
        GameSprites::Icon(engine::Format(kBadgeBgSprite, i), GameSprites::Shape::Disc,
                          i == 0 ? "#6BD24B" : "#F2B233", 56);
        GameSprites::Icon(engine::Format(kBadgeIconSprite, i), GameSprites::Shape::Star, "#FFFFFF", 32);
    }
    RentUi::SolidSprite(kBarSprite, "#6BD24B");
    GameSprites::Icon(kCarSprite, GameSprites::Shape::Triangle, "#FFFFFF", 44);
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node icon = ui::Image("ImageIcon").Size(44, 44).Sprite(kCarSprite);
        ui::Node badgeIcon = ui::Image("ImageStateIcon").Size(32, 32);
        ui::Node badge = ui::Image("ImageStateBg").Size(56, 56).Pos(0, 50).Add(badgeIcon).Active(false);
        ui::Node fill = ui::Image("ProgressFill").Size(60, 10).Sprite(kBarSprite);
        // The Filled type lets the progress bar draw just a part of this sprite.
        fill.Get<engine::Image>()->SetType(engine::Image::Type::Filled);
        ui::Node percent = ui::Text("ProgressText", "", 16).Size(60, 20).Pos(0, 16);
        ui::Node bar =
            ui::Image("ProgressBar").Size(60, 10).Pos(0, 36).Color("#3A3A3A").Add(fill).Add(percent);
        ui::Node root = ui::Image(StateBtn).Size(60, 60).Color("#00000000").Add(icon).Add(bar).Add(badge);
        auto* item = root.go()->AddComponent<GameCarRentMapItem>();
        root.With<JubCommButtonView>([item](JubCommButtonView& b) {
            b.handleNameSignal = false;
            b.WireClick(item, [item] { item->ClickChildBtn(); });
        });
        auto* progress = bar.go()->AddComponent<GameProgressBar>();
        progress->ProgressFillImage.Reset(fill.Get<engine::Image>());
        progress->ProgressText.Reset(percent.Get<engine::Text>());
        item->ImageIcon.Reset(icon.Get<engine::Image>());
        item->ImageStateBg.Reset(badge.Get<engine::Image>());
        item->ImageStateIcon.Reset(badgeIcon.Get<engine::Image>());
        item->ProgressBar.Reset(progress);
        for (int i = 0; i < 2; ++i) {
            item->SpriteStateBg.push_back(
                engine::Resources::Load<engine::Sprite>(engine::Format(kBadgeBgSprite, i)));
            item->SpriteStateIcon.push_back(
                engine::Resources::Load<engine::Sprite>(engine::Format(kBadgeIconSprite, i)));
        }
        return root.go();
    });
    // The floating "+n" over an icon that was just paid.
    engine::Resources::RegisterTemplate(AddCurrencyPath, [] {
        ui::Node image = ui::Image("ImageAddReward").Size(36, 36);
        ui::Node text = ui::Text("TextAddReward", "", 28).Size(120, 36).Pos(60, 0).Color("#FFE15A");
        ui::Node root = ui::Panel("ComAddCurrency").Size(160, 40).Add(image).Add(text);
        // The label floats over the map icons, so it must let taps through to them.
        root.With<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.blocksRaycasts = false; });
        return root.go();
    });
}
