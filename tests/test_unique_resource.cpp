// The owner every handle kind shares, with a kind that records what it lets
// go: each resource is let go once, by its last owner, and never an empty one.

#include <gtest/gtest.h>

#include <vector>

#include "base/unique_resource.hpp"

namespace {

struct Recorded {
    using Handle = int;
    static Handle empty() noexcept { return 0; }
    static bool valid(Handle h) noexcept { return h > 0; }
    static void close(Handle h) noexcept { closed.push_back(h); }
    static inline std::vector<int> closed;
};
using Owner = kelvara::UniqueResource<Recorded>;

class UniqueResource : public ::testing::Test {
  protected:
    void SetUp() override { Recorded::closed.clear(); }
    static const std::vector<int>& closed() { return Recorded::closed; }
    using Closed = std::vector<int>;
};

TEST_F(UniqueResource, LetsItsResourceGoOnceWhenItEnds) {
    {
        const Owner owner(7);
        EXPECT_TRUE(owner.valid());
        EXPECT_EQ(owner.get(), 7);
        EXPECT_TRUE(closed().empty());
    }
    EXPECT_EQ(closed(), Closed{7});
}

TEST_F(UniqueResource, AnEmptyOwnerLetsNothingGo) {
    {
        const Owner none;
        const Owner invalid(-3);  // not a resource of this kind
        EXPECT_FALSE(none);
        EXPECT_FALSE(invalid);
        EXPECT_EQ(none.get(), Recorded::empty());
    }
    EXPECT_TRUE(closed().empty());
}

TEST_F(UniqueResource, AMoveHandsTheResourceOver) {
    {
        Owner first(7);
        Owner second(std::move(first));
        EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): moved-from is empty
        EXPECT_EQ(second.get(), 7);
        Owner third;
        third = std::move(second);
        EXPECT_FALSE(second);  // NOLINT(bugprone-use-after-move)
        EXPECT_EQ(third.get(), 7);
        EXPECT_TRUE(closed().empty());
    }
    EXPECT_EQ(closed(), Closed{7});
}

TEST_F(UniqueResource, AMoveOntoAnOwnerLetsItsOwnResourceGoFirst) {
    {
        Owner target(8);
        Owner source(7);
        target = std::move(source);
        EXPECT_EQ(closed(), Closed{8});
        EXPECT_EQ(target.get(), 7);
    }
    EXPECT_EQ(closed(), (Closed{8, 7}));
}

TEST_F(UniqueResource, AMoveOntoItselfKeepsTheResource) {
    {
        Owner owner(7);
        Owner& same = owner;
        owner = std::move(same);
        EXPECT_EQ(owner.get(), 7);
        EXPECT_TRUE(closed().empty());
    }
    EXPECT_EQ(closed(), Closed{7});
}

TEST_F(UniqueResource, ReleaseHandsTheResourceToTheCaller) {
    {
        Owner owner(7);
        EXPECT_EQ(owner.release(), 7);
        EXPECT_FALSE(owner);
    }
    EXPECT_TRUE(closed().empty());
}

TEST_F(UniqueResource, ResetLetsTheOldResourceGoAndTakesTheNewOne) {
    {
        Owner owner(7);
        owner.reset(9);
        EXPECT_EQ(closed(), Closed{7});
        EXPECT_EQ(owner.get(), 9);
        owner.reset();
        EXPECT_EQ(closed(), (Closed{7, 9}));
        EXPECT_FALSE(owner);
    }
    EXPECT_EQ(closed(), (Closed{7, 9}));
}

TEST_F(UniqueResource, PutLetsTheOldResourceGoBeforeTheCallFillsIt) {
    {
        Owner owner(7);
        int* out = owner.put();
        EXPECT_EQ(closed(), Closed{7});
        EXPECT_EQ(*out, Recorded::empty());
        *out = 9;  // what an API hands back through its out-parameter
        EXPECT_EQ(owner.get(), 9);
    }
    EXPECT_EQ(closed(), (Closed{7, 9}));
}

}  // namespace
