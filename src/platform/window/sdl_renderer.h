#pragma once

#include <unordered_map>
#include <vector>

#include "platform/graphics/renderer.h"
#include "platform/graphics/sdl_pointer.h"

// Draws into a window through SDL, on the graphics card when there is one.
class SdlRenderer : public Renderer {
public:
    // Throws when nothing can draw into the window.
    explicit SdlRenderer(SDL_Window* window);

    TextureId CreateTexture(PixelSize size) override;
    int LargestTextureSide() const override;
    void UploadRows(TextureId texture, int x, int y, const Bitmap& pixels, int firstRow,
                    int rowCount) override;
    void DestroyTexture(TextureId texture) override;
    void Present(const DrawList& list) override;
    Bitmap Capture(const DrawList& list, PixelSize size) override;

    // In real pixels, of which a high-density screen has several to each unit of the window's size.
    PixelSize OutputSize() const;

private:
    SdlPointer<SDL_Texture> createTexture(PixelSize size, SDL_TextureAccess access);
    void draw(const DrawList& list, PixelSize size);
    void drawQuads(SDL_Texture* texture, std::span<const Quad> quads);

    SdlPointer<SDL_Renderer> _renderer;
    std::unordered_map<TextureId, SdlPointer<SDL_Texture>> _textures;
    TextureId _lastId = 0;
    std::vector<int> _quadIndices;
};
