#include "platform/sdl/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <unistd.h>
#include <xcb/glx.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <tuple>

#include "platform/owned.h"

namespace palvoro::platform {
namespace {

// The properties of a visual that come first, each in its place, before the pairs of tag and value.
constexpr size_t kFixedProperties = 18;
constexpr uint32_t kTrueColor = 4;
constexpr uint32_t kCaveatTag = 0x20;
constexpr uint32_t kNoCaveat = 0x8000;
constexpr uint32_t kSamplesTag = 100001;

// What SDL's own X11 windows ask to be told of, so that it hears of this one as of them.
constexpr long kEvents = FocusChangeMask | EnterWindowMask | LeaveWindowMask | ExposureMask |
                         ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                         KeyReleaseMask | PropertyChangeMask | StructureNotifyMask | KeymapStateMask;

// SDL's connection to the X display, which lends itself only through a window of SDL's.
Display* SdlDisplay() {
  const Owned<SDL_Window, SDL_DestroyWindow> probe(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!probe || !SDL_GetWindowWMInfo(probe.get(), &system) || system.subsystem != SDL_SYSWM_X11)
    return nullptr;
  return system.info.x11.display;
}

// The display's connection, where it has the GLX extension.
xcb_connection_t* WithGlx(Display* display) {
  xcb_connection_t* connection = XGetXCBConnection(display);
  const xcb_query_extension_reply_t* glx = xcb_get_extension_data(connection, &xcb_glx_id);
  return glx && glx->present ? connection : nullptr;
}

std::vector<GlxVisual> QueryGlxVisuals(Display* display, int screen) {
  xcb_connection_t* connection = WithGlx(display);
  if (!connection) return {};
  xcb_generic_error_t* error = nullptr;
  const Owned<xcb_glx_get_visual_configs_reply_t, std::free> reply(xcb_glx_get_visual_configs_reply(
      connection, xcb_glx_get_visual_configs(connection, static_cast<uint32_t>(screen)), &error));
  std::free(error);
  if (!reply) return {};
  const std::span properties(
      xcb_glx_get_visual_configs_property_list(reply.get()),
      static_cast<size_t>(xcb_glx_get_visual_configs_property_list_length(reply.get())));
  return ReadGlxVisuals(properties, reply->num_properties);
}

// The names of the vendors whose OpenGL libraries the display's screen asks for, as the library that
// dispatches OpenGL calls reads them to choose which to load; empty where the display names none.
std::string GlxVendorNames(Display* display, int screen) {
  constexpr uint32_t kVendorNames = 0x20F6;
  xcb_connection_t* connection = WithGlx(display);
  if (!connection) return {};
  xcb_generic_error_t* error = nullptr;
  const Owned<xcb_glx_query_server_string_reply_t, std::free> reply(xcb_glx_query_server_string_reply(
      connection, xcb_glx_query_server_string(connection, static_cast<uint32_t>(screen), kVendorNames),
      &error));
  std::free(error);
  if (!reply) return {};
  const char* names = xcb_glx_query_server_string_string(reply.get());
  const int length = xcb_glx_query_server_string_string_length(reply.get());
  std::string text(names, static_cast<size_t>(std::max(0, length)));
  text.resize(std::strlen(text.c_str()));  // up to a terminator that the server may have counted in
  return text;
}

// Where Mesa's loader looks for its drivers: the first folder that its setting names, or the folder of
// drivers beside its own library.
std::string MesaDriverFolder(void* mesa) {
  if (const char* chosen = std::getenv("LIBGL_DRIVERS_PATH"); chosen && *chosen)
    return std::string(chosen, std::strcspn(chosen, ":"));
  char origin[4096] = {};
  if (dlinfo(mesa, RTLD_DI_ORIGIN, origin) != 0) return {};
  return std::string(origin) + "/dri";
}

Atom Named(Display* display, const char* name) { return XInternAtom(display, name, False); }

// The class that desktops know the game's windows by: SDL's choice for its own windows.
std::string WindowClass() {
  if (const char* chosen = std::getenv("SDL_VIDEO_X11_WMCLASS")) return chosen;
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
  return program.empty() ? "palvoro" : program;
}

// The properties that SDL gives its own windows, for the window manager.
void DescribeToWindowManager(Display* display, ::Window window, int x, int y) {
  XSizeHints* size = XAllocSizeHints();
  XWMHints* manager = XAllocWMHints();
  XClassHint* kind = XAllocClassHint();
  std::string name = WindowClass();
  if (size && manager && kind) {
    size->flags = USPosition;
    size->x = x;
    size->y = y;
    manager->flags = InputHint;
    manager->input = True;
    kind->res_name = name.data();
    kind->res_class = name.data();
    XSetWMProperties(display, window, nullptr, nullptr, nullptr, 0, size, manager, kind);
  }
  XFree(size);
  XFree(manager);
  XFree(kind);

  const long pid = getpid();
  XChangeProperty(display, window, Named(display, "_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  const Atom normal = Named(display, "_NET_WM_WINDOW_TYPE_NORMAL");
  XChangeProperty(display, window, Named(display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&normal), 1);
  Atom protocols[] = {Named(display, "WM_DELETE_WINDOW"), Named(display, "WM_TAKE_FOCUS"),
                      Named(display, "_NET_WM_PING")};
  XSetWMProtocols(display, window, protocols, std::size(protocols));
}

}  // namespace

std::vector<GlxVisual> ReadGlxVisuals(std::span<const uint32_t> properties, size_t perVisual) {
  std::vector<GlxVisual> visuals;
  if (perVisual < kFixedProperties) return visuals;
  for (size_t first = 0; first + perVisual <= properties.size(); first += perVisual) {
    const auto p = properties.subspan(first, perVisual);
    const auto bits = [&](size_t index) { return static_cast<int>(std::min<uint32_t>(p[index], 1024)); };
    GlxVisual visual{.id = p[0],
                     .visualClass = p[1],
                     .rgba = p[2] != 0,
                     .red = bits(3),
                     .green = bits(4),
                     .blue = bits(5),
                     .alpha = bits(6),
                     .accumulation = bits(7) + bits(8) + bits(9) + bits(10),
                     .doubleBuffered = p[11] != 0,
                     .stereo = p[12] != 0,
                     .depth = bits(14),
                     .stencil = bits(15),
                     .auxBuffers = bits(16),
                     .level = static_cast<int>(p[17])};
    for (size_t tag = kFixedProperties; tag + 1 < p.size(); tag += 2) {
      if (p[tag] == kCaveatTag) visual.slow = p[tag + 1] != kNoCaveat && p[tag + 1] != 0;
      if (p[tag] == kSamplesTag) visual.samples = bits(tag + 1);
    }
    visuals.push_back(visual);
  }
  return visuals;
}

std::optional<uint32_t> PlainGlxVisual(std::span<const GlxVisual> visuals) {
  const GlxVisual* best = nullptr;
  const auto extras = [](const GlxVisual& v) {
    return std::tuple(v.slow, v.samples, v.depth, v.stencil, v.accumulation, v.auxBuffers);
  };
  for (const GlxVisual& visual : visuals) {
    const bool suits = visual.visualClass == kTrueColor && visual.rgba && visual.doubleBuffered &&
                       !visual.stereo && visual.level == 0 && visual.red == 8 && visual.green == 8 &&
                       visual.blue == 8 && visual.alpha == 0;
    if (suits && (!best || extras(visual) < extras(*best))) best = &visual;
  }
  return best ? std::optional(best->id) : std::nullopt;
}

SDL_Window* OpenX11WindowForOpenGl(const std::string& title, int width, int height) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return nullptr;
  Display* display = SdlDisplay();
  if (!display) return nullptr;
  const int screen = DefaultScreen(display);
  const auto chosen = PlainGlxVisual(QueryGlxVisuals(display, screen));
  if (!chosen) return nullptr;
  XVisualInfo wanted{};
  wanted.visualid = *chosen;
  wanted.screen = screen;
  int found = 0;
  const Owned<XVisualInfo, XFree> info(
      XGetVisualInfo(display, VisualIDMask | VisualScreenMask, &wanted, &found));
  if (!info || found < 1) return nullptr;

  SDL_Rect desktop{0, 0, width, height};
  SDL_GetDisplayBounds(0, &desktop);
  const int x = desktop.x + (desktop.w - width) / 2;
  const int y = desktop.y + (desktop.h - height) / 2;
  const ::Window root = RootWindow(display, screen);
  XSetWindowAttributes attributes{};
  // No background: until the first picture, the server leaves what is there rather than clear it to black.
  attributes.background_pixmap = None;
  attributes.border_pixel = 0;
  attributes.backing_store = NotUseful;
  attributes.colormap = XCreateColormap(display, root, info->visual, AllocNone);
  const ::Window window = XCreateWindow(
      display, root, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), 0, info->depth,
      InputOutput, info->visual, CWBackPixmap | CWBorderPixel | CWBackingStore | CWColormap, &attributes);
  DescribeToWindowManager(display, window, x, y);
  XSelectInput(display, window, kEvents);
  SDL_Window* made = SDL_CreateWindowFrom(reinterpret_cast<const void*>(window));
  if (!made) {
    XDestroyWindow(display, window);
    XFreeColormap(display, attributes.colormap);
    XFlush(display);
    return nullptr;
  }
  SDL_SetWindowTitle(made, title.c_str());
  SDL_SetWindowResizable(made, SDL_TRUE);
  XFlush(display);
  return made;
}

std::jthread LoadOpenGlAhead(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return {};
  // A library of the player's own choosing is not second-guessed.
  if (std::getenv("SDL_VIDEO_GL_DRIVER") || std::getenv("__GLX_VENDOR_LIBRARY_NAME")) return {};
  const std::string vendors = GlxVendorNames(system.info.x11.display, DefaultScreen(system.info.x11.display));
  if (vendors.substr(0, vendors.find(' ')) != "mesa") return {};
  // Loaded as SDL, the dispatch library and Mesa's loader load them, and kept, as they keep them. Mesa
  // installs its drivers as one library under several names, which the dynamic loader knows as one, so the
  // software renderer's name brings in whichever driver the display turns out to need.
  return std::jthread([] {
    dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    void* mesa = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!mesa) return;
    if (const std::string folder = MesaDriverFolder(mesa); !folder.empty())
      dlopen((folder + "/swrast_dri.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
  });
}

std::optional<std::pair<int, int>> X11WindowSize(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
  ::Window root;
  int x, y;
  unsigned width, height, border, depth;
  if (!XGetGeometry(system.info.x11.display, system.info.x11.window, &root, &x, &y, &width, &height, &border,
                    &depth))
    return std::nullopt;
  return std::pair(static_cast<int>(width), static_cast<int>(height));
}

namespace {

// Set by the handler below while a surface is sent; Xlib calls it on the thread that sends.
bool refusedSurface = false;

int NoteRefusal(Display*, XErrorEvent*) {
  refusedSurface = true;
  return 0;
}

}  // namespace

bool SendX11WindowSurface(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
    return SDL_UpdateWindowSurface(window) == 0;
  Display* display = system.info.x11.display;
  // Errors of earlier requests are not this picture's.
  XSync(display, False);
  refusedSurface = false;
  const auto earlier = XSetErrorHandler(NoteRefusal);
  const bool sent = SDL_UpdateWindowSurface(window) == 0;
  XSync(display, False);
  XSetErrorHandler(earlier);
  return sent && !refusedSurface;
}

void DestroyX11Window(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  const bool known = SDL_GetWindowWMInfo(window, &system) && system.subsystem == SDL_SYSWM_X11;
  SDL_DestroyWindow(window);
  if (!known) return;
  Display* display = system.info.x11.display;
  XWindowAttributes attributes;
  const bool described = XGetWindowAttributes(display, system.info.x11.window, &attributes) != 0;
  XDestroyWindow(display, system.info.x11.window);
  if (described) XFreeColormap(display, attributes.colormap);
  XFlush(display);
}

}  // namespace palvoro::platform
