/*
 * Checks that the game breaks off with a server whose certificate it cannot verify before sending
 * it any request. The test starts a real HTTPS server on its own thread, with a certificate made
 * on the spot, and points the game at it. The server counts the requests that get through to its
 * handler, and the count must stay at zero.
 */
#include <atomic>
#include <memory>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "server/server_test.h"

namespace glitzway::tests {
namespace {

constexpr long kValidSeconds = 24 * 3600;

/// An HTTPS server on loopback whose certificate nobody vouches for: it signed it itself.
class SelfSignedServer {
public:
    SelfSignedServer() : _key(EVP_EC_gen("P-256")), _certificate(X509_new()) {
        // X.509 counts versions from zero, so 2 means version 3.
        X509_set_version(_certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(_certificate.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(_certificate.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(_certificate.get()), kValidSeconds);
        X509_set_pubkey(_certificate.get(), _key.get());
        X509_NAME* name = X509_get_subject_name(_certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, and the key that signs is the certificate's own:
        // that makes it self-signed. Signing comes last because the signature covers all the
        // fields set before it.
        X509_set_issuer_name(_certificate.get(), name);
        X509_sign(_certificate.get(), _key.get(), EVP_sha256());

        _server = std::make_unique<httplib::SSLServer>(_certificate.get(), _key.get());
        _server->Get(".*", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.set_content("{}", "application/json");
        });
        _port = _server->bind_to_any_port("127.0.0.1");
        // Bound, it already listens, so a client that comes early waits to be accepted.
        _thread = std::jthread([this] { _server->listen_after_bind(); });
    }

    // Stopping makes listen_after_bind return. The thread is declared last and so destroyed first,
    // and its destructor joins it while the server, certificate and key still exist.
    ~SelfSignedServer() { _server->stop(); }

    std::string Url() const { return fmt::format("https://127.0.0.1:{}/", _port); }

    // Atomic because the server's threads count it up while the test's thread reads it.
    std::atomic<int> requests = 0;

private:
    struct FreeKey {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    struct FreeCertificate {
        void operator()(X509* certificate) const { X509_free(certificate); }
    };

    std::unique_ptr<EVP_PKEY, FreeKey> _key;
    std::unique_ptr<X509, FreeCertificate> _certificate;
    std::unique_ptr<httplib::SSLServer> _server;
    int _port = 0;
    std::jthread _thread;
};

using Certificates = GameTest;

TEST_F(Certificates, AServerThatCannotProveWhoItIsHearsNoRequest) {
    const SelfSignedServer server;
    options.server = server.Url();
    options.engine.development = true;
    Play("wait-text Connection Error");
    // A zero alone could also mean that the game never tried, so the log must name the certificate
    // as the reason.
    EXPECT_EQ(server.requests, 0);
    EXPECT_TRUE(engine::Contains(Log(), "certificate")) << Log();
}

}  // namespace
}  // namespace glitzway::tests
