#include "desk/restart_history.hpp"

#include <ctime>

#include "base/system.hpp"

namespace kelvara::desk {

bool RestartHistory::repeated_within(std::chrono::minutes window) const {
    if (records_.size() < 2) return false;
    const auto gap = records_.back().when - records_[records_.size() - 2].when;
    return gap >= std::chrono::system_clock::duration::zero() && gap <= window;
}

std::string describe(const RestartRecord& record) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(record.when);
    const std::tm utc = sys::utc_time(seconds);
    char when[32] = {};
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return std::string(when) + "  " + (record.safe_mode ? "Safe Mode" : "normal mode") + ": " +
           (record.ok ? "Outlook restarted" : "failed");
}

}  // namespace kelvara::desk
