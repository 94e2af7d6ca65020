#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <vector>

#include <jpeglib.h>

// Small image files made in code, so each test shows the bytes it feeds in.
namespace fixtures {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t tgaTopDown = 0x28;   // origin top left, 8 alpha bits
constexpr std::uint8_t tgaBottomUp = 0x08;  // origin bottom left
constexpr std::uint8_t tgaRightToLeft = 0x10;

inline void putLittle16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A damaged file, named for the test's output.
struct BrokenFile {
    const char* name;
    Bytes bytes;
};

inline void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.name; }

inline Bytes cut(Bytes file, std::size_t size) {
    file.resize(size);
    return file;
}

inline Bytes tgaHeader(std::uint8_t imageType, std::uint32_t width, std::uint32_t height,
                       std::uint8_t descriptor, std::uint8_t depth = 32) {
    Bytes out = {0, 0, imageType, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    putLittle16(out, width);
    putLittle16(out, height);
    out.push_back(depth);
    out.push_back(descriptor);
    return out;
}

// One pixel as the file stores it: blue, green, red, alpha.
inline void putPixel(Bytes& out, std::uint32_t argb) {
    out.push_back(static_cast<std::uint8_t>(argb));
    out.push_back(static_cast<std::uint8_t>(argb >> 8));
    out.push_back(static_cast<std::uint8_t>(argb >> 16));
    out.push_back(static_cast<std::uint8_t>(argb >> 24));
}

// An uncompressed image of the pixels in file order.
inline Bytes rawTga(std::uint32_t width, std::uint32_t height, std::uint8_t descriptor,
                    const std::vector<std::uint32_t>& filePixels) {
    Bytes out = tgaHeader(2, width, height, descriptor);
    for (std::uint32_t p : filePixels) putPixel(out, p);
    return out;
}

inline void putRun(Bytes& out, std::uint32_t count, std::uint32_t argb) {
    out.push_back(static_cast<std::uint8_t>(0x80 | (count - 1)));
    putPixel(out, argb);
}

inline void putLiterals(Bytes& out, const std::vector<std::uint32_t>& pixels) {
    out.push_back(static_cast<std::uint8_t>(pixels.size() - 1));
    for (std::uint32_t p : pixels) putPixel(out, p);
}

struct JpegOptions {
    int components = 3;
    bool progressive = false;
    int quality = 95;
};

// Encodes width x height pixels of colour(x, y) (0xRRGGBB) with libjpeg.
inline Bytes encodeJpeg(std::uint32_t width, std::uint32_t height,
                        const std::function<std::uint32_t(std::uint32_t, std::uint32_t)>& colour,
                        JpegOptions options = {}) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = options.components;
    info.in_color_space = options.components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, options.quality, TRUE);
    if (options.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * options.components);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            JSAMPLE* sample = &row[static_cast<std::size_t>(x) * options.components];
            sample[0] = static_cast<JSAMPLE>(c >> 16);
            if (options.components == 3) {
                sample[1] = static_cast<JSAMPLE>(c >> 8);
                sample[2] = static_cast<JSAMPLE>(c);
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// Left half red, right half blue: far apart, so lossy coding keeps them apparent.
inline std::uint32_t redBlue(std::uint32_t x, std::uint32_t width) {
    return x < width / 2 ? 0xFF0000u : 0x0000FFu;
}

}  // namespace fixtures
