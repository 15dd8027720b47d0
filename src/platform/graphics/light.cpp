/*
 * Keeps a light on the graphics roll while it is enabled.
 */
#include "platform/graphics/light.h"

#include "platform/engine.h"

void Light::OnEnable() { GetEngine().GetGraphics().lights.Add(*this); }
void Light::OnDisable() { GetEngine().GetGraphics().lights.Remove(*this); }
