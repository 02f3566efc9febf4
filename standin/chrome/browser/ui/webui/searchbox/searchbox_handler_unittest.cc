/*
 * Checks which resource name SearchboxHandler gives an icon as the refreshed-icons feature and the
 * embedder's naming function vary, and that a destroyed handler closes both of its pipes. The
 * fixture applies one IconCase in SetUp, the parameterized test makes a single lookup, and
 * TearDown takes the embedder's function out again. The binding test needs no page implementation,
 * since it watches the raw end of the page's pipe.
 */
#include "chrome/browser/ui/webui/searchbox/searchbox_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "base/run_loop.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"

namespace {

constexpr gfx::VectorIcon kEmbedderIcon{"embedder_icon"};

std::string EmbedderResourceName(const gfx::VectorIcon& icon) {
  return std::string("//embedder/") + icon.name + ".svg";
}

struct IconCase {
  const char* label;
  bool refreshed_icons;
  bool with_embedder;
  const gfx::VectorIcon* icon;
  const char* expected;
};

class SearchboxHandlerTest : public testing::TestWithParam<IconCase> {
 protected:
  void SetUp() override {
    features_.InitWithFeatureState(kSearchboxRefreshedIcons,
                                   GetParam().refreshed_icons);
    // Set through a static call, so the function stays in place after the fixture is gone unless
    // TearDown clears it; a leftover would change the lookups of later tests.
    SearchboxHandler::SetEmbedderIconResourceName(
        GetParam().with_embedder ? &EmbedderResourceName : nullptr);
  }
  void TearDown() override {
    SearchboxHandler::SetEmbedderIconResourceName(nullptr);
  }

  base::test::ScopedFeatureList features_;
};

TEST_P(SearchboxHandlerTest, PlatformIconsFirstThenTheEmbeddersUnrenamed) {
  EXPECT_EQ(GetParam().expected,
            SearchboxHandler::AutocompleteMatchVectorIconToResourceName(
                *GetParam().icon));
}

// PlatformOld and EmbedderNeverOld both run with the feature off: the platform's search icon gets
// the suffix "_old", the embedder's name comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    All,
    SearchboxHandlerTest,
    testing::Values(IconCase{"Platform", true, true, &kSearchboxHistoryIcon,
                             "//resources/images/icon_history.svg"},
                    IconCase{"PlatformOld", false, true, &kSearchboxSearchIcon,
                             "//resources/images/icon_search_old.svg"},
                    IconCase{"Embedder", true, true, &kEmbedderIcon,
                             "//embedder/embedder_icon.svg"},
                    IconCase{"EmbedderNeverOld", false, true, &kEmbedderIcon,
                             "//embedder/embedder_icon.svg"},
                    IconCase{"NoEmbedder", true, false, &kEmbedderIcon, ""}),
    [](const testing::TestParamInfo<IconCase>& info) {
      // The label becomes part of the test's name, so it must be unique and hold only letters,
      // digits and underscores.
      return std::string(info.param.label);
    });

}  // namespace

namespace {

// The handler holds both ends for its tab and lets them go with it.
TEST(SearchboxHandlerBindingTest, BindsBothEndsAndClosesThemWhenGone) {
  // Declared first so that it is destroyed last: the pipes below need its task runner for as long
  // as they are bound.
  base::test::TaskEnvironment task_environment;
  mojo::Remote<searchbox::mojom::PageHandler> handler_remote;
  mojo::PendingRemote<searchbox::mojom::Page> page;
  mojo::PendingReceiver<searchbox::mojom::Page> page_receiver =
      page.InitWithNewPipeAndPassReceiver();
  // Taken out of the receiver before the handler gets the other end, so the test can still ask
  // about the pipe afterwards.
  mojo::internal::PipeEndpoint page_end = page_receiver.PassEndpoint();
  auto handler = std::make_unique<SearchboxHandler>(
      handler_remote.BindNewPipeAndPassReceiver(), nullptr, nullptr);
  handler->SetPage(std::move(page));
  EXPECT_TRUE(handler->is_receiver_bound());
  EXPECT_TRUE(handler->IsRemoteBound());
  handler.reset();
  // A disconnect reaches the remote as a posted task, so the loop has to run before is_connected()
  // can turn false.
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(handler_remote.is_connected());
  EXPECT_TRUE(page_end.PeerClosed());
}

}  // namespace
