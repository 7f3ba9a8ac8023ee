/*
 * Holds pixels as packed bytes, one per texel for R8 and four for RGBA32, bottom row first, and
 * samples, copies, encodes and decodes them. The float and Color32 accessors share one path, with
 * SetPixels and GetPixels converting around the 32-bit versions. ReadPixels brings in what a
 * render target holds, and the PNG and JPEG methods flip rows on the way, since those formats
 * start at the top. Failures come back as false or an empty vector.
 */
#include "engine/render/Texture2D.h"

#include <turbojpeg.h>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format) {
    Reinitialize(width, height, format);
}

void Texture2D::Reinitialize(int width, int height) {
    Reinitialize(width, height, format_);
}

void Texture2D::Reinitialize(int width, int height, TextureFormat format) {
    // Size and format are stored first because the buffer length is worked out from them. Negative
    // sides become 0, which gives an empty texture; old pixels are dropped and every byte starts
    // at 0.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    format_ = format;
    data_.assign(texelCount() * static_cast<size_t>(channels()), 0);
}

// Brings an index into 0..size-1. Clamp holds it at the edge; otherwise it repeats: with size 4, 5
// becomes 1, and -1 % 4 stays -1 in C++, so adding the size gives 3. The size must be at least 1,
// as a remainder by zero is undefined.
int Texture2D::Wrap(int v, int size) const {
    if (wrapMode == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
    const int m = v % size;
    return m < 0 ? m + size : m;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(texelCount());
    if (format_ == TextureFormat::R8) {
        for (size_t i = 0; i < out.size(); ++i) out[i] = {data_[i], data_[i], data_[i], 255};
    } else if (!out.empty()) {
        // The plain copy relies on Color32 being four bytes in the r, g, b, a order that Fill
        // writes.
        std::memcpy(out.data(), data_.data(), data_.size());
    }
    return out;
}

std::vector<Color> Texture2D::GetPixels() const {
    const auto px = GetPixels32();
    return {px.begin(), px.end()};
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    // A wrong count is refused before anything is written, so the texture keeps its pixels and the
    // copy below cannot run past either buffer.
    if (pixels.size() != texelCount()) {
        LogError("Texture2D -> SetPixels32: " + std::to_string(pixels.size()) + " pixels for a texture of " +
                 std::to_string(texelCount()));
        return false;
    }
    if (format_ == TextureFormat::R8) {
        // A one-channel texture keeps red only; green, blue and alpha are lost.
        for (size_t i = 0; i < pixels.size(); ++i) data_[i] = pixels[i].r;
    } else if (!pixels.empty()) {
        std::memcpy(data_.data(), pixels.data(), data_.size());
    }
    return true;
}

bool Texture2D::SetPixels(std::span<const Color> pixels) {
    std::vector<Color32> px(pixels.size());
    for (size_t i = 0; i < px.size(); ++i) px[i] = pixels[i].ToColor32();
    return SetPixels32(px);
}

void Texture2D::Fill(const Color32& c) {
    if (format_ == TextureFormat::R8) {
        std::fill(data_.begin(), data_.end(), c.r);
        return;
    }
    for (size_t i = 0; i < data_.size(); i += 4) {
        data_[i] = c.r;
        data_[i + 1] = c.g;
        data_[i + 2] = c.b;
        data_[i + 3] = c.a;
    }
}

Color32 Texture2D::SamplePoint(float u, float v) const {
    if (width_ == 0 || height_ == 0) return {0, 0, 0, 0};
    // Rounding down matters below zero: with width 4, u = -0.1 gives -0.4 and so texel -1, where a
    // bare cast would give texel 0.
    return GetPixel32(static_cast<int>(std::floor(u * static_cast<float>(width_))),
                      static_cast<int>(std::floor(v * static_cast<float>(height_))));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0) return Color::clear();
    // Texel centres lie at half steps, hence the 0.5 taken off. With width 4, u = 0.375 gives fx =
    // 1.0, texel 1 alone, while u = 0.5 gives 1.5, an even mix of texels 1 and 2.
    const float fx = u * static_cast<float>(width_) - 0.5f, fy = v * static_cast<float>(height_) - 0.5f;
    const float x0 = std::floor(fx), y0 = std::floor(fy);
    const float tx = fx - x0, ty = fy - y0;
    const int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
    const Color a = GetPixel(ix, iy), b = GetPixel(ix + 1, iy);
    const Color c = GetPixel(ix, iy + 1), d = GetPixel(ix + 1, iy + 1);
    return Color::LerpUnclamped(Color::LerpUnclamped(a, b, tx), Color::LerpUnclamped(c, d, tx), ty);
}

// Copies what the target holds at this moment; no camera is drawn first. Pixels outside either
// picture are skipped and leave the destination as it was: with source.x = -2 and destX = 0, the
// first two columns are passed over and source column 0 lands in column 2.
void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    RenderTexture* rt = RenderTexture::active();
    const Texture2D& src = rt ? rt->color() : Rendering::Get().screenTarget().color();
    const int sx = static_cast<int>(std::lround(source.x)), sy = static_cast<int>(std::lround(source.y));
    const int w = static_cast<int>(std::lround(source.width)),
              h = static_cast<int>(std::lround(source.height));
    for (int y = 0; y < h; ++y) {
        const int ry = sy + y, dy = destY + y;
        if (ry < 0 || ry >= src.height() || dy < 0 || dy >= height_) continue;
        for (int x = 0; x < w; ++x) {
            const int rx = sx + x, dx = destX + x;
            if (rx < 0 || rx >= src.width() || dx < 0 || dx >= width_) continue;
            SetPixel32(dx, dy, src.GetPixel32(rx, ry));
        }
    }
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    if (width_ == 0 || height_ == 0) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = format_ == TextureFormat::R8 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
    // A negative stride tells libpng our first row is the bottom one.
    const png_int_32 stride = -static_cast<png_int_32>(width_ * channels());
    // The first call has no buffer and only finds the size needed; the second writes the picture,
    // and the final resize cuts the vector to the bytes used.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, data_.data(), stride, nullptr)) {
        LogError(std::string("Texture2D -> EncodeToPNG: ") + image.message);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, data_.data(), stride, nullptr)) {
        LogError(std::string("Texture2D -> EncodeToPNG: ") + image.message);
        return {};
    }
    out.resize(size);
    return out;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    // JPEG output is for RGBA32 only; an R8 or empty texture gives an empty result without a log
    // line.
    if (width_ == 0 || height_ == 0 || format_ != TextureFormat::RGBA32) return {};
    tjhandle encoder = tjInitCompress();
    if (!encoder) {
        LogError("Texture2D -> EncodeToJPG: no encoder");
        return {};
    }
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // Our rows run bottom up, as the encoder's bottom-up flag expects.
    const int status = tjCompress2(encoder, data_.data(), width_, 0, height_, TJPF_RGBA, &jpeg, &size, TJSAMP_420,
                                   std::clamp(quality, 1, 100), TJFLAG_BOTTOMUP | TJFLAG_FASTDCT);
    std::vector<uint8_t> out;
    if (status == 0 && jpeg)
        out.assign(jpeg, jpeg + size);
    else
        LogError(std::string("Texture2D -> EncodeToJPG: ") + tjGetErrorStr2(encoder));
    // The encoder allocated this buffer, so its own tjFree must release it, after the bytes are
    // copied out. The handle goes last because the error text above is read from it.
    tjFree(jpeg);
    tjDestroy(encoder);
    return out;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Log(std::string("Texture2D -> LoadImage: not a picture (") + image.message + ")");
        png_image_free(&image);
        return false;
    }
    // Pictures past this size are not something the game ships; refuse rather than allocate gigabytes.
    constexpr png_uint_32 kMaxSide = 8192;
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        Log("Texture2D -> LoadImage: picture size out of range");
        png_image_free(&image);
        return false;
    }
    const TextureFormat fmt = format_ == TextureFormat::R8 ? TextureFormat::R8 : TextureFormat::RGBA32;
    // Setting the format makes libpng convert to it while reading, and PNG_IMAGE_SIZE depends on
    // it, so this must come before the buffer is sized. An R8 texture stays R8.
    image.format = fmt == TextureFormat::R8 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
    const int ch = fmt == TextureFormat::R8 ? 1 : 4;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // As in EncodeToPNG, the negative stride puts the picture's top row last in the buffer.
    const png_int_32 stride = -static_cast<png_int_32>(image.width * static_cast<png_uint_32>(ch));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        Log(std::string("Texture2D -> LoadImage: broken picture (") + image.message + ")");
        png_image_free(&image);
        return false;
    }
    // The members change only once decoding has succeeded, so a failed load leaves the old
    // picture, size and format in place.
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    format_ = fmt;
    data_ = std::move(pixels);
    ++updateCount_;
    return true;
}

}  // namespace engine
