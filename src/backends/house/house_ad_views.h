#pragma once

#include "platform/services/ads.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

/// The parts of a full-screen ad that change while it shows.
struct FullScreenView {
    Ref<Object> root;
    Ref<Text> countdown;
    Ref<Button> card, close;
};

/// The canvas that every house ad lies on. It outlives scenes.
Object& MakeAdCanvas(Scene& scene);
/// Where a banner or a medium rectangle of `size` sits, flush with the screen's edges.
Placement PlaceView(AdPosition position, Vec2 size);
/// A banner or a medium rectangle, which is a button. It starts switched off.
Button& MakeViewAd(Object& canvas, std::string name, AdFormat format, const AdArt& art,
                   const AdArt::Attraction& attraction, Color background, Vec2 size, AdPosition position);
FullScreenView MakeFullScreenAd(Object& canvas, AdFormat format, const AdArt& art, const AdArt::Attraction& attraction);
