#pragma once
// One row of the refit screen's pending changes: the part's icon and its price, or "已拥有" when a unit
// is owned; "RmBtn" drops the change by returning the group to its factory part.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PartData;

class GameRefitPreviewItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRefitPreviewItem_Outlook";
    static constexpr const char* OwnedText = "txt_refit_owned";

    engine::Ref<engine::Image> IconImage;
    std::shared_ptr<PartData> SelfPart;
    bool Have = false;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::Image> PriceImage;
    // What the row charges: its sheet price, except the adjustable suspension, priced in cash at the
    // level's cost. The sheet record itself is never changed.
    int Price = 0;
    std::string PriceKey;

    void UpdateUis(std::shared_ptr<PartData> pPart);
    void ClickChildBtn(const std::string& pName);

    static void RegisterTemplate();
};
