#include "game/repair/CarMaterialWarmUp.h"

#include <iterator>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"

#include "game/frame/GameCarScreenImage.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/messages/ComCarCreateRT.h"
#include "game/progression/GameLotteryUiItem.h"
#include "game/repair/CarBodyShape.h"
#include "game/repair/CarMaterials.h"
#include "game/repair/CarModelMeshes.h"
#include "game/repair/CarTemplates.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/RefitTemplates.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"

void CarMaterialWarmUp::Install(engine::Runtime& rt, std::function<bool()> when) {
    rt.Module<CarMaterialWarmUp>().when_ = std::move(when);
}

void CarMaterialWarmUp::OnFrameEnd() {
    if (done_) return;
    const bool held = !when_ || when_();
    const bool go = held && held_;
    held_ = held;
    if (go) done_ = Step();
}

bool CarMaterialWarmUp::MakePartIcons() {
    // The parts shop lists every part at once: its first opening would otherwise draw them all.
    constexpr size_t kPerStep = 8;
    if (!partIconsListed_) {
        partIconsListed_ = true;
        GameLotteryUiItem::RegisterIcons();
        for (const auto& [id, part] : GameData::Instance().PartDataAllDic)
            if (part) partIcons_.push_back(GameLotteryUiItem::PartIconPath(*part));
    }
    for (size_t n = 0; n < kPerStep && partIconsMade_ < partIcons_.size(); ++n)
        materials_.push_back(engine::Resources::LoadAny(partIcons_[partIconsMade_++]));
    return partIconsMade_ >= partIcons_.size();
}

void CarMaterialWarmUp::HoldMaterials() {
    // Held here, they stay in this runtime's asset cache through the unloads of later scene switches.
    auto hold = [this](const std::string& path) { materials_.push_back(engine::Resources::LoadAny(path)); };
    hold(CarMaterials::LayerPath);
    hold(CarMaterials::CheckPath);
    hold(engine::Format(CarMaterials::BubblePath, 1));
    for (int v = 1; v <= CarMaterials::Variants; ++v)
        for (const char* path : {CarMaterials::DirtyPath, CarMaterials::RustPath, CarMaterials::ScratchPath})
            hold(engine::Format(path, v));
}

bool CarMaterialWarmUp::Step() {
    // The damage and paint pictures first, then a step a frame: the shared pictures of the parts, the
    // part meshes of each car type, and the heap.
    if (!CarMaterials::WarmUp(SliceMs)) return false;
    if (!sharedMade_) {
        CarTemplates::MakeSharedPictures();
        // The models read their curves and colours from the tuning asset; read it now, not under a car.
        GameConfig::Instance();
        sharedMade_ = true;
        return false;
    }
    // Models shown small (lot tags, market stands and icons, chat pictures) start their decal buffers as
    // copies of these.
    constexpr int kSmallSizes[] = {GameCarPortBdTag::CarTexSize, GameCarScreenImage::ModelTexSize,
                                   ComCarCreateRT::SmallTexSize};
    if (smallMade_ < std::size(kSmallSizes)) {
        GameCarHandler::SmallDecalBase(CarTemplates::BodyBaseTexture(), kSmallSizes[smallMade_++]);
        return false;
    }
    if (materials_.empty()) {
        HoldMaterials();
        return false;
    }
    if (RefitTemplates::MakeSharedPicture(refitPictures_)) {
        ++refitPictures_;
        return false;
    }
    if (!MakePartIcons()) return false;
    const auto& rows = CarBodyShape::Rows();
    if (meshesMade_ < rows.size()) {
        CarModelMeshes::For(rows[meshesMade_++]);
        return false;
    }
    return reserve_.Step(ReserveStepBytes);
}
