/*
 * Drives real files through the data files service, the installer and URLSanitizerService
 * together. Deliver writes a component version into a temporary directory, announces it and runs
 * the tasks it causes; SanitizeURL then shows which rules are in force. The tests cover a service
 * added before a delivery, one added after it, and either side being destroyed first.
 */
#include "components/url_sanitizer/browser/url_sanitizer_component_installer.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"
#include "components/url_sanitizer/browser/url_sanitizer_service.h"
#include "url/gurl.h"

namespace url_sanitizer {
namespace {

constexpr char kUtmMatchers[] =
    R"([{"include": ["*://*/*"], "params": ["utm_source"]}])";
constexpr char kPermissions[] =
    R"({"js_api": ["https://copier.test/*"]})";

class URLSanitizerComponentInstallerTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_dir_.CreateUniqueTempDir()); }

  // A new component version holding these two files (absent when null).
  void Deliver(const char* matchers, const char* permissions) {
    // A fresh directory per delivery (v1, v2 and so on) means that a file left out of this version
    // cannot be picked up from an earlier one.
    const base::FilePath install_dir =
        temp_dir_.GetPath().AppendASCII("v" + std::to_string(++version_));
    // OnComponentReady looks for the rule files in the subdirectory "1" of the install directory.
    const base::FilePath resource_dir = install_dir.AppendASCII("1");
    ASSERT_TRUE(base::CreateDirectory(resource_dir));
    if (matchers) {
      ASSERT_TRUE(base::WriteFile(resource_dir.AppendASCII(kMatchersFile),
                                  matchers));
    }
    if (permissions) {
      ASSERT_TRUE(base::WriteFile(resource_dir.AppendASCII(kPermissionsFile),
                                  permissions));
    }
    data_files_.OnComponentReady("id", install_dir, "{}");
    // A delivery takes two trips through the thread pool, the installer's read and then the
    // service's parse, each with a reply to this thread. Running until idle completes both.
    task_environment_.RunUntilIdle();
  }

  // Adds `service` and waits for the configuration it is handed to be
  // parsed and installed.
  void AddAndWait(URLSanitizerService* service) {
    base::RunLoop run_loop;
    // Set before AddObserver, which starts the parse at once. A configuration must have been
    // delivered already: otherwise no parse starts and nothing quits the loop.
    service->SetInitializationCallbackForTesting(run_loop.QuitClosure());
    installer_.AddObserver(service);
    run_loop.Run();
  }

  // Members are destroyed in reverse order, so the installer goes before the data files service it
  // observes, and the task environment goes last.
  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  int version_ = 0;
  pelva_component_updater::LocalDataFilesService data_files_;
  URLSanitizerComponentInstaller installer_{&data_files_};
};

// Carries two parameters so that a result tells which rule acted: removing utm_source leaves b=1,
// removing b leaves utm_source=x.
const GURL kTracked("https://a.test/?utm_source=x&b=1");
const GURL kClean("https://a.test/?b=1");

TEST_F(URLSanitizerComponentInstallerTest, AServiceAddedFirstTakesEachDelivery) {
  URLSanitizerService service;
  installer_.AddObserver(&service);
  // Nothing has been delivered, so the matcher list is empty and the URL comes back as it was.
  EXPECT_EQ(service.SanitizeURL(kTracked), kTracked);

  Deliver(kUtmMatchers, kPermissions);
  EXPECT_EQ(service.SanitizeURL(kTracked), kClean);
  EXPECT_TRUE(service.js_api().MatchesURL(GURL("https://copier.test/page")));
  EXPECT_FALSE(service.js_api().MatchesURL(GURL("https://other.test/")));

  // The new matcher list replaces the old one instead of adding to it: b is removed and utm_source
  // now stays.
  Deliver(R"([{"include": ["*://*/*"], "params": ["b"]}])", nullptr);
  EXPECT_EQ(service.SanitizeURL(kTracked), GURL("https://a.test/?utm_source=x"));
}

// A profile made after the first delivery gets it without waiting for the
// next component version.
TEST_F(URLSanitizerComponentInstallerTest, AServiceAddedLaterGetsTheLastDelivery) {
  Deliver(kUtmMatchers, kPermissions);
  ASSERT_TRUE(installer_.last_config());
  EXPECT_EQ(installer_.last_config()->matchers, kUtmMatchers);

  URLSanitizerService service;
  AddAndWait(&service);
  EXPECT_EQ(service.SanitizeURL(kTracked), kClean);
  EXPECT_TRUE(service.js_api().MatchesURL(GURL("https://copier.test/")));
}

TEST_F(URLSanitizerComponentInstallerTest, EitherSideMayGoFirst) {
  {
    URLSanitizerService service;
    installer_.AddObserver(&service);
  }
  // The gone service is no longer told.
  Deliver(kUtmMatchers, nullptr);

  URLSanitizerService service;
  {
    URLSanitizerComponentInstaller installer(&data_files_);
    installer.AddObserver(&service);
  }
  // Neither the gone installer nor the data files service reach it now.
  Deliver(R"([{"include": ["*://*/*"], "params": ["b"]}])", nullptr);
  EXPECT_EQ(service.SanitizeURL(kTracked), kTracked);
}

}  // namespace
}  // namespace url_sanitizer
