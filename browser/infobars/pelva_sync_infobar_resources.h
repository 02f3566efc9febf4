// Message ids and icons of the sync chain's notices; the English texts are
// listed in browser/CMakeLists.txt for the resource pack.

#ifndef BROWSER_INFOBARS_PELVA_SYNC_INFOBAR_RESOURCES_H_
#define BROWSER_INFOBARS_PELVA_SYNC_INFOBAR_RESOURCES_H_

#include "ui/gfx/vector_icon_types.h"

inline constexpr int IDS_PELVA_SYNC_ACCOUNT_DELETED_INFOBAR_MESSAGE = 41241;
inline constexpr int IDS_PELVA_SYNC_ACCOUNT_DELETED_INFOBAR_LINK_TEXT = 41242;
inline constexpr int IDS_PELVA_SYNC_ACCOUNT_DELETED_INFOBAR_BUTTON = 41243;
inline constexpr int IDS_PELVA_SYNC_FAILED_DECRYPT_SEED_INFOBAR_MESSAGE =
    41244;
inline constexpr int IDS_PELVA_SYNC_FAILED_DECRYPT_SEED_INFOBAR_OK = 41245;
inline constexpr int IDS_PELVA_SYNC_FAILED_DECRYPT_SEED_INFOBAR_CANCEL =
    41246;

inline constexpr gfx::VectorIcon kPelvaSyncAccountDeletedIcon{
    "pelva_sync_account_deleted"};

#endif  // BROWSER_INFOBARS_PELVA_SYNC_INFOBAR_RESOURCES_H_
