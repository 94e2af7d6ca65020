/*
 * Loads pictures from disk through the texture loader into a recording device, then feeds it
 * damaged copies of the same bytes. A picture must first load whole, since refusing its copies
 * would otherwise prove nothing about the damage.
 */
#include "child_process.h"
#include "scenarios.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "testing/recording_device.h"
#include "testing/recording_resources.h"
#include "gfx/texture_loader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The pictures the build drew for orbivane.scr lie beside it.
Bytes readPicture(const std::string& name) {
    // Binary mode keeps Windows from translating line ends or stopping at a 0x1A byte. A file that
    // can't be opened gives no bytes, which checkPicture reports.
    std::ifstream in(driverDirectory() + "generated\\resources\\" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Result load(gfx::RecordingDevice& device, const Bytes& bytes,
            std::unique_ptr<gfx::Texture>& texture) {
    return gfx::createTextureFromFileInMemory(device, bytes.data(),
                                              static_cast<std::uint32_t>(bytes.size()), texture);
}

// Both halves count: the exact error code, and a texture pointer still empty after the failed
// load.
void expectRefused(Report& report, gfx::RecordingDevice& device, const Bytes& bytes,
                   const std::string& name, const char* damage) {
    std::unique_ptr<gfx::Texture> texture;
    const Result r = load(device, bytes, texture);
    report.expect(r == gfx::invalidImageData && !texture, "%s %s is refused as invalid data (%08lx)",
                  name.c_str(), damage, static_cast<unsigned long>(r));
}

void checkPicture(Report& report, const std::string& name) {
    const Bytes bytes = readPicture(name);
    if (!report.expect(!bytes.empty(), "%s is read", name.c_str())) return;
    gfx::RecordingDevice device;
    std::unique_ptr<gfx::Texture> texture;
    const Result r = load(device, bytes, texture);
    if (!report.expect(r == 0 && texture, "%s loads (%08lx)", name.c_str(),
                       static_cast<unsigned long>(r))) {
        return;
    }
    // The cast relies on the texture having been made by the recording device above.
    const auto& made = static_cast<const gfx::RecordingTexture&>(*texture).description();
    report.note("%s: %u x %u, format %u", name.c_str(), made.width, made.height, made.format);

    // A picture of 1000 bytes is cut to 750, 500 and 40.
    for (const std::size_t size : {bytes.size() * 3 / 4, bytes.size() / 2, std::size_t{40}}) {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        expectRefused(report, device, cut, name, ("cut to " + std::to_string(size)).c_str());
    }
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0) {
        Bytes marked = bytes;
        // In 1000 bytes these are indexes 994 and 995, ahead of an end-of-image marker at 998 and
        // 999. Scan data follows a plain 0xFF with a zero byte, so 0xFF 0xD8 reads as a marker.
        marked[marked.size() - 6] = 0xFF;  // a start-of-image marker inside the scan
        marked[marked.size() - 5] = 0xD8;
        expectRefused(report, device, marked, name, "with a marker in its scan");
    }
}

}  // namespace

// The texture loader in the Windows build, libjpeg's error escape included:
// each named picture loads, and damaged copies of it fail without a crash.
void imageDecoding(Report& report, const ScenarioArguments& arguments) {
    // Without names the loop below does nothing, so this expectation alone tells an empty run from
    // a good one.
    report.expect(!arguments.empty(), "pictures are named");
    for (const std::string& name : arguments) checkPicture(report, name);
}
