// Writes back the arguments the C runtime parsed from its command line, each
// in the OEM code page (as console tools write) and followed by a line feed, so that a test can
// check that an argument list survives the command-line quoting unchanged.

#include <windows.h>

#include <string>

#include "stand_in_io.hpp"

int wmain(int argc, wchar_t** argv) {
    std::string out;
    for (int i = 1; i < argc; ++i) out += stand_in::to_code_page(argv[i], CP_OEMCP) + "\n";
    stand_in::write_all(STD_OUTPUT_HANDLE, out);
    return 0;
}
