// The update source of the "component-updater" switch.

#include "components/update_client/configurator.h"

#include <gtest/gtest.h>

#include "base/command_line.h"

namespace update_client {
namespace {

TEST(ConfiguratorTest, UpdateUrlIsTheFirstUrlSource) {
  // Each row pairs a switch value with the expected URL, "" meaning none. In the second row the
  // space is trimmed and a.test wins because it comes first.
  const std::pair<const char*, const char*> kCases[] = {
      {"url-source=http://127.0.0.1:1/u", "http://127.0.0.1:1/u"},
      {"fast-update, url-source=http://a.test/1,url-source=http://b.test/2",
       "http://a.test/1"},
      {"fast-update", ""},
      {"", ""},
      {"url-source=not a url", ""},
  };
  for (const auto& [value, url] : kCases) {
    base::CommandLine command_line(base::CommandLine::NO_PROGRAM);
    command_line.AppendSwitchASCII("component-updater", value);
    const GURL result = GetUpdateUrlFromCommandLine(command_line);
    // An invalid result is mapped to "" because spec() is meant for valid URLs only.
    EXPECT_EQ(result.is_valid() ? result.spec() : "", url) << value;
  }
}

}  // namespace
}  // namespace update_client
