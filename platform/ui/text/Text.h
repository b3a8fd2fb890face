#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include <set>
#include <string>

#include "platform/engine/assets/AssetRef.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace UI {

class Font;
class SpriteSet;

// A text label: UTF-8 text in a font at a size, aligned in its rect and wrapped to its width
// (breaking at spaces and between ideographs, or anywhere in a word longer than the line). Glyphs
// are rasterised at the size times the canvas scale. The tag <sprite=Name> shows that sprite of the
// label's sprite set, one line high; other markup is shown as it is. A character the font lacks, an
// unknown sprite name and every character of a font that did not load draw as boxes (each logged
// once). As a layout element it asks for the unwrapped width and the wrapped height.
class Text final : public Graphic, public ILayoutElement {
public:
    static void Describe(Engine::ClassInfo<Text, Graphic>& c);

    const std::string& text() const { return _text; }
    void SetText(std::string value);
    // nullptr: the default font of the UI settings.
    Font* font() const { return _font != nullptr || _fontFile.empty() ? _font : &UsedFont(); }
    void SetFont(Font* value);
    // The file of a font to use; one that does not load is an error naming it.
    void SetFontFile(const std::string& file);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int value);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor value);
    bool wrapping() const { return _wrapping; }
    void SetWrapping(bool value);
    SpriteSet* spriteSet() const;
    void SetSpriteSet(SpriteSet* value);

    float preferredWidth() const override;
    float preferredHeight() const override;
    // The number of lines the text took at the last build.
    int lineCount() const { return _lineCount; }

    const Engine::Texture2D* mainTexture() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool MeshOutdated() const override;
    void PopulateMesh(MeshBuilder& mesh, const Rect& rect) override;

private:
    struct Item;
    struct Line;
    Font& UsedFont() const;
    float Scale() const;
    // The scale the triangles are made for: the drawing canvas's, else the nearest canvas's.
    float BuildScale() const { return drawScale() > 0.0f ? drawScale() : Scale(); }
    std::vector<Item> Shape(float scale) const;
    std::vector<Line> BreakLines(const std::vector<Item>& items, float maxWidth) const;
    void Changed();

    std::string _text;
    mutable Font* _font = nullptr;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrapping = true;
    Engine::AssetRef<SpriteSet> _spriteSet;
    // The font file authored for the label, loaded when first used.
    std::string _fontFile;
    float _builtScale = 0.0f;
    int _lineCount = 0;
    mutable std::set<std::string> _reportedSprites;
};

} // namespace UI
