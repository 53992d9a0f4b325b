// The owners of Windows handles on real handles: a kernel handle is closed
// once, by its last owner; a registry key comes through put().

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "base/win32_support.hpp"

namespace {

using kelvara::win32::UniqueHandle;
using kelvara::win32::UniqueKey;

bool is_open(HANDLE h) {
    DWORD flags = 0;
    return ::GetHandleInformation(h, &flags) != 0;
}

HANDLE new_event() { return ::CreateEventW(nullptr, TRUE, FALSE, nullptr); }

TEST(Win32Handles, TheLastOwnerClosesTheHandle) {
    const HANDLE event = new_event();
    ASSERT_NE(event, nullptr);
    std::optional<UniqueHandle> first(std::in_place, event);
    UniqueHandle second(std::move(*first));
    first.reset();  // the moved-from owner ends
    EXPECT_TRUE(is_open(event)) << "a moved-from owner closed the handle";
    second.reset();
    EXPECT_FALSE(is_open(event));
}

TEST(Win32Handles, ReleaseLeavesTheHandleOpen) {
    HANDLE event = nullptr;
    {
        UniqueHandle owner(new_event());
        event = owner.release();
    }
    EXPECT_TRUE(is_open(event));
    ::CloseHandle(event);
}

TEST(Win32Handles, NullAndInvalidHandleValueAreEmpty) {
    EXPECT_FALSE(UniqueHandle());
    EXPECT_FALSE(UniqueHandle(nullptr));
    EXPECT_FALSE(UniqueHandle(INVALID_HANDLE_VALUE));
}

TEST(Win32Handles, AKeyOpenedThroughPutIsClosedByItsOwner) {
    HKEY opened = nullptr;
    {
        UniqueKey key;
        ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, key.put()),
                  ERROR_SUCCESS);
        ASSERT_TRUE(key);
        opened = key.get();
        EXPECT_EQ(::RegQueryInfoKeyW(opened, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr),
                  ERROR_SUCCESS);
    }
    EXPECT_NE(::RegQueryInfoKeyW(opened, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
}

}  // namespace
