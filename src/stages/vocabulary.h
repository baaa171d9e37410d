#pragma once

// Everything a stage's storyboards are written with. docs/stage-scripts.md shows how.

#include "actions/clue_digits.h"
#include "actions/families/actions.h"
#include "actions/families/copies.h"
#include "actions/families/cut_scene.h"
#include "actions/families/input_feedback.h"
#include "actions/families/loops.h"
#include "actions/families/steps.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
