#include "app/pelva_content_utility_client.h"

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "common/importer/pelva_profile_import.mojom.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/bindings/service_factory.h"

namespace {

TEST(PelvaContentUtilityClientTest, RunsTheProfileImportServicePerConnection) {
  base::test::TaskEnvironment task_environment;
  PelvaContentUtilityClient client;
  mojo::ServiceFactory services;
  client.RegisterMainThreadServices(services);

  mojo::Remote<pelva::mojom::ProfileImport> remote;
  ASSERT_TRUE(services.RunService(
      pelva::mojom::ProfileImport::Name_,
      remote.BindNewPipeAndPassReceiver().PassEndpoint()));
  EXPECT_EQ(1u, services.instance_count());
  remote.reset();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(0u, services.instance_count());
}

}  // namespace
