#pragma once
// A floating text (money spent, experience gained) that destroys itself one second after it was made.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class ComReducingAnim : public engine::Component {
public:
    static constexpr const char* MoneyPrefab = "ComReducingAnim";
    static constexpr const char* ExpPrefab = "ComReducingAnimExp";
    static constexpr float LifeTime = 1.0f;

    engine::Ref<engine::Text> PriceTxt;

    // The template at pPrefab under tParent, already counting down; null without the template.
    static ComReducingAnim* Create(engine::Transform* tParent, const std::string& pPrefab);
    void Init();

    static void RegisterTemplates();
};
