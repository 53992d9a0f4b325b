#pragma once
// The program's palette and fonts. Every window names its colours and fonts
// by these constants; nothing else in the UI spells a colour.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class QFont;
class QPalette;
class QString;
class QWidget;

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
// A disabled button: a muted fill whose text still reads at 4.5:1 or more.
inline constexpr std::string_view SURFACE_DISABLED = "#E1E4EE";
inline constexpr std::string_view TEXT_DISABLED = "#555A72";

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

// --- Contrast themes --------------------------------------------------------
// When the user has chosen a contrast theme, the windows take its colours
// instead of the brand palette: the same rules, sizes and images, every
// colour swapped for the system colour of its use.

// The colours of a contrast theme, each 0xRRGGBB (Windows' GetSysColor
// entries of the same names).
struct SystemColours {
    std::uint32_t window;
    std::uint32_t window_text;
    std::uint32_t button_face;
    std::uint32_t button_text;
    std::uint32_t highlight;
    std::uint32_t highlight_text;
    std::uint32_t hot_light;  // links
    std::uint32_t gray_text;  // disabled text
};

// Windows' "High Contrast Black" and "High Contrast White".
inline constexpr SystemColours HIGH_CONTRAST_BLACK{0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF,
                                                   0x1AEBFF, 0x000000, 0xFFFF00, 0x3FF23F};
inline constexpr SystemColours HIGH_CONTRAST_WHITE{0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000,
                                                   0x37006E, 0xFFFFFF, 0x00009F, 0x600000};

// The contrast theme the user has turned on, if any. Windows:
// SystemParametersInfoW(SPI_GETHIGHCONTRAST) with HCF_HIGHCONTRASTON, and
// the theme's colours from GetSysColor; there KELVARA_HIGH_CONTRAST (any
// value but "0") forces the mode in the system's colours, since Wine cannot
// turn a contrast theme on. Elsewhere that environment variable forces one,
// for tests and pictures: "black" (or "1") High Contrast Black, "white" High
// Contrast White.
[[nodiscard]] std::optional<SystemColours> user_contrast_theme();

// Windows: whether message (a MSG of a top-level window) says that a system
// setting or the system colours changed (WM_SETTINGCHANGE, WM_SYSCOLORCHANGE,
// WM_THEMECHANGED), after which user_contrast_theme() may read otherwise.
// Elsewhere never.
[[nodiscard]] bool is_setting_change(const void* message);

// The contrast theme the windows show, if any; set by set_contrast_theme.
[[nodiscard]] std::optional<SystemColours> contrast_theme();
void set_contrast_theme(std::optional<SystemColours> colours);

// The application palette of a contrast theme: its colours in every role,
// disabled text in gray_text.
[[nodiscard]] QPalette contrast_palette(const SystemColours& colours);

// sheet with every "#RRGGBB" replaced by the contrast theme's colour for its
// use: fills by window (button_face on buttons and tabs; window_text on
// separators, frames named *_divider or *_rule), hover, pressed, selected and
// progress fills by highlight with highlight_text, text by window_text
// (button_text on buttons, hot_light on links), borders by window_text (a
// frame's border drawn in its rule's own fill keeps the fill's colour;
// buttons and tabs always show theirs in button_text), keyboard rings by highlight,
// and anything disabled by gray_text.
[[nodiscard]] QString contrast_sheet(const QString& sheet, const SystemColours& colours);

// Gives top and every widget inside it the look in force: in a contrast
// theme each style sheet as contrast_sheet makes it, and the text colour a
// widget's property brand_colour names left to the theme (links, widgets
// with the property linked, in hot_light); otherwise the sheets the widgets
// were built with and their brand_colour. Call it after a widget set a new style sheet of its own,
// and on everything once the theme changed. Costs nothing while no contrast theme was ever in
// force.
void apply_look(QWidget* top);

}  // namespace kelvara::theme
