#pragma once
// The one owner of system resources (kernel handles, registry keys, LocalAlloc
// buffers, CNG handles, POSIX descriptors): the platform helper headers name
// each kind by its traits (win32_support.hpp, posix_support.hpp).

#include <utility>

namespace kelvara {

// Owns at most one resource of the kind Traits describes:
//   using Handle = ...;                  the resource's type
//   static Handle empty() noexcept;      the value that holds nothing
//   static bool valid(Handle) noexcept;  whether a value holds a resource
//   static void close(Handle) noexcept;  lets a valid resource go
// A move hands the resource over, so that it is let go once, by its last owner.
template <class Traits>
class UniqueResource {
  public:
    using Handle = typename Traits::Handle;

    UniqueResource() noexcept = default;
    explicit UniqueResource(Handle h) noexcept : h_(h) {}
    UniqueResource(UniqueResource&& other) noexcept : h_(other.release()) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    ~UniqueResource() { reset(); }

    [[nodiscard]] Handle get() const noexcept { return h_; }
    [[nodiscard]] bool valid() const noexcept { return Traits::valid(h_); }
    explicit operator bool() const noexcept { return valid(); }

    // Lets go of what it holds and takes h instead.
    void reset(Handle h = Traits::empty()) noexcept {
        const Handle old = std::exchange(h_, h);
        if (Traits::valid(old)) Traits::close(old);
    }
    // Hands what it holds to the caller, who lets it go.
    [[nodiscard]] Handle release() noexcept { return std::exchange(h_, Traits::empty()); }
    // For a call that returns the resource through an out-parameter; lets go
    // of what it holds first.
    [[nodiscard]] Handle* put() noexcept {
        reset();
        return &h_;
    }

  private:
    Handle h_ = Traits::empty();
};

}  // namespace kelvara
