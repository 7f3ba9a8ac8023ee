/*
 * Encodes an RGBA32 texture as a PNG in slices, so the work can be spread over several calls. Each
 * Step feeds some rows into a single deflate stream that stays open between calls, and the
 * compressed bytes gather in m_Compressed. After the last row, Finish wraps them in the PNG
 * signature and chunks.
 */
#include "game/frame/PngStreamWriter.h"

#include <zlib.h>

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kBitDepth = 8;
constexpr int kColourTypeRgba = 6;

// PNG integers are big-endian: 0x01020304 is written as 01 02 03 04.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    // The checksum starts here because it covers the type and the data but not the length, while
    // the length counts the data alone.
    const size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

struct PngStreamWriter::Stream {
    z_stream z{};
    // True while deflateEnd is still owed.
    bool open = false;
};

PngStreamWriter::PngStreamWriter(std::shared_ptr<const engine::Texture2D> pTexture)
    : m_Stream(std::make_unique<Stream>()), m_Texture(std::move(pTexture)) {
    // The order matters: the null test guards the later ones, and deflateInit comes last so a
    // rejected texture never opens a stream. Failure also sets m_Done, so Step returns true at
    // once without touching the texture.
    if (!m_Texture || m_Texture->width() == 0 || m_Texture->format() != engine::TextureFormat::RGBA32 ||
        deflateInit(&m_Stream->z, Z_DEFAULT_COMPRESSION) != Z_OK) {
        m_Failed = m_Done = true;
        return;
    }
    m_Stream->open = true;
}

PngStreamWriter::~PngStreamWriter() {
    // Frees the stream when the writer is dropped before its last row or after a compression
    // error.
    if (m_Stream && m_Stream->open) deflateEnd(&m_Stream->z);
}

bool PngStreamWriter::Step(int pRows) {
    if (m_Done) return true;
    const int width = m_Texture->width(), height = m_Texture->height();
    const auto& raw = m_Texture->raw();
    // Four bytes per pixel plus the leading filter byte.
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4 + 1);
    std::array<uint8_t, 16384> buffer{};
    // For a texture 2 wide and 4 high, the first PNG row starts at byte 3 * 2 * 4 = 24. m_NextRow
    // carries over to the next call.
    for (int n = 0; n < pRows && m_NextRow < height; ++n, ++m_NextRow) {
        // The texture's first row is the bottom one; a PNG starts at the top. Filter byte 0: none.
        const size_t source = static_cast<size_t>(height - 1 - m_NextRow) * static_cast<size_t>(width) * 4;
        row[0] = 0;
        std::copy(raw.begin() + static_cast<std::ptrdiff_t>(source),
                  raw.begin() + static_cast<std::ptrdiff_t>(source + static_cast<size_t>(width) * 4), row.begin() + 1);
        // Only the last row may finish the stream; finishing sooner would close it to the rows
        // that follow.
        const bool last = m_NextRow == height - 1;
        z_stream& z = m_Stream->z;
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        int result = Z_OK;
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            if (result == Z_STREAM_ERROR) {
                engine::LogError("PngStreamWriter -> 压缩失败");
                m_Failed = m_Done = true;
                return true;
            }
            // A full buffer may mean more output is waiting, so the loop runs again; the last row
            // also repeats until zlib reports the stream's end. A repeat that finds nothing left
            // returns Z_BUF_ERROR, which is harmless here, so only Z_STREAM_ERROR counts as
            // failure.
            m_Compressed.insert(m_Compressed.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
        } while (z.avail_out == 0 || (last && result != Z_STREAM_END));
    }
    if (m_NextRow >= height) Finish();
    return m_Done;
}

void PngStreamWriter::Finish() {
    deflateEnd(&m_Stream->z);
    // Keeps the destructor from ending the stream a second time.
    m_Stream->open = false;
    m_File.assign(kSignature.begin(), kSignature.end());
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(m_Texture->width()));
    PutU32(header, static_cast<uint32_t>(m_Texture->height()));
    // The three zeros are the compression method, the filter method and no interlacing, which
    // bring the header to its required 13 bytes.
    header.insert(header.end(), {static_cast<uint8_t>(kBitDepth), static_cast<uint8_t>(kColourTypeRgba), 0, 0, 0});
    PutChunk(m_File, "IHDR", header);
    PutChunk(m_File, "IDAT", m_Compressed);
    PutChunk(m_File, "IEND", {});
    m_Compressed.clear();
    m_Done = true;
}
