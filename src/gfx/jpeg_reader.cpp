#include "gfx/jpeg_reader.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace gfx {

namespace {

constexpr int rgbComponents = 3;

// libjpeg reports through the manager pointer; the jump target travels with it.
struct ErrorEscape {
    jpeg_error_mgr manager;  // first, so the manager's address is the escape's
    std::jmp_buf target;
};

[[noreturn]] void escape(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorEscape*>(info->err)->target, 1);
}

// A warning means damaged data (a premature end, a corrupt segment): the image fails.
void onMessage(j_common_ptr info, int level) {
    if (level < 0) escape(info);
}

void printNothing(j_common_ptr) {}

bool supported(const jpeg_decompress_struct& info) {
    return info.num_components == rgbComponents && !info.progressive_mode &&
           (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB) &&
           info.image_width <= maxImageSide && info.image_height <= maxImageSide;
}

void expandRow(const JSAMPLE* rgb, std::uint32_t* pixels, std::uint32_t width) {
    for (std::uint32_t x = 0; x < width; ++x, rgb += rgbComponents) {
        pixels[x] = 0xFF000000u | static_cast<std::uint32_t>(rgb[0]) << 16 |
                    static_cast<std::uint32_t>(rgb[1]) << 8 | rgb[2];
    }
}

// Sizes are checked before libjpeg allocates for them. libjpeg's errors jump back to the setjmp here. Only plain C objects live in
// this frame, so the jump skips no destructor; the image belongs to the caller.
bool decode(const std::uint8_t* data, std::size_t size, Image& image) {
    jpeg_decompress_struct info{};
    ErrorEscape errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = escape;
    errors.manager.emit_message = onMessage;
    errors.manager.output_message = printNothing;
    if (setjmp(errors.target)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    bool decoded = supported(info);
    if (decoded) {
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        decoded = allocateImage(image, info.output_width, info.output_height, false);
    }
    if (decoded) {
        JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                  JPOOL_IMAGE, image.width * rgbComponents, 1);
        while (info.output_scanline < info.output_height) {
            const JDIMENSION y = info.output_scanline;
            jpeg_read_scanlines(&info, row, 1);
            expandRow(row[0], image.row(y), image.width);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return decoded;
}

}  // namespace

bool looksLikeJpeg(const std::uint8_t* data, std::size_t size) {
    return data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

Result readJpeg(const std::uint8_t* data, std::size_t size, Image& image) {
    image = Image{};
    // libjpeg counts input in unsigned long, 32 bits on Windows.
    if (!looksLikeJpeg(data, size) || size > 0xFFFFFFFFu || !decode(data, size, image)) {
        image = Image{};
        return invalidImageData;
    }
    return result::ok;
}

}  // namespace gfx
