#pragma once

#include "platform/ui/rect/RectTransform.h"

namespace OrvelCore::Tools::RectTransformUtils {

// Moves the target (in x and y) so that it lies inside its parent's rect less the padding; a target
// larger than its parent along an axis is placed to cover it. A parent without a rect is the error
// "Parent is not RectTransform" and changes nothing. forceRebuildLayoutImmediate lays the target
// out first.
void KeepInsideParent(UI::RectTransform& target, bool forceRebuildLayoutImmediate = false,
                      float padding = 0.0f);

} // namespace OrvelCore::Tools::RectTransformUtils
