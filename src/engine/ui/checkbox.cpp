/*
 * A click flips `on` before it raises the event; the mark follows `on` from frame to frame.
 */
#include "engine/ui/checkbox.h"

namespace engine {

void Checkbox::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("on", on)("mark", mark)("onChange", onChange);
}

void Checkbox::WhenClicked() {
  on = !on;
  onChange.Raise();
}

void Checkbox::ShowState() {
  if (mark) mark->SetShown(on);
}

}  // namespace engine
