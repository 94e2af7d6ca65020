// Time to turn the program's pictures into textures of the recording device:
// the whole set, and its JPEG and TGA halves.
// usage: texture_loading_bench <image directory> [benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "testing/recording_device.h"
#include "testing/recording_resources.h"
#include "gfx/texture_loader.h"

namespace {

// The bytes are held in memory so that the timed loops never read the disk; the name serves to
// sort, filter and report errors.
struct ImageFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// main fills this before any benchmark runs. loadImages keeps pointers to its elements, so it must
// not change during a run.
std::vector<ImageFile> imageSet;

// The comparison is exact, dot and case included: "a.jpg" matches ".jpg", "a.JPG" does not.
bool hasExtension(const std::filesystem::path& path, const char* extension) {
    return path.extension() == extension;
}

std::vector<ImageFile> readImages(const std::filesystem::path& directory) {
    std::vector<ImageFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const auto& path = entry.path();
        if (!hasExtension(path, ".jpg") && !hasExtension(path, ".tga")) continue;
        std::ifstream in(path, std::ios::binary);
        files.push_back({path.filename().string(),
                         {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
    }
    // Directory iteration has no specified order; sorting by name loads the files in the same
    // sequence on each run.
    std::sort(files.begin(), files.end(),
              [](const ImageFile& a, const ImageFile& b) { return a.name < b.name; });
    return files;
}

// A null extension selects the whole set. The selection is made before the timed loop, which only
// walks the pointers.
void loadImages(benchmark::State& state, const char* extension) {
    std::vector<const ImageFile*> files;
    for (const ImageFile& file : imageSet) {
        if (!extension || file.name.find(extension) != std::string::npos) files.push_back(&file);
    }
    gfx::RecordingDevice device;
    std::int64_t bytes = 0, texels = 0;
    for (auto _ : state) {
        // Without this the recorded calls would pile up from one iteration to the next.
        device.log().clear();
        for (const ImageFile* file : files) {
            // Declared inside the loop, so each texture is released before the next is made and
            // its release is part of the measured time.
            std::unique_ptr<gfx::Texture> texture;
            const Result r = gfx::createTextureFromFileInMemory(
                device, file->bytes.data(), static_cast<std::uint32_t>(file->bytes.size()),
                texture);
            if (failed(r)) {
                state.SkipWithError(("cannot load " + file->name).c_str());
                return;
            }
            // The downcast relies on the device above being a RecordingDevice.
            const auto& made = static_cast<const gfx::RecordingTexture&>(*texture);
            // Widened to 64 bits before multiplying, so the product is not limited to 32 bits.
            texels += std::int64_t{made.description().width} * made.description().height;
            bytes += static_cast<std::int64_t>(file->bytes.size());
        }
    }
    state.SetBytesProcessed(bytes);
    // Items are single images: 10 iterations over 28 files count as 280.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
    state.counters["images"] = static_cast<double>(files.size());
    state.counters["texels_per_second"] =
        benchmark::Counter(static_cast<double>(texels), benchmark::Counter::kIsRate);
}

void loadImageSet(benchmark::State& state) { loadImages(state, nullptr); }
void loadJpegImages(benchmark::State& state) { loadImages(state, ".jpg"); }
void loadTgaImages(benchmark::State& state) { loadImages(state, ".tga"); }

BENCHMARK(loadImageSet)->Unit(benchmark::kMillisecond);
BENCHMARK(loadJpegImages)->Unit(benchmark::kMillisecond);
BENCHMARK(loadTgaImages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it recognises, so exactly the directory must remain
    // beside the program name. A wrong command line exits with 2, a directory without pictures
    // with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: texture_loading_bench <image directory> [benchmark flags]\n");
        return 2;
    }
    imageSet = readImages(argv[1]);
    if (imageSet.empty()) {
        std::fprintf(stderr, "no .jpg or .tga images in %s\n", argv[1]);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
