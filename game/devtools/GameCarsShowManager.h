#pragma once
// The demo car show (scene CarsShow): two cars of the first campaign stage's type with random refit parts
// side by side, the main UI hidden, and a back button to the lot. No game path enters it; the cheat
// panel's scene button and `dev scene carshow` do.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class CarData;
class GameCarHandler;

class GameCarsShowManager : public engine::Component {
public:
    static constexpr int CarCount = 2;
    static constexpr int DemoBuyPrice = 100;
    // The four refit parts of a demo car, each drawn from [first, end).
    struct PartRange {
        int first;
        int end;
    };
    static constexpr PartRange PartRanges[] = {
        {10007, 10013}, {20001, 20013}, {40001, 40024}, {110001, 110007}};

    static engine::Ref<GameCarsShowManager> Instance;

    // The two demo car records and the handlers of their models, as the set-up makes them.
    std::vector<std::shared_ptr<CarData>> Cars;
    std::vector<engine::Ref<GameCarHandler>> Handlers;
    engine::Ref<engine::GameObject> ShowUi;

    void ClickChildBtn(const std::string& pName);
    // A demo car: the type, a random grade of 1 to 4 stars, four random refit parts.
    static std::shared_ptr<CarData> MakeDemoCar(const std::string& pType);
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartGame();
};
