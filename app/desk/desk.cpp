/*
 * Packs numbers and texts into registry values and unpacks them again, refusing a value of the
 * wrong type.
 */
#include "desk/desk.hpp"

namespace kelvara::desk {

RawValue dword_value(std::uint32_t value) {
    RawValue raw{REG_TYPE_DWORD, {}, {}};
    // Lowest byte first, as REG_DWORD is stored: 0x12345678 becomes 78 56 34 12.
    for (int i = 0; i < 4; ++i) raw.data.push_back(static_cast<unsigned char>(value >> (8 * i)));
    return raw;
}

RawValue text_value(std::string_view utf8) { return {REG_TYPE_SZ, {}, std::string(utf8)}; }

std::optional<std::uint32_t> as_dword(const RawValue& value) {
    // The size check also keeps the loop below within the data.
    if (value.type != REG_TYPE_DWORD || value.data.size() != 4) return std::nullopt;
    std::uint32_t number = 0;
    for (int i = 0; i < 4; ++i) number |= static_cast<std::uint32_t>(value.data[i]) << (8 * i);
    return number;
}

std::optional<std::string> as_text(const RawValue& value) {
    if (!value.is_text()) return std::nullopt;
    return value.text;
}

}  // namespace kelvara::desk
