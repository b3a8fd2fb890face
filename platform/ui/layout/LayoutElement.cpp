/*
 * Marks the layout around an element's rect for rebuilding; without a RectTransform nothing is
 * marked.
 */
#include "platform/ui/layout/LayoutElement.h"

#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/rect/RectTransform.h"

namespace UI {

void LayoutElement::SetDirty() {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

} // namespace UI
