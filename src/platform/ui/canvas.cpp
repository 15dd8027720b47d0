/*
 * Lists itself with the UI system while enabled, and catches up with a canvas size that changed
 * while it was disabled.
 */
#include "platform/ui/canvas.h"

#include "platform/engine.h"
#include "platform/ui/ui_system.h"

void Canvas::OnCreate() { SetSize(GetEngine().GetUi().CanvasSize()); }

void Canvas::OnEnable() {
    UiSystem& ui = GetEngine().GetUi();
    ui.canvases.push_back(this);
    if (Rectangle().Size() != ui.CanvasSize()) SetSize(ui.CanvasSize());
}

void Canvas::OnDisable() { std::erase(GetEngine().GetUi().canvases, this); }
