#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class Assets;
class Node;
class Resources;

// Loads the templates below "templates/", each once. A fault in one throws TemplateError.
class TemplateLibrary {
 public:
  TemplateLibrary(const Resources& resources, const Assets& assets);
  ~TemplateLibrary();

  // A path is written without the ending, as in "UI_Screens/UI_Main".
  bool Has(std::string_view path) const;
  std::vector<std::string> AllPaths() const;
  // Reads and checks a template ahead of its first use.
  void Load(const std::string& path);
  // Adds a template that is no file.
  void Define(const std::string& path, std::string_view xml);

  // The new node is named after the last part of the path.
  Node& Instantiate(const std::string& path, Node& parent);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zv
