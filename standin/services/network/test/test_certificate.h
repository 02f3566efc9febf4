// A certificate authority and one server certificate made at test time, so
// that tests reach a loopback https server with the certificate checked as
// a user's browser checks it. Nothing is written to disk.
//
//   network::test::TestCertificate certificate({"a.example", "b.example"});
//   httplib::SSLServer server(certificate.server_certificate(),
//                             certificate.server_key());
//   network_context.set_test_ca_certificates(certificate.ca_pem());
//
// Threading: any; the server reads the certificate while it runs.

#ifndef SERVICES_NETWORK_TEST_TEST_CERTIFICATE_H_
#define SERVICES_NETWORK_TEST_TEST_CERTIFICATE_H_

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>
#include <vector>

namespace network::test {

class TestCertificate {
 public:
  // The server certificate names `dns_names` and 127.0.0.1.
  explicit TestCertificate(const std::vector<std::string>& dns_names);
  TestCertificate(const TestCertificate&) = delete;
  TestCertificate& operator=(const TestCertificate&) = delete;
  ~TestCertificate();

  X509* server_certificate() const { return server_certificate_.get(); }
  EVP_PKEY* server_key() const { return server_key_.get(); }
  // The authority's certificate, the one trust anchor a client needs.
  const std::string& ca_pem() const { return ca_pem_; }

 private:
  struct X509Deleter {
    void operator()(X509* x) const { X509_free(x); }
  };
  struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  };

  std::unique_ptr<EVP_PKEY, KeyDeleter> ca_key_;
  std::unique_ptr<X509, X509Deleter> ca_certificate_;
  std::unique_ptr<EVP_PKEY, KeyDeleter> server_key_;
  std::unique_ptr<X509, X509Deleter> server_certificate_;
  std::string ca_pem_;
};

}  // namespace network::test

#endif  // SERVICES_NETWORK_TEST_TEST_CERTIFICATE_H_
