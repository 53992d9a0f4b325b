// A program that never finishes: it says so on standard output and sleeps
// until it is ended from outside.

#include <windows.h>

#include "stand_in_io.hpp"

int wmain() {
    stand_in::write_all(STD_OUTPUT_HANDLE, "hanging\n");
    ::Sleep(INFINITE);
    return 0;
}
