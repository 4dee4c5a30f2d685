#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class PictureCache;

/// The renderer of a window: keeps the textures and gathers quads into as few draw calls as it can.
/// For the engine's own use; drawables go through `Painter`. Places are screen pixels.
class Graphics {
 public:
  struct Corner {
    Vec2 position;
    /// In the texture's units.
    Vec2 source;
    Color color;
  };

  explicit Graphics(SDL_Window& window);
  ~Graphics();

  void BeginFrame(Vec2 size, Color background);
  void AddQuad(const Texture& texture, const std::array<Corner, 4>& corners);
  void SetClip(const std::optional<Rect>& clip);
  void SetBlending(bool isBlending);
  /// Sends off the quads that have been gathered.
  void Flush();
  /// The top left of the frame so far; waits until that has been drawn.
  Bitmap Read(int width, int height);
  void Present();
  int DrawCalls() const { return drawCalls_; }

  /// Texels to an art pixel in the atlas pages that are loaded.
  int Density() const { return density_; }
  /// Overwrites texels, from the given one to the right and down.
  void Upload(const Texture& texture, int x, int y, const Bitmap& bitmap);
  TextureRegion Stream(const Bitmap& bitmap);
  PictureCache& Cache();

 private:
  struct Destroy {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };

  SDL_Texture& Loaded(const Texture& texture);
  void LoadPage(const Texture& page);

  std::unique_ptr<SDL_Renderer, Destroy> renderer_;
  std::unordered_map<const Texture*, std::unique_ptr<SDL_Texture, Destroy>> textures_;
  std::unique_ptr<PictureCache> cache_;
  Texture stream_;
  int density_ = 1;
  Vec2 size_{0, 0};

  const Texture* batchTexture_ = nullptr;
  bool isBlending_ = true;
  std::vector<SDL_Vertex> vertices_;
  int drawCalls_ = 0;
};

}  // namespace engine
