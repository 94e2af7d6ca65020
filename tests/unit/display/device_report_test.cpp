/*
 * Checks the line of text that describeDevice writes from a DeviceFacts value: first with ordinary
 * data, then with unterminated names, a short buffer and absent records. The facts point to the
 * monitor and adapter records, so these have to stay alive until the call is done.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display/device_report.h"

namespace {

TEST(DescribeDevice, NamesMonitorAdapterKindModeAndFormat) {
    MonitorRecord monitor;
    std::strcpy(monitor.adapterName, "Wine Adapter");
    AdapterRecord adapter;
    std::strcpy(adapter.identifier.description, "Virtual card");
    // The monitor index is printed plus one and the adapter number as it is, so 1 and 1 become
    // "monitor 2" and "adapter 1".
    DeviceFacts facts{1, &monitor, 1, &adapter, gfx::DeviceType::hardware, false, 1024, 768,
                      gfx::Format::r5g6b5};
    char line[256];
    describeDevice(facts, line, sizeof line);
    EXPECT_STREQ(line,
                 "Orbivane device: monitor 2 \"Wine Adapter\", adapter 1 \"Virtual card\", HAL, "
                 "full screen 1024 x 768, R5G6B5 (23)\n");

    facts.kind = gfx::DeviceType::software;
    facts.windowed = true;
    // A format without a known name is still reported, by its number alone.
    facts.format = 99;
    describeDevice(facts, line, sizeof line);
    EXPECT_NE(std::string(line).find(", SW, windowed 1024 x 768, format (99)"), std::string::npos)
        << line;
}

TEST(DescribeDevice, UnterminatedNamesAndASmallBufferStayInBounds) {
    MonitorRecord monitor;
    std::memset(monitor.adapterName, 'M', sizeof monitor.adapterName);
    AdapterRecord adapter;
    std::memset(adapter.identifier.description, 'A', sizeof adapter.identifier.description);
    const DeviceFacts facts{0, &monitor, 0, &adapter, 1, false, 640, 480, gfx::Format::x8r8g8b8};
    char line[1200];
    describeDevice(facts, line, sizeof line);
    // The names fill their fields with no terminator. A run of 129 would mean reading past the
    // field, and a run of 128 shows that nothing was cut.
    EXPECT_EQ(std::string(line).find(std::string(129, 'M')), std::string::npos);
    EXPECT_NE(std::string(line).find(std::string(128, 'M')), std::string::npos);

    char small[24];
    std::memset(small, 'x', sizeof small);
    // The size passed is 16 of the 24 bytes: 15 characters and the terminator fit, and byte 16
    // must keep its 'x'.
    describeDevice(facts, small, 16);
    EXPECT_EQ(std::strlen(small), 15u);
    EXPECT_EQ(small[16], 'x');

    // Index -1 plus one prints as monitor 0, and null records give empty names.
    const DeviceFacts none{-1, nullptr, 0, nullptr, 1, true, 0, 0, 0};
    describeDevice(none, line, sizeof line);
    EXPECT_NE(std::string(line).find("monitor 0 \"\", adapter 0 \"\""), std::string::npos) << line;
}

}  // namespace
