#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

namespace replay {

/// It takes no taps itself. To tap it is to tap whatever its own canvas has on that spot.
bool IsMerePicture(const engine::SceneObject& object);

/// Whether a finger at the point would press the target, and nothing in front of it.
bool Reaches(engine::SceneObject& target, engine::Vec2 point);

/// A point that reaches the target, as near its middle as there is one.
std::optional<engine::Vec2> AimAt(engine::SceneObject& target);

/// The middle of what the target shows, whether or not it can be hit there.
engine::Vec2 MiddleOf(const engine::SceneObject& target);

/// Whether its middle lies under something else that takes the tap there, as a dialog over a view.
bool IsBehindAnotherControl(engine::SceneObject& target);

/// Why AimAt finds nothing: "CanvasGame/12/lid is covered by Obstruct/Panel".
std::string WhyUnreachable(engine::SceneObject& target);

}  // namespace replay
