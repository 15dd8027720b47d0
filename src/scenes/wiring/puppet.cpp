/*
 * Puts the doll's figure on a seat and gives the ride's player setting what it needs to drive it.
 */
#include "scenes/wiring/puppet.h"

#include "art/aircraft/planes.h"
#include "art/characters/figure.h"
#include "platform/core/scene.h"

P_DummyPlayerSetting& SeatPuppet(Object& seat, DummyType type) {
    Assets& assets = seat.GetScene().GetAssets();
    Animator& animator = AddFigure(seat, Figure::Doll);
    animator.SetController(PilotController(assets));
    P_DummyPlayerSetting& puppet = seat.Add<P_DummyPlayerSetting>();
    puppet.DummPlayertype = type;
    puppet.anim = animator;
    // Takes the seat's last child, so add nothing else to the seat after AddFigure.
    puppet.playersDummy = {seat.Children().back()};
    puppet.avatar = {FigureAvatar(assets, Figure::Doll)};
    return puppet;
}
