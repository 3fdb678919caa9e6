/*
 * Carries out text commands on a Driver and answers each with a line of JSON. RunCommand splits
 * off the name, Answer deals with the names that return data, and Act with the rest, so an unknown
 * name ends in Act's error. A BadCommand becomes an answer with ok set to false, while other
 * exceptions pass on to the caller. Positions in commands and answers are in window pixels, and
 * the driver converts them to and from its own.
 */
#include "tools/drive/commands.h"

#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/drive/driver.h"
#include "tools/drive/scene_view.h"

namespace zv {
namespace {

using Json = nlohmann::ordered_json;

// A week, or 604800 seconds.
constexpr double kLongestWait = 7 * 24 * 3600;
constexpr int kWaitForSeconds = 10;

struct BadCommand : std::runtime_error {
  using runtime_error::runtime_error;
};

// Takes exactly kCount numbers. For two, "10 20" passes, while "10", "10 x" and "10 20 30" throw.
template <std::size_t kCount>
std::array<float, kCount> Numbers(const std::string& text) {
  std::istringstream in(text);
  std::array<float, kCount> numbers{};
  for (float& number : numbers) in >> number;
  // Reaching the end of the text after the last number does not make !in true; only a failed read
  // does. The second test then finds anything left over.
  if (std::string rest; !in || in >> rest) {
    throw BadCommand("expected " + std::to_string(kCount) + " number(s)");
  }
  return numbers;
}

Vec2 Position(const Driver& driver, const std::string& text) {
  const auto [x, y] = Numbers<2>(text);
  return driver.FromWindow({x, y});
}

Json Describe(const Driver& driver, const std::vector<NodeView>& views) {
  Json nodes = Json::array();
  for (const NodeView& view : views) {
    const Rect area = driver.ToWindow().Apply(view.area);
    // To hundredths of a pixel: 12.3456 becomes 12.35.
    const auto rounded = [](double pixels) { return std::round(pixels * 100) / 100; };
    Json node{{"path", view.node->Path()},
              {"x", rounded(area.Centre().x)},
              {"y", rounded(area.Centre().y)},
              {"w", rounded(area.Size().x)},
              {"h", rounded(area.Size().y)}};
    // Keys from here on are left out when there is nothing to tell, so a reader must not count on
    // them. Only the first link is given.
    if (view.text) node["text"] = *view.text;
    if (view.sprite) node["sprite"] = *view.sprite;
    if (!view.links.empty()) node["link"] = view.links.front();
    if (!view.handlers.empty()) node["handlers"] = view.handlers;
    nodes.push_back(std::move(node));
  }
  return nodes;
}

Key KeyNamed(const std::string& name) {
  static const std::map<std::string, Key> kKeys = {{"back", Key::Back},
                                                   {"space", Key::Space},
                                                   {"q", Key::Q},
                                                   {"enter", Key::Enter},
                                                   {"left", Key::Left},
                                                   {"right", Key::Right},
                                                   {"backspace", Key::Backspace},
                                                   {"delete", Key::Delete},
                                                   {"home", Key::Home},
                                                   {"end", Key::End}};
  const auto key = kKeys.find(name);
  if (key == kKeys.end()) throw BadCommand("unknown key " + name);
  return key->second;
}

// Looks before each frame, so a node that is already there costs none. The limit counts game
// frames, ten seconds' worth, and not real time.
NodeView WaitFor(Driver& driver, const std::string& query) {
  for (int frame = 0; frame < kWaitForSeconds * Driver::kFramesPerSecond; ++frame) {
    if (const auto found = QueryScene(query); !found.empty()) return found.front();
    driver.Frame();
  }
  throw BadCommand("nothing matches " + query);
}

void Act(Driver& driver, const std::string& name, const std::string& rest) {
  if (name == "wait") {
    const float seconds = Numbers<1>(rest)[0];
    if (seconds < 0 || seconds > kLongestWait) throw BadCommand("the time is out of range");
    driver.Wait(seconds);
  } else if (name == "down") {
    driver.Down(Position(driver, rest));
  } else if (name == "move") {
    driver.Move(Position(driver, rest));
  } else if (name == "up") {
    driver.Up();
  } else if (name == "tap") {
    driver.Tap(Position(driver, rest));
  } else if (name == "wheel") {
    const auto [x, y, notches] = Numbers<3>(rest);
    driver.Wheel(driver.FromWindow({x, y}), notches);
  } else if (name == "key") {
    driver.Press(KeyNamed(rest));
  } else if (name == "type") {
    driver.Type(rest);
  } else if (name == "focus") {
    if (rest != "0" && rest != "1") throw BadCommand("expected 0 or 1");
    // Posted as an event, as if the window had gained or lost the focus.
    driver.Post(FocusChange{rest == "1"});
  } else if (name == "shot") {
    if (!driver.Shot(rest)) throw BadCommand("cannot write " + rest);
  } else if (name == "await") {
    WaitFor(driver, rest);
  } else if (name == "click") {
    // The area is already in the driver's own coordinates, so it skips the FromWindow that a typed
    // position needs.
    driver.Tap(WaitFor(driver, rest).area.Centre());
  } else if (name != "quit") {
    // "quit" passes without an error and does nothing here, so its answer is a plain ok and ending
    // is up to the caller.
    throw BadCommand("unknown command " + name);
  }
}

Json Answer(Driver& driver, const std::string& name, const std::string& rest) {
  Json answer{{"ok", true}};
  if (name == "tree") {
    answer["nodes"] = Describe(driver, ViewScene());
  } else if (name == "find") {
    answer["nodes"] = Describe(driver, QueryScene(rest));
  } else if (name == "events") {
    const DriverEvents events = driver.TakeEvents();
    answer["sounds"] = events.sounds;
    answer["urls"] = events.urls;
    answer["log"] = events.log;
    answer["quit"] = driver.WantsToQuit();
  } else {
    Act(driver, name, rest);
  }
  return answer;
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  // Only the first blank splits, so "type a b" types "a b". Without a blank the whole line is the
  // name and the rest is empty.
  const std::size_t blank = line.find(' ');
  Json answer;
  try {
    // The scene queries take no driver, so the right one has to be current before they run.
    driver.MakeCurrent();
    answer =
        Answer(driver, line.substr(0, blank), blank == line.npos ? "" : line.substr(blank + 1));
  } catch (const BadCommand& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8, say in an echoed
  // command, are replaced, where the default would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zv
