#pragma once
// Builders for UI templates and scenes that read like the tree they make:
//
//   auto root = ui::Panel("GameSettingPopup").Stretch()
//       .Add(ui::Backdrop())
//       .Add(ui::Column("Content").Size(600, 800).Spacing(20)
//           .Add(ui::Text("VersionText", "v 1.0"))
//           .Add(ui::Button("CloseBtn", "Close").Calls(popup, &GameSettingPopup::ClickChildBtn,
//           "CloseBtn")));
//
// Each node makes its object (with a rect transform) at once; Add puts a child under it keeping the
// child's anchored layout. Components the builder does not know are added and set with With<T>.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace engine::ui {

class Node {
public:
    explicit Node(std::string name);
    explicit Node(GameObject* existing);

    GameObject* go() const { return go_; }
    RectTransform* rect() const { return rect_; }
    operator GameObject*() const { return go_; }
    template <class T>
    T* Get() const {
        return go_->GetComponent<T>();
    }
    // The descendant at a relative path, as a node to go on building.
    Node Child(std::string_view path) const;

    // Finds or adds T and lets `fn` set it up.
    template <class T, class Fn>
    Node& With(Fn&& fn) {
        T* c = go_->GetComponent<T>();
        if (!c) c = go_->AddComponent<T>();
        fn(*c);
        return *this;
    }
    template <class T>
    Node& With() {
        if (!go_->GetComponent<T>()) go_->AddComponent<T>();
        return *this;
    }

    // ---- Rectangle ----
    Node& Size(float width, float height);
    Node& Pos(float x, float y);
    Node& Anchor(glm::vec2 a);  // both anchors at one point of the parent
    Node& Anchors(glm::vec2 min, glm::vec2 max);
    Node& Pivot(glm::vec2 p);
    // Fills the parent, `inset` in from every edge.
    Node& Stretch(float inset = 0.0f);
    Node& Scale(float s);
    Node& Rotate(float degrees);
    Node& Active(bool on);

    // ---- Looks (on the node's graphic; an image is added when there is none) ----
    Node& Color(const engine::Color& c);
    Node& Color(std::string_view htmlColor);
    Node& Sprite(const std::string& path);
    Node& Sprite(std::shared_ptr<engine::Sprite> s);
    Node& NativeSize();
    Node& RaycastTarget(bool on);
    // A canvas group with this alpha / raycast blocking.
    Node& Alpha(float a);
    Node& BlocksRaycasts(bool on);

    // ---- Text (on the node's text, or its first text below) ----
    Node& Label(std::string text);
    Node& FontSize(int size);
    Node& Align(TextAnchor a);
    Node& Wrap(bool on = true);

    // ---- Layout groups ----
    Node& Spacing(float s);
    Node& Padding(int left, int right, int top, int bottom);
    Node& ChildAlignment(TextAnchor a);
    // A content size fitter at the preferred size on the chosen axes.
    Node& Fit(bool horizontal, bool vertical);

    // ---- Children ----
    Node& Add(const Node& child);

    // ---- Clicks (on the node's button; one is added when it has none) ----
    Node& OnClick(std::function<void()> fn, const Object* owner = nullptr);
    template <class C>
    Node& Calls(C* target, void (C::*method)()) {
        Ref<C> ref(target);
        return OnClick(
            [ref, method] {
                if (C* t = ref.Get()) (t->*method)();
            },
            target);
    }
    // The design's wired callbacks: target, operation and a constant argument.
    template <class C, class P, class V>
    Node& Calls(C* target, void (C::*method)(P), V&& value) {
        Ref<C> ref(target);
        std::decay_t<P> arg = std::forward<V>(value);
        return OnClick(
            [ref, method, arg] {
                if (C* t = ref.Get()) (t->*method)(arg);
            },
            target);
    }

private:
    engine::Text* TextBelow() const;

    GameObject* go_ = nullptr;
    RectTransform* rect_ = nullptr;
};

// ---- Kinds of nodes ----
Node Panel(std::string name);
Node Image(std::string name, const std::string& spritePath = "");
Node RawImage(std::string name);
Node Text(std::string name, std::string text = "", int fontSize = 30);
// An image with a button and a child "Text" showing the label.
Node Button(std::string name, std::string label = "");
// Full-screen dark layer that catches every tap beneath it.
Node Backdrop(std::string name = "Backdrop", engine::Color color = engine::Color(0, 0, 0, 230 / 255.0f));
Node Column(std::string name);
Node Row(std::string name);
Node Grid(std::string name, glm::vec2 cellSize, glm::vec2 spacing = glm::vec2(0.0f));
// A scroll view: "Viewport" (clipping) holding `content`, dragged vertically and/or horizontally.
Node Scroll(std::string name, Node content, bool vertical = true, bool horizontal = false);
Node Toggle(std::string name, std::string label = "", bool on = false);
Node Slider(std::string name, float min = 0.0f, float max = 1.0f, float value = 0.0f);
Node InputField(std::string name, std::string placeholder = "");
// A root canvas drawn by `camera` (null: its own pose) at a sorting order.
Node Canvas(std::string name, engine::Camera* camera = nullptr, int sortingOrder = 0);

// An orthographic UI camera (orthographic size 5) that clears only depth, over the 3D cameras.
engine::Camera* UiCamera(std::string name = "UICamera");
// An object holding the event system.
GameObject* EventSystem(std::string name = "EventSystem");

}  // namespace engine::ui
