/*
 * Finds a sound's recipe among three books and turns it into a clip, mixing the track only inside
 * the callback handed to that clip.
 */
#include "art/sound/sounds.h"

#include "art/sound/recipe.h"

namespace {

const Recipe& RecipeOf(Sound sound) {
    for (const auto book : {MusicRecipes(), EffectRecipes(), MachineRecipes()})
        if (const auto found = std::ranges::find(book, sound, &Recipe::sound); found != book.end()) return *found;
    throw std::out_of_range("a sound with no recipe");
}

}  // namespace

AudioClipPtr SoundClip(Assets& assets, Sound sound) {
    // The recipe is looked up at once, so a sound without one throws here and not while a clip is
    // being rendered.
    return assets.Get(std::to_string(static_cast<int>(sound)), [&recipe = RecipeOf(sound)] {
        return AudioClip(recipe.seconds, [&recipe] {
            Track track(recipe.seconds, recipe.kind == Recipe::Loop);
            recipe.compose(track);
            return track.Finish(recipe.peak);
        });
    });
}

bool IsLoop(Sound sound) { return RecipeOf(sound).kind == Recipe::Loop; }
