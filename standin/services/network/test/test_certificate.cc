/*
 * Builds a throwaway certificate authority and a server certificate signed by it, all in memory.
 * The constructor does the whole job in a fixed order: keys, the authority's certificate, the
 * server's certificate, then the PEM text of the authority for clients to trust. Each certificate
 * gets its extensions before it is signed, as the signature covers them.
 */
#include "services/network/test/test_certificate.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "base/check.h"

namespace network::test {

namespace {

EVP_PKEY* MakeKey() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  CHECK(key);
  return key;
}

// `issuer` gives the extension its context, such as the key identifier to copy. X509_add_ext()
// stores a copy, so the extension made here is freed.
void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  CHECK(extension) << value;
  CHECK(X509_add_ext(certificate, extension, -1));
  X509_EXTENSION_free(extension);
}

// A certificate for `key` named `common_name`, valid from an hour ago for a
// day; self-signed when `issuer` is null.
X509* MakeCertificate(EVP_PKEY* key,
                      const char* common_name,
                      long serial,
                      X509* issuer,
                      EVP_PKEY* issuer_key) {
  X509* certificate = X509_new();
  CHECK(certificate);
  // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(
      name, "CN", MBSTRING_ASC,
      reinterpret_cast<const unsigned char*>(common_name), -1, -1, 0);
  X509_set_issuer_name(certificate,
                       issuer ? X509_get_subject_name(issuer) : name);
  // Still unsigned; the caller adds extensions, signs it and owns it.
  return certificate;
}

}  // namespace

TestCertificate::TestCertificate(const std::vector<std::string>& dns_names)
    : ca_key_(MakeKey()), server_key_(MakeKey()) {
  ca_certificate_.reset(
      MakeCertificate(ca_key_.get(), "Tessal Test CA", 1, nullptr, nullptr));
  X509* ca = ca_certificate_.get();
  AddExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
  // Has to be on the authority before the server's "keyid:always" extension below, which copies
  // this identifier.
  AddExtension(ca, ca, NID_subject_key_identifier, "hash");
  CHECK(X509_sign(ca, ca_key_.get(), EVP_sha256()));

  server_certificate_.reset(MakeCertificate(
      server_key_.get(), "Tessal Test Server", 2, ca, ca_key_.get()));
  X509* server = server_certificate_.get();
  std::string names = "IP:127.0.0.1";
  for (const std::string& dns_name : dns_names) {
    names += ",DNS:" + dns_name;
  }
  AddExtension(server, ca, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(server, ca, NID_key_usage, "critical,digitalSignature");
  AddExtension(server, ca, NID_ext_key_usage, "serverAuth");
  AddExtension(server, ca, NID_authority_key_identifier, "keyid:always");
  AddExtension(server, ca, NID_subject_alt_name, names.c_str());
  CHECK(X509_sign(server, ca_key_.get(), EVP_sha256()));

  BIO* bio = BIO_new(BIO_s_mem());
  CHECK(bio && PEM_write_bio_X509(bio, ca));
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  // `data` points into the BIO's own memory, so the text is copied before BIO_free().
  ca_pem_.assign(data, static_cast<size_t>(size));
  BIO_free(bio);
}

TestCertificate::~TestCertificate() = default;

}  // namespace network::test
