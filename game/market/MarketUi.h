#pragma once
// Builder pieces the market's templates share.

#include <string>

#include "engine/ui/UiBuilder.h"

namespace MarketUi {

// A rewarded-video button reporting `name`, with a caption.
engine::ui::Node RvButton(const std::string& name, const std::string& caption);
// A row of five star images named "Star1".."Star5".
engine::ui::Node Stars(const std::string& name, float starSize);

}  // namespace MarketUi
