#pragma once

#include "art/model.h"

/// What stands about the airfield. Each faces -z.
namespace Airfield {

Model ControlTower();
Model Windsock();
/// A striped cone that marks where a plane parks.
Model Cone();
/// An open-fronted hangar with a rounded roof.
Model Hangar();

}  // namespace Airfield
