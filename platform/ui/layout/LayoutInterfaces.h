#pragma once

namespace UI {

// Something on a rect that tells layouts how big it wants to be. The layout passes first ask every
// element along x (CalculateLayoutInputHorizontal, children before parents), then size the rects
// along x, then the same along y. A negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements on one rect, the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

// Something that sets rect sizes in the layout passes (parents before children).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its own rect (a size fitter); runs before the groups of its object.
class ILayoutSelfController : public ILayoutController {};

// A controller of its children's rects.
class ILayoutGroup : public ILayoutController {};

// A rect that layout groups leave alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace UI
