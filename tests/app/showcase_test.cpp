/*
 * Arranges a scene, captures it to a PNG and checks the picture by colour. Shot decodes the file
 * once, in its constructor, and is then asked about world positions, so whatever should be seen
 * must be in place before the capture.
 */
#include <png.h>

#include "engine/storage/scratch_folder.h"
#include "services/services.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A screenshot, read back from its file.
class Shot {
 public:
  explicit Shot(const std::string& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, path.c_str())) throw Fault("no PNG at " + path);
    // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on it; RGB gives the three
    // bytes per pixel that At counts on.
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
  }

  int At(Vec2 point) const {
    // World points are measured from the middle with y upwards, but rows run down from the top, so
    // y is flipped.
    const int pixel =
        static_cast<int>(kScreenHeight / 2 - point.y) * static_cast<int>(kScreenWidth) +
        static_cast<int>(kScreenWidth / 2 + point.x);
    return rgb.at(pixel * 3) << 16 | rgb.at(pixel * 3 + 1) << 8 | rgb.at(pixel * 3 + 2);
  }

  // Only exact matches count, so pixels blended at an edge are left out.
  int Count(int color, Rect area) const {
    int count = 0;
    for (float y = area.min.y; y < area.max.y; ++y) {
      for (float x = area.min.x; x < area.max.x; ++x) count += At({x, y}) == color;
    }
    return count;
  }

 private:
  std::vector<std::uint8_t> rgb;
};

using Showcase = GameTest;

TEST_F(Showcase, ShowsTextAMaskedCopyAndParticlesAndItsButtonAnswers) {
  constexpr int kPaper = 0xfbf4e6, kInk = 0x4a3728, kBrass = 0xe3b04b, kSky = 0x9fd3e6;
  StartIn("Showcase");
  Object("Inside")->Hide();
  Object("Porthole")->AddCopyOf(*Object("Picture"))->SetPosition({});

  EXPECT_FALSE(CanTap("Light"));
  Play("tap Light; expect shown Lamp; expect heard showcaseChime");

  const ScratchFolder folder;
  services::Get().captureScreen(folder.path + "/shot.png");
  const Shot shot(folder.path + "/shot.png");
  for (const char* line : {"Jp", "En", "Ko", "Cn", "Tw"}) {
    const Rect area = Rect::Around(Object(line)->WorldPosition(), {400, 60});
    EXPECT_GT(shot.Count(line == std::string("En") ? 0xffffff : kInk, area), 20) << line;
  }
  const Vec2 porthole = Object("Porthole")->WorldPosition();
  EXPECT_EQ(shot.At(porthole + Vec2{0, 120}), kSky);
  // On the diagonal this point is about 170 units from the middle, outside the mask; the one 120
  // straight up is inside.
  EXPECT_EQ(shot.At(porthole + Vec2{120, 120}), kPaper);
  EXPECT_GT(shot.Count(kBrass, Rect::Around(Object("Sparks")->WorldPosition(), {300, 300})), 500);
}

}  // namespace
}  // namespace game
