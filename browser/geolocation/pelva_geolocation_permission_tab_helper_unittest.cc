/*
 * Exercises the path of a frame's report in three parts: messages handed straight to the stub, the
 * bytes the proxy writes, and a real remote bound through the helper. The first two need no pipe,
 * so a failure there points at the message format or the helper's flag. The third runs the message
 * loop, since delivery and disconnection arrive as tasks.
 */
#include "browser/geolocation/pelva_geolocation_permission_tab_helper.h"

#include <memory>
#include <vector>

#include "base/files/file_path.h"
#include "base/test/task_environment.h"
#include "content/public/browser/browser_context.h"
#include "base/run_loop.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include <gtest/gtest.h>

namespace {

// The least a WebContents needs here: a regular context with an empty path.
class TestContext : public content::BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

using Interface = geolocation::mojom::PelvaGeolocationPermission;

// Frames' reports reach the tab's helper as the interface's messages.
TEST(PelvaGeolocationPermissionTabHelperTest, MessagesSetTheFlag) {
  base::test::TaskEnvironment task_environment;
  TestContext context;
  std::unique_ptr<content::WebContents> contents =
      content::WebContents::Create(
          content::WebContents::CreateParams(&context));
  PelvaGeolocationPermissionTabHelper::CreateForWebContents(contents.get());
  auto* helper =
      PelvaGeolocationPermissionTabHelper::FromWebContents(contents.get());
  EXPECT_FALSE(helper->high_accuracy_wanted());

  // A payload that the stub must turn down even under the right ordinal.
  std::vector<uint8_t> short_block = {8, 0, 0, 0, 0, 0, 0, 0};
  std::vector<uint8_t> wanted_block =
      geolocation::mojom::SerializeSetHighAccuracyWanted(true).payload();
  // The rows share one helper and run in order. The first sets the flag, the three refused ones
  // must leave it true, and the last clears it; a refused message that reset the flag would
  // therefore show up.
  struct {
    const char* name;
    uint32_t ordinal;
    std::vector<uint8_t> payload;
    bool accepted;
    bool wanted_after;
  } const kCases[] = {
      {"wanted", Interface::kSetHighAccuracyWantedOrdinal, wanted_block, true,
       true},
      {"other ordinal", 1, wanted_block, false, true},
      {"short block", Interface::kSetHighAccuracyWantedOrdinal, short_block,
       false, true},
      {"empty", Interface::kSetHighAccuracyWantedOrdinal, {}, false, true},
      {"not wanted", Interface::kSetHighAccuracyWantedOrdinal,
       geolocation::mojom::SerializeSetHighAccuracyWanted(false).payload(),
       true, false},
  };
  for (const auto& c : kCases) {
    mojo::Message message(c.ordinal, c.payload);
    // Calling the stub directly gives its verdict as a return value, with no pipe between.
    EXPECT_EQ(Interface::Stub_::Accept(helper, &message), c.accepted)
        << c.name;
    EXPECT_EQ(helper->high_accuracy_wanted(), c.wanted_after) << c.name;
  }

  // A new primary page forgets what the last one wanted.
  helper->SetHighAccuracyWanted(true);
  // The flag was set again just above because the last row left it false. The check follows
  // without running a loop, so the page change must reach the helper during LoadURL.
  contents->GetController().LoadURL(GURL("https://a.test/"));
  EXPECT_FALSE(helper->high_accuracy_wanted());
}

// The proxy a renderer frame sends through writes what the stub reads.
TEST(PelvaGeolocationPermissionTabHelperTest, ProxyRoundTrips) {
  // Stands where the pipe would be and decodes whatever the proxy sends.
  struct Sink : mojo::MessageReceiver {
    bool Accept(mojo::Message* message) override {
      read = geolocation::mojom::DeserializeSetHighAccuracyWanted(*message);
      return true;
    }
    // Empty until a message arrives, so a proxy that sent nothing fails the comparison for false
    // too.
    std::optional<bool> read;
  };
  for (bool wanted : {false, true}) {
    // A fresh sink per value keeps the first result from answering for the second.
    Sink sink;
    Interface::Proxy_ proxy(&sink);
    proxy.SetHighAccuracyWanted(wanted);
    EXPECT_EQ(sink.read, wanted);
  }
}

// A frame's remote reaches its tab's helper; a tab without one drops the
// frame's end, so the remote sees its pipe close.
TEST(PelvaGeolocationPermissionTabHelperTest, FramesBindToTheirTabsHelper) {
  base::test::TaskEnvironment task_environment;
  TestContext context;
  // Both passes make the same calls; the helper's presence is the one difference.
  for (bool with_helper : {true, false}) {
    std::unique_ptr<content::WebContents> contents =
        content::WebContents::Create(
            content::WebContents::CreateParams(&context));
    if (with_helper) {
      PelvaGeolocationPermissionTabHelper::CreateForWebContents(
          contents.get());
    }
    mojo::AssociatedRemote<Interface> remote;
    bool disconnected = false;
    PelvaGeolocationPermissionTabHelper::BindPelvaGeolocationPermission(
        remote.BindNewEndpointAndPassReceiver(),
        contents->GetPrimaryMainFrame());
    // In the pass without a helper the receiver is already gone by now. The handler is still
    // called, once the loop below runs.
    remote.set_disconnect_handler(base::BindOnce(
        [](bool* disconnected) { *disconnected = true; }, &disconnected));
    remote->SetHighAccuracyWanted(true);
    base::RunLoop().RunUntilIdle();
    // The remote must stay connected exactly when the tab has a helper.
    EXPECT_EQ(disconnected, !with_helper) << with_helper;
    if (with_helper) {
      EXPECT_TRUE(PelvaGeolocationPermissionTabHelper::FromWebContents(
                      contents.get())
                      ->high_accuracy_wanted());
    }
    // The tab goes first: its end closes with the helper.
    contents.reset();
    // Destroying the tab destroys its helper and the receivers the helper owns; the remote hears
    // of it in this run. Without a helper the flag was already true.
    base::RunLoop().RunUntilIdle();
    EXPECT_TRUE(disconnected) << with_helper;
  }
  // No frame at all.
  mojo::AssociatedRemote<Interface> remote;
  // A null frame leads to no tab, so the call takes the same early return as a tab without a
  // helper and the receiver is dropped.
  PelvaGeolocationPermissionTabHelper::BindPelvaGeolocationPermission(
      remote.BindNewEndpointAndPassReceiver(), nullptr);
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(remote.is_connected());
}

}  // namespace
