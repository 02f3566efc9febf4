#include "components/search_engines/template_url_service.h"

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"

namespace {

void Count(int* count) {
  ++*count;
}

TEST(TemplateURLServiceTest, LoadFinishesInALaterTaskAndTellsWaitersOnce) {
  base::test::TaskEnvironment env;
  TemplateURLService service;
  int calls = 0;
  base::CallbackListSubscription sub =
      service.RegisterOnLoadedCallback(base::BindOnce(&Count, &calls));
  service.Load();
  service.Load();
  EXPECT_FALSE(service.loaded());
  EXPECT_EQ(calls, 0);
  env.RunUntilIdle();
  EXPECT_TRUE(service.loaded());
  EXPECT_EQ(calls, 1);
  // Already loaded: nothing waits, nothing runs.
  base::CallbackListSubscription late =
      service.RegisterOnLoadedCallback(base::BindOnce(&Count, &calls));
  EXPECT_FALSE(late);
  service.Load();
  env.RunUntilIdle();
  EXPECT_EQ(calls, 1);
}

TEST(TemplateURLServiceTest, DroppedSubscriptionOrServiceRunsNothing) {
  base::test::TaskEnvironment env;
  int calls = 0;
  {
    TemplateURLService service;
    base::CallbackListSubscription sub =
        service.RegisterOnLoadedCallback(base::BindOnce(&Count, &calls));
    service.Load();
    sub = base::CallbackListSubscription();
    env.RunUntilIdle();
    EXPECT_TRUE(service.loaded());
  }
  {
    auto service = std::make_unique<TemplateURLService>();
    base::CallbackListSubscription sub =
        service->RegisterOnLoadedCallback(base::BindOnce(&Count, &calls));
    service->Load();
    service.reset();
    env.RunUntilIdle();
  }
  EXPECT_EQ(calls, 0);
}

}  // namespace
