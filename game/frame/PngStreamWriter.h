#pragma once
// A PNG of an RGBA texture encoded a few rows at a time, so a picture can be written over several frames
// without one frame paying for the whole compression.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Texture2D;
}

class PngStreamWriter {
public:
    explicit PngStreamWriter(std::shared_ptr<const engine::Texture2D> pTexture);
    ~PngStreamWriter();
    PngStreamWriter(const PngStreamWriter&) = delete;
    PngStreamWriter& operator=(const PngStreamWriter&) = delete;

    // Compresses up to pRows more rows; true once the whole file is ready (or the encoding failed).
    bool Step(int pRows);
    bool Failed() const { return m_Failed; }
    // The finished file.
    const std::vector<uint8_t>& Bytes() const { return m_File; }

private:
    void Finish();

    struct Stream;
    std::unique_ptr<Stream> m_Stream;
    std::shared_ptr<const engine::Texture2D> m_Texture;
    std::vector<uint8_t> m_Compressed;
    std::vector<uint8_t> m_File;
    int m_NextRow = 0;
    bool m_Done = false;
    bool m_Failed = false;
};
