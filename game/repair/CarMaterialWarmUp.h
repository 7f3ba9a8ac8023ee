#pragma once
// Makes the damage and paint pictures and the part meshes of the car models ahead, and faults in the heap
// their buffers will take, a slice of a frame at a time while `when`
// has held since the previous frame (the game: behind the loading screen, not in the frame that starts the
// load), so the first worn car shown does not make them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/HeapReserve.h"
#include "engine/core/Runtime.h"

class CarMaterialWarmUp : public engine::RuntimeModule {
public:
    // The share of a loading frame given to it.
    static constexpr double SliceMs = 0.5;
    // A worn model's paint buffers and parts take about 4 MB, and a scene can build several (the buy scene's
    // three and the bought car's icon model): 16 MB is faulted in, 1 MB a frame.
    static constexpr size_t ReserveBytes = 16u << 20;
    static constexpr size_t ReserveStepBytes = 1u << 20;

    static void Install(engine::Runtime& rt, std::function<bool()> when);
    void OnFrameEnd() override;

private:
    // One step of the work; true when nothing is left.
    bool Step();
    // Loads the damage and paint materials of this runtime and keeps them.
    void HoldMaterials();
    // Draws a few of the parts shop's icons and keeps them; true when all are made.
    bool MakePartIcons();

    std::function<bool()> when_;
    bool done_ = false;
    bool held_ = false;
    bool sharedMade_ = false;
    size_t smallMade_ = 0;
    int refitPictures_ = 0;
    size_t meshesMade_ = 0;
    std::vector<std::string> partIcons_;
    size_t partIconsMade_ = 0;
    bool partIconsListed_ = false;
    engine::HeapReserve reserve_{ReserveBytes};
    std::vector<std::shared_ptr<engine::Asset>> materials_;
};
