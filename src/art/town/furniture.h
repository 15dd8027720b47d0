#pragma once

#include "art/model.h"

namespace Furniture {

inline constexpr float tableHeight = 0.7f;

Model Table(Vec2 size, Color cloth);
Model Chair(Color paint);
inline constexpr float highChairSeat = 0.62f;
/// A baby's tall chair, for sitting at a table; it faces -z.
Model HighChair(Color paint);
/// Kitchen cupboards with a sink and a cooker.
Model KitchenCounter();
Model Fridge();
/// Open shelves; the middle one is at `tableHeight`.
Model Shelves(Color paint);
Model Sofa(Color cloth);
Model Television();
Model FloorLamp();
Model PottedPlant();
Model Rug(Vec2 size, Color outer, Color inner);
/// Hangs on a wall at z = 0, centred.
Model Picture(Color sky, Color motif);
Model Bathtub();
Model Washstand();
Model Crib();
Model Bed();
/// A play tent, open at the front.
Model Tent();
Model Piano();
Model CatBasket();
/// A painted chest of toys with its lid propped open and its toys spilling over the rim.
Model ToyChest();
/// A wooden horse on rockers, with a mane, a saddle and a handle.
Model RockingHorse();
/// Little flags on a sagging string, `length` long, to hang on a wall at z = 0.
Model Bunting(float length);
/// A plinth for showing one thing off, `tableHeight` tall.
Model Pedestal(Color paint);

}  // namespace Furniture
