// The owner of POSIX file descriptors on real descriptors: it closes its
// descriptor once, so that a moved-from owner never closes the number again
// after the system has handed it to a new descriptor.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "base/posix_support.hpp"

namespace {

using kelvara::posix::UniqueFd;

bool is_open(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

// A fresh descriptor, the lowest number free.
int open_null() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

TEST(UniqueFd, ClosesItsDescriptorWhenItEnds) {
    const int fd = open_null();
    ASSERT_GE(fd, 0);
    { const UniqueFd owner(fd); }
    EXPECT_FALSE(is_open(fd));
}

TEST(UniqueFd, AMovedFromOwnerDoesNotCloseTheNumberAgain) {
    std::optional<UniqueFd> first(std::in_place, open_null());
    ASSERT_TRUE(*first);
    const int number = first->get();
    UniqueFd second(std::move(*first));
    second.reset();
    ASSERT_FALSE(is_open(number));
    // The system hands out the lowest free number: the one just closed.
    const UniqueFd reused(open_null());
    ASSERT_EQ(reused.get(), number) << "setup: the number was not reused";
    first.reset();  // the moved-from owner ends
    EXPECT_TRUE(is_open(number)) << "a moved-from owner closed the reused descriptor";
}

TEST(UniqueFd, ReleaseLeavesTheDescriptorOpen) {
    int fd = -1;
    {
        UniqueFd owner(open_null());
        fd = owner.release();
        EXPECT_FALSE(owner);
    }
    EXPECT_TRUE(is_open(fd));
    ::close(fd);
}

TEST(UniqueFd, NegativeNumbersAreEmpty) {
    EXPECT_FALSE(UniqueFd());
    EXPECT_FALSE(UniqueFd(-1));
    EXPECT_EQ(UniqueFd().get(), -1);
}

}  // namespace
