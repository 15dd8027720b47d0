/*
 * Draws a whole frame: each camera's view from the bottom up, then the overlay across the window.
 * A view gathers its lighting and draw list, fills the shadow map, and paints meshes and sprites
 * into the picture. At the highest quality the picture is offscreen and is smoothed into the
 * window before the overlay, which stays sharp. The mesh and sprite painters share one Device,
 * whose copies and counts are settled at the end of the frame.
 */
#include "backends/gl/gl_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "backends/gl/edge_smoother.h"
#include "backends/gl/effect_sprites.h"
#include "backends/gl/mesh_painter.h"
#include "backends/gl/sky_sprites.h"
#include "backends/gl/sprite_painter.h"
#include "platform/graphics/mesh_renderer.h"

namespace {

using Depth = SpritePainter::Depth;

/// From the bottom up, without those that the main camera hides.
std::vector<const Camera*> CamerasToDraw(const Graphics& graphics) {
    const Ref<Camera> main = graphics.MainCamera();
    std::vector<const Camera*> cameras;
    // Without a main camera nothing is hidden, and every camera that draws is kept.
    for (const Camera* camera : graphics.cameras)
        if (camera->draws && !(main && camera->IsBelow(*main))) cameras.push_back(camera);
    std::ranges::sort(cameras, [](const Camera* a, const Camera* b) { return a->IsBelow(*b); });
    return cameras;
}

/// Confines the drawing to a part of the bound framebuffer, and empties that.
void BeginArea(glm::ivec2 corner, glm::ivec2 size, Color background) {
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    glClearColor(background.r, background.g, background.b, 1);
    // Clearing obeys the depth mask, so a mask left off would keep the old depths. It ignores the
    // viewport, hence the scissor.
    glDepthMask(GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

class GlRenderer final : public Renderer {
public:
    GlRenderer() {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // every colour is premultiplied
        // Equal depths pass, so a surface can be drawn again exactly where it already lies.
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
    }

    DrawStatistics Draw(const Graphics& graphics, const Overlay& overlay, double seconds) override {
        // Set first: the views, the smoother and a later ReadPixels all go by it.
        size = graphics.screenSize;
        PrepareTextures(graphics);
        DrawWorld(graphics, seconds);

        // Views leave their own viewport behind. The window is bound by now, either by Resolve or
        // because there is no smoother.
        glViewport(0, 0, size.x, size.y);
        sprites.Draw(OverlaySprites(overlay), glm::ortho(0.0f, graphics.screenSize.x, 0.0f, graphics.screenSize.y),
                     Depth::Ignored);
        return device.EndFrame();
    }

    void Fill(Color color, Vec2 screenSize) override {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        BeginArea({0, 0}, glm::ivec2(screenSize), color);
    }

    void Finish() override { glFinish(); }

    Bitmap ReadPixels() override {
        Bitmap bitmap(size.x, size.y);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        // OpenGL hands over the bottom row first, so rows trade places. With 5 rows, 0 and 4 swap,
        // then 1 and 3, and the middle stays.
        for (int y = 0; y < size.y / 2; ++y)
            std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, size.y - 1 - y));
        return bitmap;
    }

private:
    /// Paints and uploads the textures of whatever has just come on, far away or not, so that the first sight of a
    /// big picture never stalls a frame.
    void PrepareTextures(const Graphics& graphics) {
        const std::size_t running = graphics.renderers.Members().size();
        // The walk is made only when the number of renderers differs from last time; textures
        // already held cost just a bind.
        if (running == renderersPrepared) return;
        renderersPrepared = running;
        for (const MeshRenderer* renderer : graphics.renderers)
            if (renderer->material)
                if (const TexturePtr& texture = renderer->material->DrawnTexture()) device.Bind(texture);
    }

    void DrawWorld(const Graphics& graphics, double seconds) {
        const std::vector<const Camera*> cameras = CamerasToDraw(graphics);
        // The smoother exists only at the highest quality with something to draw, and is rebuilt
        // when the size changes.
        if (graphics.Quality() < Graphics::highestQuality || cameras.empty())
            smoother.reset();
        else if (!smoother || smoother->Size() != size)
            smoother.emplace(size);

        // Each view empties only its own area, so without a main camera the whole picture is
        // cleared first.
        if (!graphics.MainCamera()) {
            BindPicture();
            BeginArea({0, 0}, size, graphics.GetSky().horizon);
        }
        for (const Camera* camera : cameras) DrawView(View(*camera, graphics), graphics, seconds);
        if (smoother) smoother->Resolve(device);
    }

    void DrawView(const View& view, const Graphics& graphics, double seconds) {
        const Lighting lighting(view, graphics);
        const DrawList list(view, lighting, graphics);
        meshes.SetSurroundings(view, lighting);
        // This comes before BindPicture, since drawing the map needs a framebuffer of its own.
        if (lighting.shadows) meshes.DrawShadowMap(*lighting.shadows, list.casters);

        BindPicture();
        BeginArea(view.corner, view.size, view.sky.horizon);
        // Opaque meshes lay down depth first, so the sky fills only what they leave. Blobs go on
        // the ground before transparent meshes and airborne sprites cover them, and gizmos show
        // through everything.
        meshes.DrawOpaque(list.opaque);
        sprites.Draw(sky.Build(view, seconds), SkySprites::Projection(view), Depth::Tested);
        sprites.Draw(effects.Blobs(view, lighting, graphics), view.viewProjection, Depth::Tested);
        meshes.DrawTransparent(list.transparent);
        sprites.Draw(effects.Airborne(view, graphics), view.viewProjection, Depth::Tested);
        sprites.Draw(GizmoSprites(view, graphics), view.viewProjection, Depth::Ignored);
    }

    void BindPicture() const { glBindFramebuffer(GL_FRAMEBUFFER, smoother ? smoother->Target() : 0); }

    // Declared before the painters that refer to it, so it is made before them and destroyed
    // after.
    Device device;
    MeshPainter meshes{device};
    SpritePainter sprites{device};
    SkySprites sky;
    EffectSprites effects;
    std::optional<EdgeSmoother> smoother;
    glm::ivec2 size{0};
    std::size_t renderersPrepared = 0;
};

}  // namespace

std::unique_ptr<Renderer> MakeGlRenderer() { return std::make_unique<GlRenderer>(); }
