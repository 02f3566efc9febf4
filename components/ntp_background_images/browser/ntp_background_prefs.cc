/*
 * Reads and writes the background choice, kept as one dictionary preference, and the separate list
 * of stored image names. Nothing is cached: each getter goes to the service, so separate wrappers
 * over the same service agree. Setters open a scoped update and change one key, which leaves the
 * rest of the dictionary alone and notifies observers when the update goes out of scope. Reading
 * is lenient, with a fallback for missing keys, because a stored dictionary replaces the
 * registered default as a whole and is not merged with it.
 */
#include "components/ntp_background_images/browser/ntp_background_prefs.h"

#include <optional>
#include <utility>

#include "base/values.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"

namespace ntp_background_images {

namespace {

constexpr char kTypeColor[] = "color";
// An older name of the colour kind, still read.
constexpr char kTypeSolidColor[] = "solid_color";

// The reverse of GetType(), except that a colour is written only as "color", never under its older
// name.
const char* TypeText(NTPBackgroundPrefs::Type type) {
  // There is no default label, so the compiler can warn when a new kind lacks a case. The return
  // after the switch covers values outside the enumeration.
  switch (type) {
    case NTPBackgroundPrefs::Type::kPelvaBackground:
      return prefs::kBackgroundTypePelva;
    case NTPBackgroundPrefs::Type::kCustomImage:
      return prefs::kBackgroundTypeCustomImage;
    case NTPBackgroundPrefs::Type::kColor:
      return kTypeColor;
  }
  return prefs::kBackgroundTypePelva;
}

}  // namespace

// static
void NTPBackgroundPrefs::RegisterPref(PrefRegistrySimple* registry) {
  // These defaults apply only while the user has no stored dictionary. They also seed the first
  // scoped update, so setting just the type stores the other two keys as well.
  base::Value::Dict background;
  background.Set(prefs::kBackgroundTypeKey, prefs::kBackgroundTypePelva);
  background.Set(prefs::kBackgroundRandomKey, false);
  background.Set(prefs::kBackgroundSelectedValueKey, "");
  registry->RegisterDictionaryPref(prefs::kNewTabPageBackground,
                                   std::move(background));
  registry->RegisterListPref(prefs::kNewTabPageCustomBackgroundImageList);
}

NTPBackgroundPrefs::NTPBackgroundPrefs(PrefService* service)
    : service_(service) {}

NTPBackgroundPrefs::Type NTPBackgroundPrefs::GetType() const {
  const std::string* type = service_->GetDict(prefs::kNewTabPageBackground)
                                .FindString(prefs::kBackgroundTypeKey);
  // FindString gives null both for a missing key and for a value that is not a string, such as the
  // number 2.
  if (!type) {
    return Type::kPelvaBackground;
  }
  if (*type == prefs::kBackgroundTypeCustomImage) {
    return Type::kCustomImage;
  }
  // The comparison is exact and case-sensitive: "Color" matches neither name and falls through to
  // the system's images.
  if (*type == kTypeColor || *type == kTypeSolidColor) {
    return Type::kColor;
  }
  return Type::kPelvaBackground;
}

void NTPBackgroundPrefs::SetType(Type type) {
  // Compares the kinds as read, not the stored text. With "solid_color" stored, setting kColor
  // returns here and the older name stays; with "gradient" stored, setting kPelvaBackground also
  // writes nothing.
  if (GetType() == type) {
    return;
  }
  ScopedDictPrefUpdate update(service_, prefs::kNewTabPageBackground);
  update->Set(prefs::kBackgroundTypeKey, TypeText(type));
}

bool NTPBackgroundPrefs::ShouldUseRandomValue() const {
  if (std::optional<bool> random =
          service_->GetDict(prefs::kNewTabPageBackground)
              .FindBool(prefs::kBackgroundRandomKey)) {
    return *random;
  }
  // Reached only when the dictionary in use has no boolean under the random key. A stored
  // dictionary holding just the type "color" gives false, and one without a type gives true,
  // because GetType() falls back to the system's images.
  return GetType() == Type::kPelvaBackground;
}

void NTPBackgroundPrefs::SetShouldUseRandomValue(bool random) {
  ScopedDictPrefUpdate update(service_, prefs::kNewTabPageBackground);
  update->Set(prefs::kBackgroundRandomKey, random);
}

std::string NTPBackgroundPrefs::GetSelectedValue() const {
  const std::string* value =
      service_->GetDict(prefs::kNewTabPageBackground)
          .FindString(prefs::kBackgroundSelectedValueKey);
  return value ? *value : std::string();
}

void NTPBackgroundPrefs::SetSelectedValue(const std::string& value) {
  ScopedDictPrefUpdate update(service_, prefs::kNewTabPageBackground);
  update->Set(prefs::kBackgroundSelectedValueKey, value);
}

void NTPBackgroundPrefs::AddCustomImageToList(const std::string& file_name) {
  ScopedListPrefUpdate update(service_,
                              prefs::kNewTabPageCustomBackgroundImageList);
  update->Append(file_name);
}

void NTPBackgroundPrefs::RemoveCustomImageFromList(
    const std::string& file_name) {
  ScopedListPrefUpdate update(service_,
                              prefs::kNewTabPageCustomBackgroundImageList);
  // Compares whole values, so the name must match exactly. A name that is not in the list leaves
  // it unchanged.
  update->EraseValue(base::Value(file_name));
}

std::vector<std::string> NTPBackgroundPrefs::GetCustomImageList() const {
  std::vector<std::string> names;
  for (const base::Value& name :
       service_->GetList(prefs::kNewTabPageCustomBackgroundImageList)) {
    // GetString() requires a string value, so entries of another type are skipped; the order of
    // the rest is kept.
    if (name.is_string()) {
      names.push_back(name.GetString());
    }
  }
  return names;
}

}  // namespace ntp_background_images
