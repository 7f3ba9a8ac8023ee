#pragma once
// A picture in memory: RGBA (4 bytes a texel) or one 8-bit channel. Row 0 is the bottom row, like the
// screen. There is no graphics memory: pixels set are visible at once and Apply only counts updates.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Device.h"
#include "engine/core/Resources.h"
#include "engine/render/Color.h"

namespace engine {

enum class TextureFormat { RGBA32, R8 };
enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

class Texture2D : public Asset {
public:
    Texture2D() : Texture2D(0, 0) {}
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int channels() const { return format_ == TextureFormat::R8 ? 1 : 4; }
    size_t texelCount() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }

    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

    // Coordinates outside the picture follow the wrap mode. A one-channel texel v reads as (v, v, v, 1);
    // writing one keeps the red channel.
    Color GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }
    // Inline: whole pictures are read and written a texel at a time.
    Color32 GetPixel32(int x, int y) const {
        if (width_ == 0 || height_ == 0) return {0, 0, 0, 0};
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(width_)) x = Wrap(x, width_);
        if (static_cast<unsigned>(y) >= static_cast<unsigned>(height_)) y = Wrap(y, height_);
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
        if (format_ == TextureFormat::R8) {
            const uint8_t v = data_[i];
            return {v, v, v, 255};
        }
        const uint8_t* p = &data_[i * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Writes outside the picture are ignored.
    void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, c.ToColor32()); }
    void SetPixel32(int x, int y, const Color32& c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
        if (format_ == TextureFormat::R8) {
            data_[i] = c.r;
            return;
        }
        uint8_t* p = &data_[i * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    std::vector<Color32> GetPixels32() const;
    std::vector<Color> GetPixels() const;
    // A buffer of another size than width x height is refused with a log line.
    bool SetPixels32(std::span<const Color32> pixels);
    bool SetPixels(std::span<const Color> pixels);
    void Fill(const Color32& c);

    // Nearest texel at (u, v) in 0..1 across the picture (texel centres at (i + 0.5) / size).
    Color32 SamplePoint(float u, float v) const;
    Color GetPixelBilinear(float u, float v) const;

    // Changes size (and format); the content becomes transparent black.
    void Reinitialize(int width, int height);
    void Reinitialize(int width, int height, TextureFormat format);

    // Copies pixels from RenderTexture::active() (the screen when none is active) into this texture with
    // `source`'s bottom left at (destX, destY); parts outside either picture are skipped.
    void ReadPixels(const Rect& source, int destX, int destY);

    void Apply() { ++updateCount_; }
    uint64_t updateCount() const { return updateCount_; }

    // PNG through libpng; a one-channel texture is written as grey.
    std::vector<uint8_t> EncodeToPNG() const;
    // JPEG through libjpeg-turbo (quality 1..100; RGBA only, alpha dropped): the live picture, fast to
    // make and small to send. Empty with a log line when it fails.
    std::vector<uint8_t> EncodeToJPG(int quality = 80) const;
    // Takes the size of the picture. A one-channel texture keeps one channel (the grey level), any other
    // becomes RGBA. Bytes that do not decode leave the texture unchanged and return false.
    bool LoadImage(std::span<const uint8_t> bytes);

    // Raw texels, rows bottom up, `channels()` bytes each. Painting and the rasteriser work on these.
    std::vector<uint8_t>& raw() { return data_; }
    const std::vector<uint8_t>& raw() const { return data_; }

private:
    int Wrap(int v, int size) const;

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    std::vector<uint8_t> data_;
    uint64_t updateCount_ = 0;
};

}  // namespace engine
