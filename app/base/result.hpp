#pragma once
// The outcome of an operation that can fail: its value, or the text of what
// failed (for a system call: the API called and the system's error text).
// Result<> is the outcome of an operation that gives nothing back. Failures
// are built with failure(text) and convert to a Result of any type, so that
//     if (!opened) return failure("cannot open " + name + ": " + why);
// reads the same in every function. A failure always carries a text.

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace kelvara {

// What failed, on its way into a Result.
struct [[nodiscard]] Failure {
    std::string error;
};

[[nodiscard]] inline Failure failure(std::string error) { return {std::move(error)}; }

namespace result_detail {
// An empty text would read as no failure at all.
[[nodiscard]] inline std::string text_of(Failure failed) {
    return failed.error.empty() ? std::string("unknown error") : std::move(failed.error);
}
}  // namespace result_detail

template <class T = void>
class [[nodiscard]] Result {
  public:
    // A success with a default value, as a default Result<> is a success.
    Result() requires std::is_default_constructible_v<T> : value_(T{}) {}
    // Implicit both: `return value;` and `return failure(...);`.
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failed) : error_(result_detail::text_of(std::move(failed))) {}

    [[nodiscard]] explicit operator bool() const { return value_.has_value(); }
    // Only on success (a failure throws std::bad_optional_access).
    [[nodiscard]] const T& value() const& { return value_.value(); }
    [[nodiscard]] T& value() & { return value_.value(); }
    [[nodiscard]] T&& value() && { return std::move(value_.value()); }
    // Empty on success.
    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    std::optional<T> value_;
    std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;  // a success
    Result(Failure failed) : error_(result_detail::text_of(std::move(failed))) {}

    [[nodiscard]] explicit operator bool() const { return error_.empty(); }
    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    std::string error_;
};

}  // namespace kelvara
