#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/result.hpp"

namespace {

using kelvara::failure;
using kelvara::Result;

TEST(Result, AValueIsASuccessWithoutAnError) {
    const Result<int> result = 7;
    ASSERT_TRUE(result);
    EXPECT_EQ(result.value(), 7);
    EXPECT_EQ(result.error(), "");
}

TEST(Result, AFailureHasItsTextAndNoValue) {
    const Result<int> result = failure("CreateFileW failed: Access is denied. (error 5)");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error(), "CreateFileW failed: Access is denied. (error 5)");
    EXPECT_THROW((void)result.value(), std::bad_optional_access);
}

// A text value and a failure text never pass for each other, an empty value included.
TEST(Result, ATextValueIsNeverTakenForAFailure) {
    const Result<std::string> empty = std::string();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.value(), "");
    const Result<std::string> failed = failure("path: gone");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "path: gone");
}

// A failure without a text would read as a success where only the text is kept.
TEST(Result, AFailureWithoutATextReadsUnknownError) {
    const Result<> status = failure("");
    EXPECT_FALSE(status);
    EXPECT_EQ(status.error(), "unknown error");
    const Result<std::vector<int>> listing = failure(std::string());
    EXPECT_FALSE(listing);
    EXPECT_EQ(listing.error(), "unknown error");
}

TEST(Result, ADefaultResultIsASuccess) {
    const Result<> status;
    EXPECT_TRUE(status);
    EXPECT_EQ(status.error(), "");
    const Result<std::vector<int>> listing;
    ASSERT_TRUE(listing);
    EXPECT_TRUE(listing.value().empty());
}

TEST(Result, TheValueMovesOut) {
    Result<std::vector<int>> result = std::vector<int>{1, 2, 3};
    const std::vector<int> taken = std::move(result).value();
    EXPECT_EQ(taken, (std::vector<int>{1, 2, 3}));
}

}  // namespace
