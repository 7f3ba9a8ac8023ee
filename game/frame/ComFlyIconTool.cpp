/*
 * Flies currency icons from a start point to an end point, either as a burst that scatters first
 * (FlyIcon) or as a fixed number leaving one after another (FlyIconNative). Tweens carry each
 * spawned icon through a chain: StartFly moves it to a scattered spot, OnAppearFinished to EndPos,
 * and OnAnimComplete may destroy it. A stage reads its delay and target when it builds its tween,
 * so these must be set before the stage starts.
 */
#include "game/frame/ComFlyIconTool.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubSoundManager.h"

namespace {

engine::Transform* UiRoot() {
    return JubDialogManager::Instance ? JubDialogManager::Instance->uiParent.Get() : nullptr;
}

std::shared_ptr<engine::Sprite> BurstSprite(const std::string& pIcon) {
    return engine::Resources::Load<engine::Sprite>(JubKeys::GetCurrencyIcon(pIcon, "s"));
}

void PlaceAt(engine::Transform* t, const glm::vec3& p, bool pIsLocal) {
    if (pIsLocal)
        t->SetLocalPosition(p);
    else
        t->SetPosition(p);
}

}  // namespace

ComFlyIconTool* ComFlyIconTool::Spawn(const std::shared_ptr<engine::Template>& pPrefab, const std::string& pIcon,
                                      const glm::vec3& pStartPos, bool pIsLocal) {
    engine::GameObject* go = engine::Instantiate(pPrefab, UiRoot());
    auto* icon = go->GetComponent<ComFlyIconTool>();
    // A template without this component gives null, and its instance is removed so that no stray
    // object stays on screen.
    if (!icon) {
        engine::Destroy(go);
        return nullptr;
    }
    if (icon->IconImage) {
        icon->IconImage->SetSprite(BurstSprite(pIcon));
        // Native size comes from the sprite; when none was loaded the image keeps the template's
        // size.
        if (icon->IconImage->sprite()) icon->IconImage->SetNativeSize();
    }
    PlaceAt(go->transform(), pStartPos, pIsLocal);
    icon->IsWorldStartPos = !pIsLocal;
    // Read back after placing, so StartPos is local even when pStartPos was a world point;
    // StartFly adds its scatter in local space.
    icon->StartPos = go->transform()->localPosition();
    return icon;
}

int ComFlyIconTool::FlyIcon(const std::string& pIcon, const glm::vec3& pStartPos, const glm::vec3& pEndPos,
                            bool pIsLocal) {
    RegisterTemplates();
    JubSoundManager::Instance()->PlaySound(BurstSound, SoundLayer::Main, false, nullptr, BurstVolume, 0.0f);
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return 0;
    // The first icon carries the template's tuning for the whole burst.
    ComFlyIconTool* first = Spawn(prefab, pIcon, pStartPos, pIsLocal);
    if (!first) return 0;
    const glm::vec2 amount = first->AppearAmountVec, scalePercent = first->IconScalePercent;
    const glm::vec2 scaleVec = first->IconScaleVec;
    const float stagger = first->AppearDuration;
    // The cast drops the fraction: a draw of 7.9 makes 7 icons.
    const int count = static_cast<int>(engine::Random::Range(amount.x, amount.y));
    std::vector<ComFlyIconTool*> icons;
    for (int i = 0; i < count; ++i) {
        // Icon 0 is the one already spawned for its tuning, so a count of 7 spawns six more.
        ComFlyIconTool* icon = i == 0 ? first : Spawn(prefab, pIcon, pStartPos, pIsLocal);
        if (!icon) continue;
        // With a stagger of 0.05 the icons set off at 0, 0.05, 0.1 and so on.
        icon->AppearDelayTime = stagger * static_cast<float>(i);
        icon->EndPos = pEndPos;
        icon->StartFly();
        icons.push_back(icon);
    }
    // With no icons to fly the loop never started the first one, so nothing else would remove it.
    if (count <= 0) engine::Destroy(first->gameObject());
    // A share of 0.5 of 7 icons is 3.5, cut to 3. Each pick leaves the list, so no icon is scaled
    // twice, and the empty check ends the loop if the share exceeds 1.
    const int scaled = static_cast<int>(
        engine::Random::Range(scalePercent.x, scalePercent.y) * static_cast<float>(count));
    for (int k = 0; k < scaled && !icons.empty(); ++k) {
        const int pick = engine::Random::Range(0, static_cast<int>(icons.size()));
        ComFlyIconTool* icon = icons[static_cast<size_t>(pick)];
        icons.erase(icons.begin() + pick);
        const float factor = engine::Random::Range(scaleVec.x, scaleVec.y);
        if (icon->IconImage) icon->IconImage->transform()->SetLocalScale(glm::vec3(factor));
    }
    return count;
}

int ComFlyIconTool::FlyIconNative(const std::string& pIcon, const glm::vec3& pStartPos, const glm::vec3& pEndPos,
                                  bool pIsLocal) {
    RegisterTemplates();
    JubSoundManager::Instance()->PlaySound(NativeSound, SoundLayer::Main, false, nullptr, 1.0f, 0.0f);
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return 0;
    for (int i = 0; i < NativeAmount; ++i) {
        ComFlyIconTool* icon = Spawn(prefab, pIcon, pStartPos, pIsLocal);
        if (!icon) continue;
        // The scatter stage is skipped by calling OnAppearFinished directly, so AppearDuration
        // serves as the step between departures.
        icon->MoveDelayTime = icon->AppearDuration * static_cast<float>(i);
        icon->EndPos = pEndPos;
        icon->OnAppearFinished();
    }
    return NativeAmount;
}

ComFlyIconTool* ComFlyIconTool::Create(const std::string& pType, engine::Transform* pParent) {
    RegisterTemplates();
    // RegisterTemplates covers just the plain PrefabPath; a typed template has to be registered
    // elsewhere, or the result is null.
    auto prefab = engine::Resources::Load<engine::Template>(engine::Format(TypedPrefabPath, pType));
    if (!prefab) return nullptr;
    return engine::Instantiate(prefab, pParent)->GetComponent<ComFlyIconTool>();
}

void ComFlyIconTool::StartFly() {
    engine::Transform* t = transform();
    t->SetLocalPosition(StartPos);
    // x and y bound the sideways offset; w and z bound the vertical one, with w passed first.
    const glm::vec3 target = StartPos + glm::vec3(engine::Random::Range(RandomVec.x, RandomVec.y),
                                                  engine::Random::Range(RandomVec.w, RandomVec.z), 0.0f);
    if (!AppearAnimByCustom) {
        engine::Tween::MoveLocal(t, target, AppearTime)
            .SetEase(AppearType)
            .SetDelay(AppearDelayTime)
            .OnComplete([this] { OnAppearFinished(); });
        return;
    }
    const glm::vec3 start = StartPos;
    engine::Tween::Value(gameObject(), 0.0f, 1.0f, AppearTime,
                         [t, start, target](float v) { t->SetLocalPosition(start + (target - start) * v); })
        .SetDelay(AppearDelayTime)
        .OnComplete([this] { OnAppearFinished(); });
}

void ComFlyIconTool::OnAppearFinished() {
    engine::Transform* t = transform();
    if (!MoveAnimByCustom) {
        auto tween = IsWorldEndPos ? engine::Tween::Move(t, EndPos, MoveTime) : engine::Tween::MoveLocal(t, EndPos, MoveTime);
        tween.SetEase(MoveType).SetDelay(MoveDelayTime).OnComplete([this] { OnAnimComplete(); });
        return;
    }
    const bool world = IsWorldEndPos;
    const glm::vec3 end = EndPos;
    // The start point is taken at the first tween step and not here, because MoveDelayTime may
    // pass in between. It is shared so that copies of the callback see the same point.
    auto from = std::make_shared<std::optional<glm::vec3>>();
    engine::Tween::Value(gameObject(), 0.0f, 1.0f, MoveTime,
                         [t, world, end, from](float v) {
                             if (!*from) *from = world ? t->position() : t->localPosition();
                             const glm::vec3 start = **from;
                             const glm::vec3 p = start + (end - start) * v;
                             PlaceAt(t, p, !world);
                         })
        .SetDelay(MoveDelayTime)
        .OnComplete([this] { OnAnimComplete(); });
}

void ComFlyIconTool::OnAnimComplete() {
    // With DestoryOnEnd off, the icon stays at its end point.
    if (DestoryOnEnd) engine::Destroy(gameObject());
}

void ComFlyIconTool::RegisterTemplates() {
    // The public entry points and the static initialiser below all call this, so repeated calls
    // must do nothing.
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        namespace ui = engine::ui;
        ui::Node root = ui::Panel("ComFlyIconTool").Size(60, 60);
        ui::Node image = ui::Image("IconImage").Size(60, 60).Color("#F5B82E").RaycastTarget(false);
        root.Add(image);
        root.go()->AddComponent<ComFlyIconTool>()->IconImage.Reset(image.Get<engine::Image>());
        return root.go();
    });
}

namespace {
// Initialising this global registers the template as the program loads; its value is never read.
[[maybe_unused]] const bool g_registered = [] {
    ComFlyIconTool::RegisterTemplates();
    return true;
}();
}  // namespace
