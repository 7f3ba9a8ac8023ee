#pragma once
// On the UI root: creates popups from resource paths and keeps the list of the open ones, oldest first.
// Other features read the UI camera and the UI root to place effects.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class JubPopupBase;

class JubDialogManager : public engine::Component {
public:
    static constexpr const char* PathIsNull = "path is null";
    static constexpr const char* PrefabIsNull = "prefab is null";
    // Popups made at the scene root draw above the UI root's popups and below the confirmations.
    static constexpr int NoParentSortingOrder = 200;

    static engine::Ref<JubDialogManager> Instance;

    engine::Ref<engine::Camera> UiCamera;
    engine::Ref<engine::Transform> uiParent;
    engine::Ref<engine::Camera> ScreenCamera;
    engine::Ref<engine::Transform> ScreenParent;
    std::vector<JubPopupBase*> existPopupList;

    // Never null: a missing path or template gives an empty object named after the failure. With
    // pNoParent the popup goes to the scene root as a canvas of its own and is always listed; otherwise it
    // fills the UI root and is listed only with pAddToList.
    static engine::GameObject* CreateNewDialog(const std::string& pPath, bool pNoParent = false,
                                               bool pAddToList = true);
    // The requested component on the created object's root; null when the template is missing.
    template <class T>
    static T* CreatePopup(const std::string& pPath, bool pNoParent = false) {
        engine::GameObject* go = CreateNewDialog(pPath, pNoParent, true);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // True while a listed popup exists.
    static bool hasPopup();

    void AddToDialogList(engine::GameObject* pObject);
    static void GiveOwnCanvas(engine::GameObject* pObject);
    void OnPopupCloseEvent(JubPopupBase* pPopup);

    void Awake() override;
    void OnDestroy() override;
};
