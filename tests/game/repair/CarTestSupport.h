#pragma once
// A runtime with the shipped sheets loaded, and cars of any type with chosen repair operations, built
// into their models through GameUsedCarItem as the scenes do.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/testing/Harness.h"
#include "game/operations/ComPaintHandler.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

namespace car_test {

struct Ope {
    OpeType type;
    bool finished = false;
    int index = 1;
    std::vector<int> pos = {};
};

// Every operation that leaves a mark on the model, unfinished.
inline std::vector<Ope> AllDamage(int pos = 0) {
    return {{OpeType::Bubble},
            {OpeType::Water, false, 2},
            {OpeType::Rust, false, 3, {pos}},
            {OpeType::Scratch, false, 3, {pos}},
            {OpeType::SheetMetal, false, 3, {pos}},
            {OpeType::ChangeBumper},
            {OpeType::ChangeWheel, false, 2}};
}

class CarApp {
public:
    CarApp() { GameData::Instance().InitGame(); }
    engine::testing::Harness& harness() { return harness_; }

    static std::shared_ptr<CarData> MakeCar(const std::string& type, const std::vector<Ope>& opes) {
        auto car = std::make_shared<CarData>();
        car->Type = type;
        car->BuyCarNum = 7;
        car->Init(false);
        for (const Ope& o : opes) {
            auto d = std::make_shared<OpeData>();
            d->Type = o.type;
            d->IsFinished = o.finished;
            d->Index = o.index;
            d->PosList = o.pos;
            car->AllOpeList.push_back(d);
        }
        return car;
    }

    GameCarHandler* Spawn(const std::shared_ptr<CarData>& car, bool small = false, int size = 64) {
        GameUsedCarItem* item = GameUsedCarItem::Create(nullptr, car, small, size);
        return item ? item->GetComponentInChildren<GameCarHandler>() : nullptr;
    }
    // Frames stepped until the model was ready (-1 when it never was).
    int Build(GameCarHandler* h, int maxFrames = 60) {
        for (int i = 1; i <= maxFrames; ++i) {
            harness_.Step();
            if (h->Inited()) return i;
        }
        return -1;
    }
    // Models stand where others stood, so the old one goes before a new one is built.
    void Remove(GameCarHandler* h) {
        engine::Destroy(h->gameObject());
        harness_.Step();
    }
    GameCarHandler* SpawnBuilt(const std::string& type, const std::vector<Ope>& opes) {
        GameCarHandler* h = Spawn(MakeCar(type, opes));
        if (h) Build(h);
        return h;
    }

private:
    engine::testing::Harness harness_;
};

// Texels of a paintable texture whose colour differs from `other` (same size) beyond 8 levels.
inline int CountDiffering(const engine::Texture2D& a, const engine::Texture2D& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const auto p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
            if (std::abs(p.r - q.r) > 8 || std::abs(p.g - q.g) > 8 || std::abs(p.b - q.b) > 8 ||
                std::abs(p.a - q.a) > 8)
                ++n;
        }
    return n;
}

}  // namespace car_test
