/*
 * Compares a camera path with its expected facts in two independent steps, each adding messages to
 * the caller's list and going on to find more. checkTextLayout works on the raw text: line ends,
 * field order, number style and what follows the last line feed. checkKeyFacts works on the keys
 * already read from it: times, end points, heights and extents. Expected numbers are mostly
 * compared exactly, so the facts must hold the very values of the file.
 */
#include "path_format_check.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace pathcheck {
namespace {

const char* const fieldNames[] = {"pt", "tim", "px", "py", "pz", "vx", "vy", "vz",
                                  "lx", "ly", "lz", "cx", "cy", "cz"};
constexpr int fieldCount = 14;

// Empty text is refused, so a value such as ".500000" fails for want of a digit before the point.
bool isDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The shipped style: an optional minus, digits, a point and exactly six decimals.
bool isSixDecimalReal(std::string value) {
    // For "-12.500000" this leaves "12.500000": the point is at 2 and 9 - 2 - 1 = 6 decimals
    // follow. A plus sign, an exponent or a second point fails the digit tests.
    if (!value.empty() && value[0] == '-') value.erase(0, 1);
    const std::size_t point = value.find('.');
    if (point == std::string::npos) return false;
    return isDigits(value.substr(0, point)) && value.size() - point - 1 == 6 &&
           isDigits(value.substr(point + 1));
}

// True when the line is "pt=N tim=... cz=... " in the shipped style; gives pt and tim.
bool isShippedKeyLine(const std::string& line, int& number, double& time) {
    // Start of the part not yet read; each round moves it past one name, its value and the blank
    // after it.
    std::size_t at = 0;
    for (int field = 0; field < fieldCount; ++field) {
        const std::string name = std::string(fieldNames[field]) + "=";
        if (line.compare(at, name.size(), name) != 0) return false;
        at += name.size();
        // The last value needs its blank too, so a good line ends in a blank, and the final test
        // allows nothing behind it.
        const std::size_t blank = line.find(' ', at);
        if (blank == std::string::npos) return false;
        const std::string value = line.substr(at, blank - at);
        if (field == 0) {
            if (!isDigits(value)) return false;
            number = std::atoi(value.c_str());
        } else {
            if (!isSixDecimalReal(value)) return false;
            if (field == 1) time = std::atof(value.c_str());
        }
        at = blank + 1;
    }
    return at == line.size();
}

std::string lineFailure(std::size_t lineNumber, const char* what) {
    std::ostringstream out;
    out << "line " << lineNumber << ": " << what;
    return out.str();
}

void checkKeyLine(const std::string& line, std::size_t lineNumber, int expectedNumber,
                  std::vector<std::string>& failures) {
    int number = 0;
    double time = 0;
    if (!isShippedKeyLine(line, number, time)) {
        failures.push_back(lineFailure(lineNumber, "not a key line in the shipped style"));
    } else if (number != expectedNumber) {
        failures.push_back(lineFailure(lineNumber, "pt out of sequence"));
    }
}

void checkTrailingText(const std::string& trailing, const PathFacts& facts,
                       std::vector<std::string>& failures) {
    // A negative time means the text must stop at its last line feed. Otherwise one more key
    // without a line end is expected: after 53 keys, pt=54 with tim equal to the given 265.
    if (facts.unreadTrailingKeyTime < 0) {
        if (!trailing.empty()) failures.push_back("text after the last line feed");
        return;
    }
    int number = 0;
    double time = 0;
    // The style test has to come first, as it fills number and time for the two tests after it.
    if (!isShippedKeyLine(trailing, number, time) || number != facts.keyCount + 1 ||
        static_cast<float>(time) != facts.unreadTrailingKeyTime) {
        failures.push_back("the unread last line is not the expected extra key");
    }
}

bool sameVector(const gfx::Vector3& a, const gfx::Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool isAllowedStep(float step, const PathFacts& facts) {
    for (int i = 0; i < facts.allowedStepCount; ++i) {
        // The step is a difference of two floats and may be slightly off, so it gets a tolerance,
        // unlike the key times themselves.
        if (std::fabs(step - facts.allowedSteps[i]) < 1e-3f) return true;
    }
    return false;
}

// The index counts from 0, the message from 1, as pt does in the file.
void checkKeyPlane(const CameraKey& key, const PathFacts& facts, std::int32_t index,
                   std::vector<std::string>& failures) {
    std::ostringstream where;
    where << "key " << index + 1 << ": ";
    if (key.position.y < facts.cameraYMin || key.position.y > facts.cameraYMax) {
        failures.push_back(where.str() + "camera height out of range");
    }
    if (key.lookAt.y < 0 || key.lookAt.y > facts.lookAtYMax) {
        failures.push_back(where.str() + "look-at height out of range");
    }
    if (!facts.tangentYFree && key.positionTangent.y != 0) {
        failures.push_back(where.str() + "position tangent leaves the plane");
    }
    // With a largest height of 0 the look-at points all lie in the plane, and a tangent with a y
    // part would lift the curve out of it between keys.
    if (facts.lookAtYMax == 0 && key.lookAtTangent.y != 0) {
        failures.push_back(where.str() + "look-at tangent leaves the plane");
    }
}

// Covers the keys only, not the curve between them, which may swing wider. Needs at least one key,
// as the first one starts all four limits.
void checkExtents(const CameraPath& path, const PathFacts& facts,
                  std::vector<std::string>& failures) {
    float xMin = path.keys[0].position.x, xMax = xMin;
    float zMin = path.keys[0].position.z, zMax = zMin;
    for (std::int32_t i = 0; i < path.keyCount; ++i) {
        const gfx::Vector3& p = path.keys[i].position;
        xMin = std::fmin(xMin, p.x);
        xMax = std::fmax(xMax, p.x);
        zMin = std::fmin(zMin, p.z);
        zMax = std::fmax(zMax, p.z);
    }
    if (xMin != facts.xMin || xMax != facts.xMax) failures.push_back("camera x range differs");
    if (zMin != facts.zMin || zMax != facts.zMax) failures.push_back("camera z range differs");
}

}  // namespace

void checkTextLayout(const std::string& text, const PathFacts& facts,
                     std::vector<std::string>& failures) {
    std::size_t start = 0;
    std::size_t lineNumber = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string::npos;
         start = lf + 1, lf = text.find('\n', start)) {
        ++lineNumber;
        // The first test keeps the index from going below 0 when the text starts with a line feed,
        // and from reading the previous line's end when a line is empty. A badly ended line still
        // counts, so the lines after it keep their numbers.
        if (lf == start || text[lf - 1] != '\r') {
            failures.push_back(lineFailure(lineNumber, "does not end with CR LF"));
            continue;
        }
        // The line without its CR and LF; with only those two characters it is empty.
        const std::string line = text.substr(start, lf - 1 - start);
        const bool isKeyLine = lineNumber <= static_cast<std::size_t>(facts.keyCount);
        if (isKeyLine) {
            checkKeyLine(line, lineNumber, static_cast<int>(lineNumber), failures);
        } else if (!(facts.endsWithEmptyLine && line.empty() &&
                     lineNumber == static_cast<std::size_t>(facts.keyCount) + 1)) {
            failures.push_back(lineFailure(lineNumber, "unexpected line after the keys"));
        }
    }
    const std::size_t expectedLines = facts.keyCount + (facts.endsWithEmptyLine ? 1 : 0);
    if (lineNumber != expectedLines) failures.push_back("wrong number of ended lines");
    // start is now just past the last line feed, or still 0 if there was none, in which case the
    // whole text is trailing.
    checkTrailingText(text.substr(start), facts, failures);
}

void checkKeyFacts(const CameraPath& path, const PathFacts& facts,
                   std::vector<std::string>& failures) {
    if (path.keyCount != facts.keyCount) {
        failures.push_back("wrong number of keys read");
        // With two or more keys the other checks still run and can show which part is wrong; with
        // fewer there may be no first or last key to look at.
        if (path.keyCount < 2) return;
    }
    const CameraKey& first = path.keys[0];
    const CameraKey& last = path.keys[path.keyCount - 1];
    if (first.time != 0) failures.push_back("the first key is not at time 0");
    if (last.time != facts.lastKeyTime) failures.push_back("wrong last key time");
    if (!sameVector(first.position, facts.firstPosition) ||
        !sameVector(first.lookAt, facts.firstLookAt)) {
        failures.push_back("wrong first key");
    }
    if (!sameVector(last.position, facts.lastPosition) ||
        !sameVector(last.lookAt, facts.lastLookAt)) {
        failures.push_back("wrong last key");
    }
    for (std::int32_t i = 0; i + 1 < path.keyCount; ++i) {
        if (!isAllowedStep(path.keys[i + 1].time - path.keys[i].time, facts)) {
            std::ostringstream out;
            // Names the key that ends the step, counted from 1: i = 0 is the step from key 1 to
            // key 2.
            out << "key " << i + 2 << ": time step not allowed";
            failures.push_back(out.str());
        }
    }
    for (std::int32_t i = 0; i < path.keyCount; ++i) checkKeyPlane(path.keys[i], facts, i, failures);
    checkExtents(path, facts, failures);
}

}  // namespace pathcheck
