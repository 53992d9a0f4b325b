#pragma once
// The restarts of this sign-in's run of the program, as the window reports
// them: what the help desk's report lists, and what tells that a restart is
// already the second one in a short time (then a restart alone is not the
// fix, and the success box points to the next steps).

#include <chrono>
#include <string>
#include <vector>

namespace kelvara::desk {

inline constexpr std::chrono::minutes REPEAT_WINDOW{15};

struct RestartRecord {
    std::chrono::system_clock::time_point when;
    bool safe_mode = false;
    bool ok = false;
};

class RestartHistory {
  public:
    void add(const RestartRecord& record) { records_.push_back(record); }
    [[nodiscard]] const std::vector<RestartRecord>& records() const { return records_; }
    // True when the newest restart came within `window` of the one before it.
    [[nodiscard]] bool repeated_within(std::chrono::minutes window = REPEAT_WINDOW) const;

  private:
    std::vector<RestartRecord> records_;
};

// "2027-01-04 08:42:43 UTC  normal mode: Outlook restarted" (or "...: failed").
[[nodiscard]] std::string describe(const RestartRecord& record);

}  // namespace kelvara::desk
