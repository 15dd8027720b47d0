#pragma once

#include "platform/core/assets.h"
#include "platform/ui/sprite.h"

class IconPainter;

/// An icon is the function that draws it, so any file can add one.
using IconArt = void (*)(IconPainter&);

/// It is painted when it is first shown, at the size it is shown.
SpritePtr IconSprite(Assets& assets, IconArt icon);

namespace Icon {

using Art = void(IconPainter&);

// Signs
Art Play, Pause, Next, Back, Left, Right, Up, Down, Close, Tick, Plus, Minus, Restart, Settings, Home, Exit, Sound,
    Music, Video, Aim, SwapShoulder;

// Treasures and things
Art Coin, Star, Flower, Apple, Heart, Trophy, Gift, Lock, Shop, Phone, Camera, Clock, Flag, Dress, Sun, Rain, Snow,
    Moon, Marker, Pointer, Toadstool, ParasolTable, Piano;

// What the doll does
Art Hand, Throw, Jump, Sprint, Dance, Baby, Cat, Bottle, Swing, ChairSwing, BigWheel, SwingBoat, Slide, Drink, IceCream,
    Drum;

// The four dolls, head and shoulders
Art DollPigtails, DollPuffs, DollPonytail, DollLongHair;

// Rides
Art Car, Motorbike, Bicycle, Plane, Balloon, Drone, Helicopter, FlyingCar, Teacup, JetPack, Fuel, Bullet, Missile,
    Boost, Brake, Upright, Siren;

}  // namespace Icon
