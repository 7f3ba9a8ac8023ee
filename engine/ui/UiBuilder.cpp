/*
 * Builds UI objects through chained calls on Node, a light handle of two raw pointers, the object
 * and its rect transform. Copies of a Node refer to the same object, so a node can be added to a
 * parent and still be used to wire up components afterwards. The setters write straight to the
 * components and return the node itself. The free functions below compose these steps into ready
 * widgets: they make the parts, set their rectangles, add them under a root and then point the
 * controlling component at them.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

Graphic* GraphicOf(GameObject* go) {
    return go->GetComponent<Graphic>();
}

// Gives null when the object already has a graphic of another kind, such as a text, and adds no
// image beside it. The class is written engine::Image here because plain Image names the builder
// function in this namespace.
engine::Image* EnsureImage(GameObject* go) {
    if (auto* i = go->GetComponent<engine::Image>()) return i;
    if (GraphicOf(go)) return nullptr;
    return go->AddComponent<engine::Image>();
}

HorizontalOrVerticalLayoutGroup* Line(GameObject* go) {
    return go->GetComponent<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace

Node::Node(std::string name) {
    go_ = GameObject::Create(std::move(name));
    rect_ = go_->AddComponent<RectTransform>();
    rect_->EnsureSynced();
}

// Wraps an object made elsewhere. If its transform is not a RectTransform one is added, so rect_
// can be used by the setters in either case.
Node::Node(GameObject* existing) : go_(existing) {
    rect_ = dynamic_cast<RectTransform*>(go_->transform());
    if (!rect_) rect_ = go_->AddComponent<RectTransform>();
    rect_->EnsureSynced();
}

// A missing path is logged and yields a node for this same object, not a null one. The rest of the
// chain then acts on this object.
Node Node::Child(std::string_view path) const {
    GameObject* c = go_->Find(path);
    if (!c) {
        LogError("ui::Node -> Child: " + go_->name() + " has no child " + std::string(path));
        return Node(go_);
    }
    return Node(c);
}

// Sets the size delta, which is the full size only while both anchors sit at one point. With
// stretched anchors it is the difference from the parent's span, as with the -70 in Toggle().
Node& Node::Size(float w, float h) {
    rect_->SetSizeDelta({w, h});
    return *this;
}
Node& Node::Pos(float x, float y) {
    rect_->SetAnchoredPosition({x, y});
    return *this;
}
Node& Node::Anchor(glm::vec2 a) {
    rect_->SetAnchors(a, a);
    return *this;
}
Node& Node::Anchors(glm::vec2 min, glm::vec2 max) {
    rect_->SetAnchors(min, max);
    return *this;
}
Node& Node::Pivot(glm::vec2 p) {
    rect_->SetPivot(p);
    return *this;
}
// The upper offset is negated because it is measured from the parent's far corner. An inset of 10
// gives offsets (10, 10) and (-10, -10), a rectangle 20 smaller than the parent on both axes.
Node& Node::Stretch(float inset) {
    rect_->Stretch();
    rect_->SetOffsetMin({inset, inset});
    rect_->SetOffsetMax({-inset, -inset});
    return *this;
}
Node& Node::Scale(float s) {
    rect_->SetLocalScale(glm::vec3(s));
    return *this;
}
Node& Node::Rotate(float degrees) {
    rect_->SetLocalEulerAngles({0, 0, degrees});
    return *this;
}
Node& Node::Active(bool on) {
    go_->SetActive(on);
    return *this;
}

// Tints whatever graphic the node has, a text included. EnsureImage runs only when there is none,
// which rules out its null result, so that pointer needs no check.
Node& Node::Color(const engine::Color& c) {
    if (Graphic* g = GraphicOf(go_))
        g->SetColor(c);
    else
        EnsureImage(go_)->SetColor(c);
    return *this;
}
// A string that does not parse is logged and leaves the node's colour as it was; no image is added
// either.
Node& Node::Color(std::string_view html) {
    engine::Color c;
    if (!engine::Color::TryParseHtmlString(html, c)) {
        LogError("ui::Node -> Color: not a colour: " + std::string(html));
        return *this;
    }
    return Color(c);
}
Node& Node::Sprite(const std::string& path) {
    return Sprite(engine::Sprite::Load(path));
}
Node& Node::Sprite(std::shared_ptr<engine::Sprite> s) {
    // On a node whose graphic is not an image this does nothing, and the sprite is dropped.
    if (auto* i = EnsureImage(go_)) i->SetSprite(std::move(s));
    return *this;
}
Node& Node::NativeSize() {
    if (auto* i = go_->GetComponent<engine::Image>()) i->SetNativeSize();
    if (auto* r = go_->GetComponent<engine::RawImage>()) r->SetNativeSize();
    return *this;
}
Node& Node::RaycastTarget(bool on) {
    // Covers the graphics on this object but not those of its children, and adds no image when
    // there are none.
    for (auto* g : go_->GetComponents<Graphic>()) g->raycastTarget = on;
    return *this;
}
Node& Node::Alpha(float a) {
    return With<CanvasGroup>([a](CanvasGroup& g) { g.SetAlpha(a); });
}
Node& Node::BlocksRaycasts(bool on) {
    return With<CanvasGroup>([on](CanvasGroup& g) { g.blocksRaycasts = on; });
}

// Lets Label, FontSize, Align and Wrap work on a composite such as Button(), whose text sits on a
// child. Where no text is found those setters do nothing and log nothing.
engine::Text* Node::TextBelow() const {
    return go_->GetComponentInChildren<engine::Text>(true);
}

Node& Node::Label(std::string text) {
    if (auto* t = TextBelow()) t->SetText(std::move(text));
    return *this;
}
Node& Node::FontSize(int size) {
    if (auto* t = TextBelow()) t->SetFontSize(size);
    return *this;
}
Node& Node::Align(TextAnchor a) {
    if (auto* t = TextBelow()) t->SetAlignment(a);
    return *this;
}
Node& Node::Wrap(bool on) {
    if (auto* t = TextBelow())
        t->SetHorizontalOverflow(on ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
    return *this;
}

Node& Node::Spacing(float s) {
    if (auto* l = Line(go_)) l->spacing = s;
    // A grid takes the one value for both its column and row gaps.
    if (auto* g = go_->GetComponent<GridLayoutGroup>()) g->spacing = glm::vec2(s);
    return *this;
}
Node& Node::Padding(int left, int right, int top, int bottom) {
    if (auto* l = go_->GetComponent<LayoutGroup>()) l->padding = RectOffset{left, right, top, bottom};
    return *this;
}
Node& Node::ChildAlignment(TextAnchor a) {
    if (auto* l = go_->GetComponent<LayoutGroup>()) l->childAlignment = a;
    return *this;
}
Node& Node::Fit(bool horizontal, bool vertical) {
    return With<ContentSizeFitter>([&](ContentSizeFitter& f) {
        f.horizontalFit = horizontal ? ContentSizeFitter::FitMode::PreferredSize
                                     : ContentSizeFitter::FitMode::Unconstrained;
        f.verticalFit =
            vertical ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained;
    });
}

Node& Node::Add(const Node& child) {
    RectTransform* c = child.rect();
    // Read before the parent changes and written back after, so the child keeps the anchored
    // position given to it while it was still loose. This is why a subtree can be laid out first
    // and added later.
    const glm::vec3 a = c->anchoredPosition3D();
    c->SetParent(rect_, false);
    c->SetAnchoredPosition3D(a);
    return *this;
}

// A button added here gets no targetGraphic from this call, unlike one made by Button(). The owner
// is handed on with the handler; Calls passes its target there and also checks a Ref to it before
// the method runs.
Node& Node::OnClick(std::function<void()> fn, const Object* owner) {
    engine::Button* b = go_->GetComponent<engine::Button>();
    if (!b) b = go_->AddComponent<engine::Button>();
    static int keySeed = 0;
    b->onClick.Add(&keySeed, std::move(fn), owner);
    return *this;
}

// ---- Kinds ----

Node Panel(std::string name) {
    return Node(std::move(name));
}

Node Image(std::string name, const std::string& spritePath) {
    Node n(std::move(name));
    n.go()->AddComponent<engine::Image>();
    if (!spritePath.empty()) n.Sprite(spritePath);
    return n;
}

Node RawImage(std::string name) {
    Node n(std::move(name));
    n.go()->AddComponent<engine::RawImage>();
    return n;
}

Node Text(std::string name, std::string text, int fontSize) {
    Node n(std::move(name));
    auto* t = n.go()->AddComponent<engine::Text>();
    t->SetText(std::move(text));
    t->SetFontSize(fontSize);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    // Keeps labels out of raycasts, so a text lying over a button or input field does not take the
    // pointer from it.
    t->raycastTarget = false;
    // Room for one line: the default font size of 30 gives a box of 400 by 36. With both overflows
    // on, longer text runs past the box.
    n.Size(400.0f, static_cast<float>(fontSize) * 1.2f);
    return n;
}

Node Button(std::string name, std::string label) {
    Node n = Image(std::move(name));
    n.go()->AddComponent<engine::Button>()->targetGraphic = n.Get<engine::Image>();
    n.Size(240, 80);
    // Stretch replaces the text's default 400 by 36 box, so the label follows the button when Size
    // is changed later. The name "Text" must match the lookup on the next line.
    n.Add(Text("Text", std::move(label)).Stretch());
    n.Child("Text").Get<engine::Text>()->SetColor(engine::Color::black());
    return n;
}

Node Backdrop(std::string name, engine::Color color) {
    Node n = Image(std::move(name));
    n.Color(color).Stretch();
    return n;
}

Node Column(std::string name) {
    Node n(std::move(name));
    auto* g = n.go()->AddComponent<VerticalLayoutGroup>();
    // With control and forced expansion off on both axes, the children keep the sizes given by
    // their own Size calls and the group just places them. Row does the same.
    g->childForceExpandWidth = false;
    g->childForceExpandHeight = false;
    g->childControlWidth = false;
    g->childControlHeight = false;
    g->childAlignment = TextAnchor::UpperCenter;
    return n;
}

Node Row(std::string name) {
    Node n(std::move(name));
    auto* g = n.go()->AddComponent<HorizontalLayoutGroup>();
    g->childForceExpandWidth = false;
    g->childForceExpandHeight = false;
    g->childControlWidth = false;
    g->childControlHeight = false;
    g->childAlignment = TextAnchor::MiddleLeft;
    return n;
}

Node Grid(std::string name, glm::vec2 cellSize, glm::vec2 spacing) {
    Node n(std::move(name));
    auto* g = n.go()->AddComponent<GridLayoutGroup>();
    g->cellSize = cellSize;
    g->spacing = spacing;
    return n;
}

Node Scroll(std::string name, Node content, bool vertical, bool horizontal) {
    Node n = Image(std::move(name));
    n.Color(engine::Color(1, 1, 1, 0.1f)).Size(600, 800);
    Node viewport = Image("Viewport");
    viewport.Color(engine::Color(1, 1, 1, 0.0f)).Stretch().With<RectMask2D>();
    // Pins the content to the viewport's top edge across its full width, with the pivot on that
    // edge, so added height extends downwards. This overrides the anchors, pivot and position the
    // caller gave.
    content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1.0f}).Pos(0, 0);
    // A fitter the caller already put on the content is kept with its settings. Otherwise the
    // height follows the preferred size and the width is left alone, even when `horizontal` is
    // set.
    if (!content.go()->GetComponent<ContentSizeFitter>()) content.Fit(false, true);
    viewport.Add(content);
    n.Add(viewport);
    auto* s = n.go()->AddComponent<ScrollRect>();
    s->content = content.rect();
    s->viewport = viewport.rect();
    s->vertical = vertical;
    s->horizontal = horizontal;
    return n;
}

Node Toggle(std::string name, std::string label, bool on) {
    Node n = Image(std::move(name));
    // The root's image is fully transparent; it gives the toggle a graphic over its whole 300 by
    // 60 area, label included.
    n.Size(300, 60).Color(engine::Color(1, 1, 1, 0.0f));
    Node box = Image("Background");
    box.Size(50, 50).Anchor({0, 0.5f}).Pos(25, 0);
    Node check = Image("Checkmark");
    check.Size(34, 34).Color(engine::Color(0.2f, 0.7f, 0.3f)).RaycastTarget(false);
    box.Add(check);
    n.Add(box);
    Node text = Text("Label", std::move(label));
    // Stretched over the root with the pivot on the left edge: moved in by 70 and made 70
    // narrower, the label fills 230 of the 300 width and ends at the right edge.
    text.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).Size(-70, 0).Pos(70, 0).Align(TextAnchor::MiddleLeft);
    n.Add(text);
    auto* t = n.go()->AddComponent<engine::Toggle>();
    t->graphic = check.Get<engine::Image>();
    t->targetGraphic = box.Get<engine::Image>();
    // Must follow the graphic assignment. A Toggle starts on, so `false` flips the state and hides
    // the checkmark here, while `true` changes nothing and leaves it shown.
    t->SetIsOnWithoutNotify(on);
    return n;
}

Node Slider(std::string name, float min, float max, float value) {
    Node n = Image(std::move(name));
    n.Size(400, 40).Color(engine::Color(0.3f, 0.3f, 0.3f));
    Node fillArea = Panel("Fill Area");
    fillArea.Stretch();
    Node fill = Image("Fill");
    fill.Color(engine::Color(0.3f, 0.6f, 1.0f)).RaycastTarget(false).Stretch();
    fillArea.Add(fill);
    n.Add(fillArea);
    Node handleArea = Panel("Handle Slide Area");
    handleArea.Stretch();
    Node handle = Image("Handle");
    // Anchored to the left edge over the full height: 40 wide, and with a height delta of 0 as
    // tall as the slide area.
    handle.Size(40, 0).Anchors({0, 0}, {0, 1});
    handleArea.Add(handle);
    n.Add(handleArea);
    auto* s = n.go()->AddComponent<engine::Slider>();
    s->fillRect = fill.rect();
    s->handleRect = handle.rect();
    // Set before the value, so the value meets the requested range and not the slider's default
    // one.
    s->SetRange(min, max);
    s->SetValueWithoutNotify(value);
    return n;
}

Node InputField(std::string name, std::string placeholder) {
    Node n = Image(std::move(name));
    n.Size(500, 70);
    Node ph = Text("Placeholder", std::move(placeholder));
    // The same inset as the entered text below, so placeholder and input start at the same place.
    ph.Stretch(10).Align(TextAnchor::MiddleLeft);
    ph.Get<engine::Text>()->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 0.8f));
    Node tx = Text("Text");
    tx.Stretch(10).Align(TextAnchor::MiddleLeft);
    tx.Get<engine::Text>()->SetColor(engine::Color::black());
    n.Add(ph).Add(tx);
    auto* f = n.go()->AddComponent<engine::InputField>();
    f->textComponent = tx.Get<engine::Text>();
    f->placeholder = ph.Get<engine::Text>();
    return n;
}

Node Canvas(std::string name, engine::Camera* camera, int sortingOrder) {
    Node n(std::move(name));
    auto* c = n.go()->AddComponent<engine::Canvas>();
    n.go()->AddComponent<CanvasScaler>();
    c->worldCamera = camera;
    c->sortingOrder = sortingOrder;
    // Comes last, once the camera and sorting order it may depend on are in place.
    c->Place();
    return n;
}

engine::Camera* UiCamera(std::string name) {
    GameObject* go = GameObject::Create(std::move(name));
    go->SetLayer(GameObject::NameToLayer("UI"));
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = engine::Canvas::kUiOrthographicSize;
    cam->clearFlags = CameraClearFlags::Depth;
    cam->depth = 1.0f;
    // The mask has one bit per layer, so this camera draws the UI layer alone; a layer number of 5
    // would give 32.
    cam->cullingMask = 1 << GameObject::NameToLayer("UI");
    return cam;
}

GameObject* EventSystem(std::string name) {
    GameObject* go = GameObject::Create(std::move(name));
    go->AddComponent<engine::EventSystem>();
    return go;
}

}  // namespace engine::ui
