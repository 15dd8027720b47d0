/*
 * Collects what the platform's ad drawing needs to match the game: makers that turn a colour into
 * a card, button or pill, ready text styles and colours, and a list of attractions to show. The
 * makers run later and hold `assets` by reference, so it must outlive the returned AdArt.
 */
#include "scenes/ui/ad_art.h"

#include "scenes/ui/screen.h"
#include "scenes/ui/skin.h"

AdArt GameAdArt(Assets& assets) {
    // Called only while the result is being filled in, so capturing by reference is enough here;
    // the icons are fetched at once, unlike the surfaces, which wait for a colour.
    const auto picture = [&](IconArt icon) { return IconSprite(assets, icon); };
    return {
        .card = [&assets](Color color) { return Skin::Card(assets, color); },
        .button = [&assets](Color color) { return Skin::RoundButton(assets, color); },
        .pill = [&assets](Color color) { return Skin::PillButton(assets, color); },
        .closeIcon = picture(Icon::Close),
        .title = Type::Headline(),
        .body = Type::Body(),
        .label = Type::Headline(48),
        .dimming = Palette::ink.WithAlpha(0.7f),
        .badge = Palette::gold,
        .attractions =
            {
                {"Fly over the town", "Five planes wait for you at the airfield.", picture(Icon::Plane), Palette::sky},
                {"Ride the motorbike", "Jump the ramps on the ring road!", picture(Icon::Motorbike), Palette::peach},
                {"Swing at the funfair", "Three swings, a slide and a roller coaster.", picture(Icon::Swing),
                 Palette::blush},
                {"Race the bike course", "Jump the red bars and grab every coin.", picture(Icon::Motorbike),
                 Palette::mint},
                {"Dress up your doll", "Four dolls, and new outfits on the phone.", picture(Icon::Dress),
                 Palette::lilac},
                {"Beat the drums", "Play along at the funfair stage.", picture(Icon::Drum), Palette::butter},
            },
    };
}
