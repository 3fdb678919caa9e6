#include "platform/input/sdl_events.h"

#include <SDL.h>

#include "platform/system/sdl_ptr.h"

namespace zv {
namespace {

enum class KeyUse { Command, Character, Editing };

struct KeyBinding {
  SDL_Keycode code;
  Key key;
  KeyUse use;
};

constexpr KeyBinding kBindings[] = {
    {SDLK_ESCAPE, Key::Back, KeyUse::Command},         {SDLK_AC_BACK, Key::Back, KeyUse::Command},
    {SDLK_RETURN, Key::Enter, KeyUse::Command},        {SDLK_KP_ENTER, Key::Enter, KeyUse::Command},
    {SDLK_SPACE, Key::Space, KeyUse::Character},       {SDLK_q, Key::Q, KeyUse::Character},
    {SDLK_BACKSPACE, Key::Backspace, KeyUse::Editing}, {SDLK_DELETE, Key::Delete, KeyUse::Editing},
    {SDLK_LEFT, Key::Left, KeyUse::Editing},           {SDLK_RIGHT, Key::Right, KeyUse::Editing},
    {SDLK_HOME, Key::Home, KeyUse::Editing},           {SDLK_END, Key::End, KeyUse::Editing},
};

std::string TakeText(char* text) {
  const SdlPtr<char, SDL_free> owned(text);
  return text ? text : "";
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event, bool typing) {
  if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
    if (!typing || event.repeat) return std::nullopt;
    return TextTyped{TakeText(SDL_GetClipboardText())};
  }
  for (const auto& [code, key, use] : kBindings) {
    if (code != event.keysym.sym) continue;
    if ((event.repeat && use != KeyUse::Editing) || (typing && use == KeyUse::Character)) break;
    return KeyPress{key};
  }
  return std::nullopt;
}

std::optional<InputEvent> TranslateWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) return FocusChange{true};
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusChange{false};
  return std::nullopt;
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 density, bool typing) {
  // SDL reports the first finger on a touch screen as the left button.
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      const Vec2 position = Vec2(event.button.x, event.button.y) * density;
      if (event.type == SDL_MOUSEBUTTONDOWN) return PointerDown{position};
      return PointerUp{position};
    }
    case SDL_MOUSEMOTION:
      return PointerMove{Vec2(event.motion.x, event.motion.y) * density};
    case SDL_MOUSEWHEEL:
      return WheelTurn{Vec2(event.wheel.mouseX, event.wheel.mouseY) * density,
                       event.wheel.preciseY};
    case SDL_KEYDOWN:
      return TranslateKey(event.key, typing);
    case SDL_TEXTINPUT:
      return TextTyped{event.text.text};
    case SDL_TEXTEDITING:
      return TextComposed{event.edit.text};
    case SDL_TEXTEDITING_EXT:
      return TextComposed{TakeText(event.editExt.text)};
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(event.window);
    case SDL_QUIT:
      return QuitRequest{};
    default:
      return std::nullopt;
  }
}

}  // namespace zv
