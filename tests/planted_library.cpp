// Stands in for a library someone left in the folder the program is started
// from, under the name of one the program loads (libQt6Core.so.6): once
// loaded it leaves a mark in the current folder and ends the process, so a
// start that loaded it cannot pass for one that did not. runpath_check.sh
// builds it with the program's own Qt symbols (planted_symbols.inc), so
// that the loader takes it for the real library.

#include <fcntl.h>
#include <unistd.h>

#include "planted_symbols.inc"

__attribute__((constructor)) static void planted_library_loaded() {
    const int mark = ::open("planted-library-loaded", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (mark >= 0) ::close(mark);
    _exit(77);
}
