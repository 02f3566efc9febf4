/*
 * Checks the order in which services are built and torn down, building on request, the
 * off-the-record default, testing factories and cycle detection. The factories register with the
 * process-wide dependency manager, and the services write their lifetimes to one shared log that
 * the tests compare with the expected events. Each test declares its factories before its
 * contexts, so that a context is torn down while the factories it needs still exist.
 */
#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/test/gtest_util.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "content/public/browser/browser_context.h"

namespace {

class FakeContext : public content::BrowserContext {
 public:
  explicit FakeContext(bool off_the_record = false)
      : off_the_record_(off_the_record) {}
  ~FakeContext() override {
    // Done in this destructor rather than left to the base class, so that the object is still a
    // whole FakeContext, with its overrides in force, while its services shut down.
    BrowserContextDependencyManager::GetInstance()
        ->DestroyBrowserContextServices(this);
  }
  base::FilePath GetPath() override { return base::FilePath("/profile"); }
  bool IsOffTheRecord() override { return off_the_record_; }

 private:
  const bool off_the_record_;
};

// Every build, shutdown and destruction, in the order they happened.
std::vector<std::string>& Events() {
  // The log outlives every test in the process, which is why SetUp() has to clear it.
  static std::vector<std::string> events;
  return events;
}

class LoggingService : public KeyedService {
 public:
  explicit LoggingService(std::string name) : name_(std::move(name)) {
    Events().push_back("build " + name_);
  }
  ~LoggingService() override { Events().push_back("destroy " + name_); }
  void Shutdown() override { Events().push_back("shutdown " + name_); }

 private:
  const std::string name_;
};

class TestFactory : public BrowserContextKeyedServiceFactory {
 public:
  TestFactory(const char* name, bool with_context)
      : BrowserContextKeyedServiceFactory(
            name,
            BrowserContextDependencyManager::GetInstance()),
        with_context_(with_context) {}

  using BrowserContextKeyedServiceFactory::DependsOn;
  using BrowserContextKeyedServiceFactory::GetServiceForBrowserContext;

  bool ServiceIsCreatedWithContext() const override { return with_context_; }

 private:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override {
    // The service takes the factory's name, so a log entry such as "build top" tells which factory
    // built it.
    return std::make_unique<LoggingService>(name());
  }

  const bool with_context_;
};

class KeyedServiceFactoryTest : public testing::Test {
 protected:
  void SetUp() override { Events().clear(); }
};

// The dependent factory exists first; services are still built dependencies
// first, and shut down and destroyed the other way.
TEST_F(KeyedServiceFactoryTest, BuildsByDependencyWhateverTheFactoryOrder) {
  TestFactory top("top", /*with_context=*/true);
  TestFactory middle("middle", /*with_context=*/true);
  TestFactory bottom("bottom", /*with_context=*/true);
  // Registered as top, middle, bottom, with one dependency each for top and middle and none for
  // bottom. Only bottom can be placed first; that frees middle, which in turn frees top.
  top.DependsOn(&middle);
  middle.DependsOn(&bottom);
  {
    // The inner scope ends the context's life before the log is compared, so the shutdown and
    // destroy events are already in it.
    FakeContext context;
    BrowserContextDependencyManager::GetInstance()
        ->CreateBrowserContextServices(&context);
  }
  const std::vector<std::string> expected = {
      "build bottom",      "build middle",     "build top",
      "shutdown top",      "shutdown middle",  "shutdown bottom",
      "destroy top",       "destroy middle",   "destroy bottom"};
  EXPECT_EQ(expected, Events());
}

TEST_F(KeyedServiceFactoryTest, UnrelatedFactoriesKeepTheirOrder) {
  TestFactory first("first", /*with_context=*/true);
  TestFactory second("second", /*with_context=*/true);
  FakeContext context;
  BrowserContextDependencyManager::GetInstance()->CreateBrowserContextServices(
      &context);
  EXPECT_EQ((std::vector<std::string>{"build first", "build second"}),
            Events());
}

TEST_F(KeyedServiceFactoryTest, LazyServiceIsBuiltOnceOnFirstRequest) {
  TestFactory lazy("lazy", /*with_context=*/false);
  FakeContext context;
  BrowserContextDependencyManager::GetInstance()->CreateBrowserContextServices(
      &context);
  // Creating the context's services skips a factory that does not start with its context.
  EXPECT_TRUE(Events().empty());
  // Without `create` the request only looks, so it adds no build event to the log checked below.
  EXPECT_EQ(nullptr, lazy.GetServiceForBrowserContext(&context, false));
  KeyedService* service = lazy.GetServiceForBrowserContext(&context, true);
  ASSERT_NE(nullptr, service);
  EXPECT_EQ(service, lazy.GetServiceForBrowserContext(&context, true));
  EXPECT_EQ(std::vector<std::string>{"build lazy"}, Events());
}

TEST_F(KeyedServiceFactoryTest, OffTheRecordContextGetsNoServiceByDefault) {
  TestFactory factory("factory", /*with_context=*/false);
  FakeContext otr(/*off_the_record=*/true);
  // Asking with `create` set shows that the null comes from the choice of context and not from a
  // missing build.
  EXPECT_EQ(nullptr, factory.GetServiceForBrowserContext(&otr, true));
}

TEST_F(KeyedServiceFactoryTest, TestingFactoryReplacesTheBuild) {
  TestFactory factory("factory", /*with_context=*/false);
  FakeContext context;
  KeyedService* service = factory.SetTestingFactoryAndUse(
      &context, base::BindRepeating([](content::BrowserContext*) {
        return std::unique_ptr<KeyedService>(
            std::make_unique<LoggingService>("testing"));
      }));
  ASSERT_NE(nullptr, service);
  // The factory's own build step would have logged "build factory", so this single entry shows
  // that it did not run.
  EXPECT_EQ(std::vector<std::string>{"build testing"}, Events());

  FakeContext other;
  // An empty callback counts as a testing factory that gives no service; it does not bring back
  // the normal build.
  factory.SetTestingFactory(&other, {});
  EXPECT_EQ(nullptr, factory.GetServiceForBrowserContext(&other, true));
}

TEST_F(KeyedServiceFactoryTest, DependencyCycleChecks) {
  TestFactory a("cycle_a", /*with_context=*/false);
  TestFactory b("cycle_b", /*with_context=*/false);
  // Neither call fails by itself: the manager refuses an edge from a factory to itself at once,
  // but finds longer cycles only when it works out an order.
  a.DependsOn(&b);
  b.DependsOn(&a);
  // The death check runs the statement in a child process, so this one survives. No FakeContext is
  // used here, because its destructor asks for the same order and would hit the CHECK outside the
  // expectation.
  EXPECT_CHECK_DEATH(
      BrowserContextDependencyManager::GetInstance()->GetConstructionOrder());
}

}  // namespace
