// Loading of the window icon and the header logo: the .ico directory, the
// icon's sizes, and which drawing of the logo each display scale gets, the
// larger ones only with the logo.png they were drawn from.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qt_printers.hpp"
#include "ui/images.hpp"

namespace {

using kelvara::ui::load_ico;
using kelvara::ui::load_scaled_png;
using kelvara::ui::parse_png_ico;
using kelvara::ui::scaled_variant;
using kelvara::ui::shipped_logo_sha256;

// KELVARA_SOURCE_DIR has to be a string literal, because it is joined to "/assets/" at compile
// time. The trailing slash lets the tests append a bare file name.
const QString ASSETS = QStringLiteral(KELVARA_SOURCE_DIR "/assets/");

// A file that can't be opened gives an empty array, just as an empty file does, so callers see a
// missing file only through what they check next.
QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lower-case hex, 64 characters, the form in which load_scaled_png is handed a digest. An
// unreadable file yields the digest of no bytes, not an error.
QByteArray sha256_of(const QString& path) {
    return QCryptographicHash::hash(read_all(path), QCryptographicHash::Sha256).toHex();
}

// The fill is needed: a QImage built from a size and a format starts with uninitialised pixels.
QImage solid(QSize size, Qt::GlobalColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Encodes in memory. The buffer writes into bytes through a pointer, so bytes is declared first
// and outlives it.
QByteArray png_of(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A one-image .ico file whose directory entry can be bent by the cases below.
QByteArray one_image_ico(const QByteArray& image, std::uint32_t offset = 22) {
    // The default offset of 22 is the 6-byte header plus one 16-byte directory entry, which puts
    // the image straight after the directory. Another offset changes only what the entry claims;
    // the image bytes stay where they are.
    QByteArray ico;
    auto put = [&ico](std::uint32_t v, int bytes) {
        // Low byte first, as the format stores its numbers: put(22, 4) appends 16 00 00 00 in hex.
        for (int i = 0; i < bytes; ++i) ico.append(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    // Header: a reserved zero, type 1 for an icon, and an image count of one.
    put(0, 2);
    put(1, 2);
    put(1, 2);
    // Directory entry: width and height in one byte each, two zero bytes for palette size and
    // reserved, one plane, 32 bits per pixel, then the image's length and offset.
    put(16, 1);
    put(16, 1);
    put(0, 2);
    put(1, 2);
    put(32, 2);
    put(static_cast<std::uint32_t>(image.size()), 4);
    put(offset, 4);
    return ico + image;
}

TEST(Images, TheIconHoldsEverySizeWindowsAsksFor) {
    const auto entries = parse_png_ico(read_all(ASSETS + QStringLiteral("kvicon.ico")));
    ASSERT_TRUE(entries.has_value());
    std::vector<int> sizes;
    for (const auto& e : *entries) {
        sizes.push_back(e.size.width());
        // The size in the directory must match the size of the PNG it points to. Width has a
        // single byte there, so 256 is stored as 0 and the parser has to turn it back.
        EXPECT_EQ(QImage::fromData(e.png, "png").size(), e.size) << e.size.width();
    }
    // The comparison is ordered, so the file must also list its images from smallest to largest.
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));

    const QIcon icon = load_ico(ASSETS + QStringLiteral("kvicon.ico"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes().size(), 8);
    for (const auto& e : *entries) {
        // Both sides are brought to one format first, because QImage equality would otherwise
        // depend on how the pixels are stored as well as on their values.
        const QImage shown = icon.pixmap(e.size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, QImage::fromData(e.png, "png").convertToFormat(QImage::Format_ARGB32))
            << "size " << e.size.width() << " is its own drawing";
    }
    // No image is 28 pixels wide, so the icon has to shrink a larger one to give exactly that
    // size.
    EXPECT_EQ(icon.pixmap(QSize(28, 28)).size(), QSize(28, 28)) << "between sizes: scaled";
}

TEST(Images, MalformedIconFilesAreRefused) {
    const QByteArray png = png_of(solid({16, 16}, Qt::red));
    // The unaltered file must parse; otherwise the refusals below could come from the helper and
    // not from the damage done in each case.
    ASSERT_TRUE(parse_png_ico(one_image_ico(png)).has_value());
    QByteArray not_icon = one_image_ico(png);
    // Offset 2 is the low byte of the type field; offset 4, changed below, is the low byte of the
    // image count.
    not_icon[2] = 2;  // a cursor file
    QByteArray no_images = one_image_ico(png);
    no_images[4] = 0;
    struct Case {
        const char* what;
        // Each case breaks one thing. Twelve bytes hold the header but only 6 of the entry's 16.
        // Thirty bytes hold the whole directory and the 8-byte PNG signature, so only the length
        // check can refuse them. The bitmap case has a correct length and offset and fails only
        // because its data is not PNG.
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"cursor type", not_icon},
        {"no images", no_images},
        {"directory cut short", one_image_ico(png).left(12)},
        {"image beyond the end", one_image_ico(png, 4000)},
        {"image cut short", one_image_ico(png).left(30)},
        {"bitmap image", one_image_ico(QByteArray(40, '\x28'))},
    };
    for (const Case& c : cases) EXPECT_FALSE(parse_png_ico(c.data).has_value()) << c.what;
}

TEST(Images, IconFilesOfBitmapsGoThroughTheToolkitsReader) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bitmaps.ico"));
    QImageWriter writer(path, "ico");
    // Writing .ico depends on a Qt image plugin, so a build without it skips the test instead of
    // failing.
    if (!writer.write(solid({32, 32}, Qt::blue))) GTEST_SKIP() << "no ico writer";
    // This refusal shows that the icon loaded next can't have come from parse_png_ico, so load_ico
    // must have taken its other route.
    ASSERT_FALSE(parse_png_ico(read_all(path)).has_value()) << "Qt writes bitmap entries";
    const QIcon icon = load_ico(path);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_TRUE(load_ico(dir.filePath(QStringLiteral("missing.ico"))).isNull());
}

// The suffix goes before the extension, and whole ratios drop their decimals: 2.0 gives "@2x".
// Only a dot in the file name counts, so those in "a.b/" and "C:\x.y\" are passed over, with
// either slash as separator. A name without an extension gets the suffix at its end.
TEST(Images, ScaledVariantNames) {
    EXPECT_EQ(scaled_variant(QStringLiteral("a/logo.png"), 1.0), QStringLiteral("a/logo.png"));
    EXPECT_EQ(scaled_variant(QStringLiteral("a/logo.png"), 1.5), QStringLiteral("a/logo@1.5x.png"));
    EXPECT_EQ(scaled_variant(QStringLiteral("a.b/logo.png"), 2.0),
              QStringLiteral("a.b/logo@2x.png"));
    EXPECT_EQ(scaled_variant(QStringLiteral("C:\\x.y\\logo"), 2.0),
              QStringLiteral("C:\\x.y\\logo@2x"));
}

// Each drawing in its own colour, to tell which one a scale got.
struct LogoCase {
    double ratio;
    bool with_variants;
    QSize device;
    Qt::GlobalColor drawing;
    friend void PrintTo(const LogoCase& c, std::ostream* os) { *os << case_name(c); }
    // Test names may hold only letters, digits and underscores, so 1.25 becomes 125. The
    // "_base_only" ending keeps the two cases at 2.0 apart, as names must be unique within a
    // suite.
    static std::string case_name(const LogoCase& c) {
        return "at_" + std::to_string(static_cast<int>(c.ratio * 100)) + "_percent" +
               (c.with_variants ? "" : "_base_only");
    }
};

class LogoScale : public ::testing::TestWithParam<LogoCase> {};

TEST_P(LogoScale, TakesTheFinestDrawingTheScaleNeeds) {
    const LogoCase& c = GetParam();
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(solid({160, 60}, Qt::red).save(base));
    if (c.with_variants) {
        ASSERT_TRUE(
            solid({240, 90}, Qt::green).save(dir.filePath(QStringLiteral("logo@1.5x.png"))));
        ASSERT_TRUE(solid({320, 120}, Qt::blue).save(dir.filePath(QStringLiteral("logo@2x.png"))));
    }
    // Passing the digest of the base just written makes it count as the logo the larger files
    // belong to, so here the choice rests on scale and on which files exist.
    const QPixmap logo = load_scaled_png(base, {160, 60}, c.ratio, sha256_of(base));
    ASSERT_FALSE(logo.isNull());
    // The pixmap's size is in device pixels: 160 x 60 at 1.25 is 200 x 75. The ratio it carries
    // brings it back to 160 x 60 on screen.
    EXPECT_EQ(logo.size(), c.device);
    EXPECT_DOUBLE_EQ(logo.devicePixelRatio(), c.ratio);
    // The centre is sampled because it lies far from the edges, where smooth scaling could blend
    // colours.
    EXPECT_EQ(logo.toImage().pixelColor(c.device.width() / 2, c.device.height() / 2),
              QColor(c.drawing));
}

// The smallest drawing at or above the scale wins and is shrunk: 1.25 takes the 1.5x file, from
// 240 down to 200 pixels wide, and 1.75 takes the 2x file. At 3.0 nothing is large enough, so the
// 2x file is enlarged from 320 to 480. Without variants the base is enlarged.
INSTANTIATE_TEST_SUITE_P(Scales, LogoScale,
                         ::testing::Values(LogoCase{1.0, true, {160, 60}, Qt::red},
                                           LogoCase{1.25, true, {200, 75}, Qt::green},
                                           LogoCase{1.5, true, {240, 90}, Qt::green},
                                           LogoCase{1.75, true, {280, 105}, Qt::blue},
                                           LogoCase{2.0, true, {320, 120}, Qt::blue},
                                           LogoCase{3.0, true, {480, 180}, Qt::blue},
                                           LogoCase{2.0, false, {320, 120}, Qt::red}),
                         [](const ::testing::TestParamInfo<LogoCase>& info) {
                             return LogoCase::case_name(info.param);
                         });

// The shipped logo.png with its larger drawings, a logo.png put in its place
// beside them, and the shipped logo.png alone: the larger files are the
// shipped logo.png's own drawings, and no other logo.png gets them.
enum class LogoFile { Shipped, Replaced };
struct DrawnFromCase {
    LogoFile logo;
    bool larger_files;
    double ratio;
    const char* drawing;  // the file the logo must come from
    friend void PrintTo(const DrawnFromCase& c, std::ostream* os) { *os << case_name(c); }
    // Gives names such as "replaced_logo_with_larger_files_at_125_percent", built from the three
    // fields that together make a case unique.
    static std::string case_name(const DrawnFromCase& c) {
        return std::string(c.logo == LogoFile::Shipped ? "shipped_logo" : "replaced_logo") +
               (c.larger_files ? "_with_larger_files" : "_alone") + "_at_" +
               std::to_string(static_cast<int>(c.ratio * 100)) + "_percent";
    }
};

class LogoDrawnFrom : public ::testing::TestWithParam<DrawnFromCase> {};

TEST_P(LogoDrawnFrom, TakesTheLargerFilesOnlyWithTheLogoTheyWereDrawnFrom) {
    const DrawnFromCase& c = GetParam();
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("logo.png"));
    if (c.logo == LogoFile::Shipped) {
        ASSERT_TRUE(QFile::copy(ASSETS + QStringLiteral("logo.png"), base));
    } else {
        // The replacement has the shipped logo's nominal size but other bytes, so its digest can't
        // match the recorded one.
        ASSERT_TRUE(solid({160, 60}, Qt::red).save(base));
    }
    if (c.larger_files) {
        for (const QString& name :
             {QStringLiteral("logo@1.5x.png"), QStringLiteral("logo@2x.png")}) {
            ASSERT_TRUE(QFile::copy(ASSETS + name, dir.filePath(name))) << name.toStdString();
        }
    }
    const QSize device(qRound(160 * c.ratio), qRound(60 * c.ratio));
    // Compared premultiplied: a transparent pixel is transparent whatever
    // colour it carries.
    const auto premultiplied = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    };
    // Builds the expected image from one named file. The comparison below is exact, so the pixel
    // format used while scaling and the smooth mode matter: a change to how load_scaled_png scales
    // may need the same change here.
    const auto shown_from = [&](const QString& file) {
        return premultiplied(QImage(file)
                                 .convertToFormat(QImage::Format_RGBA8888)
                                 .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    const QImage expected = shown_from(dir.filePath(QLatin1String(c.drawing)));

    // The recorded digest is passed for both kinds of logo, so a replaced one is told apart by its
    // content, not by its name or place.
    const QPixmap logo = load_scaled_png(base, {160, 60}, c.ratio, shipped_logo_sha256());
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), device);
    EXPECT_DOUBLE_EQ(logo.devicePixelRatio(), c.ratio);
    const QImage shown = premultiplied(logo.toImage());
    EXPECT_EQ(shown, expected) << c.drawing;
    // At 1.0 the base is the expected drawing in both groups, so there is no rival to rule out.
    if (c.ratio > 1.0) {
        // The case tells the drawings apart: the other candidate looks otherwise.
        const bool from_base = std::string_view(c.drawing) == "logo.png";
        // The rival is read from the assets because the "_alone" cases have no larger files in
        // their directory. For a replaced logo at 1.25, the result must differ from the shipped
        // 1.5x drawing scaled to 200 x 75.
        const QString larger =
            ASSETS + QLatin1String(c.ratio > 1.5 ? "logo@2x.png" : "logo@1.5x.png");
        EXPECT_NE(shown, shown_from(from_base ? larger : base));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Assets, LogoDrawnFrom,
    ::testing::Values(DrawnFromCase{LogoFile::Shipped, true, 1.0, "logo.png"},
                      DrawnFromCase{LogoFile::Shipped, true, 1.25, "logo@1.5x.png"},
                      DrawnFromCase{LogoFile::Shipped, true, 1.5, "logo@1.5x.png"},
                      DrawnFromCase{LogoFile::Shipped, true, 2.0, "logo@2x.png"},
                      DrawnFromCase{LogoFile::Replaced, true, 1.0, "logo.png"},
                      DrawnFromCase{LogoFile::Replaced, true, 1.25, "logo.png"},
                      DrawnFromCase{LogoFile::Replaced, true, 1.5, "logo.png"},
                      DrawnFromCase{LogoFile::Replaced, true, 2.0, "logo.png"},
                      DrawnFromCase{LogoFile::Shipped, false, 1.25, "logo.png"},
                      DrawnFromCase{LogoFile::Shipped, false, 1.5, "logo.png"},
                      DrawnFromCase{LogoFile::Shipped, false, 2.0, "logo.png"}),
    [](const ::testing::TestParamInfo<DrawnFromCase>& info) {
        return DrawnFromCase::case_name(info.param);
    });

// The build records the digest of the logo.png it ships; a stale or wrong
// record would hide the larger drawings from the shipped logo.
TEST(Images, TheRecordedDigestIsTheShippedLogos) {
    EXPECT_EQ(shipped_logo_sha256(), sha256_of(ASSETS + QStringLiteral("logo.png")));
    EXPECT_EQ(shipped_logo_sha256().size(), 64);
}

// At this scale the loader must hand back the file's pixels unchanged, with no loss from
// resampling. The loop at the end checks that the larger assets decode too, and names the one that
// doesn't.
TEST(Images, AtOneHundredPercentTheLogoIsTheFileItself) {
    const QPixmap logo =
        load_scaled_png(ASSETS + QStringLiteral("logo.png"), {160, 60}, 1.0, shipped_logo_sha256());
    EXPECT_EQ(logo.toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(ASSETS + QStringLiteral("logo.png")).convertToFormat(QImage::Format_ARGB32));
    for (const char* name : {"logo@1.5x.png", "logo@2x.png"}) {
        EXPECT_FALSE(QImage(ASSETS + QLatin1String(name)).isNull()) << name;
    }
}

TEST(Images, AnUnreadableLogoReportsTheReadersError) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("logo.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    // Closing flushes the text to disk, so that the digest and the loader below both read the full
    // content.
    file.close();
    QString error;
    // The digest matches, so the failure comes from decoding the content and not from a mismatch.
    EXPECT_TRUE(load_scaled_png(file.fileName(), {160, 60}, 2.0, sha256_of(file.fileName()), &error)
                    .isNull());
    EXPECT_FALSE(error.isEmpty());
    // Cleared so that the last check can't pass on the message left by the first load.
    error.clear();
    EXPECT_TRUE(
        load_scaled_png(dir.filePath(QStringLiteral("missing.png")), {160, 60}, 1.0, {}, &error)
            .isNull());
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
