/*
 * Runs the component loader against a real resource bundle and checks which extensions it
 * registers, in what order, and what manifest the built-in one gets. The fixture packs the
 * extension's manifest into a temporary resource file, since the loader fetches it by resource id.
 * The bundle and the command line are process-wide, so both are put back after each test.
 */
#include "browser/extensions/pelva_component_loader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "browser/extensions/pelva_extension_resources.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"

namespace extensions {
namespace {

class PelvaComponentLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    std::string manifest;
    ASSERT_TRUE(base::ReadFileToString(
        base::FilePath(TESSAL_PELVA_EXTENSION_MANIFEST), &manifest));
    const base::FilePath pack = temp_dir_.GetPath().Append("resources.pak");
    // The manifest is stored under the id that AddDefaultComponentExtensions passes to Add, which
    // is how the loader finds it.
    ASSERT_TRUE(ui::DataPack::WritePack(pack, {{IDR_PELVA_EXTENSION, manifest}}));
    // The shared bundle must exist before a pack can be added to it, and TearDown has to destroy
    // it so that the next test can create it again.
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pack, ui::kScaleFactorNone);
  }

  void TearDown() override {
    ui::ResourceBundle::CleanupSharedInstance();
    *base::CommandLine::ForCurrentProcess() = saved_command_line_;
  }

  // Keeps the order of registration, so comparing the result also checks that the built-in
  // extension comes last.
  static std::vector<std::string> Roots(const ComponentLoader& loader) {
    std::vector<std::string> roots;
    for (const auto& info : loader.registered_extensions()) {
      roots.push_back(info.root_directory.value());
    }
    return roots;
  }

  base::ScopedTempDir temp_dir_;
  // Copied while the fixture is constructed, before a test can append a switch.
  const base::CommandLine saved_command_line_ =
      *base::CommandLine::ForCurrentProcess();
};

TEST_F(PelvaComponentLoaderTest, AddsTheBuiltInExtensionAfterThePlatforms) {
  // Skipping session components drops the session root alone: the second case still expects the
  // web store and then the built-in extension.
  struct Case {
    bool disabled;
    bool skip_session_components;
    std::vector<std::string> roots;
  } cases[] = {
      {false, false,
       {ComponentLoader::kWebStoreRoot, ComponentLoader::kSessionComponentRoot,
        kPelvaExtensionRoot}},
      {false, true, {ComponentLoader::kWebStoreRoot, kPelvaExtensionRoot}},
      {true, false,
       {ComponentLoader::kWebStoreRoot, ComponentLoader::kSessionComponentRoot}},
  };
  // Each case starts from the saved command line; otherwise the disabling switch would carry over
  // to cases placed after the disabled one.
  for (const Case& c : cases) {
    *base::CommandLine::ForCurrentProcess() = saved_command_line_;
    if (c.disabled) {
      base::CommandLine::ForCurrentProcess()->AppendSwitch(
          kDisablePelvaExtension);
    }
    PelvaComponentLoader loader(nullptr);
    loader.AddDefaultComponentExtensions(c.skip_session_components);
    EXPECT_EQ(Roots(loader), c.roots)
        << "disabled " << c.disabled << " skip " << c.skip_session_components;
  }
}

TEST_F(PelvaComponentLoaderTest, ItsManifestIsReadFromTheResourcePack) {
  PelvaComponentLoader loader(nullptr);
  loader.AddDefaultComponentExtensions(false);
  // The id is computed from the root path alone, so the test can work it out without loading the
  // manifest.
  const std::string id =
      ComponentLoader::GenerateId(base::FilePath(kPelvaExtensionRoot));
  ASSERT_TRUE(loader.Exists(id));
  // The built-in extension is added after the platform's, which makes it the last entry.
  const auto& info = loader.registered_extensions().back();
  EXPECT_EQ(info.extension_id, id);
  ASSERT_TRUE(info.manifest.FindString("name"));
  EXPECT_EQ(*info.manifest.FindString("name"), "Tessal");
  EXPECT_EQ(info.manifest.FindInt("manifest_version"), 3);
}

}  // namespace
}  // namespace extensions
