/*
 * Renders the drawings of a sheet with librsvg and cairo and writes them as PNG files. Sprites are
 * rendered one by one when their product is made, whereas the preview renders the whole sheet at
 * once and lays the pictures out in rows on one large image. Both end in WritePng, which converts
 * cairo's premultiplied pixels to straight alpha and then fills in the colour of the transparent
 * ones.
 */
#include "Pictures.h"

#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

namespace cobalt::resources
{
namespace
{
/// A cleared cairo image and the context that draws on it.
struct Image
{
    // Sizes are rounded up, so that a fraction of a pixel still gets its row or column. A context
    // made for a failed surface reports that failure itself, so one check covers both.
    Image(double pixelsWide, double pixelsHigh)
        : width(static_cast<int>(std::ceil(pixelsWide))), height(static_cast<int>(std::ceil(pixelsHigh)))
    {
        if (const cairo_status_t status = cairo_status(context.get()))
            throw std::runtime_error(cairo_status_to_string(status));
    }

    // The order matters: members are initialized as declared, the surface needs the size and the
    // context needs the surface.
    int width, height;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context{cairo_create(surface.get()), cairo_destroy};
};

// libpng reads these straight from memory, so the order of the channels must match
// PNG_FORMAT_RGBA.
struct Pixel
{
    uint8_t red, green, blue, alpha;
};

// The density is in pixels per unit of the drawing. A width of 10.3 at density 2 gives 20.6, so
// the image is 21 pixels wide and the viewport stretches the drawing to fill it.
Image Render(const Drawing& drawing, double density)
{
    Image image(drawing.width * density, drawing.height * density);
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
        g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), image.context.get(), &viewport, &error))
        throw std::runtime_error(error->message);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(image.surface.get());
    return image;
}

// A cairo pixel is a native 32-bit word with alpha in its top byte. Rows of this format have no
// padding, so the image can be read as one run of words.
std::vector<Pixel> StraightAlpha(const Image& image)
{
    const auto* words = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image.surface.get()));
    std::vector<Pixel> pixels(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        const uint32_t alpha = words[i] >> 24;
        const auto channel = [&](int shift) {
            // Undoes the premultiplication, with alpha / 2 added to round to the nearest value: 64
            // at alpha 128 gives (16320 + 64) / 128 = 128.
            return static_cast<uint8_t>(std::min(255u, ((words[i] >> shift & 255) * 255 + alpha / 2) / alpha));
        };
        // This check also prevents a division by zero. Fully transparent pixels stay all zero.
        if (alpha > 0)
            pixels[i] = {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
    }
    return pixels;
}

/// Gives each transparent pixel the colour of the nearest visible one, so that filtering draws no dark fringe.
void BleedEdges(std::vector<Pixel>& pixels, size_t width)
{
    std::vector<bool> coloured(pixels.size());
    // A breadth-first search that starts from all visible pixels at once, so a colour reaches a
    // transparent pixel in the fewest steps. Without a visible pixel the queue is empty and
    // nothing changes.
    std::vector<size_t> queue;
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        coloured[i] = pixels[i].alpha > 0;
        if (coloured[i])
            queue.push_back(i);
    }
    for (size_t head = 0; head < queue.size(); ++head)
    {
        const size_t from = queue[head];
        const size_t column = from % width;
        // At the left, right and top edges the pixel stands in for its missing neighbour and is
        // skipped as already coloured. Below the last row the index is past the end, which the
        // size check catches.
        for (const size_t to : {column > 0 ? from - 1 : from, column + 1 < width ? from + 1 : from,
                                from >= width ? from - width : from, from + width})
        {
            if (to >= pixels.size() || coloured[to])
                continue;
            // Marked when queued, so that no pixel enters the queue twice.
            coloured[to] = true;
            pixels[to] = {pixels[from].red, pixels[from].green, pixels[from].blue, 0};
            queue.push_back(to);
        }
    }
}

void WritePng(const Image& image, const Path& file)
{
    std::vector<Pixel> pixels = StraightAlpha(image);
    BleedEdges(pixels, image.width);
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // A row stride of 0 tells libpng that the rows follow each other without gaps.
    if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), png.message));
}

// The preview, in pixels.
constexpr double kPreviewWidth = 1600;
// The limit for the longer side of a picture.
constexpr double kLargestPicture = 380;
constexpr double kPreviewDensity = 1.5;
constexpr double kGap = 10;
constexpr double kFontSize = 12;
// The room reserved per letter of a name at kFontSize, so the two belong together.
constexpr double kLetterWidth = 7.3;
} // namespace

std::vector<Product> ReadSprites(const Path& sheet)
{
    std::vector<Product> products;
    // The subtraction turns the corner of the view box into the origin's distance from that
    // corner: a left of -20 gives 20. Unlike a plain minus sign, it prints 0 rather than -0 for a
    // corner at zero.
    for (const Drawing& drawing : ReadSheet(sheet))
        products.push_back({.name = drawing.name,
                            .source = sheet,
                            .extension = ".png",
                            .recipe = drawing.svg,
                            .details = fmt::format("\t{}\t{}\t{}\t{}\t{}", drawing.width, drawing.height,
                                                   0 - drawing.left, 0 - drawing.top, fmt::join(drawing.slice, "\t")),
                            .make = [drawing](const Path& file) { WritePng(Render(drawing, drawing.density), file); }});
    return products;
}

void WritePreview(const Path& sheet, const Path& png)
{
    struct Cell
    {
        std::string name;
        Image picture;
        double x, y;
    };
    std::vector<Cell> cells;
    // The next cell goes to x and y, and bottom is where the next row would start. The cells are
    // placed before anything is drawn, because the preview's height is known only then.
    double x = kGap, y = kGap, bottom = kGap;
    for (const Drawing& drawing : ReadSheet(sheet))
    {
        // A drawing 100 units wide and high is shown at 1.5, as 150 pixels. One of 760 units is
        // reduced to 0.5, which makes 380 pixels.
        Image picture =
            Render(drawing, std::min(kPreviewDensity, kLargestPicture / std::max(drawing.width, drawing.height)));
        // The cell is as wide as its picture or its name, whichever is wider, so that names do not
        // run into each other.
        const double width = std::ceil(std::max<double>(picture.width, kLetterWidth * drawing.name.size())) + kGap;
        if (x + width > kPreviewWidth)
        {
            x = kGap;
            y = bottom;
        }
        bottom = std::max(bottom, y + picture.height + kFontSize + 2 * kGap);
        cells.push_back({drawing.name, std::move(picture), x, y});
        x += width;
    }

    const Image preview(kPreviewWidth, bottom);
    cairo_t* context = preview.context.get();
    cairo_set_source_rgb(context, 0.22, 0.26, 0.36);
    cairo_paint(context);
    cairo_select_font_face(context, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, kFontSize);
    for (const Cell& cell : cells)
    {
        // A lighter box shows the sprite's bounds.
        cairo_set_source_rgba(context, 1, 1, 1, 0.06);
        cairo_rectangle(context, cell.x, cell.y, cell.picture.width, cell.picture.height);
        cairo_fill(context);
        cairo_set_source_surface(context, cell.picture.surface.get(), cell.x, cell.y);
        cairo_paint(context);
        cairo_set_source_rgb(context, 1, 1, 1);
        // Text is placed by its baseline, hence the extra font size below the picture.
        cairo_move_to(context, cell.x, cell.y + cell.picture.height + kFontSize);
        cairo_show_text(context, cell.name.c_str());
    }
    cairo_surface_flush(preview.surface.get());
    WritePng(preview, png);
}
} // namespace cobalt::resources
