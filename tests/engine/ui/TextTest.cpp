/*
 * Checks text measuring, line breaking and mesh building, with expected values that follow from
 * the bitmap font's advances. Label creates a text on the fixture's canvas; a test then changes
 * its settings and reads back widths, character records or mesh vertices. Layout data and mesh
 * share one numbering: a character has four vertices and six indices, and its vertexIndex points
 * at the first vertex. Colour edits go from the text info to the mesh through UpdateVertexData,
 * while geometry edits go through a mesh modifier during a rebuild.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture2D.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class TextTest : public uitest::UiFixture {
protected:
    // ui::Text is the builder that makes the object, engine::Text the component on it.
    engine::Text* Label(const std::string& s, int size, float width = 400, float height = 100) {
        ui::Node n = Put(ui::Text("Label", s, size).Size(width, height));
        auto* t = n.Get<engine::Text>();
        t->SetAlignment(TextAnchor::UpperLeft);
        return t;
    }
};

// The codes 32 to 126 make up the 95 glyphs. The Chinese character lies outside that range and
// advances a full em, and a line break advances nothing.
TEST(BitmapFontTest, EveryPrintableAsciiGlyphIsWellFormed) {
    EXPECT_EQ(BitmapFont::GlyphCount(), 95);
    for (char32_t c = 32; c < 127; ++c) EXPECT_GT(BitmapFont::Advance(c), 0.0f) << static_cast<char>(c);
    EXPECT_FLOAT_EQ(BitmapFont::Advance(U'已'), 1.0f);
    EXPECT_FLOAT_EQ(BitmapFont::Advance(U'\n'), 0.0f);
    const auto atlas = BitmapFont::Atlas();
    EXPECT_EQ(atlas->height(), BitmapFont::kCellRows);
}

struct WidthCase {
    const char* text;
    int size;
    float width;
};

TEST_F(TextTest, PreferredWidthIsExact) {
    // Advances are (glyph width + 1) tenths of the size: H 0.6, i 0.2, a b c d 0.5, space 0.3, CJK 1.
    const WidthCase cases[] = {
        {"Hi", 20, 16.0f},
        {"<size=50>已售</size>", 30, 100.0f},
        {"<color=#E76A59>ab</color>", 10, 10.0f},
        {"a\nbcd", 10, 15.0f},
        {"ab  ", 10, 10.0f},  // trailing spaces do not count
        {"a <b>b</b>", 10, 13.0f},
        {"", 30, 0.0f},
    };
    // The width is that of the widest line: for "a\nbcd" it is bcd, 3 x 0.5 x 10 = 15. The size
    // tag replaces the label's 30, so two CJK characters give 2 x 1 x 50 = 100. Bold adds no
    // width: 0.5 + 0.3 + 0.5 at size 10 is 13.
    for (const auto& c : cases) {
        engine::Text* t = Label(c.text, c.size);
        EXPECT_FLOAT_EQ(t->preferredWidth(), c.width) << c.text;
    }
}

// A known tag is taken out of the shown text, while an unknown one stays as characters. Switching
// rich text off on a live label brings the known tags back.
TEST_F(TextTest, UnknownTagsShowAsWritten) {
    engine::Text* t = Label("<wave>x</wave>", 10);
    EXPECT_EQ(t->displayedText(), "<wave>x</wave>");
    engine::Text* plain = Label("<b>x</b>", 10);
    EXPECT_EQ(plain->displayedText(), "x");
    plain->SetSupportRichText(false);
    EXPECT_EQ(plain->displayedText(), "<b>x</b>");
}

TEST_F(TextTest, WrapsAtSpacesAndReportsThePreferredHeight) {
    // aaa is 15 wide; the space and bbb would make it 33, past the width of 20, so the line breaks
    // at the space.
    engine::Text* t = Label("aaa bbb", 10, 20, 100);
    t->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    // Two lines of 10 * 1.15.
    EXPECT_FLOAT_EQ(t->preferredHeight(), 23.0f);
    EXPECT_EQ(t->textInfo().lineCount, 2);
    // The wider rectangle alone must cause a new layout, now with one line of 10 * 1.15.
    t->rectTransform()->SetSizeDelta({400, 100});
    EXPECT_FLOAT_EQ(t->preferredHeight(), 11.5f);
}

TEST_F(TextTest, OneQuadPerShownCharacterWithColourBuffers) {
    engine::Text* t = Label("<color=#FF0000>r</color>g h", 10);
    t->SetColor(Color::white());
    const TextInfo& info = t->textInfo();
    // The four are r, g, the space and h. The space keeps a quad although it is not visible, which
    // makes 4 x 4 vertices and 4 x 6 indices and puts character 2 at vertex 8.
    ASSERT_EQ(info.characterCount, 4);
    ASSERT_EQ(info.meshInfo.size(), 1u);
    EXPECT_EQ(info.meshInfo[0].colors32.size(), 16u);
    EXPECT_EQ(t->mesh().vertices.size(), 16u);
    EXPECT_EQ(t->mesh().indices.size(), 24u);
    EXPECT_EQ(info.characterInfo[2].vertexIndex, 8);
    EXPECT_FALSE(info.characterInfo[2].isVisible);  // the space
    EXPECT_EQ(info.meshInfo[0].colors32[0], Color32(255, 0, 0, 255));
    // Vertex 4 is the first corner of g, past the closing tag, so it has the label's own white.
    EXPECT_EQ(info.meshInfo[0].colors32[4], Color32(255, 255, 255, 255));

    // A colour-only update reaches the mesh without a rebuild.
    t->mutableTextInfo().meshInfo[0].colors32[4] = Color32(0, 0, 255, 255);
    t->UpdateVertexData();
    EXPECT_EQ(t->mesh().vertices[4].color, Color32(0, 0, 255, 255));
}

// Keeps the first `shown` characters, six stream vertices each, like a typewriter.
class Typewriter : public Component, public IMeshModifier {
public:
    // At 0 nothing is shown. This is a plain field, so after changing it the caller has to mark
    // the vertices dirty to get a new mesh.
    int shown = 0;
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        // The minimum stops resize from padding the stream with blank vertices when shown exceeds
        // the text.
        stream.resize(std::min(stream.size(), static_cast<size_t>(shown) * 6));
        // Without the clear, the cut stream would be added to the full mesh already in vh.
        vh.Clear();
        vh.AddUIVertexTriangleStream(stream);
    }
};

TEST_F(TextTest, MeshModifiersRunAfterEachRebuild) {
    engine::Text* t = Label("abcd", 10);
    auto* tw = t->gameObject()->AddComponent<Typewriter>();
    tw->shown = 2;
    t->SetVerticesDirty();
    h.Step();
    EXPECT_EQ(t->mesh().indices.size(), 12u);
    // Going up from 2 to 3 proves that the modifier gets the full mesh again: from its own cut
    // result it could not reach 18 indices.
    tw->shown = 3;
    t->SetVerticesDirty();
    h.Step();
    EXPECT_EQ(t->mesh().indices.size(), 18u);
}

TEST_F(TextTest, AlignmentCentresLines) {
    engine::Text* t = Label("ab", 10, 100, 40);
    t->SetAlignment(TextAnchor::MiddleCenter);
    const auto& v = t->mesh().vertices;
    // Width 10 centred in 100: from -5 to 5; the glyph box (1 em) centred in the 1.15 em line.
    EXPECT_FLOAT_EQ(v[0].position.x, -5.0f);
    // Vertex 6 is the third corner of the second quad, on the right edge of b.
    EXPECT_FLOAT_EQ(v[6].position.x, 5.0f);
    EXPECT_NEAR(v[1].position.y - v[0].position.y, 10.0f, 1e-4f);
    EXPECT_NEAR((v[1].position.y + v[0].position.y) * 0.5f, 0.0f, 1e-4f);
}

TEST_F(TextTest, BrokenUtf8BecomesBoxesNotACrash) {
    engine::Text* t = Label(std::string("a\xff\xc3(b"), 10);
    // 0xFF can start no UTF-8 sequence, and 0xC3 needs a continuation byte, which the bracket is
    // not. Both become a box one em wide, 10 units, and the bracket survives as itself.
    EXPECT_EQ(t->textInfo().characterCount, 5);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 5.0f + 10.0f + 10.0f + 4.0f + 5.0f);
}

TEST_F(TextTest, BestFitShrinksToTheRectangle) {
    // At size 10 the text is 46 wide, at 11 it would be 50.6. The height does not decide, as a
    // line at size 10 takes 11.5 of the 20.
    engine::Text* t = Label("abcdefghij", 40, 50, 20);
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextRange(4, 40);
    t->ForceMeshUpdate();
    // 4.6 em of letters (i is 0.2, j 0.4, the rest 0.5) must fit 50 units: the largest whole size is 10.
    EXPECT_FLOAT_EQ(t->cachedFontSize(), 10.0f);
}

}  // namespace
