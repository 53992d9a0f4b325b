#pragma once
// The program's palette and fonts. Every window names its colours and fonts
// by these constants; nothing else in the UI spells a colour.

#include <array>
#include <string_view>

class QFont;
class QString;

namespace kelvara::theme {

// Colours: "#" and six hexadecimal digits.
inline constexpr std::string_view BRAND_RED = "#D9342B";
inline constexpr std::string_view BRAND_NAVY = "#2C3E9E";
inline constexpr std::string_view BRAND_INDIGO = "#5A4FCF";
inline constexpr std::string_view BRAND_INDIGO_DARK = "#3F36A6";
inline constexpr std::string_view BRAND_INDIGO_HOVER = "#4A40B8";
inline constexpr std::string_view BRAND_TEAL = "#1FA89B";
inline constexpr std::string_view BRAND_TEAL_HOVER = "#179286";
inline constexpr std::string_view BRAND_CORAL = "#F58220";
inline constexpr std::string_view BRAND_CORAL_HOVER = "#D86F12";
inline constexpr std::string_view BRAND_AMBER = "#FFB627";
inline constexpr std::string_view BRAND_AMBER_HOVER = "#E69F1C";  // the Help button's hover
inline constexpr std::string_view BG_GRADIENT_TOP = "#F4F6FB";
inline constexpr std::string_view BG_GRADIENT_BOTTOM = "#E4E9F4";
inline constexpr std::string_view SURFACE_CARD = "#FFFFFF";
inline constexpr std::string_view SURFACE_CARD_ALT = "#F8F9FD";
inline constexpr std::string_view SURFACE_FOOTER = "#1B1E2B";
inline constexpr std::string_view SURFACE_HEADER = "#FFFFFF";
inline constexpr std::string_view SURFACE_TILE_HOVER = "#F0F3FA";
inline constexpr std::string_view TEXT_PRIMARY = "#1B1E2B";
inline constexpr std::string_view TEXT_SECONDARY = "#5B607A";
inline constexpr std::string_view TEXT_MUTED = "#8A8FA8";
inline constexpr std::string_view TEXT_ON_PRIMARY = "#FFFFFF";
inline constexpr std::string_view TEXT_ON_DARK = "#E7EAF5";
inline constexpr std::string_view TEXT_ON_DARK_MUTED = "#9BA3BD";
inline constexpr std::string_view TEXT_LINK = "#4A40B8";
inline constexpr std::string_view BORDER_SUBTLE = "#E1E4EE";
inline constexpr std::string_view BORDER_STRONG = "#C8CDDC";

// Font families (Windows system fonts).
inline constexpr std::string_view FONT_FAMILY = "Segoe UI";
inline constexpr std::string_view FONT_FAMILY_DISPLAY = "Segoe UI Semibold";
inline constexpr std::string_view FONT_FAMILY_BLACK = "Segoe UI Black";
// Where the Segoe families do not exist, the family the toolkit falls back to
// for each of them (fontconfig's sans face on Debian). font() names it first,
// so that the toolkit finds it at once instead of searching for a substitute
// at every start; the look is the same. Empty on Windows.
#ifdef _WIN32
inline constexpr std::string_view FONT_FAMILY_HERE = "";
#else
inline constexpr std::string_view FONT_FAMILY_HERE = "DejaVu Sans";
#endif

// A font: family, pixel size, weight.
struct FontSpec {
    std::string_view family;
    int size;
    bool bold;
};

inline constexpr FontSpec FONT_HERO{FONT_FAMILY_BLACK, 44, true};
inline constexpr FontSpec FONT_HERO_TAGLINE{FONT_FAMILY, 14, false};
inline constexpr FontSpec FONT_DISPLAY{FONT_FAMILY_DISPLAY, 24, true};
inline constexpr FontSpec FONT_TITLE{FONT_FAMILY_DISPLAY, 17, true};
inline constexpr FontSpec FONT_SUBTITLE{FONT_FAMILY, 13, false};
inline constexpr FontSpec FONT_BODY{FONT_FAMILY, 12, false};
inline constexpr FontSpec FONT_BODY_BOLD{FONT_FAMILY, 12, true};
inline constexpr FontSpec FONT_SMALL{FONT_FAMILY, 10, false};
inline constexpr FontSpec FONT_SMALL_BOLD{FONT_FAMILY, 10, true};
inline constexpr FontSpec FONT_PILL{FONT_FAMILY, 11, true};
inline constexpr FontSpec FONT_BUTTON{FONT_FAMILY_DISPLAY, 13, true};
inline constexpr FontSpec FONT_BUTTON_SM{FONT_FAMILY_DISPLAY, 11, true};
inline constexpr FontSpec FONT_TILE_NUM{FONT_FAMILY_BLACK, 16, true};
inline constexpr FontSpec FONT_TILE_TITLE{FONT_FAMILY_DISPLAY, 13, true};
inline constexpr FontSpec FONT_TILE_BODY{FONT_FAMILY, 11, false};

// Accent colours of one feature tile.
struct TileAccent {
    std::string_view bar;
    std::string_view num_bg;
    std::string_view num_fg;
};

inline constexpr std::array<TileAccent, 3> TILE_ACCENTS{{
    {BRAND_RED, "#FCE9E7", BRAND_RED},
    {BRAND_CORAL, "#FEEFDD", BRAND_CORAL},
    {BRAND_TEAL, "#DCF1EE", BRAND_TEAL},
}};

// The toolkit font of a FontSpec (pixel size, bold or regular): the families
// FONT_FAMILY_HERE (when there is one) and the FontSpec's family.
[[nodiscard]] QFont font(const FontSpec& wanted);
// A colour constant as a QString for style sheets.
[[nodiscard]] QString qcolor(std::string_view colour);
// sheet with every {NAME} of a palette colour above (e.g. {BRAND_INDIGO})
// replaced by its value, so that style sheets name the palette as the code
// does. A name outside the palette stays as written.
[[nodiscard]] QString style_sheet(QString sheet);

}  // namespace kelvara::theme
