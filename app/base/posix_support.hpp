#pragma once
// The helpers the POSIX sources of the program share (the log, the system
// facilities, the digest, the local channel): an owner for file descriptors.
// Include only from POSIX sources.

#include <unistd.h>

#include "base/unique_resource.hpp"

namespace kelvara::posix {

// A file descriptor (a file, a socket, a pipe's end); -1 and any other
// negative value count as empty.
struct FdTraits {
    using Handle = int;
    static Handle empty() noexcept { return -1; }
    static bool valid(Handle fd) noexcept { return fd >= 0; }
    static void close(Handle fd) noexcept { ::close(fd); }
};
using UniqueFd = UniqueResource<FdTraits>;

}  // namespace kelvara::posix
