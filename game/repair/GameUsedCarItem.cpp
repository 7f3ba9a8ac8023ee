/*
 * Turns a car record into a named model in the scene. Create finds the template by the car's type,
 * instantiates it and hands the record to Init, which keeps it and passes it on to the model's
 * GameCarHandler.
 */
#include "game/repair/GameUsedCarItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/repair/CarTemplates.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/CarData.h"

GameUsedCarItem* GameUsedCarItem::Create(engine::Transform* tParent, std::shared_ptr<CarData> carData,
                                         bool pSmallTex, int pTexSize) {
    // Runs before Load so that the car templates are in place when the path is looked up.
    CarTemplates::Register();
    if (!carData) {
        engine::LogError("GameUsedCarItem -> Create: 车辆数据为空");
        return nullptr;
    }
    const std::string path = engine::Format(GameCarHandler::CarPrefabPath, carData->Type);
    auto prefab = engine::Resources::Load<engine::Template>(path);
    if (!prefab) {
        engine::LogError(GameCarHandler::MissingModelLog + path);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab, tParent);
    go->SetName(engine::Format(NameFormat, carData->Type, carData->BuyCarNum));
    auto* item = go->GetComponent<GameUsedCarItem>();
    // A model that already carries the component keeps it, so there is no second one.
    if (!item) item = go->AddComponent<GameUsedCarItem>();
    item->Init(std::move(carData), pSmallTex, pTexSize);
    return item;
}

void GameUsedCarItem::Init(std::shared_ptr<CarData> carData, bool pSmallTex, int pTexSize) {
    // Copied before the move below empties carData; without a handler the record is still kept.
    m_SelfCarData = carData;
    if (auto* handler = GetComponentInChildren<GameCarHandler>(true))
        handler->InitCar(std::move(carData), pSmallTex, pTexSize);
}
