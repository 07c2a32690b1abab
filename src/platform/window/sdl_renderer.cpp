/*
 * Owns the SDL textures behind the ids it hands out and draws lists of quads with them. `Present`
 * and `Capture` share `draw`, which clears the current target and goes through the batches in
 * order, so later ones cover earlier ones; they differ only in the target and its size.
 * `drawQuads` passes the quads to SDL without copying them, relying on the layout checks below,
 * and keeps its index list from call to call.
 */
#include <algorithm>

#include "platform/window/sdl_renderer.h"

#include <fmt/core.h>

#include <cstddef>
#include <stdexcept>

#include "platform/graphics/pixel_box.h"

// Quads are handed to SDL as they lie in memory.
static_assert(sizeof(Quad) == 4 * sizeof(SDL_Vertex));
// Equal sizes alone would not do: `drawQuads` reinterprets the memory, so colour and texture
// coordinates must also sit at the same offsets.
static_assert(offsetof(Vertex, Tint) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, Uv) == offsetof(SDL_Vertex, tex_coord));

SdlRenderer::SdlRenderer(SDL_Window* window)
    : _renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!_renderer) throw std::runtime_error(fmt::format("cannot draw into the window: {}", SDL_GetError()));
}

SdlPointer<SDL_Texture> SdlRenderer::createTexture(PixelSize size, SDL_TextureAccess access) {
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.Width, size.Height));
    if (!texture) throw std::runtime_error(fmt::format("cannot create a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

int SdlRenderer::LargestTextureSide() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer.get(), &info) != 0) return Renderer::LargestTextureSide();
    // None is said for a renderer with no such limit.
    const int side = std::min(info.max_texture_width, info.max_texture_height);
    return side > 0 ? side : Renderer::LargestTextureSide();
}

TextureId SdlRenderer::CreateTexture(PixelSize size) {
    // The first id is 1, and the count goes on after textures are destroyed instead of filling the
    // gaps.
    _textures.emplace(++_lastId, createTexture(size, SDL_TEXTUREACCESS_STATIC));
    return _lastId;
}

void SdlRenderer::UploadRows(TextureId texture, int x, int y, const Bitmap& pixels, int firstRow,
                             int rowCount) {
    // Cuts the request at the bitmap's last row: with a height of 100, 20 rows from row 90 become
    // 10. The first of them lands at `y` in the texture, whatever `firstRow` is.
    rowCount = std::min(rowCount, pixels.Height - firstRow);
    if (pixels.Pixels.empty() || rowCount <= 0) return;
    const SDL_Rect area{x, y, pixels.Width, rowCount};
    SDL_UpdateTexture(_textures.at(texture).get(), &area, &pixels.At(0, firstRow), pixels.RowBytes());
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    _textures.erase(texture);
}

void SdlRenderer::Present(const DrawList& list) {
    draw(list, OutputSize());
    SDL_RenderPresent(_renderer.get());
}

Bitmap SdlRenderer::Capture(const DrawList& list, PixelSize size) {
    Bitmap picture(size.Width, size.Height);
    if (picture.Pixels.empty()) return picture;
    const auto target = createTexture(size, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(_renderer.get(), target.get());
    draw(list, size);
    // Reads from the current target, so this must come before the window is made the target again.
    SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(),
                         picture.RowBytes());
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    return picture;
}

PixelSize SdlRenderer::OutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.Width, &size.Height);
    return size;
}

void SdlRenderer::draw(const DrawList& list, PixelSize size) {
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(_renderer.get());
    for (const DrawBatch& batch : list.Batches) {
        const PixelBox box = PixelBox::Within(batch.Clip, size);
        // Must precede the texture lookup, as `at` throws for an unknown id; a batch that shows
        // nothing needs no texture.
        if (box.IsEmpty() || batch.QuadCount == 0) continue;
        const SDL_Rect clip{box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top};
        SDL_RenderSetClipRect(_renderer.get(), &clip);
        drawQuads(_textures.at(batch.Texture).get(), list.Quads.subspan(batch.FirstQuad, batch.QuadCount));
    }
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

void SdlRenderer::drawQuads(SDL_Texture* texture, std::span<const Quad> quads) {
    const int count = static_cast<int>(quads.size());
    // A quad's indices depend only on its position, so the list just grows to the largest batch
    // met and smaller ones use its beginning. With 60 indices held, filling resumes at quad 10.
    for (int quad = static_cast<int>(_quadIndices.size()) / 6; quad < count; ++quad) {
        // Two triangles that share the diagonal from corner 0 to corner 2: quad 1 gives 4, 5, 6
        // and 4, 6, 7.
        for (int corner : {0, 1, 2, 0, 2, 3}) _quadIndices.push_back(quad * 4 + corner);
    }
    SDL_RenderGeometry(_renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(quads.data()), count * 4,
                       _quadIndices.data(), count * 6);
}
