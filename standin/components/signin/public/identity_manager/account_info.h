// An account as sync and sign-in name it: its id, its identity-service id
// and its e-mail. The empty account is "no account".
//
//   CoreAccountInfo info;
//   info.account_id = CoreAccountId::FromString("ABC");
//
// Threading: plain values.

#ifndef STANDIN_COMPONENTS_SIGNIN_PUBLIC_IDENTITY_MANAGER_ACCOUNT_INFO_H_
#define STANDIN_COMPONENTS_SIGNIN_PUBLIC_IDENTITY_MANAGER_ACCOUNT_INFO_H_

#include <string>
#include <string_view>

class CoreAccountId {
 public:
  CoreAccountId() = default;
  static CoreAccountId FromString(std::string_view id) {
    CoreAccountId result;
    result.id_ = std::string(id);
    return result;
  }
  bool empty() const { return id_.empty(); }
  const std::string& ToString() const { return id_; }
  bool operator==(const CoreAccountId&) const = default;

 private:
  std::string id_;
};

struct CoreAccountInfo {
  bool IsEmpty() const {
    return account_id.empty() && gaia.empty() && email.empty();
  }
  bool operator==(const CoreAccountInfo&) const = default;

  CoreAccountId account_id;
  std::string gaia;
  std::string email;
  // The managing organisation's domain; empty for a consumer account.
  std::string hosted_domain;
};

#endif  // STANDIN_COMPONENTS_SIGNIN_PUBLIC_IDENTITY_MANAGER_ACCOUNT_INFO_H_
