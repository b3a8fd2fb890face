/*
 * Keeps an image as one array of 4-byte pixels, bottom row first, and converts it to and from
 * float colours, render texture pixels and PNG bytes. The index arithmetic relies on the array
 * holding exactly width x height x 4 bytes, so size and pixels are replaced together. Calls that
 * replace the image raise the revision themselves; SetPixel, SetPixels and ReadPixels do not, and
 * need an Apply afterwards for the renderer to take up the change. Loading and encoding both turn
 * the rows over, since files start at the top.
 */
#include "platform/engine/render/Texture2D.h"

#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Sprite.h"
#include "platform/log/Log.h"

#include <stb/stb_image.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Zero is allowed, which makes an empty texture a valid state that the other methods have to
// expect. At the upper limit the pixels take 8192 x 8192 x 4 = 268435456 bytes.
bool SizeAllowed(int width, int height) {
    return width >= 0 && height >= 0 && width <= Texture2D::kMaxSize && height <= Texture2D::kMaxSize;
}

std::size_t ByteCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Where the pixel (x, y), inside an image of the given width, starts among its 4-byte pixels.
std::size_t ByteOffset(int x, int y, int width) {
    // For (3, 2) in an image 10 wide: (2 x 10 + 3) x 4 = 92. There is no range check here; callers
    // clamp or reject first.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

// Copies rows of 4-byte pixels, turning the image upside down (files store the top row first, the
// texture the bottom row).
void CopyFlipped(const std::uint8_t* from, std::uint8_t* to, int width, int height) {
    // Turning over twice gives the original, so the same function serves loading and encoding. The
    // two buffers must not overlap, because row 0 is written to the last row before that one has
    // been read.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::memcpy(to + static_cast<std::size_t>(height - 1 - y) * row,
                    from + static_cast<std::size_t>(y) * row, row);
    }
}

void AppendBigEndian(std::vector<std::uint8_t>& file, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        file.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// A chunk of a PNG file: its length, type, data and the CRC of its type and data.
void AppendChunk(std::vector<std::uint8_t>& file, const char* type, const std::uint8_t* data,
                 std::size_t size) {
    AppendBigEndian(file, static_cast<std::uint32_t>(size));
    // The CRC leaves out the length field, so its start is marked after the length is written; the
    // 4 added to the size below covers the type.
    const std::size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data, data + size);
    AppendBigEndian(file, static_cast<std::uint32_t>(crc32_z(0, file.data() + start, size + 4)));
}

// A PNG file of 8-bit RGBA rows, the top row first. Each row is filtered by its left neighbour (each
// byte less the one a pixel before), which turns the flat and gradual colours of drawn pictures into
// runs, and zlib then compresses it as runs: many times faster than a search for repeated strings, at
// a like size for such pictures. Empty when zlib fails.
std::vector<std::uint8_t> EncodePng(const std::uint8_t* rows, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Each row has one extra byte in front for its filter number.
    std::vector<std::uint8_t> filtered((row + 1) * static_cast<std::size_t>(height));
    std::uint8_t* out = filtered.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = rows + static_cast<std::size_t>(y) * row;
        *out++ = 1; // the filter "Sub"
        // The first pixel has no left neighbour, which the filter counts as zero, so its bytes go
        // in unchanged.
        std::memcpy(out, in, std::min<std::size_t>(4, row));
        for (std::size_t i = 4; i < row; ++i) {
            // The difference wraps modulo 256, and a reader adds it back the same way: 10 after
            // 250 is stored as 16, and 250 + 16 wraps to 10.
            out[i] = static_cast<std::uint8_t>(in[i] - in[i - 4]);
        }
        out += row;
    }

    // Zeroed allocator fields make zlib use its own default allocation.
    z_stream stream{};
    // Window bits of 15 keep the zlib header and checksum around the data, which PNG requires; a
    // negative value would leave them out.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
        return {};
    }
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH has room to
    // complete and no output loop is needed.
    std::vector<std::uint8_t> compressed(deflateBound(&stream, static_cast<uLong>(filtered.size())));
    stream.next_in = filtered.data();
    stream.avail_in = static_cast<uInt>(filtered.size());
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    // total_out is read before deflateEnd, and the stream is ended before the result is tested so
    // that its memory is released on failure too.
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    if (!finished) {
        return {};
    }

    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> file(std::begin(signature), std::end(signature));
    // Besides the compressed data the file takes 57 bytes: 8 of signature, 25 of IHDR, and 12 each
    // for the framing of IDAT and IEND. The 64 covers them without a reallocation.
    file.reserve(compressed.size() + 64);
    std::vector<std::uint8_t> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, RGBA, deflate, adaptive filtering, no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    AppendChunk(file, "IHDR", header.data(), header.size());
    AppendChunk(file, "IDAT", compressed.data(), compressed.size());
    AppendChunk(file, "IEND", nullptr, 0);
    return file;
}

} // namespace

Texture2D::Texture2D() = default;

Texture2D::Texture2D(int width, int height) {
    Reinitialize(width, height);
}

Texture2D::Texture2D(int width, int height, const Color& fill) {
    // Reinitialize refuses the same sizes, so calling it here only logs the error and leaves the
    // texture empty.
    if (!SizeAllowed(width, height)) {
        Reinitialize(width, height);
        return;
    }
    _width = width;
    _height = height;
    const std::uint8_t pixel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    // One row is built pixel by pixel and then appended height times, into memory reserved
    // beforehand.
    std::vector<std::uint8_t> row(ByteCount(width, 1));
    for (std::size_t at = 0; at < row.size(); at += 4) {
        std::copy(pixel, pixel + 4, row.begin() + static_cast<std::ptrdiff_t>(at));
    }
    _pixels.reserve(ByteCount(width, height));
    for (int y = 0; y < height; ++y) {
        _pixels.insert(_pixels.end(), row.begin(), row.end());
    }
    ++_revision;
}

Texture2D::~Texture2D() = default;

bool Texture2D::Reinitialize(int width, int height) {
    if (!SizeAllowed(width, height)) {
        Log::Error(Log::Format("Texture {0} cannot be {1} x {2} pixels: each side must be 0 to {3}", name(),
                               width, height, kMaxSize));
        return false;
    }
    _width = width;
    _height = height;
    // The old pixels are not carried over, even where the two sizes overlap.
    _pixels.assign(ByteCount(_width, _height), 0);
    ++_revision;
    return true;
}

Color Texture2D::GetPixel(int x, int y) const {
    // This must come before the clamps, whose upper bound would be -1 for an empty image.
    if (_width == 0 || _height == 0) {
        return Color::clear();
    }
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const std::size_t at = ByteOffset(x, y, _width);
    return {_pixels[at] / 255.0f, _pixels[at + 1] / 255.0f, _pixels[at + 2] / 255.0f,
            _pixels[at + 3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Unlike GetPixel, which clamps, a write outside is dropped; clamping would smear it along the
    // edge. An empty texture rejects every position here.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    const std::size_t at = ByteOffset(x, y, _width);
    _pixels[at] = ToByte(color.r);
    _pixels[at + 1] = ToByte(color.g);
    _pixels[at + 2] = ToByte(color.b);
    _pixels[at + 3] = ToByte(color.a);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    for (std::size_t at = 0; at < _pixels.size(); at += 4) {
        colors.emplace_back(_pixels[at] / 255.0f, _pixels[at + 1] / 255.0f, _pixels[at + 2] / 255.0f,
                            _pixels[at + 3] / 255.0f);
    }
    return colors;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    // The count is compared in bytes, four to a colour, and a mismatch changes nothing.
    if (colors.size() * 4 != _pixels.size()) {
        Log::Error(Log::Format("Texture {0} has {1} pixels; SetPixels was given {2} colours", name(),
                               _pixels.size() / 4, colors.size()));
        return;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        _pixels[i * 4] = ToByte(colors[i].r);
        _pixels[i * 4 + 1] = ToByte(colors[i].g);
        _pixels[i * 4 + 2] = ToByte(colors[i].b);
        _pixels[i * 4 + 3] = ToByte(colors[i].a);
    }
}

void Texture2D::ReadPixels(const ScreenRect& source, int destX, int destY) {
    const RenderTexture* from = RenderTexture::active();
    if (from == nullptr) {
        Log::Error(
            Log::Format("Texture {0}: ReadPixels needs an active render texture to read from", name()));
        return;
    }
    // The corner is rounded down and the size to the nearest, so x = -0.5 starts at column -1,
    // which the range test below then skips.
    const int left = static_cast<int>(std::floor(source.x));
    const int bottom = static_cast<int>(std::floor(source.y));
    const int width = static_cast<int>(std::lround(source.width));
    const int height = static_cast<int>(std::lround(source.height));
    for (int row = 0; row < height; ++row) {
        const int fromY = bottom + row;
        const int toY = destY + row;
        // Source and destination are tested together, so a pixel outside either image is skipped
        // while the rest keep their places relative to each other.
        if (fromY < 0 || fromY >= from->height() || toY < 0 || toY >= _height) {
            continue;
        }
        for (int column = 0; column < width; ++column) {
            const int fromX = left + column;
            const int toX = destX + column;
            if (fromX < 0 || fromX >= from->width() || toX < 0 || toX >= _width) {
                continue;
            }
            std::memcpy(&_pixels[ByteOffset(toX, toY, _width)],
                        &from->pixels()[ByteOffset(fromX, fromY, from->width())], 4);
        }
    }
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> data, std::string* error) {
    const auto fail = [error](std::string reason) {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return false;
    };
    // stb_image takes the length as an int, so a larger size has to be refused before the cast.
    if (data.empty() || data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return fail(data.empty() ? "the file is empty" : "the file is too large");
    }
    const int length = static_cast<int>(data.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Only the header is read here, so an oversized image is refused before memory for its pixels
    // is allocated.
    if (stbi_info_from_memory(data.data(), length, &width, &height, &channels) == 0) {
        return fail(std::string("not a readable image (") + stbi_failure_reason() + ")");
    }
    if (width > kMaxSize || height > kMaxSize) {
        return fail(Log::Format("{0} x {1} pixels is larger than {2} a side", width, height, kMaxSize));
    }
    // The final 4 asks for RGBA whatever the file holds; channels still reports the file's own
    // count and is not used further.
    stbi_uc* decoded = stbi_load_from_memory(data.data(), length, &width, &height, &channels, 4);
    if (decoded == nullptr) {
        return fail(std::string("the image cannot be decoded (") + stbi_failure_reason() + ")");
    }
    // The members are touched only from here on, after every failure has returned, which is what
    // leaves the texture as it was when loading fails.
    _width = width;
    _height = height;
    _pixels.assign(ByteCount(width, height), 0);
    CopyFlipped(decoded, _pixels.data(), width, height);
    stbi_image_free(decoded);
    _missing = false;
    ++_revision;
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    // PNG does not permit a side of zero, so an empty texture gives no bytes and logs no error.
    if (_width == 0 || _height == 0) {
        return {};
    }
    std::vector<std::uint8_t> topFirst(_pixels.size());
    CopyFlipped(_pixels.data(), topFirst.data(), _width, _height);
    std::vector<std::uint8_t> file = EncodePng(topFirst.data(), _width, _height);
    if (file.empty()) {
        Log::Error(Log::Format("Texture {0} could not be encoded as PNG", name()));
    }
    return file;
}

std::unique_ptr<Texture2D> Texture2D::MakeMissing() {
    constexpr int size = 8;
    auto texture = std::make_unique<Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            texture->SetPixel(x, y,
                              ((x / 2) + (y / 2)) % 2 == 0 ? Color(1.0f, 0.0f, 1.0f, 1.0f) : Color::black());
        }
    }
    texture->_missing = true;
    return texture;
}

Sprite& Texture2D::wholeSprite() {
    if (!_wholeSprite) {
        // The rect is left empty so that the sprite follows the texture's size if it changes
        // later. The texture owns this sprite, so it is given an empty asset reference and finds
        // its image through _ownerTexture.
        _wholeSprite = std::make_unique<Sprite>(AssetRef<Texture2D>(), Sprite::PixelRect{});
        _wholeSprite->_ownerTexture = Ref<Texture2D>(this);
        _wholeSprite->SetName(name());
        _wholeSprite->MakePartOf(*this);
    }
    return *_wholeSprite;
}

Asset* Texture2D::PartOfType(std::type_index type) {
    // The match is exact: asking for Asset or any type other than Sprite gives null, and no sprite
    // is made.
    return type == std::type_index(typeid(Sprite)) ? &wholeSprite() : nullptr;
}

} // namespace Engine
