/*
 * Answers questions about the UI as a person sees it: where an element is, what text can be read,
 * and whether a tap on it would land. Names or paths are resolved by walking the enabled root
 * canvases, and element centres are then tested against the draw list, whose later items lie on
 * top. The tap checks build a fresh list per call, whereas UiSight takes one list when constructed
 * and answers many questions from it. Such a snapshot points at live graphics, so it serves only
 * until the UI changes. Screen and canvas coordinates are converted explicitly, with y pointing
 * up.
 */
#include "engine/ui/UiQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

// Rows of the reading order: centres closer than this (in screen pixels) count as one row.
constexpr float kRowTolerance = 8.0f;
// A layer at least this opaque hides the texts beneath it from the screen text.
constexpr float kOpaque = 0.6f;

bool EndsWithPath(const std::string& path, std::string_view name) {
    if (path.size() < name.size()) return false;
    if (path.compare(path.size() - name.size(), name.size(), name) != 0) return false;
    // The match must begin at a path segment: "Panel/Ok" fits "Root/Panel/Ok" but not
    // "Root/MyPanel/Ok".
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

template <class T>
void ReadingOrder(std::vector<T>& v) {
    // Works in two passes because "same row within a tolerance" is not transitive and so cannot
    // serve as a sort order. First everything is sorted from top to bottom, then each row from
    // left to right.
    std::stable_sort(v.begin(), v.end(), [](const T& a, const T& b) { return a.center.y > b.center.y; });
    for (size_t i = 0; i < v.size();) {
        // A row is measured from its topmost element, not from neighbour to neighbour. Centres at
        // 100, 95 and 90 give a row of the first two, as 90 is 10 below the first.
        size_t j = i + 1;
        while (j < v.size() && v[i].center.y - v[j].center.y <= kRowTolerance) ++j;
        std::stable_sort(v.begin() + static_cast<long>(i), v.begin() + static_cast<long>(j),
                         [](const T& a, const T& b) { return a.center.x < b.center.x; });
        i = j;
    }
}

// Visits objects canvas by canvas in hierarchy order. Even with includeInactive, objects under a
// root canvas that is itself disabled or inactive are not reached, because RootCanvases leaves it
// out.
template <class Fn>
void WalkUi(bool includeInactive, Fn&& fn) {
    for (Canvas* c : UiModule::Get().RootCanvases())
        c->gameObject()->Walk(includeInactive, [&](const GameObject* g) {
            // The false returned below keeps the walk going; true would end it, as LabelOf makes
            // use of.
            fn(const_cast<GameObject*>(g));
            return false;
        });
}

RaycastResult HitIn(const std::vector<DrawItem>& items, glm::vec2 screen) {
    const glm::vec2 p = Canvas::ScreenToCanvas(screen);
    // Runs from the last drawn item to the first, so the topmost one that accepts the point wins.
    // The drawn flag is not asked for, which lets an invisible frame take the tap.
    for (size_t i = items.size(); i-- > 0;) {
        const DrawItem& it = items[i];
        if (!it.graphic->raycastTarget || !it.blocksRaycasts || !UiRaycaster::Hits(it, p)) continue;
        RaycastResult r;
        r.gameObject = it.graphic->gameObject();
        r.graphic = it.graphic;
        // The position in the draw list, so a larger depth lies further up.
        r.depth = static_cast<int>(i);
        return r;
    }
    return {};
}

bool InSubtree(const GameObject* hit, const GameObject* root) {
    return hit && root && hit->transform()->IsChildOf(root->transform());
}

// Drawn over by something nearly opaque (a popup's backdrop), so a person would not read it. What is drawn
// inside `owner` (a button's icon over its frame) is part of it, not a cover.
bool CoveredAt(const std::vector<DrawItem>& items, size_t index, glm::vec2 canvasPoint,
               const GameObject* owner) {
    // Only items drawn after this one can lie over it.
    for (size_t i = index + 1; i < items.size(); ++i) {
        const DrawItem& it = items[i];
        if (!it.drawn || dynamic_cast<const Text*>(it.graphic)) continue;
        // Group fade and the graphic's own alpha multiply: 0.8 * 0.7 = 0.56 is below the limit and
        // does not count as a cover.
        if (it.alpha * it.graphic->color().a < kOpaque) continue;
        if (InSubtree(it.graphic->gameObject(), owner)) continue;
        if (UiRaycaster::Hits(it, canvasPoint)) return true;
    }
    return false;
}

// Both the point and the clip are in canvas coordinates. A point exactly on the border counts as
// inside.
bool Clipped(const DrawItem& it, glm::vec2 c) {
    return it.hasClip && (c.x < it.clip.x || c.x > it.clip.x + it.clip.width || c.y < it.clip.y ||
                          c.y > it.clip.y + it.clip.height);
}

// The nearest mask above `go` whose rectangle leaves out the screen point (a list scrolled away).
const GameObject* ClippedBy(const GameObject* go, glm::vec2 screen) {
    // Begins at the parent, so a mask on the element itself does not count as hiding it.
    for (const GameObject* g = go->Parent(); g; g = g->Parent()) {
        if (!g->GetComponent<Mask>()) continue;
        const auto r = UiQuery::ScreenRect(g);
        if (r &&
            (screen.x < r->x || screen.x > r->x + r->width || screen.y < r->y || screen.y > r->y + r->height))
            return g;
    }
    return nullptr;
}

bool OnScreen(glm::vec2 p) {
    const auto& d = Runtime::Current().device();
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(d.screenWidth) &&
           p.y <= static_cast<float>(d.screenHeight);
}

// True only when the whole rectangle lies beyond an edge; one that merely sticks out is still on
// screen. OnScreen, by contrast, tests a single point.
bool RectOffScreen(const Rect& r) {
    const auto& d = Runtime::Current().device();
    return r.x > static_cast<float>(d.screenWidth) || r.y > static_cast<float>(d.screenHeight) ||
           r.x + r.width < 0 || r.y + r.height < 0;
}

// When no part of an element is seen, the reason a player would give: something lies over it, else it
// is beyond the edge, else it is simply not drawn.
int Rank(const std::string& why) {
    return why == "covered" ? 3 : why == "off screen" ? 2 : 1;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::string UiQuery::PathOf(const GameObject* go) {
    if (!go) return "";
    const Canvas* root = Canvas::RootCanvasOf(go);
    std::vector<std::string> parts;
    for (const GameObject* g = go; g; g = g->Parent()) {
        parts.push_back(g->name());
        // The path starts at the root canvas, whatever holds that canvas. Without a canvas it runs
        // up to the topmost parent.
        if (root && g == root->gameObject()) break;
    }
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
    return out;
}

std::vector<GameObject*> UiQuery::FindAll(std::string_view name, bool includeInactive) {
    std::vector<GameObject*> out;
    const bool isPath = name.find('/') != std::string_view::npos;
    WalkUi(includeInactive, [&](GameObject* g) {
        if (g->PendingDestroy()) return;
        // Only a name containing a slash is compared as a path, so plain names spare the cost of
        // building one for each object.
        if (isPath ? EndsWithPath(PathOf(g), name) : g->name() == name) out.push_back(g);
    });
    return out;
}

std::optional<Rect> UiQuery::ScreenRect(const GameObject* go) {
    auto* rt = go ? dynamic_cast<const RectTransform*>(go->transform()) : nullptr;
    Canvas* canvas = go ? Canvas::RootCanvasOf(go) : nullptr;
    if (!rt || !canvas) return std::nullopt;
    // Starts with an inverted box that the first corner replaces. Corners go through the root
    // canvas's local space to the screen, and a rotated element yields its upright bounds.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& w : rt->GetWorldCorners()) {
        const glm::vec2 s = Canvas::CanvasToScreen(glm::vec2(canvas->transform()->InverseTransformPoint(w)));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<glm::vec2> UiQuery::ScreenCenter(const GameObject* go) {
    auto* rt = go ? dynamic_cast<const RectTransform*>(go->transform()) : nullptr;
    Canvas* canvas = go ? Canvas::RootCanvasOf(go) : nullptr;
    if (!rt || !canvas) return std::nullopt;
    const Rect r = rt->rect();
    // Uses the middle of the rectangle rather than the transform's position, which would move with
    // the pivot.
    const glm::vec3 w = rt->TransformPoint(glm::vec3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f));
    return Canvas::CanvasToScreen(glm::vec2(canvas->transform()->InverseTransformPoint(w)));
}

std::string UiQuery::LabelOf(const GameObject* go) {
    std::string label;
    if (!go) return label;
    go->Walk(false, [&](const GameObject* g) {
        for (auto* t : g->GetComponents<Text>()) {
            if (!t->enabled()) continue;
            // The first text in walk order that is not blank wins and ends the walk. If there is
            // none, label holds an empty string at the end.
            label = Trim(t->displayedText());
            if (!label.empty()) return true;
        }
        return false;
    });
    return label;
}

GameObject* UiQuery::Find(std::string_view name) {
    // Positions are compared with the draw list below, so pending layout changes have to be
    // applied first.
    UiModule::Get().RefreshLayout();
    const auto all = FindAll(name);
    if (all.empty()) return nullptr;
    std::vector<DrawItem> items;
    UiRaycaster::BuildDrawList(items);
    // Among elements of the same name, the last in hierarchy order whose centre takes a tap is
    // preferred. If none does, the last match is returned, so a result does not promise that it
    // can be tapped.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const auto c = ScreenCenter(*it);
        if (c && InSubtree(HitIn(items, *c).gameObject, *it)) return *it;
    }
    return all.back();
}

TapCheck UiQuery::CheckTap(std::string_view name) {
    TapCheck r;
    UiModule::Get().RefreshLayout();
    // Searching with inactive objects first separates a name that does not exist from one that is
    // merely hidden.
    const auto any = FindAll(name, true);
    if (any.empty()) {
        r.message = "no element named \"" + std::string(name) + "\"";
        return r;
    }
    const auto active = FindAll(name, false);
    if (active.empty()) {
        r.message = "\"" + std::string(name) + "\" is hidden (" + PathOf(any.front()) + " is not active)";
        return r;
    }
    if (!EventSystem::InputAllowed()) {
        r.message = "UI input is off (the event system is disabled)";
        return r;
    }
    std::vector<DrawItem> items;
    UiRaycaster::BuildDrawList(items);
    RaycastResult topHit;
    GameObject* top = nullptr;
    for (auto it = active.rbegin(); it != active.rend(); ++it) {
        const auto c = ScreenCenter(*it);
        if (!c) continue;
        const RaycastResult hit = HitIn(items, *c);
        // Remembers the first candidate with a rectangle, which is the last in hierarchy order,
        // together with its hit. If no candidate can be tapped, the message below describes this
        // one.
        if (!top) {
            top = *it;
            topHit = hit;
            r.point = *c;
        }
        // The hit may be a descendant, such as the label on a button. What lies on top at the
        // centre decides, even if other parts of the element are free.
        if (OnScreen(*c) && InSubtree(hit.gameObject, *it)) {
            r.ok = true;
            r.point = *c;
            r.target = *it;
            return r;
        }
    }
    if (!top) {
        r.message = "\"" + std::string(name) + "\" has no rectangle on a canvas";
        return r;
    }
    r.target = top;
    const std::string at = Format("({0:F0}, {1:F0})", r.point.x, r.point.y);
    // The mask is asked about first, because a row scrolled out of its list may also lie beyond
    // the screen's edge, and the list is the more useful reason.
    if (const GameObject* mask = ClippedBy(top, r.point))
        r.message = "\"" + std::string(name) + "\" is out of view (outside " + PathOf(mask) + ") at " + at;
    else if (!OnScreen(r.point))
        r.message = "\"" + std::string(name) + "\" is off screen at " + at;
    else if (!topHit.isValid())
        r.message = "nothing takes a tap at the centre of \"" + std::string(name) + "\" " + at +
                    " (no raycast target there, or its canvas group lets taps through)";
    else
        r.message = "\"" + std::string(name) + "\" is covered by " + PathOf(topHit.gameObject) + " at " + at;
    return r;
}

TapCheck UiQuery::CheckTap(const GameObject* go) {
    TapCheck r;
    if (!go) {
        r.message = "that element is gone";
        return r;
    }
    // Follows the same steps as the check by name but judges exactly this object, without trying
    // others of the same name.
    UiModule::Get().RefreshLayout();
    const std::string name = go->name();
    if (!go->activeInHierarchy()) {
        r.message = "\"" + name + "\" is hidden (" + PathOf(go) + " is not active)";
        return r;
    }
    if (!EventSystem::InputAllowed()) {
        r.message = "UI input is off (the event system is disabled)";
        return r;
    }
    const auto c = ScreenCenter(go);
    if (!c) {
        r.message = "\"" + name + "\" has no rectangle on a canvas";
        return r;
    }
    std::vector<DrawItem> items;
    UiRaycaster::BuildDrawList(items);
    const RaycastResult hit = HitIn(items, *c);
    r.point = *c;
    r.target = const_cast<GameObject*>(go);
    if (OnScreen(*c) && InSubtree(hit.gameObject, go)) {
        r.ok = true;
        return r;
    }
    const std::string at = Format("({0:F0}, {1:F0})", c->x, c->y);
    if (const GameObject* mask = ClippedBy(go, *c))
        r.message = "\"" + name + "\" is out of view (outside " + PathOf(mask) + ") at " + at;
    else if (!OnScreen(*c))
        r.message = "\"" + name + "\" is off screen at " + at;
    else if (!hit.isValid())
        r.message = "nothing takes a tap at the centre of \"" + name + "\" " + at;
    else
        r.message = "\"" + name + "\" is covered by " + PathOf(hit.gameObject) + " at " + at;
    return r;
}

std::string UiQuery::Unseen(const GameObject* go) {
    // Builds a new snapshot for this one question, including a layout pass. To ask about many
    // elements, keep one UiSight and call it repeatedly.
    return UiSight().Unseen(go);
}

std::vector<ScreenText> UiQuery::VisibleTexts() {
    return UiSight().Texts();
}

std::vector<ScreenButton> UiQuery::Tappables() {
    return UiSight().Buttons();
}

UiSight::UiSight() {
    UiModule::Get().RefreshLayout();
    UiRaycaster::BuildDrawList(items_);
    first_.reserve(items_.size());
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].graphic) first_.emplace(items_[i].graphic->gameObject(), i);
}

std::string UiSight::ItemUnseen(size_t index, const GameObject* owner) const {
    const DrawItem& it = items_[index];
    // Below about two percent opacity an item counts as not drawn: a group at 0.1 with a colour
    // alpha of 0.1 gives 0.01. An empty return value at the end of this method means seen.
    if (!it.drawn || it.alpha * it.graphic->color().a < 0.02f) return "hidden";
    const GameObject* go = it.graphic->gameObject();
    const auto rect = UiQuery::ScreenRect(go);
    const auto center = UiQuery::ScreenCenter(go);
    if (!rect || !center) return "hidden";
    // A list's row beyond the screen's edge is first of all scrolled out of its list.
    const glm::vec2 c = Canvas::ScreenToCanvas(*center);
    if (Clipped(it, c)) return "hidden";
    if (RectOffScreen(*rect) || !OnScreen(*center)) return "off screen";
    // Comes last, since a cover matters only for a point that is neither clipped nor off screen.
    // The test looks at the centre alone, so an item covered elsewhere still counts as seen.
    return CoveredAt(items_, index, c, owner) ? "covered" : "";
}

std::string UiSight::Unseen(const GameObject* go) const {
    if (!go || !go->activeInHierarchy()) return "hidden";
    std::string worst;
    // The object's own first graphic decides at once if it is seen; otherwise its reason is kept
    // as a starting point for comparison with those of its descendants.
    if (const auto own = first_.find(go); own != first_.end()) {
        worst = ItemUnseen(own->second, go);
        if (worst.empty()) return worst;
    }
    // Seen when anything drawn inside it is: a row's texts over its clear raycast frame, a card's parts.
    for (size_t i = 0; i < items_.size(); ++i) {
        const GameObject* g = items_[i].graphic ? items_[i].graphic->gameObject() : nullptr;
        if (!g || g == go || !InSubtree(g, go)) continue;
        std::string why = ItemUnseen(i, go);
        if (why.empty()) return why;
        // The highest rank wins: with one part off screen and another covered, the answer is
        // "covered". With no graphics at all it falls back to "hidden".
        if (worst.empty() || Rank(why) > Rank(worst)) worst = std::move(why);
    }
    return worst.empty() ? "hidden" : worst;
}

std::string UiSight::UnseenAt(glm::vec2 screen) const {
    if (!OnScreen(screen)) return "off screen";
    const glm::vec2 c = Canvas::ScreenToCanvas(screen);
    // A bare point has no place in the draw order, so any nearly opaque item there that is not a
    // text counts as a cover, wherever it stands in the list.
    for (const DrawItem& it : items_)
        if (it.drawn && !dynamic_cast<const Text*>(it.graphic) &&
            it.alpha * it.graphic->color().a >= kOpaque && UiRaycaster::Hits(it, c))
            return "covered";
    return "";
}

std::vector<ScreenText> UiSight::Texts() const {
    std::vector<ScreenText> out;
    for (size_t index = 0; index < items_.size(); ++index) {
        const DrawItem& it = items_[index];
        auto* t = dynamic_cast<Text*>(it.graphic);
        if (!t || !it.drawn || it.alpha * t->color().a < 0.02f) continue;
        const std::string s = Trim(t->displayedText());
        if (s.empty()) continue;
        const auto rect = UiQuery::ScreenRect(t->gameObject());
        const auto center = UiQuery::ScreenCenter(t->gameObject());
        // The text's centre may lie off screen as long as its rectangle still touches the screen;
        // clipping and covering, however, are judged at the centre.
        if (!rect || !center || rect->width <= 0.0f || RectOffScreen(*rect)) continue;
        const glm::vec2 c = Canvas::ScreenToCanvas(*center);
        if (Clipped(it, c) || CoveredAt(items_, index, c, t->gameObject())) continue;
        out.push_back(ScreenText{s, UiQuery::PathOf(t->gameObject()), t->gameObject(), *center});
    }
    ReadingOrder(out);
    return out;
}

std::vector<ScreenButton> UiSight::Buttons() const {
    std::vector<ScreenButton> out;
    WalkUi(false, [&](GameObject* g) {
        // Keeps only objects that handle the click themselves, not children whose click goes to
        // another object.
        if (g->PendingDestroy() || ExecuteEvents::GetEventHandler<IPointerClickHandler>(g) != g) return;
        const auto c = UiQuery::ScreenCenter(g);
        if (!c || !OnScreen(*c)) return;
        const RaycastResult hit = HitIn(items_, *c);
        // Compares handlers rather than hit objects, so a hit on a button's label counts for the
        // button, while another clickable element lying over its centre rules it out, even one
        // nested inside it.
        if (!hit.isValid() || ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject) != g)
            return;
        out.push_back(ScreenButton{g->name(), UiQuery::PathOf(g), UiQuery::LabelOf(g), g, *c});
    });
    ReadingOrder(out);
    return out;
}

}  // namespace engine
