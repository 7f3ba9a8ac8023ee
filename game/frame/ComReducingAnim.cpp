/*
 * Makes a short-lived text from one of two templates that differ only in path and colour. Create
 * loads the template, instantiates it and calls Init, which starts the countdown; the text begins
 * empty, so the caller fills PriceTxt on the returned object.
 */
#include "game/frame/ComReducingAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

ComReducingAnim* ComReducingAnim::Create(engine::Transform* tParent, const std::string& pPrefab) {
    RegisterTemplates();
    auto prefab = engine::Resources::Load<engine::Template>(pPrefab);
    if (!prefab) {
        engine::LogError("ComReducingAnim -> Create: 预设不存在 " + pPrefab);
        return nullptr;
    }
    auto* anim = engine::Instantiate(prefab, tParent)->GetComponent<ComReducingAnim>();
    if (anim) anim->Init();
    return anim;
}

void ComReducingAnim::Init() {
    // The destruction is scheduled, not immediate; an object instantiated without Create stays
    // until something calls Init.
    engine::Destroy(gameObject(), LifeTime);
}

void ComReducingAnim::RegisterTemplates() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Money rises in pale yellow, experience in light blue.
    const struct {
        const char* path;
        const char* color;
    } kinds[] = {{MoneyPrefab, "#E5F1A3"}, {ExpPrefab, "#8FD3FF"}};
    for (const auto& k : kinds) {
        // Each builder captures its own copy of the colour, so it does not depend on the local
        // table once this method has returned.
        const std::string color = k.color;
        engine::Resources::RegisterTemplate(k.path, [color] {
            namespace ui = engine::ui;
            ui::Node root = ui::Panel("ComReducingAnim").Size(300, 90);
            ui::Node text = ui::Text("PriceTxt", "", 50).Size(300, 90).Color(color);
            root.Add(text);
            root.go()->AddComponent<ComReducingAnim>()->PriceTxt.Reset(text.Get<engine::Text>());
            return root.go();
        });
    }
}

namespace {
[[maybe_unused]] const bool g_registered = [] {
    ComReducingAnim::RegisterTemplates();
    return true;
}();
}  // namespace
