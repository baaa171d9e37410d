// How the hint screen builds a tile, brings it to life and zooms it.

#include <algorithm>

#include "actions/animation.h"
#include "actions/lift.h"
#include "core/anchor_presets.h"
#include "core/door.h"
#include "core/game_manager.h"
#include "core/room.h"
#include "core/scene_names.h"
#include "core/view_copy.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "hints/answer_replay.h"
#include "hints/hint_image.h"
#include "hints/hint_texts.h"
#include "puzzles/supplements_manager.h"

namespace game {
namespace {

// Later steps find the parts again by these names: StartLoops picks out the badges to pulse, and
// UpHint looks for the badges in its copy and tells tiles without a view by kItemTile.
constexpr const char* kItemTile = "HINT_ITEM";
constexpr const char* kItemBadge = "USE_ITEM";
constexpr const char* kItemBadgeFace = "ITEM_BACK";
constexpr const char* kCommentBadge = "COMMENT";

constexpr int kBadgeOrder = 10;
constexpr int kHandOrder = 1000;

void BringForward(SceneObject& object, int order) {
  object.GetOrAdd<Canvas>()->SortAt(SortingLayer::HintDialog, order);
}

bool IsHighlight(const SceneObject& object) {
  return object.name.find("HighLight") != std::string::npos;
}

// The detail refers to the original hands while the object tested is usually part of a copy, so
// the two can only be matched by name. The component is asked for as well, so that a plain object
// of the same name does not count.
bool IsHandOf(const HintDetail& detail, const SceneObject& object) {
  return object.Get<HintHand>() &&
         std::ranges::any_of(detail.hands, [&](auto& hand) { return hand->name == object.name; });
}

bool IsStressedBy(const HintDetail& detail, const SceneObject& object) {
  return std::ranges::any_of(detail.images,
                             [&](auto& image) { return image->Object().name == object.name; });
}

/// Empty for what is in no view, such as a puzzle in the item dialog.
Ref<SceneObject> ViewAround(Ref<SceneObject> object) {
  const auto& views = Room::instance->allBacks;
  while (object && std::ranges::find(views, object) == views.end()) object = object->Parent();
  return object;
}

Item RecordOf(Item::Name name) {
  std::optional<Item> item = ItemGenerator::instance->Spawn(name);
  // A fault here means that callers can use the record without a check.
  if (!item)
    throw Fault(fmt::format("a hint names the item {}, which the stage lacks", NameOf(name)));
  return *std::move(item);
}

/// The side of the largest square in a tile, which is what an item gets.
float ItemSide(const SceneObject& mask) { return std::min(mask.size.x, mask.size.y); }

// For the name "Key", both "Key" and "KeyTouch" count, whether they lie below the door's picture
// or among its enableTouches.
bool Hides(const Door& door, std::string_view pointed) {
  const auto isPointed = [&](const auto& part) {
    return part->name == pointed || part->name == fmt::format("{}Touch", pointed);
  };
  return std::ranges::any_of(door.doorImage->Object().Descendants(), isPointed) ||
         std::ranges::any_of(door.enableTouches, isPointed);
}

/// The door of the copy behind which lies what one of the tile's hands points at.
Ref<Door> DoorOverAPoint(const SceneObject& copy, const HintDetail& detail) {
  constexpr std::string_view kHand = "hand-";
  for (const auto& hand : detail.hands) {
    if (!hand || !hand->name.starts_with(kHand)) continue;
    // A hand carries the name of its target: "hand-Key" points at "Key". Hands with other names
    // are passed over.
    const std::string_view pointed = std::string_view(hand->name).substr(kHand.size());
    for (const auto& door : copy.AllInTree<Door>()) {
      if (door->doorImage && Hides(*door, pointed)) return door;
    }
  }
  return {};
}

void PoseDoors(const SceneObject& copy, const HintDetail& detail) {
  // doorTouch goes before openDoor, and the hands are consulted only when these give no door.
  Ref<Door> wanted = detail.doorTouch ? Door::Of(*detail.doorTouch) : detail.openDoor;
  // A hand that points behind a door is seen only with the door open.
  if (!wanted) wanted = DoorOverAPoint(copy, detail);
  for (const auto& door : copy.AllInTree<Door>()) {
    door->ReadyDoor();
    // The wanted door may belong to the original view, or to the copy if a hand led to it.
    // Comparing the names of the door pictures works for both.
    if (wanted && door->doorImage->Object().name == wanted->doorImage->Object().name) {
      door->Open();
      // The tile is still hidden at this point, so the effects are set to start when it is shown.
      for (const auto& effect : door->doorParticle.particles) effect->playsWhenEnabled = true;
    } else {
      door->Close();
    }
  }
}

/// A stressed picture that is no highlight is a layer of a lift, and is shown lifted.
void UncoverStressedLayers(const SceneObject& copy, const HintDetail& detail) {
  List<Ref<SceneObject>> layers = copy.Descendants();
  // Leaves the stressed pictures that are no highlights. If there are none, the lifts stay as the
  // copy has them.
  std::erase_if(layers,
                [&](auto& part) { return IsHighlight(*part) || !IsStressedBy(detail, *part); });
  if (layers.empty()) return;

  // Comes before the loop below, so that the alpha of 1 has the last word.
  for (const auto& lift : copy.AllInTree<Lift>()) lift->Restore();
  for (const auto& layer : layers) {
    if (const auto group = layer->Get<CanvasGroup>()) group->alpha = 1;
  }
}

// Adds to one sequence, so the highlights light up one after another, in the order of the tree and
// not that of detail.images. Each takes one second to appear and one to fade: two make a round of
// 4 seconds, and three make 6, or 7 with the pause.
void BlinkHighlights(const SceneObject& target, const HintDetail& detail, Sequence& blink) {
  for (const auto& part : target.Descendants()) {
    if (detail.images.empty() || !IsHighlight(*part)) continue;
    // Done for stressed and unstressed highlights alike, hence ahead of the next test.
    if (const auto visibility = part->Get<SupplementsManager>()) visibility->CheckInvisible();
    if (!IsStressedBy(detail, *part)) continue;
    const auto light = part->Need<Image>();
    // Without a sprite the light rises only to 0.4, which leaves what lies beneath it visible.
    blink.Then(FadeTo(light, light->sprite ? 1 : 0.4f, 1)).Then(FadeOut(light, 1));
  }
  // A longer series needs a pause to show where it begins.
  if (detail.images.size() >= 3) blink.Wait(1);
}

}  // namespace

// Adds one child to hintImage, which is what ClosedTileCount counts, so it should run once for
// each tile of a step. The tile is posed, badged and given its tap handler while hidden; it is
// shown next, and its loops start last.
void HintImage::ShowHint(int tile) {
  const HintDetail& detail = Tiles()[tile];
  const auto mask = AddTileMask(tile);
  // The content goes in before the badges, because StartLoops and UpHint take the mask's first
  // child to be the view or item.
  if (detail.ShowsItem()) {
    HintItem(*mask, detail);
  } else {
    HintView(*mask, detail);
  }
  if (detail.useItem != Item::Name::None) SetUseItem(*mask, detail.useItem);
  if (detail.HasComment()) SetCommentMark(*mask);
  // Keeps the index and not the detail, so it is right only while hintFlag still names the step
  // the tile was built for.
  mask->Add<PointerEvents>()->onClick.Add(this, [this, mask, tile] { UpHint(*mask, tile); });

  mask->Show();
  // Collected so that CloseHintDialog can pause them and AnimRestart can set them going again.
  for (Sequence& loop : StartLoops(*mask, detail)) loops.push_back(std::move(loop));
}

/// It starts hidden, so that nothing copied into it runs before it has been made harmless.
Ref<SceneObject> HintImage::AddTileMask(int tile) const {
  const SceneObject& button = *hintButtons[tile];
  const auto mask = AddPicture(*hintImage, *imageTemplate, "HintMask", button.Size());
  mask->Hide();
  // The mask hangs below hintImage and not below the button, so it is laid over the button by
  // world position.
  mask->SetWorldPosition(button.WorldPosition());
  mask->Need<Image>()->sprite = hintMaskSprite;
  mask->Need<Image>()->takesHits = true;
  mask->Add<Mask>();
  return mask;
}

void HintImage::HintView(SceneObject& mask, const HintDetail& detail) const {
  const SceneObject& source = *detail.hintImage;
  const auto copy = AddHarmlessCopy(mask, source, SortingLayer::HintDialog);
  // Sharing a root with back1 marks a game view, which is scaled by width alone: a tile 300 wide
  // and a view 1200 wide give 0.25. Anything else is measured against the item dialog.
  if (&source.Root() == &back1->Root()) {
    copy->scale *= mask.size.x / back1->Size().x;
    if (debugManager) LabelForDebugging(*copy, source.name);
  } else {
    const Vec2 room = itemInputs->Size();
    // The smaller ratio keeps both directions inside the tile: 300 by 200 against 600 by 800 gives
    // min(0.25, 0.5) = 0.25.
    copy->scale *= std::min(mask.size.y / room.y, mask.size.x / room.x);
    // Under this name UpHint offers no warp, as there is no view to go to.
    mask.name = kItemTile;
  }
  if (const auto ownMask = copy->Get<Mask>()) ownMask->SetEnabled(false);

  PoseDoors(*copy, detail);
  UncoverStressedLayers(*copy, detail);
  for (const auto& part : copy->Descendants()) {
    // A view can carry hands for several tiles; only those listed for this one are brought out.
    if (!IsHandOf(detail, *part)) continue;
    BringForward(*part, kHandOrder);
    part->Show();
  }
}

void HintImage::LabelForDebugging(SceneObject& copy, const std::string& viewName) const {
  constexpr float kMargin = 10;
  const auto original = debugManager->FindBelow("BackID");
  if (!original) return;

  const auto label = copy.AddCopyOf(*original);
  label->size = original->Size();
  SetAnchor(*label, AnchorPresets::BottomLeft, {kMargin, kMargin});
  SetPivot(*label, PivotPresets::BottomLeft);
  const auto text = label->Need<Text>();
  text->text = "back_" + viewName;
  text->size = 70;
  text->wrap = false;
  text->align = Align::Left;
  BringForward(*label, kHandOrder);
  label->Show();
}

void HintImage::HintItem(SceneObject& mask, const HintDetail& detail) const {
  const HintItemDetail& shown = detail.hintItemDetail;
  const Item item = RecordOf(shown.hintItem);
  const float side = ItemSide(mask);
  mask.name = kItemTile;

  const auto picture = AddPicture(mask, *imageTemplate, "ITEM", {side, side});
  picture->Need<Image>()->keepAspect = true;
  // Angle 2 reads angles[1], so the number must not exceed the length of the item's list.
  picture->Need<Image>()->sprite =
      shown.angle == 0 ? item.sprite : item.angles[shown.angle - 1].angle;
  if (shown.angle != 0) picture->SetPosition(Vec2(shown.offsetX, shown.offsetY));

  if (shown.hintItemAnim) {
    const auto anim = AddHarmlessCopy(mask, shown.hintItemAnim->Object(), SortingLayer::HintDialog);
    anim->name = "ANIM";
    // Made square on its height first, so that one factor suits both directions: a height of 800
    // and a side of 200 give 800 by 800 at 0.25.
    anim->size.x = anim->size.y;
    anim->scale = Vec2{side, side} / anim->size.y;
  }
  for (const auto& original : detail.hands) {
    // The size follows the tile's width against a game view, so hands come out as large as in view
    // tiles: with 300 against 1200, a hand of 100 becomes 25. It keeps the original's name, by
    // which IsHandOf finds it.
    const auto hand = AddPicture(mask, *original, original->name,
                                 original->Size() * (mask.size.x / back1->Size().x));
    // The position follows the item's square instead: with a side of 200 and an item view 800
    // wide, 40 becomes 10.
    hand->SetPosition(original->Position() * (side / itemInputs->Size().x));
  }
}

/// `corner` is an anchor: (0, 1) for the top left.
Ref<SceneObject> HintImage::AddBadge(SceneObject& mask, const SceneObject& look,
                                     Vec2 corner) const {
  const float side = 0.2f * mask.size.x;
  const auto badge = AddPicture(mask, look, {}, {side, side});
  badge->anchorMin = badge->anchorMax = corner;
  // Moves the badge inwards from its corner. For (0, 1) on a mask 300 wide, the side is 60 and the
  // offset (1, -1) * 35, to the right and down, which leaves a margin of 5 around a centred pivot.
  badge->offset = (Vec2{1, 1} - corner * 2) * (side / 2 + 5);
  BringForward(*badge, kBadgeOrder);
  return badge;
}

void HintImage::SetUseItem(SceneObject& mask, Item::Name item) const {
  const auto badge = AddBadge(mask, *roundedImageTemplate, {0, 1});
  badge->name = kItemBadge;
  badge->Need<Image>()->color = {0.35f, 0.35f, 0.35f, 1};

  const auto face = AddPicture(*badge, *roundedImageTemplate, kItemBadgeFace, badge->size);
  // Slightly smaller than the grey badge behind it, which shows as a rim: a side of 60 leaves
  // about 2 on each edge.
  face->scale = {0.93f, 0.93f};

  const auto picture =
      AddPicture(*badge, *imageTemplate, "ITEM_PICTURE", badge->size)->Need<Image>();
  picture->sprite = RecordOf(item).sprite;
  picture->keepAspect = true;
}

void HintImage::SetCommentMark(SceneObject& mask) const {
  const auto badge = AddBadge(mask, *imageTemplate, {1, 0});
  badge->name = kCommentBadge;
  badge->Need<Image>()->sprite = commentSprite;
}

List<Sequence> HintImage::StartLoops(SceneObject& mask, const HintDetail& detail) {
  SceneObject& target = *mask.ChildAt(0);
  List<Sequence> started;
  const auto newLoop = [&]() -> Sequence& {
    return started.emplace_back(NewSequence()).TieTo(&mask);
  };

  // Goes through the whole mask, since the badges stand beside the content and not in it.
  for (const auto& part : mask.Descendants()) {
    if (IsHandOf(detail, *part)) {
      newLoop().Then(ScaleTo(part, 0.8f, 0.7f)).RepeatForever(Loop::Yoyo);
    } else if (part->name == kItemBadge || part->name == kCommentBadge) {
      newLoop()
          .Then(ScaleTo(part, 1.1f, 0.2f))
          .Then(ScaleTo(part, 1, 0.4f))
          .Wait(0.3f)
          .RepeatForever();
    }
  }
  // Finished before newLoop is called again, because adding to the list may move its elements and
  // leave this reference dangling.
  Sequence& blink = newLoop();
  BlinkHighlights(target, detail, blink);
  // With nothing to blink the sequence has no length, and is not repeated.
  if (blink.Duration() > 0) blink.RepeatForever();

  if (detail.hintType == HintType::Type::Answer) ReplayAnswer(target, newLoop(), patternAnswerHand);
  return started;
}

void HintImage::UpHint(SceneObject& mask, int tile) {
  const HintDetail& detail = Tiles()[tile];
  // Copied from the open tile and not built anew, so the doors, hands and layers are as ShowHint
  // posed them. Only the loops have to be started again.
  const auto zoom = AddCopyAtRest(*hintUpImage, mask, loops);
  zoom->SetPosition({});
  // The first button stands for all: a holder 900 wide and buttons 300 wide enlarge the tile three
  // times.
  zoom->scale *= hintUpImage->Size().x / hintButtons.front()->Size().x;
  zoom->Need<Image>()->sprite = hintUpMaskSprite;
  hintUpObj = zoom->ChildAt(0);
  MoveToLayer(*zoom, SortingLayer::HintUpDialog);

  // The heading says what the badge only promised.
  if (const auto badge = zoom->FindChild(kCommentBadge)) badge->Destroy();
  if (const auto badge = zoom->FindChild(kItemBadge)) {
    for (const auto& rim : {badge, badge->Child(kItemBadgeFace)})
      rim->Need<Image>()->cornerRadius = 3.33f;
  }

  ShowHeading(detail);
  // The search starts from the original, because the copy is not among the room's views.
  zoomedView = mask.name == kItemTile ? nullptr : ViewAround(detail.hintImage);
  warpButton->SetShown(zoomedView && !Room::IsCurrentView(*zoomedView));
  hintUpDialog->Show();
  // These loops are not added to `loops`, so pausing or restarting the tiles does not reach them;
  // they are tied to the zoom.
  StartLoops(*zoom, detail);
}

void HintImage::ShowHeading(const HintDetail& detail) const {
  Object().Need<HintUpText>()->ChangeText(detail);
  // Written after the heading for the kind, so the comment is what remains. HasComment looks at
  // the Japanese words alone: if they are empty, the comment is shown in no language.
  if (detail.HasComment()) ShowOn(*hintUpText, detail.comment, fonts);
}

}  // namespace game
