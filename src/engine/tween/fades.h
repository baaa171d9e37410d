#pragma once

#include "engine/base/color.h"
#include "engine/tween/tween.h"

namespace engine {

/// Takes a number or a colour that lives in `owner` to a new value.
Tween ChangeTo(AnyRef owner, float& number, float to, float seconds);
Tween ChangeTo(AnyRef owner, Color& color, Color to, float seconds);

/// Fades anything with an `alpha` or a `color`: a canvas group, an image, a text, a renderer.
template <class T>
Tween FadeTo(const Ref<T>& target, float alpha, float seconds) {
  if constexpr (requires { target->alpha; }) {
    return ChangeTo(target, target->alpha, alpha, seconds);
  } else {
    return ChangeTo(target, target->color.a, alpha, seconds);
  }
}

template <class T>
Tween FadeIn(const Ref<T>& target, float seconds) {
  return FadeTo(target, 1, seconds);
}

template <class T>
Tween FadeOut(const Ref<T>& target, float seconds) {
  return FadeTo(target, 0, seconds);
}

template <class T>
Tween TintTo(const Ref<T>& target, Color color, float seconds) {
  return ChangeTo(target, target->color, color, seconds);
}

template <class T>
Tween FadeVolumeTo(const Ref<T>& sound, float volume, float seconds) {
  return ChangeTo(sound, sound->volume, volume, seconds);
}

}  // namespace engine
