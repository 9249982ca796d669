/*
 * Binds libcrypto at run time and wraps its random generator, AES-256-CTR and SHA-256. Each of the
 * three public functions goes through library(), which fills a table of function pointers on the
 * first call and throws if one is missing, so the wrappers call the pointers without null checks.
 * Results are written into uninitialised byte arrays that reach the caller only after OpenSSL has
 * reported success with 1.
 */
#include "crypto.h"

#include <QLibrary>
#include <QString>
#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace velto::crypto {

namespace {

// The entry points used, typed by the headers the program was built with.
struct Library
{
    decltype(&RAND_bytes) randBytes = nullptr;
    decltype(&EVP_CIPHER_CTX_new) cipherContextNew = nullptr;
    decltype(&EVP_CIPHER_CTX_free) cipherContextFree = nullptr;
    decltype(&EVP_aes_256_ctr) aes256Ctr = nullptr;
    decltype(&EVP_EncryptInit_ex) encryptInit = nullptr;
    decltype(&EVP_EncryptUpdate) encryptUpdate = nullptr;
    decltype(&EVP_EncryptFinal_ex) encryptFinal = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_Digest) digest = nullptr;
    std::string error; // why it could not be bound; empty once bound
};

template <typename Function>
void bind(QLibrary &library, const char *name, Function &function, std::string &error)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    // Only the first missing name is kept: if RAND_bytes and EVP_Digest are both absent, the error
    // names RAND_bytes.
    if (!function && error.empty())
        error = std::string("it has no ") + name;
}

Library bindLibrary()
{
    Library l;
    // The major version built against names the binary interface the headers describe.
    QLibrary library(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
    // On Linux a major version of 3 makes this look for libcrypto.so.3. A failed load leaves the
    // pointers null, and the error text keeps library() from handing them out.
    if (!library.load()) {
        l.error = library.errorString().toStdString();
        return l;
    }
    // The library stays loaded: QLibrary unloads only when asked to.
    bind(library, "RAND_bytes", l.randBytes, l.error);
    bind(library, "EVP_CIPHER_CTX_new", l.cipherContextNew, l.error);
    bind(library, "EVP_CIPHER_CTX_free", l.cipherContextFree, l.error);
    bind(library, "EVP_aes_256_ctr", l.aes256Ctr, l.error);
    bind(library, "EVP_EncryptInit_ex", l.encryptInit, l.error);
    bind(library, "EVP_EncryptUpdate", l.encryptUpdate, l.error);
    bind(library, "EVP_EncryptFinal_ex", l.encryptFinal, l.error);
    bind(library, "EVP_sha256", l.sha256, l.error);
    bind(library, "EVP_Digest", l.digest, l.error);
    return l;
}

const Library &library()
{
    // Bound once, even when several threads arrive together. A failure is kept too: later calls
    // throw the same error without trying to load again.
    static const Library bound = bindLibrary();
    if (!bound.error.empty())
        throw std::runtime_error("OpenSSL's libcrypto could not be bound: " + bound.error);
    return bound;
}

} // namespace

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    if (library().randBytes(reinterpret_cast<unsigned char *>(bytes.data()), count) != 1)
        throw std::runtime_error("No secure random bytes available");
    return bytes;
}

QByteArray aes256Ctr(const QByteArray &key, const QByteArray &iv, const QByteArray &input)
{
    const Library &l = library();
    // The context is released through the bound function on every way out, the throw below
    // included.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(l.cipherContextFree)> context(l.cipherContextNew(), l.cipherContextFree);
    // Counter mode adds no padding, so the output is as long as the input: 20 bytes in give
    // written = 20 and finalWritten = 0.
    QByteArray output(input.size(), Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    int finalWritten = 0;
    // The null context is tested first, so no OpenSSL call receives it. The cipher reads 32 bytes
    // of key and 16 of iv through bare pointers, so the caller must supply those lengths.
    if (!context ||
        l.encryptInit(context.get(), l.aes256Ctr(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                      reinterpret_cast<const unsigned char *>(iv.constData())) != 1 ||
        l.encryptUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char *>(input.constData()),
                        int(input.size())) != 1 ||
        l.encryptFinal(context.get(), out + written, &finalWritten) != 1)
        throw std::runtime_error("AES-256-CTR failed");
    output.resize(written + finalWritten);
    return output;
}

QByteArray sha256(const QByteArray &data)
{
    const Library &l = library();
    // Sized for the largest digest OpenSSL makes, then cut to the length it reports, 32 for
    // SHA-256.
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (l.digest(data.constData(), std::size_t(data.size()), reinterpret_cast<unsigned char *>(digest.data()), &length,
                 l.sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    digest.resize(int(length));
    return digest;
}

} // namespace velto::crypto
