#pragma once
// A text label on the bitmap font: rich-text tags, alignment, wrapping, best fit, and exact preferred
// sizes. Its mesh has one quad (four vertices, six in the triangle stream) per character of the shown
// text, spaces included; text effects read and recolour it through textInfo() or a mesh modifier.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// Per-character data of the last build, laid out like the rich-text package's: character i owns
// vertices vertexIndex .. vertexIndex + 3 (bottom-left, top-left, top-right, bottom-right).
struct TextCharacterInfo {
    char32_t character = 0;
    bool isVisible = false;
    int materialReferenceIndex = 0;
    int vertexIndex = 0;
    int lineNumber = 0;
    glm::vec2 bottomLeft{0.0f};
    glm::vec2 topRight{0.0f};
    float pointSize = 0.0f;
};

struct TextMaterialMesh {
    std::vector<glm::vec3> vertices;
    std::vector<Color32> colors32;
};

struct TextInfo {
    int characterCount = 0;
    int lineCount = 0;
    std::vector<TextCharacterInfo> characterInfo;
    std::vector<TextMaterialMesh> meshInfo;  // one: the bitmap font is the only material
};

struct VertexGradient {
    Color topLeft = Color::white();
    Color topRight = Color::white();
    Color bottomLeft = Color::white();
    Color bottomRight = Color::white();
};

class Text : public Graphic, public ILayoutElement {
public:
    ILayoutElement* AsLayoutElement() override { return this; }

    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    HorizontalWrapMode horizontalOverflow() const { return hOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return vOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return bestMin_; }
    int resizeTextMaxSize() const { return bestMax_; }
    void SetResizeTextRange(int minSize, int maxSize);

    // Corner colours multiplied into each character quad (the rich-text package's colour gradient).
    bool enableVertexGradient() const { return gradientOn_; }
    void SetEnableVertexGradient(bool on);
    const VertexGradient& colorGradient() const { return gradient_; }
    void SetColorGradient(const VertexGradient& g);

    // The text as shown: tags removed.
    std::string displayedText() const;
    // Width of the widest line without wrapping, and height of the lines wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    // The font size used by the last build (differs from fontSize under best fit).
    float cachedFontSize() const { return usedSize_; }

    // Rebuilds at once and returns the per-character data and colour buffer of the result.
    void ForceMeshUpdate();
    const TextInfo& textInfo();
    TextInfo& mutableTextInfo() { return info_; }
    // Pushes textInfo().meshInfo[0].colors32 into the mesh without rebuilding it.
    void UpdateVertexData();

    Texture2D* mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    float ChooseSize(float width, float height) const;

    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    HorizontalWrapMode hOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestMin_ = 10;
    int bestMax_ = 40;
    bool gradientOn_ = false;
    VertexGradient gradient_;
    float usedSize_ = 14.0f;
    TextInfo info_;
    std::shared_ptr<Texture2D> atlas_;
};

}  // namespace engine
