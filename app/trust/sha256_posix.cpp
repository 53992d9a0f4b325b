// SHA-256 through OpenSSL's EVP interface, reading with POSIX calls.

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "base/posix_support.hpp"
#include "base/system.hpp"
#include "trust/sha256.hpp"

namespace kelvara::digest {

// One EVP context takes the file piece by piece, and its final bytes become the hex text. The
// descriptor and the context belong to owners that release them, so the early returns need no
// clean-up.
Result<std::string> sha256_file(const std::filesystem::path& file) {
    const auto fail = [&](const std::string& what) {
        return failure(sys::path_to_utf8(file) + ": " + what);
    };
    // O_CLOEXEC keeps the descriptor from passing to a program that another thread starts
    // meanwhile.
    const posix::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return fail(std::strerror(errno));
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(),
                                                                     EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return fail("EVP_DigestInit_ex failed");
    std::vector<unsigned char> piece(PIECE_BYTES);
    for (;;) {
        const ssize_t n = ::read(fd.get(), piece.data(), piece.size());
        // A signal came before any byte was read: nothing is lost by asking again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno));
        // Only 0 means the end; a short read is hashed and the loop goes on.
        if (n == 0) break;
        if (EVP_DigestUpdate(context.get(), piece.data(), static_cast<std::size_t>(n)) != 1)
            return fail("EVP_DigestUpdate failed");
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return fail("EVP_DigestFinal_ex failed");
    return to_hex(digest, length);
}

}  // namespace kelvara::digest
