/*
 * Holds the state and references of one list icon; the template fills the references, and the two
 * colour pairs are indexed by state.
 */
#pragma once
// One operation of the repair list (template "_Popup/GameRepairListItem").

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class OpeData;

class GameRepairListItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRepairListItem";

    // Shared ownership: the item keeps its operation alive for as long as it holds it.
    std::shared_ptr<OpeData> SelfData;
    engine::Ref<engine::Image> ScaleRoot;
    engine::Ref<engine::Image> LinkUi;
    // [0] not finished, [1] finished.
    std::array<engine::Color, 2> LinkColors{engine::Color(0.55f, 0.55f, 0.55f, 1.0f),
                                            engine::Color(0.36f, 0.82f, 0.42f, 1.0f)};
    engine::Ref<engine::GameObject> CurrentUi;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::GameObject> FinishedUi;
    // [0] normally, [1] once current.
    std::array<engine::Color, 2> ChangeColors{engine::Color(0.75f, 0.75f, 0.75f, 1.0f), engine::Color::white()};
    // Taken from the operation in Init, then set by ProcessFinished; it does not follow later
    // changes to the data by itself.
    bool Finished = false;
    float ScaleFactor = 1.3f;

    void Init(std::shared_ptr<OpeData> pData);
    void SetAsFocus();
    void ProcessFinished();
    // True from SetAsFocus until ProcessFinished or a new Init.
    bool IsFocused() const { return m_Focused; }

    static void RegisterTemplate();

private:
    bool m_Focused = false;
};
