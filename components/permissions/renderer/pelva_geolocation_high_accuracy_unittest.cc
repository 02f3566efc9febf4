/*
 * Checks that the browser is told of each accuracy change before the location service is, and that
 * no message goes out once the hook is cleared. The fixture joins a fake browser and a fake
 * service to Blink's Geolocation object; both append to one shared log. Each step changes the
 * requests and then calls Take(), which runs pending tasks and empties the log, so an expectation
 * covers only what happened since the previous one.
 */
#include "components/permissions/renderer/pelva_geolocation_high_accuracy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "components/permissions/common/pelva_geolocation_permission.mojom.h"
#include "mojo/public/cpp/bindings/associated_receiver.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_provider.h"
#include "third_party/blink/renderer/modules/geolocation/geolocation.h"

namespace permissions {
namespace {

using geolocation::mojom::PelvaGeolocationPermission;

// Both ends write into one log, so the order across the two pipes shows.
class Browser : public PelvaGeolocationPermission {
 public:
  explicit Browser(std::vector<std::string>* log) : log_(log) {}
  // Receivers are kept after they disconnect, so connections() counts each one ever bound and
  // closed() the subset whose handler has run.
  void Bind(mojo::ScopedInterfaceEndpointHandle handle) {
    receivers_.push_back(
        std::make_unique<mojo::AssociatedReceiver<PelvaGeolocationPermission>>(
            this, mojo::PendingAssociatedReceiver<PelvaGeolocationPermission>(
                      std::move(handle))));
    receivers_.back()->set_disconnect_handler(
        base::BindOnce([](int* closed) { ++*closed; }, &closed_));
  }
  void SetHighAccuracyWanted(bool wanted) override {
    log_->push_back(wanted ? "browser: high" : "browser: low");
  }
  int connections() const { return static_cast<int>(receivers_.size()); }
  // Of those, the ones whose frame end has closed.
  int closed() const { return closed_; }

 private:
  std::vector<std::string>* const log_;
  std::vector<std::unique_ptr<mojo::AssociatedReceiver<PelvaGeolocationPermission>>>
      receivers_;
  int closed_ = 0;
};

// Delivers whatever the frame has already sent before it logs, so a message
// sent to the browser before this call shows up first.
class Service : public blink::GeolocationService {
 public:
  explicit Service(std::vector<std::string>* log) : log_(log) {}
  void SetHighAccuracy(bool high_accuracy) override {
    base::RunLoop().RunUntilIdle();
    log_->push_back(high_accuracy ? "service: high" : "service: low");
  }
  void Disconnect() override { log_->push_back("service: closed"); }

 private:
  std::vector<std::string>* const log_;
};

class PelvaGeolocationHighAccuracyTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallPelvaGeolocationHighAccuracy();
    // Binds requests for this interface name to the fake. Unretained works because `browser_` is
    // declared before `frame_interfaces_` and so is destroyed after it.
    frame_interfaces_.OverrideBinderForTesting(
        PelvaGeolocationPermission::Name_,
        base::BindRepeating(&Browser::Bind, base::Unretained(&browser_)));
  }
  void TearDown() override {
    // The hook is static and would otherwise stay installed for later tests.
    blink::Geolocation::SetHighAccuracyHook({});
  }
  std::vector<std::string> Take() {
    task_environment_.RunUntilIdle();
    return std::exchange(log_, {});
  }

  // Declaration order matters: the pipes need this environment's task runner until they are gone,
  // and both fakes hold a pointer to `log_`.
  base::test::TaskEnvironment task_environment_;
  std::vector<std::string> log_;
  Browser browser_{&log_};
  Service service_{&log_};
  blink::AssociatedInterfaceProvider frame_interfaces_;
  blink::Geolocation geolocation_{&frame_interfaces_, &service_};
};

TEST_F(PelvaGeolocationHighAccuracyTest, TheBrowserHearsEachChangeBeforeTheService) {
  using Log = std::vector<std::string>;
  const int watch = geolocation_.WatchPosition({.enable_high_accuracy = false});
  EXPECT_EQ(Take(), (Log{"browser: low", "service: low"}));
  const int one_shot =
      geolocation_.GetCurrentPosition({.enable_high_accuracy = true});
  EXPECT_EQ(Take(), (Log{"browser: high", "service: high"}));
  // Another request that wants no more changes nothing.
  const int second = geolocation_.WatchPosition({.enable_high_accuracy = false});
  EXPECT_EQ(Take(), Log{});
  // Once the one-shot is answered, just the two low-accuracy watches remain, so the wanted
  // accuracy falls back to low.
  geolocation_.OnPositionAnswered(one_shot);
  EXPECT_EQ(Take(), (Log{"browser: low", "service: low"}));
  geolocation_.ClearWatch(watch);
  // With the last request gone the service is closed, and the browser gets no message for that.
  geolocation_.ClearWatch(second);
  EXPECT_EQ(Take(), Log{"service: closed"});
  // Each message went over a connection of its own, dropped after it.
  EXPECT_EQ(browser_.connections(), 3);
  // Three messages were sent: low, high, low.
  EXPECT_EQ(browser_.closed(), 3);
}

TEST_F(PelvaGeolocationHighAccuracyTest, NothingIsSentWithoutTheSystemsStep) {
  // Undoes the hook SetUp() installed; the service must still get its change.
  blink::Geolocation::SetHighAccuracyHook({});
  geolocation_.WatchPosition({.enable_high_accuracy = true});
  EXPECT_EQ(Take(), std::vector<std::string>{"service: high"});
}

}  // namespace
}  // namespace permissions
