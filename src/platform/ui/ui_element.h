#pragma once

#include "platform/core/color.h"
#include "platform/ui/ui_rect.h"

class UiBatcher;
class UiSystem;

/// How an object and everything below it is drawn. It has no bearing on touches.
struct UiLook {
    Color tint = Color::white;
    float scale = 1;
};

/// Which object gets a finger: the topmost `Solid` one under it, failing that the topmost `Background` one.
enum class Touch { None, Background, Solid };

/// A component that the UI draws or hands fingers to. Its object needs a `UiRect`.
class UiElement : public Component {
public:
    /// `rectangle` is the object's own.
    virtual void Draw(UiBatcher&, const Rect& /*rectangle*/) {}
    virtual void Restyle(UiLook&) const {}
    virtual Touch Touchability() const { return Touch::None; }

protected:
    UiSystem& Ui() const;
    Rect Rectangle() const { return Get<UiRect>()->Rectangle(); }
};
