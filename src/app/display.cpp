/*
 * Joins the window to the renderer: each draw takes the window's present size, lets the UI fill
 * the overlay, then renders both.
 */
#include "app/display.h"

#include "backends/gl/gl_renderer.h"
#include "backends/png/png_file.h"

// Members are built in the order they are declared, so the window exists before the GL renderer,
// whose calls need a current context.
Display::Display(const WindowOptions& options) : window(MakeSdlWindow(options)), renderer(MakeGlRenderer()) {}

DrawStatistics Display::Draw(Engine& engine) {
    engine.GetGraphics().screenSize = window->Size();
    engine.GetUi().Draw(overlay);
    return renderer->Draw(engine.GetGraphics(), overlay, engine.Time().Now());
}

bool Display::Save(const std::filesystem::path& file) { return WritePng(Picture(), file); }

void Display::ShowBlank(Color color) {
    renderer->Fill(color, window->Size());
    window->Present();
}
