/*
 * Turns the delivered JSON file into a map from settings type to site patterns. A delivery starts
 * a read on the thread pool; the reply parses the text into a local map and moves that into
 * patterns_ under lock_. Readers copy one type's patterns under the same lock, so they see the old
 * set or the new one, not a half-built mix. A separate static pointer lets callers find the
 * process's instance without creating it.
 */
#include "components/webcompat/webcompat_exceptions_service.h"

#include <algorithm>
#include <utility>

#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/no_destructor.h"
#include "base/task/thread_pool.h"
#include "base/values.h"

namespace webcompat {
namespace {

using T = ContentSettingsType;

// Sorted by name, byte-wise, for the binary search.
constexpr std::pair<std::string_view, ContentSettingsType> kProtections[] = {
    {"audio", T::PELVA_WEBCOMPAT_AUDIO},
    {"canvas", T::PELVA_WEBCOMPAT_CANVAS},
    {"device-memory", T::PELVA_WEBCOMPAT_DEVICE_MEMORY},
    {"eventsource-pool", T::PELVA_WEBCOMPAT_EVENT_SOURCE_POOL},
    {"font", T::PELVA_WEBCOMPAT_FONT},
    {"hardware-concurrency", T::PELVA_WEBCOMPAT_HARDWARE_CONCURRENCY},
    {"keyboard", T::PELVA_WEBCOMPAT_KEYBOARD},
    {"language", T::PELVA_WEBCOMPAT_LANGUAGE},
    {"media-devices", T::PELVA_WEBCOMPAT_MEDIA_DEVICES},
    {"plugins", T::PELVA_WEBCOMPAT_PLUGINS},
    {"screen", T::PELVA_WEBCOMPAT_SCREEN},
    {"speech-synthesis", T::PELVA_WEBCOMPAT_SPEECH_SYNTHESIS},
    {"usb-device-serial-number", T::PELVA_WEBCOMPAT_USB_DEVICE_SERIAL_NUMBER},
    {"user-agent", T::PELVA_WEBCOMPAT_USER_AGENT},
    {"webgl", T::PELVA_WEBCOMPAT_WEBGL},
    {"webgl2", T::PELVA_WEBCOMPAT_WEBGL2},
    {"websockets-pool", T::PELVA_WEBCOMPAT_WEB_SOCKETS_POOL},
};
// The binary search misses names in an unsorted table, so a row added out of order fails the build
// instead.
static_assert(std::ranges::is_sorted(kProtections, {}, [](const auto& e) {
  return e.first;
}));

constexpr char kIncludeKey[] = "include";
constexpr char kExceptionsKey[] = "exceptions";
constexpr char kDataDirectory[] = "1";

WebcompatExceptionsService*& Instance() {
  static WebcompatExceptionsService* instance = nullptr;
  return instance;
}

}  // namespace

std::optional<ContentSettingsType> WebcompatTypeFromProtectionName(
    std::string_view name) {
  auto it = std::ranges::lower_bound(kProtections, name, {},
                                     [](const auto& e) { return e.first; });
  // lower_bound gives the first name not less than `name`, which need not be equal: "webgl3" lands
  // on "websockets-pool". A name after the last row gives the end, so that test must come before
  // the dereference.
  if (it == std::end(kProtections) || it->first != name) {
    return std::nullopt;
  }
  return it->second;
}

// static
WebcompatExceptionsService* WebcompatExceptionsService::GetInstance(
    pelva_component_updater::LocalDataFilesService* service) {
  // Built once and never destroyed, so the pointer stays valid until the process ends. `service`
  // is used on the first call only; later calls ignore it.
  static base::NoDestructor<WebcompatExceptionsService> instance(service);
  Instance() = instance.get();
  return instance.get();
}

// static
WebcompatExceptionsService* WebcompatExceptionsService::GetInstanceIfExists() {
  return Instance();
}

WebcompatExceptionsService::WebcompatExceptionsService(
    pelva_component_updater::LocalDataFilesService* service)
    : ComponentDataObserver(service) {}

WebcompatExceptionsService::~WebcompatExceptionsService() = default;

void WebcompatExceptionsService::OnComponentReady(
    const std::string& component_id,
    const base::FilePath& install_dir,
    const std::string& manifest) {
  LoadWebcompatExceptions(install_dir);
}

void WebcompatExceptionsService::LoadWebcompatExceptions(
    const base::FilePath& install_dir) {
  const base::FilePath path =
      install_dir.Append(kDataDirectory).Append(kWebcompatExceptionsFile);
  // Reading the file may block, hence the pool. The reply runs back on the calling sequence, and
  // the weak pointer drops it if the service is gone by then.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(&pelva_component_updater::GetDATFileAsString, path),
      base::BindOnce(&WebcompatExceptionsService::OnJsonFileDataReady,
                     weak_factory_.GetWeakPtr()));
}

void WebcompatExceptionsService::OnJsonFileDataReady(const std::string& json) {
  if (json.empty()) {
    return;
  }
  std::optional<base::Value> root = base::JSONReader::Read(json);
  if (!root || !root->is_list()) {
    return;
  }
  // Filled without the lock, so readers wait only for the final move. It starts empty: a type the
  // new file does not name loses its old patterns, and "[]" clears them all.
  PatternsByType patterns;
  for (const base::Value& entry : root->GetList()) {
    const base::Value::Dict* dict = entry.GetIfDict();
    if (!dict) {
      continue;
    }
    // FindList() gives null for a missing key and for a value that is not a list, so either case
    // skips the whole entry.
    const base::Value::List* include = dict->FindList(kIncludeKey);
    const base::Value::List* exceptions = dict->FindList(kExceptionsKey);
    if (!include || !exceptions) {
      continue;
    }
    for (const base::Value& pattern_value : *include) {
      const std::string* pattern_text = pattern_value.GetIfString();
      if (!pattern_text) {
        continue;
      }
      // A text that does not parse is kept as an invalid pattern, which
      // matches nothing.
      const ContentSettingsPattern pattern =
          ContentSettingsPattern::FromString(*pattern_text);
      // Each pattern is paired with each known name: two patterns and two names make four
      // additions. Repeats are kept, and later entries append to the same type.
      for (const base::Value& name_value : *exceptions) {
        const std::string* name = name_value.GetIfString();
        std::optional<ContentSettingsType> type =
            name ? WebcompatTypeFromProtectionName(*name) : std::nullopt;
        if (type) {
          patterns[*type].push_back(pattern);
        }
      }
    }
  }
  base::AutoLock guard(lock_);
  patterns_ = std::move(patterns);
}

std::vector<ContentSettingsPattern> WebcompatExceptionsService::GetPatterns(
    ContentSettingsType type) const {
  base::AutoLock guard(lock_);
  // find() rather than operator[], which would insert and cannot be used in a const method.
  auto it = patterns_.find(type);
  return it == patterns_.end() ? std::vector<ContentSettingsPattern>()
                               : it->second;
}

}  // namespace webcompat
