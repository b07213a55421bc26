#pragma once

#include <SDL.h>

#include "engine/draw/draw_list.h"

namespace bench {

/// The yardstick of a frame: SDL alone, drawing a finished list with every texture at hand.
class BareSdl {
public:
    /// It uses the window's renderer, or SDL's software renderer where the window has none.
    BareSdl(SDL_Window& window, engine::DrawList list);

    void DrawFrame() const;
    /// Returns once the graphics driver has done all that it was given.
    void Finish() const;

private:
    using Texture = std::shared_ptr<SDL_Texture>;

    Texture Upload(const engine::Bitmap& bitmap) const;

    engine::DrawList _list;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _ownRenderer{nullptr, SDL_DestroyRenderer};
    SDL_Renderer* _renderer;
    /// One for each batch.
    std::vector<Texture> _textures;
};

}  // namespace bench
