#include "ui/base/l10n/l10n_util.h"

#include "base/strings/utf_string_conversions.h"
#include "ui/base/resource/resource_bundle.h"

namespace l10n_util {

std::u16string GetStringUTF16(int message_id) {
  if (message_id <= 0 || message_id > 0xffff ||
      !ui::ResourceBundle::HasSharedInstance()) {
    return std::u16string();
  }
  std::optional<std::string_view> text =
      ui::ResourceBundle::GetSharedInstance().GetRawDataResource(
          static_cast<uint16_t>(message_id));
  return text ? base::UTF8ToUTF16(*text) : std::u16string();
}

std::u16string GetStringFUTF16(int message_id, const std::u16string& a) {
  std::u16string format = GetStringUTF16(message_id);
  std::u16string out;
  out.reserve(format.size() + a.size());
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == u'$' && i + 1 < format.size()) {
      if (format[i + 1] == u'1') {
        out += a;
        ++i;
        continue;
      }
      if (format[i + 1] == u'$') {
        out += u'$';
        ++i;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

}  // namespace l10n_util
