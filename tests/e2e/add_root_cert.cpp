// Places a PEM certificate into the machine's Root store, so that Windows'
// own chain checks (and with them Schannel) trust it. The end-to-end test
// uses it for the local scan service's test root in its throwaway prefix;
// Wine's certutil -addstore does nothing.
//
//   add_root_cert FILE.pem
//
// Exit status: 0 when the certificate is in the store, 1 when it could not
// be read or added (the reason on standard error), 2 on a wrong command line.

// <windows.h> comes first, the headers that build on it after.
// clang-format off
#include <windows.h>
#include <wincrypt.h>
// clang-format on

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int failed(const char* what) {
    std::fprintf(stderr, "add_root_cert: %s failed (error %lu)\n", what, ::GetLastError());
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: add_root_cert FILE.pem\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (pem.empty()) {
        std::fprintf(stderr, "add_root_cert: cannot read %ls\n", argv[1]);
        return 1;
    }
    DWORD size = 0;
    if (!::CryptStringToBinaryA(pem.data(), static_cast<DWORD>(pem.size()),
                                CRYPT_STRING_BASE64HEADER, nullptr, &size, nullptr, nullptr))
        return failed("CryptStringToBinaryA");
    std::vector<BYTE> der(size);
    if (!::CryptStringToBinaryA(pem.data(), static_cast<DWORD>(pem.size()),
                                CRYPT_STRING_BASE64HEADER, der.data(), &size, nullptr, nullptr))
        return failed("CryptStringToBinaryA");
    PCCERT_CONTEXT cert =
        ::CertCreateCertificateContext(X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, der.data(), size);
    if (cert == nullptr) return failed("CertCreateCertificateContext");
    HCERTSTORE root =
        ::CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"ROOT");
    if (root == nullptr) {
        const int status = failed("CertOpenStore");
        ::CertFreeCertificateContext(cert);
        return status;
    }
    const BOOL added =
        ::CertAddCertificateContextToStore(root, cert, CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    const int status = added ? 0 : failed("CertAddCertificateContextToStore");
    ::CertCloseStore(root, 0);
    ::CertFreeCertificateContext(cert);
    return status;
}
