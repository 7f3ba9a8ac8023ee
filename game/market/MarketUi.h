#pragma once
// Builder pieces the market's templates share.

#include <string>

#include "engine/ui/UiBuilder.h"

class GameCarMsgItem;

namespace MarketUi {

// A rewarded-video button reporting `name`, with a caption.
engine::ui::Node RvButton(const std::string& name, const std::string& caption);
// A row of five star images named "Star1".."Star5".
engine::ui::Node Stars(const std::string& name, float starSize);
// The car info widget (grade icon, name, description, age, mileage, stars); `widget` gets its component.
engine::ui::Node CarInfoWidget(GameCarMsgItem*& widget);

}  // namespace MarketUi
