#include "chrome/browser/profiles/profile_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_attributes_storage.h"

namespace {

std::vector<std::u16string> Listed(const ProfileAttributesStorage& storage) {
  std::vector<std::u16string> names;
  for (ProfileAttributesEntry* entry :
       storage.GetAllProfilesAttributesSortedForDisplay()) {
    names.push_back(entry->GetLocalProfileName());
  }
  return names;
}

TEST(ProfileAttributesStorageTest, ListedByNameOrInTheGivenOrder) {
  ProfileAttributesStorage storage;
  const std::pair<const char*, const char16_t*> kProfiles[] = {
      {"/p/Work", u"Work"}, {"/p/Home", u"Home"}, {"/p/Kids", u"Kids"}};
  for (const auto& [path, name] : kProfiles) {
    storage.AddProfile(
        {.profile_path = base::FilePath(path), .profile_name = name});
  }
  // A path is known once.
  storage.AddProfile(
      {.profile_path = base::FilePath("/p/Work"), .profile_name = u"Again"});
  EXPECT_EQ(storage.GetNumberOfProfiles(), 3u);
  EXPECT_EQ(Listed(storage),
            (std::vector<std::u16string>{u"Home", u"Kids", u"Work"}));
  base::test::ScopedFeatureList reordering;
  reordering.InitAndEnableFeature(kProfilesReordering);
  EXPECT_EQ(Listed(storage),
            (std::vector<std::u16string>{u"Work", u"Home", u"Kids"}));
}

TEST(ProfileManagerTest, CreatesNamedProfilesAndLoadsKnownOnes) {
  base::test::TaskEnvironment task_environment;
  base::ScopedTempDir user_data;
  ASSERT_TRUE(user_data.CreateUniqueTempDir());
  ProfileManager manager(user_data.GetPath());
  manager.set_do_final_services_init(false);

  Profile* created = nullptr;
  base::RunLoop created_loop;
  manager.CreateMultiProfileAsync(
      u"Travel", 60, /*is_hidden=*/false,
      base::BindOnce(
          [](Profile** out, base::OnceClosure done, Profile* profile) {
            *out = profile;
            std::move(done).Run();
          },
          &created, created_loop.QuitClosure()));
  created_loop.Run();
  ASSERT_TRUE(created);
  EXPECT_EQ(created->GetPath(), user_data.GetPath().Append("Profile 1"));
  ProfileAttributesEntry* entry =
      manager.GetProfileAttributesStorage().GetProfileAttributesWithPath(
          created->GetPath());
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->GetLocalProfileName(), u"Travel");
  EXPECT_EQ(entry->GetAvatarIconIndex(), 60u);

  // A profile loaded by path is listed under its folder's name.
  const base::FilePath other = user_data.GetPath().Append("Default");
  Profile* loaded = nullptr;
  base::RunLoop loaded_loop;
  manager.LoadProfileByPath(
      other, base::BindOnce(
                 [](Profile** out, base::OnceClosure done, Profile* profile) {
                   *out = profile;
                   std::move(done).Run();
                 },
                 &loaded, loaded_loop.QuitClosure()));
  loaded_loop.Run();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded, manager.GetProfileByPath(other));
  EXPECT_EQ(manager.GetProfileAttributesStorage()
                .GetProfileAttributesWithPath(other)
                ->GetLocalProfileName(),
            u"Default");
  // The next new profile takes the next free folder.
  base::RunLoop second_loop;
  Profile* second = nullptr;
  manager.CreateMultiProfileAsync(
      u"Travel", 61, true,
      base::BindOnce(
          [](Profile** out, base::OnceClosure done, Profile* profile) {
            *out = profile;
            std::move(done).Run();
          },
          &second, second_loop.QuitClosure()));
  second_loop.Run();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetPath(), user_data.GetPath().Append("Profile 2"));
  EXPECT_TRUE(manager.GetProfileAttributesStorage()
                  .GetProfileAttributesWithPath(second->GetPath())
                  ->IsOmitted());
}

}  // namespace
