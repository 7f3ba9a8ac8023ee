/*
 * Turns a resource path into a popup object, either under the UI root or at the scene root with a
 * canvas of its own. AddToDialogList subscribes to the popup's close event and stores a raw
 * pointer; OnPopupCloseEvent undoes both, so a listed popup has to raise that event before it goes
 * away. Creation is static and works without an Instance, but then nothing is listed and hasPopup
 * stays false.
 */
#include "game/frame/framework/JubDialogManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/framework/JubPopupBase.h"

engine::Ref<JubDialogManager> JubDialogManager::Instance;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { JubDialogManager::Instance.Reset(); });
    return true;
}();
}  // namespace

void JubDialogManager::Awake() {
    if (Instance && Instance.Get() != this) {
        // Only the extra component goes, not its object. The Identity test in OnDestroy keeps its
        // removal from clearing the first manager's registration.
        engine::Destroy(this);
        return;
    }
    Instance.Reset(this);
}

void JubDialogManager::OnDestroy() {
    // Popups may outlive the manager, so their events must drop its handler first.
    for (auto* popup : existPopupList)
        popup->popupCloseEvent.Remove(this, &JubDialogManager::OnPopupCloseEvent);
    existPopupList.clear();
    if (Instance.Identity() == this) Instance.Reset();
}

// Outside the UI root nothing draws a popup or takes its taps unless it is a canvas of its own: one in
// front of the UI camera, above the UI root.
void JubDialogManager::GiveOwnCanvas(engine::GameObject* pObject) {
    // A template that brings its own canvas keeps its own camera and sorting order.
    if (pObject->GetComponent<engine::Canvas>()) return;
    auto* canvas = pObject->AddComponent<engine::Canvas>();
    pObject->AddComponent<engine::CanvasScaler>();
    canvas->worldCamera = Instance ? Instance->UiCamera : engine::Ref<engine::Camera>();
    canvas->sortingOrder = NoParentSortingOrder;
    canvas->Place();
}

bool JubDialogManager::hasPopup() {
    return Instance && !Instance->existPopupList.empty();
}

engine::GameObject* JubDialogManager::CreateNewDialog(const std::string& pPath, bool pNoParent,
                                                      bool pAddToList) {
    // The placeholder objects are returned before any listing, so a failed creation never makes
    // hasPopup true.
    if (pPath.empty()) return engine::GameObject::Create(PathIsNull);
    auto prefab = engine::Resources::Load<engine::Template>(pPath);
    if (!prefab) return engine::GameObject::Create(PrefabIsNull);

    if (pNoParent) {
        engine::GameObject* go = engine::Instantiate(prefab);
        if (!go) return engine::GameObject::Create(PrefabIsNull);
        GiveOwnCanvas(go);
        if (Instance) Instance->AddToDialogList(go);
        return go;
    }

    engine::Transform* parent = Instance ? Instance->uiParent.Get() : nullptr;
    if (!parent)
        engine::LogError("JubDialogManager -> CreateNewDialog: 没有UI根节点，弹窗放在场景根下 " + pPath);
    engine::GameObject* go = engine::Instantiate(prefab, parent);
    if (!go) return engine::GameObject::Create(PrefabIsNull);
    engine::Transform* t = go->transform();
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalScale(glm::vec3(1.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) {
        // With both offsets at zero the rectangle coincides with its anchors, so the template's
        // anchors decide how much of the parent it covers.
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    if (pAddToList && Instance) Instance->AddToDialogList(go);
    return go;
}

void JubDialogManager::AddToDialogList(engine::GameObject* pObject) {
    if (!pObject) return;
    // The popup component may sit on a child. An object without one is still handed to the caller,
    // just not listed.
    auto* popup = pObject->GetComponentInChildren<JubPopupBase>(true);
    if (!popup) return;
    popup->popupCloseEvent.Add(this, &JubDialogManager::OnPopupCloseEvent);
    existPopupList.push_back(popup);
}

void JubDialogManager::OnPopupCloseEvent(JubPopupBase* pPopup) {
    if (!pPopup) return;
    pPopup->popupCloseEvent.Remove(this, &JubDialogManager::OnPopupCloseEvent);
    auto it = std::find(existPopupList.begin(), existPopupList.end(), pPopup);
    if (it != existPopupList.end()) existPopupList.erase(it);
}
