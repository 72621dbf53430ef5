#include "platform/canvas.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/owned.hpp"

namespace tarnwick {
namespace {

// A texture is dropped after this many frames without use: two seconds keep an animation's frames.
constexpr int texture_life = 50;

template <class T>
T* checked(T* made) {
  if (made == nullptr) throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
  return made;
}

// Edges are rounded, not sizes, so that neighbours meet exactly.
SDL_Rect snapped(const Rect& area) {
  // Off the half, where two sums for one edge could round apart.
  const auto snap = [](double edge) { return static_cast<int>(std::floor(edge + 0.4999)); };
  const int x = snap(area.x);
  const int y = snap(area.y);
  return {x, y, snap(area.right()) - x, snap(area.bottom()) - y};
}

Uint8 byte_of(double fraction) {
  return static_cast<Uint8>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255));
}

// SDL blends only colours that are not multiplied by their alpha.
std::uint32_t unmultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    return std::min(((pixel >> shift) & 0xFF) * 255 / alpha, 255U) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// A picture at the size at which it is drawn. Scaling it once, and well, looks better than a graphics
// card's filter and leaves the software renderer nothing but plain copies.
struct Texture {
  struct Key {
    const Pixels* pixels;
    Size size;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& key) const {
      return std::hash<const void*>{}(key.pixels) +
             static_cast<std::size_t>(key.size.width * 4099 + key.size.height);
    }
  };

  Picture source;                                  // keeps the key's address from being used again
  Owned<SDL_Texture, SDL_DestroyTexture> texture;  // none if it is wholly transparent
  bool opaque = false;
  int last_used = 0;
};

Texture make_texture(SDL_Renderer* renderer, const Picture& picture, Size size, bool on_surface) {
  Pixels pixels = size == picture.size() ? *picture.pixels() : picture.pixels()->resized(size);
  Texture made{.source = picture};
  if (std::ranges::all_of(pixels.values, [](std::uint32_t pixel) { return pixel >> 24 == 0; })) return made;

  made.opaque = std::ranges::all_of(pixels.values, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
  std::ranges::transform(pixels.values, pixels.values.begin(), unmultiplied);
  const Uint32 format = made.opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
  // Streaming for the software renderer, which would unpack and pack a static one whenever it is turned;
  // static for a graphics card, where a streaming one keeps a second copy of its pixels in memory.
  const int access = on_surface ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  made.texture.reset(SDL_CreateTexture(renderer, format, access, size.width, size.height));
  if (made.texture) {
    SDL_UpdateTexture(made.texture.get(), nullptr, pixels.values.data(), size.width * 4);
    SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
  }
  return made;
}

// The texture that a layer is kept in, with the scale and the fraction of a pixel by which its content lay
// off the pixels when it was drawn.
struct Layer_texture {
  struct Hash {
    std::size_t operator()(const Canvas::Layer_key& key) const {
      return std::hash<std::uint64_t>{}(key.owner * 31 + static_cast<std::uint64_t>(key.variant));
    }
  };

  Owned<SDL_Texture, SDL_DestroyTexture> texture;
  Rect area;  // in whole pixels, from the whole pixels of the offset that it was drawn under
  double scale = 0;
  Point fraction;
  int last_used = 0;
};

Point whole_part(Point offset) {
  return {std::floor(offset.x), std::floor(offset.y)};
}

Point fraction_of(Point offset) {
  return offset - whole_part(offset);
}

// Where a kept layer lies on the canvas under `place`: it follows the whole pixels of the offset.
Rect placed(const Layer_texture& layer, const Transform& place) {
  const Point at = whole_part(place.offset);
  return {layer.area.x + at.x, layer.area.y + at.y, layer.area.width, layer.area.height};
}

// What the OpenGL driver calls itself ("llvmpipe (LLVM 15.0.6, 256 bits)"), asked of a window of its own so
// that the game's window is left as it was. Empty if there is no OpenGL.
std::string opengl_renderer() {
  const Owned<SDL_Window, SDL_DestroyWindow> probe(
      SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
  if (!probe) return {};
  const SDL_GLContext context = SDL_GL_CreateContext(probe.get());
  if (context == nullptr) return {};
  using Get_string = const GLubyte*(APIENTRY*)(GLenum);
  const auto get_string = reinterpret_cast<Get_string>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = get_string != nullptr ? get_string(GL_RENDERER) : nullptr;
  std::string renderer = name != nullptr ? reinterpret_cast<const char*>(name) : "";
  SDL_GL_DeleteContext(context);
  return renderer;
}

// Without the device of a graphics card, OpenGL could only be the processor's own, and finding that out would
// load its compiler, some fifty megabytes, for nothing.
bool has_graphics_device() {
#ifdef __linux__
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", error);
#else
  return true;
#endif
}

// SDL's own choice, unless the player has made one: on a graphics card, its accelerated renderer; where that
// would be the processor drawing through OpenGL, SDL's software renderer on the window's own surface, which
// is faster there and sends the screen only what changed.
SDL_Renderer* renderer_for(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software = asked != nullptr
                            ? std::string_view(asked) == "software"
                            : rasterises_in_software(has_graphics_device() ? opengl_renderer() : "");
  // The window's surface in plain memory, not in a texture of an accelerated renderer, unless asked.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, software && asked == nullptr ? SDL_RENDERER_SOFTWARE : 0);
}

SDL_Rect pixels_in(const Rect& area) {
  return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
          static_cast<int>(area.height)};
}

}  // namespace

bool rasterises_in_software(std::string_view opengl_renderer) {
  if (opengl_renderer.empty()) return true;
  std::string name(opengl_renderer);
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return std::ranges::any_of(
      std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "swiftshader", "software rasterizer",
                                              "gdi generic", "microsoft basic render driver", "swrast"},
      [&](std::string_view software) { return name.find(software) != std::string::npos; });
}

struct Canvas::Device {
  SDL_Window* window = nullptr;
  Owned<SDL_Surface, SDL_FreeSurface> surface;  // of a canvas in memory
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  bool on_surface = false;      // drawn by the software renderer into plain memory, which keeps it
  std::optional<Size> kept;     // the size of the frame that a surface holds, once one is whole
  std::vector<SDL_Rect> drawn;  // this frame, on a surface
  std::unordered_map<Texture::Key, Texture, Texture::Hash> textures;
  std::unordered_map<Layer_key, Layer_texture, Layer_texture::Hash> layers;
  int frame = 0;

  const Texture& texture_of(const Picture& picture, Size size) {
    const auto [entry, added] = textures.try_emplace({picture.pixels().get(), size});
    if (added) entry->second = make_texture(renderer.get(), picture, size, on_surface);
    entry->second.last_used = frame;
    return entry->second;
  }
};

Canvas::Canvas(SDL_Window* window) : device_(std::make_unique<Device>()) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  device_->window = window;
  device_->renderer.reset(checked(renderer_for(window)));
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(device_->renderer.get(), &info);
  device_->on_surface = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Canvas::Canvas(Size size) : device_(std::make_unique<Device>()) {
  device_->surface.reset(
      checked(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_XRGB8888)));
  device_->renderer.reset(checked(SDL_CreateSoftwareRenderer(device_->surface.get())));
  device_->on_surface = true;
}

Canvas::~Canvas() = default;

Size Canvas::size() const {
  Size size;
  SDL_GetRendererOutputSize(device_->renderer.get(), &size.width, &size.height);
  return size;
}

bool Canvas::keeps_frame() const {
  return device_->on_surface && device_->kept == size();
}

void Canvas::begin_frame() {
  set_clip(Rect::of(size()));
  SDL_SetRenderDrawColor(device_->renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(device_->renderer.get());
  device_->kept = size();
  device_->drawn = {pixels_in(Rect::of(size()))};
}

void Canvas::begin_part(const Rect& area) {
  const SDL_Rect pixels = pixels_in(area);
  device_->drawn.push_back(pixels);
  set_clip(area);
  SDL_SetRenderDrawBlendMode(device_->renderer.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(device_->renderer.get(), 0, 0, 0, 255);
  SDL_RenderFillRect(device_->renderer.get(), &pixels);
}

void Canvas::end_frame() {
  SDL_Renderer* renderer = device_->renderer.get();
  if (device_->window != nullptr && device_->on_surface) {
    SDL_RenderFlush(renderer);
    SDL_UpdateWindowSurfaceRects(device_->window, device_->drawn.data(),
                                 static_cast<int>(device_->drawn.size()));
  } else {
    SDL_RenderPresent(renderer);
  }
  device_->drawn.clear();
  const int frame = device_->frame++;
  const auto stale = [frame](const auto& entry) { return frame - entry.second.last_used > texture_life; };
  std::erase_if(device_->textures, stale);
  std::erase_if(device_->layers, stale);
}

Rect Canvas::pixels_of(const Rect& area) {
  const SDL_Rect pixels = snapped(area);
  return {1.0 * pixels.x, 1.0 * pixels.y, 1.0 * pixels.w, 1.0 * pixels.h};
}

void Canvas::set_clip(const Rect& clip) {
  const SDL_Rect pixels = snapped(clip);
  clip_ = {1.0 * pixels.x, 1.0 * pixels.y, 1.0 * pixels.w, 1.0 * pixels.h};
  SDL_RenderSetClipRect(device_->renderer.get(), &pixels);
}

void Canvas::fill(const Rect& area, Colour colour, double alpha) {
  const SDL_Rect pixels = snapped(area.cut_to(clip_));
  if (SDL_RectEmpty(&pixels)) return;

  SDL_Renderer* renderer = device_->renderer.get();
  SDL_SetRenderDrawBlendMode(renderer, alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF,
                         byte_of(alpha));
  SDL_RenderFillRect(renderer, &pixels);
}

void Canvas::draw(const Picture& picture, const Rect& area, double alpha, double degrees) {
  if (!picture || !area.overlaps(clip_)) return;
  const SDL_Rect pixels = snapped(area);
  if (SDL_RectEmpty(&pixels)) return;

  const Texture& cached = device_->texture_of(picture, {pixels.w, pixels.h});
  SDL_Texture* texture = cached.texture.get();
  if (texture == nullptr) return;

  const bool solid = cached.opaque && alpha >= 1 && degrees == 0;
  SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, byte_of(alpha));
  SDL_RenderCopyEx(device_->renderer.get(), texture, nullptr, &pixels, degrees, nullptr, SDL_FLIP_NONE);
}

bool Canvas::holds_layer(const Layer_key& key, const Rect& area, const Transform& place) const {
  const auto found = device_->layers.find(key);
  if (found == device_->layers.end()) return false;
  const Layer_texture& layer = found->second;
  return layer.scale == place.scale && layer.fraction == fraction_of(place.offset) &&
         placed(layer, place).cut_to(area) == area;
}

bool Canvas::paint_layer(const Layer_key& key, const Rect& area, const std::optional<Rect>& part,
                         const Transform& place, const std::function<void(const Transform&)>& paint) {
  SDL_Renderer* renderer = device_->renderer.get();
  if (SDL_RenderTargetSupported(renderer) == SDL_FALSE) return false;

  std::optional<Rect> redrawn = part;
  if (!part || !holds_layer(key, area, place)) {
    Layer_texture& layer = device_->layers[key];
    const SDL_Rect pixels = snapped(area);
    int width = 0;
    int height = 0;
    if (layer.texture) SDL_QueryTexture(layer.texture.get(), nullptr, nullptr, &width, &height);
    if (width != pixels.w || height != pixels.h) {
      // Opaque, as the canvas is, so that what is blended into it comes out to the same pixels.
      layer.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET,
                                            pixels.w, pixels.h));
      if (!layer.texture) {
        device_->layers.erase(key);
        return false;
      }
      SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_NONE);
    }
    const Point at = whole_part(place.offset);
    layer.area = {area.x - at.x, area.y - at.y, area.width, area.height};
    layer.scale = place.scale;
    layer.fraction = fraction_of(place.offset);
    redrawn = area;
  }
  Layer_texture& layer = device_->layers.at(key);
  layer.last_used = device_->frame;
  const Rect now = placed(layer, place);
  redrawn = redrawn->cut_to(now);
  if (redrawn->empty()) return true;

  // Moved by whole pixels only, so that every edge snaps in the layer as it would on the canvas.
  const Point corner = now.corner();
  const Rect outer_clip = clip_;
  SDL_SetRenderTarget(renderer, layer.texture.get());
  set_clip({redrawn->x - corner.x, redrawn->y - corner.y, redrawn->width, redrawn->height});
  const SDL_Rect cleared = snapped(clip_);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer, &cleared);
  paint({place.offset - corner, place.scale});
  SDL_SetRenderTarget(renderer, nullptr);
  set_clip(outer_clip);
  return true;
}

void Canvas::draw_layer(const Layer_key& key, const Rect& area, const Transform& place) {
  Layer_texture& layer = device_->layers.at(key);
  layer.last_used = device_->frame;
  const Point corner = placed(layer, place).corner();
  const SDL_Rect from = snapped({area.x - corner.x, area.y - corner.y, area.width, area.height});
  const SDL_Rect to = snapped(area);
  SDL_RenderCopy(device_->renderer.get(), layer.texture.get(), &from, &to);
}

void Canvas::forget_textures() {
  device_->textures.clear();
  device_->layers.clear();
  device_->kept.reset();
}

void Canvas::save_png(const std::filesystem::path& file) const {
  if (IMG_SavePNG(device_->surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
  }
}

bool Canvas::same_pixels(const Canvas& other) const {
  const SDL_Surface& mine = *device_->surface;
  const SDL_Surface& theirs = *other.device_->surface;
  if (mine.w != theirs.w || mine.h != theirs.h || mine.format->format != theirs.format->format) return false;
  const auto row_bytes = static_cast<std::size_t>(mine.w) * mine.format->BytesPerPixel;
  for (int row = 0; row < mine.h; ++row) {
    if (std::memcmp(
            static_cast<const std::byte*>(mine.pixels) + static_cast<std::ptrdiff_t>(row) * mine.pitch,
            static_cast<const std::byte*>(theirs.pixels) + static_cast<std::ptrdiff_t>(row) * theirs.pitch,
            row_bytes) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace tarnwick
