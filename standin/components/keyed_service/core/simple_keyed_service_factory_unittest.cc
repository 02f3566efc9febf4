/*
 * Checks the life of a key's service through a string log that the factory and its services both
 * append to, so one comparison shows what ran and in which order. The dependency manager is shared
 * by the whole process, so each test destroys its key's services before the key leaves scope.
 */
#include "components/keyed_service/core/simple_keyed_service_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/functional/bind.h"
#include "components/keyed_service/core/simple_dependency_manager.h"
#include "components/keyed_service/core/simple_factory_key.h"

namespace {

class Service : public KeyedService {
 public:
  explicit Service(std::string* log) : log_(log) {}
  ~Service() override { log_->append("destroyed;"); }
  void Shutdown() override { log_->append("shutdown;"); }

 private:
  std::string* const log_;
};

// Opens the protected GetServiceForKey() to the tests. The log is declared before the factory in
// each test, so it outlives both the factory and its services.
class Factory : public SimpleKeyedServiceFactory {
 public:
  explicit Factory(std::string* log)
      : SimpleKeyedServiceFactory("TestKeyService",
                                  SimpleDependencyManager::GetInstance()),
        log_(log) {}
  KeyedService* Get(SimpleFactoryKey* key) {
    return GetServiceForKey(key, /*create=*/true);
  }

 private:
  std::unique_ptr<KeyedService> BuildServiceInstanceFor(
      SimpleFactoryKey* key) const override {
    log_->append("built;");
    return std::make_unique<Service>(log_);
  }
  std::string* const log_;
};

TEST(SimpleKeyedServiceFactoryTest, OneServicePerRegularKeyGoneWithTheKey) {
  std::string log;
  Factory factory(&log);
  SimpleFactoryKey key(base::FilePath("/p"), /*is_off_the_record=*/false);
  SimpleFactoryKey otr_key(base::FilePath("/p"), /*is_off_the_record=*/true);
  KeyedService* service = factory.Get(&key);
  ASSERT_NE(nullptr, service);
  // Answered from the stored service, which is why "built;" occurs once in the log.
  EXPECT_EQ(service, factory.Get(&key));
  // Same path, but off the record: the default GetKeyToUse() turns it away before any build.
  EXPECT_EQ(nullptr, factory.Get(&otr_key));
  SimpleDependencyManager::GetInstance()->DestroyKeyedServices(&key);
  EXPECT_EQ("built;shutdown;destroyed;", log);
}

TEST(SimpleKeyedServiceFactoryTest, TestingFactoryBuildsInstead) {
  std::string log;
  Factory factory(&log);
  SimpleFactoryKey key(base::FilePath("/p"), /*is_off_the_record=*/false);
  factory.SetTestingFactory(
      &key, base::BindRepeating([](SimpleFactoryKey*) {
        return std::unique_ptr<KeyedService>();
      }));
  EXPECT_EQ(nullptr, factory.Get(&key));
  // The empty log shows that the regular build never ran.
  EXPECT_EQ("", log);
  SimpleDependencyManager::GetInstance()->DestroyKeyedServices(&key);
}

}  // namespace
