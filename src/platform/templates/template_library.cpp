/*
 * Turns template XML into blueprints and keeps them by path. The constructor first gathers the
 * string ids and shared definitions, because compiling needs both. Load reads a file and hands it
 * to Define, which sets definitions apart from the root, expands the root and compiles it.
 * Instantiate loads on demand and builds nodes from the stored blueprint.
 */
#include "platform/templates/template_library.h"

#include <sstream>

#include "platform/storage/resources.h"
#include "platform/templates/instantiator.h"
#include "platform/templates/template_compiler.h"
#include "platform/templates/template_error.h"

namespace zv {
namespace {

constexpr std::string_view kFolder = "templates/";
constexpr std::string_view kSharedFolder = "templates/Pieces/";
constexpr std::string_view kEnding = ".xml";

std::string FileOf(std::string_view path) {
  return std::string(kFolder).append(path).append(kEnding);
}

}  // namespace

struct TemplateLibrary::State {
  std::string Read(const std::string& file) const {
    std::optional<std::string> xml = resources.Read(file);
    if (!xml) throw TemplateError(file, "no such template");
    return std::move(*xml);
  }

  const Resources& resources;
  const Assets& assets;
  Definitions shared;
  std::set<int> string_ids;
  std::map<std::string, Blueprint> blueprints;
};

TemplateLibrary::TemplateLibrary(const Resources& resources, const Assets& assets)
    : state_(new State{resources, assets, Definitions()}) {
  // A missing list reads as empty text, so no id is known and any value read as a string id fails.
  std::istringstream ids(resources.Read("json/string.ids").value_or(""));
  // Stops at the first text that is not an int; ids after it are not taken.
  for (int id = 0; ids >> id;) state_->string_ids.insert(id);

  for (const std::string& file : resources.List(kSharedFolder)) {
    for (Element& element : Element::Parse(state_->Read(file), file)) {
      if (!state_->shared.Add(element)) throw TemplateError(element.place, "not a definition");
    }
  }
}

TemplateLibrary::~TemplateLibrary() = default;

bool TemplateLibrary::Has(std::string_view path) const {
  return state_->resources.Exists(FileOf(path));
}

std::vector<std::string> TemplateLibrary::AllPaths() const {
  std::vector<std::string> paths;
  for (const std::string& file : state_->resources.List(kFolder)) {
    // The shared folder lies below the template folder, so its files turn up in this listing too.
    if (file.starts_with(kSharedFolder) || !file.ends_with(kEnding)) continue;
    // Cuts 10 characters in front and 4 behind: "templates/UI_Screens/UI_Main.xml" becomes
    // "UI_Screens/UI_Main".
    paths.push_back(file.substr(kFolder.size(), file.size() - kFolder.size() - kEnding.size()));
  }
  return paths;
}

void TemplateLibrary::Load(const std::string& path) {
  if (!state_->blueprints.contains(path)) Define(path, state_->Read(FileOf(path)));
}

void TemplateLibrary::Define(const std::string& path, std::string_view xml) {
  Definitions definitions(&state_->shared);
  std::vector<Element> roots;
  for (Element& element : Element::Parse(xml, FileOf(path))) {
    if (!definitions.Add(element)) roots.push_back(std::move(element));
  }
  if (roots.size() != 1) throw TemplateError(FileOf(path), "a template has exactly one root");

  Blueprint blueprint = TemplateCompiler(definitions, state_->assets, state_->string_ids)
                            .Compile(definitions.Expand(std::move(roots.front())));
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
  // name.
  blueprint.name = path.substr(path.rfind('/') + 1);
  // An entry that already exists is left as it is, so the first blueprint for a path stays.
  state_->blueprints.emplace(path, std::move(blueprint));
}

Node& TemplateLibrary::Instantiate(const std::string& path, Node& parent) {
  // Makes sure that at() finds an entry. A path added through Define is already there and reads no
  // file.
  Load(path);
  return Instantiator::Instantiate(state_->blueprints.at(path), parent);
}

}  // namespace zv
