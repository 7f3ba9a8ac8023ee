// GameManager's stored message queue and its money-spent effect.
#include <algorithm>
#include <optional>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonWriter.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/frame/ComReducingAnim.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubKeys.h"

namespace {

// Default for a key never written. The reader takes an empty object as an empty queue for its
// sake; SetNeedAddMessages itself writes arrays.
constexpr const char* kEmptyQueue = "{}";
constexpr float kParticleLife = 1.5f;
constexpr float kTextLift = 100;
constexpr int kCostFontSize = 70;
// #E5F1A3.
constexpr engine::Color kCostColor{229.0f / 255.0f, 241.0f / 255.0f, 163.0f / 255.0f, 1.0f};

// Builds the template in code the first time; later calls find it registered and return.
void RegisterMoneyParticle() {
    if (engine::Resources::IsRegistered(GameManager::MoneyParticlePath)) return;
    engine::Resources::RegisterTemplate(GameManager::MoneyParticlePath, [] {
        auto* root = engine::GameObject::Create("moneyParticle");
        root->AddComponent<engine::ParticleSystem>()->loop = false;
        return root;
    });
}

// The particle and the text are made separately: a missing particle template does not stop the
// text.
void SpawnCostEffect(engine::Transform* pParent, float pAmount, std::optional<glm::vec3> pWorldPos) {
    RegisterMoneyParticle();
    if (auto prefab = engine::Resources::Load<engine::Template>(GameManager::MoneyParticlePath)) {
        engine::GameObject* particle = engine::Instantiate(prefab, pParent);
        if (pWorldPos) particle->transform()->SetPosition(*pWorldPos);
        engine::Destroy(particle, kParticleLife);
    }
    ComReducingAnim* text = ComReducingAnim::Create(pParent, ComReducingAnim::MoneyPrefab);
    if (!text) return;
    engine::Transform* t = text->transform();
    if (pWorldPos) t->SetPosition(*pWorldPos);
    // The world position is set first, because the lift is added in the parent's local units: a
    // local (20, 30, 0) becomes (20, 130, 0). Without a position the text sits at (0, 100, 0).
    t->SetLocalPosition((pWorldPos ? t->localPosition() : glm::vec3(0.0f)) + glm::vec3(0.0f, kTextLift, 0.0f));
    if (!text->PriceTxt) return;
    text->PriceTxt->SetText(engine::Format(GameManager::CostMoneyFormat, JubKeys::GetStringStr(pAmount)));
    text->PriceTxt->SetColor(kCostColor);
    text->PriceTxt->SetFontSize(kCostFontSize);
}

}  // namespace

std::vector<std::string> GameManager::NeedAddMessages() {
    const std::string text = engine::Prefs::GetString(NeedAddMessagesKey, kEmptyQueue);
    std::vector<std::string> ids;
    auto json = engine::json::ParseJson(text);
    // An array or {} passes; unparsable text or an object with members, such as {"a":1}, is logged
    // and read as an empty queue. The stored value is left alone.
    if (!json || !(json->is_array() || (json->is_object() && json->empty()))) {
        engine::LogWarning("GameManager -> NeedAddMessages: 存储的消息队列无法读取，按空队列处理 " + text);
        return ids;
    }
    for (const auto& item : *json) {
        if (item.is_string())
            ids.push_back(item.get<std::string>());
        else
            engine::LogWarning("GameManager -> NeedAddMessages: 队列中不是文本的项被跳过");
    }
    return ids;
}

// Replaces the whole queue; an empty list is stored as an empty array.
void GameManager::SetNeedAddMessages(const std::vector<std::string>& pIds) {
    engine::json::Json list = engine::json::Json::array();
    for (const auto& id : pIds) list.push_back(id);
    engine::Prefs::SetString(NeedAddMessagesKey, engine::json::WriteJson(list));
}

// Keeps ids unique and in order of arrival: adding "b" to ["a"] stores ["a","b"], while adding "a"
// again changes nothing and raises no flag. The flag makes DeliverMessages read the queue; without
// an Instance only the stored list changes.
void GameManager::AddMessageInQue(const std::string& pId) {
    std::vector<std::string> ids = NeedAddMessages();
    if (std::find(ids.begin(), ids.end(), pId) != ids.end()) return;
    ids.push_back(pId);
    SetNeedAddMessages(ids);
    if (Instance) Instance->m_AddNewMessage = true;
}

void GameManager::ComCostMoneyParticle(engine::Transform* pParent, float pAmount) {
    SpawnCostEffect(pParent, pAmount, std::nullopt);
}

void GameManager::ComCostMoneyParticle(engine::Transform* pParent, float pAmount, const glm::vec3& pWorldPos) {
    SpawnCostEffect(pParent, pAmount, pWorldPos);
}
