/*
 * Keeps a copy of a text's mesh vertices and puts emoji pictures at the quads they cover.
 * ModifyMesh refills vertexList from the mesh; SetEmojiByEmojiRawImage then turns an item's
 * character number into a vertex through VertexOf and moves a child image there. The placement has
 * to run after the rebuild that follows a text change, or it would use the positions of the former
 * text. Child images named "emoji" serve as a pool, hidden first and then reused in order.
 */
#include "game/messages/EmojiEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

engine::RawImage* UiChildImage(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>()->EnsureSynced();
    return go->AddComponent<engine::RawImage>();
}

}  // namespace

void EmojiEffect::Awake() {
    thisText.Reset(GetComponent<engine::Text>());
}

// Characters cut off by the text's box are empty quads at the end of the mesh: they are left out, so
// that the placement sees where the shown text ends.
void EmojiEffect::ModifyMesh(engine::VertexHelper& vh) {
    vertexList.clear();
    vh.GetUIVertexStream(vertexList);
    // True when the six vertices from `at` share one x or one y, so the quad has no area. It reads
    // six entries without a check; the loop below tests the size first.
    auto emptyQuad = [this](size_t at) {
        const glm::vec3 a = vertexList[at].position;
        bool sameX = true, sameY = true;
        for (size_t k = at; k < at + 6; ++k) {
            sameX = sameX && vertexList[k].position.x == a.x;
            sameY = sameY && vertexList[k].position.y == a.y;
        }
        return sameX || sameY;
    };
    while (vertexList.size() >= 6 && emptyQuad(vertexList.size() - 6)) vertexList.resize(vertexList.size() - 6);
}

int EmojiEffect::VertexOf(int pos) {
    // The third vertex of the quad: position 1 gives 2, position 2 gives 8, position 3 gives 14.
    // The lower bound keeps position 0 from going negative, which the callers' cast to size_t
    // would turn into a huge index.
    return std::max(6 * pos - 4, 2);
}

bool EmojiEffect::IsOutTextArea(int lastPos, int curPos) const {
    const size_t last = static_cast<size_t>(VertexOf(lastPos));
    const size_t cur = static_cast<size_t>(VertexOf(curPos));
    if (last >= vertexList.size() || cur >= vertexList.size()) return true;
    const glm::vec3 a = vertexList[last].position;
    const glm::vec3 b = vertexList[cur].position;
    const int half = (thisText ? thisText->fontSize() : 0) / 2;
    // Being left of the previous anchor is normal after a line break, but then the y must also
    // drop by at least half the font size. With size 20, going from (100, 0) to (20, -24) is a new
    // line; going to (20, -5) counts as outside.
    return a.x > b.x && a.y - static_cast<float>(half) < b.y;
}

engine::RawImage* EmojiEffect::NewEmojiRwaImage(const std::shared_ptr<engine::Texture2D>& emojiAtlas) {
    auto* image = UiChildImage(EmojiName, transform());
    image->SetTexture(emojiAtlas);
    image->raycastTarget = false;
    auto* rect = image->rectTransform();
    rect->SetLocalScale(glm::vec3(1.0f));
    const float size = thisText ? static_cast<float>(thisText->fontSize()) : 0.0f;
    rect->SetSizeDelta({size, size});
    rect->SetPivot({0.0f, 0.1f});
    return image;
}

void EmojiEffect::SetEmojiByEmojiRawImage(const std::shared_ptr<engine::Texture2D>& emojiAtlas,
                                          const std::vector<EmojiItem>& emojiItemList) {
    if (!gameObject()) return;
    // Old pictures are hidden before the atlas is checked, so a call with a null atlas clears the
    // text's pictures.
    std::vector<engine::RawImage*> kept;
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->GetChild(i);
        if (child->gameObject()->name() != EmojiName) continue;
        child->gameObject()->SetActive(false);
        if (auto* image = child->gameObject()->GetComponent<engine::RawImage>()) kept.push_back(image);
    }
    if (!emojiAtlas) return;
    for (size_t i = 0; i < emojiItemList.size(); ++i) {
        const EmojiItem& item = emojiItemList[i];
        const size_t v = static_cast<size_t>(VertexOf(item.pos));
        // Items come in text order, so the first one past the shown text ends the placement and
        // the later ones stay hidden.
        if (v >= vertexList.size()) break;
        if (i > 0 && IsOutTextArea(emojiItemList[i - 1].pos, item.pos)) break;
        // With three kept images and five items, the first three are reused and two are created.
        engine::RawImage* image = i < kept.size() ? kept[i] : NewEmojiRwaImage(emojiAtlas);
        image->gameObject()->SetActive(true);
        image->SetTexture(emojiAtlas);
        image->rectTransform()->SetLocalPosition(vertexList[v].position);
        image->SetUvRect(item.atlasRect);
    }
}

engine::Routine EmojiEffect::PrintVertexList() {
    // Debug aid: after one frame it puts a 1x1 red dot on each vertex. The dots are named by
    // index, so the emoji placement does not hide or reuse them.
    co_await engine::NextFrame();
    for (size_t i = 0; i < vertexList.size(); ++i) {
        auto* image = UiChildImage(std::to_string(i), transform());
        image->SetColor(engine::Color::red());
        image->rectTransform()->SetSizeDelta({1.0f, 1.0f});
        image->rectTransform()->SetLocalPosition(vertexList[i].position);
        const glm::vec3 p = vertexList[i].position;
        engine::Log("before:(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
    }
}
