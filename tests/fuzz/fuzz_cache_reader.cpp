// Any bytes as the trust cache file: reading never fails or recurses deeply,
// what is read writes back in the cache's layout, that layout reads back to
// the same text, and the lookup's readings of every entry stay defined.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "trust/virustotal.hpp"

namespace {

namespace vt = kelvara::virustotal;

void read_every_value(const vt::json& value) {
    (void)vt::to_whole_number(value);
    (void)vt::is_empty_value(value);
    if (value.is_structured()) {
        for (const auto& item : value.items()) read_every_value(item.value());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vt::json cache =
        vt::parse_cache(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!cache.is_object()) std::abort();
    const auto text = vt::format_cache(cache);
    if (!text) std::abort();  // nothing deeper than the writer's bound is ever read
    const auto again = vt::format_cache(vt::parse_cache(*text));
    if (again != text) std::abort();
    read_every_value(cache);
    vt::Settings settings;
    settings.service_url = "https://vt.test";
    for (const auto& entry : cache.items()) {
        (void)vt::_parse_stats(entry.value(), entry.key(), settings);
        // Any entry reads as a report, which writes again.
        const vt::TrustReport report = entry.value().get<vt::TrustReport>();
        if (!vt::format_cache(vt::json(report))) std::abort();
    }
    return 0;
}
