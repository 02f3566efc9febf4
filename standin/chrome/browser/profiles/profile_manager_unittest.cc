/*
 * Checks the listing order of the attributes storage on its own, then the profile manager's
 * asynchronous creating and loading in a fresh temporary directory. The manager test is one
 * sequence: its later steps rely on the directories and entries left by the earlier ones. Results
 * arrive through a TestFuture, whose Get() runs posted tasks until the callback has delivered a
 * profile.
 */
#include "chrome/browser/profiles/profile_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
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
  // Three, not four: adding /p/Work a second time leaves the count alone, and the listings below
  // still show "Work" rather than "Again".
  EXPECT_EQ(storage.GetNumberOfProfiles(), 3u);
  EXPECT_EQ(Listed(storage),
            (std::vector<std::u16string>{u"Home", u"Kids", u"Work"}));
  // Enabled only after the first listing, so the same storage is read under both rules: sorted by
  // name, then in the order the profiles were added.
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
  // Has to precede the first load, because services start as part of loading a profile.
  manager.set_do_final_services_init(false);

  base::test::TestFuture<Profile*> created_future;
  manager.CreateMultiProfileAsync(u"Travel", 60, /*is_hidden=*/false,
                                  created_future.GetCallback());
  Profile* created = created_future.Get();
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
  base::test::TestFuture<Profile*> loaded_future;
  manager.LoadProfileByPath(other, loaded_future.GetCallback());
  Profile* loaded = loaded_future.Get();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded, manager.GetProfileByPath(other));
  EXPECT_EQ(manager.GetProfileAttributesStorage()
                .GetProfileAttributesWithPath(other)
                ->GetLocalProfileName(),
            u"Default");
  // The next new profile takes the next free folder.
  base::test::TestFuture<Profile*> second_future;
  // "Default" uses up no number, so "Profile 2" follows "Profile 1". The repeated name "Travel"
  // shows that directories, not names, tell profiles apart.
  manager.CreateMultiProfileAsync(u"Travel", 61, true,
                                  second_future.GetCallback());
  Profile* second = second_future.Get();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetPath(), user_data.GetPath().Append("Profile 2"));
  // The is_hidden argument of the creation call comes back as an omitted entry.
  EXPECT_TRUE(manager.GetProfileAttributesStorage()
                  .GetProfileAttributesWithPath(second->GetPath())
                  ->IsOmitted());
}

}  // namespace
