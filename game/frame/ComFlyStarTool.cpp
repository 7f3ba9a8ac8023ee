/*
 * Sends a star from one world position to another and, unless DestoryOnEnd is off, destroys it
 * there. FlyIcon goes through Create to instantiate the template, fills in the target and timing
 * fields and then calls StartFly, which builds the tween from them, so they have to be set before
 * that call. OnAnimComplete runs when the tween ends.
 */
#include "game/frame/ComFlyStarTool.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/framework/JubDialogManager.h"

ComFlyStarTool* ComFlyStarTool::FlyIcon(const glm::vec3& pStartPos, const glm::vec3& pEndPos, float pDelayTime,
                                        float pMoveTime) {
    // Without a dialog manager the star is still made, with a null parent.
    engine::Transform* root = JubDialogManager::Instance ? JubDialogManager::Instance->uiParent.Get() : nullptr;
    ComFlyStarTool* star = Create(root);
    if (!star) return nullptr;
    star->transform()->SetPosition(pStartPos);
    star->StartPos = pStartPos;
    star->MoveDelayTime = pDelayTime;
    star->MoveTime = pMoveTime;
    star->EndPos = pEndPos;
    star->StartFly();
    return star;
}

ComFlyStarTool* ComFlyStarTool::Create(engine::Transform* pParent) {
    RegisterTemplate();
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    return engine::Instantiate(prefab, pParent)->GetComponent<ComFlyStarTool>();
}

void ComFlyStarTool::SetIcon(const std::string& pPath, float pScale) {
    if (!IconImage) return;
    IconImage->SetSprite(engine::Sprite::Load(pPath));
    // A path that gives no sprite leaves the size as it was; the scale below applies either way.
    if (IconImage->sprite()) IconImage->SetNativeSize();
    IconImage->transform()->SetLocalScale(glm::vec3(pScale));
}

void ComFlyStarTool::StartFly() {
    if (selfParticle) selfParticle->Play();
    // This puts the scale back to 1, so a scale given to SetIcon lasts only when SetIcon is called
    // after StartFly, for example on the star that FlyIcon returns.
    if (IconImage) IconImage->transform()->SetLocalScale(glm::vec3(1.0f));
    engine::Tween::Move(transform(), EndPos, MoveTime)
        .SetEase(MoveType)
        .SetDelay(MoveDelayTime)
        .OnComplete([this] { OnAnimComplete(); });
}

void ComFlyStarTool::OnAnimComplete() {
    if (DestoryOnEnd) engine::Destroy(gameObject());
}

void ComFlyStarTool::RegisterTemplate() {
    static bool registered = false;
    // Both Create and the static initializer at the end come here; the flag lets just the first
    // call register.
    if (registered) return;
    registered = true;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        namespace ui = engine::ui;
        ui::Node root = ui::Panel("ComFlyStarTool").Size(80, 80);
        ui::Node image = ui::Image("IconImage").Size(80, 80).Color("#FFD54A").RaycastTarget(false);
        ui::Node trail = ui::Panel("Trail").With<engine::ParticleSystem>([](engine::ParticleSystem& p) {
            p.playOnAwake = false;
            p.loop = false;
        });
        root.Add(image).Add(trail);
        auto* star = root.go()->AddComponent<ComFlyStarTool>();
        star->IconImage.Reset(image.Get<engine::Image>());
        star->selfParticle.Reset(trail.Get<engine::ParticleSystem>());
        return root.go();
    });
}

namespace {
[[maybe_unused]] const bool g_registered = [] {
    ComFlyStarTool::RegisterTemplate();
    return true;
}();
}  // namespace
