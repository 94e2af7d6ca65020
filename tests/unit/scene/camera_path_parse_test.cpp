/*
 * Checks the parser for camera path texts: which lines become keys, which are skipped and where
 * reading stops. Most cases build their text from keyLine, some with one number damaged through
 * withField, then compare the key count and the times that survived. The results describe a reader
 * that takes a line only when a line feed ends it, gives up the character before that line feed,
 * and stops at a zero byte or at the given size. A skipped line leaves no gap, so the keys after
 * it move up.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>

#include "scene/camera_path.h"

namespace {

// One key in the shipped style; tim and px vary so the keys can be told apart.
std::string keyLine(int number, double time, double px = 1.5) {
    char line[512];
    // The blank after cz is part of the style. When a bare line feed ends the line, the reader
    // gives up one character before it, and this blank takes the loss instead of a digit.
    std::snprintf(line, sizeof line,
                  "pt=%d tim=%.6f px=%.6f py=0.000000 pz=2.000000 vx=3.000000 vy=0.000000 "
                  "vz=4.000000 lx=5.000000 ly=6.000000 lz=7.000000 cx=8.000000 cy=9.000000 "
                  "cz=10.000000 ",
                  number, time, px);
    return line;
}

struct LineCase {
    const char* name;
    std::string text;
    int keys;
    float lastTime;  // time of the last key read, when there is one
};

// GoogleTest finds this by the argument's type and prints the name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class ParseLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseLines, ReadsOnlyCompleteEndedLines) {
    const LineCase& c = GetParam();
    auto path = std::make_unique<CameraPath>();
    // A leftover count shows that the parser starts from zero itself, also when the text is empty.
    path->keyCount = 77;
    parseCameraPath(c.text.data(), c.text.size(), *path);
    ASSERT_EQ(path->keyCount, c.keys);
    // Without keys there is no last key to look at; the index would be -1.
    if (c.keys > 0) {
        EXPECT_FLOAT_EQ(path->keys[c.keys - 1].time, c.lastTime);
    }
}

// The times 0, 5 and 10 tell the keys apart, so the time of the last key shows which lines were
// read.
const std::string a = keyLine(1, 0), b = keyLine(2, 5), c3 = keyLine(3, 10);

// The character before a line feed is given up, whatever it is. With CR LF that is the CR, and
// with a bare LF it is the blank after cz, which does no harm. Without that blank "cz=7" shrinks
// to "cz=", the line no longer scans, and only the second key, at time 5, is left. A last line
// ended by CR alone counts as unfinished, so there the one key read is the first, at time 0.
INSTANTIATE_TEST_SUITE_P(
    Text, ParseLines,
    ::testing::Values(
        LineCase{"CrLf", a + "\r\n" + b + "\r\n", 2, 5},
        LineCase{"LastLineWithoutLineFeedIsNotRead", a + "\r\n" + b + "\r\n" + c3, 2, 5},
        LineCase{"LastLineWithOnlyCrIsNotRead", a + "\r\n" + b + "\r", 1, 0},
        LineCase{"LineFeedOnlyLosesTheTrailingBlank", a + "\n" + b + "\n", 2, 5},
        LineCase{"LineFeedOnlyLosesTheLastDigitWithoutTrailingBlank",
                 a.substr(0, a.find("cz=")) + "cz=7\n" + b + "\n", 1, 5},
        LineCase{"EmptyLinesAddNoKey", "\r\n" + a + "\r\n\r\n\n" + b + "\r\n\r\n", 2, 5},
        LineCase{"BrokenLineIsSkipped",
                 a + "\r\n" + a.substr(0, 60) + "\r\n" + "pt=x tim=1\r\n" + b + "\r\n", 2, 5},
        LineCase{"StopsAtTheFirstZeroByte",
                 a + "\r\n" + std::string(1, '\0') + b + "\r\n", 1, 0},
        LineCase{"ZeroByteInsideALineEndsTheText",
                 a + "\r\n" + b.substr(0, 20) + std::string(1, '\0') + "\r\n", 1, 0},
        LineCase{"Empty", "", 0, 0},
        LineCase{"OnlyCr", "\r", 0, 0},
        LineCase{"OnlyLineFeeds", "\n\n\n", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A number no float can hold, in one field of an otherwise good line.
struct DamagedNumber {
    const char* name;
    // Ends with the equals sign, since withField puts the new value directly after this text.
    const char* field;  // "px=" and so on
    const char* value;
};

void PrintTo(const DamagedNumber& c, std::ostream* out) { *out << c.name; }

// Replaces what stands between the field name and the next blank: with "tim=" and "nan", "
// tim=5.000000 " becomes " tim=nan ". The field must be present, must have a blank before it, and
// must have one after its value. The last field, cz, meets this only because keyLine ends in a
// blank.
std::string withField(std::string line, const std::string& field, const std::string& value) {
    const std::size_t at = line.find(" " + field) + 1 + field.size();
    return line.replace(at, line.find(' ', at) - at, value);
}

class DamagedNumbers : public ::testing::TestWithParam<DamagedNumber> {};

// The damaged line stands between keys at 0 and 10. Finding just those two shows that the whole
// line was dropped: it was neither kept with a substitute number nor taken as the end of the text.
TEST_P(DamagedNumbers, LineIsSkippedLikeALineThatDoesNotScan) {
    const DamagedNumber& c = GetParam();
    const std::string damaged = withField(keyLine(2, 5), c.field, c.value);
    // Guards against a replacement that changed nothing, which would leave an ordinary line under
    // test.
    ASSERT_NE(damaged, keyLine(2, 5));
    const std::string text = a + "\r\n" + damaged + "\r\n" + c3 + "\r\n";
    auto path = std::make_unique<CameraPath>();
    parseCameraPath(text.data(), text.size(), *path);
    ASSERT_EQ(path->keyCount, 2);
    EXPECT_EQ(path->keys[0].time, 0.0f);
    EXPECT_EQ(path->keys[1].time, 10.0f);
}

// 3.5e38 fits a double but is just above the largest float, about 3.4028e38, while 1e400 is too
// large even for a double. The words are spellings of NaN and infinity that the C library accepts
// as numbers, so a line that scans can still hold a value that is not finite.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedNumbers,
    ::testing::Values(DamagedNumber{"NanTime", "tim=", "nan"},
                      DamagedNumber{"InfPosition", "px=", "inf"},
                      DamagedNumber{"MinusInfinityTangent", "vz=", "-infinity"},
                      DamagedNumber{"UpperCaseNanLookAt", "ly=", "NAN"},
                      DamagedNumber{"BeyondFloatLookAtTangent", "cz=", "3.5e38"},
                      DamagedNumber{"BeyondFloatNegativeTime", "tim=", "-1e39"},
                      DamagedNumber{"BeyondDoubleHeight", "py=", "1e400"}),
    [](const auto& info) { return std::string(info.param.name); });

// The other side of the limit. 3.4e38 is still a float and is kept, and 1e-50, far below the
// smallest float above zero, becomes 0 without costing the line.
TEST(ParseCameraPath, KeepsTheLargestAndTinyFloats) {
    const std::string text = withField(withField(keyLine(1, 5), "px=", "3.4e38"), "vx=", "1e-50") +
                             "\r\n";
    auto path = std::make_unique<CameraPath>();
    parseCameraPath(text.data(), text.size(), *path);
    ASSERT_EQ(path->keyCount, 1);
    EXPECT_EQ(path->keys[0].position.x, 3.4e38f);
    EXPECT_EQ(path->keys[0].positionTangent.x, 0.0f);
}

// 3e38 times 1.25 is 3.75e38, beyond the float range, so the time is held at the largest float
// with its sign kept. An infinite time would carry over into the segment arithmetic of the flight.
TEST(ScaleKeyTimes, KeepsEveryTimeInTheFloatRange) {
    auto path = std::make_unique<CameraPath>();
    path->keyCount = 3;
    path->keys[0].time = 5;
    path->keys[1].time = 3e38f;
    path->keys[2].time = -3e38f;
    scaleKeyTimes(*path, 1.25f);
    EXPECT_EQ(path->keys[0].time, 6.25f);
    EXPECT_EQ(path->keys[1].time, FLT_MAX);
    EXPECT_EQ(path->keys[2].time, -FLT_MAX);
}

// Exact comparison with float literals: each decimal has to end up as the same float the compiler
// makes of it. The second line has no line feed, so it adds no key.
TEST(ParseCameraPath, StoresEveryFieldAsFloat) {
    const std::string text =
        "pt=1 tim=0.000000 px=386.640000 py=0.000000 pz=31.040000 vx=1.280000 vy=0.000000 "
        "vz=5.280000 lx=399.520000 ly=0.000000 lz=49.680000 cx=2.480000 cy=0.000000 "
        "cz=0.880000 \r\n" +
        keyLine(7, 5.25);
    auto path = std::make_unique<CameraPath>();
    parseCameraPath(text.data(), text.size(), *path);
    ASSERT_EQ(path->keyCount, 1);
    const CameraKey& k = path->keys[0];
    EXPECT_EQ(k.time, 0.0f);
    EXPECT_EQ(k.position.x, 386.64f);
    EXPECT_EQ(k.position.z, 31.04f);
    EXPECT_EQ(k.positionTangent.x, 1.28f);
    EXPECT_EQ(k.positionTangent.z, 5.28f);
    EXPECT_EQ(k.lookAt.x, 399.52f);
    EXPECT_EQ(k.lookAt.z, 49.68f);
    EXPECT_EQ(k.lookAtTangent.x, 2.48f);
    EXPECT_EQ(k.lookAtTangent.z, 0.88f);
}

TEST(ParseCameraPath, KeepsFieldOrderAndIgnoresTheKeyNumber) {
    const std::string text = keyLine(42, 12.5) + "\r\n";
    auto path = std::make_unique<CameraPath>();
    parseCameraPath(text.data(), text.size(), *path);
    ASSERT_EQ(path->keyCount, 1);
    const CameraKey& k = path->keys[0];
    // The order of the text: time, position, its tangent, look-at point, its tangent. The values
    // other than zero all differ, so swapping two of them shows. The number 42 has no place here,
    // as a key's index comes from its line.
    const float expected[] = {12.5f, 1.5f, 0, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10};
    const float actual[] = {k.time,
                            k.position.x, k.position.y, k.position.z,
                            k.positionTangent.x, k.positionTangent.y, k.positionTangent.z,
                            k.lookAt.x, k.lookAt.y, k.lookAt.z,
                            k.lookAtTangent.x, k.lookAtTangent.y, k.lookAtTangent.z};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(actual[i], expected[i]) << "field " << i;
}

// The second text must bring the count down from three to one and overwrite the first key;
// appending would give four.
TEST(ParseCameraPath, ReplacesTheKeysOfAnEarlierParse) {
    auto path = std::make_unique<CameraPath>();
    const std::string three = a + "\r\n" + b + "\r\n" + c3 + "\r\n";
    parseCameraPath(three.data(), three.size(), *path);
    const std::string one = keyLine(1, 7) + "\r\n";
    parseCameraPath(one.data(), one.size(), *path);
    ASSERT_EQ(path->keyCount, 1);
    EXPECT_EQ(path->keys[0].time, 7.0f);
}

TEST(ParseCameraPath, ReadsNoFurtherThanTheGivenSize) {
    const std::string text = a + "\r\n" + b + "\r\n";
    auto path = std::make_unique<CameraPath>();
    // The second line now ends in CR alone and is unfinished, which leaves one key.
    parseCameraPath(text.data(), text.size() - 1, *path);  // drops the last LF
    EXPECT_EQ(path->keyCount, 1);
    // A null text counts as empty whatever size comes with it, and the key from the call before is
    // cleared.
    parseCameraPath(nullptr, 100, *path);
    EXPECT_EQ(path->keyCount, 0);
}

TEST(ParseCameraPath, KeysBeyondTheCapacityAreIgnored) {
    std::string text;
    // Each time equals the key's index, so the last stored time, capacity - 1, proves that the
    // first keys were kept and the five surplus ones dropped.
    for (int i = 0; i < CameraPath::capacity + 5; ++i) text += keyLine(i + 1, i) + "\r\n";
    auto path = std::make_unique<CameraPath>();
    parseCameraPath(text.data(), text.size(), *path);
    ASSERT_EQ(path->keyCount, CameraPath::capacity);
    EXPECT_EQ(path->keys[CameraPath::capacity - 1].time, CameraPath::capacity - 1.0f);
}

TEST(ParseCameraPath, LineOfExactly511CharactersIsRead) {
    std::string line = keyLine(1, 3);
    // Padded with blanks to 511 characters, not counting the CR LF, which is still short enough to
    // be read.
    line += std::string(511 - line.size(), ' ');
    ASSERT_EQ(line.size(), 511u);
    const std::string text = line + "\r\n";
    auto path = std::make_unique<CameraPath>();
    parseCameraPath(text.data(), text.size(), *path);
    ASSERT_EQ(path->keyCount, 1);
    EXPECT_EQ(path->keys[0].time, 3.0f);
}

TEST(ParseCameraPath, OverlongLineIsSkippedWholeNotTruncatedIntoAKey) {
    // A valid key followed by junk that a truncating reader would cut off.
    std::string longLine = keyLine(1, 3);
    longLine += std::string(512 - longLine.size(), ' ') + "tail";
    const std::string text = longLine + "\r\n" + b + "\r\n";
    auto path = std::make_unique<CameraPath>();
    parseCameraPath(text.data(), text.size(), *path);
    ASSERT_EQ(path->keyCount, 1);
    EXPECT_EQ(path->keys[0].time, 5.0f);
}

}  // namespace
