/*
 * Checks NTPBackgroundPrefs against an in-memory preference service, comparing what its methods
 * return with the raw dictionary underneath. The fixture registers the real defaults and can store
 * a dictionary with a chosen, malformed or missing type. The tests cover lenient reading, the
 * writes that SetType skips, setters that touch one key only, and the handling of duplicates in
 * the image list.
 */
#include "components/ntp_background_images/browser/ntp_background_prefs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/values.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/testing_pref_service.h"

namespace ntp_background_images {
namespace {

using Type = NTPBackgroundPrefs::Type;

class NTPBackgroundPrefsTest : public testing::Test {
 protected:
  // Registration can follow the construction of background_, because the wrapper's constructor
  // only keeps the pointer and reads nothing.
  NTPBackgroundPrefsTest() {
    NTPBackgroundPrefs::RegisterPref(prefs_.registry());
  }

  // Takes a base::Value instead of a string so that a row can store a type that is not text; null
  // leaves the key out. The random key is left out too, and "kept" marks the dictionary so that a
  // test can see it survive.
  void StoreType(const base::Value* type) {
    base::Value::Dict background;
    if (type) {
      background.Set(prefs::kBackgroundTypeKey, type->Clone());
    }
    background.Set(prefs::kBackgroundSelectedValueKey, "kept");
    prefs_.SetUserPref(prefs::kNewTabPageBackground,
                       base::Value(std::move(background)));
  }

  const base::Value::Dict& Stored() {
    return prefs_.GetDict(prefs::kNewTabPageBackground);
  }

  TestingPrefServiceSimple prefs_;
  // Declared after prefs_, which it points to, so it is destroyed first.
  NTPBackgroundPrefs background_{&prefs_};
};

TEST_F(NTPBackgroundPrefsTest, RegisteredDefaults) {
  EXPECT_EQ(Type::kPelvaBackground, background_.GetType());
  // FindBool returns an optional, so this fails for a missing key as well as for true.
  EXPECT_EQ(false, Stored().FindBool(prefs::kBackgroundRandomKey));
  EXPECT_EQ("", *Stored().FindString(prefs::kBackgroundSelectedValueKey));
  EXPECT_TRUE(background_.GetCustomImageList().empty());
}

// Besides the known names, the rows cover a wrong case, an unknown word, a number and a missing
// key, which all have to read as the system's images.
TEST_F(NTPBackgroundPrefsTest, StoredKindReads) {
  const struct {
    std::optional<base::Value> stored;  // nullopt: no "type" key
    Type type;
  } kCases[] = {
      {base::Value("pelva"), Type::kPelvaBackground},
      {base::Value("custom_image"), Type::kCustomImage},
      {base::Value("color"), Type::kColor},
      {base::Value("solid_color"), Type::kColor},
      {base::Value("Color"), Type::kPelvaBackground},
      {base::Value("gradient"), Type::kPelvaBackground},
      {base::Value(2), Type::kPelvaBackground},
      {std::nullopt, Type::kPelvaBackground},
  };
  for (const auto& c : kCases) {
    StoreType(c.stored ? &*c.stored : nullptr);
    EXPECT_EQ(c.type, background_.GetType())
        << (c.stored ? c.stored->DebugString() : "missing");
  }
}

// Pairs a stored text with the kind to set. The "solid_color" row is the subtle one: it already
// reads as kColor, so the older text has to stay and no write may happen.
TEST_F(NTPBackgroundPrefsTest, SettingTheKind) {
  const struct {
    const char* stored;
    Type set;
    const char* written;  // nullptr: nothing is written
  } kCases[] = {
      {"pelva", Type::kColor, "color"},
      {"solid_color", Type::kColor, nullptr},
      {"color", Type::kColor, nullptr},
      {"pelva", Type::kPelvaBackground, nullptr},
      {"color", Type::kCustomImage, "custom_image"},
      {"custom_image", Type::kPelvaBackground, "pelva"},
  };
  for (const auto& c : kCases) {
    const base::Value stored(c.stored);
    StoreType(&stored);
    // Storing the row's dictionary raises the pending-write flag itself. Committing clears it, so
    // the check below sees only what SetType does.
    prefs_.user_prefs_store()->CommitPendingWrite();
    background_.SetType(c.set);
    EXPECT_EQ(c.written != nullptr,
              prefs_.user_prefs_store()->has_pending_write())
        << c.stored;
    EXPECT_EQ(c.written ? c.written : c.stored,
              *Stored().FindString(prefs::kBackgroundTypeKey))
        << c.stored;
    EXPECT_EQ("kept", *Stored().FindString(prefs::kBackgroundSelectedValueKey))
        << c.stored;
  }
}

TEST_F(NTPBackgroundPrefsTest, RandomAndSelectedValue) {
  background_.SetShouldUseRandomValue(true);
  background_.SetSelectedValue("#ff0000");
  EXPECT_EQ(true, Stored().FindBool(prefs::kBackgroundRandomKey));
  EXPECT_EQ("#ff0000",
            *Stored().FindString(prefs::kBackgroundSelectedValueKey));
  // The two setters changed their own keys and left the type at its registered value, although a
  // colour text is now selected.
  EXPECT_EQ("pelva", *Stored().FindString(prefs::kBackgroundTypeKey));
}

TEST_F(NTPBackgroundPrefsTest, CustomImageList) {
  // "a.png" is added twice to show that duplicates are kept in order and that one removal takes
  // out both.
  for (const char* name : {"a.png", "b.png", "a.png", "c.png"}) {
    background_.AddCustomImageToList(name);
  }
  EXPECT_EQ((std::vector<std::string>{"a.png", "b.png", "a.png", "c.png"}),
            background_.GetCustomImageList());
  background_.RemoveCustomImageFromList("a.png");
  EXPECT_EQ((std::vector<std::string>{"b.png", "c.png"}),
            background_.GetCustomImageList());
  // Removing an unknown name has to leave the list as it is.
  background_.RemoveCustomImageFromList("missing.png");
  EXPECT_EQ((std::vector<std::string>{"b.png", "c.png"}),
            background_.GetCustomImageList());
}

}  // namespace
}  // namespace ntp_background_images
