#include "platform/batches.h"

#include <algorithm>
#include <optional>
#include <span>

#include "platform/glyph_atlas.h"
#include "platform/occlusion.h"
#include "platform/picture_cache.h"

namespace platform {
namespace {

using namespace engine;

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
  float onScreen = 0, inPicture = 0;
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const Vertex &a = vertices[i], &b = vertices[i + 1], &c = vertices[i + 2];
    onScreen += SpannedArea(a.position, b.position, c.position);
    inPicture += SpannedArea(a.uv, b.uv, c.uv);
  }
  return inPicture > 0 ? onScreen / inPicture : kScreenWidth * kScreenHeight;
}

class Batcher {
 public:
  Batcher(const DrawList& list, const Viewport& viewport, PictureCache& pictures,
          GlyphAtlas& glyphs)
      : list(list), viewport(viewport), pictures(pictures), glyphs(glyphs) {
    batches.vertices.reserve(list.vertices.size());
  }

  void operator()(const Triangles& triangles) {
    if (const auto run = RunOf(triangles)) Append(*run);
  }

  void operator()(const Glyph& glyph) {
    const float scale = std::max(glyph.pen.xAxis.Length(), glyph.pen.yAxis.Length());
    const float emPixels = glyph.size * scale * viewport.PixelsPerUnit();
    if (!(emPixels >= 1 && glyph.color.a > 0)) return;
    const auto& [page, uv, box] =
        glyphs.Find(glyph.font, glyph.character, emPixels, glyph.outline / glyph.size);
    if (!page) return;

    Append({.texture = page, .first = VertexCount(), .count = 6});
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      Add({glyph.pen.Point((box.min + box.Size() * corner) * glyph.size),
           uv.min + uv.Size() * Vec2{corner.x, 1 - corner.y}, glyph.color});
    }
  }

  void operator()(const BeginClip& clip) {
    batches.steps.emplace_back(Batches::Mask{InPixels(clip.area)});
  }

  void operator()(const BeginMask& mask) {
    Batches::Mask made{InPixels(mask.bounds)};
    for (const Triangles& shape : mask.shapes) {
      if (const auto run = RunOf(shape)) made.shapes.push_back(*run);
    }
    if (made.shapes.empty()) made.area = {};
    batches.steps.emplace_back(std::move(made));
  }

  void operator()(EndMask end) { batches.steps.emplace_back(end); }

  Batches batches;

 private:
  int VertexCount() const { return static_cast<int>(batches.vertices.size()); }

  SDL_Rect InPixels(Rect area) const {
    return WholePixels({viewport.toPixels.Point({area.min.x, area.max.y}),
                        viewport.toPixels.Point({area.max.x, area.min.y})});
  }

  void Add(const Vertex& vertex) {
    const Vec2 pixel = viewport.toPixels.Point(vertex.position);
    batches.vertices.push_back(
        {{pixel.x, pixel.y},
         Premultiplied(vertex.color),
         {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)}});
  }

  std::optional<Batches::Run> RunOf(const Triangles& triangles) {
    const auto vertices = std::span(list.vertices).subspan(triangles.first, triangles.count);
    if (vertices.empty()) return {};
    Batches::Run run{
        .isOpaque = std::ranges::all_of(vertices, [](const Vertex& v) { return v.color.a >= 1; }),
        .first = VertexCount(),
        .count = static_cast<int>(vertices.size())};
    if (triangles.sprite) {
      const float pixelArea = WholePictureArea(vertices) * -viewport.toPixels.Determinant();
      run.texture = pictures.Find(triangles.sprite, pixelArea);
      if (!run.texture) return {};
      run.isOpaque = run.isOpaque && IsOpaquePicture(triangles.sprite->encoded);
    }
    for (const Vertex& vertex : vertices) Add(vertex);
    return run;
  }

  void Append(const Batches::Run& run) {
    auto* last = batches.steps.empty() ? nullptr : std::get_if<Batches::Run>(&batches.steps.back());
    if (last && last->texture == run.texture && last->isOpaque == run.isOpaque) {
      last->count += run.count;
    } else {
      batches.steps.emplace_back(run);
    }
  }

  const DrawList& list;
  const Viewport& viewport;
  PictureCache& pictures;
  GlyphAtlas& glyphs;
};

}  // namespace

Batches MakeBatches(const DrawList& list, const Viewport& viewport, PictureCache& pictures,
                    GlyphAtlas& glyphs) {
  Batcher batcher(list, viewport, pictures, glyphs);
  const std::vector<bool> unseen = FindUnseen(list);
  for (std::size_t index = 0; index < list.commands.size(); ++index) {
    if (!unseen[index]) std::visit(batcher, list.commands[index]);
  }
  return std::move(batcher.batches);
}

SDL_Rect WholePixels(Rect area) {
  constexpr float kFar = 1e6f;
  const auto whole = [=](float x) {
    return static_cast<int>(std::lround(std::clamp(x, -kFar, kFar)));
  };
  const int left = whole(area.min.x), top = whole(area.min.y);
  return {left, top, whole(area.max.x) - left, whole(area.max.y) - top};
}

}  // namespace platform
