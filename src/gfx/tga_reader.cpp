/*
 * Decodes 32-bit TGA data into a top-down Image. The header is checked first and gives the offset
 * of the pixel data; the size of that data is then weighed against the claimed dimensions before
 * memory is taken. A raw or run-length reader walks the bytes in file order and hands each pixel
 * to a PixelPlacer, which works out its position and counts what is left. That count ends both
 * readers, so bytes after the last pixel are ignored.
 */
#include "gfx/tga_reader.h"

namespace gfx {

namespace {

constexpr std::size_t headerSize = 18;
constexpr std::uint8_t trueColour = 2, runLengthTrueColour = 10;
constexpr std::uint8_t bitsPerPixel = 32;
constexpr std::size_t bytesPerPixel = 4;
constexpr std::uint8_t rightToLeftBit = 0x10, topDownBit = 0x20;
constexpr std::uint8_t runPacketBit = 0x80;
// The seven count bits of a packet hold the count less one, so 0x7F means 128.
constexpr std::size_t maxPacketPixels = 128;

// Low byte first: 0x80, 0x02 gives 640. Reading single bytes works at any alignment.
std::uint16_t little16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

struct TgaHeader {
    std::uint8_t imageType = 0;
    std::uint16_t width = 0, height = 0;
    std::uint8_t descriptor = 0;
    std::size_t pixelOffset = 0;  // past the id field and any colour map
};

bool readHeader(const std::uint8_t* data, std::size_t size, TgaHeader& header) {
    // Must come first, as the fixed offsets below reach up to byte 17.
    if (size < headerSize) return false;
    const std::uint8_t idLength = data[0];
    const std::uint8_t colourMapType = data[1];
    header.imageType = data[2];
    header.width = little16(data + 12);
    header.height = little16(data + 14);
    header.descriptor = data[17];
    if (colourMapType > 1 || data[16] != bitsPerPixel) return false;
    if (header.imageType != trueColour && header.imageType != runLengthTrueColour) return false;
    // A true-colour image may still carry a colour map; it is skipped.
    const std::size_t mapEntryBytes = (data[7] + 7u) / 8u;
    // Entry sizes are rounded up to whole bytes: 256 entries of 15 bits take 256 x 2 = 512 bytes.
    const std::size_t mapBytes = colourMapType ? little16(data + 5) * mapEntryBytes : 0;
    header.pixelOffset = headerSize + idLength + mapBytes;
    // Callers rely on this to subtract the offset from the size without wrapping.
    return header.pixelOffset <= size;
}

std::uint32_t pixelAt(const std::uint8_t* p) {
    // Stored blue, green, red, alpha.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Puts the pixels, in the order the file stores them, where they belong in a
// top-down, left-to-right image.
class PixelPlacer {
public:
    // The image must already be allocated, since its sides set the count, and must outlive the
    // placer.
    PixelPlacer(Image& image, std::uint8_t descriptor)
        : image_(image),
          topDown_((descriptor & topDownBit) != 0),
          rightToLeft_((descriptor & rightToLeftBit) != 0),
          remaining_(std::size_t{image.width} * image.height) {}

    std::size_t remaining() const { return remaining_; }

    // Does no bounds check: call it only while remaining() is above zero. In a 4 x 3 image stored
    // bottom-up and left to right, the first pixel goes to row 2, column 0 and the fifth to row 1,
    // column 0.
    void put(std::uint32_t pixel) {
        const std::uint32_t y = topDown_ ? row_ : image_.height - 1 - row_;
        const std::uint32_t x = rightToLeft_ ? image_.width - 1 - column_ : column_;
        image_.row(y)[x] = pixel;
        --remaining_;
        if (++column_ == image_.width) {
            column_ = 0;
            ++row_;
        }
    }

private:
    Image& image_;
    bool topDown_, rightToLeft_;
    std::size_t remaining_;
    std::uint32_t row_ = 0, column_ = 0;
};

bool readRaw(const std::uint8_t* p, const std::uint8_t* end, PixelPlacer& placer) {
    // Dividing the bytes, rather than multiplying the pixels, cannot overflow; a trailing partial
    // pixel is not counted.
    if (static_cast<std::size_t>(end - p) / bytesPerPixel < placer.remaining()) return false;
    for (; placer.remaining() > 0; p += bytesPerPixel) placer.put(pixelAt(p));
    return true;
}

// Packets may run on past the end of a row; none may run past the image.
bool readRunLength(const std::uint8_t* p, const std::uint8_t* end, PixelPlacer& placer) {
    while (placer.remaining() > 0) {
        if (p == end) return false;
        const std::uint8_t packet = *p++;
        // 0x83 is a run of 4 pixels followed by one 4-byte value; 0x03 is 4 separate pixels in 16
        // bytes.
        const std::size_t count = (packet & 0x7Fu) + 1u;
        const bool run = (packet & runPacketBit) != 0;
        const std::size_t bytes = run ? bytesPerPixel : count * bytesPerPixel;
        // Both limits are tested before the packet's first pixel is placed, as put and pixelAt
        // check neither.
        if (count > placer.remaining() || static_cast<std::size_t>(end - p) < bytes) return false;
        for (std::size_t i = 0; i < count; ++i) {
            placer.put(pixelAt(run ? p : p + i * bytesPerPixel));
        }
        p += bytes;
    }
    return true;
}

// The fewest bytes that could hold the pixels; a header that claims more
// pixels than the data can carry is refused before anything is allocated.
std::size_t leastPixelBytes(const TgaHeader& header) {
    const std::size_t pixels = std::size_t{header.width} * header.height;
    if (header.imageType == trueColour) return pixels * bytesPerPixel;
    const std::size_t packets = (pixels + maxPacketPixels - 1) / maxPacketPixels;
    // Assumes full run packets of one count byte and one pixel: 300 pixels need 3 packets, so at
    // least 15 bytes.
    return packets * (1 + bytesPerPixel);
}

}  // namespace

Result readTga(const std::uint8_t* data, std::size_t size, Image& image) {
    image = Image{};
    TgaHeader header;
    if (!data || !readHeader(data, size, header)) return invalidImageData;
    if (size - header.pixelOffset < leastPixelBytes(header)) return invalidImageData;
    // Also refuses zero or oversized sides, which the header check lets through.
    if (!allocateImage(image, header.width, header.height, true)) return invalidImageData;

    PixelPlacer placer(image, header.descriptor);
    const std::uint8_t* pixels = data + header.pixelOffset;
    const bool complete = header.imageType == trueColour
                              ? readRaw(pixels, data + size, placer)
                              : readRunLength(pixels, data + size, placer);
    if (!complete) {
        // The buffer was not zeroed, so a partly filled image must not reach the caller.
        image = Image{};
        return invalidImageData;
    }
    return result::ok;
}

}  // namespace gfx
