/*
 * Checks the way from a camera choice to a timed path: the choice gives a resource id,
 * loadCameraPath parses the text of that resource into keys, and scaleKeyTimes stretches their
 * times in place. Edge cases use a fake library that serves one string or nothing, while the
 * shipped paths are read from the committed camera files. Loading replaces what the path held
 * before, so a path can be loaded again after its times were scaled.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "testing/camera_path_files.h"
#include "scene/camera_path.h"

namespace {

// Serves one resource and remembers what was asked for.
class OneResource : public ResourceLibrary {
public:
    // Keeps its own copy of the text, because find hands out a pointer into it. That pointer is
    // good only while this object lives.
    explicit OneResource(std::string text) : text_(std::move(text)) {}
    // The request is noted before the lookup can fail, so a test can also see what was asked for
    // when nothing was found. On failure data and size are left as they were.
    bool find(const char* type, int id, const std::uint8_t*& data, std::size_t& size) override {
        askedType = type;
        askedId = id;
        if (!present) return false;
        data = reinterpret_cast<const std::uint8_t*>(text_.data());
        size = text_.size();
        return true;
    }
    bool present = true;
    std::string askedType;
    int askedId = 0;

private:
    std::string text_;
};

// One complete key line ended by CR LF, with the time 2 s and the position 1, 0, 0.
const char* const oneKey =
    "pt=1 tim=2.000000 px=1.000000 py=0.000000 pz=0.000000 vx=0.000000 vy=0.000000 "
    "vz=0.000000 lx=0.000000 ly=0.000000 lz=1.000000 cx=0.000000 cy=0.000000 cz=0.000000 \r\n";

// The ids are not one run: choice 0 gives 170, but choice 1 gives 175, so the id can't be had by
// adding the choice to the first id.
TEST(CameraPathResourceId, MapsEachCameraChoice) {
    const int expected[] = {170, 175, 176, 177, 178};
    for (int choice = 0; choice < 5; ++choice) {
        EXPECT_EQ(cameraPathResourceId(choice), expected[choice]) << choice;
    }
}

// Tries the values just outside 0 to 4 and some far away, the smallest int among them.
TEST(CameraPathResourceId, ChoiceOutOfRangeGivesTheFirstPath) {
    for (int choice : {-1, 5, 1000, INT32_MIN}) EXPECT_EQ(cameraPathResourceId(choice), 170);
}

TEST(LoadCameraPath, ReadsTheCamResourceOfThatId) {
    OneResource resources(oneKey);
    auto path = std::make_unique<CameraPath>();
    loadCameraPath(resources, 176, *path);
    EXPECT_EQ(resources.askedType, "CAM");
    EXPECT_EQ(resources.askedId, 176);
    ASSERT_EQ(path->keyCount, 1);
    EXPECT_EQ(path->keys[0].time, 2.0f);
}

TEST(LoadCameraPath, MissingResourceGivesNoKeys) {
    OneResource resources(oneKey);
    resources.present = false;
    auto path = std::make_unique<CameraPath>();
    // A leftover count from an earlier path; loading must set it to 0 even when there is nothing
    // to read.
    path->keyCount = 12;
    loadCameraPath(resources, 170, *path);
    EXPECT_EQ(path->keyCount, 0);
}

// Unlike the missing resource, this one is found but has size 0, so the parser itself meets an
// empty text.
TEST(LoadCameraPath, EmptyResourceGivesNoKeys) {
    OneResource resources("");
    auto path = std::make_unique<CameraPath>();
    path->keyCount = 12;
    loadCameraPath(resources, 170, *path);
    EXPECT_EQ(path->keyCount, 0);
}

// With a count of 2 and a factor of 1.25, the time 5 becomes 6.25. These values are exact in
// binary, so they can be compared without a tolerance.
TEST(ScaleLoadedKeyTimes, MultipliesOnlyTheLoadedKeys) {
    auto path = std::make_unique<CameraPath>();
    path->keyCount = 2;
    path->keys[0].time = 0;
    path->keys[1].time = 5;
    path->keys[2].time = 10;  // beyond the count: left alone
    scaleKeyTimes(*path, 1.25f);
    EXPECT_EQ(path->keys[0].time, 0.0f);
    EXPECT_EQ(path->keys[1].time, 6.25f);
    EXPECT_EQ(path->keys[2].time, 10.0f);
}

// The committed texts as the saver reads them.
struct ShippedCase {
    // Expected contents of one path: its resource id, the number of keys and the last key's time
    // in seconds before any scaling.
    int id;
    int keys;
    float lastTime;
};

class ShippedPathLoad : public ::testing::TestWithParam<ShippedCase> {};

TEST_P(ShippedPathLoad, ReadsTheKeyCountAndLastTime) {
    CameraFileLibrary resources;
    auto path = std::make_unique<CameraPath>();
    loadCameraPath(resources, GetParam().id, *path);
    // Stops the test on a wrong count, since the count is used as an index below.
    ASSERT_EQ(path->keyCount, GetParam().keys);
    EXPECT_EQ(path->keys[0].time, 0.0f);
    EXPECT_EQ(path->keys[path->keyCount - 1].time, GetParam().lastTime);
}

// The id serves as the test's name, so a failure shows at once which path it concerns.
INSTANTIATE_TEST_SUITE_P(Resources, ShippedPathLoad,
                         ::testing::Values(ShippedCase{170, 53, 260}, ShippedCase{175, 187, 950},
                                           ShippedCase{176, 44, 215}, ShippedCase{177, 85, 420},
                                           ShippedCase{178, 48, 235}),
                         [](const auto& info) { return std::to_string(info.param.id); });

// The file's last line holds key 54 at 265 s but has no line feed, while loading resource 170
// gives 53 keys ending at 260 s. An unterminated last line is thus not read as a key, and ending
// it with a line feed would change the length of the flight.
TEST(ShippedPathLoad, QuickTravelLastLineWithoutLineFeedHoldsKey54) {
    const std::string text = readCameraPathFile("quick_travel.cam");
    const std::size_t lastLineFeed = text.rfind('\n');
    ASSERT_NE(lastLineFeed, std::string::npos);
    const std::string tail = text.substr(lastLineFeed + 1);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(tail.rfind("pt=54 tim=265.000000 ", 0), 0u) << tail;
}

TEST(ShippedPathLoad, QuickTravelLastsBetween195And520Seconds) {
    CameraFileLibrary resources;
    auto path = std::make_unique<CameraPath>();
    for (auto [factor, duration] : {std::pair{0.75f, 195.0f}, std::pair{2.0f, 520.0f}}) {
        // Loaded anew in each pass because scaling changes the keys in place: 260 * 0.75 = 195 and
        // 260 * 2 = 520, but scaling the 195 again would give 390.
        loadCameraPath(resources, 170, *path);
        scaleKeyTimes(*path, factor);
        EXPECT_EQ(path->keys[path->keyCount - 1].time, duration);
    }
}

}  // namespace
