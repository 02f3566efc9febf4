/*
 * Holds the process-wide bundle: one instance, created by InitSharedInstanceWithLocale() and
 * reached through a global pointer until CleanupSharedInstance() deletes it. Packs are added
 * afterwards and searched in that order, while pictures are made on first request and cached.
 */
#include "ui/base/resource/resource_bundle.h"

#include <clocale>
#include <cstdlib>
#include <utility>

#include <unicode/locid.h>

#include "base/check.h"
#include "base/logging.h"

namespace ui {
namespace {

ResourceBundle* g_shared_instance = nullptr;

// "de_DE.UTF-8" -> "de-DE"; "C", "POSIX" and empty -> "en-US".
std::string ProcessLocale() {
  // An empty variable counts as unset, so the search moves on to the next one.
  const char* env = std::getenv("LC_ALL");
  if (!env || !*env) env = std::getenv("LC_MESSAGES");
  if (!env || !*env) env = std::getenv("LANG");
  std::string locale = env ? env : "";
  // Cuts the encoding or modifier: "sr_RS@latin" becomes "sr_RS", then "sr-RS" below. Without
  // either mark the whole string is kept.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") {
    return "en-US";
  }
  for (char& c : locale) {
    if (c == '_') c = '-';
  }
  return locale;
}

}  // namespace

ResourceBundle::ResourceBundle(std::string locale)
    : locale_(std::move(locale)) {}

ResourceBundle::~ResourceBundle() = default;

std::string ResourceBundle::InitSharedInstanceWithLocale(
    const std::string& locale) {
  CHECK(!g_shared_instance) << "ResourceBundle initialized twice";
  g_shared_instance = new ResourceBundle(locale.empty() ? ProcessLocale() : locale);
  // Numbers and dates the process formats follow the bundle's locale.
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale(g_shared_instance->locale_.c_str()),
                          status);
  return g_shared_instance->locale_;
}

bool ResourceBundle::HasSharedInstance() {
  return g_shared_instance != nullptr;
}

ResourceBundle& ResourceBundle::GetSharedInstance() {
  CHECK(g_shared_instance);
  return *g_shared_instance;
}

// Ends the life of views and picture pointers obtained from the bundle. Resetting the pointer lets
// the bundle be initialized again.
void ResourceBundle::CleanupSharedInstance() {
  delete g_shared_instance;
  g_shared_instance = nullptr;
}

void ResourceBundle::AddDataPackFromPath(const base::FilePath& path,
                                         ResourceScaleFactor scale_factor) {
  auto pack = std::make_unique<DataPack>(scale_factor);
  if (!pack->LoadFromPath(path)) {
    LOG(ERROR) << "Failed to load data pack " << path.value();
    return;
  }
  // Both lists grow together and only after a successful load, so entry i of one describes entry i
  // of the other.
  packs_.push_back(std::move(pack));
  loaded_packs_.push_back({path, scale_factor});
}

std::optional<std::string_view> ResourceBundle::GetRawDataResource(
    uint16_t resource_id) const {
  // The first pack that holds the id wins, so a pack added earlier hides the same id in later
  // ones. Scale factors play no part.
  for (const auto& pack : packs_) {
    if (auto bytes = pack->GetStringPiece(resource_id)) {
      return bytes;
    }
  }
  return std::nullopt;
}

gfx::ImageSkia* ResourceBundle::GetImageSkiaNamed(int resource_id) {
  // Adds the representation just once per id. Map nodes don't move when others are inserted, so
  // pointers handed out earlier stay valid.
  auto [it, added] = images_.try_emplace(resource_id);
  if (added) {
    it->second.AddRepresentation(gfx::ImageSkiaRep(resource_id, 1.0f));
  }
  return &it->second;
}

}  // namespace ui
