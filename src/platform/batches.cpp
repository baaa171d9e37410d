/*
 * Turns a draw list into pixel vertices grouped in runs of one texture. MakeBatches visits the
 * commands in order with a Batcher, which puts the vertices into one raw array and describes
 * stretches of it by spans. A new run is linked to an earlier one where that keeps the picture the
 * same, and otherwise becomes a step; clips and masks become steps that bound how far runs may
 * join. Finish copies the spans out run by run, so it comes last.
 */
#include "platform/batches.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "platform/glyph_atlas.h"
#include "platform/occlusion.h"
#include "platform/picture_cache.h"

namespace platform {
namespace {

using namespace engine;

// Scales the parts by alpha and rounds to the nearest byte: a red of 1 at alpha 0.5 gives 0.5 *
// 255 + 0.5 = 128, the same as the alpha byte.
SDL_Color Premultiplied(Color color) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  const auto byte = [alpha](float part) {
    return static_cast<Uint8>(std::clamp(part, 0.f, 1.f) * alpha * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

float SpannedArea(Vec2 a, Vec2 b, Vec2 c) { return std::abs(Affine{b - a, c - a}.Determinant()); }

/// How many square units the whole picture would cover, stretched as these triangles stretch it.
float WholePictureArea(std::span<const Vertex> vertices) {
  // Both sums count each triangle twice over, which cancels in the ratio. A 100 by 50 rectangle
  // that shows half of the picture's width gives 10000 / 1, the area of the whole at 200 by 50.
  float onScreen = 0, inPicture = 0;
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const Vertex &a = vertices[i], &b = vertices[i + 1], &c = vertices[i + 2];
    onScreen += SpannedArea(a.position, b.position, c.position);
    inPicture += SpannedArea(a.uv, b.uv, c.uv);
  }
  // Triangles without any area in the picture would divide by zero, so the screen's area is taken.
  return inPicture > 0 ? onScreen / inPicture : kScreenWidth * kScreenHeight;
}

/// How far back a run looks for one of its texture to join.
constexpr std::size_t kMostRunsPassed = 32;

class Batcher {
 public:
  Batcher(const DrawList& list, const Viewport& viewport, PictureCache& pictures,
          GlyphAtlas& glyphs)
      : list(list), viewport(viewport), pictures(pictures), glyphs(glyphs) {
    raw.reserve(list.vertices.size());
  }

  void operator()(const Triangles& triangles) {
    if (auto run = RunOf(triangles)) Append(std::move(*run));
  }

  void operator()(const Glyph& glyph) {
    const float scale = std::max(glyph.pen.xAxis.Length(), glyph.pen.yAxis.Length());
    const float emPixels = glyph.size * scale * viewport.PixelsPerUnit();
    // Written so that a NaN fails too. It must precede the division by glyph.size, which cannot be
    // zero once an em spans a pixel.
    if (!(emPixels >= 1 && glyph.color.a > 0)) return;
    const auto& [page, uv, box] =
        glyphs.Find(glyph.font, glyph.character, emPixels, glyph.outline / glyph.size);
    if (!page) return;

    const int first = VertexCount();
    // Two triangles that share a diagonal. The box's y grows upwards and the page's downwards,
    // hence the 1 - corner.y below.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      Add({glyph.pen.Point((box.min + box.Size() * corner) * glyph.size),
           uv.min + uv.Size() * Vec2{corner.x, 1 - corner.y}, glyph.color});
    }
    Append(Made({.texture = page}, first));
  }

  void operator()(const BeginClip& clip) { Open({InPixels(clip.area)}); }

  void operator()(const BeginMask& mask) {
    Mask made{InPixels(mask.bounds)};
    for (const Triangles& shape : mask.shapes) {
      if (auto run = RunOf(shape)) made.shapes.push_back(std::move(*run));
    }
    // A mask without shapes is read as a plain clip. When none of its shapes can be drawn, the
    // empty area keeps its contents from showing uncut.
    if (made.shapes.empty()) made.area = {};
    Open(std::move(made));
  }

  void operator()(EndMask end) {
    if (!open.empty()) {
      std::get<Mask>(steps[open.back()]).end = command;
      open.pop_back();
    }
    steps.emplace_back(end);
    // Later runs may not join those from before the end, and Append's search must not reach this
    // step, which holds no run.
    scopeStart = steps.size();
  }

  /// The index in the list of the command that comes next.
  std::size_t command = 0;

  /// The runs with their vertices in the order they are drawn.
  Batches Finish() {
    Batches batches;
    batches.vertices.reserve(raw.size());
    const auto flat = [&](const Run& run) {
      Batches::Run made = run.run;
      made.first = static_cast<int>(batches.vertices.size());
      // Joined runs lie scattered in the raw array. If a third run joined the first of two,
      // spans[0].next is 2 and the vertices come out in the order of spans 0, 2, 1.
      for (int at = run.head; at >= 0; at = spans[at].next) {
        const auto from = raw.begin() + spans[at].first;
        batches.vertices.insert(batches.vertices.end(), from, from + spans[at].count);
      }
      made.count = static_cast<int>(batches.vertices.size()) - made.first;
      return made;
    };
    batches.steps.reserve(steps.size());
    for (const Step& step : steps) {
      if (const auto* run = std::get_if<Run>(&step)) {
        batches.steps.emplace_back(flat(*run));
      } else if (const auto* mask = std::get_if<Mask>(&step)) {
        Batches::Mask made{mask->area, {}, mask->begin, mask->end};
        for (const Run& shape : mask->shapes) made.shapes.push_back(flat(shape));
        batches.steps.emplace_back(std::move(made));
      } else {
        batches.steps.emplace_back(engine::EndMask{});
      }
    }
    return batches;
  }

 private:
  /// Raw vertices that a run draws, and the next ones that it draws after them, if any.
  struct Span {
    int first, count, next = -1;
  };
  /// Its spans in order, from the head to the tail.
  struct Run {
    Batches::Run run;
    int head, tail;
  };
  struct Mask {
    SDL_Rect area;
    std::vector<Run> shapes;
    std::size_t begin = 0, end = 0;
  };
  using Step = std::variant<Run, Mask, EndMask>;

  int VertexCount() const { return static_cast<int>(raw.size()); }

  // The viewport turns y over, so the upper left corner in pixels comes from min.x and max.y.
  SDL_Rect InPixels(Rect area) const {
    return WholePixels({viewport.toPixels.Point({area.min.x, area.max.y}),
                        viewport.toPixels.Point({area.max.x, area.min.y})});
  }

  void Add(const Vertex& vertex) {
    const Vec2 pixel = viewport.toPixels.Point(vertex.position);
    raw.push_back({{pixel.x, pixel.y},
                   Premultiplied(vertex.color),
                   {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)}});
  }

  /// The run of the vertices added since the first.
  Run Made(Batches::Run run, int first) {
    // Needs at least one vertex since the first, which both callers see to.
    Vec2 low{raw[first].position.x, raw[first].position.y}, high = low;
    for (int i = first; i < VertexCount(); ++i) {
      low = {std::min(low.x, raw[i].position.x), std::min(low.y, raw[i].position.y)};
      high = {std::max(high.x, raw[i].position.x), std::max(high.y, raw[i].position.y)};
    }
    run.bounds = TouchedPixels(low, high);
    spans.push_back({first, VertexCount() - first});
    const int span = static_cast<int>(spans.size()) - 1;
    return {run, span, span};
  }

  std::optional<Run> RunOf(const Triangles& triangles) {
    const auto vertices = std::span(list.vertices).subspan(triangles.first, triangles.count);
    if (vertices.empty()) return {};
    Batches::Run run{
        .isOpaque = std::ranges::all_of(vertices, [](const Vertex& v) { return v.color.a >= 1; })};
    if (triangles.sprite) {
      // The determinant is negative because y is turned over, so the minus makes the area
      // positive.
      const float pixelArea = WholePictureArea(vertices) * -viewport.toPixels.Determinant();
      run.texture = pictures.Find(triangles.sprite, pixelArea);
      if (!run.texture) return {};
      run.isOpaque = run.isOpaque && IsOpaquePicture(triangles.sprite->encoded);
    }
    const int first = VertexCount();
    for (const Vertex& vertex : vertices) Add(vertex);
    return Made(run, first);
  }

  void Open(Mask mask) {
    mask.begin = command;
    open.push_back(steps.size());
    steps.emplace_back(std::move(mask));
    scopeStart = steps.size();
  }

  /// Joins the latest run of its kind in the scope that it can be drawn with, or else goes last.
  void Append(Run run) {
    // A match is looked for before an overlap, as joining a run that this one overlaps is
    // harmless: its vertices come after that run's. With textures A, B and A again, the last
    // passes B and joins the first A if its bounds miss B's, and otherwise becomes a step of its
    // own.
    for (std::size_t at = steps.size(), passed = 0; at > scopeStart && passed < kMostRunsPassed;
         ++passed) {
      Run& other = std::get<Run>(steps[--at]);
      if (other.run.texture == run.run.texture && other.run.isOpaque == run.run.isOpaque) {
        SDL_UnionRect(&other.run.bounds, &run.run.bounds, &other.run.bounds);
        spans[other.tail].next = run.head;
        other.tail = run.tail;
        return;
      }
      if (SDL_HasIntersection(&other.run.bounds, &run.run.bounds)) break;
    }
    steps.emplace_back(std::move(run));
  }

  const DrawList& list;
  const Viewport& viewport;
  PictureCache& pictures;
  GlyphAtlas& glyphs;
  std::vector<SDL_Vertex> raw;
  std::vector<Span> spans;
  std::vector<Step> steps;
  /// The first step within the innermost clip or mask.
  std::size_t scopeStart = 0;
  /// The steps of the clips and masks that are open.
  std::vector<std::size_t> open;
};

}  // namespace

Batches MakeBatches(const DrawList& list, const Viewport& viewport, PictureCache& pictures,
                    GlyphAtlas& glyphs) {
  Batcher batcher(list, viewport, pictures, glyphs);
  const std::vector<bool> unseen = FindUnseen(list);
  for (std::size_t index = 0; index < list.commands.size(); ++index) {
    // Skipped commands count too, because a mask's begin and end must be indices into the list
    // itself.
    batcher.command = index;
    if (!unseen[index]) std::visit(batcher, list.commands[index]);
  }
  return batcher.Finish();
}

SDL_Rect WholePixels(Rect area) {
  constexpr float kFar = 1e6f;
  // Pixel k has its centre at k + 0.5, so rounding the edges picks the right pixels: 0.4 to 2.6
  // gives 0 and 3, which is pixels 0, 1 and 2. The clamp keeps huge values within an int.
  const auto whole = [=](float x) {
    return static_cast<int>(std::lround(std::clamp(x, -kFar, kFar)));
  };
  const int left = whole(area.min.x), top = whole(area.min.y);
  return {left, top, whole(area.max.x) - left, whole(area.max.y) - top};
}

SDL_Rect TouchedPixels(Vec2 low, Vec2 high) {
  constexpr float kFar = 1e6f;
  const auto whole = [=](float x) { return static_cast<int>(std::clamp(x, -kFar, kFar)); };
  // From 2.3 to 4.6 pixels 2 to 4 are touched; left is 1 and the width 5 + 1 - 1 = 5, so the
  // rectangle holds 1 to 5.
  const int left = whole(std::floor(low.x)) - 1, top = whole(std::floor(low.y)) - 1;
  return {left, top, whole(std::ceil(high.x)) + 1 - left, whole(std::ceil(high.y)) + 1 - top};
}

}  // namespace platform
