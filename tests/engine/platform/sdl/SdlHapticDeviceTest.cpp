/*
 * Builds the real SDL haptic device and checks the one line it logs, then that a pulse counts as
 * delivered exactly when the device is available, so it holds with or without rumble hardware.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/platform/sdl/SdlHapticDevice.h"

namespace engine {
namespace {

TEST(SdlHapticDeviceTest, ReportsWhatItFoundAndDeliversOnlyWhenItCanRumble) {
    Log log;
    CapturingLogSink sink;
    log.AddSink(sink);
    auto device = std::make_shared<SdlHapticDevice>(log);
    // Removed straight after construction, so only messages from the constructor are counted.
    log.RemoveSink(sink);
    ASSERT_EQ(sink.entries().size(), 1u);
    EXPECT_EQ(sink.entries()[0].text.rfind("Haptics: ", 0), 0u);

    Haptics haptics(device);
    haptics.Play(HapticType::LightImpact);
    haptics.Advance(0.1);
    EXPECT_EQ(haptics.records().back().delivered, device->available());
}

}  // namespace
}  // namespace engine
