/*
 * Names the sorting layers for the fields; the names must keep the enumerators' order.
 */
#include "engine/ui/sorting.h"

namespace engine {

Choices ChoicesOf(SortingLayer) {
  static constexpr std::string_view kNames[] = {"Default", "SideMenu", "Front", "HintDialog",
                                                "HintUpDialog"};
  return kNames;
}

}  // namespace engine
