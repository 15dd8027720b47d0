/*
 * Reaches the UI system through the engine that runs the component.
 */
#include "platform/ui/ui_element.h"

#include "platform/engine.h"

UiSystem& UiElement::Ui() const { return GetEngine().GetUi(); }
