/*
 * Loads an SVG through libxml2 into a tree of plain SvgNode values and looks up ids and numbers in
 * it. Construction parses the text, checks the outermost element and then indexes the ids, so a
 * finished SvgFile has an <svg> root and no id twice. Mistakes are thrown as SourceError with the
 * path and a line. The index points into the tree, so the tree must not change once it is indexed.
 */
#include "pack/art/svg_file.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include "pack/source_error.h"

namespace pack {
namespace {

// A std::string cannot be built from a null pointer, so null becomes empty text.
std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

/// Namespace prefixes are dropped, so `xlink:href` and `href` are one attribute.
SvgNode Convert(const xmlNode& element) {
  SvgNode node{.name = Text(element.name), .line = static_cast<int>(xmlGetLineNo(&element))};
  for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
    // When two attributes differ only in their prefix, the later one in the file wins.
    node.attributes[Text(attribute->name)] =
        attribute->children ? Text(attribute->children->content) : "";
  }
  for (const xmlNode* child = element.children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) node.children.push_back(Convert(*child));
    // Whitespace between elements is kept as text too, while comments and processing instructions
    // are dropped.
    if (child->type == XML_TEXT_NODE) node.children.push_back({.text = Text(child->content)});
  }
  return node;
}

SvgNode Parse(const std::string& path, const std::string& xml) {
  static std::once_flag parserReady;
  // The parser's global set-up must run once, even if several threads arrive here together.
  std::call_once(parserReady, xmlInitParser);

  // The first complaint points at the mistake; later ones only follow from it.
  std::optional<SourceError> firstError;
  const auto keepFirst = [&](int line, std::string message) {
    // Strips trailing newlines. If the message is nothing else, the search gives npos, and npos +
    // 1 wraps to 0, which erases it all.
    message.erase(message.find_last_not_of('\n') + 1);
    if (!firstError) firstError.emplace(path, line, message);
  };
  // The C callback has no captures, so keepFirst travels as the untyped context and is cast back
  // inside.
  xmlSetStructuredErrorFunc(
      const_cast<void*>(static_cast<const void*>(&keepFirst)), [](void* listener, auto* error) {
        // Warnings and recoverable errors do not stop the file from being used.
        if (error->level != XML_ERR_FATAL) return;
        (*static_cast<decltype(&keepFirst)>(listener))(error->line, error->message);
      });
  // NONET keeps the parser off the network, and NOCDATA turns CDATA sections into text nodes,
  // which Convert keeps.
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOCDATA),
      xmlFreeDoc);
  // The handler points at locals of this call, so it is removed before they go.
  xmlSetStructuredErrorFunc(nullptr, nullptr);

  if (!document) throw firstError.value_or(SourceError(path, 1, "this is not XML"));
  return Convert(*xmlDocGetRootElement(document.get()));
}

std::string ReadSvg(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw SourceError(path, 1, "cannot be read");
  return (std::ostringstream() << file.rdbuf()).str();
}

std::string Escaped(const std::string& text) {
  std::string xml;
  for (const char c : text) {
    if (c == '&' || c == '<' || c == '>' || c == '"') {
      // Writes the character's number: '&' becomes &#38; and '"' becomes &#34;. An apostrophe can
      // stay, because ToXml puts values in double quotes.
      xml += fmt::format("&#{};", static_cast<int>(c));
    } else {
      xml += c;
    }
  }
  return xml;
}

}  // namespace

std::string SvgNode::Get(const std::string& attribute, const std::string& otherwise) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? otherwise : found->second;
}

std::string SvgNode::ToXml() const {
  if (name.empty()) return Escaped(text);
  std::string xml = "<" + name;
  // Attributes come out sorted by name, not in the order of the file.
  for (const auto& [key, value] : attributes) xml += fmt::format(" {}=\"{}\"", key, Escaped(value));
  xml += ">";
  for (const SvgNode& child : children) xml += child.ToXml();
  return xml + "</" + name + ">";
}

SvgFile::SvgFile(const std::string& path) : SvgFile(path, ReadSvg(path)) {}

// The name serves only to place the blame, so the text need not come from disk.
SvgFile::SvgFile(const std::string& name, const std::string& xml)
    : path(name), root(Parse(name, xml)) {
  if (root.name != "svg") Fail(root, "the outermost element must be <svg>");
  Index(root);
}

void SvgFile::Index(const SvgNode& node) {
  if (node.Has("id")) {
    // emplace leaves an existing entry alone, so on a duplicate the message can quote the line of
    // the first use.
    const auto [earlier, isNew] = byId.emplace(node.Get("id"), &node);
    if (!isNew) {
      Fail(node, fmt::format("id '{}' is already used on line {}", earlier->first,
                             earlier->second->line));
    }
  }
  for (const SvgNode& child : node.children) Index(child);
}

const SvgNode* SvgFile::Find(const std::string& id) const {
  const auto found = byId.find(id);
  return found == byId.end() ? nullptr : found->second;
}

std::vector<std::string> SvgFile::Ids() const {
  std::vector<std::string> ids;
  for (const auto& [id, node] : byId) ids.push_back(id);
  return ids;
}

std::vector<float> SvgFile::Numbers(const SvgNode& node, const std::string& attribute,
                                    size_t count) const {
  std::string text = node.Get(attribute);
  // Commas count as spaces, so "0,0 750,1000" is four numbers.
  std::ranges::replace(text, ',', ' ');
  std::istringstream words(text);
  std::vector<float> numbers;
  for (float number = 0; words >> number;) numbers.push_back(number);

  // Reading stops at the first thing that is no number: "50%" yields 50 but leaves the % unread,
  // short of the end, and fails. With a count of 0, empty text gives an empty list.
  if (!words.eof() || (count != 0 && numbers.size() != count)) {
    const std::string wanted = count == 0   ? "numbers"
                               : count == 1 ? "a plain number"
                                            : fmt::format("{} numbers", count);
    Fail(node, fmt::format("{} takes {}, not '{}'", attribute, wanted, node.Get(attribute)));
  }
  return numbers;
}

float SvgFile::Number(const SvgNode& node, const std::string& attribute, float otherwise) const {
  // The fallback covers only a missing attribute; a malformed one still fails.
  return node.Has(attribute) ? Numbers(node, attribute, 1)[0] : otherwise;
}

void SvgFile::Fail(const SvgNode& node, const std::string& message) const {
  throw SourceError(path, node.line, message);
}

}  // namespace pack
