/*
 * Renders a linked SVG through librsvg and cairo. The constructor parses the document once into a
 * handle, and Paint and Extent then use it with the same viewport, so both speak of the same
 * coordinates. Failures are reported against the sheet that was passed in, not against the linked
 * copy.
 */
#include "pack/art/painter.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace pack {
namespace {

/// The largest texture that every renderer we run on accepts.
constexpr float kLongestSide = 4096;

/// Receives librsvg's reason for a failure.
struct Complaint {
  Complaint() = default;
  Complaint(const Complaint&) = delete;
  Complaint& operator=(const Complaint&) = delete;
  // g_clear_error accepts a null error, so this also serves the case without a failure.
  ~Complaint() { g_clear_error(&error); }

  std::string Text() const { return error ? error->message : "cannot be painted"; }

  GError* error = nullptr;
};

RsvgRectangle Viewport(engine::Rect box) {
  return {box.min.x, box.min.y, box.Size().x, box.Size().y};
}

}  // namespace

Painter::Painter(const SvgFile& file, SvgNode root, engine::Rect viewBox)
    : file(file), viewBox(viewBox), handle(nullptr, g_object_unref) {
  // A size equal to the viewBox keeps one unit of the drawing at one unit of the viewport. Visible
  // overflow keeps what lies outside the viewBox, since areas off the sheet can be painted and
  // measured too.
  root.attributes["width"] = fmt::to_string(viewBox.Size().x);
  root.attributes["height"] = fmt::to_string(viewBox.Size().y);
  root.attributes["overflow"] = "visible";
  const std::string xml = root.ToXml();

  Complaint complaint;
  handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(),
                                         &complaint.error));
  if (!handle) file.Fail(file.Root(), complaint.Text());
}

Raster Painter::Paint(const std::string& id, engine::Rect area, float density) const {
  // An empty or unknown id blames the root.
  const SvgNode& blamed = file.Find(id) ? *file.Find(id) : file.Root();
  const engine::Vec2 size = area.Size() * density;
  // Checked before the pixels are allocated. An area of 100 x 50 at density 2 makes 200 x 100
  // pixels.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) {
    file.Fail(blamed, fmt::format("a picture of {} x {} pixels; each side must be from 1 to {}",
                                  size.x, size.y, kLongestSide));
  }

  Raster raster(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
  // Cairo draws straight into raster.pixels, so the rows have to be packed at four bytes per
  // pixel.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, raster.width, raster.height,
                                          raster.width * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                 cairo_destroy);
  // Cairo applies the later call first: the area's corner moves to the origin, and then the result
  // is scaled. With a corner at (10, 20) and density 2, the point (15, 20) lands on pixel (10, 0).
  cairo_scale(cairo.get(), density, density);
  cairo_translate(cairo.get(), -area.min.x, -area.min.y);

  const RsvgRectangle viewport = Viewport(viewBox);
  Complaint complaint;
  if (!rsvg_handle_render_layer(static_cast<RsvgHandle*>(handle.get()), cairo.get(),
                                id.empty() ? nullptr : ("#" + id).c_str(), &viewport,
                                &complaint.error)) {
    file.Fail(blamed, complaint.Text());
  }
  // Finishes pending drawing before the pixels are read without cairo.
  cairo_surface_flush(surface.get());
  return raster;
}

engine::Rect Painter::Extent(const std::string& id) const {
  const RsvgRectangle viewport = Viewport(viewBox);
  RsvgRectangle ink{};
  Complaint complaint;
  if (!rsvg_handle_get_geometry_for_layer(static_cast<RsvgHandle*>(handle.get()),
                                          ("#" + id).c_str(), &viewport, &ink, nullptr,
                                          &complaint.error)) {
    // The id has to exist in the file, because the result of Find is dereferenced unchecked.
    file.Fail(*file.Find(id), complaint.Text());
  }
  const auto point = [](double x, double y) {
    return engine::Vec2{static_cast<float>(x), static_cast<float>(y)};
  };
  // Rounds outwards: ink from 3.4 with a width of 5.2 ends at 8.6 and gives 3 to 9.
  return {point(std::floor(ink.x), std::floor(ink.y)),
          point(std::ceil(ink.x + ink.width), std::ceil(ink.y + ink.height))};
}

}  // namespace pack
