/*
 * Checks how JSON laid over existing settings changes them, and that a refused overlay throws a
 * DeviceError pointing to the fault.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "platform/error.h"
#include "support/test_device.h"

namespace palvoro::platform {
namespace {

using namespace testing;

TEST(Settings, AnOverlayChangesOnlyWhatItNames) {
  Settings settings = MakeTestDevice().settings;
  settings.Overlay(R"({"couponUrl": "http://127.0.0.1:9/", "remoteSettings": {"b": 1, "a": "x"}})",
                   "mine.json");
  EXPECT_EQ(settings.couponUrl, "http://127.0.0.1:9/");
  // The object is kept as compact JSON text, with its keys in the order written: b stays before a.
  EXPECT_EQ(settings.remoteSettings, R"({"b":1,"a":"x"})");
  EXPECT_EQ(settings.saveKey.size(), 32);
}

TEST(Settings, AFaultIsNamedWithoutQuotingTheValue) {
  const std::pair<std::string, const char*> cases[] = {
      {R"({"saveKey": "hunter2"})", "saveKey"},
      {R"({"speechKey": ["hunter2"]})", "speechKey"},
      {R"({"clockUrl": "file:///hunter2"})", "clockUrl"},
      {R"({"remoteSettings": "hunter2"})", "remoteSettings"},
      {R"({"speachKey": "hunter2"})", "speachKey"},
      {"{\n\"speechKey\": \"hunter2", "line 2"},
      {"[]", "object"},
      {std::string(100'000, '['), "nested"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Settings().Overlay(fault.first, "mine.json"); },
                ThrowsMessage<DeviceError>(
                    AllOf(HasSubstr("mine.json"), HasSubstr(fault.second), Not(HasSubstr("hunter2")))));
  }
}

}  // namespace
}  // namespace palvoro::platform
